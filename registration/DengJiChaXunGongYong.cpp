#include "DengJiChaXunGongYong.h"

#include "Glo_XiaoXi.h"
#include "ShiBaiTiShi.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSqlQuery>
#include <QWidget>

bool DengJiChaXun_KeRongNa(const QString& text, const QString& table, const QString& column)
{
    const int length = TFireBirdDataModule::ShiLi()->LieChangDu(table, column);
    // Counted in code points, as the column counts its characters.
    return length <= 0 || text.toUcs4().size() <= length;
}

void DengJiChaXun_XianShiShiBai(QWidget* parent, const QSqlQuery& query)
{
    Glo_TiShi_ShangCiShiBai(QCoreApplication::translate("ChaXunGongYong", "查询失败,数据库没有返回结果。"), query,
                            parent);
}

bool DengJiChaXun_ZhiXing(TJinCouMoXing* model, const QString& sql, const QVariantMap& values, QWidget* parent)
{
    QSqlQuery query(TFireBirdDataModule::ShiLi()->LianJie());
    bool ok = query.prepare(sql);
    for (auto it = values.cbegin(); ok && it != values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    ok = ok && query.exec();
    if (!ok) {
        model->clear();
        DengJiChaXun_XianShiShiBai(parent, query);
        return false;
    }
    model->setQuery(std::move(query));
    return true;
}
