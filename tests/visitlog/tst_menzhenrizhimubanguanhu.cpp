#include "VisitLogTest.h"
#include "support/FitCheck.h"

#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TMenZhenRiZhiJiLu.h"
#include "TMenZhenRiZhiMuBan.h"
#include "TMenZhenRiZhiMuBanGuanHu.h"
#include "TMenZhenRiZhiXuanZeDlg.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace visitlogtest;
using clinictest::exec;
using clinictest::rowsOf;
using clinictest::scalar;

namespace {

// Every message box as "error:", "info:" or "question:" and its text; answers
// questions with the given button.
class MuBanGuanHuXiaoXi : public shelltest::JianShi<QMessageBox>
{
public:
    explicit MuBanGuanHuXiaoXi(QMessageBox::StandardButton answer = QMessageBox::Yes)
        : shelltest::JianShi<QMessageBox>([this, answer](QMessageBox* box) {
            const QString kind = box->icon() == QMessageBox::Critical    ? QStringLiteral("error:")
                                 : box->icon() == QMessageBox::Question ? QStringLiteral("question:")
                                                                        : QStringLiteral("info:");
            texts << kind + box->text();
            QAbstractButton* b = box->button(answer);
            if (!b)
                b = box->button(QMessageBox::Ok);
            if (b)
                b->click();
        })
    {
    }
    QStringList texts;
};

bool muBanGuanHuTianJia(int sn, int owner, bool zhongYi, const QString& name, const QString& c1 = QString(),
                        const QString& c2 = QString(), const QString& c3 = QString(), bool shared = false,
                        const QString& zhuShu = QString(), const QString& zhenDuan = QString())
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
    m.ZHONGLEI = c2;
    m.XIAOLEI = c3;
    m.ZHUSHU = zhuShu;
    m.BINGSHI = QStringLiteral("病史") + name;
    m.MENZHENZHENDUAN = zhenDuan;
    m.BIANZHENGFENXI = zhongYi ? QStringLiteral("辨证") + name : QString();
    return dm()->ChuangJianMenZhenRiZhiMuBan(login, m);
}

QStringList muBanGuanHuMuBan()
{
    return clinictest::tablesOf({QStringLiteral("G_GERENDINGZHI_A3")});
}

} // namespace

// Visit-log template maintenance: only the owner's templates are listed,
// changed and deleted; search binds its text; create, save, delete, collect
// a visit log and the preview menu.
class TestMenZhenRiZhiMuBanGuanHu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onlyTheOwnerWrites_data();
    void onlyTheOwnerWrites();
    void listsOwnTemplatesOfEachKind();
    void searchBindsTheTypedText_data();
    void searchBindsTheTypedText();
    void createSaveAndDelete();
    void failedSaveIsAnError();
    void collectsAnExistingLog_data();
    void collectsAnExistingLog();
    void previewNestsByCategory();
    void mainWindowMenuOpensOneWindow();
    void fitsEveryScreen();

private:
    static TMenZhenRiZhiMuBanGuanHu* open(bool zhongYi)
    {
        auto* window = TMenZhenRiZhiMuBanGuanHu::XianShi(Glo_DangQianHuiHua, zhongYi, nullptr);
        QCoreApplication::processEvents();
        return window;
    }
    template <class T>
    static T* w(QWidget* window, const QString& name)
    {
        T* found = window->findChild<T*>(name);
        if (!found)
            qWarning("no widget %s", qPrintable(name));
        return found;
    }
    static QString tag(bool zhongYi) { return zhongYi ? QStringLiteral("ZY") : QStringLiteral("XY"); }
    static QTableView* list(QWidget* window, bool zhongYi)
    {
        return w<QTableView>(window, QStringLiteral("tableView_") + tag(zhongYi));
    }
    static QStringList listed(QWidget* window, bool zhongYi)
    {
        auto* model = qobject_cast<QSqlQueryModel*>(list(window, zhongYi)->model());
        QStringList out;
        for (int r = 0; model && r < model->rowCount(); ++r)
            out << model->record(r).value(QStringLiteral("MINGCHENG")).toString();
        return out;
    }
    static void type(QWidget* window, bool zhongYi, const QString& text)
    {
        auto* box = w<QLineEdit>(window, QStringLiteral("lineEdit_Query_") + tag(zhongYi));
        box->setText(text);
        emit box->textEdited(text);
    }
    static void close(QWidget* window)
    {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static int addLog(bool zhongYi, const QString& padding)
    {
        static int next = 500;
        TMenZhenRiZhiJiLu log;
        log.MENZHENJILUSN = ++next;
        log.SHUXIEZHESN = 2;
        log.BINGRENSN = 1001;
        log.MENZHENSHIJIAN = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
        log.SHUXIESHIJIAN = log.MENZHENSHIJIAN;
        log.SHIFOUZHONGYI = zhongYi;
        log.ZHUSHU = padding + QStringLiteral("头痛") + padding;
        log.BINGSHI = padding + QStringLiteral("三日") + padding;
        log.TIGEJIANCHA = padding + QStringLiteral("咽红") + padding;
        log.FUZHUJIANCHA = padding + QStringLiteral("血常规") + padding;
        log.BIANZHENGFENXI = zhongYi ? padding + QStringLiteral("风热") + padding : QString();
        log.MENZHENZHENDUAN = padding + QStringLiteral("感冒") + padding;
        log.MENZHENCHULI = padding + QStringLiteral("休息") + padding;
        log.MENZHENYIZHU = padding + QStringLiteral("多饮水") + padding;
        TDengLuHuiHua writer;
        writer.USERSN = 2;
        return dm()->BaoCunMenZhenRiZhi(writer, log, QString()) ? log.MENZHENJILUSN : -1;
    }

    RiZhiHuanJing* m_env = nullptr;
};

void TestMenZhenRiZhiMuBanGuanHu::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestMenZhenRiZhiMuBanGuanHu::init()
{
    m_env = new RiZhiHuanJing;
    QVERIFY(m_env->ok());
    QVERIFY(riZhiJiChuShuJu());
    // Operator 1: Western 1-5, TCM 6; operator 2: a shared and a private one.
    QVERIFY(muBanGuanHuTianJia(1, 1, false, QStringLiteral("感冒"), QStringLiteral("呼吸"), QStringLiteral("上感"),
                               QString(), false, QStringLiteral("发热"), QStringLiteral("上呼吸道感染")));
    QVERIFY(muBanGuanHuTianJia(2, 1, false, QStringLiteral("O'BRIEN 复诊"), QStringLiteral("呼吸"), QString(),
                               QString(), true));
    QVERIFY(muBanGuanHuTianJia(3, 1, false, QStringLiteral("折扣100%"), QString(), QString(), QStringLiteral("杂")));
    QVERIFY(muBanGuanHuTianJia(4, 1, false, QStringLiteral("A_B 体检"), QString(), QString(), QString(), false,
                               QStringLiteral("SELECT 空腹")));
    QVERIFY(muBanGuanHuTianJia(5, 1, false, QStringLiteral("胃痛"), QString(), QString(), QString(), false,
                               QStringLiteral("amoxicillin caps"), QStringLiteral("胃炎")));
    QVERIFY(muBanGuanHuTianJia(6, 1, true, QStringLiteral("中医感冒"), QStringLiteral("外感")));
    QVERIFY(muBanGuanHuTianJia(7, 2, false, QStringLiteral("他人共享"), QString(), QString(), QString(), true));
    QVERIFY(muBanGuanHuTianJia(8, 2, false, QStringLiteral("他人私有")));
}

void TestMenZhenRiZhiMuBanGuanHu::cleanup()
{
    delete m_env;
    m_env = nullptr;
    TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi({});
    QVERIFY(!Glo_MenZhenRiZhiMuBanGuanHu_ShiLi);
}

void TestMenZhenRiZhiMuBanGuanHu::onlyTheOwnerWrites_data()
{
    QTest::addColumn<int>("operatorSN");
    QTest::addColumn<int>("templateSN");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("own template") << 1 << 1 << "改名" << true;
    QTest::newRow("another's private template") << 1 << 8 << "改名" << false;
    QTest::newRow("another's shared template") << 1 << 7 << "改名" << false;
    QTest::newRow("own template by another") << 2 << 1 << "改名" << false;
    QTest::newRow("missing template") << 1 << 99 << "改名" << false;
    QTest::newRow("blank name") << 1 << 1 << "   " << false;
}

void TestMenZhenRiZhiMuBanGuanHu::onlyTheOwnerWrites()
{
    QFETCH(int, operatorSN);
    QFETCH(int, templateSN);
    QFETCH(QString, name);
    QFETCH(bool, allowed);
    TDengLuHuiHua login;
    login.USERSN = operatorSN;

    // Nobody files a template under another operator, nor one without a name.
    TMenZhenRiZhiMuBan m;
    m.LIUSHUISN = 50;
    m.USERSN = operatorSN == 1 ? 2 : 1;
    m.MINGCHENG = name;
    QVERIFY(!dm()->ChuangJianMenZhenRiZhiMuBan(login, m));

    // A change tries to move the template to the other kind and owner too.
    m.LIUSHUISN = templateSN;
    m.USERSN = 3;
    m.SHIFOUZHONGYI = true;
    m.GONGXIANG = true;
    m.ZHUSHU = QStringLiteral("改后");
    const QStringList before = muBanGuanHuMuBan();
    QCOMPARE(dm()->XiuGaiMenZhenRiZhiMuBan(login, m), allowed);
    if (allowed)
        QCOMPARE(rowsOf(QStringLiteral("SELECT USERSN, SHIFOUZHONGYI, GONGXIANG, MINGCHENG, ZHUSHU FROM"
                                       " G_GERENDINGZHI_A3 WHERE LIUSHUISN = %1")
                            .arg(templateSN)),
                 QStringList{QStringLiteral("1|false|true|改名|改后")});
    else
        QCOMPARE(muBanGuanHuMuBan(), before);

    const QStringList beforeDelete = muBanGuanHuMuBan();
    const bool deleteAllowed = allowed || (operatorSN == 1 && templateSN == 1);
    QCOMPARE(dm()->ShanChuMenZhenRiZhiMuBan(login, templateSN), deleteAllowed);
    if (deleteAllowed)
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = %1").arg(templateSN))
                     .toInt(),
                 0);
    else
        QCOMPARE(muBanGuanHuMuBan(), beforeDelete);
}

void TestMenZhenRiZhiMuBanGuanHu::listsOwnTemplatesOfEachKind()
{
    TMenZhenRiZhiMuBanGuanHu* window = open(false);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("我的门诊日志模板管护"));
    auto* tabs = w<QTabWidget>(window, QStringLiteral("tabWidget"));
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(tabs->tabText(0), QStringLiteral("西医门诊日志模板"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("中医门诊日志模板"));
    // Own Western ones by the three levels, then name (NULL levels first);
    // never another operator's, shared or not.
    QCOMPARE(listed(window, false), (QStringList{QStringLiteral("A_B 体检"), QStringLiteral("胃痛"),
                                                 QStringLiteral("折扣100%"), QStringLiteral("O'BRIEN 复诊"),
                                                 QStringLiteral("感冒")}));
    QCOMPARE(listed(window, true), QStringList{QStringLiteral("中医感冒")});
    // Row 0 fills the form; the shared column is a check box.
    QCOMPARE(w<QLineEdit>(window, QStringLiteral("lineEdit_XY_MingCheng"))->text(), QStringLiteral("A_B 体检"));
    QCOMPARE(w<QLineEdit>(window, QStringLiteral("lineEdit_XY_ZhuSu"))->text(), QStringLiteral("SELECT 空腹"));
    QCOMPARE(w<QPlainTextEdit>(window, QStringLiteral("plainTextEdit_ZY_BianZhengFenXi"))->toPlainText(),
             QStringLiteral("辨证中医感冒"));
    auto* shared = qobject_cast<TBiaoGeLieDaiLi*>(list(window, false)->itemDelegateForColumn(0));
    QVERIFY(shared);
    QCOMPARE(shared->XianShiLeiXing(), int(TBiaoGeLieDaiLi::ShiFou));
    QVERIFY(list(window, false)->isColumnHidden(6));
    QVERIFY(!list(window, false)->isColumnHidden(5));
    // Choosing another row refills the form.
    list(window, false)->selectRow(4);
    QCOMPARE(w<QLineEdit>(window, QStringLiteral("lineEdit_XY_MingCheng"))->text(), QStringLiteral("感冒"));
    QCOMPARE(w<QLineEdit>(window, QStringLiteral("lineEdit_XY_DaLei"))->text(), QStringLiteral("呼吸"));
    QCOMPARE(w<QLineEdit>(window, QStringLiteral("lineEdit_XY_MenZhenZhenDuan"))->text(),
             QStringLiteral("上呼吸道感染"));
    list(window, false)->selectRow(3);
    QVERIFY(w<QCheckBox>(window, QStringLiteral("checkBox_XY_GongXiang"))->isChecked());

    // Opened again for Chinese medicine: the same window, still on its tab.
    QCOMPARE(TMenZhenRiZhiMuBanGuanHu::XianShi(Glo_DangQianHuiHua, true, nullptr), window);
    QCOMPARE(tabs->currentIndex(), 0);
    close(window);
    QVERIFY(!Glo_MenZhenRiZhiMuBanGuanHu_ShiLi);
    // A new one opens on the kind asked for.
    window = open(true);
    QCOMPARE(w<QTabWidget>(window, QStringLiteral("tabWidget"))->currentIndex(), 1);
    close(window);
}

void TestMenZhenRiZhiMuBanGuanHu::searchBindsTheTypedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    const QStringList all{QStringLiteral("A_B 体检"), QStringLiteral("O'BRIEN 复诊"), QStringLiteral("感冒"),
                          QStringLiteral("折扣100%"), QStringLiteral("胃痛")};
    QTest::newRow("quote, upper-cased") << "o'brien" << QStringList{QStringLiteral("O'BRIEN 复诊")};
    QTest::newRow("percent") << "100%" << QStringList{QStringLiteral("折扣100%")};
    QTest::newRow("underscore") << "a_b" << QStringList{QStringLiteral("A_B 体检")};
    QTest::newRow("category level") << "杂" << QStringList{QStringLiteral("折扣100%")};
    QTest::newRow("chief complaint") << "发热" << QStringList{QStringLiteral("感冒")};
    QTest::newRow("diagnosis") << "胃炎" << QStringList{QStringLiteral("胃痛")};
    QTest::newRow("not the history") << "病史" << QStringList();
    QTest::newRow("stored in lower case") << "AMOXICILLIN" << QStringList{QStringLiteral("胃痛")};
    // SQL words are searched for as typed, never dropped.
    QTest::newRow("SQL word kept") << "select 空腹" << QStringList{QStringLiteral("A_B 体检")};
    QTest::newRow("only SQL words") << " DROP  delete " << QStringList();
    QTest::newRow("doubled SQL word") << "SELECTSELECT" << QStringList();
    QTest::newRow("blanks") << "   " << all;
    QTest::newRow("statement") << "'; DELETE FROM G_GERENDINGZHI_A3; --" << QStringList();
    QTest::newRow("very long") << QString(3000, QLatin1Char('Z')) << QStringList();
    QTest::newRow("another's template") << "他人" << QStringList();
}

void TestMenZhenRiZhiMuBanGuanHu::searchBindsTheTypedText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    TMenZhenRiZhiMuBanGuanHu* window = open(false);
    const QStringList before = muBanGuanHuMuBan();
    type(window, false, text);
    QStringList got = listed(window, false);
    got.sort();
    found.sort();
    QCOMPARE(got, found);
    QCOMPARE(muBanGuanHuMuBan(), before);
    // The other tab keeps its list.
    QCOMPARE(listed(window, true), QStringList{QStringLiteral("中医感冒")});
    close(window);
}

void TestMenZhenRiZhiMuBanGuanHu::createSaveAndDelete()
{
    TMenZhenRiZhiMuBanGuanHu* window = open(false);
    type(window, false, QStringLiteral("胃"));
    const QStringList before = muBanGuanHuMuBan();
    auto* create = w<QPushButton>(window, QStringLiteral("pushButton_ChuangJianMuBan_XY"));

    // Cancelled, or a name of blanks: nothing is written.
    {
        MuBanGuanHuXiaoXi boxes;
        shelltest::WenBenDaAn prompt({QString()});
        create->click();
        QCOMPARE(prompt.prompts, QStringList{RivaZedIre::T277_MoBanMingChengBiLu});
        QCOMPARE(boxes.texts, QStringList());
    }
    {
        MuBanGuanHuXiaoXi boxes;
        shelltest::WenBenDaAn prompt({QStringLiteral("   ")});
        create->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("error:") + RivaZedIre::T279_BiXuGeiMoBanMing});
    }
    QCOMPARE(muBanGuanHuMuBan(), before);

    // Created empty and shown alone, while the search box keeps its text.
    {
        MuBanGuanHuXiaoXi boxes;
        shelltest::WenBenDaAn prompt({QStringLiteral("  头痛  ")});
        create->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("info:") + RivaZedIre::T046_CaoZuoChengGong});
    }
    QCOMPARE(listed(window, false), QStringList{QStringLiteral("头痛")});
    QCOMPARE(w<QLineEdit>(window, QStringLiteral("lineEdit_Query_XY"))->text(), QStringLiteral("胃"));
    const int sn = Glo_DangQianJiLu(list(window, false)).value(QStringLiteral("LIUSHUISN")).toInt();
    QCOMPARE(rowsOf(QStringLiteral("SELECT USERSN, GONGXIANG, SHIFOUZHONGYI, MINGCHENG, COALESCE(DALEI, ''),"
                                   " COALESCE(ZHUSHU, '') FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = %1")
                        .arg(sn)),
             QStringList{QStringLiteral("1|false|false|头痛||")});

    // Filled in and saved: every text trimmed; key, owner and kind stay.
    const auto set = [window](const char* name, const QString& text) {
        if (auto* line = window->findChild<QLineEdit*>(QLatin1String(name)))
            line->setText(text);
        else
            w<QPlainTextEdit>(window, QLatin1String(name))->setPlainText(text);
    };
    set("lineEdit_XY_MingCheng", QStringLiteral(" 头痛 "));
    set("lineEdit_XY_DaLei", QStringLiteral(" 神经 "));
    set("lineEdit_XY_ZhongLei", QStringLiteral("头部"));
    set("lineEdit_XY_XiaoLei", QStringLiteral(" "));
    set("lineEdit_XY_ZhuSu", QStringLiteral(" 头痛两天 "));
    set("plainTextEdit_XY_BingShi", QStringLiteral("\n病史\n"));
    set("plainTextEdit_XY_TiGeJianCha", QStringLiteral(" 体格 "));
    set("plainTextEdit_XY_FuZhuJianCha", QStringLiteral(" 辅助 "));
    set("lineEdit_XY_MenZhenZhenDuan", QStringLiteral(" 偏头痛 "));
    set("plainTextEdit_XY_MenZhenChuLi", QStringLiteral(" 处理 "));
    set("plainTextEdit_XY_MenZhenYiZhu", QStringLiteral(" 医嘱 "));
    w<QCheckBox>(window, QStringLiteral("checkBox_XY_GongXiang"))->setChecked(true);
    exec(QStringLiteral("UPDATE G_GERENDINGZHI_A3 SET BIANZHENGFENXI = '旧' WHERE LIUSHUISN = %1").arg(sn));
    {
        MuBanGuanHuXiaoXi boxes;
        w<QPushButton>(window, QStringLiteral("pushButton_CunPan_XY"))->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("info:") + RivaZedIre::T046_CaoZuoChengGong});
    }
    QCOMPARE(rowsOf(QStringLiteral("SELECT LIUSHUISN, USERSN, GONGXIANG, SHIFOUZHONGYI, MINGCHENG, DALEI, ZHONGLEI,"
                                   " XIAOLEI, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, BIANZHENGFENXI,"
                                   " MENZHENZHENDUAN, MENZHENCHULI, MENZHENYIZHU FROM G_GERENDINGZHI_A3"
                                   " WHERE LIUSHUISN = %1")
                        .arg(sn)),
             QStringList{QStringLiteral("%1|1|true|false|头痛|神经|头部||头痛两天|病史|体格|辅助||偏头痛|处理|医嘱")
                             .arg(sn)});
    // The single-template view stays, refilled from the stored values.
    QCOMPARE(listed(window, false), QStringList{QStringLiteral("头痛")});
    QCOMPARE(w<QLineEdit>(window, QStringLiteral("lineEdit_XY_DaLei"))->text(), QStringLiteral("神经"));

    // A blank name is refused before anything is written.
    set("lineEdit_XY_MingCheng", QStringLiteral("  "));
    const QStringList saved = muBanGuanHuMuBan();
    {
        MuBanGuanHuXiaoXi boxes;
        w<QPushButton>(window, QStringLiteral("pushButton_CunPan_XY"))->click();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("error:") + RivaZedIre::T279_BiXuGeiMoBanMing});
    }
    QCOMPARE(muBanGuanHuMuBan(), saved);

    // Delete asks with the trimmed name; No keeps it, Yes deletes it and the
    // full list returns although the search box holds text.
    exec(QStringLiteral("UPDATE G_GERENDINGZHI_A3 SET MINGCHENG = '  头痛  ' WHERE LIUSHUISN = %1").arg(sn));
    {
        MuBanGuanHuXiaoXi boxes(QMessageBox::No);
        w<QAction>(window, QStringLiteral("action_XY_ShanChuMuBan"))->trigger();
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("question:") + RivaZedIre::T599_QueDingShanChuGaiMo.arg(QStringLiteral("头痛"))});
    }
    QCOMPARE(muBanGuanHuMuBan().size(), saved.size());
    {
        MuBanGuanHuXiaoXi boxes(QMessageBox::Yes);
        w<QAction>(window, QStringLiteral("action_XY_ShanChuMuBan"))->trigger();
        QCOMPARE(clinictest::nth(boxes.texts, -1), QStringLiteral("info:") + RivaZedIre::T046_CaoZuoChengGong);
    }
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = %1").arg(sn)).toInt(), 0);
    QCOMPARE(listed(window, false).size(), 5);

    // An empty list: save refuses with its message, delete does nothing.
    type(window, false, QStringLiteral("没有这个"));
    QCOMPARE(listed(window, false), QStringList());
    {
        MuBanGuanHuXiaoXi boxes;
        w<QPushButton>(window, QStringLiteral("pushButton_CunPan_XY"))->click();
        w<QAction>(window, QStringLiteral("action_XY_ShanChuMuBan"))->trigger();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("error:") + RivaZedIre::T280_DangQianLieBiaoZhongMei});
    }
    close(window);
}

void TestMenZhenRiZhiMuBanGuanHu::failedSaveIsAnError()
{
    TMenZhenRiZhiMuBanGuanHu* window = open(true);
    // Deleted on another workstation after it was listed.
    QVERIFY(exec(QStringLiteral("DELETE FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = 6")));
    w<QLineEdit>(window, QStringLiteral("lineEdit_ZY_ZhuSu"))->setText(QStringLiteral("改"));
    {
        MuBanGuanHuXiaoXi boxes;
        w<QPushButton>(window, QStringLiteral("pushButton_CunPan_ZY"))->click();
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("error:") + RivaZedIre::T047_CaoZuoShiBai),
                 qPrintable(clinictest::nth(boxes.texts, 0)));
    }
    QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = 6")).toInt(), 0);
    {
        MuBanGuanHuXiaoXi boxes;
        w<QAction>(window, QStringLiteral("action_ZY_ShanChuMuBan"))->trigger();
        QCOMPARE(clinictest::nth(boxes.texts, -1).left(6 + RivaZedIre::T047_CaoZuoShiBai.size()),
                 QStringLiteral("error:") + RivaZedIre::T047_CaoZuoShiBai);
    }
    close(window);
}

void TestMenZhenRiZhiMuBanGuanHu::collectsAnExistingLog_data()
{
    QTest::addColumn<bool>("tabZhongYi");
    QTest::addColumn<bool>("logZhongYi");
    QTest::newRow("Western log, Western tab") << false << false;
    QTest::newRow("TCM log, TCM tab") << true << true;
    QTest::newRow("TCM log, Western tab") << false << true;
    QTest::newRow("Western log, TCM tab") << true << false;
}

void TestMenZhenRiZhiMuBanGuanHu::collectsAnExistingLog()
{
    QFETCH(bool, tabZhongYi);
    QFETCH(bool, logZhongYi);
    const int log = addLog(logZhongYi, QStringLiteral("  "));
    QVERIFY(log > 0);
    QVariantList asked;
    int chosen = -1;
    TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi([&](QWidget*, TDengLuHuiHua* login, QVariant* values) {
        asked = {login ? login->USERSN : -9, values[0], values[1]};
        if (chosen <= 0)
            return 0;
        values[0] = chosen;
        return 1;
    });
    TMenZhenRiZhiMuBanGuanHu* window = open(tabZhongYi);
    QAction* collect = w<QAction>(window, QStringLiteral("action_") + tag(tabZhongYi)
                                              + QStringLiteral("_SouCangBingRenMenZhenRiZhi"));
    const QStringList before = muBanGuanHuMuBan();

    // Cancelled picker, or a log gone meanwhile: nothing, silently.
    for (int pick : {-1, 9999}) {
        chosen = pick;
        MuBanGuanHuXiaoXi boxes;
        shelltest::WenBenDaAn prompt({QStringLiteral("不该问")});
        collect->trigger();
        QCOMPARE(asked, (QVariantList{1, -1, -1}));
        QCOMPARE(boxes.texts, QStringList());
        QCOMPARE(prompt.prompts, QStringList());
    }
    QCOMPARE(muBanGuanHuMuBan(), before);

    chosen = log;
    MuBanGuanHuXiaoXi boxes;
    shelltest::WenBenDaAn prompt({QStringLiteral(" 收藏 ")});
    collect->trigger();
    if (tabZhongYi != logZhongYi) {
        // Refused before a name is asked.
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("error:")
                                          + (tabZhongYi ? RivaZedIre::T601_ZheLiShiZhongYiMen
                                                        : RivaZedIre::T600_ZheLiShiXiYiMen)});
        QCOMPARE(prompt.prompts, QStringList());
        QCOMPARE(muBanGuanHuMuBan(), before);
    } else {
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("info:") + RivaZedIre::T046_CaoZuoChengGong});
        QCOMPARE(listed(window, tabZhongYi), QStringList{QStringLiteral("收藏")});
        QCOMPARE(rowsOf(QStringLiteral("SELECT USERSN, GONGXIANG, SHIFOUZHONGYI, MINGCHENG, COALESCE(DALEI, ''),"
                                       " COALESCE(ZHONGLEI, ''), COALESCE(XIAOLEI, ''), ZHUSHU, BINGSHI, TIGEJIANCHA,"
                                       " FUZHUJIANCHA, COALESCE(BIANZHENGFENXI, ''), MENZHENZHENDUAN, MENZHENCHULI,"
                                       " MENZHENYIZHU FROM G_GERENDINGZHI_A3 WHERE MINGCHENG = '收藏'")),
                 QStringList{QStringLiteral("1|false|%1|收藏||||头痛|三日|咽红|血常规|%2|感冒|休息|多饮水")
                                 .arg(logZhongYi ? QStringLiteral("true") : QStringLiteral("false"),
                                      logZhongYi ? QStringLiteral("风热") : QString())});
        // The form shows it.
        QCOMPARE(w<QLineEdit>(window, QStringLiteral("lineEdit_") + tag(tabZhongYi) + QStringLiteral("_ZhuSu"))
                     ->text(),
                 QStringLiteral("头痛"));
    }
    close(window);
}

void TestMenZhenRiZhiMuBanGuanHu::previewNestsByCategory()
{
    QVERIFY(muBanGuanHuTianJia(9, 1, false, QStringLiteral("咳嗽"), QStringLiteral("呼吸"), QStringLiteral("上感")));
    TMenZhenRiZhiMuBanGuanHu* window = open(false);
    type(window, false, QStringLiteral("胃")); // not applied to the preview
    const QStringList before = muBanGuanHuMuBan();
    {
        CaiDanXuanZe menu(QStringLiteral("胃痛"));
        w<QPushButton>(window, QStringLiteral("pushButton_XiaoGuoCeShi_XY"))->click();
        QCOMPARE(menu.entries, (QStringList{QStringLiteral("A_B 体检"), QStringLiteral("胃痛"),
                                            QStringLiteral("杂/折扣100%"), QStringLiteral("呼吸/O'BRIEN 复诊"),
                                            QStringLiteral("呼吸/上感/咳嗽"), QStringLiteral("呼吸/上感/感冒")}));
    }
    // Choosing an entry does nothing.
    QCOMPARE(muBanGuanHuMuBan(), before);
    QCOMPARE(listed(window, false), QStringList{QStringLiteral("胃痛")});

    // The maintenance menu and the list's context menu: collect, delete;
    // collecting shows once the visit-log picker is installed.
    CaiDanXuanZe guanHu;
    w<QPushButton>(window, QStringLiteral("pushButton_MuBanGuanHu_XY"))->click();
    QCOMPARE(guanHu.entries, (QStringList{QStringLiteral("选择一个病人的门诊日志作为我的模板收藏"), QStringLiteral("-"),
                                          QStringLiteral("删除当前门诊日志模板")}));
    QAction* collect = w<QAction>(window, QStringLiteral("action_XY_SouCangBingRenMenZhenRiZhi"));
    QVERIFY(!collect->isVisible());
    TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant*) { return 0; });
    guanHu.entries.clear();
    emit list(window, false)->customContextMenuRequested(QPoint(5, 5));
    QCOMPARE(guanHu.entries.size(), 3);
    QVERIFY(collect->isVisible());
    close(window);
}

void TestMenZhenRiZhiMuBanGuanHu::mainWindowMenuOpensOneWindow()
{
    TZhuChuangKou main;
    Glo_ZhuChuangKou = &main;
    main.show();
    shelltest::JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
        auto* users = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
        users->setCurrentIndex(users->findText(QStringLiteral("(1)管理员")));
        dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_MiMa"))->clear();
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!shelltest::dingCengChuangKou<TYongHuDengLu>());
    QAction* action = main.findChild<QAction*>(QStringLiteral("action_WoDeMenZhenRiZhiGuanHu"));
    QVERIFY(action);
    QCOMPARE(action->text(), QStringLiteral("我的门诊日志模板管护"));
    action->trigger();
    auto* window = shelltest::dingCengChuangKou<TMenZhenRiZhiMuBanGuanHu>();
    QVERIFY(window);
    QCOMPARE(window->parentWidget(), &main);
    QCOMPARE(w<QTabWidget>(window, QStringLiteral("tabWidget"))->currentIndex(), 0);
    w<QTabWidget>(window, QStringLiteral("tabWidget"))->setCurrentIndex(1);
    action->trigger();
    QCOMPARE(Glo_MenZhenRiZhiMuBanGuanHu_ShiLi, window);
    QCOMPARE(w<QTabWidget>(window, QStringLiteral("tabWidget"))->currentIndex(), 1);
    w<QPushButton>(window, QStringLiteral("pushButton_TuiChu"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!Glo_MenZhenRiZhiMuBanGuanHu_ShiLi);
    Glo_ZhuChuangKou = nullptr;
}

void TestMenZhenRiZhiMuBanGuanHu::fitsEveryScreen()
{
    CLINIC_FIT_CHECK(QStringLiteral("TMenZhenRiZhiMuBanGuanHu"),
                     [] { return new TMenZhenRiZhiMuBanGuanHu(Glo_DangQianHuiHua, false, nullptr); });
}

QTEST_MAIN(TestMenZhenRiZhiMuBanGuanHu)
#include "tst_menzhenrizhimubanguanhu.moc"
