#include "TYanFangXuanZe.h"
#include "ui_TYanFangXuanZe.h"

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

TYanFangXuanZe::TYanFangXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TYanFangXuanZe)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JieGuo(jieGuo)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    m_MingXiSQL = QStringLiteral(
        "SELECT B.ISLOCKED, A.MC, A.GG, A.YONGLIANG, A.DW, A.CAOYAOPAOZHI, A.MINGXIJILUSN, A.LIUSHUISN, A.MLSN,"
        " A.ZUNEIPAIXUHAO FROM G_GERENDINGZHI_A2_B2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN"
        " WHERE A.LIUSHUISN = ? ORDER BY A.ZUNEIPAIXUHAO ASC");
    m_MingXiMoXing = new TJinCouMoXing(this);
    m_LieBiaoSQL = QStringLiteral(
        "SELECT GONGXIANG, DALEI, ZHONGLEI, XIAOLEI, MINGCHENG, YONGFA, BZXX, JIANLIRIQI, LIUSHUISN, USERSN,"
        " SHIFOUZHONGYAO, JSM FROM G_GERENDINGZHI_A2_B1 WHERE SHIFOUZHONGYAO AND USERSN = ?");
    m_LieBiaoMoXing = new TJinCouMoXing(this);
    MuLu_ZhuangZai(m_LieBiaoMoXing, m_LieBiaoSQL, {m_DengLuHuiHua ? m_DengLuHuiHua->USERSN : 0});

    ui->tableView_YanFangLieBiao->reset();
    ui->tableView_YanFangLieBiao->setModel(m_LieBiaoMoXing);
    connect(ui->tableView_YanFangLieBiao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TYanFangXuanZe::YanFangLieBiao_currentRowChanged);
    Glo_SheZhiBiaoGeLie(ui->tableView_YanFangLieBiao,
                        {Glo_BiaoGeLie(tr("共享"), 1), Glo_BiaoGeLie(tr("大类")), Glo_BiaoGeLie(tr("中类")),
                         Glo_BiaoGeLie(tr("小类")), Glo_BiaoGeLie(tr("中药验方名称")), Glo_BiaoGeLie(tr("用法")),
                         Glo_BiaoGeLie(tr("备注信息")), Glo_BiaoGeLie(tr("建立日期"), 2, QStringLiteral("yyyy-MM-dd")),
                         Glo_YinCangLie(QStringLiteral("LIUSHUISN")), Glo_YinCangLie(QStringLiteral("USERSN")),
                         Glo_YinCangLie(QStringLiteral("SHIFOUZHONGYAO")), Glo_YinCangLie(QStringLiteral("JSM"))});
    ui->tableView_YanFangLieBiao->resizeColumnsToContents();
    ui->tableView_YanFangLieBiao->selectRow(0);

    ui->lineEdit_JianSuo->installEventFilter(this);
}

TYanFangXuanZe::~TYanFangXuanZe()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

void TYanFangXuanZe::on_lineEdit_JianSuo_textEdited(const QString& text)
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
    ui->tableView_YanFangLieBiao->resizeColumnsToContents();
    if (m_LieBiaoMoXing->rowCount() > 0)
        ui->tableView_YanFangLieBiao->selectRow(0);
    else
        m_MingXiMoXing->clear();
}

void TYanFangXuanZe::YanFangLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    const QSqlRecord row = m_LieBiaoMoXing->record(current.row());
    ui->plainTextEdit_YanFang_BZXX->setPlainText(row.value(QStringLiteral("BZXX")).toString());
    const int yanFangSN = row.value(QStringLiteral("LIUSHUISN")).toInt();
    const int xiaJia = dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_GERENDINGZHI_A2_B2  A INNER JOIN"
                                                         " G_3MMX B ON A.MLSN=B.MLSN AND B.ISLOCKED WHERE A.LIUSHUISN ="
                                                         " :LIUSHUISN"),
                                          {{QStringLiteral(":LIUSHUISN"), yanFangSN}}, QStringLiteral("INTEGER"))
                           .toInt();
    ui->label_YanFangTiShi->setText(xiaJia < 1 ? QString() : RivaZedIre::T048_BenDanYouGeXiangMu.arg(xiaJia));

    MuLu_ZhuangZai(m_MingXiMoXing, m_MingXiSQL, {yanFangSN});
    ui->tableView_YanFangMingXi->reset();
    ui->tableView_YanFangMingXi->setModel(m_MingXiMoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_YanFangMingXi,
                        {Glo_BiaoGeLie(tr("下架"), 1), Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")),
                         Glo_BiaoGeLie(tr("用量")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("炮制")),
                         Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")), Glo_YinCangLie(QStringLiteral("LIUSHUISN")),
                         Glo_YinCangLie(QStringLiteral("MLSN")), Glo_YinCangLie(QStringLiteral("ZUNEIPAIXUHAO"))});
    ui->tableView_YanFangMingXi->resizeColumnsToContents();
    if (m_MingXiMoXing->rowCount() > 0)
        ui->tableView_YanFangMingXi->selectRow(0);
}

bool TYanFangXuanZe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && MuLu_ZhuanJiaoBiaoGe(event, ui->tableView_YanFangLieBiao))
        return true;
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TYanFangXuanZe::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YanFangLieBiao);
    if (row.isEmpty())
        return;
    if (m_JieGuo) {
        m_JieGuo[0] = row.value(QStringLiteral("LIUSHUISN"));
        m_JieGuo[1] = row.value(QStringLiteral("MINGCHENG"));
        m_JieGuo[2] = row.value(QStringLiteral("YONGFA"));
        m_JieGuo[3] = row.value(QStringLiteral("USERSN"));
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TYanFangXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}

void TYanFangXuanZe::on_pushButton_TuiChu_clicked()
{
    close();
}

void TYanFangXuanZe::on_tableView_YanFangLieBiao_doubleClicked(const QModelIndex&)
{
    accept();
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, QVariant*> yanFangXuanZeQi;

} // namespace

void TYanFangXuanZe::SheZhiYanFangXuanZeQi(const TXuanZeQi& picker)
{
    yanFangXuanZeQi.SheZhi(picker);
}

int TYanFangXuanZe::XuanZeYanFang(QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    return yanFangXuanZeQi.QiDong(holder, parent, login, holder);
}
