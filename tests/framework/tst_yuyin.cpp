#include "Glo_ChangLiang.h"
#include "TMediaDataModule.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtMultimedia/QAudioDecoder>
#include <QtMultimedia/QMediaPlayer>
#include <QTemporaryDir>
#include <QtTextToSpeech/QTextToSpeech>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QSignalSpy>

// Voice calling with the clips built into ":/yuyin" and the speech engine.
// There is no audio device here: what matters is what the player is given and
// that the calls come back cleanly.
class tst_YuYin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyClipIsBuiltIn();
    void joinsClipsInOrder_data();
    void joinsClipsInOrder();
    void joinedClipsDecodeWhole();
    void playerGetsTheAnnouncement();
    void blankTextLeavesTheRunningAnnouncement();
    void missingClipSilencesClips_data();
    void missingClipSilencesClips();
    void speechWithoutAudioDevice();
    void processWideModule();

private:
    static QString clipFolder() { return QDir(Glo_ZiYuanGen).absoluteFilePath(Glo_ZiYuanMuLu_YuYin); }
    static QByteArray clips(const QStringList& names);
    static QStringList allClipNames();
    // Length of the decoded sound in ms, -1 when it cannot be decoded.
    static qint64 decodedMs(const QByteArray& mp3);
};

QByteArray tst_YuYin::clips(const QStringList& names)
{
    QByteArray out;
    for (const QString& name : names) {
        QFile file(QDir(clipFolder()).filePath(name + QStringLiteral(".mp3")));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("clip %s missing", qPrintable(name));
        out += file.readAll();
    }
    return out;
}

QStringList tst_YuYin::allClipNames()
{
    QStringList names{QStringLiteral("qing"),       QStringLiteral("haojiuzhen"), QStringLiteral("haozhunbei"),
                      QStringLiteral("haoquyao"),   QStringLiteral("haojiaofei"), QStringLiteral("haozhiliao")};
    for (int i = 0; i < 10; ++i)
        names << QString::number(i);
    for (char16_t c = u'a'; c <= u'z'; ++c)
        names << QString(QChar(c));
    return names;
}

qint64 tst_YuYin::decodedMs(const QByteArray& mp3)
{
    QByteArray bytes = mp3;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QAudioDecoder decoder;
    qint64 us = 0;
    bool done = false;
    bool failed = false;
    connect(&decoder, &QAudioDecoder::bufferReady, [&] { us += decoder.read().duration(); });
    connect(&decoder, &QAudioDecoder::finished, [&] { done = true; });
    connect(&decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), [&](QAudioDecoder::Error) {
        qWarning("decoder: %s", qPrintable(decoder.errorString()));
        failed = true;
    });
    decoder.setSourceDevice(&buffer);
    decoder.start();
    if (!QTest::qWaitFor([&] { return done || failed; }, 20000) || failed)
        return -1;
    return us / 1000;
}

void tst_YuYin::initTestCase()
{
    QCOMPARE(allClipNames().size(), 42);
}

void tst_YuYin::everyClipIsBuiltIn()
{
    QSet<QByteArray> distinct;
    for (const QString& name : allClipNames()) {
        QFile file(QDir(clipFolder()).filePath(name + QStringLiteral(".mp3")));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray bytes = file.readAll();
        // MPEG audio frames from the first byte: no tag that would end a joined stream early.
        QVERIFY2(bytes.size() > 500 && quint8(bytes[0]) == 0xFF && (quint8(bytes[1]) & 0xE0) == 0xE0, qPrintable(name));
        QVERIFY2(!bytes.contains("Xing") && !bytes.contains("Info") && !bytes.startsWith("ID3"), qPrintable(name));
        distinct.insert(bytes);
    }
    QCOMPARE(distinct.size(), 42);
    TMediaDataModule module;
    QVERIFY(module.PianDuanJiuXu());
}

void tst_YuYin::joinsClipsInOrder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<bool>>("flags"); // greeting, endings 1 to 5
    QTest::addColumn<QStringList>("expected");

    const QList<bool> greetingAndConsult{true, true, false, false, false, false};
    QTest::newRow("A12") << "A12" << greetingAndConsult
                         << QStringList{"qing", "a", "1", "2", "haojiuzhen"};
    QTest::newRow("trimmed, lower case, sign skipped") << "  a-12 " << greetingAndConsult
                                                      << QStringList{"qing", "a", "1", "2", "haojiuzhen"};
    QTest::newRow("Chinese only") << "张三" << QList<bool>{true, false, true, false, false, false}
                                  << QStringList{"qing", "haozhunbei"};
    QTest::newRow("all endings in order") << "7" << QList<bool>{false, true, true, true, true, true}
                                          << QStringList{"7", "haojiuzhen", "haozhunbei", "haoquyao", "haojiaofei",
                                                         "haozhiliao"};
    QTest::newRow("no greeting, no ending") << "Zz09" << QList<bool>{false, false, false, false, false, false}
                                            << QStringList{"z", "z", "0", "9"};
    QTest::newRow("full-width digit and accented letter skipped")
        << "１é3" << QList<bool>{false, false, false, true, false, false} << QStringList{"3", "haoquyao"};
    QTest::newRow("blanks") << "   " << greetingAndConsult << QStringList{};
    QTest::newRow("empty") << "" << greetingAndConsult << QStringList{};
}

void tst_YuYin::joinsClipsInOrder()
{
    QFETCH(QString, text);
    QFETCH(QList<bool>, flags);
    QFETCH(QStringList, expected);

    TMediaDataModule module;
    const QByteArray joined = module.PinJieHuJiao(text, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]);
    QCOMPARE(joined, clips(expected));
}

// The joined clips are one stream that plays to its end, not just the first clip.
void tst_YuYin::joinedClipsDecodeWhole()
{
    TMediaDataModule module;
    const QStringList names{"qing", "a", "1", "2", "haojiuzhen"};
    qint64 sum = 0;
    for (const QString& name : names) {
        const qint64 ms = decodedMs(clips({name}));
        QVERIFY2(ms > 100, qPrintable(name)); // needs an MP3 decoder (gstreamer1.0-plugins-good)
        sum += ms;
    }
    const qint64 joined = decodedMs(module.PinJieHuJiao(QStringLiteral("A12"), true, true, false, false, false, false));
    QVERIFY2(qAbs(joined - sum) < 100, qPrintable(QStringLiteral("%1 ms joined, %2 ms apart").arg(joined).arg(sum)));
}

void tst_YuYin::playerGetsTheAnnouncement()
{
    TMediaDataModule module;
    QVERIFY(!module.BoFangQi());

    module.HuJiao_BenDi(QStringLiteral("A12"), true, true, false, false, false, false);
    QMediaPlayer* player = module.BoFangQi();
    QVERIFY(player);
    auto* buffer = qobject_cast<const QBuffer*>(player->sourceDevice());
    QVERIFY(buffer);
    QVERIFY(buffer->isOpen());
    QCOMPARE(buffer->openMode() & QIODevice::ReadWrite, QIODevice::OpenMode(QIODevice::ReadOnly));
    QCOMPARE(buffer->data(), clips({"qing", "a", "1", "2", "haojiuzhen"}));
    QTest::qWait(300); // the backend fails to find an audio device meanwhile

    // A second call replaces the first on the same player, from the start.
    module.HuJiao_BenDi(QStringLiteral("b3"), false, false, false, false, true, false);
    QCOMPARE(module.BoFangQi(), player);
    QCOMPARE(player->sourceDevice(), buffer);
    QCOMPARE(buffer->data(), clips({"b", "3", "haojiaofei"}));
    QCOMPARE(module.DangQianHuJiao(), buffer->data());
    QTest::qWait(300);
}

void tst_YuYin::blankTextLeavesTheRunningAnnouncement()
{
    TMediaDataModule module;
    module.HuJiao_BenDi(QStringLiteral("c5"), true, false, false, false, false, true);
    QMediaPlayer* player = module.BoFangQi();
    QVERIFY(player);
    const QByteArray running = module.DangQianHuJiao();
    QSignalSpy stateChanges(player, &QMediaPlayer::playbackStateChanged);
    QSignalSpy sourceChanges(player, &QMediaPlayer::sourceChanged);

    module.HuJiao_BenDi(QStringLiteral("  "), true, true, true, true, true, true);
    QCOMPARE(module.DangQianHuJiao(), running);
    QCOMPARE(qobject_cast<const QBuffer*>(player->sourceDevice())->data(), running);
    QCOMPARE(stateChanges.count(), 0);
    QCOMPARE(sourceChanges.count(), 0);
}

void tst_YuYin::missingClipSilencesClips_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("greeting") << "qing";
    QTest::newRow("an ending") << "haozhiliao";
    QTest::newRow("a digit") << "5";
    QTest::newRow("a letter") << "z";
}

void tst_YuYin::missingClipSilencesClips()
{
    QFETCH(QString, missing);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString& name : allClipNames()) {
        if (name != missing)
            QVERIFY(QFile::copy(QDir(clipFolder()).filePath(name + ".mp3"), dir.filePath(name + ".mp3")));
    }

    TMediaDataModule module(nullptr, dir.path());
    QVERIFY(!module.PianDuanJiuXu());
    QVERIFY(!module.JiaZaiYuYinPianDuan());
    // Even a text that needs none of the missing clip plays nothing.
    QVERIFY(module.PinJieHuJiao(QStringLiteral("a1"), false, true, false, false, false, false).isEmpty());
    module.HuJiao_BenDi(QStringLiteral("a1"), false, true, false, false, false, false);
    QVERIFY(!module.BoFangQi());

    // With all clips in place the same folder works.
    QVERIFY(QFile::copy(QDir(clipFolder()).filePath(missing + ".mp3"), dir.filePath(missing + ".mp3")));
    TMediaDataModule complete(nullptr, dir.path());
    QVERIFY(complete.PianDuanJiuXu());
    QCOMPARE(complete.PinJieHuJiao(QStringLiteral("a1"), false, true, false, false, false, false),
             clips({"a", "1", "haojiuzhen"}));
}

void tst_YuYin::speechWithoutAudioDevice()
{
    TMediaDataModule module;
    QVERIFY(!module.YuYinYinQing());
    QVERIFY(module.YuYinYinQingJiuXu());
    QTextToSpeech* engine = module.YuYinYinQing();
    QVERIFY(engine);
    QCOMPARE(engine->engine(), QStringLiteral("flite"));
    QCOMPARE(engine->parent(), &module);

    QElapsedTimer timer;
    timer.start();
    module.HuJiao_BenDi_TTS(QStringLiteral("请 A12 号就诊"));
    QVERIFY(timer.elapsed() < 2000); // said in the background
    QTest::qWait(500);
    // A second announcement stops the first on the same engine.
    module.HuJiao_BenDi_TTS(QStringLiteral("A13"));
    QCOMPARE(module.YuYinYinQing(), engine);
    QTest::qWait(500);
}

void tst_YuYin::processWideModule()
{
    QVERIFY(!Glo_YuYin_ShiLi);
    TMediaDataModule* module = TMediaDataModule::ShiLi();
    QCOMPARE(Glo_YuYin_ShiLi, module);
    QCOMPARE(module->parent(), QCoreApplication::instance());
    QCOMPARE(TMediaDataModule::ShiLi(), module);
    delete module;
    QVERIFY(!Glo_YuYin_ShiLi);
}

QTEST_GUILESS_MAIN(tst_YuYin)
#include "tst_yuyin.moc"
