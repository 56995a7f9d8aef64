#include "Glo_ChangLiang.h"
#include "Glo_FanYi.h"
#include "RivaZedIre.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <QProcess>
#include <QTranslator>

// The translation files compiled into the program and the loader that
// installs them; the string table filled through them.
class TestFanYi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void zhuangZaiFanYi_data();
    void zhuangZaiFanYi();
    void skipsMissingAndBrokenFiles();
    void traditionalTexts();
    void simplifiedTextsEqualSources();
    void everyTextHasItsTraditionalRendering();
    void shownFormFollowsTheScript_data();
    void shownFormFollowsTheScript();

private:
    QList<QTranslator*> m_installed;
    QStringList m_sources; // the program's own texts, as the string table asks for them
};

namespace {

const char* const Context = "RivaZedIre";

// Answers nothing and notes every text of the string table it is asked for.
class SourceRecorder : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, Context) == 0)
            sources.append(QString::fromUtf8(sourceText));
        return {};
    }
    mutable QStringList sources;
};

// What a rendering must leave alone: everything but the Han characters.
QString withoutHan(const QString& text)
{
    QString rest;
    const QList<uint> codePoints = text.toUcs4();
    for (const uint c : codePoints) {
        const char32_t codePoint = c;
        if (QChar::script(codePoint) != QChar::Script_Han)
            rest += QString::fromUcs4(&codePoint, 1);
    }
    return rest;
}

// OpenCC's plain Taiwan-standard rendering, one text at a time in one run.
QStringList openccTraditional(const QStringList& texts)
{
    const QString mark = QStringLiteral("\n\u241E\n");
    QProcess opencc;
    opencc.start(QStringLiteral("opencc"), {QStringLiteral("-c"), QStringLiteral("s2tw.json")});
    if (!opencc.waitForStarted())
        return {};
    opencc.write((texts.join(mark) + mark).toUtf8());
    opencc.closeWriteChannel();
    opencc.waitForFinished(-1);
    QStringList out = QString::fromUtf8(opencc.readAllStandardOutput()).split(mark);
    out.removeLast();
    return out;
}

QString fileName(const QTranslator* translator)
{
    return QFileInfo(translator->filePath()).fileName();
}

} // namespace

void TestFanYi::initTestCase()
{
    SourceRecorder recorder;
    QVERIFY(QCoreApplication::installTranslator(&recorder));
    RivaZedIre::ChuShiHua();
    QCoreApplication::removeTranslator(&recorder);
    m_sources = recorder.sources;
    QVERIFY(m_sources.contains(QStringLiteral("提示")));
}

void TestFanYi::cleanup()
{
    qDeleteAll(m_installed);
    m_installed.clear();
}

void TestFanYi::zhuangZaiFanYi_data()
{
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("qtBase");
    QTest::addColumn<QString>("qtMultimedia");

    // The report engine's and xmlpatterns' catalogs are not shipped and are skipped.
    QTest::newRow("simplified") << true << QStringList{QStringLiteral("qt_zh_2052.qm")}
                                << QStringLiteral("恢复默认值")
                                << QStringLiteral("CameraFocus 由 Camera 提供");
    QTest::newRow("traditional")
        << false
        << QStringList{QStringLiteral("qtbase_zh_1028.qm"), QStringLiteral("qt_zh_1028.qm"),
                       QStringLiteral("qtmultimedia_zh_1028.qm"), QStringLiteral("app_zh_1028.qm")}
        << QStringLiteral("還原到預設值") << QStringLiteral("CameraFocus 由相機提供");
}

void TestFanYi::zhuangZaiFanYi()
{
    QFETCH(bool, simplified);
    QFETCH(QStringList, files);
    QFETCH(QString, qtBase);
    QFETCH(QString, qtMultimedia);

    m_installed = Glo_ZhuangZaiFanYi(simplified);
    QStringList loaded;
    for (const QTranslator* translator : std::as_const(m_installed)) {
        loaded << fileName(translator);
        QCOMPARE(QFileInfo(translator->filePath()).path(), Glo_ZiYuanGen + Glo_ZiYuanMuLu_YuYan);
    }
    QCOMPARE(loaded, files);

    // Qt's own texts: the catalogs hold what they stand for, not references
    // to module files that are not there.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Restore Defaults"), qtBase);
    QCOMPARE(QCoreApplication::translate("QMultimediaDeclarativeModule",
                                         "CameraFocus is provided by Camera"),
             qtMultimedia);
}

void TestFanYi::skipsMissingAndBrokenFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString langDir = Glo_ZiYuanGen + Glo_ZiYuanMuLu_YuYan + QLatin1Char('/');
    QVERIFY(QFile::copy(langDir + QStringLiteral("qtmultimedia_zh_1028.qm"), dir.filePath("a.qm")));
    QVERIFY(QFile::copy(langDir + QStringLiteral("qtbase_zh_1028.qm"), dir.filePath("b.qm")));
    // A near name of a missing file: Qt's own search would take it instead.
    QVERIFY(QFile::copy(langDir + QStringLiteral("app_zh_1028.qm"), dir.filePath("app_zh.qm")));
    QFile broken(dir.filePath("broken.qm"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a translation file");
    broken.close();

    m_installed = Glo_ZhuangZaiFanYiWenJian(
        dir.path(), {QStringLiteral("a.qm"), QStringLiteral("missing.qm"), QStringLiteral("broken.qm"),
                     QStringLiteral("app_zh_2052.qm"), QStringLiteral("b.qm")});
    QStringList loaded;
    for (const QTranslator* translator : std::as_const(m_installed))
        loaded << fileName(translator);
    QCOMPARE(loaded, (QStringList{QStringLiteral("a.qm"), QStringLiteral("b.qm")}));
}

void TestFanYi::traditionalTexts()
{
    m_installed = Glo_ZhuangZaiFanYi(false);
    RivaZedIre::ChuShiHua();

    const struct {
        const QString& member;
        QString expected;
    } cases[] = {
        {RivaZedIre::T010_TiShi, QStringLiteral("提示")},
        {RivaZedIre::T045_YiJingYunXingBuNeng,
         QStringLiteral("%1 已經運行,不能重複啟動。\n\n你可以在任務欄切換顯示正在運行中的本程序!")},
        {RivaZedIre::T051_QingXianGuanBiSuoYou,
         QStringLiteral("請先關閉所有已打開的子窗口模塊，再註銷登錄!")},
        // OpenCC alone would write 審籤 and 碼錶 here.
        {RivaZedIre::T240_MenZhenRiZhiShenQian,
         QStringLiteral("門診日誌審簽失敗,可能已刪除或被他人審簽!")},
        {RivaZedIre::T489_XiangMuXuYaoLuRu, QStringLiteral("項目需要錄入每次掃碼表示的數量")},
        {RivaZedIre::T282_XiYiMenZhenRiZhi, QStringLiteral("西醫門診日誌")},
        {RivaZedIre::T580_BingQie, QStringLiteral(" 並且 ")},
        {RivaZedIre::T586_JieYuZhiZhiJian, QStringLiteral(" 介於 %1 至 %2 之間 ")},
        {RivaZedIre::T001_HtmlHeadBodyP,
         QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-family:'Microsoft "
                        "YaHei UI'; font-size:20pt; font-weight:696; color:#3366cc;\">%1</span></p>"
                        "</body></html>")},
        // The single-instance key is the same in both scripts.
        {RivaZedIre::T044_QuelmorantQtDovrak, QStringLiteral("quelmorant_qt_dovrak")},
        // Stored words stay Simplified, also where a label of the same text is translated.
        {RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi, QStringLiteral("西医门诊日志")},
        {RivaZedIre::FuKuanA2_YinXingKa, QStringLiteral("银行卡")},
        {RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, QStringLiteral("门诊收费单")},
        {RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou, QStringLiteral("前台收费抵扣")},
    };
    for (const auto& c : cases)
        QCOMPARE(c.member, c.expected);
}

void TestFanYi::simplifiedTextsEqualSources()
{
    m_installed = Glo_ZhuangZaiFanYi(true);
    RivaZedIre::ChuShiHua();

    QStringList changed;
    for (const QString& source : std::as_const(m_sources)) {
        if (QCoreApplication::translate(Context, source.toUtf8().constData()) != source)
            changed << source;
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1Char('\n'))));
    QCOMPARE(RivaZedIre::T051_QingXianGuanBiSuoYou,
             QStringLiteral("请先关闭所有已打开的子窗口模块，再注销登录!"));
    QCOMPARE(RivaZedIre::T282_XiYiMenZhenRiZhi, QStringLiteral("西医门诊日志"));
}

// A text added to the string table must reach the Traditional translation,
// unless it reads the same in both scripts; and only Han characters may change.
void TestFanYi::everyTextHasItsTraditionalRendering()
{
    const QStringList opencc = openccTraditional(m_sources);
    QVERIFY2(opencc.size() == m_sources.size(), "opencc did not render the texts");

    m_installed = Glo_ZhuangZaiFanYi(false);
    const QTranslator* app = nullptr;
    for (const QTranslator* translator : std::as_const(m_installed)) {
        if (fileName(translator) == QLatin1String("app_zh_1028.qm"))
            app = translator;
    }
    QVERIFY(app);

    QStringList faults;
    for (qsizetype i = 0; i < m_sources.size(); ++i) {
        const QString& source = m_sources.at(i);
        const QByteArray utf8 = source.toUtf8();
        const QString shown = QCoreApplication::translate(Context, utf8.constData());
        if (opencc.at(i) == source) {
            if (shown != source)
                faults << QStringLiteral("translated although the same: ") + source;
        } else if (app->translate(Context, utf8.constData()).isEmpty()) {
            faults << QStringLiteral("no translation: ") + source;
        } else if (shown == source || withoutHan(shown) != withoutHan(source)) {
            faults << QStringLiteral("bad translation: ") + source + QStringLiteral(" -> ") + shown;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFanYi::shownFormFollowsTheScript_data()
{
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    // A stored word by its translation; any other text converted: a word the
    // vocabulary does not list, text typed on a workstation of the other script.
    QTest::newRow("traditional: vocabulary") << false << "无第三方支付" << "無第三方支付";
    QTest::newRow("traditional: a catalogue name") << false << "阿莫西林胶囊" << "阿莫西林膠囊";
    QTest::newRow("traditional: the clinic's own phrase") << false << "界面需支持扫码" << "界面需支援掃碼";
    QTest::newRow("traditional: typed in Traditional") << false << "硬膠囊劑 總計" << "硬膠囊劑 總計";
    QTest::newRow("traditional: no Han character") << false << "12.50 mg (A-1)" << "12.50 mg (A-1)";
    QTest::newRow("simplified: typed in Traditional") << true << "中藥 硬膠囊劑 總計 41歲" << "中药 硬胶囊剂 总计 41岁";
    QTest::newRow("simplified: vocabulary") << true << "预付费抵扣" << "预付费抵扣";
    QTest::newRow("simplified: empty") << true << "" << "";
}

void TestFanYi::shownFormFollowsTheScript()
{
    QFETCH(bool, simplified);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    m_installed = Glo_ZhuangZaiFanYi(simplified);
    QCOMPARE(RivaZedIre::XianShi(stored), shown);
    QCOMPARE(RivaZedIre::XianShi(QStringList{stored, stored}), (QStringList{shown, shown}));
    // Asked again (from what was kept), the same.
    QCOMPARE(RivaZedIre::XianShi(stored), shown);
}

QTEST_GUILESS_MAIN(TestFanYi)
#include "tst_fanyi.moc"
