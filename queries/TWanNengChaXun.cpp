#include "TWanNengChaXun.h"
#include "ui_TWanNengChaXun.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "JinE.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"
#include "TShuRu.h"

#include <QActionGroup>
#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString WanNeng_Wu = QStringLiteral("_NONE_");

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

bool TWanNengChaXun::YunXing(const QString& sql, const QVariantList& values, QString* error)
{
    QSqlQuery query(TFireBirdDataModule::ShiLi()->LianJie());
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant& v : values)
            query.addBindValue(v);
        ok = query.exec();
    }
    m_ZuiHouYuJu = sql;
    m_ZuiHouZhi = values;
    if (!ok) {
        if (error)
            *error = query.lastError().text();
        MoXing->clear();
        return false;
    }
    MoXing->setQuery(std::move(query));
    if (MoXing->lastError().isValid()) {
        if (error)
            *error = MoXing->lastError().text();
        MoXing->clear();
        return false;
    }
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
    ui->label_ResultCount->setText(tr("数据结果:满足查询条件共 %1 条资料").arg(MoXing->rowCount()));
}

void TWanNengChaXun::ZhiXingTiaoJianChaXun()
{
    QString sql = JiChuSQL;
    QString miaoShu = tr("查询条件:");
    QVariantList values;
    const bool bingQie = ui->action_ConditionLink_And->isChecked();
    bool first = true;
    for (int i = 0; i < TiaoJianSQL.size(); ++i) {
        if (TiaoJianSQL.at(i) == WanNeng_Wu)
            continue;
        if (first) {
            sql += QStringLiteral(" WHERE ( ") + TiaoJianSQL.at(i) + QStringLiteral(" ) ");
            miaoShu += QStringLiteral(" [") + TiaoJianWenBen.at(i) + QStringLiteral(" ]");
            first = false;
        } else {
            sql += (bingQie ? QStringLiteral(" AND ( ") : QStringLiteral(" OR ( ")) + TiaoJianSQL.at(i)
                   + QStringLiteral(" ) ");
            miaoShu += (bingQie ? tr(" 并且 ") : tr(" 或者 ")) + QLatin1Char('[') + TiaoJianWenBen.at(i)
                       + QLatin1Char(']');
        }
        values += TiaoJianZhi.value(i);
    }
    bool firstSort = true;
    for (const QString& term : std::as_const(PaiXuXiang)) {
        if (term == WanNeng_Wu)
            continue;
        sql += (firstSort ? QStringLiteral(" ORDER BY ") : QStringLiteral(" , ")) + term;
        firstSort = false;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool ok = YunXing(sql, values, &error);
    if (!ok && !JiChuSQL.isEmpty())
        YunXing(JiChuSQL, {}, nullptr);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        Glo_TiShi_CuoWu(tr("建立的查询条件错误,本次查询无效,系统将打开全部资料表!建议取消全部条件重新开始查询."), error,
                        this);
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
    view->reset();
    SheZhiBiaoTi(tr("万能查询"));

    const int keMu = ui->comboBox_ChaXunKeMu->itemData(index).toInt();
    const QList<TWanNengChaXunKeMu>& all = WanNengChaXun_KeMu();
    if (index < 0 || keMu < 0 || keMu >= all.size())
        return;
    JiChuSQL = all.at(keMu).JiChuSQL;
    LieShuXing = all.at(keMu).LieShuXing;
    ZhiXingKeMuChaXun(ui->comboBox_ChaXunKeMu->itemText(index));
}

void TWanNengChaXun::ZhiXingKeMuChaXun(const QString& title)
{
    if (JiChuSQL.isEmpty() || LieShuXing.isEmpty())
        return;
    SheZhiBiaoTi(title);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString error;
    const bool ok = YunXing(JiChuSQL, {}, &error);
    ZiDuanMing.clear();
    const QSqlRecord record = MoXing->record();
    for (int i = 0; i < record.count(); ++i)
        ZiDuanMing << record.fieldName(i).toUpper();
    QApplication::restoreOverrideCursor();
    ChongZhiTiaoJian();
    XianShiJieGuo();
    if (!ok)
        Glo_TiShi_CuoWu(tr("查询失败,数据库没有返回结果。"), error, this);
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
    // The column's name as the result gave it, quoted: never typed text.
    QString name = ZiDuanMing.at(k);
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    PaiXuXiang[k] = QLatin1Char('"') + name + QLatin1Char('"') + direction;
    ZhiXingTiaoJianChaXun();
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
    const TWanNengTiaoJian t = WanNengChaXun_TiaoJian(biJiao, leiXing, ZiDuanMing.at(k), biaoTi, zhi1, zhi2);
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
    if (!WanNengChaXun_KeYong(biJiao, leiXing)) {
        ZhiXingTiaoJianChaXun();
        return;
    }
    const QString h = MoXing->headerData(k, Qt::Horizontal).toString();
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
    while (MoXing->canFetchMore())
        MoXing->fetchMore();
    const int rows = MoXing->rowCount();
    if (rows == 0)
        return;
    // Money columns add up in whole cents; other figures as they come.
    const QString geShi = k < LieShuXing.size() && LieShuXing.at(k).XianShiLeiXing == TBiaoGeLieDaiLi::ShuZi
                              ? LieShuXing.at(k).GeShi
                              : QString();
    const bool jinE = geShi == QLatin1String("%0.2f") || geShi == QLatin1String("%.2f");
    double sum = 0;
    qint64 sumFen = 0;
    double best = MoXing->index(0, k).data().toDouble();
    for (int r = 0; r < rows; ++r) {
        const double v = MoXing->index(r, k).data().toDouble();
        sum += v;
        sumFen += jine::fen(v);
        if ((heJi == HeJi::ZuiDa && v > best) || (heJi == HeJi::ZuiXiao && v < best))
            best = v;
    }
    double result = best;
    if (heJi == HeJi::LeiJia)
        result = jinE ? jine::yuan(sumFen) : sum;
    else if (heJi == HeJi::PingJun)
        result = (jinE ? jine::yuan(sumFen) : sum) / rows;
    QString text;
    if (jinE)
        text = jine::wenBen(jine::fen(result));
    else if (!geShi.isEmpty())
        text = QString::asprintf(geShi.toLatin1().constData(), result);
    else if (leiXing == TWanNengLeiXing::ZhengShu && heJi != HeJi::PingJun)
        text = QString::number(qint64(result));
    else
        text = WanNengChaXun_XiaoShuWenBen(result);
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
