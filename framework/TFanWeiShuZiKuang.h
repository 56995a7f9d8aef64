#pragma once

#include <QSpinBox>

// A spin box that takes a number typed past its range as the range's end: a
// plain spin box drops the digit that would pass the maximum, so 500 typed
// into a box of 1 to 365 became 50. The number stays as typed until the box
// is left or Enter is pressed, then shows the nearest end.
class TFanWeiShuZiKuang : public QSpinBox
{
    Q_OBJECT

public:
    explicit TFanWeiShuZiKuang(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;

private:
    // The whole number in the text (without prefix and suffix).
    bool shuZhi(const QString& text, qlonglong* value) const;
};
