#include "registration/RegistrationTest.h"
#include "report/PdfText.h"
#include "shell/ShellTest.h"
#include "support/Fixtures.h"

#include "Glo_ShenFenZheng.h"
#include "JinE.h"
#include "ReportEngine.h"
#include "ReportPreview.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDaYinMuBanXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "THuaJiaShouFei.h"
#include "TJinCouMoXing.h"
#include "TKuCunChaXun.h"
#include "TShouFeiDanJuChaXun.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"
#include "TShouRuZhiChuHuiZong.h"
#include "TTiaoMaSaoMiao.h"
#include "TWanNengChaXun.h"
#include "TWuPinChuKuHuiZong.h"
#include "TWuPinChuKuMingXiChaXun.h"
#include "TWuPinRuKuHuiZong.h"
#include "TWuPinRuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"
#include "TYiCheXiaoChuKuDanJuChaXun.h"
#include "TYiCheXiaoShouFeiDanJuChaXun.h"
#include "TYiZhuDanChaXunTongJi.h"
#include "TYiZhuShuXie.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <memory>

using namespace shelltest;

namespace {

// One line of a case: its own catalogue item, quantity, sale and purchase
// price in thousandths.
struct JbHang
{
    int mlsn;
    int sl;
    qint64 sj;
    qint64 jj;
};

// One case of the table: charged once (slip, goods-out document), received
// once (goods-in document) and ordered once, unless the slip was charged
// other than its lines' rounded sum (`charged`, in cents): such a slip stands
// for an order item at several prices charged as its order lines, and has no
// order here.
struct JbAnLi
{
    QString name;
    QList<JbHang> hang;
    qint64 charged = -1;
    int slip = 0;
    int goodsOut = 0;
    int goodsIn = 0;
    int order = 0;

    qint64 zongFen() const
    {
        if (charged >= 0)
            return charged;
        qint64 hao = 0;
        for (const JbHang& h : hang)
            hao += h.sl * h.sj;
        return jine::haoFen(hao);
    }
    qint64 jinJiaFen() const
    {
        qint64 hao = 0;
        for (const JbHang& h : hang)
            hao += h.sl * h.jj;
        return jine::haoFen(hao);
    }
};

QString jbYuan(qint64 cents)
{
    return jine::wenBen(cents);
}

// A thousandths price as a decimal literal.
QString jbJiaGe(qint64 hao)
{
    return jine::wenBen(hao, 3);
}

// What a list window shows: one money column's texts keyed by another
// column, as its delegate draws them.
QMap<QString, QString> jbLie(QTableView* view, const QString& keyField, const QString& moneyField)
{
    QMap<QString, QString> out;
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    if (!model)
        return out;
    while (model->canFetchMore())
        model->fetchMore();
    const int key = model->record().indexOf(keyField);
    const int money = model->record().indexOf(moneyField);
    auto* delegate = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(money));
    if (key < 0 || !delegate)
        return out;
    for (int r = 0; r < model->rowCount(); ++r)
        out.insert(model->index(r, key).data().toString(), delegate->GeShiHuaWenBen(model->index(r, money)));
    return out;
}

qint64 jbFen(const QString& text)
{
    return jine::fen(QVariant(text), -1);
}

// The text a totals label or a total field shows (without the word joiners
// that keep a figure with its words).
QString jbHeJi(QWidget* window, const QString& name)
{
    if (auto* label = window->findChild<QLabel*>(name))
        return label->text().remove(QChar(0x2060));
    auto* field = window->findChild<QLineEdit*>(name);
    return field ? field->text() : QString();
}

// The universal query's rows of a document's lines: each line its share of
// the lines' rounded sum, in line order (key: item number); of the ordered
// cases only, for an order's lines.
QMap<QString, qint64> jbWanNengFenE(const QList<JbAnLi>& anLi, bool cost, bool orderedOnly = false)
{
    QMap<QString, qint64> out;
    for (const JbAnLi& a : anLi) {
        if (orderedOnly && a.order == 0)
            continue;
        QList<qint64> hao;
        for (const JbHang& h : a.hang)
            hao << h.sl * (cost ? h.jj : h.sj);
        const QList<qint64> fen = jine::hangFen(hao);
        for (int i = 0; i < a.hang.size(); ++i)
            out.insert(QString::number(a.hang.at(i).mlsn), fen.at(i));
    }
    return out;
}

} // namespace

// Money shown by the one rule, everywhere: a table of half-cent and large
// amounts (1 x 1.005, 3 x 0.005, 5 x 0.011, 300 lines at x.xx5, 7 654 321.50,
// a negative profit, a slip charged other than its lines' rounded sum)
// charged, issued and received once, with half-cent stock on hand, then read
// by every money list, summary, print and export of the stock, charge-document,
// income and query windows, the 300 lines' order at the charging desk, in the
// order window and in the barcode dialog, and its slip in the dispensing
// window. Each row of a list shows its amount rounded once from the exact
// decimal, a document's line its share of the document's total in line order
// (an item's or a category's amount the sum of its lines' shares; a line
// issued for a slip what the slip charged for it); totals add up the rows, a
// document's lines and subtotals add up to its total, which is what was
// charged, and the exported sheet holds what the list shows. The windows only
// read: one database for the class.
class TestJinEBiao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void listsShowAndAddUp_data();
    void listsShowAndAddUp();
    void printsAddUpToWhatWasCharged_data();
    void printsAddUpToWhatWasCharged();
    void exactReadingOfTheDriversDouble();

private:
    // The expected cents of each case's document (key: the number the
    // column names).
    QMap<QString, qint64> danJuFen(int JbAnLi::*number, bool cost) const;
    // Each line's share of its document's total (key: item number), of every
    // case or of the one named.
    QMap<QString, qint64> fenTanFen(const QString& anLi = QString()) const;
    // Opens the window, sets every period to cover the fixture and runs it.
    QWidget* open(const QString& window);
    // Exports the table through the window's export pop-up and reads it back.
    QJsonArray exported(QWidget* window, const char* button);

    std::unique_ptr<HuanJing> m_env;
    TDengLuHuiHua m_login;
    QList<JbAnLi> m_anLi;
    QList<JbHang> m_kuCun; // batches on hand
    QString m_python;
    QPointer<QWidget> m_window;
    QList<TSaoMiaoPinMu> m_saoMiao;
    int m_file = 0;
};

void TestJinEBiao::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    m_login.USERSN = 1;
    m_login.USERNAME = QStringLiteral("管理员");
    m_login.XiTongCanShu.DaYinYuLan = true;
    m_login.XiTongCanShu.DaYinJiXuanZe = true;
    m_python = registrationtest::xlrdPython();
    QVERIFY2(!m_python.isEmpty(), "python3-xlrd is installed by scripts/setup.sh");

    m_anLi = {{QStringLiteral("1 x 1.005"), {{7101, 1, 1005, 1005}}},
              {QStringLiteral("3 x 0.005"), {{7201, 3, 5, 5}}},
              {QStringLiteral("5 x 0.011"), {{7301, 5, 11, 11}}},
              {QStringLiteral("300 x x.xx5"), {}},
              {QStringLiteral("7 654 321.50"), {{7801, 1, 7654321500, 7654321500}}},
              {QStringLiteral("a negative profit"), {{7901, 1, 1000, 1005}}},
              // 50 charged as order lines 1 x 0.299 + 49 x 0.250 (12.549), its
              // slip line keeping 0.250: the slip charged 12.85, its lines 12.80.
              {QStringLiteral("charged other than its lines"), {{7951, 50, 250, 250}, {7952, 1, 300, 300}}, 1285}};
    for (int i = 0; i < 300; ++i)
        m_anLi[3].hang.append({7400 + i, 1, 1005 + 10 * i, 1005 + 10 * i});

    QVERIFY(clinictest::addPatient(501, QStringLiteral("张三")));
    QSqlQuery item(dm()->LianJie());
    QVERIFY(item.prepare(QStringLiteral(
        "INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, DJ_JJ, DJ_SJ, KCSL, YPSFJY, YBLB, ISLOCKED) VALUES (:MLSN, "
        "'西药', :MC, 'g', '盒', :JJ, :SJ, :KCSL, FALSE, '甲类', FALSE)")));
    QSqlQuery batch(dm()->LianJie());
    QVERIFY(batch.prepare(QStringLiteral(
        "INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, SHENGYUSHULIANG, JJ, SJ, "
        "CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI) VALUES (:SN, :D, :MLSN, :MC, 'g', '盒', :SL, :SL2, :JJ, :SJ, 'P1', "
        "'2024-01-01', '2099-01-01')")));
    for (int k = 0; k < m_anLi.size(); ++k) {
        JbAnLi& a = m_anLi[k];
        a.goodsIn = 8101 + k;
        QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, "
                                                "GONGHUOSHANGSN, RUKUDANLEIXING, DENGJISHIJIAN) VALUES (%1, 1, "
                                                "CURRENT_TIMESTAMP, 510100001, '普通进货入库', CURRENT_TIMESTAMP)")
                                     .arg(a.goodsIn)));
        for (const JbHang& h : std::as_const(a.hang)) {
            const QString name = QStringLiteral("品目%1").arg(h.mlsn);
            item.bindValue(QStringLiteral(":MLSN"), h.mlsn);
            item.bindValue(QStringLiteral(":MC"), name);
            item.bindValue(QStringLiteral(":JJ"), jbJiaGe(h.jj));
            item.bindValue(QStringLiteral(":SJ"), jbJiaGe(h.sj));
            item.bindValue(QStringLiteral(":KCSL"), h.sl);
            QVERIFY2(item.exec(), qPrintable(item.lastError().text()));
            batch.bindValue(QStringLiteral(":SN"), 100000 + h.mlsn);
            batch.bindValue(QStringLiteral(":D"), a.goodsIn);
            batch.bindValue(QStringLiteral(":MLSN"), h.mlsn);
            batch.bindValue(QStringLiteral(":MC"), name);
            batch.bindValue(QStringLiteral(":SL"), h.sl);
            batch.bindValue(QStringLiteral(":SL2"), h.sl);
            batch.bindValue(QStringLiteral(":JJ"), jbJiaGe(h.jj));
            batch.bindValue(QStringLiteral(":SJ"), jbJiaGe(h.sj));
            QVERIFY2(batch.exec(), qPrintable(batch.lastError().text()));
        }
        // Charged at the desk with its stock issued: the slip and the
        // goods-out document are what the charge transaction wrote.
        clinictest::Charge c;
        c.patient = 501;
        for (const JbHang& h : std::as_const(a.hang))
            c.lines.append({h.mlsn, QStringLiteral("西药"), h.sl, double(h.sj) / 1000.0, double(h.sj) / 1000.0,
                            QStringLiteral("品目%1").arg(h.mlsn), QStringLiteral("盒")});
        QString error;
        a.slip = clinictest::charge(m_login, c, &error);
        QVERIFY2(a.slip > 0, qPrintable(a.name + QLatin1Char(' ') + error));
        // What the desk charged for an order item at several prices.
        if (a.charged >= 0)
            QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_AE23_A1 SET XJ_A2K1 = %1, XJ_A2K2 = %1, XJ_A2K3 = %1, "
                                                    "XJ_A2K3_INIT = %1 WHERE SHOUFEIDANJUHAO = %2")
                                         .arg(jbYuan(a.charged))
                                         .arg(a.slip)));
        a.goodsOut = clinictest::scalar(
                         QStringLiteral("SELECT CHUKUDANJUHAO FROM G_KC_C1 WHERE SHOUFEIDANJUHAO = %1").arg(a.slip))
                         .toInt();
        QVERIFY(a.goodsOut > 0);
        QCOMPARE(clinictest::scalar(QStringLiteral("SELECT CAST(XJ_A2K2 * 100 AS BIGINT) FROM G_AE23_A1 WHERE "
                                                   "SHOUFEIDANJUHAO = %1")
                                        .arg(a.slip))
                     .toLongLong(),
                 a.zongFen());
        // Ordered once: dose x 1 a day x 1 day at the sale price.
        if (a.charged >= 0)
            continue;
        a.order = 8301 + k;
        QList<clinictest::OrderLine> lines;
        for (const JbHang& h : std::as_const(a.hang))
            lines.append({h.mlsn, h.mlsn, QString::number(h.sl), 1, 1, jbJiaGe(h.sj), jbJiaGe(h.sj)});
        QVERIFY(clinictest::addOrder(a.order, 501, lines));
    }
    // The 300 lines' order keeps its first line (1.005) apart from the rest:
    // an essential drug of class 甲类 among treatments, so each subtotal
    // stands on its own rounding.
    const int sanBai = m_anLi.at(3).order;
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A2 SET FENLEI = '诊疗' WHERE YIZHUJILUSN = %1 AND "
                                            "MINGXIJILUSN > 7400")
                                 .arg(sanBai)));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A2 SET YPSFJY = TRUE, YBLB = '甲类' WHERE YIZHUJILUSN = "
                                            "%1 AND MINGXIJILUSN = 7400")
                                 .arg(sanBai)));
    // The same slips and goods-out documents as revoked ones (their archive
    // twins), for the queries of revoked documents.
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_AE23_A1T2 (SHOUFEIDANPICIHAO, SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, R_GUID, "
        "R_LASTMODIFYTIME, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, XJ_A1K1, XJ_A1K2, XJ_A1K3, XJ_A1K4, XJ_A2K1, "
        "XJ_A2K2, XJ_A2K3, XJ_A2K3_Init, XJ_A2K4, YISHENGSN, KESHISN, YAOPINCAILIAOCHUKU, SHOUFEIFANGSHI, "
        "CHEXIAOSHIJIAN, CHEXIAOZHESN) SELECT SHOUFEIDANPICIHAO, SHOUFEIDANJUHAO + 100000, SHOUFEIYUANSN, "
        "SHOUFEISHIJIAN, R_GUID, R_LASTMODIFYTIME, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, XJ_A1K1, XJ_A1K2, "
        "XJ_A1K3, XJ_A1K4, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K3_Init, XJ_A2K4, YISHENGSN, KESHISN, YAOPINCAILIAOCHUKU, "
        "SHOUFEIFANGSHI, CURRENT_TIMESTAMP, 1 FROM G_AE23_A1")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_KC_C1T2 (CHUKUDANJUHAO, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, HUAJIASHIJIAN, "
        "CHUKUDANLEIXING, SHIFOUPEISONG, SHOUFEIDANJUHAO, BINGRENSN, XM, XB, CHUKUPICIHAO, CHEXIAOSHIJIAN, "
        "CHEXIAOZHESN) SELECT CHUKUDANJUHAO + 100000, R_GUID, R_LASTMODIFYTIME, CAOZUOYUANSN, HUAJIASHIJIAN, "
        "CHUKUDANLEIXING, SHIFOUPEISONG, SHOUFEIDANJUHAO + 100000, BINGRENSN, XM, XB, CHUKUPICIHAO, CURRENT_TIMESTAMP, 1 "
        "FROM G_KC_C1")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_AE23_A2T2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, DJ_K2, YPSFJY, YBLB) "
        "SELECT SHOUFEIDANJUHAO + 100000, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, DJ_K2, YPSFJY, YBLB FROM "
        "G_AE23_A2")));
    // Stock on hand, received before the period on one document: three items
    // of 0.005, each rounded once, 0.03 in all where the exact sum is 0.015.
    m_kuCun = {{7961, 1, 5, 5}, {7962, 1, 5, 5}, {7963, 1, 5, 5}};
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, "
                                            "GONGHUOSHANGSN, RUKUDANLEIXING, DENGJISHIJIAN) VALUES (8199, 1, "
                                            "'2023-06-01 09:00:00', 510100001, '普通进货入库', '2023-06-01 09:00:00')")));
    for (int i = 0; i < m_kuCun.size(); ++i) {
        const JbHang& h = m_kuCun.at(i);
        item.bindValue(QStringLiteral(":MLSN"), h.mlsn);
        item.bindValue(QStringLiteral(":MC"), QStringLiteral("品目%1").arg(h.mlsn));
        item.bindValue(QStringLiteral(":JJ"), jbJiaGe(h.jj));
        item.bindValue(QStringLiteral(":SJ"), jbJiaGe(h.sj));
        item.bindValue(QStringLiteral(":KCSL"), h.sl);
        QVERIFY2(item.exec(), qPrintable(item.lastError().text()));
        batch.bindValue(QStringLiteral(":SN"), 190000 + i);
        batch.bindValue(QStringLiteral(":D"), 8199);
        batch.bindValue(QStringLiteral(":MLSN"), h.mlsn);
        batch.bindValue(QStringLiteral(":MC"), QStringLiteral("品目%1").arg(h.mlsn));
        batch.bindValue(QStringLiteral(":SL"), h.sl);
        batch.bindValue(QStringLiteral(":SL2"), h.sl);
        batch.bindValue(QStringLiteral(":JJ"), jbJiaGe(h.jj));
        batch.bindValue(QStringLiteral(":SJ"), jbJiaGe(h.sj));
        QVERIFY2(batch.exec(), qPrintable(batch.lastError().text()));
    }
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_KC_C2T2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, RUKU_MINGXIJILUSN, YPSFJY, "
        "YBLB) SELECT CHUKUDANJUHAO + 100000, MINGXIJILUSN + 1000000, MLSN, MC, GG, DW, SL, SJ, JJ, "
        "RUKU_MINGXIJILUSN, YPSFJY, YBLB FROM G_KC_C2")));

    for (const auto& [file, category] : {std::pair{"chukudan.lrxml", RivaZedIre::DaYinFenLei_ChuKuDan},
                                         std::pair{"jinhuorukudan.lrxml", RivaZedIre::DaYinFenLei_JinHuoRuKuDan},
                                         std::pair{"shoufeidan.lrxml", RivaZedIre::DaYinFenLei_MenZhenShouFeiDan},
                                         std::pair{"chufangdan.lrxml", RivaZedIre::DaYinFenLei_ChuFangDan}}) {
        QFile sample(QStringLiteral(CLINIC_TEMPLATES_DIR "/") + QLatin1String(file));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        QVERIFY(dm()->DaoRuDaYinMuBan(nullptr, QStringLiteral("样板"), category, QString(), sample.readAll(), true,
                                      false)
                > 0);
    }
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([] { return QStringList{QStringLiteral("测试打印机")}; });
}

void TestJinEBiao::cleanupTestCase()
{
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan({});
    m_env.reset();
}

void TestJinEBiao::cleanup()
{
    if (m_window) {
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
}

QMap<QString, qint64> TestJinEBiao::danJuFen(int JbAnLi::*number, bool cost) const
{
    QMap<QString, qint64> out;
    for (const JbAnLi& a : m_anLi) {
        if (a.*number > 0)
            out.insert(QString::number(a.*number), cost ? a.jinJiaFen() : a.zongFen());
    }
    return out;
}

QMap<QString, qint64> TestJinEBiao::fenTanFen(const QString& anLi) const
{
    QMap<QString, qint64> out;
    for (const JbAnLi& a : m_anLi) {
        if (!anLi.isEmpty() && a.name != anLi)
            continue;
        QList<qint64> hao;
        for (const JbHang& h : a.hang)
            hao << h.sl * h.sj;
        const QList<qint64> fen = jine::hangFen(hao, a.zongFen());
        for (int i = 0; i < a.hang.size(); ++i)
            out.insert(QString::number(a.hang.at(i).mlsn), fen.at(i));
    }
    return out;
}

QWidget* TestJinEBiao::open(const QString& window)
{
    QWidget* w = nullptr;
    QString run;
    // One document: the 300 lines' order at the charging desk, in the order
    // window, and its lines scanned into the barcode dialog.
    const JbAnLi& sanBai = m_anLi.at(3);
    if (window == QLatin1String("charging desk")) {
        const int order = sanBai.order;
        THuaJiaShouFei::SheZhiYiZhuXuanZeQi([order](QWidget*, TDengLuHuiHua*, QVariant* holder) {
            holder[0] = order;
            holder[1] = 1;
            holder[2] = 501;
            holder[3] = QDateTime::currentDateTime();
            return 1;
        });
        auto* desk = new THuaJiaShouFei(&m_login, nullptr);
        m_window = desk;
        desk->setAttribute(Qt::WA_DeleteOnClose, false);
        desk->show();
        desk->findChild<QRadioButton*>(QStringLiteral("radioButton_YiZhuShouFei"))->click();
        THuaJiaShouFei::SheZhiYiZhuXuanZeQi({});
        return desk;
    }
    if (window == QLatin1String("barcode dialog")) {
        QList<TSaoMiaoPinMu>& scanned = m_saoMiao;
        scanned.clear();
        for (const JbHang& h : sanBai.hang) {
            TSaoMiaoPinMu item;
            item.MLSN = h.mlsn;
            item.MC = QStringLiteral("品目%1").arg(h.mlsn);
            item.DW = QStringLiteral("盒");
            item.SL = h.sl;
            item.DJ_SJ_K1 = item.DJ_SJ_K2 = double(h.sj) / 1000.0;
            item.DJ_JJ = double(h.jj) / 1000.0;
            item.LB_3MDLB = QStringLiteral("西药");
            scanned << item;
        }
        auto* dialog = new TTiaoMaSaoMiao(&m_login, &scanned, nullptr);
        m_window = dialog;
        dialog->show();
        return dialog;
    }
    if (window == QLatin1String("scan-to-dispense")) {
        // The window lists slips charged without their stock issued: the
        // 300 lines' slip is taken for one while the window reads it.
        const QString issued = clinictest::scalar(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE "
                                                                 "SHOUFEIDANJUHAO = %1")
                                                      .arg(sanBai.slip))
                                   .toString();
        auto* dispense = new TShouFeiDanSaoMaFaYaoFrm(&m_login);
        m_window = dispense;
        dispense->setAttribute(Qt::WA_DeleteOnClose, false);
        dispense->show();
        const auto mark = [&](const QString& word) {
            QSqlQuery q(dm()->LianJie());
            if (!q.prepare(QStringLiteral("UPDATE G_AE23_A1 SET YAOPINCAILIAOCHUKU = :W WHERE SHOUFEIDANJUHAO = :S")))
                return false;
            q.bindValue(QStringLiteral(":W"), word);
            q.bindValue(QStringLiteral(":S"), sanBai.slip);
            return q.exec();
        };
        if (!mark(RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu))
            return nullptr;
        dispense->ZaiRuShouFeiDan(sanBai.slip);
        return mark(issued) ? dispense : nullptr;
    }
    if (window == QLatin1String("order window")) {
        auto* order = new TYiZhuShuXie(&m_login, dm()->DuQuBingRenDangAn(501), sanBai.order, true,
                                       RivaZedIre::XuanZe_FeiHuiYuan, nullptr);
        m_window = order;
        order->setAttribute(Qt::WA_DeleteOnClose, false);
        order->show();
        return order;
    }
    if (window == QLatin1String("goods-out ledger")) {
        w = new TWuPinChuKuMingXiChaXun(&m_login);
        run = QStringLiteral("pushButton_ChaXun_ZhiXing");
    } else if (window == QLatin1String("goods-out summary")) {
        w = new TWuPinChuKuHuiZong(&m_login);
        run = QStringLiteral("pushButton_ChaXun_ZhiXing");
    } else if (window == QLatin1String("goods-in ledger")) {
        w = new TWuPinRuKuMingXiChaXun(&m_login);
        run = QStringLiteral("pushButton_ChaXun_ZhiXing");
    } else if (window == QLatin1String("goods-in summary")) {
        w = new TWuPinRuKuHuiZong(&m_login);
        run = QStringLiteral("pushButton_ChaXun_ZhiXing");
    } else if (window == QLatin1String("income summary")) {
        w = new TShouRuZhiChuHuiZong(&m_login);
        run = QStringLiteral("pushButton_ChaXun_ZhiXing");
    } else if (window.startsWith(QLatin1String("current stock, "))) {
        w = new TKuCunChaXun(&m_login);
        run = window.endsWith(QLatin1String("items")) ? QStringLiteral("pushButton_ZongLiangChaXun")
                                                      : QStringLiteral("pushButton_MingXiChaXun");
    } else if (window == QLatin1String("movement summary")) {
        w = new TYaoCaiRuKuChuKuZongHeChaXun(&m_login);
        run = QStringLiteral("pushButton_ChaXun_ZhiXing");
    } else if (window.startsWith(QLatin1String("charge "))) {
        auto* c = new TShouFeiDanJuChaXun(&m_login);
        const QStringList tabs{QStringLiteral("charge slips"), QStringLiteral("charge lines"), QStringLiteral("charge items"),
                               QStringLiteral("charge categories")};
        const QStringList buttons{QStringLiteral("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun"),
                                  QStringLiteral("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun_2"),
                                  QStringLiteral("pushButton_ChaXun_ZhiXing_XiangMuHuiZong"),
                                  QStringLiteral("pushButton_ChaXun_ZhiXing_DaLeiBie")};
        c->findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(int(tabs.indexOf(window)));
        run = buttons.value(tabs.indexOf(window));
        w = c;
    } else if (window == QLatin1String("revoked slips")) {
        w = new TYiCheXiaoShouFeiDanJuChaXun(&m_login);
        run = QStringLiteral("pushButton_ChaXun_ZhiXing_ShouFeiDanChaXun");
    } else if (window == QLatin1String("revoked goods-out")) {
        w = new TYiCheXiaoChuKuDanJuChaXun(&m_login);
        run = QStringLiteral("pushButton_ChaXun_ZhiXing");
    } else if (window.startsWith(QLatin1String("order "))) {
        w = new TYiZhuDanChaXunTongJi(&m_login);
        run = window == QLatin1String("order statistics") ? QStringLiteral("pushButton_YiZhuDan_ChaXun")
              : window == QLatin1String("order items")    ? QStringLiteral("pushButton_XiangMuHuiZong_ChaXun")
                                                          : QStringLiteral("pushButton_MingXi_ChaXun");
    } else if (window.startsWith(QLatin1String("universal query: "))) {
        auto* u = new TWanNengChaXun(&m_login);
        m_window = u;
        u->setAttribute(Qt::WA_DeleteOnClose, false);
        u->show();
        auto* subject = u->findChild<QComboBox*>(QStringLiteral("comboBox_ChaXunKeMu"));
        subject->setCurrentIndex(subject->findText(window.section(QStringLiteral(": "), 1)));
        return u;
    }
    if (!w)
        return nullptr;
    m_window = w;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    for (QDateEdit* date : w->findChildren<QDateEdit*>()) {
        if (date->objectName().startsWith(QLatin1String("dateEdit_Dt1")))
            date->setDate(QDate(2024, 1, 1));
        else if (date->objectName().startsWith(QLatin1String("dateEdit_Dt2")))
            date->setDate(QDate::currentDate());
    }
    w->findChild<QPushButton*>(run)->click();
    return w;
}

QJsonArray TestJinEBiao::exported(QWidget* window, const char* button)
{
    const QString file = m_env->filePath(QStringLiteral("export%1.xls").arg(++m_file));
    registrationtest::Answers answers;
    // The universal query exports from its context menu.
    if (auto* action = window->findChild<QAction*>(QLatin1String(button))) {
        auto* button = new QPushButton(window);
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        const bool ok = registrationtest::exportTo(button, file, answers);
        delete button;
        return ok ? registrationtest::readBack(m_python, file) : QJsonArray();
    }
    if (!registrationtest::exportTo(window->findChild<QPushButton*>(QLatin1String(button)), file, answers))
        return {};
    return registrationtest::readBack(m_python, file);
}

void TestJinEBiao::listsShowAndAddUp_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("key");    // the field each row is known by
    QTest::addColumn<QString>("money");  // its money field
    QTest::addColumn<QString>("rows");   // "share" (of what each line charged), "share cost", "share name", "stock", "as read", "slip", "order" ...
    QTest::addColumn<QString>("label");  // the totals label, empty: none
    QTest::addColumn<QString>("totals"); // its text, the sums at %1 (and %2)
    QTest::addColumn<QString>("exportButton");

    QTest::newRow("goods-out ledger") << "goods-out ledger" << "tableView_ChaXunJieGuo" << "MLSN" << "XJ" << "share"
                                      << "" << "" << "pushButton_ChaXun_DaoChuDianZiBiao";
    QTest::newRow("goods-out summary") << "goods-out summary" << "tableView_HuiZongJieGuo" << "MLSN"
                                       << "CHUKUHEJIJINE" << "share" << "label_HuiZongJieGuo"
                                       << "共 307 项 合计售价金额 %1 元,利润%2元" << "pushButton_ChaXun_DaoChuDianZiBiao";
    QTest::newRow("goods-out summary, profit") << "goods-out summary" << "tableView_HuiZongJieGuo" << "MLSN"
                                               << "XIAOSHOULIRUN" << "profit" << "" << "" << "";
    QTest::newRow("goods-in ledger") << "goods-in ledger" << "tableView_ChaXunJieGuo" << "MLSN" << "RUKUXIAOJI"
                                     << "share cost" << "" << "" << "pushButton_ChaXun_DaoChuDianZiBiao";
    QTest::newRow("goods-in summary") << "goods-in summary" << "tableView_HuiZongJieGuo" << "MLSN" << "RUKUJINE"
                                      << "share cost" << "label_HuiZongJieGuo" << "共 307 项 合计进价金额 %1 元"
                                      << "pushButton_ChaXun_DaoChuDianZiBiao";
    // The income summary's cost of what was sold and of what was bought are
    // the goods-out and goods-in documents' costs as their lists add them up.
    QTest::newRow("income summary, cost of sales") << "income summary" << "tableView_ChuKuChengBen"
                                                   << "CHUKUDANLEIXING" << "XIAOSHOUCHENGBEN" << "cost of sales"
                                                   << "label_ChuKuChengBen" << "%1" << "";
    QTest::newRow("income summary, purchases") << "income summary" << "tableView_RuKuHuiZong" << "RUKUDANLEIXING"
                                               << "RUKUJINE" << "purchases" << "label_RuKuHuiZong" << "%1" << "";
    // The same stock reads the same sums on both tabs.
    QTest::newRow("current stock, items")
        << "current stock, items" << "tableView_ZongLiangJieGuo" << "MLSN" << "SHENGYUSHOUJIAJINE" << "stock"
        << "label_ZongLiang_TongJi" << "库存共 3 个品目，合计售价余额 %1元 进价余额%1元"
        << "pushButton_ZongLiang_DaoChuDianZiBiao";
    QTest::newRow("current stock, batches") << "current stock, batches" << "" << "" << "" << "stock"
                                            << "label_MingXi_TongJi"
                                            << "库存共 3 个批次，合计售价余额 %1元 进价余额%1元" << "";
    // The movement summary's amounts as read, each item's own sum.
    QTest::newRow("movement summary, issues") << "movement summary" << "tableView_ChaXunJieGuo" << "MLSN"
                                              << "QIJIAN_C_JINE" << "as read" << "" << ""
                                              << "pushButton_ChaXun_DaoChuDianZiBiao";
    QTest::newRow("movement summary, receipts") << "movement summary" << "tableView_ChaXunJieGuo" << "MLSN"
                                                << "QIJIAN_R_JINE" << "as read cost" << "" << "" << "";
    QTest::newRow("charge slips") << "charge slips" << "tableView_ChaXunJieGuo_ShouFeiDanChaXun" << "SHOUFEIDANJUHAO"
                                  << "ZJE" << "slip" << "label_HuiZong_ShouFeiDanJuChaXun"
                                  << "总计 7 张收费单,已优惠合计0.00元。优惠后应收总金额%1元（其中三方支付0.00元，个人支付%1元）。个人欠费0.00元"
                                  << "pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun";
    QTest::newRow("charge lines") << "charge lines" << "tableView_ChaXunJieGuo_MingXiXiangMu" << "MLSN" << "XJJE"
                                  << "share" << "" << "" << "pushButton_ChaXun_DaoChuDianZiBiao_MingXiXiangMuChaXun";
    QTest::newRow("charge items") << "charge items" << "tableView_ChaXunJieGuo_XiangMuHuiZong" << "MLSN" << "HJJE"
                                  << "share" << "" << "" << "pushButton_ChaXun_DaoChuDianZiBiao_XiangMuHuiZong";
    QTest::newRow("charge categories") << "charge categories" << "tableView_ChaXunJieGuo_DaLeiBie" << "LB_3MDLB" << "HJJE" << "category" << "" << "" << "pushButton_ChaXun_DaoChuDianZiBiao_DaLeiBie";
    QTest::newRow("charging desk") << "charging desk" << "tableView_ShouFeiMingXiLieBiao" << "MLSN" << "XJ_K2" << "share of 300 x x.xx5" << "lineEdit_JinE_ZongJinE" << "%1" << "";
    QTest::newRow("barcode dialog") << "barcode dialog" << "tableView_SaoMaJieGuo" << "MLSN" << "XJ" << "share of 300 x x.xx5" << "lineEdit_ZongJinE" << "%1" << "";
    // The first line (1.005) alone as 单药, the other 299 as 诊疗: 1.01 + 748.99.
    QTest::newRow("order window subtotals") << "order window" << "" << "" << "" << "" << "label_YiZhu_JieGuo" << RivaZedIre::T141_DanYaoXiangXiaoJiYuan.arg(1).arg("1.01").arg(0).arg("0.00").arg(0).arg("0.00").arg(299).arg("748.99").arg(0).arg("0.00").arg(0).arg("0.00").arg(300).arg("750.00") << "";
    QTest::newRow("revoked slips") << "revoked slips" << "tableView_ChaXunJieGuo_ShouFeiDanChaXun" << "SHOUFEIDANJUHAO"
                                   << "ZJE" << "revoked slip" << "" << ""
                                   << "pushButton_ChaXun_DaoChuDianZiBiao_ShouFeiDanChaXun";
    QTest::newRow("revoked goods-out") << "revoked goods-out" << "tableView_ChaXunJieGuo" << "MLSN" << "XJ" << "share"
                                       << "" << "" << "pushButton_ChaXun_DaoChuDianZiBiao";
    QTest::newRow("order statistics") << "order statistics" << "tableView_YiZhuDanJu" << "YIZHUJILUSN" << "JINE_K2"
                                      << "order" << "label_YiZhuDanJu_HuiZong"
                                      << "总计 6 张医嘱单,优惠前合计%1元, 优惠后合计%1元, 优惠金额0.00元（收费处可以恢复原价或"
                                         "另行优惠收费,实际收费价以收费单为准）"
                                      << "pushButton_ChaXun_YiZhuDan_DaoChuDianZiBiao";
    QTest::newRow("order lines") << "order lines" << "tableView_YiZhuMingXi" << "MC" << "JINE_K2" << "share name"
                                 << "label_YiZhuMingXi_HuiZong"
                                 << "(不含自备)总计 305 项,合计使用数量311,优惠前合计%1元, 优惠后合计%1元, 优惠金额0.00元（收费处"
                                    "可以恢复原价或另行优惠收费,实际收费价以收费单为准）"
                                 << "pushButton_MingXi_DaoChuDianZiBiao";
    QTest::newRow("order items") << "order items" << "tableView_XiangMuHuiZong" << "MC" << "HJJE" << "share name"
                                 << "" << "" << "pushButton_MingXiHuiZong_DaoChuDianZiBiao";
    QTest::newRow("scan-to-dispense") << "scan-to-dispense" << "" << "" << "" << "share of 300 x x.xx5" << "" << ""
                                      << "";
    // The universal query: a document's lines as their shares of its total,
    // and the sum of a column as the rows shown add up.
    // A slip's lines show what it charged, as its receipt prints them.
    QTest::newRow("universal query, charge lines")
        << "universal query: 收费项目明细万能查询" << "tableView_JieGuo" << "MLSN" << "XJJE" << "share"
        << "label_CalcResult" << "统计结果: [小计金额] 累加值 %1" << "action_ExportToExcel";
    QTest::newRow("universal query, order lines")
        << "universal query: 门诊处方用药明细万能查询" << "tableView_JieGuo" << "MLSN" << "JINE_K2" << "order share"
        << "label_CalcResult" << "统计结果: [优惠后] 累加值 %1" << "action_ExportToExcel";
    QTest::newRow("universal query, orders")
        << "universal query: 门诊处方医嘱单万能查询" << "tableView_JieGuo" << "YIZHUJILUSN" << "JINE_K2" << "order"
        << "label_CalcResult" << "统计结果: [优惠后] 累加值 %1" << "action_ExportToExcel";
    QTest::newRow("universal query, goods-in lines")
        << "universal query: 药材入库明细万能查询" << "tableView_JieGuo" << "MLSN" << "RKXJ" << "universal share cost"
        << "label_CalcResult" << "统计结果: [入库小计] 累加值 %1" << "action_ExportToExcel";
    QTest::newRow("universal query, goods-out lines")
        << "universal query: 药材出库明细万能查询" << "tableView_JieGuo" << "MLSN" << "XJ" << "share"
        << "label_CalcResult" << "统计结果: [小计] 累加值 %1" << "action_ExportToExcel";
}

void TestJinEBiao::listsShowAndAddUp()
{
    QFETCH(QString, window);
    QFETCH(QString, table);
    QFETCH(QString, key);
    QFETCH(QString, money);
    QFETCH(QString, rows);
    QFETCH(QString, label);
    QFETCH(QString, totals);
    QFETCH(QString, exportButton);

    QWidget* w = open(window);
    QVERIFY(w);
    auto* view = w->findChild<QTableView*>(table);
    QVERIFY(view || table.isEmpty());

    // What each row should show: its own amount, rounded once, or a line's
    // share of its document's total.
    QMap<QString, qint64> expected;
    if (rows == QLatin1String("share"))
        expected = fenTanFen();
    else if (rows.startsWith(QLatin1String("share of ")))
        expected = fenTanFen(rows.mid(9));
    else if (rows == QLatin1String("category")) {
        for (const JbAnLi& a : std::as_const(m_anLi))
            expected[QStringLiteral("西药")] += a.zongFen();
    } else if (rows == QLatin1String("share cost"))
        expected = jbWanNengFenE(m_anLi, true);
    else if (rows == QLatin1String("share name")) {
        // An order's lines.
        for (auto [mlsn, cents] : jbWanNengFenE(m_anLi, false, true).asKeyValueRange())
            expected.insert(QStringLiteral("品目") + mlsn, cents);
    } else if (rows == QLatin1String("order share"))
        expected = jbWanNengFenE(m_anLi, false, true);
    else if (rows == QLatin1String("cost of sales") || rows == QLatin1String("purchases")) {
        // Each document's cost rounded once, as the goods-out and goods-in
        // summaries add them up.
        const QString type = rows == QLatin1String("purchases") ? QStringLiteral("普通进货入库")
                                                                : QStringLiteral("前台划价销售");
        for (const JbAnLi& a : std::as_const(m_anLi))
            expected[type] += a.jinJiaFen();
    } else if (rows == QLatin1String("stock")) {
        // Each item's stock value rounded once, on both tabs.
        QMap<QString, qint64> hao;
        for (const JbHang& h : std::as_const(m_kuCun))
            hao[QString::number(h.mlsn)] += h.sl * h.sj;
        for (auto [mlsn, value] : hao.asKeyValueRange())
            expected.insert(mlsn, jine::haoFen(value));
    } else if (rows.startsWith(QLatin1String("as read"))) {
        // The movement summary's amounts as read: each item's own sum,
        // rounded once, whatever the documents charged.
        for (const JbAnLi& a : std::as_const(m_anLi)) {
            for (const JbHang& h : a.hang)
                expected.insert(QString::number(h.mlsn),
                                jine::haoFen(h.sl * (rows.endsWith(QLatin1String("cost")) ? h.jj : h.sj)));
        }
        // The stock received before the period: listed, nothing moved.
        for (const JbHang& h : std::as_const(m_kuCun))
            expected.insert(QString::number(h.mlsn), 0);
    } else if (rows == QLatin1String("slip"))
        expected = danJuFen(&JbAnLi::slip, false);
    else if (rows == QLatin1String("revoked slip")) {
        for (auto [slip, cents] : danJuFen(&JbAnLi::slip, false).asKeyValueRange())
            expected.insert(QString::number(slip.toInt() + 100000), cents);
    } else if (rows == QLatin1String("order"))
        expected = danJuFen(&JbAnLi::order, false);
    else if (rows == QLatin1String("universal share cost")) {
        // Every goods-in document, the stock received before the period too.
        expected = jbWanNengFenE(m_anLi + QList<JbAnLi>{{QStringLiteral("stock"), m_kuCun}}, true);
    } else if (rows == QLatin1String("profit")) {
        // Each item's own profit, rounded once, and what its slip charged
        // beyond its lines (the cost stays).
        const QMap<QString, qint64> plain = jbWanNengFenE(m_anLi, false);
        for (auto [mlsn, cents] : fenTanFen().asKeyValueRange())
            expected[mlsn] += cents - plain.value(mlsn);
        for (const JbAnLi& a : std::as_const(m_anLi)) {
            for (const JbHang& h : a.hang)
                expected[QString::number(h.mlsn)] += jine::haoFen(h.sl * (h.sj - h.jj));
        }
    }
    QMap<QString, QString> want;
    qint64 sum = 0;
    for (auto [k, cents] : expected.asKeyValueRange()) {
        want.insert(k, jbYuan(cents));
        sum += cents;
    }
    QMap<QString, QString> shown = view ? jbLie(view, key, money) : QMap<QString, QString>();
    auto* tree = w->findChild<QTreeWidget*>(QStringLiteral("treeWidget_XiangMuLieBiao"));
    if (tree) {
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            shown.insert(tree->topLevelItem(r)->text(TShouFeiDanSaoMaFaYaoFrm::Lie_MLSN),
                         tree->topLevelItem(r)->text(TShouFeiDanSaoMaFaYaoFrm::Lie_XJ));
    }
    if (view || tree)
        QCOMPARE(shown, want);
    // Spot checks of the table's cases, as a cashier reads them.
    if (rows == QLatin1String("profit")) {
        QCOMPARE(shown.value(QStringLiteral("7901")), QStringLiteral("-0.01"));
        // Sold at its purchase price, charged 0.05 beyond its line.
        QCOMPARE(shown.value(QStringLiteral("7951")), QStringLiteral("0.05"));
    }
    // Shares in line order: 1.005 takes 1.01, so the last line, 3.995, 3.99.
    if (rows.startsWith(QLatin1String("share"))) {
        const QString prefix = rows == QLatin1String("share name") ? QStringLiteral("品目") : QString();
        QCOMPARE(shown.value(prefix + QStringLiteral("7400")), QStringLiteral("1.01"));
        QCOMPARE(shown.value(prefix + QStringLiteral("7699")), QStringLiteral("3.99"));
    }
    if (rows == QLatin1String("share name"))
        QCOMPARE(shown.value(QStringLiteral("品目7801")), QStringLiteral("7654321.50"));
    if (rows == QLatin1String("share")) {
        QCOMPARE(shown.value(QStringLiteral("7201")), QStringLiteral("0.02"));
        QCOMPARE(shown.value(QStringLiteral("7301")), QStringLiteral("0.06"));
        QCOMPARE(shown.value(QStringLiteral("7801")), QStringLiteral("7654321.50"));
        // What the receipt prints for the slip charged 12.85: 12.55 and 0.30.
        QCOMPARE(shown.value(QStringLiteral("7951")), QStringLiteral("12.55"));
    }
    if (rows == QLatin1String("as read")) {
        // Each item as read, not the documents' shares nor what was charged.
        QCOMPARE(shown.value(QStringLiteral("7699")), QStringLiteral("4.00"));
        QCOMPARE(shown.value(QStringLiteral("7951")), QStringLiteral("12.50"));
    }
    if (rows.startsWith(QLatin1String("universal share")) || rows == QLatin1String("share cost")) {
        // 3.995 is the last of 300 lines: the running 746.005 was 746.01 before it.
        QCOMPARE(shown.value(QStringLiteral("7201")), QStringLiteral("0.02"));
        QCOMPARE(shown.value(QStringLiteral("7699")), QStringLiteral("3.99"));
    }
    if (window.startsWith(QLatin1String("universal query: "))) {
        view->setCurrentIndex(view->model()->index(0, qobject_cast<QSqlQueryModel*>(view->model())->record().indexOf(money)));
        w->findChild<QAction*>(QStringLiteral("action_CaculSum"))->trigger();
    }

    // The totals add up the rows as shown.
    if (!label.isEmpty()) {
        QString text = totals.contains(QLatin1String("%1")) ? totals.arg(jbYuan(sum)) : totals;
        if (window == QLatin1String("goods-out summary")) {
            // The profit's rows add up with what the slips charged beyond their lines.
            qint64 profit = 0;
            for (const JbAnLi& a : std::as_const(m_anLi)) {
                qint64 hao = 0;
                for (const JbHang& h : a.hang) {
                    profit += jine::haoFen(h.sl * (h.sj - h.jj));
                    hao += h.sl * h.sj;
                }
                profit += a.zongFen() - jine::haoFen(hao);
            }
            text = totals.arg(jbYuan(sum), jbYuan(profit));
        }
        QCOMPARE(jbHeJi(w, label), text);
    }

    // The sheet holds what the list shows.
    if (exportButton.isEmpty())
        return;
    const QJsonArray sheet = exported(w, qPrintable(exportButton));
    QVERIFY(!sheet.isEmpty());
    auto* model = view->model();
    const QString keyCaption = model->headerData(qobject_cast<QSqlQueryModel*>(model)->record().indexOf(key),
                                                 Qt::Horizontal).toString();
    const QString moneyCaption = model->headerData(qobject_cast<QSqlQueryModel*>(model)->record().indexOf(money),
                                                   Qt::Horizontal).toString();
    const QJsonArray header = sheet.at(0).toArray();
    int keyAt = -1, moneyAt = -1;
    for (int c = 0; c < header.size(); ++c) {
        if (header.at(c).toString() == keyCaption && keyAt < 0)
            keyAt = c;
        if (header.at(c).toString() == moneyCaption && moneyAt < 0)
            moneyAt = c;
    }
    QVERIFY2(keyAt >= 0 && moneyAt >= 0, qPrintable(keyCaption + QLatin1Char('/') + moneyCaption));
    QMap<QString, QString> inSheet;
    for (int r = 1; r < sheet.size(); ++r) {
        const QJsonArray row = sheet.at(r).toArray();
        const QJsonValue k = row.at(keyAt);
        const QString keyText = k.isDouble() ? QString::number(qint64(k.toDouble())) : k.toString();
        inSheet.insert(keyText, QString::number(row.at(moneyAt).toDouble(), 'f', 2));
    }
    QCOMPARE(inSheet, want);
}

void TestJinEBiao::printsAddUpToWhatWasCharged_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("anLi");
    QTest::addColumn<QString>("lines");  // the model and field of the line amounts; empty: none
    QTest::addColumn<QString>("total");  // the text the total prints as, %1 the amount
    QTest::addColumn<QString>("words");  // the capital-words field's text, %1 the words; empty: none
    for (int k = 0; k < 7; ++k) {
        const QString name = QStringList{"1 x 1.005", "3 x 0.005", "5 x 0.011", "300 x x.xx5", "7 654 321.50",
                                         "a negative profit", "charged other than its lines"}
                                 .at(k);
        QTest::addRow("goods-out, %s", qPrintable(name))
            << RivaZedIre::DaYinFenLei_ChuKuDan << k << "f_b.小计金额" << "合计:%1元" << "合计金额(大写):%1";
        QTest::addRow("receipt, %s", qPrintable(name))
            << RivaZedIre::DaYinFenLei_MenZhenShouFeiDan << k << "f_c.明细项目小计" << "合计:%1元" << "合计(大写):%1";
        // The goods-in document prints only its total: two cases show it.
        if (k == 0 || k == 4)
            QTest::addRow("goods-in, %s", qPrintable(name))
                << RivaZedIre::DaYinFenLei_JinHuoRuKuDan << k << "" << "进货总金额:%1元" << "";
    }
    // The prescription's subtotals (categories, essential drugs, insurance
    // classes) add up to its total: the 300 lines' order, whose first line
    // stands apart.
    QTest::addRow("prescription, 300 x x.xx5") << RivaZedIre::DaYinFenLei_ChuFangDan << 3 << "" << "合计:%1元" << "合计(大写):%1";
}

void TestJinEBiao::printsAddUpToWhatWasCharged()
{
    QFETCH(QString, category);
    QFETCH(int, anLi);
    QFETCH(QString, lines);
    QFETCH(QString, total);
    QFETCH(QString, words);
    const JbAnLi& a = m_anLi.at(anLi);
    const bool goodsIn = category == RivaZedIre::DaYinFenLei_JinHuoRuKuDan;
    const bool prescription = category == RivaZedIre::DaYinFenLei_ChuFangDan;
    const int number = goodsIn                                            ? a.goodsIn
                       : category == RivaZedIre::DaYinFenLei_ChuKuDan    ? a.goodsOut
                       : prescription                                    ? a.order
                                                                         : a.slip;
    // What was charged, or received.
    const qint64 charged = goodsIn ? a.jinJiaFen() : a.zongFen();

    const QString pdf = m_env->filePath(QStringLiteral("doc%1.pdf").arg(++m_file));
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(category, &m_login));
    QList<qint64> printed;
    QList<qint64> subtotals; // prescription: categories, essential or not, insurance classes
    bool written = false;
    JianShi<report::PreviewDialog> preview([&](report::PreviewDialog* d) {
        const report::DataManager* data = frame->findChild<report::Engine*>()->dataManager();
        if (prescription) {
            qint64 categories = 0;
            // The last row is the total under the categories.
            for (int r = 0; r + 1 < data->rowCount(QStringLiteral("f_b")); ++r)
                categories += jine::fen(data->value(QStringLiteral("f_b"), r, QStringLiteral("大类别小计")), -1);
            auto f = [&](const char* field) {
                return jine::fen(data->value(QStringLiteral("f_a"), 0, QString::fromUtf8(field)), -1);
            };
            subtotals << categories << f("基药药品小计") + f("非基药药品小计")
                      << f("医保甲类小计") + f("医保乙类小计") + f("医保非甲乙类小计");
        }
        if (!lines.isEmpty()) {
            const QString model = lines.section(QLatin1Char('.'), 0, 0);
            const QString field = lines.section(QLatin1Char('.'), 1);
            for (int r = 0; r < data->rowCount(model); ++r)
                printed << jine::fen(data->value(model, r, field), -1);
        }
        written = d->exportPdf(pdf);
        d->reject();
    });
    QVERIFY(frame->DaYin(number, prescription ? QVariant(7) : QVariant()));
    QVERIFY(written);
    const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
    QVERIFY2(text.contains(total.arg(jbYuan(charged))), qPrintable(total.arg(jbYuan(charged)) + QLatin1Char('\n') + text.left(2000)));
    if (!words.isEmpty())
        QVERIFY2(text.contains(words.arg(Glo_JinEDaXieFen(charged))), qPrintable(text.left(2000)));
    if (prescription)
        QCOMPARE(subtotals, (QList<qint64>{charged, charged, charged}));
    if (lines.isEmpty())
        return;
    // The lines are their shares of the total in line order, as the desk
    // shows them: they add up to the total, each off its own rounding by a
    // cent at most, but for the difference a slip charged beyond its lines'
    // rounded sum puts on its largest line.
    QCOMPARE(printed.size(), a.hang.size());
    QMap<QString, qint64> shares = fenTanFen(a.name);
    qint64 sum = 0;
    for (int i = 0; i < printed.size(); ++i) {
        sum += printed.at(i);
        QCOMPARE(printed.at(i), shares.value(QString::number(a.hang.at(i).mlsn)));
        if (a.charged < 0)
            QVERIFY(qAbs(printed.at(i) * 10 - a.hang.at(i).sl * a.hang.at(i).sj) <= 10);
    }
    QCOMPARE(sum, charged);
    if (anLi == 0)
        QVERIFY2(text.contains(QStringLiteral("1.01")), qPrintable(text));
}

void TestJinEBiao::exactReadingOfTheDriversDouble()
{
    // The driver hands a NUMERIC over as a double: 0.025 of scale 6 comes as
    // 0.024999999999999998, which "%0.2f" and even its shortest digits round
    // down. Read at the column's scale, it is the stored 0.025000.
    TJinCouMoXing model;
    QVERIFY(TDuQu::DuRuMoXing(&model,
                              QStringLiteral("SELECT CAST(0.025 AS NUMERIC(18,3)) * CAST(1 AS NUMERIC(18,3)) AS X, "
                                             "CAST(-0.025 AS NUMERIC(18,3)) * CAST(1 AS NUMERIC(18,3)) AS Y, "
                                             "CAST(7654321.505 AS NUMERIC(18,3)) AS Z FROM RDB$DATABASE")));
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(Glo_LieXiaoShuWei(&model, 0), 6);
    TBiaoGeLieDaiLi money(nullptr, TBiaoGeLieDaiLi::ShuZi, QStringLiteral("%0.2f"));
    QCOMPARE(money.GeShiHuaWenBen(model.index(0, 0)), QStringLiteral("0.03"));
    QCOMPARE(money.GeShiHuaWenBen(model.index(0, 1)), QStringLiteral("-0.03"));
    QCOMPARE(money.GeShiHuaWenBen(model.index(0, 2)), QStringLiteral("7654321.51"));
    QCOMPARE(money.DaoChuZhi(model.index(0, 0)).toDouble(), 0.03);
    QCOMPARE(Glo_LieHeJiFen(&model, 0), 3);
    QCOMPARE(Glo_JinEFen(model.index(0, 2)), 765432151);
    // The driver's double itself, printed, gives the wrong cent.
    QCOMPARE(QString::asprintf("%.2f", model.index(0, 0).data().toDouble()), QStringLiteral("0.02"));
    QCOMPARE(jbFen(QStringLiteral("0.025")), 3);
}

QTEST_MAIN(TestJinEBiao)
#include "tst_jinebiao.moc"
