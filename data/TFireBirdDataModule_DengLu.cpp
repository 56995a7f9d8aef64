// Login: the operator, the operator's rights and the system rules.
#include "TFireBirdDataModule.h"

#include "SqlWenBen.h"

#include "Glo_ChangLiang.h"
#include "TDengLuHuiHua.h"
#include "TIniCfgDataModule.h"
#include "TLieWeiZhi.h"

#include <QSqlQuery>

bool TFireBirdDataModule::DuQuDangQianCaoZuoYuan(const int& userSN, TDengLuHuiHua* record)
{
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral(
        "SELECT A.USERSN, A.USERNAME, A.TELNO, A.IDNO, A.USERPASSWORD, A.USERPICTURE, A.USERSEX, A.DEPTSN, "
        "A.ZHIWU, A.ZHICHENG, A.ZHENDUANSHI, A.QIANMINGTUPIAN, B.DEPTNAME "
        "FROM G_AE01_A1 A LEFT JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN WHERE A.USERSN = :USERSN"));
    q.bindValue(QStringLiteral(":USERSN"), userSN);
    if (!record || !q.exec() || !q.next())
        return false;
    const TLieWeiZhi lie(q);
    auto text = [&lie](const char* column) { return lie.value(QLatin1String(column)).toString().trimmed(); };
    record->USERSN = lie.value(QStringLiteral("USERSN")).toInt();
    record->USERNAME = text("USERNAME");
    record->TELNO = text("TELNO");
    record->IDNO = text("IDNO");
    // The stored password hash; a typed password is checked against it.
    record->USERPASSWORD = text("USERPASSWORD");
    record->USERPICTURE = lie.value(QStringLiteral("USERPICTURE")).toByteArray();
    record->USERSEX = text("USERSEX");
    record->DEPTSN = lie.value(QStringLiteral("DEPTSN")).toInt();
    record->ZHIWU = text("ZHIWU");
    record->ZHICHENG = text("ZHICHENG");
    record->ZHENDUANSHI = text("ZHENDUANSHI");
    record->QIANMINGTUPIAN = lie.value(QStringLiteral("QIANMINGTUPIAN")).toByteArray();
    record->DEPTNAME = text("DEPTNAME");
    return true;
}

bool TFireBirdDataModule::DuQuCaoZuoYuanQuanXian(const int& userSN, TDengLuHuiHua* record)
{
    QSqlQuery q(LianJie());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT A.QUANXIANSN, A.SHIFOUSHOUQUAN, B.QUANXIANMINGCHENG "
                             "FROM G_AC03_A2 A LEFT JOIN G_AC03_A1 B ON A.QUANXIANSN = B.QUANXIANSN "
                             "WHERE A.USERSN = :USERSN"));
    q.bindValue(QStringLiteral(":USERSN"), userSN);
    if (!record || !q.exec())
        return false;
    record->QingKongQuanXian();
    while (q.next()) {
        TQuanXianXiang item;
        item.QUANXIANSN = q.value(0).toInt();
        item.SHIFOUSHOUQUAN = q.value(1).toBool();
        item.QUANXIANMINGCHENG = q.value(2).toString();
        record->TianJiaQuanXian(item);
    }
    return true;
}

bool TFireBirdDataModule::DuXieXiTongCanShu(const bool& load, TXiTongCanShu* rules, bool* benDiYiBaoCun)
{
    if (benDiYiBaoCun)
        *benDiYiBaoCun = false;
    if (!rules)
        return false;
    TIniCfgDataModule* store = TIniCfgDataModule::ShiLi();
    if (load) {
        *rules = TXiTongCanShu();
        QSqlQuery q(LianJie());
        q.setForwardOnly(true);
        const bool ran = q.exec(QStringLiteral(
            "SELECT LIUSHUISN, QIYONGQUANXIANKONGZHI, TS_CHEXIAOSHOUFEIDAN, TS_CHEXIAOCHUKUDAN, "
            "TS_CHEXIAORUKUDAN, TS_CHEXIAOPANDIAN, TS_CHEXIAOMENZHENRIZHISHENQIAN, CAOYAOCHUFANG_HANGSHULIANG, "
            "CAOYAOCHUFANG_DUIQIHANZISHU, JIGOUMINGCHENG, JIGOUDIZHI, JIGOUDIANHUA, JIGOUZHIYEXUKEZHENGHAOMA, "
            "JIGOUXINYONGDAIMA, CHUFANGJIEWEITISHIKONGBAI, CAOYAOCHUFANG_BAIFANGWEIZHI, "
            "DANYAOCHUFANG_BAIFANGWEIZHI, CHUFANGSHIYONGBIEMING, ZUYAOCHUFANG_XINPAIBAN, DAYIN_DANWEI_KUOHAO, "
            "R_LASTMODIFYTIME FROM G_AC01 FETCH FIRST 1 ROWS ONLY"));
        // Rules that could not be read are kept as the last failure, not taken for the defaults.
        if (!ran)
            DuQuShiBai(q);
        const bool found = ran && q.next();
        if (found) {
            const TLieWeiZhi lie(q);
            auto number = [&lie](const char* c) { return lie.value(QLatin1String(c)).toUInt(); };
            auto flag = [&lie](const char* c) { return lie.value(QLatin1String(c)).toBool(); };
            auto text = [&lie](const char* c) { return lie.value(QLatin1String(c)).toString().trimmed(); };
            rules->QIYONGQUANXIANKONGZHI = flag("QIYONGQUANXIANKONGZHI");
            rules->TS_CHEXIAOSHOUFEIDAN = number("TS_CHEXIAOSHOUFEIDAN");
            rules->TS_CHEXIAOCHUKUDAN = number("TS_CHEXIAOCHUKUDAN");
            rules->TS_CHEXIAORUKUDAN = number("TS_CHEXIAORUKUDAN");
            rules->TS_CHEXIAOPANDIAN = number("TS_CHEXIAOPANDIAN");
            rules->TS_CHEXIAOMENZHENRIZHISHENQIAN = number("TS_CHEXIAOMENZHENRIZHISHENQIAN");
            rules->CAOYAOCHUFANG_HANGSHULIANG = number("CAOYAOCHUFANG_HANGSHULIANG");
            rules->CAOYAOCHUFANG_DUIQIHANZISHU = number("CAOYAOCHUFANG_DUIQIHANZISHU");
            rules->JIGOUDIZHI = text("JIGOUDIZHI");
            rules->JIGOUDIANHUA = text("JIGOUDIANHUA");
            rules->JIGOUZHIYEXUKEZHENGHAOMA = text("JIGOUZHIYEXUKEZHENGHAOMA");
            rules->JIGOUXINYONGDAIMA = text("JIGOUXINYONGDAIMA");
            rules->CHUFANGJIEWEITISHIKONGBAI = flag("CHUFANGJIEWEITISHIKONGBAI");
            rules->CAOYAOCHUFANG_BAIFANGWEIZHI = flag("CAOYAOCHUFANG_BAIFANGWEIZHI");
            rules->DANYAOCHUFANG_BAIFANGWEIZHI = flag("DANYAOCHUFANG_BAIFANGWEIZHI");
            rules->CHUFANGSHIYONGBIEMING = flag("CHUFANGSHIYONGBIEMING");
            rules->ZUYAOCHUFANG_XINPAIBAN = flag("ZUYAOCHUFANG_XINPAIBAN");
            rules->SheZhiDanWeiKuoHao(text("DAYIN_DANWEI_KUOHAO"));
            rules->R_LASTMODIFYTIME = lie.value(QStringLiteral("R_LASTMODIFYTIME"));
        }
        rules->DuQuBenDiSheZhi(*store);
        return found;
    }

    // The rules row is one per clinic; a save that changes no row failed, and
    // with the stamp read it goes through only while the row still has it.
    QVariant stamp;
    const bool saved = XieRu(true, [&] {
        // Permission control needs somebody who can still grant rights.
        const int holders = SuoDingGuanLiYuan();
        if (rules->QIYONGQUANXIANKONGZHI && holders < 1)
            JuJue(QuanXianKongZhiWuGuanLiYuanWenBen());
        QVariantMap binds{
                {QStringLiteral(":QIYONGQUANXIANKONGZHI"), rules->QIYONGQUANXIANKONGZHI},
                {QStringLiteral(":TS_CHEXIAOSHOUFEIDAN"), rules->TS_CHEXIAOSHOUFEIDAN},
                {QStringLiteral(":TS_CHEXIAOCHUKUDAN"), rules->TS_CHEXIAOCHUKUDAN},
                {QStringLiteral(":TS_CHEXIAORUKUDAN"), rules->TS_CHEXIAORUKUDAN},
                {QStringLiteral(":TS_CHEXIAOPANDIAN"), rules->TS_CHEXIAOPANDIAN},
                {QStringLiteral(":TS_CHEXIAOMENZHENRIZHISHENQIAN"), rules->TS_CHEXIAOMENZHENRIZHISHENQIAN},
                {QStringLiteral(":CAOYAOCHUFANG_HANGSHULIANG"), rules->CAOYAOCHUFANG_HANGSHULIANG},
                {QStringLiteral(":CAOYAOCHUFANG_DUIQIHANZISHU"), rules->CAOYAOCHUFANG_DUIQIHANZISHU},
                {QStringLiteral(":JIGOUMINGCHENG"), Glo_JiGouMingCheng},
                {QStringLiteral(":JIGOUDIZHI"), rules->JIGOUDIZHI},
                {QStringLiteral(":JIGOUDIANHUA"), rules->JIGOUDIANHUA},
                {QStringLiteral(":JIGOUZHIYEXUKEZHENGHAOMA"), rules->JIGOUZHIYEXUKEZHENGHAOMA},
                {QStringLiteral(":JIGOUXINYONGDAIMA"), rules->JIGOUXINYONGDAIMA},
                {QStringLiteral(":CHUFANGJIEWEITISHIKONGBAI"), rules->CHUFANGJIEWEITISHIKONGBAI},
                {QStringLiteral(":CAOYAOCHUFANG_BAIFANGWEIZHI"), rules->CAOYAOCHUFANG_BAIFANGWEIZHI},
                {QStringLiteral(":DANYAOCHUFANG_BAIFANGWEIZHI"), rules->DANYAOCHUFANG_BAIFANGWEIZHI},
                {QStringLiteral(":CHUFANGSHIYONGBIEMING"), rules->CHUFANGSHIYONGBIEMING},
                {QStringLiteral(":ZUYAOCHUFANG_XINPAIBAN"), rules->ZUYAOCHUFANG_XINPAIBAN},
                {QStringLiteral(":DAYIN_DANWEI_KUOHAO"), rules->DanWeiKuoHao()},
        };
        QString update = QStringLiteral(
            "UPDATE G_AC01 SET R_LASTMODIFYTIME = FUN_NOW(), QIYONGQUANXIANKONGZHI = :QIYONGQUANXIANKONGZHI, "
            "TS_CHEXIAOSHOUFEIDAN = :TS_CHEXIAOSHOUFEIDAN, TS_CHEXIAOCHUKUDAN = :TS_CHEXIAOCHUKUDAN, "
            "TS_CHEXIAORUKUDAN = :TS_CHEXIAORUKUDAN, TS_CHEXIAOPANDIAN = :TS_CHEXIAOPANDIAN, "
            "TS_CHEXIAOMENZHENRIZHISHENQIAN = :TS_CHEXIAOMENZHENRIZHISHENQIAN, "
            "CAOYAOCHUFANG_HANGSHULIANG = :CAOYAOCHUFANG_HANGSHULIANG, "
            "CAOYAOCHUFANG_DUIQIHANZISHU = :CAOYAOCHUFANG_DUIQIHANZISHU, JIGOUMINGCHENG = :JIGOUMINGCHENG, "
            "JIGOUDIZHI = :JIGOUDIZHI, JIGOUDIANHUA = :JIGOUDIANHUA, "
            "JIGOUZHIYEXUKEZHENGHAOMA = :JIGOUZHIYEXUKEZHENGHAOMA, JIGOUXINYONGDAIMA = :JIGOUXINYONGDAIMA, "
            "CHUFANGJIEWEITISHIKONGBAI = :CHUFANGJIEWEITISHIKONGBAI, "
            "CAOYAOCHUFANG_BAIFANGWEIZHI = :CAOYAOCHUFANG_BAIFANGWEIZHI, "
            "DANYAOCHUFANG_BAIFANGWEIZHI = :DANYAOCHUFANG_BAIFANGWEIZHI, "
            "CHUFANGSHIYONGBIEMING = :CHUFANGSHIYONGBIEMING, ZUYAOCHUFANG_XINPAIBAN = :ZUYAOCHUFANG_XINPAIBAN, "
            "DAYIN_DANWEI_KUOHAO = :DAYIN_DANWEI_KUOHAO");
        if (rules->R_LASTMODIFYTIME.isValid()) {
            update += QStringLiteral(" WHERE ")
                      + sql::unchangedSince(QStringLiteral("R_LASTMODIFYTIME"), QStringLiteral(":DUQUSHIJIAN"));
            binds.insert(QStringLiteral(":DUQUSHIJIAN"), rules->R_LASTMODIFYTIME);
        }
        const QString failure = QStringLiteral("update G_AC01 error!");
        if (ZhiXingBangDing(update, binds, -1, failure) != 1) {
            if (!DuQuZhi(QStringLiteral("SELECT COUNT(*) FROM G_AC01")).toInt() || !rules->R_LASTMODIFYTIME.isValid())
                throw failure;
            JuJue(BingFaChongTuWenBen());
        }
        stamp = DuQuZhi(QStringLiteral("SELECT R_LASTMODIFYTIME FROM G_AC01"));
    });
    // A refused or failed save leaves this workstation's settings as they were.
    if (saved) {
        rules->R_LASTMODIFYTIME = stamp;
        const bool local = rules->BaoCunBenDiSheZhi(*store);
        if (benDiYiBaoCun)
            *benDiYiBaoCun = local;
    }
    return saved;
}
