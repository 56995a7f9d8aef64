#include "ShellTest.h"
#include "support/Fixtures.h"

#include "TGuaHaoDengJiGuanLi.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenSuiFangYuYue.h"
#include "TTeJiaPinMuGuanHu.h"
#include "TWuPinRuKuDengJi.h"
#include "TWuPinRuKuDengJi_XiuGai.h"
#include "TYiLiaoYongPinHuiSunDengJi.h"
#include "TYiXueZhengMingWenShuGuanLi.h"

#include <QLineEdit>
#include <QTabWidget>

using namespace shelltest;

namespace {

// A window with 8-digit date fields (input mask "99999999") and the fields
// the operator types into; its other masked fields are read-only.
struct RiQiChuangKou
{
    QString name;
    std::function<QWidget*()> open;
    QStringList fields;
};

QList<RiQiChuangKou> riQiChuangKouBiao()
{
    TDengLuHuiHua*& login = Glo_DangQianHuiHua;
    static TWuPinRuKuDengJi_XiuGaiShuJu line{QStringLiteral("阿莫西林胶囊"), QStringLiteral("0.25g*24粒"),
                                             QStringLiteral("盒"), 1.5, 2.0, 10, QDate(2024, 1, 1),
                                             QDate(2026, 12, 31), QStringLiteral("L1"), QString(), 0};
    return {
        {QStringLiteral("registration"), [&login] { return new TGuaHaoDengJiGuanLi(login, nullptr); },
         {QStringLiteral("lineEdit_PD_ChuShengRiQi")}},
        {QStringLiteral("visit window"), [&login] { return new TMenZhenJiuZhen(login, 1, nullptr); },
         {QStringLiteral("lineEdit_PD_ChuShengRiQi")}},
        {QStringLiteral("goods-in"), [&login] { return new TWuPinRuKuDengJi(login, nullptr); },
         {QStringLiteral("lineEdit_SCRQ"), QStringLiteral("lineEdit_YXRQ")}},
        {QStringLiteral("goods-in line edit"), [&login] { return new TWuPinRuKuDengJi_XiuGai(login, &line, nullptr); },
         {QStringLiteral("lineEdit_SCRQ"), QStringLiteral("lineEdit_YXRQ")}},
        {QStringLiteral("damaged supplies"), [&login] { return new TYiLiaoYongPinHuiSunDengJi(login, nullptr); },
         {QStringLiteral("lineEdit_YouXiaoRiQi"), QStringLiteral("lineEdit_HuiSunRiQi")}},
        {QStringLiteral("special prices"), [&login] { return new TTeJiaPinMuGuanHu(login, nullptr); },
         {QStringLiteral("lineEdit_TeJiaKaiShiRiQi"), QStringLiteral("lineEdit_TeJiaJieZhiRiQi")}},
        {QStringLiteral("follow-up planning"), [&login] { return new TMenZhenSuiFangYuYue(login, nullptr); }, {}},
        {QStringLiteral("medical certificates"), [&login] { return new TYiXueZhengMingWenShuGuanLi(login, nullptr); },
         {}},
    };
}

// Brings the tab pages that hold the widget to the front.
void rqXianShi(QWidget* widget)
{
    for (QWidget* p = widget; p; p = p->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr)) {
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
        }
    }
}

} // namespace

// Every 8-digit date field takes the digits typed wherever the click put the
// cursor: in the middle of the empty field, past its end, after a part typed.
class TestRiQiShuRu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void dateTakesTheDigitsWhereverTheClickLands_data();
    void dateTakesTheDigitsWhereverTheClickLands();

private:
    HuanJing* m_env = nullptr;
};

void TestRiQiShuRu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    QVERIFY(clinictest::addPatient(1, QStringLiteral("张三")));
}

void TestRiQiShuRu::cleanupTestCase()
{
    delete m_env;
}

void TestRiQiShuRu::dateTakesTheDigitsWhereverTheClickLands_data()
{
    QTest::addColumn<int>("window");
    const QList<RiQiChuangKou> windows = riQiChuangKouBiao();
    for (int i = 0; i < windows.size(); ++i)
        QTest::newRow(qPrintable(windows[i].name)) << i;
}

void TestRiQiShuRu::dateTakesTheDigitsWhereverTheClickLands()
{
    QFETCH(int, window);
    const RiQiChuangKou row = riQiChuangKouBiao().at(window);
    std::unique_ptr<QWidget> w(row.open());
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));

    // Every masked field of the window is in the table or read-only.
    for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
        if (!edit->inputMask().isEmpty())
            QVERIFY2(row.fields.contains(edit->objectName()) || edit->isReadOnly(), qPrintable(edit->objectName()));
    }
    for (const QString& name : row.fields) {
        auto* field = w->findChild<QLineEdit*>(name);
        QVERIFY2(field && field->isEnabled() && !field->isReadOnly(), qPrintable(name));
        rqXianShi(field);
        QVERIFY2(field->isVisible(), qPrintable(name));
        const int middle = field->height() / 2;
        const QList<QPair<QString, QPoint>> clicks{{QStringLiteral("middle"), QPoint(field->width() / 2, middle)},
                                                   {QStringLiteral("right end"), QPoint(field->width() - 6, middle)}};
        for (const auto& [where, at] : clicks) {
            field->clear();
            QTest::mouseClick(field, Qt::LeftButton, {}, at);
            QTest::keyClicks(field, QStringLiteral("20240131"));
            QVERIFY2(field->text() == QStringLiteral("20240131"),
                     qPrintable(QStringLiteral("%1, clicked at the %2: \"%3\"").arg(name, where, field->displayText())));
        }
        // A part typed, then a click past it: the rest follows the part.
        field->clear();
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(4, middle));
        QTest::keyClicks(field, QStringLiteral("2024"));
        QTest::mouseClick(field, Qt::LeftButton, {}, clicks.last().second);
        QTest::keyClicks(field, QStringLiteral("0131"));
        QVERIFY2(field->text() == QStringLiteral("20240131"),
                 qPrintable(QStringLiteral("%1, part typed: \"%2\"").arg(name, field->displayText())));
    }
}

QTEST_MAIN(TestRiQiShuRu)
#include "tst_riqishuru.moc"
