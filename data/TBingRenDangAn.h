#pragma once

#include <QVariant>

#include <array>

// A patient's 27 archive values, each a column of G_JCXXB of the same name.
// A value is given when its variant is valid; writers write only the given
// values, so a caller filling a fresh record sets exactly what it wants
// written. The order is fixed: callers address values by position 1 to 27.
struct TBingRenDangAn
{
    static constexpr int GeShu = 27;

    QVariant AAC001;                // 1 patient number (integer)
    QVariant AAC002;                // 2 identity-card number
    QVariant AAC003;                // 3 name
    QVariant XB;                    // 4 sex
    QVariant CSRQ;                  // 5 birth date (date-time)
    QVariant LXDZ_TXDZ;             // 6 mailing address
    QVariant LXDZ_HJDZ;             // 7 registered address
    QVariant LXDH;                  // 8 phone
    QVariant BM1;                   // 9 custom code 1
    QVariant BM2;                   // 10 custom code 2
    QVariant JSM;                   // 11 search code
    QVariant Card_SBK;              // 12 social-insurance card
    QVariant Card_HYK;              // 13 member card
    QVariant Card_QT;               // 14 other card
    QVariant Professional;          // 15 profession
    QVariant WorkPlace;             // 16 workplace
    QVariant ContactPerson;         // 17 contact person
    QVariant ContactPersonRelation; // 18 the contact's relation
    QVariant ContactPersonTel;      // 19 the contact's phone
    QVariant AllergyDrug;           // 20 drug allergies
    QVariant PastIllness;           // 21 past illnesses
    QVariant MINZU;                 // 22 ethnic group
    QVariant TIZHONG;               // 23 weight (double)
    QVariant SHENGAO;               // 24 height (double)
    QVariant ABOXUEXING;            // 25 ABO blood group
    QVariant RHXUEXING;             // 26 Rh blood group
    QVariant JIANKANGWENTI;         // 27 health problems

    // Not one of the 27: the row's R_LASTMODIFYTIME as it was read (a null
    // value when NULL). Given, a change is written only while the row still
    // carries it.
    QVariant R_LASTMODIFYTIME;

    // Value 1 to 27.
    QVariant& Zhi(int xuHao) { return this->*weiZhi()[xuHao - 1]; }
    const QVariant& Zhi(int xuHao) const { return this->*weiZhi()[xuHao - 1]; }

    // The G_JCXXB column of value 1 to 27.
    static const char* LieMing(int xuHao)
    {
        static const std::array<const char*, GeShu> names{
            "AAC001", "AAC002", "AAC003", "XB", "CSRQ", "LXDZ_TXDZ", "LXDZ_HJDZ", "LXDH", "BM1",
            "BM2", "JSM", "Card_SBK", "Card_HYK", "Card_QT", "Professional", "WorkPlace",
            "ContactPerson", "ContactPersonRelation", "ContactPersonTel", "AllergyDrug",
            "PastIllness", "MINZU", "TIZHONG", "SHENGAO", "ABOXUEXING", "RHXUEXING",
            "JIANKANGWENTI"};
        return names[xuHao - 1];
    }

    // Every value back to not given.
    void QingKong() { *this = TBingRenDangAn(); }

private:
    using WeiZhi = QVariant TBingRenDangAn::*;
    static const std::array<WeiZhi, GeShu>& weiZhi()
    {
        static const std::array<WeiZhi, GeShu> members{
            &TBingRenDangAn::AAC001, &TBingRenDangAn::AAC002, &TBingRenDangAn::AAC003,
            &TBingRenDangAn::XB, &TBingRenDangAn::CSRQ, &TBingRenDangAn::LXDZ_TXDZ,
            &TBingRenDangAn::LXDZ_HJDZ, &TBingRenDangAn::LXDH, &TBingRenDangAn::BM1,
            &TBingRenDangAn::BM2, &TBingRenDangAn::JSM, &TBingRenDangAn::Card_SBK,
            &TBingRenDangAn::Card_HYK, &TBingRenDangAn::Card_QT, &TBingRenDangAn::Professional,
            &TBingRenDangAn::WorkPlace, &TBingRenDangAn::ContactPerson,
            &TBingRenDangAn::ContactPersonRelation, &TBingRenDangAn::ContactPersonTel,
            &TBingRenDangAn::AllergyDrug, &TBingRenDangAn::PastIllness, &TBingRenDangAn::MINZU,
            &TBingRenDangAn::TIZHONG, &TBingRenDangAn::SHENGAO, &TBingRenDangAn::ABOXUEXING,
            &TBingRenDangAn::RHXUEXING, &TBingRenDangAn::JIANKANGWENTI};
        return members;
    }
};
