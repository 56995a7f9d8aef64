// Families and health measurements.
#include "TFireBirdDataModule.h"

#include "TDengLuHuiHua.h"

#include <QCoreApplication>
#include <QSqlQuery>

int TFireBirdDataModule::ChuangJianJiaTingDangAn(const QString& familyCode)
{
    // Stored trimmed, so the duplicate check and the stored code agree.
    const QString code = familyCode.trimmed();
    int familySN = -1;
    const bool ok = XieRu(true, [&] {
        const QVariantMap bound{{QStringLiteral(":JIATINGBIANHAO"), code}};
        JianChaWenBenChangDu(QStringLiteral("G_JT_A1"), bound);
        // The unique key decides when two desks take the same code at once.
        if (!code.isEmpty()
            && DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_JT_A1 A WHERE A.JIATINGBIANHAO = :JIATINGBIANHAO"), bound)
                       .toInt()
                   > 0)
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "这个家庭编号已被其他家庭使用,请换一个编号"));
        familySN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
        if (familySN < 1)
            throw TShuJuCuoWu(QCoreApplication::translate("TFireBirdDataModule", "无法从数据库取得新的家庭编号,家庭档案没有建立"));
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_JT_A1(JIATINGSN,R_GUID,R_LASTMODIFYTIME ,JIATINGBIANHAO ) VALUES "
                                       " (:JIATINGSN,FUN_GENUUID_D(),FUN_NOW(), :JIATINGBIANHAO )"),
                        {{QStringLiteral(":JIATINGSN"), familySN}, {QStringLiteral(":JIATINGBIANHAO"), code}}, 1,
                        QStringLiteral("INSERT INTO G_JT_A1 ERROR"));
    });
    return ok ? familySN : -1;
}

bool TFireBirdDataModule::GengXinJiaTingChengYuan(const TDengLuHuiHua&, const bool& add, const int& familySN,
                                                  const int& patientSN)
{
    const QVariantMap family{{QStringLiteral(":JIATINGSN"), familySN}};
    const QVariantMap patient{{QStringLiteral(":AAC001"), patientSN}};
    const QString stamp = QStringLiteral("UPDATE G_JT_A1 SET R_LASTMODIFYTIME = FUN_NOW() WHERE JIATINGSN = :JIATINGSN");
    // A family or patient gone since it was read.
    const QString error = BingFaChongTuWenBen();
    // In the lock order: the patient's member row, the family, the patient.
    return XieRu(true, [&] {
        if (add) {
            // The patient leaves whatever family it was in.
            ZhiXingSQL(QStringLiteral("DELETE FROM  G_JT_A2 WHERE BINGRENSN = :BINGRENSN"),
                       {{QStringLiteral(":BINGRENSN"), patientSN}});
            ZhiXingBangDing(QStringLiteral("INSERT INTO G_JT_A2 (JIATINGSN, BINGRENSN) VALUES (:JIATINGSN, :BINGRENSN)"),
                            {{QStringLiteral(":JIATINGSN"), familySN}, {QStringLiteral(":BINGRENSN"), patientSN}}, 1,
                            QStringLiteral("INSERT INTO G_JT_A2 ERROR"));
            ZhiXingJianCha(stamp, family, 1, error);
            CeShiGouZi(CeShiDian::JiaTingYiSuoDing);
            ZhiXingJianCha(QStringLiteral("UPDATE G_JCXXB SET R_LASTMODIFYTIME = FUN_NOW(), JIATINGSN = :JIATINGSN"
                                          " WHERE AAC001 = :AAC001"),
                           {{QStringLiteral(":JIATINGSN"), familySN}, {QStringLiteral(":AAC001"), patientSN}}, 1, error);
        } else {
            // Only a member of this family leaves it: a list read before the
            // patient left or moved to another family is refused.
            ZhiXingJianCha(QStringLiteral("DELETE FROM G_JT_A2 WHERE BINGRENSN = :BINGRENSN AND JIATINGSN = :JIATINGSN"),
                           {{QStringLiteral(":BINGRENSN"), patientSN}, {QStringLiteral(":JIATINGSN"), familySN}}, 1,
                           error);
            ZhiXingJianCha(stamp, family, 1, error);
            ZhiXingJianCha(QStringLiteral("UPDATE G_JCXXB SET R_LASTMODIFYTIME = FUN_NOW(), JIATINGSN = -1"
                                          " WHERE AAC001 = :AAC001"),
                           patient, 1, error);
            // The family goes with its last member.
            ZhiXingSQL(QStringLiteral("DELETE FROM G_JT_A1 A WHERE A.JIATINGSN = :JIATINGSN AND NOT EXISTS "
                                      "(SELECT * FROM G_JT_A2 B WHERE B.JIATINGSN = A.JIATINGSN AND B.JIATINGSN = "
                                      ":JIATINGSN)"),
                       family);
        }
    });
}

bool TFireBirdDataModule::ZengJiaJianKangJianCe(const TDengLuHuiHua& login, const int& measurementSN,
                                                const int& patientSN, const QString& item, const QString& note,
                                                const double& result1, const double& result2,
                                                const QDateTime& measuredAt)
{
    const QVariantMap bound{
        {QStringLiteral(":MINGXIJILUSN"), measurementSN},
        {QStringLiteral(":BINGRENSN"), patientSN},
        {QStringLiteral(":JIANCESHIJIAN"), measuredAt},
        {QStringLiteral(":JIANCEXIANGMU"), item},
        {QStringLiteral(":JIEGUO1"), result1},
        {QStringLiteral(":JIEGUO2"), result2},
        {QStringLiteral(":JIANCEBEIZHU"), note},
        {QStringLiteral(":CAOZUOYUANSN"), login.USERSN},
    };
    return XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_JCXXB_A2"), bound);
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_JCXXB_A2 (MINGXIJILUSN, R_GUID, R_LASTMODIFYTIME, BINGRENSN,"
                                       " JIANCESHIJIAN, JIANCEXIANGMU, JIEGUO1, JIEGUO2, JIANCEBEIZHU, CAOZUOYUANSN)"
                                       " VALUES (:MINGXIJILUSN, FUN_GENUUID_D(), FUN_NOW(), :BINGRENSN, :JIANCESHIJIAN,"
                                       " :JIANCEXIANGMU, :JIEGUO1, :JIEGUO2, :JIANCEBEIZHU, :CAOZUOYUANSN)"),
                        bound, 1, QStringLiteral("INSERT INTO G_JCXXB_A2 ERROR"));
    });
}

bool TFireBirdDataModule::ShanChuJianKangJianCe(const TDengLuHuiHua&, const int& measurementSN)
{
    // A single statement that commits by itself.
    try {
        return ZhiXingSQL(QStringLiteral("DELETE FROM G_JCXXB_A2 WHERE MINGXIJILUSN = :MINGXIJILUSN"),
                          {{QStringLiteral(":MINGXIJILUSN"), measurementSN}})
               == 1;
    } catch (const TShuJuCuoWu&) {
        return false;
    }
}
