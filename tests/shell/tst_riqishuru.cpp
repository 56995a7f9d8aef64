#include "ShellTest.h"
#include "support/Fixtures.h"

#include "TCaiWuShouZhiLiuShuiDengZhang.h"
#include "TCaiWuShouZhiLiuShuiDengZhang_LuRu.h"
#include "TChangDiWenShiDuJainCe.h"
#include "TFireBirdDataModule.h"
#include "TGeRenQianFeiGuanLi.h"
#include "TGuaHaoDanGuanHu.h"
#include "TGuaHaoDengJiGuanLi.h"
#include "TGuaHaoJieZhenTongJiChaXun.h"
#include "TKuCunPanDianChaXun.h"
#include "TMenZhenDengJiRiZhiChaXun.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TMenZhenSuiFangYuYue.h"
#include "TMenZhenSuiFangZhiXing.h"
#include "TMenZhenSuiFangZhiXing_DengJi.h"
#include "TPinMuZhuiSuMaHenJiChaXunFrm.h"
#include "TShouFeiDanJiuCuoJIeGuoChaXunFrm.h"
#include "TShouFeiDanJuChaXun.h"
#include "TShouRuZhiChuHuiZong.h"
#include "TShuRu.h"
#include "TTeJiaPinMuGuanHu.h"
#include "TWuPinChuKuHuiZong.h"
#include "TWuPinChuKuMingXiChaXun.h"
#include "TWuPinJiaGeTiaoZhengChaXun.h"
#include "TWuPinRuKuDengJi.h"
#include "TWuPinRuKuDengJi_XiuGai.h"
#include "TWuPinRuKuHuiZong.h"
#include "TWuPinRuKuMingXiChaXun.h"
#include "TWuPinRuKuMingXiJiuCuoChaXunFrm.h"
#include "TXiaoDuMieJunDengJi.h"
#include "TYaoCaiRuKuChuKuMingXiChaXun.h"
#include "TYaoCaiRuKuChuKuZongHeChaXun.h"
#include "TYaoPinYangHuDengJiChaXun.h"
#include "TYiCheXiaoChuKuDanJuChaXun.h"
#include "TYiCheXiaoMenZhenDengJiRiZhiChaXun.h"
#include "TYiCheXiaoShouFeiDanJuChaXun.h"
#include "TYiCheXiaoYiZhuDanChaXun.h"
#include "TYiLiaoYongPinHuiSunDengJi.h"
#include "TYiXueZhengMingWenShuGuanLi.h"
#include "TYiZhuDanChaXunTongJi.h"
#include "TYiZhuShuXie.h"

#include <QDateTimeEdit>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>
#include <memory>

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

// Brings the tab pages and stacked pages that hold the widget to the front.
void rqXianShi(QWidget* widget)
{
    for (QWidget* p = widget; p; p = p->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr)) {
            if (tabs->indexOf(p) >= 0)
                tabs->setCurrentWidget(p);
        }
        if (auto* pages = qobject_cast<QStackedWidget*>(p->parentWidget())) {
            if (pages->indexOf(p) >= 0 && !qobject_cast<QTabWidget*>(pages->parentWidget()))
                pages->setCurrentWidget(p);
        }
    }
}

// A window that shows date fields, and the designer forms whose date fields
// it shows (its own, and panels or pages it holds).
struct RiQiBiaoDan
{
    QString name;
    QStringList forms;
    std::function<QWidget*()> open;
};

QList<RiQiBiaoDan> riQiBiaoDanBiao()
{
    TDengLuHuiHua*& login = Glo_DangQianHuiHua;
    static TWuPinRuKuDengJi_XiuGaiShuJu line{QStringLiteral("阿莫西林胶囊"), QStringLiteral("0.25g*24粒"),
                                             QStringLiteral("盒"), 1.5, 2.0, 10, QDate(2024, 1, 1),
                                             QDate(2026, 12, 31), QStringLiteral("L1"), QString(), 0};
    static QVariant answer;
    static QDateTime when = QDateTime::currentDateTime();
    static QString text;
    static double amount = 0;
    static int doctor = -1;
    static QDate day = QDate::currentDate();
    auto own = [](const char* form, std::function<QWidget*()> open) {
        return RiQiBiaoDan{QLatin1String(form), {QLatin1String(form)}, std::move(open)};
    };
    return {
        own("TGuaHaoDengJiGuanLi", [&login] { return new TGuaHaoDengJiGuanLi(login, nullptr); }),
        own("TGuaHaoDanGuanHu", [&login] { return new TGuaHaoDanGuanHu(login, nullptr); }),
        own("TGuaHaoJieZhenTongJiChaXun", [&login] { return new TGuaHaoJieZhenTongJiChaXun(login, nullptr); }),
        {QStringLiteral("TMenZhenJiuZhen"),
         {QStringLiteral("TMenZhenJiuZhen"), QStringLiteral("TMenZhenJiuZhen_GeRenZhangWu"),
          QStringLiteral("TMenZhenJiuZhen_JianKangJianCe")},
         [&login] { return new TMenZhenJiuZhen(login, 1, nullptr); }},
        own("TYiZhuShuXie",
            [&login] {
                return new TYiZhuShuXie(login, dm()->DuQuBingRenDangAn(1), -1, false, QStringLiteral("(非会员)"),
                                        nullptr);
            }),
        own("TMenZhenRiZhiShuXie",
            [&login] { return new TMenZhenRiZhiShuXie(login, dm()->DuQuBingRenDangAn(1), -1, false, nullptr); }),
        own("TMenZhenDengJiRiZhiChaXun", [&login] { return new TMenZhenDengJiRiZhiChaXun(login, nullptr); }),
        own("TGeRenQianFeiGuanLi", [&login] { return new TGeRenQianFeiGuanLi(login, nullptr); }),
        own("TShouFeiDanJuChaXun", [&login] { return new TShouFeiDanJuChaXun(login, nullptr); }),
        own("TShouFeiDanJiuCuoJIeGuoChaXunFrm",
            [&login] { return new TShouFeiDanJiuCuoJIeGuoChaXunFrm(login, nullptr); }),
        own("TShouRuZhiChuHuiZong", [&login] { return new TShouRuZhiChuHuiZong(login, nullptr); }),
        own("TCaiWuShouZhiLiuShuiDengZhang", [&login] { return new TCaiWuShouZhiLiuShuiDengZhang(login, nullptr); }),
        own("TCaiWuShouZhiLiuShuiDengZhang_LuRu",
            [] { return new TCaiWuShouZhiLiuShuiDengZhang_LuRu(true, &when, &text, &amount, &text, nullptr); }),
        own("TYiXueZhengMingWenShuGuanLi", [&login] { return new TYiXueZhengMingWenShuGuanLi(login, nullptr); }),
        own("TMenZhenSuiFangYuYue", [&login] { return new TMenZhenSuiFangYuYue(login, nullptr); }),
        own("TMenZhenSuiFangZhiXing", [&login] { return new TMenZhenSuiFangZhiXing(login, nullptr); }),
        own("TMenZhenSuiFangZhiXing_DengJi",
            [] {
                return new TMenZhenSuiFangZhiXing_DengJi(QStringLiteral("张三"), QStringLiteral("男"), QString(),
                                                         &doctor, &day, &text, &text, nullptr);
            }),
        own("TWuPinJiaGeTiaoZhengChaXun", [&login] { return new TWuPinJiaGeTiaoZhengChaXun(login, nullptr); }),
        own("TTeJiaPinMuGuanHu", [&login] { return new TTeJiaPinMuGuanHu(login, nullptr); }),
        own("TWuPinRuKuDengJi", [&login] { return new TWuPinRuKuDengJi(login, nullptr); }),
        own("TWuPinRuKuDengJi_XiuGai", [&login] { return new TWuPinRuKuDengJi_XiuGai(login, &line, nullptr); }),
        own("TWuPinRuKuMingXiChaXun", [&login] { return new TWuPinRuKuMingXiChaXun(login, nullptr); }),
        own("TWuPinRuKuHuiZong", [&login] { return new TWuPinRuKuHuiZong(login, nullptr); }),
        own("TWuPinRuKuMingXiJiuCuoChaXunFrm",
            [&login] { return new TWuPinRuKuMingXiJiuCuoChaXunFrm(login, nullptr); }),
        own("TWuPinChuKuMingXiChaXun", [&login] { return new TWuPinChuKuMingXiChaXun(login, nullptr); }),
        own("TWuPinChuKuHuiZong", [&login] { return new TWuPinChuKuHuiZong(login, nullptr); }),
        own("TKuCunPanDianChaXun", [&login] { return new TKuCunPanDianChaXun(login, nullptr); }),
        own("TYaoCaiRuKuChuKuZongHeChaXun", [&login] { return new TYaoCaiRuKuChuKuZongHeChaXun(login, nullptr); }),
        own("TYaoCaiRuKuChuKuMingXiChaXun",
            [&login] {
                return new TYaoCaiRuKuChuKuMingXiChaXun(-1, QString(), QDate::currentDate(), QDate::currentDate(),
                                                        login, nullptr);
            }),
        own("TYiLiaoYongPinHuiSunDengJi", [&login] { return new TYiLiaoYongPinHuiSunDengJi(login, nullptr); }),
        own("TXiaoDuMieJunDengJi", [&login] { return new TXiaoDuMieJunDengJi(login, nullptr); }),
        own("TChangDiWenShiDuJainCe", [&login] { return new TChangDiWenShiDuJainCe(login, nullptr); }),
        own("TYaoPinYangHuDengJiChaXun", [&login] { return new TYaoPinYangHuDengJiChaXun(login, nullptr); }),
        own("TPinMuZhuiSuMaHenJiChaXunFrm", [&login] { return new TPinMuZhuiSuMaHenJiChaXunFrm(login, nullptr); }),
        own("TYiCheXiaoShouFeiDanJuChaXun", [&login] { return new TYiCheXiaoShouFeiDanJuChaXun(login, nullptr); }),
        own("TYiCheXiaoChuKuDanJuChaXun", [&login] { return new TYiCheXiaoChuKuDanJuChaXun(login, nullptr); }),
        own("TYiCheXiaoYiZhuDanChaXun", [&login] { return new TYiCheXiaoYiZhuDanChaXun(login, nullptr); }),
        own("TYiCheXiaoMenZhenDengJiRiZhiChaXun",
            [&login] { return new TYiCheXiaoMenZhenDengJiRiZhiChaXun(login, nullptr); }),
        own("TYiZhuDanChaXunTongJi", [&login] { return new TYiZhuDanChaXunTongJi(login, nullptr); }),
        // The input dialog's date page and its date-and-time page.
        {QStringLiteral("TGloInputDlg date"), {QStringLiteral("TGloInputDlg")},
         [] { return new TGloInputDlg(ShuRu_RiQi, QDate::currentDate(), QStringLiteral("日期"), &answer, nullptr); }},
        {QStringLiteral("TGloInputDlg date and time"), {QStringLiteral("TGloInputDlg")},
         [] {
             return new TGloInputDlg(ShuRu_RiQiShiJian, QDateTime::currentDateTime(), QStringLiteral("时间"), &answer,
                                     nullptr);
         }},
    };
}

// The date fields of every designer form of the program: form class ->
// names of its date and time editors and of its 8-digit date inputs.
QMap<QString, QStringList> riQiZiDuan()
{
    QMap<QString, QStringList> forms;
    const QString root = QStringLiteral(CLINIC_SOURCE_DIR);
    QDirIterator it(root, {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = path.mid(root.size() + 1);
        if (relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String("tests/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        QString form;
        QStringList widgets; // class|name of the open widget elements
        QString property;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                const auto name = xml.name();
                if (name == QLatin1String("class") && form.isEmpty() && widgets.isEmpty()) {
                    form = xml.readElementText();
                } else if (name == QLatin1String("widget")) {
                    const QString cls = xml.attributes().value(QLatin1String("class")).toString();
                    const QString id = xml.attributes().value(QLatin1String("name")).toString();
                    widgets << cls + QLatin1Char('|') + id;
                    if (cls == QLatin1String("QDateEdit") || cls == QLatin1String("QDateTimeEdit")
                        || cls == QLatin1String("QTimeEdit"))
                        forms[form] << id;
                } else if (name == QLatin1String("property")) {
                    property = xml.attributes().value(QLatin1String("name")).toString();
                } else if (name == QLatin1String("string") && property == QLatin1String("inputMask")
                           && !widgets.isEmpty() && widgets.last().startsWith(QLatin1String("QLineEdit|"))
                           && xml.readElementText().startsWith(QLatin1String("99999999"))) {
                    forms[form] << widgets.last().section(QLatin1Char('|'), 1);
                }
            } else if (xml.isEndElement()) {
                if (xml.name() == QLatin1String("widget"))
                    widgets.removeLast();
                else if (xml.name() == QLatin1String("property"))
                    property.clear();
            }
        }
    }
    return forms;
}

// The widget named `name` inside a part of the window built from `form`.
QWidget* riQiKongJian(QWidget* window, const QString& form, const QString& name)
{
    for (QWidget* w : window->findChildren<QWidget*>(name)) {
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (QLatin1String(p->metaObject()->className()) == form)
                return w;
        }
    }
    return nullptr;
}

// A click where it puts the edit's cursor at `position`.
void dianJi(QLineEdit* edit, int position)
{
    const int y = edit->height() / 2;
    for (int x = 0; x < edit->width(); ++x) {
        if (edit->cursorPositionAt(QPoint(x, y)) == position) {
            QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(x, y));
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("%1: no room to click at %2").arg(edit->objectName()).arg(position)));
}

// The runs of digits of a shown date: the editor's sections, as [from, to).
QList<QPair<int, int>> shuZiDuan(const QString& text)
{
    QList<QPair<int, int>> runs;
    for (int i = 0; i < text.size(); ++i) {
        if (!text.at(i).isDigit())
            continue;
        int end = i;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        runs.append({i, end});
        i = end;
    }
    return runs;
}

} // namespace

// Every 8-digit date field takes the digits typed wherever the click put the
// cursor: in the middle of the empty field, past its end, after a part typed.
// Every date field of every form, holding a date already, takes what is typed
// after a click in it.
class TestRiQiShuRu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void dateTakesTheDigitsWhereverTheClickLands_data();
    void dateTakesTheDigitsWhereverTheClickLands();
    void everyFormWithADateFieldIsListed();
    void fullDateFieldTakesWhatIsTyped_data();
    void fullDateFieldTakesWhatIsTyped();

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

void TestRiQiShuRu::everyFormWithADateFieldIsListed()
{
    const QMap<QString, QStringList> fields = riQiZiDuan();
    QVERIFY(fields.contains(QStringLiteral("TWuPinRuKuDengJi")));
    QSet<QString> listed;
    for (const RiQiBiaoDan& row : riQiBiaoDanBiao())
        listed.unite(QSet<QString>(row.forms.cbegin(), row.forms.cend()));
    QStringList missing;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!listed.contains(it.key()))
            missing << it.key();
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char(' '))));
}

void TestRiQiShuRu::fullDateFieldTakesWhatIsTyped_data()
{
    QTest::addColumn<int>("window");
    const QList<RiQiBiaoDan> windows = riQiBiaoDanBiao();
    for (int i = 0; i < windows.size(); ++i)
        QTest::newRow(qPrintable(windows[i].name)) << i;
}

// A field that already holds a date (the second goods-in line keeps the
// first line's dates) takes what is typed after a click anywhere in it: an
// 8-digit field the whole date, a date editor the part clicked, the whole
// date when the click lands in its first part.
void TestRiQiShuRu::fullDateFieldTakesWhatIsTyped()
{
    QFETCH(int, window);
    static const QMap<QString, QStringList> fields = riQiZiDuan();
    const RiQiBiaoDan row = riQiBiaoDanBiao().at(window);
    std::unique_ptr<QWidget> w(row.open());
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    XiaoXi boxes;
    const QDateTime before(QDate(2024, 11, 28), QTime(10, 20));
    const QDateTime after(QDate(2023, 3, 5), QTime(8, 45));
    int typed = 0;
    for (const QString& form : row.forms) {
        for (const QString& name : fields.value(form)) {
            QWidget* field = riQiKongJian(w.get(), form, name);
            QVERIFY2(field, qPrintable(form + QLatin1Char('.') + name));
            rqXianShi(field);
            QVERIFY2(field->isVisible(), qPrintable(name));
            const QString where = form + QLatin1Char('.') + name;
            // A field the window enables later (an appointment's time) as well.
            field->setEnabled(true);
            if (auto* edit = qobject_cast<QLineEdit*>(field)) {
                if (edit->isReadOnly() || !edit->isEnabled())
                    continue;
                // Clicked anywhere, from elsewhere or again, what is typed
                // replaces the date it holds.
                const QList<QPair<int, bool>> clicks{{4, false}, {8, true}, {0, false}};
                for (const auto& [at, again] : clicks) {
                    edit->setText(QStringLiteral("20241128"));
                    if (!again)
                        edit->clearFocus();
                    dianJi(edit, at);
                    QTest::keyClicks(edit, QStringLiteral("20230305"));
                    QVERIFY2(edit->text() == QStringLiteral("20230305"),
                             qPrintable(QStringLiteral("%1 clicked at %2: \"%3\"").arg(where).arg(at).arg(
                                 edit->text())));
                }
                ++typed;
                continue;
            }
            auto* date = qobject_cast<QDateTimeEdit*>(field);
            QVERIFY2(date, qPrintable(where));
            if (date->isReadOnly() || !date->isEnabled())
                continue;
            auto* edit = date->findChild<QLineEdit*>();
            const bool hasDate = date->displayedSections() & QDateTimeEdit::DateSections_Mask;
            const QDateTime was = hasDate ? before : QDateTime(date->date(), before.time());
            const QDateTime now = hasDate ? after : QDateTime(date->date(), after.time());
            date->setDateTime(was);
            const QString oldText = edit->text();
            const QString newText = now.toString(date->displayFormat());
            const QList<QPair<int, int>> parts = shuZiDuan(oldText);
            // From elsewhere into its first part: the whole value typed.
            date->clearFocus();
            dianJi(edit, (parts.first().first + parts.first().second) / 2);
            QTest::keyClicks(date, QString(newText).remove(QRegularExpression(QStringLiteral("\\D"))));
            QVERIFY2(edit->text() == newText, qPrintable(QStringLiteral("%1: \"%2\"").arg(where, edit->text())));
            // Each part clicked (the field has the focus now) takes its digits.
            for (const auto& [from, to] : parts) {
                date->setDateTime(was);
                dianJi(edit, (from + to) / 2);
                QTest::keyClicks(date, newText.mid(from, to - from));
                const QString expected = oldText.left(from) + newText.mid(from, to - from) + oldText.mid(to);
                QVERIFY2(edit->text() == expected,
                         qPrintable(QStringLiteral("%1, part %2: \"%3\"").arg(where).arg(from).arg(edit->text())));
            }
            ++typed;
        }
    }
    QVERIFY2(typed > 0, "no date field to type into");
    QCOMPARE(boxes.texts, QStringList());
}

QTEST_MAIN(TestRiQiShuRu)
#include "tst_riqishuru.moc"
