#pragma once

#include "TBiaoGeLie.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QByteArray;
class QComboBox;
class QLabel;
class QLineEdit;
class QPixmap;
class TJinCouMoXing;
class QTableView;
class QWidget;

// Small things the administration windows share.

// The message of a failed save: the reason of a refusal that protects the
// last administrator, otherwise the general failure text.
QString GuanLi_ShiBaiWenBen();

// The end of a save: a failure says so and returns false; a success reloads
// the list model (when there is one) with its statement and says so.
bool GuanLi_CunPanJieGuo(QWidget* parent, bool saved, TJinCouMoXing* model, const QString& sql);

// Limits the input to the character length of its column (read from the
// database's schema); an input whose column is unknown keeps its limit.
void GuanLi_ShuRuChangDu(QLineEdit* input, const QString& table, const QString& column);

// Empties the combo box and lets fill add its items, with updates and
// signals off meanwhile; the first item is selected.
void GuanLi_TianChongXiaLa(QComboBox* box, const std::function<void()>& fill);

// The drop shadow of the save and cancel buttons.
void GuanLi_AnNiuYinYing(QWidget* button);

// Opens (to the width its layout needs) or closes (to 0) a side edit panel by
// animating its maximum width over 300 ms; the panel is enabled while open.
void GuanLi_MianBanDongHua(QWidget* panel, bool open);

// Runs the statement into the view's model on the data module's connection
// (creating the model, parent the view's window, on first use), applies the
// columns and fits them to their contents. False when the list could not be
// read (it stays empty; the log keeps why).
bool GuanLi_ZhuangZaiLieBiao(QTableView* view, TJinCouMoXing*& model, const QString& sql,
                             const QList<TBiaoGeLieShuXing>& columns);

// A picker's title from its result holder: a non-empty text replaces the
// window title and the heading.
void GuanLi_XuanZeBiaoTi(QWidget* dialog, QLabel* heading, const QVariant& title);

// Writes the named columns of the view's current row into the holder's
// values, in order; false (holder untouched) without a current row.
bool GuanLi_HuiXieXuanZe(QTableView* view, QVariant* holder, const QStringList& columns);

// Asks for a picture file ("*.JPG *.JPEG *.jgp *.jpeg") and reads it whole.
// True with the file's bytes, the decoded picture and its path; false when
// nothing was chosen or (after an error message) when the file is larger
// than zuiDaZiJie (when positive), unreadable or not a picture.
bool GuanLi_XuanZeTuPian(QWidget* parent, QByteArray* bytes, QPixmap* picture, QString* path = nullptr,
                         qint64 zuiDaZiJie = -1);
