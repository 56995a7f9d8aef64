#include "TYiZhuDaYinJiShouFei.h"
#include "ui_TYiZhuDaYinJiShouFei.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "ShouFeiCheXiao.h"
#include "TBuMingBaoCun.h"
#include "TChuKuMingXi.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFrame_PRN_JianYaoKa.h"
#include "TJianChaJianYanShenQingDanDaYin.h"
#include "TShuYeDanDaYin.h"
#include "TShiWuShouWei.h"
#include "TShuRu.h"
#include "TZhiLiaoDanDaYin.h"

#include <QMainWindow>
#include <QMenu>
#include <QSqlRecord>

#include <memory>

namespace {

constexpr int yjsfQuanXian_ShouFei = 10610;
constexpr int yjsfQuanXian_CheXiao = 10611;

// Print ranges of the prescription: 1 single drugs and groups, 2 herbs, 4 treatments.
constexpr int yjsfFanWei_DanYaoZuYao = 1;
constexpr int yjsfFanWei_CaoYao = 2;
constexpr int yjsfFanWei_YaoPin = 3;
constexpr int yjsfFanWei_ZhenLiao = 4;
constexpr int yjsfFanWei_QuanBu = 7;

// The order's chargeable lines, one per item, in the order of the first line
// kind and the first position. Grouped by an expression, so that the order's
// own index is used rather than a walk along the item index of all orders.
const char* const yjsfJiJiaChaXun
    = "SELECT A.MLSN + 0 AS MLSN, MAX(A.MC) AS MC, MAX(A.GG) AS GG, MAX(A.DW) AS DW,"
      " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU) AS SL,"
      " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K1) / NULLIF(SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), 0) AS DJ_K1,"
      " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2) / NULLIF(SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), 0) AS DJ_K2,"
      " MAX(B.LB_3MDLB) AS LB_3MDLB, MAX(CASE WHEN A.YPSFJY THEN 1 ELSE 0 END) AS YPSFJY, MAX(A.YBLB) AS YBLB,"
      " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K1) AS JE_K1,"
      " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2) AS JE_K2"
      " FROM G_YIZHU_A2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN"
      " WHERE (NOT A.SHIFOUZIBEI) AND A.YIZHUJILUSN = :YIZHUJILUSN"
      " GROUP BY A.MLSN + 0 ORDER BY MIN(A.FENLEI), MIN(A.ZUNEIPAIXUHAO)";

QString yjsfWenBen(const QVariant& v)
{
    return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
}

} // namespace

TYiZhuDaYinJiShouFei::TYiZhuDaYinJiShouFei(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TYiZhuDaYinJiShouFei)
{
    ui->setupUi(this);
    ui->action_ChuFangDaYin_BiaoTi->setEnabled(false);
    m_BuMing = new TBuMingBaoCun(this);
    connect(m_BuMing, &TBuMingBaoCun::YiBaoCun, this, &TYiZhuDaYinJiShouFei::buMingYiBaoCun);
    // An order not read is read again once the program connected anew (the
    // main window's question, or a save of any window).
    connect(dm(), &TFireBirdDataModule::YiLianJie, this, [this] {
        if (m_WeiDuQu)
            SheZhiYiZhu(m_DengLuHuiHua, m_BingRenDangAn, m_YiZhuJiLuSN);
    });
}

TYiZhuDaYinJiShouFei::~TYiZhuDaYinJiShouFei()
{
    delete ui;
}

void TYiZhuDaYinJiShouFei::SheZhiYiZhu(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen,
                                       const int& yiZhuJiLuSN)
{
    m_DengLuHuiHua = dengLuHuiHua;
    m_BingRenDangAn = bingRen;
    m_YiZhuJiLuSN = yiZhuJiLuSN;
    ui->label_YiZhuZhe->clear();
    ui->label_YiZhuShiJian->clear();
    ui->label_LinChuangZhenDuan->clear();
    m_WeiDuQu = yiZhuJiLuSN > 0;
    if (m_WeiDuQu && dm()->ShiFouYiLianJie()) {
        try {
            const QList<QVariantList> rows = dm()->DuQu(
                QStringLiteral("SELECT A.LINCHUANGZHENDUAN, A.YIZHUSHIJIAN, B.USERNAME FROM G_YIZHU_A1 A LEFT JOIN "
                               "G_AE01_A1 B ON A.YIZHUZHESN = B.USERSN WHERE A.YIZHUJILUSN = :YIZHUJILUSN"),
                {{QStringLiteral(":YIZHUJILUSN"), yiZhuJiLuSN}});
            if (!rows.isEmpty()) {
                ui->label_YiZhuZhe->setText(yjsfWenBen(rows[0][2]));
                ui->label_YiZhuShiJian->setText(rows[0][1].toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
                ui->label_LinChuangZhenDuan->setText(yjsfWenBen(rows[0][0]));
            }
            m_WeiDuQu = false;
        } catch (const TShuJuCuoWu& error) {
            // Kept as the last failure (logged); the label says what was not read.
            dm()->ShiBaiYuanYin(error);
        }
    }
    // Not read: nothing of the order is charged, revoked, issued or printed.
    Glo_WeiDuQuJinYong(m_WeiDuQu, {ui->pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu,
                                   ui->pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu,
                                   ui->pushButton_YiZhu_GuanLiYiZhu_CheXiaoShouFei, ui->pushButton_YiZhu_DanJuBuChuKu,
                                   ui->pushButton_YiZhu_GuanLiYiZhu_DaYinShouFeiDan,
                                   ui->pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang,
                                   ui->pushButton_YiZhu_GuanLiYiZhu_DaYinJianYaoKa,
                                   ui->pushButton_YiZhu_GuanLiYiZhu_DaYinZhiLiaoDan,
                                   ui->pushButton_YiZhu_GuanLiYiZhu_DaYinShuYeDan,
                                   ui->pushButton_YiZhu_GuanLiYiZhu_DaYinJianChaJianYanDan});
    if (m_WeiDuQu) {
        ui->label_LinChuangZhenDuan->setText(tr("没有读到这个医嘱:连接恢复后会重新读取"));
    }
    adjustSize();
}

bool TYiZhuDaYinJiShouFei::youYiZhu() const
{
    return m_DengLuHuiHua && m_YiZhuJiLuSN > 0;
}

bool TYiZhuDaYinJiShouFei::keYiXieRu()
{
    // Only the order of the held write waits for it.
    if (!m_BuMing->ChiYou() || m_ChiYou.YiZhuJiLuSN != m_YiZhuJiLuSN)
        return true;
    return m_BuMing->KeYiZaiBaoCun();
}

void TYiZhuDaYinJiShouFei::jiZhuChiYou(const ShouFei_XieRu xieRu, const int danHao)
{
    m_ChiYou = {xieRu, m_YiZhuJiLuSN, m_BingRenDangAn.AAC001.toInt(), danHao};
}

void TYiZhuDaYinJiShouFei::buMingYiBaoCun()
{
    // Found by a reconnect, the main window says it.
    if (m_BuMing->ZiJiChaMing())
        Glo_TiShi_XinXi(ShouFei_YiBaoCunWenBen(m_ChiYou.XieRu, m_ChiYou.DanHao), this);
    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_YiZhu_XiuGai(m_ChiYou.BingRenSN, m_ChiYou.YiZhuJiLuSN);
}

bool TYiZhuDaYinJiShouFei::lianJie()
{
    // A connection found gone (the main window's question answered "否")
    // is made again before the reads the write begins with.
    if (dm()->HuiFuLianJie())
        return true;
    Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
    return false;
}

void TYiZhuDaYinJiShouFei::tongZhi()
{
    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_YiZhu_XiuGai(m_BingRenDangAn.AAC001.toInt(), m_YiZhuJiLuSN);
}

// ---- the one-click charge ----

TYiZhuDaYinJiShouFei::TJiJia TYiZhuDaYinJiShouFei::DuQuJiJia(const int& yiZhuJiLuSN)
{
    TJiJia j;
    const QVariantMap order{{QStringLiteral(":YIZHUJILUSN"), yiZhuJiLuSN}};
    const QList<QVariantList> head = dm()->DuQu(
        QStringLiteral("SELECT A.LINCHUANGZHENDUAN, A.ICDBIANMA, A.YIZHUZHESN, B.DEPTSN FROM G_YIZHU_A1 A LEFT JOIN "
                       "G_AE01_A1 B ON A.YIZHUZHESN = B.USERSN WHERE A.YIZHUJILUSN = :YIZHUJILUSN"),
        order);
    if (!head.isEmpty()) {
        j.ZhenDuan = yjsfWenBen(head[0][0]);
        j.ICD = yjsfWenBen(head[0][1]);
        j.YiShengSN = head[0][2].isNull() ? -1 : head[0][2].toInt();
        j.KeShiSN = head[0][3].isNull() ? -1 : head[0][3].toInt();
    }
    TShouFeiDanMingXiJiLu::NaYuan lieBiao = 0, zhiXing = 0;
    for (const QVariantList& row : dm()->DuQu(QLatin1String(yjsfJiJiaChaXun), order)) {
        TShouFeiDanMingXiJiLu line;
        line.MLSN = row[0].toInt();
        line.MC = yjsfWenBen(row[1]).trimmed();
        line.GG = yjsfWenBen(row[2]).trimmed();
        line.DW = yjsfWenBen(row[3]).trimmed();
        // Whole units (2.6 doses are 3) at the weighted prices, in the
        // totals, the slip and the stock-out.
        line.SheZhiDingDanHeJi(row[4].toDouble(), row[10].toDouble(), row[11].toDouble());
        line.YPSFJY = row[8].toInt() != 0;
        line.YBLB = yjsfWenBen(row[9]).trimmed();
        j.MingXi << line;
        j.LeiBie << yjsfWenBen(row[7]);
        lieBiao += line.NaJinE_K1();
        zhiXing += line.NaJinE_K2();
    }
    // Added up exactly, rounded once, as the desk totals the same lines.
    j.LieBiaoFen = TShouFeiDanMingXiJiLu::NaFen(lieBiao);
    j.ZhiXingFen = TShouFeiDanMingXiJiLu::NaFen(zhiXing);
    return j;
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_ChuKu_clicked()
{
    YiJianShouFei(true);
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_YiJianShouFei_BuChuKu_clicked()
{
    YiJianShouFei(false);
}

bool TYiZhuDaYinJiShouFei::KeYiShouFei() const
{
    const QVariant open = dm()->DuQuZhi(
        QStringLiteral("SELECT COUNT(*) AS SL FROM G_YIZHU_A1 A WHERE (NOT A.SHOUFEIBIAOZHI) AND (NOT SHIFOUDAIBAN) "
                       "AND A.YIZHUJILUSN = :YIZHUJILUSN"),
        {{QStringLiteral(":YIZHUJILUSN"), m_YiZhuJiLuSN}});
    return open.toInt() == 1;
}

void TYiZhuDaYinJiShouFei::YiJianShouFei(const bool& tongBuChuKu)
{
    if (!youYiZhu())
        return;
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, yjsfQuanXian_ShouFei, this) || !keYiXieRu() || !lianJie())
        return;
    try {
        if (!KeYiShouFei()) {
            Glo_TiShi_CuoWu(RivaZedIre::T155_ZheGeYiZhuYiShou, this);
            return;
        }
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, error, this);
        return;
    }
    const QStringList methods = RivaZedIre::FuKuanA2_QuanBu();
    QVariant chosen;
    if (!Glo_ShuRu(ShuRu_LieBiao, RivaZedIre::XianShi(methods), 0, RivaZedIre::T157_XuanZeZheGeYiZhu, &chosen, this)
        || chosen.toInt() < 0 || chosen.toInt() >= methods.size())
        return;
    const QString method = methods.at(chosen.toInt());
    const QString stock = tongBuChuKu ? RivaZedIre::ChuKuFangShi_TongBuChuKu : RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu;

    TJiJia jiJia;
    try {
        jiJia = DuQuJiJia(m_YiZhuJiLuSN);
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, error, this);
        return;
    }
    if (jiJia.MingXi.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T156_ZheGeYiZhuMeiYou, this);
        return;
    }
    for (const TShouFeiDanMingXiJiLu& line : std::as_const(jiJia.MingXi)) {
        const QString tooLittle = line.BuZuYiGeDanWei();
        if (!tooLittle.isEmpty()) {
            Glo_TiShi_CuoWu(tooLittle, this);
            return;
        }
    }
    const qint64 total = jiJia.ZhiXingFen;
    qint64 paid = total;
    if (method != RivaZedIre::FuKuanA2_YuFuFeiDiKou) {
        QVariant entered;
        if (!Glo_ShuRu(ShuRu_XiaoShu, jine::yuan(total), QVariant(), RivaZedIre::T158_ShuRuGeRenShiJiao.arg(jine::wenBen(total)),
                       &entered, this))
            return;
        // Whole cents; a third decimal cannot be paid.
        const double value = entered.toDouble();
        paid = jine::fen(value);
        if (value < 0 || paid < 0 || paid > total) {
            Glo_TiShi_CuoWu(RivaZedIre::T159_ShuRuGeRenShiJiao.arg(jine::wenBen(total)), this);
            return;
        }
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T358_CunPanHouBuYunXu.arg(QString::number(jiJia.MingXi.size()), jine::wenBen(total),
                                                                 jine::wenBen(total), jine::wenBen(total - paid), stock),
                          this))
        return;

    QString error;
    if (ShouFei(jiJia, method, paid, tongBuChuKu, &error) < 1) {
        // Perhaps stored: held with the slip it drew, the owners not asked to
        // read meanwhile.
        if (m_BuMing->JieGuoBuMing())
            jiZhuChiYou(ShouFei_XieRu::ShouFei, m_ZuiHouDanHao);
        else
            Glo_TiShi_CuoWu(RivaZedIre::T360_CunPanShiBaiFanHui.arg(error), this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    tongZhi();
}

int TYiZhuDaYinJiShouFei::ShouFei(const TJiJia& jiJia, const QString& fuKuanFangShi, const qint64& shiFuFen,
                                  const bool& tongBuChuKu, QString* cuoWu)
{
    auto fail = [cuoWu](const QString& text) {
        if (cuoWu)
            *cuoWu = text.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : text;
        return -1;
    };
    if (!m_DengLuHuiHua || m_YiZhuJiLuSN < 1 || jiJia.MingXi.isEmpty())
        return fail(QString());
    const int patient = m_BingRenDangAn.AAC001.toInt();
    TShiWuShouWei shiWu(*dm(), true);
    if (!shiWu)
        return fail(dm()->ShiBaiYuanYin(shiWu.CuoWu()));
    int slip = -1;
    try {
        // 1. The prepaid deduction, never beyond the balance.
        int deduction = -1;
        if (fuKuanFangShi == RivaZedIre::FuKuanA2_YuFuFeiDiKou) {
            deduction = dm()->YuFuFeiKouKuan(false, patient, m_DengLuHuiHua->USERSN, jine::yuan(shiFuFen),
                                             RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou, QString(), false);
            if (deduction < 1)
                throw TShuJuCuoWu::GeiCaoZuoYuan(RivaZedIre::T359_NiXuanZeBingRenYu);
        }
        // 2. The claim, only while the order still has the lines priced
        // above: the slip's head and lines are those of one reading.
        QList<TShouFeiDanMingXiJiLu> lines = jiJia.MingXi;
        QList<TShouFeiDanMingXiJiLu*> priced;
        for (TShouFeiDanMingXiJiLu& line : lines)
            priced << &line;
        if (!dm()->ZhanYongYiZhu(false, m_YiZhuJiLuSN, priced))
            throw TShuJuCuoWu::GeiCaoZuoYuan(RivaZedIre::T356_ZheGeYiZhuYiBei);
        // 3. Line numbers (slip lines and stock-out lines alike), then the stock.
        QList<int> numbers;
        for (int i = 0; i < lines.size(); ++i) {
            const qint64 n = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
            if (n < 1)
                throw TShuJuCuoWu(RivaZedIre::T047_CaoZuoShiBai);
            numbers << static_cast<int>(n);
        }
        int document = -1;
        if (tongBuChuKu) {
            QString shortage;
            QString refusal;
            document = YiZhuShouFeiChuKu(jiJia, numbers, shortage, &refusal);
            if (document < 0)
                throw TShuJuCuoWu::GeiCaoZuoYuan(refusal + QLatin1Char('\n') + shortage);
        }
        // 4. Numbers.
        const qint64 batch = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE23_DANJUHAO"));
        const qint64 number = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE23_DANJUHAO"));
        if (batch < 1 || number < 1)
            throw TShuJuCuoWu(RivaZedIre::T047_CaoZuoShiBai);
        slip = static_cast<int>(number);
        m_ZuiHouDanHao = slip;

        // 5. Head and lines.
        TShouFeiDanJiLu head;
        head.SHOUFEIDANJUHAO = slip;
        head.SHOUFEIDANPICIHAO = static_cast<int>(batch);
        head.SHOUFEIYUANSN = m_DengLuHuiHua->USERSN;
        head.BINGRENSN = patient;
        head.XM = m_BingRenDangAn.AAC003.toString();
        head.XB = m_BingRenDangAn.XB.toString();
        head.FUKUAN_A1 = RivaZedIre::FuKuanA1_WuDiSanFangZhiFu;
        head.FUKUAN_A2 = fuKuanFangShi;
        // A total of 0 puts the whole list amount on the personal part.
        TFireBirdDataModule::FenTanLieBiaoJinE(jine::yuan(jiJia.LieBiaoFen), jine::yuan(jiJia.ZhiXingFen),
                                               jine::yuan(jiJia.ZhiXingFen), 0.0, head.XJ_A2K1, head.XJ_A1K1);
        head.XJ_A1K2 = 0.0;
        head.XJ_A1K3 = 0.0;
        head.XJ_A2K2 = jine::yuan(jiJia.ZhiXingFen);
        head.XJ_A2K3 = jine::yuan(shiFuFen);
        head.YISHENGSN = jiJia.YiShengSN;
        head.KESHISN = jiJia.KeShiSN;
        head.YAOPINCAILIAOCHUKU = tongBuChuKu ? RivaZedIre::ChuKuFangShi_TongBuChuKu
                                              : RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu;
        head.SHOUFEIFANGSHI = RivaZedIre::ShouFeiFangShi_YiZhuShouFei;
        head.MENZHENZHENDUAN = jiJia.ZhenDuan;
        head.ICDBIANMA = jiJia.ICD;
        for (int i = 0; i < lines.size(); ++i) {
            lines[i].SHOUFEIDANJUHAO = slip;
            lines[i].MINGXIJILUSN = numbers.at(i);
        }
        // 6. The slip with its links; 7. commit.
        if (!dm()->ShengChengShouFeiDan(false, head, priced, document, m_YiZhuJiLuSN, deduction))
            throw TShuJuCuoWu(RivaZedIre::T047_CaoZuoShiBai);
        if (!shiWu.TiJiao())
            return fail(dm()->ShiBaiYuanYin(shiWu.CuoWu()));
    } catch (const TShuJuCuoWu& error) {
        shiWu.HuiGun();
        // A lost connection says so, whatever the step that met it reported.
        return fail(dm()->ShiBaiYuanYin(error));
    } catch (...) {
        shiWu.HuiGun();
        return fail(dm()->ShiBaiYuanYin());
    }
    return slip;
}

int TYiZhuDaYinJiShouFei::YiZhuShouFeiChuKu(const TJiJia& jiJia, const QList<int>& hangHao, QString& queHuo,
                                            QString* juJue)
{
    queHuo = QStringLiteral("OK");
    const QStringList stockKinds{RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_CaoYao,
                                 RivaZedIre::KuCunLeiBie_ChengYao, RivaZedIre::KuCunLeiBie_WeiCai};
    TChuKuMingXiBiao lines;
    bool anyStock = false;
    for (int i = 0; i < jiJia.MingXi.size(); ++i) {
        const TShouFeiDanMingXiJiLu& l = jiJia.MingXi.at(i);
        TChuKuMingXi m;
        m.MLSN = l.MLSN;
        m.MC = l.MC;
        m.GG = l.GG;
        m.DW = l.DW;
        m.SL = l.SL;
        m.SJ = l.DJ_K2;
        m.LB_3MDLB = jiJia.LeiBie.value(i);
        m.YPSFJY = l.YPSFJY;
        m.YBLB = l.YBLB;
        anyStock = anyStock || stockKinds.contains(m.LB_3MDLB);
        lines.insert(hangHao.at(i), m);
    }
    if (!anyStock)
        return 0;
    if (dm()->ZiDongPiCiChuKu(false, *m_DengLuHuiHua, lines, RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu, false, true,
                              m_BingRenDangAn.AAC001, m_BingRenDangAn.AAC003, m_BingRenDangAn.XB,
                              m_DengLuHuiHua->USERSN, dm()->HuoQuFuWuQiShiJian(), true)) {
        for (const TChuKuMingXi& m : std::as_const(lines)) {
            if (m.CHUKUDANJUHAO > 0)
                return m.CHUKUDANJUHAO;
        }
        return 0;
    }
    // A failed run hands its verdicts back per item.
    queHuo.clear();
    for (const TShouFeiDanMingXiJiLu& l : jiJia.MingXi) {
        const auto it = lines.constFind(l.MLSN);
        if (it == lines.cend() || it->ChuKuChengGong)
            continue;
        const TChuKuMingXi& m = *it;
        queHuo += QStringLiteral("\n[") + RivaZedIre::XianShi(m.LB_3MDLB) + QStringLiteral("]  ") + m.MC + QLatin1Char('(') + m.GG
                  + QStringLiteral(")    ") + QString::number(m.SL) + QStringLiteral("  ") + m.DW
                  + QStringLiteral("    ") + m.RE_CHUKUSHIBAIYUANYIN;
    }
    if (juJue)
        *juJue = TFireBirdDataModule::ChuKuShiBaiBiaoTi(lines, RivaZedIre::T357_YouXiangMuKuCunBu);
    return -1;
}

// ---- revocation and the later stock-out ----

int TYiZhuDaYinJiShouFei::shouFeiDanHao()
{
    const QVariant slip = dm()->ChaXunDanZhi(
        QStringLiteral("SELECT A.SHOUFEIDANJUHAO FROM G_YIZHU_A1 A INNER JOIN G_AE23_A1 B ON A.SHOUFEIDANJUHAO = "
                       "B.SHOUFEIDANJUHAO WHERE A.SHOUFEIBIAOZHI AND A.YIZHUJILUSN = :YIZHUJILUSN"),
        {{QStringLiteral(":YIZHUJILUSN"), m_YiZhuJiLuSN}}, QStringLiteral("INTEGER"));
    return slip.isValid() && slip.toInt() > 0 ? slip.toInt() : -1;
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_DanJuBuChuKu_clicked()
{
    if (!youYiZhu() || !Glo_JianChaQuanXian(m_DengLuHuiHua, yjsfQuanXian_ShouFei, this) || !keYiXieRu()
        || !lianJie())
        return;
    const int slip = shouFeiDanHao();
    if (slip < 1 || !Glo_TiShi_XunWen(RivaZedIre::T378_QueRenDuiGaiDanJu, this))
        return;
    QString text;
    if (dm()->ShouFeiDanBuChongChuKu(*m_DengLuHuiHua, slip, text)) {
        tongZhi();
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
        return;
    }
    if (m_BuMing->JieGuoBuMing())
        jiZhuChiYou(ShouFei_XieRu::BuChuKu, slip);
    else
        Glo_TiShi_CuoWu(ShouFei_BuChongChuKuYuanYin(slip, text), this);
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_CheXiaoShouFei_clicked()
{
    if (!youYiZhu() || !Glo_JianChaQuanXian(m_DengLuHuiHua, yjsfQuanXian_CheXiao, this) || !keYiXieRu()
        || !lianJie())
        return;
    const QSqlRecord row = dm()->ChaXunDanTiaoJiLu(
        QStringLiteral("SELECT A.SHOUFEIBIAOZHI, A.SHOUFEIDANJUHAO, B.XM, B.SHOUFEISHIJIAN, (B.XJ_A1K2 + B.XJ_A2K2) AS "
                       "ZJE FROM G_YIZHU_A1 A INNER JOIN G_AE23_A1 B ON A.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO WHERE "
                       "A.SHOUFEIBIAOZHI AND A.YIZHUJILUSN = :YIZHUJILUSN"),
        {{QStringLiteral(":YIZHUJILUSN"), m_YiZhuJiLuSN}});
    if (row.isEmpty())
        return;
    const int slip = row.value(QStringLiteral("SHOUFEIDANJUHAO")).toInt();
    const QString name = yjsfWenBen(row.value(QStringLiteral("XM"))).trimmed();
    QString note;
    if (!ShouFei_CheXiaoXunWen(*m_DengLuHuiHua, row.value(QStringLiteral("SHOUFEISHIJIAN")).toDateTime(),
                               jine::fen(row.value(QStringLiteral("ZJE")).toDouble()), name, &note, this))
        return;
    if (!dm()->CheXiaoShouFeiDan(true, *m_DengLuHuiHua, slip, note.trimmed(), true)) {
        if (ShouFei_CheXiaoShiBai(*m_BuMing, this))
            jiZhuChiYou(ShouFei_XieRu::CheXiao, slip);
        return;
    }
    tongZhi();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

// ---- printing ----

void TYiZhuDaYinJiShouFei::daYinKuang(const QString& fenLei, const int& danHao, const QVariant& fuJia)
{
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(fenLei, m_DengLuHuiHua, this));
    if (frame)
        frame->DaYin(danHao, fuJia);
}

void TYiZhuDaYinJiShouFei::sheJi(const QString& fenLei)
{
    if (!m_DengLuHuiHua)
        return;
    TFrame_PRN::SheJiDanJuMuBan(fenLei, m_DengLuHuiHua, this);
}

bool TYiZhuDaYinJiShouFei::yiTuiSongDaiBan()
{
    const QVariant parked = dm()->ChaXunDanZhi(
        QStringLiteral("SELECT SHIFOUDAIBAN FROM G_YIZHU_A1 WHERE YIZHUJILUSN = :YIZHUJILUSN"),
        {{QStringLiteral(":YIZHUJILUSN"), m_YiZhuJiLuSN}}, QStringLiteral("BOOLEAN"));
    if (!parked.toBool())
        return false;
    Glo_TiShi_CuoWu(RivaZedIre::T154_GaiYiZhuYiTuiSong, this);
    return true;
}

template <class TChuangKou>
void TYiZhuDaYinJiShouFei::daKaiDanJu()
{
    // A new window for this order at each click, its order list collapsed.
    if (!youYiZhu())
        return;
    (new TChuangKou(m_DengLuHuiHua, m_BingRenDangAn, m_YiZhuJiLuSN, false, Glo_ZhuChuangKou))->show();
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_DaYinZhiLiaoDan_clicked()
{
    daKaiDanJu<TZhiLiaoDanDaYin>();
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_DaYinShuYeDan_clicked()
{
    daKaiDanJu<TShuYeDanDaYin>();
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_DaYinJianChaJianYanDan_clicked()
{
    daKaiDanJu<TJianChaJianYanShenQingDanDaYin>();
}

void TYiZhuDaYinJiShouFei::AnFenLeiDaYinChuFang(const int& yiZhuJiLuSN, const int& fanWei)
{
    daYinKuang(RivaZedIre::DaYinFenLei_ChuFangDan, yiZhuJiLuSN, QVariant(fanWei));
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang_clicked()
{
    if (!youYiZhu() || yiTuiSongDaiBan())
        return;
    QStringList kinds;
    try {
        const QList<QVariantList> rows = dm()->DuQu(
            QStringLiteral("SELECT FENLEI FROM G_YIZHU_A2 WHERE YIZHUJILUSN = :YIZHUJILUSN AND (FENLEI = :SQL1 OR "
                           "FENLEI = :SQL2 OR FENLEI = :SQL3 OR FENLEI = :SQL4) GROUP BY FENLEI"),
            {{QStringLiteral(":YIZHUJILUSN"), m_YiZhuJiLuSN},
             {QStringLiteral(":SQL1"), RivaZedIre::YiZhuFenLei_DanYao},
             {QStringLiteral(":SQL2"), RivaZedIre::YiZhuFenLei_ZuYao},
             {QStringLiteral(":SQL3"), RivaZedIre::YiZhuFenLei_CaoYao},
             {QStringLiteral(":SQL4"), RivaZedIre::YiZhuFenLei_ZhenLiao}});
        for (const QVariantList& row : rows)
            kinds << yjsfWenBen(row[0]).trimmed();
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, error, this);
        return;
    }
    const bool drugsOnly = kinds.size() == 2 && kinds.contains(RivaZedIre::YiZhuFenLei_DanYao)
                           && kinds.contains(RivaZedIre::YiZhuFenLei_ZuYao);
    if (kinds.size() < 2 || drugsOnly) {
        AnFenLeiDaYinChuFang(m_YiZhuJiLuSN, yjsfFanWei_QuanBu);
        return;
    }
    QMenu menu(this);
    menu.addAction(ui->action_ChuFangDaYin_BiaoTi);
    menu.addSeparator();
    for (QAction* a : {ui->action_ChuFangDaYin_DanYao_ZuYao, ui->action_ChuFangDaYin_CaoYao,
                       ui->action_ChuFangDaYin_DanYao_ZuYao_CaoYao, ui->action_ChuFangDaYin_ZhenLiao,
                       ui->action_ChuFangDaYin_DanYao_ZuYao_CaoYao_ZhenLiao}) {
        menu.addAction(a);
        menu.addSeparator();
    }
    // The chosen entry prints through its own slot.
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_YiZhu_GuanLiYiZhu_DaYinChuFang));
}

void TYiZhuDaYinJiShouFei::on_action_ChuFangDaYin_DanYao_ZuYao_CaoYao_ZhenLiao_triggered()
{
    AnFenLeiDaYinChuFang(m_YiZhuJiLuSN, yjsfFanWei_QuanBu);
}

void TYiZhuDaYinJiShouFei::on_action_ChuFangDaYin_DanYao_ZuYao_triggered()
{
    AnFenLeiDaYinChuFang(m_YiZhuJiLuSN, yjsfFanWei_DanYaoZuYao);
}

void TYiZhuDaYinJiShouFei::on_action_ChuFangDaYin_ZhenLiao_triggered()
{
    AnFenLeiDaYinChuFang(m_YiZhuJiLuSN, yjsfFanWei_ZhenLiao);
}

void TYiZhuDaYinJiShouFei::on_action_ChuFangDaYin_CaoYao_triggered()
{
    AnFenLeiDaYinChuFang(m_YiZhuJiLuSN, yjsfFanWei_CaoYao);
}

void TYiZhuDaYinJiShouFei::on_action_ChuFangDaYin_DanYao_ZuYao_CaoYao_triggered()
{
    AnFenLeiDaYinChuFang(m_YiZhuJiLuSN, yjsfFanWei_YaoPin);
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_SheJiChuFang_clicked()
{
    sheJi(RivaZedIre::DaYinFenLei_ChuFangDan);
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_SheJiJianYaoKa_clicked()
{
    sheJi(RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa);
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_DaYinJianYaoKa_clicked()
{
    if (!youYiZhu() || yiTuiSongDaiBan())
        return;
    QVariant bags;
    if (!Glo_ShuRu(ShuRu_ZhengShu, 1, QVariant(), RivaZedIre::T160_ShuRuJianYaoKaDe, &bags, this))
        return;
    if (bags.toInt() <= 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T161_JianYaoKaDeZongYao, this);
        return;
    }
    TFrame_PRN_JianYaoKa::ZhuCeFuJiaShuJu();
    _TFrame_PRN_JianYaoKa_FuJiaShuJu extra;
    extra.ZhongYaoTianShu = 0;
    extra.JianYaoDaiShu = bags.toInt();
    daYinKuang(RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa, m_YiZhuJiLuSN, QVariant::fromValue(extra));
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_DaYinShouFeiDan_clicked()
{
    if (!youYiZhu())
        return;
    const int slip = shouFeiDanHao();
    if (slip > 0)
        daYinKuang(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, slip, QVariant());
}

void TYiZhuDaYinJiShouFei::on_pushButton_YiZhu_GuanLiYiZhu_GuanBiMianBan_clicked()
{
    hide();
}
