#include "TShouCangZhengDanYiZhuXuanZe.h"
#include "ui_TShouCangZhengDanYiZhuXuanZe.h"

#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TXuanZeQiChaKou.h"
#include "YanFangGongYong.h"

#include <QItemSelectionModel>
#include <QSqlRecord>

TShouCangZhengDanYiZhuXuanZe::TShouCangZhengDanYiZhuXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo,
                                                           QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TShouCangZhengDanYiZhuXuanZe)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JieGuo(jieGuo)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    m_MingXiSQL = YanFang_ZhengDanMingXiSQL();
    m_MingXiMoXing = new TJinCouMoXing(this);
    m_LieBiaoSQL = QStringLiteral("SELECT GONGXIANG, DALEI, ZHONGLEI, XIAOLEI, MINGCHENG, JIANLIRIQI, YIZHUJILUSN,"
                                  " USERSN, JSM, BZXX FROM G_GERENDINGZHI_A4_B1 WHERE USERSN = ?");
    m_LieBiaoMoXing = new TJinCouMoXing(this);
    MuLu_ZhuangZai(m_LieBiaoMoXing, m_LieBiaoSQL + QStringLiteral(" ORDER BY  DALEI,ZHONGLEI,XIAOLEI , MINGCHENG  "),
                   {m_DengLuHuiHua ? m_DengLuHuiHua->USERSN : 0});

    ui->tableView_ZhengDanYiZhu->reset();
    ui->tableView_ZhengDanYiZhu->setModel(m_LieBiaoMoXing);
    connect(ui->tableView_ZhengDanYiZhu->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TShouCangZhengDanYiZhuXuanZe::ZhengDanYiZhu_currentRowChanged);
    Glo_SheZhiBiaoGeLie(ui->tableView_ZhengDanYiZhu,
                        {Glo_BiaoGeLie(tr("共享"), 1), Glo_BiaoGeLie(tr("大类")), Glo_BiaoGeLie(tr("中类")),
                         Glo_BiaoGeLie(tr("小类")), Glo_BiaoGeLie(tr("名称")),
                         Glo_BiaoGeLie(tr("建立日期"), 2, QStringLiteral("yyyy-MM-dd")),
                         Glo_YinCangLie(QStringLiteral("YIZHUJILUSN")), Glo_YinCangLie(QStringLiteral("USERSN")),
                         Glo_YinCangLie(QStringLiteral("JSM")), Glo_YinCangLie(QStringLiteral("BZXX"))});
    ui->tableView_ZhengDanYiZhu->resizeColumnsToContents();
    ui->tableView_ZhengDanYiZhu->selectRow(0);

    ui->lineEdit_JianSuo->installEventFilter(this);
}

TShouCangZhengDanYiZhuXuanZe::~TShouCangZhengDanYiZhuXuanZe()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

void TShouCangZhengDanYiZhuXuanZe::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    const QString term = text.trimmed();
    QVariantList values{m_DengLuHuiHua ? m_DengLuHuiHua->USERSN : 0};
    QString sql = m_LieBiaoSQL;
    if (!term.isEmpty())
        sql += YanFang_JianSuoTiaoJian({QStringLiteral("MINGCHENG"), QStringLiteral("DALEI"),
                                        QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI")},
                                       QStringLiteral("JSM"), term, values);
    sql += QStringLiteral(" ORDER BY DALEI,ZHONGLEI,XIAOLEI , MINGCHENG  ");
    MuLu_ZhuangZai(m_LieBiaoMoXing, sql, values);
    ui->tableView_ZhengDanYiZhu->resizeColumnsToContents();
    if (m_LieBiaoMoXing->rowCount() > 0)
        ui->tableView_ZhengDanYiZhu->selectRow(0);
    else
        m_MingXiMoXing->clear();
}

void TShouCangZhengDanYiZhuXuanZe::ZhengDanYiZhu_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    const QSqlRecord row = m_LieBiaoMoXing->record(current.row());
    ui->plainTextEdit_ZhengDanYiZhu_BZXX->setPlainText(row.value(QStringLiteral("BZXX")).toString());
    const int shouCangSN = row.value(QStringLiteral("YIZHUJILUSN")).toInt();
    const int xiaJia = dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_GERENDINGZHI_A4_B2 A INNER JOIN"
                                                         " G_3MMX B ON A.MLSN=B.MLSN AND B.ISLOCKED WHERE A.YIZHUJILUSN ="
                                                         " :YIZHUJILUSN"),
                                          {{QStringLiteral(":YIZHUJILUSN"), shouCangSN}}, QStringLiteral("INTEGER"))
                           .toInt();
    ui->label_ZhengDanYiZhuTiShi->setText(xiaJia < 1 ? QString() : RivaZedIre::T048_BenDanYouGeXiangMu.arg(xiaJia));

    MuLu_ZhuangZai(m_MingXiMoXing, m_MingXiSQL, {shouCangSN});
    ui->tableView_YiZhuMingXi->reset();
    ui->tableView_YiZhuMingXi->setModel(m_MingXiMoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_YiZhuMingXi, YanFang_ZhengDanMingXiLie());
    ui->tableView_YiZhuMingXi->resizeColumnsToContents();
    if (m_MingXiMoXing->rowCount() > 0)
        ui->tableView_YiZhuMingXi->selectRow(0);
}

bool TShouCangZhengDanYiZhuXuanZe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && MuLu_ZhuanJiaoBiaoGe(event, ui->tableView_ZhengDanYiZhu))
        return true;
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TShouCangZhengDanYiZhuXuanZe::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ZhengDanYiZhu);
    if (row.isEmpty())
        return;
    if (m_JieGuo) {
        m_JieGuo[0] = row.value(QStringLiteral("YIZHUJILUSN"));
        m_JieGuo[1] = row.value(QStringLiteral("MINGCHENG"));
        m_JieGuo[2] = row.value(QStringLiteral("DALEI"));
        m_JieGuo[3] = row.value(QStringLiteral("USERSN"));
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TShouCangZhengDanYiZhuXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}

void TShouCangZhengDanYiZhuXuanZe::on_pushButton_TuiChu_clicked()
{
    reject();
}

void TShouCangZhengDanYiZhuXuanZe::on_tableView_ZhengDanYiZhu_doubleClicked(const QModelIndex&)
{
    accept();
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, QVariant*> shouCangXuanZeQi;

} // namespace

void TShouCangZhengDanYiZhuXuanZe::SheZhiShouCangZhengDanYiZhuXuanZeQi(const TXuanZeQi& picker)
{
    shouCangXuanZeQi.SheZhi(picker);
}

int TShouCangZhengDanYiZhuXuanZe::XuanZeShouCangZhengDanYiZhu(QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    return shouCangXuanZeQi.QiDong(holder, parent, login, holder);
}
