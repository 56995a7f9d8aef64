#include "ChuKuChaXunGongYong.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace chukuchaxun {

namespace {

template <class T>
T* ziKongJian(QWidget* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

} // namespace

void ChuShiHuaGuoLv(QWidget* window)
{
    auto* from = ziKongJian<QDateEdit>(window, "dateEdit_Dt1");
    auto* to = ziKongJian<QDateEdit>(window, "dateEdit_Dt2");
    from->setDate(QDate::currentDate());
    to->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(from, to, window);
    rukuchaxun::TianChongCiHui(ziKongJian<QComboBox>(window, "comboBox_ZhiDingPinMuLeiXing"),
                               rukuchaxun::KuCunLeiBie());
    rukuchaxun::TianChongCiHui(ziKongJian<QComboBox>(window, "comboBox_ZhiDingChuKuLeiXing"),
                               {RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou, RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu,
                                RivaZedIre::ChuKuLeiXing_GongHuoShangTuiHuo, RivaZedIre::ChuKuLeiXing_ShiWuBaoSun,
                                RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang});
    rukuchaxun::TianChongCiHui(ziKongJian<QComboBox>(window, "comboBox_ShiFouJiYao"),
                               {RivaZedIre::XuanZe_Shi, RivaZedIre::XuanZe_Fou});
    auto* item = ziKongJian<QLineEdit>(window, "lineEdit_ChaXun_ZhiDingPinMu");
    rukuchaxun::SheZhiGuoLv(item, -1, QString());
    Glo_FuJiaShuRuKuangAnNiu(item, ziKongJian<QPushButton>(window, "pushButton_ChaXun_XuanZePinMu"));
}

QString DanJuTiaoJian(QWidget* window, QVariantMap* values)
{
    QString sql;
    const int mlsn = rukuchaxun::GuoLvZhi(ziKongJian<QLineEdit>(window, "lineEdit_ChaXun_ZhiDingPinMu"));
    if (mlsn >= 1) {
        sql += QStringLiteral(" AND B.MLSN = :MLSN");
        values->insert(QStringLiteral(":MLSN"), mlsn);
    }
    // The box's stored word, bound: never its text spliced in.
    auto* type = ziKongJian<QComboBox>(window, "comboBox_ZhiDingChuKuLeiXing");
    if (type->currentIndex() > 0) {
        sql += QStringLiteral(" AND A.CHUKUDANLEIXING = :CHUKUDANLEIXING");
        values->insert(QStringLiteral(":CHUKUDANLEIXING"), type->currentData().toString());
    }
    return sql;
}

QString PinMuTiaoJian(QWidget* window, const QString& alias, const QString& jiYaoAlias, QVariantMap* values)
{
    QString sql;
    const QString category = rukuchaxun::LeiBieTiaoJian(window, alias + QStringLiteral(".LB_3MDLB"), values);
    if (!category.isEmpty())
        sql += QStringLiteral(" AND ") + category;
    // A null flag is neither yes nor no.
    switch (ziKongJian<QComboBox>(window, "comboBox_ShiFouJiYao")->currentIndex()) {
    case 1:
        sql += QStringLiteral(" AND %1.YPSFJY ").arg(jiYaoAlias);
        break;
    case 2:
        sql += QStringLiteral(" AND ( NOT %1.YPSFJY ) ").arg(jiYaoAlias);
        break;
    default:
        break;
    }
    return sql;
}

} // namespace chukuchaxun
