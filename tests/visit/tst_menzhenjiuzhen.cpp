#include "shell/ShellTest.h"
#include "support/FitCheck.h"
#include "support/Fixtures.h"

#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuanHuan.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenJiuZhen_GeRenZhangWu.h"
#include "TMenZhenJiuZhen_JiaTingDangAn.h"
#include "TMenZhenJiuZhen_JieGuaHaoDan.h"
#include "TMenZhenJiuZhen_YiZhu.h"
#include "TShiPinCaiJi.h"
#include "TTuPianChaKan.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QBuffer>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPair>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <tuple>

using namespace shelltest;

// The visit window: the patient list and its search, opening a patient,
// the archive form's save and new archive, the photo, the queue handing a
// patient to the window, and the main window's ways in.
class TestMenZhenJiuZhen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void searchBindsItsText_data();
    void searchBindsItsText();
    void openingShowsThePatient();
    void secondWindowKeepsItsPatient();
    void openingAnotherPatientAsksFirst();
    void saveIsOneTransaction();
    void saveChangesTheMembership_data();
    void saveChangesTheMembership();
    void unreadMemberTypesLeaveTheMembership();
    void saveRefusalsSayWhy();
    void newArchiveStartsFromTheName();
    void photoRoundTrip();
    void photoCaptionGivesTheSize_data();
    void photoCaptionGivesTheSize();
    void queueTakesThePatientIntoTheWindow();
    void menuActionAndRecentPatients();
    void fitsEveryScreen();

private:
    TMenZhenJiuZhen* open(int patient);
    template <class T>
    T* find(const char* name) const
    {
        T* w = m_window->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    void typeInto(const char* edit, const QString& text)
    {
        auto* e = find<QLineEdit>(edit);
        e->setText(text);
        emit e->textEdited(text);
    }
    QStringList save(QMessageBox::StandardButton answer = QMessageBox::Yes)
    {
        XiaoXi boxes(answer);
        find<QPushButton>("pushButton_BingRenCunPan")->click();
        return boxes.texts;
    }
    QStringList listed();
    void importPhoto(const QString& path)
    {
        JianShi<QFileDialog> dialog([path](QFileDialog* d) { xuanZeWenJian(d, path); });
        find<QAction>("action_TouXiang_DaoRu")->trigger();
    }
    QString picture(const QString& name, qint64 size = 0);

    std::unique_ptr<HuanJing> m_env;
    // The rows of the search table only read (each checks it): they share one
    // database and fixture, each with a window of its own, until a row fails.
    QByteArray m_sharedFor;
    QPointer<TMenZhenJiuZhen> m_window;
};

void TestMenZhenJiuZhen::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestMenZhenJiuZhen::init()
{
    if (m_env && m_sharedFor == QTest::currentTestFunction())
        return;
    cleanupTestCase();
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->DEPTSN = 1;
    const QStringList rows{
        QStringLiteral("INSERT INTO G_JCXXB_A3C1 (HUIYUANLEIXINGHAO, SHIYONGBIAOZHI, HUIYUANLEIXINGMINGCHENG, "
                       "SHOUFEIBILI) VALUES ('01', TRUE, '金卡', 90)"),
        QStringLiteral("INSERT INTO G_JCXXB_A3C1 (HUIYUANLEIXINGHAO, SHIYONGBIAOZHI, HUIYUANLEIXINGMINGCHENG, "
                       "SHOUFEIBILI) VALUES ('02', TRUE, '银卡', 95)"),
        QStringLiteral("INSERT INTO G_JCXXB_A3C1 (HUIYUANLEIXINGHAO, SHIYONGBIAOZHI, HUIYUANLEIXINGMINGCHENG, "
                       "SHOUFEIBILI) VALUES ('09', FALSE, '旧卡', 100)"),
        // Patient, search code, phone, member card, custom codes, health, last visit.
        QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, LXDZ_TXDZ, LXDZ_HJDZ, LXDH, JSM, "
                       "CARD_HYK, BM1, BM2, PROFESSIONAL, MINZU, TIZHONG, SHENGAO, ABOXUEXING, JIANKANGWENTI, "
                       "ISLOCKED, JIATINGSN, ZUIJINJIUZHENSHIJIAN) VALUES (1001, '110101198005061234', '张三', '男', "
                       "'1980-05-06 00:00:00', '示范路1号', '老家村', '13800001111', 'ZS', NULL, NULL, NULL, '宇航员', "
                       "'汉族', 70.5, 175, 'A型', '痛风', FALSE, -1, '2024-05-01 10:15:00')"),
        QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, CARD_HYK, ISLOCKED, ZUIJINJIUZHENSHIJIAN) "
                       "VALUES (1002, '李四', '女', 'LS', 'VIP-888', FALSE, '2024-06-01 09:00:00')"),
        QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED, ZUIJINJIUZHENSHIJIAN) "
                       "VALUES (1003, '王五', '男', 'WW', TRUE, '2024-07-01 09:00:00')"),
        QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED, ZUIJINJIUZHENSHIJIAN) "
                       "VALUES (1004, 'O''Brien', '男', 'obrien', FALSE, '2024-04-01 09:00:00')"),
        QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, BM1, ISLOCKED, ZUIJINJIUZHENSHIJIAN) "
                       "VALUES (1005, '50%折扣', '女', '50ZK', 'X_1', FALSE, '2024-03-01 09:00:00')"),
        QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, JSM, BM2, JIANKANGWENTI, ISLOCKED, "
                       "ZUIJINJIUZHENSHIJIAN) VALUES (1006, '110101199003071234', 'DROP TABLE G_JCXXB', '男', 'DTG', "
                       "'SECRET', '高血压', FALSE, '2024-02-01 09:00:00')"),
        QStringLiteral("INSERT INTO G_JCXXB_A1 (AAC001, TOUXIANG) SELECT AAC001, NULL FROM G_JCXXB"),
        QStringLiteral("INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, DANGQIANJIFEN, "
                       "DANGQIANJIFENKAISHISHIJIAN, SHANGCILEIJIJIFEN, DENGJISHIJIAN, DENGJIRENSN) "
                       "VALUES (1001, TRUE, '09', 5, '2024-01-01 00:00:00', 0, '2024-01-01 00:00:00', 1)"),
    };
    for (const QString& sql : rows)
        QVERIFY2(clinictest::exec(sql), qPrintable(sql));
}

void TestMenZhenJiuZhen::cleanup()
{
    delete m_window;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TTuPianChaKan*>(w) || qobject_cast<TMenZhenJiuZhen*>(w))
            delete w;
    }
    if (QByteArray(QTest::currentTestFunction()) == "searchBindsItsText" && !QTest::currentTestFailed()) {
        m_sharedFor = QTest::currentTestFunction();
        return;
    }
    cleanupTestCase();
}

void TestMenZhenJiuZhen::cleanupTestCase()
{
    m_env.reset();
    m_sharedFor.clear();
}

TMenZhenJiuZhen* TestMenZhenJiuZhen::open(int patient)
{
    m_window = new TMenZhenJiuZhen(Glo_DangQianHuiHua, patient, nullptr);
    m_window->show();
    if (patient > 0)
        QTest::qWaitFor([this, patient] { return m_window->DangQianBingRen().AAC001.toInt() == patient; }, 30000);
    return m_window;
}

QStringList TestMenZhenJiuZhen::listed()
{
    auto* model = qobject_cast<QSqlQueryModel*>(find<QTableView>("tableView_BingRenLieBiao")->model());
    while (model->canFetchMore())
        model->fetchMore();
    QStringList values;
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->record(row).value(QStringLiteral("AAC001")).toString();
    return values;
}

QString TestMenZhenJiuZhen::picture(const QString& name, qint64 size)
{
    QImage image(30, 40, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    buffer.close();
    // The decoder stops at the picture's end: padding sets the file size.
    if (size > bytes.size())
        bytes.append(QByteArray(size - bytes.size(), '\0'));
    const QString path = m_env->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(bytes);
    return path;
}

void TestMenZhenJiuZhen::searchBindsItsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("patients");
    const QStringList everyone{"1002", "1001", "1004", "1005", "1006"};
    QTest::newRow("empty: all unlocked, most recent first") << "" << everyone;
    QTest::newRow("blanks") << "   " << everyone;
    // SQL words are searched for as typed, never dropped.
    QTest::newRow("only an SQL word") << "select" << QStringList();
    QTest::newRow("doubled SQL word") << "SELECTSELECT" << QStringList();
    QTest::newRow("name") << "张" << QStringList{"1001"};
    QTest::newRow("quote in a name") << "o'b" << QStringList{"1004"};
    QTest::newRow("search code in any case") << "obr" << QStringList{"1004"};
    QTest::newRow("percent taken literally") << "%" << QStringList{"1005"};
    QTest::newRow("underscore taken literally") << "_" << QStringList({"1005", "1006"});
    QTest::newRow("a name of SQL words") << "drop table g_jcxxb" << QStringList{"1006"};
    QTest::newRow("SQL words kept in the text") << "drop 高血压" << QStringList();
    QTest::newRow("statement break") << "'; DELETE FROM G_JCXXB; --" << QStringList();
    QTest::newRow("phone digits") << "1380000" << QStringList{"1001"};
    QTest::newRow("member card") << "888" << QStringList{"1002"};
    QTest::newRow("health problem") << "高血压" << QStringList{"1006"};
    QTest::newRow("identity number is not searched") << "1101011990" << QStringList();
    QTest::newRow("custom code 2 is not searched") << "SECRET" << QStringList();
    QTest::newRow("locked archive never listed") << "王五" << QStringList();
    QTest::newRow("longest text") << QString(50, QLatin1Char('x')) << QStringList();
}

void TestMenZhenJiuZhen::searchBindsItsText()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, patients);
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_JCXXB"), QStringLiteral("G_JCXXB_A3")});
    open(-1);
    QCOMPARE(listed(), QStringList({"1002", "1001", "1004", "1005", "1006"}));
    typeInto("lineEdit_JianSuoBingRen", typed);
    QCOMPARE(listed(), patients);
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_JCXXB"), QStringLiteral("G_JCXXB_A3")}), before);
}

void TestMenZhenJiuZhen::openingShowsThePatient()
{
    open(-1);
    // Empty: the list in front, no patient, nothing to show.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("门诊就诊处理"));
    QCOMPARE(find<QTabWidget>("tabWidget_BingRenLieBiao")->currentIndex(), 1);
    QCOMPARE(find<QComboBox>("comboBox_PD_XingBie")->currentText(), QStringLiteral("男"));
    QCOMPARE(find<QComboBox>("comboBox_PD_HuiYuanLeiXing")->count(), 0);
    QCOMPARE(find<QLabel>("label_NianLing")->text(), QStringLiteral("年龄"));
    find<QPushButton>("pushButton_JiaTingDangAn")->click();
    QVERIFY(!m_window->JiaTingDangAnMianBan());

    // A double-click opens the row's patient.
    auto* list = find<QTableView>("tableView_BingRenLieBiao");
    const int row = Glo_DingWeiHang(list, QStringLiteral("AAC001"), 1001, true);
    QVERIFY(row >= 0);
    emit list->doubleClicked(list->model()->index(row, 0));
    QTRY_COMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1001);

    QCOMPARE(m_window->windowTitle(),
             QStringLiteral("张三(男)") + Glo_NianLingWenBen(QDate(1980, 5, 6)));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("张三"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_ChuShengRiQi")->text(), QStringLiteral("19800506"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_LianXiDianHua")->text(), QStringLiteral("13800001111"));
    // A stored text that is not in the list shows as typed.
    QCOMPARE(find<QComboBox>("comboBox_PD_ZhiYe")->currentText(), QStringLiteral("宇航员"));
    QCOMPARE(find<QDoubleSpinBox>("doubleSpinBox_TiZhong")->value(), 70.5);
    QCOMPARE(find<QSpinBox>("spinBox_ShenGao")->value(), 175);
    // A member type no longer in use is still listed and chosen.
    auto* member = find<QComboBox>("comboBox_PD_HuiYuanLeiXing");
    const int inUse = clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB_A3C1 WHERE SHIYONGBIAOZHI")).toInt();
    QCOMPARE(member->count(), 1 + inUse + 1);
    QCOMPARE(member->currentText(), QStringLiteral("旧卡"));
    QCOMPARE(member->property("_kwz_dynamicproperty1").toString(), QStringLiteral("09"));
    auto* photo = find<QLabel>("label_ZhaoPian");
    QVERIFY(!photo->property("_kwz_dynamicproperty1").isValid());
    QCOMPARE(photo->property("_kwz_dynamicproperty2").toBool(), false);
    QCOMPARE(find<QTabWidget>("tabWidget_BingRenLieBiao")->currentIndex(), 0);
    QCOMPARE(find<QTabWidget>("tabWidget")->currentIndex(), 0);
    QVERIFY(m_window->JiaTingDangAnMianBan() && m_window->JiaTingDangAnMianBan()->isHidden());
    // The family panel toggles under its button.
    QVERIFY(find<QPushButton>("pushButton_JiaTingDangAn")->isVisible());
    find<QPushButton>("pushButton_JiaTingDangAn")->click();
    QVERIFY(m_window->JiaTingDangAnMianBan()->isVisible());
    find<QPushButton>("pushButton_JiaTingDangAn")->click();
    QVERIFY(m_window->JiaTingDangAnMianBan()->isHidden());

    // A number without an archive changes nothing.
    emit m_window->XinHao_DaKaiZhiDingBingAn(9999);
    QTest::qWait(50);
    QCOMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1001);
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("张三"));

    // Two openings in a row: both shown in turn, the second stays; a sealed
    // archive opens too; a sex that matches no item leaves the selection.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_JCXXB SET XB = '' WHERE AAC001 = 1003")));
    find<QComboBox>("comboBox_PD_XingBie")->setCurrentIndex(1);
    emit m_window->XinHao_DaKaiZhiDingBingAn(1002);
    emit m_window->XinHao_DaKaiZhiDingBingAn(1003);
    QTRY_COMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1003);
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("王五"));
    QCOMPARE(find<QComboBox>("comboBox_PD_XingBie")->currentText(), QStringLiteral("女"));
    QVERIFY(find<QLineEdit>("lineEdit_PD_ChuShengRiQi")->text().isEmpty());
    QCOMPARE(member->currentText(), QStringLiteral("(非会员)"));
    QCOMPARE(member->count(), 1 + inUse);
}

void TestMenZhenJiuZhen::secondWindowKeepsItsPatient()
{
    open(1001);
    QPointer<TMenZhenJiuZhen> second = new TMenZhenJiuZhen(Glo_DangQianHuiHua, 1002, nullptr);
    second->show();
    QTRY_COMPARE(second->DangQianBingRen().AAC001.toInt(), 1002);
    const QString title = second->windowTitle();

    // Changes of the first patient's logs and orders, and another patient
    // opened in the first window, leave the second window alone.
    Glo_XinHaoWeiTuo* relay = Glo_XinHaoWeiTuo::ShiLi();
    emit relay->XinHao_MenZhenRiZhi_CunPan(1001, 1);
    emit relay->XinHao_YiZhu_CunPan(1001, 1);
    emit relay->XinHao_YiZhu_XiuGai(1001, 1);
    emit m_window->XinHao_DaKaiZhiDingBingAn(1004);
    QTRY_COMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1004);
    QCOMPARE(second->DangQianBingRen().AAC001.toInt(), 1002);
    QCOMPARE(second->windowTitle(), title);
    QCOMPARE(second->findChild<QLineEdit*>(QStringLiteral("lineEdit_PD_XingMing"))->text(), QStringLiteral("李四"));
    delete second;
}

void TestMenZhenJiuZhen::openingAnotherPatientAsksFirst()
{
    open(1001);
    const QString title = m_window->windowTitle();
    typeInto("lineEdit_PD_XingMing", QStringLiteral("张三丰"));
    QVERIFY(m_window->YouWeiBaoCunXiuGai());
    const QString question = QStringLiteral("“%1”里有尚未保存的修改,打开病人“李四”前要保存吗?").arg(title);

    // Cancel keeps the typing and the patient.
    {
        XiaoXi cancel(QMessageBox::Cancel);
        emit m_window->XinHao_DaKaiZhiDingBingAn(1002);
        QTRY_COMPARE(cancel.texts, QStringList{question});
    }
    QCOMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1001);
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("张三丰"));
    QVERIFY(m_window->YouWeiBaoCunXiuGai());

    // Save stores the typing, then the other patient is shown.
    {
        XiaoXi save(QMessageBox::Save);
        emit m_window->XinHao_DaKaiZhiDingBingAn(1002);
        QTRY_COMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1002);
        QCOMPARE(save.texts, QStringList{question});
    }
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT AAC003 FROM G_JCXXB WHERE AAC001 = 1001")).toString(),
             QStringLiteral("张三丰"));
    QVERIFY(!m_window->YouWeiBaoCunXiuGai());

    // Discard drops it: nothing stored.
    typeInto("lineEdit_PD_XingMing", QStringLiteral("李四四"));
    {
        XiaoXi discard(QMessageBox::Discard);
        emit m_window->XinHao_DaKaiZhiDingBingAn(1001);
        QTRY_COMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1001);
        QCOMPARE(discard.texts.size(), 1);
    }
    QCOMPARE(clinictest::scalar(QStringLiteral("SELECT AAC003 FROM G_JCXXB WHERE AAC001 = 1002")).toString(),
             QStringLiteral("李四"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("张三丰"));

    // Nothing typed: no question.
    {
        XiaoXi none;
        emit m_window->XinHao_DaKaiZhiDingBingAn(1002);
        QTRY_COMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1002);
        QCOMPARE(none.texts, QStringList());
    }
}

void TestMenZhenJiuZhen::saveIsOneTransaction()
{
    open(1001);
    const QString lastVisit = clinictest::rowsText(
        QStringLiteral("SELECT ZUIJINJIUZHENSHIJIAN FROM G_JCXXB WHERE AAC001 = 1001"));
    typeInto("lineEdit_PD_XingMing", QStringLiteral("张三丰"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_JianSuoMa")->text(), QStringLiteral("ZSF"));
    typeInto("lineEdit_PD_ChuShengRiQi", QStringLiteral("19790102"));
    find<QComboBox>("comboBox_PD_MinZu")->setCurrentText(QStringLiteral("回族"));
    auto* member = find<QComboBox>("comboBox_PD_HuiYuanLeiXing");
    member->setCurrentIndex(member->findData(QStringLiteral("01")));
    const QString jpeg = picture(QStringLiteral("photo.jpg"));
    importPhoto(jpeg);
    QVERIFY(find<QLabel>("label_ZhaoPian")->property("_kwz_dynamicproperty2").toBool());

    // The membership fails (its type went meanwhile): nothing is written,
    // neither the archive nor the photo, and the operator is told why.
    const QStringList tables{QStringLiteral("G_JCXXB"), QStringLiteral("G_JCXXB_A1"), QStringLiteral("G_JCXXB_A3")};
    const QStringList before = clinictest::tablesOf(tables);
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB_A3C1 WHERE HUIYUANLEIXINGHAO = '01'")));
    const QStringList boxes = save();
    QCOMPARE(boxes, QStringList{RivaZedIre::T047_CaoZuoShiBai + QStringLiteral("\n会员类型不存在: 01")});
    QCOMPARE(clinictest::tablesOf(tables), before);
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("张三丰"));

    QVERIFY(clinictest::exec(QStringLiteral("INSERT INTO G_JCXXB_A3C1 (HUIYUANLEIXINGHAO, SHIYONGBIAOZHI, "
                                            "HUIYUANLEIXINGMINGCHENG, SHOUFEIBILI) VALUES ('01', TRUE, '金卡', 90)")));
    QVERIFY(save().isEmpty());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT AAC003, JSM, EXTRACT(YEAR FROM CSRQ), EXTRACT(MONTH FROM CSRQ), "
                                               "EXTRACT(DAY FROM CSRQ), MINZU, LXDZ_HJDZ, ABOXUEXING FROM G_JCXXB "
                                               "WHERE AAC001 = 1001")),
             QStringList{QStringLiteral("张三丰|ZSF|1979|1|2|回族|老家村|A型")});
    // An edit is no visit.
    QCOMPARE(clinictest::rowsText(QStringLiteral("SELECT ZUIJINJIUZHENSHIJIAN FROM G_JCXXB WHERE AAC001 = 1001")),
             lastVisit);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT HUIYUANLEIXINGHAO, HUIYUANZHUANGTAI FROM G_JCXXB_A3 "
                                               "WHERE AAC001 = 1001")),
             QStringList{QStringLiteral("01|true")});
    QFile file(jpeg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(dm()->DuQuBingRenTouXiang(*Glo_DangQianHuiHua, 1001), file.readAll());
    // Shown again as stored, with what the form has no field for.
    QCOMPARE(m_window->DangQianBingRen().LXDZ_HJDZ.toString(), QStringLiteral("老家村"));
    QCOMPARE(find<QLabel>("label_ZhaoPian")->property("_kwz_dynamicproperty2").toBool(), false);
    QCOMPARE(m_window->windowTitle().left(6), QStringLiteral("张三丰(男)"));
}

void TestMenZhenJiuZhen::saveChangesTheMembership_data()
{
    QTest::addColumn<int>("patient");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("membership");
    QTest::newRow("unchanged") << 1001 << "09" << QStringList{"09|true|5"};
    QTest::newRow("to none: stopped") << 1001 << "(非会员)" << QStringList{"09|false|0"};
    QTest::newRow("to another type") << 1001 << "02" << QStringList{"02|true|5"};
    QTest::newRow("none to a type: started") << 1002 << "01" << QStringList{"01|true|0"};
}

void TestMenZhenJiuZhen::saveChangesTheMembership()
{
    QFETCH(int, patient);
    QFETCH(QString, chosen);
    QFETCH(QStringList, membership);
    open(patient);
    auto* member = find<QComboBox>("comboBox_PD_HuiYuanLeiXing");
    member->setCurrentIndex(member->findData(chosen));
    QVERIFY(member->currentIndex() >= 0);
    QVERIFY(save().isEmpty());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT HUIYUANLEIXINGHAO, HUIYUANZHUANGTAI, DANGQIANJIFEN FROM "
                                               "G_JCXXB_A3 WHERE AAC001 = %1")
                                    .arg(patient)),
             membership);
    QCOMPARE(member->currentData().toString(), chosen);
    QCOMPARE(member->property("_kwz_dynamicproperty1").toString(), chosen);
}

// The member types could not be read (a column their list needs renamed):
// the form shows none, and saving the archive leaves the membership as it is.
void TestMenZhenJiuZhen::unreadMemberTypesLeaveTheMembership()
{
    QVERIFY(clinictest::exec(
        QStringLiteral("ALTER TABLE G_JCXXB_A3C1 ALTER COLUMN SHIYONGBIAOZHI TO SHIYONGBIAOZHI_ALT")));
    open(1001);
    typeInto("lineEdit_PD_LianXiDianHua", QStringLiteral("13800002222"));
    QVERIFY(save().isEmpty());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LXDH FROM G_JCXXB WHERE AAC001 = 1001")),
             QStringList{QStringLiteral("13800002222")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT HUIYUANLEIXINGHAO, HUIYUANZHUANGTAI, DANGQIANJIFEN FROM "
                                               "G_JCXXB_A3 WHERE AAC001 = 1001")),
             QStringList{QStringLiteral("09|true|5")});
}

void TestMenZhenJiuZhen::saveRefusalsSayWhy()
{
    open(-1);
    QCOMPARE(save(), QStringList{RivaZedIre::T098_DangQianMeiYouDaKai});
    {
        XiaoXi boxes;
        find<QAction>("action_TouXiang_DaoRu")->trigger();
        find<QAction>("action_TouXiang_PaiZhao")->trigger();
        find<QAction>("action_TouXiang_QingChu")->trigger();
        QCOMPARE(boxes.texts, QStringList(3, RivaZedIre::T098_DangQianMeiYouDaKai));
    }

    emit m_window->XinHao_DaKaiZhiDingBingAn(1001);
    QTRY_COMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1001);
    const QStringList before = clinictest::tablesOf({QStringLiteral("G_JCXXB")});
    typeInto("lineEdit_PD_XingMing", QStringLiteral("  "));
    QVERIFY(save().isEmpty());
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T099_BiXuShuRuBingRen);
    typeInto("lineEdit_PD_XingMing", QStringLiteral("张三"));
    // An incomplete birth date is refused, never replaced by today.
    typeInto("lineEdit_PD_ChuShengRiQi", QStringLiteral("2023"));
    QCOMPARE(find<QLabel>("label_NianLing")->text(), RivaZedIre::T004_ChuShengRiQiCuoWu);
    QVERIFY(save().isEmpty());
    QCOMPARE(qiPaoWenBen(), RivaZedIre::T004_ChuShengRiQiCuoWu);
    QCOMPARE(clinictest::tablesOf({QStringLiteral("G_JCXXB")}), before);
    // An emptied one is stored as none.
    typeInto("lineEdit_PD_ChuShengRiQi", QString());
    QVERIFY(save().isEmpty());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT CSRQ FROM G_JCXXB WHERE AAC001 = 1001")),
             QStringList{QStringLiteral("NULL")});

    // Changed at another desk after it was opened: refused, the other desk's
    // change kept; opened again, the save goes.
    {
        clinictest::Desk other(dm()->LianJie().databaseName());
        QVERIFY(other.isConnected());
        bool changed = false;
        other.run([&](TFireBirdDataModule* module) {
            TBingRenDangAn theirs = module->DuQuBingRenDangAn(1001);
            theirs.AllergyDrug = QStringLiteral("青霉素");
            changed = module->XiuGaiBingRenJiChuXinXi(theirs, *Glo_DangQianHuiHua);
        });
        QVERIFY(changed);
    }
    typeInto("lineEdit_PD_LianXiDianHua", QStringLiteral("13900000000"));
    QCOMPARE(save(), QStringList{RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n')
                                 + TFireBirdDataModule::BingFaChongTuWenBen()});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT ALLERGYDRUG FROM G_JCXXB WHERE AAC001 = 1001")),
             QStringList{QStringLiteral("青霉素")});
    {
        // The refused typing is still there: dropped on the question.
        XiaoXi discard(QMessageBox::Discard);
        emit m_window->XinHao_DaKaiZhiDingBingAn(1001);
        QTRY_COMPARE(find<QComboBox>("comboBox_PD_GuoMinYaoWu")->currentText(), QStringLiteral("青霉素"));
        QCOMPARE(discard.texts.size(), 1);
    }
    typeInto("lineEdit_PD_LianXiDianHua", QStringLiteral("13900000000"));
    QVERIFY(save().isEmpty());
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT LXDH, ALLERGYDRUG FROM G_JCXXB WHERE AAC001 = 1001")),
             QStringList{QStringLiteral("13900000000|青霉素")});

    // The archive removed meanwhile: said so, not written anew.
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB_A3 WHERE AAC001 = 1001")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB_A1 WHERE AAC001 = 1001")));
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB WHERE AAC001 = 1001")));
    QCOMPARE(save(), QStringList{RivaZedIre::T047_CaoZuoShiBai
                                 + QStringLiteral("\n该病人档案已不存在,可能已被删除,请重新调档")});
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT COUNT(*) FROM G_JCXXB WHERE AAC001 = 1001")),
             QStringList{QStringLiteral("0")});
}

void TestMenZhenJiuZhen::newArchiveStartsFromTheName()
{
    open(-1);
    typeInto("lineEdit_JianSuoBingRen", QStringLiteral(" 王小明 "));
    auto create = [this](const QString& answer, QStringList* boxes, QString* proposed) {
        XiaoXi messages;
        JianShi<QInputDialog> prompt([answer, proposed](QInputDialog* d) {
            *proposed = d->textValue();
            if (answer.isNull()) {
                d->reject();
            } else {
                d->setTextValue(answer);
                d->accept();
            }
        });
        find<QPushButton>("pushButton_XinBingRenJianDang")->click();
        *boxes = messages.texts;
    };
    const QString count = QStringLiteral("SELECT COUNT(*) FROM G_JCXXB");
    const QStringList before = clinictest::rowsOf(count);
    QStringList boxes;
    QString proposed;
    create(QString(), &boxes, &proposed);
    QCOMPARE(proposed, QStringLiteral("王小明"));
    QVERIFY(boxes.isEmpty());
    create(QStringLiteral("   "), &boxes, &proposed);
    QCOMPARE(boxes, QStringList{RivaZedIre::T097_XinBingRenBiXuShu});
    QCOMPARE(clinictest::rowsOf(count), before);

    create(QStringLiteral(" 王小明 "), &boxes, &proposed);
    QVERIFY(boxes.isEmpty());
    const int patient = m_window->DangQianBingRen().AAC001.toInt();
    QVERIFY(patient > 0);
    // Male, no birth date until the form gives one, a photo row, no visit counted twice.
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT A.AAC003, A.XB, A.CSRQ, A.JSM, A.ISLOCKED, "
                                               "(SELECT COUNT(*) FROM G_JCXXB_A1 B WHERE B.AAC001 = A.AAC001) "
                                               "FROM G_JCXXB A WHERE A.AAC001 = %1")
                                    .arg(patient)),
             QStringList{QStringLiteral("王小明|男|NULL|WXM|false|1")});
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("王小明"));
    QVERIFY(find<QLineEdit>("lineEdit_PD_ChuShengRiQi")->text().isEmpty());
    QCOMPARE(find<QTabWidget>("tabWidget_BingRenLieBiao")->currentIndex(), 0);
}

void TestMenZhenJiuZhen::photoRoundTrip()
{
    // A patient without a photo row still gets the photo stored.
    QVERIFY(clinictest::exec(QStringLiteral("DELETE FROM G_JCXXB_A1 WHERE AAC001 = 1002")));
    open(1002);
    auto* photo = find<QLabel>("label_ZhaoPian");

    // Any press on the photo opens its menu.
    QStringList items;
    {
        JianShi<QMenu> menu([&items](QMenu* m) {
            for (QAction* a : m->actions())
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
            m->close();
        });
        QTest::mousePress(photo, Qt::LeftButton);
        QTRY_COMPARE(menu.count(), 1);
    }
    QCOMPARE(items, QStringList({"查看头像大图", "-", "导入图片文件作为头像", "-", "连接摄像头采集头像", "-", "删除该头像"}));

    const QString notPicture = m_env->filePath(QStringLiteral("notes.jpg"));
    {
        QFile f(notPicture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("no picture here");
    }
    {
        XiaoXi boxes;
        importPhoto(notPicture);
        QCOMPARE(boxes.texts, QStringList{RivaZedIre::T049_BuZhiChiDeTuPian});
    }
    QVERIFY(!photo->property("_kwz_dynamicproperty2").toBool());

    const QString jpeg = picture(QStringLiteral("photo.jpg"));
    importPhoto(jpeg);
    QVERIFY(save().isEmpty());
    QFile file(jpeg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray imported = file.readAll();
    QCOMPARE(dm()->DuQuBingRenTouXiang(*Glo_DangQianHuiHua, 1002), imported);
    QCOMPARE(photo->property("_kwz_dynamicproperty1").toByteArray(), imported);
    QCOMPARE(photo->pixmap().size(), QSize(30, 40));

    // The camera hands a PNG back; cancelled, it changes nothing.
    {
        JianShi<TShiPinCaiJi> camera([](TShiPinCaiJi* d) { d->reject(); });
        find<QAction>("action_TouXiang_PaiZhao")->trigger();
        QCOMPARE(camera.count(), 1);
        QVERIFY(!photo->property("_kwz_dynamicproperty2").toBool());
    }
    QImage frame(16, 12, QImage::Format_RGB32);
    frame.fill(Qt::red);
    {
        JianShi<TShiPinCaiJi> camera([&frame](TShiPinCaiJi* d) {
            QMetaObject::invokeMethod(d, "Cao_ZhuaQuTuPian", Q_ARG(int, 1), Q_ARG(QImage, frame));
        });
        find<QAction>("action_TouXiang_PaiZhao")->trigger();
        QCOMPARE(camera.count(), 1);
    }
    const QByteArray captured = photo->property("_kwz_dynamicproperty1").toByteArray();
    QCOMPARE(QImage::fromData(captured, "PNG").size(), QSize(16, 12));
    QVERIFY(save().isEmpty());
    QCOMPARE(dm()->DuQuBingRenTouXiang(*Glo_DangQianHuiHua, 1002), captured);

    // Cleared after Yes: the save stores no photo, and none shows next time.
    {
        XiaoXi no(QMessageBox::No);
        find<QAction>("action_TouXiang_QingChu")->trigger();
        QCOMPARE(no.texts, QStringList{RivaZedIre::T061_QueRenQingChuZhaoPian});
    }
    QVERIFY(photo->property("_kwz_dynamicproperty1").isValid());
    {
        XiaoXi yes;
        find<QAction>("action_TouXiang_QingChu")->trigger();
    }
    QVERIFY(save().isEmpty());
    QVERIFY(dm()->DuQuBingRenTouXiang(*Glo_DangQianHuiHua, 1002).isEmpty());
    emit m_window->XinHao_DaKaiZhiDingBingAn(1002);
    QTest::qWait(50);
    QVERIFY(photo->pixmap().isNull());
    QVERIFY(!photo->property("_kwz_dynamicproperty1").isValid());
}

void TestMenZhenJiuZhen::photoCaptionGivesTheSize_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("caption");
    QTest::newRow("2 MiB") << qint64(2 * 1048576) << "30 x 40 (2 MB)";
    QTest::newRow("1.5 MiB") << qint64(1572864) << "30 x 40 (1.5 MB)";
    QTest::newRow("10000 bytes") << qint64(10000) << "30 x 40 (0.01 MB)";
}

void TestMenZhenJiuZhen::photoCaptionGivesTheSize()
{
    QFETCH(qint64, size);
    QFETCH(QString, caption);
    open(1001);
    // No photo: viewing does nothing.
    find<QAction>("action_TouXiang_ChaKan")->trigger();
    QVERIFY(!dingCengChuangKou<TTuPianChaKan>());
    importPhoto(picture(QStringLiteral("big.jpg"), size));
    QCOMPARE(find<QLabel>("label_ZhaoPian")->property("_kwz_dynamicproperty1").toByteArray().size(), size);
    find<QAction>("action_TouXiang_ChaKan")->trigger();
    TTuPianChaKan* viewer = dingCengChuangKou<TTuPianChaKan>();
    QVERIFY(viewer);
    QCOMPARE(viewer->findChild<QLabel*>(QStringLiteral("label_MiaoShu"))->text(), caption);
    delete viewer;
}

void TestMenZhenJiuZhen::queueTakesThePatientIntoTheWindow()
{
    const QString today = dm()->HuoQuFuWuQiShiJian().date().toString(Qt::ISODate);
    QVERIFY(clinictest::exec(
        QStringLiteral("INSERT INTO G_GUAHAO_A1 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, SHOUFEIBIAOZHI, SHOUFEIDANJUHAO, "
                       "YUYUESHIJIAN, YUYUEYISHENGSN, YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, DAYINCISHU, "
                       "JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO, YINGSHOUJINE) VALUES (7001, 1, "
                       "'%1 08:00:00', FALSE, -1, '%1', 1, -1, '复诊', 1001, 0, 'A', '上午', 12, 12)")
            .arg(today)));
    open(-1);
    auto* queue = find<TMenZhenJiuZhen_JieGuaHaoDan>("widget_JieGuaHaoDan");
    QVERIFY(!queue->isEnabled());
    QCOMPARE(queue->width(), 0);
    find<QPushButton>("pushButton_JieGuaHaoDan")->click();
    QVERIFY(queue->isEnabled());
    clinictest::finishAnimations(m_window);
    // Open: as wide as the screen leaves it (this platform's screen is small),
    // never narrower than its header.
    QTRY_VERIFY(queue->width() >= queue->layout()->minimumSize().width() && queue->width() > 0);

    auto* slips = queue->findChild<QTableView*>(QStringLiteral("tableView_GuaHaoDan"));
    QVERIFY(Glo_DingWeiHang(slips, QStringLiteral("DANJUHAO"), 7001, true) >= 0);
    {
        XiaoXi yes;
        queue->findChild<QAction*>(QStringLiteral("action_GuaHao_QueRenJieZhen"))->trigger();
        QCOMPARE(yes.texts.size(), 1);
    }
    QTRY_COMPARE(m_window->DangQianBingRen().AAC001.toInt(), 1001);
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("张三"));
    QCOMPARE(find<QTabWidget>("tabWidget_BingRenLieBiao")->currentIndex(), 0);
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("张三(男)")));
    QVERIFY(!queue->isEnabled());
    clinictest::finishAnimations(m_window);
    QTRY_COMPARE(queue->width(), 0);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT JIEZHENYISHENGSN, BINGRENSN FROM G_GUAHAO_A2 WHERE DANJUHAO = 7001")),
             QStringList{QStringLiteral("1|1001")});
}

void TestMenZhenJiuZhen::menuActionAndRecentPatients()
{
    auto* main = new TZhuChuangKou;
    Glo_ZhuChuangKou = main;
    main->show();
    JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
        list->setCurrentIndex(list->findText(QStringLiteral("(1)管理员")));
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(!dingCengChuangKou<TYongHuDengLu>());

    // Every use opens one more empty visit window; no right is needed.
    QAction* action = main->findChild<QAction*>(QStringLiteral("action_MenZhenGuanLi_MenZhenJiuZhenChuLi"));
    QVERIFY(action && action->isVisible());
    action->trigger();
    action->trigger();
    QList<TMenZhenJiuZhen*> windows = main->findChildren<TMenZhenJiuZhen*>();
    QCOMPARE(windows.size(), 2);
    for (TMenZhenJiuZhen* w : windows) {
        QVERIFY(w->isVisible() && w->isWindow());
        QVERIFY(!w->DangQianBingRen().AAC001.isValid());
    }

    // The recent-patients button: the chosen patient in a new window.
    QString chosen;
    JianShi<QMenu> recent([&chosen](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->data().toInt() == 1001) {
                chosen = a->text();
                a->trigger();
            }
        }
        menu->close();
    });
    QAction* button = nullptr;
    for (QAction* a : main->findChild<QToolBar*>(QStringLiteral("toolBar"))->actions()) {
        if (a->text() == QStringLiteral("近期病人"))
            button = a;
    }
    QVERIFY(button);
    button->trigger();
    QTRY_COMPARE(recent.count(), 1);
    QCOMPARE(chosen, QStringLiteral("[2024-05-01]-张三(男,%1)-示范路1号")
                         .arg(Glo_NianLingWenBen(QDateTime(QDate(1980, 5, 6), QTime(0, 0)))));
    QTRY_COMPARE(main->findChildren<TMenZhenJiuZhen*>().size(), 3);
    TMenZhenJiuZhen* opened = nullptr;
    for (TMenZhenJiuZhen* w : main->findChildren<TMenZhenJiuZhen*>()) {
        if (!windows.contains(w))
            opened = w;
    }
    QVERIFY(opened);
    QTRY_COMPARE(opened->DangQianBingRen().AAC001.toInt(), 1001);
    delete main;
    Glo_ZhuChuangKou = nullptr;
}

void TestMenZhenJiuZhen::fitsEveryScreen()
{
    // The patient's records, each panel's list with one of the widest
    // figures and longest names it holds: a visit log, an order of an item of
    // long names (2000 a dose at 99999.999), a slip of seven figures (with a
    // discount, a part on insurance and arrears of seven figures), an
    // attachment and a measurement.
    using clinictest::exec;
    QVERIFY(clinictest::addLongDoctor(9, 9));
    QVERIFY(clinictest::addLongItem(901));
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING, CHUZHENFUZHEN, "
        "ZHUSHU, MENZHENZHENDUAN, SHIFOUZHONGYI, SHIFOUDAIBAN) VALUES (8101, 9, '2024-05-01 10:15:00', 1001, "
        "'普通门诊', '复诊', '反复咳嗽咳痰伴活动后气促十余年', '慢性阻塞性肺疾病急性加重期', FALSE, FALSE)")));
    QVERIFY(clinictest::addOrder(5101, 1001, {{1, 901, "2000", 4, 30, "99999.999", "99999.999"}}, 9));
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, FUKUAN_A1, FUKUAN_A2, "
        "XJ_A1K1, XJ_A1K2, XJ_A2K1, XJ_A2K2, XJ_A2K3, XJ_A2K4, YISHENGSN, KESHISN, SHOUFEIFANGSHI, YAOPINCAILIAOCHUKU) "
        "VALUES (9201, 9, CURRENT_TIMESTAMP, 1001, '张三', '男', '城镇职工基本医疗保险', '其他移动支付', "
        "5000000, 5000000, 4999990, 3999910, 2999910, 0, 9, 9, '医嘱收费', '同步出库')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K1, DJ_K2, "
                                "YPSFJY) VALUES (9201, 1, 901, '%1', '%2', '支', 90000, 111.111, 99.999, FALSE)")
                     .arg(clinictest::LongItemName, clinictest::LongPackaging)));
    QVERIFY(exec(QStringLiteral("INSERT INTO G_JCXXB_A2 (MINGXIJILUSN, BINGRENSN, JIANCESHIJIAN, JIANCEXIANGMU, JIEGUO1, "
                                "JIEGUO2, JIANCEBEIZHU, CAOZUOYUANSN) VALUES (61, 1001, '2024-05-01 10:00:00', '体温', "
                                "41.5, 0, '服退热药后一小时复测', 9)")));
    // Waiting today, for anyone: the slip list shows it.
    QVERIFY(exec(QStringLiteral(
        "INSERT INTO G_GUAHAO_A1 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, SHOUFEIBIAOZHI, SHOUFEIDANJUHAO, YUYUESHIJIAN, "
        "YUYUEYISHENGSN, YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, DAYINCISHU, JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, "
        "JIUZHENSHUNXUHAO, YINGSHOUJINE) VALUES (7101, 1, '%1 08:00:00', FALSE, -1, '%1', -1, -1, "
        "'术后复查并调整康复治疗方案', 1001, 0, 'A', '上午', 999, 99999.99)")
                     .arg(dm()->HuoQuFuWuQiShiJian().date().toString(Qt::ISODate))));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    TDengLuHuiHua doctor;
    doctor.USERSN = 9;
    QVERIFY(dm()->ZengJiaFuJian(doctor, 1001, png, RivaZedIre::GuanLianLeiXing_WeiGuanLian,
                                QStringLiteral("胸部CT平扫检查报告.png"), QStringLiteral("胸部CT平扫:双肺慢支炎改变"))
            > 0);
    // The patient shown, the order current (its lines listed) and the
    // account's slips queried; the queue panel has its own check.
    auto shown = [](QWidget* w) {
        auto* window = static_cast<TMenZhenJiuZhen*>(w);
        if (!QTest::qWaitFor([window] { return window->DangQianBingRen().AAC001.toInt() == 1001; }, 30000))
            return false;
        auto* orders = window->findChild<TMenZhenJiuZhen_YiZhu*>();
        if (Glo_DingWeiHang(orders->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao")),
                            QStringLiteral("YIZHUJILUSN"), 5101, true)
            < 0)
            return false;
        window->findChild<TMenZhenJiuZhen_GeRenZhangWu*>()->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun"))
            ->click();
        return true;
    };
    auto make = [] { return new TMenZhenJiuZhen(Glo_DangQianHuiHua, 1001, nullptr); };
    // The slip list opened beside it pushes nothing out of the window, on any
    // page: further states of the same window in each case, which builds the
    // window (the dearest step of a case) once for both. The first opens the
    // list, shows every page once and lets the window grow as a check of its
    // own would; then each page of every tab widget in turn, as the check
    // looks at the pages.
    const QString slipList = QStringLiteral("JieGuaHaoDanDaKai");
    auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    };
    clinictest::FitOptions options{shown, false};
    options.states << qMakePair(slipList, std::function<bool(QWidget*)>([settle](QWidget* w) {
        w->findChild<QPushButton*>(QStringLiteral("pushButton_JieGuaHaoDan"))->click();
        clinictest::finishAnimations(w);
        const QList<QTabWidget*> tabWidgets = w->findChildren<QTabWidget*>();
        for (QTabWidget* tabs : tabWidgets) {
            const int first = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                settle();
            }
            tabs->setCurrentIndex(first);
        }
        for (int round = 0; round < 50; ++round) {
            const QSize before = w->size();
            settle();
            if (w->size() == before)
                break;
        }
        return w->findChild<TMenZhenJiuZhen_JieGuaHaoDan*>()->width() > 0;
    }));
    // The pages by tab widget and place, as a window of this kind has them
    // (the sample goes before the check, which re-polishes every widget alive).
    QList<std::tuple<int, int, QString>> pages;
    {
        const std::unique_ptr<QWidget> sample(make());
        const QList<QTabWidget*> tabWidgets = sample->findChildren<QTabWidget*>();
        for (int t = 0; t < tabWidgets.size(); ++t) {
            for (int i = 1; i < tabWidgets[t]->count(); ++i)
                pages.append({t, i, tabWidgets[t]->widget(i)->objectName()});
        }
    }
    for (const auto& [tabsAt, pageAt, name] : std::as_const(pages)) {
        options.states << qMakePair(QStringLiteral("%1-%2").arg(slipList, name),
                                    std::function<bool(QWidget*)>([settle, t = tabsAt, i = pageAt](QWidget* w) {
                                        QTabWidget* tabs = w->findChildren<QTabWidget*>().value(t);
                                        if (!tabs)
                                            return false;
                                        if (tabs->isVisible() && tabs->isTabEnabled(i)) {
                                            tabs->setCurrentIndex(i);
                                            settle();
                                        }
                                        return true;
                                    }));
    }
    CLINIC_FIT_CHECK("TMenZhenJiuZhen", make, options);
}

QTEST_MAIN(TestMenZhenJiuZhen)
#include "tst_menzhenjiuzhen.moc"
