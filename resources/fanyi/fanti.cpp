// Fills a Qt translation source (.ts) with the Traditional Chinese rendering
// of each source text, made by OpenCC:
//   clinic-fanti [--opencc PROGRAM] --config CONFIG.json IN.ts OUT.ts
// A text whose rendering equals the source is left unfinished, so the
// compiled translation holds only the texts that really change. Only Han
// characters may change: placeholders, spaces, line breaks, HTML and
// punctuation must come out exactly as they went in, or the tool fails.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QList>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <numeric>

namespace {

// One record per text; the mark is on a line of its own, so OpenCC (which
// works line by line) never joins two texts into one phrase.
const QString JiLuFenGe = QStringLiteral("\n\u241E\n");

QTextStream& cuoWu()
{
    static QTextStream err(stderr);
    return err;
}

// The text without its Han characters: what the rendering must leave alone.
QString feiHanZi(const QString& text)
{
    QString rest;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        qsizetype length = 1;
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            length = 2;
        }
        if (QChar::script(c) != QChar::Script_Han)
            rest.append(text.mid(i, length));
        i += length - 1;
    }
    return rest;
}

bool shiHanZi(const QString& text, qsizetype i)
{
    return i >= 0 && i < text.size() && !text.at(i).isSurrogate()
        && QChar::script(text.at(i).unicode()) == QChar::Script_Han;
}

bool shiKongGe(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x3000);
}

// Spaces taken out of a text, by their place in the text without them.
struct JianGe
{
    qsizetype at;
    QString spaces;
};

// A label spaced out to the width of its neighbours ("联 系 人", "性    别":
// single Han characters with only spaces between them) is rendered as its
// word, as OpenCC matches no phrase across the spaces: the text without the
// labels' spaces, which go to `kongGe` to be put back after.
QString heBingJianGe(const QString& text, QList<JianGe>& kongGe)
{
    QString joined;
    qsizetype i = 0;
    while (i < text.size()) {
        // A run: Han, spaces, Han, … of single characters, from one with no
        // Han character before it.
        qsizetype end = i;
        int characters = 0;
        if (shiHanZi(text, i) && !shiHanZi(text, i - 1)) {
            qsizetype j = i;
            while (shiHanZi(text, j) && !shiHanZi(text, j + 1)) {
                ++characters;
                end = j + 1;
                qsizetype k = j + 1;
                while (k < text.size() && shiKongGe(text.at(k)))
                    ++k;
                if (k == j + 1 || !shiHanZi(text, k))
                    break;
                j = k;
            }
        }
        if (characters < 2) {
            joined += text.at(i);
            ++i;
            continue;
        }
        for (qsizetype j = i; j < end; ++j) {
            if (shiKongGe(text.at(j))) {
                if (kongGe.isEmpty() || kongGe.constLast().at != joined.size())
                    kongGe.append({joined.size(), QString()});
                kongGe.last().spaces += text.at(j);
            } else {
                joined += text.at(j);
            }
        }
        i = end;
    }
    return joined;
}

bool duYuanWen(const QString& path, QStringList& sources)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        cuoWu() << "clinic-fanti: cannot read " << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            sources.append(xml.readElementText());
    }
    if (xml.hasError()) {
        cuoWu() << "clinic-fanti: " << path << ":" << xml.lineNumber() << ": " << xml.errorString()
                << Qt::endl;
        return false;
    }
    return true;
}

bool zhuanHuan(const QString& opencc, const QString& config, const QStringList& sources,
               QStringList& renderings)
{
    QString input;
    QList<QList<JianGe>> kongGe;
    for (const QString& s : sources) {
        if (s.contains(JiLuFenGe.at(1))) {
            cuoWu() << "clinic-fanti: a text holds the record mark: " << s << Qt::endl;
            return false;
        }
        kongGe.append(QList<JianGe>());
        input += heBingJianGe(s, kongGe.last()) + JiLuFenGe;
    }

    QProcess process;
    process.start(opencc, {QStringLiteral("-c"), config});
    if (!process.waitForStarted()) {
        cuoWu() << "clinic-fanti: cannot start " << opencc << ": " << process.errorString() << Qt::endl;
        return false;
    }
    process.write(input.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        cuoWu() << "clinic-fanti: " << opencc << " failed: "
                << QString::fromLocal8Bit(process.readAllStandardError()) << Qt::endl;
        return false;
    }

    renderings = QString::fromUtf8(process.readAllStandardOutput()).split(JiLuFenGe);
    if (renderings.size() != sources.size() + 1 || !renderings.constLast().isEmpty()) {
        cuoWu() << "clinic-fanti: OpenCC returned " << renderings.size() - 1 << " texts for "
                << sources.size() << Qt::endl;
        return false;
    }
    renderings.removeLast();
    for (qsizetype i = 0; i < sources.size(); ++i) {
        // The spaces of the spaced labels back in their places, from the last.
        QString& r = renderings[i];
        const QList<JianGe>& spaces = kongGe.at(i);
        if (spaces.isEmpty())
            continue;
        if (r.size() + std::accumulate(spaces.cbegin(), spaces.cend(), qsizetype(0),
                                       [](qsizetype n, const JianGe& g) { return n + g.spaces.size(); })
            != sources.at(i).size()) {
            cuoWu() << "clinic-fanti: the rendering of a spaced label changed its length:\n  "
                    << sources.at(i) << "\n  " << r << Qt::endl;
            return false;
        }
        for (auto g = spaces.crbegin(); g != spaces.crend(); ++g)
            r.insert(g->at, g->spaces);
    }

    bool ok = true;
    for (qsizetype i = 0; i < sources.size(); ++i) {
        if (feiHanZi(renderings.at(i)) != feiHanZi(sources.at(i))) {
            cuoWu() << "clinic-fanti: the rendering changed more than Han characters:\n  "
                    << sources.at(i) << "\n  " << renderings.at(i) << Qt::endl;
            ok = false;
        }
    }
    return ok;
}

void xieFanYi(QXmlStreamWriter& out, const QString& source, const QString& rendering,
              int numerusForms)
{
    out.writeStartElement(QStringLiteral("translation"));
    const bool same = rendering == source;
    if (same)
        out.writeAttribute(QStringLiteral("type"), QStringLiteral("unfinished"));
    const QString text = same ? QString() : rendering;
    if (numerusForms > 0) {
        for (int i = 0; i < numerusForms; ++i)
            out.writeTextElement(QStringLiteral("numerusform"), text);
    } else {
        out.writeCharacters(text);
    }
    out.writeEndElement();
}

// Copies the file token by token, putting a rendering into each translation
// (the n-th translation belongs to the n-th source).
bool xieWenJian(const QString& inPath, const QString& outPath, const QStringList& sources,
                const QStringList& renderings)
{
    QFile in(inPath);
    if (!in.open(QIODevice::ReadOnly)) {
        cuoWu() << "clinic-fanti: cannot read " << inPath << Qt::endl;
        return false;
    }
    QSaveFile outFile(outPath);
    if (!outFile.open(QIODevice::WriteOnly)) {
        cuoWu() << "clinic-fanti: cannot write " << outPath << ": " << outFile.errorString() << Qt::endl;
        return false;
    }

    QXmlStreamReader xml(&in);
    QXmlStreamWriter out(&outFile);
    qsizetype message = -1;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source")) {
            ++message;
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation")) {
            if (message < 0 || message >= sources.size()) {
                cuoWu() << "clinic-fanti: " << inPath << ":" << xml.lineNumber()
                        << ": translation without its source" << Qt::endl;
                return false;
            }
            int numerusForms = 0;
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("numerusform"))
                    ++numerusForms;
                xml.skipCurrentElement();
            }
            xieFanYi(out, sources.at(message), renderings.at(message), numerusForms);
            continue;
        }
        if (xml.tokenType() != QXmlStreamReader::Invalid)
            out.writeCurrentToken(xml);
    }
    if (xml.hasError()) {
        cuoWu() << "clinic-fanti: " << inPath << ":" << xml.lineNumber() << ": " << xml.errorString()
                << Qt::endl;
        return false;
    }
    if (message + 1 != sources.size()) {
        cuoWu() << "clinic-fanti: " << inPath << " changed while it was read" << Qt::endl;
        return false;
    }
    return outFile.commit();
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("clinic-fanti"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Fills IN.ts with the Traditional Chinese rendering of each text into OUT.ts."));
    parser.addHelpOption();
    const QCommandLineOption opencc(QStringLiteral("opencc"), QStringLiteral("The OpenCC program."),
                                    QStringLiteral("program"), QStringLiteral("opencc"));
    const QCommandLineOption config(QStringLiteral("config"), QStringLiteral("OpenCC configuration."),
                                    QStringLiteral("file"));
    parser.addOption(opencc);
    parser.addOption(config);
    parser.addPositionalArgument(QStringLiteral("IN.ts"), QStringLiteral("Texts to render."));
    parser.addPositionalArgument(QStringLiteral("OUT.ts"), QStringLiteral("The filled file."));
    parser.process(app);
    if (parser.positionalArguments().size() != 2 || !parser.isSet(config)) {
        cuoWu() << parser.helpText();
        return 2;
    }
    const QString inPath = parser.positionalArguments().at(0);
    const QString outPath = parser.positionalArguments().at(1);

    QStringList sources;
    QStringList renderings;
    if (!duYuanWen(inPath, sources)
        || !zhuanHuan(parser.value(opencc), parser.value(config), sources, renderings)
        || !xieWenJian(inPath, outPath, sources, renderings))
        return 1;
    return 0;
}
