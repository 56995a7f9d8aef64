#include "YuSheCaiDan.h"

#include "Glo_ZhuChuangKou.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

TYuSheCaiDan::TBingLiYuSheChuangKouGongChang yuSheGongChang;
// The one phrase-preset window; QPointer also forgets a window deleted
// without telling us.
QPointer<QWidget> yuSheChuangKou;

const QString WeiYongJieDian = QStringLiteral("_unusednodename");

// The receiver's method of this signature (slot or invokable); invalid when
// the signature is empty or the receiver has no such method.
QMetaMethod chaZhaoFangFa(const QObject* receiver, const QByteArray& signature)
{
    if (!receiver || signature.isEmpty())
        return QMetaMethod();
    const QMetaObject* meta = receiver->metaObject();
    const int index = meta->indexOfMethod(QMetaObject::normalizedSignature(signature.constData()).constData());
    return index < 0 ? QMetaMethod() : meta->method(index);
}

void lianJie(QAction* action, QObject* receiver, const QMetaMethod& method)
{
    if (method.isValid())
        QObject::connect(action, QMetaMethod::fromSignal(&QAction::triggered), receiver, method);
}

} // namespace

TYuSheCaiDan* TYuSheCaiDan::ShiLi()
{
    static TYuSheCaiDan* shiLi = new TYuSheCaiDan;
    return shiLi;
}

// ---- menus ----

void TYuSheCaiDan::GouJianBingLiYuSheCaiDan(const TDengLuHuiHua& login, QObject* receiver, QMenu* menu,
                                            const QString& subject, const QByteArray& slot,
                                            const bool& chuangKouXiang)
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (!dm)
        return;
    TDuQu q(QStringLiteral("SELECT LIUSHUISN,DALEI,ZHONGLEI,XIAOLEI,NEIRONG FROM G_GERENDINGZHI_A1"
                           " WHERE USERSN = :SQLUSERSN AND DINGZHIKEMU = :SQLDINGZHIKEMU"
                           " ORDER BY DALEI DESC, ZHONGLEI DESC , XIAOLEI DESC "));
    // A failed query is inactive: the builder then adds nothing.
    q.YunXing({{QStringLiteral(":SQLUSERSN"), login.USERSN}, {QStringLiteral(":SQLDINGZHIKEMU"), subject}});
    TianChongYuSheCaiDan(receiver, menu, &q.ChaXun(), slot, chuangKouXiang ? ShiLi() : nullptr,
                         QByteArrayLiteral("Cao_BingLiYuShe_Action_Slot(bool)"), subject,
                         RivaZedIre::T170_XiuGaiWoDeYuShe.arg(RivaZedIre::XianShi(subject)), QStringLiteral("LIUSHUISN"),
                         QStringLiteral("DALEI"), QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI"),
                         QStringLiteral("NEIRONG"));
    q.finish();
}

void TYuSheCaiDan::TianChongYuSheCaiDan(QObject* receiver, QMenu* menu, QSqlQuery* query,
                                        const QByteArray& slot, QObject* extraReceiver,
                                        const QByteArray& extraSlot, const QVariant& extraValue,
                                        const QString& extraText, const QString& numberColumn,
                                        const QString& category1Column, const QString& category2Column,
                                        const QString& category3Column, const QString& textColumn)
{
    if (!menu || !query || !receiver || !query->isActive())
        return;
    const QSqlRecord columns = query->record();
    const int textIndex = columns.indexOf(textColumn);
    if (textIndex < 0)
        return;
    // A column the query lacks reads as empty (the number as 0).
    const int numberIndex = numberColumn.isEmpty() ? -1 : columns.indexOf(numberColumn);
    const int c1Index = category1Column.isEmpty() ? -1 : columns.indexOf(category1Column);
    const int c2Index = category2Column.isEmpty() ? -1 : columns.indexOf(category2Column);
    const int c3Index = category3Column.isEmpty() ? -1 : columns.indexOf(category3Column);
    const auto text = [query](int index) { return index < 0 ? QString() : query->value(index).toString(); };

    if (extraReceiver) {
        QAction* before = menu->actions().value(0);
        auto* entry = new QAction(extraText, menu);
        entry->setProperty(RivaZedIre::DongTaiShuXing1.constData(), extraValue);
        lianJie(entry, extraReceiver, chaZhaoFangFa(extraReceiver, extraSlot));
        menu->insertAction(before, entry);
        menu->insertSeparator(before);
    }

    const QMetaMethod method = chaZhaoFangFa(receiver, slot);
    QString last1 = WeiYongJieDian, last2 = WeiYongJieDian, last3 = WeiYongJieDian;
    QMenu* sub1 = nullptr;
    QMenu* sub2 = nullptr;
    QMenu* parent = nullptr;

    bool row = query->at() == QSql::BeforeFirstRow ? query->next() : query->first();
    for (; row; row = query->next()) {
        const QString c1 = text(c1Index), c2 = text(c2Index), c3 = text(c3Index);
        const auto thirdLevel = [&] {
            if (c3.isEmpty())
                parent = sub2;
            else
                parent = (sub2 ? sub2 : menu)->addMenu(c3);
        };
        if (c1 == last1) {
            if (c2 != last2) {
                sub2 = c2.isEmpty() ? sub1 : (sub1 ? sub1 : menu)->addMenu(c2);
                thirdLevel();
            } else if (c3 != last3) {
                parent = c3.isEmpty() ? sub2 : (sub2 ? sub2 : menu)->addMenu(c3);
            }
        } else if (!c1.isEmpty()) {
            sub1 = menu->addMenu(c1);
            sub2 = c2.isEmpty() ? sub1 : sub1->addMenu(c2);
            thirdLevel();
        } else {
            sub1 = nullptr;
            sub2 = c2.isEmpty() ? nullptr : menu->addMenu(c2);
            thirdLevel();
        }

        QMenu* host = parent ? parent : menu;
        QAction* entry = host->addAction(query->value(textIndex).toString());
        entry->setProperty(RivaZedIre::DongTaiShuXing1.constData(),
                           numberIndex < 0 ? 0 : query->value(numberIndex).toInt());
        lianJie(entry, receiver, method);
        last1 = c1;
        last2 = c2;
        last3 = c3;
    }
}

void TYuSheCaiDan::Cao_BingLiYuShe_Action_Slot(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    XianShiBingLiYuShe(Glo_ZhuChuangKou, Glo_DangQianHuiHua,
                       action->property(RivaZedIre::DongTaiShuXing1.constData()).toString());
}

// ---- window launchers ----

void TYuSheCaiDan::SheZhiBingLiYuSheChuangKou(const TBingLiYuSheChuangKouGongChang& factory)
{
    yuSheGongChang = factory;
}

bool TYuSheCaiDan::XianShiBingLiYuShe(QWidget* parent, TDengLuHuiHua* login, const QString& subject)
{
    if (!yuSheChuangKou) {
        if (!yuSheGongChang)
            return false;
        yuSheChuangKou = yuSheGongChang(login, subject, parent);
        if (!yuSheChuangKou)
            return false;
    }
    // An open window keeps its subject and parent.
    yuSheChuangKou->show();
    yuSheChuangKou->raise();
    return true;
}

void TYuSheCaiDan::QingChuBingLiYuSheChuangKou()
{
    yuSheChuangKou = nullptr;
}
