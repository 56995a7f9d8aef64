#include "TLiuLanJiWangJiuZhen.h"
#include "ui_TLiuLanJiWangJiuZhen.h"

#include "Glo_ZhuanHuan.h"
#include "RiZhiXuanZeGongYong.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QItemSelectionModel>
#include <QSqlRecord>

namespace {

TBiaoGeLieShuXing jiWangYinCang(const QString& caption, int kind = 0, const QString& format = QString())
{
    return Glo_BiaoGeLie(caption, kind, format, true);
}

const QString jiWangShiJian = QStringLiteral("yyyy-MM-dd HH:mm");

// Runs the statement into the model (created on first use) and gives it to the view.
// The statement binds its number at :SN.
TJinCouMoXing* jiWangZhiXing(TJinCouMoXing* model, QObject* owner, const QString& sql, const int sn)
{
    if (!model)
        model = new TJinCouMoXing(owner);
    TDuQu::DuRuMoXing(model, sql, {{QStringLiteral(":SN"), sn}});
    return model;
}

} // namespace

TLiuLanJiWangJiuZhen::TLiuLanJiWangJiuZhen(TDengLuHuiHua* dengLuHuiHua, const int& bingRenSN,
                                           const QString& xingMing, const QString& xingBie,
                                           const QDateTime& chuShengRiQi, const QString& tongXunDiZhi,
                                           const bool& yiZhuZaiQian, QWidget* parent)
    : GLO_ChuangKou_TanChuang(parent)
    , ui(new Ui::TLiuLanJiWangJiuZhen)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_BingRenSN(bingRenSN)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Popup | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);

    setWindowTitle(QString());
    for (QWidget* line : {ui->line_V1, ui->line_V2, ui->line_H1, ui->line_H2})
        line->setStyleSheet(QStringLiteral("background-color: rgb(85, 0, 255);"));
    ui->tabWidget->setTabText(0, tr("既往处方医嘱"));
    ui->tabWidget->setTabText(1, tr("既往门诊日志"));
    ui->tabWidget->setCurrentIndex(yiZhuZaiQian ? 0 : 1);

    ui->label_XingMing->setText(xingMing);
    ui->label_XingBie->setText(xingBie);
    ui->label_NianLing->setText(Glo_NianLingWenBen(chuShengRiQi));
    ui->label_TongXunDiZhi->setText(tongXunDiZhi);

    m_YiZhuSQL = QStringLiteral(
        "SELECT A.BINGRENSN, A.YIZHUZHESN, A.YONGYAOYIZHU, A.SHOUFEIBIAOZHI, A.YIZHUSHIJIAN, B.USERNAME,"
        " A.YONGYAOLEIXING, A.LINCHUANGZHENDUAN, A.ICDBIANMA, A.YIZHUJILUSN, C.YAOPINCAILIAOCHUKU, A.SHIFOUDAIBAN"
        " FROM G_YIZHU_A1 A LEFT JOIN G_AE01_A1 B ON A.YIZHUZHESN=B.USERSN"
        " LEFT JOIN G_AE23_A1 C ON A.SHOUFEIDANJUHAO = C.SHOUFEIDANJUHAO");
    m_MingXiSQL = QStringLiteral(
        "SELECT YIZHUJILUSN, MINGXIJILUSN, MLSN, FENLEI, SHIFOUZIBEI, MC, YONGLIANG, DW, GG, DANJIA_K2, PINDU,"
        " TIANSHU, YONGFA, CAOYAOPAOZHI, LINCHUANGYONGLIANG, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZHENGDAN,"
        " ZHENGDANLEIXINGSN FROM G_YIZHU_A2");
    m_RiZhiSQL = QStringLiteral(
        "SELECT A.SHIFOUDAIBAN, A.SHIFOUZHONGYI, A.MENZHENSHIJIAN, B.USERNAME AS SHUXIEZHE, A.MENZHENZHENDUAN,"
        " A.MENZHENJILUSN, C.USERNAME AS SHENQIANZHE, A.SHENQIANSHIJIAN, A.ICDBIANMA, A.SHUXIEZHESN, A.BINGRENSN,"
        " A.MENZHENLEIXING, A.CHUZHENFUZHEN, A.FABINGSHIJIAN, A.ZHILIAOXIAOGUO, A.ZHUSHU, A.BINGSHI, A.TIGEJIANCHA,"
        " A.FUZHUJIANCHA, A.MENZHENCHULI, A.TIWEN, A.XUEYA1, A.XUEYA2, A.XUETANG, A.TIZHONG, A.MENZHENYIZHU,"
        " A.SHUXIESHIJIAN, A.SHENQIANZHESN, A.BIANZHENGFENXI FROM G_MR_A1 A"
        " LEFT JOIN G_AE01_A1 B ON A.SHUXIEZHESN=B.USERSN LEFT JOIN G_AE01_A1 C ON A.SHENQIANZHESN=C.USERSN");

    m_YiZhu = jiWangZhiXing(m_YiZhu, this, m_YiZhuSQL + QStringLiteral(" WHERE A.BINGRENSN = :SN ORDER BY A.YIZHUSHIJIAN DESC "),
                            m_BingRenSN);
    ui->tableView_YiZhuLieBiao->reset();
    ui->tableView_YiZhuLieBiao->setModel(m_YiZhu);
    connect(ui->tableView_YiZhuLieBiao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TLiuLanJiWangJiuZhen::YiZhuLieBiao_currentRowChanged);
    Glo_SheZhiBiaoGeLie(ui->tableView_YiZhuLieBiao,
                        {jiWangYinCang(QStringLiteral("BINGRENSN")), jiWangYinCang(QStringLiteral("YIZHUZHESN")),
                         jiWangYinCang(QStringLiteral("YONGYAOYIZHU")), jiWangYinCang(tr("收费"), 1),
                         Glo_BiaoGeLie(tr("开单时间"), 2, jiWangShiJian), Glo_BiaoGeLie(tr("处方者")),
                         jiWangYinCang(tr("用药类型")), Glo_BiaoGeLie(tr("临床诊断")), jiWangYinCang(tr("诊断ICD编码")),
                         Glo_BiaoGeLie(tr("处方ID")), jiWangYinCang(tr("药材出库")), jiWangYinCang(tr("待办"))});
    ui->tableView_YiZhuLieBiao->resizeColumnsToContents();
    if (m_YiZhu->rowCount() > 0)
        ui->tableView_YiZhuLieBiao->selectRow(0);

    m_RiZhi = jiWangZhiXing(m_RiZhi, this,
                            m_RiZhiSQL + QStringLiteral(" WHERE A.BINGRENSN = :SN ORDER BY A.MENZHENSHIJIAN DESC "),
                            m_BingRenSN);
    ui->tableView_MenZhenRiZhiLieBiao->reset();
    ui->tableView_MenZhenRiZhiLieBiao->setModel(m_RiZhi);
    connect(ui->tableView_MenZhenRiZhiLieBiao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TLiuLanJiWangJiuZhen::Cao_RiZhiLieBiao_currentRowChanged);
    QList<TBiaoGeLieShuXing> riZhiLie{jiWangYinCang(tr("待办")),
                                      Glo_BiaoGeLie(tr("类"), 1, QStringLiteral("中|西")),
                                      Glo_BiaoGeLie(tr("就诊时间"), 2, jiWangShiJian),
                                      Glo_BiaoGeLie(tr("门诊医师")),
                                      Glo_BiaoGeLie(tr("门诊诊断")),
                                      Glo_BiaoGeLie(tr("门诊日志ID")),
                                      jiWangYinCang(tr("审签者")),
                                      jiWangYinCang(tr("审签时间")),
                                      jiWangYinCang(tr("疾病ICD编码"))};
    for (const char* column : {"SHUXIEZHESN", "BINGRENSN", "MENZHENLEIXING", "CHUZHENFUZHEN", "FABINGSHIJIAN",
                               "ZHILIAOXIAOGUO", "ZHUSHU", "BINGSHI", "TIGEJIANCHA", "FUZHUJIANCHA", "MENZHENCHULI",
                               "TIWEN", "XUEYA1", "XUEYA2", "XUETANG", "TIZHONG", "MENZHENYIZHU", "SHUXIESHIJIAN",
                               "SHENQIANZHESN", "BIANZHENGFENXI"})
        riZhiLie << jiWangYinCang(QLatin1String(column));
    Glo_SheZhiBiaoGeLie(ui->tableView_MenZhenRiZhiLieBiao, riZhiLie);
    ui->tableView_MenZhenRiZhiLieBiao->resizeColumnsToContents();
    if (m_RiZhi->rowCount() > 0)
        ui->tableView_MenZhenRiZhiLieBiao->selectRow(0);
}

TLiuLanJiWangJiuZhen::~TLiuLanJiWangJiuZhen()
{
    delete ui;
}

void TLiuLanJiWangJiuZhen::YiZhuLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    const int yiZhuSN = m_YiZhu->record(current.row()).value(QStringLiteral("YIZHUJILUSN")).toInt();
    m_MingXi = jiWangZhiXing(m_MingXi, this,
                             m_MingXiSQL
                                 + QStringLiteral(" WHERE YIZHUJILUSN = :SN ORDER BY FENLEI ASC,FENZUDADANHAO ASC, ZUNEIPAIXUHAO ASC "),
                             yiZhuSN);
    ui->tableView_YiZhuMingXi->reset();
    ui->tableView_YiZhuMingXi->setModel(m_MingXi);
    Glo_SheZhiBiaoGeLie(
        ui->tableView_YiZhuMingXi,
        {jiWangYinCang(QStringLiteral("YIZHUJILUSN")), jiWangYinCang(QStringLiteral("MINGXIJILUSN")),
         jiWangYinCang(QStringLiteral("MLSN")), Glo_BiaoGeLie(tr("分类")), Glo_BiaoGeLie(tr("自备"), 1), Glo_BiaoGeLie(tr("名称")),
         Glo_BiaoGeLie(tr("用量")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("单价"), 3, QStringLiteral("%0.3f")),
         Glo_BiaoGeLie(tr("频度")), Glo_BiaoGeLie(tr("天(副)数")), Glo_BiaoGeLie(tr("用法")), Glo_BiaoGeLie(tr("炮制")),
         Glo_BiaoGeLie(tr("临床用量")), jiWangYinCang(QStringLiteral("FENZUDADANHAO")),
         jiWangYinCang(QStringLiteral("ZUNEIPAIXUHAO")), jiWangYinCang(QStringLiteral("SHIFOUZHENGDAN")),
         jiWangYinCang(QStringLiteral("ZHENGDANLEIXINGSN"))});
    ui->tableView_YiZhuMingXi->resizeColumnsToContents();
}

void TLiuLanJiWangJiuZhen::Cao_RiZhiLieBiao_currentRowChanged(const QModelIndex&, const QModelIndex&)
{
    ui->textEdit_MenZhenRiZhi_NeiRong->clear();
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_MenZhenRiZhiLieBiao);
    if (r.isEmpty())
        return;
    ui->textEdit_MenZhenRiZhi_NeiRong->setPlainText(RiZhi_NeiRongWenBen(r));
}
