#include "ShellTest.h"
#include "support/Fixtures.h"

#include "Glo_FanYi.h"
#include "T3MLGuanLi.h"
#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TBingRenDangAn.h"
#include "TBingRenXuanZe.h"
#include "TCaoZuoYuanXuanZeDlg.h"
#include "TDaYinMuBanGuanLi.h"
#include "TDaYinMuBanXuanZe.h"
#include "TFireBirdDataModule.h"
#include "TICDBianMaXuanZe.h"
#include "TJiDaFaPiaoTaoDaGeShiXuanZe.h"
#include "TJiLu8Lie.h"
#include "TKeShiXuanZeDlg.h"
#include "TLiuLanJiWangJiuZhen.h"
#include "TMenZhenJiuZhen.h"
#include "TMenZhenRiZhiMuBanXuanZe.h"
#include "TMenZhenRiZhiShuXie.h"
#include "TMenZhenRiZhiXuanZeDlg.h"
#include "TMenZhenShouFeiDanXuanZeDlg.h"
#include "TSaoMiaoPinMu.h"
#include "TShouCangZhengDanYiZhuXuanZe.h"
#include "TTiaoMaSaoMiao.h"
#include "TXiTongGuiZeCanShu.h"
#include "TYanFangXuanZe.h"
#include "YanFangGongYong.h"
#include "TYiZhuShuXie.h"
#include "TYiZhuShuXie_ChangYongYiZhuXuanZe.h"
#include "TYiZhuShuXie_YanFangXinXiXianShi.h"
#include "TYiZhuXuanZe.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStackedWidget>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTranslator>

using namespace shelltest;

// The Traditional interface: every text a person reads in the built windows
// is in Traditional characters. OpenCC is the reference: a text that its
// Simplified-to-Traditional conversion still changes holds Simplified-only
// characters.
class TestFanTi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void builtWindowsShowNoSimplifiedText();
    void vocabularyIsShownTranslatedAndStoredAsIs();

private:
    // The readable texts of a window: titles, labels, buttons, tabs, group
    // titles, list items, column captions, tool tips and visible actions.
    static void collect(QWidget* root, const QString& window, QList<QPair<QString, QString>>& texts);
    // The same with every page of its tab widgets and stacked pages shown in turn.
    static void collectPages(QWidget* root, QList<QPair<QString, QString>>& texts);
    // The texts OpenCC still converts, each with its window.
    static QStringList simplifiedLeft(const QList<QPair<QString, QString>>& texts);

    // The main window, logged in as the administrator.
    void openMainWindow();
    // Triggers every menu action of the main window and collects each window
    // it opens (modal ones while they run), then closes it. The actions that
    // opened no window.
    QStringList walkMainMenus(QList<QPair<QString, QString>>& texts);
    // The windows that working windows open, on a patient of the fixture.
    void walkInnerWindows(QList<QPair<QString, QString>>& texts);

    QList<QTranslator*> m_translators;
    HuanJing* m_env = nullptr;
    TZhuChuangKou* m_window = nullptr;
};

void TestFanTi::initTestCase()
{
    m_translators = Glo_ZhuangZaiFanYi(false);
    QVERIFY(!m_translators.isEmpty());
    RivaZedIre::ChuShiHua();
    Glo_MoRenZiTi = QApplication::font();
}

void TestFanTi::cleanupTestCase()
{
    for (QTranslator* t : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    RivaZedIre::ChuShiHua();
}

void TestFanTi::init()
{
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    // Names that read the same in both scripts, so that only interface texts count.
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_AE01_A1 SET USERNAME = '王一' WHERE USERSN = 1")));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_AE02_A1 SET DEPTNAME = '外科', DEPTKIND = '药房'")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "UPDATE G_JCXXB_A3C1 SET HUIYUANLEIXINGMINGCHENG = 'VIP' || HUIYUANLEIXINGHAO || '卡'")));
}

void TestFanTi::cleanup()
{
    delete m_window;
    m_window = nullptr;
    Glo_ZhuChuangKou = nullptr;
    delete m_env;
}

void TestFanTi::openMainWindow()
{
    m_window = new TZhuChuangKou;
    Glo_ZhuChuangKou = m_window;
    m_window->show();
    JianShi<TYongHuDengLu> login([](TYongHuDengLu* dialog) {
        auto* list = dialog->findChild<QComboBox*>(QStringLiteral("comboBox_YongHuLieBiao"));
        list->setCurrentIndex(0);
        dialog->findChild<QPushButton*>(QStringLiteral("pushButton_DengLu"))->click();
    });
    QTRY_COMPARE(login.count(), 1);
    QTRY_VERIFY(Glo_DangQianHuiHua->USERSN == 1 && !dingCengChuangKou<TYongHuDengLu>());
}

void TestFanTi::collect(QWidget* root, const QString& window, QList<QPair<QString, QString>>& texts)
{
    auto add = [&](QString text) {
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        text.remove(QLatin1Char('&'));
        if (!text.trimmed().isEmpty())
            texts.append({window, text});
    };
    add(root->windowTitle());
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    // Data, not interface: the institution's name and the registration fees of the database.
    static const QStringList data{QStringLiteral("label_JiGouMingCheng"), QStringLiteral("comboBox_GuHaoFei")};
    for (QWidget* w : std::as_const(widgets)) {
        if ((!w->isVisibleTo(root) && w != root) || data.contains(w->objectName()))
            continue;
        add(w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w))
            add(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(g->title());
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            add(e->placeholderText());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add(g->title());
        if (auto* t = qobject_cast<QTabWidget*>(w)) {
            for (int i = 0; i < t->count(); ++i)
                add(t->tabText(i));
        }
        if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                add(c->itemText(i));
        }
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            for (int i = 0; i < v->model()->columnCount(); ++i) {
                auto* table = qobject_cast<QTableView*>(v);
                if (table && table->isColumnHidden(i))
                    continue;
                add(v->model()->headerData(i, Qt::Horizontal).toString());
            }
        }
    }
    // Each language entry names its language in that language's own script.
    static const QStringList ownScript{QStringLiteral("action_WoDeShiXiang_JianTiZhongWen"),
                                       QStringLiteral("action_WoDeShiXiang_FanTiZhongWen")};
    for (QAction* a : root->findChildren<QAction*>()) {
        if (!a->isVisible() || ownScript.contains(a->objectName()))
            continue;
        add(a->text());
        add(a->toolTip());
    }
    for (QMenu* m : root->findChildren<QMenu*>()) {
        if (m->menuAction()->isVisible())
            add(m->title());
    }
}

namespace {

// OpenCC's Taiwan-standard rendering of each line; empty when it fails.
QStringList openccLines(const QStringList& lines)
{
    QProcess opencc;
    opencc.start(QStringLiteral("opencc"), {QStringLiteral("-c"), QStringLiteral("s2tw.json")});
    if (!opencc.waitForStarted())
        return {};
    opencc.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    opencc.closeWriteChannel();
    if (!opencc.waitForFinished(60000))
        return {};
    return QString::fromUtf8(opencc.readAllStandardOutput()).split(QLatin1Char('\n'));
}

} // namespace

QStringList TestFanTi::simplifiedLeft(const QList<QPair<QString, QString>>& texts)
{
    // One text a line; line breaks inside a text kept as a mark OpenCC leaves alone.
    const QString mark = QStringLiteral("\u241E");
    QStringList lines;
    for (const auto& t : texts)
        lines << QString(t.second).replace(QLatin1Char('\n'), mark);
    const QStringList converted = openccLines(lines);
    if (converted.size() < lines.size())
        return {QStringLiteral("opencc did not render the texts")};
    // Where OpenCC's phrases pick another sense of a character that is
    // Traditional itself (系 as 係, 只 as 隻, 表 as 錶), the translation's own
    // choice stands: only a character that OpenCC changes also on its own is
    // Simplified.
    QStringList changedChars;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString& other = converted.at(i);
        for (int at = 0; line.size() == other.size() && at < line.size(); ++at) {
            if (line.at(at) != other.at(at) && !changedChars.contains(QString(line.at(at))))
                changedChars << QString(line.at(at));
        }
    }
    const QStringList alone = openccLines(changedChars);
    QStringList faults;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        const QString& other = converted.at(i);
        bool simplified = line.size() != other.size();
        for (int at = 0; !simplified && at < line.size(); ++at) {
            if (line.at(at) == other.at(at))
                continue;
            const qsizetype k = changedChars.indexOf(QString(line.at(at)));
            simplified = alone.value(k) != changedChars.at(k);
        }
        if (simplified)
            faults << clinictest::nth(texts, i).first + QStringLiteral(": ") + line + QStringLiteral(" -> ") + other;
    }
    faults.removeDuplicates();
    return faults;
}

void TestFanTi::collectPages(QWidget* root, QList<QPair<QString, QString>>& texts)
{
    const QString window = QString::fromLatin1(root->metaObject()->className());
    collect(root, window, texts);
    for (QTabWidget* tabs : root->findChildren<QTabWidget*>()) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            collect(tabs->widget(i), window, texts);
        }
        tabs->setCurrentIndex(was);
    }
    for (QStackedWidget* pages : root->findChildren<QStackedWidget*>()) {
        if (qobject_cast<QTabWidget*>(pages->parentWidget()))
            continue;
        const int was = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            collect(pages->widget(i), window, texts);
        }
        pages->setCurrentIndex(was);
    }
}

QStringList TestFanTi::walkMainMenus(QList<QPair<QString, QString>>& texts)
{
    const QList<QAction*> actions = caiDanDongZuo(m_window);

    QStringList nothing;
    for (QAction* action : std::as_const(actions)) {
        const QWidgetList before = QApplication::topLevelWidgets();
        // Modal windows and pop-up menus are read while they run, then dismissed.
        JianShi<QDialog> dialogs([&texts](QDialog* d) {
            collectPages(d, texts);
            d->reject();
        });
        JianShi<QMenu> menus([&texts](QMenu* m) {
            collect(m, QStringLiteral("QMenu"), texts);
            m->close();
        });
        action->trigger();
        QTest::qWait(20);
        int opened = dialogs.count() + menus.count();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (before.contains(w) || !w->isVisible() || qobject_cast<QMenu*>(w))
                continue;
            collectPages(w, texts);
            ++opened;
            w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (opened == 0)
            nothing << action->objectName();
    }
    return nothing;
}

void TestFanTi::walkInnerWindows(QList<QPair<QString, QString>>& texts)
{
    // A patient whose name reads the same in both scripts.
    QVERIFY(clinictest::addPatient(1, QStringLiteral("王一")));
    TBingRenDangAn patient;
    patient.AAC001 = 1;
    patient.AAC003 = QStringLiteral("王一");
    patient.XB = RivaZedIre::XingBie_Nan;
    TDengLuHuiHua* login = Glo_DangQianHuiHua;
    // What these windows say on the way is read as well.
    JianShi<QMessageBox> messages([&texts](QMessageBox* box) {
        collect(box, QStringLiteral("QMessageBox"), texts);
        box->reject();
    });

    QList<QPointer<QWidget>> windows{new TMenZhenJiuZhen(login, 1, m_window),
                                     new TMenZhenRiZhiShuXie(login, patient, -1, false, m_window),
                                     new TMenZhenRiZhiShuXie(login, patient, -1, true, m_window),
                                     new TLiuLanJiWangJiuZhen(login, 1, patient.AAC003.toString(),
                                                              patient.XB.toString(), QDateTime(), QString(), false,
                                                              m_window)};
    auto* order = new TYiZhuShuXie(login, patient, -1, false, RivaZedIre::XuanZe_FeiHuiYuan, m_window);
    windows << order;
    QVariant holder[8];
    TJiLu8Lie row;
    QByteArray bytes;
    QVariant printer;
    QList<TSaoMiaoPinMu> scanned;
    windows << new TBingRenXuanZe(login, holder, m_window) << new T3MLXuanZe(login, &row, m_window)
            << new TICDBianMaXuanZe(login, &row, m_window) << new TYanFangXuanZe(login, holder, m_window)
            << new TShouCangZhengDanYiZhuXuanZe(login, holder, m_window)
            << new TYiZhuXuanZe(login, holder, 1, true, m_window)
            << new TMenZhenRiZhiMuBanXuanZe(login, holder, false, m_window)
            << new TMenZhenRiZhiXuanZeDlg(login, holder, m_window)
            << new TMenZhenShouFeiDanXuanZeDlg(login, QString(), holder, m_window)
            << new TDaYinMuBanXuanZe(login, RivaZedIre::DaYinFenLei_GuaHaoDan, &bytes, &printer, m_window)
            << new TTiaoMaSaoMiao(login, &scanned, m_window);
    for (const QPointer<QWidget>& w : std::as_const(windows)) {
        if (!w)
            continue;
        w->show();
        if (w == order) {
            // The order window's side panels, shown on demand.
            order->ChangYongYiZhuMianBan->show();
            order->YanFangXinXiMianBan->show();
        }
        QCoreApplication::processEvents();
        if (w)
            collectPages(w, texts);
    }
    // Some close themselves on the way (deleted when closed).
    for (const QPointer<QWidget>& w : std::as_const(windows))
        delete w.data();
}

void TestFanTi::builtWindowsShowNoSimplifiedText()
{
    QList<QPair<QString, QString>> texts;
    {
        TYongHuDengLu login;
        login.show();
        collect(&login, QStringLiteral("TYongHuDengLu"), texts);
        login.done(QDialog::Accepted);
    }

    openMainWindow();
    if (QTest::currentTestFailed())
        return;
    collect(m_window, QStringLiteral("TZhuChuangKou"), texts);

    // Every window the main window's menus open; only these open none.
    QStringList nothing = walkMainMenus(texts);
    nothing.sort();
    QCOMPARE(nothing, QStringList({QStringLiteral("action_WoDeShiXiang_FanTiZhongWen"),
                                   QStringLiteral("action_WoDeShiXiang_JianTiZhongWen"),
                                   QStringLiteral("action_YiKaiChuangKou_HuiFuSuoYou"),
                                   QStringLiteral("action_YiKaiChuangKou_ZuiXiaoHuaSuoYou")}));
    walkInnerWindows(texts);
    if (QTest::currentTestFailed())
        return;

    // The pickers' result holders: title, options, and the chosen row's values.
    QVariant picked[8];
    const QList<QWidget*> dialogs{new TKeShiXuanZeDlg(Glo_DangQianHuiHua, picked, m_window),
                                  new TCaoZuoYuanXuanZeDlg(Glo_DangQianHuiHua, picked, m_window),
                                  new TJiDaFaPiaoTaoDaGeShiXuanZe(m_window)};
    for (QWidget* d : dialogs) {
        d->show();
        QCoreApplication::processEvents();
        collectPages(d, texts);
        delete d;
    }

    // The favourite orders' line captions, shared by two windows and read
    // here even when no favourite is listed.
    for (const TBiaoGeLieShuXing& column : YanFang_ZhengDanMingXiLie()) {
        if (!column.YinCang)
            texts.append({QStringLiteral("YanFang_ZhengDanMingXiLie"), column.BiaoTi});
    }

    const QStringList faults = simplifiedLeft(texts);
    // Every fault on a line of its own: the failure message is cut short.
    for (const QString& fault : faults)
        qWarning("%s", qPrintable(fault));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFanTi::vocabularyIsShownTranslatedAndStoredAsIs()
{
    // Shown in Traditional, kept as the stored word: what is written and
    // compared stays the same on every workstation.
    openMainWindow();
    if (QTest::currentTestFailed())
        return;
    auto* templates = new TDaYinMuBanGuanLi(Glo_DangQianHuiHua, m_window);
    auto* categories = templates->findChild<QComboBox*>(QStringLiteral("comboBox_FenLei"));
    QCOMPARE(categories->itemText(0), QStringLiteral("門診收費單"));
    QCOMPARE(categories->itemData(0).toString(), RivaZedIre::DaYinFenLei_MenZhenShouFeiDan);
    // The list of the chosen category is read with the stored word.
    const int registration = categories->findData(RivaZedIre::DaYinFenLei_GuaHaoDan);
    QVERIFY(registration > 0);
    QVERIFY(TFireBirdDataModule::ShiLi()->DaoRuDaYinMuBan(Glo_DangQianHuiHua, QStringLiteral("样例"),
                                                          RivaZedIre::DaYinFenLei_GuaHaoDan, QString(),
                                                          QByteArrayLiteral("<x/>"), false, false) > 0);
    categories->setCurrentIndex(registration);
    auto* list = templates->findChild<QTableView*>(QStringLiteral("tableView_DaYinMuBanLieBiao"));
    QTRY_VERIFY(list->model() && list->model()->rowCount() == 1);
    QCOMPARE(list->model()->index(0, 2).data().toString(), QStringLiteral("掛號單"));
    QCOMPARE(list->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("模板名稱"));
    delete templates;

    // The rules' stock handling: shown translated, saved as the stored word.
    auto* rules = new TXiTongGuiZeCanShu(Glo_DangQianHuiHua, m_window);
    auto* handling = rules->findChild<QComboBox*>(QStringLiteral("comboBox_ShouFeiDanMoRenChuKuFangShi"));
    QCOMPARE(handling->itemText(0), QStringLiteral("同步出庫"));
    handling->setCurrentIndex(1);
    rules->accept();
    TXiTongCanShu stored;
    TFireBirdDataModule::ShiLi()->DuXieXiTongCanShu(true, &stored);
    QCOMPARE(stored.ShouFeiMoRenChuKuFangShi, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu);
    delete rules;

    // The catalogue's category column shows the stored word translated; what
    // was typed (the name) is shown as stored.
    QVERIFY(clinictest::addItem(501, RivaZedIre::KuCunLeiBie_XiYao, QStringLiteral("阿莫西林")));
    auto* catalogue = new T3MLGuanLi(Glo_DangQianHuiHua, m_window);
    auto* items = catalogue->findChild<QTableView*>(QStringLiteral("tableView_3MLLieBiao"));
    auto* itemModel = qobject_cast<QSqlQueryModel*>(items->model());
    QVERIFY(itemModel);
    const int row = Glo_DingWeiHang(items, QStringLiteral("MLSN"), 501, false);
    QVERIFY(row >= 0);
    const int category = itemModel->record().indexOf(QStringLiteral("LB_3MDLB"));
    const int itemName = itemModel->record().indexOf(QStringLiteral("MC"));
    auto* categoryShown = qobject_cast<TBiaoGeLieDaiLi*>(items->itemDelegateForColumn(category));
    QVERIFY(categoryShown);
    QCOMPARE(categoryShown->GeShiHuaWenBen(itemModel->index(row, category).data()), QStringLiteral("西藥"));
    QCOMPARE(itemModel->index(row, category).data().toString(), QStringLiteral("西药"));
    auto* nameShown = qobject_cast<TBiaoGeLieDaiLi*>(items->itemDelegateForColumn(itemName));
    QVERIFY(!nameShown || nameShown->XianShiLeiXing() == TBiaoGeLieDaiLi::PuTong);
    QCOMPARE(itemModel->index(row, itemName).data().toString(), QStringLiteral("阿莫西林"));
    delete catalogue;

    // The main window: title, "(无)" of the font and skin menus, the skin file dialog entry.
    QVERIFY(m_window->windowTitle().startsWith(QStringLiteral("診所門診管理系統")));
    auto* fonts = m_window->findChild<QMenu*>(QStringLiteral("menu_WoDeShiXiang_JieMianZiTiHaoMaXuanZe"));
    QCOMPARE(fonts->actions().first()->text(), QStringLiteral("(無)"));
    auto* skins = m_window->findChild<QMenu*>(QStringLiteral("menu_WoDeShiXiang_JieMianPiFuXuanZe"));
    QVERIFY(!skins->actions().first()->text().contains(QStringLiteral("需支持")));
    bool none = false;
    for (QAction* a : skins->actions()) {
        // A skin reads by its name in the interface language, never by its file.
        const QString file = QFileInfo(a->data().toString()).baseName();
        QVERIFY2(!a->text().endsWith(QLatin1String(".qss")) && !a->text().contains(QLatin1Char('/')) &&
                     (file.isEmpty() || a->text() != file),
                 qPrintable(a->text()));
        if (a->data().toString() == RivaZedIre::XuanZe_Wu) {
            none = true;
            QCOMPARE(a->text(), QStringLiteral("(無)"));
        }
    }
    QVERIFY(none);
}

QTEST_MAIN(TestFanTi)
#include "tst_fanti.moc"
