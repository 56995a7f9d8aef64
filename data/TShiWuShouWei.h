#pragma once

#include "TFireBirdDataModule.h"
#include "TShuJuCuoWu.h"

#include <QString>

// One write transaction of the data module, held for a scope.
//
// Own (ownTransaction true): reconnects a connection found gone, then begins
// a transaction that reads committed data and waits at most the wait limit;
// a transaction already open on the connection makes the begin fail instead
// of joining it. Joined: runs inside the caller's open transaction and leaves
// it alone; with JiaRuShiBai::CheHui it takes a savepoint, so that a rollback
// undoes only the statements run since.
//
// Nothing is committed unless TiJiao() is called; a guard that ends without
// it (an exception leaving the scope included) rolls back what it owns.
// Moving hands the transaction over: only the new owner commits or rolls back.
class TShiWuShouWei
{
public:
    using JiaRuShiBai = TFireBirdDataModule::JiaRuShiBai;

    TShiWuShouWei(TFireBirdDataModule& dm, bool ownTransaction,
                  JiaRuShiBai joined = JiaRuShiBai::ChuanDi);
    TShiWuShouWei(TShiWuShouWei&& other) noexcept;
    TShiWuShouWei& operator=(TShiWuShouWei&& other) noexcept;
    TShiWuShouWei(const TShiWuShouWei&) = delete;
    TShiWuShouWei& operator=(const TShiWuShouWei&) = delete;
    ~TShiWuShouWei();

    // The transaction was begun or joined (and the savepoint taken); false
    // with the reason in CuoWu() otherwise.
    bool YouXiao() const { return m_zhuangTai == ZhuangTai::HuoDong; }
    explicit operator bool() const { return YouXiao(); }
    bool ZiJiDeShiWu() const { return m_ziJi; }

    // Own: commits; a failed commit is rolled back and gives false with the
    // reason in CuoWu(). A commit whose answer the connection lost is looked
    // up once connected again: stored, true; else false, with words that say
    // it was not saved or that its outcome is not known (CuoWu().BuMing()).
    // Joined: keeps the statements (releases the
    // savepoint) for the caller to commit. False on a guard no longer active.
    bool TiJiao();
    // Undoes now what the guard owns: its own transaction, or, joined, the
    // statements since its savepoint (nothing without one). False with the
    // reason in CuoWu() when the savepoint could not be rolled back to.
    bool HuiGun();

    // Why the begin, the commit or the savepoint rollback failed.
    const TShuJuCuoWu& CuoWu() const { return m_cuoWu; }

private:
    friend class TFireBirdDataModule;
    enum class ZhuangTai { ShiBai, HuoDong, JieShu };

    void shiBai(const TShuJuCuoWu& error);
    // Gives up the guard without touching the connection (its transaction
    // has ended elsewhere).
    void fangQi() { m_zhuangTai = ZhuangTai::JieShu; }

    TFireBirdDataModule* m_dm = nullptr;
    bool m_ziJi = false;
    QString m_baoCunDian; // joined with a savepoint: its name
    ZhuangTai m_zhuangTai = ZhuangTai::JieShu;
    TShuJuCuoWu m_cuoWu;
};
