// Phrase presets, the preset menus and the window launchers.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuChuangKou.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TShuJuKeShiHua.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

TFireBirdDataModule::TBingLiYuSheChuangKouGongChang yuSheGongChang;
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

// ---- presets ----

bool TFireBirdDataModule::BaoCunBingLiYuShe(const TDengLuHuiHua& login, const bool& isNew, const int& liuShuiSN,
                                            const QString& DINGZHIKEMU, const QString& DALEI,
                                            const QString& ZHONGLEI, const QString& XIAOLEI,
                                            const QString& NEIRONG, const bool& GONGXIANG)
{
    QVariantMap values{
        {QStringLiteral(":LIUSHUISN"), liuShuiSN},     {QStringLiteral(":USERSN"), login.USERSN},
        {QStringLiteral(":GONGXIANG"), GONGXIANG},     {QStringLiteral(":DALEI"), DALEI},
        {QStringLiteral(":ZHONGLEI"), ZHONGLEI},       {QStringLiteral(":XIAOLEI"), XIAOLEI},
        {QStringLiteral(":NEIRONG"), NEIRONG},
    };
    return XieRu(true, [&] {
        if (isNew) {
            values.insert(QStringLiteral(":DINGZHIKEMU"), DINGZHIKEMU);
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_GERENDINGZHI_A1 (LIUSHUISN, USERSN, GONGXIANG, JSM, DALEI,"
                                           " ZHONGLEI, XIAOLEI, R_GUID, R_LASTMODIFYTIME, DINGZHIKEMU, NEIRONG)"
                                           " VALUES (:LIUSHUISN, :USERSN, :GONGXIANG, NULL, :DALEI, :ZHONGLEI,"
                                           " :XIAOLEI, FUN_GENUUID_D(), FUN_NOW(), :DINGZHIKEMU, :NEIRONG)"),
                            values, 1, QStringLiteral("insert G_GERENDINGZHI_A1 error!"));
            return;
        }
        // Subject, owner, search code and stamps stay; another operator's
        // preset matches no row.
        ZhiXingBangDing(QStringLiteral("UPDATE G_GERENDINGZHI_A1 SET GONGXIANG = :GONGXIANG, DALEI = :DALEI,"
                                       " ZHONGLEI = :ZHONGLEI, XIAOLEI = :XIAOLEI, NEIRONG = :NEIRONG"
                                       " WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
                        values, 1, QStringLiteral("update G_GERENDINGZHI_A1 error!"));
    });
}

bool TFireBirdDataModule::ShanChuBingLiYuShe(const TDengLuHuiHua& login, const int& liuShuiSN)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_GERENDINGZHI_A1 WHERE LIUSHUISN = :LIUSHUISN AND USERSN = :USERSN"),
                       {{QStringLiteral(":LIUSHUISN"), liuShuiSN}, {QStringLiteral(":USERSN"), login.USERSN}}, 1,
                       QStringLiteral("DELETE G_GERENDINGZHI_A1 error!"));
    });
}

// ---- menus ----

void TFireBirdDataModule::GouJianBingLiYuSheCaiDan(const TDengLuHuiHua& login, QObject* receiver, QMenu* menu,
                                                   const QString& subject, const QByteArray& slot,
                                                   const bool& chuangKouXiang)
{
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT LIUSHUISN,DALEI,ZHONGLEI,XIAOLEI,NEIRONG FROM G_GERENDINGZHI_A1"
                             " WHERE USERSN = :SQLUSERSN AND DINGZHIKEMU = :SQLDINGZHIKEMU"
                             " ORDER BY DALEI DESC, ZHONGLEI DESC , XIAOLEI DESC "));
    q.bindValue(QStringLiteral(":SQLUSERSN"), login.USERSN);
    q.bindValue(QStringLiteral(":SQLDINGZHIKEMU"), subject);
    q.exec(); // a failed query is inactive: the builder then adds nothing
    TianChongYuSheCaiDan(receiver, menu, &q, slot, chuangKouXiang ? this : nullptr,
                         QByteArrayLiteral("Cao_BingLiYuShe_Action_Slot(bool)"), subject,
                         RivaZedIre::T170_XiuGaiWoDeYuShe.arg(RivaZedIre::XianShi(subject)), QStringLiteral("LIUSHUISN"),
                         QStringLiteral("DALEI"), QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI"),
                         QStringLiteral("NEIRONG"));
    q.clear();
}

void TFireBirdDataModule::TianChongYuSheCaiDan(QObject* receiver, QMenu* menu, QSqlQuery* query,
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

void TFireBirdDataModule::Cao_BingLiYuShe_Action_Slot(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    XianShiBingLiYuShe(Glo_ZhuChuangKou, Glo_DangQianHuiHua,
                       action->property(RivaZedIre::DongTaiShuXing1.constData()).toString());
}

// ---- window launchers ----

void TFireBirdDataModule::SheZhiBingLiYuSheChuangKou(const TBingLiYuSheChuangKouGongChang& factory)
{
    yuSheGongChang = factory;
}

bool TFireBirdDataModule::XianShiBingLiYuShe(QWidget* parent, TDengLuHuiHua* login, const QString& subject)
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

void TFireBirdDataModule::QingChuBingLiYuSheChuangKou()
{
    yuSheChuangKou = nullptr;
}

void TFireBirdDataModule::XianShiShuJuKeShiHua(const TDengLuHuiHua* login, const QString& leiXing,
                                               const QString& biaoTi, const TKeShiHuaShuJuLieBiao& xuLie1,
                                               const TKeShiHuaShuJuLieBiao* xuLie2, QWidget* parent,
                                               const QString& shiJianGeShi)
{
    auto* chuangKou = new TShuJuKeShiHua(login, leiXing, biaoTi, xuLie1, xuLie2, parent);
    if (!shiJianGeShi.isEmpty())
        chuangKou->SheZhiShiJianZhou(shiJianGeShi);
    chuangKou->show();
    chuangKou->raise();
}
