#pragma once

#include <QString>

class TDengLuHuiHua;

// May the operator perform the action of this right code? Always true while
// permission control is off; a code the operator was never granted is refused.
bool Glo_YouQuanXian(const TDengLuHuiHua* login, int code);

// The no-right message naming the right (nothing between the brackets for an
// unknown code).
QString Glo_WuQuanXianTiShi(const TDengLuHuiHua* login, int code);

// A right's catalogue name as stored (as the program defines it) in the
// interface's script: its translation, else the stored text converted (a
// name an older build stored in the other script).
QString Glo_QuanXianMingCheng(const QString& stored);


// Operator passwords. The stored text (USERPASSWORD) is a salted PBKDF2-HMAC-SHA256
// hash, "pbkdf2_sha256$<iterations>$<salt>$<hash in Base64>", at most
// Glo_MiMaCunChuChangDu characters; an empty password is stored as an empty
// text, meaning no password is set.
constexpr int Glo_MiMaCunChuChangDu = 128;

// The text to store for a password; a new random salt every call.
QString Glo_HunXiaoBianMa(const QString& password);

// Does the typed password match the stored text? An empty stored text accepts
// only an empty password; an unreadable stored text accepts nothing.
bool Glo_HunXiaoYanZheng(const QString& password, const QString& stored);
