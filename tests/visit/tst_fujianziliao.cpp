#include "PanelAnswers.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenJiuZhen_FuJianZiLiao.h"
#include "TShiPinCaiJi.h"
#include "TTuPianChaKan.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>

using namespace paneltest;
using shelltest::JianShi;
using shelltest::XiaoXi;

// The attachment panel: pictures imported and captured round trip byte for
// byte, saved files hold exactly the stored bytes (and a vanished attachment
// writes no file), summaries and deletions follow their rights, and the list
// lists newest first without ever reading picture bytes.
class TestFuJianZiLiao : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void importedFileRoundTrips();
    void importRefusesWhatIsNoPicture();
    void cameraPictureRoundTrips();
    void cancelledCameraStoresNothing();
    void saveAsOfVanishedAttachmentWritesNothing();
    void viewLargeOpensTheViewer();
    void actionsFollowRights_data();
    void actionsFollowRights();
    void summaryIsStoredAsTyped_data();
    void summaryIsStoredAsTyped();
    void fitsEveryScreen();

private:
    void openPanel(int patient = 4001);
    QTableView* list() const { return m_panel->findChild<QTableView*>(QStringLiteral("tableView_FuJianZiLiaoLieBiao")); }
    QAction* action(const char* name) const { return m_panel->findChild<QAction*>(QLatin1String(name)); }
    int currentSN() const { return Glo_DangQianJiLu(list()).value(QStringLiteral("LIUSHUISN")).toInt(); }
    void selectSN(int sn) { QVERIFY(Glo_DingWeiHang(list(), QStringLiteral("LIUSHUISN"), sn, true) >= 0); }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_env->filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
    static QByteArray stored(int sn)
    {
        return clinictest::scalar(QStringLiteral("SELECT FUJIANNEIRONG FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(sn)).toByteArray();
    }
    static int attach(int user, const QString& summary)
    {
        TDengLuHuiHua other;
        other.USERSN = user;
        return dm()->ZengJiaFuJian(other, 4001, encoded(quadrants(40, 30)), RivaZedIre::GuanLianLeiXing_WeiGuanLian,
                                   QStringLiteral("f"), summary);
    }
    static QStringList attachments()
    {
        return clinictest::rowsOf(QStringLiteral("SELECT LIUSHUISN, USERSN, ZHAIYAO, OCTET_LENGTH(FUJIANNEIRONG) "
                                                 "FROM G_FJ_A1 ORDER BY 1"));
    }
    // Save as, the name typed into the file dialog.
    void saveAs(const QString& path)
    {
        JianShi<QFileDialog> dialog([&](QFileDialog* d) {
            // The toolkit's own overwrite question is not the panel's.
            d->setOption(QFileDialog::DontConfirmOverwrite);
            shelltest::xuanZeWenJian(d, path);
        });
        action("action_fujiantupian_lingcunwei")->trigger();
        QCOMPARE(dialog.count(), 1);
    }

    shelltest::HuanJing* m_env = nullptr;
    QPointer<TMenZhenJiuZhen_FuJianZiLiao> m_panel;
};

void TestFuJianZiLiao::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestFuJianZiLiao::init()
{
    m_env = new shelltest::HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    QVERIFY(clinictest::addPatient(4001));
    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED) "
                                            "VALUES (2, '李四', 1, FALSE)")));
}

void TestFuJianZiLiao::cleanup()
{
    delete m_panel;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TTuPianChaKan*>(w))
            delete w;
    delete m_env;
}

void TestFuJianZiLiao::openPanel(int patient)
{
    m_panel = new TMenZhenJiuZhen_FuJianZiLiao;
    m_panel->SheZhiDengLuHuiHua(Glo_DangQianHuiHua);
    TBingRenDangAn record;
    record.AAC001 = patient;
    record.AAC003 = QStringLiteral("张三");
    m_panel->JiaZaiBingRenShuJu(record);
    m_panel->resize(900, 600);
    m_panel->show();
}

void TestFuJianZiLiao::importedFileRoundTrips()
{
    const int older = attach(2, QStringLiteral("旧的"));
    openPanel();
    // A PNG under a name with dots: accepted, stored unchanged under the name before the first dot.
    const QByteArray png = encoded(quadrants(64, 48));
    const QString path = writeFile(QStringLiteral("scan.2024.png"), png);
    {
        JianShi<QFileDialog> dialog([&](QFileDialog* d) { shelltest::xuanZeWenJian(d, path); });
        ShuRuDaAn summary({QStringLiteral("  胸片 复查  ")});
        action("action_fujiantupian_daorutupian")->trigger();
        QCOMPARE(summary.initials, QStringList{QStringLiteral("scan")});
        QCOMPARE(summary.prompts, QStringList{RivaZedIre::T119_ShuRuZhaiYaoXinXi});
    }
    const int sn = clinictest::scalar(QStringLiteral("SELECT MAX(LIUSHUISN) FROM G_FJ_A1")).toInt();
    QVERIFY(sn > older);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT USERSN, BINGRENSN, GUANLIANLEIXING, ZHAIYAO, GUANLIANDANJUHAO, "
                                               "YUANSHIWENJIANMING, BYTESIZE FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(sn)),
             QStringList{QStringLiteral("1|4001|未关联|胸片 复查|-1|scan|%1").arg(png.size())});
    QCOMPARE(stored(sn), png);

    // Newest first; the new row current, previewed and focused; no bytes in
    // the list, but the row's stamp, which a summary change is written back with.
    auto* model = qobject_cast<QSqlQueryModel*>(list()->model());
    QCOMPARE(model->record().count(), 11);
    QVERIFY(model->record().indexOf(QStringLiteral("R_LASTMODIFYTIME")) >= 0);
    QVERIFY(model->record().indexOf(QStringLiteral("FUJIANNEIRONG")) < 0);
    QCOMPARE(model->record(0).value(QStringLiteral("LIUSHUISN")).toInt(), sn);
    QCOMPARE(currentSN(), sn);
    QVERIFY(!m_panel->findChild<QLabel*>(QStringLiteral("label_FuJianZiLiao_DangQianTuPian"))->pixmap().isNull());
    QVERIFY(m_panel->findChild<QLabel*>(QStringLiteral("label_FuJianZiLiao_DangQianTuPianXinXi"))
                ->text()
                .endsWith(QStringLiteral("摘要信息: 胸片 复查")));

    // Saved as scan.jpeg: written to that name, exactly the stored bytes.
    XiaoXi boxes;
    saveAs(m_env->filePath(QStringLiteral("scan.jpeg")));
    QTRY_COMPARE(boxes.texts, QStringList{RivaZedIre::T046_CaoZuoChengGong});
    QCOMPARE(fileBytes(m_env->filePath(QStringLiteral("scan.jpeg"))), png);
    QVERIFY(!QFile::exists(m_env->filePath(QStringLiteral("scan.jpeg.jpg"))));
    // An existing file is replaced; a name ending in .Jpg is kept.
    const QString kept = writeFile(QStringLiteral("old.Jpg"), QByteArray(5000, 'x'));
    saveAs(kept);
    QTRY_COMPARE(boxes.texts.size(), 2);
    QCOMPARE(fileBytes(kept), png);
    // Any other name gets .jpg added.
    saveAs(m_env->filePath(QStringLiteral("plain.png")));
    QTRY_COMPARE(boxes.texts.size(), 3);
    QCOMPARE(fileBytes(m_env->filePath(QStringLiteral("plain.png.jpg"))), png);
}

void TestFuJianZiLiao::importRefusesWhatIsNoPicture()
{
    openPanel();
    const QString path = writeFile(QStringLiteral("notes.jpg"), "no picture here");
    XiaoXi boxes;
    ShuRuDaAn summary({QStringLiteral("x")});
    JianShi<QFileDialog> dialog([&](QFileDialog* d) { shelltest::xuanZeWenJian(d, path); });
    action("action_fujiantupian_daorutupian")->trigger();
    QTRY_COMPARE(boxes.texts, QStringList{RivaZedIre::T049_BuZhiChiDeTuPian});
    QVERIFY(summary.prompts.isEmpty());
    QVERIFY(attachments().isEmpty());
}

void TestFuJianZiLiao::cameraPictureRoundTrips()
{
    openPanel();
    // The camera dialog is handed a frame, as its capture does.
    const QImage frame = quadrants(80, 60);
    JianShi<TShiPinCaiJi> camera([&](TShiPinCaiJi* d) {
        QMetaObject::invokeMethod(d, "Cao_ZhuaQuTuPian", Q_ARG(int, 1), Q_ARG(QImage, frame));
    });
    ShuRuDaAn summary({QStringLiteral("  晨检  ")});
    action("action_fujiantupian_shexiangtoucaijitupian")->trigger();
    QCOMPARE(camera.count(), 1);
    QCOMPARE(summary.initials, QStringList{QString()});

    const int sn = currentSN();
    QVERIFY(sn > 0);
    const QByteArray bytes = stored(sn);
    QVERIFY(bytes.startsWith("\x89PNG"));
    QImage decoded;
    QVERIFY(decoded.loadFromData(bytes));
    QCOMPARE(decoded.convertToFormat(QImage::Format_RGB32), frame);
    const QStringList row = clinictest::rowsOf(
        QStringLiteral("SELECT ZHAIYAO, YUANSHIWENJIANMING, BYTESIZE FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(sn));
    QCOMPARE(row.size(), 1);
    const QStringList values = row.first().split(QLatin1Char('|'));
    QCOMPARE(values.at(0), QStringLiteral("  晨检  "));
    QVERIFY2(QRegularExpression(QStringLiteral("^摄像头_\\d{4}_\\d{2}_\\d{2}_\\d{2}_\\d{2}\\.JPG$")).match(values.at(1)).hasMatch(),
             qPrintable(values.at(1)));
    QCOMPARE(values.at(2).toInt(), bytes.size());

    // Saved to a file: the PNG bytes unchanged under a .jpg name.
    XiaoXi boxes;
    saveAs(m_env->filePath(QStringLiteral("camera")));
    QTRY_COMPARE(boxes.texts.size(), 1);
    QCOMPARE(fileBytes(m_env->filePath(QStringLiteral("camera.jpg"))), bytes);
}

void TestFuJianZiLiao::cancelledCameraStoresNothing()
{
    openPanel();
    JianShi<TShiPinCaiJi> camera([](TShiPinCaiJi* d) {
        d->findChild<QPushButton*>(QStringLiteral("pushButton_TuiChu"))->click();
    });
    ShuRuDaAn summary({QStringLiteral("x")});
    XiaoXi boxes;
    action("action_fujiantupian_shexiangtoucaijitupian")->trigger();
    QCOMPARE(camera.count(), 1);
    QVERIFY(summary.prompts.isEmpty());
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(attachments().isEmpty());
}

void TestFuJianZiLiao::saveAsOfVanishedAttachmentWritesNothing()
{
    const int sn = attach(1, QStringLiteral("将被删除"));
    openPanel();
    selectSN(sn);
    // Another desk deletes it meanwhile.
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(sn)));
    const QString target = writeFile(QStringLiteral("keep.jpg"), "earlier content");
    XiaoXi boxes;
    saveAs(target);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(clinictest::nth(boxes.texts, 0).contains(QStringLiteral("没有写入文件")), qPrintable(clinictest::nth(boxes.texts, 0)));
    QCOMPARE(fileBytes(target), QByteArray("earlier content"));
    saveAs(m_env->filePath(QStringLiteral("fresh.jpg")));
    QTRY_COMPARE(boxes.texts.size(), 2);
    QVERIFY(!QFile::exists(m_env->filePath(QStringLiteral("fresh.jpg"))));
}

void TestFuJianZiLiao::viewLargeOpensTheViewer()
{
    const int sn = attach(2, QStringLiteral("50% '片' %2"));
    openPanel();
    selectSN(sn);
    action("action_fujiantupian_chakandangqiantupian")->trigger();
    auto* viewer = shelltest::dingCengChuangKou<TTuPianChaKan>();
    QVERIFY(viewer);
    const QString caption = viewer->findChild<QLabel*>(QStringLiteral("label_MiaoShu"))->text();
    QVERIFY2(caption.contains(QStringLiteral("(尺寸:40 x 30,大小 ")) && caption.endsWith(QStringLiteral("摘要: 50% '片' %2")),
             qPrintable(caption));
    QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("label_TuPian"))->pixmap().size(), QSize(40, 30));
    QVERIFY(!viewer->findChild<QPushButton*>(QStringLiteral("pushButton_XiaYiZhang"))->isVisible());
}

// Each action by the rights held; a refusal names the right and changes nothing.
void TestFuJianZiLiao::actionsFollowRights_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("ownRow");
    QTest::addColumn<QList<int>>("granted");
    QTest::addColumn<QString>("message"); // the first box shown; empty: none
    QTest::addColumn<bool>("changed");

    const QString noRight = RivaZedIre::T032_NiMeiYouZhiXingDe;
    const QString del = QStringLiteral("action_fujiantupian_shanchu");
    const QString sum = QStringLiteral("action_fujiantupian_xiudingzhaoyaoxinxi");
    QTest::newRow("import without 10940") << QStringLiteral("action_fujiantupian_daorutupian") << true << QList<int>{10950, 10960}
                                          << noRight.arg(QStringLiteral("附件资料采集")) << false;
    QTest::newRow("camera without 10940") << QStringLiteral("action_fujiantupian_shexiangtoucaijitupian") << true
                                          << QList<int>{10950, 10960} << noRight.arg(QStringLiteral("附件资料采集")) << false;
    QTest::newRow("summary without 10940") << sum << true << QList<int>{10950, 10960}
                                           << noRight.arg(QStringLiteral("附件资料采集")) << false;
    QTest::newRow("summary of another's") << sum << false << QList<int>{10940}
                                          << RivaZedIre::T121_ZheShiDaoRuDeZi.arg(QStringLiteral("李四")) << false;
    QTest::newRow("summary of own") << sum << true << QList<int>{10940} << QString() << true;
    QTest::newRow("delete own with 10960 only") << del << true << QList<int>{10960}
                                                << noRight.arg(QStringLiteral("附件资料-删除本人采集")) << false;
    QTest::newRow("delete another's with 10950 only") << del << false << QList<int>{10950}
                                                      << noRight.arg(QStringLiteral("附件资料-删除他人采集")) << false;
    QTest::newRow("delete own with 10950") << del << true << QList<int>{10950} << QStringLiteral("确认要删除") << true;
    QTest::newRow("delete another's with 10960") << del << false << QList<int>{10960} << QStringLiteral("确认要删除") << true;
}

void TestFuJianZiLiao::actionsFollowRights()
{
    QFETCH(QString, action);
    QFETCH(bool, ownRow);
    QFETCH(QList<int>, granted);
    QFETCH(QString, message);
    QFETCH(bool, changed);
    const int sn = attach(ownRow ? 1 : 2, QStringLiteral("原摘要"));
    grant(Glo_DangQianHuiHua,
          {{10940, QStringLiteral("附件资料采集")}, {10950, QStringLiteral("附件资料-删除本人采集")},
           {10960, QStringLiteral("附件资料-删除他人采集")}},
          granted);
    openPanel();
    selectSN(sn);
    const QStringList before = attachments();

    XiaoXi boxes;
    ShuRuDaAn summary({QStringLiteral("新摘要")});
    JianShi<QFileDialog> files([](QFileDialog* d) { d->reject(); });
    JianShi<TShiPinCaiJi> camera([](TShiPinCaiJi* d) { d->reject(); });
    m_panel->findChild<QAction*>(action)->trigger();
    if (message.isEmpty())
        QVERIFY(boxes.texts.isEmpty());
    else
        QVERIFY2(!boxes.texts.isEmpty() && clinictest::nth(boxes.texts, 0).startsWith(message), qPrintable(boxes.texts.join('|')));
    QCOMPARE(attachments() != before, changed);
    if (!changed)
        QCOMPARE(files.count() + camera.count() + int(summary.prompts.size()), 0);

    // With no patient open, every action says so first.
    delete m_panel;
    m_panel = new TMenZhenJiuZhen_FuJianZiLiao;
    m_panel->SheZhiDengLuHuiHua(Glo_DangQianHuiHua);
    boxes.texts.clear();
    m_panel->findChild<QAction*>(action)->trigger();
    QCOMPARE(boxes.texts, QStringList{RivaZedIre::T098_DangQianMeiYouDaKai});
}

void TestFuJianZiLiao::summaryIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored"); // empty with a refusal
    for (const QString& text : {QStringLiteral("O'Brien's \"片\""), QStringLiteral("100% _ 下划_线"),
                                QStringLiteral("'; DELETE FROM G_FJ_A1; --"), QStringLiteral("%1 %2 \\ SELECT * FROM G_FJ_A1")})
        QTest::newRow(qPrintable(text)) << text << text;
    QTest::newRow("blanks around") << QStringLiteral("  肺部  ") << QStringLiteral("肺部");
    QTest::newRow("empty") << QString(" ") << QString();
    QTest::newRow("longer than the column") << QString(501, QChar(0x6458)) << QStringLiteral("(refused)");
}

void TestFuJianZiLiao::summaryIsStoredAsTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    const int own = attach(1, QStringLiteral("原摘要"));
    const int other = attach(2, QStringLiteral("别人的"));
    openPanel();
    selectSN(own);
    XiaoXi boxes;
    ShuRuDaAn summary({typed});
    action("action_fujiantupian_xiudingzhaoyaoxinxi")->trigger();
    QCOMPARE(summary.initials, QStringList{QStringLiteral("原摘要")});
    const QString now = clinictest::scalar(QStringLiteral("SELECT ZHAIYAO FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(own)).toString();
    if (stored == QLatin1String("(refused)")) {
        QCOMPARE(now, QStringLiteral("原摘要"));
        QVERIFY2(!boxes.texts.isEmpty() && clinictest::nth(boxes.texts, 0).contains(QStringLiteral("500")), qPrintable(boxes.texts.join('|')));
    } else {
        QCOMPARE(now, stored);
        QVERIFY(boxes.texts.isEmpty());
        // Reloaded with no row current.
        QCOMPARE(currentSN(), 0);
    }
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT ZHAIYAO FROM G_FJ_A1 WHERE LIUSHUISN = %1").arg(other)).toString(),
             QStringLiteral("别人的"));
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_FJ_A1")).toInt(), 2);
}

void TestFuJianZiLiao::fitsEveryScreen()
{
    attach(1, QStringLiteral("胸片复查"));
    CLINIC_FIT_CHECK("TMenZhenJiuZhen_FuJianZiLiao", [] {
        auto* panel = new TMenZhenJiuZhen_FuJianZiLiao;
        panel->SheZhiDengLuHuiHua(Glo_DangQianHuiHua);
        TBingRenDangAn record;
        record.AAC001 = 4001;
        panel->JiaZaiBingRenShuJu(record);
        return panel;
    });
}

QTEST_MAIN(TestFuJianZiLiao)
#include "tst_fujianziliao.moc"
