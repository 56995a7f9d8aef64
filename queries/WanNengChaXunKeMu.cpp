#include "WanNengChaXunKeMu.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "JinE.h"
#include "SqlWenBen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>

namespace {

// One result column: the select item, its caption, display kind and format
// (the kinds of TBiaoGeLieDaiLi; 5: a stored word, shown in the interface's script).
struct WanNengLie
{
    QString XiangMu;
    const char* BiaoTi;
    int LeiXing;
    const char* GeShi;
};

const char* const WN_RQ = "yyyy-MM-dd";
const char* const WN_SJ = "yyyy-MM-dd HH:mm";
const char* const WN_J2 = "%0.2f";
const char* const WN_J3 = "%0.3f";
const char* const WN_J1 = "%0.1f";
// What a charge slip charged, as executed and at list price.
const char* const WN_ZhiXingHeJi = "COALESCE(A.XJ_A1K2, 0) + COALESCE(A.XJ_A2K2, 0)";
const char* const WN_LieBiaoHeJi = "COALESCE(A.XJ_A1K1, 0) + COALESCE(A.XJ_A2K1, 0)";

// A document's line amount as its share of the document's total, named
// (docs/money.md, sql::lineShare).
QString wanNengFenE(const QString& share, const QString& name)
{
    return share + QStringLiteral(" AS ") + name;
}

QString wanNengJiChuSQL(const QStringList& items, const QString& from)
{
    return QStringLiteral("SELECT * FROM (SELECT ") + items.join(QStringLiteral(", ")) + QLatin1Char(' ') + from
           + QStringLiteral(") AS TempLib");
}

TWanNengChaXunKeMu wanNengKeMu(const char* mingCheng, std::initializer_list<WanNengLie> lie, const char* from)
{
    TWanNengChaXunKeMu keMu;
    keMu.MingCheng = mingCheng;
    QStringList items;
    for (const WanNengLie& l : lie) {
        items << l.XiangMu;
        keMu.LieShuXing << Glo_BiaoGeLie(QCoreApplication::translate("TWanNengChaXun", l.BiaoTi), l.LeiXing,
                                         l.GeShi ? QString::fromLatin1(l.GeShi) : QString());
    }
    keMu.JiChuSQL = wanNengJiChuSQL(items, QString::fromUtf8(from));
    keMu.XiangMu = items;
    keMu.From = QString::fromUtf8(from);
    return keMu;
}

// A select item's expression: what stands before its AS.
QString wanNengBiaoDaShi(const QString& item)
{
    const int as = item.lastIndexOf(QLatin1String(" AS "), -1, Qt::CaseInsensitive);
    return QLatin1Char('(') + (as >= 0 ? item.left(as) : item).trimmed() + QLatin1Char(')');
}

// A purchase-price condition of Glo_JinJia with its bound words written in
// as literals: fixed words of the program, never typed ones.
QString wanNengZiMian(QString sql, const QVariantMap& values)
{
    QStringList names = values.keys();
    // Longer names first: none is replaced inside another.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (const QString& name : std::as_const(names))
        sql.replace(name, sql::quoted(values.value(name).toString()));
    return sql;
}

// The table aliases a piece of SQL reads ("B" of "B.SL").
QSet<QString> wanNengBieMing(const QString& sql)
{
    static const QRegularExpression alias(QStringLiteral("\\b([A-Za-z_][A-Za-z0-9_]*)\\."));
    QSet<QString> out;
    for (auto it = alias.globalMatch(sql); it.hasNext();)
        out.insert(it.next().captured(1).toUpper());
    return out;
}

QList<TWanNengChaXunKeMu> wanNengSuoYouKeMu()
{
    QList<TWanNengChaXunKeMu> all;
    all << wanNengKeMu(QT_TRANSLATE_NOOP("TWanNengChaXun", "三大目录万能查询"),
                       {{"A.MLSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "目录ID"), 0, nullptr},
                        {"A.LB_3MDLB", QT_TRANSLATE_NOOP("TWanNengChaXun", "大类别"), 5, nullptr},
                        {"A.MC", QT_TRANSLATE_NOOP("TWanNengChaXun", "名称"), 0, nullptr},
                        {"A.MC_K1", QT_TRANSLATE_NOOP("TWanNengChaXun", "别名"), 0, nullptr},
                        {"A.GG", QT_TRANSLATE_NOOP("TWanNengChaXun", "规格"), 0, nullptr},
                        {"A.DW", QT_TRANSLATE_NOOP("TWanNengChaXun", "单位"), 0, nullptr},
                        {"A.DJ_JJ", QT_TRANSLATE_NOOP("TWanNengChaXun", "进价"), 3, WN_J3},
                        {"A.DJ_SJ", QT_TRANSLATE_NOOP("TWanNengChaXun", "售价"), 3, WN_J3},
                        {"A.YBLB", QT_TRANSLATE_NOOP("TWanNengChaXun", "医保"), 5, nullptr},
                        {"A.YBJKBM", QT_TRANSLATE_NOOP("TWanNengChaXun", "医保赋码"), 0, nullptr},
                        {"A.JSM", QT_TRANSLATE_NOOP("TWanNengChaXun", "检索码"), 0, nullptr},
                        {"A.SCDWDZ", QT_TRANSLATE_NOOP("TWanNengChaXun", "生产单位地址"), 0, nullptr},
                        {"A.PZWH", QT_TRANSLATE_NOOP("TWanNengChaXun", "批准文号"), 0, nullptr},
                        {"A.YPCFYF1", QT_TRANSLATE_NOOP("TWanNengChaXun", "处方用法1"), 0, nullptr},
                        {"A.YPCFYF2", QT_TRANSLATE_NOOP("TWanNengChaXun", "处方用法2"), 0, nullptr},
                        {"A.YPSFCFY", QT_TRANSLATE_NOOP("TWanNengChaXun", "处方药"), 1, nullptr},
                        {"A.YPSFJY", QT_TRANSLATE_NOOP("TWanNengChaXun", "基药"), 1, nullptr},
                        {"A.YPSLBJ", QT_TRANSLATE_NOOP("TWanNengChaXun", "低量报警"), 0, nullptr},
                        {"A.BZXX", QT_TRANSLATE_NOOP("TWanNengChaXun", "备注"), 0, nullptr},
                        {"A.KCSL", QT_TRANSLATE_NOOP("TWanNengChaXun", "库存余量"), 0, nullptr},
                        {"A.JX", QT_TRANSLATE_NOOP("TWanNengChaXun", "剂型"), 0, nullptr},
                        {"A.BAIFANGWEIZHI", QT_TRANSLATE_NOOP("TWanNengChaXun", "摆放位置"), 0, nullptr},
                        {"A.MRYL", QT_TRANSLATE_NOOP("TWanNengChaXun", "默认用量"), 0, nullptr},
                        {"A.YPSFJK", QT_TRANSLATE_NOOP("TWanNengChaXun", "进口"), 1, nullptr},
                        {"B.LBMC", QT_TRANSLATE_NOOP("TWanNengChaXun", "小类别"), 0, nullptr}},
                       "FROM G_3MMX A LEFT JOIN G_3MLB B ON A.LBSN = B.LBSN WHERE A.ISLOCKED IS NOT TRUE");
    all << wanNengKeMu(QT_TRANSLATE_NOOP("TWanNengChaXun", "病人基础信息万能查询"),
                       {{"A.aac001", QT_TRANSLATE_NOOP("TWanNengChaXun", "人员ID"), 0, nullptr},
                        {"A.aac002", QT_TRANSLATE_NOOP("TWanNengChaXun", "身份证号"), 0, nullptr},
                        {"A.aac003", QT_TRANSLATE_NOOP("TWanNengChaXun", "姓名"), 0, nullptr},
                        {"A.xb", QT_TRANSLATE_NOOP("TWanNengChaXun", "性别"), 5, nullptr},
                        {"A.csrq", QT_TRANSLATE_NOOP("TWanNengChaXun", "出生日期"), 2, WN_RQ},
                        {"A.lxdz_txdz", QT_TRANSLATE_NOOP("TWanNengChaXun", "通讯地址"), 0, nullptr},
                        {"A.LXDH", QT_TRANSLATE_NOOP("TWanNengChaXun", "联系电话"), 0, nullptr},
                        {"A.CARD_SBK", QT_TRANSLATE_NOOP("TWanNengChaXun", "社保卡号"), 0, nullptr},
                        {"A.CARD_HYK", QT_TRANSLATE_NOOP("TWanNengChaXun", "会员卡号"), 0, nullptr},
                        {"A.CARD_QT", QT_TRANSLATE_NOOP("TWanNengChaXun", "其他卡号"), 0, nullptr},
                        {"A.PROFESSIONAL", QT_TRANSLATE_NOOP("TWanNengChaXun", "职业"), 0, nullptr},
                        {"A.WORKPLACE", QT_TRANSLATE_NOOP("TWanNengChaXun", "工作单位"), 0, nullptr},
                        {"A.CONTACTPERSON", QT_TRANSLATE_NOOP("TWanNengChaXun", "联系人"), 0, nullptr},
                        {"A.CONTACTPERSONRELATION", QT_TRANSLATE_NOOP("TWanNengChaXun", "联系人关系"), 0, nullptr},
                        {"A.CONTACTPERSONTEL", QT_TRANSLATE_NOOP("TWanNengChaXun", "联系人电话"), 0, nullptr},
                        {"A.ALLERGYDRUG", QT_TRANSLATE_NOOP("TWanNengChaXun", "过敏药物"), 0, nullptr},
                        {"A.PASTILLNESS", QT_TRANSLATE_NOOP("TWanNengChaXun", "既往病史"), 0, nullptr},
                        {"A.ZUIJINJIUZHENSHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "最近就诊时间"), 2, WN_RQ},
                        {"A.MINZU", QT_TRANSLATE_NOOP("TWanNengChaXun", "民族"), 0, nullptr},
                        {"A.SHENGAO", QT_TRANSLATE_NOOP("TWanNengChaXun", "身高"), 3, WN_J1},
                        {"A.TIZHONG", QT_TRANSLATE_NOOP("TWanNengChaXun", "体重"), 3, WN_J1},
                        {"A.ABOXUEXING", QT_TRANSLATE_NOOP("TWanNengChaXun", "ABO血型"), 0, nullptr},
                        {"A.RHXUEXING", QT_TRANSLATE_NOOP("TWanNengChaXun", "RH血型"), 0, nullptr},
                        {"A.JIANKANGWENTI", QT_TRANSLATE_NOOP("TWanNengChaXun", "健康问题"), 0, nullptr},
                        {"A.jsm", QT_TRANSLATE_NOOP("TWanNengChaXun", "检索码"), 0, nullptr},
                        {"A.bm1", QT_TRANSLATE_NOOP("TWanNengChaXun", "自定码1"), 0, nullptr},
                        {"A.bm2", QT_TRANSLATE_NOOP("TWanNengChaXun", "自定码2"), 0, nullptr},
                        {"A.CREATEDATE", QT_TRANSLATE_NOOP("TWanNengChaXun", "建档日期"), 2, WN_RQ}},
                       "from g_jcxxb A WHERE (A.ISLOCKED IS NOT TRUE)");
    all << wanNengKeMu(QT_TRANSLATE_NOOP("TWanNengChaXun", "收费单万能查询"),
                       {{"A.SHOUFEIDANJUHAO", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费单号"), 0, nullptr},
                        {"A.SHOUFEISHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费时间"), 2, WN_SJ},
                        {"A.BINGRENSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "人员ID"), 0, nullptr},
                        {"A.XM", QT_TRANSLATE_NOOP("TWanNengChaXun", "姓名"), 0, nullptr},
                        {"A.XB", QT_TRANSLATE_NOOP("TWanNengChaXun", "性别"), 5, nullptr},
                        {"(A.XJ_A1K1-A.XJ_A1K2 + A.XJ_A2K1-A.XJ_A2K2) AS YHJE",
                         QT_TRANSLATE_NOOP("TWanNengChaXun", "已优惠额"), 3, WN_J2},
                        {"(A.XJ_A1K2 + A.XJ_A2K2) AS ZJE", QT_TRANSLATE_NOOP("TWanNengChaXun", "总金额"), 3, WN_J2},
                        {"A.FUKUAN_A1", QT_TRANSLATE_NOOP("TWanNengChaXun", "三方支付"), 5, nullptr},
                        {"A.XJ_A1K2", QT_TRANSLATE_NOOP("TWanNengChaXun", "三方应付额"), 3, WN_J2},
                        {"A.FUKUAN_A2", QT_TRANSLATE_NOOP("TWanNengChaXun", "个人支付"), 5, nullptr},
                        {"A.XJ_A2K2", QT_TRANSLATE_NOOP("TWanNengChaXun", "个人应付额"), 3, WN_J2},
                        {"A.XJ_A2K2 - (A.XJ_A2K3 + A.XJ_A2K4) AS GeRenQianFeiJinE",
                         QT_TRANSLATE_NOOP("TWanNengChaXun", "个人欠费"), 3, WN_J2},
                        {"A.SHOUFEIFANGSHI", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费方式"), 5, nullptr},
                        {"A.YAOPINCAILIAOCHUKU", QT_TRANSLATE_NOOP("TWanNengChaXun", "库存处理"), 5, nullptr},
                        {"A.MENZHENZHENDUAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "门诊诊断"), 0, nullptr},
                        {"A.ICDBIANMA", QT_TRANSLATE_NOOP("TWanNengChaXun", "疾病ICD编码"), 0, nullptr},
                        {"B.USERNAME AS YISHENGMINGCHENG", QT_TRANSLATE_NOOP("TWanNengChaXun", "开单医生"), 0, nullptr},
                        {"C.USERNAME AS SHOUFEIYUANMINGCHENG", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费员"), 0, nullptr},
                        {"D.DEPTNAME", QT_TRANSLATE_NOOP("TWanNengChaXun", "开单科室"), 0, nullptr}},
                       "FROM G_AE23_A1 A LEFT JOIN G_AE01_A1 B ON A.YISHENGSN=B.USERSN"
                       " LEFT JOIN G_AE01_A1 C ON A.SHOUFEIYUANSN=C.USERSN LEFT JOIN G_AE02_A1 D ON A.KESHISN=D.DEPTSN");
    all << wanNengKeMu(QT_TRANSLATE_NOOP("TWanNengChaXun", "收费项目明细万能查询"),
                       {{"A.SHOUFEIDANJUHAO", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费单号"), 0, nullptr},
                        {"A.SHOUFEISHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费时间"), 2, WN_SJ},
                        {"A.BINGRENSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "人员ID"), 0, nullptr},
                        {"A.XM", QT_TRANSLATE_NOOP("TWanNengChaXun", "姓名"), 0, nullptr},
                        {"A.XB", QT_TRANSLATE_NOOP("TWanNengChaXun", "性别"), 5, nullptr},
                        {"A.FUKUAN_A1", QT_TRANSLATE_NOOP("TWanNengChaXun", "三方支付"), 5, nullptr},
                        {"A.FUKUAN_A2", QT_TRANSLATE_NOOP("TWanNengChaXun", "个人支付"), 5, nullptr},
                        {"A.SHOUFEIFANGSHI", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费方式"), 5, nullptr},
                        {"A.YAOPINCAILIAOCHUKU", QT_TRANSLATE_NOOP("TWanNengChaXun", "库存处理"), 5, nullptr},
                        {"F.LB_3MDLB", QT_TRANSLATE_NOOP("TWanNengChaXun", "大类别"), 5, nullptr},
                        {"B.MLSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "目录ID"), 0, nullptr},
                        {"B.MC", QT_TRANSLATE_NOOP("TWanNengChaXun", "名称"), 0, nullptr},
                        {"B.GG", QT_TRANSLATE_NOOP("TWanNengChaXun", "规格"), 0, nullptr},
                        {"B.DW", QT_TRANSLATE_NOOP("TWanNengChaXun", "单位"), 0, nullptr},
                        {"B.SL", QT_TRANSLATE_NOOP("TWanNengChaXun", "数量"), 0, nullptr},
                        {"B.DJ_K2", QT_TRANSLATE_NOOP("TWanNengChaXun", "单价"), 3, WN_J3},
                        {wanNengFenE(sql::chargedLineShare(QStringLiteral("B"), QStringLiteral("%1.DJ_K2 * %1.SL"),
                                                           QLatin1String(WN_ZhiXingHeJi)),
                                     QStringLiteral("XJJE")),
                         QT_TRANSLATE_NOOP("TWanNengChaXun", "小计金额"), 3, WN_J2},
                        {wanNengFenE(sql::chargedLineShare(QStringLiteral("B"), QStringLiteral("%1.DJ_K1 * %1.SL"),
                                                           QLatin1String(WN_LieBiaoHeJi),
                                                           QStringLiteral("%1.DJ_K2 * %1.SL"),
                                                           QLatin1String(WN_ZhiXingHeJi)),
                                     QStringLiteral("YHJE")),
                         QT_TRANSLATE_NOOP("TWanNengChaXun", "已优惠"), 3, WN_J2},
                        {"C.USERNAME AS YISHENGMINGCHENG", QT_TRANSLATE_NOOP("TWanNengChaXun", "开单医生"), 0, nullptr},
                        {"D.USERNAME AS SHOUFEIYUANMINGCHENG", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费员"), 0, nullptr},
                        {"E.DEPTNAME", QT_TRANSLATE_NOOP("TWanNengChaXun", "开单科室"), 0, nullptr}},
                       "FROM G_AE23_A1 A INNER JOIN G_AE23_A2 B ON A.SHOUFEIDANJUHAO = B.SHOUFEIDANJUHAO"
                       " LEFT JOIN G_AE01_A1 C ON A.YISHENGSN=C.USERSN LEFT JOIN G_AE01_A1 D ON A.SHOUFEIYUANSN=D.USERSN"
                       " LEFT JOIN G_AE02_A1 E ON A.KESHISN=E.DEPTSN LEFT JOIN G_3MMX F ON B.MLSN = F.MLSN");
    // A slip's lines add up to what it charged: the amounts of lines of
    // slips chosen by the slips' own columns add up by slip. (A line's
    // discount counts none where a price is empty, so its sum is the lines'.)
    all.last().DanJuHeJi.insert(QStringLiteral("XJJE"), QLatin1String(WN_ZhiXingHeJi));
    all.last().DanJuFrom = QStringLiteral(
        "FROM G_AE23_A1 A LEFT JOIN G_AE01_A1 C ON A.YISHENGSN=C.USERSN LEFT JOIN G_AE01_A1 D ON "
        "A.SHOUFEIYUANSN=D.USERSN LEFT JOIN G_AE02_A1 E ON A.KESHISN=E.DEPTSN WHERE A.SHOUFEIDANJUHAO IN (SELECT "
        "B.SHOUFEIDANJUHAO FROM G_AE23_A2 B WHERE B.DJ_K2 * B.SL IS NOT NULL)");
    all.last().DanJuBieMing = QStringList{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D"),
                                          QStringLiteral("E")};
    // Reading the receipt's correction of every line costs each line a read
    // of its slip's lines: a sum adds the plain shares and reads the
    // correction from the slips that differ (each slip's lines added up once).
    all.last().PuTongFenE.insert(QStringLiteral("XJJE"),
                                 sql::chargeLineShare(QStringLiteral("B"), QStringLiteral("%1.DJ_K2 * %1.SL")));
    all.last().PuTongFenE.insert(QStringLiteral("YHJE"),
                                 sql::chargeLineShare(QStringLiteral("B"), QStringLiteral("%1.DJ_K1 * %1.SL"),
                                                      QStringLiteral("%1.DJ_K2 * %1.SL")));
    all.last().ChaEYuan = QStringLiteral("FROM G_AE23_A1 A ");
    all.last().ChaETiaoJian = QStringLiteral(
        "EXISTS (SELECT 1 FROM G_AE23_A2 X WHERE X.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO HAVING ROUND(SUM(X.DJ_K2 * "
        "X.SL), 2) <> COALESCE(A.XJ_A1K2, 0) + COALESCE(A.XJ_A2K2, 0) OR ROUND(SUM(X.DJ_K1 * X.SL), 2) <> "
        "COALESCE(A.XJ_A1K1, 0) + COALESCE(A.XJ_A2K1, 0))");
    // Over many rows of many slips, one read of each slip and each line, the
    // shares worked out in memory, costs less than the plain shares and the
    // correction apart.
    all.last().YiCiFenE.insert(QStringLiteral("XJJE"),
                               {QStringLiteral("B.DJ_K2 * B.SL"), QLatin1String(WN_ZhiXingHeJi)});
    all.last().YiCiFenE.insert(QStringLiteral("YHJE"),
                               {QStringLiteral("B.DJ_K1 * B.SL"), QLatin1String(WN_LieBiaoHeJi),
                                QStringLiteral("B.DJ_K2 * B.SL"), QLatin1String(WN_ZhiXingHeJi)});
    all << wanNengKeMu(QT_TRANSLATE_NOOP("TWanNengChaXun", "门诊登记日志万能查询"),
                       {{"A.SHIFOUZHONGYI", QT_TRANSLATE_NOOP("TWanNengChaXun", "中医门诊"), 1, nullptr},
                        {"C.USERNAME AS SHUXIEZHE", QT_TRANSLATE_NOOP("TWanNengChaXun", "门诊者"), 0, nullptr},
                        {"D.USERNAME AS SHENQIANZHE", QT_TRANSLATE_NOOP("TWanNengChaXun", "审签者"), 0, nullptr},
                        {"A.FABINGSHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "发病时间"), 2, WN_RQ},
                        {"A.MENZHENSHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "门诊时间"), 2, WN_RQ},
                        {"A.BINGRENSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "人员ID"), 0, nullptr},
                        {"B.AAC002", QT_TRANSLATE_NOOP("TWanNengChaXun", "身份证号"), 0, nullptr},
                        {"B.AAC003", QT_TRANSLATE_NOOP("TWanNengChaXun", "姓名"), 0, nullptr},
                        {"B.XB", QT_TRANSLATE_NOOP("TWanNengChaXun", "性别"), 5, nullptr},
                        {"B.CSRQ", QT_TRANSLATE_NOOP("TWanNengChaXun", "出生日期"), 2, WN_RQ},
                        {"B.LXDZ_TXDZ", QT_TRANSLATE_NOOP("TWanNengChaXun", "通讯地址"), 0, nullptr},
                        {"B.PROFESSIONAL", QT_TRANSLATE_NOOP("TWanNengChaXun", "职业"), 0, nullptr},
                        {"B.WORKPLACE", QT_TRANSLATE_NOOP("TWanNengChaXun", "工作单位"), 0, nullptr},
                        {"B.LXDH", QT_TRANSLATE_NOOP("TWanNengChaXun", "联系电话"), 0, nullptr},
                        {"A.MENZHENLEIXING", QT_TRANSLATE_NOOP("TWanNengChaXun", "门诊类型"), 5, nullptr},
                        {"A.CHUZHENFUZHEN", QT_TRANSLATE_NOOP("TWanNengChaXun", "初/复"), 5, nullptr},
                        {"A.TIWEN", QT_TRANSLATE_NOOP("TWanNengChaXun", "体温(℃)"), 3, WN_J1},
                        {"A.ZHUSHU", QT_TRANSLATE_NOOP("TWanNengChaXun", "主诉"), 0, nullptr},
                        {"A.BINGSHI", QT_TRANSLATE_NOOP("TWanNengChaXun", "病史"), 0, nullptr},
                        {"A.TIGEJIANCHA", QT_TRANSLATE_NOOP("TWanNengChaXun", "查体"), 0, nullptr},
                        {"A.FUZHUJIANCHA", QT_TRANSLATE_NOOP("TWanNengChaXun", "辅助检查"), 0, nullptr},
                        {"A.MENZHENZHENDUAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "诊断"), 0, nullptr},
                        {"A.MENZHENCHULI", QT_TRANSLATE_NOOP("TWanNengChaXun", "处理"), 0, nullptr},
                        {"A.MENZHENYIZHU", QT_TRANSLATE_NOOP("TWanNengChaXun", "医嘱"), 0, nullptr},
                        {"A.ICDBIANMA", QT_TRANSLATE_NOOP("TWanNengChaXun", "疾病ICD编码"), 0, nullptr}},
                       "FROM G_MR_A1 A LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001"
                       " LEFT JOIN G_AE01_A1 C ON A.SHUXIEZHESN = C.USERSN LEFT JOIN G_AE01_A1 D ON A.SHENQIANZHESN=D.USERSN");
    all << wanNengKeMu(QT_TRANSLATE_NOOP("TWanNengChaXun", "门诊处方医嘱单万能查询"),
                       {{"M.YIZHUJILUSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "医嘱单号"), 0, nullptr},
                        {"M.YIZHUSHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "医嘱时间"), 2, WN_SJ},
                        {"M.YONGYAOLEIXING", QT_TRANSLATE_NOOP("TWanNengChaXun", "处方类型"), 5, nullptr},
                        {"C.AAC001", QT_TRANSLATE_NOOP("TWanNengChaXun", "人员ID"), 0, nullptr},
                        {"C.AAC002", QT_TRANSLATE_NOOP("TWanNengChaXun", "身份证号"), 0, nullptr},
                        {"C.AAC003", QT_TRANSLATE_NOOP("TWanNengChaXun", "姓名"), 0, nullptr},
                        {"C.XB", QT_TRANSLATE_NOOP("TWanNengChaXun", "性别"), 5, nullptr},
                        {"C.CSRQ", QT_TRANSLATE_NOOP("TWanNengChaXun", "出生日期"), 2, WN_RQ},
                        {"C.LXDZ_TXDZ", QT_TRANSLATE_NOOP("TWanNengChaXun", "通讯地址"), 0, nullptr},
                        {"D.USERNAME", QT_TRANSLATE_NOOP("TWanNengChaXun", "医嘱者"), 0, nullptr},
                        {"N.JINE_K1", QT_TRANSLATE_NOOP("TWanNengChaXun", "优惠前"), 3, WN_J2},
                        {"N.JINE_K2", QT_TRANSLATE_NOOP("TWanNengChaXun", "优惠后"), 3, WN_J2},
                        {"M.YONGYAOYIZHU", QT_TRANSLATE_NOOP("TWanNengChaXun", "用药医嘱"), 0, nullptr},
                        {"M.LINCHUANGZHENDUAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "临床诊断"), 0, nullptr},
                        {"M.SHOUFEIBIAOZHI", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费"), 1, nullptr},
                        {"M.ICDBIANMA", QT_TRANSLATE_NOOP("TWanNengChaXun", "疾病ICD编码"), 0, nullptr}},
                       "FROM G_YIZHU_A1 M LEFT JOIN (SELECT A.YIZHUJILUSN,"
                       " SUM(B.YONGLIANG * B.PINDU * B.TIANSHU * B.DANJIA_K1) AS JINE_K1,"
                       " SUM(B.YONGLIANG * B.PINDU * B.TIANSHU * B.DANJIA_K2) AS JINE_K2"
                       " FROM G_YIZHU_A1 A INNER JOIN G_YIZHU_A2 B ON A.YIZHUJILUSN = B.YIZHUJILUSN"
                       " WHERE (NOT B.SHIFOUZIBEI) GROUP BY A.YIZHUJILUSN) N ON M.YIZHUJILUSN = N.YIZHUJILUSN"
                       " LEFT JOIN G_JCXXB C ON M.BINGRENSN = C.AAC001 LEFT JOIN G_AE01_A1 D ON M.YIZHUZHESN=D.USERSN");
    all << wanNengKeMu(QT_TRANSLATE_NOOP("TWanNengChaXun", "门诊处方用药明细万能查询"),
                       {{"M.YIZHUJILUSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "医嘱单号"), 0, nullptr},
                        {"M.YIZHUSHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "医嘱时间"), 2, WN_SJ},
                        {"M.SHOUFEIBIAOZHI", QT_TRANSLATE_NOOP("TWanNengChaXun", "收费"), 1, nullptr},
                        {"M.YONGYAOLEIXING", QT_TRANSLATE_NOOP("TWanNengChaXun", "处方类型"), 5, nullptr},
                        {"C.AAC001", QT_TRANSLATE_NOOP("TWanNengChaXun", "人员ID"), 0, nullptr},
                        {"C.AAC002", QT_TRANSLATE_NOOP("TWanNengChaXun", "身份证号"), 0, nullptr},
                        {"C.AAC003", QT_TRANSLATE_NOOP("TWanNengChaXun", "姓名"), 0, nullptr},
                        {"C.XB", QT_TRANSLATE_NOOP("TWanNengChaXun", "性别"), 5, nullptr},
                        {"C.CSRQ", QT_TRANSLATE_NOOP("TWanNengChaXun", "出生日期"), 2, WN_RQ},
                        {"C.LXDZ_TXDZ", QT_TRANSLATE_NOOP("TWanNengChaXun", "通讯地址"), 0, nullptr},
                        {"D.USERNAME", QT_TRANSLATE_NOOP("TWanNengChaXun", "医嘱者"), 0, nullptr},
                        {"N.MLSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "目录ID"), 0, nullptr},
                        {"N.SHIFOUZIBEI", QT_TRANSLATE_NOOP("TWanNengChaXun", "自备"), 1, nullptr},
                        {"N.DW", QT_TRANSLATE_NOOP("TWanNengChaXun", "单位"), 0, nullptr},
                        {"N.MC", QT_TRANSLATE_NOOP("TWanNengChaXun", "名称"), 0, nullptr},
                        {"N.GG", QT_TRANSLATE_NOOP("TWanNengChaXun", "规格"), 0, nullptr},
                        {"N.YPSFJY", QT_TRANSLATE_NOOP("TWanNengChaXun", "基药"), 1, nullptr},
                        {"N.YBLB", QT_TRANSLATE_NOOP("TWanNengChaXun", "医保"), 5, nullptr},
                        {"N.YONGFA", QT_TRANSLATE_NOOP("TWanNengChaXun", "用法"), 0, nullptr},
                        {"N.YONGLIANG * N.PINDU * N.TIANSHU  AS SL", QT_TRANSLATE_NOOP("TWanNengChaXun", "总用量"), 0, nullptr},
                        {wanNengFenE(sql::orderLineShare(QStringLiteral("N"),
                                                         QStringLiteral("%1.YONGLIANG * %1.PINDU * %1.TIANSHU * %1.DANJIA_K2")),
                                     QStringLiteral("JINE_K2")),
                         QT_TRANSLATE_NOOP("TWanNengChaXun", "优惠后"), 3, WN_J2},
                        {wanNengFenE(sql::orderLineShare(QStringLiteral("N"),
                                                         QStringLiteral("%1.YONGLIANG * %1.PINDU * %1.TIANSHU * %1.DANJIA_K1")),
                                     QStringLiteral("JINE_K1")),
                         QT_TRANSLATE_NOOP("TWanNengChaXun", "优惠前"), 3, WN_J2}},
                       "FROM G_YIZHU_A1 M INNER JOIN G_YIZHU_A2 N ON M.YIZHUJILUSN = N.YIZHUJILUSN"
                       " LEFT JOIN G_JCXXB C ON M.BINGRENSN = C.AAC001 LEFT JOIN G_AE01_A1 D ON M.YIZHUZHESN=D.USERSN");
    all << wanNengKeMu(QT_TRANSLATE_NOOP("TWanNengChaXun", "药材入库明细万能查询"),
                       {{"A.RUKUDANJUHAO", QT_TRANSLATE_NOOP("TWanNengChaXun", "入库单号"), 0, nullptr},
                        {"A.RUKUSHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "入库时间"), 2, WN_RQ},
                        {"D.MINGCHENG", QT_TRANSLATE_NOOP("TWanNengChaXun", "供货商"), 0, nullptr},
                        {"A.RUKUDANLEIXING", QT_TRANSLATE_NOOP("TWanNengChaXun", "入库类型"), 5, nullptr},
                        {"A.DENGJISHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "登记时间"), 2, WN_RQ},
                        {"B.MLSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "目录ID"), 0, nullptr},
                        {"B.MC", QT_TRANSLATE_NOOP("TWanNengChaXun", "名称"), 0, nullptr},
                        {"B.GG", QT_TRANSLATE_NOOP("TWanNengChaXun", "规格"), 0, nullptr},
                        {"B.DW", QT_TRANSLATE_NOOP("TWanNengChaXun", "单位"), 0, nullptr},
                        {"B.RUKUSHULIANG", QT_TRANSLATE_NOOP("TWanNengChaXun", "数量"), 0, nullptr},
                        {"B.SHENGYUSHULIANG", QT_TRANSLATE_NOOP("TWanNengChaXun", "剩余量"), 0, nullptr},
                        {"B.JJ", QT_TRANSLATE_NOOP("TWanNengChaXun", "进价"), 3, WN_J3},
                        {"B.SJ", QT_TRANSLATE_NOOP("TWanNengChaXun", "售价"), 3, WN_J3},
                        {wanNengFenE(sql::goodsInLineShare(QStringLiteral("B"), QStringLiteral("%1.RUKUSHULIANG * %1.JJ")),
                                     QStringLiteral("RKXJ")),
                         QT_TRANSLATE_NOOP("TWanNengChaXun", "入库小计"), 3, WN_J2},
                        {"B.CHANPINPIHAO", QT_TRANSLATE_NOOP("TWanNengChaXun", "批号"), 0, nullptr},
                        {"B.SHENGCHANRIQI", QT_TRANSLATE_NOOP("TWanNengChaXun", "生产日期"), 2, WN_RQ},
                        {"B.YOUXIAORIQI", QT_TRANSLATE_NOOP("TWanNengChaXun", "有效日期"), 2, WN_RQ},
                        {"C.USERNAME", QT_TRANSLATE_NOOP("TWanNengChaXun", "操作员"), 0, nullptr},
                        {"E.LB_3MDLB", QT_TRANSLATE_NOOP("TWanNengChaXun", "大类别"), 5, nullptr},
                        {"E.SCDWDZ", QT_TRANSLATE_NOOP("TWanNengChaXun", "生产单位地址"), 0, nullptr},
                        {"E.YPSFJY", QT_TRANSLATE_NOOP("TWanNengChaXun", "基药"), 1, nullptr},
                        {"E.JX", QT_TRANSLATE_NOOP("TWanNengChaXun", "剂型"), 0, nullptr}},
                       "FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO"
                       " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN"
                       " LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN = D.GONGHUOSHANGSN"
                       " LEFT JOIN G_3MMX E ON B.MLSN = E.MLSN");
    all << wanNengKeMu(QT_TRANSLATE_NOOP("TWanNengChaXun", "药材出库明细万能查询"),
                       {{"A.CHUKUDANJUHAO", QT_TRANSLATE_NOOP("TWanNengChaXun", "出库单号"), 0, nullptr},
                        {"A.HUAJIASHIJIAN", QT_TRANSLATE_NOOP("TWanNengChaXun", "出库时间"), 2, WN_RQ},
                        {"A.CHUKUDANLEIXING", QT_TRANSLATE_NOOP("TWanNengChaXun", "出库类型"), 5, nullptr},
                        {"A.BINGRENSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "人员ID"), 0, nullptr},
                        {"A.XM", QT_TRANSLATE_NOOP("TWanNengChaXun", "姓名"), 0, nullptr},
                        {"A.XB", QT_TRANSLATE_NOOP("TWanNengChaXun", "性别"), 5, nullptr},
                        {"B.MLSN", QT_TRANSLATE_NOOP("TWanNengChaXun", "目录ID"), 0, nullptr},
                        {"B.MC", QT_TRANSLATE_NOOP("TWanNengChaXun", "名称"), 0, nullptr},
                        {"B.GG", QT_TRANSLATE_NOOP("TWanNengChaXun", "规格"), 0, nullptr},
                        {"B.DW", QT_TRANSLATE_NOOP("TWanNengChaXun", "单位"), 0, nullptr},
                        {"B.SL", QT_TRANSLATE_NOOP("TWanNengChaXun", "数量"), 0, nullptr},
                        {"B.SJ", QT_TRANSLATE_NOOP("TWanNengChaXun", "售价"), 3, WN_J3},
                        {"B.JJ", QT_TRANSLATE_NOOP("TWanNengChaXun", "进价"), 3, WN_J3},
                        {wanNengFenE(sql::goodsOutChargedLineShare(QStringLiteral("B"), QStringLiteral("A")),
                                     QStringLiteral("XJ")),
                         QT_TRANSLATE_NOOP("TWanNengChaXun", "小计"), 3, WN_J2},
                        {"B.YPSFJY", QT_TRANSLATE_NOOP("TWanNengChaXun", "基药"), 1, nullptr},
                        {"B.YBLB", QT_TRANSLATE_NOOP("TWanNengChaXun", "医保"), 5, nullptr},
                        {"C.USERNAME", QT_TRANSLATE_NOOP("TWanNengChaXun", "操作员"), 0, nullptr},
                        {"D.LB_3MDLB", QT_TRANSLATE_NOOP("TWanNengChaXun", "大类别"), 5, nullptr},
                        {"D.SCDWDZ", QT_TRANSLATE_NOOP("TWanNengChaXun", "生产单位地址"), 0, nullptr},
                        {"D.JX", QT_TRANSLATE_NOOP("TWanNengChaXun", "剂型"), 0, nullptr}},
                       "FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON A.CHUKUDANJUHAO = B.CHUKUDANJUHAO"
                       " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN LEFT JOIN G_3MMX D ON B.MLSN = D.MLSN");
    // A stock-taking loss is issued at its purchase price.
    all.last().ChuKuJiaLie = QStringList{QStringLiteral("SJ"), QStringLiteral("XJ")};
    all.last().ChuKuLeiXing = QStringLiteral("A.CHUKUDANLEIXING");
    // A document issued for a slip shows what the slip charged for each item:
    // a sum adds the plain shares and reads the correction from the documents
    // that may differ.
    all.last().PuTongFenE.insert(QStringLiteral("XJ"),
                                 sql::goodsOutLineShare(QStringLiteral("B"), QStringLiteral("%1.SL * %1.SJ")));
    all.last().ChaEYuan = QStringLiteral("FROM G_KC_C1 A ");
    all.last().ChaETiaoJian = sql::goodsOutSlipCheck(QStringLiteral("A"));
    all.last().DanJuBieMing = QStringList{QStringLiteral("A"), QStringLiteral("C")};
    return all;
}

// Firebird writes an unquoted name in upper case; quoting it keeps any
// field name a name, whatever it holds.
QString wanNengLieMing(const QString& ziDuan)
{
    QString name = ziDuan;
    name.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString wanNengTr(const char* text)
{
    return QCoreApplication::translate("TWanNengChaXun", text);
}

} // namespace

const QList<TWanNengChaXunKeMu>& WanNengChaXun_KeMu()
{
    // Built on first use, after the translations are installed.
    static const QList<TWanNengChaXunKeMu> all = wanNengSuoYouKeMu();
    return all;
}

TWanNengChaXunKeMu WanNengChaXun_KeMu(int keMu, const TDengLuHuiHua* login)
{
    TWanNengChaXunKeMu subject = WanNengChaXun_KeMu().value(keMu);
    if (subject.ChuKuJiaLie.isEmpty() || Glo_XianShiJinJia(login))
        return subject;
    for (QString& item : subject.XiangMu) {
        const QString name = WanNengChaXun_XiangMuMing(item);
        if (!subject.ChuKuJiaLie.contains(name))
            continue;
        QVariantMap types;
        item = wanNengZiMian(Glo_ChuKuJiaLie(login, wanNengBiaoDaShi(item), subject.ChuKuLeiXing, &types), types)
               + QStringLiteral(" AS ") + name;
    }
    // A sum's plain shares leave those lines out as well.
    for (auto it = subject.PuTongFenE.begin(); it != subject.PuTongFenE.end(); ++it) {
        if (!subject.ChuKuJiaLie.contains(it.key()))
            continue;
        QVariantMap types;
        *it = wanNengZiMian(Glo_ChuKuJiaLie(login, QLatin1Char('(') + *it + QLatin1Char(')'), subject.ChuKuLeiXing,
                                            &types),
                            types);
    }
    subject.JiChuSQL = wanNengJiChuSQL(subject.XiangMu, subject.From);
    return subject;
}

QString WanNengChaXun_ChuKuJinJiaTiaoJian(const QString& leiXing)
{
    QVariantMap types;
    const QString condition = Glo_ChuKuJinJiaTiaoJian(leiXing, &types);
    return wanNengZiMian(condition, types);
}

QString WanNengChaXun_XiangMuMing(const QString& item)
{
    const int as = item.lastIndexOf(QLatin1String(" AS "), -1, Qt::CaseInsensitive);
    QString name = as >= 0 ? item.mid(as + 4) : item.mid(item.lastIndexOf(QLatin1Char('.')) + 1);
    return name.trimmed().toUpper();
}

TWanNengLeiXing WanNengChaXun_LeiXing(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
        return TWanNengLeiXing::WenBen;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return TWanNengLeiXing::ZhengShu;
    case QMetaType::Double:
    case QMetaType::Float:
        return TWanNengLeiXing::XiaoShu;
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime:
        return TWanNengLeiXing::RiQi;
    case QMetaType::Bool:
        return TWanNengLeiXing::ShiFou;
    default:
        return TWanNengLeiXing::QiTa;
    }
}

bool WanNengChaXun_KeYong(TWanNengBiJiao biJiao, TWanNengLeiXing leiXing)
{
    switch (biJiao) {
    case TWanNengBiJiao::DengYu:
    case TWanNengBiJiao::BuDengYu:
        return leiXing != TWanNengLeiXing::QiTa;
    case TWanNengBiJiao::DaYu:
    case TWanNengBiJiao::XiaoYu:
    case TWanNengBiJiao::JieYu:
        return leiXing != TWanNengLeiXing::QiTa && leiXing != TWanNengLeiXing::ShiFou;
    case TWanNengBiJiao::BaoHan:
        return leiXing == TWanNengLeiXing::WenBen || leiXing == TWanNengLeiXing::ZhengShu
               || leiXing == TWanNengLeiXing::XiaoShu;
    }
    return false;
}

QString WanNengChaXun_XiaoShuWenBen(double value)
{
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

namespace {

// The conditions " WHERE ..." over the result's quoted column names as
// conditions over the subject's own expressions, for the inner SELECT: there
// the engine joins by them (a derived table that computes a column by a
// sub-select is joined as it is written, its conditions applied afterwards).
// Empty when a name is no column of the subject.
QString wanNengNeiTiaoJian(const TWanNengChaXunKeMu& keMu, const QString& where)
{
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"]|\"\")+)\""));
    static const QString prefix = QStringLiteral(" WHERE ");
    if (!where.startsWith(prefix))
        return QString();
    QString out;
    qsizetype last = prefix.size();
    for (auto it = quoted.globalMatch(where, prefix.size()); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        QString expression;
        for (const QString& item : keMu.XiangMu) {
            if (WanNengChaXun_XiangMuMing(item) == name) {
                expression = wanNengBiaoDaShi(item);
                break;
            }
        }
        if (expression.isEmpty())
            return QString();
        out += where.mid(last, m.capturedStart() - last) + expression;
        last = m.capturedEnd();
    }
    return out + where.mid(last);
}

// Whether `text` closes no parenthesis it did not open.
bool wanNengKuoHaoPingHeng(const QString& text)
{
    int depth = 0;
    for (const QChar c : text) {
        depth += c == QLatin1Char('(') ? 1 : c == QLatin1Char(')') ? -1 : 0;
        if (depth < 0)
            return false;
    }
    return depth == 0;
}

// The sort " ORDER BY \"NAME\" ASC , ..." by the positions of those names
// among `items` (" ORDER BY 17 DESC"); empty when a key is not a name of them.
QString wanNengNeiPaiXu(const QStringList& items, const QString& orderBy)
{
    static const QString prefix = QStringLiteral(" ORDER BY ");
    static const QRegularExpression term(QStringLiteral("^\"((?:[^\"]|\"\")+)\"\\s+(ASC|DESC)$"));
    if (!orderBy.startsWith(prefix))
        return QString();
    QStringList out;
    for (const QString& key : orderBy.mid(prefix.size()).split(QStringLiteral(" , "))) {
        const QRegularExpressionMatch m = term.match(key.trimmed());
        if (!m.hasMatch())
            return QString();
        const QString name = m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        const auto at = std::find_if(items.cbegin(), items.cend(),
                                     [&](const QString& item) { return WanNengChaXun_XiangMuMing(item) == name; });
        if (at == items.cend())
            return QString();
        out << QString::number(at - items.cbegin() + 1) + QLatin1Char(' ') + m.captured(2);
    }
    return prefix + out.join(QStringLiteral(", "));
}

// jiChu, when given, stands for the subject's ChaEYuan at the start of the
// FROM part (the joins are chosen as over the subject's own). orderBy (over
// the result's names) sorts the result; where every condition and key can go
// inside, the whole result ("*") is the inner SELECT sorted by its columns'
// positions (sorted outside, the engine computes the derived table's columns
// for the sort and again for the rows read).
QString wanNengYuJu(const TWanNengChaXunKeMu& keMu, const QStringList* lieMing, const QString& select,
                    const QStringList& neiLian, const QString& whereText, const QString& jiChu = QString(),
                    const QString& orderBy = QString())
{
    QStringList items;
    for (const QString& item : keMu.XiangMu) {
        if (!lieMing || lieMing->contains(WanNengChaXun_XiangMuMing(item), Qt::CaseInsensitive))
            items << item;
    }
    if (items.isEmpty())
        items << QStringLiteral("1 AS WN_YI");
    // The FROM part as its base and its left joins; a WHERE after the last
    // join belongs to the base.
    static const QString zuo = QStringLiteral(" LEFT JOIN ");
    static const QString nei = QStringLiteral(" INNER JOIN ");
    QStringList parts = keMu.From.split(zuo);
    QString tail;
    // The last WHERE outside parentheses (a sub-select has its own).
    static const QString whereWord = QStringLiteral(" WHERE ");
    qsizetype where = -1;
    for (qsizetype at = parts.last().lastIndexOf(whereWord); at >= 0;
         at = at > 0 ? parts.last().lastIndexOf(whereWord, at - 1) : -1) {
        if (wanNengKuoHaoPingHeng(parts.last().mid(at))) {
            where = at;
            break;
        }
    }
    if (where >= 0) {
        tail = parts.last().mid(where);
        parts.last().truncate(where);
    }
    // The operator's conditions join the subject's own filter inside.
    const QString inside = wanNengNeiTiaoJian(keMu, whereText);
    QString outside = whereText;
    if (!inside.isEmpty()) {
        tail = tail.isEmpty() ? QStringLiteral(" WHERE ") + inside
                              : tail + QStringLiteral(" AND ( ") + inside + QStringLiteral(" ) ");
        outside.clear();
    }
    // A join "TABLE ALIAS ON ..." is on its table's primary key in every
    // subject; a derived table "(SELECT ...) ALIAS ON ..." is always kept.
    static const QRegularExpression simple(QStringLiteral("^\\w+ (\\w+) ON [^()]+$"));
    static const QRegularExpression derived(QStringLiteral("\\) (\\w+) ON [^()]+$"));
    auto bieMing = [](const QString& part) {
        QRegularExpressionMatch m = simple.match(part);
        if (!m.hasMatch())
            m = derived.match(part);
        return m.hasMatch() ? m.captured(1).toUpper() : QString();
    };
    // The aliases that a column kept by neiLian alone reads.
    QSet<QString> inner;
    for (const QString& item : keMu.XiangMu) {
        if (!neiLian.contains(WanNengChaXun_XiangMuMing(item), Qt::CaseInsensitive))
            continue;
        QSet<QString> read = wanNengBieMing(item);
        read.remove(QStringLiteral("WN_X"));
        if (read.size() == 1)
            inner += *read.cbegin();
    }
    QList<bool> keep(parts.size(), false);
    QSet<QString> used = wanNengBieMing(items.join(QLatin1Char(' ')) + tail + parts.first());
    for (int i = 1; i < parts.size(); ++i) {
        keep[i] = !simple.match(parts.at(i)).hasMatch();
        if (keep[i])
            used += wanNengBieMing(parts.at(i));
    }
    // A join is kept when a kept piece reads its alias, and then needs what
    // its own condition reads.
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 1; i < parts.size(); ++i) {
            if (!keep[i] && used.contains(simple.match(parts.at(i)).captured(1).toUpper())) {
                keep[i] = true;
                used += wanNengBieMing(parts.at(i));
                changed = true;
            }
        }
    }
    // The inner joins come first, right after the base, where the engine
    // may start from them (a left join before them would fix the order),
    // each as soon as what its condition reads is joined.
    QSet<QString> joined = wanNengBieMing(parts.first());
    QSet<QString> declared;
    for (int i = 1; i < parts.size(); ++i)
        declared += bieMing(parts.at(i));
    QString from = parts.first();
    QList<bool> placed(parts.size(), false);
    for (bool changed = true; changed;) {
        changed = false;
        for (int i = 1; i < parts.size(); ++i) {
            const QString alias = bieMing(parts.at(i));
            if (placed[i] || !keep[i] || !inner.contains(alias))
                continue;
            QSet<QString> needs = wanNengBieMing(parts.at(i)) & declared;
            needs.remove(alias);
            if (!(needs - joined).isEmpty())
                continue;
            from += nei + parts.at(i);
            joined += alias;
            placed[i] = true;
            changed = true;
        }
    }
    for (int i = 1; i < parts.size(); ++i) {
        if (keep[i] && !placed[i])
            from += zuo + parts.at(i);
    }
    if (!jiChu.isEmpty() && from.startsWith(keMu.ChaEYuan))
        from = jiChu + from.mid(keMu.ChaEYuan.size());
    const QString neiBu = items.join(QStringLiteral(", ")) + QLatin1Char(' ') + from + tail;
    // Every row and column of the inner SELECT sorted: that SELECT itself.
    const QString neiPaiXu =
        outside.isEmpty() && select == QLatin1String("*") ? wanNengNeiPaiXu(items, orderBy) : QString();
    if (!neiPaiXu.isEmpty())
        return QStringLiteral("SELECT ") + neiBu + neiPaiXu;
    return QStringLiteral("SELECT ") + select + QStringLiteral(" FROM (SELECT ") + neiBu + QStringLiteral(") AS TempLib")
           + outside + orderBy;
}

} // namespace

QString WanNengChaXun_JianHuaYuJu(const TWanNengChaXunKeMu& keMu, const QStringList& lieMing, const QString& select,
                                  const QStringList& neiLian, const QString& where)
{
    return wanNengYuJu(keMu, &lieMing, select, neiLian, where);
}

QString WanNengChaXun_DanJuHeJiYuJu(const TWanNengChaXunKeMu& keMu, const QString& lie, const QString& sum,
                                    const QStringList& neiLian, const QString& where)
{
    const QString total = keMu.DanJuHeJi.value(lie);
    if (total.isEmpty() || keMu.DanJuFrom.isEmpty())
        return QString();
    // The columns the conditions read, each of the slip's own.
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"]|\"\")+)\""));
    QStringList names;
    for (auto it = quoted.globalMatch(where); it.hasNext();)
        names << it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    const QSet<QString> own(keMu.DanJuBieMing.cbegin(), keMu.DanJuBieMing.cend());
    TWanNengChaXunKeMu slips = keMu;
    slips.From = keMu.DanJuFrom;
    slips.XiangMu.clear();
    for (const QString& item : keMu.XiangMu) {
        const bool read = names.contains(WanNengChaXun_XiangMuMing(item));
        if (!(wanNengBieMing(wanNengBiaoDaShi(item)) - own).isEmpty()) {
            if (read)
                return QString();
            continue;
        }
        slips.XiangMu << item;
    }
    const QString name = QStringLiteral("WN_DANJUHEJI");
    slips.XiangMu << total + QStringLiteral(" AS ") + name;
    names << name;
    return wanNengYuJu(slips, &names, sum.arg(QLatin1Char('"') + name + QLatin1Char('"')), neiLian, where);
}

namespace {

// One of the operator's conditions: its text and the values it binds.
struct WanNengTiaoJianDuan
{
    QString SQL;
    int ZhiShu = 0;
};

// The conditions of " WHERE ( c1 ) AND ( c2 ) ..." one by one (each "( ... )"
// at the top), and whether they are linked with OR. False when the text is
// not of that form.
bool wanNengFenTiaoJian(const QString& where, QList<WanNengTiaoJianDuan>* out, bool* huo)
{
    static const QString prefix = QStringLiteral(" WHERE ");
    if (!where.startsWith(prefix))
        return false;
    *huo = false;
    qsizetype at = prefix.size();
    const qsizetype n = where.size();
    auto skip = [&] {
        while (at < n && where.at(at).isSpace())
            ++at;
    };
    for (skip(); at < n; skip()) {
        if (!out->isEmpty()) {
            if (where.mid(at, 3).compare(QLatin1String("AND"), Qt::CaseInsensitive) == 0) {
                at += 3;
            } else if (where.mid(at, 2).compare(QLatin1String("OR"), Qt::CaseInsensitive) == 0) {
                at += 2;
                *huo = true;
            } else {
                return false;
            }
            skip();
        }
        if (at >= n || where.at(at) != QLatin1Char('('))
            return false;
        const qsizetype start = at;
        int depth = 0;
        int values = 0;
        QChar quote;
        for (; at < n; ++at) {
            const QChar c = where.at(at);
            if (!quote.isNull()) {
                // A doubled quote stays inside.
                if (c == quote)
                    quote = QChar();
            } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                quote = c;
            } else if (c == QLatin1Char('?')) {
                ++values;
            } else if (c == QLatin1Char('(')) {
                ++depth;
            } else if (c == QLatin1Char(')') && --depth == 0) {
                break;
            }
        }
        if (at >= n)
            return false;
        ++at;
        out->append({where.mid(start, at - start), values});
    }
    return !out->isEmpty();
}

} // namespace

QList<TWanNengYuJu> WanNengChaXun_FenEHeJiYuJu(const TWanNengChaXunKeMu& keMu, const QString& lie,
                                               const QString& select, const QStringList& neiLian,
                                               const QString& where, const QVariantList& values,
                                               const QStringList& qiTaLie)
{
    const QString plain = keMu.PuTongFenE.value(lie);
    if (plain.isEmpty() || !keMu.From.startsWith(keMu.ChaEYuan))
        return {};
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"]|\"\")+)\""));
    QStringList names{lie};
    for (auto it = quoted.globalMatch(where); it.hasNext();)
        names << it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (names.count(lie) > 1)
        return {};
    names << qiTaLie;
    // The conditions on the head's own columns find the heads whose slips are
    // checked: a month's total checks a month's slips, not every one.
    const QSet<QString> own(keMu.DanJuBieMing.cbegin(), keMu.DanJuBieMing.cend());
    QList<WanNengTiaoJianDuan> conditions;
    bool huo = false;
    QStringList pushed;
    QVariantList pushedValues;
    if (!own.isEmpty() && wanNengFenTiaoJian(where, &conditions, &huo)) {
        int value = 0;
        for (const WanNengTiaoJianDuan& c : std::as_const(conditions)) {
            QStringList read;
            for (auto it = quoted.globalMatch(c.SQL); it.hasNext();)
                read << it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            bool onHead = !read.isEmpty();
            for (const QString& name : std::as_const(read)) {
                const auto item = std::find_if(keMu.XiangMu.cbegin(), keMu.XiangMu.cend(), [&](const QString& i) {
                    return WanNengChaXun_XiangMuMing(i) == name;
                });
                onHead = onHead && item != keMu.XiangMu.cend()
                         && (wanNengBieMing(wanNengBiaoDaShi(*item)) - own).isEmpty();
            }
            if (onHead) {
                pushed << c.SQL;
                pushedValues += values.mid(value, c.ZhiShu);
            }
            value += c.ZhiShu;
        }
        // Linked with OR, a head's row may be kept by a line's condition.
        if (value != values.size() || (huo && pushed.size() < conditions.size())) {
            pushed.clear();
            pushedValues.clear();
        }
    }
    QString heads = QStringLiteral("SELECT FIRST 2147483647 A.* ") + keMu.ChaEYuan;
    QString check = keMu.ChaETiaoJian;
    const QString inside = pushed.isEmpty() ? QString()
                                            : wanNengNeiTiaoJian(keMu, QStringLiteral(" WHERE ")
                                                                           + pushed.join(huo ? QStringLiteral(" OR ")
                                                                                             : QStringLiteral(" AND ")));
    if (!inside.isEmpty()) {
        // With the joins on the head's columns that those conditions read.
        const QSet<QString> read = wanNengBieMing(inside);
        static const QRegularExpression join(QStringLiteral("^\\w+ (\\w+) ON [^()]+$"));
        const QStringList parts = keMu.From.split(QStringLiteral(" LEFT JOIN "));
        for (int i = 1; i < parts.size(); ++i) {
            const QString alias = join.match(parts.at(i)).captured(1).toUpper();
            if (own.contains(alias) && read.contains(alias))
                heads += QStringLiteral("LEFT JOIN ") + parts.at(i) + QLatin1Char(' ');
        }
        check += QStringLiteral(" AND (") + inside + QLatin1Char(')');
    } else {
        pushedValues.clear();
    }
    // The heads as the driving table, each slip's lines added up once.
    const QString jiChu = QStringLiteral("FROM (") + heads + QStringLiteral("WHERE ") + check + QStringLiteral(") A ");
    TWanNengChaXunKeMu plainRows = keMu;
    TWanNengChaXunKeMu correction = keMu;
    for (int i = 0; i < keMu.XiangMu.size(); ++i) {
        if (WanNengChaXun_XiangMuMing(keMu.XiangMu.at(i)) != lie)
            continue;
        const QString as = QStringLiteral(" AS ") + lie;
        plainRows.XiangMu[i] = plain + as;
        correction.XiangMu[i] = wanNengBiaoDaShi(keMu.XiangMu.at(i)) + QStringLiteral(" - ") + plain + as;
    }
    const QString column = select.arg(wanNengLieMing(lie));
    return {{wanNengYuJu(plainRows, &names, column, neiLian, where), values},
            {wanNengYuJu(correction, &names, column, neiLian, where, jiChu), pushedValues + values}};
}

TWanNengYiCiHeJi WanNengChaXun_YiCiHeJi(const TWanNengChaXunKeMu& keMu, const QString& lie, const QString& where,
                                        const QVariantList& values)
{
    const QStringList fenE = keMu.YiCiFenE.value(lie);
    // The heads and their lines: "FROM <heads> A INNER JOIN <lines> B ON A.<key> = B.<key>".
    static const QRegularExpression base(
        QStringLiteral("^FROM (\\w+) (\\w+) INNER JOIN (\\w+) (\\w+) ON (\\w+)\\.(\\w+) = (\\w+)\\.(\\w+)( |$)"));
    const QRegularExpressionMatch m = base.match(keMu.From);
    if ((fenE.size() != 2 && fenE.size() != 4) || !m.hasMatch() || m.captured(5) != m.captured(2)
        || m.captured(7) != m.captured(4))
        return {};
    const QString touBiao = m.captured(1) + QLatin1Char(' ') + m.captured(2);
    const QString tou = m.captured(2).toUpper();
    const QString hangBiao = m.captured(3) + QLatin1Char(' ') + m.captured(4);
    const QString hang = m.captured(4).toUpper();
    const QString touJian = m.captured(2) + QLatin1Char('.') + m.captured(6);
    const QString hangJian = m.captured(4) + QLatin1Char('.') + m.captured(8);
    // The left joins on the head's columns, and the one that gives a line its
    // catalogue row ("TABLE ALIAS ON B.<column> = ALIAS.<key>").
    static const QRegularExpression join(QStringLiteral("^(\\w+) (\\w+) ON (\\w+)\\.(\\w+) ?= ?(\\w+)\\.(\\w+)$"));
    const QSet<QString> own(keMu.DanJuBieMing.cbegin(), keMu.DanJuBieMing.cend());
    QStringList touJoins;
    QString pinMuBiao, pinMu, pinMuJian, hangPinMuJian;
    const QStringList parts = keMu.From.split(QStringLiteral(" LEFT JOIN "));
    for (int i = 1; i < parts.size(); ++i) {
        const QRegularExpressionMatch j = join.match(parts.at(i).trimmed());
        if (!j.hasMatch())
            continue;
        const QString alias = j.captured(2).toUpper();
        if (own.contains(alias)) {
            touJoins << parts.at(i).trimmed();
        } else if (pinMu.isEmpty() && j.captured(3).toUpper() == hang && j.captured(5).toUpper() == alias) {
            pinMuBiao = j.captured(1) + QLatin1Char(' ') + j.captured(2);
            pinMu = alias;
            hangPinMuJian = j.captured(3) + QLatin1Char('.') + j.captured(4);
            pinMuJian = j.captured(5) + QLatin1Char('.') + j.captured(6);
        }
    }
    // Each condition by what it reads: the head's own columns, the line's, or
    // the line's catalogue row's.
    QList<WanNengTiaoJianDuan> conditions;
    bool huo = false;
    if (!where.isEmpty() && !wanNengFenTiaoJian(where, &conditions, &huo))
        return {};
    static const QRegularExpression quoted(QStringLiteral("\"((?:[^\"]|\"\")+)\""));
    QStringList touSql, hangSql, pinMuSql;
    QVariantList touZhi, hangZhi, pinMuZhi;
    int value = 0;
    for (const WanNengTiaoJianDuan& c : std::as_const(conditions)) {
        QSet<QString> read;
        for (auto it = quoted.globalMatch(c.SQL); it.hasNext();) {
            const QString name = it.next().captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            const auto item = std::find_if(keMu.XiangMu.cbegin(), keMu.XiangMu.cend(),
                                           [&](const QString& i) { return WanNengChaXun_XiangMuMing(i) == name; });
            if (name == lie || item == keMu.XiangMu.cend())
                return {};
            read += wanNengBieMing(wanNengBiaoDaShi(*item));
        }
        const QString inside = wanNengNeiTiaoJian(keMu, QStringLiteral(" WHERE ") + c.SQL);
        const QVariantList v = values.mid(value, c.ZhiShu);
        value += c.ZhiShu;
        if (read.isEmpty() || inside.isEmpty())
            return {};
        if ((read - own).isEmpty()) {
            touSql << inside;
            touZhi += v;
        } else if (read == QSet<QString>{hang}) {
            hangSql << inside;
            hangZhi += v;
        } else if (!pinMu.isEmpty() && read == QSet<QString>{pinMu}) {
            pinMuSql << inside;
            pinMuZhi += v;
        } else {
            return {};
        }
    }
    if (value != values.size())
        return {};
    const QString link = huo ? QStringLiteral(" OR ") : QStringLiteral(" AND ");
    const auto flag = [](const QString& condition) {
        return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(condition);
    };
    TWanNengYiCiHeJi out;
    out.Huo = huo;
    out.TouTiaoJian = !touSql.isEmpty();
    out.HangTiaoJian = !hangSql.isEmpty();
    out.PinMuTiaoJian = !pinMuSql.isEmpty();
    out.JinEShu = int(fenE.size() / 2);
    // The heads, with the joins that their conditions read.
    const QString touTiaoJian = touSql.join(link);
    QString touFrom = QStringLiteral(" FROM ") + touBiao;
    const QSet<QString> touRead = wanNengBieMing(touTiaoJian);
    for (const QString& part : std::as_const(touJoins)) {
        if (touRead.contains(join.match(part).captured(2).toUpper()))
            touFrom += QStringLiteral(" LEFT JOIN ") + part;
    }
    // Linked with AND the conditions on the head choose the slips read.
    const bool xuanTou = !huo && out.TouTiaoJian;
    QStringList touLie{touJian};
    for (int k = 1; k < fenE.size(); k += 2)
        touLie << QStringLiteral("CAST((%1) * 100 AS BIGINT)").arg(fenE.at(k));
    if (huo && out.TouTiaoJian)
        touLie << flag(touTiaoJian);
    out.Tou = {QStringLiteral("SELECT ") + touLie.join(QStringLiteral(", ")) + touFrom
                   + (xuanTou ? QStringLiteral(" WHERE ") + touTiaoJian : QString()),
               touZhi};
    if (xuanTou)
        out.TouShu = {QStringLiteral("SELECT COUNT(*)") + touFrom + QStringLiteral(" WHERE ") + touTiaoJian, touZhi};
    out.TouZongShu = {QStringLiteral("SELECT COUNT(*) FROM ") + touBiao, {}};
    // Every line of those slips, in the charge lines' order.
    QStringList hangLie{hangJian, hang + QStringLiteral(".MINGXIJILUSN")};
    for (int k = 0; k < fenE.size(); k += 2)
        hangLie << QStringLiteral("CAST((%1) * 1000 AS BIGINT)").arg(fenE.at(k));
    if (out.PinMuTiaoJian)
        hangLie << hangPinMuJian;
    if (out.HangTiaoJian)
        hangLie << flag(hangSql.join(link));
    out.Hang = {QStringLiteral("SELECT ") + hangLie.join(QStringLiteral(", "))
                    + (xuanTou ? touFrom + QStringLiteral(" INNER JOIN ") + hangBiao + QStringLiteral(" ON ") + touJian
                                     + QStringLiteral(" = ") + hangJian + QStringLiteral(" WHERE ") + touTiaoJian
                               : QStringLiteral(" FROM ") + hangBiao),
                hangZhi + (xuanTou ? touZhi : QVariantList())};
    if (out.PinMuTiaoJian) {
        const QString pinMuTiaoJian = flag(pinMuSql.join(link));
        out.PinMu = {QStringLiteral("SELECT %1, %2 FROM %3").arg(pinMuJian, pinMuTiaoJian, pinMuBiao), pinMuZhi};
        // A line without a catalogue row reads its columns empty.
        out.WuPinMu = {QStringLiteral("SELECT %1 FROM RDB$DATABASE LEFT JOIN %2 ON 1 = 0").arg(pinMuTiaoJian, pinMuBiao),
                       pinMuZhi};
    }
    return out;
}

QString WanNengChaXun_YuJu(const TWanNengChaXunKeMu& keMu, const QStringList& neiLian, const QString& where,
                          const QString& orderBy)
{
    if (where.isEmpty() && orderBy.isEmpty())
        return keMu.JiChuSQL;
    return wanNengYuJu(keMu, nullptr, QStringLiteral("*"), neiLian, where, QString(), orderBy);
}

int WanNengChaXun_XianShiXiaoShu(const TBiaoGeLieShuXing& lie)
{
    if (lie.XianShiLeiXing != TBiaoGeLieDaiLi::ShuZi)
        return -1;
    static const QRegularExpression geShi(QStringLiteral("^%0?\\.(\\d)f$"));
    const QRegularExpressionMatch m = geShi.match(lie.GeShi);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

namespace {

// A decimal text as sign, whole part and decimals; false when it is none.
bool wanNengFenJie(QString text, bool* fu, QString* zheng, QString* xiao)
{
    text = text.trimmed();
    if (text.contains(QLatin1Char('e'), Qt::CaseInsensitive)) {
        bool ok = false;
        const double d = text.toDouble(&ok);
        if (!ok)
            return false;
        // The shortest text that gives the double back, as money does.
        text = QString::number(d, 'f', QLocale::FloatingPointShortest);
    }
    *fu = text.startsWith(QLatin1Char('-'));
    if (*fu || text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    const int dot = text.indexOf(QLatin1Char('.'));
    *zheng = dot < 0 ? text : text.left(dot);
    *xiao = dot < 0 ? QString() : text.mid(dot + 1);
    if (zheng->isEmpty())
        *zheng = QStringLiteral("0");
    for (const QString* part : {zheng, xiao}) {
        for (const QChar c : *part) {
            if (!c.isDigit())
                return false;
        }
    }
    return zheng->size() <= 18;
}

// The decimal times 10^xiaoShu, half away from zero.
qint64 wanNengSuoFang(bool fu, const QString& zheng, const QString& xiao, int xiaoShu)
{
    qint64 n = zheng.toLongLong();
    for (int i = 0; i < xiaoShu; ++i)
        n = n * 10 + (i < xiao.size() ? xiao.at(i).digitValue() : 0);
    if (xiaoShu < xiao.size() && xiao.at(xiaoShu).digitValue() >= 5)
        ++n;
    return fu ? -n : n;
}

} // namespace

qint64 WanNengChaXun_JinEFen(const QString& text, qint64 fenMu)
{
    bool fu = false;
    QString zheng, xiao;
    if (!wanNengFenJie(text, &fu, &zheng, &xiao) || fenMu <= 0)
        return 0;
    // Every decimal kept, then divided and rounded once.
    qint64 units = wanNengSuoFang(fu, zheng, xiao, int(xiao.size()));
    qint64 whole = fenMu;
    for (qsizetype i = xiao.size(); i < 2; ++i)
        units *= 10;
    for (qsizetype i = 2; i < xiao.size(); ++i)
        whole *= 10;
    return jine::fenTan(units, 1, whole);
}

QString WanNengChaXun_JingQueWenBen(const QString& text, int xiaoShu, bool qiaoLing)
{
    bool fu = false;
    QString zheng, xiao;
    if (!wanNengFenJie(text, &fu, &zheng, &xiao))
        return text;
    const qint64 n = wanNengSuoFang(fu, zheng, xiao, xiaoShu);
    qint64 scale = 1;
    for (int i = 0; i < xiaoShu; ++i)
        scale *= 10;
    const qint64 a = n < 0 ? -n : n;
    QString out = QString::number(a / scale);
    if (xiaoShu > 0)
        out += QLatin1Char('.') + QString::number(a % scale).rightJustified(xiaoShu, QLatin1Char('0'));
    if (qiaoLing && xiaoShu > 0) {
        while (out.endsWith(QLatin1Char('0')))
            out.chop(1);
        if (out.endsWith(QLatin1Char('.')))
            out.chop(1);
    }
    return n < 0 ? QLatin1Char('-') + out : out;
}

TWanNengTiaoJian WanNengChaXun_TiaoJian(TWanNengBiJiao biJiao, TWanNengLeiXing leiXing, const QString& ziDuan,
                                       const QString& biaoTi, const QVariant& zhi1, const QVariant& zhi2,
                                       int xiaoShu)
{
    TWanNengTiaoJian t;
    if (!WanNengChaXun_KeYong(biJiao, leiXing) || ziDuan.isEmpty())
        return t;
    const QString f = wanNengLieMing(ziDuan);
    // Text is compared as text of any length: a value longer than the column
    // simply matches nothing.
    const QString wenBenCanShu =
        Glo_WenBenCanShu(QStringLiteral("?"), {zhi1.toString().trimmed(), zhi2.toString().trimmed()});

    if (biJiao == TWanNengBiJiao::BaoHan) {
        const QString typed = zhi1.toString();
        const QString lhs = leiXing == TWanNengLeiXing::WenBen ? f : QStringLiteral("CAST(%1 AS VARCHAR(64))").arg(f);
        const QString pattern = Glo_BaoHanMoShi(typed.trimmed());
        t.SQL = lhs + QStringLiteral(" LIKE ") + Glo_MoShiCanShu(QStringLiteral("?"), pattern);
        t.ZhiLieBiao << pattern;
        t.WenBen = biaoTi + wanNengTr(" 包含 ") + QLatin1Char('\'') + typed + QLatin1Char('\'');
        return t;
    }

    // One value: what is bound for it and how the condition text shows it.
    auto canShu = [&](const QVariant& v, QVariant* bound, QString* shown, bool trimmedShown) {
        switch (leiXing) {
        case TWanNengLeiXing::WenBen:
            *bound = v.toString().trimmed();
            *shown = QLatin1Char('\'') + (trimmedShown ? v.toString().trimmed() : v.toString()) + QLatin1Char('\'');
            break;
        case TWanNengLeiXing::ZhengShu:
            *bound = v.toLongLong();
            *shown = QString::number(v.toLongLong());
            break;
        case TWanNengLeiXing::XiaoShu:
            *bound = v.toDouble();
            *shown = WanNengChaXun_XiaoShuWenBen(v.toDouble());
            break;
        case TWanNengLeiXing::ShiFou:
            *bound = v.toBool();
            *shown = v.toBool() ? wanNengTr("是") : wanNengTr("否");
            break;
        default:
            *bound = v;
            *shown = v.toString();
        }
    };
    // A decimal is compared at the input's own three decimals: a value bound
    // at the column's scale would be rounded first (12345.675 to 12345.68).
    const QString p = leiXing == TWanNengLeiXing::WenBen    ? wenBenCanShu
                      : leiXing == TWanNengLeiXing::XiaoShu ? QStringLiteral("CAST(? AS NUMERIC(18,3))")
                                                            : QStringLiteral("?");

    if (leiXing == TWanNengLeiXing::RiQi) {
        const QDate d1 = zhi1.toDate();
        const QDate d2 = zhi2.isValid() ? zhi2.toDate() : d1;
        const QDateTime s(d1, QTime(0, 0));
        const QDateTime e(d2, QTime(23, 59, 59, 999));
        const QString rq1 = d1.toString(QStringLiteral("yyyy-MM-dd"));
        switch (biJiao) {
        case TWanNengBiJiao::DengYu:
            t.SQL = QStringLiteral(" ( %1 >= ? AND %1 <= ? ) ").arg(f);
            t.ZhiLieBiao << s << QDateTime(d1, QTime(23, 59, 59, 999));
            t.WenBen = biaoTi + QStringLiteral(" = ") + rq1;
            break;
        case TWanNengBiJiao::BuDengYu:
            t.SQL = QStringLiteral(" ( %1 < ? OR %1 > ? ) ").arg(f);
            t.ZhiLieBiao << s << QDateTime(d1, QTime(23, 59, 59, 999));
            t.WenBen = biaoTi + wanNengTr(" 不等于 ") + rq1;
            break;
        case TWanNengBiJiao::DaYu:
            t.SQL = QStringLiteral("%1 > ? ").arg(f);
            t.ZhiLieBiao << QDateTime(d1, QTime(23, 59, 59, 999));
            t.WenBen = biaoTi + wanNengTr(" 大于 ") + rq1;
            break;
        case TWanNengBiJiao::XiaoYu:
            t.SQL = QStringLiteral("%1 < ? ").arg(f);
            t.ZhiLieBiao << s;
            t.WenBen = biaoTi + wanNengTr(" 小于 ") + rq1;
            break;
        case TWanNengBiJiao::JieYu:
            t.SQL = QStringLiteral(" ( %1 >= ? AND %1 <= ? ) ").arg(f);
            t.ZhiLieBiao << s << e;
            t.WenBen = biaoTi + wanNengTr(" 介于 %1 至 %2 之间 ").arg(rq1, d2.toString(QStringLiteral("yyyy-MM-dd")));
            break;
        default:
            break;
        }
        return t;
    }

    QVariant b1;
    QString w1;
    canShu(zhi1, &b1, &w1, biJiao == TWanNengBiJiao::JieYu);
    // Equality compares like with like: the stored text trimmed as the typed
    // one is, a decimal at the decimals the column shows.
    QString lf = f;
    if (leiXing == TWanNengLeiXing::WenBen)
        lf = QStringLiteral("TRIM(%1)").arg(f);
    else if (leiXing == TWanNengLeiXing::XiaoShu)
        lf = QStringLiteral("ROUND(%1, %2)").arg(f).arg(xiaoShu >= 0 ? qMin(xiaoShu, 3) : 3);
    switch (biJiao) {
    case TWanNengBiJiao::DengYu:
        t.SQL = lf + QStringLiteral(" = ") + p;
        t.WenBen = biaoTi + QStringLiteral(" = ") + w1;
        break;
    case TWanNengBiJiao::BuDengYu:
        t.SQL = lf + QStringLiteral(" <> ") + p;
        t.WenBen = biaoTi + wanNengTr(" 不等于 ") + w1;
        break;
    case TWanNengBiJiao::DaYu:
        t.SQL = f + QStringLiteral(" > ") + p;
        t.WenBen = biaoTi + wanNengTr(" 大于 ") + w1;
        break;
    case TWanNengBiJiao::XiaoYu:
        t.SQL = f + QStringLiteral(" < ") + p;
        t.WenBen = biaoTi + wanNengTr(" 小于 ") + w1;
        break;
    case TWanNengBiJiao::JieYu: {
        QVariant b2;
        QString w2;
        canShu(zhi2, &b2, &w2, true);
        t.SQL = QStringLiteral(" ( %1 >= %2 AND %1 <= %2 ) ").arg(f, p);
        t.ZhiLieBiao << b1 << b2;
        // The bounds are shown trimmed, without quotes.
        if (leiXing == TWanNengLeiXing::WenBen) {
            w1 = b1.toString();
            w2 = b2.toString();
        }
        t.WenBen = biaoTi + wanNengTr(" 介于 %1 至 %2 之间 ").arg(w1, w2);
        return t;
    }
    default:
        break;
    }
    t.ZhiLieBiao << b1;
    return t;
}
