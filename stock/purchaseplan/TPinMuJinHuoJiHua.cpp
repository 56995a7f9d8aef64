#include "TPinMuJinHuoJiHua.h"
#include "ui_TPinMuJinHuoJiHua.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TMemTable.h"
#include "TShuJuDaoChu.h"

#include <QHash>
#include <QSqlQuery>

TPinMuJinHuoJiHua* Glo_PinMuJinHuoJiHua_ShiLi = nullptr;

namespace {

const char* const kJiHuaBiao =
    "CREATE TABLE MEM_TB (MLSN INTEGER PRIMARY KEY, MC varchar (100) not null, GG varchar (50), DW varchar (50),"
    " SHENGYUSHULIANG integer, DJ_JJ decimal (9, 3), DJ_SJ decimal (9, 3), LB_3MDLB varchar (50),"
    " JX varchar (50), SCDWDZ varchar (50), YPSFJY BOOLEAN, JJ_Max decimal (9, 3), JJ_Min decimal (9, 3),"
    " JJ_Avg decimal (9, 3), HeJiJinHuoLiang integer, HeJiChuKuLiang integer)";

const char* const kJiHuaChaXun =
    "SELECT YPSFJY, LB_3MDLB, MLSN, MC, GG, JX, DW, SCDWDZ, SHENGYUSHULIANG, DJ_SJ, JJ_MAX, JJ_MIN, JJ_AVG,"
    " HEJIJINHUOLIANG, HEJICHUKULIANG, DJ_JJ FROM MEM_TB";

// Candidates: stock at or below the alarm quantity, moved in the window.
const char* const kHouXuanPinMu =
    "SELECT A.MLSN, A.LB_3MDLB, A.MC, A.GG, A.DW, A.DJ_JJ, A.DJ_SJ, A.SCDWDZ, A.JX, A.YPSFJY, A.KCSL"
    " FROM G_3MMX A WHERE NOT A.ISLOCKED AND A.KCSL <= A.YPSLBJ AND A.LB_3MDLB IN (:SQL1, :SQL2, :SQL3, :SQL4)"
    " AND A.MLSN IN (SELECT DISTINCT D.MLSN FROM G_KC_C1 C INNER JOIN G_KC_C2 D ON C.CHUKUDANJUHAO = D.CHUKUDANJUHAO"
    " WHERE C.HUAJIASHIJIAN >= :SQLDt1 AND C.HUAJIASHIJIAN <= :SQLDt2"
    " UNION SELECT DISTINCT D.MLSN FROM G_KC_R1 C INNER JOIN G_KC_R2 D ON C.RUKUDANJUHAO = D.RUKUDANJUHAO"
    " WHERE C.RUKUSHIJIAN >= :SQLDt3 AND C.RUKUSHIJIAN <= :SQLDt4)";

const char* const kJinHuoTongJi =
    "SELECT D.MLSN, MAX(D.JJ) AS JJ_MAX, MIN(D.JJ) AS JJ_MIN, AVG(D.JJ) AS JJ_AVG, SUM(D.RUKUSHULIANG) AS HJSL"
    " FROM G_KC_R1 C INNER JOIN G_KC_R2 D ON C.RUKUDANJUHAO = D.RUKUDANJUHAO"
    " WHERE C.RUKUSHIJIAN >= :SQLDt1 AND C.RUKUSHIJIAN <= :SQLDt2 GROUP BY D.MLSN";

const char* const kChuKuTongJi =
    "SELECT D.MLSN, SUM(D.SL) AS HJSL FROM G_KC_C1 C INNER JOIN G_KC_C2 D ON C.CHUKUDANJUHAO = D.CHUKUDANJUHAO"
    " WHERE C.HUAJIASHIJIAN >= :SQLDt1 AND C.HUAJIASHIJIAN <= :SQLDt2 GROUP BY D.MLSN";

// From 00:00 of the day `months` x 30 days before the server date through
// the end of the server date.
QPair<QDateTime, QDateTime> chuangKou(const QDateTime& now, int months)
{
    return {Glo_RiKaiShi(now.addDays(-30LL * months)), Glo_RiJieShu(now)};
}

} // namespace

TPinMuJinHuoJiHua::TPinMuJinHuoJiHua(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TPinMuJinHuoJiHua)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JiHuaChaXun(QLatin1String(kJiHuaChaXun))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    m_JiHuaBiao = new TMemTable(QLatin1String(kJiHuaBiao), QStringLiteral("MEM_TB"), this);
    m_JiHuaBiao->DaKai();
    m_MoXing = new TJinCouMoXing(this);
}

TPinMuJinHuoJiHua::~TPinMuJinHuoJiHua()
{
    if (Glo_PinMuJinHuoJiHua_ShiLi == this)
        Glo_PinMuJinHuoJiHua_ShiLi = nullptr;
    delete ui;
}

void TPinMuJinHuoJiHua::on_pushButton_ShengChengJiHua_clicked()
{
    QList<QVariantList> candidates;
    QHash<int, QVariantList> in;
    QHash<int, qint64> out;
    try {
        const QDateTime now = dm()->HuoQuFuWuQiShiJian();
        if (!now.isValid())
            throw TFireBirdDataModule::ShangCiCuoWu();
        const auto activity = chuangKou(now, ui->spinBox_XianShiYueShu->value());
        candidates = dm()->DuQu(QLatin1String(kHouXuanPinMu),
                                {{QStringLiteral(":SQL1"), RivaZedIre::KuCunLeiBie_XiYao},
                                 {QStringLiteral(":SQL2"), RivaZedIre::KuCunLeiBie_CaoYao},
                                 {QStringLiteral(":SQL3"), RivaZedIre::KuCunLeiBie_ChengYao},
                                 {QStringLiteral(":SQL4"), RivaZedIre::KuCunLeiBie_WeiCai},
                                 {QStringLiteral(":SQLDt1"), activity.first},
                                 {QStringLiteral(":SQLDt2"), activity.second},
                                 {QStringLiteral(":SQLDt3"), activity.first},
                                 {QStringLiteral(":SQLDt4"), activity.second}});
        const auto statistics = chuangKou(now, ui->spinBox_CanKaoYueShu->value());
        const QVariantMap period{{QStringLiteral(":SQLDt1"), statistics.first},
                                 {QStringLiteral(":SQLDt2"), statistics.second}};
        for (const QVariantList& row : dm()->DuQu(QLatin1String(kJinHuoTongJi), period))
            in.insert(row.value(0).toInt(), row);
        for (const QVariantList& row : dm()->DuQu(QLatin1String(kChuKuTongJi), period))
            out.insert(row.value(0).toInt(), row.value(1).toLongLong());
    } catch (const TShuJuCuoWu& error) {
        // An empty plan would read as "nothing to order".
        m_JiHuaBiao->QingKong();
        m_MoXing->clear();
        Glo_TiShi_ShangCiShiBai(tr("进货计划生成失败:"), error, this);
        return;
    }

    m_JiHuaBiao->QingKong();
    QSqlQuery insert(m_JiHuaBiao->ShuJuKu());
    insert.prepare(QStringLiteral(
        "INSERT INTO MEM_TB (MLSN, MC, GG, DW, SHENGYUSHULIANG, DJ_JJ, DJ_SJ, LB_3MDLB, JX, SCDWDZ, YPSFJY, JJ_MAX, "
        "JJ_MIN, JJ_AVG, HEJIJINHUOLIANG, HEJICHUKULIANG) VALUES (:MLSN, :MC, :GG, :DW, :SHENGYUSHULIANG, :DJ_JJ, "
        ":DJ_SJ, :LB_3MDLB, :JX, :SCDWDZ, :YPSFJY, :JJ_MAX, :JJ_MIN, :JJ_AVG, :HEJIJINHUOLIANG, :HEJICHUKULIANG)"));
    for (const QVariantList& c : candidates) {
        const int mlsn = c.value(0).toInt();
        insert.bindValue(QStringLiteral(":MLSN"), mlsn);
        insert.bindValue(QStringLiteral(":LB_3MDLB"), c.value(1));
        insert.bindValue(QStringLiteral(":MC"), c.value(2).toString());
        insert.bindValue(QStringLiteral(":GG"), c.value(3));
        insert.bindValue(QStringLiteral(":DW"), c.value(4));
        insert.bindValue(QStringLiteral(":DJ_JJ"), c.value(5).toDouble());
        insert.bindValue(QStringLiteral(":DJ_SJ"), c.value(6).toDouble());
        insert.bindValue(QStringLiteral(":SCDWDZ"), c.value(7));
        insert.bindValue(QStringLiteral(":JX"), c.value(8));
        insert.bindValue(QStringLiteral(":YPSFJY"), c.value(9).toBool());
        insert.bindValue(QStringLiteral(":SHENGYUSHULIANG"), c.value(10).toLongLong());
        const QVariantList s = in.value(mlsn);
        insert.bindValue(QStringLiteral(":JJ_MAX"), s.isEmpty() ? 0.0 : s.value(1).toDouble());
        insert.bindValue(QStringLiteral(":JJ_MIN"), s.isEmpty() ? 0.0 : s.value(2).toDouble());
        insert.bindValue(QStringLiteral(":JJ_AVG"), s.isEmpty() ? 0.0 : s.value(3).toDouble());
        insert.bindValue(QStringLiteral(":HEJIJINHUOLIANG"), s.isEmpty() ? 0LL : s.value(4).toLongLong());
        insert.bindValue(QStringLiteral(":HEJICHUKULIANG"), out.value(mlsn, 0));
        insert.exec();
    }
    insert.clear();

    m_JiHuaBiao->DuRuMoXing(m_MoXing, m_JiHuaChaXun);
    SheZhiJiHuaLie();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_JinHuoJiHua->selectRow(0);
        ui->tableView_JinHuoJiHua->setFocus(Qt::OtherFocusReason);
    }
}

void TPinMuJinHuoJiHua::SheZhiJiHuaLie()
{
    if (!m_MoXing)
        return;
    const QString danJia = QStringLiteral("%0.3f");
    ui->tableView_JinHuoJiHua->reset();
    ui->tableView_JinHuoJiHua->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_JinHuoJiHua,
                        {{tr("基药"), 0, false, 1, {}},
                         {tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                         {tr("目录ID"), 0, false, 0, {}},
                         {tr("名称"), 0, false, 0, {}},
                         {tr("规格"), 0, false, 0, {}},
                         {tr("剂型"), 0, false, 0, {}},
                         {tr("单位"), 0, false, 0, {}},
                         {tr("生产单位"), 0, false, 0, {}},
                         {tr("库存数量"), 0, false, 0, {}},
                         {tr("售价"), 0, false, 3, danJia},
                         {tr("最高进价"), 0, false, 3, danJia},
                         {tr("最低进价"), 0, false, 3, danJia},
                         {tr("平均进价"), 0, false, 3, danJia},
                         {tr("期间进货量"), 0, false, 0, {}},
                         {tr("期间出库量"), 0, false, 0, {}},
                         {QStringLiteral("DJ_JJ"), 0, true, 0, {}}});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_JinHuoJiHua,
                         {QStringLiteral("JJ_MAX"), QStringLiteral("JJ_MIN"), QStringLiteral("JJ_AVG")});
    ui->tableView_JinHuoJiHua->resizeColumnsToContents();
}

void TPinMuJinHuoJiHua::on_pushButton_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_DaoChuDianZiBiao, ui->tableView_JinHuoJiHua, this);
}

void TPinMuJinHuoJiHua::on_pushButton_TuiChu_clicked()
{
    close();
}
