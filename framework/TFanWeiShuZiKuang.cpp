#include "TFanWeiShuZiKuang.h"

TFanWeiShuZiKuang::TFanWeiShuZiKuang(QWidget* parent)
    : QSpinBox(parent)
{
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

bool TFanWeiShuZiKuang::shuZhi(const QString& text, qlonglong* value) const
{
    QString number = text;
    if (!prefix().isEmpty() && number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (!suffix().isEmpty() && number.endsWith(suffix()))
        number.chop(suffix().size());
    bool ok = false;
    *value = number.trimmed().toLongLong(&ok);
    return ok;
}

QValidator::State TFanWeiShuZiKuang::validate(QString& text, int& pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    qlonglong value = 0;
    // A whole number outside the range waits for the correction to its end.
    if (state == QValidator::Invalid && shuZhi(text, &value))
        return QValidator::Intermediate;
    return state;
}

void TFanWeiShuZiKuang::fixup(QString& text) const
{
    QSpinBox::fixup(text);
    qlonglong value = 0;
    if (!shuZhi(text, &value))
        return;
    if (value > maximum())
        text = prefix() + textFromValue(maximum()) + suffix();
    else if (value < minimum())
        text = prefix() + textFromValue(minimum()) + suffix();
}
