#include "TWanNengChaXun.h"
#include "ui_TWanNengChaXun.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "JinE.h"
#include "ShiBaiTiShi.h"
#include "ShouFeiFenE.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "THuanChongHang.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"
#include "TShuRu.h"

#include <QActionGroup>
#include <QApplication>
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include <cstddef>
#include <vector>

namespace {

const QString WanNeng_Wu = QStringLiteral("_NONE_");

// Runs a read with its values in the connection's read transaction; its
// failure, or a row that cannot be fetched, is the data module's last
// (ShiBai()).
TDuQu wanNengDuQu(const TWanNengYuJu& statement)
{
    TDuQu q(statement.SQL, TDuQu::ShiWu::DuShiWu);
    q.YunXingAnWei(statement.Zhi);
    return q;
}

// A count read by `statement`; -1 (the failure kept as the data module's
// last) when the read fails.
qint64 wanNengShu(const TWanNengYuJu& statement)
{
    TDuQu q = wanNengDuQu(statement);
    return q.ShouHang() ? q.value(0).toLongLong() : -1;
}

// Whether one read of each slip and line serves a total of `rows` rows: when
// they are at least one in `share` of the lines that read, those of the slips
// the conditions on the head keep (estimated from the subject's `lines` as
// the heads kept are of all `heads`, counted once and kept). False when a
// read fails.
bool wanNengYiCiZhiDe(const TWanNengYiCiHeJi& yiCi, qint64 rows, qint64 lines, qint64 share, qint64* heads,
                      bool* worth)
{
    *worth = share > 0 && (lines <= 0 || double(rows) * double(share) >= double(lines));
    if (share <= 0 || *worth || yiCi.TouShu.SQL.isEmpty())
        return true;
    if (*heads < 0)
        *heads = wanNengShu(yiCi.TouZongShu);
    const qint64 kept = *heads < 0 ? -1 : wanNengShu(yiCi.TouShu);
    if (kept < 0)
        return false;
    *worth = *heads == 0 || double(rows) * double(share) * double(*heads) >= double(lines) * double(kept);
    return true;
}

// A line as the one read gives it: its slip and number, its amounts in
// thousandths and whether each is there, and whether it meets the conditions
// on the line and on its catalogue row.
struct WanNengYiCiHang
{
    int danJu;
    int mingXi;
    qint64 hao[2];
    bool you[2];
    bool xuan;
};

// The count and the sum in cents of the rows the conditions keep, from one
// read of each slip and line (WanNengChaXun_YiCiHeJi), taken from the
// client's buffers; false when a read fails.
bool wanNengYiCiHeJi(const TWanNengYiCiHeJi& yiCi, qint64* rows, qint64* cents)
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    const int n = yiCi.JinEShu;
    // The catalogue rows' part of the conditions, and that of a line without one.
    QHash<qint64, bool> pinMu;
    bool wuPinMu = false;
    if (yiCi.PinMuTiaoJian) {
        if (!dm->HuanChongDuQu(yiCi.PinMu.SQL, yiCi.PinMu.Zhi,
                               [&](const THuanChongHang& r) { pinMu.insert(r.ZhengShu(0), r.ZhengShu(1) == 1); }))
            return false;
        qint64 none = -1;
        if (!dm->HuanChongDuQu(yiCi.WuPinMu.SQL, yiCi.WuPinMu.Zhi,
                               [&](const THuanChongHang& r) { none = r.ZhengShu(0); }))
            return false;
        wuPinMu = none == 1;
    }
    // The slips: what each charged, and whether it meets the conditions on
    // the head. (Read before the lines: the lines of a slip charged since are
    // left out, as if read before.)
    struct Tou
    {
        qint64 fen[2];
        bool xuan;
    };
    QHash<int, Tou> tou;
    const int touFlag = 1 + n;
    if (!dm->HuanChongDuQu(yiCi.Tou.SQL, yiCi.Tou.Zhi, [&](const THuanChongHang& r) {
            tou.insert(int(r.ZhengShu(0)), {{r.ZhengShu(1), n > 1 ? r.ZhengShu(2) : 0},
                                            yiCi.Huo && yiCi.TouTiaoJian && r.ZhengShu(touFlag) == 1});
        }))
        return false;
    std::vector<WanNengYiCiHang> hang;
    const int item = 2 + n;
    const int flag = item + (yiCi.PinMuTiaoJian ? 1 : 0);
    if (!dm->HuanChongDuQu(yiCi.Hang.SQL, yiCi.Hang.Zhi, [&](const THuanChongHang& r) {
            WanNengYiCiHang h{int(r.ZhengShu(0)), int(r.ZhengShu(1)), {0, 0}, {false, false}, true};
            for (int k = 0; k < n; ++k) {
                h.you[k] = !r.KongZhi(2 + k);
                h.hao[k] = r.ZhengShu(2 + k);
            }
            // The line's own part of the conditions: linked with AND each
            // kind that there is, with OR any.
            const bool line = yiCi.HangTiaoJian && r.ZhengShu(flag) == 1;
            bool row = false;
            if (yiCi.PinMuTiaoJian) {
                const auto at = r.KongZhi(item) ? pinMu.cend() : pinMu.constFind(r.ZhengShu(item));
                row = at == pinMu.cend() ? wuPinMu : *at;
            }
            h.xuan = yiCi.Huo ? line || row : (!yiCi.HangTiaoJian || line) && (!yiCi.PinMuTiaoJian || row);
            hang.push_back(h);
        }))
        return false;
    *rows = 0;
    *cents = 0;
    QList<qint64> hao[2];
    QList<bool> you[2];
    shoufeifene::MeiZhangDan(hang, [&](std::size_t start, std::size_t end) {
        const auto head = tou.constFind(hang[start].danJu);
        if (head == tou.cend())
            return;
        QList<qint64> fen[2];
        for (int k = 0; k < n; ++k) {
            hao[k].clear();
            you[k].clear();
            for (std::size_t i = start; i < end; ++i) {
                hao[k] << hang[i].hao[k];
                you[k] << hang[i].you[k];
            }
            fen[k] = shoufeifene::ShouJuFenE(hao[k], you[k], head->fen[k]);
        }
        for (std::size_t i = start; i < end; ++i) {
            const WanNengYiCiHang& h = hang[i];
            // Linked with OR a row is kept by its head's part or by its own.
            if (!(yiCi.Huo ? (yiCi.TouTiaoJian && head->xuan) || h.xuan : h.xuan))
                continue;
            ++*rows;
            // A line without an amount counts 0; a discount is the share of
            // the one amount less that of the other.
            const qsizetype at = qsizetype(i - start);
            if (n == 1 && h.you[0])
                *cents += fen[0].at(at);
            else if (n == 2 && h.you[0] && h.you[1])
                *cents += fen[0].at(at) - fen[1].at(at);
        }
    });
    return true;
}

} // namespace

TWanNengChaXun::TWanNengChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWanNengChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    YouJianCaiDan = new QMenu(this);
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    SheZhiBiaoTi(tr("万能查询"));

    QComboBox* keMu = ui->comboBox_ChaXunKeMu;
    keMu->setUpdatesEnabled(false);
    keMu->blockSignals(true);
    keMu->clear();
    keMu->addItem(tr("(无)"), -1);
    const QList<TWanNengChaXunKeMu>& all = WanNengChaXun_KeMu();
    for (int i = 0; i < all.size(); ++i)
        keMu->addItem(tr(all.at(i).MingCheng), i);
    keMu->setCurrentIndex(0);
    keMu->blockSignals(false);
    keMu->setUpdatesEnabled(true);

    auto* lianJie = new QActionGroup(this);
    lianJie->setExclusive(true);
    lianJie->addAction(ui->action_ConditionLink_And);
    lianJie->addAction(ui->action_ConditionLink_Or);
    ui->action_ConditionLink_And->setChecked(true);
    ui->action_ConditionLink_Or->setChecked(false);

    MoXing = new TJinCouMoXing(this);
    Glo_FenPiDuQuShiBaiTiShi(MoXing, this, ui->label_ResultCount);
}

TWanNengChaXun::~TWanNengChaXun()
{
    delete ui;
}

void TWanNengChaXun::SheZhiBiaoTi(const QString& title)
{
    setWindowTitle(title);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, title);
}

QString TWanNengChaXun::keMuYuJu(const QString& select, const QString& where, const QStringList& lie) const
{
    // The result columns the conditions and the figure read: names quoted.
    QStringList names = lie;
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"]|\"\")+)\""));
    for (auto it = quoted.globalMatch(where); it.hasNext();)
        names << it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (m_KeMu < 0)
        return QString();
    return WanNengChaXun_JianHuaYuJu(m_KeMuXiang, names, select, where.isEmpty() ? QStringList() : m_XianShiNeiLian,
                                     where);
}

bool TWanNengChaXun::YunXing(const QString& where, const QVariantList& values, const QString& orderBy,
                             const QStringList& neiLian)
{
    const QStringList inner = where.isEmpty() ? QStringList() : neiLian;
    const QString sql =
        m_KeMu >= 0 ? WanNengChaXun_YuJu(m_KeMuXiang, inner, where, orderBy) : JiChuSQL + where + orderBy;
    m_ZuiHouYuJu = sql;
    m_ZuiHouZhi = values;
    m_HeJi = HeJiJieGuo();
    m_XianShiNeiLian = inner;
    auto fail = [&] {
        MoXing->clear();
        m_WenBenLie.clear();
        m_HangShu = 0;
        m_WeiDuDao = true;
        return false;
    };
    // The count on the server, with the same conditions and values.
    const qint64 rows = wanNengShu({keMuYuJu(QStringLiteral("COUNT(*)"), where), values});
    if (rows < 0)
        return fail();
    // The rows as the list needs them: the statement stays open in the
    // connection's read transaction, which holds back no old record versions.
    TDuQu query = wanNengDuQu({sql, values});
    m_WenBenLie = query.WenBenDaDuiXiangLie();
    if (!query.DuRu(MoXing, WanNengChaXun_MeiYeHangShu, m_WenBenLie))
        return fail();
    m_HangShu = rows;
    m_WeiDuDao = false;
    m_XianShiTiaoJian = where;
    m_XianShiZhi = values;
    return true;
}

void TWanNengChaXun::XianShiJieGuo()
{
    QTableView* view = ui->tableView_JieGuo;
    view->reset();
    view->setModel(MoXing);
    if (MoXing->columnCount() > 0)
        Glo_SheZhiBiaoGeLie(view, LieShuXing);
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, view,
                         {QStringLiteral("DJ_JJ"), QStringLiteral("JJ"), QStringLiteral("RKXJ")});
    // Sized to the rows on screen: measuring a long result costs more than reading it.
    Glo_LieKuanShiPei(view);
    // A failed read is no empty result: its count is not known.
    ui->label_ResultCount->setText(m_WeiDuDao ? tr("数据结果:%1,满足查询条件的资料条数不详").arg(Glo_ChaXunShiBaiWenBen())
                                              : tr("数据结果:满足查询条件共 %1 条资料").arg(m_HangShu));
}

void TWanNengChaXun::ZhiXingTiaoJianChaXun()
{
    QString where;
    QString miaoShu = tr("查询条件:");
    QVariantList values;
    const bool bingQie = ui->action_ConditionLink_And->isChecked();
    bool first = true;
    QStringList neiLian;
    for (int i = 0; i < TiaoJianSQL.size(); ++i) {
        if (TiaoJianSQL.at(i) == WanNeng_Wu)
            continue;
        // Every condition keeps no row where its column is empty: linked
        // with AND, each of them leaves out the rows a left join adds empty.
        neiLian << ZiDuanMing.value(i);
        if (first) {
            where += QStringLiteral(" WHERE ( ") + TiaoJianSQL.at(i) + QStringLiteral(" ) ");
            miaoShu += QStringLiteral(" [") + TiaoJianWenBen.at(i) + QStringLiteral(" ]");
            first = false;
        } else {
            where += (bingQie ? QStringLiteral(" AND ( ") : QStringLiteral(" OR ( ")) + TiaoJianSQL.at(i)
                     + QStringLiteral(" ) ");
            miaoShu += (bingQie ? tr(" 并且 ") : tr(" 或者 ")) + QLatin1Char('[') + TiaoJianWenBen.at(i)
                       + QLatin1Char(']');
        }
        values += TiaoJianZhi.value(i);
    }
    QString orderBy;
    for (const QString& term : std::as_const(PaiXuXiang)) {
        if (term == WanNeng_Wu)
            continue;
        orderBy += (orderBy.isEmpty() ? QStringLiteral(" ORDER BY ") : QStringLiteral(" , ")) + term;
    }

    if (!bingQie && neiLian.size() > 1)
        neiLian.clear();

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = YunXing(where, values, orderBy, neiLian);
    if (!ok && !JiChuSQL.isEmpty())
        YunXing(QString(), {}, QString(), {});
    QApplication::restoreOverrideCursor();
    if (!ok) {
        Glo_TiShi_ShangCiShiBai(
            tr("建立的查询条件错误,本次查询无效,系统将打开全部资料表!建议取消全部条件重新开始查询."), this);
        miaoShu = tr("查询条件:");
    }
    XianShiJieGuo();
    ui->label_ConditionDescription->setText(miaoShu);
}

void TWanNengChaXun::ChongZhiTiaoJian()
{
    TiaoJianSQL.clear();
    TiaoJianZhi.clear();
    PaiXuXiang.clear();
    TiaoJianWenBen.clear();
    ui->label_ConditionDescription->setText(tr("查询条件:"));
    ui->label_ResultCount->setText(tr("数据结果:满足查询条件共 %1 条资料").arg(0));
    ui->label_CalcResult->setText(tr("统计结果:"));
    for (int i = 0; i < MoXing->columnCount(); ++i) {
        TiaoJianSQL << WanNeng_Wu;
        TiaoJianZhi << QVariantList();
        TiaoJianWenBen << WanNeng_Wu;
        PaiXuXiang << WanNeng_Wu;
    }
}

void TWanNengChaXun::on_comboBox_ChaXunKeMu_currentIndexChanged(int index)
{
    JiChuSQL.clear();
    m_KeMu = -1;
    LieShuXing.clear();
    ZiDuanMing.clear();
    ChongZhiTiaoJian();
    QTableView* view = ui->tableView_JieGuo;
    for (int c = 0; c < MoXing->columnCount(); ++c) {
        if (auto* d = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(c))) {
            view->setItemDelegateForColumn(c, nullptr);
            d->deleteLater();
        }
        view->setColumnHidden(c, false);
    }
    MoXing->clear();
    m_WenBenLie.clear();
    m_HangShu = 0;
    m_WeiDuDao = false;
    view->reset();
    SheZhiBiaoTi(tr("万能查询"));

    const int keMu = ui->comboBox_ChaXunKeMu->itemData(index).toInt();
    const QList<TWanNengChaXunKeMu>& all = WanNengChaXun_KeMu();
    if (index < 0 || keMu < 0 || keMu >= all.size())
        return;
    // The subject as this operator may see it.
    m_KeMuXiang = WanNengChaXun_KeMu(keMu, m_DengLuHuiHua);
    JiChuSQL = m_KeMuXiang.JiChuSQL;
    m_KeMu = keMu;
    LieShuXing = m_KeMuXiang.LieShuXing;
    ZhiXingKeMuChaXun(ui->comboBox_ChaXunKeMu->itemText(index));
}

void TWanNengChaXun::ZhiXingKeMuChaXun(const QString& title)
{
    if (JiChuSQL.isEmpty() || LieShuXing.isEmpty())
        return;
    SheZhiBiaoTi(title);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = YunXing(QString(), {}, QString(), {});
    m_KeMuHangShu = ok ? m_HangShu : 0;
    m_DanJuShu = -1;
    ZiDuanMing.clear();
    const QSqlRecord record = MoXing->record();
    for (int i = 0; i < record.count(); ++i)
        ZiDuanMing << record.fieldName(i).toUpper();
    QApplication::restoreOverrideCursor();
    ChongZhiTiaoJian();
    XianShiJieGuo();
    if (!ok)
        Glo_TiShi_ChaXunShiBai(this);
}

TWanNengLeiXing TWanNengChaXun::lieLeiXing(int k) const
{
    // The type the database gives the column, also when it holds no row or a null.
    return WanNengChaXun_LeiXing(QVariant(MoXing->record().field(k).metaType()));
}

int TWanNengChaXun::DangQianLie(const QString& why)
{
    const QModelIndex index = ui->tableView_JieGuo->currentIndex();
    if (!index.isValid() || index.model() != MoXing || index.column() >= ZiDuanMing.size()
        || index.column() >= TiaoJianSQL.size()) {
        Glo_TiShi_CuoWu(why, this);
        return -1;
    }
    return index.column();
}

void TWanNengChaXun::PaiXu(const QString& direction)
{
    const int k = DangQianLie(tr("请先选择某栏目，再按该栏目排序!"));
    if (k < 0)
        return;
    PaiXuXiang[k] = paiXuJian(k) + direction;
    ZhiXingTiaoJianChaXun();
}

QString TWanNengChaXun::paiXuJian(int k) const
{
    // The column's name as the result gave it, quoted: never typed text.
    QString name = ZiDuanMing.at(k);
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    name = QLatin1Char('"') + name + QLatin1Char('"');
    // The engine sorts text BLOBs by where they are stored: a text section
    // sorts by its text, its first characters.
    if (m_WenBenLie.contains(k))
        return QStringLiteral("CAST(SUBSTRING(%1 FROM 1 FOR %2) AS VARCHAR(%2))").arg(name).arg(WanNengChaXun_PaiXuZiShu);
    return name;
}

void TWanNengChaXun::on_action_OrderByASC_triggered()
{
    PaiXu(QStringLiteral(" ASC "));
}

void TWanNengChaXun::on_action_OrderByDESC_triggered()
{
    PaiXu(QStringLiteral(" DESC "));
}

void TWanNengChaXun::on_action_CancelOrderItem_triggered()
{
    const int k = DangQianLie(tr("请先选择某栏目，再取消该栏目的排序条件!"));
    if (k < 0)
        return;
    PaiXuXiang[k] = WanNeng_Wu;
    ZhiXingTiaoJianChaXun();
}

void TWanNengChaXun::on_action_ClearAllOrder_triggered()
{
    PaiXuXiang.clear();
    for (int i = 0; i < MoXing->columnCount(); ++i)
        PaiXuXiang << WanNeng_Wu;
    ZhiXingTiaoJianChaXun();
}

void TWanNengChaXun::on_action_CancelQueryItem_triggered()
{
    const int k = DangQianLie(tr("请先选择某栏目，再取消该栏目的查询条件!"));
    if (k < 0)
        return;
    TiaoJianSQL[k] = WanNeng_Wu;
    TiaoJianZhi[k].clear();
    TiaoJianWenBen[k] = WanNeng_Wu;
    ZhiXingTiaoJianChaXun();
}

void TWanNengChaXun::on_action_ClearAllQuery_triggered()
{
    TiaoJianSQL.clear();
    TiaoJianZhi.clear();
    TiaoJianWenBen.clear();
    for (int i = 0; i < MoXing->columnCount(); ++i) {
        TiaoJianSQL << WanNeng_Wu;
        TiaoJianZhi << QVariantList();
        TiaoJianWenBen << WanNeng_Wu;
    }
    ZhiXingTiaoJianChaXun();
}

bool TWanNengChaXun::SheZhiTiaoJian(int k, TWanNengBiJiao biJiao, const QVariant& zhi1, const QVariant& zhi2)
{
    if (k < 0 || k >= ZiDuanMing.size() || k >= TiaoJianSQL.size())
        return false;
    const TWanNengLeiXing leiXing = lieLeiXing(k);
    const QString biaoTi = MoXing->headerData(k, Qt::Horizontal).toString();
    const TWanNengTiaoJian t = WanNengChaXun_TiaoJian(biJiao, leiXing, ZiDuanMing.at(k), biaoTi, zhi1, zhi2,
                                                       WanNengChaXun_XianShiXiaoShu(LieShuXing.value(k)));
    if (!t.YouXiao())
        return false;
    TiaoJianSQL[k] = t.SQL;
    TiaoJianZhi[k] = t.ZhiLieBiao;
    TiaoJianWenBen[k] = t.WenBen;
    ZhiXingTiaoJianChaXun();
    return true;
}

void TWanNengChaXun::TiaoJian(TWanNengBiJiao biJiao)
{
    const int k = DangQianLie(tr("请先选中一个栏目，再按该列开始查询!"));
    if (k < 0)
        return;
    const TWanNengLeiXing leiXing = lieLeiXing(k);
    const QString h = MoXing->headerData(k, Qt::Horizontal).toString();
    if (!WanNengChaXun_KeYong(biJiao, leiXing)) {
        // Nothing changes; the operator learns why.
        QString why;
        if (leiXing == TWanNengLeiXing::ShiFou)
            why = tr("[%1] 栏目只有“是”和“否”两种值,只能按等于或不等于查询。");
        else if (leiXing == TWanNengLeiXing::RiQi)
            why = tr("[%1] 栏目是日期,不能按包含查询,请按等于、大于、小于或介于查询。");
        else
            why = tr("[%1] 栏目的内容不能作为查询条件。");
        Glo_TiShi_XinXi(why.arg(h), this);
        return;
    }
    int type = ShuRu_WenBen;
    QVariant preset = QString();
    if (biJiao != TWanNengBiJiao::BaoHan) {
        switch (leiXing) {
        case TWanNengLeiXing::ZhengShu:
            type = ShuRu_ZhengShu;
            preset = 0;
            break;
        case TWanNengLeiXing::XiaoShu:
            type = ShuRu_XiaoShu;
            preset = 0.0;
            break;
        case TWanNengLeiXing::RiQi:
            type = ShuRu_RiQi;
            preset = QDate::currentDate();
            break;
        case TWanNengLeiXing::ShiFou:
            type = ShuRu_ShiFou;
            preset = true;
            break;
        default:
            break;
        }
    }
    QString prompt;
    switch (biJiao) {
    case TWanNengBiJiao::DengYu:
        prompt = tr("查询 [%1] 栏目等于的指定值");
        break;
    case TWanNengBiJiao::BuDengYu:
        prompt = tr("查询 [%1] 栏目不等于的指定值");
        break;
    case TWanNengBiJiao::DaYu:
        prompt = tr("查询 [%1] 栏目大于的指定值");
        break;
    case TWanNengBiJiao::XiaoYu:
        prompt = tr("查询 [%1] 栏目小于的指定值");
        break;
    case TWanNengBiJiao::JieYu:
        prompt = tr("查询 [%1] 栏目左边界值");
        break;
    case TWanNengBiJiao::BaoHan:
        prompt = tr("查询 [%1] 栏目包含指定值");
        break;
    }
    QVariant zhi1;
    QVariant zhi2;
    if (!Glo_ShuRu(type, preset, QVariant(), prompt.arg(h), &zhi1, nullptr))
        return;
    if (biJiao == TWanNengBiJiao::JieYu
        && !Glo_ShuRu(type, preset, QVariant(), tr("查询 [%1] 栏目右边界值").arg(h), &zhi2, nullptr))
        return;
    SheZhiTiaoJian(k, biJiao, zhi1, zhi2);
}

void TWanNengChaXun::on_action_DengYu_triggered()
{
    TiaoJian(TWanNengBiJiao::DengYu);
}

void TWanNengChaXun::on_action_BuDengYu_triggered()
{
    TiaoJian(TWanNengBiJiao::BuDengYu);
}

void TWanNengChaXun::on_action_DaYu_triggered()
{
    TiaoJian(TWanNengBiJiao::DaYu);
}

void TWanNengChaXun::on_action_XiaoYu_triggered()
{
    TiaoJian(TWanNengBiJiao::XiaoYu);
}

void TWanNengChaXun::on_action_JieYu_triggered()
{
    TiaoJian(TWanNengBiJiao::JieYu);
}

void TWanNengChaXun::on_action_BaoHan_triggered()
{
    TiaoJian(TWanNengBiJiao::BaoHan);
}

void TWanNengChaXun::TongJi(HeJi heJi)
{
    const int k = DangQianLie(tr("请先选中一个栏目，再按该列开始查询!"));
    if (k < 0)
        return;
    const TWanNengLeiXing leiXing = lieLeiXing(k);
    if (leiXing != TWanNengLeiXing::ZhengShu && leiXing != TWanNengLeiXing::XiaoShu)
        return;
    // Every figure is added up on the server, over every row of the result,
    // as the list shows it: a figure shown with decimals at those decimals
    // (a money column's rows in whole cents), so the rows shown add up to
    // the total shown. Each figure is read with the count when it is first
    // asked and kept for the column until the result changes: only what is
    // shown, since a column computed per row (a line's share of what its slip
    // charged) is computed again for every figure a statement reads.
    const QString geShi = k < LieShuXing.size() && LieShuXing.at(k).XianShiLeiXing == TBiaoGeLieDaiLi::ShuZi
                              ? LieShuXing.at(k).GeShi
                              : QString();
    const bool jinE = geShi == QLatin1String("%0.2f") || geShi == QLatin1String("%.2f");
    const bool zhengShu = leiXing == TWanNengLeiXing::ZhengShu;
    const int xiaoShu = WanNengChaXun_XianShiXiaoShu(LieShuXing.value(k));
    // A goods-out line's price and amount that the operator may not see
    // (a stock-taking loss's purchase figures) count in no total: their
    // lines are left out, and counted to say so.
    const bool yinCang = m_KeMuXiang.ChuKuJiaLie.contains(ZiDuanMing.at(k)) && !Glo_XianShiJinJia(m_DengLuHuiHua);
    const bool jiZhi = heJi == HeJi::ZuiDa || heJi == HeJi::ZuiXiao;
    const auto youZhi = [&] {
        return m_HeJi.Lie == k
               && (heJi == HeJi::ZuiDa ? m_HeJi.YouZuiDa : heJi == HeJi::ZuiXiao ? m_HeJi.YouZuiXiao : m_HeJi.YouLeiJia);
    };
    const bool xinHeJi = !youZhi();
    // The amounts of lines of slips chosen by the slips' own columns add up
    // to what those slips charged: their sum reads the slips, not their lines.
    const QString danJu = !xinHeJi || jiZhi || m_KeMu < 0
                              ? QString()
                              : WanNengChaXun_DanJuHeJiYuJu(
                                    m_KeMuXiang, ZiDuanMing.at(k), QStringLiteral("CAST(SUM(%1) AS VARCHAR(64))"),
                                    m_XianShiTiaoJian.isEmpty() ? QStringList() : m_XianShiNeiLian, m_XianShiTiaoJian);
    // A column of shares of what the slip charged is added up apart from
    // the rows: each slip and line read once with the shares worked out in
    // memory where the rows are many of the lines that read (at any number
    // of rows: a month's lines of a category cost less so than in the one
    // statement below); else over many rows the plain shares and the
    // correction apart (below).
    const bool fenEHeJi = xinHeJi && !jiZhi && danJu.isEmpty() && m_KeMu >= 0;
    const bool duoHang = fenEHeJi && m_HangShu > YiBianHeJiHangShu;
    const TWanNengYiCiHeJi yiCi = fenEHeJi ? WanNengChaXun_YiCiHeJi(m_KeMuXiang, ZiDuanMing.at(k), m_XianShiTiaoJian,
                                                                    m_XianShiZhi)
                                           : TWanNengYiCiHeJi();
    if (yiCi.YouXiao()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        bool yong = false;
        qint64 hangShu = 0, fen = 0;
        const bool ok = wanNengYiCiZhiDe(yiCi, m_HangShu, m_KeMuHangShu, YiCiHeJiBeiShu, &m_DanJuShu, &yong)
                        && (!yong || wanNengYiCiHeJi(yiCi, &hangShu, &fen));
        QApplication::restoreOverrideCursor();
        if (!ok) {
            Glo_TiShi_ShangCiShiBai(tr("统计失败,数据库没有返回结果。"), this);
            return;
        }
        if (yong) {
            m_HeJi = HeJiJieGuo();
            m_HeJi.Lie = k;
            m_HeJi.HangShu = hangShu;
            m_HeJi.LeiJia = jine::wenBen(fen);
            m_HeJi.YouLeiJia = true;
        }
    }
    if (!youZhi()) {
        QString name = ZiDuanMing.at(k);
        name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        // An empty cell counts 0.
        QString v = QStringLiteral("COALESCE(\"%1\", 0)").arg(name);
        if (!zhengShu && xiaoShu >= 0)
            v = QStringLiteral("ROUND(%1, %2)").arg(v).arg(xiaoShu);
        QStringList lie{ZiDuanMing.at(k)};
        QString hidden = QStringLiteral("0");
        if (yinCang) {
            const QString type = WanNengChaXun_XiangMuMing(m_KeMuXiang.ChuKuLeiXing);
            const QString jinJia = WanNengChaXun_ChuKuJinJiaTiaoJian(QLatin1Char('"') + type + QLatin1Char('"'));
            v = QStringLiteral("CASE WHEN %1 THEN NULL ELSE %2 END").arg(jinJia, v);
            hidden = QStringLiteral("SUM(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(jinJia);
            lie << type;
        }
        // The count, the one figure asked (the average is the sum's) and the
        // rows left out.
        const QString aggregate = QLatin1String(heJi == HeJi::ZuiDa ? "MAX" : heJi == HeJi::ZuiXiao ? "MIN" : "SUM")
                                  + QLatin1Char('(') + v + QLatin1Char(')');
        const QString select = QStringLiteral("COUNT(*), ")
                               + (zhengShu ? aggregate : QStringLiteral("CAST(%1 AS VARCHAR(64))").arg(aggregate))
                               + QStringLiteral(", ") + hidden;
        // A column of shares of what the slip charged: the plain shares of
        // the rows, and the correction of the slips that differ apart (the
        // shares as shown cost each line a read of its slip's lines).
        // (The rows left out are counted with the plain shares.)
        // Over few rows, one pass of the shares as shown costs less than two
        // statements.
        const QList<TWanNengYuJu> fenE = !duoHang
                                             ? QList<TWanNengYuJu>()
                                             : WanNengChaXun_FenEHeJiYuJu(
                                                   m_KeMuXiang, ZiDuanMing.at(k),
                                                   QStringLiteral("COUNT(*), CAST(SUM(ROUND(COALESCE(%1, 0), 2)) AS "
                                                                  "VARCHAR(64)), ")
                                                       + hidden,
                                                   m_XianShiTiaoJian.isEmpty() ? QStringList() : m_XianShiNeiLian,
                                                   m_XianShiTiaoJian, m_XianShiZhi, lie.mid(1));
        QList<TWanNengYuJu> statements = fenE;
        if (statements.isEmpty())
            statements.append({danJu.isEmpty() ? keMuYuJu(select, m_XianShiTiaoJian, lie) : danJu, m_XianShiZhi});
        QList<QVariantList> results;
        // (The driver describes a result's columns from the catalogue: never asked.)
        const int columns = !fenE.isEmpty() || danJu.isEmpty() ? 3 : 1;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        for (const TWanNengYuJu& statement : std::as_const(statements)) {
            TDuQu q = wanNengDuQu(statement);
            if (!q.ShouHang()) {
                QApplication::restoreOverrideCursor();
                Glo_TiShi_ShangCiShiBai(tr("统计失败,数据库没有返回结果。"), this);
                return;
            }
            QVariantList row;
            for (int c = 0; c < columns; ++c)
                row << q.value(c);
            results << row;
            q.finish();
        }
        QApplication::restoreOverrideCursor();
        // The column's other figures stay for the same result.
        if (m_HeJi.Lie != k) {
            m_HeJi = HeJiJieGuo();
            m_HeJi.Lie = k;
        }
        const QVariantList& first = results.first();
        if (!fenE.isEmpty()) {
            m_HeJi.HangShu = first.value(0).toLongLong();
            const qint64 cents = WanNengChaXun_JinEFen(first.value(1).toString())
                                 + WanNengChaXun_JinEFen(results.last().value(1).toString());
            m_HeJi.LeiJia = jine::wenBen(cents);
            m_HeJi.YouLeiJia = true;
            m_HeJi.YinCang = first.value(2).toLongLong();
        } else if (danJu.isEmpty()) {
            m_HeJi.HangShu = first.value(0).toLongLong();
            m_HeJi.YinCang = first.value(2).toLongLong();
            if (heJi == HeJi::ZuiDa) {
                m_HeJi.ZuiDa = first.value(1);
                m_HeJi.YouZuiDa = true;
            } else if (heJi == HeJi::ZuiXiao) {
                m_HeJi.ZuiXiao = first.value(1);
                m_HeJi.YouZuiXiao = true;
            } else {
                m_HeJi.LeiJia = first.value(1);
                m_HeJi.YouLeiJia = true;
            }
        } else {
            // Over the rows the list counted.
            m_HeJi.HangShu = m_HangShu;
            m_HeJi.LeiJia = first.value(0).isNull() ? QVariant(QStringLiteral("0")) : first.value(0);
            m_HeJi.YouLeiJia = true;
        }
    }
    if (m_HeJi.HangShu == 0)
        return;
    // The average is over the rows whose figure is shown.
    const qint64 rows = m_HeJi.HangShu - m_HeJi.YinCang;
    const QVariant value = heJi == HeJi::ZuiDa ? m_HeJi.ZuiDa : heJi == HeJi::ZuiXiao ? m_HeJi.ZuiXiao : m_HeJi.LeiJia;
    QString text;
    if (rows <= 0) {
        // Every row is left out: no figure.
    } else if (zhengShu) {
        const qint64 n = value.toLongLong();
        if (heJi == HeJi::PingJun)
            text = geShi.isEmpty() ? WanNengChaXun_XiaoShuWenBen(double(n) / double(rows))
                                   : QString::asprintf(geShi.toLatin1().constData(), double(n) / double(rows));
        else
            text = geShi.isEmpty() ? QString::number(n) : QString::asprintf(geShi.toLatin1().constData(), double(n));
    } else if (jinE) {
        text = jine::wenBen(WanNengChaXun_JinEFen(value.toString(), heJi == HeJi::PingJun ? rows : 1));
    } else {
        QString exact = value.toString();
        if (heJi == HeJi::PingJun)
            exact = QString::number(exact.toDouble() / double(rows), 'f', QLocale::FloatingPointShortest);
        text = WanNengChaXun_JingQueWenBen(exact, xiaoShu >= 0 ? xiaoShu : 3, xiaoShu < 0);
    }
    const QString h = MoXing->headerData(k, Qt::Horizontal).toString();
    QString format;
    switch (heJi) {
    case HeJi::PingJun:
        format = tr(" [%1] 平均值 %2");
        break;
    case HeJi::LeiJia:
        format = tr(" [%1] 累加值 %2");
        break;
    case HeJi::ZuiDa:
        format = tr(" [%1] 最大值 %2");
        break;
    case HeJi::ZuiXiao:
        format = tr(" [%1] 最小值 %2");
        break;
    }
    if (m_HeJi.YinCang > 0)
        text += tr("(%1 条实物盘亏补下账,价格和金额不显示,未计入统计)").arg(m_HeJi.YinCang);
    ui->label_CalcResult->setText(ui->label_CalcResult->text() + format.arg(h, text));
}

void TWanNengChaXun::on_action_CaculAvg_triggered()
{
    TongJi(HeJi::PingJun);
}

void TWanNengChaXun::on_action_CaculSum_triggered()
{
    TongJi(HeJi::LeiJia);
}

void TWanNengChaXun::on_action_CaculMax_triggered()
{
    TongJi(HeJi::ZuiDa);
}

void TWanNengChaXun::on_action_CaculMin_triggered()
{
    TongJi(HeJi::ZuiXiao);
}

void TWanNengChaXun::on_action_ClearAllTotal_triggered()
{
    ui->label_CalcResult->setText(tr("统计结果:"));
}

QMenu* TWanNengChaXun::GouJianYouJianCaiDan()
{
    const QModelIndex index = ui->tableView_JieGuo->currentIndex();
    const bool valid = index.isValid() && index.model() == MoXing && index.column() < TiaoJianSQL.size();
    const QString h = valid ? MoXing->headerData(index.column(), Qt::Horizontal).toString() : tr("(无)");
    const TWanNengLeiXing leiXing = valid ? lieLeiXing(index.column()) : TWanNengLeiXing::QiTa;
    const bool shuZi = leiXing == TWanNengLeiXing::ZhengShu || leiXing == TWanNengLeiXing::XiaoShu;

    for (QMenu* sub : YouJianCaiDan->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        delete sub;
    YouJianCaiDan->clear();
    QMenu* tiaoJian = YouJianCaiDan->addMenu(tr("按 <%1> 栏目查询").arg(h));
    tiaoJian->setEnabled(valid);
    tiaoJian->addActions({ui->action_DaYu, ui->action_XiaoYu, ui->action_JieYu, ui->action_DengYu,
                          ui->action_BuDengYu, ui->action_BaoHan});
    ui->action_CancelQueryItem->setText(tr("取消 <%1> 栏目查询条件").arg(h));
    ui->action_CancelQueryItem->setEnabled(valid);
    YouJianCaiDan->addAction(ui->action_CancelQueryItem);
    QMenu* lianJie = YouJianCaiDan->addMenu(tr("多项条件相互关联设置"));
    lianJie->addAction(ui->action_ConditionLink_And);
    lianJie->addSeparator();
    lianJie->addAction(ui->action_ConditionLink_Or);
    YouJianCaiDan->addSeparator();
    QMenu* paiXu = YouJianCaiDan->addMenu(tr("按 <%1> 栏目排序").arg(h));
    paiXu->setEnabled(valid);
    paiXu->addActions({ui->action_OrderByASC, ui->action_OrderByDESC});
    ui->action_CancelOrderItem->setText(tr("取消 <%1> 栏目排序条件").arg(h));
    ui->action_CancelOrderItem->setEnabled(valid);
    YouJianCaiDan->addAction(ui->action_CancelOrderItem);
    YouJianCaiDan->addSeparator();
    YouJianCaiDan->addActions({ui->action_ClearAllQuery, ui->action_ClearAllOrder, ui->action_ClearAllTotal});
    YouJianCaiDan->addSeparator();
    ui->action_CaculAvg->setText(tr("计算 <%1> 栏目的平均值").arg(h));
    ui->action_CaculSum->setText(tr("计算 <%1> 栏目的累加值").arg(h));
    ui->action_CaculMax->setText(tr("计算 <%1> 栏目的最大值").arg(h));
    ui->action_CaculMin->setText(tr("计算 <%1> 栏目的最小值").arg(h));
    for (QAction* a : {ui->action_CaculAvg, ui->action_CaculSum, ui->action_CaculMax, ui->action_CaculMin}) {
        a->setEnabled(valid && shuZi);
        YouJianCaiDan->addAction(a);
    }
    YouJianCaiDan->addSeparator();
    YouJianCaiDan->addAction(ui->action_ExportToExcel);
    return YouJianCaiDan;
}

void TWanNengChaXun::on_tableView_JieGuo_customContextMenuRequested(const QPoint& pos)
{
    GouJianYouJianCaiDan()->exec(ui->tableView_JieGuo->viewport()->mapToGlobal(pos));
}

void TWanNengChaXun::on_action_ExportToExcel_triggered()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_TuiChu, ui->tableView_JieGuo, this);
}

void TWanNengChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}
