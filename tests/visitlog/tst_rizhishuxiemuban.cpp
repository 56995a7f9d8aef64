#include "VisitLogTest.h"

#include "RivaZedIre.h"
#include "TMenZhenRiZhiJiLu.h"
#include "TMenZhenRiZhiMuBan.h"
#include "TMenZhenRiZhiMuBanGuanHu.h"
#include "TMenZhenRiZhiMuBanXuanZe.h"
#include "TMenZhenRiZhiShuXie.h"

#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTest>

using namespace visitlogtest;
using clinictest::exec;
using clinictest::rowsOf;
using clinictest::scalar;

namespace {

// The writer's section fields in the order of the template columns ZHUSHU,
// BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, BIANZHENGFENXI, MENZHENZHENDUAN,
// MENZHENCHULI, MENZHENYIZHU; the Western writer has no analysis field.
QStringList shuXieMuBanZiDuan(bool zhongYi)
{
    if (zhongYi)
        return {QStringLiteral("lineEdit_ZhongYi_ZhuShu"),         QStringLiteral("textEdit_ZhongYi_XianBingShi"),
                QStringLiteral("textEdit_ZhongYi_WangWenZhenQie"), QStringLiteral("textEdit_ZhongYi_FuZhuJianCha"),
                QStringLiteral("textEdit_ZhongYi_BianZhengFenXi"), QStringLiteral("textEdit_ZhongYi_ZhongYiZhenDuan"),
                QStringLiteral("textEdit_ZhongYi_ZhongYiZhiFa"),   QStringLiteral("textEdit_ZhongYi_MenZhenYiZhu")};
    return {QStringLiteral("lineEdit_XiYi_ZhuShu"),          QStringLiteral("textEdit_XiYi_XianBingShi"),
            QStringLiteral("textEdit_XiYi_TiGeJianCha"),     QStringLiteral("textEdit_XiYi_FuZhuJianCha"),
            QString(),                                       QStringLiteral("textEdit_XiYi_MenZhenZhenDuan"),
            QStringLiteral("textEdit_XiYi_MenZhenChuLi"),    QStringLiteral("textEdit_XiYi_MenZhenYiZhu")};
}

QString shuXieMuBanWenBen(QWidget* window, const QString& name)
{
    if (auto* line = window->findChild<QLineEdit*>(name))
        return line->text();
    return window->findChild<QTextEdit*>(name)->toPlainText();
}

void shuXieMuBanXie(QWidget* window, const QString& name, const QString& text)
{
    if (auto* line = window->findChild<QLineEdit*>(name))
        line->setText(text);
    else
        window->findChild<QTextEdit*>(name)->setPlainText(text);
}

bool shuXieMuBanTianJia(int sn, int owner, bool zhongYi, const QString& name, const QString& c1 = QString(),
                        bool shared = false, const QStringList& sections = {})
{
    TDengLuHuiHua login;
    login.USERSN = owner;
    TMenZhenRiZhiMuBan m;
    m.LIUSHUISN = sn;
    m.USERSN = owner;
    m.GONGXIANG = shared;
    m.SHIFOUZHONGYI = zhongYi;
    m.MINGCHENG = name;
    m.DALEI = c1;
    QString* texts[] = {&m.ZHUSHU,          &m.BINGSHI,      &m.TIGEJIANCHA,  &m.FUZHUJIANCHA, &m.BIANZHENGFENXI,
                        &m.MENZHENZHENDUAN, &m.MENZHENCHULI, &m.MENZHENYIZHU};
    for (int i = 0; i < sections.size() && i < 8; ++i)
        *texts[i] = sections.at(i);
    return dm()->ChuangJianMenZhenRiZhiMuBan(login, m);
}

// Every message box as "error:" or "info:" and its text, answered with OK.
class ShuXieMuBanXiaoXi : public shelltest::JianShi<QMessageBox>
{
public:
    ShuXieMuBanXiaoXi()
        : shelltest::JianShi<QMessageBox>([this](QMessageBox* box) {
            texts << (box->icon() == QMessageBox::Critical ? QStringLiteral("error:") : QStringLiteral("info:"))
                         + box->text();
            if (QAbstractButton* b = box->button(QMessageBox::Ok))
                b->click();
        })
    {
    }
    QStringList texts;
};

} // namespace

// Templates in the visit-log writer: the menu of the writer's kind, applying
// a template to every section field, collecting the current log, and the
// maintenance window opened from the writer.
class TestRiZhiShuXieMuBan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuOffersTemplatesOfTheWritersKind_data();
    void menuOffersTemplatesOfTheWritersKind();
    void applyingFillsEverySection_data();
    void applyingFillsEverySection();
    void collectsTheCurrentLog_data();
    void collectsTheCurrentLog();
    void failedCollectIsAnError();
    void manageOpensOrRaisesTheMaintenanceWindow();

private:
    static TMenZhenRiZhiShuXie* open(int sn, bool zhongYi)
    {
        auto* window = new TMenZhenRiZhiShuXie(Glo_DangQianHuiHua, riZhiBingRen(), sn, zhongYi, nullptr);
        window->show();
        QCoreApplication::processEvents();
        return window;
    }
    // Closes a writer without the question: what the case put in is dropped.
    static void closeDropping(TMenZhenRiZhiShuXie* window)
    {
        window->SheZhiYouXiuGai(false);
        window->close();
    }
    static void click(QWidget* window, const char* name)
    {
        window->findChild<QPushButton*>(QLatin1String(name))->click();
    }
    static QStringList templates() { return clinictest::tablesOf({QStringLiteral("G_GERENDINGZHI_A3")}); }

    RiZhiHuanJing* m_env = nullptr;
};

void TestRiZhiShuXieMuBan::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestRiZhiShuXieMuBan::init()
{
    m_env = new RiZhiHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(riZhiJiChuShuJu());
    const QStringList xy{QStringLiteral("西主诉"), QString(),            QStringLiteral("西体格"),
                         QStringLiteral("西辅助"), QStringLiteral("不用"), QStringLiteral("西诊断"),
                         QStringLiteral("西处理"), QStringLiteral("西医嘱")};
    const QStringList zy{QStringLiteral("中主诉"), QString(),            QStringLiteral("中望闻"),
                         QStringLiteral("中辅助"), QStringLiteral("中辨证"), QStringLiteral("中诊断"),
                         QStringLiteral("中治法"), QStringLiteral("中医嘱")};
    QVERIFY(shuXieMuBanTianJia(1, 1, false, QStringLiteral("西医无类"), QString(), false, xy));
    QVERIFY(shuXieMuBanTianJia(2, 1, false, QStringLiteral("西医呼吸"), QStringLiteral("呼吸"), true, xy));
    QVERIFY(shuXieMuBanTianJia(3, 2, false, QStringLiteral("他人共享"), QStringLiteral("呼吸"), true, xy));
    QVERIFY(shuXieMuBanTianJia(4, 2, false, QStringLiteral("他人私有"), QString(), false, xy));
    QVERIFY(shuXieMuBanTianJia(5, 1, true, QStringLiteral("中医外感"), QStringLiteral("外感"), false, zy));
    QVERIFY(shuXieMuBanTianJia(6, 2, true, QStringLiteral("他人中医共享"), QString(), true, zy));
}

void TestRiZhiShuXieMuBan::cleanup()
{
    delete m_env;
    m_env = nullptr;
    TMenZhenRiZhiMuBanXuanZe::SheZhiMenZhenRiZhiMuBanXuanZeQi({});
}

void TestRiZhiShuXieMuBan::menuOffersTemplatesOfTheWritersKind_data()
{
    QTest::addColumn<bool>("zhongYi");
    QTest::addColumn<QStringList>("templates");
    QTest::newRow("Western") << false
                             << QStringList{QStringLiteral("西医无类"), QStringLiteral("呼吸/他人共享"),
                                            QStringLiteral("呼吸/西医呼吸")};
    QTest::newRow("Chinese medicine") << true
                                      << QStringList{QStringLiteral("他人中医共享"), QStringLiteral("外感/中医外感")};
}

void TestRiZhiShuXieMuBan::menuOffersTemplatesOfTheWritersKind()
{
    QFETCH(bool, zhongYi);
    QFETCH(QStringList, templates);
    TMenZhenRiZhiShuXie* window = open(-1, zhongYi);
    QVERIFY(window->findChild<QPushButton*>(QStringLiteral("pushButton_MuBan"))->isVisible());
    CaiDanXuanZe menu;
    click(window, "pushButton_MuBan");
    // The three actions, then the templates: own ones shared or not, and
    // others' shared ones, of the writer's kind only.
    const QStringList head{QStringLiteral("管理我的门诊日志模板"), QStringLiteral("-"),
                           QStringLiteral("将当前门诊日志内容收藏为模板"), QStringLiteral("-"),
                           QStringLiteral("检索调用门诊日志模板"), QStringLiteral("-"), QStringLiteral("-"),
                           QStringLiteral("-")};
    QCOMPARE(menu.entries, head + templates);
    // The search entry shows once the template picker is installed.
    QAction* search = window->findChild<QAction*>(QStringLiteral("action_MuBan_JianSuoDiaoYongMuBan"));
    QVERIFY(!search->isVisible());
    TMenZhenRiZhiMuBanXuanZe::SheZhiMenZhenRiZhiMuBanXuanZeQi([](QWidget*, TDengLuHuiHua*, const bool&, QVariant*) {
        return 0;
    });
    // Templates changed meanwhile show the next time.
    QVERIFY(exec(QStringLiteral("UPDATE G_GERENDINGZHI_A3 SET GONGXIANG = FALSE WHERE USERSN = 2")));
    click(window, "pushButton_MuBan");
    QCOMPARE(menu.entries.size(), head.size() + templates.size() - 1);
    QVERIFY(search->isVisible());
    closeDropping(window);
}

void TestRiZhiShuXieMuBan::applyingFillsEverySection_data()
{
    QTest::addColumn<bool>("zhongYi");
    QTest::addColumn<bool>("viaPicker");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sn");
    QTest::newRow("Western, from the menu") << false << false << "他人共享" << 3;
    QTest::newRow("Western, through the picker") << false << true << "西医呼吸" << 2;
    QTest::newRow("Chinese medicine, from the menu") << true << false << "中医外感" << 5;
    QTest::newRow("Chinese medicine, through the picker") << true << true << "他人中医共享" << 6;
}

void TestRiZhiShuXieMuBan::applyingFillsEverySection()
{
    QFETCH(bool, zhongYi);
    QFETCH(bool, viaPicker);
    QFETCH(QString, name);
    QFETCH(int, sn);
    // A stored log with an ICD code on its diagnosis; the doctor typed a history.
    TMenZhenRiZhiJiLu log;
    log.MENZHENJILUSN = 700;
    log.SHUXIEZHESN = 1;
    log.BINGRENSN = 1001;
    log.MENZHENSHIJIAN = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
    log.SHUXIESHIJIAN = log.MENZHENSHIJIAN;
    log.SHIFOUZHONGYI = zhongYi;
    log.ZHUSHU = QStringLiteral("旧主诉");
    log.MENZHENZHENDUAN = QStringLiteral("中诊断");
    log.ICDBIANMA = QStringLiteral("J06.9");
    log.TIWEN = 37.5;
    QVERIFY(dm()->BaoCunMenZhenRiZhi(*Glo_DangQianHuiHua, log, QString()));
    TMenZhenRiZhiShuXie* window = open(700, zhongYi);
    const QStringList fields = shuXieMuBanZiDuan(zhongYi);
    const QString diagnosis = fields.at(5);
    QCOMPARE(window->findChild<QWidget*>(diagnosis)->property(RivaZedIre::DongTaiShuXing1.constData()).toString(),
             QStringLiteral("J06.9"));
    shuXieMuBanXie(window, fields.at(1), QStringLiteral("医生刚写的病史"));
    shuXieMuBanXie(window, QStringLiteral("textEdit_ZhongYi_BianZhengFenXi"), QStringLiteral("原辨证"));

    if (viaPicker) {
        bool kindAsked = !zhongYi;
        TMenZhenRiZhiMuBanXuanZe::SheZhiMenZhenRiZhiMuBanXuanZeQi(
            [&](QWidget*, TDengLuHuiHua*, const bool& kind, QVariant* values) {
                kindAsked = kind;
                values[0] = sn;
                values[1] = 1;
                values[2] = name;
                return 1;
            });
        CaiDanXuanZe menu(QStringLiteral("检索调用门诊日志模板"));
        click(window, "pushButton_MuBan");
        QCOMPARE(kindAsked, zhongYi);
    } else {
        CaiDanXuanZe menu(name);
        click(window, "pushButton_MuBan");
    }

    const QStringList expected = zhongYi
        ? QStringList{QStringLiteral("中主诉"), QString(),            QStringLiteral("中望闻"), QStringLiteral("中辅助"),
                      QStringLiteral("中辨证"), QStringLiteral("中诊断"), QStringLiteral("中治法"), QStringLiteral("中医嘱")}
        : QStringList{QStringLiteral("西主诉"), QString(),            QStringLiteral("西体格"), QStringLiteral("西辅助"),
                      QString(),              QStringLiteral("西诊断"), QStringLiteral("西处理"), QStringLiteral("西医嘱")};
    for (int i = 0; i < fields.size(); ++i) {
        if (!fields.at(i).isEmpty())
            QCOMPARE(shuXieMuBanWenBen(window, fields.at(i)), expected.at(i));
    }
    // The ICD code of the old diagnosis is gone, also when the text is the
    // same; a Western writer leaves the analysis alone.
    QVERIFY(!window->findChild<QWidget*>(diagnosis)->property(RivaZedIre::DongTaiShuXing1.constData()).isValid());
    if (!zhongYi)
        QCOMPARE(shuXieMuBanWenBen(window, QStringLiteral("textEdit_ZhongYi_BianZhengFenXi")), QStringLiteral("原辨证"));
    // Nothing else is touched and nothing is saved.
    QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("lineEdit_TiWen"))->text(), QStringLiteral("37.5"));
    QCOMPARE(scalar(QStringLiteral("SELECT ZHUSHU FROM G_MR_A1 WHERE MENZHENJILUSN = 700")).toString(),
             QStringLiteral("旧主诉"));

    // A template gone meanwhile, or a cancelled picker, changes nothing.
    QVERIFY(exec(QStringLiteral("DELETE FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = %1").arg(sn)));
    shuXieMuBanXie(window, fields.at(0), QStringLiteral("再写"));
    TMenZhenRiZhiMuBanXuanZe::SheZhiMenZhenRiZhiMuBanXuanZeQi(
        [&](QWidget*, TDengLuHuiHua*, const bool&, QVariant* values) {
            values[0] = sn;
            return 1;
        });
    {
        CaiDanXuanZe menu(QStringLiteral("检索调用门诊日志模板"));
        click(window, "pushButton_MuBan");
    }
    TMenZhenRiZhiMuBanXuanZe::SheZhiMenZhenRiZhiMuBanXuanZeQi([](QWidget*, TDengLuHuiHua*, const bool&, QVariant*) {
        return 0;
    });
    {
        CaiDanXuanZe menu(QStringLiteral("检索调用门诊日志模板"));
        click(window, "pushButton_MuBan");
    }
    QCOMPARE(shuXieMuBanWenBen(window, fields.at(0)), QStringLiteral("再写"));
    closeDropping(window);
}

void TestRiZhiShuXieMuBan::collectsTheCurrentLog_data()
{
    QTest::addColumn<bool>("zhongYi");
    QTest::newRow("Western") << false;
    QTest::newRow("Chinese medicine") << true;
}

void TestRiZhiShuXieMuBan::collectsTheCurrentLog()
{
    QFETCH(bool, zhongYi);
    TMenZhenRiZhiShuXie* window = open(-1, zhongYi);
    const QStringList fields = shuXieMuBanZiDuan(zhongYi);
    const QStringList texts{QStringLiteral("主诉"), QStringLiteral("病史"), QStringLiteral("检查"),
                            QStringLiteral("辅助"), QStringLiteral("辨证"), QStringLiteral("诊断"),
                            QStringLiteral("处理"), QStringLiteral("医嘱")};
    for (int i = 0; i < fields.size(); ++i) {
        if (!fields.at(i).isEmpty())
            shuXieMuBanXie(window, fields.at(i), QStringLiteral("  ") + clinictest::nth(texts, i) + QStringLiteral("\n"));
    }
    shuXieMuBanXie(window, QStringLiteral("textEdit_ZhongYi_BianZhengFenXi"), QStringLiteral(" 辨证 "));
    const QStringList before = templates();
    const auto collect = [window](const QStringList& answers, QStringList* prompts, QStringList* boxes) {
        ShuXieMuBanXiaoXi box;
        shelltest::WenBenDaAn prompt(answers);
        CaiDanXuanZe menu(QStringLiteral("将当前门诊日志内容收藏为模板"));
        click(window, "pushButton_MuBan");
        *prompts = prompt.prompts;
        *boxes = box.texts;
    };
    QStringList prompts, boxes;

    // Cancelled at either question, or a blank name: nothing is stored.
    collect({QString()}, &prompts, &boxes);
    QCOMPARE(boxes, QStringList());
    collect({QStringLiteral("名称"), QString()}, &prompts, &boxes);
    QCOMPARE(prompts, (QStringList{RivaZedIre::T277_MoBanMingChengBiLu, RivaZedIre::T278_DaLeiFenLeiXuanTian}));
    QCOMPARE(boxes, QStringList());
    collect({QStringLiteral("   ")}, &prompts, &boxes);
    QCOMPARE(prompts.size(), 1);
    QCOMPARE(boxes, QStringList{QStringLiteral("error:") + RivaZedIre::T279_BiXuGeiMoBanMing});
    QCOMPARE(templates(), before);

    // Stored twice under the same name: two templates of the writer's kind,
    // private, first level only, every section trimmed.
    for (int i = 0; i < 2; ++i) {
        collect({QStringLiteral(" 收藏 "), QStringLiteral(" 常用 ")}, &prompts, &boxes);
        QCOMPARE(boxes, QStringList{QStringLiteral("info:") + RivaZedIre::T046_CaoZuoChengGong});
    }
    const QString row = QStringLiteral("1|false|%1|收藏|常用|||主诉|病史|检查|辅助|%2|诊断|处理|医嘱")
                            .arg(zhongYi ? QStringLiteral("true") : QStringLiteral("false"),
                                 zhongYi ? QStringLiteral("辨证") : QString());
    QCOMPARE(rowsOf(QStringLiteral("SELECT USERSN, GONGXIANG, SHIFOUZHONGYI, MINGCHENG, DALEI, ZHONGLEI, XIAOLEI,"
                                   " ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, BIANZHENGFENXI, MENZHENZHENDUAN,"
                                   " MENZHENCHULI, MENZHENYIZHU FROM G_GERENDINGZHI_A3 WHERE MINGCHENG = '收藏'")),
             (QStringList{row, row}));
    // The log itself is neither saved nor changed.
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_MR_A1")).toInt(), 0);
    QCOMPARE(shuXieMuBanWenBen(window, fields.at(0)), QStringLiteral("  主诉\n"));
    closeDropping(window);
}

void TestRiZhiShuXieMuBan::failedCollectIsAnError()
{
    TMenZhenRiZhiShuXie* window = open(-1, false);
    shuXieMuBanXie(window, QStringLiteral("lineEdit_XiYi_ZhuShu"), QStringLiteral("主诉"));
    // The next key is taken already (a row written past the sequence).
    const int next = scalar(QStringLiteral("SELECT GEN_ID(SEQ_KB02, 0) + 1 FROM RDB$DATABASE")).toInt();
    QVERIFY(shuXieMuBanTianJia(next, 1, false, QStringLiteral("占用")));
    const QStringList before = templates();
    ShuXieMuBanXiaoXi boxes;
    shelltest::WenBenDaAn prompt({QStringLiteral("收藏"), QString(QLatin1String(""))});
    CaiDanXuanZe menu(QStringLiteral("将当前门诊日志内容收藏为模板"));
    click(window, "pushButton_MuBan");
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("error:") + RivaZedIre::T047_CaoZuoShiBai),
             qPrintable(clinictest::nth(boxes.texts, 0)));
    QCOMPARE(templates(), before);
    closeDropping(window);
}

void TestRiZhiShuXieMuBan::manageOpensOrRaisesTheMaintenanceWindow()
{
    TMenZhenRiZhiShuXie* tcm = open(-1, true);
    {
        CaiDanXuanZe menu(QStringLiteral("管理我的门诊日志模板"));
        click(tcm, "pushButton_MuBan");
    }
    QPointer<TMenZhenRiZhiMuBanGuanHu> maintenance = Glo_MenZhenRiZhiMuBanGuanHu_ShiLi;
    QVERIFY(maintenance && maintenance->isVisible());
    auto* tabs = maintenance->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    QCOMPARE(tabs->currentIndex(), 1);
    // Moved to the Western tab by the operator: the writer only raises it.
    tabs->setCurrentIndex(0);
    {
        CaiDanXuanZe menu(QStringLiteral("管理我的门诊日志模板"));
        click(tcm, "pushButton_MuBan");
    }
    QCOMPARE(Glo_MenZhenRiZhiMuBanGuanHu_ShiLi, maintenance.data());
    QCOMPARE(tabs->currentIndex(), 0);
    // It outlives the writers.
    tcm->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(maintenance);
    maintenance->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!maintenance);
    QVERIFY(!Glo_MenZhenRiZhiMuBanGuanHu_ShiLi);
}

QTEST_MAIN(TestRiZhiShuXieMuBan)
#include "tst_rizhishuxiemuban.moc"
