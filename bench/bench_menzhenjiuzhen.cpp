// Opening a patient in the visit window: a patient with 200 visit logs, 200
// orders and 500 charge slips among 3 000 other patients and their rows. The
// window's own way (the patient number emitted, the queued opening, every
// panel filled and the window painted) next to the same reads run directly
// through QSqlQuery (the floor). Goal: within 1.5 times the floor and under
// 300 ms. Also each panel's load next to its own reads, and the account
// panel's query of the 500 slips (it lists them only when asked).
// bench_menzhenjiuzhen [runs] [--small] (a tenth of the rows)
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenJiuZhen_FuJianZiLiao.h"
#include "TMenZhenJiuZhen_GeRenZhangWu.h"
#include "TMenZhenJiuZhen_JiaTingDangAn.h"
#include "TMenZhenJiuZhen_JianKangJianCe.h"
#include "TMenZhenJiuZhen_MenZhenRiZhi.h"
#include "TMenZhenJiuZhen_YiZhu.h"

#include <QApplication>
#include <QBuffer>
#include <QDateEdit>
#include <QImage>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTextStream>

#include <functional>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_menzhenjiuzhen {

namespace {

struct MzSize {
    int others = 3000;    // other patients
    int patient = 1500;   // the one opened; the others are 1..others + 1 around it
    int between = 1501;   // opened between runs, so each run changes patient
    int logs = 200;
    int orders = 200;
    int slips = 500;
    int attachments = 12;
    int measurements = 60;
};
// The full clinic's, or the small mode's (a tenth).
MzSize mzSize;

using bench::medianMicros;

QTextStream& mzOut()
{
    static QTextStream out(stdout);
    return out;
}

// Runs one statement for every row of the bound lists.
bool mzBatch(QSqlDatabase db, const QString& sql, const QList<QVariantList>& columns)
{
    QSqlQuery q(db);
    if (!q.prepare(sql)) {
        mzOut() << q.lastError().text() << Qt::endl;
        return false;
    }
    for (const QVariantList& c : columns)
        q.addBindValue(c);
    if (!q.execBatch()) {
        mzOut() << sql.left(40) << ": " << q.lastError().text() << Qt::endl;
        return false;
    }
    return true;
}

QString mzText(const QString& stem, int n, int repeat)
{
    QString t;
    for (int i = 0; i < repeat; ++i)
        t += stem.arg(n + i);
    return t;
}

QByteArray mzJpeg(int w, int h, int seed)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 7 + seed) % 256, (y * 5 + seed) % 256, (x * y + seed) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

bool mzFill(QSqlDatabase db)
{
    if (!db.transaction())
        return false;
    const QDateTime base(QDate(2026, 12, 1), QTime(8, 0));
    bool ok = true;

    // Five more doctors.
    {
        QVariantList sn, name;
        for (int i = 2; i <= 6; ++i) {
            sn << i;
            name << QStringLiteral("医生%1").arg(i);
        }
        ok = ok && mzBatch(db, QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED) VALUES (?, ?, 1, FALSE)"),
                           {sn, name});
    }

    // Patients; the opened one and three others share a family.
    {
        QVariantList sn, id, name, sex, birth, address, phone, code, family, seen, job, weight, height, health;
        for (int p = 1; p <= mzSize.others + 1; ++p) {
            sn << p;
            id << QStringLiteral("1101011980%1").arg(p, 8, 10, QLatin1Char('0'));
            name << QStringLiteral("病人%1").arg(p);
            sex << (p % 2 ? QStringLiteral("男") : QStringLiteral("女"));
            birth << QDateTime(QDate(1950, 1, 1).addDays(p * 7), QTime(0, 0));
            address << QStringLiteral("示范市%1路%2号").arg(p % 300).arg(p % 97);
            phone << QStringLiteral("1380000%1").arg(p, 4, 10, QLatin1Char('0'));
            code << QStringLiteral("BR%1").arg(p);
            family << (p >= mzSize.patient && p < mzSize.patient + 4 ? 1 : -1);
            seen << base.addSecs(-p * 3600);
            job << QStringLiteral("教师");
            weight << 60.5;
            height << 170;
            health << QStringLiteral("高血压");
        }
        ok = ok && mzBatch(db, QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, LXDZ_TXDZ, LXDH, JSM, "
                                              "JIATINGSN, ZUIJINJIUZHENSHIJIAN, PROFESSIONAL, TIZHONG, SHENGAO, JIANKANGWENTI, "
                                              "ISLOCKED, LOCKUSERSN) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, FALSE, -1)"),
                           {sn, id, name, sex, birth, address, phone, code, family, seen, job, weight, height, health});
        ok = ok && QSqlQuery(db).exec(QStringLiteral("INSERT INTO G_JCXXB_A1 (AAC001) SELECT AAC001 FROM G_JCXXB"));
        QSqlQuery photo(db);
        ok = ok && photo.prepare(QStringLiteral("UPDATE G_JCXXB_A1 SET TOUXIANG = ? WHERE AAC001 = %1").arg(mzSize.patient));
        photo.addBindValue(mzJpeg(240, 320, 3));
        ok = ok && photo.exec();
        ok = ok && QSqlQuery(db).exec(QStringLiteral("INSERT INTO G_JT_A1 (JIATINGSN, JIATINGBIANHAO) VALUES (1, 'JT0001')"));
        ok = ok && QSqlQuery(db).exec(
                       QStringLiteral("INSERT INTO G_JT_A2 (JIATINGSN, BINGRENSN) SELECT 1, AAC001 FROM G_JCXXB WHERE JIATINGSN = 1"));
        ok = ok && QSqlQuery(db).exec(QStringLiteral("INSERT INTO G_JCXXB_A3C1 (HUIYUANLEIXINGHAO, SHIYONGBIAOZHI, "
                                                     "HUIYUANLEIXINGMINGCHENG, SHOUFEIBILI) VALUES ('01', TRUE, '金卡', 90)"));
        ok = ok && QSqlQuery(db).exec(QStringLiteral("INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO) "
                                                     "VALUES (%1, TRUE, '01')").arg(mzSize.patient));
    }

    // Visit logs: 200 for the patient, 2 for each other one.
    {
        QList<QVariantList> c(24);
        int n = 0;
        for (int p = 1; p <= mzSize.others + 1; ++p) {
            const int count = p == mzSize.patient ? mzSize.logs : 2;
            for (int i = 0; i < count; ++i) {
                ++n;
                const bool chinese = n % 3 == 0;
                const QDateTime when = base.addSecs(-n * 1800);
                int k = 0;
                c[k++] << n;
                c[k++] << 1 + n % 6;
                c[k++] << when;
                c[k++] << p;
                c[k++] << QStringLiteral("普通门诊");
                c[k++] << (i == 0 ? QStringLiteral("初诊") : QStringLiteral("复诊"));
                c[k++] << when.addDays(-3);
                c[k++] << QStringLiteral("好转");
                c[k++] << QStringLiteral("咳嗽、咽痛%1天").arg(1 + n % 7);
                c[k++] << mzText(QStringLiteral("患者%1天前受凉后出现咳嗽，咳少量白痰，伴咽痛，无发热。"), n % 5 + 1, 4);
                c[k++] << mzText(QStringLiteral("咽部充血，双侧扁桃体I度肿大，双肺呼吸音清，未闻及干湿啰音%1。"), n, 2);
                c[k++] << QStringLiteral("血常规：白细胞%1×10^9/L").arg(5 + n % 6);
                c[k++] << (chinese ? QStringLiteral("咳嗽（风寒袭肺）") : QStringLiteral("急性上呼吸道感染"));
                c[k++] << mzText(QStringLiteral("多饮水，注意休息%1；"), n % 3, 3);
                c[k++] << QStringLiteral("一周后复诊，不适随诊。");
                c[k++] << (chinese ? QVariant(QStringLiteral("风寒束表，肺失宣降。")) : QVariant(QMetaType::fromType<QString>()));
                c[k++] << (n % 2 ? 36.5 + (n % 10) / 10.0 : -1.0);
                c[k++] << (n % 4 ? 120.0 + n % 20 : -1.0);
                c[k++] << (n % 4 ? 80.0 : -1.0);
                c[k++] << -1.0;
                c[k++] << (n % 5 ? 65.0 : -1.0);
                c[k++] << when;
                c[k++] << (n % 2 ? 1 : -1);
                c[k++] << (n % 2 ? QVariant(when.addSecs(600)) : QVariant(QMetaType::fromType<QDateTime>()));
                Q_ASSERT(k == 24);
            }
        }
        QVariantList chinese, parked, icd;
        for (int i = 1; i <= c.first().size(); ++i) {
            chinese << (i % 3 == 0);
            parked << false;
            icd << QStringLiteral("J06.%1").arg(i % 10);
        }
        c << chinese << parked << icd;
        ok = ok && mzBatch(db, QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, "
                                              "MENZHENLEIXING, CHUZHENFUZHEN, FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU, BINGSHI, "
                                              "TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN, MENZHENCHULI, MENZHENYIZHU, "
                                              "BIANZHENGFENXI, TIWEN, XUEYA1, XUEYA2, XUETANG, TIZHONG, SHUXIESHIJIAN, "
                                              "SHENQIANZHESN, SHENQIANSHIJIAN, SHIFOUZHONGYI, SHIFOUDAIBAN, ICDBIANMA) VALUES "
                                              "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           c);
    }

    // Charge slips: 500 for the patient, 3 for each other one; the first
    // slips of each patient pay its orders.
    QHash<int, QList<int>> slipsOf;
    {
        QList<QVariantList> c(14);
        int n = 0;
        for (int p = 1; p <= mzSize.others + 1; ++p) {
            const int count = p == mzSize.patient ? mzSize.slips : 3;
            for (int i = 0; i < count; ++i) {
                ++n;
                slipsOf[p] << n;
                const double total = 20 + n % 300;
                int k = 0;
                c[k++] << n;
                c[k++] << 1 + n % 6;
                c[k++] << base.addSecs(-n * 1700);
                c[k++] << p;
                c[k++] << QStringLiteral("病人%1").arg(p);
                c[k++] << (p % 2 ? QStringLiteral("男") : QStringLiteral("女"));
                c[k++] << total;
                c[k++] << total * 0.9;
                c[k++] << total * 0.9 - (n % 10 == 0 ? 10.0 : 0.0);
                c[k++] << 0.0;
                c[k++] << 1 + n % 6;
                c[k++] << 1;
                c[k++] << QStringLiteral("已出库");
                c[k++] << QStringLiteral("现金");
            }
        }
        ok = ok && mzBatch(db, QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, "
                                              "XM, XB, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, YISHENGSN, KESHISN, YAOPINCAILIAOCHUKU, "
                                              "SHOUFEIFANGSHI, XJ_A1K1, XJ_A1K2, XJ_A1K3, XJ_A1K4, FUKUAN_A1, FUKUAN_A2) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, 0, 0, '', '现金')"),
                           c);
    }

    // Orders: 200 for the patient (5 lines each), 1 for each other one (3 lines).
    {
        QList<QVariantList> head(10);
        QList<QVariantList> line(11);
        int n = 0;
        int m = 0;
        for (int p = 1; p <= mzSize.others + 1; ++p) {
            const int count = p == mzSize.patient ? mzSize.orders : 1;
            for (int i = 0; i < count; ++i) {
                ++n;
                const bool charged = i % 4 != 3;
                int k = 0;
                head[k++] << n;
                head[k++] << p;
                head[k++] << 1 + n % 6;
                head[k++] << base.addSecs(-n * 1900);
                head[k++] << mzText(QStringLiteral("每日%1次，饭后服用；"), 1 + n % 3, 3);
                head[k++] << QStringLiteral("急性上呼吸道感染");
                head[k++] << (n % 2 ? QStringLiteral("西药") : QStringLiteral("中草药"));
                head[k++] << charged;
                head[k++] << (charged ? QVariant(slipsOf.value(p).value(i, -1)) : QVariant(-1));
                head[k++] << QStringLiteral("J06.9");
                const int lines = p == mzSize.patient ? 5 : 3;
                for (int j = 0; j < lines; ++j) {
                    ++m;
                    int l = 0;
                    line[l++] << n;
                    line[l++] << m;
                    line[l++] << 100000 + m % 500;
                    line[l++] << QStringLiteral("药品%1").arg(m % 500);
                    line[l++] << QStringLiteral("10mg*24");
                    line[l++] << QStringLiteral("盒");
                    line[l++] << (n % 2 ? QStringLiteral("西药") : QStringLiteral("中草药"));
                    line[l++] << 1.0 + j;
                    line[l++] << 12.5;
                    line[l++] << 1;
                    line[l++] << j + 1;
                }
            }
        }
        ok = ok && mzBatch(db, QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, "
                                              "YONGYAOYIZHU, LINCHUANGZHENDUAN, YONGYAOLEIXING, SHOUFEIBIAOZHI, "
                                              "SHOUFEIDANJUHAO, ICDBIANMA, SHIFOUDAIBAN, KESHISN) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, FALSE, 1)"),
                           head);
        ok = ok && mzBatch(db, QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, "
                                              "YONGLIANG, DANJIA_K2, FENZUDADANHAO, ZUNEIPAIXUHAO, PINDU, TIANSHU, "
                                              "SHIFOUZIBEI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN) "
                                              "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 3, 3, FALSE, FALSE, -1)"),
                           line);
    }

    // Attachments (pictures of 40 KB; the list never reads them) and measurements.
    {
        QVariantList sn, patient, bytes, size, name;
        const QByteArray picture = mzJpeg(300, 300, 7);
        for (int i = 1; i <= mzSize.attachments + mzSize.others; ++i) {
            sn << i;
            const int other = i - mzSize.attachments;
            patient << (i <= mzSize.attachments ? mzSize.patient : other < mzSize.patient ? other : other + 1);
            bytes << picture;
            size << picture.size();
            name << QStringLiteral("检查单%1.jpg").arg(i);
        }
        ok = ok && mzBatch(db, QStringLiteral("INSERT INTO G_FJ_A1 (LIUSHUISN, BINGRENSN, FUJIANNEIRONG, BYTESIZE, "
                                              "YUANSHIWENJIANMING, USERSN, DAORUSHIJIAN, GUANLIANLEIXING, ZHAIYAO, "
                                              "GUANLIANDANJUHAO) VALUES (?, ?, ?, ?, ?, 1, CURRENT_TIMESTAMP, '病人', "
                                              "'化验单', -1)"),
                           {sn, patient, bytes, size, name});
        QVariantList msn, mpatient, when, value;
        int n = 0;
        for (int p = 1; p <= mzSize.others + 1; ++p) {
            const int count = p == mzSize.patient ? mzSize.measurements : 2;
            for (int i = 0; i < count; ++i) {
                ++n;
                msn << n;
                mpatient << p;
                when << base.addSecs(-n * 3600);
                value << 36.0 + (n % 15) / 10.0;
            }
        }
        QVariantList item;
        for (int i = 0; i < n; ++i)
            item << RivaZedIre::JianCeXiangMu_TiWen;
        ok = ok && mzBatch(db, QStringLiteral("INSERT INTO G_JCXXB_A2 (MINGXIJILUSN, BINGRENSN, JIANCESHIJIAN, JIEGUO1, "
                                              "JIANCEXIANGMU, JIEGUO2, CAOZUOYUANSN, JIANCEBEIZHU) "
                                              "VALUES (?, ?, ?, ?, ?, -1, 1, '')"),
                           {msn, mpatient, when, value, item});
    }
    if (!ok) {
        db.rollback();
        return false;
    }
    return db.commit();
}

// ---- the floor: the panels' reads through QSqlQuery, every value fetched ----

int mzRead(const QString& sql, const QVariantList& values = {})
{
    QSqlQuery q(dm()->LianJie());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        mzOut() << "floor: " << q.lastError().text() << Qt::endl;
        return -1;
    }
    int rows = 0;
    const int columns = q.record().count();
    while (q.next()) {
        for (int c = 0; c < columns; ++c)
            q.value(c);
        ++rows;
    }
    return rows;
}

struct MzFloor
{
    std::function<int()> archive;
    std::function<int()> attachments;
    std::function<int()> logs;
    std::function<int()> orders;
    std::function<int()> family;
    std::function<int()> measurements;
};

MzFloor mzFloor(int patient)
{
    const QString p = QString::number(patient);
    MzFloor f;
    f.archive = [p, patient] {
        mzRead(QStringLiteral("SELECT AAC001, AAC002, AAC003, XB, CSRQ, LXDZ_HJDZ, LXDZ_TXDZ, LXDH, CreateDate, "
                              "CreateUserSN, IsLocked, LockUserSN, Card_SBK, Card_HYK, Card_QT, JSM, BM1, BM2, "
                              "Professional, WorkPlace, ContactPerson, ContactPersonRelation, ContactPersonTel, "
                              "AllergyDrug, PastIllness, MINZU, TIZHONG, SHENGAO, ABOXUEXING, RHXUEXING, JIANKANGWENTI "
                              "FROM G_JCXXB WHERE AAC001 = ") + p);
        mzRead(QStringLiteral("SELECT TOUXIANG FROM G_JCXXB_A1 WHERE AAC001 = ") + p);
        mzRead(QStringLiteral("SELECT A.HUIYUANLEIXINGHAO, B.SHOUFEIBILI, B.HUIYUANLEIXINGMINGCHENG FROM G_JCXXB_A3 A "
                              "INNER JOIN G_JCXXB_A3C1 B ON A.HUIYUANLEIXINGHAO = B.HUIYUANLEIXINGHAO "
                              "WHERE A.HUIYUANZHUANGTAI AND A.AAC001 = ?"),
               {patient});
        return mzRead(QStringLiteral("SELECT HUIYUANLEIXINGHAO, HUIYUANLEIXINGMINGCHENG FROM G_JCXXB_A3C1"
                                     " WHERE SHIYONGBIAOZHI OR (HUIYUANLEIXINGHAO = ?) ORDER BY HUIYUANLEIXINGHAO ASC"),
                      {QStringLiteral("01")});
    };
    f.attachments = [p] {
        return mzRead(QStringLiteral("SELECT A.LIUSHUISN, A.USERSN, A.DAORUSHIJIAN, A.BINGRENSN, A.GUANLIANLEIXING, "
                                     "A.ZHAIYAO, A.GUANLIANDANJUHAO, B.USERNAME, A.BYTESIZE /1024.0 /1024.0 AS MEGASIZE, "
                                     "A.YUANSHIWENJIANMING FROM G_FJ_A1 A LEFT JOIN G_AE01_A1 B ON A.USERSN = B.USERSN "
                                     "WHERE A.BINGRENSN = ") + p + QStringLiteral(" ORDER BY A.LIUSHUISN DESC"));
    };
    f.logs = [p] {
        return mzRead(QStringLiteral(
                          "SELECT A.SHIFOUDAIBAN, A.SHIFOUZHONGYI, A.MENZHENSHIJIAN, B.USERNAME AS SHUXIEZHE, "
                          "A.MENZHENZHENDUAN, A.MENZHENJILUSN, C.USERNAME AS SHENQIANZHE, A.SHENQIANSHIJIAN, A.ICDBIANMA, "
                          "A.SHUXIEZHESN, A.BINGRENSN, A.MENZHENLEIXING, A.CHUZHENFUZHEN, A.FABINGSHIJIAN, "
                          "A.ZHILIAOXIAOGUO, A.ZHUSHU, A.BINGSHI, A.TIGEJIANCHA, A.FUZHUJIANCHA, A.MENZHENCHULI, A.TIWEN, "
                          "A.XUEYA1, A.XUEYA2, A.XUETANG, A.TIZHONG, A.MENZHENYIZHU, A.SHUXIESHIJIAN, A.SHENQIANZHESN, "
                          "A.BIANZHENGFENXI FROM G_MR_A1 A LEFT JOIN G_AE01_A1 B ON A.SHUXIEZHESN = B.USERSN "
                          "LEFT JOIN G_AE01_A1 C ON A.SHENQIANZHESN = C.USERSN WHERE A.BINGRENSN = ")
                      + p + QStringLiteral(" ORDER BY A.MENZHENSHIJIAN DESC"));
    };
    f.orders = [p] {
        return mzRead(QStringLiteral("SELECT A.BINGRENSN, A.YIZHUZHESN, A.YONGYAOYIZHU, A.SHOUFEIBIAOZHI, A.YIZHUSHIJIAN, "
                                     "B.USERNAME, A.YONGYAOLEIXING, A.LINCHUANGZHENDUAN, A.ICDBIANMA, A.YIZHUJILUSN, "
                                     "C.YAOPINCAILIAOCHUKU, A.SHIFOUDAIBAN FROM G_YIZHU_A1 A "
                                     "LEFT JOIN G_AE01_A1 B ON A.YIZHUZHESN=B.USERSN "
                                     "LEFT JOIN G_AE23_A1 C ON A.SHOUFEIDANJUHAO = C.SHOUFEIDANJUHAO WHERE A.BINGRENSN = ")
                      + p + QStringLiteral(" ORDER BY A.YIZHUSHIJIAN DESC"));
    };
    f.family = [patient] {
        return mzRead(QStringLiteral("SELECT B.BINGRENSN, C.AAC003, C.XB, C.CSRQ, C.LXDZ_TXDZ, C.LXDH, C.AAC002, A.JIATINGSN"
                                     " FROM G_JT_A1 A INNER JOIN G_JT_A2 B ON A.JIATINGSN = B.JIATINGSN"
                                     " LEFT JOIN G_JCXXB C ON B.BINGRENSN = C.AAC001"
                                     " WHERE A.JIATINGSN = (SELECT JIATINGSN FROM G_JCXXB WHERE AAC001 = ?)"),
                      {patient});
    };
    f.measurements = [patient] {
        return mzRead(QStringLiteral("SELECT A.JIANCEXIANGMU, A.JIANCESHIJIAN, A.JIEGUO1, A.JIEGUO2, A.JIANCEBEIZHU,"
                                     " B.UserName AS CAOZUOYUANMINGCHENG, A.MINGXIJILUSN, A.BINGRENSN, A.CAOZUOYUANSN"
                                     " FROM G_JCXXB_A2 A LEFT JOIN G_AE01_A1 B ON A.CAOZUOYUANSN = B.USERSN"
                                     " WHERE A.JIANCEXIANGMU = ? AND A.BINGRENSN = ?"
                                     " ORDER BY A.JIANCESHIJIAN DESC, A.MINGXIJILUSN DESC"),
                      {RivaZedIre::JianCeXiangMu_TiWen, patient});
    };
    return f;
}

int mzRows(QWidget* panel, const char* view)
{
    auto* v = panel->findChild<QTableView*>(QLatin1String(view));
    return v && v->model() ? v->model()->rowCount() : -1;
}

void mzLine(const QString& what, double window, double floor)
{
    mzOut() << "  " << what << ": window " << window / 1000.0 << " ms, floor " << floor / 1000.0 << " ms, ratio "
            << window / floor << Qt::endl;
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    bench::BoxWatchdog watchdog;
    QTextStream& out = mzOut();
    const int runs = bench::runsArgument(app.arguments(), 20);
    if (bench::smallMode(app.arguments()))
        mzSize = {300, 150, 151, 20, 20, 50, 3, 6};

    clinictest::ModuleDatabase db;
    if (!db.isConnected() || !mzFill(dm()->LianJie())) {
        out << "cannot prepare the database: " << db.connectError() << Qt::endl;
        return 1;
    }
    TDengLuHuiHua login;
    login.USERSN = 1;
    login.DEPTSN = 1;

    auto* window = new TMenZhenJiuZhen(&login, -1, nullptr);
    window->resize(1280, 800);
    window->show();
    QCoreApplication::processEvents();
    auto* logs = window->findChild<TMenZhenJiuZhen_MenZhenRiZhi*>(QStringLiteral("widget_MenZhenRiZhi"));
    auto* orders = window->findChild<TMenZhenJiuZhen_YiZhu*>(QStringLiteral("widget_YiZhu"));
    auto* account = window->findChild<TMenZhenJiuZhen_GeRenZhangWu*>(QStringLiteral("widget_GeRenZhangWu"));
    auto* attachments = window->findChild<TMenZhenJiuZhen_FuJianZiLiao*>(QStringLiteral("widget_FuJianZiLiao"));
    auto* measurements = window->findChild<TMenZhenJiuZhen_JianKangJianCe*>(QStringLiteral("widget_JianKangJianCe"));

    // The window's way: the number emitted, the queued opening, then layout and paint.
    auto openPatient = [&](int patient) {
        emit window->XinHao_DaKaiZhiDingBingAn(patient);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    openPatient(mzSize.patient);
    auto* family = window->findChild<TMenZhenJiuZhen_JiaTingDangAn*>();
    out << "patients: " << mzSize.others + 1 << "; opened: " << mzSize.logs << " visit logs, " << mzSize.orders << " orders, " << mzSize.slips
        << " charge slips, " << mzSize.attachments << " attachments, " << mzSize.measurements << " measurements, family of 4"
        << Qt::endl;
    const QList<int> shown{mzRows(logs, "tableView_MenZhenRiZhiLieBiao"), mzRows(orders, "tableView_YiZhuLieBiao"),
                           mzRows(attachments, "tableView_FuJianZiLiaoLieBiao"), mzRows(measurements, "tableView_MingXi"),
                           family ? mzRows(family, "tableView_JiaTingDangAn_ChengYuanLieBiao") : -1};
    out << "shown: logs " << shown.at(0) << ", orders " << shown.at(1) << ", attachments " << shown.at(2)
        << ", measurements " << shown.at(3) << ", family " << shown.at(4) << ", account (until asked) "
        << mzRows(account, "tableView_ShouFeiDanChaXun") << Qt::endl;

    const MzFloor floor = mzFloor(mzSize.patient);
    const QList<int> read{floor.logs(), floor.orders(), floor.attachments(), floor.measurements(), floor.family()};
    out << "read directly: logs " << read.at(0) << ", orders " << read.at(1) << ", attachments " << read.at(2)
        << ", measurements " << read.at(3) << ", family " << read.at(4) << Qt::endl;
    if (shown != read) {
        out << "the panels show other rows than their reads give" << Qt::endl;
        return 1;
    }

    out << "opening the patient (median of " << runs << "):" << Qt::endl;
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        openPatient(mzSize.between);
        QElapsedTimer t;
        t.start();
        openPatient(mzSize.patient);
        times << t.nsecsElapsed() / 1000.0;
    }
    std::sort(times.begin(), times.end());
    const double opening = times.at(times.size() / 2);
    // On a busy machine the fastest run shows the work itself.
    out << "  fastest opening: " << times.first() / 1000.0 << " ms" << Qt::endl;
    QList<double> floorTimes;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        floor.archive();
        floor.attachments();
        floor.logs();
        floor.orders();
        floor.family();
        floor.measurements();
        floorTimes << t.nsecsElapsed() / 1000.0;
    }
    std::sort(floorTimes.begin(), floorTimes.end());
    const double floorAll = floorTimes.at(floorTimes.size() / 2);
    out << "  fastest floor: " << floorTimes.first() / 1000.0 << " ms, fastest ratio "
        << times.first() / floorTimes.first() << Qt::endl;
    mzLine(QStringLiteral("whole opening"), opening, floorAll);
    out << "  goal: ratio at most 1.5 and under 300 ms: "
        << (opening <= 1.5 * floorAll && opening < 300000
                ? "met"
                : (bench::smallMode(app.arguments()) ? "not judged in the small mode" : "NOT met"))
        << Qt::endl;

    // Each panel's load for the patient, next to its own reads.
    out << "per panel (median of " << runs << "):" << Qt::endl;
    TBingRenDangAn record = dm()->DuQuBingRenDangAn(mzSize.patient);
    auto panelLoad = [&](auto* panel) {
        return medianMicros(runs, [&] {
            panel->JiaZaiBingRenShuJu(record);
            QCoreApplication::processEvents();
        });
    };
    mzLine(QStringLiteral("visit logs"), panelLoad(logs), medianMicros(runs, floor.logs));
    mzLine(QStringLiteral("orders"), panelLoad(orders), medianMicros(runs, floor.orders));
    mzLine(QStringLiteral("attachments"), panelLoad(attachments), medianMicros(runs, floor.attachments));
    mzLine(QStringLiteral("measurements"), panelLoad(measurements), medianMicros(runs, floor.measurements));
    if (family)
        mzLine(QStringLiteral("family"), panelLoad(family), medianMicros(runs, floor.family));
    out << "  account (emptied, no query): " << panelLoad(account) / 1000.0 << " ms" << Qt::endl;
    out << "  archive form, photo and member types (floor only): " << medianMicros(runs, floor.archive) / 1000.0
        << " ms" << Qt::endl;

    // The account panel lists the 500 slips when the operator asks.
    account->JiaZaiBingRenShuJu(record);
    account->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt1"))->setDate(QDate(2000, 1, 1));
    account->findChild<QDateEdit*>(QStringLiteral("dateEdit_Dt2"))->setDate(QDate(2030, 1, 1));
    auto* query = account->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun"));
    const double asked = medianMicros(runs, [&] {
        query->click();
        QCoreApplication::processEvents();
    });
    int askedRows = -1;
    const double askedFloor = medianMicros(runs, [&] {
        askedRows = mzRead(QStringLiteral("SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.XM, A.XB,"
                              " (A.XJ_A1K1-A.XJ_A1K2+A.XJ_A2K1-A.XJ_A2K2) AS YHJE, (A.XJ_A1K2+A.XJ_A2K2) AS ZJE,"
                              " A.FUKUAN_A1, A.XJ_A1K2, A.FUKUAN_A2, A.XJ_A2K2, A.XJ_A2K2 - (A.XJ_A2K3 + A.XJ_A2K4)"
                              " AS GeRenQianFeiJinE, B.USERNAME AS YISHENGMINGCHENG, D.DEPTNAME,"
                              " C.USERNAME AS SHOUFEIYUANMINGCHENG, A.SHOUFEIFANGSHI, A.YAOPINCAILIAOCHUKU, A.BINGRENSN"
                              " FROM G_AE23_A1 A INNER JOIN G_JCXXB E ON A.BINGRENSN = E.AAC001"
                              " LEFT JOIN G_AE01_A1 B ON A.YISHENGSN=B.USERSN LEFT JOIN G_AE01_A1 C ON"
                              " A.SHOUFEIYUANSN=C.USERSN LEFT JOIN G_AE02_A1 D ON A.KESHISN=D.DEPTSN"
                              " WHERE A.SHOUFEISHIJIAN >= ? AND A.SHOUFEISHIJIAN <= ? AND E.AAC001 = ? AND TRUE"
                              " ORDER BY A.SHOUFEISHIJIAN DESC"),
               {QDateTime(QDate(2000, 1, 1), QTime(0, 0)), QDateTime(QDate(2030, 1, 1), QTime(23, 59, 59)), mzSize.patient});
    });
    const int listed = mzRows(account, "tableView_ShouFeiDanChaXun");
    mzLine(QStringLiteral("account query when asked (%1 slips)").arg(listed), asked, askedFloor);

    delete window;
    if (listed != askedRows || listed != mzSize.slips) {
        out << "the account lists " << listed << " slips, its read gives " << askedRows << Qt::endl;
        return 1;
    }
    return 0;
}

} // namespace bench_menzhenjiuzhen

BENCH_MAIN(bench_menzhenjiuzhen)
