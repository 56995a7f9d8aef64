#include "TYiZhuDanChaXunTongJi.h"
#include "ui_TYiZhuDanChaXunTongJi.h"

#include "ChaXunGongYong.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "SqlWenBen.h"
#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TJiLu8Lie.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"
#include "TShuJuKeShiHua.h"

#include <QMainWindow>
#include <QSqlRecord>

TYiZhuDanChaXunTongJi* Glo_YiZhuDanChaXunTongJi_ShiLi = nullptr;

namespace {

const char* const YiZhuTongJi_YiZhuDan =
    "SELECT M.YIZHUSHIJIAN, M.YIZHUJILUSN, M.SHOUFEIBIAOZHI, D.USERNAME, C.AAC001, C.XB, C.AAC003,"
    " N.JINE_K1, N.JINE_K2, M.LINCHUANGZHENDUAN, M.ICDBIANMA, M.YONGYAOYIZHU, C.LXDZ_TXDZ, M.YIZHUZHESN"
    " FROM G_YIZHU_A1 M"
    " LEFT JOIN (SELECT A.YIZHUJILUSN,"
    " SUM(B.YONGLIANG * B.PINDU * B.TIANSHU * B.DANJIA_K1) AS JINE_K1,"
    " SUM(B.YONGLIANG * B.PINDU * B.TIANSHU * B.DANJIA_K2) AS JINE_K2"
    " FROM G_YIZHU_A1 A INNER JOIN G_YIZHU_A2 B ON A.YIZHUJILUSN = B.YIZHUJILUSN"
    " WHERE (NOT A.SHIFOUDAIBAN) AND (NOT B.SHIFOUZIBEI)"
    " AND A.YIZHUSHIJIAN >= :SQLDt1 AND A.YIZHUSHIJIAN <= :SQLDt2 %1"
    " GROUP BY A.YIZHUJILUSN) N ON M.YIZHUJILUSN = N.YIZHUJILUSN"
    " LEFT JOIN G_JCXXB C ON M.BINGRENSN = C.AAC001"
    " LEFT JOIN G_AE01_A1 D ON M.YIZHUZHESN=D.USERSN"
    " WHERE (NOT M.SHIFOUDAIBAN) AND M.YIZHUSHIJIAN >= :SQLDt3 AND M.YIZHUSHIJIAN <= :SQLDt4 %2";

// A line's amounts (%1 before and %2 after the discount) are its shares of
// its order's amounts; an item's amount (%1 of the items) adds them up.
const char* const YiZhuTongJi_MingXi =
    "SELECT M.YIZHUSHIJIAN, M.YIZHUJILUSN, M.SHOUFEIBIAOZHI, C.AAC001, C.AAC003, C.XB, D.USERNAME,"
    " N.SHIFOUZIBEI, N.MC, N.GG, N.YONGLIANG * N.PINDU * N.TIANSHU AS SL, N.DW,"
    " %1 AS JINE_K1, %2 AS JINE_K2, N.YBLB, N.YPSFJY, N.YONGFA, M.YIZHUZHESN"
    " FROM G_YIZHU_A1 M INNER JOIN G_YIZHU_A2 N ON M.YIZHUJILUSN = N.YIZHUJILUSN"
    " LEFT JOIN G_JCXXB C ON M.BINGRENSN = C.AAC001"
    " LEFT JOIN G_AE01_A1 D ON M.YIZHUZHESN=D.USERSN"
    " WHERE (NOT M.SHIFOUDAIBAN) AND M.YIZHUSHIJIAN >= :SQLDt1 AND M.YIZHUSHIJIAN <= :SQLDt2";

const char* const YiZhuTongJi_XiangMuHuiZong =
    "SELECT MAX(K.LB_3MDLB) AS LB_3MDLB, MAX(L.MC) AS MC, MAX(L.GG) AS GG, MAX(L.DW) AS DW, COUNT(*) AS KDCS,"
    " AVG(L.DANJIA_K2) AS PJJG, SUM(L.SL) AS HJSL, SUM(L.JINE_K2) AS HJJE"
    " FROM (SELECT N.MLSN, N.MC, N.GG, N.DW, N.DANJIA_K2, N.YONGLIANG * N.PINDU * N.TIANSHU AS SL, %1 AS JINE_K2"
    " FROM G_YIZHU_A1 M INNER JOIN G_YIZHU_A2 N ON M.YIZHUJILUSN = N.YIZHUJILUSN"
    " WHERE (NOT M.SHIFOUDAIBAN) AND (NOT N.SHIFOUZIBEI)"
    " AND M.YIZHUSHIJIAN >= :SQLDt1 AND M.YIZHUSHIJIAN <= :SQLDt2 %2) L"
    " LEFT JOIN G_3MMX K ON L.MLSN = K.MLSN"
    " GROUP BY L.MLSN";

} // namespace

TYiZhuDanChaXunTongJi::TYiZhuDanChaXunTongJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYiZhuDanChaXunTongJi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("处方医嘱单统计"));
    ui->tabWidget->setTabText(1, tr("处方医嘱项目明细查询"));
    ui->tabWidget->setTabText(2, tr("处方医嘱项目汇总统计"));
    ui->tabWidget->setCurrentIndex(0);

    JiChuSQL_YiZhuDan = QString::fromUtf8(YiZhuTongJi_YiZhuDan);
    const auto share = [](const char* price) {
        return sql::orderLineShare(QStringLiteral("N"),
                                   QStringLiteral("%1.YONGLIANG * %1.PINDU * %1.TIANSHU * %1.") + QLatin1String(price));
    };
    JiChuSQL_MingXi = QString::fromUtf8(YiZhuTongJi_MingXi).arg(share("DANJIA_K1"), share("DANJIA_K2"));
    JiChuSQL_XiangMuHuiZong = QString::fromUtf8(YiZhuTongJi_XiangMuHuiZong).arg(share("DANJIA_K2"), QStringLiteral("%1"));
    MoXing_YiZhuDan = new TJinCouMoXing(this);
    MoXing_MingXi = new TJinCouMoXing(this);
    MoXing_XiangMuHuiZong = new TJinCouMoXing(this);

    ChaXun_RiQiFanWei(ui->dateEdit_Dt1_YiZhuDanJu, ui->dateEdit_Dt2_YiZhuDanJu, this);
    ChaXun_RiQiFanWei(ui->dateEdit_Dt1_MingXiXiangMuChaXun, ui->dateEdit_Dt2_MingXiXiangMuChaXun, this);
    ChaXun_RiQiFanWei(ui->dateEdit_Dt1_XiangMuHuiZong, ui->dateEdit_Dt2_XiangMuHuiZong, this);

    const QList<std::pair<QLineEdit*, QWidget*>> fields{
        {ui->lineEdit_YiZhuDanJu_BingRen, ui->pushButton_YiZhuDanJu_XuanZeBingRen},
        {ui->lineEdit_MingXi_BingRen, ui->pushButton_MingXi_XuanZeBingRen},
        {ui->lineEdit_MingXi_ZhiDingXiangMu, ui->pushButton_MingXi_XuanZeXiangMu},
        {ui->lineEdit_XiangMuHuiZong_BingRen, ui->pushButton_XiangMuHuiZong_XuanZeBingRen},
        {ui->lineEdit_XiangMuHuiZong_ZhiDingXiangMu, ui->pushButton_XiangMuHuiZong_XuanZeXiangMu}};
    for (const auto& field : fields) {
        XuanDing(field.first, false, -1, QString());
        Glo_FuJiaShuRuKuangAnNiu(field.first, field.second);
    }
    for (QComboBox* box : {ui->comboBox_YiZhuDanJu_ShouFeiBiaoZhi, ui->comboBox_MingXi_ShouFeiBiaoZhi,
                           ui->comboBox_MingXi_ShiFouJiYao, ui->comboBox_XiangMuHuiZong_ShouFeiBiaoZhi,
                           ui->comboBox_XiangMuHuiZong_ShiFouJiYao}) {
        box->blockSignals(true);
        box->addItems({tr("(全部)"), tr("是"), tr("否")});
        box->setCurrentIndex(0);
        box->blockSignals(false);
    }
    ChaXun_TianChongCaoZuoYuan(ui->comboBox_YiZhuDanJu_KaiDanYiSheng, TCaoZuoYuanFanWei::YiSheng, 100);
    ChaXun_TianChongCaoZuoYuan(ui->comboBox_MingXi_KaiDanYiSheng, TCaoZuoYuanFanWei::YiSheng, 200);
    ChaXun_TianChongCaoZuoYuan(ui->comboBox_XiangMuHuiZong_KaiDanYiSheng, TCaoZuoYuanFanWei::YiSheng, 200);
}

TYiZhuDanChaXunTongJi::~TYiZhuDanChaXunTongJi()
{
    if (Glo_YiZhuDanChaXunTongJi_ShiLi == this)
        Glo_YiZhuDanChaXunTongJi_ShiLi = nullptr;
    delete ui;
}

void TYiZhuDanChaXunTongJi::XuanDing(QLineEdit* edit, bool xuanDing, int sn, const QString& mingCheng)
{
    ChaXun_SheZhiXuanZe(edit, xuanDing, sn, mingCheng);
}

QString TYiZhuDanChaXunTongJi::TiaoJian(const QString& a, const QString& suffix, QLineEdit* bingRen,
                                        QComboBox* yiSheng, QLineEdit* xiangMu, QComboBox* shouFei, QComboBox* jiYao,
                                        QVariantMap* zhi) const
{
    QString sql;
    auto bind = [&](const QString& column, const QString& name, const QVariant& value) {
        const QString placeholder = QLatin1Char(':') + name + suffix;
        sql += QStringLiteral(" AND %1.%2 = %3").arg(a, column, placeholder);
        zhi->insert(placeholder, value);
    };
    if (bingRen && ChaXun_XuanZeZhi(bingRen) > 0)
        bind(QStringLiteral("BINGRENSN"), QStringLiteral("BINGRENSN"), ChaXun_XuanZeZhi(bingRen));
    if (yiSheng && yiSheng->currentIndex() > 0)
        bind(QStringLiteral("YIZHUZHESN"), QStringLiteral("YIZHUZHESN"), ChaXun_XuanDingCaoZuoYuan(yiSheng));
    if (xiangMu && ChaXun_XuanZeZhi(xiangMu) > 0) {
        sql += QStringLiteral(" AND N.MLSN = :MLSN") + suffix;
        zhi->insert(QStringLiteral(":MLSN") + suffix, ChaXun_XuanZeZhi(xiangMu));
    }
    // Items 1 and 2 of the yes/no filters are "是" and "否".
    if (shouFei && shouFei->currentIndex() == 1)
        sql += QStringLiteral(" AND %1.SHOUFEIBIAOZHI = True ").arg(a);
    else if (shouFei && shouFei->currentIndex() == 2)
        sql += QStringLiteral(" AND %1.SHOUFEIBIAOZHI = False ").arg(a);
    if (jiYao && jiYao->currentIndex() == 1)
        sql += QStringLiteral(" AND N.YPSFJY ");
    else if (jiYao && jiYao->currentIndex() == 2)
        sql += QStringLiteral(" AND ( NOT N.YPSFJY ) ");
    return sql;
}

void TYiZhuDanChaXunTongJi::on_pushButton_YiZhuDan_ChaXun_clicked()
{
    QVariantMap values;
    const QString inner = TiaoJian(QStringLiteral("A"), QStringLiteral("_A"), ui->lineEdit_YiZhuDanJu_BingRen,
                                   ui->comboBox_YiZhuDanJu_KaiDanYiSheng, nullptr,
                                   ui->comboBox_YiZhuDanJu_ShouFeiBiaoZhi, nullptr, &values);
    const QString outer = TiaoJian(QStringLiteral("M"), QStringLiteral("_M"), ui->lineEdit_YiZhuDanJu_BingRen,
                                   ui->comboBox_YiZhuDanJu_KaiDanYiSheng, nullptr,
                                   ui->comboBox_YiZhuDanJu_ShouFeiBiaoZhi, nullptr, &values);
    ChaXun_BangDingRiQi(&values, ui->dateEdit_Dt1_YiZhuDanJu, ui->dateEdit_Dt2_YiZhuDanJu);
    ChaXun_BangDingRiQi(&values, ui->dateEdit_Dt1_YiZhuDanJu, ui->dateEdit_Dt2_YiZhuDanJu, QStringLiteral(":SQLDt3"),
                        QStringLiteral(":SQLDt4"));
    const QString sql = JiChuSQL_YiZhuDan.arg(inner, outer) + QStringLiteral(" ORDER BY M.YIZHUSHIJIAN DESC ");
    const bool ok = ChaXun_ZhiXing(MoXing_YiZhuDan, sql, values, this);
    // The rows' amounts as the table shows them, added up in cents.
    const QSqlRecord columns = MoXing_YiZhuDan->record();
    const qint64 k1 = Glo_LieHeJiFen(MoXing_YiZhuDan, columns.indexOf(QStringLiteral("JINE_K1")));
    const qint64 k2 = Glo_LieHeJiFen(MoXing_YiZhuDan, columns.indexOf(QStringLiteral("JINE_K2")));
    const int rows = MoXing_YiZhuDan->rowCount();
    ui->label_YiZhuDanJu_HuiZong->setText(
        ok ? tr("总计 %1 张医嘱单,优惠前合计%2元, 优惠后合计%3元, 优惠金额%4元（收费处可以恢复原价或另行优惠收费,"
                "实际收费价以收费单为准）")
                 .arg(rows)
                 .arg(jine::wenBen(k1), jine::wenBen(k2), jine::wenBen(k1 - k2))
           : Glo_ChaXunShiBaiWenBen());
    SheZhiBiaoGe_YiZhuDan();
}

void TYiZhuDanChaXunTongJi::on_pushButton_MingXi_ChaXun_clicked()
{
    QVariantMap values;
    const QString tiaoJian = TiaoJian(QStringLiteral("M"), QString(), ui->lineEdit_MingXi_BingRen,
                                      ui->comboBox_MingXi_KaiDanYiSheng, ui->lineEdit_MingXi_ZhiDingXiangMu,
                                      ui->comboBox_MingXi_ShouFeiBiaoZhi, ui->comboBox_MingXi_ShiFouJiYao, &values);
    ChaXun_BangDingRiQi(&values, ui->dateEdit_Dt1_MingXiXiangMuChaXun, ui->dateEdit_Dt2_MingXiXiangMuChaXun);
    const QString sql = JiChuSQL_MingXi + tiaoJian + QStringLiteral(" ORDER BY M.YIZHUSHIJIAN DESC ");
    const bool ok = ChaXun_ZhiXing(MoXing_MingXi, sql, values, this);
    int lines = 0;
    qint64 quantity = 0;
    // The rows' amounts as the table shows them, added up in cents.
    qint64 k1 = 0;
    qint64 k2 = 0;
    const QSqlRecord columns = MoXing_MingXi->record();
    const int k1Column = columns.indexOf(QStringLiteral("JINE_K1"));
    const int k2Column = columns.indexOf(QStringLiteral("JINE_K2"));
    for (int r = 0; r < MoXing_MingXi->rowCount(); ++r) {
        const QSqlRecord rec = MoXing_MingXi->record(r);
        // Self-supplied lines are listed but not counted.
        if (rec.value(QStringLiteral("SHIFOUZIBEI")).toBool())
            continue;
        ++lines;
        quantity += qRound64(rec.value(QStringLiteral("SL")).toDouble());
        k1 += Glo_JinEFen(MoXing_MingXi->index(r, k1Column));
        k2 += Glo_JinEFen(MoXing_MingXi->index(r, k2Column));
    }
    ui->label_YiZhuMingXi_HuiZong->setText(
        ok ? tr("(不含自备)总计 %1 项,合计使用数量%2,优惠前合计%3元, 优惠后合计%4元, 优惠金额%5元（收费处可以恢复原价或"
                "另行优惠收费,实际收费价以收费单为准）")
                 .arg(lines)
                 .arg(quantity)
                 .arg(jine::wenBen(k1), jine::wenBen(k2), jine::wenBen(k1 - k2))
           : Glo_ChaXunShiBaiWenBen());
    SheZhiBiaoGe_MingXi();
}

void TYiZhuDanChaXunTongJi::on_pushButton_XiangMuHuiZong_ChaXun_clicked()
{
    QVariantMap values;
    const QString tiaoJian =
        TiaoJian(QStringLiteral("M"), QString(), ui->lineEdit_XiangMuHuiZong_BingRen,
                 ui->comboBox_XiangMuHuiZong_KaiDanYiSheng, ui->lineEdit_XiangMuHuiZong_ZhiDingXiangMu,
                 ui->comboBox_XiangMuHuiZong_ShouFeiBiaoZhi, ui->comboBox_XiangMuHuiZong_ShiFouJiYao, &values);
    ChaXun_BangDingRiQi(&values, ui->dateEdit_Dt1_XiangMuHuiZong, ui->dateEdit_Dt2_XiangMuHuiZong);
    const QString sql = JiChuSQL_XiangMuHuiZong.arg(tiaoJian) + QStringLiteral(" ORDER BY LB_3MDLB ,MC  ");
    ChaXun_ZhiXing(MoXing_XiangMuHuiZong, sql, values, this);
    SheZhiBiaoGe_XiangMuHuiZong();
}

void TYiZhuDanChaXunTongJi::SheZhiBiaoGe_YiZhuDan()
{
    const QString shiFou = tr("是|否");
    ChaXun_XianShi(ui->tableView_YiZhuDanJu, MoXing_YiZhuDan,
                   {Glo_BiaoGeLie(tr("医嘱时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")), Glo_BiaoGeLie(tr("医嘱单号")),
                    Glo_BiaoGeLie(tr("收费"), 1, shiFou), Glo_BiaoGeLie(tr("医嘱者")), Glo_BiaoGeLie(tr("人员ID")),
                    Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("姓名")),
                    Glo_BiaoGeLie(tr("优惠前"), 3, QStringLiteral("%.2f")),
                    Glo_BiaoGeLie(tr("优惠后"), 3, QStringLiteral("%.2f")), Glo_BiaoGeLie(tr("临床诊断")),
                    Glo_BiaoGeLie(tr("诊断ICD编码")), Glo_BiaoGeLie(tr("用药医嘱")), Glo_BiaoGeLie(tr("通讯地址")),
                    Glo_YinCangLie(QStringLiteral("YIZHUZHESN"))},
                   false);
}

void TYiZhuDanChaXunTongJi::SheZhiBiaoGe_MingXi()
{
    const QString shiFou = tr("是|否");
    ChaXun_XianShi(ui->tableView_YiZhuMingXi, MoXing_MingXi,
                   {Glo_BiaoGeLie(tr("医嘱时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")), Glo_BiaoGeLie(tr("医嘱单号")),
                    Glo_BiaoGeLie(tr("收费"), 1, shiFou), Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("姓名")),
                    Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("医嘱者")), Glo_BiaoGeLie(tr("自备"), 1, shiFou),
                    Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("用量")),
                    Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("优惠前小计"), 3, QStringLiteral("%0.2f")),
                    Glo_BiaoGeLie(tr("优惠后小计"), 3, QStringLiteral("%0.2f")), Glo_BiaoGeLie(tr("医保")),
                    Glo_BiaoGeLie(tr("基药"), 1, shiFou), Glo_BiaoGeLie(tr("用法")),
                    Glo_YinCangLie(QStringLiteral("YIZHUZHESN"))},
                   false);
}

void TYiZhuDanChaXunTongJi::SheZhiBiaoGe_XiangMuHuiZong()
{
    ChaXun_XianShi(ui->tableView_XiangMuHuiZong, MoXing_XiangMuHuiZong,
                   {Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("名称")),
                    Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("开单次数")),
                    Glo_BiaoGeLie(tr("平均价格"), 3, QStringLiteral("%0.3f")), Glo_BiaoGeLie(tr("合计数量")),
                    Glo_BiaoGeLie(tr("合计金额"), 3, QStringLiteral("%0.2f"))},
                   false);
}

void TYiZhuDanChaXunTongJi::on_pushButton_ShuJuKeShiHua_clicked()
{
    while (MoXing_XiangMuHuiZong->canFetchMore())
        MoXing_XiangMuHuiZong->fetchMore();
    const int rows = MoXing_XiangMuHuiZong->rowCount();
    if (rows == 0) {
        Glo_TiShi_CuoWu(tr("需要先生成查询数据,才能将数据可视化呈现!"), this);
        return;
    }
    if (rows > ZuiDuoTuBiaoXiang) {
        Glo_TiShi_CuoWu(tr("数据条目太多,已超过 %1 项.太大量的数据不能进行可视化呈现!").arg(ZuiDuoTuBiaoXiang), this);
        return;
    }
    TKeShiHuaShuJuLieBiao points;
    const int amount = MoXing_XiangMuHuiZong->record().indexOf(QStringLiteral("HJJE"));
    for (int r = 0; r < rows; ++r) {
        const QSqlRecord rec = MoXing_XiangMuHuiZong->record(r);
        TKeShiHuaShuJuXiang point;
        point.HengZhou = r + 1;
        // The amount as the table shows it.
        point.ShuZhi = jine::yuan(Glo_JinEFen(MoXing_XiangMuHuiZong->index(r, amount)));
        point.BiaoQian = rec.value(QStringLiteral("MC")).toString();
        points << point;
    }
    TShuJuKeShiHua::XianShiShuJuKeShiHua(m_DengLuHuiHua, RivaZedIre::T595_ZhuZhuangTu, windowTitle(), points, nullptr,
                                         Glo_ZhuChuangKou);
}

void TYiZhuDanChaXunTongJi::XuanZeBingRen(QLineEdit* edit)
{
    ChaXun_XuanZeBingRen(this, m_DengLuHuiHua, edit);
}

void TYiZhuDanChaXunTongJi::XuanZeXiangMu(QLineEdit* edit)
{
    TJiLu8Lie item;
    const bool xuanDing = T3MLXuanZe::XuanZe3MLPinMu(this, m_DengLuHuiHua, &item) != 0;
    XuanDing(edit, xuanDing, item[0].toInt(), item[1].toString());
}

void TYiZhuDanChaXunTongJi::on_pushButton_YiZhuDanJu_XuanZeBingRen_clicked()
{
    XuanZeBingRen(ui->lineEdit_YiZhuDanJu_BingRen);
}

void TYiZhuDanChaXunTongJi::on_pushButton_MingXi_XuanZeBingRen_clicked()
{
    XuanZeBingRen(ui->lineEdit_MingXi_BingRen);
}

void TYiZhuDanChaXunTongJi::on_pushButton_XiangMuHuiZong_XuanZeBingRen_clicked()
{
    XuanZeBingRen(ui->lineEdit_XiangMuHuiZong_BingRen);
}

void TYiZhuDanChaXunTongJi::on_pushButton_MingXi_XuanZeXiangMu_clicked()
{
    XuanZeXiangMu(ui->lineEdit_MingXi_ZhiDingXiangMu);
}

void TYiZhuDanChaXunTongJi::on_pushButton_XiangMuHuiZong_XuanZeXiangMu_clicked()
{
    XuanZeXiangMu(ui->lineEdit_XiangMuHuiZong_ZhiDingXiangMu);
}

void TYiZhuDanChaXunTongJi::on_pushButton_ChaXun_YiZhuDan_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_YiZhuDan_DaoChuDianZiBiao, ui->tableView_YiZhuDanJu,
                         this);
}

void TYiZhuDanChaXunTongJi::on_pushButton_MingXi_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_MingXi_DaoChuDianZiBiao, ui->tableView_YiZhuMingXi, this);
}

void TYiZhuDanChaXunTongJi::on_pushButton_MingXiHuiZong_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_MingXiHuiZong_DaoChuDianZiBiao, ui->tableView_XiangMuHuiZong,
                         this);
}

void TYiZhuDanChaXunTongJi::on_pushButton_TuiChu_clicked()
{
    close();
}
