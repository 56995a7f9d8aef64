#include "TFrame_PRN_YiZhu.h"

#include "Glo_ChangLiang.h"
#include "Glo_ShenFenZheng.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TLieWeiZhi.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPair>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>

namespace {

// Column index of the group number in the line query.
constexpr int yzFenZuLie = 2;

const TXiTongCanShu& yzGuiZe(TDengLuHuiHua* login)
{
    static const TXiTongCanShu none;
    return login ? login->XiTongCanShu : none;
}

QString yzWenBen(const TLieWeiZhi& q, const char* column)
{
    return q.value(QLatin1String(column)).toString();
}

int yzZhengShu(const TLieWeiZhi& q, const char* column)
{
    return q.value(QLatin1String(column)).toInt();
}

// Name of a line: the catalogue alias when the rule asks for it and there is one.
QString yzMingCheng(const TLieWeiZhi& q, const TXiTongCanShu& rules)
{
    const QString alias = yzWenBen(q, "MC_K1").trimmed();
    if (rules.CHUFANGSHIYONGBIEMING && !alias.isEmpty())
        return alias;
    return yzWenBen(q, "MC").trimmed();
}

bool yzZiBei(const TLieWeiZhi& q)
{
    return q.value(QLatin1String("SHIFOUZIBEI")).toBool();
}

QString yzZiBeiBiaoJi()
{
    return QStringLiteral("[") + RivaZedIre::T005_ZiBei + QStringLiteral("]");
}

// Amount of one line in thousandths; self-supplied lines have none.
qint64 yzJinE(const TLieWeiZhi& q)
{
    if (yzZiBei(q))
        return 0;
    const qint64 count = qint64(yzZhengShu(q, "YONGLIANG")) * yzZhengShu(q, "PINDU") * yzZhengShu(q, "TIANSHU");
    return count * jine::hao(q.value(QLatin1String("DANJIA_K2")).toDouble());
}

// An amount handed out as a double holds whole thousandths, so it comes back exactly.
double yzYuan(qint64 hao)
{
    return double(hao) / 1000.0;
}

bool yzShiFenLei(const TLieWeiZhi& q, const QString& fenLei)
{
    return yzWenBen(q, "FENLEI").trimmed() == fenLei;
}

// Usage of a drug group, from the first line of the order with that group number.
QString yzZuYongFa(QSqlQuery* q, const TLieWeiZhi& lie, int group)
{
    if (!Glo_DingWeiJiLu(q, yzFenZuLie, group))
        return RivaZedIre::T008_YongFaMeiRiCiTian.arg(QString(), QStringLiteral("0"), QStringLiteral("0"));
    return RivaZedIre::T008_YongFaMeiRiCiTian.arg(yzWenBen(lie, "YONGFA").trimmed())
        .arg(yzZhengShu(lie, "PINDU"))
        .arg(yzZhengShu(lie, "TIANSHU"));
}

// Collects the lines of one category into groups by group number, in query
// order; lines of group 0 or below are left out.
template <class Entry>
QList<QPair<int, QList<Entry>>> yzFenZu(QSqlQuery* q, const TLieWeiZhi& lie, const QString& fenLei,
                                        const std::function<Entry(const TLieWeiZhi&)>& entry, qint64& heJi)
{
    QList<QPair<int, QList<Entry>>> groups;
    QList<Entry> current;
    int currentGroup = -1;
    q->seek(QSql::BeforeFirstRow);
    while (q->next()) {
        if (!yzShiFenLei(lie, fenLei))
            continue;
        const int group = yzZhengShu(lie, "FENZUDADANHAO");
        if (group != currentGroup) {
            if (currentGroup > 0)
                groups.append({currentGroup, current});
            current.clear();
            currentGroup = group;
        }
        current.append(entry(lie));
        heJi += yzJinE(lie);
    }
    if (currentGroup > 0)
        groups.append({currentGroup, current});
    return groups;
}

} // namespace

const QStringList TFrame_PRN_YiZhu::TouLieMing{
    QStringLiteral("机构名称"),       QStringLiteral("机构电话"),         QStringLiteral("机构地址"),
    QStringLiteral("机构咨询服务二维码图片"), QStringLiteral("病人姓名"), QStringLiteral("病人性别"),
    QStringLiteral("病人年龄"),       QStringLiteral("病人编号"),         QStringLiteral("病人地址"),
    QStringLiteral("病人电话"),       QStringLiteral("病人职业"),         QStringLiteral("过敏史"),
    QStringLiteral("既往病史"),       QStringLiteral("社保卡号"),         QStringLiteral("自定码1"),
    QStringLiteral("自定码2"),        QStringLiteral("临床诊断"),         QStringLiteral("用药类型"),
    QStringLiteral("用药医嘱"),       QStringLiteral("医生"),             QStringLiteral("科室"),
    QStringLiteral("处方医嘱日期"),   QStringLiteral("处方医嘱号"),       QStringLiteral("打印日期"),
    QStringLiteral("总金额_大写"),    QStringLiteral("总金额_小写"),      QStringLiteral("药品内容"),
    QStringLiteral("药品费总额"),     QStringLiteral("基药药品小计"),     QStringLiteral("非基药药品小计"),
    QStringLiteral("医保甲类小计"),   QStringLiteral("医保乙类小计"),     QStringLiteral("医保非甲乙类小计"),
    QStringLiteral("微信支付二维码图片"), QStringLiteral("支付宝支付二维码图片"), QStringLiteral("其他支付二维码图片"),
    QStringLiteral("医生签名图片"),
};

const QStringList TFrame_PRN_YiZhu::XiaoJiLieMing{QStringLiteral("大类别名称"), QStringLiteral("大类别小计")};

TFrame_PRN_YiZhu::TFrame_PRN_YiZhu(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_ChuFangDan, parent)
{
    m_JinEZiDuan = {QStringLiteral("总金额_小写"), QStringLiteral("药品费总额"), QStringLiteral("基药药品小计"),
                    QStringLiteral("非基药药品小计"), QStringLiteral("医保甲类小计"), QStringLiteral("医保乙类小计"),
                    QStringLiteral("医保非甲乙类小计"), QStringLiteral("大类别小计")};
}

int TFrame_PRN_YiZhu::KuanDu(const QString& text)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Tahoma"), 12));
    return metrics.horizontalAdvance(text);
}

QString TFrame_PRN_YiZhu::TianChong(const QString& text, int kuanDu)
{
    const int w = KuanDu(text);
    if (w >= kuanDu)
        return text;
    int s = KuanDu(QStringLiteral(" "));
    if (s <= 0)
        s = 10;
    const int d = kuanDu - w;
    int spaces = d / s;
    if (d % s > s * 0.618)
        ++spaces;
    return spaces > 0 ? text + QString(spaces, QLatin1Char(' ')) : text;
}

void TFrame_PRN_YiZhu::PaiBanCaoYao(QSqlQuery* q, TDengLuHuiHua* dengLuHuiHua, QString& wenBen, double& heJi)
{
    const TLieWeiZhi lie(*q);
    qint64 hao = 0;
    wenBen.clear();
    heJi = 0.0;
    const TXiTongCanShu& rules = yzGuiZe(dengLuHuiHua);
    // A stored value below 1 would make every herb a row of its own at best;
    // one herb a row is what it means.
    const int perRow = rules.CAOYAOCHUFANG_HANGSHULIANG > 0 ? int(rules.CAOYAOCHUFANG_HANGSHULIANG) : 1;
    const int cell = KuanDu(QString(int(rules.CAOYAOCHUFANG_DUIQIHANZISHU) + 1, QChar(0x6B63)) + QStringLiteral("  99克"));
    const QString& l = rules.DanWeiKuoHaoQian;
    const QString& r = rules.DanWeiKuoHaoHou;
    int count = 0;
    QString yongFa;
    int tianShu = 0;
    q->seek(QSql::BeforeFirstRow);
    while (q->next()) {
        if (!yzShiFenLei(lie, RivaZedIre::YiZhuFenLei_CaoYao))
            continue;
        yongFa = yzWenBen(lie, "YONGFA").trimmed();
        tianShu = yzZhengShu(lie, "TIANSHU");
        if (count > 0 && count % perRow == 0)
            wenBen = wenBen.trimmed() + QLatin1Char('\n');
        const int yongLiang = yzZhengShu(lie, "YONGLIANG");
        QString text = yzMingCheng(lie, rules) + (yongLiang <= 9 ? QStringLiteral("   ") : QStringLiteral("  "))
                       + QString::number(yongLiang) + l + yzWenBen(lie, "DW").trimmed() + r;
        if (yzZiBei(lie))
            text += yzZiBeiBiaoJi();
        const QString paoZhi = yzWenBen(lie, "CAOYAOPAOZHI").trimmed();
        if (!paoZhi.isEmpty())
            text += QLatin1Char('{') + paoZhi + QLatin1Char('}');
        const QString weiZhi = yzWenBen(lie, "BAIFANGWEIZHI").trimmed();
        if (rules.CAOYAOCHUFANG_BAIFANGWEIZHI && !weiZhi.isEmpty())
            text += QLatin1Char('<') + weiZhi + QLatin1Char('>');
        wenBen += TianChong(text, cell);
        ++count;
        hao += yzJinE(lie);
    }
    heJi = yzYuan(hao);
    if (count > 0)
        wenBen += QLatin1Char('\n') + RivaZedIre::T007_ZhongYaoGongQuFu.arg(tianShu).arg(yongFa);
    wenBen = wenBen.trimmed();
}

void TFrame_PRN_YiZhu::PaiBanZuYao(QSqlQuery* q, TDengLuHuiHua* dengLuHuiHua, QString& wenBen, double& heJi)
{
    const TLieWeiZhi lie(*q);
    wenBen.clear();
    heJi = 0.0;
    const TXiTongCanShu& rules = yzGuiZe(dengLuHuiHua);
    const std::function<QString(const TLieWeiZhi&)> entry = [&rules](const TLieWeiZhi& line) {
        QString text = yzMingCheng(line, rules) + QStringLiteral(" (") + yzWenBen(line, "GG").trimmed();
        const QString dosage = yzWenBen(line, "LINCHUANGYONGLIANG").trimmed();
        if (!dosage.isEmpty())
            text += QStringLiteral(") ") + dosage;
        else
            text += QStringLiteral(") x ") + QString::number(yzZhengShu(line, "YONGLIANG")) + rules.DanWeiKuoHaoQian
                    + yzWenBen(line, "DW").trimmed() + rules.DanWeiKuoHaoHou;
        if (yzZiBei(line))
            text += yzZiBeiBiaoJi();
        return text;
    };
    qint64 hao = 0;
    const auto groups = yzFenZu<QString>(q, lie, RivaZedIre::YiZhuFenLei_ZuYao, entry, hao);
    heJi = yzYuan(hao);
    for (const auto& group : groups) {
        QStringList texts = group.second;
        int widest = 0;
        for (const QString& t : texts)
            widest = qMax(widest, KuanDu(t));
        for (QString& t : texts)
            t = TianChong(t, widest) + QStringLiteral(" |");
        texts[texts.size() / 2] += yzZuYongFa(q, lie, group.first);
        for (const QString& t : texts)
            wenBen += t + QLatin1Char('\n');
        wenBen += QLatin1Char('\n');
    }
}

void TFrame_PRN_YiZhu::PaiBanZuYao_XinPaiBan(QSqlQuery* q, TDengLuHuiHua* dengLuHuiHua, QString& wenBen,
                                             double& heJi)
{
    const TLieWeiZhi lie(*q);
    wenBen.clear();
    heJi = 0.0;
    const TXiTongCanShu& rules = yzGuiZe(dengLuHuiHua);
    const std::function<TZuYaoDaYinHang(const TLieWeiZhi&)> entry = [&rules](const TLieWeiZhi& line) {
        TZuYaoDaYinHang row;
        row.WenBen = yzMingCheng(line, rules) + QStringLiteral(" (") + yzWenBen(line, "GG").trimmed()
                     + QLatin1Char(')');
        if (yzZiBei(line))
            row.WenBen += yzZiBeiBiaoJi();
        row.YONGLIANG = yzZhengShu(line, "YONGLIANG");
        row.DW = yzWenBen(line, "DW").trimmed();
        row.LINCHUANGYONGLIANG = yzWenBen(line, "LINCHUANGYONGLIANG").trimmed();
        return row;
    };
    qint64 hao = 0;
    const auto groups = yzFenZu<TZuYaoDaYinHang>(q, lie, RivaZedIre::YiZhuFenLei_ZuYao, entry, hao);
    heJi = yzYuan(hao);
    QChar letter(QLatin1Char('A'));
    for (const auto& group : groups) {
        QList<TZuYaoDaYinHang> rows = group.second;
        int widest = 0;
        for (const TZuYaoDaYinHang& row : rows)
            widest = qMax(widest, KuanDu(row.WenBen));
        for (int i = 0; i < rows.size(); ++i) {
            TZuYaoDaYinHang& row = rows[i];
            QString text = QString(letter) + QString::number(i + 1) + QStringLiteral("-   ")
                           + TianChong(row.WenBen, widest);
            if (!row.LINCHUANGYONGLIANG.isEmpty())
                text += row.LINCHUANGYONGLIANG;
            else
                text += QStringLiteral(" x ") + QString::number(row.YONGLIANG) + rules.DanWeiKuoHaoQian + row.DW
                        + rules.DanWeiKuoHaoHou;
            row.WenBen = text;
        }
        TZuYaoDaYinHang usage;
        usage.WenBen = QString(10, QLatin1Char(' ')) + yzZuYongFa(q, lie, group.first);
        rows.append(usage);
        for (const TZuYaoDaYinHang& row : rows)
            wenBen += row.WenBen + QLatin1Char('\n');
        wenBen += QLatin1Char('\n');
        letter = QChar(letter.unicode() + 1);
    }
}

QString TFrame_PRN_YiZhu::ZhunBeiChuFangShuJu(TDengLuHuiHua* dengLuHuiHua, const int& yiZhuSN, const bool& jieWei,
                                              const int& buFen, double& heJi)
{
    heJi = 0.0;
    const TXiTongCanShu& rules = yzGuiZe(dengLuHuiHua);
    TDuQu duQu(QStringLiteral(
        "SELECT A.YIZHUJILUSN, A.MINGXIJILUSN, A.FENZUDADANHAO, A.MLSN, A.MC, B.MC_K1, A.GG, A.DW, A.FENLEI, "
        "A.YONGLIANG, A.PINDU, A.TIANSHU, A.LINCHUANGYONGLIANG, A.YONGFA, A.DANJIA_K2, A.ZUNEIPAIXUHAO, "
        "A.SHIFOUZIBEI, A.CAOYAOPAOZHI, A.SHIFOUZHENGDAN, A.ZHENGDANLEIXINGSN, B.BAIFANGWEIZHI "
        "FROM G_YIZHU_A2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN WHERE A.YIZHUJILUSN = :YIZHUJILUSN "
        "ORDER BY A.FENLEI ASC, A.FENZUDADANHAO ASC, A.ZUNEIPAIXUHAO ASC"));
    // The lines are walked once per section.
    duQu.KeHuiGun();
    if (!duQu.YunXing({{QStringLiteral(":YIZHUJILUSN"), yiZhuSN}}) || !duQu.next())
        return QString();
    QSqlQuery& q = duQu.ChaXun();
    const TLieWeiZhi lie(q);
    qint64 hao = 0;
    const QString& l = rules.DanWeiKuoHaoQian;
    const QString& r = rules.DanWeiKuoHaoHou;
    QString text;

    if (buFen & 1) {
        QString danYao;
        q.seek(QSql::BeforeFirstRow);
        while (q.next()) {
            if (!yzShiFenLei(lie, RivaZedIre::YiZhuFenLei_DanYao))
                continue;
            const int count = yzZhengShu(lie, "YONGLIANG") * yzZhengShu(lie, "PINDU") * yzZhengShu(lie, "TIANSHU");
            danYao += QLatin1Char('\n') + yzMingCheng(lie, rules) + QStringLiteral("  ") + yzWenBen(lie, "GG").trimmed()
                      + QStringLiteral(" x ") + QString::number(count) + QLatin1Char(' ') + l + yzWenBen(lie, "DW") + r;
            if (yzZiBei(lie))
                danYao += yzZiBeiBiaoJi();
            const QString weiZhi = yzWenBen(lie, "BAIFANGWEIZHI").trimmed();
            if (rules.DANYAOCHUFANG_BAIFANGWEIZHI && !weiZhi.isEmpty())
                danYao += QLatin1Char('<') + weiZhi + QLatin1Char('>');
            danYao += QStringLiteral("\n    ") + RivaZedIre::T006_YongFa + QLatin1Char(':')
                      + yzWenBen(lie, "YONGFA").trimmed();
            hao += yzJinE(lie);
        }
        QString zuYao;
        double zuYaoHeJi = 0.0;
        if (rules.ZUYAOCHUFANG_XINPAIBAN)
            PaiBanZuYao_XinPaiBan(&q, dengLuHuiHua, zuYao, zuYaoHeJi);
        else
            PaiBanZuYao(&q, dengLuHuiHua, zuYao, zuYaoHeJi);
        hao += jine::hao(zuYaoHeJi);
        text = danYao.trimmed() + QStringLiteral("\n\n") + zuYao.trimmed();
    }
    if (buFen & 2) {
        QString caoYao;
        double caoYaoHeJi = 0.0;
        PaiBanCaoYao(&q, dengLuHuiHua, caoYao, caoYaoHeJi);
        hao += jine::hao(caoYaoHeJi);
        text = text.trimmed() + QStringLiteral("\n\n") + caoYao;
    }
    if (buFen & 4) {
        qint64 zhenLiaoHeJi = 0;
        const std::function<QString(const TLieWeiZhi&)> entry = [&](const TLieWeiZhi& line) {
            QString t = yzWenBen(line, "MC").trimmed();
            const QString dosage = yzWenBen(line, "LINCHUANGYONGLIANG").trimmed();
            if (dosage.isEmpty())
                t += QStringLiteral("  x ") + QString::number(yzZhengShu(line, "YONGLIANG")) + l
                     + yzWenBen(line, "DW").trimmed() + r;
            else
                t += dosage;
            if (yzZiBei(line))
                t += yzZiBeiBiaoJi();
            return t;
        };
        const auto groups = yzFenZu<QString>(&q, lie, RivaZedIre::YiZhuFenLei_ZhenLiao, entry, zhenLiaoHeJi);
        hao += zhenLiaoHeJi;
        QString zhenLiao;
        int counter = 1;
        for (const auto& group : groups) {
            QString header;
            if (Glo_DingWeiJiLu(&q, yzFenZuLie, group.first))
                header = RivaZedIre::T545_DiZuYongFaGongCi.arg(counter)
                             .arg(yzWenBen(lie, "YONGFA").trimmed())
                             .arg(yzZhengShu(lie, "TIANSHU"));
            zhenLiao += header + QLatin1Char('\n');
            for (const QString& t : group.second)
                zhenLiao += t + QLatin1Char('\n');
            zhenLiao += QLatin1Char('\n');
            ++counter;
        }
        text = text.trimmed() + QStringLiteral("\n\n") + zhenLiao;
    }
    heJi = yzYuan(hao);
    text = text.trimmed();
    if (jieWei && rules.CHUFANGJIEWEITISHIKONGBAI)
        text += QLatin1Char('\n') + RivaZedIre::T143_ChuFangZhengWenJieWei;
    return text;
}

bool TFrame_PRN_YiZhu::DaYin(const int& danJuHao, const QVariant& fuJia)
{
    const int buFen = fuJia.toInt();
    TFireBirdDataModule* db = dm();
    TDuQu q(QStringLiteral(
        "SELECT B.AAC001, B.AAC003, B.XB, B.CSRQ, B.LXDZ_TXDZ, B.LXDH, "
        "B.PROFESSIONAL, B.CARD_SBK, B.ALLERGYDRUG, B.PASTILLNESS, B.BM1, B.BM2, A.YIZHUZHESN, A.YIZHUSHIJIAN, "
        "A.YONGYAOYIZHU, A.LINCHUANGZHENDUAN, A.YIZHUJILUSN, A.YONGYAOLEIXING, C.USERNAME AS YISHENGMINGCHENG, "
        "D.DEPTNAME FROM G_YIZHU_A1 A INNER JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001 "
        "LEFT JOIN G_AE01_A1 C ON A.YIZHUZHESN = C.USERSN LEFT JOIN G_AE02_A1 D ON C.DEPTSN = D.DEPTSN "
        "WHERE A.YIZHUJILUSN = :YIZHUJILUSN"));
    if (!DuQuTouHang(q, {{QStringLiteral(":YIZHUJILUSN"), danJuHao}}))
        return false;
    const QSqlRecord tou = q.record();
    q.finish();
    const TJiGouTuPian tuPian = DuQuJiGouTuPian();
    QByteArray qianMing;
    db->DuQuErJinZhiShuJu(QStringLiteral("SELECT A.QIANMINGTUPIAN FROM G_AE01_A1 A LEFT JOIN G_YIZHU_A1 B ON "
                                         "B.YIZHUZHESN = A.USERSN WHERE B.YIZHUJILUSN = :SN"),
                          {{QStringLiteral(":SN"), danJuHao}}, qianMing);

    // The order's lines in line order (MINGXIJILUSN), each with its share of
    // the total in cents: every subtotal (categories, essential drugs,
    // insurance classes, the printed sections' drug fee) adds up its lines'
    // shares, so they all add up to the total, which is what the order is
    // charged. A failing read gives no lines and the prescription still prints.
    struct YzHang
    {
        QString fenLei;
        QString leiBie;
        QVariant jiYao;
        QString yiBao;
    };
    QList<YzHang> hang;
    QList<qint64> hao;
    {
        TDuQu l(QStringLiteral("SELECT A.FENLEI, B.LB_3MDLB, A.YPSFJY, A.YBLB, A.YONGLIANG, A.PINDU, A.TIANSHU, "
                               "A.DANJIA_K2, A.SHIFOUZIBEI FROM G_YIZHU_A2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN "
                               "WHERE A.YIZHUJILUSN = :YIZHUJILUSN ORDER BY A.MINGXIJILUSN"));
        if (l.YunXing({{QStringLiteral(":YIZHUJILUSN"), danJuHao}})) {
            const TLieWeiZhi lie(l.ChaXun());
            while (l.next()) {
                hang.append({yzWenBen(lie, "FENLEI").trimmed(), yzWenBen(lie, "LB_3MDLB"),
                             lie.value(QStringLiteral("YPSFJY")), yzWenBen(lie, "YBLB")});
                hao << yzJinE(lie);
            }
        }
    }
    const QList<qint64> fen = jine::hangFen(hao);
    const QStringList yaoPinLeiBie{RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_CaoYao,
                                   RivaZedIre::KuCunLeiBie_ChengYao};
    QStringList yinDaFenLei;
    if (buFen & 1)
        yinDaFenLei << RivaZedIre::YiZhuFenLei_DanYao << RivaZedIre::YiZhuFenLei_ZuYao;
    if (buFen & 2)
        yinDaFenLei << RivaZedIre::YiZhuFenLei_CaoYao;
    if (buFen & 4)
        yinDaFenLei << RivaZedIre::YiZhuFenLei_ZhenLiao;
    qint64 zongFen = 0, e1 = 0, e0 = 0, ya = 0, yb = 0, yo = 0, yaoPinFeiFen = 0;
    QHash<QString, qint64> leiBieFen;
    for (qsizetype i = 0; i < hang.size(); ++i) {
        const YzHang& h = hang.at(i);
        const qint64 f = fen.at(i);
        zongFen += f;
        leiBieFen[h.leiBie] += f;
        if (yaoPinLeiBie.contains(h.leiBie) && !h.jiYao.isNull())
            (h.jiYao.toBool() ? e1 : e0) += f;
        // Lines without an insurance class belong to the rest.
        if (h.yiBao == RivaZedIre::YiBaoLeiBie_JiaLei)
            ya += f;
        else if (h.yiBao == RivaZedIre::YiBaoLeiBie_YiLei)
            yb += f;
        else
            yo += f;
        if (yinDaFenLei.contains(h.fenLei))
            yaoPinFeiFen += f;
    }

    return DaYinWenDang([&] {
        auto v = [&tou](const char* column) { return tou.value(QLatin1String(column)); };
        double yaoPinFei = 0.0;
        const QString neiRong = ZhunBeiChuFangShuJu(m_DengLuHuiHua, danJuHao, true, buFen, yaoPinFei);
        const QVariantList values =
            JiGouXinXi()
            + QVariantList{tuPian.FuWu,
                           WenBen(v("AAC003")).toString(),
                           WenBen(v("XB")).toString(),
                           Glo_NianLingWenBen(v("CSRQ")),
                           v("AAC001").toInt(),
                           WenBen(v("LXDZ_TXDZ")).toString(),
                           WenBen(v("LXDH")).toString(),
                           WenBen(v("PROFESSIONAL")).toString(),
                           WenBen(v("ALLERGYDRUG")).toString(),
                           WenBen(v("PASTILLNESS")).toString(),
                           WenBen(v("CARD_SBK")).toString(),
                           WenBen(v("BM1")).toString(),
                           WenBen(v("BM2")).toString(),
                           WenBen(v("LINCHUANGZHENDUAN")).toString(),
                           WenBen(v("YONGYAOLEIXING")).toString(),
                           WenBen(v("YONGYAOYIZHU")).toString(),
                           WenBen(v("YISHENGMINGCHENG")).toString(),
                           WenBen(v("DEPTNAME")).toString(),
                           v("YIZHUSHIJIAN").toDateTime(),
                           v("YIZHUJILUSN").toInt(),
                           dm()->HuoQuFuWuQiShiJian(),
                           Glo_JinEDaXieFen(zongFen),
                           jine::wenBen(zongFen),
                           neiRong,
                           jine::wenBen(yaoPinFeiFen),
                           jine::wenBen(e1),
                           jine::wenBen(e0),
                           jine::wenBen(ya),
                           jine::wenBen(yb),
                           jine::wenBen(yo),
                           tuPian.WeiXin,
                           tuPian.ZhiFuBao,
                           tuPian.QiTa,
                           qianMing};

        auto* f_b = new QStandardItemModel(this);
        // The categories in the database's order; each adds up its lines' shares.
        TDuQu lei(QStringLiteral("SELECT K.LB_3MDLB FROM G_YIZHU_A1 M INNER JOIN G_YIZHU_A2 N ON M.YIZHUJILUSN = "
                                 "N.YIZHUJILUSN LEFT JOIN G_3MMX K ON N.MLSN = K.MLSN WHERE NOT N.SHIFOUZIBEI AND "
                                 "M.YIZHUJILUSN = :SQLYIZHUJILUSN GROUP BY K.LB_3MDLB ORDER BY K.LB_3MDLB"));
        auto addRow = [f_b](const QString& name, qint64 cents) {
            auto* a = new QStandardItem;
            a->setData(name, Qt::DisplayRole);
            auto* b = new QStandardItem;
            b->setData(jine::wenBen(cents), Qt::DisplayRole);
            f_b->appendRow({a, b});
        };
        qint64 zongJi = 0;
        if (lei.YunXing({{QStringLiteral(":SQLYIZHUJILUSN"), danJuHao}})) {
            while (lei.next()) {
                const QString name = lei.value(0).toString();
                addRow(name, leiBieFen.value(name));
                zongJi += leiBieFen.value(name);
            }
        }
        addRow(tr("总计"), zongJi);
        f_b->setHorizontalHeaderLabels(XiaoJiLieMing);
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, values)}, {QStringLiteral("f_b"), f_b}};
    });
}

void TFrame_PRN_YiZhu::SheJiMuBan()
{
    SheJi([this] {
        QVariantList values = JiGouXinXi();
        values << KongTuPian();
        for (int c = 4; c <= 32; ++c) {
            if (c == 7 || c == 22)
                values << KongZhengShu();
            else if (c == 21 || c == 23)
                values << KongRiQiShiJian();
            else if (c == 25 || c >= 27)
                values << KongXiaoShu();
            else
                values << KongWenBen();
        }
        values << KongTuPian() << KongTuPian() << KongTuPian() << KongTuPian();
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, values)},
                       {QStringLiteral("f_b"), KongHangMoXing(XiaoJiLieMing)}};
    });
}
