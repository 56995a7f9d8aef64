#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <functional>

// Small conversions used all over the program: search codes, tolerant number
// comparison and rounding, age texts, day bounds of date ranges, packed lists.

// Dictionary look-up for the characters the GBK ranges of the search code do not
// cover. It gets one character and returns its dictionary value (the upper-case
// initial), or the character itself when the dictionary does not know it.
// The data module installs TFireBirdDataModule::HanZiZhuanPinYin here; with
// nothing installed every such character passes through unchanged.
using TPinYinZiDian = std::function<QString(const QString&)>;
void Glo_SheZhiPinYinZiDian(const TPinYinZiDian& lookup);

// Pinyin initials of a text (the JSM search codes).
QString Glo_PinYinJianSuoMa(const QString& text);

// 0 equal within the tolerance, 1 a greater, 2 a smaller (or not a number).
int Glo_BiJiaoShuZhi(const double& a, const double& b);
int Glo_BiJiaoShuZhi(const float& a, const float& b);
bool Glo_ShuZhiXiangDeng(const double& a, const double& b);
bool Glo_ShuZhiXiangDeng(const float& a, const float& b);

// Half away from zero; decimals <= 0 returns the value unchanged.
double Glo_SiSheWuRu(const double& value, const int& decimals);
float Glo_SiSheWuRu(const float& value, const int& decimals);

// Age text such as "15岁", "17岁7月", "2月10天"; an invalid reference means today.
QString Glo_NianLingWenBen(const QVariant& birth, const QVariant& reference = QVariant());

// Eight-digit date "yyyyMMdd" (years 1900 to 2100); out is left alone on failure.
bool Glo_JieXiRiQi(const QString& text, const QTime& time, QDateTime& out);

QDateTime Glo_ZuHeRiQiShiJian(const QDate& date, const QTime& time);

// First and last instant of a day (00:00:00.000 and 23:59:59.999, local time):
// the :SQLDt1 and :SQLDt2 bounds of date-range queries.
QDateTime Glo_RiKaiShi(const QDate& date);
QDateTime Glo_RiKaiShi(const QDateTime& dateTime);
QDateTime Glo_RiJieShu(const QDate& date);
QDateTime Glo_RiJieShu(const QDateTime& dateTime);

// Calendar days covered by two instants, both ends counted (same day: 1).
int Glo_KuaDuTianShu(const QDateTime& a, const QDateTime& b);

// A plain text whose lines may break only where it reads in parts: after a
// space, a punctuation mark or a file path's separator, before an opening
// bracket. Word joiners
// (U+2060, which take no room and draw nothing) hold every other pair of
// characters together, so that a label wrapping the text never splits a word
// ("小计"), a figure, or a figure from its unit ("12.00元").
QString Glo_BuChaiCi(const QString& text);

// A list packed into one text: each item Base64 of its UTF-8, joined with "|".
QString Glo_Base64BianMaLieBiao(const QStringList& items);
int Glo_Base64JieMaLieBiao(const QString& packed, QStringList& out);

// With TZ unset the C library looks at the zone file again at every
// conversion through the local time: a date column of a long list cost one
// file-system call per row. TZ naming the same file lets it read the file
// once. Called first thing in main, before any thread starts; a TZ already
// set stays as it is.
void Glo_GuDingShiQu();
