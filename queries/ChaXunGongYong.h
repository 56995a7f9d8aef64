#pragma once

#include <QString>
#include <QVariantMap>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTableView;
class QWidget;
class TDengLuHuiHua;
class TJinCouMoXing;
struct TBiaoGeLieShuXing;

// Pieces the query windows of this folder share.

// Who an operator filter offers besides "(全部)".
enum class TCaoZuoYuanFanWei {
    SuoYou,  // every operator, locked ones too: anyone with the right may have charged, revoked or deleted
    YiSheng  // operators with the doctor role, locked ones too (their old orders stay findable)
};

// Item data roles of an operator filter: the operator and his department.
constexpr int ChaXun_CaoZuoYuanJueSe = 0x0100;     // Qt::UserRole
constexpr int ChaXun_KeShiJueSe = 0x0100 + 1;

// Fills an operator filter: "(全部)" (-1), then the operators by department
// name and name, each "name (number)  [department]"; an operator without a
// department row still reads his name and number.
void ChaXun_TianChongCaoZuoYuan(QComboBox* box, TCaoZuoYuanFanWei fanWei, int kuoKuan = 100);
// The chosen operator of a filter; -1 for "(全部)".
int ChaXun_XuanDingCaoZuoYuan(const QComboBox* box);

// A picker field: the chosen name and number, or "(全部)" and -1.
void ChaXun_SheZhiXuanZe(QLineEdit* edit, bool xuanDing, int sn, const QString& mingCheng);
// Runs the patient picker for a picker field: the chosen patient, or "(全部)"
// again when the pick is cancelled.
void ChaXun_XuanZeBingRen(QWidget* parent, TDengLuHuiHua* login, QLineEdit* edit);
// The number a picker field keeps; -1 when none.
int ChaXun_XuanZeZhi(const QLineEdit* edit);

// Both date edits on today with the quick range menu.
void ChaXun_RiQiFanWei(QDateEdit* dt1, QDateEdit* dt2, QWidget* owner);
// The range's bound values :SQLDt1 and :SQLDt2 (first day 00:00, last day 23:59:59.999).
void ChaXun_BangDingRiQi(QVariantMap* values, const QDateEdit* dt1, const QDateEdit* dt2,
                         const QString& qi = QStringLiteral(":SQLDt1"), const QString& zhi = QStringLiteral(":SQLDt2"));

// Runs the statement with its bound values into the model. A failure empties
// the list and says so with the database's reason; false then.
bool ChaXun_ZhiXing(TJinCouMoXing* model, const QString& sql, const QVariantMap& values, QWidget* parent);

// Puts the model on the view with its columns; the first row is current when
// selectFirst and there is one.
void ChaXun_XianShi(QTableView* view, TJinCouMoXing* model, const QList<TBiaoGeLieShuXing>& columns,
                    bool selectFirst);

// A money figure from a decimal amount, always two decimals from whole cents.
QString ChaXun_JinE(double amount);
