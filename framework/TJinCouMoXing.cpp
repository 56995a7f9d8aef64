#include "TJinCouMoXing.h"

#include "JinE.h"
#include "TLieWeiZhi.h"

#include <QSignalBlocker>
#include <QSqlField>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

namespace {

// What the base model holds once the rows are read: the columns of the
// statement, no rows and no statement on the server.
class JinCouJieGuo : public QSqlResult
{
public:
    JinCouJieGuo(const QSqlDriver* driver, const QSqlRecord& record, bool active = true)
        : QSqlResult(driver), m_JiLu(record)
    {
        setSelect(true);
        setActive(active && driver != nullptr);
        setAt(QSql::BeforeFirstRow);
    }

protected:
    QVariant data(int) override { return QVariant(); }
    bool isNull(int) override { return true; }
    bool reset(const QString&) override { return false; }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return 0; }
    int numRowsAffected() override { return 0; }
    QSqlRecord record() const override { return m_JiLu; }

private:
    QSqlRecord m_JiLu;
};

} // namespace

void TJinCouMoXing::duHang(QSqlQuery& query, QList<QVariant>& values) const
{
    for (int c = 0; c < m_LieShu; ++c) {
        QVariant value = query.value(c);
        if (c < m_WenBen.size() && m_WenBen.at(c) && value.typeId() == QMetaType::QByteArray) {
            value = value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(QString::fromUtf8(value.toByteArray()));
        } else if (value.typeId() == QMetaType::QByteArray && !value.isNull()) {
            QByteArray bytes = value.toByteArray();
            bytes.squeeze();
            value = QVariant(bytes);
        }
        values.append(std::move(value));
    }
}

void TJinCouMoXing::tianChong(QSqlQuery& query, int firstRows, const QList<int>& wenBenLie, const QSqlRecord* lie)
{
    // The rest of a list read in parts goes with its transaction.
    m_ShengYu.reset();
    m_YuanShengYu.reset();
    m_BuQuan = false;
    QSqlError error = query.lastError();
    const bool active = query.isActive() && query.isSelect();
    QSqlRecord columns = !active ? QSqlRecord() : lie ? *lie : TLieWeiZhi::LieXinXi(query);
    m_WenBen = QList<bool>(columns.count(), false);
    for (const int c : wenBenLie) {
        if (c >= 0 && c < columns.count()) {
            m_WenBen[c] = true;
            QSqlField field = columns.field(c);
            field.setMetaType(QMetaType::fromType<QString>());
            columns.replace(c, field);
        }
    }
    const QSqlDriver* driver = query.driver();
    const bool inParts = firstRows > 0 && query.isForwardOnly();
    std::unique_ptr<QSqlQuery> rest;
    // One reset for the columns and the rows: the base's own goes unsignalled.
    beginResetModel();
    m_Zhi.clear();
    m_HangShu = 0;
    m_LieShu = columns.count();
    if (active && !error.isValid()) {
        int rows = 0;
        // All rows, also of a query its caller has moved on already: a cached
        // one starts over, a forward-only one gives its current row first.
        if (!query.isForwardOnly())
            query.seek(QSql::BeforeFirstRow);
        else if (query.isValid()) {
            duHang(query, m_Zhi);
            ++rows;
        }
        while ((!inParts || rows < firstRows) && query.next()) {
            duHang(query, m_Zhi);
            ++rows;
        }
        m_HangShu = rows;
        if (query.lastError().isValid())
            error = query.lastError();
        else if (inParts && rows == firstRows)
            rest = std::make_unique<QSqlQuery>(std::move(query));
    }
    // The statement and its read transaction end here, unless rows are left.
    if (rest)
        query = QSqlQuery();
    else
        query.finish();
    {
        const QSignalBlocker blocker(this);
        // A statement that failed leaves an inactive result, still on its
        // driver: clearing the base makes a new result of the driver.
        if (driver)
            QSqlQueryModel::setQuery(QSqlQuery(new JinCouJieGuo(driver, columns, active)));
        else
            QSqlQueryModel::setQuery(QSqlQuery());
    }
    // Kept only now: the base's setQuery asks for more rows itself.
    m_ShengYu = std::move(rest);
    m_MeiCi = firstRows;
    if (!driver)
        m_LieShu = m_HangShu = 0;
    setLastError(error);
    endResetModel();
}

void TJinCouMoXing::tianChong(std::unique_ptr<TJinCouHangYuan> yuan, const QSqlDriver* driver, int firstRows)
{
    m_ShengYu.reset();
    m_YuanShengYu.reset();
    m_BuQuan = false;
    const QSqlRecord columns = yuan ? yuan->Lie() : QSqlRecord();
    QSqlError error;
    beginResetModel();
    m_Zhi.clear();
    m_WenBen = QList<bool>(columns.count(), false);
    m_LieShu = driver ? int(columns.count()) : 0;
    m_HangShu = 0;
    if (yuan && driver) {
        m_HangShu = int(yuan->QuHang(firstRows > 0 ? firstRows : -1, m_Zhi));
        error = yuan->CuoWu();
    }
    {
        const QSignalBlocker blocker(this);
        if (driver)
            QSqlQueryModel::setQuery(QSqlQuery(new JinCouJieGuo(driver, columns, yuan != nullptr)));
        else
            QSqlQueryModel::setQuery(QSqlQuery());
    }
    // Kept only now: the base's setQuery asks for more rows itself.
    if (yuan && driver && !error.isValid() && yuan->HaiYou())
        m_YuanShengYu = std::move(yuan);
    m_MeiCi = firstRows;
    setLastError(error);
    endResetModel();
}

void TJinCouMoXing::clear()
{
    m_ShengYu.reset();
    m_YuanShengYu.reset();
    m_BuQuan = false;
    m_Zhi.clear();
    m_LieShu = m_HangShu = 0;
    m_WenBen.clear();
    QSqlQueryModel::clear();
}

int TJinCouMoXing::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_LieShu < 1 ? 0 : m_HangShu;
}

QVariant TJinCouMoXing::data(const QModelIndex& item, int role) const
{
    if (!item.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    const qsizetype at = qsizetype(item.row()) * m_LieShu + item.column();
    if (item.column() >= m_LieShu || item.row() >= m_HangShu || at >= m_Zhi.size())
        return QVariant();
    return m_Zhi.at(at);
}

bool TJinCouMoXing::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && (m_ShengYu || m_YuanShengYu);
}

void TJinCouMoXing::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || (!m_ShengYu && !m_YuanShengYu))
        return;
    // The page's values go straight behind the others; the list learns of
    // its rows once they are read.
    int rows = 0;
    QSqlError error;
    if (m_YuanShengYu) {
        rows = int(m_YuanShengYu->QuHang(m_MeiCi, m_Zhi));
        error = m_YuanShengYu->CuoWu();
        if (!m_YuanShengYu->HaiYou() || error.isValid())
            m_YuanShengYu.reset();
    } else {
        while (rows < m_MeiCi && m_ShengYu->next()) {
            duHang(*m_ShengYu, m_Zhi);
            ++rows;
        }
        error = m_ShengYu->lastError();
        if (rows < m_MeiCi)
            m_ShengYu.reset();
    }
    if (error.isValid()) {
        setLastError(error);
        m_BuQuan = true;
        if (m_QuHangShiBaiJiLu)
            m_QuHangShiBaiJiLu(error);
    }
    if (rows > 0) {
        const int from = rowCount();
        beginInsertRows(QModelIndex(), from, from + rows - 1);
        m_HangShu += rows;
        endInsertRows();
    }
    if (error.isValid())
        emit QuHangShiBai();
}

void TFenTanMoXing::TiHuan(int lie, const QList<QVariant>& zhi)
{
    if (zhi.isEmpty())
        m_TiHuan.remove(lie);
    else
        m_TiHuan.insert(lie, zhi);
    if (rowCount() > 0)
        emit dataChanged(index(0, lie), index(rowCount() - 1, lie));
}

void TFenTanMoXing::JiaFen(int lie, int jianLie, const QHash<QString, qint64>& fen)
{
    TiHuan(lie, {});
    if (fen.isEmpty() || lie < 0 || jianLie < 0)
        return;
    while (canFetchMore())
        fetchMore();
    // The column's scale, as the list shows it (a DOUBLE PRECISION column has
    // none of its own: counted by its digits).
    const QSqlField field = record().field(lie);
    const int scale = field.metaType().id() == QMetaType::Double && field.precision() > 0 ? field.precision() : -1;
    QList<QVariant> zhi;
    zhi.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant shown = index(row, lie).data();
        const auto it = fen.constFind(index(row, jianLie).data().toString());
        zhi << (it == fen.cend() || shown.isNull() ? shown : QVariant(jine::yuan(jine::fen(shown, scale) + *it)));
    }
    TiHuan(lie, zhi);
}

QVariant TFenTanMoXing::data(const QModelIndex& item, int role) const
{
    if (item.isValid() && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const auto it = m_TiHuan.constFind(item.column());
        if (it != m_TiHuan.cend() && item.row() < it->size())
            return it->at(item.row());
    }
    return TJinCouMoXing::data(item, role);
}

void TFenTanMoXing::clear()
{
    m_TiHuan.clear();
    TJinCouMoXing::clear();
}
