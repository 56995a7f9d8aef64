#pragma once

#include "GLO_ChuangKou.h"

class QLineEdit;
class TDengLuHuiHua;

// Changes the logged-in operator's own password: the current one, the new
// one twice. Every refusal says why and keeps the dialog open; accept()
// closes it only once the new password is stored.
class TXiuGaiWoDeMiMa : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    // The longest password, in characters.
    static constexpr int ZuiDaChangDu = 8;

    TXiuGaiWoDeMiMa(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);

public slots:
    void accept() override;

private:
    // A refusal: the message, then the field to type again in.
    void juJue(const QString& message, QLineEdit* field);
    // The stored password text of the operator; false when it cannot be read.
    // The stored password and, when asked, the row's stamp with it.
    bool duQuMiMa(QString* stored, QVariant* stamp = nullptr) const;

    TDengLuHuiHua* m_DengLuHuiHua;
    QLineEdit* m_DangQian;
    QLineEdit* m_XinMiMa;
    QLineEdit* m_ZaiCi;
};
