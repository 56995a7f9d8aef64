#include "QianTaiLieBiao.h"

#include "Glo_XiaoXi.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTableView>
#include <QWidget>

bool QianTai_ZhiXing(TJinCouMoXing* model, const TQianTaiChaXun& chaXun)
{
    model->clear();
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (!dm->ShiFouYiLianJie())
        return false;
    QSqlQuery query(dm->LianJie());
    if (!query.prepare(chaXun.SQL))
        return false;
    for (auto it = chaXun.BangDing.cbegin(); it != chaXun.BangDing.cend(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec())
        return false;
    model->setQuery(std::move(query));
    return true;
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
