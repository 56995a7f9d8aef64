#include "print/PrintTest.h"
#include "shell/ShellTest.h"
#include "support/Fixtures.h"
#include "support/ModuleDatabase.h"
#include "support/ServerModuleDatabase.h"

#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TGongHuoShangXuanZe.h"
#include "TKuCunPanDianDengJi.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"
#include "TWuPinChuKu.h"
#include "TWuPinRuKuDengJi.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"
#include "trukumingxixuanzedlg.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace clinictest;
using shelltest::JianShi;
using shelltest::XiaoXi;

// The storekeeper's windows over a network that loses a save's commit on the
// way (a proxy between the workstation and its database server cuts it
// there): goods out, goods in and stock-taking say what the server holds.
// A save of unknown outcome is held by its window: a second click stores
// nothing while it is not known, and once it is found out the window shows
// the stored document (its number, printed) or saves the entry again, once.
class TestKuCunDuanKai : public QObject
{
    Q_OBJECT

public:
    enum How {
        AnswerLost,           // the module's own look finds it stored at once
        AwayFoundBySave,      // server killed after the commit; the next click looks
        AwayFoundByReconnect, // the same; a reconnect of the program finds it out
        KilledAtCommit,       // server killed at the commit, then back: not stored
    };
    Q_ENUM(How)

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void goodsOut_data() { cases(); }
    void goodsOut();
    void goodsIn_data() { cases(); }
    void goodsIn();
    void stockTaking_data() { cases(); }
    void stockTaking();
    void dispensing_data();
    void dispensing();

private:
    // One window under test: how it is saved and printed, what it is
    // saved as, and what the server holds of it.
    struct ChuangKou {
        QWidget* window = nullptr;
        QByteArray write;                // a statement of the save, sent before its commit
        QString question;                // the save's own question
        QString saved;                   // its words after a save
        QString what;                    // the document, as the found-out words name it ("... %1")
        QString lookUp;                  // where the not-known words send the operator ("... %1")
        std::function<int()> number;     // the window's saved document, -1 before
        std::function<QStringList()> held;
        std::function<QStringList(int)> once; // held after one save of document n
        std::function<void()> print;
        QString printed;                 // the printed number's label ("...:%1")
        QString sample;                  // the print frame's template and category
        QString category;
    };
    static void cases();
    void saveWhoseCommitIsCut(const ChuangKou& o);
    static QStringList click(QWidget* window, const char* button);
    // The window under test, shown.
    template <class T>
    T* open()
    {
        auto* window = new T(Glo_DangQianHuiHua, nullptr);
        m_window = window;
        window->show();
        return window;
    }
    // Searches the window's search box for the text and takes the first match.
    static void take(QWidget* window, const QString& text);
    // The document number the not-known words name, -1 when they are other words.
    static int numberIn(const QString& words, const QString& lookUp);

    std::unique_ptr<ScratchWorkstation> m_desk;
    std::unique_ptr<ServerModuleDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_files;
    QPointer<QWidget> m_window;
};

void TestKuCunDuanKai::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
}

void TestKuCunDuanKai::init()
{
    m_desk = std::make_unique<ScratchWorkstation>(QStringLiteral("kucunduankai"));
    QVERIFY(m_desk->isValid());
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    m_files = std::make_unique<QTemporaryDir>(TestDatabase::scratchDir() + QStringLiteral("/kucunduankai-XXXXXX"));
    QVERIFY(m_files->isValid());
    m_db = std::make_unique<ServerModuleDatabase>(ServerModuleDatabase::ThroughProxy);
    QVERIFY2(m_db->isConnected(), qPrintable(m_db->connectError()));
    // Batch 9101 holds 100, one of its packs with the code A1.
    QVERIFY(addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8));
    QVERIFY(addBatch(9001, 9101, 801, 100));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, "
                                "SHIFOUCHAILING) VALUES (1, 9101, 801, 'A1', FALSE, FALSE)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG, ISLOCKED, SHIFOUXITONGGUANLI) "
                                "VALUES (601, '仁和医药', FALSE, FALSE)")));
    TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi([](QWidget*, TDengLuHuiHua*, TJiLu8Lie* holder) {
        (*holder)[0] = 601;
        (*holder)[1] = QStringLiteral("仁和医药");
        return 1;
    });
    // The first write of a connection removes old marks in a commit of its
    // own, before the save under test.
    QVERIFY(dm()->XieRu(true, [] {}));
}

void TestKuCunDuanKai::cleanup()
{
    if (m_window) {
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    shelltest::qiPaoWenBen();
    TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi({});
    QStringList failures;
    if (m_db && m_db->isConnected()) {
        m_db->proxy().setReachable(true);
        if (dm()->ShiFouYiLianJie() || dm()->ChongXinLianJie())
            failures = afterCase();
    }
    dm()->QuZouTiJiaoChaMing();
    m_db.reset();
    m_files.reset();
    m_desk.reset();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

void TestKuCunDuanKai::cases()
{
    QTest::addColumn<How>("how");
    QTest::newRow("answer lost") << AnswerLost;
    QTest::newRow("server killed after the commit, found by the next save") << AwayFoundBySave;
    QTest::newRow("server killed after the commit, found by a reconnect") << AwayFoundByReconnect;
    QTest::newRow("server killed at the commit") << KilledAtCommit;
}

QStringList TestKuCunDuanKai::click(QWidget* window, const char* button)
{
    XiaoXi boxes;
    window->findChild<QPushButton*>(QLatin1String(button))->click();
    return boxes.texts;
}

void TestKuCunDuanKai::take(QWidget* window, const QString& text)
{
    auto* search = window->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    search->setFocus();
    // The first edit only builds the list.
    emit search->textEdited(text);
    search->setText(text);
    emit search->textEdited(search->text());
    QTest::keyClick(search, Qt::Key_Return);
}

int TestKuCunDuanKai::numberIn(const QString& words, const QString& lookUp)
{
    QString pattern = QRegularExpression::escape(TFireBirdDataModule::TiJiaoBuMingWenBen(lookUp.arg(QStringLiteral("\x01"))));
    pattern.replace(QRegularExpression::escape(QStringLiteral("\x01")), QStringLiteral("(\\d+)"));
    const QRegularExpressionMatch m = QRegularExpression(QLatin1Char('^') + pattern + QLatin1Char('$')).match(words);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

void TestKuCunDuanKai::saveWhoseCommitIsCut(const ChuangKou& o)
{
    QFETCH(How, how);
    CommitProxy& proxy = m_db->proxy();
    const QStringList before = o.held();
    if (how == KilledAtCommit)
        proxy.setReachable(false);
    proxy.cutAtNextCommit(how == AnswerLost       ? CommitProxy::Cut::AnswerLost
                          : how == KilledAtCommit ? CommitProxy::Cut::BeforeCommit
                                                  : CommitProxy::Cut::AnswerLostServerAway,
                          o.write);
    const QStringList first = click(o.window, "pushButton_CunPan");
    QVERIFY(proxy.cutDone());

    int n = -1;
    if (how == AnswerLost) {
        // Stored, and said so as after any save.
        QCOMPARE(first, (QStringList{o.question, o.saved}));
        n = o.number();
        QVERIFY(n > 0);
    } else {
        // Not known: said so, naming the document to look up; not saved as
        // far as the window knows, and held.
        QCOMPARE(first.size(), 2);
        QCOMPARE(first.value(0), o.question);
        n = numberIn(first.value(1), o.lookUp);
        QVERIFY2(n > 0, qPrintable(first.value(1)));
        QCOMPARE(o.number(), -1);
        // A second click while it is not known is refused in words.
        const QStringList again = click(o.window, "pushButton_CunPan");
        QVERIFY2(again.size() == 1
                     && again[0].startsWith(QStringLiteral("上次保存时与数据库服务器的连接断开了,至今无法确定它是否已经保存"))
                     && again[0].endsWith(first.value(1)),
                 qPrintable(again.join(QLatin1Char('\n'))));
        QCOMPARE(o.number(), -1);
        // Nor is the held entry changed, or printed as not saved.
        const QString held =
            QStringLiteral("本单上次存盘时与数据库服务器的连接断开了,还不知道是否已经保存;查明之前本单不能修改,也不能打印。");
        const QStringList removing = click(o.window, "pushButton_TiChuPinMu");
        QVERIFY2(removing.isEmpty(), qPrintable(removing.join(QLatin1Char('\n'))));
        QCOMPARE(shelltest::qiPaoWenBen(), held);
        {
            XiaoXi none;
            o.print();
            QVERIFY2(none.texts.isEmpty(), qPrintable(none.texts.join(QLatin1Char('\n'))));
            QCOMPARE(shelltest::qiPaoWenBen(), held);
        }

        QString why;
        if (how == KilledAtCommit)
            QVERIFY2(m_db->server().stop(true) && m_db->server().start(), qPrintable(m_db->server().error()));
        else
            QVERIFY2(m_db->killServerAfterCommit(&why), qPrintable(why));
        proxy.setReachable(true);

        if (how == AwayFoundByReconnect) {
            XiaoXi none;
            QVERIFY(dm()->ChongXinLianJie());
            QCOMPARE(dm()->QuZouTiJiaoChaMing(), QStringLiteral("连接断开时结果不明的%1已经保存,不要重新录入。").arg(o.what.arg(n)));
            // The window hears it from the event loop and shows what was stored.
            QTRY_COMPARE_WITH_TIMEOUT(o.number(), n, 60000);
            QVERIFY2(none.texts.isEmpty(), qPrintable(none.texts.join(QLatin1Char('\n'))));
        } else {
            // The window's own click looks it up (and tells nobody else).
            const QStringList found = click(o.window, "pushButton_CunPan");
            QCOMPARE(dm()->QuZouTiJiaoChaMing(), QString());
            if (how == AwayFoundBySave) {
                QCOMPARE(found, QStringList{QStringLiteral("连接断开时结果不明的%1已经保存,不要重新录入。").arg(o.what.arg(n))});
                QCOMPARE(o.number(), n);
            } else {
                // Not stored: saved again, as any save.
                QCOMPARE(found, (QStringList{o.question, o.saved}));
                n = o.number();
                QVERIFY(n > 0);
            }
        }
    }
    // Stored once, shown as saved: a further click stores nothing.
    QCOMPARE(o.held(), o.once(n));
    QVERIFY(o.held() != before);
    QCOMPARE(click(o.window, "pushButton_CunPan"), QStringList());
    QVERIFY(!shelltest::qiPaoWenBen().isEmpty());
    QCOMPARE(o.held(), o.once(n));

    // The stored document prints with its number.
    if (how != AnswerLost) {
        QVERIFY(printtest::importTemplate(printtest::sample(o.sample), o.category) > 0);
        const QString pdf = m_files->filePath(QStringLiteral("document.pdf"));
        printtest::PreviewToPdf preview(pdf);
        o.print();
        QTRY_COMPARE_WITH_TIMEOUT(preview.count(), 1, 60000);
        QVERIFY(preview.written);
        const QString text = reporttest::squeezed(reporttest::pdfText(pdf));
        QVERIFY2(text.contains(o.printed.arg(n)), qPrintable(text));
    }
}

void TestKuCunDuanKai::goodsOut()
{
    auto* window = open<TWuPinChuKu>();
    // 3 of batch 9101, the pack A1 among them.
    take(window, QStringLiteral("阿莫"));
    window->findChild<QSpinBox*>(QStringLiteral("spinBox_ChuKuLiang"))->setValue(3);
    {
        JianShi<TYaoPinZhuiSuMaCaiJiDlg> collect([](TYaoPinZhuiSuMaCaiJiDlg* d) {
            auto* box = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
            box->setText(QStringLiteral("A1"));
            QTest::keyClick(box, Qt::Key_Return);
            d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        window->findChild<QPushButton*>(QStringLiteral("pushButton_CaiJiZhuiSuMa"))->click();
        QCOMPARE(collect.count(), 1);
    }
    window->findChild<QPushButton*>(QStringLiteral("pushButton_NaRuDengJi"))->click();
    QCOMPARE(shelltest::qiPaoWenBen(), QString());
    auto* type = window->findChild<QComboBox*>(QStringLiteral("comboBox_ChuKuLeiXing"));
    const QString stored = type->currentData().toString();
    auto* lines = window->findChild<QTableView*>(QStringLiteral("tableView_ChuKuLieBiao"));

    ChuangKou o;
    o.window = window;
    o.write = QByteArrayLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO");
    o.question = RivaZedIre::T327_QueRenCunPanMaBen.arg(1).arg(type->currentText());
    o.saved = RivaZedIre::T046_CaoZuoChengGong;
    o.what = QStringLiteral("出库单 %1");
    o.lookUp = QStringLiteral("出库明细查询中的出库单 %1");
    o.number = [window] { return window->DangQianDanJuHao(); };
    // What the server holds, and the lines as the window shows them.
    o.held = [lines] {
        QStringList rows;
        {
            const ReadTogether together;
            rows = rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO, CHUKUDANLEIXING FROM G_KC_C1"))
                   + rowsOf(QStringLiteral("SELECT CHUKUDANJUHAO, RUKU_MINGXIJILUSN, SL FROM G_KC_C2"))
                   + rowsOf(QStringLiteral("SELECT ZHUISUMA, CHUKU_DANJUHAO FROM G_KC_C3")) + stockRows();
        }
        for (int r = 0; r < lines->model()->rowCount(); ++r)
            rows << QStringLiteral("%1|%2|%3").arg(lines->model()->index(r, 4).data().toString(),
                                                 lines->model()->index(r, 8).data().toString(),
                                                 lines->model()->index(r, 11).data().toString());
        return rows;
    };
    o.once = [stored](int n) {
        return QStringList{QStringLiteral("%1|%2").arg(n).arg(stored), QStringLiteral("%1|9101|3").arg(n),
                           QStringLiteral("A1|%1").arg(n), QStringLiteral("9101|97"), QStringLiteral("801|97"),
                           QStringLiteral("阿莫西林胶囊|3|已出库")};
    };
    o.print = [window] { window->findChild<QAction*>(QStringLiteral("action_DaYinChuKuDan"))->trigger(); };
    o.printed = QStringLiteral("出库单据号:%1");
    o.sample = QStringLiteral("chukudan.lrxml");
    o.category = RivaZedIre::DaYinFenLei_ChuKuDan;
    saveWhoseCommitIsCut(o);
}

void TestKuCunDuanKai::goodsIn()
{
    auto* window = open<TWuPinRuKuDengJi>();
    // 30 of item 801 from supplier 601.
    take(window, QStringLiteral("阿莫"));
    window->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_DJ_JJ"))->setValue(8.5);
    window->findChild<QDoubleSpinBox*>(QStringLiteral("doubleSpinBox_DJ_SJ"))->setValue(12.5);
    window->findChild<QSpinBox*>(QStringLiteral("spinBox_SL"))->setValue(30);
    window->findChild<QLineEdit*>(QStringLiteral("lineEdit_SCRQ"))->setText(QStringLiteral("20240101"));
    window->findChild<QLineEdit*>(QStringLiteral("lineEdit_YXRQ"))->setText(QStringLiteral("20291231"));
    window->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChanPinPiHao"))->setText(QStringLiteral("L1"));
    window->findChild<QPushButton*>(QStringLiteral("pushButton_NaRuDengJi"))->click();
    QCOMPARE(shelltest::qiPaoWenBen(), QString());
    window->findChild<QPushButton*>(QStringLiteral("pushButton_XuanGongHuoShang"))->click();

    ChuangKou o;
    o.window = window;
    o.write = QByteArrayLiteral("INSERT INTO  G_KC_R1");
    o.question = RivaZedIre::T291_QueRenCunPanMaBen.arg(1).arg(
        window->findChild<QComboBox*>(QStringLiteral("comboBox_RuKuDanLeiXing"))->currentText());
    o.saved = RivaZedIre::T046_CaoZuoChengGong;
    o.what = QStringLiteral("入库单 %1");
    o.lookUp = QStringLiteral("进货入库明细查询中的入库单 %1");
    o.number = [window] { return window->RuKuDanJuHao(); };
    o.held = [] {
        const ReadTogether together;
        return rowsOf(QStringLiteral("SELECT RUKUDANJUHAO, GONGHUOSHANGSN FROM G_KC_R1 WHERE RUKUDANJUHAO <> 9001"))
               + rowsOf(QStringLiteral("SELECT RUKUDANJUHAO, RUKUSHULIANG, SHENGYUSHULIANG FROM G_KC_R2 WHERE "
                                       "RUKUDANJUHAO <> 9001"))
               + rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX"));
    };
    o.once = [](int n) {
        return QStringList{QStringLiteral("%1|601").arg(n), QStringLiteral("%1|30|30").arg(n), QStringLiteral("801|130")};
    };
    o.print = [window] { window->findChild<QAction*>(QStringLiteral("action_DaYinRuKuDan"))->trigger(); };
    o.printed = QStringLiteral("进货单据号:%1");
    o.sample = QStringLiteral("jinhuorukudan.lrxml");
    o.category = RivaZedIre::DaYinFenLei_JinHuoRuKuDan;
    saveWhoseCommitIsCut(o);
}

void TestKuCunDuanKai::stockTaking()
{
    auto* window = open<TKuCunPanDianDengJi>();
    // Batch 9101 counted 97 of its 100: a loss of 3.
    {
        JianShi<trukumingxixuanzedlg> chooser([](trukumingxixuanzedlg* d) {
            auto* view = d->findChild<QTableView*>(QStringLiteral("tableView_KuCunLieBiao"));
            if (Glo_DingWeiHang(view, QStringLiteral("RUKU_MINGXIJILUSN"), 9101, true) < 0)
                d->reject();
            else
                d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        window->findChild<QPushButton*>(QStringLiteral("pushButton_XuanZeKuCunPiCi"))->click();
        QCOMPARE(chooser.count(), 1);
    }
    window->findChild<QSpinBox*>(QStringLiteral("spinBox_SL_ShiWu"))->setValue(97);
    window->findChild<QPushButton*>(QStringLiteral("pushButton_NaRuDengJi"))->click();
    QCOMPARE(shelltest::qiPaoWenBen(), QString());

    ChuangKou o;
    o.window = window;
    o.write = QByteArrayLiteral("INSERT INTO G_KC_P1 (PANDIANDANJUHAO");
    o.question = RivaZedIre::T484_QueRenCunPanMaBen.arg(1).arg(0).arg(0).arg(1);
    o.saved = RivaZedIre::T488_PanDianCunPanChengGong;
    o.what = QStringLiteral("盘点单 %1");
    o.lookUp = QStringLiteral("库存盘点查询中的盘点单 %1");
    o.number = [window] { return window->DangQianDanJuHao(); };
    o.held = [] {
        const ReadTogether together;
        return rowsOf(QStringLiteral("SELECT PANDIANDANJUHAO, RUKU_MINGXIJILUSN, SL_ZHANGMIAN, SL_SHIJI, YINGKUILEIXING "
                                     "FROM G_KC_P2"))
               + rowsOf(QStringLiteral("SELECT H.CHUKUDANLEIXING, L.SL FROM G_KC_C1 H JOIN G_KC_C2 L ON "
                                       "L.CHUKUDANJUHAO = H.CHUKUDANJUHAO"))
               + stockRows();
    };
    o.once = [](int n) {
        return QStringList{QStringLiteral("%1|9101|100|97|盘亏").arg(n), QStringLiteral("实物盘亏补下账|3"),
                           QStringLiteral("9101|97"), QStringLiteral("801|97")};
    };
    o.print = [window] { window->findChild<QPushButton*>(QStringLiteral("pushButton_DaYin"))->click(); };
    o.printed = QStringLiteral("盘点单据号:%1");
    o.sample = QStringLiteral("kucunpandianbiao.lrxml");
    o.category = RivaZedIre::DaYinFenLei_KuCunPanDianBiao;
    saveWhoseCommitIsCut(o);
}

void TestKuCunDuanKai::dispensing_data()
{
    QTest::addColumn<How>("how");
    QTest::newRow("server killed after the commit, found by the next dispense") << AwayFoundBySave;
    QTest::newRow("server killed after the commit, found by a reconnect") << AwayFoundByReconnect;
}

// A slip charged without its stock, dispensed by scan: its claim keeps it
// from going out twice; held, the window says what became of it.
void TestKuCunDuanKai::dispensing()
{
    QFETCH(How, how);
    QVERIFY(addPatient(501));
    Charge c;
    c.patient = 501;
    c.issue = false;
    c.lines.append({801, QStringLiteral("西药"), 3, 12.5, 12.5});
    const int slip = charge(*Glo_DangQianHuiHua, c);
    QVERIFY(slip > 0);
    auto* window = open<TShouFeiDanSaoMaFaYaoFrm>();
    window->ZaiRuShouFeiDan(slip);
    QCOMPARE(window->DangQianShouFeiDan(), slip);
    auto* scan = window->findChild<QLineEdit*>(QStringLiteral("lineEdit_ZhuiSuMa_SaoMa"));
    scan->setText(QStringLiteral("A1"));
    QTest::keyClick(scan, Qt::Key_Return);
    auto held = [slip] {
        const ReadTogether together;
        return rowsOf(QStringLiteral("SELECT H.CHUKUDANJUHAO, L.SL, C.ZHUISUMA FROM G_KC_C1 H JOIN G_KC_C2 L ON "
                                     "L.CHUKUDANJUHAO = H.CHUKUDANJUHAO LEFT JOIN G_KC_C3 C ON C.CHUKU_MINGXIJILUSN = "
                                     "L.MINGXIJILUSN WHERE H.SHOUFEIDANJUHAO = %1")
                          .arg(slip))
               + rowsOf(QStringLiteral("SELECT YAOPINCAILIAOCHUKU FROM G_AE23_A1 WHERE SHOUFEIDANJUHAO = %1").arg(slip))
               + stockRows();
    };

    CommitProxy& proxy = m_db->proxy();
    proxy.cutAtNextCommit(CommitProxy::Cut::AnswerLostServerAway, QByteArrayLiteral("UPDATE G_AE23_A1 SET YAOPINCAILIAOCHUKU"));
    const QStringList first = click(window, "pushButton_FaYaoChuKu");
    QVERIFY(proxy.cutDone());
    QCOMPARE(first.size(), 1);
    const int document = numberIn(first.value(0), QStringLiteral("出库明细查询中的出库单 %1"));
    QVERIFY2(document > 0, qPrintable(first.value(0)));
    QCOMPARE(window->DangQianShouFeiDan(), slip);
    const QStringList again = click(window, "pushButton_FaYaoChuKu");
    QVERIFY2(again.size() == 1
                 && again[0].startsWith(QStringLiteral("上次保存时与数据库服务器的连接断开了,至今无法确定它是否已经保存"))
                 && again[0].endsWith(first.value(0)),
             qPrintable(again.join(QLatin1Char('\n'))));

    QString why;
    QVERIFY2(m_db->killServerAfterCommit(&why), qPrintable(why));
    proxy.setReachable(true);
    const QString found = QStringLiteral("连接断开时结果不明的收费单 %1 的发药出库已经保存,不要重新录入。").arg(slip);
    if (how == AwayFoundByReconnect) {
        XiaoXi none;
        QVERIFY(dm()->ChongXinLianJie());
        QCOMPARE(dm()->QuZouTiJiaoChaMing(), found);
        QTRY_COMPARE_WITH_TIMEOUT(window->DangQianShouFeiDan(), -1, 60000);
        QVERIFY2(none.texts.isEmpty(), qPrintable(none.texts.join(QLatin1Char('\n'))));
    } else {
        QCOMPARE(click(window, "pushButton_FaYaoChuKu"), QStringList{found});
        QCOMPARE(dm()->QuZouTiJiaoChaMing(), QString());
    }
    // Dispensed once: the window shows it done as after any dispense.
    QCOMPARE(window->DangQianShouFeiDan(), -1);
    QCOMPARE(window->findChild<QTreeWidget*>(QStringLiteral("treeWidget_XiangMuLieBiao"))->topLevelItemCount(), 0);
    QVERIFY(!window->YouWeiBaoCunXiuGai());
    const QStringList once{QStringLiteral("%1|3|A1").arg(document), RivaZedIre::ChuKuFangShi_TongBuChuKu,
                           QStringLiteral("9101|97"), QStringLiteral("801|97")};
    QCOMPARE(held(), once);
    QCOMPARE(click(window, "pushButton_FaYaoChuKu"), QStringList());
    QCOMPARE(held(), once);
}

QTEST_MAIN(TestKuCunDuanKai)
#include "tst_kucunduankai.moc"
