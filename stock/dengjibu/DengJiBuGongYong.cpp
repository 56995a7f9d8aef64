#include "DengJiBuGongYong.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QComboBox>
#include <QSqlQuery>
#include <QTableView>

#include <cmath>

void dengJiTianChongCaoZuoYuan(const QList<QComboBox*>& combos)
{
    const QList<TJiLu8Lie> operators = dm()->ChaXunDuoHangJiLu(QStringLiteral(
        "SELECT A.USERSN, A.USERNAME, A.DEPTSN, A.USERSEX, B.DEPTNAME,"
        " A.USERNAME || ' (' || CAST(A.USERSN AS VARCHAR(10)) || ')  [' || COALESCE(B.DEPTNAME, '') || ']' AS MC_A0"
        " FROM G_AE01_A1 A LEFT JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN"
        " WHERE A.ISDOCTORROLE AND NOT A.ISLOCKED ORDER BY B.DEPTNAME, A.USERNAME"));
    for (QComboBox* combo : combos) {
        combo->setUpdatesEnabled(false);
        combo->blockSignals(true);
        combo->clear();
        for (const TJiLu8Lie& row : operators) {
            combo->addItem(row[5].toString(), row[0].toInt());
            combo->setItemData(combo->count() - 1, row[2], Qt::UserRole + 1);
        }
        combo->setCurrentIndex(0);
        // "name (id)  [department]" is shown whole.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        combo->setMinimumWidth(combo->sizeHint().width());
        combo->blockSignals(false);
        combo->setUpdatesEnabled(true);
    }
}

void dengJiZhiXingChaXun(TJinCouMoXing* model, const QString& sql, const QVariantMap& values)
{
    QSqlQuery q(dm()->LianJie());
    q.setForwardOnly(true);
    bool ok = q.prepare(sql);
    for (auto it = values.begin(); ok && it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    if (ok && q.exec())
        model->setQuery(std::move(q));
    else
        model->clear();
}

void dengJiXuanZhongShouHang(QTableView* view)
{
    if (view->model() && view->model()->rowCount() > 0) {
        view->selectRow(0);
        view->setFocus();
    }
}

void dengJiShiBai(const QString& reason, QWidget* parent)
{
    const QString own = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai + QStringLiteral("\n\n") + (own.isEmpty() ? reason : own),
                    TFireBirdDataModule::ShangCiShiBaiYuanYin(), parent);
}

bool dengJiDuShu(const QString& text, double* value, bool* empty)
{
    QString t = text.trimmed();
    *empty = t.isEmpty();
    if (*empty)
        return false;
    t.replace(QChar(0xFF0C), QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    t.replace(QChar(0xFF0D), QLatin1Char('-')).replace(QChar(0x2212), QLatin1Char('-'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}
