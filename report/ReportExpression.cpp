#include "ReportExpression.h"

#include <QCoreApplication>

#include <cmath>

namespace report {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("report::Expression", text);
}

constexpr int MaxDepth = 40;

bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

class Parser
{
public:
    explicit Parser(const QString& text)
        : m_text(text)
    {
    }

    ExpressionPtr parse(QString* error)
    {
        ExpressionPtr e = sum(0);
        skip();
        if (e && m_pos < m_text.size())
            e = fail(tr("多余的 \"%1\"").arg(m_text.mid(m_pos)));
        if (!e && error)
            *error = tr("表达式 \"%1\" 有错误: %2").arg(m_text, m_error);
        return e;
    }

private:
    ExpressionPtr fail(const QString& text)
    {
        if (m_error.isEmpty())
            m_error = text;
        return nullptr;
    }

    void skip()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    bool take(QChar c)
    {
        skip();
        if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    static ExpressionPtr node(Expression::Kind kind, ExpressionPtr left, ExpressionPtr right = nullptr)
    {
        auto e = std::make_shared<Expression>();
        e->kind = kind;
        e->left = std::move(left);
        e->right = std::move(right);
        return e;
    }

    ExpressionPtr sum(int depth)
    {
        ExpressionPtr e = product(depth);
        while (e) {
            if (take(QLatin1Char('+')))
                e = binary(Expression::Add, e, product(depth));
            else if (take(QLatin1Char('-')))
                e = binary(Expression::Subtract, e, product(depth));
            else
                break;
        }
        return e;
    }

    ExpressionPtr product(int depth)
    {
        ExpressionPtr e = unary(depth);
        while (e) {
            if (take(QLatin1Char('*')))
                e = binary(Expression::Multiply, e, unary(depth));
            else if (take(QLatin1Char('/')))
                e = binary(Expression::Divide, e, unary(depth));
            else
                break;
        }
        return e;
    }

    static ExpressionPtr binary(Expression::Kind kind, const ExpressionPtr& left, const ExpressionPtr& right)
    {
        return right ? node(kind, left, right) : nullptr;
    }

    ExpressionPtr unary(int depth)
    {
        if (depth > MaxDepth)
            return fail(tr("嵌套太深"));
        if (take(QLatin1Char('-'))) {
            ExpressionPtr operand = unary(depth + 1);
            return operand ? node(Expression::Negate, operand) : nullptr;
        }
        return primary(depth);
    }

    QString name()
    {
        skip();
        const int start = m_pos;
        while (m_pos < m_text.size() && isNameChar(m_text.at(m_pos)))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    ExpressionPtr primary(int depth)
    {
        skip();
        if (m_pos >= m_text.size())
            return fail(tr("缺少数值或字段"));
        if (take(QLatin1Char('('))) {
            ExpressionPtr e = sum(depth + 1);
            if (e && !take(QLatin1Char(')')))
                return fail(tr("缺少 \")\""));
            return e;
        }
        if (take(QLatin1Char('#'))) {
            if (name() != QLatin1String("row"))
                return fail(tr("只认识 #row"));
            auto e = std::make_shared<Expression>();
            e->kind = Expression::RowNumber;
            return e;
        }
        const QChar c = m_text.at(m_pos);
        if (c.isDigit() || c == QLatin1Char('.')) {
            const int start = m_pos;
            while (m_pos < m_text.size() && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == QLatin1Char('.')))
                ++m_pos;
            bool ok = false;
            auto e = std::make_shared<Expression>();
            e->number = m_text.mid(start, m_pos - start).toDouble(&ok);
            if (!ok)
                return fail(tr("数字 \"%1\" 无效").arg(m_text.mid(start, m_pos - start)));
            return e;
        }
        const QString first = name();
        if (first.isEmpty())
            return fail(tr("不认识 \"%1\"").arg(c));
        if (take(QLatin1Char('('))) {
            Expression::Kind kind;
            if (first == QLatin1String("sum"))
                kind = Expression::Sum;
            else if (first == QLatin1String("pagesum"))
                kind = Expression::PageSum;
            else if (first == QLatin1String("carried"))
                kind = Expression::Carried;
            else
                return fail(tr("不认识函数 %1(只有 sum、pagesum 和 carried)").arg(first));
            if (m_inSum)
                return fail(tr("%1() 里不能再有求和").arg(first));
            m_inSum = true;
            ExpressionPtr arg = sum(depth + 1);
            m_inSum = false;
            if (!arg)
                return nullptr;
            if (!take(QLatin1Char(')')))
                return fail(tr("缺少 \")\""));
            QStringList models;
            for (const QString& ref : arg->fieldReferences()) {
                const QString model = ref.left(ref.indexOf(QLatin1Char('.')));
                if (!models.contains(model))
                    models << model;
            }
            if (models.size() != 1)
                return fail(tr("%1() 里的字段必须来自同一个数据").arg(first));
            auto e = std::make_shared<Expression>();
            e->kind = kind;
            e->model = models.first();
            e->left = arg;
            return e;
        }
        if (!take(QLatin1Char('.')))
            return fail(tr("字段 %1 应写成 数据名.字段名").arg(first));
        const QString field = name();
        if (field.isEmpty())
            return fail(tr("字段 %1 应写成 数据名.字段名").arg(first));
        auto e = std::make_shared<Expression>();
        e->kind = Expression::Field;
        e->model = first;
        e->field = field;
        return e;
    }

    QString m_text;
    int m_pos = 0;
    bool m_inSum = false;
    QString m_error;
};

// A value as a number: empty counts as nothing.
bool toNumber(const QVariant& value, const QString& what, double* out, QString* error)
{
    if (!value.isValid() || value.isNull()) {
        *out = 0;
        return true;
    }
    if (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty()) {
        *out = 0;
        return true;
    }
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::QDate:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
    case QMetaType::QByteArray:
        break;
    default:
        *out = value.toDouble(&ok);
    }
    if (!ok && error && error->isEmpty())
        *error = tr("%1 的值 \"%2\" 不是数字").arg(what, value.toString());
    return ok;
}

} // namespace

QStringList Expression::fieldReferences() const
{
    QStringList refs;
    if (kind == Field)
        refs << model + QLatin1Char('.') + field;
    for (const ExpressionPtr& e : {left, right}) {
        if (e) {
            for (const QString& ref : e->fieldReferences()) {
                if (!refs.contains(ref))
                    refs << ref;
            }
        }
    }
    return refs;
}

bool Expression::usesPage() const
{
    return kind == PageSum || kind == Carried || (left && left->usesPage()) || (right && right->usesPage());
}

ExpressionPtr parseExpression(const QString& text, QString* error)
{
    return Parser(text).parse(error);
}

QVariant evaluate(const Expression& e, const ExpressionScope& scope, QString* error)
{
    auto number = [&](const Expression& operand, double* out) {
        const QVariant v = evaluate(operand, scope, error);
        if (!v.isValid() && error && !error->isEmpty())
            return false;
        const QString what = operand.kind == Expression::Field
                                 ? QStringLiteral("[%1.%2]").arg(operand.model, operand.field)
                                 : tr("表达式");
        return toNumber(v, what, out, error);
    };
    switch (e.kind) {
    case Expression::Number:
        return e.number;
    case Expression::RowNumber:
        return scope.row + 1;
    case Expression::Field:
        return scope.value(e.model, e.model == scope.bandModel ? scope.row : 0, e.field);
    case Expression::Negate: {
        double a = 0;
        return number(*e.left, &a) ? QVariant(-a) : QVariant();
    }
    case Expression::Add:
    case Expression::Subtract:
    case Expression::Multiply:
    case Expression::Divide: {
        double a = 0, b = 0;
        if (!number(*e.left, &a) || !number(*e.right, &b))
            return QVariant();
        switch (e.kind) {
        case Expression::Add:
            return a + b;
        case Expression::Subtract:
            return a - b;
        case Expression::Multiply:
            return a * b;
        default:
            if (b == 0) {
                if (error && error->isEmpty())
                    *error = tr("除数为零");
                return QVariant();
            }
            return a / b;
        }
    }
    case Expression::Sum:
    case Expression::PageSum:
    case Expression::Carried: {
        QList<int> rows;
        if (e.kind == Expression::PageSum && scope.pageRows)
            rows = scope.pageRows(e.model);
        else if (e.kind == Expression::Carried && scope.carriedRows)
            rows = scope.carriedRows(e.model);
        else
            for (int r = 0, n = scope.rowCount(e.model); r < n; ++r)
                rows << r;
        ExpressionScope inner = scope;
        inner.bandModel = e.model;
        double total = 0;
        for (int r : std::as_const(rows)) {
            inner.row = r;
            double v = 0;
            const QVariant value = evaluate(*e.left, inner, error);
            if ((!value.isValid() && error && !error->isEmpty())
                || !toNumber(value, tr("第 %1 行的值").arg(r + 1), &v, error))
                return QVariant();
            total += v;
        }
        return total;
    }
    }
    return QVariant();
}

} // namespace report
