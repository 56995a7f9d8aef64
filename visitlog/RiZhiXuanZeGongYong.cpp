#include "RiZhiXuanZeGongYong.h"

#include "MuLuXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenRiZhiMuBanXuanZe.h"
#include "TMenZhenRiZhiXuanZeDlg.h"

#include <QDateTime>
#include <QPointer>
#include <QSqlRecord>
#include <QStringList>

QString RiZhiXuanZe_Like(const QString& column)
{
    return QStringLiteral("%1 LIKE %2 ESCAPE '\\'").arg(column, MuLu_LikeCanShu());
}

QString RiZhi_WenBen(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

namespace {

QString riZhiShuZhi(const QVariant& value)
{
    return QString::number(value.toDouble(), 'g', 6);
}

} // namespace

QString RiZhi_NeiRongWenBen(const QSqlRecord& r)
{
    const QString four(4, QLatin1Char(' '));
    const QString two(2, QLatin1Char(' '));
    const auto wenBen = [&r](const char* column) { return RiZhi_WenBen(r.value(QLatin1String(column))); };
    QStringList lines;

    lines << RivaZedIre::T254_MenZhenRiZhi + wenBen("MENZHENJILUSN") + four + RivaZedIre::T255_MenZhenLeiXing
                 + RivaZedIre::XianShi(wenBen("MENZHENLEIXING")) + four + RivaZedIre::T256_ChuFuZhen
                 + RivaZedIre::XianShi(wenBen("CHUZHENFUZHEN"));

    QString line = RivaZedIre::T260_MenZhenYiShi + wenBen("SHUXIEZHE");
    if (!r.isNull(QStringLiteral("FABINGSHIJIAN")))
        line += four + RivaZedIre::T257_FaBingShiJian
                + r.value(QStringLiteral("FABINGSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    if (!r.isNull(QStringLiteral("MENZHENSHIJIAN")))
        line += four + RivaZedIre::T258_JiuZhenShiJian
                + r.value(QStringLiteral("MENZHENSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    const QString xiaoGuo = wenBen("ZHILIAOXIAOGUO");
    if (!xiaoGuo.trimmed().isEmpty())
        line += four + RivaZedIre::T259_ZhiLiaoXiaoGuo + xiaoGuo;
    lines << line;

    QStringList signs;
    const auto shu = [&r](const char* column) { return riZhiShuZhi(r.value(QLatin1String(column))); };
    const auto measured = [&r](const char* column) { return r.value(QLatin1String(column)).toDouble() > 0; };
    if (measured("TIWEN"))
        signs << RivaZedIre::T261_TiWen + shu("TIWEN") + RivaZedIre::T262_C;
    if (measured("XUEYA1"))
        signs << RivaZedIre::T263_XueYa + shu("XUEYA1") + QLatin1Char('/') + shu("XUEYA2") + QStringLiteral(" mmHg");
    if (measured("XUETANG"))
        signs << RivaZedIre::T264_XueTang + shu("XUETANG") + QStringLiteral(" mmol/L");
    if (measured("TIZHONG"))
        signs << RivaZedIre::T265_TiZhong + shu("TIZHONG") + QStringLiteral(" Kg");
    lines << signs.join(two);

    const auto section = [&](const QString& label, const char* column) { lines << label + wenBen(column); };
    section(RivaZedIre::T266_ZhuSu, "ZHUSHU");
    section(RivaZedIre::T267_BingShi, "BINGSHI");
    if (r.value(QStringLiteral("SHIFOUZHONGYI")).toBool()) {
        section(RivaZedIre::T273_WangWenZhenQie, "TIGEJIANCHA");
        section(RivaZedIre::T269_FuZhuJianCha, "FUZHUJIANCHA");
        section(RivaZedIre::T276_ZhongYiZhenDuan, "MENZHENZHENDUAN");
        section(RivaZedIre::T274_BianZhengFenXi, "BIANZHENGFENXI");
        section(RivaZedIre::T275_ZhongYiZhiFa, "MENZHENCHULI");
    } else {
        section(RivaZedIre::T268_TiGeJianCha, "TIGEJIANCHA");
        section(RivaZedIre::T269_FuZhuJianCha, "FUZHUJIANCHA");
        section(RivaZedIre::T270_MenZhenZhenDuan, "MENZHENZHENDUAN");
        section(RivaZedIre::T271_MenZhenChuLi, "MENZHENCHULI");
    }
    section(RivaZedIre::T272_MenZhenYiZhu, "MENZHENYIZHU");
    return lines.join(QLatin1Char('\n'));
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
