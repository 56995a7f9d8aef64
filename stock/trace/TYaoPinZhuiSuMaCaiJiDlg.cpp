#include "TYaoPinZhuiSuMaCaiJiDlg.h"
#include "ui_TYaoPinZhuiSuMaCaiJiDlg.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {

// Columns of the item list.
enum ZhuiSuMaLie {
    Lie_PiHao = 0,
    Lie_ShuLiang = 1,
    Lie_MC = 2,
    Lie_GG = 3,
    Lie_SL = 4,
    Lie_DW = 5,
    Lie_JX = 6,
    Lie_SCDWDZ = 7,
    Lie_MLSN = 8,
    Lie_ZhuiSuMa = 9,
    Lie_JiLuHao = 10,
};

QStringList jieMa(const QString& packed)
{
    QStringList codes;
    Glo_Base64JieMaLieBiao(packed, codes);
    return codes;
}

} // namespace

TYaoPinZhuiSuMaCaiJiDlg::TYaoPinZhuiSuMaCaiJiDlg(TDengLuHuiHua* /*dengLuHuiHua*/, const bool& juJueChongFu,
                                                 QList<TZhuiSuMaPinMu>* xiangMu, const QString& yuXuanJiLuHao,
                                                 QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TYaoPinZhuiSuMaCaiJiDlg)
    , m_XiangMu(xiangMu)
    , m_JuJueChongFu(juJueChongFu)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    QTreeWidget* list = ui->treeWidget_XiangMuLieBiao;
    list->setHeaderLabels({tr("产品批号"), tr("追溯码量"), tr("项目名称"), tr("规格"), tr("数量"), tr("单位"), tr("剂型"),
                           tr("生产单位地址"), tr("目录ID"), tr("追溯码"), tr("唯一记录号")});
    ui->treeWidget_ZhuiSuMaLieBiao->setHeaderLabels({tr("当前项目已采集追溯码(双击删除)")});

    list->setUpdatesEnabled(false);
    list->blockSignals(true);
    QTreeWidgetItem* chosen = nullptr;
    if (m_XiangMu) {
        for (const TZhuiSuMaPinMu& x : std::as_const(*m_XiangMu)) {
            auto* row = new QTreeWidgetItem(list);
            row->setText(Lie_PiHao, x.ChanPinPiHao);
            row->setData(Lie_ShuLiang, Qt::DisplayRole, jieMa(x.ZhuiSuMa).size());
            row->setText(Lie_MC, x.MC);
            row->setText(Lie_GG, x.GG);
            row->setData(Lie_SL, Qt::DisplayRole, x.SL);
            row->setText(Lie_DW, x.DW);
            row->setText(Lie_JX, x.JX);
            row->setText(Lie_SCDWDZ, x.SCDWDZ);
            row->setData(Lie_MLSN, Qt::DisplayRole, x.MLSN);
            row->setText(Lie_ZhuiSuMa, x.ZhuiSuMa);
            row->setText(Lie_JiLuHao, x.WeiYiJiLuHao);
            if (!yuXuanJiLuHao.isEmpty() && x.WeiYiJiLuHao == yuXuanJiLuHao)
                chosen = row;
        }
    }
    list->hideColumn(Lie_JiLuHao);
    list->hideColumn(Lie_ZhuiSuMa);
    list->blockSignals(false);
    list->setUpdatesEnabled(true);

    if (!chosen && list->topLevelItemCount() > 0) {
        chosen = list->topLevelItem(0);
        list->scrollToItem(chosen);
    }
    if (chosen)
        list->setCurrentItem(chosen);
    // Every shown column at its contents' width: no name or figure cut.
    for (int column = Lie_PiHao; column <= Lie_MLSN; ++column)
        list->resizeColumnToContents(column);
    ui->lineEdit_ZhuiSuMa_SaoMa->setFocus(Qt::OtherFocusReason);
    ui->lineEdit_ZhuiSuMa_SaoMa->installEventFilter(this);
}

TYaoPinZhuiSuMaCaiJiDlg::~TYaoPinZhuiSuMaCaiJiDlg()
{
    ui->lineEdit_ZhuiSuMa_SaoMa->removeEventFilter(this);
    delete ui;
}

void TYaoPinZhuiSuMaCaiJiDlg::on_treeWidget_XiangMuLieBiao_currentItemChanged(QTreeWidgetItem* current,
                                                                             QTreeWidgetItem* /*previous*/)
{
    if (!current)
        return;
    ui->lineEdit_ChanPinPiHao->setText(current->text(Lie_PiHao));
    ui->lineEdit_MC->setText(current->text(Lie_MC));
    ui->lineEdit_GG->setText(current->text(Lie_GG));
    ui->lineEdit_SL->setText(current->text(Lie_SL));
    ui->lineEdit_DW->setText(current->text(Lie_DW));
    ui->lineEdit_JX->setText(current->text(Lie_JX));
    ui->lineEdit_SCDWDZ->setText(current->text(Lie_SCDWDZ));
    const QStringList codes = jieMa(current->text(Lie_ZhuiSuMa));
    ui->lineEdit_ZhuiSuMa_SL->setText(QString::number(codes.size()));
    QTreeWidget* list = ui->treeWidget_ZhuiSuMaLieBiao;
    list->setUpdatesEnabled(false);
    list->blockSignals(true);
    list->clear();
    for (const QString& code : codes)
        new QTreeWidgetItem(list, {code});
    list->blockSignals(false);
    list->setUpdatesEnabled(true);
}

bool TYaoPinZhuiSuMaCaiJiDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_ZhuiSuMa_SaoMa && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            saoMa();
            return true;
        }
    }
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TYaoPinZhuiSuMaCaiJiDlg::saoMa()
{
    QTreeWidgetItem* row = ui->treeWidget_XiangMuLieBiao->currentItem();
    const QString code = ui->lineEdit_ZhuiSuMa_SaoMa->text().trimmed();
    if (!row || code.isEmpty())
        return;
    if (m_JuJueChongFu) {
        QTreeWidget* list = ui->treeWidget_ZhuiSuMaLieBiao;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            QTreeWidgetItem* held = list->topLevelItem(i);
            if (held->text(0) == code) {
                Glo_TiShi_CuoWu(RivaZedIre::T180_DangQianPinMuYiYou.arg(ui->lineEdit_MC->text(), code), this);
                list->scrollToItem(held);
                list->setCurrentItem(held);
                return;
            }
        }
    }
    QStringList codes = jieMa(row->text(Lie_ZhuiSuMa));
    if (codes.size() >= row->data(Lie_SL, Qt::DisplayRole).toInt()) {
        Glo_TiShi_CuoWu(RivaZedIre::T181_DangQianPinMuShouFei.arg(ui->lineEdit_MC->text(), ui->lineEdit_SL->text(),
                                                                  row->text(Lie_DW))
                            .arg(codes.size()),
                        this);
        ui->lineEdit_ZhuiSuMa_SaoMa->selectAll();
        ui->lineEdit_ZhuiSuMa_SaoMa->setFocus(Qt::OtherFocusReason);
        return;
    }
    codes.prepend(code);
    xieHui(row, codes);
    ++m_XinCaiJiShu;
}

void TYaoPinZhuiSuMaCaiJiDlg::xieHui(QTreeWidgetItem* row, const QStringList& codes)
{
    row->setText(Lie_ZhuiSuMa, Glo_Base64BianMaLieBiao(codes));
    row->setData(Lie_ShuLiang, Qt::DisplayRole, codes.size());
    ui->treeWidget_XiangMuLieBiao->setCurrentItem(row);
    on_treeWidget_XiangMuLieBiao_currentItemChanged(row, row);
    ui->lineEdit_ZhuiSuMa_SaoMa->clear();
    ui->lineEdit_ZhuiSuMa_SaoMa->setFocus(Qt::OtherFocusReason);
}

void TYaoPinZhuiSuMaCaiJiDlg::on_treeWidget_ZhuiSuMaLieBiao_itemDoubleClicked(QTreeWidgetItem* item, int /*column*/)
{
    QTreeWidgetItem* row = ui->treeWidget_XiangMuLieBiao->currentItem();
    if (!item || !row)
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T182_QueRenShanChuPinMu.arg(ui->lineEdit_MC->text(), item->text(0)), this))
        return;
    QTreeWidget* list = ui->treeWidget_ZhuiSuMaLieBiao;
    delete list->takeTopLevelItem(list->indexOfTopLevelItem(item));
    QStringList codes;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        codes << list->topLevelItem(i)->text(0);
    xieHui(row, codes);
}

void TYaoPinZhuiSuMaCaiJiDlg::accept()
{
    QTreeWidget* list = ui->treeWidget_XiangMuLieBiao;
    if (list->topLevelItemCount() == 0)
        return;
    if (m_XiangMu) {
        m_XiangMu->clear();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            TZhuiSuMaPinMu x;
            x.WeiYiJiLuHao = row->text(Lie_JiLuHao);
            x.MLSN = row->data(Lie_MLSN, Qt::DisplayRole).toInt();
            x.MC = row->text(Lie_MC);
            x.GG = row->text(Lie_GG);
            x.SL = row->data(Lie_SL, Qt::DisplayRole).toInt();
            x.DW = row->text(Lie_DW);
            x.ChanPinPiHao = row->text(Lie_PiHao);
            x.SCDWDZ = row->text(Lie_SCDWDZ);
            x.JX = row->text(Lie_JX);
            x.ZhuiSuMa = row->text(Lie_ZhuiSuMa);
            m_XiangMu->append(x);
        }
    }
    m_XinCaiJiShu = 0;
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TYaoPinZhuiSuMaCaiJiDlg::reject()
{
    if (m_XinCaiJiShu > 0 && !Glo_TiShi_XunWen(RivaZedIre::T183_BenCiYouXinCaiJi.arg(m_XinCaiJiShu), this))
        return;
    GLO_ChuangKou_DuiHuaKuang::reject();
}

void TYaoPinZhuiSuMaCaiJiDlg::on_pushButton_TuiChu_clicked()
{
    reject();
}

void TYaoPinZhuiSuMaCaiJiDlg::on_pushButton_QueDing_clicked()
{
    accept();
}
