#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class QAbstractItemModel;
class QAbstractItemView;

// Asks for a file name and writes the chosen model columns of the view (header
// row, then at most 65535 data rows) as an Excel-97 worksheet. fileName gets
// the written file's name, and stays empty whenever the result is false (also
// for a list read in parts whose rest could not be read: nothing is written).
bool Glo_XieDianZiBiaoWenJian(QAbstractItemView* view, const QList<int>& columns, QString& fileName);

// The same without view and dialog: the model must be fully fetched. The file
// is replaced in one step, so a failed write leaves no half-written file and
// an existing file stays as it was. errorText (optional) gets the reason.
bool Glo_XieExcel97WenJian(const QAbstractItemModel* model, const QList<int>& columns,
                           const QString& target, QString* errorText = nullptr);

// One worksheet composed in memory as a BIFF8 workbook inside an OLE2
// compound document, the form every spreadsheet program reads.
class TExcel97GongZuoBu
{
public:
    static constexpr int ZuiDaHang = 65536;   // sheet rows, header included
    static constexpr int ZuiDaLie = 256;
    static constexpr int ZuiDaWenBen = 32767; // characters of one cell

    TExcel97GongZuoBu();

    // A text cell; texts beyond the cell limit are cut.
    void XieWenBenDanYuanGe(quint16 row, quint16 column, const QString& text);
    void XieShuZhiDanYuanGe(quint16 row, quint16 column, double value);
    void XieZhengShuDanYuanGe(quint16 row, quint16 column, qint64 value);
    void XieWuFuHaoZhengShuDanYuanGe(quint16 row, quint16 column, quint64 value);
    // A model value by its kind: numbers as number cells, everything else as text
    // in the interface's script (RivaZedIre::XianShi).
    void XieDanYuanGe(quint16 row, quint16 column, const QVariant& value);

    // The whole file.
    QByteArray WenJianNeiRong() const;

private:
    void ZhanYong(quint16 row, quint16 column);
    QByteArray QuanJuLiu(quint32 sheetOffset, int* boundSheetPos) const;

    QByteArray m_cells;                    // cell records of the sheet
    QHash<QString, quint32> m_stringIndex; // shared-string table
    QList<QString> m_strings;
    quint32 m_stringRefs = 0;
    int m_lastRow = -1;
    int m_lastColumn = -1;
};
