#include "ChaXunGongJu.h"

#include "Glo_XiaoXi.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJiLu8Lie.h"
#include "TJinCouMoXing.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

namespace shoufeidan {

const char* const XuanZeShuXing = "_kwz_dynamicproperty1";

QList<TJiLu8Lie> CaoZuoYuanLieBiao(bool doctorsOnly)
{
    return dm()->ChaXunDuoHangJiLu(
        QStringLiteral("SELECT A.USERSN, A.USERNAME, A.DEPTSN, A.USERSEX, B.DEPTNAME, A.USERNAME || ' (' || "
                       "CAST(A.USERSN AS VARCHAR(10)) || ')  [' || COALESCE(B.DEPTNAME, '') || ']' AS MC_A0 FROM "
                       "G_AE01_A1 A LEFT JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN %1 ORDER BY B.DEPTNAME ASC, "
                       "A.USERNAME ASC")
            .arg(doctorsOnly ? QStringLiteral("WHERE A.ISDOCTORROLE") : QString()));
}

void TianChongCaoZuoYuan(QComboBox* box, const QList<TJiLu8Lie>& rows)
{
    box->blockSignals(true);
    box->setUpdatesEnabled(false);
    box->clear();
    box->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_QuanBu));
    box->setItemData(0, -1, Qt::UserRole);
    box->setItemData(0, -1, Qt::UserRole + 1);
    for (const TJiLu8Lie& row : rows) {
        box->addItem(row[5].toString());
        const int i = box->count() - 1;
        box->setItemData(i, row[0].toInt(), Qt::UserRole);
        box->setItemData(i, row[2].isNull() ? -1 : row[2].toInt(), Qt::UserRole + 1);
    }
    box->setCurrentIndex(0);
    Glo_KuoKuanXiaLaLieBiao(box, 100);
    box->setUpdatesEnabled(true);
    box->blockSignals(false);
}

void TianChongCiHui(QComboBox* box, const QStringList& words)
{
    box->blockSignals(true);
    box->setUpdatesEnabled(false);
    box->clear();
    box->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_QuanBu));
    for (const QString& word : words)
        box->addItem(RivaZedIre::XianShi(word), word);
    box->setCurrentIndex(0);
    box->setUpdatesEnabled(true);
    box->blockSignals(false);
}

QString XuanZhongCiHui(const QComboBox* box)
{
    return box->currentIndex() > 0 ? box->currentData().toString() : QString();
}

int XuanZhongCaoZuoYuan(const QComboBox* box)
{
    return box->currentIndex() > 0 ? box->currentData(Qt::UserRole).toInt() : -1;
}

void JinTian(QDateEdit* from, QDateEdit* to, QWidget* owner)
{
    from->setDate(QDate::currentDate());
    to->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(from, to, owner);
}

void QuanBu(QLineEdit* edit)
{
    edit->setText(RivaZedIre::XianShi(RivaZedIre::XuanZe_QuanBu));
    edit->setProperty(XuanZeShuXing, -1);
}

int XuanZhong(const QLineEdit* edit)
{
    bool ok = false;
    const int n = edit->property(XuanZeShuXing).toInt(&ok);
    return ok ? n : -1;
}

void ChaXun(TJinCouMoXing* model, const QString& sql, const QVariantMap& values)
{
    QSqlQuery q(dm()->LianJie());
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    if (ok) {
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            q.bindValue(it.key(), it.value());
        ok = q.exec();
    }
    if (ok)
        model->setQuery(std::move(q));
    else
        model->clear();
}

void XianShi(QTableView* view, TJinCouMoXing* model, const QList<TBiaoGeLieShuXing>& columns)
{
    view->reset();
    view->setModel(model);
    if (model->columnCount() > 0)
        Glo_SheZhiBiaoGeLie(view, columns);
    // Sized to the rows on screen: measuring a month of slips costs more than reading them.
    Glo_LieKuanShiPei(view);
    if (model->rowCount() > 0) {
        view->selectRow(0);
        view->setFocus();
    }
}

QString ShouFeiDanHangFenSql()
{
    // Shares by the running sum: round(sum to this line) - round(sum before
    // it), Firebird's ROUND going half away from zero as jine does; then the
    // slip's head total less the rounded sum of its lines on the line with
    // the largest share (the first of them), as on the receipt.
    const auto fenTan = [](const char* jiaGe) {
        const QString jinE = QStringLiteral("L.SL * L.%1").arg(QLatin1String(jiaGe));
        const QString leiJi =
            QStringLiteral("SUM(%1) OVER (PARTITION BY L.SHOUFEIDANJUHAO ORDER BY L.MINGXIJILUSN)").arg(jinE);
        return QStringLiteral("ROUND(%1, 2) - ROUND(%1 - %2, 2)").arg(leiJi, jinE);
    };
    const auto buQi = [](const char* fen, const char* zong, const char* heJi) {
        return QStringLiteral("S.%1 + CASE WHEN ROW_NUMBER() OVER (PARTITION BY S.SHOUFEIDANJUHAO ORDER BY ABS(S.%1) "
                              "DESC, S.MINGXIJILUSN) = 1 THEN S.%2 - S.%3 ELSE 0 END")
            .arg(QLatin1String(fen), QLatin1String(zong), QLatin1String(heJi));
    };
    return QStringLiteral("SELECT S.SHOUFEIDANJUHAO, S.MINGXIJILUSN, S.MLSN, S.MC, S.GG, S.DW, S.SL, S.DJ_K1, S.DJ_K2, "
                          "S.YPSFJY, S.YBLB, %1 AS XJJE, %2 AS LBJE FROM (SELECT L.SHOUFEIDANJUHAO, L.MINGXIJILUSN, "
                          "L.MLSN, L.MC, L.GG, L.DW, L.SL, L.DJ_K1, L.DJ_K2, L.YPSFJY, L.YBLB, "
                          "COALESCE(H.XJ_A1K2, 0) + COALESCE(H.XJ_A2K2, 0) AS ZJE, "
                          "COALESCE(H.XJ_A1K1, 0) + COALESCE(H.XJ_A2K1, 0) AS ZJE_K1, "
                          "ROUND(SUM(L.SL * L.DJ_K2) OVER (PARTITION BY L.SHOUFEIDANJUHAO), 2) AS HJ, "
                          "ROUND(SUM(L.SL * L.DJ_K1) OVER (PARTITION BY L.SHOUFEIDANJUHAO), 2) AS HJ_K1, "
                          "%3 AS FEN, %4 AS FEN_K1 FROM G_AE23_A1 H INNER JOIN G_AE23_A2 L ON H.SHOUFEIDANJUHAO = "
                          "L.SHOUFEIDANJUHAO WHERE H.SHOUFEISHIJIAN >= :SQLDt1 AND H.SHOUFEISHIJIAN <= :SQLDt2) S")
        .arg(buQi("FEN", "ZJE", "HJ"), buQi("FEN_K1", "ZJE_K1", "HJ_K1"), fenTan("DJ_K2"), fenTan("DJ_K1"));
}

qint64 HeJiFen(const TJinCouMoXing* model, const QString& column)
{
    // The column is looked up once: a record per row copies all its values.
    // Each row counts as its money column shows it, read at the column's scale.
    const int c = model->record().indexOf(column);
    const int scale = Glo_LieXiaoShuWei(model, c);
    qint64 cents = 0;
    for (int row = 0; c >= 0 && row < model->rowCount(); ++row)
        cents += jine::fen(model->index(row, c).data(), scale);
    return cents;
}

QString CaoZuoShiBai(const QString& otherwise)
{
    QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    if (reason.isEmpty())
        reason = otherwise;
    return reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason;
}

} // namespace shoufeidan
