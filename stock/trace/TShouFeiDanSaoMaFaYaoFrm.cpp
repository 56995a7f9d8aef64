#include "TShouFeiDanSaoMaFaYaoFrm.h"
#include "ui_TShouFeiDanSaoMaFaYaoFrm.h"

#include "DanJuBuMing.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TLieWeiZhi.h"
#include "TMenZhenShouFeiDanXuanZeDlg.h"

#include <QCloseEvent>
#include <QSqlField>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSqlError>
#include <QSqlRecord>

TShouFeiDanSaoMaFaYaoFrm* Glo_ShouFeiDanSaoMaFaYaoFrm_ShiLi = nullptr;

namespace {

QStringList faYaoMa(const QTreeWidgetItem* line)
{
    QStringList codes;
    Glo_Base64JieMaLieBiao(line->text(TShouFeiDanSaoMaFaYaoFrm::Lie_ZhuiSuMa), codes);
    return codes;
}

bool faYaoKuCunLeiBie(const QString& category)
{
    return category == RivaZedIre::KuCunLeiBie_XiYao || category == RivaZedIre::KuCunLeiBie_CaoYao
           || category == RivaZedIre::KuCunLeiBie_ChengYao || category == RivaZedIre::KuCunLeiBie_WeiCai;
}

} // namespace

TShouFeiDanSaoMaFaYaoFrm::TShouFeiDanSaoMaFaYaoFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TShouFeiDanSaoMaFaYaoFrm)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->treeWidget_XiangMuLieBiao->setHeaderLabels({tr("拆零"), tr("名称"), tr("规格"), tr("已扫码个数"), tr("数量"),
                                                     tr("单位"), tr("单价"), tr("小计"), tr("目录ID"), tr("大类别"),
                                                     tr("生产厂家"), tr("库存反馈"), tr("追溯码"), tr("收费项目明细号")});
    ui->treeWidget_XiangMuLieBiao->hideColumn(Lie_ZhuiSuMa);
    ui->lineEdit_BingRenXingMing->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
    ui->lineEdit_ZhuiSuMa_SaoMa->setFocus(Qt::OtherFocusReason);
    ui->lineEdit_ZhuiSuMa_SaoMa->installEventFilter(this);
    m_BuMing = new TDanJuBuMing(this, tr("收费单 %1 的发药出库"));
    connect(m_BuMing, &TDanJuBuMing::YiBaoCun, this, &TShouFeiDanSaoMaFaYaoFrm::yiFaYao);
}

TShouFeiDanSaoMaFaYaoFrm::~TShouFeiDanSaoMaFaYaoFrm()
{
    ui->lineEdit_ZhuiSuMa_SaoMa->removeEventFilter(this);
    delete ui;
    if (Glo_ShouFeiDanSaoMaFaYaoFrm_ShiLi == this)
        Glo_ShouFeiDanSaoMaFaYaoFrm_ShiLi = nullptr;
}

void TShouFeiDanSaoMaFaYaoFrm::on_pushButton_TuiChu_clicked()
{
    close();
}

void TShouFeiDanSaoMaFaYaoFrm::on_pushButton_XuanShouFeiDan_clicked()
{
    QVariant holder[8];
    auto* dialog = new TMenZhenShouFeiDanXuanZeDlg(m_DengLuHuiHua, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu, holder,
                                                   this);
    const int result = dialog->exec();
    delete dialog;
    if (result != QDialog::Accepted)
        return;
    // Codes scanned on the loaded slip are not dropped unasked; saving
    // dispenses that slip first.
    SheZhiYouXiuGai(m_ShouFeiDanHao > 0 && youSaoMa());
    if (!ChuLiWeiBaoCunXiuGai(tr("收费单 %1 已扫描的追溯码尚未发药出库,换选收费单前要发药出库吗?").arg(m_ShouFeiDanHao)))
        return;
    ZaiRuShouFeiDan(holder[0].toInt());
    if (ui->treeWidget_XiangMuLieBiao->topLevelItemCount() > 0)
        ui->treeWidget_XiangMuLieBiao->setCurrentItem(ui->treeWidget_XiangMuLieBiao->topLevelItem(0));
    ui->lineEdit_ZhuiSuMa_SaoMa->clear();
    ui->lineEdit_ZhuiSuMa_SaoMa->setFocus(Qt::OtherFocusReason);
}

void TShouFeiDanSaoMaFaYaoFrm::ZaiRuShouFeiDan(int shouFeiDanHao)
{
    // The slip loaded before is let go, a dispense of it held or not.
    m_BuMing->FangQi();
    ui->lineEdit_BingRenXingMing->clear();
    ui->lineEdit_BingRenXingMing->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
    ui->lineEdit_GeRenYingFu->setText(QStringLiteral("0.00"));
    ui->lineEdit_ShouFeiShiJian->setText(QStringLiteral(":"));
    ui->lineEdit_ShouFeiDanHao->setText(QStringLiteral("-1"));
    ui->lineEdit_ShouFeiFangShi->clear();
    m_ShouFeiDanHao = -1;

    // A slip that cannot be read is no slip that is gone, nor one without
    // lines: the box says the read failed. A refused slip leaves no lines of
    // the slip before it behind.
    QList<QSqlRecord> head;
    QList<QSqlRecord> rows;
    const bool read = TDuQu::DuRuJiLu(
        QStringLiteral("SELECT A.SHOUFEIDANJUHAO, A.SHOUFEIYUANSN, A.SHOUFEIFANGSHI, A.SHOUFEISHIJIAN, A.BINGRENSN, "
                       "A.XM, A.XB, A.FUKUAN_A1, A.FUKUAN_A2, A.XJ_A1K2, A.XJ_A2K2, A.YISHENGSN, A.KESHISN, "
                       "COALESCE(A.XJ_A1K2, 0) + COALESCE(A.XJ_A2K2, 0) AS ZJE, "
                       "B.USERNAME AS YISHENGMINGCHENG, C.DEPTNAME AS KESHIMINGCHENG FROM G_AE23_A1 A "
                       "LEFT JOIN G_AE01_A1 B ON A.YISHENGSN = B.USERSN LEFT JOIN G_AE02_A1 C ON A.KESHISN = C.DEPTSN "
                       "WHERE A.YAOPINCAILIAOCHUKU = :SQLYAOPINCAILIAOCHUKU AND A.SHOUFEIDANJUHAO = :SHOUFEIDANJUHAO"),
        {{QStringLiteral(":SQLYAOPINCAILIAOCHUKU"), RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu},
         {QStringLiteral(":SHOUFEIDANJUHAO"), shouFeiDanHao}},
        &head)
        && (head.isEmpty()
            || TDuQu::DuRuJiLu(QStringLiteral("SELECT A.MINGXIJILUSN, A.MLSN, A.MC, A.GG, A.DW, A.SL, A.DJ_K2, "
                                              "A.DJ_K2 * A.SL AS XJJE, B.LB_3MDLB, B.SCDWDZ FROM G_AE23_A2 A "
                                              "LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN "
                                              "WHERE A.SHOUFEIDANJUHAO = :SQLSHOUFEIDANJUHAO ORDER BY A.MINGXIJILUSN"),
                               {{QStringLiteral(":SQLSHOUFEIDANJUHAO"), shouFeiDanHao}}, &rows));
    if (!read) {
        qingKongHang();
        Glo_TiShi_ShangCiShiBai(tr("读取收费单失败。"), this);
        return;
    }
    if (head.isEmpty()) {
        qingKongHang();
        Glo_TiShi_CuoWu(tr("你选择的收费单不存在,或这个收费单已经出库"), this);
        return;
    }
    if (rows.isEmpty()) {
        qingKongHang();
        Glo_TiShi_CuoWu(tr("你选择的收费单没有收费项目,不需要扫追溯码出库"), this);
        return;
    }

    // Each line's amount as the receipt prints it: its share of what the slip
    // charged, the lines added up exactly in line order (docs/money.md).
    QList<qint64> hao;
    for (const QSqlRecord& r : rows) {
        jine::XiaoShu amount;
        jine::duQu(r.value(QStringLiteral("XJJE")), r.field(QStringLiteral("XJJE")).precision(), &amount);
        hao << jine::quZheng(amount, 3);
    }
    const QSqlRecord& charged = head.first();
    const QList<qint64> fen = jine::hangFen(
        hao, jine::fen(charged.value(QStringLiteral("ZJE")), charged.field(QStringLiteral("ZJE")).precision()));

    QTreeWidget* tree = ui->treeWidget_XiangMuLieBiao;
    tree->setUpdatesEnabled(false);
    tree->blockSignals(true);
    tree->clear();
    bool anyStock = false;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QSqlRecord& r = rows.at(i);
        auto* line = new QTreeWidgetItem(tree);
        line->setCheckState(Lie_ChaiLing, Qt::Unchecked);
        line->setData(Lie_ChaiLing, Qt::UserRole, false);
        line->setText(Lie_MC, r.value(QStringLiteral("MC")).toString());
        line->setText(Lie_GG, r.value(QStringLiteral("GG")).toString());
        line->setData(Lie_YiSaoMa, Qt::DisplayRole, 0);
        line->setData(Lie_SL, Qt::DisplayRole, r.value(QStringLiteral("SL")).toInt());
        line->setText(Lie_DW, r.value(QStringLiteral("DW")).toString());
        // The price with its three decimals, read at the column's scale.
        line->setText(Lie_DJ, jine::xianShi(r.value(QStringLiteral("DJ_K2")), 3,
                                            r.field(QStringLiteral("DJ_K2")).precision()));
        line->setText(Lie_XJ, jine::wenBen(fen.at(i)));
        line->setData(Lie_MLSN, Qt::DisplayRole, r.value(QStringLiteral("MLSN")).toInt());
        // Shown in the interface's script; the stored category is compared.
        line->setText(Lie_LB, RivaZedIre::XianShi(r.value(QStringLiteral("LB_3MDLB")).toString()));
        line->setData(Lie_LB, Qt::UserRole, r.value(QStringLiteral("LB_3MDLB")).toString());
        line->setText(Lie_SCDWDZ, r.value(QStringLiteral("SCDWDZ")).toString());
        line->setData(Lie_MINGXIJILUSN, Qt::DisplayRole, r.value(QStringLiteral("MINGXIJILUSN")).toInt());
        anyStock = anyStock || faYaoKuCunLeiBie(line->data(Lie_LB, Qt::UserRole).toString());
    }
    for (int c = 0; c < tree->columnCount(); ++c)
        tree->resizeColumnToContents(c);
    tree->hideColumn(Lie_ZhuiSuMa);
    tree->blockSignals(false);
    tree->setUpdatesEnabled(true);
    SheZhiYouXiuGai(false);

    if (!anyStock) {
        qingKongHang();
        Glo_TiShi_CuoWu(tr("你选择的收费单里面没有包括药材项目,不需要扫追溯码出库"), this);
        return;
    }
    const QSqlRecord& slip = head.first();
    m_ShouFeiDanHao = shouFeiDanHao;
    ui->lineEdit_BingRenXingMing->setText(slip.value(QStringLiteral("XM")).toString());
    ui->lineEdit_BingRenXingMing->setProperty(RivaZedIre::DongTaiShuXing1.constData(),
                                              slip.value(QStringLiteral("BINGRENSN")).toInt());
    ui->lineEdit_GeRenYingFu->setText(jine::xianShi(slip.value(QStringLiteral("XJ_A2K2")), 2));
    ui->lineEdit_ShouFeiShiJian->setText(
        slip.value(QStringLiteral("SHOUFEISHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    ui->lineEdit_ShouFeiDanHao->setText(QString::number(shouFeiDanHao));
    ui->lineEdit_ShouFeiFangShi->setText(RivaZedIre::XianShi(slip.value(QStringLiteral("SHOUFEIFANGSHI")).toString()));
}

void TShouFeiDanSaoMaFaYaoFrm::qingKongHang()
{
    ui->treeWidget_XiangMuLieBiao->clear();
    for (QLineEdit* field : {ui->lineEdit_MC, ui->lineEdit_GG, ui->lineEdit_SL, ui->lineEdit_DW, ui->lineEdit_SCDWDZ})
        field->clear();
    ui->checkBox_ChaiLing->setChecked(false);
    xianShiMa({});
    SheZhiYouXiuGai(false);
}

void TShouFeiDanSaoMaFaYaoFrm::on_treeWidget_XiangMuLieBiao_currentItemChanged(QTreeWidgetItem* current,
                                                                                QTreeWidgetItem* /*previous*/)
{
    if (!current)
        return;
    ui->lineEdit_MC->setText(current->text(Lie_MC));
    ui->lineEdit_GG->setText(current->text(Lie_GG));
    ui->lineEdit_SL->setText(current->text(Lie_SL));
    ui->lineEdit_DW->setText(current->text(Lie_DW));
    ui->lineEdit_SCDWDZ->setText(current->text(Lie_SCDWDZ));
    ui->checkBox_ChaiLing->setChecked(current->checkState(Lie_ChaiLing) == Qt::Checked);
    xianShiMa(faYaoMa(current));
}

void TShouFeiDanSaoMaFaYaoFrm::xianShiMa(const QStringList& codes)
{
    ui->lineEdit_ZhuiSuMa_SL->setText(QString::number(codes.size()));
    QTreeWidget* list = ui->treeWidget_ZhuiSuMaLieBiao;
    const QSignalBlocker blocker(list);
    list->setUpdatesEnabled(false);
    list->clear();
    for (const QString& code : codes)
        new QTreeWidgetItem(list, {code});
    list->setUpdatesEnabled(true);
}

void TShouFeiDanSaoMaFaYaoFrm::on_treeWidget_XiangMuLieBiao_itemChanged(QTreeWidgetItem* item, int column)
{
    if (column == Lie_ChaiLing && item)
        ui->checkBox_ChaiLing->setChecked(item->checkState(Lie_ChaiLing) == Qt::Checked);
}

bool TShouFeiDanSaoMaFaYaoFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_ZhuiSuMa_SaoMa && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChuLiSaoMa(ui->lineEdit_ZhuiSuMa_SaoMa->text().trimmed());
            return true;
        }
    }
    return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
}

int TShouFeiDanSaoMaFaYaoFrm::maMuLu(const QString& zhuiSuMa)
{
    // A statement of its own per scan: its read transaction ends with it, so
    // the window holds none while it waits for the next scan, and a code
    // collected at another desk meanwhile is found.
    // One that fails counts as not found (the scan stays on the current
    // line); the log keeps why.
    QList<QSqlRecord> rows;
    if (!TDuQu::DuRuJiLu(QStringLiteral("SELECT FIRST 2 MLSN FROM G_KC_R3 WHERE ZHUISUMA = :ZHUISUMA"),
                         {{QStringLiteral(":ZHUISUMA"), zhuiSuMa}}, &rows)
        || rows.size() != 1)
        return -1;
    return rows.first().value(0).toInt();
}

void TShouFeiDanSaoMaFaYaoFrm::ChuLiSaoMa(const QString& zhuiSuMa)
{
    if (zhuiSuMa.isEmpty())
        return;
    QTreeWidget* tree = ui->treeWidget_XiangMuLieBiao;
    const int mlsn = maMuLu(zhuiSuMa);
    // The code's item becomes the current line (the panel follows it).
    const QTreeWidgetItem* shown = tree->currentItem();
    if (mlsn > 0 && (!shown || shown->data(Lie_MLSN, Qt::DisplayRole).toInt() != mlsn)) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* line = tree->topLevelItem(i);
            if (line->data(Lie_MLSN, Qt::DisplayRole).toInt() == mlsn) {
                tree->setCurrentItem(line);
                break;
            }
        }
    }
    QTreeWidgetItem* line = tree->currentItem();
    if (!line)
        return;
    // One pack, one code: a code goes on a line once, unless the line is
    // dispensed from an opened package, which leaves unit by unit under it.
    if (line->checkState(Lie_ChaiLing) != Qt::Checked && faYaoMa(line).contains(zhuiSuMa)) {
        Glo_TiShi_CuoWu(tr("当前品目 %1 已有追溯码 %2 ,一物一码不允许重复扫码;拆零发药的包装请先勾选该行的“拆零”再扫码")
                            .arg(line->text(Lie_MC), zhuiSuMa),
                        this);
        ui->lineEdit_ZhuiSuMa_SaoMa->selectAll();
        ui->lineEdit_ZhuiSuMa_SaoMa->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The line keeps the count of its codes beside them.
    const int count = line->data(Lie_YiSaoMa, Qt::DisplayRole).toInt();
    if (count >= line->data(Lie_SL, Qt::DisplayRole).toInt()) {
        Glo_TiShi_CuoWu(tr("当前品目 %1 收费数量 %2 (%3),已有追溯码 %4 个,追溯码个数不能超过计费数量!")
                            .arg(ui->lineEdit_MC->text(), ui->lineEdit_SL->text(), ui->lineEdit_DW->text())
                            .arg(count),
                        this);
        ui->lineEdit_ZhuiSuMa_SaoMa->selectAll();
        ui->lineEdit_ZhuiSuMa_SaoMa->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The code goes in front of the line's codes; the list shown gains just it.
    const QString packed = line->text(Lie_ZhuiSuMa);
    const QString first = Glo_Base64BianMaLieBiao({zhuiSuMa});
    {
        const QSignalBlocker blocker(tree);
        line->setData(Lie_YiSaoMa, Qt::DisplayRole, count + 1);
        line->setText(Lie_ZhuiSuMa, packed.isEmpty() ? first : first + QLatin1Char('|') + packed);
    }
    QTreeWidget* list = ui->treeWidget_ZhuiSuMaLieBiao;
    if (list->topLevelItemCount() == count) {
        const QSignalBlocker listBlocker(list);
        list->insertTopLevelItem(0, new QTreeWidgetItem({zhuiSuMa}));
        ui->lineEdit_ZhuiSuMa_SL->setText(QString::number(count + 1));
    } else {
        xianShiMa(faYaoMa(line));
    }
    ui->lineEdit_ZhuiSuMa_SaoMa->clear();
    SheZhiYouXiuGai(true);
}

void TShouFeiDanSaoMaFaYaoFrm::xieZhuiSuMa(QTreeWidgetItem* line, const QStringList& codes)
{
    QTreeWidget* tree = ui->treeWidget_XiangMuLieBiao;
    {
        const QSignalBlocker blocker(tree);
        line->setData(Lie_YiSaoMa, Qt::DisplayRole, codes.size());
        line->setText(Lie_ZhuiSuMa, Glo_Base64BianMaLieBiao(codes));
    }
    if (tree->currentItem() != line)
        tree->setCurrentItem(line);
    else
        xianShiMa(codes);
    ui->lineEdit_ZhuiSuMa_SaoMa->clear();
    ui->lineEdit_ZhuiSuMa_SaoMa->setFocus(Qt::OtherFocusReason);
    SheZhiYouXiuGai(youSaoMa());
}

void TShouFeiDanSaoMaFaYaoFrm::on_treeWidget_ZhuiSuMaLieBiao_itemDoubleClicked(QTreeWidgetItem* item, int)
{
    QTreeWidgetItem* line = ui->treeWidget_XiangMuLieBiao->currentItem();
    if (!item || !line)
        return;
    if (!Glo_TiShi_XunWen(tr("确认删除品目 %1 的追溯码 %2 吗?").arg(ui->lineEdit_MC->text(), item->text(0)), this))
        return;
    QTreeWidget* list = ui->treeWidget_ZhuiSuMaLieBiao;
    delete list->takeTopLevelItem(list->indexOfTopLevelItem(item));
    QStringList codes;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        codes << list->topLevelItem(i)->text(0);
    xieZhuiSuMa(line, codes);
}

bool TShouFeiDanSaoMaFaYaoFrm::youSaoMa() const
{
    const QTreeWidget* tree = ui->treeWidget_XiangMuLieBiao;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (!tree->topLevelItem(i)->text(Lie_ZhuiSuMa).isEmpty())
            return true;
    }
    return false;
}

void TShouFeiDanSaoMaFaYaoFrm::on_pushButton_FaYaoChuKu_clicked()
{
    faYao();
}

bool TShouFeiDanSaoMaFaYaoFrm::faYao()
{
    QTreeWidget* tree = ui->treeWidget_XiangMuLieBiao;
    if (m_ShouFeiDanHao < 1 || tree->topLevelItemCount() == 0)
        return false;
    // A dispense of unknown outcome is looked up first: found stored, the
    // window shows it done; still not known, refused in words.
    if (!m_BuMing->KeYiZaiBaoCun())
        return false;
    QString unscanned;
    QList<TFireBirdDataModule::TFaYaoHang> lines;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* line = tree->topLevelItem(i);
        if (faYaoKuCunLeiBie(line->data(Lie_LB, Qt::UserRole).toString())
            && line->data(Lie_YiSaoMa, Qt::DisplayRole).toInt() == 0)
            unscanned += QStringLiteral("\n%1----%2  %3  (%4)%5")
                             .arg(line->text(Lie_LB), line->text(Lie_MC), line->text(Lie_SL), line->text(Lie_DW),
                                  line->text(Lie_SCDWDZ));
        TFireBirdDataModule::TFaYaoHang hang;
        hang.SHOUFEI_MINGXIJILUSN = line->data(Lie_MINGXIJILUSN, Qt::DisplayRole).toInt();
        hang.ZhuiSuMa = faYaoMa(line);
        hang.ChaiLing = line->checkState(Lie_ChaiLing) == Qt::Checked;
        lines.append(hang);
    }
    if (!unscanned.isEmpty()
        && !Glo_TiShi_XunWen(tr("这张收费单以下药材项目未扫追溯码,确认继续发药出库吗?\n\n%1").arg(unscanned), this))
        return false;

    QString reason;
    if (!dm()->ShouFeiDanSaoMaFaYao(*m_DengLuHuiHua, m_ShouFeiDanHao, lines, reason)) {
        // Not known whether it was dispensed: the slip stays loaded, held.
        if (m_BuMing->JieGuoBuMing(m_ShouFeiDanHao))
            return false;
        {
            const QSignalBlocker blocker(tree);
            tree->setUpdatesEnabled(false);
            for (int i = 0; i < tree->topLevelItemCount() && i < lines.size(); ++i) {
                if (!lines[i].KuCunFanKui.isEmpty())
                    tree->topLevelItem(i)->setText(Lie_FanKui, lines[i].KuCunFanKui);
            }
            tree->setUpdatesEnabled(true);
        }
        Glo_TiShi_CuoWu(reason, this);
        return false;
    }
    Glo_TiShi_XinXi(tr("操作成功!"), this);
    yiFaYao();
    return true;
}

void TShouFeiDanSaoMaFaYaoFrm::yiFaYao()
{
    ui->treeWidget_XiangMuLieBiao->clear();
    m_ShouFeiDanHao = -1;
    SheZhiYouXiuGai(false);
}

void TShouFeiDanSaoMaFaYaoFrm::closeEvent(QCloseEvent* event)
{
    // Codes scanned on a slip not dispensed yet are what the question is about.
    SheZhiYouXiuGai(m_ShouFeiDanHao > 0 && youSaoMa());
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool TShouFeiDanSaoMaFaYaoFrm::BaoCunXiuGai()
{
    return faYao();
}
