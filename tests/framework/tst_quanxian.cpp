#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"

#include <QHash>
#include <QTest>
#include <QTimer>
#include <QMessageBox>

using Grants = QList<TQuanXianXiang>;
Q_DECLARE_METATYPE(Grants)

// The login record, the rights check and operator passwords.
class TestQuanXian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void rights_data();
    void rights();
    void noRightMessage();
    void refusalShowsErrorBox();
    void reloginReplacesRights();
    void unitBrackets_data();
    void unitBrackets();
    void oneBracketSavedLoadsAsNone();

    void passwordVerifies_data();
    void passwordVerifies();
    void hashIsSaltedAndHidesPassword();
    void unreadableStoredTextsAcceptNothing_data();
    void unreadableStoredTextsAcceptNothing();
};

namespace {
TQuanXianXiang grant(int code, bool granted, const QString& name = QString())
{
    TQuanXianXiang item;
    item.QUANXIANSN = code;
    item.SHIFOUSHOUQUAN = granted;
    item.QUANXIANMINGCHENG = name;
    return item;
}

void fill(TDengLuHuiHua& login, bool control, const Grants& grants)
{
    login.XiTongCanShu.QIYONGQUANXIANKONGZHI = control;
    login.QingKongQuanXian();
    for (const TQuanXianXiang& g : grants)
        login.TianJiaQuanXian(g);
}
} // namespace

void TestQuanXian::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestQuanXian::rights_data()
{
    QTest::addColumn<bool>("control");
    QTest::addColumn<Grants>("grants");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("control off, no grants") << false << Grants{} << 10010 << true;
    QTest::newRow("control off, refused grant") << false << Grants{grant(10010, false)} << 10010 << true;
    QTest::newRow("control on, no grants") << true << Grants{} << 10010 << false;
    QTest::newRow("control on, granted") << true << Grants{grant(10010, true)} << 10010 << true;
    QTest::newRow("control on, grant false") << true << Grants{grant(10010, false)} << 10010 << false;
    QTest::newRow("control on, absent code") << true << Grants{grant(10010, true)} << 13020 << false;
    QTest::newRow("later grant wins: on") << true << Grants{grant(12001, false), grant(12001, true)} << 12001 << true;
    QTest::newRow("later grant wins: off") << true << Grants{grant(12001, true), grant(12001, false)} << 12001 << false;
}

void TestQuanXian::rights()
{
    QFETCH(bool, control);
    QFETCH(Grants, grants);
    QFETCH(int, code);
    QFETCH(bool, allowed);

    TDengLuHuiHua login;
    fill(login, control, grants);
    QCOMPARE(Glo_YouQuanXian(&login, code), allowed);
    // Granted actions pass the checking helper without a message box.
    if (allowed)
        QVERIFY(Glo_JianChaQuanXian(&login, code));
}

void TestQuanXian::noRightMessage()
{
    TDengLuHuiHua login;
    fill(login, true, {grant(11005, false, QStringLiteral("划价收费"))});
    QCOMPARE(Glo_WuQuanXianTiShi(&login, 11005),
             QStringLiteral("你没有执行 < 划价收费 > 的授权,请联系管理员获取该操作权限"));
    QCOMPARE(Glo_WuQuanXianTiShi(&login, 13020),
             QStringLiteral("你没有执行 <  > 的授权,请联系管理员获取该操作权限"));
}

void TestQuanXian::refusalShowsErrorBox()
{
    TDengLuHuiHua login;
    fill(login, true, {grant(11005, false, QStringLiteral("划价收费"))});

    QString shownText;
    QString shownTitle;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shownText = box->text();
        shownTitle = box->windowTitle();
        shownIcon = box->icon();
        box->accept();
    });
    QVERIFY(!Glo_JianChaQuanXian(&login, 11005));
    QCOMPARE(shownText, Glo_WuQuanXianTiShi(&login, 11005));
    QCOMPARE(shownTitle, RivaZedIre::T010_TiShi);
    QCOMPARE(shownIcon, QMessageBox::Critical);
}

void TestQuanXian::reloginReplacesRights()
{
    TDengLuHuiHua login;
    QVERIFY(login.YongHuQuanXian);
    QVERIFY(login.YongHuQuanXian->isEmpty());
    QCOMPARE(login.USERSN, 0);
    QVERIFY(!login.XiTongCanShu.QIYONGQUANXIANKONGZHI);

    fill(login, true, {grant(10010, true), grant(10020, true)});
    fill(login, true, {grant(10030, true)});
    QCOMPARE(login.YongHuQuanXian->size(), 1);
    QVERIFY(!Glo_YouQuanXian(&login, 10010));
    QVERIFY(Glo_YouQuanXian(&login, 10030));
}

void TestQuanXian::unitBrackets_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    QTest::newRow("two") << "()" << "(" << ")";
    QTest::newRow("Chinese, padded") << " 【】 " << "【" << "】";
    QTest::newRow("three: only two count") << "[]x" << "[" << "]";
    QTest::newRow("one: none") << "(" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestQuanXian::unitBrackets()
{
    QFETCH(QString, stored);
    QFETCH(QString, before);
    QFETCH(QString, after);

    TXiTongCanShu rules;
    rules.SheZhiDanWeiKuoHao(stored);
    QCOMPARE(rules.DanWeiKuoHaoQian, before);
    QCOMPARE(rules.DanWeiKuoHaoHou, after);
    QCOMPARE(rules.DanWeiKuoHao(), before + after);
}

void TestQuanXian::oneBracketSavedLoadsAsNone()
{
    TXiTongCanShu rules;
    rules.DanWeiKuoHaoQian = QStringLiteral("(");
    const QString stored = rules.DanWeiKuoHao();
    QCOMPARE(stored, QStringLiteral("("));

    TXiTongCanShu loaded;
    loaded.DanWeiKuoHaoHou = QStringLiteral(")");
    loaded.SheZhiDanWeiKuoHao(stored);
    QVERIFY(loaded.DanWeiKuoHaoQian.isEmpty());
    QVERIFY(loaded.DanWeiKuoHaoHou.isEmpty());
}

void TestQuanXian::passwordVerifies_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("right") << "abc123" << "abc123" << true;
    QTest::newRow("wrong") << "abc123" << "abc124" << false;
    QTest::newRow("case matters") << "Abc123" << "abc123" << false;
    QTest::newRow("prefix") << "abc123" << "abc12" << false;
    QTest::newRow("empty typed") << "abc123" << "" << false;
    QTest::newRow("Chinese") << "门诊密码" << "门诊密码" << true;
    QTest::newRow("Chinese wrong") << "门诊密码" << "门诊密吗" << false;
    QTest::newRow("no password set") << "" << "" << true;
    QTest::newRow("no password set, typed one") << "" << "x" << false;
}

void TestQuanXian::passwordVerifies()
{
    QFETCH(QString, password);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);

    // Rows of one password share its hash (each takes a deliberate while).
    static QHash<QString, QString> hashes;
    if (!hashes.contains(password))
        hashes.insert(password, Glo_HunXiaoBianMa(password));
    const QString stored = hashes.value(password);
    QCOMPARE(stored.isEmpty(), password.isEmpty());
    QVERIFY(stored.size() <= Glo_MiMaCunChuChangDu);
    QCOMPARE(Glo_HunXiaoYanZheng(typed, stored), accepted);
    // The data module reads the column trimmed; blanks around it change nothing.
    QCOMPARE(Glo_HunXiaoYanZheng(typed, QLatin1Char(' ') + stored + QLatin1Char(' ')), accepted);
}

void TestQuanXian::hashIsSaltedAndHidesPassword()
{
    const QString password = QStringLiteral("s3cret!");
    const QString a = Glo_HunXiaoBianMa(password);
    const QString b = Glo_HunXiaoBianMa(password);
    QVERIFY(a != b);
    QVERIFY(Glo_HunXiaoYanZheng(password, a));
    QVERIFY(Glo_HunXiaoYanZheng(password, b));

    for (const QString& stored : {a, b}) {
        QVERIFY(!stored.contains(password));
        const QString encoded = QString::fromLatin1(password.toUtf8().toBase64(QByteArray::OmitTrailingEquals));
        QVERIFY(!stored.contains(encoded));
    }

    // Hashes made by other PBKDF2-HMAC-SHA256 tools (Python's hashlib) verify:
    // the function is the standard one, and the work factor is read from the text.
    QVERIFY(Glo_HunXiaoYanZheng(QStringLiteral("abc123"),
        QStringLiteral("pbkdf2_sha256$1000$c2FsdHNhbHQ$HndXDjOftGydXpmco5jFxMb46SXJjjd56uMCm54F/bU=")));
    QVERIFY(Glo_HunXiaoYanZheng(QStringLiteral("门诊2024"),
        QStringLiteral("pbkdf2_sha256$2000$WmhvbmdXZW4$Ysg+34QnTR+tGfgg14oFdwNRKzWX3q3ZNoYf2mQBb64=")));
    // New hashes use a slow work factor.
    QVERIFY(a.section(QLatin1Char('$'), 1, 1).toInt() >= 600000);
}

void TestQuanXian::unreadableStoredTextsAcceptNothing_data()
{
    QTest::addColumn<QString>("stored");

    const QString good = QStringLiteral("pbkdf2_sha256$1000$c2FsdHNhbHQ$HndXDjOftGydXpmco5jFxMb46SXJjjd56uMCm54F/bU=");
    QTest::newRow("clear text") << "abc123";
    QTest::newRow("Base64 of the clear text") << QString::fromLatin1(QByteArray("abc123").toBase64());
    QTest::newRow("other scheme") << QString(good).replace(QLatin1String("sha256"), QLatin1String("sha1"));
    QTest::newRow("no iterations") << QString(good).replace(QLatin1String("$1000$"), QLatin1String("$0$"));
    QTest::newRow("absurd iterations") << QString(good).replace(QLatin1String("$1000$"), QLatin1String("$2000000000$"));
    QTest::newRow("empty salt") << QString(good).replace(QLatin1String("c2FsdHNhbHQ"), QString());
    QTest::newRow("short hash") << good.left(good.size() - 8);
    QTest::newRow("not Base64") << QString(good).replace(QLatin1Char('/'), QLatin1Char('*'));
    QTest::newRow("extra field") << good + QStringLiteral("$x");
    QTest::newRow("lock mark") << "!";
}

void TestQuanXian::unreadableStoredTextsAcceptNothing()
{
    QFETCH(QString, stored);
    QVERIFY(!Glo_HunXiaoYanZheng(QStringLiteral("abc123"), stored));
    QVERIFY(!Glo_HunXiaoYanZheng(QString(), stored));
}

QTEST_MAIN(TestQuanXian)
#include "tst_quanxian.moc"
