#include "TShuJuKuTingJi.h"

#include <ibase.h>

#include <QFile>

#include <string>
#include <vector>

namespace {

QString lianJieChuan(const TShuJuKuDiZhi& diZhi)
{
    if (diZhi.ZhuJi.isEmpty())
        return diZhi.WenJian;
    QString host = diZhi.ZhuJi;
    if (diZhi.DuanKou > 0)
        host += QLatin1Char('/') + QString::number(diZhi.DuanKou);
    return host + QLatin1Char(':') + diZhi.WenJian;
}

void tianJia(std::vector<char>& dpb, char item, const QByteArray& value)
{
    dpb.push_back(item);
    dpb.push_back(static_cast<char>(qMin(value.size(), 255)));
    dpb.insert(dpb.end(), value.constData(), value.constData() + qMin(value.size(), 255));
}

QString cuoWuWenBen(const ISC_STATUS* status)
{
    QString text;
    char buffer[512];
    const ISC_STATUS* p = status;
    while (fb_interpret(buffer, sizeof buffer, &p)) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QString::fromUtf8(buffer);
    }
    return text;
}

// Attaches with the extra request items and detaches at once; the engine's
// first error code, 0 when the attachment was made.
ISC_STATUS lianJie(const TShuJuKuDiZhi& diZhi, const std::vector<char>& extra, QString* cuoWu)
{
    std::vector<char> dpb{isc_dpb_version1};
    tianJia(dpb, isc_dpb_user_name, diZhi.YongHu.toUtf8());
    if (!diZhi.MiMa.isEmpty())
        tianJia(dpb, isc_dpb_password, diZhi.MiMa.toUtf8());
    dpb.insert(dpb.end(), extra.begin(), extra.end());

    const QByteArray name = QFile::encodeName(lianJieChuan(diZhi));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, name.constData(), &db, static_cast<short>(dpb.size()), dpb.data())) {
        if (cuoWu)
            *cuoWu = cuoWuWenBen(status);
        return status[1];
    }
    isc_detach_database(status, &db);
    return 0;
}

} // namespace

bool TingJiShuJuKu(const TShuJuKuDiZhi& diZhi, QString* cuoWu)
{
    const std::vector<char> request{isc_dpb_shutdown,       1, static_cast<char>(isc_dpb_shut_full | isc_dpb_shut_force),
                                    isc_dpb_shutdown_delay, 2, 0,
                                    0};
    QString reason;
    // A full shutdown refuses even the attachment that asked for it: the
    // "shut down" answer is the success.
    const ISC_STATUS code = lianJie(diZhi, request, &reason);
    if (code == isc_shutdown)
        return true;
    if (cuoWu)
        *cuoWu = code == 0 ? QStringLiteral("database not shut down") : reason;
    return false;
}

bool KaiJiShuJuKu(const TShuJuKuDiZhi& diZhi, QString* cuoWu)
{
    const std::vector<char> request{isc_dpb_online, 1, static_cast<char>(isc_dpb_shut_normal)};
    QString reason;
    const ISC_STATUS code = lianJie(diZhi, request, &reason);
    // An online database refuses to be brought online as a bad target mode.
    if (code == 0 || code == isc_bad_shutdown_mode)
        return true;
    if (cuoWu)
        *cuoWu = reason;
    return false;
}
