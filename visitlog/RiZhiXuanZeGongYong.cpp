#include "RiZhiXuanZeGongYong.h"

#include "MuLuXuanZeGongYong.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenRiZhiMuBanXuanZe.h"
#include "TMenZhenRiZhiXuanZeDlg.h"

#include <QPointer>
#include <QSqlQuery>

QString RiZhiXuanZe_Like(const QString& column)
{
    return QStringLiteral("%1 LIKE %2 ESCAPE '\\'").arg(column, MuLu_LikeCanShu());
}

bool RiZhi_ZhiXing(QSqlQuery& q, const QString& sql, const QVariantMap& values)
{
    if (!q.prepare(sql))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    return q.exec();
}

void AnZhuangMenZhenRiZhiXuanZeQi()
{
    TMenZhenRiZhiMuBanXuanZe::SheZhiMenZhenRiZhiMuBanXuanZeQi(
        [](QWidget* parent, TDengLuHuiHua* login, const bool& zhongYi, QVariant* holder) {
            QPointer<TMenZhenRiZhiMuBanXuanZe> dialog = new TMenZhenRiZhiMuBanXuanZe(login, holder, zhongYi, parent);
            const int result = dialog->exec();
            delete dialog;
            return result;
        });
    TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi([](QWidget* parent, TDengLuHuiHua* login, QVariant* holder) {
        QPointer<TMenZhenRiZhiXuanZeDlg> dialog = new TMenZhenRiZhiXuanZeDlg(login, holder, parent);
        const int result = dialog->exec();
        delete dialog;
        return result;
    });
}
