#include "THuaJiaShouFei.h"
#include "ui_THuaJiaShouFei.h"

#include "Glo_JinJia.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "HuaJiaJiSuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "ShouFeiCheXiao.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TBuMingBaoCun.h"
#include "TBingRenDangAn.h"
#include "TBingRenXuanZe.h"
#include "TChuKuMingXi.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFrame_PRN_ShouFeiDan.h"
#include "TICDBianMaXuanZe.h"
#include "TJiLu8Lie.h"
#include "TJinCouMoXing.h"
#include "TLieWeiZhi.h"
#include "TMemTable.h"
#include "TSaoMiaoPinMu.h"
#include "TShiWuShouWei.h"
#include "TShuRu.h"
#include "TTiaoMaSaoMiao.h"

#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

THuaJiaShouFei* Glo_HuaJiaShouFei_ShiLi = nullptr;

namespace {

const char* const kHuaJiaMingXiBiao =
    "CREATE TABLE MEM_TB (MINGXIJILUSN INTEGER PRIMARY KEY, LB_3MDLB varchar (50) not null,"
    " MLSN INTEGER not null, MC varchar (100) not null, GG varchar (50), DW varchar (50), SL INTEGER,"
    " LBMC varchar(50), XJ_K2 decimal (9, 2), YISHENGSN integer, KESHISN integer,"
    " RE_CHUKUSHIBAIYUANYIN varchar(50), YIZHUJILUSN integer, DJ_K1 decimal (9, 3), DJ_K2 decimal (9, 3),"
    " YPSFJY boolean, YBLB varchar(50), JJ decimal (9, 3), SHIFOUTEJIA boolean)";

const char* const kHuaJiaMingXiChaXun =
    "SELECT YIZHUJILUSN, YPSFJY, YBLB, LB_3MDLB, MLSN, MC, GG, DW, SL, DJ_K2, XJ_K2, RE_CHUKUSHIBAIYUANYIN,"
    " DJ_K1, JJ, MINGXIJILUSN, LBMC, YISHENGSN, KESHISN, SHIFOUTEJIA FROM MEM_TB ";

const char* const kHuaJiaCaRu =
    "insert into MEM_TB (MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, SL, LBMC, XJ_K2, YISHENGSN, KESHISN,"
    " RE_CHUKUSHIBAIYUANYIN, YIZHUJILUSN, DJ_K1, DJ_K2, YPSFJY, YBLB, JJ, SHIFOUTEJIA) values (:MINGXIJILUSN,"
    " :LB_3MDLB, :MLSN, :MC, :GG, :DW, :SL, :LBMC, :XJ_K2, :YISHENGSN, :KESHISN, :RE_CHUKUSHIBAIYUANYIN,"
    " :YIZHUJILUSN, :DJ_K1, :DJ_K2, :YPSFJY, :YBLB, :JJ, :SHIFOUTEJIA)";

// The order's chargeable lines, one per item (self-supplied lines are not charged).
const char* const kHuaJiaYiZhuMingXi =
    "SELECT A.MLSN, MAX(A.MC) AS MC, MAX(A.DW) AS DW, MAX(A.GG) AS GG,"
    " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU) AS SL,"
    " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K1) / NULLIF(SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), 0) AS DJ_K1,"
    " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2) / NULLIF(SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), 0) AS DJ_K2,"
    " MAX(B.LB_3MDLB) AS LB_3MDLB, MAX(B.DJ_JJ) AS DJ_JJ, MAX(CASE WHEN A.YPSFJY THEN 1 ELSE 0 END) AS YPSFJY,"
    " MAX(A.YBLB) AS YBLB,"
    " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K1) AS JE_K1,"
    " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2) AS JE_K2"
    " FROM G_YIZHU_A2 A LEFT JOIN G_3MMX B ON A.MLSN=B.MLSN"
    " WHERE (NOT A.SHIFOUZIBEI) AND A.YIZHUJILUSN = :SQLYIZHUJILUSN"
    " GROUP BY A.MLSN ORDER BY MIN(A.FENLEI), MIN(A.ZUNEIPAIXUHAO)";

const QString kHuaJiaFeiTeJia = QStringLiteral(" COALESCE(SHIFOUTEJIA, 0) = 0 ");

THuaJiaShouFei::TYiZhuXuanZeQi& huaJiaYiZhuXuanZeQi()
{
    static THuaJiaShouFei::TYiZhuXuanZeQi picker;
    return picker;
}

// A unit price in thousandths of a yuan (the scale slips keep it with).
qint64 huaJiaHao(const double& price)
{
    return jine::hao(price);
}

// a / b rounded half away from zero; b above 0.
qint64 huaJiaChu(const qint64 a, const qint64 b)
{
    return jine::fenTan(a, 1, b);
}

// Thousandths of a yuan to whole cents.
qint64 huaJiaFen(const qint64 hao)
{
    return jine::haoFen(hao);
}

double huaJiaYuan(const qint64 hao)
{
    return static_cast<double>(hao) / 1000.0;
}

// The working table's lines as the slip takes them (query: the display query
// with its order); false when the read failed.
bool huaJiaHang(const QSqlDatabase& db, const QString& sql, QList<TShouFeiDanMingXiJiLu>& lines)
{
    lines.clear();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(sql))
        return false;
    while (q.next()) {
        TShouFeiDanMingXiJiLu line;
        line.MINGXIJILUSN = q.value(QStringLiteral("MINGXIJILUSN")).toInt();
        line.MLSN = q.value(QStringLiteral("MLSN")).toInt();
        line.MC = q.value(QStringLiteral("MC")).toString();
        line.GG = q.value(QStringLiteral("GG")).toString();
        line.DW = q.value(QStringLiteral("DW")).toString();
        line.SL = q.value(QStringLiteral("SL")).toInt();
        line.DJ_K1 = q.value(QStringLiteral("DJ_K1")).toDouble();
        line.DJ_K2 = q.value(QStringLiteral("DJ_K2")).toDouble();
        line.YPSFJY = q.value(QStringLiteral("YPSFJY")).toInt() != 0;
        line.YBLB = q.value(QStringLiteral("YBLB")).toString();
        lines << line;
    }
    return true;
}

// The totals of the working table, its order lines at the order's weighted
// prices (yiZhu: the lines as loaded); 0 when it cannot be read.
HuaJiaHeJi huaJiaHeJi(const QSqlDatabase& db, const QString& sql, const QList<TShouFeiDanMingXiJiLu>& yiZhu)
{
    QList<TShouFeiDanMingXiJiLu> lines;
    if (!huaJiaHang(db, sql, lines))
        return {};
    HuaJiaDingDanJia(lines, yiZhu);
    return HuaJiaJiSuanHeJi(lines);
}

// Writes each line's amount (XJ_K2) as its share of the slip's total in line
// order, as the receipt prints it: the lines on screen add up to the total.
void huaJiaFenTan(const QSqlDatabase& db, const QString& sql, const QList<TShouFeiDanMingXiJiLu>& yiZhu)
{
    QList<TShouFeiDanMingXiJiLu> lines;
    if (!huaJiaHang(db, sql, lines) || lines.isEmpty())
        return;
    HuaJiaDingDanJia(lines, yiZhu);
    const QList<qint64> fen = HuaJiaHangFen(lines);
    QSqlDatabase table = db;
    const bool together = table.transaction();
    QSqlQuery u(db);
    u.prepare(QStringLiteral("UPDATE MEM_TB SET XJ_K2 = :XJ_K2 WHERE MINGXIJILUSN = :MINGXIJILUSN"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        u.bindValue(QStringLiteral(":XJ_K2"), jine::yuan(fen.at(i)));
        u.bindValue(QStringLiteral(":MINGXIJILUSN"), lines.at(i).MINGXIJILUSN);
        u.exec();
    }
    u.finish();
    if (together)
        table.commit();
}

// An amount field: its trimmed text as a number; empty is set to "0.00" and
// counts as 0, a text that is not a number counts as -1.
double huaJiaShuZhi(QLineEdit* edit)
{
    if (edit->text().trimmed().isEmpty())
        edit->setText(QStringLiteral("0.00"));
    return HuaJiaJinEShuZhi(edit->text());
}

} // namespace

void THuaJiaShouFei::SheZhiYiZhuXuanZeQi(const TYiZhuXuanZeQi& picker)
{
    huaJiaYiZhuXuanZeQi() = picker;
}

THuaJiaShouFei::THuaJiaShouFei(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::THuaJiaShouFei)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    for (QLineEdit* edit : {ui->lineEdit_JinE_ZongJinE, ui->lineEdit_JinE_SanFangYingFu, ui->lineEdit_JinE_GeRenYingFu,
                            ui->lineEdit_JinE_GeRenShiFu})
        Glo_ShuZiKuang(edit);

    ui->lineEdit_MenZhenZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_MenZhenZhenDuan, ui->pushButton_XuanZeZhenDuan);

    // Stored words, shown in the interface's script; each item's data is the word.
    auto fill = [](QComboBox* box, const QStringList& items, int current, ushort widen) {
        const QSignalBlocker blocker(box);
        box->setUpdatesEnabled(false);
        box->clear();
        for (const QString& word : items)
            box->addItem(RivaZedIre::XianShi(word), word);
        box->setCurrentIndex(current);
        box->setUpdatesEnabled(true);
        if (widen > 0)
            Glo_KuoKuanXiaLaLieBiao(box, widen);
    };
    fill(ui->comboBox_XingBie, {RivaZedIre::XingBie_Nan, RivaZedIre::XingBie_Nu}, 0, 0);
    fill(ui->comboBox_JinE_SanFangLeiXing,
         {RivaZedIre::FuKuanA1_WuDiSanFangZhiFu, RivaZedIre::FuKuanA1_ChengZhenZhiGongJiBenYiLiaoBaoXian,
          RivaZedIre::FuKuanA1_ChengXiangJuMinJiBenYiLiaoBaoXian, RivaZedIre::FuKuanA1_YiLiaoJiuZhu,
          RivaZedIre::FuKuanA1_ShangYeBaoXian, RivaZedIre::FuKuanA1_QiTaDiSanFangZhiFu},
         0, 50);
    fill(ui->comboBox_JinE_GeRenFuKuanFangShi,
         RivaZedIre::FuKuanA2_QuanBu(),
         0, 50);
    const QStringList stock{RivaZedIre::ChuKuFangShi_TongBuChuKu, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu};
    const int preferred =
        m_DengLuHuiHua ? stock.indexOf(m_DengLuHuiHua->XiTongCanShu.ShouFeiMoRenChuKuFangShi) : -1;
    fill(ui->comboBox_YaoPinWeiCaiChuKu, stock, preferred < 0 ? 0 : preferred, 50);

    {
        const QSignalBlocker blocker(ui->comboBox_YiShengXinXi);
        const QList<TJiLu8Lie> doctors = dm()->ChaXunDuoHangJiLu(QStringLiteral(
            "SELECT A.USERSN, A.USERNAME, A.DEPTSN, A.USERSEX, B.DeptName, A.USERNAME|| ' ('  || CAST(A.USERSN AS "
            "VARCHAR(10)) || ')  [' || COALESCE(B.DEPTNAME, '') ||']' AS MC_A0 FROM G_AE01_A1 A LEFT JOIN G_AE02_A1 B "
            "ON A.DEPTSN=B.DEPTSN WHERE A.ISDOCTORROLE AND (NOT A.ISLOCKED ) ORDER BY B.DEPTNAME ASC, A.USERNAME ASC"));
        for (const TJiLu8Lie& row : doctors) {
            ui->comboBox_YiShengXinXi->addItem(row[5].toString());
            const int i = ui->comboBox_YiShengXinXi->count() - 1;
            ui->comboBox_YiShengXinXi->setItemData(i, row[0].toInt(), Qt::UserRole);
            ui->comboBox_YiShengXinXi->setItemData(i, row[2].toInt(), Qt::UserRole + 1);
        }
        ui->comboBox_YiShengXinXi->setCurrentIndex(doctors.isEmpty() ? -1 : 0);
        Glo_KuoKuanXiaLaLieBiao(ui->comboBox_YiShengXinXi, 80);
    }

    m_MingXiBiao = new TMemTable(QLatin1String(kHuaJiaMingXiBiao), QStringLiteral("MEM_TB"), this);
    m_MingXiBiao->DaKai();
    m_MingXiChaXun = QLatin1String(kHuaJiaMingXiChaXun);
    m_MingXiMoXing = new TJinCouMoXing(this);
    m_MingXiBiao->DuRuMoXing(m_MingXiMoXing, m_MingXiChaXun);
    ui->tableView_ShouFeiMingXiLieBiao->setModel(m_MingXiMoXing);
    const QString money = QStringLiteral("%0.2f");
    QList<TBiaoGeLieShuXing> columns{
        {tr("医嘱ID"), 0, true, 0, {}},   {tr("基药"), 0, false, 1, {}},
        {tr("医保"), 0, false, 0, {}},    {tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
        {tr("目录ID"), 0, false, 0, {}},  {tr("项目名称"), 0, false, 0, {}},
        {tr("规格"), 0, false, 0, {}},    {tr("单位"), 0, false, 0, {}},
        {tr("数量"), 0, false, 0, {}},    {tr("执行价"), 0, false, 3, QStringLiteral("%0.3f")},
        {tr("小计"), 0, false, 3, money}, {tr("库存反馈"), 0, false, 0, {}},
    };
    for (const char* name : {"DJ_K1", "JJ", "MINGXIJILUSN", "LBMC", "YISHENGSN", "KESHISN", "SHIFOUTEJIA"})
        columns.append({QLatin1String(name), 0, true, 0, {}});
    Glo_SheZhiBiaoGeLie(ui->tableView_ShouFeiMingXiLieBiao, columns);
    ui->tableView_ShouFeiMingXiLieBiao->resizeColumnsToContents();

    qingKongBingRen();
    ui->label_HuiYuan->setProperty(RivaZedIre::DongTaiShuXing3.constData(), ui->label_HuiYuan->text());
    ui->action_ZhiXingHuiYuanJia->setProperty(RivaZedIre::DongTaiShuXing1.constData(),
                                              ui->action_ZhiXingHuiYuanJia->text());
    XianShiHuiYuanXinXi(-1);
    ui->stackedWidget_JianSuo->setCurrentWidget(ui->page_3MLJianSuo);
    // Order mode needs the order picker.
    ui->radioButton_YiZhuShouFei->setVisible(static_cast<bool>(huaJiaYiZhuXuanZeQi()));
    ui->lineEdit_3MLJianSuo->installEventFilter(this);

    m_BuMing = new TBuMingBaoCun(this);
    connect(m_BuMing, &TBuMingBaoCun::YiBaoCun, this, &THuaJiaShouFei::buMingYiBaoCun);
    // Not stored: the same lines may be charged again, under new numbers.
    connect(m_BuMing, &TBuMingBaoCun::WeiBaoCun, this, [this] { ShouFeiDanJuHao = -1; });
}

THuaJiaShouFei::~THuaJiaShouFei()
{
    ui->lineEdit_3MLJianSuo->removeEventFilter(this);
    ui->tableView_ShouFeiMingXiLieBiao->setModel(nullptr);
    delete m_MingXiMoXing;
    m_MingXiMoXing = nullptr;
    delete m_JianSuoMianBan;
    delete ui;
    delete m_MingXiBiao;
    if (Glo_HuaJiaShouFei_ShiLi == this)
        Glo_HuaJiaShouFei_ShiLi = nullptr;
}

// ---- lines and totals ----

void THuaJiaShouFei::shuaXinMingXi()
{
    // The line that was current stays current, so the next action finds it.
    const QVariant current = dangQianHang().value(QStringLiteral("MINGXIJILUSN"));
    huaJiaFenTan(m_MingXiBiao->ShuJuKu(), m_MingXiChaXun + QStringLiteral(" ORDER BY MINGXIJILUSN ASC "),
                 m_YiZhuJiJia);
    m_MingXiBiao->DuRuMoXing(m_MingXiMoXing, m_MingXiChaXun + QStringLiteral(" ORDER BY MINGXIJILUSN ASC "));
    ui->tableView_ShouFeiMingXiLieBiao->resizeColumnsToContents();
    if (current.isValid())
        Glo_DingWeiHang(ui->tableView_ShouFeiMingXiLieBiao, QStringLiteral("MINGXIJILUSN"), current.toInt(), true);
}

int THuaJiaShouFei::hangShu()
{
    return qMax(0, m_MingXiBiao->JiLuShu());
}

QSqlRecord THuaJiaShouFei::dangQianHang() const
{
    return Glo_DangQianJiLu(ui->tableView_ShouFeiMingXiLieBiao);
}

bool THuaJiaShouFei::charuMingXi(const QVariantMap& values)
{
    QSqlQuery* q = m_MingXiBiao->ChaXun;
    if (!q->prepare(QLatin1String(kHuaJiaCaRu)))
        return false;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q->bindValue(QLatin1Char(':') + it.key(), it.value());
    const bool ok = q->exec();
    q->finish();
    return ok;
}

double THuaJiaShouFei::JiSuanZongJinE()
{
    for (QLineEdit* edit : {ui->lineEdit_JinE_ZongJinE, ui->lineEdit_JinE_SanFangYingFu, ui->lineEdit_JinE_GeRenYingFu,
                            ui->lineEdit_JinE_GeRenShiFu})
        edit->clear();
    if (hangShu() < 1)
        return 0.0;
    // What the lines charge, summed exactly, then rounded to the cent.
    const qint64 fen = huaJiaHeJi(m_MingXiBiao->ShuJuKu(), m_MingXiChaXun, m_YiZhuJiJia).zhiXingFen;
    ui->lineEdit_JinE_ZongJinE->setText(jine::wenBen(fen));
    ui->lineEdit_JinE_SanFangYingFu->setText(QStringLiteral("0.00"));
    ui->lineEdit_JinE_GeRenYingFu->setText(jine::wenBen(fen));
    ui->lineEdit_JinE_GeRenShiFu->setText(jine::wenBen(fen));
    return jine::yuan(fen);
}

void THuaJiaShouFei::qingKongDanJu()
{
    ShouFeiDanJuHao = -1;
    m_BuMing->FangQi();
    m_MingXiBiao->QingKong();
    m_YiZhuJiJia.clear();
    shuaXinMingXi();
    JiSuanZongJinE();
}

void THuaJiaShouFei::qingKongBingRen()
{
    ui->lineEdit_XingMing->clear();
    ui->lineEdit_XingMing->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
    ui->lineEdit_MenZhenZhenDuan->clear();
    ui->lineEdit_MenZhenZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), QString());
}

bool THuaJiaShouFei::yiCunPan() const
{
    return ShouFeiDanJuHao > 0 && !m_BuMing->ChiYou();
}

QString THuaJiaShouFei::buMingJuJue() const
{
    return tr("这张收费单存盘时与数据库服务器的连接断开了,还不知道它是否已经保存,查明之前不能修改或打印。"
              "重新连接数据库后本程序会自动查明。");
}

bool THuaJiaShouFei::fangQiDanJu(const QString& weiCunPan)
{
    if (hangShu() < 1 || yiCunPan())
        return true;
    return Glo_TiShi_XunWen(m_BuMing->ChiYou() ? tr("这张收费单存盘时与数据库服务器的连接断开了,还不知道它是否已经保存。"
                                                    "\n\n确认放弃它吗?放弃后重新收费之前,请先在收费单查询中核对,以免重复收费。")
                                               : weiCunPan,
                            this);
}

void THuaJiaShouFei::buMingYiBaoCun()
{
    // The slip as stored: its number, printable, never saved again; the
    // prepaid deduction it made shows now.
    xianShiYuFuFeiYuE(ui->lineEdit_XingMing->property(RivaZedIre::DongTaiShuXing1.constData()).toInt());
    // Found by a reconnect, the main window says it.
    if (m_BuMing->ZiJiChaMing())
        Glo_TiShi_XinXi(ShouFei_YiBaoCunWenBen(ShouFei_XieRu::ShouFei, ShouFeiDanJuHao), this);
}

// ---- membership, mode ----

void THuaJiaShouFei::XianShiHuiYuanXinXi(const int& bingRenSN)
{
    ui->label_HuiYuan->hide();
    ui->label_HuiYuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), RivaZedIre::XuanZe_FeiHuiYuan);
    ui->label_HuiYuan->setProperty(RivaZedIre::DongTaiShuXing2.constData(), 100.0);
    const QString actionText = ui->action_ZhiXingHuiYuanJia->property(RivaZedIre::DongTaiShuXing1.constData()).toString();
    ui->action_ZhiXingHuiYuanJia->setText(actionText);
    xianShiYuFuFeiYuE(bingRenSN);
    if (bingRenSN < 1)
        return;
    QString name, number;
    double ratio = 100.0;
    dm()->HuoQuHuiYuanLeiXing(bingRenSN, name, number, ratio);
    if (number == RivaZedIre::XuanZe_FeiHuiYuan)
        return;
    const QString tmpl = ui->label_HuiYuan->property(RivaZedIre::DongTaiShuXing3.constData()).toString();
    ui->label_HuiYuan->setText(QString(tmpl).replace(QStringLiteral("%1"), name.toHtmlEscaped()));
    ui->label_HuiYuan->show();
    ui->label_HuiYuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), number);
    ui->label_HuiYuan->setProperty(RivaZedIre::DongTaiShuXing2.constData(), ratio);
    ui->action_ZhiXingHuiYuanJia->setText(actionText + QString::asprintf(" --%.2f %%", ratio));
}

void THuaJiaShouFei::xianShiYuFuFeiYuE(int bingRenSN)
{
    ui->lineEdit_YuFuFeiYuE->clear();
    if (bingRenSN < 1)
        return;
    const QSqlRecord account =
        dm()->ChaXunDanTiaoJiLu(QStringLiteral("SELECT ISLOCKED, XJ_K1 - XJ_K2 AS YUE FROM G_AE22_A1"
                                               " WHERE BINGRENSN = :BINGRENSN"),
                                {{QStringLiteral(":BINGRENSN"), bingRenSN}});
    if (account.isEmpty() || account.value(QStringLiteral("YUE")).isNull())
        return;
    const QString balance = jine::wenBen(jine::fen(account.value(QStringLiteral("YUE")).toDouble()));
    // A locked account cannot pay: said beside the figure.
    ui->lineEdit_YuFuFeiYuE->setText(account.value(QStringLiteral("ISLOCKED")).toBool()
                                         ? tr("%1 (账户已锁定)").arg(balance)
                                         : balance);
}

void THuaJiaShouFei::TongBuMoShiAnNiu()
{
    const QSignalBlocker a(ui->radioButton_YiZhuShouFei);
    const QSignalBlocker b(ui->radioButton_JiDongShouFei);
    ui->radioButton_YiZhuShouFei->setChecked(ShouFeiMoShi == 1);
    ui->radioButton_JiDongShouFei->setChecked(ShouFeiMoShi == 0);
}

void THuaJiaShouFei::on_radioButton_JiDongShouFei_clicked()
{
    if (!fangQiDanJu(RivaZedIre::T345_DangQianYouShouFeiXiang)) {
        TongBuMoShiAnNiu();
        return;
    }
    qingKongDanJu();
    ui->tableView_ShouFeiMingXiLieBiao->setColumnHidden(0, true);
    qingKongBingRen();
    ui->frame_BingRenXinXi->setEnabled(true);
    ui->lineEdit_XingMing->setFocus(Qt::OtherFocusReason);
    ui->stackedWidget_JianSuo->setCurrentWidget(ui->page_3MLJianSuo);
    ShouFeiMoShi = 0;
    TongBuMoShiAnNiu();
    XianShiHuiYuanXinXi(-1);
}

void THuaJiaShouFei::on_radioButton_YiZhuShouFei_clicked()
{
    if (!fangQiDanJu(RivaZedIre::T365_BenDanYiYouShouFei)) {
        TongBuMoShiAnNiu();
        return;
    }
    const TYiZhuXuanZeQi& picker = huaJiaYiZhuXuanZeQi();
    QVariant holder[4];
    if (!picker || picker(this, m_DengLuHuiHua, holder) != 1 || holder[0].toInt() < 1) {
        TongBuMoShiAnNiu();
        return;
    }
    ZaiRuYiZhu(holder[0].toInt());
}

bool THuaJiaShouFei::ZaiRuYiZhu(const int& yiZhuSN)
{
    // The order's head: patient, doctor, diagnosis.
    TDuQu head(QStringLiteral("SELECT A.ICDBIANMA, A.LINCHUANGZHENDUAN, A.BINGRENSN, A.YIZHUZHESN, "
                              "B.DEPTSN FROM G_YIZHU_A1 A LEFT JOIN G_AE01_A1 B ON A.YIZHUZHESN = "
                              "B.USERSN WHERE A.YIZHUJILUSN = :YIZHUJILUSN"));
    const bool hasHead = head.YunXing({{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}) && head.next();
    if (head.ShiBai()) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        TongBuMoShiAnNiu();
        return false;
    }
    const QString icd = hasHead ? head.value(0).toString().trimmed() : QString();
    const QString diagnosis = hasHead ? head.value(1).toString() : QString();
    const int patient = hasHead ? head.value(2).toInt() : -1;
    const int doctor = hasHead ? head.value(3).toInt() : -1;
    const int department = hasHead && !head.value(4).isNull() ? head.value(4).toInt() : -1;
    head.finish();

    TDuQu q{QLatin1String(kHuaJiaYiZhuMingXi)};
    QList<QSqlRecord> rows;
    if (q.YunXing({{QStringLiteral(":SQLYIZHUJILUSN"), yiZhuSN}})) {
        const TLieWeiZhi lie(q.ChaXun());
        while (q.next())
            rows << lie.record();
    }
    q.finish();
    // An order read in part is no order: its lines are not priced.
    if (q.ShiBai()) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        TongBuMoShiAnNiu();
        return false;
    }
    if (rows.isEmpty() || !hasHead) {
        Glo_TiShi_CuoWu(RivaZedIre::T366_NiXuanZeDeYiZhu, this);
        TongBuMoShiAnNiu();
        return false;
    }
    // An item whose doses add up to less than half a unit would be issued
    // and charged as none: the doctor mends the order first.
    for (const QSqlRecord& row : std::as_const(rows)) {
        TShouFeiDanMingXiJiLu item;
        item.MC = row.value(QStringLiteral("MC")).toString();
        item.DW = row.value(QStringLiteral("DW")).toString();
        item.SheZhiDingDanHeJi(row.value(QStringLiteral("SL")).toDouble(), row.value(QStringLiteral("JE_K1")).toDouble(),
                               row.value(QStringLiteral("JE_K2")).toDouble());
        const QString tooLittle = item.BuZuYiGeDanWei();
        if (!tooLittle.isEmpty()) {
            Glo_TiShi_CuoWu(tooLittle, this);
            TongBuMoShiAnNiu();
            return false;
        }
    }
    // The items' special prices in one read.
    QHash<int, double> specials;
    try {
        QList<int> items;
        for (const QSqlRecord& row : rows)
            items << row.value(QStringLiteral("MLSN")).toInt();
        specials = dm()->HuoQuTeJia(items);
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, error, this);
        TongBuMoShiAnNiu();
        return false;
    }

    m_MingXiBiao->QingKong();
    m_YiZhuJiJia.clear();
    const TBingRenDangAn record = dm()->DuQuBingRenDangAn(patient);
    ui->lineEdit_XingMing->setText(record.AAC003.toString());
    ui->lineEdit_XingMing->setProperty(RivaZedIre::DongTaiShuXing1.constData(), patient);
    ui->comboBox_XingBie->setCurrentText(record.XB.toString().trimmed());
    ui->lineEdit_MenZhenZhenDuan->setText(diagnosis);
    ui->lineEdit_MenZhenZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), icd);
    const int item = ui->comboBox_YiShengXinXi->findData(doctor, Qt::UserRole);
    if (item >= 0)
        ui->comboBox_YiShengXinXi->setCurrentIndex(item);

    // The lines' numbers drawn at once.
    const qint64 firstLine = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"), int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QSqlRecord& row = rows.at(i);
        const int mlsn = row.value(QStringLiteral("MLSN")).toInt();
        const double special = specials.value(mlsn, -1.0);
        // Whole units (2.6 doses are 3) at the weighted prices, here as in the
        // slip and the stock-out.
        TShouFeiDanMingXiJiLu priced;
        priced.SheZhiDingDanHeJi(row.value(QStringLiteral("SL")).toDouble(),
                                 row.value(QStringLiteral("JE_K1")).toDouble(),
                                 row.value(QStringLiteral("JE_K2")).toDouble());
        const int sl = priced.SL;
        const qint64 listHao = huaJiaHao(priced.DJ_K1);
        const qint64 hao = huaJiaHao(priced.DJ_K2);
        const int line = firstLine > 0 ? static_cast<int>(firstLine + i) : 0;
        const QString mc = row.value(QStringLiteral("MC")).toString().trimmed();
        const QString gg = row.value(QStringLiteral("GG")).toString().trimmed();
        const QString dw = row.value(QStringLiteral("DW")).toString().trimmed();
        const QString yblb = row.value(QStringLiteral("YBLB")).toString().trimmed();
        const bool ypsfjy = row.value(QStringLiteral("YPSFJY")).toInt() != 0;
        priced.MINGXIJILUSN = line;
        priced.MLSN = mlsn;
        priced.MC = mc;
        priced.GG = gg;
        priced.DW = dw;
        priced.YPSFJY = ypsfjy;
        priced.YBLB = yblb;
        charuMingXi({{QStringLiteral("MINGXIJILUSN"), line},
                     {QStringLiteral("LB_3MDLB"), row.value(QStringLiteral("LB_3MDLB")).toString().trimmed()},
                     {QStringLiteral("MLSN"), mlsn},
                     {QStringLiteral("MC"), mc},
                     {QStringLiteral("GG"), gg},
                     {QStringLiteral("DW"), dw},
                     {QStringLiteral("SL"), sl},
                     {QStringLiteral("LBMC"), QVariant()},
                     {QStringLiteral("XJ_K2"), jine::yuan(huaJiaFen(priced.HaoJinE_K2()))},
                     {QStringLiteral("YISHENGSN"), doctor},
                     {QStringLiteral("KESHISN"), department},
                     {QStringLiteral("RE_CHUKUSHIBAIYUANYIN"), QVariant()},
                     {QStringLiteral("YIZHUJILUSN"), yiZhuSN},
                     {QStringLiteral("DJ_K1"), huaJiaYuan(listHao)},
                     {QStringLiteral("DJ_K2"), huaJiaYuan(hao)},
                     {QStringLiteral("YPSFJY"), ypsfjy},
                     {QStringLiteral("YBLB"), yblb},
                     {QStringLiteral("JJ"), huaJiaYuan(huaJiaHao(row.value(QStringLiteral("DJ_JJ")).toDouble()))},
                     {QStringLiteral("SHIFOUTEJIA"), Glo_BiJiaoShuZhi(special, 0.0) == 1}});
        m_YiZhuJiJia << priced;
    }

    shuaXinMingXi();
    ShouFeiDanJuHao = -1;
    m_BuMing->FangQi();
    JiSuanZongJinE();
    ui->tableView_ShouFeiMingXiLieBiao->setColumnHidden(0, false);
    ui->frame_BingRenXinXi->setEnabled(false);
    ui->stackedWidget_JianSuo->setCurrentWidget(ui->page_YiZhuJianSuo);
    ShouFeiMoShi = 1;
    TongBuMoShiAnNiu();
    XianShiHuiYuanXinXi(patient);
    return true;
}

// ---- patient, split, diagnosis ----

void THuaJiaShouFei::on_pushButton_XuanZeRenYuan_clicked()
{
    if (ShouFeiMoShi != 0 || (m_BuMing->ChiYou() && !fangQiDanJu(QString())))
        return;
    qingKongBingRen();
    XianShiHuiYuanXinXi(-1);
    QVariant holder[5];
    holder[0] = QString();
    holder[1] = false;
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, holder) != 1)
        return;
    const int patient = holder[0].toInt();
    ui->lineEdit_XingMing->setText(holder[1].toString());
    ui->lineEdit_XingMing->setProperty(RivaZedIre::DongTaiShuXing1.constData(), patient);
    ui->comboBox_XingBie->setCurrentText(holder[3].toString().trimmed());

    // Today's latest visit-log diagnosis of the patient.
    TDuQu q(QStringLiteral("SELECT A.ICDBIANMA, A.MENZHENZHENDUAN FROM G_MR_A1 A WHERE A.BINGRENSN = :BINGRENSN "
                             "AND CAST(A.MENZHENSHIJIAN AS DATE) = CAST(FUN_NOW() AS DATE) ORDER BY A.MENZHENJILUSN "
                             "DESC FETCH FIRST 1 ROWS ONLY"));
    if (q.YunXing({{QStringLiteral(":BINGRENSN"), patient}}) && q.next()) {
        ui->lineEdit_MenZhenZhenDuan->setText(q.value(1).toString());
        ui->lineEdit_MenZhenZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(),
                                                  q.value(0).toString().trimmed());
    }
    q.finish();
    qingKongDanJu();
    XianShiHuiYuanXinXi(patient);
}

void THuaJiaShouFei::on_lineEdit_JinE_GeRenYingFu_textEdited(const QString&)
{
    if (ui->comboBox_JinE_SanFangLeiXing->currentData().toString() == RivaZedIre::FuKuanA1_WuDiSanFangZhiFu) {
        ui->lineEdit_JinE_SanFangYingFu->setText(QStringLiteral("0.00"));
        ui->lineEdit_JinE_GeRenYingFu->setText(ui->lineEdit_JinE_ZongJinE->text());
        ui->lineEdit_JinE_GeRenShiFu->setText(ui->lineEdit_JinE_ZongJinE->text());
    }
    const double total = huaJiaShuZhi(ui->lineEdit_JinE_ZongJinE);
    const double personal = huaJiaShuZhi(ui->lineEdit_JinE_GeRenYingFu);
    const qint64 totalFen = jine::fen(total);
    const qint64 personalFen = jine::fen(personal);
    if (personal < 0 || personalFen > totalFen)
        return;
    ui->lineEdit_JinE_SanFangYingFu->setText(jine::wenBen(totalFen - personalFen));
    ui->lineEdit_JinE_GeRenShiFu->setText(jine::wenBen(personalFen));
}

void THuaJiaShouFei::on_pushButton_XuanZeZhenDuan_clicked()
{
    TJiLu8Lie holder;
    if (TICDBianMaXuanZe::XuanZeICDBianMa(this, m_DengLuHuiHua, &holder) != 1)
        return;
    ui->lineEdit_MenZhenZhenDuan->setText(holder[1].toString());
    ui->lineEdit_MenZhenZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), holder[0].toString());
}

// ---- the line menu and printing ----

void THuaJiaShouFei::on_tableView_ShouFeiMingXiLieBiao_customContextMenuRequested(const QPoint& pos)
{
    const QSqlRecord row = dangQianHang();
    if (row.isEmpty())
        return;
    ui->action_DangQianXiangMuMingCheng->setText(RivaZedIre::T372_DanJiaYuanGongXiaoJi.arg(
        row.value(QStringLiteral("MC")).toString(), row.value(QStringLiteral("GG")).toString(),
        jine::xianShi(row.value(QStringLiteral("DJ_K2")), 3),
        QString::number(row.value(QStringLiteral("SL")).toInt()), row.value(QStringLiteral("DW")).toString(),
        jine::wenBen(jine::fen(row.value(QStringLiteral("XJ_K2")).toDouble()))));
    ui->action_DangQianXiangMuMingCheng->setEnabled(false);
    const bool adHoc = ShouFeiMoShi == 0;
    for (QAction* a : {ui->action_JiDongShouFei_TiChuXiangMu, ui->action_JiDongShouFei_TiaoZhengShuLiang}) {
        a->setEnabled(adHoc);
        a->setVisible(adHoc);
    }
    const bool member = ui->label_HuiYuan->property(RivaZedIre::DongTaiShuXing1.constData()).toString()
                        != RivaZedIre::XuanZe_FeiHuiYuan;
    ui->action_ZhiXingHuiYuanJia->setEnabled(member);
    ui->action_ZhiXingHuiYuanJia->setVisible(member);

    QMenu menu(this);
    const QList<QAction*> actions{ui->action_DangQianXiangMuMingCheng,
                                  ui->action_JiDongShouFei_TiChuXiangMu,
                                  ui->action_JiDongShouFei_TiaoZhengShuLiang,
                                  ui->action_DanGeXiangMu_TiaoZhengShouFeiBiLi,
                                  ui->action_DanGeXiangMu_HuiFuYuanJia,
                                  ui->action_DanGeXiangMu_ShuRuZhiXingJia,
                                  ui->action_SuoYouXiangMu_TiaoZhengBiLi,
                                  ui->action_SuoYouXiangMu_ShuRuYouHuiHouZongJinE,
                                  ui->action_SuoYouXiangMu_HuiFuYuanJi,
                                  ui->action_ZhiXingHuiYuanJia};
    for (int i = 0; i < actions.size(); ++i) {
        menu.addAction(actions.at(i));
        if (i + 1 < actions.size())
            menu.addSeparator();
    }
    menu.exec(ui->tableView_ShouFeiMingXiLieBiao->viewport()->mapToGlobal(pos));
}

void THuaJiaShouFei::on_pushButton_DaYin_clicked()
{
    QMenu menu(this);
    menu.addAction(ui->action_DaYin_GeShiMuBanDaYin);
    menu.addSeparator();
    menu.addAction(ui->action_DaYin_SheJiDaYinMuBan);
    menu.addSeparator();
    menu.addAction(ui->action_DaYin_TaoDa);
    menu.addSeparator();
    menu.addAction(ui->action_DaYin_SheZhiTaoDa);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_DaYin));
}

void THuaJiaShouFei::on_action_DaYin_GeShiMuBanDaYin_triggered()
{
    if (!yiCunPan()) {
        Glo_TiShi_CuoWu(m_BuMing->ChiYou() ? buMingJuJue() : RivaZedIre::T371_DanJuWeiCunPanBu, this);
        return;
    }
    if (hangShu() < 1)
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, ShouFeiDanJuHao, m_DengLuHuiHua, this);
}

void THuaJiaShouFei::on_action_DaYin_SheJiDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, m_DengLuHuiHua, this);
}

void THuaJiaShouFei::on_action_DaYin_TaoDa_triggered()
{
    if (!yiCunPan()) {
        Glo_TiShi_CuoWu(m_BuMing->ChiYou() ? buMingJuJue() : RivaZedIre::T371_DanJuWeiCunPanBu, this);
        return;
    }
    if (hangShu() < 1)
        return;
    TFrame_PRN_ShouFeiDan frame(m_DengLuHuiHua, this);
    frame.TaoDaFaPiao(ShouFeiDanJuHao);
}

void THuaJiaShouFei::on_action_DaYin_SheZhiTaoDa_triggered()
{
    TFrame_PRN_ShouFeiDan::SheZhiTaoDa(this);
}

// ---- closing ----

void THuaJiaShouFei::on_pushButton_TuiChu_clicked()
{
    close();
}

void THuaJiaShouFei::closeEvent(QCloseEvent* event)
{
    // A priced slip not charged yet is the edit the question is about: save
    // charges it, discard drops it, cancel keeps the desk as it is.
    SheZhiYouXiuGai(hangShu() > 0 && !yiCunPan());
    if (YouWeiBaoCunXiuGai())
        Glo_ZhuangTaiLanXiaoXi(RivaZedIre::T355_YouZiLiaoShangWeiCun, 5000);
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool THuaJiaShouFei::BaoCunXiuGai()
{
    CunPan();
    SheZhiYouXiuGai(!yiCunPan());
    return yiCunPan();
}

// ---- item entry ----

T3MLZhiNengJianSuoMianBan* THuaJiaShouFei::ChuangJianJianSuoMianBan()
{
    if (m_JianSuoMianBan)
        return m_JianSuoMianBan;
    auto* panel = new T3MLZhiNengJianSuoMianBan(ui->lineEdit_3MLJianSuo, Glo_XianShiJinJia(m_DengLuHuiHua, 10617), this);
    QPoint corner = mapFromGlobal(Glo_TanChuWeiZhi(ui->label_ShouFeiLieBiao)) + QPoint(0, 2);
    corner.setX(qMax(0, corner.x()));
    // Its own size, kept inside the desk.
    panel->setGeometry(QRect(corner, QSize(qMin(panel->TanChuKuanDu, qMax(200, width() - corner.x())),
                                           panel->TanChuGaoDu)));
    panel->hide();
    panel->SheZhiShaiXuanLan(true, false);
    m_JianSuoMianBan = panel;
    return panel;
}

void THuaJiaShouFei::on_lineEdit_3MLJianSuo_textEdited(const QString& text)
{
    if (!m_JianSuoMianBan) {
        ChuangJianJianSuoMianBan();
        return;
    }
    // What was typed is a bound value, whatever it holds.
    m_JianSuoMianBan->JianSuoBingXianShi(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(text), text);
}

bool THuaJiaShouFei::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->lineEdit_3MLJianSuo || event->type() != QEvent::KeyPress || !m_JianSuoMianBan)
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
    case Qt::Key_Escape:
        m_JianSuoMianBan->hide();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QCoreApplication::postEvent(m_JianSuoMianBan->PinMuLieBiao(),
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!Glo_DangQianJiLu(m_JianSuoMianBan->PinMuLieBiao()).isEmpty()) {
            m_JianSuoMianBan->hide();
            TianJiaJianSuoXiangMu();
        }
        return true;
    default:
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    }
}

void THuaJiaShouFei::TianJiaJianSuoXiangMu()
{
    if (dongJie()) {
        Glo_TiShi_CuoWu(m_BuMing->ChiYou() ? buMingJuJue() : RivaZedIre::T353_ZheGeDanJuYiCun, this);
        return;
    }
    if (!m_JianSuoMianBan)
        return;
    const QSqlRecord item = Glo_DangQianJiLu(m_JianSuoMianBan->PinMuLieBiao());
    if (item.isEmpty())
        return;
    const QString mc = item.value(QStringLiteral("MC")).toString();
    QVariant entered;
    if (!Glo_ShuRu(ShuRu_ZhengShu, item.value(QStringLiteral("MRYL")).toInt(), QVariant(),
                   RivaZedIre::T346_ShuRuDeShouFeiShu.arg(mc, item.value(QStringLiteral("DW")).toString()), &entered,
                   this))
        return;
    const qint64 n = entered.toLongLong();
    if (n <= 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T347_ShuRuShuLiangCuoWu.arg(mc), this);
        return;
    }
    const int mlsn = item.value(QStringLiteral("MLSN")).toInt();
    double special = -1.0;
    try {
        special = dm()->HuoQuTeJia(mlsn);
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, error, this);
        return;
    }
    const bool isSpecial = Glo_BiJiaoShuZhi(special, 0.0) != 2;
    const qint64 listHao = huaJiaHao(item.value(QStringLiteral("DJ_SJ")).toDouble());
    const qint64 hao = isSpecial ? huaJiaHao(special) : listHao;

    // An item occurs once per slip: picking it again replaces its line.
    QSqlQuery* q = m_MingXiBiao->ChaXun;
    q->prepare(QStringLiteral("DELETE FROM MEM_TB WHERE MLSN = :MLSN"));
    q->bindValue(QStringLiteral(":MLSN"), mlsn);
    q->exec();
    q->finish();
    charuMingXi({{QStringLiteral("MINGXIJILUSN"), dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"))},
                 {QStringLiteral("LB_3MDLB"), item.value(QStringLiteral("LB_3MDLB")).toString()},
                 {QStringLiteral("MLSN"), mlsn},
                 {QStringLiteral("MC"), mc},
                 {QStringLiteral("GG"), item.value(QStringLiteral("GG"))},
                 {QStringLiteral("DW"), item.value(QStringLiteral("DW"))},
                 {QStringLiteral("SL"), n},
                 {QStringLiteral("LBMC"), item.value(QStringLiteral("LBMC"))},
                 {QStringLiteral("XJ_K2"), jine::yuan(huaJiaFen(n * hao))},
                 {QStringLiteral("YISHENGSN"), -1},
                 {QStringLiteral("KESHISN"), -1},
                 {QStringLiteral("RE_CHUKUSHIBAIYUANYIN"), QVariant()},
                 {QStringLiteral("YIZHUJILUSN"), -1},
                 {QStringLiteral("DJ_K1"), huaJiaYuan(listHao)},
                 {QStringLiteral("DJ_K2"), huaJiaYuan(hao)},
                 {QStringLiteral("YPSFJY"), item.value(QStringLiteral("YPSFJY")).toInt() != 0},
                 {QStringLiteral("YBLB"), item.value(QStringLiteral("YBLB")).toString()},
                 {QStringLiteral("JJ"), huaJiaYuan(huaJiaHao(item.value(QStringLiteral("DJ_JJ")).toDouble()))},
                 {QStringLiteral("SHIFOUTEJIA"), isSpecial}});
    shuaXinMingXi();
    JiSuanZongJinE();
    ui->lineEdit_3MLJianSuo->selectAll();
    ui->lineEdit_3MLJianSuo->setFocus(Qt::OtherFocusReason);
}

void THuaJiaShouFei::on_pushButton_SaoMiao_clicked()
{
    if (dongJie()) {
        Glo_TiShi_CuoWu(m_BuMing->ChiYou() ? buMingJuJue() : RivaZedIre::T354_ZheGeDanJuYiCun, this);
        return;
    }
    QList<TSaoMiaoPinMu> items;
    if (hangShu() > 0) {
        QSqlQuery q(m_MingXiBiao->ShuJuKu());
        q.setForwardOnly(true);
        if (q.exec(m_MingXiChaXun + QStringLiteral(" ORDER BY MINGXIJILUSN ASC "))) {
            while (q.next()) {
                TSaoMiaoPinMu item;
                item.MLSN = q.value(QStringLiteral("MLSN")).toInt();
                item.MC = q.value(QStringLiteral("MC")).toString();
                item.GG = q.value(QStringLiteral("GG")).toString();
                item.DW = q.value(QStringLiteral("DW")).toString();
                item.SL = q.value(QStringLiteral("SL")).toInt();
                item.LB_3MDLB = q.value(QStringLiteral("LB_3MDLB")).toString();
                item.LBMC = q.value(QStringLiteral("LBMC")).toString();
                item.DJ_JJ = q.value(QStringLiteral("JJ")).toDouble();
                item.DJ_SJ_K1 = q.value(QStringLiteral("DJ_K1")).toDouble();
                item.DJ_SJ_K2 = q.value(QStringLiteral("DJ_K2")).toDouble();
                item.YPSFJY = q.value(QStringLiteral("YPSFJY")).toInt() != 0;
                item.YBLB = q.value(QStringLiteral("YBLB")).toString();
                item.SHIFOUTEJIA = q.value(QStringLiteral("SHIFOUTEJIA")).toInt() != 0;
                items << item;
            }
        }
    }
    QPointer<TTiaoMaSaoMiao> dialog = new TTiaoMaSaoMiao(m_DengLuHuiHua, &items, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog;
    if (!accepted)
        return;
    m_MingXiBiao->QingKong();
    for (const TSaoMiaoPinMu& item : std::as_const(items)) {
        const qint64 hao = huaJiaHao(item.DJ_SJ_K2);
        charuMingXi({{QStringLiteral("MINGXIJILUSN"), dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"))},
                     {QStringLiteral("LB_3MDLB"), item.LB_3MDLB},
                     {QStringLiteral("MLSN"), item.MLSN},
                     {QStringLiteral("MC"), item.MC},
                     {QStringLiteral("GG"), item.GG},
                     {QStringLiteral("DW"), item.DW},
                     {QStringLiteral("SL"), item.SL},
                     {QStringLiteral("LBMC"), item.LBMC},
                     {QStringLiteral("XJ_K2"), jine::yuan(huaJiaFen(item.SL * hao))},
                     {QStringLiteral("YISHENGSN"), -1},
                     {QStringLiteral("KESHISN"), -1},
                     {QStringLiteral("RE_CHUKUSHIBAIYUANYIN"), QVariant()},
                     {QStringLiteral("YIZHUJILUSN"), -1},
                     {QStringLiteral("DJ_K1"), huaJiaYuan(huaJiaHao(item.DJ_SJ_K1))},
                     {QStringLiteral("DJ_K2"), huaJiaYuan(hao)},
                     {QStringLiteral("YPSFJY"), item.YPSFJY},
                     {QStringLiteral("YBLB"), item.YBLB},
                     {QStringLiteral("JJ"), huaJiaYuan(huaJiaHao(item.DJ_JJ))},
                     {QStringLiteral("SHIFOUTEJIA"), item.SHIFOUTEJIA}});
    }
    shuaXinMingXi();
    JiSuanZongJinE();
    ui->lineEdit_3MLJianSuo->selectAll();
    ui->lineEdit_3MLJianSuo->setFocus(Qt::OtherFocusReason);
}

// ---- removal, quantity, prices ----

void THuaJiaShouFei::on_pushButton_JiDongShouFei_TiChuXiangMu_clicked()
{
    on_action_JiDongShouFei_TiChuXiangMu_triggered();
}

void THuaJiaShouFei::on_action_JiDongShouFei_TiChuXiangMu_triggered()
{
    if (dongJie()) {
        Glo_TiShi_CuoWu(m_BuMing->ChiYou() ? buMingJuJue() : RivaZedIre::T353_ZheGeDanJuYiCun, this);
        return;
    }
    if (hangShu() < 1)
        return;
    const QSqlRecord row = dangQianHang();
    if (row.isEmpty() || row.value(QStringLiteral("YIZHUJILUSN")).toInt() >= 1)
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T352_QueRenTiChuGaiShou.arg(
                              row.value(QStringLiteral("MC")).toString(), row.value(QStringLiteral("GG")).toString(),
                              row.value(QStringLiteral("DW")).toString(),
                              QString::number(row.value(QStringLiteral("SL")).toInt()),
                              jine::xianShi(row.value(QStringLiteral("XJ_K2")), 2)),
                          this))
        return;
    QSqlQuery* q = m_MingXiBiao->ChaXun;
    q->prepare(QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUSN = :MINGXIJILUSN"));
    q->bindValue(QStringLiteral(":MINGXIJILUSN"), row.value(QStringLiteral("MINGXIJILUSN")));
    q->exec();
    q->finish();
    shuaXinMingXi();
    JiSuanZongJinE();
}

void THuaJiaShouFei::on_action_JiDongShouFei_TiaoZhengShuLiang_triggered()
{
    if (dongJie() || hangShu() < 1)
        return;
    const QSqlRecord row = dangQianHang();
    if (row.isEmpty() || row.value(QStringLiteral("YIZHUJILUSN")).toInt() >= 1)
        return;
    const QString mc = row.value(QStringLiteral("MC")).toString();
    QVariant entered;
    if (!Glo_ShuRu(ShuRu_ZhengShu, row.value(QStringLiteral("SL")).toInt(), QVariant(),
                   RivaZedIre::T346_ShuRuDeShouFeiShu.arg(mc, row.value(QStringLiteral("DW")).toString()), &entered,
                   this))
        return;
    const qint64 n = entered.toLongLong();
    if (n <= 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T347_ShuRuShuLiangCuoWu.arg(mc), this);
        return;
    }
    const qint64 hao = huaJiaHao(row.value(QStringLiteral("DJ_K2")).toDouble());
    QSqlQuery* q = m_MingXiBiao->ChaXun;
    q->prepare(QStringLiteral("UPDATE MEM_TB SET SL = :SL, XJ_K2 = :XJ_K2 WHERE MINGXIJILUSN = :MINGXIJILUSN"));
    q->bindValue(QStringLiteral(":SL"), n);
    q->bindValue(QStringLiteral(":XJ_K2"), jine::yuan(huaJiaFen(n * hao)));
    q->bindValue(QStringLiteral(":MINGXIJILUSN"), row.value(QStringLiteral("MINGXIJILUSN")));
    q->exec();
    q->finish();
    shuaXinMingXi();
    JiSuanZongJinE();
}

void THuaJiaShouFei::gaiZhiXingJia(const QString& where, const QVariantList& values,
                                   const std::function<qint64(qint64)>& newPrice)
{
    struct Line {
        QVariant id;
        qint64 sl;
        qint64 hao;
    };
    QList<Line> lines;
    {
        QSqlQuery q(m_MingXiBiao->ShuJuKu());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT MINGXIJILUSN, SL, DJ_K1 FROM MEM_TB WHERE ") + kHuaJiaFeiTeJia + where);
        for (const QVariant& v : values)
            q.addBindValue(v);
        if (q.exec()) {
            while (q.next())
                lines.append({q.value(0), q.value(1).toLongLong(), newPrice(huaJiaHao(q.value(2).toDouble()))});
        }
    }
    QSqlQuery* u = m_MingXiBiao->ChaXun;
    u->prepare(QStringLiteral("UPDATE MEM_TB SET DJ_K2 = :DJ_K2, XJ_K2 = :XJ_K2 WHERE MINGXIJILUSN = :MINGXIJILUSN"));
    for (const Line& line : std::as_const(lines)) {
        u->bindValue(QStringLiteral(":DJ_K2"), huaJiaYuan(line.hao));
        u->bindValue(QStringLiteral(":XJ_K2"), jine::yuan(huaJiaFen(line.sl * line.hao)));
        u->bindValue(QStringLiteral(":MINGXIJILUSN"), line.id);
        u->exec();
    }
    u->finish();
    shuaXinMingXi();
    JiSuanZongJinE();
}

void THuaJiaShouFei::tiaoZhengBiLi(const QString& name, const QString& where, const QVariantList& values)
{
    QVariant entered;
    if (!Glo_ShuRu(ShuRu_XiaoShu, 100.0, QVariant(), RivaZedIre::T350_ShuRuZhiXingYuanJia.arg(name), &entered, this))
        return;
    const double r = entered.toDouble();
    if (Glo_BiJiaoShuZhi(r, 0.01) == 2 || Glo_BiJiaoShuZhi(r, 2000.0) == 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T351_ShuRuZhiXingYuanJia.arg(name), this);
        return;
    }
    // The percentage to two decimals, as hundredths of a percent.
    const qint64 p = jine::suoFang(r, 2);
    gaiZhiXingJia(where, values, [p](qint64 list) { return huaJiaChu(list * p, 10000); });
}

void THuaJiaShouFei::on_action_DanGeXiangMu_TiaoZhengShouFeiBiLi_triggered()
{
    if (dongJie())
        return;
    if (!Glo_YouQuanXian(m_DengLuHuiHua, 10613)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, 10613), this);
        return;
    }
    if (hangShu() < 1)
        return;
    const QSqlRecord row = dangQianHang();
    if (row.isEmpty())
        return;
    tiaoZhengBiLi(row.value(QStringLiteral("MC")).toString(), QStringLiteral(" AND MINGXIJILUSN = ?"),
                  {row.value(QStringLiteral("MINGXIJILUSN"))});
}

void THuaJiaShouFei::on_action_DanGeXiangMu_HuiFuYuanJia_triggered()
{
    if (dongJie())
        return;
    if (!Glo_YouQuanXian(m_DengLuHuiHua, 10613)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, 10613), this);
        return;
    }
    if (hangShu() < 1)
        return;
    const QSqlRecord row = dangQianHang();
    if (row.isEmpty())
        return;
    if (row.value(QStringLiteral("SHIFOUTEJIA")).toInt() != 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T163_DangQianShuYuTeJia.arg(row.value(QStringLiteral("MC")).toString()), this);
        return;
    }
    gaiZhiXingJia(QStringLiteral(" AND MINGXIJILUSN = ?"), {row.value(QStringLiteral("MINGXIJILUSN"))},
                  [](qint64 list) { return list; });
}

void THuaJiaShouFei::on_action_DanGeXiangMu_ShuRuZhiXingJia_triggered()
{
    if (dongJie())
        return;
    if (!Glo_YouQuanXian(m_DengLuHuiHua, 10613)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, 10613), this);
        return;
    }
    if (hangShu() < 1)
        return;
    const QSqlRecord row = dangQianHang();
    if (row.isEmpty())
        return;
    const QString mc = row.value(QStringLiteral("MC")).toString();
    if (row.value(QStringLiteral("SHIFOUTEJIA")).toInt() != 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T163_DangQianShuYuTeJia.arg(mc), this);
        return;
    }
    QVariant entered;
    if (!Glo_ShuRu(ShuRu_XiaoShu, row.value(QStringLiteral("DJ_K2")).toDouble(), QVariant(),
                   RivaZedIre::T348_ShuRuDeZhiXingJia.arg(mc), &entered, this))
        return;
    const double v = entered.toDouble();
    if (Glo_BiJiaoShuZhi(v, 0.0) == 2) {
        Glo_TiShi_CuoWu(RivaZedIre::T349_ShuRuJiaGeCuoWu.arg(mc), this);
        return;
    }
    const qint64 hao = huaJiaHao(v);
    gaiZhiXingJia(QStringLiteral(" AND MINGXIJILUSN = ?"), {row.value(QStringLiteral("MINGXIJILUSN"))},
                  [hao](qint64) { return hao; });
}

void THuaJiaShouFei::on_action_SuoYouXiangMu_TiaoZhengBiLi_triggered()
{
    if (dongJie())
        return;
    if (!Glo_YouQuanXian(m_DengLuHuiHua, 10613)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, 10613), this);
        return;
    }
    if (hangShu() < 1)
        return;
    tiaoZhengBiLi(QStringLiteral("--"), QString(), {});
}

void THuaJiaShouFei::on_action_SuoYouXiangMu_HuiFuYuanJi_triggered()
{
    if (dongJie())
        return;
    if (!Glo_YouQuanXian(m_DengLuHuiHua, 10613)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, 10613), this);
        return;
    }
    if (hangShu() < 1)
        return;
    gaiZhiXingJia(QString(), {}, [](qint64 list) { return list; });
}

void THuaJiaShouFei::on_action_SuoYouXiangMu_ShuRuYouHuiHouZongJinE_triggered()
{
    if (dongJie())
        return;
    if (!Glo_YouQuanXian(m_DengLuHuiHua, 10613)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, 10613), this);
        return;
    }
    if (hangShu() < 1)
        return;
    // S: special lines at their executed prices; N: the others at list prices.
    qint64 s = 0, n = 0;
    QSqlQuery q(m_MingXiBiao->ShuJuKu());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT SL, DJ_K1, DJ_K2, COALESCE(SHIFOUTEJIA, 0) FROM MEM_TB"))) {
        while (q.next()) {
            const qint64 sl = q.value(0).toLongLong();
            if (q.value(3).toInt() != 0)
                s += sl * huaJiaHao(q.value(2).toDouble());
            else
                n += sl * huaJiaHao(q.value(1).toDouble());
        }
    }
    q.finish();
    if (n == 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T368_BenZhangShouFeiDanXiang, this);
        return;
    }
    QVariant entered;
    if (!Glo_ShuRu(ShuRu_XiaoShu, huaJiaYuan(s + n), QVariant(), RivaZedIre::T367_QingZhiJieShuRuYou, &entered, this))
        return;
    const qint64 t = huaJiaHao(entered.toDouble());
    if (t < 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T369_ShuRuCuoWuYouHui, this);
        return;
    }
    if (t < s) {
        Glo_TiShi_CuoWu(RivaZedIre::T370_ShuRuCuoWuYinBen.arg(jine::wenBen(jine::fen(huaJiaYuan(s)))), this);
        return;
    }
    // The factor to three decimals, in thousandths.
    const qint64 f = huaJiaChu((t - s) * 1000, n);
    gaiZhiXingJia(QString(), {}, [f](qint64 list) { return huaJiaChu(list * f, 1000); });
}

void THuaJiaShouFei::on_action_ZhiXingHuiYuanJia_triggered()
{
    if (!Glo_YouQuanXian(m_DengLuHuiHua, 10614)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_DengLuHuiHua, 10614), this);
        return;
    }
    if (dongJie() || hangShu() < 1
        || ui->label_HuiYuan->property(RivaZedIre::DongTaiShuXing1.constData()).toString()
               == RivaZedIre::XuanZe_FeiHuiYuan)
        return;
    const qint64 p = jine::suoFang(ui->label_HuiYuan->property(RivaZedIre::DongTaiShuXing2.constData()).toDouble(), 2);
    gaiZhiXingJia(QString(), {}, [p](qint64 list) { return huaJiaChu(list * p, 10000); });
}

// ---- the save ----

void THuaJiaShouFei::on_pushButton_CunPan_clicked()
{
    CunPan();
}

int THuaJiaShouFei::ShouFeiChuKu(const QString& chuKuLeiXing, QString* juJue)
{
    TChuKuMingXiBiao lines;
    bool anyStock = false;
    const QStringList stockKinds{RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_CaoYao,
                                 RivaZedIre::KuCunLeiBie_ChengYao, RivaZedIre::KuCunLeiBie_WeiCai};
    {
        QSqlQuery q(m_MingXiBiao->ShuJuKu());
        q.setForwardOnly(true);
        if (!q.exec(m_MingXiChaXun))
            throw TShuJuCuoWu(RivaZedIre::T047_CaoZuoShiBai);
        while (q.next()) {
            TChuKuMingXi m;
            m.MLSN = q.value(QStringLiteral("MLSN")).toInt();
            m.MC = q.value(QStringLiteral("MC")).toString();
            m.GG = q.value(QStringLiteral("GG")).toString();
            m.DW = q.value(QStringLiteral("DW")).toString();
            m.SL = q.value(QStringLiteral("SL")).toInt();
            m.SJ = q.value(QStringLiteral("DJ_K2")).toDouble();
            m.LB_3MDLB = q.value(QStringLiteral("LB_3MDLB")).toString();
            m.YPSFJY = q.value(QStringLiteral("YPSFJY")).toInt() != 0;
            m.YBLB = q.value(QStringLiteral("YBLB")).toString();
            anyStock = anyStock || stockKinds.contains(m.LB_3MDLB);
            lines.insert(q.value(QStringLiteral("MINGXIJILUSN")).toInt(), m);
        }
    }
    if (ui->comboBox_YaoPinWeiCaiChuKu->currentData().toString() != RivaZedIre::ChuKuFangShi_TongBuChuKu || !anyStock)
        return 0;
    const bool ok = dm()->ZiDongPiCiChuKu(
        false, *m_DengLuHuiHua, lines, chuKuLeiXing, false, true,
        ui->lineEdit_XingMing->property(RivaZedIre::DongTaiShuXing1.constData()), ui->lineEdit_XingMing->text(),
        ui->comboBox_XingBie->currentText(), m_DengLuHuiHua->USERSN, dm()->HuoQuFuWuQiShiJian(), true);
    if (ok)
        return lines.isEmpty() ? 0 : lines.cbegin()->CHUKUDANJUHAO;
    QSqlQuery* u = m_MingXiBiao->ChaXun;
    u->prepare(QStringLiteral("UPDATE MEM_TB SET RE_CHUKUSHIBAIYUANYIN = :RE_CHUKUSHIBAIYUANYIN WHERE MLSN =:MLSN "));
    for (const TChuKuMingXi& m : std::as_const(lines)) {
        if (m.ChuKuChengGong)
            continue;
        u->bindValue(QStringLiteral(":RE_CHUKUSHIBAIYUANYIN"), m.RE_CHUKUSHIBAIYUANYIN);
        u->bindValue(QStringLiteral(":MLSN"), m.MLSN);
        u->exec();
    }
    u->finish();
    shuaXinMingXi();
    if (juJue)
        *juJue = TFireBirdDataModule::ChuKuShiBaiBiaoTi(lines, RivaZedIre::T357_YouXiangMuKuCunBu);
    return -1;
}

void THuaJiaShouFei::CunPan()
{
    // A slip whose save's outcome is not known is looked up first: stored, it
    // is shown as such; not stored, it is saved again below.
    if (m_BuMing->ChiYou() && !m_BuMing->KeYiZaiBaoCun())
        return;
    HuaJiaCunPanShuRu input;
    input.yiCunPan = yiCunPan();
    input.hangShu = hangShu();
    input.youYiSheng = ui->comboBox_YiShengXinXi->currentIndex() >= 0;
    const QString ordered = m_MingXiChaXun + QStringLiteral(" ORDER BY MINGXIJILUSN ASC ");
    if (!input.yiCunPan && input.hangShu > 0)
        input.heJi = huaJiaHeJi(m_MingXiBiao->ShuJuKu(), ordered, m_YiZhuJiJia);
    input.wuDiSanFang =
        ui->comboBox_JinE_SanFangLeiXing->currentData().toString() == RivaZedIre::FuKuanA1_WuDiSanFangZhiFu;
    input.zongJinE = ui->lineEdit_JinE_ZongJinE->text();
    input.sanFangYingFu = ui->lineEdit_JinE_SanFangYingFu->text();
    input.geRenYingFu = ui->lineEdit_JinE_GeRenYingFu->text();
    input.geRenShiFu = ui->lineEdit_JinE_GeRenShiFu->text();
    const HuaJiaCunPanJieGuo amounts = HuaJiaCunPanJianCha(input);
    if (amounts.ziDuan == HuaJiaZiDuan::Wu && !amounts.juJue.isEmpty()) {
        Glo_TiShi_CuoWu(amounts.juJue, this);
        return;
    }
    if (!m_DengLuHuiHua || (!amounts.keCunPan && amounts.juJue.isEmpty()))
        return;
    // The fields as the checks read them.
    for (const auto& [edit, text] : {std::pair{ui->lineEdit_JinE_SanFangYingFu, amounts.sanFangWenBen},
                                     std::pair{ui->lineEdit_JinE_GeRenYingFu, amounts.geRenYingFuWenBen},
                                     std::pair{ui->lineEdit_JinE_GeRenShiFu, amounts.geRenShiFuWenBen}}) {
        if (edit->text() != text)
            edit->setText(text);
    }
    if (!amounts.keCunPan) {
        QLineEdit* field = amounts.ziDuan == HuaJiaZiDuan::SanFangYingFu ? ui->lineEdit_JinE_SanFangYingFu
                           : amounts.ziDuan == HuaJiaZiDuan::GeRenShiFu  ? ui->lineEdit_JinE_GeRenShiFu
                                                                         : ui->lineEdit_JinE_GeRenYingFu;
        Glo_QiPaoTiShi(field, amounts.juJue, QiPao_XiaFang);
        return;
    }
    const int rowCount = input.hangShu;
    if (!Glo_TiShi_XunWen(RivaZedIre::T358_CunPanHouBuYunXu.arg(QString::number(rowCount), jine::wenBen(amounts.zongFen),
                                                                 jine::wenBen(amounts.geRenYingFuFen),
                                                                 jine::wenBen(amounts.qianFeiFen()),
                                                                 ui->comboBox_YaoPinWeiCaiChuKu->currentText()),
                          this))
        return;

    HuaJiaBiaoDan form;
    form.bingRen = ui->lineEdit_XingMing->property(RivaZedIre::DongTaiShuXing1.constData()).toInt();
    form.xingMing = ui->lineEdit_XingMing->text();
    form.xingBie = ui->comboBox_XingBie->currentText();
    form.sanFangLeiXing = ui->comboBox_JinE_SanFangLeiXing->currentData().toString();
    form.fuKuanFangShi = ui->comboBox_JinE_GeRenFuKuanFangShi->currentData().toString();
    form.chuKu = ui->comboBox_YaoPinWeiCaiChuKu->currentData().toString();
    form.zhenDuan = ui->lineEdit_MenZhenZhenDuan->text();
    form.icd = ui->lineEdit_MenZhenZhenDuan->property(RivaZedIre::DongTaiShuXing1.constData()).toString();
    const int doctor = ui->comboBox_YiShengXinXi->currentIndex();
    form.yiSheng = ui->comboBox_YiShengXinXi->itemData(doctor, Qt::UserRole).toInt();
    form.keShi = ui->comboBox_YiShengXinXi->itemData(doctor, Qt::UserRole + 1).toInt();
    const QSqlRecord first = m_MingXiBiao->ShouHang(ordered);
    HuaJiaShouHang firstLine;
    firstLine.yiZhu = first.value(QStringLiteral("YIZHUJILUSN")).toInt();
    firstLine.yiSheng = first.value(QStringLiteral("YISHENGSN")).toInt();
    firstLine.keShi = first.value(QStringLiteral("KESHISN")).toInt();
    const int order = firstLine.yiZhu;
    const bool orderSlip = order > 0;

    TShiWuShouWei shiWu(*dm(), true);
    if (!shiWu) {
        const QString reason = dm()->ShiBaiYuanYin(shiWu.CuoWu());
        Glo_TiShi_CuoWu(RivaZedIre::T360_CunPanShiBaiFanHui.arg(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                                                                  : reason),
                        this);
        return;
    }
    try {
        // 1. The prepaid deduction, never beyond the balance.
        int deduction = -1;
        if (form.fuKuanFangShi == RivaZedIre::FuKuanA2_YuFuFeiDiKou) {
            deduction = dm()->YuFuFeiKouKuan(false, form.bingRen, m_DengLuHuiHua->USERSN,
                                             jine::yuan(amounts.geRenShiFuFen),
                                             RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou, QString(), false);
            if (deduction < 1)
                throw TShuJuCuoWu::GeiCaoZuoYuan(RivaZedIre::T359_NiXuanZeBingRenYu);
        }
        // 2. The claim: only while the order still has the lines priced here.
        if (orderSlip) {
            QList<TShouFeiDanMingXiJiLu*> priced;
            for (TShouFeiDanMingXiJiLu& line : m_YiZhuJiJia)
                priced << &line;
            if (!dm()->ZhanYongYiZhu(false, order, priced))
                throw TShuJuCuoWu::GeiCaoZuoYuan(RivaZedIre::T356_ZheGeYiZhuYiBei);
        }
        // 3. The stock.
        QString refusal;
        const int document = ShouFeiChuKu(orderSlip ? RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu
                                                    : RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou,
                                          &refusal);
        if (document < 0)
            throw TShuJuCuoWu::GeiCaoZuoYuan(refusal);
        // 4. Numbers; 5. head and lines.
        const qint64 batch = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE23_DANJUHAO"));
        const qint64 slip = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE23_DANJUHAO"));
        const std::optional<TShouFeiDanJiLu> head =
            HuaJiaShouFeiDanTou(batch, slip, m_DengLuHuiHua->USERSN, form, firstLine, amounts);
        if (!head)
            throw TShuJuCuoWu(RivaZedIre::T047_CaoZuoShiBai);
        ShouFeiDanJuHao = head->SHOUFEIDANJUHAO;

        QList<TShouFeiDanMingXiJiLu> rows;
        if (!huaJiaHang(m_MingXiBiao->ShuJuKu(), ordered, rows))
            throw TShuJuCuoWu(RivaZedIre::T047_CaoZuoShiBai);
        QList<TShouFeiDanMingXiJiLu> lines = HuaJiaShouFeiDanMingXi(rows, ShouFeiDanJuHao);
        if (lines.size() != rowCount)
            throw TShuJuCuoWu(RivaZedIre::T047_CaoZuoShiBai);
        QList<TShouFeiDanMingXiJiLu*> pointers;
        for (TShouFeiDanMingXiJiLu& line : lines)
            pointers << &line;

        // 6. The slip with its links; 7. commit.
        if (!dm()->ShengChengShouFeiDan(false, *head, pointers, document, orderSlip ? order : -1, deduction))
            throw TShuJuCuoWu(RivaZedIre::T047_CaoZuoShiBai);
        if (!shiWu.TiJiao()) {
            // Perhaps stored: held with its number, its lines as they are.
            if (m_BuMing->JieGuoBuMing())
                return;
            ShouFeiDanJuHao = -1;
            const QString reason = dm()->ShiBaiYuanYin(shiWu.CuoWu());
            Glo_TiShi_CuoWu(RivaZedIre::T360_CunPanShiBaiFanHui.arg(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                                                                  : reason),
                            this);
            return;
        }
    } catch (const TShuJuCuoWu& error) {
        shiWu.HuiGun();
        ShouFeiDanJuHao = -1;
        // A lost connection says so, whatever the step that met it reported.
        Glo_TiShi_CuoWu(RivaZedIre::T360_CunPanShiBaiFanHui.arg(dm()->ShiBaiYuanYin(error)), this);
        return;
    } catch (...) {
        shiWu.HuiGun();
        ShouFeiDanJuHao = -1;
        const QString reason = dm()->ShiBaiYuanYin();
        Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                         : RivaZedIre::T360_CunPanShiBaiFanHui.arg(reason),
                        this);
        return;
    }
    // A deduction from the prepaid account shows at once.
    xianShiYuFuFeiYuE(form.bingRen);
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}
