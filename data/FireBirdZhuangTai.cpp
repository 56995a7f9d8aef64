#include "FireBirdZhuangTai.h"

QString Glo_FireBirdZhuangTaiWenBen(const ISC_STATUS* status, const QString& separator)
{
    QString text;
    char buffer[1024];
    const ISC_STATUS* next = status;
    while (fb_interpret(buffer, sizeof buffer, &next) > 0) {
        if (!text.isEmpty())
            text += separator;
        text += QString::fromUtf8(buffer);
    }
    return text;
}
