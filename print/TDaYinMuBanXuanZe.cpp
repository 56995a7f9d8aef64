#include "TDaYinMuBanXuanZe.h"
#include "ui_TDaYinMuBanXuanZe.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"

#include <QStandardItemModel>

TDaYinMuBanXuanZe::TDaYinMuBanXuanZe(TDengLuHuiHua* dengLuHuiHua, const QString& fenLei, QByteArray* muBan,
                                     QVariant* daYinJi, QWidget* parent, int* liuShuiSN)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TDaYinMuBanXuanZe)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_FenLei(fenLei)
    , m_MuBan(muBan)
    , m_DaYinJi(daYinJi)
    , m_LiuShuiSN(liuShuiSN)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    const QStringList daYinJiMing = TFrame_PRN::KeYongDaYinJiLieBiao();

    m_MoXing = new QStandardItemModel(this);
    m_MoXing->setHorizontalHeaderLabels({tr("系统内置"), tr("模板分类"), tr("打印样式模板名称"), tr("使用指定打印机"),
                                         QStringLiteral("LIUSHUISN"), QStringLiteral("MUBANNEIRONG"),
                                         QStringLiteral("SHIFOUSHOUXUAN")});
    TDuQu q(QStringLiteral("SELECT SHIFOUNEIZHI, MUBANFENLEI, MUBANMINGCHENG, ZHIDINGDAYINJI ,                     "
                             "                LIUSHUISN,  MUBANNEIRONG, SHIFOUSHOUXUAN                   FROM  G_AC02  "
                             "WHERE (NOT ISLOCKED) AND KAIFABAO=2 AND MUBANFENLEI = :MUBANFENLEI "));
    if (q.YunXing({{QStringLiteral(":MUBANFENLEI"), fenLei}})) {
        while (q.next()) {
            const QString stored = q.value(3).toString();
            QString printer;
            if (!stored.isEmpty())
                printer = daYinJiMing.contains(stored) ? stored : RivaZedIre::T307_DaYinJiWuXiaoShi.arg(stored);
            QList<QStandardItem*> row;
            for (const QVariant& v : {q.value(0), q.value(1), q.value(2), QVariant(printer), q.value(4), q.value(5),
                                      q.value(6)}) {
                auto* item = new QStandardItem;
                item->setData(v, Qt::DisplayRole);
                row << item;
            }
            m_MoXing->appendRow(row);
        }
    }
    ui->tableView_DaYinMuBanLieBiao->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_DaYinMuBanLieBiao,
                        {{tr("系统内置"), 100, false, 1, QString()},
                         {tr("模板分类"), 180, false, TBiaoGeLieDaiLi::CiHui, QString()},
                         {tr("打印样式模板名称 "), 350, false, 0, QString()},
                         {tr("使用指定打印机"), 280, false, 0, QString()},
                         {QStringLiteral("LIUSHUISN"), 0, true, 0, QString()},
                         {QStringLiteral("MUBANNEIRONG"), 0, true, 0, QString()},
                         {QStringLiteral("SHIFOUSHOUXUAN"), 0, true, 0, QString()}});
    if (m_MoXing->rowCount() > 0)
        ui->tableView_DaYinMuBanLieBiao->selectRow(0);
}

TDaYinMuBanXuanZe::~TDaYinMuBanXuanZe()
{
    delete ui;
}

void TDaYinMuBanXuanZe::AnZhuangXuanZeQi()
{
    TFireBirdDataModule::SheZhiMuBanXuanZeQi(
        [](TDengLuHuiHua* login, const QString& fenLei, QByteArray* muBan, QVariant* daYinJi, int* liuShuiSN) {
            auto* dialog = new TDaYinMuBanXuanZe(login, fenLei, muBan, daYinJi, nullptr, liuShuiSN);
            const bool ok = dialog->exec() == QDialog::Accepted;
            delete dialog;
            return ok;
        });
}

void TDaYinMuBanXuanZe::accept()
{
    if (m_MoXing->rowCount() == 0)
        return;
    const QModelIndex current = ui->tableView_DaYinMuBanLieBiao->currentIndex();
    if (!current.isValid())
        return;
    if (m_MuBan)
        *m_MuBan = m_MoXing->index(current.row(), 5).data().toByteArray();
    if (m_DaYinJi)
        *m_DaYinJi = m_MoXing->index(current.row(), 3).data().toString();
    if (m_LiuShuiSN)
        *m_LiuShuiSN = m_MoXing->index(current.row(), 4).data().toInt();
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TDaYinMuBanXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}

void TDaYinMuBanXuanZe::on_pushButton_TuiChu_clicked()
{
    reject();
}

void TDaYinMuBanXuanZe::on_tableView_DaYinMuBanLieBiao_doubleClicked(const QModelIndex&)
{
    accept();
}
