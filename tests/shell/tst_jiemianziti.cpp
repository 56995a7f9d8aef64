#include "ShellTest.h"
#include "support/Fixtures.h"

#include "Glo_FanYi.h"
#include "T3MLGuanLi.h"
#include "TBacklogProcess.h"
#include "TBingRenDangAn.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TGongHuoShangGuanLi.h"
#include "TGongHuoShangXuanZe.h"
#include "TLiuLanJiWangJiuZhen.h"
#include "TMenZhenJiuZhen_MenZhenRiZhi.h"
#include "TMenZhenSuiFangYuYue.h"
#include "TPinMuZhuiSuMaHenJiChaXunFrm.h"
#include "TShouFeiDanSaoMaFaYaoFrm.h"
#include "TBiaoGeLie.h"
#include "TWanNengChaXun.h"
#include "TWuPinChuKu.h"
#include "TWuPinRuKuDengJi.h"
#include "TWuPinRuKuMingXiChaXun.h"
#include "TYiLiaoYongPinHuiSunDengJi.h"
#include "TYiXueZhengMingWenShuGuanLi.h"
#include "TYiZhuShuXie.h"
#include "TYiZhuShuXieTiao_Data.h"
#include "TYiZhuXuanZe.h"
#include "RuKuChaXunGongYong.h"

#include <QDateEdit>
#include <QInputDialog>
#include <QHeaderView>
#include <QProcess>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidget>

#include <memory>

using namespace shelltest;

// The Traditional interface over rows stored in Simplified: each window named
// here shows the stored words (payment methods, movement and charge kinds,
// categories, "(无)", preset subjects, clinic kinds, to-do kinds) in
// Traditional characters, while the
// stored rows stay as they are. One database serves every row: the windows
// only read.
class TestJieMianZiTi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void storedWordsReadInTheInterfaceScript_data();
    void storedWordsReadInTheInterfaceScript();

private:
    // What a person reads in the named window's cells, fields or menus.
    QStringList read(const QString& window);
    // The texts of every cell under the captions, as the view draws them (its
    // column delegate's text, else the model's).
    static QStringList cellsUnder(QTableView* view, const QStringList& captions);
    // The texts OpenCC's Simplified-to-Traditional conversion still changes.
    static QStringList simplifiedLeft(const QStringList& texts);

    // Clicks the button that opens the supplier picker and chooses the
    // built-in supplier there; the picker's texts of that row are added.
    static QStringList chooseBuiltInSupplier(QPushButton* button);

    HuanJing* m_env = nullptr;
    QList<QTranslator*> m_translators;
    int m_dispensedSlip = -1;
    int m_waitingSlip = -1;
};

void TestJieMianZiTi::initTestCase()
{
    m_translators = Glo_ZhuangZaiFanYi(false);
    QVERIFY(!m_translators.isEmpty());
    RivaZedIre::ChuShiHua();
    YiZhuTiao_ZhuCeLeiXing();
    m_env = new HuanJing;
    QVERIFY(m_env->ok());
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->DEPTSN = 1;
    // Batch 9101 came in as 普通进货入库 with one code.
    QVERIFY(clinictest::addChargeItems());
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_KC_R3 (MINGXIJILUSN, RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG, SHIFOUCHAILING) "
        "VALUES (88001, 9101, 801, 'A1', FALSE, FALSE)")));
    // Two orders charged 医嘱收费 without stock-out; the first dispensed by its code (医嘱划价出库).
    const QList<int> orders{701, 702};
    QList<int> slips;
    for (int order : orders) {
        QVERIFY(clinictest::addOrder(order, 501, {{order * 10 + 1, 801, QStringLiteral("1"), 1, 2,
                                                   QStringLiteral("12.5"), QStringLiteral("12.5")}}));
        clinictest::Charge c;
        c.patient = 501;
        c.order = order;
        c.issue = false;
        c.lines.append({801, RivaZedIre::KuCunLeiBie_XiYao, 2, 12.5, 12.5});
        QString error;
        slips << clinictest::charge(*Glo_DangQianHuiHua, c, &error);
        QVERIFY2(slips.last() > 0, qPrintable(error));
    }
    m_dispensedSlip = slips.at(0);
    m_waitingSlip = slips.at(1);
    QList<TFireBirdDataModule::TFaYaoHang> lines(1);
    lines[0].SHOUFEI_MINGXIJILUSN = clinictest::scalar(QStringLiteral("SELECT MINGXIJILUSN FROM G_AE23_A2 WHERE "
                                                                      "SHOUFEIDANJUHAO = %1")
                                                           .arg(m_dispensedSlip))
                                        .toInt();
    lines[0].ZhuiSuMa = {QStringLiteral("A1")};
    QString reason;
    QVERIFY2(dm()->ShouFeiDanSaoMaFaYao(*Glo_DangQianHuiHua, m_dispensedSlip, lines, reason), qPrintable(reason));
    // A slip paid from the prepaid account, without another payer.
    QVERIFY(clinictest::openAccount(501, QStringLiteral("100")));
    clinictest::Charge prepaid;
    prepaid.patient = 501;
    prepaid.method = RivaZedIre::FuKuanA2_YuFuFeiDiKou;
    prepaid.lines.append({803, RivaZedIre::XiangMuLeiBie_ZhenLiao, 1, 8, 8, QStringLiteral("诊查费")});
    QVERIFY(clinictest::charge(*Glo_DangQianHuiHua, prepaid) > 0);
    // An order of a single drug and a herb.
    QVERIFY(clinictest::addOrder(703, 501,
                                 {{7031, 801, QStringLiteral("1"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")},
                                  {7032, 801, QStringLiteral("1"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")}}));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_YIZHU_A2 SET FENLEI = '草药' WHERE MINGXIJILUSN = 7032")));
    // A batch found by stock-taking: its supplier is the built-in one.
    QVERIFY(clinictest::addItem(811, QStringLiteral("西药"), QStringLiteral("盘盈片"), QStringLiteral("盒"), 5, 2));
    QVERIFY(clinictest::addBatch(9011, 9111, 811, 3));
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_KC_R1 SET GONGHUOSHANGSN = 510100009 WHERE RUKUDANJUHAO = 9011")));
    TGongHuoShangXuanZe::AnZhuangXuanZeQi();
    // An order asking for more of that drug than its batch holds.
    QVERIFY(clinictest::addOrder(704, 501, {{7041, 811, QStringLiteral("5"), 1, 1, QStringLiteral("5"),
                                             QStringLiteral("5")}}));
    // An item of the insurance category 甲类 (the catalogue's own word).
    QVERIFY(clinictest::exec(QStringLiteral("UPDATE G_3MMX SET YBLB = '甲类' WHERE MLSN = 801")));
    // A repeat visit at the general clinic, pushed to the operator as a to-do
    // (sender gone, summary without Han characters: only the words stored fixed).
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING, CHUZHENFUZHEN, "
        "SHIFOUZHONGYI, SHIFOUDAIBAN) VALUES (8801, 1, '2024-03-05 09:00:00', 501, '普通门诊', '复诊', FALSE, FALSE)")));
    QVERIFY(clinictest::exec(QStringLiteral(
        "INSERT INTO G_DAIBAN_A1 (DANJUHAO, DANJUSHIJIAN, LEIXING, GUANLIANDANJUHAO, FASONGZHESN, JIESHOUZHESN, ZHAIYAO) "
        "VALUES (8901, '2024-03-05 09:30:00', '西医门诊日志', 8801, -1, 1, 'BP 150/95')")));

}

void TestJieMianZiTi::cleanupTestCase()
{
    const QStringList broken = clinictest::afterCase();
    delete m_env;
    for (QTranslator* t : std::as_const(m_translators)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    RivaZedIre::ChuShiHua();
    QVERIFY2(broken.isEmpty(), qPrintable(broken.join(QLatin1Char('\n'))));
}

QStringList TestJieMianZiTi::cellsUnder(QTableView* view, const QStringList& captions)
{
    QStringList texts;
    QAbstractItemModel* model = view->model();
    while (model->canFetchMore(QModelIndex()))
        model->fetchMore(QModelIndex());
    for (int c = 0; c < model->columnCount(); ++c) {
        if (!captions.contains(model->headerData(c, Qt::Horizontal).toString()))
            continue;
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            auto* drawn = qobject_cast<TBiaoGeLieDaiLi*>(view->itemDelegateForIndex(index));
            texts << (drawn ? drawn->GeShiHuaWenBen(index.data()) : index.data().toString());
        }
    }
    return texts;
}

QStringList TestJieMianZiTi::simplifiedLeft(const QStringList& texts)
{
    QProcess opencc;
    opencc.start(QStringLiteral("opencc"), {QStringLiteral("-c"), QStringLiteral("s2tw.json")});
    if (!opencc.waitForStarted())
        return {QStringLiteral("opencc does not start")};
    opencc.write((texts.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    opencc.closeWriteChannel();
    if (!opencc.waitForFinished(60000))
        return {QStringLiteral("opencc does not finish")};
    const QStringList converted = QString::fromUtf8(opencc.readAllStandardOutput()).split(QLatin1Char('\n'));
    QStringList left;
    for (int i = 0; i < texts.size(); ++i) {
        if (converted.value(i) != clinictest::nth(texts, i))
            left << clinictest::nth(texts, i) + QStringLiteral(" -> ") + converted.value(i);
    }
    return left;
}

QStringList TestJieMianZiTi::chooseBuiltInSupplier(QPushButton* button)
{
    QStringList texts;
    JianShi<TGongHuoShangXuanZe> picker([&texts](TGongHuoShangXuanZe* d) {
        auto* list = d->findChild<QTableView*>(QStringLiteral("tableView_GongHuoShangLieBiao"));
        if (Glo_DingWeiHang(list, QStringLiteral("GONGHUOSHANGSN"), 510100009, true) < 0) {
            texts << QStringLiteral("the built-in supplier is not offered");
            d->reject();
            return;
        }
        // The name as the picker's list draws it.
        const QString caption = QCoreApplication::translate("TGongHuoShangGuanLi", "名称");
        for (int c = 0; c < list->model()->columnCount(); ++c) {
            if (list->model()->headerData(c, Qt::Horizontal).toString() != caption)
                continue;
            const QModelIndex index = list->currentIndex().siblingAtColumn(c);
            auto* drawn = qobject_cast<TBiaoGeLieDaiLi*>(list->itemDelegateForIndex(index));
            texts << (drawn ? drawn->GeShiHuaWenBen(index) : index.data().toString());
        }
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    button->click();
    if (picker.count() != 1)
        texts << QStringLiteral("no supplier picker");
    return texts;
}

QStringList TestJieMianZiTi::read(const QString& window)
{
    TDengLuHuiHua* login = Glo_DangQianHuiHua;
    auto opened = [](QWidget* w) {
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        return std::unique_ptr<QWidget>(w);
    };
    if (window == QLatin1String("universal query")) {
        const auto w = opened(new TWanNengChaXun(login));
        auto* subjects = w->findChild<QComboBox*>(QStringLiteral("comboBox_ChaXunKeMu"));
        subjects->setCurrentIndex(subjects->findData(2)); // the charge slips
        return cellsUnder(w->findChild<QTableView*>(QStringLiteral("tableView_JieGuo")),
                          {QCoreApplication::translate("TWanNengChaXun", "三方支付"),
                           QCoreApplication::translate("TWanNengChaXun", "个人支付")});
    }
    if (window == QLatin1String("code trail")) {
        const auto w = opened(new TPinMuZhuiSuMaHenJiChaXunFrm(login));
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_RuKu_Dt1"))->setDate(QDate(2024, 1, 1));
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_RuKu_Dt2"))->setDate(QDate(2024, 1, 3));
        w->findChild<QPushButton*>(QStringLiteral("pushButton_RuKu_ZhiXingChaXun"))->click();
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_ChuKu_Dt1"))->setDate(QDate::currentDate());
        w->findChild<QDateEdit*>(QStringLiteral("dateEdit_ChuKu_Dt2"))->setDate(QDate::currentDate());
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChuKu_ZhiXingChaXun"))->click();
        return cellsUnder(w->findChild<QTableView*>(QStringLiteral("tableView_RuKu_ChaXunJieGuo")),
                          {QCoreApplication::translate("TPinMuZhuiSuMaHenJiChaXunFrm", "入库类型")})
               + cellsUnder(w->findChild<QTableView*>(QStringLiteral("tableView_ChuKu_ChaXunJieGuo")),
                            {QCoreApplication::translate("TPinMuZhuiSuMaHenJiChaXunFrm", "出库类型")});
    }
    if (window == QLatin1String("dispensing")) {
        auto* dispensing = new TShouFeiDanSaoMaFaYaoFrm(login);
        const auto w = opened(dispensing);
        dispensing->ZaiRuShouFeiDan(m_waitingSlip);
        dispensing->SheZhiYouXiuGai(false);
        QStringList texts{w->findChild<QLineEdit*>(QStringLiteral("lineEdit_ShouFeiFangShi"))->text()};
        auto* tree = w->findChild<QTreeWidget*>(QStringLiteral("treeWidget_XiangMuLieBiao"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            texts << tree->topLevelItem(i)->text(TShouFeiDanSaoMaFaYaoFrm::Lie_LB);
            // The stored category is what the window compares.
            if (tree->topLevelItem(i)->data(TShouFeiDanSaoMaFaYaoFrm::Lie_LB, Qt::UserRole)
                != RivaZedIre::KuCunLeiBie_XiYao)
                texts << QStringLiteral("stored category lost");
        }
        return texts;
    }
    if (window == QLatin1String("medical certificates"))
        return {opened(new TYiXueZhengMingWenShuGuanLi(login))
                    ->findChild<QLineEdit*>(QStringLiteral("lineEdit_PD_XingMing"))->text()};
    if (window == QLatin1String("follow-up planning"))
        return {opened(new TMenZhenSuiFangYuYue(login))
                    ->findChild<QLineEdit*>(QStringLiteral("lineEdit_PD_XingMing"))->text()};
    if (window == QLatin1String("damaged supplies"))
        return {opened(new TYiLiaoYongPinHuiSunDengJi(login))
                    ->findChild<QLineEdit*>(QStringLiteral("lineEdit_GongHuoShang"))->text()};
    if (window == QLatin1String("diagnosis quick-pick")) {
        TBingRenDangAn patient;
        patient.AAC001 = 501;
        patient.AAC003 = QStringLiteral("张三");
        patient.XB = RivaZedIre::XingBie_Nan;
        const auto w = opened(new TYiZhuShuXie(login, patient, -1, false, RivaZedIre::XuanZe_FeiHuiYuan));
        QStringList titles;
        JianShi<QMenu> menus([&titles](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->menu())
                    titles << a->text();
            }
            QMetaObject::invokeMethod(menu, &QWidget::close, Qt::QueuedConnection);
        });
        w->findChild<QPushButton*>(QStringLiteral("pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan"))->click();
        return titles;
    }
    if (window == QLatin1String("order picker")) {
        QVariant holder[8];
        const auto w = opened(new TYiZhuXuanZe(login, holder, 501, false));
        auto* orders = w->findChild<QTableView*>(QStringLiteral("tableView_YiZhuLieBiao"));
        if (Glo_DingWeiHang(orders, QStringLiteral("YIZHUJILUSN"), 703, true) < 0)
            return {QStringLiteral("order 703 not listed")};
        return cellsUnder(w->findChild<QTableView*>(QStringLiteral("tableView_YiZhuMingXi")),
                          {QCoreApplication::translate("TYiZhuXuanZe", "分类")});
    }
    if (window == QLatin1String("catalogue")) {
        const auto w = opened(new T3MLGuanLi(login));
        return cellsUnder(w->findChild<QTableView*>(QStringLiteral("tableView_3MLLieBiao")),
                          {QCoreApplication::translate("T3MLGuanLi", "医保")});
    }
    if (window == QLatin1String("suppliers")) {
        // The built-in supplier's row; the others are names the clinic typed.
        const auto w = opened(new TGongHuoShangGuanLi(login));
        auto* list = w->findChild<QTableView*>(QStringLiteral("tableView_GongHuoShangLieBiao"));
        const int row = Glo_DingWeiHang(list, QStringLiteral("GONGHUOSHANGSN"), 510100009, false);
        if (row < 0)
            return {QStringLiteral("the built-in supplier is not listed")};
        QStringList texts;
        for (const char* caption : {"名称", "备注信息"}) {
            const QString shownCaption = QCoreApplication::translate("TGongHuoShangGuanLi", caption);
            for (int c = 0; c < list->model()->columnCount(); ++c) {
                if (list->model()->headerData(c, Qt::Horizontal).toString() != shownCaption)
                    continue;
                const QModelIndex index = list->model()->index(row, c);
                auto* drawn = qobject_cast<TBiaoGeLieDaiLi*>(list->itemDelegateForIndex(index));
                texts << (drawn ? drawn->GeShiHuaWenBen(index) : index.data().toString());
            }
        }
        return texts;
    }
    if (window == QLatin1String("goods-in supplier")) {
        const auto w = opened(new TWuPinRuKuDengJi(login));
        QStringList texts = chooseBuiltInSupplier(w->findChild<QPushButton*>(QStringLiteral("pushButton_XuanGongHuoShang")));
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("lineEdit_GongHuoShang"));
        // The document keeps the supplier's number.
        if (field->property("_kwz_dynamicproperty1").toInt() != 510100009)
            texts << QStringLiteral("stored supplier lost");
        return texts << field->text();
    }
    if (window == QLatin1String("damaged supplies supplier")) {
        const auto w = opened(new TYiLiaoYongPinHuiSunDengJi(login));
        QStringList texts = chooseBuiltInSupplier(w->findChild<QPushButton*>(QStringLiteral("pushButton_XuanGongHuoShang")));
        return texts << w->findChild<QLineEdit*>(QStringLiteral("lineEdit_GongHuoShang"))->text();
    }
    if (window == QLatin1String("goods-in query supplier filter")) {
        // The program's picker, then the list offered without it.
        const auto w = opened(new TWuPinRuKuMingXiChaXun(login));
        auto* button = w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun_XuanZeGongHuoShang"));
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("lineEdit_ChaXun_ZhiDingGongHuoShang"));
        rukuchaxun::SheZhiGongHuoShangXuanZeQi(&TGongHuoShangXuanZe::XuanZeGongHuoShang);
        QStringList texts = chooseBuiltInSupplier(button);
        texts << field->text();
        rukuchaxun::SheZhiGongHuoShangXuanZeQi({});
        JianShi<QInputDialog> list([&texts](QInputDialog* d) {
            // The built-in supplier is offered by its translation.
            const QString shown = RivaZedIre::XianShi(RivaZedIre::GongHuoShang_KuCunPanYing);
            if (!d->comboBoxItems().contains(shown)) {
                texts << QStringLiteral("offered: ") + d->comboBoxItems().join(QLatin1Char('|'));
                d->reject();
                return;
            }
            texts << shown;
            d->setTextValue(shown);
            d->accept();
        });
        button->click();
        if (rukuchaxun::GuoLvZhi(field) != 510100009)
            texts << QStringLiteral("filter lost the supplier");
        return texts << field->text();
    }
    if (window == QLatin1String("goods-out supplier")) {
        const auto w = opened(new TWuPinChuKu(login));
        auto* search = w->findChild<QLineEdit*>(QStringLiteral("lineEdit_JianSuo"));
        emit search->textEdited(QStringLiteral("盘盈"));
        search->setText(QStringLiteral("盘盈"));
        emit search->textEdited(search->text());
        QTest::keyClick(search, Qt::Key_Return);
        return {w->findChild<QLineEdit*>(QStringLiteral("lineEdit_GongHuoShang"))->text()};
    }
    if (window == QLatin1String("built-in supplier kept")) {
        const auto w = opened(new TGongHuoShangGuanLi(login));
        auto* list = w->findChild<QTableView*>(QStringLiteral("tableView_GongHuoShangLieBiao"));
        if (Glo_DingWeiHang(list, QStringLiteral("GONGHUOSHANGSN"), 510100009, true) < 0)
            return {QStringLiteral("the built-in supplier is not listed")};
        XiaoXi boxes;
        emit list->doubleClicked(list->currentIndex());
        return boxes.texts;
    }
    if (window == QLatin1String("visit-log panel")) {
        TMenZhenJiuZhen_MenZhenRiZhi panel;
        panel.SheZhiDengLuHuiHua(login);
        TBingRenDangAn patient;
        patient.AAC001 = 501;
        panel.JiaZaiBingRenShuJu(patient);
        panel.findChild<QTableView*>(QStringLiteral("tableView_MenZhenRiZhiLieBiao"))->selectRow(0);
        panel.XianShiRiZhiNeiRong();
        // The log's head line; the rest is what the doctor typed.
        return {panel.findChild<QTextEdit*>(QStringLiteral("textEdit_MenZhenRiZhi_NeiRong"))
                    ->toPlainText()
                    .section(QLatin1Char('\n'), 0, 0)};
    }
    if (window == QLatin1String("past visits")) {
        const auto w = opened(new TLiuLanJiWangJiuZhen(login, 501, QStringLiteral("张三"), RivaZedIre::XingBie_Nan,
                                                       QDateTime(QDate(1980, 1, 1), QTime(8, 0)), QString(), false));
        w->findChild<QTableView*>(QStringLiteral("tableView_MenZhenRiZhiLieBiao"))->selectRow(0);
        return {w->findChild<QTextEdit*>(QStringLiteral("textEdit_MenZhenRiZhi_NeiRong"))
                    ->toPlainText()
                    .section(QLatin1Char('\n'), 0, 0)};
    }
    if (window == QLatin1String("to-do")) {
        const auto w = opened(new TBacklogProcess(login));
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ChaXun"))->click();
        XiaoXi boxes(QMessageBox::No);
        w->findChild<QPushButton*>(QStringLiteral("pushButton_ShanChu"))->click();
        return boxes.texts.join(QLatin1Char('\n')).split(QLatin1Char('\n'));
    }
    if (window == QLatin1String("order window stock check")) {
        TBingRenDangAn patient;
        patient.AAC001 = 501;
        patient.AAC003 = QStringLiteral("张三");
        patient.XB = RivaZedIre::XingBie_Nan;
        const auto w = opened(new TYiZhuShuXie(login, patient, 704, false, RivaZedIre::XuanZe_FeiHuiYuan));
        XiaoXi boxes;
        w->findChild<QPushButton*>(QStringLiteral("pushButton_KaiChuFang_ChaKuCunYuLiang"))->click();
        // The category of each short line; the item's name is typed text.
        QStringList categories;
        const QRegularExpression bracket(QStringLiteral("^\\[([^\\]]*)\\]"), QRegularExpression::MultilineOption);
        for (const QString& text : std::as_const(boxes.texts)) {
            for (auto it = bracket.globalMatch(text); it.hasNext();)
                categories << it.next().captured(1);
        }
        return categories;
    }
    if (window == QLatin1String("print preview title")) {
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_ChuFangDan, login));
        return {frame->YuLanBiaoTi()};
    }
    return {QStringLiteral("no such window: ") + window};
}

void TestJieMianZiTi::storedWordsReadInTheInterfaceScript_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("universal query: payers and payment methods")
        << "universal query" << QStringList{QStringLiteral("無第三方支付"), QStringLiteral("預付費抵扣")};
    QTest::newRow("code trail: goods-in and goods-out kinds")
        << "code trail" << QStringList{QStringLiteral("普通進貨入庫"), QStringLiteral("醫囑劃價出庫")};
    QTest::newRow("dispensing: charge kind and category")
        << "dispensing" << QStringList{QStringLiteral("醫囑收費"), QStringLiteral("西藥")};
    QTest::newRow("medical certificates: no patient") << "medical certificates" << QStringList{QStringLiteral("(無)")};
    QTest::newRow("follow-up planning: no patient") << "follow-up planning" << QStringList{QStringLiteral("(無)")};
    QTest::newRow("damaged supplies: no supplier") << "damaged supplies" << QStringList{QStringLiteral("(無)")};
    QTest::newRow("order window: diagnosis quick-pick")
        << "diagnosis quick-pick" << QStringList{QStringLiteral("西醫診斷"), QStringLiteral("中醫診斷")};
    QTest::newRow("order picker: line kinds")
        << "order picker" << QStringList{QStringLiteral("單藥"), QStringLiteral("草藥")};
    QTest::newRow("catalogue: insurance category") << "catalogue" << QStringList{QStringLiteral("甲類")};
    QTest::newRow("suppliers: the built-in supplier")
        << "suppliers" << QStringList{QStringLiteral("庫存盤盈(系統內置)"), QStringLiteral("盤點實物多於賬面時的補入庫供貨方")};
    const QString builtIn = QStringLiteral("庫存盤盈(系統內置)");
    QTest::newRow("goods-in: the supplier chosen") << "goods-in supplier" << QStringList{builtIn};
    QTest::newRow("damaged supplies: the supplier chosen") << "damaged supplies supplier" << QStringList{builtIn};
    QTest::newRow("goods-in query: the supplier filter") << "goods-in query supplier filter" << QStringList{builtIn};
    QTest::newRow("goods-out: the batch's supplier") << "goods-out supplier" << QStringList{builtIn};
    QTest::newRow("suppliers: the built-in one is not edited")
        << "built-in supplier kept" << QStringList{RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(builtIn)};
    const QString logHead = RivaZedIre::T254_MenZhenRiZhi + QStringLiteral("8801    ") + RivaZedIre::T255_MenZhenLeiXing
                            + QStringLiteral("普通門診    ") + RivaZedIre::T256_ChuFuZhen + QStringLiteral("複診");
    QTest::newRow("visit window: visit-log panel") << "visit-log panel" << QStringList{logHead};
    QTest::newRow("past visits: visit log") << "past visits" << QStringList{logHead};
    QTest::newRow("to-do: its kind")
        << "to-do"
        << QStringList{RivaZedIre::T441_DaiBanLeiXing + QStringLiteral("西醫門診日誌  ") + RivaZedIre::T442_TuiSongZhe};
    QTest::newRow("order window: stock check") << "order window stock check" << QStringList{QStringLiteral("西藥")};
    QTest::newRow("print preview: title")
        << "print preview title" << QStringList{QStringLiteral("診所門診管理系統--處方單")};
}

void TestJieMianZiTi::storedWordsReadInTheInterfaceScript()
{
    QFETCH(QString, window);
    QFETCH(QStringList, shown);
    const QString before = clinictest::rowsText(QStringLiteral("SELECT * FROM G_AE23_A1 ORDER BY 1"))
                           + clinictest::rowsText(QStringLiteral("SELECT * FROM G_YIZHU_A2 ORDER BY 1"));
    const QStringList texts = read(window);
    for (const QString& word : shown)
        QVERIFY2(texts.contains(word), qPrintable(word + QStringLiteral(" not in ") + texts.join(QLatin1Char('|'))));
    const QStringList left = simplifiedLeft(texts);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    // What is stored stays Simplified.
    QCOMPARE(clinictest::rowsText(QStringLiteral("SELECT * FROM G_AE23_A1 ORDER BY 1"))
                 + clinictest::rowsText(QStringLiteral("SELECT * FROM G_YIZHU_A2 ORDER BY 1")),
             before);
    QVERIFY(clinictest::scalar(QStringLiteral("SELECT COUNT(*) FROM G_AE23_A1 WHERE FUKUAN_A2 = '预付费抵扣'")).toInt()
            == 1);
}

QTEST_MAIN(TestJieMianZiTi)
#include "tst_jiemianziti.moc"
