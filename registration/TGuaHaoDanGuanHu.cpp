#include "TGuaHaoDanGuanHu.h"
#include "ui_TGuaHaoDanGuanHu.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"
#include "TShuRu.h"

#include <QSqlRecord>

#include <memory>

TGuaHaoDanGuanHu* Glo_GuaHaoDanGuanHu_ShiLi = nullptr;

namespace {

const QString RiQiShiJian = QStringLiteral("yyyy-MM-dd HH:mm");

// The first nine columns, the same in the three lists.
QList<TBiaoGeLieShuXing> qianJiuLie()
{
    return {Glo_BiaoGeLie(TGuaHaoDanGuanHu::tr("单据ID")),
            Glo_BiaoGeLie(TGuaHaoDanGuanHu::tr("办理时间"), 2, RiQiShiJian),
            Glo_BiaoGeLie(TGuaHaoDanGuanHu::tr("人员ID")),
            Glo_BiaoGeLie(TGuaHaoDanGuanHu::tr("姓名")),
            Glo_BiaoGeLie(TGuaHaoDanGuanHu::tr("性别")),
            Glo_BiaoGeLie(TGuaHaoDanGuanHu::tr("预约时间"), 2, QStringLiteral("yyyy-MM-dd")),
            Glo_BiaoGeLie(TGuaHaoDanGuanHu::tr("挂号单排序号")),
            Glo_BiaoGeLie(TGuaHaoDanGuanHu::tr("挂号诊查费项目")),
            Glo_BiaoGeLie(TGuaHaoDanGuanHu::tr("挂号费"), 3, QStringLiteral("%.2f"))};
}

QList<TBiaoGeLieShuXing> yinCangHouWu()
{
    return {Glo_YinCangLie(QStringLiteral("YUYUEYISHENGSN")), Glo_YinCangLie(QStringLiteral("YUYUEKESHISN")),
            Glo_YinCangLie(QStringLiteral("JIUZHENSHUNXUHAO")), Glo_YinCangLie(QStringLiteral("JIUZHENYOUXIANJIBIE")),
            Glo_YinCangLie(QStringLiteral("JIUZHENSHIJIANDUAN"))};
}

} // namespace

TGuaHaoDanGuanHu::TGuaHaoDanGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TGuaHaoDanGuanHu)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    ui->tabWidget->setTabText(0, tr("未接诊挂号单"));
    ui->tabWidget->setTabText(1, tr("已接诊挂号单"));
    ui->tabWidget->setTabText(2, tr("已退号挂号单"));
    ui->tabWidget->setCurrentIndex(0);

    const QDate today = QDate::currentDate();
    for (QDateEdit* edit : {ui->dateEdit_Dt1_YiJieZhen, ui->dateEdit_Dt2_YiJieZhen, ui->dateEdit_Dt1_YiTuiHao,
                            ui->dateEdit_Dt2_YiTuiHao})
        edit->setDate(today);
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1_YiJieZhen, ui->dateEdit_Dt2_YiJieZhen, this);
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1_YiTuiHao, ui->dateEdit_Dt2_YiTuiHao, this);

    m_SQL_WeiJieZhen = QStringLiteral(
        "SELECT             A.DANJUHAO , A.CAOZUOSHIJIAN, A.BINGRENSN,  B.AAC003, B.XB ,             A.YUYUESHIJIAN , "
        "COALESCE(IIF(A.YUYUEKESHISN <=0,C.GUAHAODANQIANZHUI,D.GUAHAODANQIANZHUI),'') || A.JIUZHENSHIJIANDUAN "
        "||A.JIUZHEnYOUXIANJIBIE || A.JIUZHENSHUNXUHAO AS BH,             E.MC, A.YINGSHOUJINE, C.USERNAME AS "
        "YUYUEYISHENGXINGMING, D.DEPTNAME AS YUYUEKESHIMINGCHENG , A.DAYINCISHU,A.ZUIHOUDAYINSHIJIAN,             "
        "A.YUYUEBEIZHU,             A.YUYUEYISHENGSN, A.YUYUEKESHISN, A.JIUZHENSHUNXUHAO, A.JIUZHENYOUXIANJIBIE, "
        "A.JIUZHENSHIJIANDUAN             FROM G_GUAHAO_A1 A             LEFT JOIN G_JCXXB B ON A.BINGRENSN = "
        "B.AAC001             LEFT JOIN G_AE01_A1 C  ON A.YUYUEYISHENGSN = C.USERSN             LEFT JOIN G_AE02_A1 "
        "D ON A.YUYUEKESHISN =D.DEPTSN             LEFT JOIN G_3MMX E ON A.SHOUFEIXIANGMU_3MLSN = E.MLSN             "
        "ORDER BY A.DANJUHAO DESC  ");
    m_SQL_YiJieZhen = QStringLiteral(
        "SELECT             A.DANJUHAO , A.CAOZUOSHIJIAN, A.BINGRENSN, B.AAC003, B.XB , A.YUYUESHIJIAN ,             "
        "COALESCE(IIF(A.YUYUEKESHISN <=0,C.GUAHAODANQIANZHUI,D.GUAHAODANQIANZHUI),'') || A.JIUZHENSHIJIANDUAN || "
        "A.JIUZHEnYOUXIANJIBIE || A.JIUZHENSHUNXUHAO AS BH,             E.MC,A.YINGSHOUJINE,A.DAYINCISHU,"
        "A.ZUIHOUDAYINSHIJIAN,C.USERNAME AS YUYUEYISHENGXINGMING, D.DEPTNAME AS YUYUEKESHIMINGCHENG ,             "
        "A.JIEZHENSHIJIAN,F.USERNAME AS JIEZHENYISHENGXINGMING,A.YUYUEBEIZHU,             A.YUYUEYISHENGSN, "
        "A.YUYUEKESHISN,  A.JIUZHENSHUNXUHAO, A.JIUZHENYOUXIANJIBIE, A.JIUZHENSHIJIANDUAN, A.JIEZHENYISHENGSN             "
        "FROM G_GUAHAO_A2 A             LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001             LEFT JOIN "
        "G_AE01_A1 C  ON A.YUYUEYISHENGSN = C.USERSN             LEFT JOIN G_AE02_A1 D ON A.YUYUEKESHISN =D.DEPTSN "
        "            LEFT JOIN G_3MMX E ON A.SHOUFEIXIANGMU_3MLSN = E.MLSN             LEFT JOIN G_AE01_A1 F  ON "
        "A.JIEZHENYISHENGSN = F.USERSN             WHERE NOT A.SHIFOUTUIHAO             AND A.JIEZHENSHIJIAN >= "
        ":SQLJIEZHENSHIJIAN1 AND A.JIEZHENSHIJIAN <= :SQLJIEZHENSHIJIAN2 ORDER BY A.DANJUHAO DESC ");
    m_SQL_YiTuiHao = QStringLiteral(
        "SELECT             A.DANJUHAO , A.CAOZUOSHIJIAN, A.BINGRENSN, B.AAC003, B.XB ,A.YUYUESHIJIAN ,             "
        "COALESCE(IIF(A.YUYUEKESHISN <=0,C.GUAHAODANQIANZHUI,D.GUAHAODANQIANZHUI),'') || A.JIUZHENSHIJIANDUAN || "
        "A.JIUZHEnYOUXIANJIBIE || A.JIUZHENSHUNXUHAO AS BH ,             E.MC,A.YINGSHOUJINE,C.USERNAME AS "
        "YUYUEYISHENGXINGMING, D.DEPTNAME AS YUYUEKESHIMINGCHENG ,A.DAYINCISHU,A.ZUIHOUDAYINSHIJIAN,             "
        "A.TUIHAOSHIJIAN,F.USERNAME AS TUIHAOZHEXINGMING,A.TUIHAOBEIZHUXINXI, A.YUYUEBEIZHU,             "
        "A.YUYUEYISHENGSN, A.YUYUEKESHISN, A.JIUZHENSHUNXUHAO, A.JIUZHENYOUXIANJIBIE, A.JIUZHENSHIJIANDUAN              "
        "FROM G_GUAHAO_A2 A             LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001             LEFT JOIN "
        "G_AE01_A1 C  ON A.YUYUEYISHENGSN = C.USERSN             LEFT JOIN G_AE02_A1 D ON A.YUYUEKESHISN =D.DEPTSN "
        "            LEFT JOIN G_3MMX E ON A.SHOUFEIXIANGMU_3MLSN = E.MLSN             LEFT JOIN G_AE01_A1 F  ON "
        "A.TUIHAOZHESN = F.USERSN             WHERE A.SHIFOUTUIHAO AND A.TUIHAOSHIJIAN >= :SQLTUIHAOSHIJIAN1 AND  "
        "A.TUIHAOSHIJIAN <= :SQLTUIHAOSHIJIAN2 ");
    m_MoXing_WeiJieZhen = new TJinCouMoXing(this);
    m_MoXing_YiJieZhen = new TJinCouMoXing(this);
    m_MoXing_YiTuiHao = new TJinCouMoXing(this);
}

TGuaHaoDanGuanHu::~TGuaHaoDanGuanHu()
{
    if (Glo_GuaHaoDanGuanHu_ShiLi == this)
        Glo_GuaHaoDanGuanHu_ShiLi = nullptr;
    delete ui;
}

void TGuaHaoDanGuanHu::XuanZhongShouHang(QTableView* view, TJinCouMoXing* model)
{
    if (model->rowCount() < 1)
        return;
    view->selectRow(0);
    view->setFocus();
}

void TGuaHaoDanGuanHu::SheZhiLie_WeiJieZhen()
{
    QList<TBiaoGeLieShuXing> columns = qianJiuLie();
    columns << Glo_BiaoGeLie(tr("预约医生")) << Glo_BiaoGeLie(tr("预约科室")) << Glo_BiaoGeLie(tr("打单次数"))
            << Glo_BiaoGeLie(tr("最后打单时间"), 2, RiQiShiJian) << Glo_BiaoGeLie(tr("预约备注")) << yinCangHouWu();
    QianTai_SheZhiLie(ui->tableView_WeiJieZhen, m_MoXing_WeiJieZhen, columns);
}

void TGuaHaoDanGuanHu::SheZhiLie_YiJieZhen()
{
    QList<TBiaoGeLieShuXing> columns = qianJiuLie();
    columns << Glo_BiaoGeLie(tr("打单次数")) << Glo_BiaoGeLie(tr("最后打单时间"), 2, RiQiShiJian) << Glo_BiaoGeLie(tr("预约医生"))
            << Glo_BiaoGeLie(tr("预约科室")) << Glo_BiaoGeLie(tr("接诊时间"), 2, RiQiShiJian) << Glo_BiaoGeLie(tr("接诊医生"))
            << Glo_BiaoGeLie(tr("预约备注")) << yinCangHouWu() << Glo_YinCangLie(QStringLiteral("JIEZHENYISHENGSN"));
    QianTai_SheZhiLie(ui->tableView_YiJieZhen, m_MoXing_YiJieZhen, columns);
}

void TGuaHaoDanGuanHu::SheZhiLie_YiTuiHao()
{
    QList<TBiaoGeLieShuXing> columns = qianJiuLie();
    columns << Glo_BiaoGeLie(tr("预约医生")) << Glo_BiaoGeLie(tr("预约科室")) << Glo_BiaoGeLie(tr("打单次数"))
            << Glo_BiaoGeLie(tr("最后打单时间"), 2, RiQiShiJian) << Glo_BiaoGeLie(tr("退号时间"), 2, RiQiShiJian) << Glo_BiaoGeLie(tr("退号者"))
            << Glo_BiaoGeLie(tr("退号备注")) << Glo_BiaoGeLie(tr("预约备注"), 0, QString(), true) << yinCangHouWu();
    QianTai_SheZhiLie(ui->tableView_YiTuiHao, m_MoXing_YiTuiHao, columns);
}

void TGuaHaoDanGuanHu::on_pushButton_TuiChu_clicked()
{
    close();
}

void TGuaHaoDanGuanHu::on_pushButton_WeiJieZhen_ChaXun_clicked()
{
    QianTai_ZhiXing(m_MoXing_WeiJieZhen, {m_SQL_WeiJieZhen, {}});
    SheZhiLie_WeiJieZhen();
    XuanZhongShouHang(ui->tableView_WeiJieZhen, m_MoXing_WeiJieZhen);
}

void TGuaHaoDanGuanHu::on_pushButton_YiJieZhen_ChaXun_clicked()
{
    QianTai_ZhiXing(m_MoXing_YiJieZhen,
                    {m_SQL_YiJieZhen,
                     {{QStringLiteral(":SQLJIEZHENSHIJIAN1"), Glo_RiKaiShi(ui->dateEdit_Dt1_YiJieZhen->date())},
                      {QStringLiteral(":SQLJIEZHENSHIJIAN2"), Glo_RiJieShu(ui->dateEdit_Dt2_YiJieZhen->date())}}});
    SheZhiLie_YiJieZhen();
    XuanZhongShouHang(ui->tableView_YiJieZhen, m_MoXing_YiJieZhen);
}

void TGuaHaoDanGuanHu::on_pushButton_YiTuiHao_ChaXun_clicked()
{
    QianTai_ZhiXing(m_MoXing_YiTuiHao,
                    {m_SQL_YiTuiHao,
                     {{QStringLiteral(":SQLTUIHAOSHIJIAN1"), Glo_RiKaiShi(ui->dateEdit_Dt1_YiTuiHao->date())},
                      {QStringLiteral(":SQLTUIHAOSHIJIAN2"), Glo_RiJieShu(ui->dateEdit_Dt2_YiTuiHao->date())}}});
    SheZhiLie_YiTuiHao();
    XuanZhongShouHang(ui->tableView_YiTuiHao, m_MoXing_YiTuiHao);
}

void TGuaHaoDanGuanHu::on_pushButton_WeiJieZhen_TuiGuaHaoDan_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_WeiJieZhen);
    if (record.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(tr("确认将该挂号单退号吗?\n姓名:%1       性别:%2\n挂号单排序号:%3")
                              .arg(record.value(QStringLiteral("AAC003")).toString(),
                                   record.value(QStringLiteral("XB")).toString(),
                                   record.value(QStringLiteral("BH")).toString()),
                          this))
        return;
    // A cancelled note prompt cancels the slip with an empty note.
    QVariant note;
    Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), tr("输入退号备注信息"), &note, this);
    if (!dm()->TuiGuaHaoDan(record.value(QStringLiteral("DANJUHAO")).toInt(), *m_DengLuHuiHua, note.toString())) {
        Glo_TiShi_CuoWu(QianTai_ShiBaiWenBen(tr("退挂号单失败,重新查询再操作!")), this);
        return;
    }
    on_pushButton_WeiJieZhen_ChaXun_clicked();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TGuaHaoDanGuanHu::on_pushButton_YiJieZhen_HuiTuiJieZhen_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_YiJieZhen);
    if (record.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(tr("确认将这个已接诊号退给病人吗?之后病人可根据挂号单重新选择就诊.\n姓名:%1       性别:%2\n"
                             "挂号单排序号:%3")
                              .arg(record.value(QStringLiteral("AAC003")).toString(),
                                   record.value(QStringLiteral("XB")).toString(),
                                   record.value(QStringLiteral("BH")).toString()),
                          this))
        return;
    if (!dm()->HuiTuiJieZhen(record.value(QStringLiteral("DANJUHAO")).toInt())) {
        Glo_TiShi_CuoWu(QianTai_ShiBaiWenBen(tr("挂号单退病人错误!")), this);
        return;
    }
    on_pushButton_YiJieZhen_ChaXun_clicked();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TGuaHaoDanGuanHu::on_pushButton_WeiJieZhen_ChongDaGuaHaoDan_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_WeiJieZhen);
    if (record.isEmpty())
        return;
    const int slip = record.value(QStringLiteral("DANJUHAO")).toInt();
    // Counted before printing; a failed count does not stop the print.
    dm()->GengXinGuaHaoDanDaYin(slip, *m_DengLuHuiHua);
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_GuaHaoDan, slip, m_DengLuHuiHua, this);
}

void TGuaHaoDanGuanHu::on_pushButton_SheJiGuaHaoDan_clicked()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_GuaHaoDan, m_DengLuHuiHua, this);
}

void TGuaHaoDanGuanHu::on_pushButton_WeiJieZhen_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_WeiJieZhen_DaoChuDianZiBiao, ui->tableView_WeiJieZhen, this);
}

void TGuaHaoDanGuanHu::on_pushButton_YiJieZhen_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_YiJieZhen_DaoChuDianZiBiao, ui->tableView_YiJieZhen, this);
}

void TGuaHaoDanGuanHu::on_pushButton_YiTuiHao_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_YiTuiHao_DaoChuDianZiBiao, ui->tableView_YiTuiHao, this);
}
