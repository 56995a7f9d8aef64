#include "TDuQu.h"

#include "TFireBirdDataModule.h"
#include "TJinCouHangYuan.h"
#include "TJinCouMoXing.h"
#include "TKuaiZhaoDuQu.h"
#include "TLieWeiZhi.h"

#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>

#include <utility>

TDuQu::TDuQu(const QString& sql, ShiWu shiWu)
{
    zhunBei(sql, nullptr, shiWu);
}

TDuQu::TDuQu(TKuaiZhaoDuQu& snapshot, const QString& sql)
{
    zhunBei(sql, &snapshot, ShiWu::PuTong);
}

TDuQu::TDuQu(TDuQu&&) noexcept = default;
TDuQu& TDuQu::operator=(TDuQu&&) noexcept = default;
TDuQu::~TDuQu() = default;

void TDuQu::zhunBei(const QString& sql, TKuaiZhaoDuQu* snapshot, ShiWu shiWu)
{
    m_dm = TFireBirdDataModule::ShiLi();
    m_sql = sql;
    // A connection known to be gone is not asked: the read fails at its run.
    if (m_dm->LianJieYiDuanKai())
        return;
    m_q = QSqlQuery(m_dm->LianJie());
    m_q.setForwardOnly(true);
    if (snapshot)
        m_zhunBei = snapshot->ZhunBei(m_q, sql);
    else if (shiWu == ShiWu::DuShiWu)
        m_zhunBei = m_dm->ZhunBeiDuQu(m_q, sql, &m_zaiDuShiWu);
    else
        m_zhunBei = m_q.prepare(sql);
}

bool TDuQu::YunXing(const QVariantMap& values)
{
    for (auto it = values.cbegin(); m_zhunBei && it != values.cend(); ++it)
        m_q.bindValue(it.key(), it.value());
    return yunXing();
}

bool TDuQu::YunXingAnWei(const QVariantList& values)
{
    for (int i = 0; m_zhunBei && i < values.size(); ++i)
        m_q.bindValue(i, values.at(i));
    return yunXing();
}

bool TDuQu::yunXing()
{
    m_shiBai = !m_zhunBei || !m_q.exec();
    if (m_shiBai)
        shiBai();
    return !m_shiBai;
}

bool TDuQu::next()
{
    if (m_shiBai)
        return false;
    if (m_q.next())
        return true;
    if (m_q.lastError().isValid()) {
        m_shiBai = true;
        shiBai();
    }
    return false;
}

bool TDuQu::ShouHang()
{
    if (next())
        return true;
    if (!m_shiBai) {
        m_shiBai = true;
        shiBai();
    }
    return false;
}

QList<int> TDuQu::WenBenDaDuiXiangLie() const
{
    return m_shiBai ? QList<int>() : TFireBirdDataModule::WenBenDaDuiXiangLie(m_q);
}

void TDuQu::shiBai()
{
    const QSqlError error = m_q.lastError();
    // The statement and its part of the read transaction go now.
    m_q.finish();
    m_dm->chuangKouDuQuShiBai(error, m_sql);
}

bool TDuQu::DuRu(TJinCouMoXing* model, int shouPiHangShu, const QList<int>& wenBenLie)
{
    return duRu(model, shouPiHangShu, wenBenLie, nullptr);
}

bool TDuQu::DuRu(TJinCouMoXing* model, const QSqlRecord& lie)
{
    return duRu(model, -1, {}, &lie);
}

bool TDuQu::duRu(TJinCouMoXing* model, int shouPiHangShu, const QList<int>& wenBenLie, const QSqlRecord* lie)
{
    model->m_QuHangShiBaiJiLu = nullptr;
    if (m_shiBai) {
        model->clear();
        return false;
    }
    model->tianChong(m_q, shouPiHangShu, wenBenLie, lie);
    m_shiBai = !duWan(model, m_dm, m_sql);
    return !m_shiBai;
}

bool TDuQu::duWan(TJinCouMoXing* model, TFireBirdDataModule* dm, const QString& sql)
{
    if (model->lastError().isValid()) {
        const QSqlError error = model->lastError();
        model->clear();
        dm->chuangKouDuQuShiBai(error, sql);
        return false;
    }
    // A part fetched later that fails is kept as the last failure too.
    if (model->canFetchMore()) {
        model->m_QuHangShiBaiJiLu = [dm = QPointer<TFireBirdDataModule>(dm), sql](const QSqlError& error) {
            if (dm)
                dm->DuQuShiBai(error, sql);
        };
    }
    return true;
}

bool TDuQu::DuRuMoXing(TJinCouMoXing* model, const QString& sql, const QVariantMap& values)
{
    TDuQu q(sql);
    q.YunXing(values);
    return q.DuRu(model);
}

bool TDuQu::DuRuHuanChong(TJinCouMoXing* model, const QString& sql, const QVariantMap& values, int shouPiHangShu)
{
    model->m_QuHangShiBaiJiLu = nullptr;
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    std::unique_ptr<TJinCouHangYuan> rows = dm->LianJieYiDuanKai() ? nullptr : dm->HuanChongYouBiao(sql, values);
    if (!rows) {
        if (dm->LianJieYiDuanKai())
            dm->chuangKouDuQuShiBai(QSqlError(), sql);
        model->clear();
        return false;
    }
    model->tianChong(std::move(rows), dm->LianJie().driver(), shouPiHangShu);
    return duWan(model, dm, sql);
}

bool TDuQu::DuRuJiLu(const QString& sql, const QVariantMap& values, QList<QSqlRecord>* rows)
{
    rows->clear();
    TDuQu q(sql);
    if (q.YunXing(values)) {
        const TLieWeiZhi lie(q.m_q);
        while (q.next())
            rows->append(lie.record());
    }
    if (!q.ShiBai())
        return true;
    rows->clear();
    return false;
}
