#pragma once

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

class TFireBirdDataModule;
class TJinCouMoXing;
class TKuaiZhaoDuQu;

// A window's read of its own SELECT on the clinic connection: the one way a
// window reads (a list model, a loop over rows, a single row). Prepared on the
// data module's connection, its values bound, run forward only. Every failure
// (the prepare, the run, a row that cannot be fetched, also a part of a list
// fetched later) is kept as the data module's last failure, as a failed write
// is: the lost connection noticed, the statement to the program's log, the
// words to show in ShangCiShiBaiYuanYin() (Glo_TiShi_ShangCiShiBai). The
// caller is told: YunXing() and next() return false and ShiBai() is true, and
// a model read into is left empty. Inside a write (XieRu) a failure throws
// the TShuJuCuoWu instead, so that a failed read is never "nothing there".
//
//     TDuQu q(sql);
//     if (!q.YunXing({{QStringLiteral(":SN"), sn}}))
//         return Glo_TiShi_ShangCiShiBai(tr("读取...失败。"), this);
//     while (q.next())
//         ...;
//     if (q.ShiBai())
//         ...; // a row could not be fetched: what was read is not all there is
class TDuQu
{
public:
    enum class ShiWu {
        // A read of its own (committed data as of its run).
        PuTong,
        // In the connection's read transaction (ZhunBeiDuQu), which holds
        // back no old record versions: a statement a list keeps while it is
        // read in parts, or prepared once and run again.
        DuShiWu,
    };

    // Prepares the statement; a failure shows at YunXing().
    explicit TDuQu(const QString& sql, ShiWu shiWu = ShiWu::PuTong);
    // In a snapshot shared with other reads that must agree.
    TDuQu(TKuaiZhaoDuQu& snapshot, const QString& sql);
    TDuQu(TDuQu&&) noexcept;
    TDuQu& operator=(TDuQu&&) noexcept;
    TDuQu(const TDuQu&) = delete;
    TDuQu& operator=(const TDuQu&) = delete;
    ~TDuQu();

    // Binds the values (":NAME" -> value; AnWei: in the placeholders' order)
    // and runs the statement; false when it failed. A prepared statement may
    // run again with other values.
    bool YunXing(const QVariantMap& values = {});
    bool YunXingAnWei(const QVariantList& values);

    // The run or a row asked for so far failed.
    bool ShiBai() const { return m_shiBai; }
    // Prepared in the connection's read transaction (ShiWu::DuShiWu, where it
    // can be had): such a statement may be kept and run again, and sees
    // every commit at each run.
    bool ZaiDuShiWu() const { return m_zaiDuShiWu; }
    // The next row; false at the end, or when the row could not be fetched
    // (ShiBai() then).
    bool next();
    // The one row of a statement that always gives one (a count, a sum):
    // false when the run failed or gave none, which is a failure too.
    bool ShouHang();
    QVariant value(int column) const { return m_q.value(column); }
    bool isNull(int column) const { return m_q.isNull(column); }
    // The statement's columns (the driver looks each scaled column up in the
    // catalogue: ask once, or use TLieWeiZhi on ChaXun()).
    QSqlRecord record() const { return m_q.record(); }
    // The executed query, for what reads a row of one (TLieWeiZhi, TJiLu8Lie)
    // or moves through the rows of one kept (KeHuiGun).
    const QSqlQuery& ChaXun() const { return m_q; }
    QSqlQuery& ChaXun() { return m_q; }
    // Before YunXing: the rows are kept to be walked again (seek), for a
    // caller that goes through them more than once.
    void KeHuiGun() { m_q.setForwardOnly(false); }
    // The statement's text BLOB columns, which the driver hands over as bytes.
    QList<int> WenBenDaDuiXiangLie() const;
    // Ends the statement (its rows need not all be read).
    void finish() { m_q.finish(); }

    // Reads the rows into the model: every row, the statement then released;
    // or, with shouPiHangShu, that many now and as many again each time the
    // list asks for more (ShiWu::DuShiWu: the statement is kept until its
    // last row). wenBenLie: columns of UTF-8 text (text BLOBs) kept as text.
    // False, the model left empty, when the read failed.
    bool DuRu(TJinCouMoXing* model, int shouPiHangShu = -1, const QList<int>& wenBenLie = {});
    // Every row, with the statement's columns as record() gave them for an
    // earlier run of the same statement (a kept statement run again).
    bool DuRu(TJinCouMoXing* model, const QSqlRecord& lie);

    // The statement run with its values into the model, at once.
    static bool DuRuMoXing(TJinCouMoXing* model, const QString& sql, const QVariantMap& values = {});
    // The same for a long list, its rows taken from the Firebird client's
    // buffers (TFireBirdDataModule::HuanChongYouBiao: the driver would make
    // and copy each value twice), in the connection's read transaction:
    // every row, or shouPiHangShu now and as many again as the list asks.
    static bool DuRuHuanChong(TJinCouMoXing* model, const QString& sql, const QVariantMap& values,
                              int shouPiHangShu = -1);
    // Every row of the statement run with its values, each as a record;
    // false (*rows empty) when the read failed.
    static bool DuRuJiLu(const QString& sql, const QVariantMap& values, QList<QSqlRecord>* rows);

private:
    void zhunBei(const QString& sql, TKuaiZhaoDuQu* snapshot, ShiWu shiWu);
    bool yunXing();
    // The query failed: kept as the last failure (inside a write: thrown).
    void shiBai();
    bool duRu(TJinCouMoXing* model, int shouPiHangShu, const QList<int>& wenBenLie, const QSqlRecord* lie);
    // After a model is filled: a failed fill leaves it empty and is kept as
    // the last failure; a part fetched later that fails is kept so too.
    static bool duWan(TJinCouMoXing* model, TFireBirdDataModule* dm, const QString& sql);

    TFireBirdDataModule* m_dm = nullptr;
    QString m_sql;
    QSqlQuery m_q;
    bool m_zhunBei = false;
    bool m_zaiDuShiWu = false;
    bool m_shiBai = false;
};
