#include "ShellTest.h"
#include "support/Fixtures.h"

#include "TFireBirdDataModule.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "TMenZhenJiuZhen.h"
#include "TWuPinChuKu.h"

#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

using namespace shelltest;

namespace {

// Drives a window into its failing write; the window stays open until the
// case ends.
using ShiBaiCaoZuo = std::function<QWidget*()>;

template <class T>
T* sbZi(QWidget* window, const char* name)
{
    T* w = window->findChild<T*>(QLatin1String(name));
    if (!w)
        qFatal("no %s", name);
    return w;
}

void sbDaZi(QWidget* window, const char* edit, const QString& text)
{
    auto* e = sbZi<QLineEdit>(window, edit);
    e->setText(text);
    emit e->textEdited(text);
}

} // namespace

Q_DECLARE_METATYPE(ShiBaiCaoZuo)

// A write the database refuses for a reason of its own (here a check the
// test adds to the table) reaches the operator as a sentence in the
// interface language: no statement, no statement label, no table name, in
// the message nor in its details.
class TestShiBaiShuoMing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void internalFailureSaysWhyInWords_data();
    void internalFailureSaysWhyInWords();

private:
    std::unique_ptr<HuanJing> m_env;
    QPointer<QWidget> m_window;
};

void TestShiBaiShuoMing::initTestCase()
{
    RivaZedIre::ChuShiHua();
}

void TestShiBaiShuoMing::init()
{
    m_env = std::make_unique<HuanJing>();
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->DEPTSN = 1;
}

void TestShiBaiShuoMing::cleanup()
{
    if (m_window) {
        if (auto* base = qobject_cast<GLO_ChuangKou_DuoKaiChuangKou*>(m_window.data()))
            base->SheZhiYouXiuGai(false);
        m_window->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_window;
    }
    qiPaoWenBen();
    m_env.reset();
}

void TestShiBaiShuoMing::internalFailureSaysWhyInWords_data()
{
    QTest::addColumn<QStringList>("setup"); // the rows, then the check that refuses the write
    QTest::addColumn<ShiBaiCaoZuo>("drive");
    QTest::addColumn<QString>("said");       // the window's own words before the reason
    QTest::addColumn<QString>("table");      // left as it was
    QTest::addColumn<bool>("details");       // the box keeps a details section: the engine's error code

    QTest::newRow("visit window: archive saved")
        << QStringList{QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED) VALUES (1001, '张三', '男', "
                                      "'ZS', FALSE)"),
                       QStringLiteral("ALTER TABLE G_JCXXB ADD CONSTRAINT CK_TEST_REFUSED CHECK (LXDH IS DISTINCT FROM "
                                      "'13900000000')")}
        << ShiBaiCaoZuo([] {
               auto* w = new TMenZhenJiuZhen(Glo_DangQianHuiHua, 1001, nullptr);
               w->show();
               if (!QTest::qWaitFor([w] { return w->DangQianBingRen().AAC001.toInt() == 1001; }, 5000))
                   return w;
               sbDaZi(w, "lineEdit_PD_LianXiDianHua", QStringLiteral("13900000000"));
               sbZi<QPushButton>(w, "pushButton_BingRenCunPan")->click();
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "G_JCXXB" << true;
    QTest::newRow("registration desk: new person")
        << QStringList{QStringLiteral("ALTER TABLE G_JCXXB ADD CONSTRAINT CK_TEST_REFUSED CHECK (AAC003 <> '王小丽')")}
        << ShiBaiCaoZuo([] {
               auto* w = new TGuaHaoDengJiGuanLi(Glo_DangQianHuiHua);
               w->show();
               sbDaZi(w, "lineEdit_PD_XingMing", QStringLiteral("王小丽"));
               sbDaZi(w, "lineEdit_PD_ChuShengRiQi", QStringLiteral("20060317"));
               sbZi<QPushButton>(w, "pushButton_CunPan")->click();
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "G_JCXXB" << true;
    QTest::newRow("goods-out: document saved")
        << QStringList{QStringLiteral("ALTER TABLE G_KC_C1 ADD CONSTRAINT CK_TEST_REFUSED CHECK (XM IS DISTINCT FROM "
                                      "'城东诊所')")}
        << ShiBaiCaoZuo([] {
               auto* w = new TWuPinChuKu(Glo_DangQianHuiHua, nullptr);
               w->show();
               auto* search = sbZi<QLineEdit>(w, "lineEdit_JianSuo");
               search->setFocus();
               // The first edit only builds the batch list.
               emit search->textEdited(QStringLiteral("阿莫"));
               sbDaZi(w, "lineEdit_JianSuo", QStringLiteral("阿莫"));
               QTest::keyClick(search, Qt::Key_Return);
               sbZi<QSpinBox>(w, "spinBox_ChuKuLiang")->setValue(2);
               sbZi<QPushButton>(w, "pushButton_NaRuDengJi")->click();
               sbZi<QLineEdit>(w, "lineEdit_KeHuMingCheng")->setText(QStringLiteral("城东诊所"));
               sbZi<QPushButton>(w, "pushButton_CunPan")->click();
               return w;
           })
        << RivaZedIre::T332_ChuKuCunPanShiBai << "G_KC_C1" << false;
}

void TestShiBaiShuoMing::internalFailureSaysWhyInWords()
{
    QFETCH(QStringList, setup);
    QFETCH(ShiBaiCaoZuo, drive);
    QFETCH(QString, said);
    QFETCH(QString, table);
    QFETCH(bool, details);
    QVERIFY(clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8));
    QVERIFY(clinictest::addBatch(9001, 9101, 801, 10, QDate(2030, 1, 1), 8.25));
    for (const QString& sql : std::as_const(setup))
        QVERIFY(clinictest::exec(sql));
    const QStringList before = clinictest::tablesOf({table}) + clinictest::stockRows();

    // Every box with its details; questions answered Yes.
    QStringList texts;
    QStringList detailed;
    JianShi<QMessageBox> boxes([&](QMessageBox* box) {
        texts << box->text();
        detailed << box->detailedText();
        QAbstractButton* b = box->button(QMessageBox::Yes);
        if (!b)
            b = box->button(QMessageBox::Ok);
        if (b)
            b->click();
    });
    m_window = drive();
    QVERIFY(!texts.isEmpty());
    const QString last = texts.last();
    QVERIFY2(last.startsWith(said), qPrintable(last));
    QVERIFY2(last.endsWith(TFireBirdDataModule::ShuJuKuWeiWanChengWenBen()), qPrintable(last));
    const QString code = TFireBirdDataModule::ShangCiCuoWu().YinQingCuoWu().nativeErrorCode();
    QVERIFY2(details ? !code.isEmpty() && detailed.last().contains(code) : detailed.last().isEmpty(),
             qPrintable(detailed.last()));
    const QString all = (texts + detailed).join(QLatin1Char('\n'));
    for (const char* word : {"G_", "ERROR", "INSERT", "UPDATE", "DELETE", "SQL", "CK_TEST", "CHECK", "constraint"})
        QVERIFY2(!all.contains(QLatin1String(word), Qt::CaseInsensitive), qPrintable(all));
    // Nothing was written.
    QCOMPARE(clinictest::tablesOf({table}) + clinictest::stockRows(), before);
}

QTEST_MAIN(TestShiBaiShuoMing)
#include "tst_shibaishuoming.moc"
