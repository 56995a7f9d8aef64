#include "ChaXunGongJu.h"

#include "Glo_XiaoXi.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "ShouFeiFenE.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "THuanChongHang.h"
#include "TJiLu8Lie.h"
#include "TJinCouMoXing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QTableView>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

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
    // Names and departments of any length: the box keeps a width of its own
    // (an entry of a common length) and its open list shows them whole.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(14);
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

const char* const ShouFeiDanYouChaE =
    "EXISTS (SELECT 1 FROM G_AE23_A2 X WHERE X.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO HAVING ROUND(SUM(X.DJ_K2 * "
    "X.SL), 2) <> COALESCE(A.XJ_A1K2, 0) + COALESCE(A.XJ_A2K2, 0) OR ROUND(SUM(X.DJ_K1 * X.SL), 2) <> "
    "COALESCE(A.XJ_A1K1, 0) + COALESCE(A.XJ_A2K1, 0))";

namespace {

// A figure read at its column's scale, in thousandths; an empty one counts 0.
qint64 cxgjHao(const QVariant& value, int scale)
{
    jine::XiaoShu d;
    return jine::duQu(value, scale, &d) ? jine::quZheng(d, 3) : 0;
}

// The number of a key among those read so far, given when it is new.
int cxgjJianHao(const QString& name, QHash<QString, int>& numbers, QStringList& keys)
{
    int k = numbers.value(name, -1);
    if (k < 0) {
        k = int(keys.size());
        numbers.insert(name, k);
        keys << name;
    }
    return k;
}

// A line as read: its slip and line number, one or two amounts in
// thousandths with its slip's total of each in cents, the key it counts
// under (-1: none) and whether it counts.
struct CxgjHang
{
    int danJu;
    int mingXi;
    qint64 hao[2];
    qint64 zongFen[2];
    int jian;
    bool xuan;
};

// For every slip's lines, each line's share of amount k as the receipt
// prints it (jine::hangFen with the slip's total), or with jiaoZheng what the
// receipt changes in its plain share; calls add(line, cents).
template <class Add>
void cxgjFenE(std::vector<CxgjHang>& hang, int k, bool jiaoZheng, const Add& add)
{
    QList<qint64> hao;
    shoufeifene::MeiZhangDan(hang, [&](std::size_t start, std::size_t end) {
        hao.clear();
        for (std::size_t i = start; i < end; ++i)
            hao << hang[i].hao[k];
        const qint64 total = hang[start].zongFen[k];
        const QList<qint64> fen = jiaoZheng ? shoufeifene::JiaoZheng(hao, total) : jine::hangFen(hao, total);
        for (std::size_t i = start; i < end; ++i)
            add(hang[i], fen.at(qsizetype(i - start)));
    });
}

} // namespace

bool ShouFeiDanJiaoZheng(const QString& sql, const QVariantMap& values, QHash<QString, ShouFeiHangFen>* heJi)
{
    TDuQu q(sql);
    if (!q.YunXing(values))
        return false;
    // Figures exactly, at their columns' scales.
    const QSqlRecord columns = q.record();
    const int djK1 = columns.field(3).precision();
    const int djK2 = columns.field(4).precision();
    const int zje = columns.field(5).precision();
    const int zjeK1 = columns.field(6).precision();
    std::vector<CxgjHang> hang;
    QHash<QString, int> jianHao;
    QStringList jian;
    while (q.next()) {
        const qint64 sl = q.value(2).toLongLong();
        const bool xuan = q.value(7).toInt() == 1;
        const int k = xuan ? cxgjJianHao(q.value(8).toString(), jianHao, jian) : -1;
        hang.push_back({q.value(0).toInt(),
                        q.value(1).toInt(),
                        {sl * cxgjHao(q.value(4), djK2), sl * cxgjHao(q.value(3), djK1)},
                        {jine::fen(q.value(5), zje), jine::fen(q.value(6), zjeK1)},
                        k,
                        xuan});
    }
    // A correction from part of the lines is none.
    if (q.ShiBai())
        return false;
    q.finish();
    heJi->clear();
    // The receipt's changes of the amount and of the list amount.
    for (const int k : {0, 1}) {
        cxgjFenE(hang, k, true, [&](const CxgjHang& h, qint64 change) {
            if (!h.xuan || change == 0)
                return;
            ShouFeiHangFen& sum = (*heJi)[jian.at(h.jian)];
            (k == 0 ? sum.fen : sum.lieBiaoFen) += change;
        });
    }
    return true;
}

bool ShouFeiDanFenEHeJi(const QString& tiaoJian, const QVariantMap& values, const QString& jianLie,
                        QList<QPair<QVariant, qint64>>* heJi, const QString& zuSql)
{
    // Many lines read only to be added up: from the client's buffers.
    // The keys as read; -1 for an empty one.
    QHash<QString, int> jianHao;
    QStringList jian;
    // The groups of the keys, read first (a small list): key -> its group's
    // number, -1 for an empty group.
    QHash<qint64, int> zuHao;
    if (!zuSql.isEmpty()
        && !dm()->HuanChongDuQu(zuSql, QVariantMap(), [&](const THuanChongHang& g) {
               zuHao.insert(g.ZhengShu(0), g.KongZhi(1) ? -1 : cxgjJianHao(g.WenBen(1), jianHao, jian));
           }))
        return false;
    // What each slip charged, read once per slip. (Read before the lines:
    // the lines of a slip charged since are left out, as if read before.)
    QHash<int, qint64> zongFen;
    if (!dm()->HuanChongDuQu(QStringLiteral("SELECT A.SHOUFEIDANJUHAO, CAST((COALESCE(A.XJ_A1K2, 0) + "
                                            "COALESCE(A.XJ_A2K2, 0)) * 100 AS BIGINT) AS ZJE FROM G_AE23_A1 A WHERE %1")
                                 .arg(tiaoJian),
                             values,
                             [&](const THuanChongHang& t) { zongFen.insert(int(t.ZhengShu(0)), t.ZhengShu(1)); }))
        return false;
    // Every line of those slips: its amount (quantity x price) as one
    // figure, in whole thousandths (a price has three decimals), and its key.
    std::vector<CxgjHang> hang;
    const auto number = [&](const THuanChongHang& r) {
        if (r.KongZhi(3))
            return -1;
        if (zuSql.isEmpty())
            return cxgjJianHao(r.WenBen(3), jianHao, jian);
        // A key without a group counts under the empty one.
        return zuHao.value(r.ZhengShu(3), -1);
    };
    if (!dm()->HuanChongDuQu(QStringLiteral("SELECT B.SHOUFEIDANJUHAO, B.MINGXIJILUSN, CAST(B.SL * B.DJ_K2 * 1000 AS "
                                            "BIGINT) AS JE, %1 AS JIAN FROM G_AE23_A1 A INNER JOIN G_AE23_A2 B ON "
                                            "A.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO WHERE %2")
                                 .arg(jianLie, tiaoJian),
                             values, [&](const THuanChongHang& r) {
                                 const int danJu = int(r.ZhengShu(0));
                                 const auto total = zongFen.constFind(danJu);
                                 if (total == zongFen.cend())
                                     return;
                                 // An empty price or quantity counts 0.
                                 hang.push_back(
                                     {danJu, int(r.ZhengShu(1)), {r.ZhengShu(2), 0}, {*total, 0}, number(r), true});
                             }))
        return false;
    QList<qint64> fen(jian.size() + 1, 0);
    QList<bool> seen(jian.size() + 1, false);
    cxgjFenE(hang, 0, false, [&](const CxgjHang& h, qint64 cents) {
        fen[h.jian + 1] += cents;
        seen[h.jian + 1] = true;
    });
    QList<int> order(jian.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return jian.at(a) < jian.at(b); });
    heJi->clear();
    if (seen.at(0))
        heJi->append({QVariant(), fen.at(0)});
    // Only the keys of lines read (a group may have none).
    for (const int k : std::as_const(order)) {
        if (seen.at(k + 1))
            heJi->append({jian.at(k), fen.at(k + 1)});
    }
    return true;
}

QString FenEHangYuJu(const QList<QPair<QVariant, qint64>>& rows, const QString& jian, const QString& jinE,
                     QVariantMap* values)
{
    QStringList selects;
    for (int i = 0; i < rows.size(); ++i) {
        const QString key = QStringLiteral(":FENE_JIAN%1").arg(i);
        const QString cents = QStringLiteral(":FENE_JINE%1").arg(i);
        values->insert(key, rows.at(i).first);
        values->insert(cents, jine::wenBen(rows.at(i).second));
        selects << QStringLiteral("SELECT CAST(%1 AS VARCHAR(50)) AS %3, CAST(%2 AS NUMERIC(18,2)) AS %4 FROM "
                                  "RDB$DATABASE")
                       .arg(key, cents, jian, jinE);
    }
    if (selects.isEmpty())
        return QStringLiteral("SELECT CAST(NULL AS VARCHAR(50)) AS %1, CAST(NULL AS NUMERIC(18,2)) AS %2 FROM "
                              "RDB$DATABASE WHERE 1 = 0")
            .arg(jian, jinE);
    return selects.join(QStringLiteral(" UNION ALL "));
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
