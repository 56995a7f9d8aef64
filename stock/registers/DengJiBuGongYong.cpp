#include "DengJiBuGongYong.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TDengLuHuiHua.h"
#include "TMemTable.h"

#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace {

// Keeps an operator combo as wide as its widest "name (id)  [department]" in
// the style it is shown in (a skin's padding comes with its polish), and two
// pixels more: the style sheets' size hint falls a pixel short of the text.
class DengJiCaoZuoYuanKuanDu : public QObject
{
public:
    explicit DengJiCaoZuoYuanKuanDu(QComboBox* combo)
        : QObject(combo)
        , m_combo(combo)
    {
        combo->installEventFilter(this);
        shiPei();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_combo && (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange ||
                                   event->type() == QEvent::FontChange))
            shiPei();
        return false;
    }

private:
    void shiPei() { m_combo->setMinimumWidth(m_combo->sizeHint().width() + 2); }

    QComboBox* m_combo;
};

} // namespace

void dengJiTianChongCaoZuoYuan(const QList<QComboBox*>& combos, const TDengLuHuiHua* login)
{
    const QString select = QStringLiteral(
        "SELECT A.USERSN, A.USERNAME, A.DEPTSN, A.USERSEX, B.DEPTNAME,"
        " A.USERNAME || ' (' || CAST(A.USERSN AS VARCHAR(10)) || ')  [' || COALESCE(B.DEPTNAME, '') || ']' AS MC_A0"
        " FROM G_AE01_A1 A LEFT JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN");
    QList<TJiLu8Lie> operators =
        dm()->ChaXunDuoHangJiLu(select + QStringLiteral(" WHERE A.ISDOCTORROLE AND NOT A.ISLOCKED ORDER BY B.DEPTNAME, A.USERNAME"));
    // A row is stored under the operator logged in unless another is chosen:
    // he heads the list when he is no doctor.
    const int own = login ? login->USERSN : 0;
    const bool listed = std::any_of(operators.cbegin(), operators.cend(),
                                    [own](const TJiLu8Lie& row) { return row[0].toInt() == own; });
    if (own > 0 && !listed)
        operators = dm()->ChaXunDuoHangJiLu(select + QStringLiteral(" WHERE A.USERSN = :USERSN"),
                                            {{QStringLiteral(":USERSN"), own}})
                    + operators;
    for (QComboBox* combo : combos) {
        combo->setUpdatesEnabled(false);
        combo->blockSignals(true);
        combo->clear();
        for (const TJiLu8Lie& row : std::as_const(operators)) {
            combo->addItem(row[5].toString(), row[0].toInt());
            combo->setItemData(combo->count() - 1, row[2], Qt::UserRole + 1);
        }
        combo->setCurrentIndex(qMax(0, combo->findData(own)));
        // "name (id)  [department]" is shown whole, in every skin's frame.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        new DengJiCaoZuoYuanKuanDu(combo);
        combo->blockSignals(false);
        combo->setUpdatesEnabled(true);
    }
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
                    TFireBirdDataModule::ShangCiShiBaiXiJie(), parent);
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

bool dengJiChaRuLieBiao(TMemTable* table, const QString& insert, const QVariantMap& values)
{
    QSqlQuery q(table->ShuJuKu());
    if (!q.prepare(insert))
        return false;
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    const bool ok = q.exec();
    q.finish();
    return ok;
}

int dengJiCunPanXunWen(TMemTable* table, const QString& question, QWidget* parent)
{
    const int n = table->JiLuShu();
    if (n <= 0 || !Glo_TiShi_XunWen(question.arg(n), parent))
        return 0;
    return n;
}

bool dengJiDuLieBiao(TMemTable* table, const QString& select, const std::function<void(const QSqlQuery&)>& eachRow,
                     QWidget* parent)
{
    QSqlQuery q(table->ShuJuKu());
    q.setForwardOnly(true);
    if (!q.exec(select)) {
        dm()->DuQuShiBai(q);
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, parent);
        return false;
    }
    while (q.next())
        eachRow(q);
    return true;
}

bool dengJiCheXiao(const QString& question, const std::function<bool()>& write, const QString& reason, QWidget* parent,
                   bool quiet)
{
    if (!Glo_TiShi_XunWen(question, parent))
        return false;
    if (!write()) {
        dengJiShiBai(reason, parent);
        return false;
    }
    if (!quiet)
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, parent);
    return true;
}

void dengJiSouSuo(T3MLZhiNengJianSuoMianBan*& panel, QLineEdit* box, QWidget* host, const TDengLuHuiHua* login,
                  const QString& text, const std::function<void()>& onCurrentRow)
{
    if (!panel) {
        panel = T3MLZhiNengJianSuoMianBan::FuDongYu(box, host, Glo_XianShiJinJia(login), false, false);
        QObject::connect(panel->PinMuLieBiao()->selectionModel(), &QItemSelectionModel::currentRowChanged, host,
                         [onCurrentRow] { onCurrentRow(); });
        return;
    }
    panel->JianSuoBingXianShi(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(text), text);
}

QSqlRecord dengJiDangQianPinMu(const T3MLZhiNengJianSuoMianBan* panel)
{
    return panel ? Glo_DangQianJiLu(panel->PinMuLieBiao()) : QSqlRecord();
}

bool dengJiSouSuoJian(T3MLZhiNengJianSuoMianBan* panel, QEvent* event, const std::function<void()>& taken)
{
    if (!panel || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (panel->ChuLiLiuLanJian(key))
        return true;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    if (!dengJiDangQianPinMu(panel).isEmpty()) {
        panel->hide();
        taken();
    }
    return true;
}
