#include "TYiZhuXuanZe.h"
#include "ui_TYiZhuXuanZe.h"

#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TXuanZeQiChaKou.h"
#include "YanFangGongYong.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QSqlRecord>

namespace {

// A text column that may come back as the bytes of a text blob.
QString yiZhuWenBen(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

} // namespace

TYiZhuXuanZe::TYiZhuXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, const int& bingRenSN,
                           const bool& jinWeiShouFei, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TYiZhuXuanZe)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JieGuo(jieGuo)
    , m_BingRenSN(bingRenSN)
    , m_JinWeiShouFei(jinWeiShouFei)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    m_LieBiaoSQL = QStringLiteral(
        "SELECT C.AAC003, C.XB, C.CSRQ, B.USERNAME, A.YIZHUSHIJIAN, A.BINGRENSN, A.LINCHUANGZHENDUAN,"
        " A.SHOUFEIBIAOZHI, A.YONGYAOLEIXING, A.YIZHUJILUSN, A.YONGYAOYIZHU, A.YIZHUZHESN, A.SHIFOUDAIBAN, C.JSM,"
        " C.LXDZ_TXDZ, C.CARD_HYK, C.LXDH FROM G_YIZHU_A1 A LEFT JOIN G_AE01_A1 B ON A.YIZHUZHESN=B.USERSN"
        " LEFT JOIN G_JCXXB C ON A.BINGRENSN = C.AAC001 WHERE (NOT C.ISLOCKED) AND (NOT A.SHIFOUDAIBAN)");
    m_MingXiSQL = QStringLiteral(
        "SELECT YIZHUJILUSN, MINGXIJILUSN, MLSN, FENLEI, SHIFOUZIBEI, MC, YONGLIANG, DW, GG, DANJIA_K2, PINDU,"
        " TIANSHU, YONGFA, CAOYAOPAOZHI, LINCHUANGYONGLIANG, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZHENGDAN,"
        " ZHENGDANLEIXINGSN FROM G_YIZHU_A2 WHERE YIZHUJILUSN = ? ORDER BY ")
                  + YanFang_FenLeiXuHao(QStringLiteral("FENLEI"))
                  + QStringLiteral(" ASC, FENZUDADANHAO ASC, ZUNEIPAIXUHAO ASC");

    QVariantList values;
    const QString sql = GuoLvTiaoJian(values) + QStringLiteral(" ORDER BY A.YIZHUSHIJIAN DESC ");
    m_LieBiaoMoXing = new TJinCouMoXing(this);
    MuLu_ZhuangZai(m_LieBiaoMoXing, sql, values);
    ui->tableView_YiZhuLieBiao->reset();
    ui->tableView_YiZhuLieBiao->setModel(m_LieBiaoMoXing);
    connect(ui->tableView_YiZhuLieBiao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TYiZhuXuanZe::YiZhuLieBiao_currentRowChanged);

    Glo_SheZhiBiaoGeLie(ui->tableView_YiZhuLieBiao,
                        {Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("年龄"), 4),
                         Glo_BiaoGeLie(tr("医生")), Glo_BiaoGeLie(tr("医嘱时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                         Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("临床诊断")), Glo_BiaoGeLie(tr("收费"), 1),
                         Glo_BiaoGeLie(tr("用药类型"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("医嘱ID")),
                         Glo_YinCangLie(QStringLiteral("YONGYAOYIZHU")), Glo_YinCangLie(QStringLiteral("YIZHUZHESN")),
                         Glo_YinCangLie(QStringLiteral("SHIFOUDAIBAN")), Glo_YinCangLie(QStringLiteral("JSM")),
                         Glo_YinCangLie(QStringLiteral("LXDZ_TXDZ")), Glo_YinCangLie(QStringLiteral("CARD_HYK")),
                         Glo_YinCangLie(QStringLiteral("LXDH"))});
    ui->tableView_YiZhuLieBiao->resizeColumnsToContents();
    if (m_LieBiaoMoXing->rowCount() > 0)
        ui->tableView_YiZhuLieBiao->selectRow(0);

    ui->lineEdit_JianSuo->installEventFilter(this);
}

TYiZhuXuanZe::~TYiZhuXuanZe()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

QString TYiZhuXuanZe::GuoLvTiaoJian(QVariantList& values) const
{
    QString sql = m_LieBiaoSQL;
    if (m_BingRenSN > 0) {
        sql += QStringLiteral(" AND A.BINGRENSN = ? ");
        values << m_BingRenSN;
    }
    if (m_JinWeiShouFei)
        sql += QStringLiteral(" AND ( NOT A.SHOUFEIBIAOZHI ) ");
    return sql;
}

void TYiZhuXuanZe::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    const QString term = text.trimmed().toUpper();
    QVariantList values;
    QString sql = GuoLvTiaoJian(values);
    if (!term.isEmpty())
        sql += YanFang_JianSuoTiaoJian({QStringLiteral("C.AAC003")}, QStringLiteral("C.JSM"), term, values);
    sql += QStringLiteral(" ORDER BY A.YIZHUSHIJIAN DESC ");

    QApplication::setOverrideCursor(Qt::WaitCursor);
    MuLu_ZhuangZai(m_LieBiaoMoXing, sql, values);
    if (m_LieBiaoMoXing->rowCount() > 0)
        ui->tableView_YiZhuLieBiao->selectRow(0);
    else if (m_MingXiMoXing)
        m_MingXiMoXing->clear();
    QApplication::restoreOverrideCursor();
}

void TYiZhuXuanZe::YiZhuLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    const QSqlRecord row = m_LieBiaoMoXing->record(current.row());
    ui->lineEdit_LianXiDianHua->setText(row.value(QStringLiteral("LXDH")).toString());
    ui->lineEdit_HuiYuanKaHao->setText(row.value(QStringLiteral("CARD_HYK")).toString());
    ui->lineEdit_LinCHuangZhenDuan->setText(yiZhuWenBen(row.value(QStringLiteral("LINCHUANGZHENDUAN"))));
    ui->lineEdit_LianXiDiZhi->setText(row.value(QStringLiteral("LXDZ_TXDZ")).toString());

    const int yiZhuSN = row.value(QStringLiteral("YIZHUJILUSN")).toInt();
    const int xiaJia = dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM G_YIZHU_A2 A INNER JOIN G_3MMX B"
                                                         " ON A.MLSN=B.MLSN AND B.ISLOCKED WHERE A.YIZHUJILUSN ="
                                                         " :YIZHUJILUSN"),
                                          {{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}, QStringLiteral("INTEGER"))
                           .toInt();
    ui->label_XiaJiaXiangMu->setText(xiaJia < 1 ? QString() : RivaZedIre::T048_BenDanYouGeXiangMu.arg(xiaJia));

    if (!m_MingXiMoXing)
        m_MingXiMoXing = new TJinCouMoXing(this);
    MuLu_ZhuangZai(m_MingXiMoXing, m_MingXiSQL, {yiZhuSN});
    ui->tableView_YiZhuMingXi->reset();
    ui->tableView_YiZhuMingXi->setModel(m_MingXiMoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_YiZhuMingXi,
                        {Glo_YinCangLie(QStringLiteral("YIZHUJILUSN")), Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")),
                         Glo_YinCangLie(QStringLiteral("MLSN")), Glo_BiaoGeLie(tr("分类"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("自备"), 1),
                         Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("用量")), Glo_BiaoGeLie(tr("单位")),
                         Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("单价"), 3, QStringLiteral("%0.3f")),
                         Glo_BiaoGeLie(tr("频度")), Glo_BiaoGeLie(tr("天(副)数")), Glo_BiaoGeLie(tr("用法")),
                         Glo_BiaoGeLie(tr("炮制")), Glo_BiaoGeLie(tr("临床用量")),
                         Glo_YinCangLie(QStringLiteral("FENZUDADANHAO")),
                         Glo_YinCangLie(QStringLiteral("ZUNEIPAIXUHAO")),
                         Glo_YinCangLie(QStringLiteral("SHIFOUZHENGDAN")),
                         Glo_YinCangLie(QStringLiteral("ZHENGDANLEIXINGSN"))});
    ui->tableView_YiZhuMingXi->resizeColumnsToContents();
}

bool TYiZhuXuanZe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && MuLu_ZhuanJiaoBiaoGe(event, ui->tableView_YiZhuLieBiao))
        return true;
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TYiZhuXuanZe::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YiZhuLieBiao);
    if (row.isEmpty())
        return;
    if (m_JieGuo) {
        m_JieGuo[0] = row.value(QStringLiteral("YIZHUJILUSN")).toInt();
        m_JieGuo[1] = row.value(QStringLiteral("YIZHUZHESN")).toInt();
        m_JieGuo[2] = row.value(QStringLiteral("BINGRENSN")).toInt();
        m_JieGuo[3] = row.value(QStringLiteral("YIZHUSHIJIAN")).toDateTime();
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TYiZhuXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}

void TYiZhuXuanZe::on_pushButton_QuXiao_clicked()
{
    reject();
}

void TYiZhuXuanZe::on_tableView_YiZhuLieBiao_doubleClicked(const QModelIndex&)
{
    accept();
}

namespace {

TXuanZeQiChaKou<TDengLuHuiHua*, const int&, QVariant*, const bool&, QWidget*> yiZhuXuanZeQi;

} // namespace

void TYiZhuXuanZe::SheZhiYiZhuXuanZeQi(const TYiZhuXuanZeQi& picker)
{
    yiZhuXuanZeQi.SheZhi(picker);
}

int TYiZhuXuanZe::XuanZeYiZhu(TDengLuHuiHua* login, const int& bingRenSN, QVariant* holder, const bool& jinWeiShouFei,
                              QWidget* parent)
{
    return yiZhuXuanZeQi.QiDong(holder, login, bingRenSN, holder, jinWeiShouFei, parent);
}
