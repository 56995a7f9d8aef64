#include "Glo_JinJia.h"

#include "Glo_QuanXian.h"
#include "RivaZedIre.h"

#include <QPointer>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QWidget>

bool Glo_XianShiJinJia(const TDengLuHuiHua* login, int alsoRight)
{
    return Glo_YouQuanXian(login, Glo_QuanXian_JinJia) && (alsoRight <= 0 || Glo_YouQuanXian(login, alsoRight));
}

namespace {

// Keeps a view's purchase-price columns hidden: a reload of the model (and
// one that failed, which takes every column away) would show them again.
class JinJiaLie : public QObject
{
public:
    explicit JinJiaLie(QTableView* view)
        : QObject(view)
        , m_view(view)
    {
    }

    static JinJiaLie* of(QTableView* view)
    {
        for (QObject* child : view->children()) {
            if (auto* l = dynamic_cast<JinJiaLie*>(child))
                return l;
        }
        return new JinJiaLie(view);
    }

    void yinCang(const QStringList& fields)
    {
        for (const QString& field : fields) {
            if (!m_fields.contains(field, Qt::CaseInsensitive))
                m_fields << field;
        }
        QAbstractItemModel* model = m_view->model();
        if (model != m_model) {
            if (m_model)
                disconnect(m_model, nullptr, this, nullptr);
            m_model = model;
            if (model)
                connect(model, &QAbstractItemModel::modelReset, this, [this] { yinCangLiJi(); });
        }
        yinCangLiJi();
    }

private:
    void yinCangLiJi()
    {
        const auto* model = qobject_cast<const QSqlQueryModel*>(m_view->model());
        if (!model)
            return;
        const QSqlRecord record = model->record();
        for (int c = 0; c < record.count(); ++c) {
            if (m_fields.contains(record.fieldName(c), Qt::CaseInsensitive))
                m_view->setColumnHidden(c, true);
        }
    }

    QTableView* m_view;
    QPointer<QAbstractItemModel> m_model;
    QStringList m_fields;
};

} // namespace

void Glo_YinCangJinJiaLie(const TDengLuHuiHua* login, QTableView* view, const QStringList& fields)
{
    if (!view || Glo_XianShiJinJia(login))
        return;
    JinJiaLie::of(view)->yinCang(fields);
}

void Glo_YinCangJinJiaKongJian(const TDengLuHuiHua* login, const QList<QWidget*>& widgets)
{
    if (Glo_XianShiJinJia(login))
        return;
    for (QWidget* widget : widgets) {
        if (widget)
            widget->hide();
    }
}

bool Glo_ChuKuJiaShiJinJia(const QString& chuKuLeiXing)
{
    return chuKuLeiXing == RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang;
}

bool Glo_XianShiChuKuJia(const TDengLuHuiHua* login, const QString& chuKuLeiXing)
{
    return !Glo_ChuKuJiaShiJinJia(chuKuLeiXing) || Glo_XianShiJinJia(login);
}

QString Glo_ChuKuJinJiaTiaoJian(const QString& leiXing, QVariantMap* values)
{
    QString name;
    for (int n = 0; name.isEmpty() || values->contains(name); ++n)
        name = QStringLiteral(":CHUKU_JINJIA_LEIXING_%1").arg(n);
    values->insert(name, RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang);
    return QStringLiteral("%1 = %2").arg(leiXing, name);
}

QString Glo_ChuKuJiaLie(const TDengLuHuiHua* login, const QString& expr, const QString& leiXing, QVariantMap* values)
{
    if (Glo_XianShiJinJia(login))
        return expr;
    return QStringLiteral("CASE WHEN %1 THEN NULL ELSE %2 END").arg(Glo_ChuKuJinJiaTiaoJian(leiXing, values), expr);
}

QString Glo_ChuKuJiaHeJiLie(const TDengLuHuiHua* login, const QString& aggregate, const QString& leiXing,
                            QVariantMap* values)
{
    if (Glo_XianShiJinJia(login))
        return aggregate;
    return QStringLiteral("CASE WHEN MAX(CASE WHEN %1 THEN 1 ELSE 0 END) = 1 THEN NULL ELSE %2 END")
        .arg(Glo_ChuKuJinJiaTiaoJian(leiXing, values), aggregate);
}
