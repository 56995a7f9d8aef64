#include "QianTaiLieBiao.h"

#include "Glo_XiaoXi.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QLabel>
#include <QTableView>
#include <QWidget>

bool QianTai_ZhiXing(TJinCouMoXing* model, const TQianTaiChaXun& chaXun)
{
    return TDuQu::DuRuMoXing(model, chaXun.SQL, chaXun.BangDing);
}

void QianTai_SheZhiLie(QTableView* view, TJinCouMoXing* model, const QList<TBiaoGeLieShuXing>& columns)
{
    view->reset();
    view->setModel(model);
    Glo_SheZhiBiaoGeLie(view, columns);
    view->resizeColumnsToContents();
}

QString QianTai_JianSuoCi(const QString& typed)
{
    return typed.trimmed();
}

QString QianTai_MoShiCanShu(const QString& name)
{
    return QStringLiteral("CAST(%1 AS VARCHAR(400)) ESCAPE '\\'").arg(name);
}

QString QianTai_ShiBaiWenBen(const QString& text)
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}
