#include "RuKuChaXunGongYong.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "T3MLXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TShuJuCuoWu.h"
#include "TShuRu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSignalBlocker>

namespace rukuchaxun {

namespace {

GongHuoShangXuanZeQi& xuanZeQi()
{
    static GongHuoShangXuanZeQi picker;
    return picker;
}

// The unlocked suppliers by name, chosen from a list.
int xuanZeGongHuoShangLieBiao(QWidget* parent, TJiLu8Lie* holder)
{
    const QList<TJiLu8Lie> rows = dm()->ChaXunDuoHangJiLu(
        QStringLiteral("SELECT GONGHUOSHANGSN, MINGCHENG FROM G_GONGHUOSHANG WHERE NOT COALESCE(ISLOCKED, FALSE) "
                       "ORDER BY MINGCHENG"),
        QVariantMap());
    // Offered in the interface's words (the built-in supplier's stored name).
    QStringList names;
    for (const TJiLu8Lie& row : rows)
        names << RivaZedIre::CiHuiXianShi(row[1].toString());
    QVariant chosen;
    if (!Glo_ShuRu(ShuRu_LieBiao, names, 0, QCoreApplication::translate("TWuPinRuKuMingXiChaXun", "选择供货商"),
                   &chosen, parent)
        || chosen.toInt() < 0)
        return 0;
    (*holder)[0] = rows.at(chosen.toInt())[0];
    (*holder)[1] = rows.at(chosen.toInt())[1];
    return 1;
}

} // namespace

void SheZhiGongHuoShangXuanZeQi(const GongHuoShangXuanZeQi& picker)
{
    xuanZeQi() = picker;
}

int XuanZeGongHuoShang(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder)
{
    if (!holder)
        return 0;
    if (xuanZeQi())
        return xuanZeQi()(parent, login, holder) == 1 ? 1 : 0;
    return xuanZeGongHuoShangLieBiao(parent, holder);
}

void SheZhiGuoLv(QLineEdit* edit, int id, const QString& name)
{
    const bool one = id > 0;
    edit->setText(one ? name : RivaZedIre::XianShi(RivaZedIre::XuanZe_QuanBu));
    edit->setProperty(RivaZedIre::DongTaiShuXing1.constData(), one ? id : -1);
}

int GuoLvZhi(const QLineEdit* edit)
{
    bool ok = false;
    const int id = edit->property(RivaZedIre::DongTaiShuXing1.constData()).toInt(&ok);
    return ok ? id : -1;
}

QStringList KuCunLeiBie()
{
    return {RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_CaoYao, RivaZedIre::KuCunLeiBie_ChengYao,
            RivaZedIre::KuCunLeiBie_WeiCai};
}

QStringList RuKuLeiXing()
{
    return {RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu, RivaZedIre::RuKuLeiXing_DiaoBoRuKu,
            RivaZedIre::RuKuLeiXing_ShiWuPanYingBuShangZhang, RivaZedIre::RuKuLeiXing_GongHuoShangZengSongRuKu};
}

bool PinMuLeiBie(QWidget* parent, int mlsn, QString* category)
{
    try {
        *category = dm()->DuQuZhi(QStringLiteral("SELECT LB_3MDLB FROM G_3MMX WHERE MLSN = :MLSN"),
                                  {{QStringLiteral(":MLSN"), mlsn}})
                        .toString();
    } catch (const TShuJuCuoWu& error) {
        category->clear();
        Glo_TiShi_ShangCiShiBai(QCoreApplication::translate("TWuPinRuKuMingXiChaXun", "读取品目失败。"), error, parent);
        return false;
    }
    return true;
}

int XuanZeKuCunPinMu(QWidget* parent, TDengLuHuiHua* login, QLineEdit* edit)
{
    TJiLu8Lie holder;
    if (T3MLXuanZe::XuanZe3MLPinMu(parent, login, &holder) == 0) {
        SheZhiGuoLv(edit, -1, QString());
        return 0;
    }
    const int mlsn = holder[0].toInt();
    QString category;
    if (!PinMuLeiBie(parent, mlsn, &category))
        return -1;
    if (!KuCunLeiBie().contains(category)) {
        Glo_TiShi_CuoWu(QCoreApplication::translate("TWuPinRuKuMingXiChaXun",
                                                    "只能选择  西药,草药,成药,卫材 四个类别项目进行查询!"),
                        parent);
        return -1;
    }
    SheZhiGuoLv(edit, mlsn, holder[1].toString());
    return 1;
}

void XuanZeGongHuoShangGuoLv(QWidget* parent, TDengLuHuiHua* login, QLineEdit* edit)
{
    TJiLu8Lie holder;
    // The filter keeps the supplier's number; its field shows the name.
    if (XuanZeGongHuoShang(parent, login, &holder) == 1)
        SheZhiGuoLv(edit, holder[0].toInt(), RivaZedIre::CiHuiXianShi(holder[1].toString()));
    else
        SheZhiGuoLv(edit, -1, QString());
}

void TianChongCiHui(QComboBox* box, const QStringList& words)
{
    const QSignalBlocker blocker(box);
    box->setUpdatesEnabled(false);
    box->clear();
    box->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_QuanBu), QString());
    for (const QString& word : words)
        box->addItem(RivaZedIre::XianShi(word), word);
    box->setCurrentIndex(0);
    box->setUpdatesEnabled(true);
}

namespace {

template <class T>
T* zi(QWidget* window, const char* name)
{
    return window->findChild<T*>(QLatin1String(name));
}

} // namespace

void ChuShiHuaGuoLv(QWidget* window)
{
    auto* from = zi<QDateEdit>(window, "dateEdit_Dt1");
    auto* to = zi<QDateEdit>(window, "dateEdit_Dt2");
    from->setDate(QDate::currentDate());
    to->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(from, to, window);
    TianChongCiHui(zi<QComboBox>(window, "comboBox_ZhiDingPinMuLeiXing"), KuCunLeiBie());
    TianChongCiHui(zi<QComboBox>(window, "comboBox_ZhiDingRuKuLeiXing"), RuKuLeiXing());
    auto* item = zi<QLineEdit>(window, "lineEdit_ChaXun_ZhiDingPinMu");
    auto* supplier = zi<QLineEdit>(window, "lineEdit_ChaXun_ZhiDingGongHuoShang");
    SheZhiGuoLv(item, -1, QString());
    SheZhiGuoLv(supplier, -1, QString());
    Glo_FuJiaShuRuKuangAnNiu(item, zi<QPushButton>(window, "pushButton_ChaXun_XuanZePinMu"));
    Glo_FuJiaShuRuKuangAnNiu(supplier, zi<QPushButton>(window, "pushButton_ChaXun_XuanZeGongHuoShang"));
}

void XuanZePinMuGuoLv(QWidget* window, TDengLuHuiHua* login)
{
    if (XuanZeKuCunPinMu(window, login, zi<QLineEdit>(window, "lineEdit_ChaXun_ZhiDingPinMu")) == 1) {
        auto* category = zi<QComboBox>(window, "comboBox_ZhiDingPinMuLeiXing");
        const QSignalBlocker blocker(category);
        category->setCurrentIndex(0);
    }
}

void LeiBieGaiBian(QWidget* window, int index)
{
    if (index > 0)
        SheZhiGuoLv(zi<QLineEdit>(window, "lineEdit_ChaXun_ZhiDingPinMu"), -1, QString());
}

QString PinMuTiaoJian(const QLineEdit* edit, const QString& column, QVariantMap* values)
{
    const int mlsn = GuoLvZhi(edit);
    if (mlsn < 1)
        return QString();
    values->insert(QStringLiteral(":MLSN"), mlsn);
    return QStringLiteral(" AND %1 = :MLSN").arg(column);
}

QString DanJuTiaoJian(QWidget* window, const QString& itemColumn, QVariantMap* values)
{
    QString sql = PinMuTiaoJian(zi<QLineEdit>(window, "lineEdit_ChaXun_ZhiDingPinMu"), itemColumn, values);
    auto* type = zi<QComboBox>(window, "comboBox_ZhiDingRuKuLeiXing");
    if (type->currentIndex() > 0) {
        sql += QStringLiteral(" AND A.RUKUDANLEIXING = :RUKUDANLEIXING");
        values->insert(QStringLiteral(":RUKUDANLEIXING"), type->currentData().toString());
    }
    const int supplier = GuoLvZhi(zi<QLineEdit>(window, "lineEdit_ChaXun_ZhiDingGongHuoShang"));
    if (supplier >= 1) {
        sql += QStringLiteral(" AND A.GONGHUOSHANGSN = :GONGHUOSHANGSN");
        values->insert(QStringLiteral(":GONGHUOSHANGSN"), supplier);
    }
    return sql;
}

QString LeiBieTiaoJian(QWidget* window, const QString& column, QVariantMap* values)
{
    auto* category = zi<QComboBox>(window, "comboBox_ZhiDingPinMuLeiXing");
    if (category->currentIndex() <= 0)
        return QString();
    values->insert(QStringLiteral(":LB_3MDLB"), category->currentData().toString());
    return QStringLiteral("%1 = :LB_3MDLB").arg(column);
}

} // namespace rukuchaxun
