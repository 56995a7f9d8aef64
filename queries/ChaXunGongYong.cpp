#include "ChaXunGongYong.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlError>
#include <QTableView>

namespace {

QString chaXunTr(const char* text)
{
    return QCoreApplication::translate("ChaXunGongYong", text);
}

} // namespace

void ChaXun_TianChongCaoZuoYuan(QComboBox* box, TCaoZuoYuanFanWei fanWei, int kuoKuan)
{
    QString sql = QStringLiteral(
        "SELECT A.USERSN, A.USERNAME, A.DEPTSN, A.USERSEX, B.DEPTNAME,"
        " COALESCE(A.USERNAME, '') || ' (' || CAST(A.USERSN AS VARCHAR(10)) || ')  [' || COALESCE(B.DEPTNAME, '') || ']'"
        " AS MC_A0 FROM G_AE01_A1 A LEFT JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN");
    if (fanWei == TCaoZuoYuanFanWei::YiSheng)
        sql += QStringLiteral(" WHERE A.ISDOCTORROLE");
    sql += QStringLiteral(" ORDER BY B.DEPTNAME ASC, A.USERNAME ASC");
    box->setUpdatesEnabled(false);
    box->blockSignals(true);
    box->clear();
    box->addItem(chaXunTr("(全部)"));
    box->setItemData(0, -1, ChaXun_CaoZuoYuanJueSe);
    box->setItemData(0, -1, ChaXun_KeShiJueSe);
    for (const TJiLu8Lie& row : TFireBirdDataModule::ShiLi()->ChaXunDuoHangJiLu(sql)) {
        box->addItem(row[5].toString());
        box->setItemData(box->count() - 1, row[0].toInt(), ChaXun_CaoZuoYuanJueSe);
        box->setItemData(box->count() - 1, row[2].isNull() ? -1 : row[2].toInt(), ChaXun_KeShiJueSe);
    }
    box->setCurrentIndex(0);
    Glo_KuoKuanXiaLaLieBiao(box, ushort(kuoKuan));
    box->blockSignals(false);
    box->setUpdatesEnabled(true);
}

int ChaXun_XuanDingCaoZuoYuan(const QComboBox* box)
{
    if (box->currentIndex() <= 0)
        return -1;
    return box->currentData(ChaXun_CaoZuoYuanJueSe).toInt();
}

void ChaXun_SheZhiXuanZe(QLineEdit* edit, bool xuanDing, int sn, const QString& mingCheng)
{
    edit->setText(xuanDing ? mingCheng : chaXunTr("(全部)"));
    edit->setProperty(RivaZedIre::DongTaiShuXing1, xuanDing ? sn : -1);
}

void ChaXun_XuanZeBingRen(QWidget* parent, TDengLuHuiHua* login, QLineEdit* edit)
{
    QVariant bingRen[8];
    bingRen[0] = QString();
    bingRen[1] = false;
    const bool xuanDing = TBingRenXuanZe::XuanZeBingRen(parent, login, bingRen) == 1;
    ChaXun_SheZhiXuanZe(edit, xuanDing, bingRen[0].toInt(), bingRen[1].toString());
}

int ChaXun_XuanZeZhi(const QLineEdit* edit)
{
    const QVariant v = edit->property(RivaZedIre::DongTaiShuXing1);
    return v.isValid() ? v.toInt() : -1;
}

void ChaXun_RiQiFanWei(QDateEdit* dt1, QDateEdit* dt2, QWidget* owner)
{
    dt1->setDate(QDate::currentDate());
    dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(dt1, dt2, owner);
}

void ChaXun_BangDingRiQi(QVariantMap* values, const QDateEdit* dt1, const QDateEdit* dt2, const QString& qi,
                         const QString& zhi)
{
    values->insert(qi, Glo_RiKaiShi(dt1->date()));
    values->insert(zhi, Glo_RiJieShu(dt2->date()));
}

bool ChaXun_ZhiXing(TJinCouMoXing* model, const QString& sql, const QVariantMap& values, QWidget* parent)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool read = TDuQu::DuRuMoXing(model, sql, values);
    QApplication::restoreOverrideCursor();
    if (!read)
        Glo_TiShi_ChaXunShiBai(parent);
    return read;
}

void ChaXun_XianShi(QTableView* view, TJinCouMoXing* model, const QList<TBiaoGeLieShuXing>& columns, bool selectFirst)
{
    view->reset();
    view->setModel(model);
    if (model->columnCount() > 0)
        Glo_SheZhiBiaoGeLie(view, columns);
    view->resizeColumnsToContents();
    if (selectFirst && model->rowCount() > 0) {
        view->selectRow(0);
        view->setFocus();
    }
}

QString ChaXun_JinE(double amount)
{
    return jine::wenBen(jine::fen(amount));
}
