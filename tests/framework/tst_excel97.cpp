// The Excel-97 export, read back cell by cell by xlrd and by LibreOffice
// (xls_read.py beside this file).
#include "Glo_Excel97.h"
#include "Glo_FanYi.h"
#include "RivaZedIre.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QScopeGuard>
#include <QTranslator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <climits>
#include <cmath>

namespace {

enum XlrdType { XL_EMPTY = 0, XL_TEXT = 1, XL_NUMBER = 2 };

struct ValueCase
{
    const char* name;
    QVariant value;
    int type;          // what xlrd must read
    QVariant expected; // text, or the exact double
};

QList<ValueCase> valueCases()
{
    const QString wideLong = QString(5000, QChar(0x75C5)) + QStringLiteral("尾");
    return {
        {"chinese text", QStringLiteral("张三 阿莫西林胶囊0.25g"), XL_TEXT, QStringLiteral("张三 阿莫西林胶囊0.25g")},
        {"outside GBK", QStringLiteral("𠀀𠀁病"), XL_TEXT, QStringLiteral("𠀀𠀁病")},
        {"latin-1 text", QStringLiteral("Müller café"), XL_TEXT, QStringLiteral("Müller café")},
        {"line break and quotes", QStringLiteral("第一行\n\"第二\",行"), XL_TEXT, QStringLiteral("第一行\n\"第二\",行")},
        {"integer 7", 7, XL_NUMBER, 7.0},
        {"integer -1", -1, XL_NUMBER, -1.0},
        {"integer 0", 0, XL_NUMBER, 0.0},
        {"largest RK integer", 536870911, XL_NUMBER, 536870911.0},
        {"smallest RK integer", -536870912, XL_NUMBER, -536870912.0},
        {"just above RK", 536870912, XL_NUMBER, 536870912.0},
        {"just below RK", -536870913, XL_NUMBER, -536870913.0},
        {"int32 max", INT_MAX, XL_NUMBER, double(INT_MAX)},
        {"int32 min", INT_MIN, XL_NUMBER, double(INT_MIN)},
        {"uint32 max", 4294967295u, XL_NUMBER, 4294967295.0},
        {"short", QVariant::fromValue<short>(-5), XL_NUMBER, -5.0},
        {"int64 2^53", qint64(9007199254740992LL), XL_NUMBER, 9007199254740992.0},
        {"int64 beyond a double", qint64(9007199254740993LL), XL_TEXT, QStringLiteral("9007199254740993")},
        {"int64 min", qint64(LLONG_MIN), XL_TEXT, QStringLiteral("-9223372036854775808")},
        {"uint64 max", quint64(ULLONG_MAX), XL_TEXT, QStringLiteral("18446744073709551615")},
        {"double 1.5", 1.5, XL_NUMBER, 1.5},
        {"double 123456.78", 123456.78, XL_NUMBER, 123456.78},
        {"double 0.1+0.2", 0.1 + 0.2, XL_NUMBER, 0.1 + 0.2},
        {"double -0.001", -0.001, XL_NUMBER, -0.001},
        {"double 1e300", 1e300, XL_NUMBER, 1e300},
        {"double NaN", std::nan(""), XL_TEXT, QStringLiteral("nan")},
        {"single precision", QVariant::fromValue(123456.78f), XL_NUMBER, 123456.78},
        {"single precision 0.1", QVariant::fromValue(0.1f), XL_NUMBER, 0.1},
        {"true", true, XL_TEXT, QStringLiteral("是")},
        {"false", false, XL_TEXT, QStringLiteral("否")},
        {"date", QDate(2024, 3, 5), XL_TEXT, QStringLiteral("2024-03-05")},
        {"date-time", QDateTime(QDate(2024, 3, 5), QTime(8, 7, 9)), XL_TEXT, QStringLiteral("2024-03-05 08:07")},
        {"time", QTime(8, 7, 9), XL_TEXT, QStringLiteral("08:07")},
        {"null date", QDate(), XL_TEXT, QString()},
        {"empty text", QString(""), XL_TEXT, QString()},
        {"invalid value", QVariant(), XL_TEXT, QString()},
        {"null text", QVariant(QMetaType(QMetaType::QString)), XL_TEXT, QString()},
        {"text over several records", wideLong, XL_TEXT, wideLong},
        {"latin text over several records", QString(20000, QLatin1Char('a')), XL_TEXT, QString(20000, QLatin1Char('a'))},
        {"surrogate pairs over several records", QStringLiteral("𠀀").repeated(9000), XL_TEXT,
         QStringLiteral("𠀀").repeated(9000)},
        {"text over the cell limit", QString(40000, QLatin1Char('x')), XL_TEXT, QString(32767, QLatin1Char('x'))},
        {"pairs over the cell limit", QStringLiteral("𠀀").repeated(20000), XL_TEXT,
         QStringLiteral("𠀀").repeated(16383)},
    };
}

// Rows made on demand; "loaded" rows are there at once, the rest come by fetchMore.
class GeneratedModel : public QAbstractTableModel
{
public:
    GeneratedModel(int total, int loaded, int columns)
        : m_total(total), m_loaded(loaded), m_columns(columns)
    {
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_loaded; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_columns; }
    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && m_loaded < m_total; }
    void fetchMore(const QModelIndex& parent) override
    {
        const int more = qMin(10000, m_total - m_loaded);
        beginInsertRows(parent, m_loaded, m_loaded + more - 1);
        m_loaded += more;
        endInsertRows();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return value(index.row(), index.column());
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole || o != Qt::Horizontal)
            return {};
        return QStringLiteral("列%1").arg(section);
    }
    // Integers, distinct texts and decimals.
    static QVariant value(int row, int column)
    {
        if (column == 0)
            return row;
        if (column == 1)
            return QStringLiteral("行%1").arg(row);
        return row * 16 + column + 0.25;
    }

private:
    int m_total;
    int m_loaded;
    int m_columns;
};

// Removes a folder when asked for more rows, as a drive that goes away mid-export.
class VanishingModel : public GeneratedModel
{
public:
    explicit VanishingModel(const QString& folder) : GeneratedModel(20, 10, 2), m_folder(folder) {}
    void fetchMore(const QModelIndex& parent) override
    {
        QDir(m_folder).removeRecursively();
        GeneratedModel::fetchMore(parent);
    }

private:
    QString m_folder;
};

struct DialogSeen
{
    int fileDialogs = 0;
    QString caption;
    QStringList nameFilters;
    bool saveMode = false;
    QStringList boxes; // texts of message boxes, in order
};

} // namespace

class tst_Excel97 : public QObject
{
    Q_OBJECT

private:
    QString m_python;
    QString m_script;
    QTemporaryDir m_dir;
    QJsonArray m_kindsXlrd;
    QString m_kindsFile;
    QString m_stringsFile;
    QString m_wideFile;

    // Runs the export the operator's way: answers message boxes and names the file in the dialog.
    bool exportView(QAbstractItemView* view, const QList<int>& columns, const QString& target, QString& fileName,
                    DialogSeen* seen = nullptr, bool cancel = false);
    QJsonObject read(const QStringList& args);
    QJsonArray xlrdRows(const QString& path);
    bool libreOfficeRows(const QStringList& paths, QList<QJsonArray>* rows);
    QString writeKindsFile();
    QString writeStringsFile();
    bool exportGenerated(GeneratedModel* model, const QString& target, QString& fileName, DialogSeen* seen);
    QString writeWideFile();
    static QStringList sharedStringTexts();
    static QList<int> generatedColumns(int columns);

private slots:
    void initTestCase();
    void valueKinds_data();
    void valueKinds();
    void headerColumnOrderAndViewState();
    void manySharedStrings();
    void columnLimit();
    void rowLimit_data();
    void rowLimit();
    void libreOfficeReadsTheFiles();
    void nothingToExport_data();
    void nothingToExport();
    void cancelledDialog();
    void replacesExistingFile();
    void unwritableTarget();
    void sheetIsInTheInterfaceScript_data();
    void sheetIsInTheInterfaceScript();
};

bool tst_Excel97::exportView(QAbstractItemView* view, const QList<int>& columns, const QString& target,
                             QString& fileName, DialogSeen* seen, bool cancel)
{
    DialogSeen local;
    DialogSeen* s = seen ? seen : &local;
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            s->boxes << box->text();
            QAbstractButton* button = box->button(QMessageBox::Yes);
            if (!button)
                button = box->button(QMessageBox::Ok);
            if (button)
                button->click();
            else
                box->reject();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            ++s->fileDialogs;
            s->caption = dialog->windowTitle();
            s->nameFilters = dialog->nameFilters();
            s->saveMode = dialog->acceptMode() == QFileDialog::AcceptSave;
            if (cancel) {
                dialog->reject();
            } else {
                // typed as the operator would; selectFile() leaves a focused name field alone
                if (auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    edit->setText(target);
                else
                    dialog->selectFile(target);
                // queued: accepting may open the overwrite question, which this poll answers
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        }
    });
    poll.start();
    fileName = QStringLiteral("not cleared");
    return Glo_XieDianZiBiaoWenJian(view, columns, fileName);
}

QJsonObject tst_Excel97::read(const QStringList& args)
{
    QProcess p;
    p.start(m_python, QStringList{m_script} + args);
    if (!p.waitForFinished(280000) || p.exitCode() != 0) {
        qWarning("reader failed: %s", p.readAllStandardError().constData());
        return {};
    }
    const QByteArray warnings = p.readAllStandardError().trimmed();
    if (!warnings.isEmpty()) {
        qWarning("reader warned: %s", warnings.constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QJsonArray tst_Excel97::xlrdRows(const QString& path)
{
    const QJsonObject book = read({QStringLiteral("xlrd"), path});
    if (book.value(QStringLiteral("biff")).toInt() != 80 || book.value(QStringLiteral("sheets")).toArray().size() != 1)
        return {};
    return book.value(QStringLiteral("rows")).toArray();
}

// The rows of each file as LibreOffice reads them (a path given as
// "texts:PATH": its cell texts only), in one start of LibreOffice per output
// format (most of its cost); false when LibreOffice is not installed.
bool tst_Excel97::libreOfficeRows(const QStringList& paths, QList<QJsonArray>* rows)
{
    const QJsonObject result = read(QStringList{QStringLiteral("lo"), m_dir.path()} + paths);
    if (result.value(QStringLiteral("missing")).toBool())
        return false;
    rows->clear();
    const QJsonArray files = result.value(QStringLiteral("files")).toArray();
    for (const QJsonValue& file : files)
        *rows << file.toObject().value(QStringLiteral("rows")).toArray();
    while (rows->size() < paths.size())
        *rows << QJsonArray();
    return true;
}

void tst_Excel97::initTestCase()
{
    RivaZedIre::ChuShiHua();
    QVERIFY(m_dir.isValid());
    // The dialog starts on the desktop and keeps its history in the settings: both inside the scratch folder.
    qputenv("HOME", QFile::encodeName(m_dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral(".config"))));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("Desktop")));
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), m_dir.filePath(QStringLiteral("Desktop")));
    m_script = QStringLiteral(CLINIC_XLS_READER);
    QVERIFY2(QFileInfo::exists(m_script), "xls_read.py not found");
    // Debian's python3-xlrd belongs to the system interpreter, which may not be first on PATH.
    for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStandardPaths::findExecutable("python3")}) {
        if (candidate.isEmpty())
            continue;
        QProcess p;
        p.start(candidate, {QStringLiteral("-c"), QStringLiteral("import xlrd")});
        if (p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) {
            m_python = candidate;
            break;
        }
    }
    QVERIFY2(!m_python.isEmpty(), "python3 with xlrd (Debian python3-xlrd) is needed to read the files back");
}

// One file holding every value case in sheet column 0, the case name in column 1
// and the value again in column 2 (a column chosen twice).
QString tst_Excel97::writeKindsFile()
{
    if (!m_kindsFile.isEmpty())
        return m_kindsFile;
    const QList<ValueCase> cases = valueCases();
    QStandardItemModel model(int(cases.size()), 2);
    model.setHorizontalHeaderLabels({QStringLiteral("名称"), QStringLiteral("数值")});
    for (int r = 0; r < cases.size(); ++r) {
        model.setData(model.index(r, 0), QString::fromUtf8(cases.at(r).name));
        auto* item = new QStandardItem;
        item->setData(cases.at(r).value, Qt::DisplayRole);
        model.setItem(r, 1, item);
    }
    QTableView view;
    view.setModel(&model);
    QString fileName;
    const QString target = m_dir.filePath(QStringLiteral("kinds.xls"));
    if (exportView(&view, {1, 0, 1}, target, fileName) && fileName == target) {
        m_kindsFile = target;
        m_kindsXlrd = xlrdRows(target);
    }
    return m_kindsFile;
}

void tst_Excel97::valueKinds_data()
{
    QTest::addColumn<int>("row");
    const QList<ValueCase> cases = valueCases();
    for (int r = 0; r < cases.size(); ++r)
        QTest::newRow(cases.at(r).name) << r;
}

void tst_Excel97::valueKinds()
{
    QFETCH(int, row);
    QVERIFY2(!writeKindsFile().isEmpty(), "export failed");
    QCOMPARE(m_kindsXlrd.size(), valueCases().size() + 1);
    const ValueCase c = valueCases().at(row);

    const QJsonArray cells = m_kindsXlrd.at(row + 1).toArray();
    QCOMPARE(cells.size(), 3);
    QCOMPARE(cells.at(1).toArray().at(1).toString(), QString::fromUtf8(c.name));
    for (int column : {0, 2}) {
        const QJsonArray cell = cells.at(column).toArray();
        QCOMPARE(cell.at(0).toInt(), c.type);
        if (c.type == XL_NUMBER) {
            const double got = cell.at(1).toDouble();
            // exact: no trip through single precision or a rounded text
            QVERIFY2(got == c.expected.toDouble(), qPrintable(QString::number(got, 'g', 17)));
        } else {
            QCOMPARE(cell.at(1).toString(), c.expected.toString());
        }
    }
}

void tst_Excel97::headerColumnOrderAndViewState()
{
    QStandardItemModel model(3, 3);
    model.setHorizontalHeaderLabels({QStringLiteral("编号"), QStringLiteral("姓名"), QStringLiteral("金额")});
    for (int r = 0; r < 3; ++r) {
        model.setData(model.index(r, 0), r + 1);
        model.setData(model.index(r, 1), QStringLiteral("病人%1").arg(r));
        model.setData(model.index(r, 2), 10.5 * (r + 1));
    }
    QTableView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(2, 1));

    DialogSeen seen;
    QString fileName;
    const QString target = m_dir.filePath(QStringLiteral("three.xls"));
    QVERIFY(exportView(&view, {2, 0}, target, fileName, &seen));
    QCOMPARE(fileName, target);
    QCOMPARE(seen.fileDialogs, 1);
    QCOMPARE(seen.caption, RivaZedIre::T038_SheZhiDaoChuShuJu);
    QCOMPARE(seen.nameFilters, QStringList{RivaZedIre::T039_DianZiBiaoGeWenJian});
    QVERIFY(seen.saveMode);
    QVERIFY(seen.boxes.isEmpty());

    QCOMPARE(view.currentIndex(), model.index(2, 1));
    QVERIFY(view.updatesEnabled());
    QVERIFY(!view.signalsBlocked());
    QVERIFY(!QGuiApplication::overrideCursor());

    const QJsonArray rows = xlrdRows(target);
    QCOMPARE(rows.size(), 4);
    const QJsonArray header = rows.at(0).toArray();
    QCOMPARE(header.size(), 2);
    QCOMPARE(header.at(0).toArray().at(1).toString(), QStringLiteral("金额"));
    QCOMPARE(header.at(1).toArray().at(1).toString(), QStringLiteral("编号"));
    for (int r = 0; r < 3; ++r) {
        const QJsonArray cells = rows.at(r + 1).toArray();
        QCOMPARE(cells.at(0).toArray().at(1).toDouble(), 10.5 * (r + 1));
        QCOMPARE(cells.at(1).toArray().at(1).toDouble(), double(r + 1));
    }
}

// Thousands of distinct short texts, so string heads land at every offset of the
// shared-string records and their continuations.
QStringList tst_Excel97::sharedStringTexts()
{
    const int n = 4000;
    QStringList texts;
    for (int r = 0; r < n; ++r) {
        QString t = r % 3 == 0 ? QStringLiteral("药品%1").arg(r) : QStringLiteral("item-%1").arg(r);
        t += QString(r % 37, r % 2 ? QChar(0x836F) : QLatin1Char('z'));
        if (r % 11 == 0)
            t += QStringLiteral("𠀀");
        texts << t;
    }
    return texts;
}

QString tst_Excel97::writeStringsFile()
{
    if (!m_stringsFile.isEmpty())
        return m_stringsFile;
    const QStringList texts = sharedStringTexts();
    QStandardItemModel model(int(texts.size()), 1);
    model.setHorizontalHeaderLabels({QStringLiteral("文本")});
    for (int r = 0; r < texts.size(); ++r)
        model.setData(model.index(r, 0), clinictest::nth(texts, r));
    QTableView view;
    view.setModel(&model);
    QString fileName;
    const QString target = m_dir.filePath(QStringLiteral("strings.xls"));
    if (exportView(&view, {0}, target, fileName) && fileName == target)
        m_stringsFile = target;
    return m_stringsFile;
}

void tst_Excel97::manySharedStrings()
{
    const QStringList texts = sharedStringTexts();
    const int n = int(texts.size());
    const QString target = writeStringsFile();
    QVERIFY2(!target.isEmpty(), "export failed");

    const QJsonArray rows = xlrdRows(target);
    QCOMPARE(rows.size(), n + 1);
    for (int r = 0; r < n; ++r)
        QCOMPARE(rows.at(r + 1).toArray().at(0).toArray().at(1).toString(), clinictest::nth(texts, r));
}

// A sheet has 256 columns; a longer list keeps its first 256.
void tst_Excel97::columnLimit()
{
    GeneratedModel model(2, 2, 300);
    QTableView view;
    view.setModel(&model);
    QList<int> chosen;
    for (int c = 0; c < 300; ++c)
        chosen << c;
    QString fileName;
    const QString target = m_dir.filePath(QStringLiteral("wide.xls"));
    QVERIFY(exportView(&view, chosen, target, fileName));
    const QJsonArray rows = xlrdRows(target);
    QCOMPARE(rows.size(), 3);
    for (const QJsonValue& row : rows)
        QCOMPARE(row.toArray().size(), 256);
    QCOMPARE(rows.at(0).toArray().at(255).toArray().at(1).toString(), QStringLiteral("列255"));
    QCOMPARE(rows.at(2).toArray().at(255).toArray().at(1).toDouble(), GeneratedModel::value(1, 255).toDouble());
}

void tst_Excel97::rowLimit_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("notice");
    QTest::newRow("exactly 65535 rows") << 65535 << 65535 << 2 << false;
    QTest::newRow("65536 rows") << 65536 << 65536 << 2 << true;
    // Ten columns make a file of over 7 MB, whose sector table needs the extended list
    // (LibreOffice reads it back in libreOfficeReadsTheFiles).
    QTest::newRow("70000 rows, ten columns") << 70000 << 70000 << 10 << true;
    QTest::newRow("lazy, 60000 of 80000 loaded") << 80000 << 60000 << 2 << false;
    QTest::newRow("lazy, 70000 of 90000 loaded") << 90000 << 70000 << 2 << true;
}

// The generated model's columns, last first.
QList<int> tst_Excel97::generatedColumns(int columns)
{
    QList<int> chosen;
    for (int c = columns - 1; c >= 0; --c)
        chosen << c;
    return chosen;
}

bool tst_Excel97::exportGenerated(GeneratedModel* model, const QString& target, QString& fileName, DialogSeen* seen)
{
    QTableView view;
    view.setModel(model);
    return exportView(&view, generatedColumns(model->columnCount()), target, fileName, seen);
}

// The over-7-MB file of rowLimit's ten columns, exported here when rowLimit did not.
QString tst_Excel97::writeWideFile()
{
    if (!m_wideFile.isEmpty())
        return m_wideFile;
    GeneratedModel model(70000, 70000, 10);
    DialogSeen seen;
    QString fileName;
    const QString target = m_dir.filePath(QStringLiteral("limit-70000-70000.xls"));
    if (exportGenerated(&model, target, fileName, &seen) && fileName == target)
        m_wideFile = target;
    return m_wideFile;
}

void tst_Excel97::rowLimit()
{
    QFETCH(int, total);
    QFETCH(int, loaded);
    QFETCH(int, columns);
    QFETCH(bool, notice);

    GeneratedModel model(total, loaded, columns);
    const QList<int> chosen = generatedColumns(columns);

    DialogSeen seen;
    QString fileName;
    const QString target = m_dir.filePath(QStringLiteral("limit-%1-%2.xls").arg(total).arg(loaded));
    QVERIFY(exportGenerated(&model, target, fileName, &seen));
    QCOMPARE(fileName, target);
    QCOMPARE(seen.boxes, notice ? QStringList{RivaZedIre::T037_YouYuShuJuLiangTai} : QStringList{});
    QCOMPARE(model.rowCount(), total); // fetched in full before writing

    const int dataRows = qMin(total, 65535);
    const QJsonArray rows = xlrdRows(target);
    QCOMPARE(rows.size(), dataRows + 1);
    for (int i = 0; i < chosen.size(); ++i)
        QCOMPARE(rows.at(0).toArray().at(i).toArray().at(1).toString(), QStringLiteral("列%1").arg(chosen.at(i)));
    for (int r = 0; r < dataRows; ++r) {
        const QJsonArray cells = rows.at(r + 1).toArray();
        QCOMPARE(cells.size(), chosen.size());
        for (int i = 0; i < chosen.size(); ++i) {
            const QVariant want = GeneratedModel::value(r, chosen.at(i));
            const QJsonValue got = cells.at(i).toArray().at(1);
            if (want.typeId() == QMetaType::QString) {
                if (got.toString() != want.toString())
                    QFAIL(qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(i)));
            } else if (got.toDouble() != want.toDouble()) {
                QFAIL(qPrintable(QStringLiteral("row %1 column %2").arg(r).arg(i)));
            }
        }
    }

    if (columns == 10)
        m_wideFile = target;
}

// The value kinds, the shared strings and the over-7-MB file, read back by
// LibreOffice.
void tst_Excel97::libreOfficeReadsTheFiles()
{
    const QStringList files{writeKindsFile(), writeStringsFile(), writeWideFile()};
    QVERIFY2(!files.contains(QString()), "export failed");
    QList<QJsonArray> books;
    // The large file's cell texts only (through CSV): its flat ODF is 107 MB.
    if (!libreOfficeRows({files.at(0), files.at(1), QStringLiteral("texts:") + files.at(2)}, &books))
        QFAIL("LibreOffice is missing: scripts/setup.sh installs libreoffice-calc-nogui");

    // Every value kind.
    const QJsonArray& rows = books.at(0);
    const QList<ValueCase> cases = valueCases();
    QCOMPARE(rows.size(), cases.size() + 1);
    QCOMPARE(rows.at(0).toArray().at(0).toArray().at(1).toString(), QStringLiteral("数值"));
    for (int r = 0; r < cases.size(); ++r) {
        const ValueCase& c = cases.at(r);
        const QJsonArray cells = rows.at(r + 1).toArray();
        const QByteArray what = c.name;
        QVERIFY2(cells.size() >= 2, what);
        QCOMPARE(cells.at(1).toArray().at(1).toString(), QString::fromUtf8(c.name));
        const QString kind = cells.at(0).toArray().at(0).toString();
        const QString text = cells.at(0).toArray().at(1).toString();
        if (c.type == XL_NUMBER) {
            QVERIFY2(kind == QLatin1String("n"), what);
            bool ok = false;
            const double got = text.toDouble(&ok);
            const double want = c.expected.toDouble();
            // LibreOffice writes 15 significant digits
            QVERIFY2(ok && std::abs(got - want) <= std::abs(want) * 1e-14, qPrintable(what + " " + text));
        } else if (c.expected.toString().isEmpty()) {
            QVERIFY2(text.isEmpty(), what);
        } else {
            QVERIFY2(kind == QLatin1String("s"), what);
            QVERIFY2(text == c.expected.toString(), what);
        }
    }

    // Thousands of shared strings.
    const QStringList texts = sharedStringTexts();
    const QJsonArray& strings = books.at(1);
    QCOMPARE(strings.size(), texts.size() + 1);
    for (int r = 0; r < texts.size(); ++r)
        QCOMPARE(strings.at(r + 1).toArray().at(0).toArray().at(1).toString(), clinictest::nth(texts, r));

    // The first 65535 of 70000 rows in ten columns.
    const int dataRows = 65535;
    const QList<int> chosen = generatedColumns(10);
    const QJsonArray& lo = books.at(2);
    QCOMPARE(lo.size(), dataRows + 1);
    for (int r = 0; r < dataRows; ++r) {
        const QJsonArray cells = lo.at(r + 1).toArray();
        QCOMPARE(cells.size(), chosen.size());
        for (int i = 0; i < chosen.size(); ++i) {
            const QVariant want = GeneratedModel::value(r, chosen.at(i));
            const QString got = cells.at(i).toArray().at(1).toString();
            const bool same = want.typeId() == QMetaType::QString ? got == want.toString()
                                                                  : got.toDouble() == want.toDouble();
            if (!same)
                QFAIL(qPrintable(QStringLiteral("row %1 column %2: %3").arg(r).arg(i).arg(got)));
        }
    }
}

void tst_Excel97::nothingToExport_data()
{
    QTest::addColumn<bool>("withView");
    QTest::addColumn<bool>("withModel");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("no view") << false << true << 2 << QList<int>{0};
    QTest::newRow("view without model") << true << false << 0 << QList<int>{0};
    QTest::newRow("no column") << true << true << 2 << QList<int>{};
    QTest::newRow("no row") << true << true << 0 << QList<int>{0};
}

void tst_Excel97::nothingToExport()
{
    QFETCH(bool, withView);
    QFETCH(bool, withModel);
    QFETCH(int, rows);
    QFETCH(QList<int>, columns);

    QStandardItemModel model(rows, 1);
    QTableView view;
    if (withModel)
        view.setModel(&model);
    DialogSeen seen;
    QString fileName;
    const QString target = m_dir.filePath(QStringLiteral("nothing.xls"));
    QVERIFY(!exportView(withView ? &view : nullptr, columns, target, fileName, &seen));
    QCOMPARE(fileName, QString());
    QCOMPARE(seen.fileDialogs, 0);
    QVERIFY(seen.boxes.isEmpty());
    QVERIFY(!QFile::exists(target));
}

void tst_Excel97::cancelledDialog()
{
    QStandardItemModel model(2, 1);
    QTableView view;
    view.setModel(&model);
    DialogSeen seen;
    QString fileName;
    const QString target = m_dir.filePath(QStringLiteral("cancelled.xls"));
    QVERIFY(!exportView(&view, {0}, target, fileName, &seen, true));
    QCOMPARE(seen.fileDialogs, 1);
    QCOMPARE(fileName, QString());
    QVERIFY(!QFile::exists(target));
}

void tst_Excel97::replacesExistingFile()
{
    const QString target = m_dir.filePath(QStringLiteral("existing.xls"));
    {
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an older file that is no spreadsheet");
    }
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), QStringLiteral("新的"));
    QTableView view;
    view.setModel(&model);
    DialogSeen seen;
    QString fileName;
    QVERIFY(exportView(&view, {0}, target, fileName, &seen));
    QCOMPARE(fileName, target);
    const QJsonArray rows = xlrdRows(target);
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(1).toArray().at(0).toArray().at(1).toString(), QStringLiteral("新的"));
}

void tst_Excel97::unwritableTarget()
{
    QStandardItemModel model(2, 1);

    // The chosen folder vanishes while the rows are fetched, before the file is written.
    const QString gone = m_dir.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkpath(gone));
    VanishingModel lazy(gone);
    QTableView view;
    view.setModel(&lazy);
    DialogSeen seen;
    QString fileName;
    const QRegularExpression failed(QStringLiteral("^Excel-97 export to .* failed: "));
    QTest::ignoreMessage(QtWarningMsg, failed);
    QVERIFY2(!exportView(&view, {0, 1}, gone + QStringLiteral("/out.xls"), fileName, &seen), qPrintable(fileName));
    QCOMPARE(seen.fileDialogs, 1);
    QCOMPARE(fileName, QString());
    QVERIFY(!QFileInfo::exists(gone));

    // A missing folder, a folder in the way of the file, and no name at all: failures with a reason.
    QString error;
    const QString missing = m_dir.filePath(QStringLiteral("no-such-folder/out.xls"));
    QTest::ignoreMessage(QtWarningMsg, failed);
    QVERIFY(!Glo_XieExcel97WenJian(&model, {0}, missing, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(missing));
    error.clear();
    const QString folder = m_dir.filePath(QStringLiteral("taken.xls"));
    QVERIFY(QDir().mkpath(folder));
    QTest::ignoreMessage(QtWarningMsg, failed);
    QVERIFY(!Glo_XieExcel97WenJian(&model, {0}, folder, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
    error.clear();
    QTest::ignoreMessage(QtWarningMsg, failed);
    QVERIFY(!Glo_XieExcel97WenJian(&model, {0}, QString(), &error));
    QVERIFY(!error.isEmpty());
}

void tst_Excel97::sheetIsInTheInterfaceScript_data()
{
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<QStringList>("cells");
    // The header as the window gives it (translated already), then a stored
    // word, a name typed in the other script, a flag and a number.
    QTest::newRow("traditional") << false
                                 << QStringList{QStringLiteral("付款方式"), QStringLiteral("無第三方支付"),
                                                QStringLiteral("阿莫西林膠囊"), QStringLiteral("是"), QStringLiteral("12.5")};
    QTest::newRow("simplified") << true
                                << QStringList{QStringLiteral("付款方式"), QStringLiteral("无第三方支付"),
                                               QStringLiteral("阿莫西林胶囊"), QStringLiteral("是"), QStringLiteral("12.5")};
}

void tst_Excel97::sheetIsInTheInterfaceScript()
{
    QFETCH(bool, simplified);
    QFETCH(QStringList, cells);
    const QList<QTranslator*> installed = Glo_ZhuangZaiFanYi(simplified);
    RivaZedIre::ChuShiHua();
    const auto uninstall = qScopeGuard([&installed] {
        qDeleteAll(installed);
        RivaZedIre::ChuShiHua();
    });
    QStandardItemModel model(1, 4);
    model.setHorizontalHeaderLabels({QStringLiteral("付款方式"), QStringLiteral("名称"), QStringLiteral("基药"),
                                     QStringLiteral("单价")});
    model.setData(model.index(0, 0), RivaZedIre::FuKuanA1_WuDiSanFangZhiFu);
    // Typed on a workstation of the other script.
    model.setData(model.index(0, 1), simplified ? QStringLiteral("阿莫西林膠囊") : QStringLiteral("阿莫西林胶囊"));
    model.setData(model.index(0, 2), true);
    model.setData(model.index(0, 3), 12.5);
    const QString target = m_dir.filePath(QStringLiteral("script.xls"));
    QVERIFY(Glo_XieExcel97WenJian(&model, {0, 1, 2, 3}, target));
    const QJsonArray rows = xlrdRows(target);
    QCOMPARE(rows.size(), 2);
    const QJsonArray values = rows.at(1).toArray();
    QCOMPARE(rows.at(0).toArray().at(0).toArray().at(1).toString(), cells.at(0));
    for (int c = 0; c < 3; ++c)
        QCOMPARE(values.at(c).toArray().at(1).toString(), cells.at(c + 1));
    QCOMPARE(values.at(3).toArray().at(1).toDouble(), cells.at(4).toDouble());
    // The model keeps the stored word.
    QCOMPARE(model.index(0, 0).data().toString(), RivaZedIre::FuKuanA1_WuDiSanFangZhiFu);
}

QTEST_MAIN(tst_Excel97)
#include "tst_excel97.moc"
