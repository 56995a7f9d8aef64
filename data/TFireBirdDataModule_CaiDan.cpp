// The operator's own menu, pinyin search codes and stock clearing.
#include "TFireBirdDataModule.h"

#include "Glo_ZhuanHuan.h"
#include "TDengLuHuiHua.h"
#include "TWoDeCaiDanJiLu.h"

#include <QSet>
#include <QSqlQuery>

// ---- own menu ----

bool TFireBirdDataModule::QingLiWoDeCaiDan(TDengLuHuiHua* /*login*/, const QStringList& cunZaiDeDongZuo)
{
    if (cunZaiDeDongZuo.isEmpty())
        return true;
    QSet<QString> cunZai;
    for (const QString& name : cunZaiDeDongZuo)
        cunZai.insert(name.trimmed());
    // The entries are compared here rather than in a NOT IN list, so the
    // action names never enter the statement text.
    return XieRu(true, [&] {
        QList<int> vanished;
        const QList<QVariantList> rows =
            DuQu(QStringLiteral("SELECT MINGXIJILUSN, EXE_ACTIONNAME FROM G_GERENDINGZHI_A6 "
                                "WHERE (NOT SHIFOUKUAIJIEFANGSHI) AND (NOT SHIFOUFENGEFUHAO) AND KAIFABAO = 2 "
                                "AND EXE_ACTIONNAME IS NOT NULL"));
        for (const QVariantList& row : rows) {
            if (!cunZai.contains(row.at(1).toString().trimmed()))
                vanished.append(row.at(0).toInt());
        }
        for (const int key : vanished)
            ZhiXingSQL(QStringLiteral("DELETE FROM G_GERENDINGZHI_A6 WHERE KAIFABAO = 2 AND MINGXIJILUSN = :MINGXIJILUSN"),
                       {{QStringLiteral(":MINGXIJILUSN"), key}});
    });
}

bool TFireBirdDataModule::BaoCunWoDeCaiDan(TDengLuHuiHua* login, const QList<TWoDeCaiDanJiLu>& tiaoMu)
{
    if (!login)
        return false;
    const QString failure = QStringLiteral("INSERT INTO G_GERENDINGZHI_A6 ERROR");
    return XieRu(true, [&] {
        ZhiXingSQL(QStringLiteral("DELETE FROM G_GERENDINGZHI_A6 WHERE KAIFABAO = 2 AND USERSN = :USERSN"),
                   {{QStringLiteral(":USERSN"), login->USERSN}});
        const QString insert = QStringLiteral(
            "INSERT INTO G_GERENDINGZHI_A6 (R_GUID, R_LASTMODIFYTIME, MINGXIJILUSN, USERSN, EXE_ACTIONNAME, SHUNXUHAO, "
            "SHIFOUFENGEFUHAO, SHIFOUKUAIJIEFANGSHI, KAIFABAO) VALUES (FUN_GENUUID_D(), FUN_NOW(), :MINGXIJILUSN, "
            ":USERSN, :EXE_ACTIONNAME, :SHUNXUHAO, :SHIFOUFENGEFUHAO, :SHIFOUKUAIJIEFANGSHI, 2)");
        for (const TWoDeCaiDanJiLu& entry : tiaoMu) {
            ZhiXingBangDing(insert,
                            {{QStringLiteral(":MINGXIJILUSN"), entry.MINGXIJILUSN},
                             {QStringLiteral(":USERSN"), entry.USERSN},
                             {QStringLiteral(":EXE_ACTIONNAME"), entry.EXE_ACTIONNAME},
                             {QStringLiteral(":SHUNXUHAO"), entry.SHUNXUHAO},
                             {QStringLiteral(":SHIFOUFENGEFUHAO"), entry.SHIFOUFENGEFUHAO},
                             {QStringLiteral(":SHIFOUKUAIJIEFANGSHI"), entry.SHIFOUKUAIJIEFANGSHI}},
                            1, failure);
        }
    });
}

// ---- search codes ----

void TFireBirdDataModule::ShengChengPinYinJianSuoMa(TDengLuHuiHua* /*login*/, const bool& bingRen,
                                                    const bool& pinMu, const bool& fuGai)
{
    // Each update is a write of its own, committed alone: one that fails is
    // skipped, and a row another desk holds is waited for no longer than the
    // wait limit, as in any write.
    auto regenerate = [&](const QString& select, const QString& update, int maxLength) {
        QList<QPair<int, QString>> rows;
        {
            QSqlQuery q(LianJie());
            q.setForwardOnly(true);
            if (!q.exec(select))
                return;
            while (q.next()) {
                if (!fuGai && !q.value(2).toString().trimmed().isEmpty())
                    continue;
                rows.append({q.value(0).toInt(), q.value(1).toString()});
            }
        }
        for (const auto& [key, name] : rows) {
            QString code = Glo_PinYinJianSuoMa(name.trimmed());
            if (maxLength > 0)
                code = code.left(maxLength);
            const QVariantMap values{{QStringLiteral(":JSM"), code}, {QStringLiteral(":KEY"), key}};
            XieRu(true, [&] { ZhiXingBangDing(update, values, -1, QStringLiteral("search code update error")); });
        }
    };
    if (pinMu)
        regenerate(QStringLiteral("SELECT MLSN, MC, JSM FROM G_3MMX"),
                   QStringLiteral("UPDATE G_3MMX SET R_LASTMODIFYTIME = FUN_NOW(), JSM = :JSM WHERE MLSN = :KEY"
                                  " AND JSM IS DISTINCT FROM :JSM"),
                   0);
    if (bingRen)
        regenerate(QStringLiteral("SELECT AAC001, AAC003, JSM FROM G_JCXXB"),
                   QStringLiteral("UPDATE G_JCXXB SET R_LASTMODIFYTIME = FUN_NOW(), JSM = :JSM WHERE AAC001 = :KEY"
                                  " AND JSM IS DISTINCT FROM :JSM"),
                   10);
}

// ---- stock clearing ----

bool TFireBirdDataModule::QingKongKuCun(TDengLuHuiHua* /*login*/)
{
    // Children before their documents; the stock-taking trace codes go with
    // the stock-taking lines they belong to.
    static const QStringList tables{
        QStringLiteral("G_KC_C3"),    QStringLiteral("G_KC_C2"),   QStringLiteral("G_KC_C2T2"),
        QStringLiteral("G_KC_C1"),    QStringLiteral("G_KC_C1T2"), QStringLiteral("G_KC_R3"),
        QStringLiteral("G_KC_R2"),    QStringLiteral("G_KC_R2_A2"), QStringLiteral("G_KC_R1"),
        QStringLiteral("G_KC_T2"),    QStringLiteral("G_KC_T1"),   QStringLiteral("G_KC_P3"),
        QStringLiteral("G_KC_P1"),    QStringLiteral("G_KC_P2"),   QStringLiteral("G_KCYH_A2"),
        QStringLiteral("G_KCYH_A1"),
    };
    // All or nothing: any failed statement rolls the whole clearing back.
    return XieRu(true, [this] {
        // Every item first, in ascending order (the lock order), whatever
        // order the rows are stored in, each as it is fetched (a wait at
        // one is timed as any); then nobody else holds any item, batch, code
        // or stock document, since each of those is written only while its
        // item is held: the rest waits for nobody, however long it runs.
        DuQu(QStringLiteral("SELECT MLSN FROM G_3MMX ORDER BY MLSN WITH LOCK"));
        ZhiXingPiLiangSQL(QStringLiteral("UPDATE G_3MMX SET KCSL = 0"));
        for (const QString& table : tables)
            ZhiXingPiLiangSQL(QStringLiteral("DELETE FROM ") + table);
    });
}
