#include "Glo_FanYi.h"
#include "Glo_JianFan.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

// The Traditional rendering's choice among the forms of one Simplified
// character (表 as 表 or 錶, 只 as 只 or 隻, 并 as 並 or 併 …), read in the
// translation the program installs and in the conversion of stored texts.
class TestFanTiYongZi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void translationTakesEachSense_data();
    void translationTakesEachSense();
    void storedTextsTakeEachSense_data();
    void storedTextsTakeEachSense();
    void spacedLabelsReadAsTheirWords();
    void sourceTextsAreSimplified();

private:
    struct Message
    {
        QByteArray context;
        QByteArray source;
        QByteArray comment;
        bool numerus = false;
    };
    QList<Message> m_messages; // every text of the generated translation
    QList<QTranslator*> m_installed;
};

namespace {

// Where the Simplified fragment stands in the source, the rendering must show
// the expected characters (a rendering keeps every character's place).
QStringList wrongPlaces(const QString& source, const QString& shown, const QString& simplified,
                        const QString& traditional)
{
    QStringList wrong;
    for (qsizetype at = source.indexOf(simplified); at >= 0;
         at = source.indexOf(simplified, at + 1)) {
        const QString got = shown.mid(at, traditional.size());
        if (shown.size() != source.size() || got != traditional)
            wrong << QStringLiteral("%1 -> %2").arg(source, shown);
    }
    return wrong;
}

// The labels spaced out character by character ("联 系 人", "性    别"):
// single Han characters with only spaces between them, no Han character
// before or after.
QList<QRegularExpressionMatch> spacedLabels(const QString& text)
{
    static const QRegularExpression label(
        QStringLiteral("(?<!\\p{Han})\\p{Han}(?:[ \\x{3000}]+\\p{Han})+(?!\\p{Han})"));
    QList<QRegularExpressionMatch> found;
    for (QRegularExpressionMatchIterator it = label.globalMatch(text); it.hasNext();)
        found << it.next();
    return found;
}

// A text of a source file with where it stands.
struct YuanWen
{
    QString text;
    QString where;
};

// The string literals of C++ source (comments and character literals left out).
QList<YuanWen> cppLiterals(const QString& code, const QString& file)
{
    QList<YuanWen> found;
    int line = 1;
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == QLatin1Char('\n')) {
            ++line;
        } else if (code.mid(i, 2) == QLatin1String("//")) {
            i = code.indexOf(QLatin1Char('\n'), i) - 1;
            if (i < 0)
                break;
        } else if (code.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = code.indexOf(QLatin1String("*/"), i + 2);
            line += int(code.mid(i, end - i).count(QLatin1Char('\n')));
            if (end < 0)
                break;
            i = end + 1;
        } else if (c == QLatin1Char('R') && code.mid(i + 1, 1) == QLatin1String("\"")) {
            // Raw: R"delimiter( … )delimiter"
            const qsizetype open = code.indexOf(QLatin1Char('('), i + 2);
            const QString close = QLatin1Char(')') + code.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const qsizetype end = code.indexOf(close, open);
            found.append({code.mid(open + 1, end - open - 1), QStringLiteral("%1:%2").arg(file).arg(line)});
            line += int(code.mid(i, end - i).count(QLatin1Char('\n')));
            i = end + close.size() - 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString text;
            qsizetype j = i + 1;
            for (; j < code.size() && code.at(j) != c && code.at(j) != QLatin1Char('\n'); ++j) {
                if (code.at(j) == QLatin1Char('\\'))
                    ++j;
                else
                    text += code.at(j);
            }
            if (c == QLatin1Char('"'))
                found.append({text, QStringLiteral("%1:%2").arg(file).arg(line)});
            i = j;
        }
    }
    return found;
}

// Every text of a designer form.
QList<YuanWen> formTexts(QIODevice* form, const QString& file)
{
    QList<YuanWen> found;
    QXmlStreamReader xml(form);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("string")) {
            const QString where = QStringLiteral("%1:%2").arg(file).arg(xml.lineNumber());
            found.append({xml.readElementText(), where});
        }
    }
    return found;
}

void addSenses()
{
    QTest::addColumn<QString>("simplified");
    QTest::addColumn<QString>("traditional");
}

} // namespace

void TestFanTiYongZi::initTestCase()
{
    QFile file(QStringLiteral(CLINIC_FANYI_TS));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    QXmlStreamReader xml(&file);
    QByteArray context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("message")) {
            Message m;
            m.context = context;
            m.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            m_messages.append(m);
        } else if (xml.name() == QLatin1String("source")) {
            m_messages.last().source = xml.readElementText().toUtf8();
        } else if (xml.name() == QLatin1String("comment")) {
            m_messages.last().comment = xml.readElementText().toUtf8();
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(m_messages.size() > 1000);

    m_installed = Glo_ZhuangZaiFanYi(false);
    QVERIFY(Glo_FanTiJieMian());
}

void TestFanTiYongZi::cleanupTestCase()
{
    qDeleteAll(m_installed);
}

void TestFanTiYongZi::translationTakesEachSense_data()
{
    addSenses();
    // Spreadsheet, not a watch.
    QTest::newRow("电子表") << "电子表" << "電子表";
    // "only", not the measure word for animals.
    QTest::newRow("最多只能") << "最多只能" << "最多只能";
    QTest::newRow("只影响") << "只影响" << "只影響";
    // "and then send", not concurrency; drawing up a command.
    QTest::newRow("编制并发送") << "编制并发送" << "編製並發送";
    // "your system", not the Cantonese copula.
    QTest::newRow("你系统") << "你系统" << "你系統";
    QTest::newRow("空格里面") << "空格里面" << "空格裡面";
    // First or follow-up visit.
    QTest::newRow("初/复") << "初/复" << "初/複";

    // Senses the converter already takes, kept by the phrases above.
    QTest::newRow("一并") << "一并" << "一併";
    QTest::newRow("并且") << "并且" << "並且";
    QTest::newRow("电子表格") << "电子表格" << "電子表格";
    QTest::newRow("只能") << "只能" << "只能";
    QTest::newRow("复制") << "复制" << "複製";
    QTest::newRow("恢复") << "恢复" << "恢復";
    QTest::newRow("复诊") << "复诊" << "複診";
    QTest::newRow("制剂") << "制剂" << "製劑";
    QTest::newRow("控制") << "控制" << "控制";
    QTest::newRow("系统") << "系统" << "系統";
    QTest::newRow("联系") << "联系" << "聯繫";
    QTest::newRow("关系") << "关系" << "關係";
    QTest::newRow("这里") << "这里" << "這裡";
    QTest::newRow("标签") << "标签" << "標籤";
    QTest::newRow("签名") << "签名" << "簽名";
    QTest::newRow("干热") << "干热" << "乾熱";
    QTest::newRow("农历") << "农历" << "農曆";
    QTest::newRow("病历") << "病历" << "病歷";
    QTest::newRow("上周") << "上周" << "上週";
    QTest::newRow("后台") << "后台" << "後臺";
    QTest::newRow("备注") << "备注" << "備註";
    QTest::newRow("注意") << "注意" << "注意";
    QTest::newRow("汇总") << "汇总" << "彙總";
    QTest::newRow("余额") << "余额" << "餘額";
    QTest::newRow("冲服") << "冲服" << "沖服";
    QTest::newRow("批准") << "批准" << "批准";
    QTest::newRow("标准") << "标准" << "標準";
    QTest::newRow("分钟") << "分钟" << "分鐘";
    QTest::newRow("发票") << "发票" << "發票";
    QTest::newRow("面") << "页面" << "頁面";

    // A label spaced out to the width of its neighbours reads as its word.
    QTest::newRow("联 系 人") << "联 系 人" << "聯 繫 人";
}

// Every text of the translation that holds the fragment shows it in the
// expected sense.
void TestFanTiYongZi::translationTakesEachSense()
{
    QFETCH(QString, simplified);
    QFETCH(QString, traditional);
    QStringList wrong;
    int found = 0;
    for (const Message& m : std::as_const(m_messages)) {
        const QString source = QString::fromUtf8(m.source);
        if (!source.contains(simplified))
            continue;
        ++found;
        const char* comment = m.comment.isEmpty() ? nullptr : m.comment.constData();
        const QString shown = QCoreApplication::translate(m.context.constData(), m.source.constData(),
                                                          comment, m.numerus ? 1 : -1);
        wrong << wrongPlaces(source, shown, simplified, traditional);
    }
    QVERIFY2(found > 0, "no text of the translation holds it");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void TestFanTiYongZi::storedTextsTakeEachSense_data()
{
    addSenses();
    // A right's name as stored.
    QTest::newRow("right") << "导出Excel电子表" << "導出Excel電子表";
    // Processed herbs, and a formula's action, in the learning corner's tables.
    QTest::newRow("processed herb") << "远志（制）、石菖蒲、半夏（制）" << "遠志（製）、石菖蒲、半夏（製）";
    QTest::newRow("raising yang") << "补气升阳，固表止汗" << "補氣升陽，固表止汗";
    QTest::newRow("medicated leaven") << "焦山楂、六神曲（炒）" << "焦山楂、六神麴（炒）";
    QTest::newRow("typed") << "最多只能开三天，只影响本台电脑" << "最多只能開三天，只影響本臺電腦";
    QTest::newRow("seed word") << "前台收费抵扣" << "前臺收費抵扣";
}

// Stored texts are shown through the same conversion as the translation.
void TestFanTiYongZi::storedTextsTakeEachSense()
{
    QFETCH(QString, simplified);
    QFETCH(QString, traditional);
    QCOMPARE(Glo_JianFanZhuanHuan(simplified, true), traditional);
}

// A spaced label's characters take the senses of its word, as the converter
// renders the word written without spaces (a phrase does not match across
// the spaces by itself: "联 系 人" came out as "聯 系 人").
void TestFanTiYongZi::spacedLabelsReadAsTheirWords()
{
    QStringList wrong;
    int found = 0;
    for (const Message& m : std::as_const(m_messages)) {
        const QString source = QString::fromUtf8(m.source);
        const QList<QRegularExpressionMatch> labels = spacedLabels(source);
        if (labels.isEmpty())
            continue;
        const char* comment = m.comment.isEmpty() ? nullptr : m.comment.constData();
        const QString shown = QCoreApplication::translate(m.context.constData(), m.source.constData(),
                                                          comment, m.numerus ? 1 : -1);
        for (const QRegularExpressionMatch& label : labels) {
            ++found;
            QString word = label.captured();
            word.remove(QRegularExpression(QStringLiteral("[ \\x{3000}]")));
            const QString wordShown = Glo_JianFanZhuanHuan(word, true);
            QString labelShown = shown.mid(label.capturedStart(), label.capturedLength());
            labelShown.remove(QRegularExpression(QStringLiteral("[ \\x{3000}]")));
            if (shown.size() != source.size() || labelShown != wordShown)
                wrong << QStringLiteral("%1 -> %2 (the word reads %3)").arg(source, shown, wordShown);
        }
    }
    QVERIFY2(found > 0, "no spaced label in the translation");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// The program's own texts (every string of its code and of its forms, shown
// or not) are written in Simplified characters: a Traditional character in
// one is shown as written in the Simplified interface ("別名" for "别名").
// A character counts where the conversion towards Simplified changes it and
// it has no other form towards Traditional ("么" of "什么" becomes "幺"
// there, but is Simplified itself). Texts meant in Traditional are listed.
void TestFanTiYongZi::sourceTextsAreSimplified()
{
    // The way back to the Simplified interface, and the Traditional
    // interface's own switch, written in the script they choose.
    const QStringList meant{
        QStringLiteral("选择界面语言(简体|繁體)"),
        QStringLiteral("介面啓用繁體中文(重啓軟體生效)"),
    };
    QFile list(QStringLiteral(CLINIC_FANYI_SOURCES));
    QVERIFY2(list.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(list.fileName()));
    const QStringList files = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY(files.size() > 100);
    // Named from the project's folder, the one every file lies in.
    QString root = files.constFirst();
    while (!root.isEmpty() && !std::all_of(files.cbegin(), files.cend(), [&](const QString& f) { return f.startsWith(root); }))
        root.chop(1);
    root = root.left(root.lastIndexOf(QLatin1Char('/')) + 1);
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    QHash<QChar, bool> traditionalOnly;
    QStringList wrong;
    int texts = 0;
    for (const QString& path : files) {
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QString name = path.mid(root.size());
        const QList<YuanWen> found = path.endsWith(QLatin1String(".ui"))
                                         ? formTexts(&file, name)
                                         : cppLiterals(QString::fromUtf8(file.readAll()), name);
        for (const YuanWen& t : found) {
            if (!t.text.contains(han))
                continue;
            ++texts;
            const QString simplified = Glo_JianFanZhuanHuan(t.text, false);
            if (simplified == t.text || meant.contains(t.text))
                continue;
            bool traditional = simplified.size() != t.text.size();
            for (qsizetype i = 0; !traditional && i < t.text.size(); ++i) {
                const QChar c = t.text.at(i);
                if (simplified.at(i) == c)
                    continue;
                if (!traditionalOnly.contains(c))
                    traditionalOnly.insert(c, Glo_JianFanZhuanHuan(QString(c), true) == QString(c));
                traditional = traditionalOnly.value(c);
            }
            if (traditional)
                wrong << QStringLiteral("%1: %2 (%3)").arg(t.where, t.text, simplified);
        }
    }
    QVERIFY(texts > 3000);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestFanTiYongZi)
#include "tst_fantiyongzi.moc"
