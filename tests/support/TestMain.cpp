#include "TestMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace clinictest {

namespace {

std::map<std::string, TestMainFunction>& registeredTests()
{
    static std::map<std::string, TestMainFunction> tests;
    return tests;
}

std::string baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    std::string name = slash ? slash + 1 : path;
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The words of a modal box: its title and every text it shows.
QString boxWords(QWidget* box)
{
    QStringList words{box->windowTitle()};
    if (auto* message = qobject_cast<QMessageBox*>(box))
        words << message->text() << message->informativeText();
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (label->isVisible() && !words.contains(label->text()))
            words << label->text();
    }
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
        if (button->isVisible())
            words << QLatin1Char('[') + button->text() + QLatin1Char(']');
    }
    words.removeAll(QString());
    return words.join(QStringLiteral(" | "));
}

// Looks at the modal box on top every half second; one that stays for the
// limit is taken as unanswered.
class UnansweredBoxWatch : public QObject
{
public:
    explicit UnansweredBoxWatch(QObject* parent) : QObject(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
        m_timer.start(500);
    }

private:
    // A minute: far beyond what a box waits for its answer on a loaded
    // machine, far within ctest's limit. CLINIC_TEST_BOX_LIMIT_MS sets
    // another (the watch's own test).
    const qint64 m_limitMs = qEnvironmentVariableIsSet("CLINIC_TEST_BOX_LIMIT_MS")
                                 ? qEnvironmentVariableIntValue("CLINIC_TEST_BOX_LIMIT_MS")
                                 : 60000;

    void look()
    {
        QWidget* box = QApplication::activeModalWidget();
        if (box != m_box) {
            m_box = box;
            m_since.start();
            return;
        }
        if (!box || m_since.elapsed() < m_limitMs)
            return;
        const QString words = boxWords(box);
        m_box = nullptr;
        // No answer given: Escape's, which changes nothing.
        if (auto* dialog = qobject_cast<QDialog*>(box))
            dialog->reject();
        else
            box->close();
        QTest::qFail(qPrintable(QStringLiteral("a modal box stayed unanswered for %1 s and was closed: %2")
                                    .arg(double(m_limitMs) / 1000)
                                    .arg(words)),
                     __FILE__, __LINE__);
    }

    QTimer m_timer;
    QPointer<QWidget> m_box;
    QElapsedTimer m_since;
};

QtMessageHandler g_beforeQuiet = nullptr;

// The platform plugin's notes of what it cannot do (QPlatformWindow's
// defaults), exactly as it words them.
void dropOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    static const QStringList notes{QStringLiteral("This plugin does not support raise()"),
                                   QStringLiteral("This plugin does not support grabbing the keyboard"),
                                   QStringLiteral("This plugin does not support propagateSizeHints()")};
    if (type == QtWarningMsg && notes.contains(message))
        return;
    if (g_beforeQuiet)
        g_beforeQuiet(type, context, message);
}

} // namespace

void quietOffscreenNotes()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        g_beforeQuiet = qInstallMessageHandler(&dropOffscreenNotes);
}

void watchUnansweredBoxes()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        new UnansweredBoxWatch(app);
}

bool registerTest(const char* sourceFile, const TestMainFunction& run)
{
    return registeredTests().emplace(baseName(sourceFile), run).second;
}

} // namespace clinictest

// program TEST [QtTest options]: runs TEST; a program of one test also runs
// it without the name.
int main(int argc, char* argv[])
{
    // The offscreen platform shows the two screens the fit check looks at
    // (each less a 40-pixel panel), the clinic's common one first.
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && std::strcmp(platform, "offscreen") == 0)
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" CLINIC_TEST_SCREENS, 1);
    const auto& tests = clinictest::registeredTests();
    if (argc > 1) {
        const auto it = tests.find(argv[1]);
        if (it != tests.end()) {
            argv[1] = argv[0];
            return it->second(argc - 1, argv + 1);
        }
    }
    if (tests.size() == 1)
        return tests.begin()->second(argc, argv);
    std::fprintf(stderr, "usage: %s TEST [options]; tests:\n", argc > 0 ? argv[0] : "tests");
    for (const auto& test : tests)
        std::fprintf(stderr, "  %s\n", test.first.c_str());
    return 2;
}
