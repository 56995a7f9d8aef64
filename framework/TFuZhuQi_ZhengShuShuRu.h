#pragma once

#include "GLO_Object.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;

// A field of whole numbers (a spin box, or a line edit that takes only
// digits) refuses a decimal point, and a plain spin box would then read the
// digits after it as whole units: 0.5 typed became 5. This helper says
// "whole numbers only" in a hint bubble below the field where the point is
// typed (as a key or from an input method, "." "．" "。"), and refuses every
// digit typed after it for as long as the field stays as the refusal left it:
// keys the field refuses too (a letter) change nothing, so 100.B1 reads 100.
// Typing anew starts once the operator edits, moves the cursor or the
// selection, clicks in the field or leaves it: so 0.5 reads 0 and 2.5 reads
// 2 beside the bubble, never 5 or 25.
class TFuZhuQi_ZhengShuShuRu : public GLO_Object
{
    Q_OBJECT

public:
    explicit TFuZhuQi_ZhengShuShuRu(QWidget* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The field's text, cursor and selection, as one text.
    QString zhuangTai() const;
    // True when the typed text is refused (the bubble then shows).
    bool juJue(const QString& typed);
    void tiShi();

    QPointer<QWidget> m_ziDuan;
    QPointer<QLineEdit> m_bianJi; // where the field's text is edited
    QPointer<QWidget> m_qiPao;
    bool m_xiaoShuDian = false; // a point was refused and the field is as it left it
    QString m_juJueShi;         // the field's state at that refusal
};

// Fits a whole-number field with the helper (a child of the field); returns it.
TFuZhuQi_ZhengShuShuRu* Glo_ZhengShuShuRu(QWidget* field);
