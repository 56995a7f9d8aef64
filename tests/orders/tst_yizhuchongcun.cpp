#include "shell/ShellTest.h"
#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "THuaJiaShouFei.h"
#include "TYiZhuShuXie.h"
#include "TYiZhuShuXieTiao.h"

#include <QAction>
#include <QCheckBox>
#include <QInputDialog>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace shelltest;

// An order priced at the charging desk and then saved again by its doctor in
// the order window: the desk's charge of what it priced fails, says why and
// writes nothing.
class TestYiZhuChongCun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void doctorsResaveAfterPricing_data();
    void doctorsResaveAfterPricing();

private:
    HuanJing* m_env = nullptr;
    QPointer<THuaJiaShouFei> m_desk;
};

void TestYiZhuChongCun::initTestCase()
{
    RivaZedIre::ChuShiHua();
    YiZhuTiao_ZhuCeLeiXing();
}

void TestYiZhuChongCun::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->DEPTSN = 1;
    QVERIFY(clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5));
    QVERIFY(clinictest::addItem(803, QStringLiteral("诊疗"), QStringLiteral("诊查费"), QStringLiteral("次"), 8, 0));
    QVERIFY(clinictest::addBatch(9001, 9101, 801, 100));
    QVERIFY(clinictest::addPatient(501));
    // Lines as the order window writes single drugs (once a day, one day).
    QVERIFY(clinictest::addOrder(6001, 501,
                                 {{1, 801, QStringLiteral("6"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")},
                                  {2, 803, QStringLiteral("1"), 1, 1, QStringLiteral("8"), QStringLiteral("8")}}));
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi([](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        holder[0] = 6001;
        holder[1] = 1;
        holder[2] = 501;
        holder[3] = QDateTime::currentDateTime();
        return 1;
    });
}

void TestYiZhuChongCun::cleanup()
{
    if (m_desk) {
        m_desk->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_desk;
    }
    THuaJiaShouFei::SheZhiYiZhuXuanZeQi({});
    const QStringList violations = clinictest::afterCase();
    delete m_env;
    m_env = nullptr;
    QVERIFY2(violations.isEmpty(), qPrintable(violations.join(QLatin1Char('\n'))));
}

void TestYiZhuChongCun::doctorsResaveAfterPricing_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("deskDiscount");
    QTest::addColumn<bool>("charged");
    // Saved again as it was: what the desk priced is still the order.
    QTest::newRow("saved again unchanged") << QString() << false << true;
    QTest::newRow("quantity changed") << "quantity" << false << false;
    QTest::newRow("line made self-supplied") << "self-supplied" << false << false;
    QTest::newRow("line deleted") << "deleted" << false << false;
    QTest::newRow("quantity changed after a desk discount") << "quantity" << true << false;
}

void TestYiZhuChongCun::doctorsResaveAfterPricing()
{
    QFETCH(QString, edit);
    QFETCH(bool, deskDiscount);
    QFETCH(bool, charged);
    const QStringList stockBefore = clinictest::stockRows();

    // Priced at the desk.
    m_desk = new THuaJiaShouFei(Glo_DangQianHuiHua, nullptr);
    m_desk->show();
    m_desk->findChild<QRadioButton*>(QStringLiteral("radioButton_YiZhuShouFei"))->click();
    QCOMPARE(m_desk->ShouFeiMoShi, 1);
    if (deskDiscount) {
        JianShi<QInputDialog> ratio([](QInputDialog* d) {
            d->setDoubleValue(90.0);
            d->accept();
        });
        m_desk->findChild<QAction*>(QStringLiteral("action_SuoYouXiangMu_TiaoZhengBiLi"))->trigger();
        QCOMPARE(ratio.count(), 1);
    }

    // Saved again by the doctor through the order window.
    TBingRenDangAn patient;
    patient.AAC001 = 501;
    patient.AAC003 = QStringLiteral("张三");
    patient.XB = QStringLiteral("男");
    QPointer<TYiZhuShuXie> doctor
        = new TYiZhuShuXie(Glo_DangQianHuiHua, patient, 6001, false, QStringLiteral("(非会员)"), nullptr);
    doctor->show();
    auto row = [&](int line) -> TYiZhuShuXieTiao* {
        for (TYiZhuShuXieTiao* r : doctor->findChildren<TYiZhuShuXieTiao*>()) {
            if (r->HuoQuMingXiJiLuSN() == line)
                return r;
        }
        return nullptr;
    };
    QVERIFY(row(1) && row(2));
    {
        XiaoXi yes(QMessageBox::Yes);
        if (edit == QLatin1String("quantity")) {
            row(1)->findChild<QSpinBox*>(QStringLiteral("spinBox_3ML_YL"))->setValue(8);
        } else if (edit == QLatin1String("self-supplied")) {
            row(2)->findChild<QCheckBox*>(QStringLiteral("checkBox_ShiFouZiBei"))->setChecked(true);
        } else if (edit == QLatin1String("deleted")) {
            QTest::mouseClick(row(2)->findChild<QLabel*>(QStringLiteral("label_3ML_ShanChu")), Qt::LeftButton);
            QTRY_VERIFY(!row(2));
            QCOMPARE(yes.texts.size(), 1);
        }
        QCoreApplication::processEvents();
    }
    {
        XiaoXi doctorsBoxes;
        doctor->findChild<QPushButton*>(QStringLiteral("pushButton_KaiChuFang_CunPan"))->click();
        QCOMPARE(doctorsBoxes.texts, QStringList());
        QTRY_VERIFY(!doctor);
    }
    const QStringList expectedLines = edit == QLatin1String("quantity") ? QStringList{"1|8|false", "2|1|false"}
        : edit == QLatin1String("self-supplied")                       ? QStringList{"1|6|false", "2|1|true"}
        : edit == QLatin1String("deleted")                             ? QStringList{"1|6|false"}
                                                                        : QStringList{"1|6|false", "2|1|false"};
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN, YONGLIANG * PINDU * TIANSHU, SHIFOUZIBEI FROM"
                                               " G_YIZHU_A2 WHERE YIZHUJILUSN = 6001 ORDER BY 1")),
             expectedLines);

    // The desk's charge of what it priced.
    XiaoXi boxes(QMessageBox::Yes);
    m_desk->findChild<QPushButton*>(QStringLiteral("pushButton_CunPan"))->click();
    QVERIFY(!boxes.texts.isEmpty());
    if (charged) {
        QCOMPARE(clinictest::nth(boxes.texts, -1), RivaZedIre::T046_CaoZuoChengGong);
        QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1")),
                 QStringList{QStringLiteral("true|%1").arg(m_desk->ShouFeiDanJuHao)});
        return;
    }
    QCOMPARE(clinictest::nth(boxes.texts, -1), RivaZedIre::T360_CunPanShiBaiFanHui.arg(RivaZedIre::T356_ZheGeYiZhuYiBei));
    QCOMPARE(m_desk->ShouFeiDanJuHao, -1);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT SHOUFEIBIAOZHI, SHOUFEIDANJUHAO FROM G_YIZHU_A1")),
             QStringList{QStringLiteral("false|-1")});
    for (const char* table : {"G_AE23_A1", "G_AE23_A2", "G_KC_C1", "G_AE22_A3"})
        QVERIFY2(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt() == 0,
                 table);
    QCOMPARE(clinictest::stockRows(), stockBefore);
    QCOMPARE(clinictest::rowsOf(QStringLiteral("SELECT MINGXIJILUSN, YONGLIANG * PINDU * TIANSHU, SHIFOUZIBEI FROM"
                                               " G_YIZHU_A2 WHERE YIZHUJILUSN = 6001 ORDER BY 1")),
             expectedLines);
}

QTEST_MAIN(TestYiZhuChongCun)
#include "tst_yizhuchongcun.moc"
