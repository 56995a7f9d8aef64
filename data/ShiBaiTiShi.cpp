#include "ShiBaiTiShi.h"

#include "Glo_XiaoXi.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShuJuCuoWu.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLatin1Char>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

void Glo_TiShi_ShangCiShiBai(const QString& what, QWidget* parent)
{
    if (Glo_TiShi_JieGuoBuMing(parent))
        return;
    Glo_TiShi_CuoWu(what + QLatin1Char('\n') + TFireBirdDataModule::ShangCiShiBaiYuanYin(),
                    TFireBirdDataModule::ShangCiShiBaiXiJie(), parent);
}

void Glo_TiShi_ShangCiShiBai(const QString& what, const TShuJuCuoWu& error, QWidget* parent)
{
    dm()->ShiBaiYuanYin(error);
    Glo_TiShi_ShangCiShiBai(what, parent);
}

bool Glo_TiShi_JieGuoBuMing(QWidget* parent)
{
    if (!TFireBirdDataModule::ShangCiJieGuoBuMing())
        return false;
    Glo_TiShi_CuoWu(TFireBirdDataModule::ShangCiShiBaiYuanYin(), parent);
    return true;
}

namespace {

QString sbtsChaXunShiBai()
{
    return QCoreApplication::translate("ChaXunGongYong", "查询失败,数据库没有返回结果。");
}

} // namespace

void Glo_TiShi_ChaXunShiBai(QWidget* parent)
{
    Glo_TiShi_ShangCiShiBai(sbtsChaXunShiBai(), parent);
}

void Glo_TiShi_ChaXunShiBai(const TShuJuCuoWu& error, QWidget* parent)
{
    Glo_TiShi_ShangCiShiBai(sbtsChaXunShiBai(), error, parent);
}

QString Glo_ChaXunShiBaiWenBen()
{
    return QCoreApplication::translate("ChaXunGongYong", "查询失败");
}

void Glo_WeiDuQuJinYong(bool weiDuQu, std::initializer_list<QObject*> actions, QLabel* summary)
{
    for (QObject* o : actions) {
        if (auto* w = qobject_cast<QWidget*>(o))
            w->setEnabled(!weiDuQu);
        else if (auto* a = qobject_cast<QAction*>(o))
            a->setEnabled(!weiDuQu);
    }
    if (weiDuQu && summary)
        summary->setText(Glo_ChaXunShiBaiWenBen());
}

void Glo_FenPiDuQuShiBaiTiShi(TJinCouMoXing* model, QWidget* parent, QLabel* summary)
{
    QObject::connect(model, &TJinCouMoXing::QuHangShiBai, parent, [model, parent, summary = QPointer<QLabel>(summary)] {
        const QString stopped =
            QCoreApplication::translate("ChaXunGongYong", "%1:列表只读出了前 %2 行,其余的没有读到,请重新查询。")
                .arg(Glo_ChaXunShiBaiWenBen())
                .arg(model->rowCount());
        // What the summary said stays, followed by the words.
        if (summary)
            summary->setText(summary->text() + QLatin1Char(' ') + stopped);
        // The failure's words now, the box after the view's fetch or paint.
        const QString text = stopped + QLatin1Char('\n') + TFireBirdDataModule::ShangCiShiBaiYuanYin();
        const QString detail = TFireBirdDataModule::ShangCiShiBaiXiJie();
        QMetaObject::invokeMethod(
            parent, [text, detail, parent] { Glo_TiShi_CuoWu(text, detail, parent); }, Qt::QueuedConnection);
    });
}

bool Glo_JuJueWeiDuQuBaoCun()
{
    dm()->ShiBaiYuanYin(TShuJuCuoWu::GeiCaoZuoYuan(QCoreApplication::translate(
        "ShiBaiTiShi", "没有读取到要修改的内容,本次不能保存;请关闭窗口,连接恢复后重新打开再修改。")));
    return false;
}
