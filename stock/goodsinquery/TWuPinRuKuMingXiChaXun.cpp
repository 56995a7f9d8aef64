#include "TWuPinRuKuMingXiChaXun.h"
#include "ui_TWuPinRuKuMingXiChaXun.h"

#include "Glo_JinJia.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "SqlWenBen.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TJinCouMoXing.h"
#include "TRuKuMingXi.h"
#include "TShuJuDaoChu.h"
#include "TShuRu.h"

#include <QMenu>

#include <memory>

TWuPinRuKuMingXiChaXun* Glo_WuPinRuKuMingXiChaXun_ShiLi = nullptr;

namespace {

// Right to correct or revoke goods-in lines.
constexpr int kQuanXian_JiuCuo = 10312;

// %1 a line's amount: its share of its document's total.
const char* const kMingXiChaXun =
    "SELECT A.RUKUDANJUHAO, A.DENGJISHIJIAN, A.RUKUSHIJIAN, A.RUKUDANLEIXING, E.LB_3MDLB, E.SCDWDZ,"
    " B.MINGXIJILUSN, B.MLSN, B.MC, B.GG, E.JX, B.DW, B.RUKUSHULIANG, B.SHENGYUSHULIANG, B.JJ, B.SJ,"
    " %1 AS RUKUXIAOJI, B.CHANPINPIHAO, B.SHENGCHANRIQI, B.YOUXIAORIQI, E.PZWH,"
    " C.USERNAME, D.MINGCHENG, A.GONGHUOSHANGSN, A.CAOZUOYUANSN, B.R_LASTMODIFYTIME"
    " FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO"
    " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN"
    " LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN = D.GONGHUOSHANGSN"
    " LEFT JOIN G_3MMX E ON B.MLSN = E.MLSN"
    " WHERE A.RUKUSHIJIAN >= :SQLDt1 AND A.RUKUSHIJIAN <= :SQLDt2";

TWuPinRuKuMingXiChaXun::ZhuiSuMaCaiJiQi& caiJiQi()
{
    static TWuPinRuKuMingXiChaXun::ZhuiSuMaCaiJiQi collector;
    return collector;
}

QString riQiWenBen(const QVariant& value)
{
    const QDate date = value.toDate();
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

} // namespace

void TWuPinRuKuMingXiChaXun::SheZhiZhuiSuMaCaiJiQi(const ZhuiSuMaCaiJiQi& collector)
{
    caiJiQi() = collector;
}

TWuPinRuKuMingXiChaXun::TWuPinRuKuMingXiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWuPinRuKuMingXiChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JiChuChaXun(QLatin1String(kMingXiChaXun)
                        .arg(sql::goodsInLineShare(QStringLiteral("B"), QStringLiteral("%1.RUKUSHULIANG * %1.JJ"))))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    rukuchaxun::ChuShiHuaGuoLv(this);

    ui->action_RuKuDanGuanHu_MingCheng->setEnabled(false);
    ui->action_10->setVisible(static_cast<bool>(caiJiQi()));

    m_MoXing = new TJinCouMoXing(this);
}

TWuPinRuKuMingXiChaXun::~TWuPinRuKuMingXiChaXun()
{
    if (Glo_WuPinRuKuMingXiChaXun_ShiLi == this)
        Glo_WuPinRuKuMingXiChaXun_ShiLi = nullptr;
    delete ui;
}

void TWuPinRuKuMingXiChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWuPinRuKuMingXiChaXun::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    rukuchaxun::XuanZePinMuGuoLv(this, m_DengLuHuiHua);
}

void TWuPinRuKuMingXiChaXun::on_comboBox_ZhiDingPinMuLeiXing_currentIndexChanged(int index)
{
    rukuchaxun::LeiBieGaiBian(this, index);
}

void TWuPinRuKuMingXiChaXun::on_pushButton_ChaXun_XuanZeGongHuoShang_clicked()
{
    rukuchaxun::XuanZeGongHuoShangGuoLv(this, m_DengLuHuiHua, ui->lineEdit_ChaXun_ZhiDingGongHuoShang);
}

void TWuPinRuKuMingXiChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    // Every filter is a bound value.
    QString sql = m_JiChuChaXun;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    sql += rukuchaxun::DanJuTiaoJian(this, QStringLiteral("B.MLSN"), &values);
    const QString category = rukuchaxun::LeiBieTiaoJian(this, QStringLiteral("E.LB_3MDLB"), &values);
    if (!category.isEmpty())
        sql += QStringLiteral(" AND ") + category;
    // A failed query shows an empty list, without a message; the log keeps
    // why.
    TDuQu::DuRuMoXing(m_MoXing, sql, values);
    SheZhiChaXunLie();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo->selectRow(0);
        ui->tableView_ChaXunJieGuo->setFocus(Qt::OtherFocusReason);
    }
}

void TWuPinRuKuMingXiChaXun::SheZhiChaXunLie()
{
    ui->tableView_ChaXunJieGuo->reset();
    ui->tableView_ChaXunJieGuo->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_ChaXunJieGuo,
                        {{tr("入库单据号"), 0, false, 0, {}},
                         {tr("登记时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd HH:mm")},
                         {tr("进货时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd")},
                         {tr("入库类型"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                         {tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                         {tr("生产单位"), 0, false, 0, {}},
                         {tr("入库明细记录号"), 0, false, 0, {}},
                         {tr("目录ID"), 0, false, 0, {}},
                         {tr("名称"), 0, false, 0, {}},
                         {tr("规格"), 0, false, 0, {}},
                         {tr("剂型"), 0, false, 0, {}},
                         {tr("单位"), 0, false, 0, {}},
                         {tr("入库量"), 0, false, 0, {}},
                         {tr("剩余量"), 0, false, 0, {}},
                         {tr("进价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("售价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("入库小计"), 0, false, 3, QStringLiteral("%0.2f")},
                         {tr("产品批号"), 0, false, 0, {}},
                         {tr("生产日期"), 0, false, 2, QStringLiteral("yyyy-MM-dd")},
                         {tr("有效日期"), 0, false, 2, QStringLiteral("yyyy-MM-dd")},
                         {tr("批准文号"), 0, false, 0, {}},
                         {tr("操作员"), 0, false, 0, {}},
                         {tr("供货商"), 0, false, 0, {}},
                         {QStringLiteral("GONGHUOSHANGSN"), 0, true, 0, {}},
                         {QStringLiteral("CAOZUOYUANSN"), 0, true, 0, {}},
                         {QStringLiteral("R_LASTMODIFYTIME"), 0, true, 0, {}}});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_ChaXunJieGuo,
                         {QStringLiteral("JJ"), QStringLiteral("RUKUXIAOJI")});
    ui->tableView_ChaXunJieGuo->resizeColumnsToContents();
}

void TWuPinRuKuMingXiChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TWuPinRuKuMingXiChaXun::GouJianGuanHuCaiDan(QMenu* menu)
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    ui->action_RuKuDanGuanHu_MingCheng->setText(row.value(QStringLiteral("MC")).toString());
    menu->addAction(ui->action_RuKuDanGuanHu_MingCheng);
    for (QAction* action : {ui->action_1, ui->action_2, ui->action_3, ui->action_4, ui->action_5, ui->action_6,
                            ui->action_7, ui->action_8, ui->action_9, ui->action_10}) {
        if (!action->isVisible())
            continue;
        menu->addSeparator();
        menu->addAction(action);
    }
}

void TWuPinRuKuMingXiChaXun::tanChuCaiDan(const QPoint& at)
{
    if (Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo).isEmpty())
        return;
    QMenu menu(this);
    GouJianGuanHuCaiDan(&menu);
    menu.exec(at);
}

void TWuPinRuKuMingXiChaXun::on_pushButton_RuKuDanGuanHu_clicked()
{
    tanChuCaiDan(Glo_TanChuWeiZhi(ui->pushButton_RuKuDanGuanHu));
}

void TWuPinRuKuMingXiChaXun::on_tableView_ChaXunJieGuo_customContextMenuRequested(const QPoint& pos)
{
    tanChuCaiDan(ui->tableView_ChaXunJieGuo->viewport()->mapToGlobal(pos));
}

void TWuPinRuKuMingXiChaXun::on_action_1_triggered()
{
    // The whole document prints, whichever of its lines is current.
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    if (row.isEmpty())
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_JinHuoRuKuDan,
                           row.value(QStringLiteral("RUKUDANJUHAO")).toInt(), m_DengLuHuiHua, this);
}

void TWuPinRuKuMingXiChaXun::on_action_2_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_JinHuoRuKuDan, m_DengLuHuiHua, this);
}

QSqlRecord TWuPinRuKuMingXiChaXun::tongYongMenJian(bool leiXingXianZhi)
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    if (row.isEmpty())
        return {};
    if (!Glo_YouQuanXian(m_DengLuHuiHua, kQuanXian_JiuCuo)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, kQuanXian_JiuCuo), this);
        return {};
    }
    if (leiXingXianZhi) {
        const QString type = row.value(QStringLiteral("RUKUDANLEIXING")).toString();
        if (type != RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu && type != RivaZedIre::RuKuLeiXing_DiaoBoRuKu
            && type != RivaZedIre::RuKuLeiXing_GongHuoShangZengSongRuKu) {
            Glo_TiShi_CuoWu(tr("只允许普通入库、供货商赠送入库、调拨入库可以纠正或撤销入库信息，"
                               "如果是盘点调整入库，请撤销对应盘点数据"),
                            this);
            return {};
        }
    }
    // Calendar days from the registration (not the goods-in date, which a
    // correction may move) to the server's date, both counted. A server time
    // that cannot be read refuses: this workstation's clock is no stand-in.
    QDateTime now;
    QString why;
    try {
        now = dm()->DuQuZhi(QStringLiteral("EXECUTE PROCEDURE PROCE03")).toDateTime();
    } catch (const TShuJuCuoWu& error) {
        why = dm()->ShiBaiYuanYin(error);
    }
    if (!now.isValid()) {
        Glo_TiShi_CuoWu(tr("无法读取服务器时间,不能判断这张入库单是否超过纠错期限:\n%1").arg(why), this);
        return {};
    }
    const uint limit = m_DengLuHuiHua->XiTongCanShu.TS_CHEXIAORUKUDAN;
    const int days = Glo_KuaDuTianShu(now, row.value(QStringLiteral("DENGJISHIJIAN")).toDateTime());
    if (static_cast<qint64>(limit) < days) {
        Glo_TiShi_CuoWu(tr("这张入库单已经超过 %1 天,不允许撤销或纠错处理").arg(limit), this);
        return {};
    }
    return row;
}

void TWuPinRuKuMingXiChaXun::jieGuo(bool ok, int mingXiJiLuSN)
{
    if (!ok) {
        const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
        Glo_TiShi_CuoWu(tr("操作失败!") + QStringLiteral("\n\n")
                            + (reason.isEmpty() ? tr("入库数据已被其他操作改变或不符合纠错条件,数据库未作任何更改。")
                                                : reason),
                        this);
        // Another desk's change is shown: the line is corrected anew from it.
        if (reason != TFireBirdDataModule::BingFaChongTuWenBen())
            return;
    } else {
        Glo_TiShi_XinXi(tr("操作成功!"), this);
    }
    on_pushButton_ChaXun_ZhiXing_clicked();
    if (mingXiJiLuSN > 0 && Glo_DingWeiHang(ui->tableView_ChaXunJieGuo, QStringLiteral("MINGXIJILUSN"), mingXiJiLuSN,
                                            true) < 0)
        ui->tableView_ChaXunJieGuo->clearSelection();
}

void TWuPinRuKuMingXiChaXun::jiuCuo(JiuCuoXiang xiang)
{
    const QSqlRecord row = tongYongMenJian(xiang == JiuCuoXiang::ShuLiang);
    if (row.isEmpty())
        return;
    const QString mc = row.value(QStringLiteral("MC")).toString();
    const int received = row.value(QStringLiteral("RUKUSHULIANG")).toInt();
    const int issued = received - row.value(QStringLiteral("SHENGYUSHULIANG")).toInt();
    const double price = row.value(QStringLiteral("JJ")).toDouble();

    int kind = ShuRu_RiQi;
    QVariant initial;
    QString prompt;
    switch (xiang) {
    case JiuCuoXiang::ShuLiang:
        kind = ShuRu_ZhengShu;
        initial = received;
        prompt = tr("输入 %1 纠错后的入库量");
        break;
    case JiuCuoXiang::PiHao:
        kind = ShuRu_WenBen;
        initial = row.value(QStringLiteral("CHANPINPIHAO")).toString();
        prompt = tr("输入 %1 纠错后的批号");
        break;
    case JiuCuoXiang::JiaGe:
        kind = ShuRu_XiaoShu;
        initial = price;
        prompt = tr("输入 %1 纠错后的进价");
        break;
    case JiuCuoXiang::JinHuoRiQi:
        initial = row.value(QStringLiteral("RUKUSHIJIAN")).toDate();
        prompt = tr("输入 %1 纠错后的进货日期(整单同步修改)");
        break;
    case JiuCuoXiang::YouXiaoRiQi:
        initial = row.value(QStringLiteral("YOUXIAORIQI")).toDate();
        prompt = tr("输入 %1 纠错后的有效期");
        break;
    case JiuCuoXiang::ShengChanRiQi:
        initial = row.value(QStringLiteral("SHENGCHANRIQI")).toDate();
        prompt = tr("输入 %1 纠错后的生产日期");
        break;
    }
    QVariant value;
    if (!Glo_ShuRu(kind, initial, QVariant(), prompt.arg(mc), &value, nullptr))
        return;

    bool refused = false;
    QString before;
    QString after;
    QVariant quantity, newPrice, batchNo, made, expiry, receiptTime;
    switch (xiang) {
    case JiuCuoXiang::ShuLiang:
        refused = value.toInt() < 1 || value.toInt() == received || value.toInt() < issued;
        before = QString::number(received);
        after = QString::number(value.toInt());
        quantity = value.toInt();
        break;
    case JiuCuoXiang::PiHao:
        before = initial.toString();
        after = value.toString();
        batchNo = after;
        break;
    case JiuCuoXiang::JiaGe:
        refused = Glo_BiJiaoShuZhi(value.toDouble(), 0.0) == 2 || Glo_ShuZhiXiangDeng(value.toDouble(), price);
        before = QString::asprintf("%.3f", price);
        after = QString::asprintf("%.3f", value.toDouble());
        newPrice = value.toDouble();
        break;
    case JiuCuoXiang::JinHuoRiQi:
        before = riQiWenBen(initial);
        after = riQiWenBen(value);
        receiptTime = QDateTime(value.toDate(), QTime::currentTime());
        break;
    case JiuCuoXiang::YouXiaoRiQi:
        before = riQiWenBen(initial);
        after = riQiWenBen(value);
        expiry = value.toDate();
        break;
    case JiuCuoXiang::ShengChanRiQi:
        before = riQiWenBen(initial);
        after = riQiWenBen(value);
        made = value.toDate();
        break;
    }
    if (refused) {
        Glo_TiShi_CuoWu(tr("输入 %1 纠错后的数据错误,价格不能小于0或等于原价，日期，数量必须符合逻辑!").arg(mc), this);
        return;
    }
    if (!Glo_TiShi_XunWen(tr("确认对< %1 >入库数据纠错吗?\n\n纠错前: %2\n纠错后:%3").arg(mc, before, after), this))
        return;
    const int line = row.value(QStringLiteral("MINGXIJILUSN")).toInt();
    const bool ok = dm()->JiuCuoRuKuMingXi(true, *m_DengLuHuiHua, row.value(QStringLiteral("RUKUDANJUHAO")).toInt(),
                                           line, false, quantity, newPrice, batchNo, made, expiry, receiptTime,
                                           QString(), row.value(QStringLiteral("R_LASTMODIFYTIME")));
    jieGuo(ok, line);
}

void TWuPinRuKuMingXiChaXun::on_action_3_triggered()
{
    // The correction shows the price before and after.
    if (!Glo_XianShiJinJia(m_DengLuHuiHua)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, Glo_QuanXian_JinJia), this);
        return;
    }
    jiuCuo(JiuCuoXiang::JiaGe);
}

void TWuPinRuKuMingXiChaXun::on_action_4_triggered()
{
    jiuCuo(JiuCuoXiang::ShengChanRiQi);
}

void TWuPinRuKuMingXiChaXun::on_action_5_triggered()
{
    jiuCuo(JiuCuoXiang::YouXiaoRiQi);
}

void TWuPinRuKuMingXiChaXun::on_action_6_triggered()
{
    jiuCuo(JiuCuoXiang::JinHuoRiQi);
}

void TWuPinRuKuMingXiChaXun::on_action_7_triggered()
{
    jiuCuo(JiuCuoXiang::PiHao);
}

void TWuPinRuKuMingXiChaXun::on_action_8_triggered()
{
    jiuCuo(JiuCuoXiang::ShuLiang);
}

void TWuPinRuKuMingXiChaXun::on_action_9_triggered()
{
    const QSqlRecord row = tongYongMenJian(true);
    if (row.isEmpty())
        return;
    const QString mc = row.value(QStringLiteral("MC")).toString();
    const int received = row.value(QStringLiteral("RUKUSHULIANG")).toInt();
    const int remaining = row.value(QStringLiteral("SHENGYUSHULIANG")).toInt();
    if (remaining != received) {
        Glo_TiShi_CuoWu(tr("这个入库数据已经被出库单使用库存了，不能删除入库数据!\n项目名称:%1\n入库数量:%2\n剩余库存量:%3")
                            .arg(mc)
                            .arg(received)
                            .arg(remaining),
                        this);
        return;
    }
    if (!Glo_TiShi_XunWen(tr("确认要撤销这个入库数据吗?撤销后，对应总库存自动修正!\n\n项目名称:%1\n入库数量:%2")
                              .arg(mc)
                              .arg(received),
                          this))
        return;
    const bool ok = dm()->JiuCuoRuKuMingXi(true, *m_DengLuHuiHua, row.value(QStringLiteral("RUKUDANJUHAO")).toInt(),
                                           row.value(QStringLiteral("MINGXIJILUSN")).toInt(), true, QVariant(),
                                           QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QString());
    jieGuo(ok, -1);
}

void TWuPinRuKuMingXiChaXun::on_action_10_triggered()
{
    if (!caiJiQi())
        return;
    const QSqlRecord row = tongYongMenJian(false);
    if (row.isEmpty())
        return;
    const int line = row.value(QStringLiteral("MINGXIJILUSN")).toInt();
    const int mlsn = row.value(QStringLiteral("MLSN")).toInt();
    QStringList codes;
    int holds = 0;
    try {
        // The codes not issued yet and the packs the batch holds now (not as
        // listed: another desk may have issued since), in one statement.
        const QList<QVariantList> rows = dm()->DuQu(
            QStringLiteral("SELECT B.SHENGYUSHULIANG, R.ZHUISUMA FROM G_KC_R2 B LEFT JOIN G_KC_R3 R ON "
                           "R.RUKU_MINGXIJILUSN = B.MINGXIJILUSN AND R.MLSN = :MLSN AND NOT R.SHIFOUSHIYONG "
                           "WHERE B.MINGXIJILUSN = :RUKU_MINGXIJILUSN"),
            {{QStringLiteral(":MLSN"), mlsn}, {QStringLiteral(":RUKU_MINGXIJILUSN"), line}});
        if (rows.isEmpty()) {
            Glo_TiShi_CuoWu(tr("这个入库批次已经不存在(可能已在其他工作站撤销),请重新查询"), this);
            return;
        }
        holds = rows.first().value(0).toInt();
        for (const QVariantList& r : rows) {
            if (!r.value(1).isNull())
                codes << r.value(1).toString();
        }
    } catch (const TShuJuCuoWu& error) {
        // Collecting over a list that could not be read would delete codes.
        Glo_TiShi_CuoWu(tr("读取追溯码失败:\n%1").arg(dm()->ShiBaiYuanYin(error)), this);
        return;
    }
    const QString read = Glo_Base64BianMaLieBiao(codes);
    QString list = read;
    if (caiJiQi()(this, m_DengLuHuiHua, row, holds, &list) != 1)
        return;
    TRuKuZhuiSuMa item;
    item.MINGXIJILUSN = line;
    item.MLSN = mlsn;
    item.ZHUISUMA_BASE64 = list;
    // Saved only while the batch still holds the codes read here.
    item.ZHUISUMA_BASE64_DuQu = read;
    // The data module checks the day limit again in the save.
    jieGuo(dm()->ChongXinCaiJiRuKuZhuiSuMa(true, *m_DengLuHuiHua, item), line);
}
