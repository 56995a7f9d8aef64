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

#include <algorithm>
#include <limits>

namespace {

using ShiZhong = std::chrono::steady_clock;

const QString biaoJiBiao = QStringLiteral("G_TIJIAOBIAOJI");
// A mark written, by its write or by the look for it afterwards.
const QString xieBiaoJi = QStringLiteral("INSERT INTO G_TIJIAOBIAOJI (BIAOJI) VALUES (:BIAOJI)");

// Marks older than this are removed by whichever workstation connects; a
// workstation removes its own committed marks sooner (tjMaxZiJiLiu), and
// forgets a commit of unknown outcome after tjDaiHeDuiLiu, well before its
// mark could be removed.
constexpr int tjBaoLiuTian = 7;
constexpr auto tjZiJiLiu = std::chrono::hours(24);
constexpr auto tjDaiHeDuiLiu = std::chrono::hours(24);
// Own committed marks removed together, by the write that finds this many.
constexpr size_t tjPiLiang = 32;
// A later look for a commit of unknown outcome waits this long at most for a
// transaction of the lost attachment still open on the server: it runs before
// the next write and must not hold it up.
constexpr int tjHouLaiDengDaiMs = 200;

// The engine refused the key as a duplicate: the mark is there.
bool tjChongFu(const QSqlError& error)
{
    return error.nativeErrorCode() == QStringLiteral("-803")
           || error.text().contains(QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint"));
}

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
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    if (!ZhunBeiDuQu(q, QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :N")))
        return false;
    q.bindValue(QStringLiteral(":N"), biaoJiBiao);
    if (!q.exec() || !q.next()) {
        // Asked again at the next write.
        zhuYiDuanKai(q.lastError());
        return false;
    }
    m_youBiaoJi = q.value(0).toInt() > 0;
    q.finish();
    m_biaoJiLianJie = m_lianJieCiShu;
    if (m_youBiaoJi)
        qingLiJiuBiaoJi();
    else
        qWarning("this database has no table %s: a commit whose answer is lost cannot be looked up",
                 qPrintable(biaoJiBiao));
    return m_youBiaoJi;
}

void TFireBirdDataModule::qingLiJiuBiaoJi()
{
    // In a transaction of its own, never a business write's: two
    // workstations removing the same old marks at once cost one of them a
    // moment and a refusal here, nothing else.
    QSqlDatabase db = LianJie();
    QString error;
    if (!DengDaiXianShi::kaiShi(db, &error))
        return;
    DengDaiQiXian budget;
    budget.kaiShi(0);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool ok = false;
    {
        DengDaiQiXian::DengDai waiting(&budget, db);
        ok = q.exec(QStringLiteral("DELETE FROM %1 WHERE SHIJIAN < DATEADD(-%2 DAY TO CURRENT_TIMESTAMP)")
                        .arg(biaoJiBiao)
                        .arg(tjBaoLiuTian));
    }
    if (!ok)
        error = q.lastError().text();
    q.clear();
    if (ok && !db.commit()) {
        ok = false;
        error = db.lastError().text();
    }
    if (!ok) {
        db.rollback();
        qWarning("old commit marks were not removed: %s", qPrintable(error));
    }
}

qint64 TFireBirdDataModule::xieTiJiaoBiaoJi()
{
    if (!youTiJiaoBiaoJi())
        return 0;
    // A statement here that the engine refuses costs the write only its
    // mark (a refused statement leaves the transaction as it was); the
    // connection gone fails the write, whose commit cannot be sent.
    QString failedSql;
    const auto ran = [this, &failedSql](QSqlQuery& q, const QString& sql, bool ok) {
        if (ok)
            return true;
        const QSqlError error = q.lastError();
        if (zhuYiDuanKai(error))
            throw TShuJuCuoWu(LianJieDuanKaiWenBen(), true, error, sql);
        failedSql = sql + QStringLiteral("; engine: ") + error.text();
        return false;
    };
    // Only this write goes without: the next one marks again.
    const auto noMark = [this, &failedSql] {
        qWarning("a write goes without its commit mark: %s", qPrintable(failedSql));
        m_biaoJiShanChu = 0;
        return qint64(0);
    };
    QSqlDatabase db = LianJie();
    // Marks of this workstation's earlier commits: nobody else touches them
    // (the removal of old marks only reaches far older ones).
    const ShiZhong::time_point now = ShiZhong::now();
    m_yiTiJiaoBiaoJi.erase(std::remove_if(m_yiTiJiaoBiaoJi.begin(), m_yiTiJiaoBiaoJi.end(),
                                          [now](const auto& m) { return now - m.second > tjZiJiLiu; }),
                           m_yiTiJiaoBiaoJi.end());
    if (m_yiTiJiaoBiaoJi.size() >= tjPiLiang) {
        QStringList keys;
        for (const auto& m : m_yiTiJiaoBiaoJi)
            keys << QString::number(m.first);
        const QString sql = QStringLiteral("DELETE FROM %1 WHERE BIAOJI IN (%2)").arg(biaoJiBiao, keys.join(QLatin1Char(',')));
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!ran(q, sql, q.exec(sql)))
            return noMark();
        q.clear();
        m_biaoJiShanChu = m_yiTiJiaoBiaoJi.size();
    }
    const qint64 biaoJi = tjXinBiaoJi();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!ran(q, xieBiaoJi, q.prepare(xieBiaoJi)))
        return noMark();
    q.bindValue(QStringLiteral(":BIAOJI"), biaoJi);
    if (!ran(q, xieBiaoJi, q.exec()))
        return noMark();
    q.clear();
    return biaoJi;
}

void TFireBirdDataModule::tiJiaoChengGong(const qint64 biaoJi)
{
    const size_t removed = std::min(m_biaoJiShanChu, m_yiTiJiaoBiaoJi.size());
    m_yiTiJiaoBiaoJi.erase(m_yiTiJiaoBiaoJi.begin(), m_yiTiJiaoBiaoJi.begin() + qsizetype(removed));
    m_biaoJiShanChu = 0;
    if (biaoJi)
        m_yiTiJiaoBiaoJi.emplace_back(biaoJi, ShiZhong::now());
}

TFireBirdDataModule::TiJiaoJieGuo TFireBirdDataModule::chaTiJiaoBiaoJi(const qint64 biaoJi, const int dengDaiMs)
{
    if (!biaoJi || !HuiFuLianJie())
        return TiJiaoJieGuo::BuMing;
    TShiWuShouWei cha(*this, true);
    if (!cha) {
        qWarning("whether a commit was stored could not be looked up: %s", qPrintable(cha.CuoWu().WenBen()));
        return TiJiaoJieGuo::BuMing;
    }
    QSqlDatabase db = LianJie();
    m_dengDaiQiXian.kaiShi(dengDaiMs);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    bool free = q.prepare(xieBiaoJi);
    if (free) {
        q.bindValue(QStringLiteral(":BIAOJI"), biaoJi);
        // Waits while the lost transaction is still open on the server.
        DengDaiQiXian::DengDai waiting(&m_dengDaiQiXian, db);
        free = q.exec();
    }
    const QSqlError error = q.lastError();
    q.clear();
    // A duplicate key is also what the engine says when its own lock timeout
    // ends the wait for a transaction still open on the server: stored only
    // when the committed marks hold it (this transaction reads committed).
    bool stored = false;
    if (!free && tjChongFu(error)) {
        QSqlQuery read(db);
        read.setForwardOnly(true);
        stored = read.prepare(QStringLiteral("SELECT COUNT(*) FROM G_TIJIAOBIAOJI WHERE BIAOJI = :BIAOJI"));
        read.bindValue(QStringLiteral(":BIAOJI"), biaoJi);
        stored = stored && read.exec() && read.next() && read.value(0).toInt() == 1;
        read.clear();
    }
    // Only a look: the mark of a write not stored is not left behind.
    cha.HuiGun();
    if (free)
        return TiJiaoJieGuo::WeiBaoCun;
    if (stored)
        return TiJiaoJieGuo::YiBaoCun;
    zhuYiDuanKai(error);
    qWarning("whether a commit was stored could not be found out: %s", qPrintable(error.text()));
    return TiJiaoJieGuo::BuMing;
}

bool TFireBirdDataModule::tiJiaoDuanKai(const qint64 biaoJi, TShuJuCuoWu* error)
{
    const QString shenMe = m_tiJiaoShenMe;
    const QString chaKan = m_tiJiaoChaKan;
    qWarning("the connection went while a write was being committed: looking whether it was stored");
    switch (chaTiJiaoBiaoJi(biaoJi, DengDaiXianShi::xianShi())) {
    case TiJiaoJieGuo::YiBaoCun:
        qWarning("the write whose commit lost its answer was stored");
        tiJiaoChengGong(biaoJi);
        return true;
    case TiJiaoJieGuo::WeiBaoCun:
        qWarning("the write whose commit lost its answer was not stored");
        *error = TShuJuCuoWu::GeiCaoZuoYuan(TiJiaoWeiBaoCunWenBen());
        return false;
    case TiJiaoJieGuo::BuMing:
        break;
    }
    if (biaoJi)
        m_daiHeDui.push_back({biaoJi, shenMe, chaKan, ShiZhong::now()});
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
        found = chaTiJiaoBiaoJi(d.biaoJi, tjHouLaiDengDaiMs);
        jiLuCuoWu(kept);
        m_heDuiZhong = false;
    }
    switch (found) {
    case TiJiaoJieGuo::YiBaoCun:
        tiJiaoChengGong(d.biaoJi);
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
        switch (chaTiJiaoBiaoJi(d.biaoJi, tjHouLaiDengDaiMs)) {
        case TiJiaoJieGuo::YiBaoCun:
            tiJiaoChengGong(d.biaoJi);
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
