#include "RuKuHangJianCha.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSqlRecord>
#include <QSpinBox>

namespace rukuhang {

namespace {

bool buTong(QWidget* field, const QString& text)
{
    Glo_QiPaoTiShi(field, text, QiPao_XiaFang);
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace

bool JieXi(const QString& text, QDate& out)
{
    QDateTime parsed;
    if (!Glo_JieXiRiQi(text, QTime(0, 0), parsed))
        return false;
    out = parsed.date();
    return true;
}

bool JianCha(const ShuRu& shuRu, QDate& shengChan, QDate& youXiao)
{
    if (Glo_BiJiaoShuZhi(shuRu.jinJia->value(), 0.0) < 0)
        return buTong(shuRu.jinJia, RivaZedIre::T289_QingXianJianSuoYiGe);
    if (Glo_BiJiaoShuZhi(shuRu.shouJia->value(), 0.0) < 0)
        return buTong(shuRu.shouJia, RivaZedIre::T289_QingXianJianSuoYiGe);
    if (shuRu.shuLiang->value() < 1)
        return buTong(shuRu.shuLiang, RivaZedIre::T289_QingXianJianSuoYiGe);
    if (!JieXi(shuRu.shengChanRiQi->text(), shengChan))
        return buTong(shuRu.shengChanRiQi, RivaZedIre::T290_RiQiShuRuCuoWu);
    if (!JieXi(shuRu.youXiaoRiQi->text(), youXiao))
        return buTong(shuRu.youXiaoRiQi, RivaZedIre::T290_RiQiShuRuCuoWu);
    if (youXiao < shengChan)
        return buTong(shuRu.youXiaoRiQi, QCoreApplication::translate("TWuPinRuKuDengJi", "<%1> 的有效日期 %2 早于生产日期 %3,请核对后再登记")
                                             .arg(shuRu.mingCheng, youXiao.toString(QStringLiteral("yyyy-MM-dd")),
                                                  shengChan.toString(QStringLiteral("yyyy-MM-dd"))));
    if (shuRu.shuLiang->value() < shuRu.zhuiSuMaShu)
        return buTong(shuRu.shuLiang, QCoreApplication::translate("TWuPinRuKuDengJi", "<%1> 已采集追溯码 %2 个,进货量不能少于追溯码个数")
                                          .arg(shuRu.mingCheng, QString::number(shuRu.zhuiSuMaShu)));
    return true;
}

bool CaiJiZhuiSuMa(QWidget* parent, TDengLuHuiHua* login, const TZhuiSuMaPinMu& item, QLineEdit* field)
{
    QList<TZhuiSuMaPinMu> items{item};
    TYaoPinZhuiSuMaCaiJiDlg dialog(login, true, &items, QString(), parent);
    if (dialog.exec() != QDialog::Accepted || items.isEmpty())
        return false;
    QStringList codes;
    Glo_Base64JieMaLieBiao(items.first().ZhuiSuMa, codes);
    field->setProperty("_kwz_dynamicproperty1", items.first().ZhuiSuMa);
    field->setText(QString::number(codes.size()));
    return true;
}

bool CaiJiZhuiSuMa(QWidget* parent, TDengLuHuiHua* login, const QSqlRecord& row, int quantity,
                   const QString& batchNo, QLineEdit* field)
{
    TZhuiSuMaPinMu item;
    item.WeiYiJiLuHao = QStringLiteral("-1");
    item.MLSN = row.value(QStringLiteral("MLSN")).toInt();
    item.MC = row.value(QStringLiteral("MC")).toString();
    item.GG = row.value(QStringLiteral("GG")).toString();
    item.DW = row.value(QStringLiteral("DW")).toString();
    item.SL = quantity;
    item.ChanPinPiHao = batchNo;
    item.SCDWDZ = row.value(QStringLiteral("SCDWDZ")).toString();
    item.JX = row.value(QStringLiteral("JX")).toString();
    item.ZhuiSuMa = field->property("_kwz_dynamicproperty1").toString();
    return CaiJiZhuiSuMa(parent, login, item, field);
}

} // namespace rukuhang
