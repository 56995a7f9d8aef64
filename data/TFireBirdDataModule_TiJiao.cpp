// A commit whose answer the connection lost: the write's mark, and finding
// out afterwards whether the write was stored.
#include "TFireBirdDataModule.h"

#include "DengDaiQiXian.h"
#include "DengDaiXianShi.h"
#include "TShiWuShouWei.h"

#include <QMetaObject>
#include <QRandomGenerator>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <optional>

namespace {

using ShiZhong = std::chrono::steady_clock;

// A write's mark, in its connection's row.
const QString xieBiaoJi =
    QStringLiteral("UPDATE G_TIJIAOBIAOJI SET BIAOJI = :BIAOJI, SHIJIAN = CURRENT_TIMESTAMP WHERE LIANJIE = :LIANJIE");
// The row of a connection, made before its first write.
const QString xinHangSql = QStringLiteral("INSERT INTO G_TIJIAOBIAOJI (LIANJIE, BIAOJI) VALUES (:LIANJIE, 0)");
// The mark a connection's row holds: taken (waiting while a transaction of
// that connection still holds it), or as committed.
const QString naBiaoJi = QStringLiteral("SELECT BIAOJI FROM G_TIJIAOBIAOJI WHERE LIANJIE = :LIANJIE WITH LOCK");
const QString duBiaoJi = QStringLiteral("SELECT BIAOJI FROM G_TIJIAOBIAOJI WHERE LIANJIE = :LIANJIE");

// Rows of connections that wrote nothing for this long are removed, this many
// at a time, each slice a commit of its own from the event loop; one that
// finds a write under way comes back after tjQingLiZaiShiMs. A workstation
// forgets a commit of unknown outcome after tjDaiHeDuiLiu, well before its
// connection's row could be removed.
constexpr int tjBaoLiuTian = 7;
constexpr int tjQingLiPian = 100;
constexpr int tjQingLiZaiShiMs = 1000;
constexpr auto tjDaiHeDuiLiu = std::chrono::hours(24);
// A later look for a commit of unknown outcome waits this long at most for a
// transaction of the lost attachment still open on the server: it runs before
// the next write and must not hold it up.
constexpr int tjHouLaiDengDaiMs = 200;

qint64 tjXinBiaoJi()
{
    qint64 key = 0;
    while (key == 0 || key == std::numeric_limits<qint64>::min())
        key = qint64(QRandomGenerator::system()->generate64());
    return key;
}

} // namespace

void TFireBirdDataModule::SheZhiTiJiaoShuoMing(const QString& shenMe, const QString& chaKan)
{
    m_tiJiaoShenMe = shenMe;
    m_tiJiaoChaKan = chaKan;
}

bool TFireBirdDataModule::ShangCiJieGuoBuMing()
{
    return ShangCiCuoWu().BuMing();
}

QString TFireBirdDataModule::TiJiaoWeiBaoCunWenBen()
{
    return tr("保存时与数据库服务器的连接断开了;重新连接后已查明:本次操作没有保存,可以重新录入。");
}

QString TFireBirdDataModule::TiJiaoBuMingWenBen(const QString& chaKan)
{
    return tr("保存时与数据库服务器的连接断开了,无法确定本次操作是否已经保存。请先查看%1,"
                    "确认其中没有本次的记录后再重新录入,以免重复。")
        .arg(chaKan.isEmpty() ? tr("相关的记录") : chaKan);
}

QString TFireBirdDataModule::DuanKaiTiShiWenBen() const
{
    if (m_daiHeDui.empty())
        return LianJieDuanKaiWenBen();
    return tr("与数据库服务器的连接已断开(服务器可能已重新启动或网络中断)。连接断开时正在保存的操作结果不明,"
                    "重新连接后将查明它是否已经保存。");
}

QString TFireBirdDataModule::QuZouTiJiaoChaMing()
{
    const QString words = m_chaMing.join(QLatin1Char('\n'));
    m_chaMing.clear();
    return words;
}

void TFireBirdDataModule::zhuiJiaChaMing(const QString& words)
{
    m_chaMing << words;
    if (m_chaMing.size() == 1)
        QMetaObject::invokeMethod(this, &TFireBirdDataModule::TiJiaoJieGuoChaMing, Qt::QueuedConnection);
}

bool TFireBirdDataModule::youTiJiaoBiaoJi()
{
    if (m_biaoJiLianJie == m_lianJieCiShu)
        return m_youBiaoJi;
    // Once per attachment: the table of this form (a database of an earlier
    // build has none, or one keyed otherwise)...
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    if (!ZhunBeiDuQu(q, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                                       "'G_TIJIAOBIAOJI' AND RDB$FIELD_NAME = 'LIANJIE'")))
        return false;
    if (!q.exec() || !q.next()) {
        // Asked again at the next write.
        zhuYiDuanKai(q.lastError());
        return false;
    }
    const bool there = q.value(0).toInt() > 0;
    q.finish();
    if (!there) {
        m_youBiaoJi = false;
        m_biaoJiLianJie = m_lianJieCiShu;
        qWarning("this database has no table of commit marks of this program's form: a commit whose answer is lost "
                 "cannot be looked up");
        return false;
    }
    // ...and the attachment's own row, committed before a write marks it: a
    // look for a lost write's mark then waits for the row that write held.
    QSqlDatabase db = LianJie();
    // Beside a transaction open on the connection no write begins either.
    if (DengDaiXianShi::shiWu(db))
        return false;
    const qint64 hang = tjXinBiaoJi();
    QString error;
    bool ok = DengDaiXianShi::kaiShi(db, &error);
    if (ok) {
        QSqlQuery insert(db);
        insert.setForwardOnly(true);
        ok = insert.prepare(xinHangSql);
        insert.bindValue(QStringLiteral(":LIANJIE"), hang);
        ok = ok && insert.exec();
        if (!ok) {
            error = insert.lastError().text();
            zhuYiDuanKai(insert.lastError());
        }
        insert.clear();
        if (ok && !db.commit()) {
            ok = false;
            error = db.lastError().text();
            zhuYiDuanKai(db.lastError());
        }
        if (!ok)
            db.rollback();
    }
    if (!ok) {
        // Tried again before the next write; this one goes without its mark.
        qWarning("no row for commit marks on this connection: %s", qPrintable(error));
        return false;
    }
    m_biaoJiHang = hang;
    m_youBiaoJi = true;
    m_biaoJiLianJie = m_lianJieCiShu;
    anPaiQingLi(0);
    return true;
}

void TFireBirdDataModule::anPaiQingLi(const int ms)
{
    if (m_qingLiDaiFa)
        return;
    m_qingLiDaiFa = true;
    QTimer::singleShot(ms, this, [this] {
        m_qingLiDaiFa = false;
        qingLiJiuBiaoJi();
    });
}

void TFireBirdDataModule::qingLiJiuBiaoJi()
{
    if (m_qingLiLianJie == m_lianJieCiShu || m_biaoJiLianJie != m_lianJieCiShu || !m_youBiaoJi || m_duanKai)
        return;
    QSqlDatabase db = LianJie();
    // Never inside a write, nor beside a transaction open on the connection:
    // the slice waits for them.
    if (ZaiXieRuZhong() || m_shiWu || m_heDuiZhong || !db.isOpen() || DengDaiXianShi::shiWu(db)) {
        anPaiQingLi(tjQingLiZaiShiMs);
        return;
    }
    // In a transaction of its own, never a business write's, and waiting for
    // a row another desk holds no longer than any write: two workstations
    // removing the same rows at once cost one of them this slice, nothing
    // else. Whatever stops it, the next connection's removal goes on.
    QString error;
    bool ok = DengDaiXianShi::kaiShi(db, &error);
    int removed = 0;
    if (ok) {
        DengDaiQiXian budget;
        budget.kaiShi(DengDaiXianShi::xianShi());
        QSqlQuery q(db);
        q.setForwardOnly(true);
        {
            DengDaiQiXian::DengDai waiting(&budget, db);
            ok = q.exec(QStringLiteral("DELETE FROM G_TIJIAOBIAOJI WHERE SHIJIAN < DATEADD(-%1 DAY TO CURRENT_TIMESTAMP) "
                                       "ROWS %2")
                            .arg(tjBaoLiuTian)
                            .arg(tjQingLiPian));
        }
        removed = ok ? q.numRowsAffected() : 0;
        if (!ok)
            error = q.lastError().text();
        q.clear();
        if (ok && !db.commit()) {
            ok = false;
            error = db.lastError().text();
        }
        if (!ok)
            db.rollback();
    }
    if (ok && removed >= tjQingLiPian) {
        anPaiQingLi(0);
        return;
    }
    m_qingLiLianJie = m_lianJieCiShu;
    if (!ok)
        qWarning("old commit marks were not removed: %s", qPrintable(error));
}

qint64 TFireBirdDataModule::xieTiJiaoBiaoJi()
{
    // Looked up before the write began, never inside it.
    if (!m_youBiaoJi || m_biaoJiLianJie != m_lianJieCiShu)
        return 0;
    QSqlDatabase db = LianJie();
    const qint64 biaoJi = tjXinBiaoJi();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = q.prepare(xieBiaoJi);
    q.bindValue(QStringLiteral(":BIAOJI"), biaoJi);
    q.bindValue(QStringLiteral(":LIANJIE"), m_biaoJiHang);
    if (ok) {
        DengDaiQiXian::DengDai waiting(&m_dengDaiQiXian, db);
        ok = q.exec();
    }
    const int rows = ok ? q.numRowsAffected() : 0;
    const QSqlError error = q.lastError();
    q.clear();
    // A statement here that the engine refuses costs the write only its
    // mark (a refused statement leaves the transaction as it was), and only
    // this write: the next marks again. The connection gone fails the write,
    // whose commit cannot be sent.
    if (!ok) {
        if (zhuYiDuanKai(error))
            throw TShuJuCuoWu(LianJieDuanKaiWenBen(), true, error, xieBiaoJi);
        qWarning("a write goes without its commit mark: %s; engine: %s", qPrintable(xieBiaoJi),
                 qPrintable(error.text()));
        return 0;
    }
    if (rows != 1) {
        // Removed after a week without a write: a new row before the next.
        qWarning("a write goes without its commit mark: the connection's row is gone");
        m_biaoJiLianJie = 0;
        return 0;
    }
    return biaoJi;
}

TFireBirdDataModule::TiJiaoJieGuo TFireBirdDataModule::chaTiJiaoBiaoJi(const qint64 hang, const qint64 biaoJi,
                                                                         const int dengDaiMs)
{
    if (!hang || !biaoJi || !HuiFuLianJie())
        return TiJiaoJieGuo::BuMing;
    TShiWuShouWei cha(*this, true);
    if (!cha) {
        qWarning("whether a commit was stored could not be looked up: %s", qPrintable(cha.CuoWu().WenBen()));
        return TiJiaoJieGuo::BuMing;
    }
    QSqlDatabase db = LianJie();
    m_dengDaiQiXian.kaiShi(dengDaiMs);
    // The mark the lost write's connection row holds: 1 read, 0 no row, -1
    // failed.
    const auto read = [this, &db, hang](const QString& sql, const bool timed, qint64* mark, QSqlError* error) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        bool ok = q.prepare(sql);
        q.bindValue(QStringLiteral(":LIANJIE"), hang);
        bool there = false;
        if (ok) {
            std::optional<DengDaiQiXian::DengDai> waiting;
            if (timed)
                waiting.emplace(&m_dengDaiQiXian, db);
            ok = q.exec();
            there = ok && q.next();
            ok = ok && !q.lastError().isValid();
        }
        if (ok && there)
            *mark = q.value(0).toLongLong();
        *error = q.lastError();
        q.clear();
        return !ok ? -1 : there ? 1 : 0;
    };
    // The lost write held the row from its mark to its end: taking it waits
    // while that transaction is still open on the server. Taken, the row
    // holds the write's mark if and only if the write was stored.
    qint64 mark = 0;
    QSqlError error;
    TiJiaoJieGuo found = TiJiaoJieGuo::BuMing;
    const int taken = read(naBiaoJi, true, &mark, &error);
    if (taken == 1) {
        found = mark == biaoJi ? TiJiaoJieGuo::YiBaoCun : TiJiaoJieGuo::WeiBaoCun;
    } else if (taken < 0 && !zhuYiDuanKai(error)) {
        // The wait ended (at the watch, or at the engine's own lock timeout)
        // or the row changed while waited for: stored when the committed row
        // holds the mark; else the transaction may still be open.
        QSqlError readError;
        if (read(duBiaoJi, false, &mark, &readError) == 1 && mark == biaoJi)
            found = TiJiaoJieGuo::YiBaoCun;
        else
            zhuYiDuanKai(readError);
    }
    // Only a look.
    cha.HuiGun();
    if (found == TiJiaoJieGuo::BuMing)
        qWarning("whether a commit was stored could not be found out: %s",
                 qPrintable(taken == 0 ? QStringLiteral("its connection's row is gone") : error.text()));
    return found;
}

bool TFireBirdDataModule::tiJiaoDuanKai(const qint64 hang, const qint64 biaoJi, TShuJuCuoWu* error)
{
    const QString shenMe = m_tiJiaoShenMe;
    const QString chaKan = m_tiJiaoChaKan;
    qWarning("the connection went while a write was being committed: looking whether it was stored");
    switch (chaTiJiaoBiaoJi(hang, biaoJi, DengDaiXianShi::xianShi())) {
    case TiJiaoJieGuo::YiBaoCun:
        qWarning("the write whose commit lost its answer was stored");
        return true;
    case TiJiaoJieGuo::WeiBaoCun:
        qWarning("the write whose commit lost its answer was not stored");
        *error = TShuJuCuoWu::GeiCaoZuoYuan(TiJiaoWeiBaoCunWenBen());
        return false;
    case TiJiaoJieGuo::BuMing:
        break;
    }
    if (biaoJi)
        m_daiHeDui.push_back({biaoJi, hang, shenMe, chaKan, ShiZhong::now()});
    *error = TShuJuCuoWu::JieGuoBuMing(TiJiaoBuMingWenBen(chaKan), biaoJi);
    return false;
}

void TFireBirdDataModule::chaMingLe(const qint64 biaoJi, const bool yiBaoCun, const bool gaoZhi)
{
    m_yiChaMing[biaoJi] = yiBaoCun;
    // From the event loop: the look may run as a write begins, where a
    // window's reads have no place.
    if (gaoZhi)
        QMetaObject::invokeMethod(
            this, [this, biaoJi, yiBaoCun] { emit TiJiaoJieGuoYiZhi(biaoJi, yiBaoCun); }, Qt::QueuedConnection);
    // Kept for the windows that still hold such a save; a day's worth at most.
    while (m_yiChaMing.size() > 256)
        m_yiChaMing.erase(m_yiChaMing.begin());
}

TFireBirdDataModule::TiJiaoJieGuo TFireBirdDataModule::ChaMingTiJiao(const qint64 biaoJi)
{
    const auto known = [this, biaoJi] {
        const auto it = m_yiChaMing.find(biaoJi);
        return it == m_yiChaMing.end() ? TiJiaoJieGuo::BuMing
                                       : it->second ? TiJiaoJieGuo::YiBaoCun : TiJiaoJieGuo::WeiBaoCun;
    };
    const auto it = std::find_if(m_daiHeDui.begin(), m_daiHeDui.end(),
                                 [biaoJi](const DaiHeDui& d) { return d.biaoJi == biaoJi; });
    if (!biaoJi || it == m_daiHeDui.end() || m_heDuiZhong || ZaiXieRuZhong())
        return known();
    // Out of the list first: what the window asked for is its own to say, a
    // reconnect below looks only for the others.
    const DaiHeDui d = *it;
    m_daiHeDui.erase(it);
    TiJiaoJieGuo found = TiJiaoJieGuo::BuMing;
    if (HuiFuLianJie()) {
        m_heDuiZhong = true;
        const TShuJuCuoWu kept = ShangCiCuoWu();
        found = chaTiJiaoBiaoJi(d.hang, d.biaoJi, tjHouLaiDengDaiMs);
        jiLuCuoWu(kept);
        m_heDuiZhong = false;
    }
    switch (found) {
    case TiJiaoJieGuo::YiBaoCun:
        chaMingLe(d.biaoJi, true, false);
        break;
    case TiJiaoJieGuo::WeiBaoCun:
        chaMingLe(d.biaoJi, false, false);
        break;
    case TiJiaoJieGuo::BuMing:
        m_daiHeDui.insert(m_daiHeDui.begin(), d);
        break;
    }
    return found;
}

void TFireBirdDataModule::heDuiDaiDing(const bool shuoBuMing)
{
    if (m_heDuiZhong || m_daiHeDui.empty() || m_duanKai)
        return;
    m_heDuiZhong = true;
    // The failure a window may still be about to show stays the last one.
    const TShuJuCuoWu kept = ShangCiCuoWu();
    std::vector<DaiHeDui> still;
    const std::vector<DaiHeDui> pending = std::move(m_daiHeDui);
    m_daiHeDui.clear();
    for (const DaiHeDui& d : pending) {
        if (ShiZhong::now() - d.shiJian > tjDaiHeDuiLiu)
            continue;
        const QString what = d.shenMe.isEmpty() ? tr("那次操作") : d.shenMe;
        switch (chaTiJiaoBiaoJi(d.hang, d.biaoJi, tjHouLaiDengDaiMs)) {
        case TiJiaoJieGuo::YiBaoCun:
            chaMingLe(d.biaoJi, true, true);
            zhuiJiaChaMing(tr("连接断开时结果不明的%1已经保存,不要重新录入。").arg(what));
            break;
        case TiJiaoJieGuo::WeiBaoCun:
            chaMingLe(d.biaoJi, false, true);
            zhuiJiaChaMing(tr("连接断开时结果不明的%1没有保存,可以重新录入。").arg(what));
            break;
        case TiJiaoJieGuo::BuMing:
            still.push_back(d);
            if (shuoBuMing)
                zhuiJiaChaMing(tr("仍然无法确定连接断开时的%1是否已经保存。请先查看%2,确认其中没有它的记录后再重新录入。")
                                   .arg(what, d.chaKan.isEmpty() ? tr("相关的记录") : d.chaKan));
            break;
        }
    }
    m_daiHeDui.insert(m_daiHeDui.begin(), still.begin(), still.end());
    jiLuCuoWu(kept);
    m_heDuiZhong = false;
}
