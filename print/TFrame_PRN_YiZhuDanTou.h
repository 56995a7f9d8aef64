#pragma once

#include "TFrame_PRN.h"

#include <QSqlRecord>

// What the slips of one order have in common: the order's header (patient,
// prescriber, department) read once, the first twenty fields of "f_a" built
// from it, and the payment QR pictures and the prescriber's signature that
// close the header row.
class TFrame_PRN_YiZhuDanTou : public TFrame_PRN
{
    Q_OBJECT

public:
    using TFrame_PRN::TFrame_PRN;

protected:
    // Reads the order's header, the clinic's pictures and the prescriber's
    // signature; false when the order or its patient is missing.
    bool DuQuYiZhuTou(const int& yiZhuJiLuSN);
    // A text column of the header row (empty for NULL).
    QString TouWenBen(const char* column) const;
    // Fields 1 to 20: the clinic, its service QR, the patient (no age without
    // a birth date), diagnosis, doctor, department, order time and number,
    // the server's time.
    QVariantList TouZhi() const;
    // The same fields as typed empty values, for designing.
    QVariantList TouYangBen() const;
    // The payment QR pictures and the signature.
    QVariantList WeiZhi() const;
    static QVariantList WeiYangBen();

    // The first twenty field names; the order's time and number as named.
    static QStringList YiZhuTouLieMing(const QString& yiZhuRiQi, const QString& yiZhuHao);
    static QStringList WeiLieMing();

    // Takes a record of type T (registered as id) out of an extra value: the
    // record itself, a converted value, or an empty record.
    template <class T>
    static T QuChuFuJia(const QVariant& fuJia, int id)
    {
        if (fuJia.metaType().id() == id)
            return fuJia.value<T>();
        QVariant converted = fuJia;
        if (converted.isValid() && converted.convert(QMetaType(id)))
            return converted.value<T>();
        return T();
    }

    QSqlRecord m_Tou;
    TJiGouTuPian m_TuPian;
    QByteArray m_QianMing;
};
