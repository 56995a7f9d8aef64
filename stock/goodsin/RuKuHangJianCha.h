#pragma once

#include <QDate>
#include <QString>

class QDoubleSpinBox;
class QSqlRecord;
class QLineEdit;
class QSpinBox;
class QWidget;
class TDengLuHuiHua;
struct TZhuiSuMaPinMu;

// The checks a goods-in line passes before it is taken, shared by the entry
// window and the line edit dialog. Each refusal is a hint bubble at the field
// to correct, which gets the focus; false then.
namespace rukuhang {

struct ShuRu
{
    QDoubleSpinBox* jinJia;
    QDoubleSpinBox* shouJia;
    QSpinBox* shuLiang;
    QLineEdit* shengChanRiQi;
    QLineEdit* youXiaoRiQi;
    // The line as the operator knows it (the item's name).
    QString mingCheng;
    // Trace codes collected for the line.
    int zhuiSuMaShu = 0;
};

// Prices, quantity, the two dates, an expiry not before the production
// date, and a quantity not below the codes collected.
bool JianCha(const ShuRu& shuRu, QDate& shengChan, QDate& youXiao);

// "yyyyMMdd" to a date (years 1900 to 2100, real calendar days).
bool JieXi(const QString& text, QDate& out);

// Runs the trace-code dialog for one line; confirmed, the field holds the
// codes (list text) in its property "_kwz_dynamicproperty1" and shows their
// number. False when cancelled.
bool CaiJiZhuiSuMa(QWidget* parent, TDengLuHuiHua* login, const TZhuiSuMaPinMu& item, QLineEdit* field);
// The same for the line being entered from a catalogue or batch row (MLSN,
// MC, GG, DW, SCDWDZ, JX), at most `quantity` codes, starting from the codes
// the field holds.
bool CaiJiZhuiSuMa(QWidget* parent, TDengLuHuiHua* login, const QSqlRecord& row, int quantity,
                   const QString& batchNo, QLineEdit* field);

} // namespace rukuhang
