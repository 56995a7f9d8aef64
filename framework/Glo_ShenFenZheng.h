#pragma once

#include <QString>

// Resident identity numbers and money amounts in capital numerals.

// "OK", or the string-table message of the first rule the number breaks.
QString Glo_JiaoYanShenFenZhengHao(const QString& number);

// The birth date ("yyyyMMdd") of a number that passes the check (a
// 15-digit number's century is 19), or an empty text.
QString Glo_ShenFenZhengChuShengRiQi(const QString& number);

// The 18-character form of a 15-digit number (century 19), or an empty text.
QString Glo_ShenFenZhengShengWei(const QString& number);

// The amount in capital numerals as printed on receipts ("壹佰零壹圆零壹分"),
// rounded to cents as money is; a negative amount begins with "负". Empty for
// amounts of 10^16 and more, or not a number.
QString Glo_JinEDaXie(double amount);
// The same of an amount in whole cents, exactly: the words of the money text
// the program shows and charges.
QString Glo_JinEDaXieFen(qint64 cents);
