#pragma once

#include <QDate>
#include <QString>

// Chinese lunar calendar for the lunar years 1900 to 2100: solar and lunar dates,
// their names, stem-branch cycle names with the zodiac, the 24 solar terms and
// the Western star signs.

struct TNongLiRiQi {
    int year = 0;
    int month = 0;     // 1 to 12
    int day = 0;       // 1 to 30
    bool leap = false; // in the leap month that follows the regular month of this number
};

// Cycle numbers of a solar date; stem n mod 10, branch and animal n mod 12.
struct TGanZhiXuHao {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Lunar text of the chosen parts ("闰六月初一"); empty before 1900-01-31 and from 2100-12-31 on.
QString Glo_NongLiRiQi(const QDate& date, const bool& year, const bool& month, const bool& day);
// Stem-branch text of the chosen parts ("乙巳(蛇)年").
QString Glo_GanZhiRiQi(const QDate& date, const bool& year, const bool& animal, const bool& month, const bool& day,
                       const bool& yearWord);
// Solar date of a lunar date, or 0001-01-01 when the lunar date is not valid.
QDate Glo_NongLiZhuanGongLi(const ushort& year, const ushort& month, const ushort& day, const bool& leap);
bool Glo_NongLiRiQiYouXiao(const TNongLiRiQi& date);

// Year look-ups; 0 for years outside 1900 to 2100.
int Glo_NongLiNianTianShu(const int& year);
int Glo_NongLiRunYue(const int& year);
int Glo_NongLiRunYueTianShu(const int& year);
int Glo_NongLiYueTianShu(const int& year, const int& month);

// Date of a solar term (Beijing time, local mean time before 1929), index 0 小寒
// to 23 冬至; invalid for another index.
QDate Glo_JieQiRiQi(const int& year, const int& index);
// Name of the solar term falling on the date, or an empty text.
QString Glo_JieQiMing(const QDate& date);

TGanZhiXuHao Glo_GanZhiXuHao(const QDate& date);
QString Glo_GanZhi(const int& cycle);
QString Glo_ShengXiao(const int& cycle);
QString Glo_NongLiNianMing(const int& year);
QString Glo_NongLiYueMing(const int& month, const bool& leap);
QString Glo_NongLiRiMing(const int& day);
QString Glo_XingZuo(const QDate& date);
