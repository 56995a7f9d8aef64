#include "Glo_Excel97.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TJinCouMoXing.h"

#include <QAbstractItemView>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTime>
#include <QtEndian>

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// Record numbers of the BIFF8 format.
enum : quint16 {
    BIFF_EOF = 0x000A,
    BIFF_CODEPAGE = 0x0042,
    BIFF_WINDOW1 = 0x003D,
    BIFF_DATEMODE = 0x0022,
    BIFF_PRECISION = 0x000E,
    BIFF_CONTINUE = 0x003C,
    BIFF_FONT = 0x0031,
    BIFF_BOUNDSHEET = 0x0085,
    BIFF_SST = 0x00FC,
    BIFF_EXTSST = 0x00FF,
    BIFF_LABELSST = 0x00FD,
    BIFF_XF = 0x00E0,
    BIFF_STYLE = 0x0293,
    BIFF_DIMENSIONS = 0x0200,
    BIFF_NUMBER = 0x0203,
    BIFF_RK = 0x027E,
    BIFF_WINDOW2 = 0x023E,
    BIFF_BOF = 0x0809,
};

constexpr int MaxRecordBody = 8224;
constexpr quint16 CellXf = 15; // the default cell format; 0 to 14 are style formats
constexpr qint64 MaxExactInteger = qint64(1) << 53;

void u8(QByteArray& b, quint8 v)
{
    b.append(char(v));
}

void u16(QByteArray& b, quint16 v)
{
    const char c[2] = {char(v & 0xFF), char(v >> 8)};
    b.append(c, 2);
}

void u32(QByteArray& b, quint32 v)
{
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}

// A cell record (type, length, row, column, format) and its value in one append.
template <int N>
void cellRecord(QByteArray& out, quint16 type, quint16 row, quint16 column, const char (&value)[N])
{
    char r[10 + N];
    qToLittleEndian(type, r);
    qToLittleEndian(quint16(6 + N), r + 2);
    qToLittleEndian(row, r + 4);
    qToLittleEndian(column, r + 6);
    qToLittleEndian(CellXf, r + 8);
    std::memcpy(r + 10, value, N);
    out.append(r, int(sizeof r));
}

void record(QByteArray& out, quint16 type, const QByteArray& body)
{
    u16(out, type);
    u16(out, quint16(body.size()));
    out.append(body);
}

bool needsWide(const QString& s)
{
    for (const QChar c : s)
        if (c.unicode() > 0xFF)
            return true;
    return false;
}

void appendChars(QByteArray& out, const QChar* chars, int count, bool wide)
{
    if (wide) {
        for (int i = 0; i < count; ++i)
            u16(out, chars[i].unicode());
    } else {
        for (int i = 0; i < count; ++i)
            out.append(char(chars[i].unicode()));
    }
}

// A short string of FONT and BOUNDSHEET records: 8-bit length, flags, characters.
QByteArray shortString(const QString& s)
{
    QByteArray b;
    const bool wide = needsWide(s);
    u8(b, quint8(s.size()));
    u8(b, wide ? 1 : 0);
    appendChars(b, s.constData(), int(s.size()), wide);
    return b;
}

// SST with its CONTINUE records, then EXTSST. A string's head never splits;
// its characters may, and each continued part starts with its own flags byte.
void sharedStrings(QByteArray& out, const QList<QString>& strings, quint32 references)
{
    const int count = int(strings.size());
    const int perBucket = qMax(8, (count + 127) / 128);
    QByteArray ext;
    u16(ext, quint16(perBucket));

    int recordStart = out.size();
    u16(out, BIFF_SST);
    u16(out, 0);
    u32(out, references);
    u32(out, quint32(count));
    auto bodySize = [&] { return out.size() - recordStart - 4; };
    auto closeRecord = [&] { qToLittleEndian(quint16(bodySize()), out.data() + recordStart + 2); };
    auto startContinue = [&] {
        closeRecord();
        recordStart = out.size();
        u16(out, BIFF_CONTINUE);
        u16(out, 0);
    };

    for (int i = 0; i < count; ++i) {
        const QString& s = strings.at(i);
        const bool wide = needsWide(s);
        const int charSize = wide ? 2 : 1;
        const int head = 3 + (s.isEmpty() ? 0 : 2 * charSize);
        if (MaxRecordBody - bodySize() < head)
            startContinue();
        if (i % perBucket == 0) {
            u32(ext, quint32(out.size()));
            u16(ext, quint16(out.size() - recordStart));
            u16(ext, 0);
        }
        u16(out, quint16(s.size()));
        u8(out, wide ? 1 : 0);
        int pos = 0;
        const int length = int(s.size());
        while (pos < length) {
            int take = qMin((MaxRecordBody - bodySize()) / charSize, length - pos);
            // Never part a surrogate pair between two records.
            if (take > 0 && pos + take < length && s.at(pos + take - 1).isHighSurrogate())
                --take;
            if (take <= 0) {
                startContinue();
                u8(out, wide ? 1 : 0);
                continue;
            }
            appendChars(out, s.constData() + pos, take, wide);
            pos += take;
        }
    }
    closeRecord();
    record(out, BIFF_EXTSST, ext);
}

QByteArray xf(quint16 font, quint16 flags, quint8 usedAttributes)
{
    QByteArray b;
    u16(b, font);
    u16(b, 0);      // number format: General
    u16(b, flags);
    u8(b, 0x20);    // bottom aligned
    u8(b, 0);
    u8(b, 0);
    u8(b, usedAttributes);
    u32(b, 0);      // no borders
    u32(b, 0);
    u16(b, 0x20C0); // automatic pattern colours
    return b;
}

// An OLE2 compound document (version 3, 512-byte sectors) holding one
// "Workbook" stream of at least 4096 bytes, so no mini stream is needed.
QByteArray compoundDocument(const QByteArray& stream)
{
    constexpr quint32 FreeSect = 0xFFFFFFFF, EndOfChain = 0xFFFFFFFE, FatSect = 0xFFFFFFFD,
                      DifSect = 0xFFFFFFFC, NoStream = 0xFFFFFFFF;
    const quint32 streamSize = quint32(qMax(int(stream.size()), 4096));
    const quint32 streamSectors = (streamSize + 511) / 512;

    quint32 fatSectors = 0, difatSectors = 0;
    for (;;) {
        const quint32 total = streamSectors + 1 + fatSectors + difatSectors;
        const quint32 fat = (total + 127) / 128;
        const quint32 difat = fat > 109 ? (fat - 109 + 126) / 127 : 0;
        if (fat == fatSectors && difat == difatSectors)
            break;
        fatSectors = fat;
        difatSectors = difat;
    }
    const quint32 dirSector = streamSectors;
    const quint32 firstFat = dirSector + 1;
    const quint32 firstDifat = firstFat + fatSectors;

    QByteArray out;
    out.reserve(int(512 * (1 + streamSectors + 1 + fatSectors + difatSectors)));

    // Header.
    out.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    out.append(QByteArray(16, '\0'));
    u16(out, 0x003E);
    u16(out, 0x0003);
    u16(out, 0xFFFE);
    u16(out, 9);
    u16(out, 6);
    out.append(QByteArray(6, '\0'));
    u32(out, 0);
    u32(out, fatSectors);
    u32(out, dirSector);
    u32(out, 0);
    u32(out, 4096);
    u32(out, EndOfChain);
    u32(out, 0);
    u32(out, difatSectors ? firstDifat : EndOfChain);
    u32(out, difatSectors);
    for (quint32 i = 0; i < 109; ++i)
        u32(out, i < fatSectors ? firstFat + i : FreeSect);

    out.append(stream);
    out.append(QByteArray(int(streamSectors * 512 - stream.size()), '\0'));

    // Directory: root entry, the stream, two unused entries.
    auto entry = [&](const QString& name, quint8 type, quint32 child, quint32 start, quint32 size) {
        QByteArray e;
        for (const QChar c : name)
            u16(e, c.unicode());
        e.append(QByteArray(64 - e.size(), '\0'));
        u16(e, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));
        u8(e, type);
        u8(e, type ? 1 : 0); // black
        u32(e, NoStream);
        u32(e, NoStream);
        u32(e, child);
        e.append(QByteArray(16 + 4 + 16, '\0')); // class id, state bits, times
        u32(e, start);
        u32(e, size);
        u32(e, 0);
        out.append(e);
    };
    entry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    entry(QStringLiteral("Workbook"), 2, NoStream, 0, streamSize);
    entry(QString(), 0, NoStream, 0, 0);
    entry(QString(), 0, NoStream, 0, 0);

    // Sector allocation table.
    QList<quint32> fat(int(fatSectors * 128), FreeSect);
    for (quint32 i = 0; i < streamSectors; ++i)
        fat[int(i)] = i + 1 < streamSectors ? i + 1 : EndOfChain;
    fat[int(dirSector)] = EndOfChain;
    for (quint32 i = 0; i < fatSectors; ++i)
        fat[int(firstFat + i)] = FatSect;
    for (quint32 i = 0; i < difatSectors; ++i)
        fat[int(firstDifat + i)] = DifSect;
    for (const quint32 v : fat)
        u32(out, v);

    // FAT sectors beyond the 109 the header lists.
    quint32 next = 109;
    for (quint32 d = 0; d < difatSectors; ++d) {
        for (int i = 0; i < 127; ++i, ++next)
            u32(out, next < fatSectors ? firstFat + next : FreeSect);
        u32(out, d + 1 < difatSectors ? firstDifat + d + 1 : EndOfChain);
    }
    return out;
}

// A value's text in the interface's script: the sheet reads as the window
// does, whatever script the stored words are in.
QString textOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return RivaZedIre::XianShi(value.toBool() ? RivaZedIre::XuanZe_Shi : RivaZedIre::XuanZe_Fou);
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime:
        return value.toTime().toString(QStringLiteral("HH:mm"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    default:
        return RivaZedIre::XianShi(value.toString());
    }
}

QByteArray composeWorkbook(const QAbstractItemModel* model, const QList<int>& columns,
                           const QAbstractItemView* view = nullptr)
{
    TExcel97GongZuoBu book;
    const int width = qMin(int(columns.size()), TExcel97GongZuoBu::ZuiDaLie);
    // Money and price columns go out as the list shows them.
    QList<const TBiaoGeLieDaiLi*> figures(width, nullptr);
    for (int i = 0; i < width; ++i) {
        book.XieWenBenDanYuanGe(0, quint16(i),
                                model->headerData(columns.at(i), Qt::Horizontal, Qt::DisplayRole).toString());
        if (view) {
            const auto* d = qobject_cast<const TBiaoGeLieDaiLi*>(view->itemDelegateForColumn(columns.at(i)));
            if (d && d->XiaoShuWei() >= 0)
                figures[i] = d;
        }
    }
    const int rows = qMin(model->rowCount(), TExcel97GongZuoBu::ZuiDaHang - 1);
    for (int r = 0; r < rows; ++r) {
        for (int i = 0; i < width; ++i) {
            const QModelIndex index = model->index(r, columns.at(i));
            QVariant value;
            if (index.isValid())
                value = figures.at(i) ? figures.at(i)->DaoChuZhi(index) : index.data();
            book.XieDanYuanGe(quint16(r + 1), quint16(i), value);
        }
    }
    return book.WenJianNeiRong();
}

bool writeWhole(const QString& target, const QByteArray& bytes, QString* errorText)
{
    QString error;
    if (target.isEmpty()) {
        error = QStringLiteral("no file name");
    } else {
        QSaveFile file(target);
        if (!file.open(QIODevice::WriteOnly))
            error = file.errorString();
        else if (file.write(bytes) != bytes.size()) {
            error = file.errorString();
            file.cancelWriting();
        } else if (!file.commit())
            error = file.errorString();
    }
    if (error.isEmpty())
        return true;
    qWarning("Excel-97 export to %s failed: %s", qPrintable(target), qPrintable(error));
    if (errorText)
        *errorText = error;
    return false;
}

} // namespace

TExcel97GongZuoBu::TExcel97GongZuoBu() = default;

void TExcel97GongZuoBu::ZhanYong(quint16 row, quint16 column)
{
    m_lastRow = qMax(m_lastRow, int(row));
    m_lastColumn = qMax(m_lastColumn, int(column));
}

void TExcel97GongZuoBu::XieWenBenDanYuanGe(quint16 row, quint16 column, const QString& text)
{
    if (column >= ZuiDaLie)
        return;
    QString cell = text;
    if (cell.size() > ZuiDaWenBen) {
        int cut = ZuiDaWenBen;
        if (cell.at(cut - 1).isHighSurrogate())
            --cut;
        cell.truncate(cut);
    }
    auto found = m_stringIndex.constFind(cell);
    quint32 index;
    if (found == m_stringIndex.constEnd()) {
        index = quint32(m_strings.size());
        m_stringIndex.insert(cell, index);
        m_strings.append(cell);
    } else {
        index = found.value();
    }
    ++m_stringRefs;
    ZhanYong(row, column);
    char v[4];
    qToLittleEndian(index, v);
    cellRecord(m_cells, BIFF_LABELSST, row, column, v);
}

void TExcel97GongZuoBu::XieShuZhiDanYuanGe(quint16 row, quint16 column, double value)
{
    if (column >= ZuiDaLie)
        return;
    if (!std::isfinite(value)) { // a spreadsheet has no such number
        XieWenBenDanYuanGe(row, column, QString::number(value));
        return;
    }
    ZhanYong(row, column);
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    char v[8];
    qToLittleEndian(bits, v);
    cellRecord(m_cells, BIFF_NUMBER, row, column, v);
}

void TExcel97GongZuoBu::XieZhengShuDanYuanGe(quint16 row, quint16 column, qint64 value)
{
    if (column >= ZuiDaLie)
        return;
    // An RK integer holds 30 bits; a double holds integers exactly up to 2^53;
    // larger ones (long codes) keep every digit as text.
    if (value >= -(qint64(1) << 29) && value < (qint64(1) << 29)) {
        ZhanYong(row, column);
        char v[4];
        qToLittleEndian((quint32(qint32(value)) << 2) | 2, v);
        cellRecord(m_cells, BIFF_RK, row, column, v);
    } else if (value >= -MaxExactInteger && value <= MaxExactInteger) {
        XieShuZhiDanYuanGe(row, column, double(value));
    } else {
        XieWenBenDanYuanGe(row, column, QString::number(value));
    }
}

void TExcel97GongZuoBu::XieWuFuHaoZhengShuDanYuanGe(quint16 row, quint16 column, quint64 value)
{
    if (value <= quint64(MaxExactInteger))
        XieZhengShuDanYuanGe(row, column, qint64(value));
    else
        XieWenBenDanYuanGe(row, column, QString::number(value));
}

void TExcel97GongZuoBu::XieDanYuanGe(quint16 row, quint16 column, const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        XieZhengShuDanYuanGe(row, column, value.toLongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::ULong:
    case QMetaType::UShort:
        XieWuFuHaoZhengShuDanYuanGe(row, column, value.toULongLong());
        break;
    case QMetaType::Double:
        XieShuZhiDanYuanGe(row, column, value.toDouble());
        break;
    case QMetaType::Float: {
        // The float's own shortest digits, so 123456.78f gives 123456.78, not 123456.78125.
        const float f = value.toFloat();
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, f).ptr;
        XieShuZhiDanYuanGe(row, column, std::isfinite(f) ? QByteArray(digits, int(end - digits)).toDouble() : f);
        break;
    }
    default:
        XieWenBenDanYuanGe(row, column, textOf(value));
        break;
    }
}

QByteArray TExcel97GongZuoBu::QuanJuLiu(quint32 sheetOffset, int* boundSheetPos) const
{
    QByteArray g;
    QByteArray b;
    u16(b, 0x0600); // BIFF8
    u16(b, 0x0005); // workbook globals
    u16(b, 0x0DBB);
    u16(b, 0x07CC);
    u32(b, 0);
    u32(b, 0x06);
    record(g, BIFF_BOF, b);

    b.clear();
    u16(b, 1200); // UTF-16
    record(g, BIFF_CODEPAGE, b);

    b.clear();
    u16(b, 0x01E0);
    u16(b, 0x005A);
    u16(b, 0x3FCF);
    u16(b, 0x2A4E);
    u16(b, 0x0038); // scroll bars and sheet tabs shown
    u16(b, 0);
    u16(b, 0);
    u16(b, 1);
    u16(b, 0x0258);
    record(g, BIFF_WINDOW1, b);

    b.clear();
    u16(b, 0); // dates count from 1900
    record(g, BIFF_DATEMODE, b);
    b.clear();
    u16(b, 1); // full precision
    record(g, BIFF_PRECISION, b);

    // Four fonts (index 4 is never used by the format); 宋体 10 pt.
    QByteArray font;
    u16(font, 200);
    u16(font, 0);
    u16(font, 0x7FFF);
    u16(font, 400);
    u16(font, 0);
    u8(font, 0);
    u8(font, 0);
    u8(font, 0x86); // GB2312 character set
    u8(font, 0);
    font.append(shortString(QStringLiteral("宋体")));
    for (int i = 0; i < 4; ++i)
        record(g, BIFF_FONT, font);

    record(g, BIFF_XF, xf(0, 0xFFF5, 0));
    for (int i = 1; i < 15; ++i)
        record(g, BIFF_XF, xf(i < 3 ? 1 : 0, 0xFFF5, 0xF4));
    record(g, BIFF_XF, xf(0, 0x0001, 0));

    b.clear();
    u16(b, 0x8000); // built-in style "Normal" on format 0
    u8(b, 0);
    u8(b, 0xFF);
    record(g, BIFF_STYLE, b);

    b.clear();
    u32(b, sheetOffset);
    u8(b, 0);
    u8(b, 0);
    b.append(shortString(QStringLiteral("Sheet1")));
    *boundSheetPos = g.size() + 4;
    record(g, BIFF_BOUNDSHEET, b);

    sharedStrings(g, m_strings, m_stringRefs);
    record(g, BIFF_EOF, QByteArray());
    return g;
}

QByteArray TExcel97GongZuoBu::WenJianNeiRong() const
{
    int boundSheetPos = 0;
    QByteArray stream = QuanJuLiu(0, &boundSheetPos);
    stream.reserve(stream.size() + m_cells.size() + 64);
    qToLittleEndian(quint32(stream.size()), stream.data() + boundSheetPos);

    QByteArray b;
    u16(b, 0x0600);
    u16(b, 0x0010); // worksheet
    u16(b, 0x0DBB);
    u16(b, 0x07CC);
    u32(b, 0);
    u32(b, 0x06);
    record(stream, BIFF_BOF, b);

    b.clear();
    u32(b, 0);
    u32(b, quint32(m_lastRow + 1));
    u16(b, 0);
    u16(b, quint16(m_lastColumn + 1));
    u16(b, 0);
    record(stream, BIFF_DIMENSIONS, b);

    stream.append(m_cells);

    b.clear();
    u16(b, 0x06B6); // grid, headers, zeros shown; sheet selected
    u16(b, 0);
    u16(b, 0);
    u16(b, 0x40);
    u16(b, 0);
    u16(b, 0);
    u16(b, 0);
    u32(b, 0);
    record(stream, BIFF_WINDOW2, b);
    record(stream, BIFF_EOF, QByteArray());

    return compoundDocument(stream);
}

bool Glo_XieExcel97WenJian(const QAbstractItemModel* model, const QList<int>& columns, const QString& target,
                           QString* errorText)
{
    if (!model) {
        if (errorText)
            *errorText = QStringLiteral("no model");
        return false;
    }
    return writeWhole(target, composeWorkbook(model, columns), errorText);
}

bool Glo_XieDianZiBiaoWenJian(QAbstractItemView* view, const QList<int>& columns, QString& fileName)
{
    fileName.clear();
    if (!view)
        return false;
    QAbstractItemModel* model = view->model();
    if (!model || columns.isEmpty() || model->rowCount() <= 0)
        return false;
    if (model->rowCount() > TExcel97GongZuoBu::ZuiDaHang - 1)
        Glo_TiShi_XinXi(RivaZedIre::T037_YouYuShuJuLiangTai);

    // A folder that is not there would be offered as the file's name.
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (!QFileInfo(desktop).isDir())
        desktop = QDir::homePath();
    auto* dialog = new QFileDialog(nullptr, RivaZedIre::T038_SheZhiDaoChuShuJu, desktop);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFilter(QDir::AllDirs | QDir::Dirs | QDir::Files | QDir::Drives);
    dialog->setNameFilter(RivaZedIre::T039_DianZiBiaoGeWenJian);
    if (dialog->exec() != QDialog::Accepted) {
        delete dialog;
        return false;
    }
    const QString target = dialog->selectedFiles().value(0);
    delete dialog;

    QByteArray bytes;
    {
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        const QPersistentModelIndex current = view->currentIndex();
        const bool wasBlocked = view->blockSignals(true);
        view->setUpdatesEnabled(false);
        auto restore = qScopeGuard([&] {
            if (current.isValid()) // an invalid one would clear the operator's selection
                view->setCurrentIndex(current);
            view->setUpdatesEnabled(true);
            view->blockSignals(wasBlocked);
            QGuiApplication::restoreOverrideCursor();
        });
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        // A list whose rest could not be read is not written as the whole
        // (its window says why).
        if (const auto* list = qobject_cast<const TJinCouMoXing*>(model); list && list->BuQuan())
            return false;
        bytes = composeWorkbook(model, columns, view);
    }

    if (!writeWhole(target, bytes, nullptr))
        return false;
    fileName = target;
    return true;
}
