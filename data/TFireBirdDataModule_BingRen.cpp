// Patients: the archive record, new patients, photo, sealing and attachments.
#include "TFireBirdDataModule.h"

#include "RivaZedIre.h"
#include "SqlWenBen.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The optional columns of a new patient, in statement order (the registered
// address goes before the mailing address here).
struct XinBingRenLie
{
    int xuHao;
    const char* lie;
    const char* canShu;
};

const XinBingRenLie xinBingRenLie[] = {
    {2, " , AAC002", " ,:AAC002"},
    {5, " , CSRQ", " , :CSRQ"},
    {7, " , LXDZ_HJDZ", " , :LXDZ_HJDZ"},
    {6, " , LXDZ_TXDZ", " , :LXDZ_TXDZ"},
    {8, " , LXDH", " , :LXDH"},
    {11, " , JSM", " , :JSM"},
    {9, " , BM1", " , :BM1"},
    {10, " , BM2", " , :BM2"},
    {12, " , Card_SBK", " , :Card_SBK"},
    {13, " , Card_HYK", " , :Card_HYK"},
    {14, " , Card_QT", " , :Card_QT"},
    {15, " , Professional", " , :Professional"},
    {16, " , WorkPlace", " , :WorkPlace"},
    {17, " , ContactPerson", " , :ContactPerson"},
    {18, " , ContactPersonRelation", " , :ContactPersonRelation"},
    {19, " , ContactPersonTel", " , :ContactPersonTel"},
    {20, " , AllergyDrug", " , :AllergyDrug"},
    {21, " , PastIllness", " , :PastIllness"},
    {22, " , MINZU ", " , :MINZU "},
    {23, " , TIZHONG ", " , :TIZHONG "},
    {24, " , ShenGao ", " , :ShenGao "},
    {25, " , ABOXUEXING  ", " , :ABOXUEXING  "},
    {26, " , RHXUEXING  ", " , :RHXUEXING  "},
    {27, " , JIANKANGWENTI  ", " , :JIANKANGWENTI  "},
};

} // namespace

TBingRenDangAn TFireBirdDataModule::DuQuBingRenDangAn(const int& patientSN, bool* duQuShiBai)
{
    TBingRenDangAn record;
    if (duQuShiBai)
        *duQuShiBai = false;
    const QString sql =
        QStringLiteral(" SELECT AAC001, AAC002, AAC003, XB, CSRQ, LXDZ_HJDZ, LXDZ_TXDZ, LXDH,"
                       "             CreateDate, CreateUserSN, IsLocked, LockUserSN, Card_SBK,"
                       "             Card_HYK, Card_QT, JSM, BM1, BM2 ,Professional,WorkPlace,"
                       "             ContactPerson,ContactPersonRelation,ContactPersonTel,AllergyDrug,PastIllness ,"
                       "             MINZU, TIZHONG ,SHENGAO ,ABOXUEXING ,RHXUEXING, JIANKANGWENTI, R_LASTMODIFYTIME "
                       "             From G_JCXXB Where AAC001 = :AAC001");
    // This module's own connection (a desk's module may be another thread's).
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    q.prepare(sql);
    q.bindValue(QStringLiteral(":AAC001"), patientSN);
    if (!q.exec() || !q.next()) {
        const bool failed = q.lastError().isValid();
        if (failed)
            DuQuShiBai(q.lastError(), sql);
        if (duQuShiBai)
            *duQuShiBai = failed;
        return record;
    }
    // Columns by name: the statement reads them in its own order. The row is
    // described once; a lookup by name describes it again each time, which
    // for a decimal column queries the catalogue.
    const QSqlRecord columns = q.record();
    for (int i = 2; i <= TBingRenDangAn::GeShu; ++i)
        record.Zhi(i) = q.value(columns.indexOf(QString::fromLatin1(TBingRenDangAn::LieMing(i)).toUpper()));
    record.AAC001 = patientSN;
    record.R_LASTMODIFYTIME = q.value(columns.indexOf(QStringLiteral("R_LASTMODIFYTIME")));
    record.CSRQ = record.CSRQ.toDateTime();
    record.TIZHONG = record.TIZHONG.toDouble();
    record.SHENGAO = record.SHENGAO.toDouble();
    return record;
}

namespace {
// A patient is found by name: an empty one is refused.
void jianChaXingMing(const QVariant& name)
{
    if (name.toString().trimmed().isEmpty())
        TFireBirdDataModule::JuJue(QCoreApplication::translate("TFireBirdDataModule", "病人姓名不能为空"));
}

// A birth date that is given must be a real date, or none (an archive
// without one written back); text that is no date is never stored.
void jianChaChuShengRiQi(const QVariant& birth)
{
    if (!birth.isValid() || birth.isNull())
        return;
    // An empty date-time is how a read archive without one comes back.
    if ((birth.typeId() == QMetaType::QDateTime || birth.typeId() == QMetaType::QDate)
        && !birth.toDateTime().isValid())
        return;
    const QDateTime value = birth.toDateTime();
    if (!value.isValid() || value.date().year() < 1800)
        TFireBirdDataModule::JuJue(
            QCoreApplication::translate("TFireBirdDataModule", "出生日期无效,请输入8位日期,如20060317"));
}
} // namespace

int TFireBirdDataModule::zengJiaBingRenTi(const TBingRenDangAn& record, const TDengLuHuiHua& login)
{
    if (!record.XB.isValid() || record.XB.toString().trimmed().isEmpty())
        JuJue(QCoreApplication::translate("TFireBirdDataModule", "病人性别不能为空"));
    jianChaXingMing(record.AAC003);
    jianChaChuShengRiQi(record.CSRQ);
    const int patientSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_G_JCXXBAAC001")));
    if (patientSN < 1)
        throw TShuJuCuoWu(QStringLiteral("SEQ_G_JCXXBAAC001 ERROR"));

    QString columns = QStringLiteral(" Insert INTO G_JCXXB(R_GUID, R_LASTMODIFYTIME,"
                                     "                     ZUIJINJIUZHENSHIJIAN,AAC001, AAC003, XB,"
                                     "                     CreateDate, CreateUserSN, IsLocked, LockUserSN, JIATINGSN ");
    QString values = QStringLiteral(" ) VALUES (FUN_GENUUID_D(), FUN_NOW(),FUN_NOW(), :AAC001, :AAC003, :XB, "
                                    "FUN_NOW() , :CreateUserSN, FALSE, -1,-1 ");
    QVariantMap bound{
        {QStringLiteral(":AAC001"), patientSN},
        {QStringLiteral(":AAC003"), record.AAC003},
        {QStringLiteral(":XB"), record.XB},
        {QStringLiteral(":CreateUserSN"), login.USERSN},
    };
    for (const XinBingRenLie& lie : xinBingRenLie) {
        const QVariant& value = record.Zhi(lie.xuHao);
        if (!value.isValid())
            continue;
        columns += QLatin1String(lie.lie);
        values += QLatin1String(lie.canShu);
        bound.insert(QString::fromLatin1(lie.canShu).remove(QLatin1Char(',')).trimmed(), value);
    }
    const QString sql = columns + values + QStringLiteral(" ) ");
    JianChaWenBenChangDu(QStringLiteral("G_JCXXB"), bound);
    ZhiXingBangDing(sql, bound, 1, QStringLiteral("inert g_jcxxb error!"));
    ZhiXingJianCha(QStringLiteral("INSERT INTO G_JCXXB_A1 (AAC001,TOUXIANG) VALUES ( :AAC001, NULL ) "),
                   {{QStringLiteral(":AAC001"), patientSN}}, 1, QStringLiteral("inert G_JCXXB_A1 error!"));
    return patientSN;
}

int TFireBirdDataModule::ZengJiaBingRen(const TBingRenDangAn& record, const TDengLuHuiHua& login)
{
    if (!record.XB.isValid())
        return -1;
    int patientSN = -1;
    const bool ok = XieRu(true, [&] { patientSN = zengJiaBingRenTi(record, login); });
    return ok ? patientSN : -1;
}

void TFireBirdDataModule::xiuGaiBingRenTi(const TBingRenDangAn& record, bool jiuZhen, bool weiFengCun)
{
    bool isNumber = false;
    const int patientSN = record.AAC001.toInt(&isNumber);
    if (!record.AAC001.isValid() || !isNumber || patientSN < 1)
        throw TShuJuCuoWu(QStringLiteral("update G_JCXXB error！"));
    QString sql = jiuZhen ? QStringLiteral("UPDATE G_JCXXB SET R_LASTMODIFYTIME = FUN_NOW(), ZUIJINJIUZHENSHIJIAN = FUN_NOW()")
                          : QStringLiteral("UPDATE G_JCXXB SET R_LASTMODIFYTIME = FUN_NOW()");
    QVariantMap bound;
    for (int i = 2; i <= TBingRenDangAn::GeShu; ++i) {
        const QVariant& value = record.Zhi(i);
        if (!value.isValid())
            continue;
        const QString column = QString::fromLatin1(TBingRenDangAn::LieMing(i));
        sql += QStringLiteral(", %1 = :%1").arg(column);
        bound.insert(QLatin1Char(':') + column, value);
    }
    sql += QStringLiteral(" WHERE AAC001 = :AAC001");
    bound.insert(QStringLiteral(":AAC001"), patientSN);
    if (record.AAC003.isValid())
        jianChaXingMing(record.AAC003);
    jianChaChuShengRiQi(record.CSRQ);
    JianChaWenBenChangDu(QStringLiteral("G_JCXXB"), bound);
    // Only the row as it was read, and (when asked) only while it is not
    // sealed; the one statement decides, so a change in between is not lost.
    if (record.R_LASTMODIFYTIME.isValid()) {
        sql += QStringLiteral(" AND ")
               + sql::unchangedSince(QStringLiteral("R_LASTMODIFYTIME"), QStringLiteral(":DUQUSHIJIAN"));
        bound.insert(QStringLiteral(":DUQUSHIJIAN"), record.R_LASTMODIFYTIME);
    }
    if (weiFengCun)
        sql += QStringLiteral(" AND ISLOCKED IS NOT TRUE");
    if (ZhiXingBangDing(sql, bound, -1, QStringLiteral("update G_JCXXB error！")) == 1)
        return;
    const QVariant sealed = DuQuZhi(QStringLiteral("SELECT ISLOCKED FROM G_JCXXB WHERE AAC001 = :AAC001"),
                                    {{QStringLiteral(":AAC001"), patientSN}});
    // A patient removed meanwhile is said so, never written anew.
    if (!sealed.isValid())
        JuJue(QCoreApplication::translate("TFireBirdDataModule", "该病人档案已不存在,可能已被删除,请重新调档"));
    if (weiFengCun && sealed.toBool())
        JuJue(QCoreApplication::translate("TFireBirdDataModule", "该病人档案已经封存,不能登记挂号,请先解除封存"));
    JuJue(BingFaChongTuWenBen());
}

bool TFireBirdDataModule::XiuGaiBingRenJiChuXinXi(const TBingRenDangAn& record, const TDengLuHuiHua&)
{
    bool isNumber = false;
    record.AAC001.toInt(&isNumber);
    if (!record.AAC001.isValid() || !isNumber)
        return false;
    return XieRu(true, [&] { xiuGaiBingRenTi(record); });
}

QByteArray TFireBirdDataModule::DuQuBingRenTouXiang(const TDengLuHuiHua&, const int& patientSN)
{
    QByteArray photo;
    DuQuErJinZhiShuJu(QStringLiteral("SELECT TOUXIANG FROM G_JCXXB_A1 WHERE AAC001 = :AAC001"),
                      {{QStringLiteral(":AAC001"), patientSN}}, photo);
    return photo;
}

void TFireBirdDataModule::baoCunTouXiangTi(const int& patientSN, const QByteArray& photo)
{
    const QString text = QStringLiteral("update G_JCXXB_A1 error!");
    const QVariantMap bound{{QStringLiteral(":TOUXIANG"), photo}, {QStringLiteral(":AAC001"), patientSN}};
    const int rows
        = ZhiXingBangDing(QStringLiteral("UPDATE G_JCXXB_A1 SET TOUXIANG = :TOUXIANG WHERE AAC001 = :AAC001"), bound,
                          -1, text);
    if (rows > 0)
        return;
    // A patient without a photo row (made before photos were kept, or
    // by another program) gets one, so the photo is not lost.
    ZhiXingBangDing(QStringLiteral("INSERT INTO G_JCXXB_A1 (AAC001, TOUXIANG) "
                                   "SELECT AAC001, CAST(:TOUXIANG AS BLOB SUB_TYPE BINARY) "
                                   "FROM G_JCXXB WHERE AAC001 = :AAC001"),
                    bound, 1, text);
}

bool TFireBirdDataModule::BaoCunBingRenTouXiang(const TDengLuHuiHua&, const int& patientSN, const QByteArray& photo)
{
    return XieRu(true, [&] { baoCunTouXiangTi(patientSN, photo); });
}

bool TFireBirdDataModule::FengCunBingRenDangAn(const int& patientSN, const bool& seal, const TDengLuHuiHua& login)
{
    const QString sql =
        seal ? QStringLiteral("UPDATE G_JCXXB SET R_LASTMODIFYTIME = FUN_NOW(), ISLOCKED = TRUE, LOCKUSERSN = "
                              ":LOCKUSERSN WHERE (NOT ISLOCKED) AND AAC001 = :AAC001")
             : QStringLiteral("UPDATE G_JCXXB SET R_LASTMODIFYTIME = FUN_NOW(), ISLOCKED = FALSE, LOCKUSERSN = -1 "
                              "WHERE ISLOCKED AND AAC001 = :AAC001");
    QVariantMap values{{QStringLiteral(":AAC001"), patientSN}};
    if (seal)
        values.insert(QStringLiteral(":LOCKUSERSN"), login.USERSN);
    return XieRu(true, [&] {
        if (ZhiXingSQL(sql, values) == 1)
            return;
        // Nothing changed: say why.
        const QVariant locked = DuQuZhi(QStringLiteral("SELECT ISLOCKED FROM G_JCXXB WHERE AAC001 = :AAC001"),
                                        {{QStringLiteral(":AAC001"), patientSN}});
        if (!locked.isValid())
            JuJue(QCoreApplication::translate("TFireBirdDataModule", "该病人档案已不存在,可能已被删除,请重新调档"));
        JuJue(seal ? QCoreApplication::translate("TFireBirdDataModule", "该病人档案已经封存")
                   : QCoreApplication::translate("TFireBirdDataModule", "该病人档案没有封存"));
    });
}

int TFireBirdDataModule::ZengJiaFuJian(const TDengLuHuiHua& login, const int& patientSN, const QByteArray& content,
                                       const QString& linkKind, const QString& fileName, const QString& summary)
{
    const int attachmentSN = static_cast<int>(HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
    if (attachmentSN < 1)
        return -1;
    const QVariantMap bound{
        {QStringLiteral(":LIUSHUISN"), attachmentSN},
        {QStringLiteral(":USERSN"), login.USERSN},
        {QStringLiteral(":BINGRENSN"), patientSN},
        {QStringLiteral(":GUANLIANLEIXING"), linkKind},
        {QStringLiteral(":ZHAIYAO"), summary},
        {QStringLiteral(":FUJIANNEIRONG"), content},
        {QStringLiteral(":YUANSHIWENJIANMING"), fileName},
        {QStringLiteral(":BYTESIZE"), static_cast<int>(content.size())},
    };
    const bool ok = XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_FJ_A1"), bound);
        ZhiXingBangDing(QStringLiteral("INSERT INTO G_FJ_A1 (LIUSHUISN, R_GUID, R_LASTMODIFYTIME, USERSN, DAORUSHIJIAN,"
                                       " BINGRENSN, GUANLIANLEIXING, ZHAIYAO, GUANLIANDANJUHAO, FUJIANNEIRONG,"
                                       " YUANSHIWENJIANMING, BYTESIZE) VALUES (:LIUSHUISN, FUN_GENUUID_D(), FUN_NOW(),"
                                       " :USERSN, FUN_NOW(), :BINGRENSN, :GUANLIANLEIXING, :ZHAIYAO, -1,"
                                       " :FUJIANNEIRONG, :YUANSHIWENJIANMING, :BYTESIZE)"),
                        bound, 1, QStringLiteral("inert G_FJ_A1 error!"));
    });
    return ok ? attachmentSN : -1;
}

bool TFireBirdDataModule::ShanChuFuJian(const TDengLuHuiHua&, const int& attachmentSN)
{
    return XieRu(true, [&] {
        ZhiXingJianCha(QStringLiteral("DELETE FROM G_FJ_A1 WHERE  LIUSHUISN  = :LIUSHUISN"),
                       {{QStringLiteral(":LIUSHUISN"), attachmentSN}}, 1, QStringLiteral("delete from G_FJ_A1 error!"));
    });
}

bool TFireBirdDataModule::XiuGaiFuJianZhaiYao(const TDengLuHuiHua& login, const int& attachmentSN,
                                              const QString& summary, const QVariant& duQuShiJian)
{
    return XieRu(true, [&] {
        JianChaWenBenChangDu(QStringLiteral("G_FJ_A1"), {{QStringLiteral(":ZHAIYAO"), summary}});
        // Only its importer changes the summary.
        JianChaXieZhe(QStringLiteral("SELECT A.USERSN, B.USERNAME FROM G_FJ_A1 A LEFT JOIN G_AE01_A1 B ON A.USERSN = "
                                     "B.USERSN WHERE A.LIUSHUISN = :LIUSHUISN"),
                      {{QStringLiteral(":LIUSHUISN"), attachmentSN}}, login.USERSN, RivaZedIre::T121_ZheShiDaoRuDeZi);
        const QVariantMap key{{QStringLiteral(":LIUSHUISN"), attachmentSN}};
        xieHuiDuQuHang(QStringLiteral("UPDATE G_FJ_A1 SET R_LASTMODIFYTIME = FUN_NOW(), ZHAIYAO = :SQLZHAIYAO "
                                      "WHERE LIUSHUISN = :LIUSHUISN"),
                       {{QStringLiteral(":SQLZHAIYAO"), summary}, {QStringLiteral(":LIUSHUISN"), attachmentSN}},
                       duQuShiJian, QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_FJ_A1 WHERE LIUSHUISN = :LIUSHUISN"),
                       key, QStringLiteral("update G_FJ_A1 error!"));
    });
}
