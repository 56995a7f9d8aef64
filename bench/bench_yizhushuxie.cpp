// The order window on a catalogue of 5 000 items: adding a line through the
// search panel (the check whether the server's catalogue changed, search,
// choice, quantity prompt, special-price look-up, two line numbers, the
// working-table insert and the list rebuild), saving a 30-line order,
// opening it again, printing it and taking it at the charging desk, each
// next to the same statements run directly (the floor). Goal: within 1.5
// times the floor. The quantity prompt is answered as soon as it shows.
// bench_yizhushuxie [runs] [--small] (200 items, a 5-line order)
#include "BenchMain.h"
#include "BenchTiming.h"
#include "BenchWatchdog.h"
#include "support/ModuleDatabase.h"

#include "RivaZedIre.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN_YiZhu.h"
#include "THuaJiaShouFei.h"
#include "TMemTable.h"
#include "TYiZhuMingXiJiLu.h"
#include "TYiZhuShuXie.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <memory>
#include <vector>

// The benchmark's own helpers and main(), apart from the other benchmarks'.
namespace bench_yizhushuxie {

namespace {

// The catalogue's items and the saved order's lines; 200 and 5 in the small mode.
int yzItems = 5000;
int yzLines = 30;

using bench::medianMicros;

// Answers every quantity prompt with 1 as soon as it shows.
class DaAn : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* d = qobject_cast<QInputDialog*>(watched)) {
                d->setIntValue(1);
                QMetaObject::invokeMethod(d, "accept", Qt::QueuedConnection);
            }
        }
        return false;
    }
};

bool fill(QSqlDatabase conn)
{
    conn.transaction();
    QSqlQuery q(conn);
    q.prepare(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, JSM, GG, DW, DJ_JJ, DJ_SJ, KCSL, ISLOCKED,"
                             " YPSFCFY, YPSFJY, YBLB, R_LASTMODIFYTIME) VALUES (?, '西药', ?, ?, '10mg*24', '盒', 8,"
                             " 12.5, 10, FALSE, FALSE, FALSE, '甲', CURRENT_TIMESTAMP)"));
    for (int i = 0; i < yzItems; ++i) {
        q.bindValue(0, 100000 + i);
        q.bindValue(1, QStringLiteral("阿莫西林%1").arg(i));
        q.bindValue(2, QStringLiteral("AMXL%1").arg(i));
        if (!q.exec())
            return false;
    }
    return conn.commit()
           && QSqlQuery(conn).exec(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CREATEDATE, ISLOCKED)"
                                                  " VALUES (700, '张三', '男', CURRENT_TIMESTAMP, FALSE)"));
}

} // namespace

int main(int argc, char* argv[])
{
    bench::offscreenUnlessSet();
    QApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    QTextStream out(stdout);
    bench::BoxWatchdog watchdog;
    const int runs = bench::runsArgument(app.arguments(), 20);
    if (bench::smallMode(app.arguments())) {
        yzItems = 200;
        yzLines = 5;
    }

    clinictest::ModuleDatabase db;
    if (!db.isConnected() || !fill(dm()->LianJie())) {
        out << "cannot prepare the database: " << db.connectError() << Qt::endl;
        return 1;
    }
    TDengLuHuiHua login;
    login.USERSN = 1;
    login.DEPTSN = 1;
    TBingRenDangAn patient;
    patient.AAC001 = 700;
    patient.AAC003 = QStringLiteral("张三");
    DaAn daAn;
    app.installEventFilter(&daAn);

    // Adding a line: the window as the doctor drives it.
    auto window = std::make_unique<TYiZhuShuXie>(&login, patient, -1, false, RivaZedIre::XuanZe_FeiHuiYuan);
    window->show();
    auto* box = window->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
    window->findChild<QRadioButton*>(QStringLiteral("radioButton_FenLei_ZuYao"))->setChecked(true);
    int n = 0;
    const double add = medianMicros(std::max(runs, yzLines), [&] {
        box->setText(QStringLiteral("AMXL%1").arg(n++));
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    });
    // Every add took its line.
    if (window->GongZuoBiao()->JiLuShu() != n) {
        out << n << " lines added, the order holds " << window->GongZuoBiao()->JiLuShu() << Qt::endl;
        return 1;
    }
    T3MLZhiNengJianSuoMianBan* panel = window->JianSuoMianBan();
    const QString searchSql = panel->ZuiHouChaXun();
    const QVariantList searchValues = panel->ZuiHouCanShu();

    // Its floor: the hidden panel's check of the server's catalogue, the
    // panel's statement (every row it lists), the special price, two numbers,
    // the working table's statements (each line's write-back and the summary,
    // before the insert and after it, the insert, the rebuild's read).
    TMemTable floorTable(TYiZhuShuXie::GongZuoBiaoJieGou, QStringLiteral("MEM_TB"));
    floorTable.DaKai();
    const double addFloor = medianMicros(runs, [&] {
        QSqlQuery mark(dm()->LianJie());
        mark.exec(T3MLZhiNengJianSuoMianBan::BiaoJiChaXun());
        mark.next();
        for (int i = 0; i < 8; ++i)
            mark.value(i);
        mark.finish();
        QSqlQuery s(panel->HuanCunShuJuKu());
        s.prepare(searchSql);
        for (int i = 0; i < searchValues.size(); ++i)
            s.bindValue(i, searchValues.at(i));
        s.exec();
        const int searchColumns = s.record().count();
        while (s.next())
            for (int i = 0; i < searchColumns; ++i)
                s.value(i);
        auto writeBack = [&] {
            QSqlQuery lines(floorTable.ShuJuKu());
            lines.setForwardOnly(true);
            lines.exec(QStringLiteral("SELECT MINGXIJILUSN FROM MEM_TB"));
            QSqlQuery u(floorTable.ShuJuKu());
            u.prepare(QStringLiteral("UPDATE MEM_TB SET YONGFA = :YONGFA, PINDU=:PINDU, TIANSHU = :TIANSHU,"
                                     " YONGLIANG =:YONGLIANG, CAOYAOPAOZHI= :CAOYAOPAOZHI, LINCHUANGYONGLIANG="
                                     " :LINCHUANGYONGLIANG, DANJIA_K2 = :DANJIA_K2, SHIFOUZIBEI =:SHIFOUZIBEI"
                                     " WHERE MINGXIJILUSN = :MINGXIJILUSN"));
            while (lines.next()) {
                u.bindValue(QStringLiteral(":YONGFA"), QString());
                u.bindValue(QStringLiteral(":PINDU"), 1);
                u.bindValue(QStringLiteral(":TIANSHU"), 1);
                u.bindValue(QStringLiteral(":YONGLIANG"), 1);
                u.bindValue(QStringLiteral(":CAOYAOPAOZHI"), QString());
                u.bindValue(QStringLiteral(":LINCHUANGYONGLIANG"), QString());
                u.bindValue(QStringLiteral(":DANJIA_K2"), 12.5);
                u.bindValue(QStringLiteral(":SHIFOUZIBEI"), false);
                u.bindValue(QStringLiteral(":MINGXIJILUSN"), lines.value(0));
                u.exec();
            }
            QSqlQuery sum(floorTable.ShuJuKu());
            sum.setForwardOnly(true);
            sum.exec(QStringLiteral("SELECT QT_FENLEIXIANSHISHUNXU, YONGLIANG, PINDU, TIANSHU, DANJIA_K2, SHIFOUZIBEI"
                                    " FROM MEM_TB"));
            while (sum.next())
                for (int i = 0; i < 6; ++i)
                    sum.value(i);
        };
        writeBack();
        dm()->HuoQuTeJia(100000);
        const qint64 a = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
        const qint64 b = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
        QSqlQuery* m = floorTable.ChaXun;
        m->prepare(QStringLiteral("INSERT INTO MEM_TB (YIZHUJILUSN, MINGXIJILUSN, LB_3MDLB, MLSN, MC, YONGLIANG, PINDU,"
                                  " TIANSHU, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, SHIFOUZHENGDAN,"
                                  " ZHENGDANLEIXINGSN, YPSFJY, YBLB, SHIFOUTEJIA, QT_FENLEIXIANSHISHUNXU) VALUES (1, ?,"
                                  " '西药', 100000, 'x', 1, 1, 1, 1, ?, 0, 0, -1, 0, '', 0, 3)"));
        m->bindValue(0, a);
        m->bindValue(1, b);
        m->exec();
        QSqlQuery all(floorTable.ShuJuKu());
        all.setForwardOnly(true);
        all.exec(QStringLiteral("SELECT * FROM MEM_TB ORDER BY QT_FENLEIXIANSHISHUNXU ASC,FENZUDADANHAO ASC,"
                                "ZUNEIPAIXUHAO ASC"));
        const int lineColumns = all.record().count();
        while (all.next())
            for (int i = 0; i < lineColumns; ++i)
                all.value(i);
        writeBack();
    });

    // Saving: keep the first 30 lines of the window and save them again and again.
    window->GongZuoBiao()->ZhiXing(QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUSN NOT IN (SELECT MINGXIJILUSN"
                                                  " FROM MEM_TB ORDER BY MINGXIJILUSN LIMIT %1)")
                                       .arg(yzLines));
    window->ChongJianYiZhuTiao();
    bool saved = true;
    const double save = medianMicros(runs, [&] { saved = window->CunPan(false) && saved; });

    std::vector<std::unique_ptr<TYiZhuMingXiJiLu>> lines;
    QList<TYiZhuMingXiJiLu*> list;
    QSqlQuery r(window->GongZuoBiao()->ShuJuKu());
    r.exec(QStringLiteral("SELECT MINGXIJILUSN, MLSN, MC, FENLEI, YONGLIANG, FENZUDADANHAO, ZUNEIPAIXUHAO FROM MEM_TB"));
    while (r.next()) {
        auto l = std::make_unique<TYiZhuMingXiJiLu>();
        l->MINGXIJILUSN = r.value(0).toInt();
        l->MLSN = r.value(1).toInt();
        l->MC = r.value(2).toString();
        l->FENLEI = r.value(3).toString();
        l->YONGLIANG = r.value(4).toInt();
        l->PINDU = 1;
        l->TIANSHU = 1;
        l->FENZUDADANHAO = r.value(5).toInt();
        l->ZUNEIPAIXUHAO = r.value(6).toInt();
        l->DANJIA_K1 = l->DANJIA_K2 = 12.5;
        list << l.get();
        lines.push_back(std::move(l));
    }
    const int order = window->YiZhuJiLuSN;
    const double saveFloor = medianMicros(runs, [&] {
        dm()->BaoCunYiZhu(login, order, 1, 700, QDateTime::currentDateTime(), QString(), QString(), QString(),
                          QStringLiteral("普通处方"), false, list);
    });

    // Opening the saved order: its lines read into the working table.
    bool openFailed = false;
    bool opened = true;
    const double open = medianMicros(runs, [&] {
        opened = window->JiaZaiYiZhu(false, order, false, false, false, true, true, &openFailed) && opened;
    });
    const int openedLines = window->GongZuoBiao()->JiLuShu();
    // Its floor: the same lines and columns read by position, each line
    // inserted into a working table of the window's shape.
    const double openFloor = medianMicros(runs, [&] {
        floorTable.ZhiXing(QStringLiteral("DELETE FROM MEM_TB"));
        QSqlQuery q(dm()->LianJie());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT A.YIZHUJILUSN, A.MINGXIJILUSN, B.LB_3MDLB, A.MLSN, A.MC, A.GG, A.DW, A.FENLEI, A.YONGLIANG,"
            " A.PINDU, A.TIANSHU, A.LINCHUANGYONGLIANG, A.YONGFA, A.FENZUDADANHAO, A.ZUNEIPAIXUHAO, A.SHIFOUZIBEI,"
            " A.CAOYAOPAOZHI, A.SHIFOUZHENGDAN, A.ZHENGDANLEIXINGSN, A.YPSFJY, A.YBLB, A.SHIFOUTEJIA, A.DANJIA_K1,"
            " A.DANJIA_K2, B.YPCFYF1, B.YPCFYF2, B.MLSN FROM G_YIZHU_A2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN"
            " WHERE A.YIZHUJILUSN = ?"));
        q.bindValue(0, order);
        q.exec();
        QSqlQuery* m = floorTable.ChaXun;
        m->prepare(QStringLiteral(
            "INSERT INTO MEM_TB (YIZHUJILUSN, MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU,"
            " TIANSHU, LINCHUANGYONGLIANG, YONGFA, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, CAOYAOPAOZHI,"
            " SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, SHIFOUTEJIA, DANJIA_K1, DANJIA_K2, QT_YONGFA1,"
            " QT_YONGFA2, QT_PINMUYISHANCHU) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
            " ?, ?, ?, ?, ?, ?)"));
        while (q.next()) {
            for (int i = 0; i < 26; ++i)
                m->bindValue(i, q.value(i));
            m->bindValue(26, q.value(26).isNull());
            m->exec();
        }
        m->finish();
    });

    // The printed prescription of the saved order (all its parts).
    double printTotal = 0.0;
    const double print = medianMicros(runs, [&] {
        TFrame_PRN_YiZhu::ZhunBeiChuFangShuJu(&login, order, false, 7, printTotal);
    });
    // Its floor: the same lines and columns read once by position.
    const double printFloor = medianMicros(runs, [&] {
        QSqlQuery q(dm()->LianJie());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT A.YIZHUJILUSN, A.MINGXIJILUSN, A.FENZUDADANHAO, A.MLSN, A.MC, B.MC_K1, A.GG, A.DW, A.FENLEI,"
            " A.YONGLIANG, A.PINDU, A.TIANSHU, A.LINCHUANGYONGLIANG, A.YONGFA, A.DANJIA_K2, A.ZUNEIPAIXUHAO,"
            " A.SHIFOUZIBEI, A.CAOYAOPAOZHI, A.SHIFOUZHENGDAN, A.ZHENGDANLEIXINGSN, B.BAIFANGWEIZHI"
            " FROM G_YIZHU_A2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN WHERE A.YIZHUJILUSN = ?"
            " ORDER BY A.FENLEI ASC, A.FENZUDADANHAO ASC, A.ZUNEIPAIXUHAO ASC"));
        q.bindValue(0, order);
        q.exec();
        while (q.next())
            for (int i = 0; i < 21; ++i)
                q.value(i);
    });

    // The charging desk taking the saved order.
    THuaJiaShouFei desk(&login);
    bool deskLoaded = true;
    const double charge = medianMicros(runs, [&] { deskLoaded = desk.ZaiRuYiZhu(order) && deskLoaded; });
    // Its floor: the order's head and its lines summed by item, read by
    // position, the items' special prices in one read and the patient's
    // record.
    const double chargeFloor = medianMicros(runs, [&] {
        QSqlQuery head(dm()->LianJie());
        head.setForwardOnly(true);
        head.prepare(QStringLiteral("SELECT A.ICDBIANMA, A.LINCHUANGZHENDUAN, A.BINGRENSN, A.YIZHUZHESN, B.DEPTSN"
                                    " FROM G_YIZHU_A1 A LEFT JOIN G_AE01_A1 B ON A.YIZHUZHESN = B.USERSN"
                                    " WHERE A.YIZHUJILUSN = ?"));
        head.bindValue(0, order);
        head.exec();
        int patientSN = -1;
        if (head.next())
            patientSN = head.value(2).toInt();
        head.finish();
        QSqlQuery q(dm()->LianJie());
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT A.MLSN, MAX(A.MC), MAX(A.DW), MAX(A.GG), SUM(A.YONGLIANG * A.PINDU * A.TIANSHU),"
            " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K1) / NULLIF(SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), 0),"
            " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2) / NULLIF(SUM(A.YONGLIANG * A.PINDU * A.TIANSHU), 0),"
            " MAX(B.LB_3MDLB), MAX(B.DJ_JJ), MAX(CASE WHEN A.YPSFJY THEN 1 ELSE 0 END), MAX(A.YBLB),"
            " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K1),"
            " SUM(A.YONGLIANG * A.PINDU * A.TIANSHU * A.DANJIA_K2)"
            " FROM G_YIZHU_A2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN WHERE (NOT A.SHIFOUZIBEI) AND A.YIZHUJILUSN = ?"
            " GROUP BY A.MLSN ORDER BY MIN(A.FENLEI), MIN(A.ZUNEIPAIXUHAO)"));
        q.bindValue(0, order);
        q.exec();
        QList<int> items;
        while (q.next()) {
            items << q.value(0).toInt();
            for (int i = 1; i < 13; ++i)
                q.value(i);
        }
        q.finish();
        dm()->HuoQuTeJia(items);
        dm()->DuQuBingRenDangAn(patientSN);
    });

    const int storedLines =
        clinictest::rowsText(QStringLiteral("SELECT COUNT(*) FROM G_YIZHU_A2 WHERE YIZHUJILUSN = %1").arg(order)).toInt();
    if (!saved || list.size() != yzLines || storedLines != yzLines || !opened || openFailed || openedLines != yzLines
        || !deskLoaded || printTotal != yzLines * 12.5) {
        out << "the order was not saved, opened, printed or taken whole: saved " << saved << ", " << list.size()
            << " lines in the window, " << storedLines << " stored, " << openedLines << " opened (read failed "
            << openFailed << "), printed " << printTotal << ", desk " << deskLoaded << Qt::endl;
        return 1;
    }
    out << "add a line through the search panel: " << add / 1000.0 << " ms, floor " << addFloor / 1000.0
        << " ms, ratio " << add / addFloor << Qt::endl;
    out << "save a " << list.size() << "-line order: " << save / 1000.0 << " ms, floor " << saveFloor / 1000.0
        << " ms, ratio " << save / saveFloor << Qt::endl;
    out << "open a " << list.size() << "-line order: " << open / 1000.0 << " ms, floor " << openFloor / 1000.0
        << " ms, ratio " << open / openFloor << (openFailed ? " (its read failed)" : "") << Qt::endl;
    out << "print a " << list.size() << "-line order: " << print / 1000.0 << " ms, floor " << printFloor / 1000.0
        << " ms, ratio " << print / printFloor << Qt::endl;
    out << "charging desk takes a " << list.size() << "-line order: " << charge / 1000.0 << " ms, floor "
        << chargeFloor / 1000.0 << " ms, ratio " << charge / chargeFloor << (deskLoaded ? "" : " (its read failed)")
        << Qt::endl;
    return 0;
}

} // namespace bench_yizhushuxie

BENCH_MAIN(bench_yizhushuxie)
