#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TKeShiHuaShuJuXiang.h"
#include "TShuJuKeShiHua.h"
#include "YuSheCaiDan.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>

// Receives preset entries the way the windows do: an invokable taking a bool.
class JieShouZhe : public QObject
{
    Q_OBJECT

public:
    QVariantList picked;
    Q_INVOKABLE void Cao_Xuan(bool)
    {
        if (auto* action = qobject_cast<QAction*>(sender()))
            picked << action->property(RivaZedIre::DongTaiShuXing1.constData());
    }
};

// Phrase presets, the preset menus and the window launchers.
class TestYuShe : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void presetSaveAndChange();
    void presetOfAnotherOperatorIsRefused_data();
    void presetOfAnotherOperatorIsRefused();
    void presetFailuresReturnFalse();

    void menuTree_data();
    void menuTree();
    void menuEntriesCarryNumbersAndCallTheReceiver();
    void menuBuilderIgnoresWhatItCannotUse();
    void presetMenuListsOwnPresetsUnderWindowEntry();
    void presetMenuStaysEmptyWhenQueryFails();

    void presetWindowNeedsItsLibrary();
    void presetWindowIsSingle();
    void windowEntryOpensPresetWindowOnItsSubject();
    void chartsLauncherOpensANewWindowEachCall();

private:
    static QVariant value(const QString& sql)
    {
        QSqlQuery q(dm()->LianJie());
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }
    static QString row(int liuShuiSN);
    // The menu as text: entries by caption, "---" for a separator,
    // sub-menus as name{...}.
    static QString tree(const QMenu* menu);
    // A query of literal rows (number, three categories, text), in this order.
    static QString rowsSql(const QStringList& rows);

    TDengLuHuiHua m_login;
    TDengLuHuiHua m_other;
};

void TestYuShe::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_login.USERSN = 7;
    m_other.USERSN = 8;
    Glo_DangQianHuiHua = &m_login;
}

void TestYuShe::cleanup()
{
    TYuSheCaiDan::SheZhiBingLiYuSheChuangKou({});
    const QWidgetList open = QApplication::topLevelWidgets();
    for (const QPointer<QWidget>& w : QList<QPointer<QWidget>>(open.cbegin(), open.cend()))
        delete w.data();
    TYuSheCaiDan::QingChuBingLiYuSheChuangKou();
}

void TestYuShe::cleanupTestCase()
{
    Glo_DangQianHuiHua = nullptr;
}

QString TestYuShe::row(int liuShuiSN)
{
    QSqlQuery q(dm()->LianJie());
    if (!q.exec(QStringLiteral("SELECT USERSN, GONGXIANG, JSM, DALEI, ZHONGLEI, XIAOLEI, DINGZHIKEMU, NEIRONG,"
                               " R_GUID, R_LASTMODIFYTIME FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = %1")
                    .arg(liuShuiSN))
        || !q.next())
        return QStringLiteral("(none)");
    QStringList out;
    for (int i = 0; i < 10; ++i)
        out << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
    return out.join(QLatin1Char('|'));
}

QString TestYuShe::tree(const QMenu* menu)
{
    QStringList parts;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            parts << QStringLiteral("---");
        else if (a->menu())
            parts << a->text() + QLatin1Char('{') + tree(a->menu()) + QLatin1Char('}');
        else
            parts << a->text();
    }
    return parts.join(QLatin1Char(' '));
}

QString TestYuShe::rowsSql(const QStringList& rows)
{
    QStringList selects;
    for (const QString& r : rows) {
        const QStringList v = r.split(QLatin1Char(','));
        selects << QStringLiteral("SELECT %1 AS LIUSHUISN, CAST('%2' AS VARCHAR(20)) AS DALEI, CAST('%3' AS VARCHAR(20))"
                                  " AS ZHONGLEI, CAST('%4' AS VARCHAR(20)) AS XIAOLEI, CAST('%5' AS VARCHAR(20)) AS"
                                  " NEIRONG FROM RDB$DATABASE")
                       .arg(v[0], v[1], v[2], v[3], v[4]);
    }
    return selects.join(QStringLiteral(" UNION ALL "));
}

// ---- presets ----

void TestYuShe::presetSaveAndChange()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QString subject = RivaZedIre::YuSheKeMu_CaoYaoYongFa;
    QVERIFY(dm()->BaoCunBingLiYuShe(m_login, true, 501, subject, QStringLiteral("A"), QStringLiteral("B"), QString(""),
                                    QStringLiteral("水煎服 O'Neil"), false));
    const QStringList created = row(501).split(QLatin1Char('|'));
    QCOMPARE(created.mid(0, 8).join(QLatin1Char('|')),
             QStringLiteral("7|false|NULL|A|B||%1|水煎服 O'Neil").arg(subject));
    QVERIFY(created.at(8) != QLatin1String("NULL"));
    QVERIFY(created.at(9) != QLatin1String("NULL"));

    // The change keeps subject, owner, search code and stamps.
    QVERIFY(dm()->BaoCunBingLiYuShe(m_login, false, 501, QStringLiteral("别的科目"), QString(""), QStringLiteral("C"),
                                    QStringLiteral("D"), QStringLiteral("冲服"), true));
    const QStringList changed = row(501).split(QLatin1Char('|'));
    QCOMPARE(changed.mid(0, 8).join(QLatin1Char('|')), QStringLiteral("7|true|NULL||C|D|%1|冲服").arg(subject));
    QCOMPARE(changed.mid(8), created.mid(8));

    QVERIFY(dm()->ShanChuBingLiYuShe(m_login, 501));
    QCOMPARE(row(501), QStringLiteral("(none)"));
}

void TestYuShe::presetOfAnotherOperatorIsRefused_data()
{
    QTest::addColumn<bool>("shared");
    QTest::newRow("private") << false;
    // Sharing lets others read a preset, not change it.
    QTest::newRow("shared") << true;
}

void TestYuShe::presetOfAnotherOperatorIsRefused()
{
    QFETCH(bool, shared);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(dm()->BaoCunBingLiYuShe(m_other, true, 601, QStringLiteral("病史主诉"), QStringLiteral("A"), QString(),
                                    QString(), QStringLiteral("头痛"), shared));
    const QString before = row(601);
    QVERIFY(!dm()->BaoCunBingLiYuShe(m_login, false, 601, QString(), QStringLiteral("X"), QString(), QString(),
                                     QStringLiteral("改了"), false));
    QVERIFY(!dm()->ShanChuBingLiYuShe(m_login, 601));
    QCOMPARE(row(601), before);
    QVERIFY(dm()->ShanChuBingLiYuShe(m_other, 601));
}

void TestYuShe::presetFailuresReturnFalse()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QVERIFY(!dm()->BaoCunBingLiYuShe(m_login, false, 999, QString(), QString(), QString(), QString(), QString(), false));
    QVERIFY(!dm()->ShanChuBingLiYuShe(m_login, 999));
    QVERIFY(dm()->BaoCunBingLiYuShe(m_login, true, 700, QStringLiteral("S"), QString(), QString(), QString(),
                                    QStringLiteral("一"), false));
    // The number is taken: the second insert fails and the first stays as it was.
    const QString before = row(700);
    QVERIFY(!dm()->BaoCunBingLiYuShe(m_login, true, 700, QStringLiteral("S"), QString(), QString(), QString(),
                                     QStringLiteral("二"), false));
    QCOMPARE(row(700), before);
    QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM G_GERENDINGZHI_A1")).toInt(), 1);
}

// ---- menus ----

void TestYuShe::menuTree_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first and second level, then first alone")
        << QStringList{"1,A,X,,p1", "2,A,,,p2"} << QStringLiteral("A{X{p1} p2}");
    QTest::newRow("no categories: directly in the menu") << QStringList{"1,,,,p1", "2,,,,p2"}
                                                         << QStringLiteral("p1 p2");
    QTest::newRow("a category that returns is a second sub-menu")
        << QStringList{"1,A,,,p1", "2,B,,,p2", "3,A,,,p3"} << QStringLiteral("A{p1} B{p2} A{p3}");
    QTest::newRow("three levels")
        << QStringList{"1,A,B,C,p1", "2,A,B,C,p2", "3,A,B,D,p3", "4,A,E,,p4", "5,A,B,,p5"}
        << QStringLiteral("A{B{C{p1 p2} D{p3}} E{p4} B{p5}}");
    QTest::newRow("third level emptied under the same second")
        << QStringList{"1,A,B,C,p1", "2,A,B,,p2"} << QStringLiteral("A{B{C{p1} p2}}");
    QTest::newRow("second level without a first") << QStringList{"1,,X,,p1", "2,,X,Y,p2", "3,,,,p3"}
                                                   << QStringLiteral("X{p1 Y{p2}} p3");
    QTest::newRow("third level alone") << QStringList{"1,,,Z,p1", "2,A,,Z,p2"} << QStringLiteral("Z{p1} A{Z{p2}}");
}

void TestYuShe::menuTree()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, expected);
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(rowsSql(rows)));
    JieShouZhe receiver;
    QMenu menu;
    TYuSheCaiDan::TianChongYuSheCaiDan(&receiver, &menu, &q, QByteArray(), nullptr, QByteArray(), QVariant(),
                                       QString(), QStringLiteral("LIUSHUISN"), QStringLiteral("DALEI"),
                                       QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI"),
                                       QStringLiteral("NEIRONG"));
    QCOMPARE(tree(&menu), expected);
}

void TestYuShe::menuEntriesCarryNumbersAndCallTheReceiver()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    JieShouZhe receiver;
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(rowsSql({"41,A,,,p1", "42,,,,p2"})));
    QMenu menu;
    TYuSheCaiDan::TianChongYuSheCaiDan(&receiver, &menu, &q, QByteArrayLiteral("Cao_Xuan( bool )"), &receiver,
                                       QByteArrayLiteral("Cao_Xuan(bool)"), QStringLiteral("head"),
                                       QStringLiteral("H"), QStringLiteral("LIUSHUISN"),
                                       QStringLiteral("DALEI"), QStringLiteral("ZHONGLEI"),
                                       QStringLiteral("XIAOLEI"), QStringLiteral("NEIRONG"));
    QCOMPARE(tree(&menu), QStringLiteral("H --- A{p1} p2"));
    menu.actions().at(0)->trigger();
    menu.actions().at(2)->menu()->actions().at(0)->trigger();
    menu.actions().at(3)->trigger();
    QCOMPARE(receiver.picked, (QVariantList{QStringLiteral("head"), 41, 42}));

    // Without a number column every entry carries 0; a slot the receiver
    // lacks leaves the entries unconnected.
    QVERIFY(q.exec(QStringLiteral("SELECT CAST('p' AS VARCHAR(5)) AS NEIRONG FROM RDB$DATABASE")));
    QMenu second;
    receiver.picked.clear();
    TYuSheCaiDan::TianChongYuSheCaiDan(&receiver, &second, &q, QByteArrayLiteral("Missing(bool)"), nullptr,
                                       QByteArray(), QVariant(), QString(), QStringLiteral("LIUSHUISN"),
                                       QStringLiteral("DALEI"), QStringLiteral("ZHONGLEI"),
                                       QStringLiteral("XIAOLEI"), QStringLiteral("NEIRONG"));
    QCOMPARE(tree(&second), QStringLiteral("p"));
    QCOMPARE(second.actions().at(0)->property(RivaZedIre::DongTaiShuXing1.constData()), QVariant(0));
    second.actions().at(0)->trigger();
    QVERIFY(receiver.picked.isEmpty());
}

void TestYuShe::menuBuilderIgnoresWhatItCannotUse()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    JieShouZhe receiver;
    QMenu menu;
    const auto fill = [&](QSqlQuery* q, QObject* r, QMenu* m) {
        TYuSheCaiDan::TianChongYuSheCaiDan(r, m, q, QByteArray(), &receiver, QByteArrayLiteral("Cao_Xuan(bool)"),
                                           QVariant(), QStringLiteral("H"), QStringLiteral("LIUSHUISN"),
                                           QStringLiteral("DALEI"), QStringLiteral("ZHONGLEI"),
                                           QStringLiteral("XIAOLEI"), QStringLiteral("NEIRONG"));
    };
    // No text column: not even the extra entry.
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT 1 AS LIUSHUISN FROM RDB$DATABASE")));
    fill(&q, &receiver, &menu);
    QSqlQuery inactive(dm()->LianJie());
    fill(&inactive, &receiver, &menu);
    QVERIFY(q.exec(rowsSql({"1,,,,p"})));
    fill(&q, nullptr, &menu);
    fill(nullptr, &receiver, &menu);
    fill(&q, &receiver, nullptr);
    QCOMPARE(tree(&menu), QString());
}

void TestYuShe::presetMenuListsOwnPresetsUnderWindowEntry()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    const QString subject = QStringLiteral("病史主诉");
    QVERIFY(dm()->BaoCunBingLiYuShe(m_login, true, 1, subject, QStringLiteral("A"), QStringLiteral("X"), QString(),
                                    QStringLiteral("p1"), false));
    QVERIFY(dm()->BaoCunBingLiYuShe(m_login, true, 2, subject, QStringLiteral("A"), QString(), QString(),
                                    QStringLiteral("p2"), false));
    QVERIFY(dm()->BaoCunBingLiYuShe(m_login, true, 3, subject, QString(), QString(), QString(), QStringLiteral("p3"),
                                    false));
    // Another subject and another operator's shared preset stay out.
    QVERIFY(dm()->BaoCunBingLiYuShe(m_login, true, 4, QStringLiteral("病史记录"), QString(), QString(), QString(),
                                    QStringLiteral("other subject"), false));
    QVERIFY(dm()->BaoCunBingLiYuShe(m_other, true, 5, subject, QString(), QString(), QString(),
                                    QStringLiteral("other operator"), true));

    JieShouZhe receiver;
    QMenu menu;
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(m_login, &receiver, &menu, subject, QByteArrayLiteral("Cao_Xuan(bool)"),
                                           true);
    const QString entry = RivaZedIre::T170_XiuGaiWoDeYuShe.arg(subject);
    QCOMPARE(entry, QStringLiteral("修改我的 < 病史主诉 > 预设内容"));
    QCOMPARE(tree(&menu), entry + QStringLiteral(" --- A{X{p1} p2} p3"));
    QCOMPARE(menu.actions().at(0)->property(RivaZedIre::DongTaiShuXing1.constData()).toString(), subject);
    menu.actions().at(3)->trigger();
    QCOMPARE(receiver.picked, QVariantList{3});

    QMenu plain;
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(m_login, &receiver, &plain, subject, QByteArrayLiteral("Cao_Xuan(bool)"),
                                           false);
    QCOMPARE(tree(&plain), QStringLiteral("A{X{p1} p2} p3"));

    QMenu none, noneWithEntry;
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(m_login, &receiver, &none, QStringLiteral("无"), QByteArray(), false);
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(m_login, &receiver, &noneWithEntry, QStringLiteral("无"), QByteArray(), true);
    QCOMPARE(tree(&none), QString());
    QCOMPARE(tree(&noneWithEntry), RivaZedIre::T170_XiuGaiWoDeYuShe.arg(QStringLiteral("无")) + QStringLiteral(" ---"));
}

void TestYuShe::presetMenuStaysEmptyWhenQueryFails()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    dm()->GuanBiShuJuKu();
    JieShouZhe receiver;
    QMenu menu;
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(m_login, &receiver, &menu, QStringLiteral("病史主诉"), QByteArray(), true);
    QCOMPARE(tree(&menu), QString());
}

// ---- launchers ----

void TestYuShe::presetWindowNeedsItsLibrary()
{
    QVERIFY(!TYuSheCaiDan::XianShiBingLiYuShe(nullptr, &m_login, QStringLiteral("病史主诉")));
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestYuShe::presetWindowIsSingle()
{
    QStringList made;
    TYuSheCaiDan::SheZhiBingLiYuSheChuangKou([&](TDengLuHuiHua* login, const QString& subject, QWidget* parent) {
        made << subject;
        auto* w = new QWidget(parent);
        w->setProperty("login", QVariant::fromValue<void*>(login));
        return w;
    });
    QVERIFY(TYuSheCaiDan::XianShiBingLiYuShe(nullptr, &m_login, QStringLiteral("一")));
    QVERIFY(TYuSheCaiDan::XianShiBingLiYuShe(nullptr, &m_other, QStringLiteral("二")));
    QCOMPARE(made, QStringList{QStringLiteral("一")});
    const QWidgetList open = QApplication::topLevelWidgets();
    QCOMPARE(open.size(), 1);
    QVERIFY(open.at(0)->isVisible());
    QCOMPARE(open.at(0)->property("login").value<void*>(), static_cast<void*>(&m_login));

    // The window is gone once closed and deleted: the next call makes a new one.
    delete open.at(0);
    TYuSheCaiDan::QingChuBingLiYuSheChuangKou();
    QVERIFY(TYuSheCaiDan::XianShiBingLiYuShe(nullptr, &m_login, QStringLiteral("三")));
    QCOMPARE(made, (QStringList{QStringLiteral("一"), QStringLiteral("三")}));
}

void TestYuShe::windowEntryOpensPresetWindowOnItsSubject()
{
    clinictest::ModuleDatabase db;
    QVERIFY(db.isConnected());
    QStringList subjects;
    QList<TDengLuHuiHua*> logins;
    TYuSheCaiDan::SheZhiBingLiYuSheChuangKou([&](TDengLuHuiHua* login, const QString& subject, QWidget* parent) {
        subjects << subject;
        logins << login;
        return new QWidget(parent);
    });
    JieShouZhe receiver;
    QMenu menu;
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(m_login, &receiver, &menu, QStringLiteral("西医诊断"), QByteArray(), true);
    menu.actions().at(0)->trigger();
    QCOMPARE(subjects, QStringList{QStringLiteral("西医诊断")});
    QCOMPARE(logins, QList<TDengLuHuiHua*>{Glo_DangQianHuiHua});
    // Called other than by an action, the slot does nothing.
    TYuSheCaiDan::ShiLi()->Cao_BingLiYuShe_Action_Slot(false);
    QCOMPARE(subjects.size(), 1);
    QVERIFY(TYuSheCaiDan::ShiLi()->metaObject()->indexOfSlot("Cao_BingLiYuShe_Action_Slot(bool)") >= 0);
}

void TestYuShe::chartsLauncherOpensANewWindowEachCall()
{
    const TKeShiHuaShuJuLieBiao points{{1, 2, QStringLiteral("a")}, {2, 3, QStringLiteral("b")}};
    TShuJuKeShiHua::XianShiShuJuKeShiHua(&m_login, QStringLiteral("柱状图"), QStringLiteral("标题"), points,
                                         nullptr, nullptr);
    TShuJuKeShiHua::XianShiShuJuKeShiHua(&m_login, QStringLiteral("折线图"), QStringLiteral("标题"), points,
                                         &points, nullptr);
    int charts = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TShuJuKeShiHua*>(w)) {
            ++charts;
            QVERIFY(w->isVisible());
        }
    }
    QCOMPARE(charts, 2);
}

QTEST_MAIN(TestYuShe)
#include "tst_yushe.moc"
