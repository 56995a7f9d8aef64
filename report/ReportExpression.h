#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace report {

// An expression of a text item, written [=expression|format]:
//   numbers, model.field, #row (the data band's row number), + - * / and
//   brackets, and the sums sum(x) (all rows of x's model), pagesum(x) (the
//   rows on this page) and carried(x) (the rows on the pages before).
// A field alone keeps its value (a date stays a date); anything else is a
// number. No names, calls or text beyond these are accepted.
struct Expression
{
    enum Kind { Number, Field, RowNumber, Negate, Add, Subtract, Multiply, Divide, Sum, PageSum, Carried };
    Kind kind = Number;
    double number = 0;
    QString model; // field; for sums the model summed over
    QString field;
    std::shared_ptr<const Expression> left, right;

    // Every field read, as "model.field".
    QStringList fieldReferences() const;
    bool usesPage() const; // pagesum or carried
};

using ExpressionPtr = std::shared_ptr<const Expression>;

// Null with a message when the text is no expression of this grammar.
ExpressionPtr parseExpression(const QString& text, QString* error);

// What an expression reads while it is computed.
struct ExpressionScope
{
    // The value of a field: at the row given for the model summed over or
    // the band's own model, at the first row of any other.
    std::function<QVariant(const QString& model, int row, const QString& field)> value;
    std::function<int(const QString& model)> rowCount;
    // The rows of a model placed on the current page (pagesum) and on the
    // pages before (carried); empty functions count every row.
    std::function<QList<int>(const QString& model)> pageRows;
    std::function<QList<int>(const QString& model)> carriedRows;
    QString bandModel;
    int row = 0;
};

// Invalid with a message on a value that is no number or a division by zero.
QVariant evaluate(const Expression& e, const ExpressionScope& scope, QString* error);

} // namespace report
