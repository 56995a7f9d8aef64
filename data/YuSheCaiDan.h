#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>

class QMenu;
class QSqlQuery;
class QWidget;
class TDengLuHuiHua;

// The phrase-preset menus of the quick-pick buttons and the launcher of the
// single phrase-preset window. The object itself receives the menus' window
// entries.
class TYuSheCaiDan : public QObject
{
    Q_OBJECT

public:
    static TYuSheCaiDan* ShiLi();

    // Fills the menu with the operator's presets of the subject; with
    // chuangKouXiang the first entry opens the preset window on that subject.
    static void GouJianBingLiYuSheCaiDan(const TDengLuHuiHua& login, QObject* receiver, QMenu* menu,
                                         const QString& subject, const QByteArray& slot,
                                         const bool& chuangKouXiang);
    // Builds a menu tree from an executed query: up to three category columns
    // become nested sub-menus, each row one entry carrying its number in the
    // first dynamic property and connected to receiver's method `slot`.
    static void TianChongYuSheCaiDan(QObject* receiver, QMenu* menu, QSqlQuery* query, const QByteArray& slot,
                                     QObject* extraReceiver, const QByteArray& extraSlot, const QVariant& extraValue,
                                     const QString& extraText, const QString& numberColumn,
                                     const QString& category1Column, const QString& category2Column,
                                     const QString& category3Column, const QString& textColumn);

    // The single phrase-preset window. Its library installs the factory that
    // builds it (login, subject, parent); the window's destructor calls
    // QingChuBingLiYuSheChuangKou. Showing returns false and opens nothing
    // while no factory is installed.
    using TBingLiYuSheChuangKouGongChang = std::function<QWidget*(TDengLuHuiHua*, const QString&, QWidget*)>;
    static void SheZhiBingLiYuSheChuangKou(const TBingLiYuSheChuangKouGongChang& factory);
    static bool XianShiBingLiYuShe(QWidget* parent, TDengLuHuiHua* login, const QString& subject);
    static void QingChuBingLiYuSheChuangKou();

public slots:
    // Behind a preset menu's window entry: opens the preset window on the
    // subject the entry carries.
    void Cao_BingLiYuShe_Action_Slot(bool);

private:
    TYuSheCaiDan() = default;
};
