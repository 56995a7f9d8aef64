#include "RuKuCeShi.h"
#include "print/PrintTest.h"
#include "shell/ShellTest.h"
#include "support/FirebirdServer.h"
#include "support/ServerModuleDatabase.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"
#include "support/TestDatabase.h"

#include "Glo_ZhuanHuan.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TKuCunPanDianChaXun.h"
#include "TKuCunPanDianDengJi.h"
#include "TPanDianMingXi.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"
#include "trukumingxixuanzedlg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQueryModel>
#include <QTableView>

using namespace shelltest;

// The stock-taking windows driven offscreen: the sheet generated, batches
// chosen and taken in, the save with its question and refusals afterwards,
// the printed sheet read back from its PDF; the query lists, prints and
// revokes a line within the rights and the day limit. The stock invariants
// hold after each case.
class TestKuCunPanDian : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countedSheetSavedAndPrinted();
    void bookMovedMeanwhileIsTold();
    void takingInChecks();
    void failedSaveSaysWhyAndStaysOpenToChange();
    void lostConnectionIsSaidSo();
    void queryPrintsAndRevokes();
    void revocationRefusals_data();
    void revocationRefusals();
    void windowsFitTheScreen();

private:
    template <class T>
    T* w(const char* name) const
    {
        return m_entry->findChild<T*>(QLatin1String(name));
    }
    template <class T>
    T* q(const char* name) const
    {
        return m_query->findChild<T*>(QLatin1String(name));
    }
    void open()
    {
        m_entry = new TKuCunPanDianDengJi(Glo_DangQianHuiHua, nullptr);
        m_entry->show();
    }
    // Chooses the batch in the batch chooser and takes it in as counted.
    QString takeIn(int batch, int counted, const QString& reason = QString())
    {
        JianShi<trukumingxixuanzedlg> chooser([batch](trukumingxixuanzedlg* d) {
            auto* view = d->findChild<QTableView*>(QStringLiteral("tableView_KuCunLieBiao"));
            const int row = Glo_DingWeiHang(view, QStringLiteral("RUKU_MINGXIJILUSN"), batch, true);
            if (row < 0)
                d->reject();
            else
                d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
        });
        w<QPushButton>("pushButton_XuanZeKuCunPiCi")->click();
        if (chooser.count() != 1)
            return QStringLiteral("no chooser");
        w<QSpinBox>("spinBox_SL_ShiWu")->setValue(counted);
        w<QComboBox>("comboBox_YingKuiYuanYin")->setEditText(reason);
        w<QPushButton>("pushButton_NaRuDengJi")->click();
        return qiPaoWenBen();
    }
    QStringList sheet(const QString& field) const
    {
        QStringList values;
        auto* model = w<QTableView>("tableView_PanDianLieBiao")->model();
        const int column = static_cast<QSqlQueryModel*>(model)->record().indexOf(field);
        for (int r = 0; r < model->rowCount(); ++r)
            values << model->index(r, column).data(Qt::EditRole).toString();
        return values;
    }
    static int remaining(int batch)
    {
        return clinictest::scalar(QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = %1").arg(batch))
            .toInt();
    }
    // A sheet saved through the data module, dated `daysAgo` before today.
    int savedSheet(int daysAgo)
    {
        QList<TPanDianMingXi> lines;
        if (!dm()->PanDianPiCi(lines))
            return -1;
        for (TPanDianMingXi& line : lines) {
            if (line.RUKU_MINGXIJILUSN == 9101)
                line.SL_SHIJI = 8;
            if (line.RUKU_MINGXIJILUSN == 9103)
                line.SL_SHIJI = 6;
        }
        const int number = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_KC_P1_PANDIANDANJUHAO")));
        if (!dm()->BaoCunPanDian(true, *Glo_DangQianHuiHua, number, QStringLiteral("季度盘点"), lines))
            return -1;
        clinictest::exec(QStringLiteral("UPDATE G_KC_P1 SET PANDIANSHIJIAN = DATEADD(-%1 DAY TO PANDIANSHIJIAN)")
                             .arg(daysAgo));
        return number;
    }
    void openQuery()
    {
        m_query = new TKuCunPanDianChaXun(Glo_DangQianHuiHua, nullptr);
        m_query->show();
        q<QDateEdit>("dateEdit_Dt1")->setDate(QDate::currentDate().addDays(-30));
        q<QPushButton>("pushButton_ChaXun_ZhiXing")->click();
    }
    // Selects the query's line of the batch.
    bool selectLine(int batch)
    {
        auto* view = q<QTableView>("tableView_ChaXunJieGuo");
        const int line = clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_KC_P2 WHERE RUKU_MINGXIJILUSN = %1")
                                                .arg(batch))
                             .toInt();
        return Glo_DingWeiHang(view, QStringLiteral("MINGXIJILUSN"), line, true) >= 0;
    }
    static QString printed(const std::function<void()>& print, const QString& file)
    {
        if (printtest::importTemplate(printtest::sample(QStringLiteral("kucunpandianbiao.lrxml")),
                                      RivaZedIre::DaYinFenLei_KuCunPanDianBiao)
            <= 0)
            return QStringLiteral("no template");
        printtest::PreviewToPdf preview(file);
        print();
        return preview.written ? reporttest::squeezed(reporttest::pdfText(file)) : QString();
    }

    HuanJing* m_env = nullptr;
    QPointer<TKuCunPanDianDengJi> m_entry;
    QPointer<TKuCunPanDianChaXun> m_query;
};

void TestKuCunPanDian::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestKuCunPanDian::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->XiTongCanShu.DaYinYuLan = true;
    Glo_DangQianHuiHua->XiTongCanShu.TS_CHEXIAOPANDIAN = 3;
    // The fixture's goods-in documents are of 2024.
    Glo_DangQianHuiHua->XiTongCanShu.TS_CHEXIAORUKUDAN = 36500;
    QVERIFY(clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8));
    QVERIFY(clinictest::addItem(802, QStringLiteral("卫材"), QStringLiteral("医用纱布"), QStringLiteral("包"), 6, 3));
    QVERIFY(clinictest::addBatch(9001, 9101, 801, 10, QDate(2030, 6, 30)));
    QVERIFY(clinictest::addBatch(9001, 9102, 801, 5, QDate(2027, 1, 31)));
    QVERIFY(clinictest::addBatch(9002, 9103, 802, 4, QDate(2029, 3, 1), 3));
}

void TestKuCunPanDian::cleanup()
{
    for (QWidget* window : {static_cast<QWidget*>(m_entry), static_cast<QWidget*>(m_query)}) {
        if (window) {
            window->setAttribute(Qt::WA_DeleteOnClose, false);
            delete window;
        }
    }
    qiPaoWenBen();
    const QStringList broken = clinictest::afterCase();
    delete m_env;
    m_env = nullptr;
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

void TestKuCunPanDian::countedSheetSavedAndPrinted()
{
    open();
    {
        XiaoXi boxes(QMessageBox::Yes);
        w<QPushButton>("pushButton_PiLiangShengCheng")->click();
        QCOMPARE(boxes.texts, QStringList{RivaZedIre::T476_JiangYaoPiLiangShengCheng});
    }
    QCOMPARE(sheet(QStringLiteral("YINGKUILEIXING")),
             (QStringList{QStringLiteral("相符"), QStringLiteral("相符"), QStringLiteral("相符")}));

    // Taking a listed batch in again asks, then replaces its line.
    {
        XiaoXi boxes(QMessageBox::Yes);
        QCOMPARE(takeIn(9101, 8, QStringLiteral(" 损毁 ")), QString());
        QCOMPARE(boxes.texts, QStringList{RivaZedIre::T478_NiXuanZeDePanDian.arg(QStringLiteral("阿莫西林胶囊"))});
        QCOMPARE(takeIn(9103, 6), QString());
    }
    QCOMPARE(sheet(QStringLiteral("YINGKUISHULIANG")), (QStringList{QStringLiteral("-2"), QStringLiteral("0"),
                                                                     QStringLiteral("2")}));
    QCOMPARE(sheet(QStringLiteral("YINGKUIYUANYIN")).first(), QStringLiteral("损毁"));
    // The entry keeps the chosen batch; counted back to 1.
    QCOMPARE(w<QSpinBox>("spinBox_SL_ShiWu")->value(), 1);

    {
        XiaoXi boxes(QMessageBox::Yes);
        w<QPushButton>("pushButton_CunPan")->click();
        QCOMPARE(boxes.texts, (QStringList{RivaZedIre::T484_QueRenCunPanMaBen.arg(3).arg(1).arg(1).arg(1),
                                           RivaZedIre::T488_PanDianCunPanChengGong}));
    }
    const int number = m_entry->DangQianDanJuHao();
    QVERIFY(number > 0);
    QCOMPARE(remaining(9101), 8);
    QCOMPARE(remaining(9102), 5);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 802")).toInt(), 6);

    // Saved: the sheet takes no change and is not saved twice.
    const QString saved = RivaZedIre::T486_BenDanYiJingCunPan;
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(qiPaoWenBen(), saved);
    w<QPushButton>("pushButton_PiLiangShengCheng")->click();
    QCOMPARE(qiPaoWenBen(), saved);
    w<QPushButton>("pushButton_TiChuPinMu")->click();
    QCOMPARE(qiPaoWenBen(), saved);
    w<QPushButton>("pushButton_CunPan")->click();
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T483_BenDanYiJingCunPan);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_P1")).toInt(), 1);

    const QString text = printed([this] { w<QPushButton>("pushButton_DaYin")->click(); },
                                 m_env->filePath(QStringLiteral("pandian.pdf")));
    QVERIFY2(text.contains(QString::number(number)), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("阿莫西林胶囊")) && text.contains(QStringLiteral("医用纱布")), qPrintable(text));
}

void TestKuCunPanDian::bookMovedMeanwhileIsTold()
{
    open();
    {
        XiaoXi yes;
        w<QPushButton>("pushButton_PiLiangShengCheng")->click();
        QCOMPARE(takeIn(9101, 8), QString());
    }
    // Counted 8 of the 10 on the sheet; another desk then issues 3 of them.
    {
        clinictest::Desk other(dm()->LianJie().databaseName());
        QVERIFY(other.isConnected());
        int issued = -1;
        other.run([&](TFireBirdDataModule* d) {
            issued = rukuceshi::issueThroughModule(*Glo_DangQianHuiHua, 9101, 801, 3, QStringLiteral("西药"), d);
        });
        QVERIFY(issued > 0);
    }
    {
        XiaoXi boxes(QMessageBox::Yes);
        w<QPushButton>("pushButton_CunPan")->click();
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY2(boxes.texts[1].startsWith(RivaZedIre::T488_PanDianCunPanChengGong)
                     && boxes.texts[1].contains(QStringLiteral("阿莫西林胶囊")) && boxes.texts[1].contains(QStringLiteral("P9101"))
                     && boxes.texts[1].contains(QStringLiteral("10 → 7")),
                 qPrintable(boxes.texts[1]));
    }
    // The counted lot holds the count: the batch's 7 and a gain of 1.
    QCOMPARE(remaining(9101), 7);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 801")).toInt(), 13);
    QCOMPARE(sheet(QStringLiteral("SL_ZHANGMIAN")).first(), QStringLiteral("7"));
    QCOMPARE(sheet(QStringLiteral("YINGKUILEIXING")).first(), QStringLiteral("盘盈"));
}

void TestKuCunPanDian::takingInChecks()
{
    open();
    // Nothing chosen yet.
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T481_QingXianJianSuoYiGe);
    w<QPushButton>("pushButton_CaiJiZhuiSuMa")->click();
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T481_QingXianJianSuoYiGe);
    // Printing before saving.
    w<QPushButton>("pushButton_DaYin")->click();
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T482_PanDianDanXuYaoCun);

    // A book quantity above the counter's usual top is counted as it is.
    QVERIFY(clinictest::addBatch(9003, 9104, 802, 120000));
    QCOMPARE(takeIn(9104, 120000), QString());
    QCOMPARE(sheet(QStringLiteral("YINGKUILEIXING")), QStringList{QStringLiteral("相符")});

    // A batch gone between choosing and taking in is said so; no line added.
    JianShi<trukumingxixuanzedlg> chooser([](trukumingxixuanzedlg* d) {
        auto* view = d->findChild<QTableView*>(QStringLiteral("tableView_KuCunLieBiao"));
        Glo_DingWeiHang(view, QStringLiteral("RUKU_MINGXIJILUSN"), 9102, true);
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    w<QPushButton>("pushButton_XuanZeKuCunPiCi")->click();
    QTRY_COMPARE(chooser.count(), 1);
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_KC_R2 WHERE MINGXIJILUSN = 9102")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET KCSL = 10 WHERE MLSN = 801")));
    XiaoXi none;
    w<QPushButton>("pushButton_NaRuDengJi")->click();
    QVERIFY(qiPaoWenBen().contains(QStringLiteral("读不到")));
    QCOMPARE(sheet(QStringLiteral("MC")), QStringList{QStringLiteral("医用纱布")});
    QCOMPARE(none.texts, QStringList());
}

void TestKuCunPanDian::failedSaveSaysWhyAndStaysOpenToChange()
{
    open();
    QCOMPARE(takeIn(9101, 8), QString());
    QCOMPARE(takeIn(9103, 5), QString());
    // Another desk revokes batch 9101's receipt before the save.
    QVERIFY(dm()->JiuCuoRuKuMingXi(true, *Glo_DangQianHuiHua, 9001, 9101, true, {}, {}, {}, {}, {}, {}, QString()));
    {
        XiaoXi boxes(QMessageBox::Yes);
        w<QPushButton>("pushButton_CunPan")->click();
        QCOMPARE(boxes.texts.size(), 2);
        QVERIFY2(clinictest::nth(boxes.texts, -1).contains(QStringLiteral("阿莫西林胶囊"))
                     && clinictest::nth(boxes.texts, -1).contains(QStringLiteral("P9101")),
                 qPrintable(clinictest::nth(boxes.texts, -1)));
    }
    QCOMPARE(m_entry->DangQianDanJuHao(), -1);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_KC_P1")).toInt(), 0);
    QCOMPARE(remaining(9103), 4);
    // The sheet is still open to change: without the line it is saved.
    w<QTableView>("tableView_PanDianLieBiao")->selectRow(0);
    {
        XiaoXi yes(QMessageBox::Yes);
        w<QPushButton>("pushButton_TiChuPinMu")->click();
    }
    QCOMPARE(sheet(QStringLiteral("MC")), QStringList{QStringLiteral("医用纱布")});
    {
        XiaoXi boxes(QMessageBox::Yes);
        w<QPushButton>("pushButton_CunPan")->click();
        QCOMPARE(clinictest::nth(boxes.texts, -1), RivaZedIre::T488_PanDianCunPanChengGong);
    }
    QVERIFY(m_entry->DangQianDanJuHao() > 0);
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT KCSL FROM G_3MMX WHERE MLSN = 802")).toInt(), 5);
}

// The database server goes away under the sheet and does not come back to
// the program's try to connect again: "批量生成" says the connection is
// gone, never an internal statement.
void TestKuCunPanDian::lostConnectionIsSaidSo()
{
    const QString local = dm()->LianJie().databaseName();
    {
        clinictest::ServerModuleDatabase database;
        QVERIFY2(database.isConnected(), qPrintable(database.connectError()));
        clinictest::FirebirdServer& server = database.server();
        open();
        QVERIFY(server.stop(true));
        // Another read of the program met the loss first, and connecting
        // again failed.
        QVERIFY(!dm()->ChaXunDanZhi(QStringLiteral("SELECT COUNT(*) FROM G_KC_R2"), QStringLiteral("INTEGER")).isValid());
        QVERIFY(!dm()->ChongXinLianJie());
        {
            XiaoXi boxes(QMessageBox::Yes);
            w<QPushButton>("pushButton_PiLiangShengCheng")->click();
            QCOMPARE(boxes.texts, (QStringList{RivaZedIre::T476_JiangYaoPiLiangShengCheng,
                                               QStringLiteral("读取库存批次失败,盘点表没有生成\n\n")
                                                   + RivaZedIre::LianJieDuanKai}));
        }
        QCOMPARE(sheet(QStringLiteral("MC")), QStringList());
        m_entry->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_entry;
        dm()->GuanBiShuJuKu();
    }
    QString error;
    QVERIFY2(dm()->LianJieShuJuKu(false, local, QString(), 0, QStringLiteral("sysdba"), QString(),
                                  TFireBirdDataModule::MoRenLianJieXuanXiang, &error),
             qPrintable(error));
}

void TestKuCunPanDian::queryPrintsAndRevokes()
{
    const int number = savedSheet(0);
    QVERIFY(number > 0);
    openQuery();
    auto* view = q<QTableView>("tableView_ChaXunJieGuo");
    QCOMPARE(view->model()->rowCount(), 3);
    QCOMPARE(view->currentIndex().row(), 0);

    const QString text = printed([this] { q<QAction>("action_DaYinDanJu")->trigger(); },
                                 m_env->filePath(QStringLiteral("chaxun.pdf")));
    QVERIFY2(text.contains(QString::number(number)) && text.contains(QStringLiteral("医用纱布")), qPrintable(text));

    // The loss line: its 2 units go back into the counted batch.
    QVERIFY(selectLine(9101));
    {
        XiaoXi boxes(QMessageBox::Yes);
        q<QAction>("action_CheXiaoPanDianTiaoMu")->trigger();
        QCOMPARE(boxes.texts,
                 (QStringList{RivaZedIre::T523_QueRenCheXiaoGaiPan.arg(QStringLiteral("阿莫西林胶囊"),
                                                                      QStringLiteral("0.25g*24"), QStringLiteral("盒"),
                                                                      QStringLiteral("-2")),
                              RivaZedIre::T524_PanDianShuJuCheXiao}));
    }
    QCOMPARE(remaining(9101), 10);
    QCOMPARE(view->model()->rowCount(), 2);
    QCOMPARE(clinictest::afterCase(), QStringList());
    // No: nothing changes.
    QVERIFY(selectLine(9103));
    {
        XiaoXi boxes(QMessageBox::No);
        q<QAction>("action_CheXiaoPanDianTiaoMu")->trigger();
        QCOMPARE(boxes.texts.size(), 1);
    }
    QCOMPARE(view->model()->rowCount(), 2);
}

void TestKuCunPanDian::revocationRefusals_data()
{
    QTest::addColumn<int>("daysAgo");
    QTest::addColumn<uint>("limit");
    QTest::addColumn<bool>("withRight");
    QTest::addColumn<QString>("shown");
    QTest::newRow("no right") << 0 << 3u << false << QStringLiteral("你没有执行 < 库存盘点数据管护 >");
    QTest::newRow("limit 0") << 0 << 0u << true << RivaZedIre::T526_ZheZhangPanDianDanYi.arg(0);
    QTest::newRow("day before yesterday, limit 2") << 2 << 2u << true << RivaZedIre::T526_ZheZhangPanDianDanYi.arg(2);
    // Partly issued since: the gain's batch is not taken back, and the
    // operator is told why.
    QTest::newRow("gain issued since") << 0 << 3u << true
                                       << RivaZedIre::T525_PanDianShuJuCheXiao + QStringLiteral("\n\n")
                                              + QStringLiteral("盘盈补上账的批次已经出库 1 包,这条盘点记录不能撤销;"
                                                               "请先撤销用到它的出库单或收费单");
}

void TestKuCunPanDian::revocationRefusals()
{
    QFETCH(int, daysAgo);
    QFETCH(uint, limit);
    QFETCH(bool, withRight);
    QFETCH(QString, shown);
    QVERIFY(savedSheet(daysAgo) > 0);
    Glo_DangQianHuiHua->XiTongCanShu.TS_CHEXIAOPANDIAN = limit;
    Glo_DangQianHuiHua->XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    Glo_DangQianHuiHua->TianJiaQuanXian({10420, QStringLiteral("库存盘点数据管护"), withRight});
    const int gainBatch = clinictest::scalar(QStringLiteral("SELECT MAX(MINGXIJILUSN) FROM G_KC_R2 WHERE MLSN = 802")).toInt();
    if (shown.startsWith(RivaZedIre::T525_PanDianShuJuCheXiao))
        QVERIFY(rukuceshi::issueThroughModule(*Glo_DangQianHuiHua, gainBatch, 802, 1, QStringLiteral("卫材")) > 0);
    openQuery();
    QVERIFY(selectLine(9103));
    const QStringList before = clinictest::stockRows() + clinictest::rowsOf(QStringLiteral("SELECT * FROM G_KC_P2"));
    XiaoXi boxes(QMessageBox::Yes);
    q<QAction>("action_CheXiaoPanDianTiaoMu")->trigger();
    QVERIFY2(!boxes.texts.isEmpty() && clinictest::nth(boxes.texts, -1).startsWith(shown), qPrintable(boxes.texts.join('\n')));
    if (shown.startsWith(RivaZedIre::T525_PanDianShuJuCheXiao))
        QCOMPARE(clinictest::nth(boxes.texts, -1), shown);
    QCOMPARE(clinictest::stockRows() + clinictest::rowsOf(QStringLiteral("SELECT * FROM G_KC_P2")), before);
}

void TestKuCunPanDian::windowsFitTheScreen()
{
    // A batch of an item of long names, 99999 at 88888.888 on the books.
    QVERIFY(clinictest::addLongItem(803));
    QVERIFY(clinictest::addBatch(9003, 9104, 803, 99999, QDate(2030, 1, 1), 88888.888));
    clinictest::FitOptions filled;
    // The sheet lists that batch counted as none (the widest loss), and the
    // next line is typed with the widest figures and a long reason.
    filled.prepare = [this](QWidget* window) {
        m_entry = static_cast<TKuCunPanDianDengJi*>(window);
        if (!takeIn(9104, 0, QStringLiteral("受潮霉变,经质量负责人确认后销毁")).isEmpty())
            return false;
        window->findChild<QLineEdit*>(QStringLiteral("lineEdit_MC"))->setText(QStringLiteral("阿莫西林胶囊(0.25g)"));
        window->findChild<QLineEdit*>(QStringLiteral("lineEdit_SL_ZhangMianShuLiang"))->setText(QStringLiteral("120000"));
        window->findChild<QSpinBox*>(QStringLiteral("spinBox_SL_ShiWu"))->setMaximum(120000);
        window->findChild<QSpinBox*>(QStringLiteral("spinBox_SL_ShiWu"))->setValue(120000);
        window->findChild<QComboBox*>(QStringLiteral("comboBox_YingKuiYuanYin"))->setCurrentIndex(1);
        return true;
    };
    CLINIC_FIT_CHECK("TKuCunPanDianDengJi", [] { return new TKuCunPanDianDengJi(Glo_DangQianHuiHua, nullptr); }, filled);
    // A saved sheet of today, that batch's line among them.
    QVERIFY(savedSheet(0) > 0);
    CLINIC_FIT_CHECK("TKuCunPanDianChaXun", [] { return new TKuCunPanDianChaXun(Glo_DangQianHuiHua, nullptr); },
                     clinictest::FitOptions{[](QWidget* window) {
                         window->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_ZhiXing"))->click();
                         return true;
                     }});
}

QTEST_MAIN(TestKuCunPanDian)
#include "tst_kucunpandian.moc"
