#include "ShellTest.h"
#include "support/Fixtures.h"

#include "TBingRenDangAn.h"
#include "TFireBirdDataModule.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "TMenZhenJiuZhen.h"
#include "TTiaoMaSaoMiao.h"
#include "TWuPinChuKu.h"
#include "TYiCheXiaoMenZhenDengJiRiZhiChaXun.h"
#include "TYiZhuShuXie.h"

#include <QRadioButton>
#include <QRegularExpression>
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

// The item with stock that the cases drive, then the case's own statements.
bool sbZhunBei(const QStringList& setup)
{
    if (!clinictest::addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8)
        || !clinictest::addBatch(9001, 9101, 801, 10, QDate(2030, 1, 1), 8.25))
        return false;
    for (const QString& sql : setup) {
        if (!clinictest::exec(sql)) {
            qWarning("setup failed: %s", qPrintable(sql));
            return false;
        }
    }
    return true;
}

// The program's warnings while it lives: the log of the database failures.
class SbRiZhi
{
public:
    SbRiZhi()
    {
        shiLi = this;
        m_qian = qInstallMessageHandler(&SbRiZhi::ji);
    }
    ~SbRiZhi()
    {
        qInstallMessageHandler(m_qian);
        shiLi = nullptr;
    }
    QStringList warnings;

private:
    static void ji(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtWarningMsg)
            shiLi->warnings << message;
        shiLi->m_qian(type, context, message);
    }
    static inline SbRiZhi* shiLi = nullptr;
    QtMessageHandler m_qian = nullptr;
};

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
    void readFailureSaysWhyInWords_data();
    void readFailureSaysWhyInWords();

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
        << TFireBirdDataModule::ShuJuKuWeiWanChengWenBen() << "G_KC_C1" << false;
}

void TestShiBaiShuoMing::internalFailureSaysWhyInWords()
{
    QFETCH(QStringList, setup);
    QFETCH(ShiBaiCaoZuo, drive);
    QFETCH(QString, said);
    QFETCH(QString, table);
    QFETCH(bool, details);
    QVERIFY(sbZhunBei(setup));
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

void TestShiBaiShuoMing::readFailureSaysWhyInWords_data()
{
    QTest::addColumn<QStringList>("setup"); // rows, then the column the read needs renamed
    QTest::addColumn<ShiBaiCaoZuo>("drive");
    QTest::addColumn<QString>("said");      // the window's own words before the reason
    QTest::addColumn<QString>("statement"); // part of the failed statement, which the log keeps

    // The special price read while an item is added (a read that throws).
    QTest::newRow("order window: item added")
        << QStringList{QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, JSM, ISLOCKED) VALUES (1001, '张三', '男', "
                                      "'ZS', FALSE)"),
                       QStringLiteral("ALTER TABLE G_3MMX_A4B1 ALTER COLUMN TEJIA TO TEJIA_ALT")}
        << ShiBaiCaoZuo([] {
               TBingRenDangAn patient;
               patient.AAC001 = 1001;
               patient.AAC003 = QStringLiteral("张三");
               patient.XB = QStringLiteral("男");
               auto* w = new TYiZhuShuXie(Glo_DangQianHuiHua, patient, -1, false, QString(), nullptr);
               w->show();
               JianShi<QInputDialog> quantity([](QInputDialog* d) {
                   d->setIntValue(2);
                   d->accept();
               });
               sbZi<QRadioButton>(w, "radioButton_FenLei_DanYao")->setChecked(true);
               auto* search = sbZi<QLineEdit>(w, "lineEdit_JianSuo");
               search->setText(QStringLiteral("阿莫"));
               QTest::keyClick(search, Qt::Key_Return);
               return w;
           })
        << RivaZedIre::T047_CaoZuoShiBai << "SELECT TEJIA FROM G_3MMX_A4B1";
    // The window's own statement.
    QTest::newRow("barcode scan: item read")
        << QStringList{QStringLiteral("INSERT INTO G_3MMX_A2 (MLSN, TIAOXINGMA, SHULIANG) VALUES (801, '6900000000011', 1)"),
                       QStringLiteral("ALTER TABLE G_3MMX_A2 ALTER COLUMN SHULIANG TO SHULIANG_ALT")}
        << ShiBaiCaoZuo([] {
               static QList<TSaoMiaoPinMu> scanned;
               auto* w = new TTiaoMaSaoMiao(Glo_DangQianHuiHua, &scanned);
               w->show();
               auto* code = sbZi<QLineEdit>(w, "lineEdit_JianSuo");
               code->setFocus();
               QTest::keyClicks(code, QStringLiteral("6900000000011"));
               QTest::keyClick(code, Qt::Key_Return);
               return w;
           })
        << QStringLiteral("读取条码 6900000000011 的品目失败。") << "P.SHULIANG AS SAOMIAOSHULIANG";
    // A query window's list model.
    QTest::newRow("revoked visit logs: query")
        << QStringList{QStringLiteral("ALTER TABLE G_MR_A1T2 ALTER COLUMN TIWEN TO TIWEN_ALT")}
        << ShiBaiCaoZuo([] {
               auto* w = new TYiCheXiaoMenZhenDengJiRiZhiChaXun(Glo_DangQianHuiHua);
               w->show();
               sbZi<QPushButton>(w, "pushButton_ChaXun_ZhiXing")->click();
               return w;
           })
        << QStringLiteral("查询失败,数据库没有返回结果。") << "FROM G_MR_A1T2";
}

// A read that fails (here the column it needs was renamed) says so in the
// interface language: no statement and none of the engine's words in the box,
// the engine's error code at most in its details; the statement goes to the log.
void TestShiBaiShuoMing::readFailureSaysWhyInWords()
{
    QFETCH(QStringList, setup);
    QFETCH(ShiBaiCaoZuo, drive);
    QFETCH(QString, said);
    QFETCH(QString, statement);
    QVERIFY(sbZhunBei(setup));

    QStringList texts;
    QStringList detailed;
    JianShi<QMessageBox> boxes([&](QMessageBox* box) {
        texts << box->text();
        detailed << box->detailedText();
        if (QAbstractButton* b = box->button(QMessageBox::Ok))
            b->click();
    });
    SbRiZhi log;
    m_window = drive();
    QTRY_COMPARE(texts.size(), 1);
    QVERIFY2(texts.first().startsWith(said + QLatin1Char('\n')), qPrintable(texts.first()));
    QVERIFY2(texts.first().endsWith(TFireBirdDataModule::ShuJuKuWeiWanChengWenBen()), qPrintable(texts.first()));
    const QString code = TFireBirdDataModule::ShangCiCuoWu().YinQingCuoWu().nativeErrorCode();
    QVERIFY(!code.isEmpty());
    QCOMPARE(detailed.first(), TFireBirdDataModule::ShangCiShiBaiXiJie());
    QVERIFY2(detailed.first().contains(code), qPrintable(detailed.first()));
    // Not a letter of a statement, a column or the engine's message.
    const QString shown = texts.first() + QLatin1Char('\n') + detailed.first();
    QVERIFY2(!shown.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(shown));
    bool logged = false;
    for (const QString& line : std::as_const(log.warnings))
        logged = logged || (line.startsWith(QLatin1String("a database operation failed:")) && line.contains(statement));
    QVERIFY2(logged, qPrintable(log.warnings.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestShiBaiShuoMing)
#include "tst_shibaishuoming.moc"
