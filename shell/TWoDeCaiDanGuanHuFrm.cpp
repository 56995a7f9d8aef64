#include "TWoDeCaiDanGuanHuFrm.h"
#include "ui_TWoDeCaiDanGuanHuFrm.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TWoDeCaiDanJiLu.h"

#include <QAction>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QSqlQuery>

#include <algorithm>

TWoDeCaiDanGuanHuFrm* Glo_WoDeCaiDanGuanHuFrm_ShiLi = nullptr;

namespace {

const QString FenGeFu = QStringLiteral("-");

int xinShunXuHao()
{
    return int(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
}

QTreeWidgetItem* xiang(const QString& text, const QString& name, int order, bool shortcut)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, text);
    item->setData(0, TWoDeCaiDanGuanHuFrm::JueSe_DongZuoMing, name);
    item->setData(0, TWoDeCaiDanGuanHuFrm::JueSe_ShunXuHao, order);
    item->setData(0, TWoDeCaiDanGuanHuFrm::JueSe_KuaiJieFangShi, shortcut);
    return item;
}

int shunXuHao(const QTreeWidgetItem* item)
{
    return item->data(0, TWoDeCaiDanGuanHuFrm::JueSe_ShunXuHao).toInt();
}

bool kuaiJieFangShi(const QTreeWidgetItem* item)
{
    return item->data(0, TWoDeCaiDanGuanHuFrm::JueSe_KuaiJieFangShi).toBool();
}

} // namespace

TWoDeCaiDanGuanHuFrm::TWoDeCaiDanGuanHuFrm(TDengLuHuiHua* dengLuHuiHua, const QList<QAction*>& dongZuo,
                                           QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWoDeCaiDanGuanHuFrm)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_DongZuo(dongZuo)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    if (m_DongZuo.isEmpty() || !m_DengLuHuiHua)
        return;
    JiaZai();
}

TWoDeCaiDanGuanHuFrm::~TWoDeCaiDanGuanHuFrm()
{
    if (Glo_WoDeCaiDanGuanHuFrm_ShiLi == this)
        Glo_WoDeCaiDanGuanHuFrm_ShiLi = nullptr;
    delete ui;
}

QString TWoDeCaiDanGuanHuFrm::KuaiJieFangShiWenBen(const QString& path)
{
    const QFileInfo file(path);
    return RivaZedIre::T054_KuaiJieFangShi
           + QStringLiteral("%1  [ %2 ]").arg(file.fileName(), file.absoluteFilePath());
}

void TWoDeCaiDanGuanHuFrm::JiaZai()
{
    // Entries naming actions this program no longer has go first, for every operator.
    QStringList names;
    for (const QAction* action : std::as_const(m_DongZuo))
        names << action->objectName();
    dm()->QingLiWoDeCaiDan(m_DengLuHuiHua, names);

    TDuQu duQu(QStringLiteral("SELECT EXE_ACTIONNAME, R_GUID, R_LASTMODIFYTIME, MINGXIJILUSN, USERSN, SHUNXUHAO, "
                              " SHIFOUFENGEFUHAO ,SHIFOUKUAIJIEFANGSHI FROM G_GERENDINGZHI_A6 "
                              "WHERE KAIFABAO=2 AND USERSN = :USERSN ORDER BY SHUNXUHAO ASC "));
    // The entries are walked once per kind.
    duQu.KeHuiGun();
    const bool ok = duQu.YunXing({{QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN}});
    QSqlQuery& q = duQu.ChaXun();

    QTreeWidget* system = ui->treeWidget_System;
    QTreeWidget* user = ui->treeWidget_User;
    {
        system->setUpdatesEnabled(false);
        user->setUpdatesEnabled(false);
        const QSignalBlocker systemBlocker(system);
        const QSignalBlocker userBlocker(user);
        system->clear();
        user->clear();

        for (const QAction* action : std::as_const(m_DongZuo)) {
            const QString name = action->objectName();
            if (!action->isVisible() || !action->isEnabled() || name.isEmpty())
                continue;
            if (ok && Glo_DingWeiJiLu(&q, 0, name))
                user->addTopLevelItem(xiang(action->text(), name, q.value(5).toInt(), false));
            else
                system->addTopLevelItem(xiang(action->text(), name, 0, false));
        }
        if (ok && q.first()) {
            do {
                if (q.value(7).toBool()) {
                    const QString path = QFileInfo(q.value(0).toString().trimmed()).absoluteFilePath();
                    user->addTopLevelItem(xiang(KuaiJieFangShiWenBen(path), path, q.value(5).toInt(), true));
                }
            } while (q.next());
        }
        if (ok && q.first()) {
            do {
                if (q.value(6).toBool() && !q.value(7).toBool())
                    user->addTopLevelItem(xiang(FenGeFu, FenGeFu, q.value(5).toInt(), false));
            } while (q.next());
        }
        system->setUpdatesEnabled(true);
        user->setUpdatesEnabled(true);
    }
    PaiXu();
}

// Orders the own menu by order number; equal numbers keep their places.
void TWoDeCaiDanGuanHuFrm::PaiXu()
{
    QTreeWidget* user = ui->treeWidget_User;
    if (user->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* current = user->currentItem();
    user->setUpdatesEnabled(false);
    {
        const QSignalBlocker blocker(user);
        QList<QTreeWidgetItem*> items;
        while (user->topLevelItemCount() > 0)
            items << user->takeTopLevelItem(0);
        std::stable_sort(items.begin(), items.end(),
                         [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return shunXuHao(a) < shunXuHao(b); });
        user->addTopLevelItems(items);
        if (current)
            user->setCurrentItem(current);
    }
    user->setUpdatesEnabled(true);
}

void TWoDeCaiDanGuanHuFrm::tianJiaDaoWoDeCaiDan(QTreeWidgetItem* item)
{
    SheZhiYouXiuGai(true);
    ui->treeWidget_User->addTopLevelItem(item);
    ui->treeWidget_User->setCurrentItem(item);
    PaiXu();
    ui->treeWidget_User->scrollToItem(item);
    ui->treeWidget_User->setCurrentItem(item);
}

void TWoDeCaiDanGuanHuFrm::on_pushButton_JiaRu_clicked()
{
    QTreeWidget* system = ui->treeWidget_System;
    QTreeWidgetItem* item = system->currentItem();
    if (!item)
        return;
    system->takeTopLevelItem(system->indexOfTopLevelItem(item));
    item->setData(0, JueSe_ShunXuHao, xinShunXuHao());
    tianJiaDaoWoDeCaiDan(item);
}

void TWoDeCaiDanGuanHuFrm::on_pushButton_TiChu_clicked()
{
    QTreeWidget* user = ui->treeWidget_User;
    QTreeWidgetItem* item = user->currentItem();
    if (!item)
        return;
    user->takeTopLevelItem(user->indexOfTopLevelItem(item));
    SheZhiYouXiuGai(true);
    if (kuaiJieFangShi(item) || item->text(0) == FenGeFu) {
        delete item;
        return;
    }
    item->setData(0, JueSe_ShunXuHao, 0);
    ui->treeWidget_System->addTopLevelItem(item);
    ui->treeWidget_System->scrollToItem(item);
    ui->treeWidget_System->setCurrentItem(item);
}

void TWoDeCaiDanGuanHuFrm::on_pushButton_FenGeFu_clicked()
{
    tianJiaDaoWoDeCaiDan(xiang(FenGeFu, FenGeFu, xinShunXuHao(), false));
}

void TWoDeCaiDanGuanHuFrm::on_pushButton_Up_clicked()
{
    yiDong(-1);
}

void TWoDeCaiDanGuanHuFrm::on_pushButton_Down_clicked()
{
    yiDong(1);
}

// Swaps the order numbers of the current entry and its neighbour.
void TWoDeCaiDanGuanHuFrm::yiDong(int step)
{
    QTreeWidget* user = ui->treeWidget_User;
    QTreeWidgetItem* item = user->currentItem();
    if (!item)
        return;
    const int row = user->indexOfTopLevelItem(item);
    const int other = row + step;
    if (other < 0 || other >= user->topLevelItemCount())
        return;
    QTreeWidgetItem* neighbour = user->topLevelItem(other);
    const int mine = shunXuHao(item);
    item->setData(0, JueSe_ShunXuHao, shunXuHao(neighbour));
    neighbour->setData(0, JueSe_ShunXuHao, mine);
    SheZhiYouXiuGai(true);
    PaiXu();
    user->scrollToItem(item);
    user->setCurrentItem(item);
}

void TWoDeCaiDanGuanHuFrm::on_pushButton_KuaiJieFangShi_clicked()
{
    const QString chosen = Glo_XuanZeWenJian(this, true, QStringLiteral("*.* *"), QString());
    if (chosen.isEmpty())
        return;
    const QString path = QFileInfo(chosen).absoluteFilePath();
    tianJiaDaoWoDeCaiDan(xiang(KuaiJieFangShiWenBen(path), path, xinShunXuHao(), true));
}

void TWoDeCaiDanGuanHuFrm::on_pushButton_BaoCun_clicked()
{
    if (BaoCunXiuGai())
        close();
}

bool TWoDeCaiDanGuanHuFrm::BaoCunXiuGai()
{
    if (!m_DengLuHuiHua)
        return false;
    QList<TWoDeCaiDanJiLu> entries;
    QTreeWidget* user = ui->treeWidget_User;
    for (int i = 0; i < user->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = user->topLevelItem(i);
        TWoDeCaiDanJiLu entry;
        entry.MINGXIJILUSN = xinShunXuHao();
        entry.EXE_ACTIONNAME = item->data(0, JueSe_DongZuoMing).toString();
        entry.USERSN = m_DengLuHuiHua->USERSN;
        entry.SHUNXUHAO = shunXuHao(item);
        entry.SHIFOUKUAIJIEFANGSHI = kuaiJieFangShi(item);
        entry.SHIFOUFENGEFUHAO = !entry.SHIFOUKUAIJIEFANGSHI && entry.EXE_ACTIONNAME == FenGeFu;
        entries << entry;
    }
    // A failed save keeps the window and its edits.
    if (!dm()->BaoCunWoDeCaiDan(m_DengLuHuiHua, entries)) {
        Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai, this);
        return false;
    }
    SheZhiYouXiuGai(false);
    return true;
}

void TWoDeCaiDanGuanHuFrm::on_pushButton_QuXiao_clicked()
{
    // Cancelling drops the edits without asking.
    SheZhiYouXiuGai(false);
    close();
}
