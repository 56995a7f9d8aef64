#include "TShuJuDaoChu.h"
#include "ui_TShuJuDaoChu.h"

#include "Glo_ChangLiang.h"
#include "Glo_Excel97.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDaoChuGeShiLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShuRu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>

namespace {

constexpr int DaoChuQuanXian = 10080;

// Remembers the file the operator picks in a file dialog opened while it
// lives, so that a write that failed can be told from a cancelled dialog.
class XuanDingWenJian : public QObject
{
public:
    XuanDingWenJian() { qApp->installEventFilter(this); }
    ~XuanDingWenJian() override { qApp->removeEventFilter(this); }

    QString wenJian;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched))
                connect(dialog, &QFileDialog::fileSelected, this, &XuanDingWenJian::xuanDing, Qt::UniqueConnection);
        }
        return false;
    }

private:
    void xuanDing(const QString& file) { wenJian = file; }
};

// Keeps the pop-up alive while one of its slots runs a dialog or menu of its
// own event loop: a click there closes the pop-up, which is then deleted once
// the slot is done instead of under it.
class BaoLiu
{
public:
    explicit BaoLiu(QWidget* popup)
        : m_popup(popup)
    {
        popup->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    ~BaoLiu()
    {
        m_popup->setAttribute(Qt::WA_DeleteOnClose, true);
        if (!m_popup->isVisible())
            m_popup->deleteLater();
    }
    BaoLiu(const BaoLiu&) = delete;
    BaoLiu& operator=(const BaoLiu&) = delete;

private:
    QWidget* m_popup;
};

// Why the file cannot be written, as the system says it.
QString xieRuCuoWu(const QString& file)
{
    QString reason;
    QSaveFile probe(file);
    if (!probe.open(QIODevice::WriteOnly))
        reason = probe.errorString();
    probe.cancelWriting();
    const QString name = QDir::toNativeSeparators(file);
    return reason.isEmpty() ? name : name + QStringLiteral("\n") + reason;
}

} // namespace

TShuJuDaoChu* Glo_DaoChuDianZiBiao(const TDengLuHuiHua* dengLuHuiHua, QPushButton* button, QTableView* biaoGe,
                                   QWidget* rongQi)
{
    if (!button || !button->parentWidget())
        return nullptr;
    auto* popup = new TShuJuDaoChu(dengLuHuiHua, biaoGe, rongQi, nullptr);
    Glo_XianShiTanChuang(popup, button);
    return popup;
}

TShuJuDaoChu::TShuJuDaoChu(const TDengLuHuiHua* dengLuHuiHua, QTableView* biaoGe, QWidget* rongQi,
                           QWidget* parent)
    : GLO_ChuangKou_TanChuang(parent)
    , ui(new Ui::TShuJuDaoChu)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_BiaoGe(biaoGe)
    , m_RongQi(rongQi)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Popup | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setWindowTitle(QString());
    for (QFrame* line : {ui->line_V1, ui->line_H1, ui->line_H2, ui->line_V2})
        line->setStyleSheet(Glo_YangShi_ZiSeBeiJing);
    m_CaiDan = new QMenu(this);
    TianChongLanMu();
}

TShuJuDaoChu::~TShuJuDaoChu()
{
    delete ui;
}

bool TShuJuDaoChu::shuJuQiQuan() const
{
    return m_BiaoGe && m_RongQi && m_BiaoGe->model();
}

void TShuJuDaoChu::TianChongLanMu()
{
    if (!shuJuQiQuan())
        return;
    QTreeWidget* tree = ui->treeWidget_BiaoTiLan;
    QAbstractItemModel* model = m_BiaoGe->model();
    tree->setUpdatesEnabled(false);
    const bool wasBlocked = tree->blockSignals(true);
    tree->clear();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (m_BiaoGe->isColumnHidden(column))
            continue;
        auto* item = new QTreeWidgetItem(tree);
        item->setData(0, Qt::UserRole, column);
        item->setText(1, model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        item->setCheckState(0, Qt::Checked);
    }
    tree->blockSignals(wasBlocked);
    tree->setUpdatesEnabled(true);
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
}

void TShuJuDaoChu::on_pushButton_ChongZhi_clicked()
{
    TianChongLanMu();
}

void TShuJuDaoChu::on_pushButton_DaoChu_clicked()
{
    if (!shuJuQiQuan())
        return;
    BaoLiu baoLiu(this);
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, DaoChuQuanXian))
        return;
    // A list whose rest could not be read is not exported as the whole; a
    // failure met while the export reads the rest is shown by its window.
    const auto* list = qobject_cast<const TJinCouMoXing*>(m_BiaoGe->model());
    if (list && list->BuQuan()) {
        Glo_TiShi_CuoWu(tr("%1:列表没有读完,不能导出;请重新查询后再导出。").arg(Glo_ChaXunShiBaiWenBen()), this);
        return;
    }

    QList<int> columns;
    QTreeWidget* tree = ui->treeWidget_BiaoTiLan;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked)
            columns << item->data(0, Qt::UserRole).toInt();
    }

    XuanDingWenJian chosen;
    QString fileName;
    if (!Glo_XieDianZiBiaoWenJian(m_BiaoGe, columns, fileName) && !chosen.wenJian.isEmpty()
        && !(list && list->BuQuan()))
        Glo_TiShi_CuoWu(RivaZedIre::T122_LingCunDaoCiPanWen.arg(xieRuCuoWu(chosen.wenJian)));
}

void TShuJuDaoChu::yiDong(int step)
{
    QTreeWidget* tree = ui->treeWidget_BiaoTiLan;
    QTreeWidgetItem* current = tree->currentItem();
    if (tree->topLevelItemCount() == 0 || !current)
        return;
    QTreeWidgetItem* other = tree->topLevelItem(tree->indexOfTopLevelItem(current) + step);
    if (!other)
        return;

    const bool currentTicked = current->checkState(0) == Qt::Checked;
    const QVariant currentColumn = current->data(0, Qt::UserRole);
    const QString currentCaption = current->text(1);
    current->setCheckState(0, other->checkState(0) == Qt::Checked ? Qt::Checked : Qt::Unchecked);
    current->setData(0, Qt::UserRole, other->data(0, Qt::UserRole));
    current->setText(1, other->text(1));
    other->setCheckState(0, currentTicked ? Qt::Checked : Qt::Unchecked);
    other->setData(0, Qt::UserRole, currentColumn);
    other->setText(1, currentCaption);
    tree->setCurrentItem(other);
}

void TShuJuDaoChu::on_pushButton_ShangYi_clicked()
{
    yiDong(-1);
}

void TShuJuDaoChu::on_pushButton_XiaYi_clicked()
{
    yiDong(1);
}

void TShuJuDaoChu::on_pushButton_CunGeShi_clicked()
{
    if (!shuJuQiQuan() || !m_DengLuHuiHua)
        return;
    const QString rongQi = QString::fromLatin1(m_RongQi->metaObject()->className());
    const QString biaoGe = m_BiaoGe->objectName();
    QList<TDaoChuGeShiLie> lieBiao;
    QTreeWidget* tree = ui->treeWidget_BiaoTiLan;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = tree->topLevelItem(i);
        lieBiao << TDaoChuGeShiLie{item->data(0, Qt::UserRole).toInt(), i, item->checkState(0) == Qt::Checked};
    }

    BaoLiu baoLiu(this);
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T176_ShuRuCunPanDeDao, &answer, nullptr))
        return;
    const QString name = answer.toString().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T177_ShuRuCuoWuBiXu);
        return;
    }
    if (TFireBirdDataModule::ShiLi()->BaoCunDaoChuGeShi(*m_DengLuHuiHua, name, rongQi, biaoGe, lieBiao) < 1)
        Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai);
}

void TShuJuDaoChu::geShiCaiDan(bool taoYong)
{
    if (!shuJuQiQuan() || !m_DengLuHuiHua)
        return;
    TDuQu q(QStringLiteral("SELECT DANJUHAO,MAX(GESHIMINGCHENG) AS GESHIMINGCHENG FROM G_GERENDINGZHI_A5 "
                             " WHERE KAIFABAO=2 AND RONGQILEIXINGMING = :RONGQILEIXINGMING AND BIAOGEMINGCHENG = "
                             ":BIAOGEMINGCHENG AND  USERSN = :USERSN GROUP BY DANJUHAO "));
    QList<TCaiDanXiang> items;
    if (q.YunXing({{QStringLiteral(":RONGQILEIXINGMING"), QString::fromLatin1(m_RongQi->metaObject()->className())},
                   {QStringLiteral(":BIAOGEMINGCHENG"), m_BiaoGe->objectName()},
                   {QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN}})) {
        while (q.next()) {
            if (items.isEmpty()) {
                items << TCaiDanXiang{taoYong ? RivaZedIre::T178_TaoYongYiXiaBiaoGe : RivaZedIre::T179_ShanChuYiXiaBiaoGe,
                                      -1, false, false};
                items << TCaiDanXiang{QString(), QVariant(), true, true};
            }
            items << TCaiDanXiang{q.value(1).toString(), q.value(0).toInt(), false, true};
            items << TCaiDanXiang{QString(), QVariant(), true, true};
        }
    }
    q.finish();
    if (items.isEmpty())
        return;

    BaoLiu baoLiu(this);
    m_CaiDan->clear();
    Glo_GouZaoCaiDan(m_CaiDan, items, this,
                     taoYong ? QByteArrayLiteral("Cao_TaoYongDaoChuGeShi(bool)")
                             : QByteArrayLiteral("Cao_ShanChuDaoChuGeShi(bool)"));
    m_CaiDan->exec(Glo_TanChuWeiZhi(taoYong ? ui->pushButton_TaoGeShi : ui->pushButton_ShanGeShi));
}

void TShuJuDaoChu::on_pushButton_ShanGeShi_clicked()
{
    geShiCaiDan(false);
}

void TShuJuDaoChu::on_pushButton_TaoGeShi_clicked()
{
    geShiCaiDan(true);
}

void TShuJuDaoChu::Cao_ShanChuDaoChuGeShi(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !m_DengLuHuiHua)
        return;
    const int geShiHao = action->data().toInt();
    if (geShiHao < 1)
        return;
    BaoLiu baoLiu(this);
    if (!TFireBirdDataModule::ShiLi()->ShanChuDaoChuGeShi(*m_DengLuHuiHua, geShiHao))
        Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai);
}

void TShuJuDaoChu::Cao_TaoYongDaoChuGeShi(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || !shuJuQiQuan())
        return;
    const int geShiHao = action->data().toInt();
    if (geShiHao < 1)
        return;
    const QList<TJiLu8Lie> rows = TFireBirdDataModule::ShiLi()->ChaXunDuoHangJiLu(
        QStringLiteral("SELECT DANJUHAO,MINGXIJILUSN,YUANXUHAO,XINXUHAO,SHIFOUXUANZE FROM G_GERENDINGZHI_A5 WHERE "
                       "KAIFABAO=2 AND DANJUHAO = :DANJUHAO ORDER BY  XINXUHAO ASC "),
        {{QStringLiteral(":DANJUHAO"), geShiHao}});
    if (rows.isEmpty())
        return;

    QTreeWidget* tree = ui->treeWidget_BiaoTiLan;
    QAbstractItemModel* model = m_BiaoGe->model();
    tree->setUpdatesEnabled(false);
    const bool wasBlocked = tree->blockSignals(true);
    tree->clear();
    for (const TJiLu8Lie& row : rows) {
        const int column = row[2].toInt();
        if (column < 0 || column >= model->columnCount() || m_BiaoGe->isColumnHidden(column))
            continue;
        auto* item = new QTreeWidgetItem(tree);
        item->setData(0, Qt::UserRole, column);
        item->setText(1, model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        item->setCheckState(0, row[4].toBool() ? Qt::Checked : Qt::Unchecked);
    }
    tree->blockSignals(wasBlocked);
    tree->setUpdatesEnabled(true);
}
