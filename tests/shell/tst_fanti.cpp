#include "ShellTest.h"
#include "support/Fixtures.h"

#include "Glo_FanYi.h"
#include "TCaoZuoYuanHeQuanXianGuanHu.h"
#include "TCaoZuoYuanQuanXianFenPei.h"
#include "TCaoZuoYuanXuanZeDlg.h"
#include "TDaYinMuBanGuanLi.h"
#include "TFireBirdDataModule.h"
#include "THouTaiShuJuChaXunDaoChu.h"
#include "TJiDaFaPiaoTaoDaGeShiXuanZe.h"
#include "TKaiYuanRuanJianBanQuan.h"
#include "TKeShiGuanHu.h"
#include "TKeShiXuanZeDlg.h"
#include "TLianXiZuoZhe.h"
#include "TShuJuBeiFenYuHuiFu.h"
#include "TWoDeCaiDanGuanHuFrm.h"
#include "TXiTongGuiZeCanShu.h"
#include "TYongHuDengLu.h"
#include "TZhuChuangKou.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QCoreApplication>
#include <QTest>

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
    // The texts OpenCC still converts, each with its window.
    static QStringList simplifiedLeft(const QList<QPair<QString, QString>>& texts);

    // The main window, logged in as the administrator.
    void openMainWindow();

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

QStringList TestFanTi::simplifiedLeft(const QList<QPair<QString, QString>>& texts)
{
    // One text a line; line breaks inside a text kept as a mark OpenCC leaves alone.
    const QString mark = QStringLiteral("\u241E");
    QStringList lines;
    for (const auto& t : texts)
        lines << QString(t.second).replace(QLatin1Char('\n'), mark);
    QProcess opencc;
    opencc.start(QStringLiteral("opencc"), {QStringLiteral("-c"), QStringLiteral("s2tw.json")});
    if (!opencc.waitForStarted())
        return {QStringLiteral("opencc does not start")};
    opencc.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    opencc.closeWriteChannel();
    if (!opencc.waitForFinished(60000))
        return {QStringLiteral("opencc does not finish")};
    const QStringList converted = QString::fromUtf8(opencc.readAllStandardOutput()).split(QLatin1Char('\n'));
    QStringList faults;
    for (int i = 0; i < lines.size(); ++i) {
        if (i >= converted.size() || converted.at(i) != lines.at(i))
            faults << texts.at(i).first + QStringLiteral(": ") + lines.at(i) + QStringLiteral(" -> ") +
                    converted.value(i);
    }
    faults.removeDuplicates();
    return faults;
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

    for (const char* name : {"action_KeShiGuanHu", "action_CaoZuoYuanJiQuanXianGuanHu", "action_HouTaiShuJuChaXunDaoChu",
                             "action_XiTongGuanLi_DaYinYangShiMuBanGuanHu", "action_WoDeShiXiang_SheDingWoDeCaiDan"})
        m_window->findChild<QAction*>(QLatin1String(name))->trigger();
    QTRY_VERIFY(Glo_DaYinMuBanGuanLi_ShiLi && Glo_DaYinMuBanGuanLi_ShiLi->findChild<QTableView*>()->model());
    const QList<QWidget*> working{Glo_KeShiGuanHu_ShiLi, Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi,
                                  Glo_HouTaiShuJuChaXunDaoChu_ShiLi, Glo_DaYinMuBanGuanLi_ShiLi,
                                  Glo_WoDeCaiDanGuanHuFrm_ShiLi};
    for (QWidget* w : working) {
        QVERIFY(w && w->isVisible());
        collect(w, QString::fromLatin1(w->metaObject()->className()), texts);
    }

    // The pickers' result holders: title, options, and the chosen row's values.
    QVariant picked[8];
    const QList<QWidget*> dialogs{new TXiTongGuiZeCanShu(Glo_DangQianHuiHua, m_window),
                                  new TShuJuBeiFenYuHuiFu(Glo_DangQianHuiHua, m_window),
                                  new TLianXiZuoZhe(m_window),
                                  new TKaiYuanRuanJianBanQuan(m_window),
                                  new TKeShiXuanZeDlg(Glo_DangQianHuiHua, picked, m_window),
                                  new TCaoZuoYuanXuanZeDlg(Glo_DangQianHuiHua, picked, m_window),
                                  new TJiDaFaPiaoTaoDaGeShiXuanZe(m_window)};
    for (QWidget* d : dialogs) {
        d->show();
        QCoreApplication::processEvents();
        collect(d, QString::fromLatin1(d->metaObject()->className()), texts);
        if (auto* tabs = d->findChild<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                collect(tabs->widget(i), QString::fromLatin1(d->metaObject()->className()), texts);
            }
        }
        delete d;
    }

    const QStringList faults = simplifiedLeft(texts);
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
