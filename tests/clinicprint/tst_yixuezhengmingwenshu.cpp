#include "ClinicPrintTest.h"

#include "support/FitCheck.h"

#include "TBiaoGeLie.h"
#include "TBingRenXuanZe.h"
#include "TYiXueZhengMingWenShuGuanLi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>

#include <memory>

using namespace printtest;

namespace {

int yxzmShu(const QString& where = QString())
{
    QSqlQuery q(dm()->LianJie());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM G_YXZMWS ") + where) && q.next() ? q.value(0).toInt() : -1;
}

// The picker answers with this patient (0: cancelled).
void yxzmXuanZe(int patient)
{
    TBingRenXuanZe::SheZhiBingRenXuanZeQi([patient](QWidget*, TDengLuHuiHua*, QVariant* holder) {
        if (patient < 1)
            return 0;
        holder[0] = patient;
        holder[1] = patient == 1001 ? QStringLiteral("张三") : QStringLiteral("李四");
        return 1;
    });
}

// Every message box with its details section; answers Yes (else OK).
class YxzmKuang : public shelltest::JianShi<QMessageBox>
{
public:
    YxzmKuang()
        : shelltest::JianShi<QMessageBox>([this](QMessageBox* box) {
            texts << box->text();
            details << box->detailedText();
            QAbstractButton* b = box->button(QMessageBox::Yes);
            if (!b)
                b = box->button(QMessageBox::Ok);
            if (b)
                b->click();
        })
    {
    }
    QStringList texts;
    QStringList details;

    // Nothing of a statement reaches the operator.
    bool noStatement() const
    {
        const QString all = (texts + details).join(QLatin1Char('\n'));
        for (const char* word : {"G_YXZMWS", "INSERT", "DELETE", "insert", "delete", "ERROR", "error", "SQL"})
            if (all.contains(QLatin1String(word)))
                return false;
        return true;
    }
};

} // namespace

// The medical certificates window: a certificate written once, printed,
// found by date and patient, reprinted, and revoked by its writer only.
class TestYiXueZhengMingWenShu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensOnTheQueryTab();
    void writeSaveAndPrint();
    void savingIsRefusedWithItsReason_data();
    void savingIsRefusedWithItsReason();
    void failedSaveSaysWhy_data();
    void failedSaveSaysWhy();
    void findReprintAndRevoke();
    void fitsEveryScreen();

private:
    template <class T>
    T* find(const char* name) const
    {
        return m_window->findChild<T*>(QLatin1String(name));
    }
    void click(const char* name) const { find<QPushButton>(name)->click(); }
    QTableView* list() const { return find<QTableView>("tableView_ChaXunJieGuo_ChaXun"); }

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    QPointer<TYiXueZhengMingWenShuGuanLi> m_window;
};

void TestYiXueZhengMingWenShu::initTestCase()
{
    m_login.USERNAME = QStringLiteral("赵医生");
    previewWorld(m_env, m_login, 2);
    clinicprinttest::templates();
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, ISLOCKED, WORKPLACE) VALUES (1002, '李四', '女', FALSE,"
                       " '示范中学')"));
}

void TestYiXueZhengMingWenShu::cleanupTestCase()
{
    printers({});
    m_env.reset();
}

void TestYiXueZhengMingWenShu::init()
{
    m_login.USERSN = 2;
    m_window = new TYiXueZhengMingWenShuGuanLi(&m_login);
    m_window->show();
}

void TestYiXueZhengMingWenShu::cleanup()
{
    TBingRenXuanZe::SheZhiBingRenXuanZeQi({});
    if (m_window) {
        m_window->SheZhiYouXiuGai(false);
        delete m_window;
    }
}

void TestYiXueZhengMingWenShu::opensOnTheQueryTab()
{
    QCOMPARE(m_window->windowTitle(), QStringLiteral("医学证明文书管理"));
    QCOMPARE(find<QTabWidget>("tabWidget")->currentIndex(), 1);
    QCOMPARE(find<QDateEdit>("dateEdit_Dt1")->date(), QDate::currentDate());
    QCOMPARE(find<QDateEdit>("dateEdit_Dt2")->date(), QDate::currentDate());
    QCOMPARE(find<QLineEdit>("lineEdit_ZhiDingRenYuan_ChaXun")->text(), QStringLiteral("(全部)"));
    QVERIFY(!list()->model() || list()->model()->rowCount() == 0);
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("(无)"));
    auto* titles = find<QComboBox>("comboBox_WenShuBiaoTi");
    QCOMPARE(titles->currentText(), QString());
    QCOMPARE(titles->count(), 4);
    QCOMPARE(find<QLineEdit>("lineEdit_BeiZhuXinXi")->maxLength(), 20);
}

void TestYiXueZhengMingWenShu::writeSaveAndPrint()
{
    yxzmXuanZe(1001);
    click("pushButton_XuanZeBingRen");
    QCOMPARE(find<QLineEdit>("lineEdit_PD_XingMing")->text(), QStringLiteral("张三"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_ChuShengRiQi")->text(), QStringLiteral("19800501"));
    QCOMPARE(find<QLineEdit>("lineEdit_PD_ShenFenZhengHao")->text(), QStringLiteral("110101198005010011"));
    QVERIFY(find<QLabel>("label_NianLing")->text().endsWith(QStringLiteral("岁")));

    // Printing before saving says why.
    {
        shelltest::XiaoXi boxes;
        click("pushButton_WenShuDaYin");
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("当前还没有开医学文书存盘,无法打印")});
    }
    find<QComboBox>("comboBox_WenShuBiaoTi")->setEditText(QStringLiteral(" 病假证明书 "));
    find<QPlainTextEdit>("plainTextEdit_JiBenBingQing")->setPlainText(QStringLiteral("发热两天"));
    find<QPlainTextEdit>("plainTextEdit_ZhenDuanChuLiJianYi")->setPlainText(QStringLiteral("建议休息三天"));
    QTest::keyClicks(find<QLineEdit>("lineEdit_BeiZhuXinXi"), QStringLiteral("back'; --"));
    QVERIFY(m_window->YouWeiBaoCunXiuGai());
    {
        // No at the question stores nothing.
        shelltest::XiaoXi no(QMessageBox::No);
        click("pushButton_WenShuCunPan");
        QCOMPARE(no.texts, QStringList{QStringLiteral("确认保存这个文书吗?\n\n人员姓名:张三\n文书标题: 病假证明书 ")});
        QCOMPARE(yxzmShu(), 0);
    }
    {
        shelltest::XiaoXi yes;
        click("pushButton_WenShuCunPan");
        QCOMPARE(clinictest::nth(yes.texts, -1), QStringLiteral("存盘成功,你可以打印文书或者今后查询利用!"));
    }
    QVERIFY(!m_window->YouWeiBaoCunXiuGai());
    QSqlQuery q(dm()->LianJie());
    QVERIFY(q.exec(QStringLiteral("SELECT WENSHUJILUHAO, BINGRENSN, SHUXIEZHESN, WENSHUBIAOTI, BEIZHUXINXI FROM G_YXZMWS")));
    QVERIFY(q.next());
    const int number = q.value(0).toInt();
    QCOMPARE(find<QPushButton>("pushButton_WenShuCunPan")->property("_kwz_dynamicproperty1").toInt(), number);
    QCOMPARE((QVariantList{q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString(), q.value(4).toString()}),
             (QVariantList{1001, 2, QStringLiteral(" 病假证明书 "), QStringLiteral("back'; --")}));
    // A second save is refused; printing prints this certificate, again and again.
    {
        shelltest::XiaoXi boxes;
        click("pushButton_WenShuCunPan");
        QCOMPARE(boxes.texts,
                 QStringList{QStringLiteral("当前文书已存盘，不能重复存盘.你可以打印文书，或者另选病人新开文书!")});
    }
    const QStringList printed = clinicprinttest::previews(m_env->filePath(QString()), [this] {
        click("pushButton_WenShuDaYin");
        click("pushButton_WenShuDaYin");
    });
    QCOMPARE(printed.size(), 2);
    for (const char* expected : {"病假证明书", "姓名:张三", "基本病情:发热两天", "诊断及处理建议:建议休息三天", "医生:赵医生"})
        QVERIFY2(printed[1].contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + '\n' + printed[1]));
    // A new patient starts a new certificate.
    yxzmXuanZe(1002);
    click("pushButton_XuanZeBingRen");
    QCOMPARE(find<QPushButton>("pushButton_WenShuCunPan")->property("_kwz_dynamicproperty1").toInt(), -1);
    QCOMPARE(find<QComboBox>("comboBox_WenShuBiaoTi")->currentText(), QString());
    QCOMPARE(find<QLineEdit>("lineEdit_PD_GongZuoDanWei")->text(), QStringLiteral("示范中学"));
    QVERIFY(find<QLineEdit>("lineEdit_PD_ChuShengRiQi")->text().isEmpty());
    run(QStringLiteral("DELETE FROM G_YXZMWS"));
}

void TestYiXueZhengMingWenShu::savingIsRefusedWithItsReason_data()
{
    QTest::addColumn<int>("patient");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no patient") << 0 << "病假证明书" << "必须选择一个开证明的病人";
    QTest::newRow("archive gone") << 4242 << "病假证明书" << "必须选择一个开证明的病人";
    QTest::newRow("blank title") << 1001 << "   " << "必须输入文书标题";
}

void TestYiXueZhengMingWenShu::savingIsRefusedWithItsReason()
{
    QFETCH(int, patient);
    QFETCH(QString, title);
    QFETCH(QString, reason);
    yxzmXuanZe(patient);
    click("pushButton_XuanZeBingRen");
    find<QComboBox>("comboBox_WenShuBiaoTi")->setEditText(title);
    shelltest::XiaoXi boxes;
    click("pushButton_WenShuCunPan");
    QCOMPARE(boxes.texts, QStringList{reason});
    QCOMPARE(yxzmShu(), 0);
}

void TestYiXueZhengMingWenShu::failedSaveSaysWhy_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("numberTaken");
    QTest::addColumn<QString>("reason");
    // Longer than the column, in bytes more than the driver passes on.
    QTest::newRow("title too long") << QString(150, QChar(0x957F)) << false
                                    << "「文书标题」最多只能填写100个字,请缩短后再保存";
    // The number drawn is taken already (a sequence behind its rows): the
    // engine refuses the row.
    QTest::newRow("engine refuses the row") << "病假证明书" << true << "数据库出现错误,文书没有保存,请再试一次";
}

void TestYiXueZhengMingWenShu::failedSaveSaysWhy()
{
    QFETCH(QString, title);
    QFETCH(bool, numberTaken);
    QFETCH(QString, reason);
    if (numberTaken) {
        QSqlQuery q(dm()->LianJie());
        QVERIFY(q.exec(QStringLiteral("SELECT GEN_ID(SEQ_G_YIXUEZHENGMINGWENSHU_SN, 0) + 1 FROM RDB$DATABASE")) && q.next());
        run(QStringLiteral("INSERT INTO G_YXZMWS (WENSHUJILUHAO, BINGRENSN, SHUXIEZHESN, WENSHUBIAOTI) VALUES (%1, 1002,"
                           " 3, '别人的')")
                .arg(q.value(0).toInt()));
    }
    const int before = yxzmShu();
    yxzmXuanZe(1001);
    click("pushButton_XuanZeBingRen");
    find<QComboBox>("comboBox_WenShuBiaoTi")->setEditText(title);
    YxzmKuang boxes;
    click("pushButton_WenShuCunPan");
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(boxes.texts[1], QStringLiteral("操作失败!\n") + reason);
    QVERIFY2(boxes.noStatement(), qPrintable((boxes.texts + boxes.details).join(QLatin1Char('|'))));
    QCOMPARE(yxzmShu(), before);
    // Not saved: the fields stay, a new save may follow.
    QCOMPARE(find<QPushButton>("pushButton_WenShuCunPan")->property("_kwz_dynamicproperty1").toInt(), -1);
    QCOMPARE(find<QComboBox>("comboBox_WenShuBiaoTi")->currentText(), title);
    run(QStringLiteral("DELETE FROM G_YXZMWS"));
}

void TestYiXueZhengMingWenShu::findReprintAndRevoke()
{
    // 30001 today by this doctor, 30002 today by another operator, 30003 of
    // another patient, 30004 yesterday.
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    for (const auto& [sn, patient, writer, time, title] :
         QList<std::tuple<int, int, int, QString, QString>>{{30001, 1001, 2, today + " 08:00:00", "病假证明书"},
                                                          {30002, 1001, 3, today + " 23:59:59.999", "转诊证明书"},
                                                          {30003, 1002, 2, today + " 09:00:00", "疾病诊断医学证明书"},
                                                          {30004, 1001, 2, yesterday + " 23:59:59", "昨天的"}})
        run(QStringLiteral("INSERT INTO G_YXZMWS (WENSHUJILUHAO, BINGRENSN, SHUXIEZHESN, SHUXIESHIJIAN, WENSHUBIAOTI)"
                           " VALUES (:SN, :P, :W, :T, :TITLE)"),
            {{":SN", sn}, {":P", patient}, {":W", writer}, {":T", time}, {":TITLE", title}});
    auto numbers = [this] {
        QList<int> out;
        for (int r = 0; r < list()->model()->rowCount(); ++r)
            out << list()->model()->index(r, 0).data().toInt();
        std::sort(out.begin(), out.end());
        return out;
    };
    click("pushButton_ZhiXingChaXun");
    QCOMPARE(numbers(), (QList<int>{30001, 30002, 30003}));
    QCOMPARE(list()->model()->headerData(12, Qt::Horizontal).toString(), QStringLiteral("书写者"));
    QVERIFY(list()->isColumnHidden(14));
    // One patient.
    yxzmXuanZe(1001);
    click("pushButton_ChaXun_XuanZeRenYuan_ChaXun");
    QCOMPARE(find<QLineEdit>("lineEdit_ZhiDingRenYuan_ChaXun")->text(), QStringLiteral("张三"));
    click("pushButton_ZhiXingChaXun");
    QCOMPARE(numbers(), (QList<int>{30001, 30002}));
    // From later than to: nothing; cancelling the picker lifts the filter.
    find<QDateEdit>("dateEdit_Dt1")->setDate(QDate::currentDate().addDays(1));
    click("pushButton_ZhiXingChaXun");
    QCOMPARE(numbers(), QList<int>{});
    find<QDateEdit>("dateEdit_Dt1")->setDate(QDate::currentDate().addDays(-1));
    yxzmXuanZe(0);
    click("pushButton_ChaXun_XuanZeRenYuan_ChaXun");
    QCOMPARE(find<QLineEdit>("lineEdit_ZhiDingRenYuan_ChaXun")->text(), QStringLiteral("(全部)"));
    click("pushButton_ZhiXingChaXun");
    QCOMPARE(numbers(), (QList<int>{30001, 30002, 30003, 30004}));

    auto* reprint = find<QAction>("action_ChongXinDaYinWenShu");
    auto* revoke = find<QAction>("action_CheXaioDangQianWenShu");
    // Reprint the current row.
    QVERIFY(Glo_DingWeiHang(list(), QStringLiteral("WENSHUJILUHAO"), 30003, true) >= 0);
    const QStringList printed =
        clinicprinttest::previews(m_env->filePath(QString()), [reprint] { reprint->trigger(); });
    QCOMPARE(printed.size(), 1);
    QVERIFY2(printed[0].contains(QStringLiteral("疾病诊断医学证明书")) && printed[0].contains(QStringLiteral("姓名:李四")),
             qPrintable(printed[0]));

    // Another writer's certificate: refused, naming the writer, nothing asked.
    QVERIFY(Glo_DingWeiHang(list(), QStringLiteral("WENSHUJILUHAO"), 30002, true) >= 0);
    {
        shelltest::XiaoXi boxes;
        revoke->trigger();
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("这个文书是 < 钱收费 > 出具，你不能撤销!")});
    }
    QCOMPARE(yxzmShu(QStringLiteral("WHERE WENSHUJILUHAO = 30002")), 1);
    // The writer's own: asked; No keeps it, Yes deletes it and lists again.
    QVERIFY(Glo_DingWeiHang(list(), QStringLiteral("WENSHUJILUHAO"), 30001, true) >= 0);
    {
        shelltest::XiaoXi no(QMessageBox::No);
        revoke->trigger();
        QCOMPARE(no.texts, QStringList{QStringLiteral("确认要撤销这个文书吗?\n\n人员姓名:张三\n文书标题:病假证明书\n书写者:赵医生")});
    }
    QCOMPARE(yxzmShu(QStringLiteral("WHERE WENSHUJILUHAO = 30001")), 1);
    {
        shelltest::XiaoXi yes;
        revoke->trigger();
        QCOMPARE(clinictest::nth(yes.texts, -1), QStringLiteral("操作成功!"));
    }
    QCOMPARE(yxzmShu(QStringLiteral("WHERE WENSHUJILUHAO = 30001")), 0);
    QCOMPARE(numbers(), (QList<int>{30002, 30003, 30004}));
    // The other operator may revoke theirs; this one, gone meanwhile, fails and says why.
    m_login.USERSN = 3;
    QVERIFY(Glo_DingWeiHang(list(), QStringLiteral("WENSHUJILUHAO"), 30002, true) >= 0);
    run(QStringLiteral("DELETE FROM G_YXZMWS WHERE WENSHUJILUHAO = 30002"));
    {
        YxzmKuang yes;
        revoke->trigger();
        QCOMPARE(yes.texts.size(), 2);
        QCOMPARE(yes.texts[1], QStringLiteral("操作失败!\n这个文书已不存在,可能已在其他工作站撤销"));
        QVERIFY2(yes.noStatement(), qPrintable((yes.texts + yes.details).join(QLatin1Char('|'))));
    }
    QCOMPARE(yxzmShu(QStringLiteral("WHERE WENSHUJILUHAO <> 30002")), 2);
    run(QStringLiteral("DELETE FROM G_YXZMWS"));
}

void TestYiXueZhengMingWenShu::fitsEveryScreen()
{
    // A certificate of today with a long title and note, which the query lists.
    run(QStringLiteral("INSERT INTO G_YXZMWS (WENSHUJILUHAO, BINGRENSN, SHUXIEZHESN, SHUXIESHIJIAN, WENSHUBIAOTI, "
                       "BEIZHUXINXI) VALUES (30005, 1001, 2, CURRENT_TIMESTAMP, '疾病诊断及休假医学证明书(复印件)', "
                       "'单位人事部门要求加盖公章')"));
    CLINIC_FIT_CHECK("TYiXueZhengMingWenShuGuanLi", [this] { return new TYiXueZhengMingWenShuGuanLi(&m_login); },
                     clinictest::FitOptions{[](QWidget* w) {
                         w->findChild<QPushButton*>(QStringLiteral("pushButton_ZhiXingChaXun"))->click();
                         return true;
                     }});
}

QTEST_MAIN(TestYiXueZhengMingWenShu)
#include "tst_yixuezhengmingwenshu.moc"
