#include "TShiWuShouWei.h"

#include "DengDaiXianShi.h"

#include <QSqlDatabase>

TShiWuShouWei::TShiWuShouWei(TFireBirdDataModule& dm, const bool ownTransaction, const JiaRuShiBai joined)
    : m_dm(&dm), m_ziJi(ownTransaction)
{
    if (!m_ziJi) {
        if (joined == JiaRuShiBai::CheHui) {
            // One name per nesting depth: a guard joined inside another has its own.
            const QString name = QStringLiteral("XIERU_%1").arg(m_dm->m_baoCunDianShu + 1);
            try {
                m_dm->zhiXingBaoCunDian(QStringLiteral("SAVEPOINT ") + name);
            } catch (const TShuJuCuoWu& error) {
                m_zhuangTai = ZhuangTai::ShiBai;
                shiBai(error);
                return;
            }
            ++m_dm->m_baoCunDianShu;
            m_baoCunDian = name;
        }
        m_zhuangTai = ZhuangTai::HuoDong;
        return;
    }
    m_dm->faChuDaiFaTongZhi();
    m_zhuangTai = ZhuangTai::ShiBai;
    // A connection found gone earlier is made again: no write is under way.
    if (!m_dm->HuiFuLianJie()) {
        shiBai(TShuJuCuoWu::GeiCaoZuoYuan(TFireBirdDataModule::LianJieDuanKaiWenBen()));
        return;
    }
    // Commits of unknown outcome are looked for again first, and the mark
    // table once per attachment (before a transaction holds the connection).
    m_dm->heDuiDaiDing();
    m_dm->youTiJiaoBiaoJi();
    QSqlDatabase db = m_dm->LianJie();
    QString text;
    m_dm->qingKongYuBei();
    if (!db.isOpen() || !DengDaiXianShi::kaiShi(db, &text)) {
        TShuJuCuoWu error = db.isOpen() ? TShuJuCuoWu(text) : TShuJuCuoWu(db.lastError().text(), false, db.lastError());
        if (!m_dm->jianChaLianJie())
            error = TShuJuCuoWu::GeiCaoZuoYuan(TFireBirdDataModule::LianJieDuanKaiWenBen());
        shiBai(error);
        return;
    }
    m_zhuangTai = ZhuangTai::HuoDong;
    m_dm->m_dengDaiQiXian.kaiShi(DengDaiXianShi::xianShi());
    m_dm->SheZhiTiJiaoShuoMing(QString(), QString());
    // What failed before belongs to another write.
    TFireBirdDataModule::jiLuCuoWu(TShuJuCuoWu());
}

TShiWuShouWei::TShiWuShouWei(TShiWuShouWei&& other) noexcept
    : m_dm(other.m_dm), m_ziJi(other.m_ziJi), m_baoCunDian(std::move(other.m_baoCunDian)),
      m_zhuangTai(other.m_zhuangTai), m_cuoWu(std::move(other.m_cuoWu))
{
    other.m_zhuangTai = ZhuangTai::JieShu;
}

TShiWuShouWei& TShiWuShouWei::operator=(TShiWuShouWei&& other) noexcept
{
    if (this != &other) {
        if (YouXiao())
            HuiGun();
        m_dm = other.m_dm;
        m_ziJi = other.m_ziJi;
        m_baoCunDian = std::move(other.m_baoCunDian);
        m_zhuangTai = other.m_zhuangTai;
        m_cuoWu = std::move(other.m_cuoWu);
        other.m_zhuangTai = ZhuangTai::JieShu;
    }
    return *this;
}

TShiWuShouWei::~TShiWuShouWei()
{
    if (YouXiao())
        HuiGun();
}

bool TShiWuShouWei::TiJiao()
{
    if (!YouXiao())
        return false;
    // The write's mark, so that a commit whose answer is lost can be looked
    // up; the connection gone before it fails the write.
    qint64 biaoJi = 0;
    qint64 hang = 0;
    if (m_ziJi) {
        try {
            biaoJi = m_dm->xieTiJiaoBiaoJi();
            hang = m_dm->m_biaoJiHang;
        } catch (const TShuJuCuoWu& error) {
            HuiGun();
            shiBai(error);
            return false;
        }
    }
    m_zhuangTai = ZhuangTai::JieShu;
    if (!m_ziJi) {
        if (m_baoCunDian.isEmpty())
            return true;
        --m_dm->m_baoCunDianShu;
        try {
            m_dm->zhiXingBaoCunDian(QStringLiteral("RELEASE SAVEPOINT %1 ONLY").arg(m_baoCunDian));
        } catch (const TShuJuCuoWu&) {
            // A savepoint left in place undoes nothing.
        }
        return true;
    }
    QSqlDatabase db = m_dm->LianJie();
    m_dm->qingKongYuBei();
    m_dm->m_dengDaiQiXian.jieShu();
    if (db.commit()) {
        m_dm->faChuDaiFaTongZhi();
        return true;
    }
    const QSqlError error = db.lastError();
    const bool lost = m_dm->zhuYiDuanKai(error);
    db.rollback();
    const bool notice = m_dm->m_pinMuBianGengDaiFa;
    m_dm->m_pinMuBianGengDaiFa = false;
    if (!lost) {
        shiBai(TFireBirdDataModule::tiJiaoCuoWu(error));
        return false;
    }
    // The commit may have reached the server: never "not saved" unseen.
    TShuJuCuoWu outcome;
    if (!m_dm->tiJiaoDuanKai(hang, biaoJi, &outcome)) {
        shiBai(outcome);
        return false;
    }
    m_dm->m_pinMuBianGengDaiFa = notice;
    m_dm->faChuDaiFaTongZhi();
    TFireBirdDataModule::jiLuCuoWu(TShuJuCuoWu());
    return true;
}

bool TShiWuShouWei::HuiGun()
{
    if (!YouXiao())
        return true;
    m_zhuangTai = ZhuangTai::JieShu;
    if (m_ziJi) {
        m_dm->qingKongYuBei();
        m_dm->m_dengDaiQiXian.jieShu();
        m_dm->LianJie().rollback();
        m_dm->m_pinMuBianGengDaiFa = false;
        return true;
    }
    if (m_baoCunDian.isEmpty())
        return true;
    --m_dm->m_baoCunDianShu;
    try {
        m_dm->zhiXingBaoCunDian(QStringLiteral("ROLLBACK TO SAVEPOINT ") + m_baoCunDian);
    } catch (const TShuJuCuoWu& error) {
        m_cuoWu = error;
        return false;
    }
    return true;
}

void TShiWuShouWei::shiBai(const TShuJuCuoWu& error)
{
    m_cuoWu = error;
    TFireBirdDataModule::jiLuCuoWu(error);
}
