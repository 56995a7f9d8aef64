#include "TCaoZuoYuanQuanXianFenPei.h"
#include "ui_TCaoZuoYuanQuanXianFenPei.h"

#include "GuanLiGongYong.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TCaoZuoYuanHeQuanXianGuanHu.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QPushButton>
#include <QTreeWidget>

TCaoZuoYuanQuanXianFenPei::TCaoZuoYuanQuanXianFenPei(TDengLuHuiHua* dengLuHuiHua, int userSN,
                                                     const QString& userName, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TCaoZuoYuanQuanXianFenPei)
    , m_XingMing(userName)
    , m_UserSN(userSN)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    ui->label_BiaoTi->setText(ui->label_BiaoTi->text().arg(userName));

    QTreeWidget* tree = ui->treeWidget_QuanXianBiao;
    tree->setUpdatesEnabled(false);
    tree->blockSignals(true);
    // Grants that could not be read (all or some) are never written back as
    // withdrawn: the dialog shows what it has and saves nothing.
    TDuQu q(QStringLiteral("SELECT A.QUANXIANSN,A.USERSN,A.SHIFOUSHOUQUAN,B.QUANXIANMINGCHENG"
                           " FROM G_AC03_A2 A LEFT JOIN G_AC03_A1 B ON A.QUANXIANSN ="
                           " B.QUANXIANSN WHERE A.USERSN = :SQLUSERSN"
                           " ORDER BY B.XIANSHISHUNXU ASC "));
    m_WeiDuQu = !q.YunXing({{QStringLiteral(":SQLUSERSN"), userSN}});
    if (!m_WeiDuQu) {
        while (q.next()) {
            auto* item = new QTreeWidgetItem(tree);
            item->setData(0, Qt::UserRole, q.value(0).toInt());
            item->setCheckState(0, q.value(2).toBool() ? Qt::Checked : Qt::Unchecked);
            item->setText(1, Glo_QuanXianMingCheng(q.value(3).toString()));
        }
        m_WeiDuQu = q.ShiBai();
    }
    tree->blockSignals(false);
    tree->setUpdatesEnabled(true);
    tree->resizeColumnToContents(0);
    tree->resizeColumnToContents(1);
    GuanLi_AnNiuYinYing(ui->pushButton_BaoCunXinXi);
    GuanLi_AnNiuYinYing(ui->pushButton_FangQiBianJi);
    if (m_WeiDuQu) {
        tree->setEnabled(false);
        ui->pushButton_BaoCunXinXi->setEnabled(false);
        Glo_TiShi_ShangCiShiBai(tr("读取操作员权限失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。"), this);
    }
}

TCaoZuoYuanQuanXianFenPei::~TCaoZuoYuanQuanXianFenPei()
{
    delete ui;
}

void TCaoZuoYuanQuanXianFenPei::accept()
{
    if (m_WeiDuQu) {
        Glo_JuJueWeiDuQuBaoCun();
        Glo_TiShi_CuoWu(GuanLi_ShiBaiWenBen(), this);
        return;
    }
    QTreeWidget* tree = ui->treeWidget_QuanXianBiao;
    // Nobody withdraws their own right to maintain operators, nor the last
    // operator's who can still log in with it.
    const bool self = m_DengLuHuiHua && m_UserSN == m_DengLuHuiHua->USERSN;
    if (self || TCaoZuoYuanHeQuanXianGuanHu::HuoYueGuanLiYuan() == QList<int>{m_UserSN}) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = tree->topLevelItem(i);
            if (item->data(0, Qt::UserRole).toInt() == TCaoZuoYuanHeQuanXianGuanHu::QuanXian_CaoZuoYuanGuanHu) {
                item->setCheckState(0, Qt::Checked);
                break;
            }
        }
    }
    QVariantList codes;
    QVariantList granted;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = tree->topLevelItem(i);
        codes << item->data(0, Qt::UserRole).toInt();
        granted << (item->checkState(0) == Qt::Checked);
    }
    if (!codes.isEmpty() && !TFireBirdDataModule::ShiLi()->ShouQuan(m_UserSN, codes, granted)) {
        Glo_TiShi_CuoWu(GuanLi_ShiBaiWenBen(), this);
        return;
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TCaoZuoYuanQuanXianFenPei::on_pushButton_FangQiBianJi_clicked()
{
    reject();
}

void TCaoZuoYuanQuanXianFenPei::on_pushButton_BaoCunXinXi_clicked()
{
    accept();
}
