#include "PrintTest.h"

#include "Glo_ChangLiang.h"
#include "ReportDesigner.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TFrame_PRN_JianChaJianYanDan.h"
#include "TFrame_PRN_ShuYeDan.h"
#include "TFrame_PRN_YiXueZhengMingWenShu.h"
#include "TFrame_PRN_YiZhuZhiLiaoDan.h"

#include <QStandardItemModel>
#include <QTreeWidget>

#include <memory>

using namespace printtest;

namespace {

// One printed model: its field names and its rows of values.
struct LcdMoXing
{
    QStringList names;
    QList<QVariantList> rows;
    QVariant value(const QString& field, int row = 0) const { return rows.value(row).value(names.indexOf(field)); }
};

// What one print run handed to the engine and what its PDF reads.
struct LcdYinChu
{
    bool ok = false;
    QMap<QString, LcdMoXing> models;
    QString text;
};

} // namespace

// The clinical slips of an order and the medical certificate: the models
// each frame fills from a small fixture (names, types, values), their
// sample templates read back from the PDF, and their designers.
class TestLinChuangDan : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void headerOfEachFrame_data();
    void headerOfEachFrame();
    void patientWithoutBirthDateHasNoAge_data();
    void patientWithoutBirthDateHasNoAge();
    void totalsFromWholeCents_data();
    void totalsFromWholeCents();
    void infusionGroupsAreLines();
    void certificateAsStored();
    void missingDocumentPrintsNothing();
    void designOffersTheFields_data();
    void designOffersTheFields();
    void failedReadIsShown();

private:
    LcdYinChu print(const QString& category, int number, const QVariant& extra);

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
    int m_pdf = 0;
};

void TestLinChuangDan::initTestCase()
{
    m_login.XiTongCanShu.JIGOUDIANHUA = QStringLiteral("0571-88880000");
    m_login.XiTongCanShu.JIGOUDIZHI = QStringLiteral("示范市健康路18号");
    // Reads only: one database for the class.
    previewWorld(m_env, m_login, 1);
    for (const auto& [file, category] :
         QList<QPair<QString, QString>>{{"shuyedan.lrxml", RivaZedIre::DaYinFenLei_ShuYeDan},
                                        {"zhiliaodan.lrxml", RivaZedIre::DaYinFenLei_ZhiLiaoDan},
                                        {"jianchajianyanshenqingdan.lrxml", RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan},
                                        {"yixuezhengmingwenshu.lrxml", RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu},
                                        {"chufangdan.lrxml", RivaZedIre::DaYinFenLei_ChuFangDan},
                                        {"shoufeidan.lrxml", RivaZedIre::DaYinFenLei_MenZhenShouFeiDan}})
        QVERIFY(importTemplate(sample(file), category) > 0);
    // Patient 1002 has no birth date; order 6202 is his, its doctor is gone.
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, ISLOCKED) VALUES (1002, '李四', '女', FALSE)"));
    run(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, LINCHUANGZHENDUAN,"
                       " YONGYAOLEIXING, YONGYAOYIZHU, JC_SHENQINGDAN_BINGSHIZHAIYAO) VALUES (6201, 1001, 2,"
                       " '2024-03-05 09:30:00', '上呼吸道感染', '西药', '饭后半小时', '咳嗽三天,无发热')"));
    run(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN) VALUES "
                       "(6202, 1002, 99, '2024-03-06 10:00:00')"));
    // Certificate 30001 by the doctor; 30002 of a patient and writer without rows.
    run(QStringLiteral("INSERT INTO G_YXZMWS (WENSHUJILUHAO, BINGRENSN, SHUXIEZHESN, SHUXIESHIJIAN, WENSHUBIAOTI,"
                       " BINGQING, ZHENDUANJICHULI, BEIZHUXINXI) VALUES (30001, 1001, 2, '2024-03-05 11:00:00',"
                       " '病假证明书', '发热两天', '建议休息三天', '复诊')"));
    run(QStringLiteral("INSERT INTO G_YXZMWS (WENSHUJILUHAO, BINGRENSN, SHUXIEZHESN, SHUXIESHIJIAN, WENSHUBIAOTI)"
                       " VALUES (30002, 999, 98, '2024-03-06 11:00:00', '转诊证明书')"));
}

void TestLinChuangDan::cleanupTestCase()
{
    printers({});
    m_env.reset();
}

LcdYinChu TestLinChuangDan::print(const QString& category, int number, const QVariant& extra)
{
    LcdYinChu out;
    const QString pdf = m_env->filePath(QStringLiteral("slip%1.pdf").arg(++m_pdf));
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(category, &m_login));
    if (!frame)
        return out;
    bool written = false;
    // While the preview is up the frame's models are alive: read them there.
    shelltest::JianShi<report::PreviewDialog> preview([&](report::PreviewDialog* d) {
        for (auto* model : frame->findChildren<QStandardItemModel*>()) {
            LcdMoXing m;
            for (int c = 0; c < model->columnCount(); ++c)
                m.names << model->horizontalHeaderItem(c)->text();
            for (int r = 0; r < model->rowCount(); ++r) {
                QVariantList row;
                for (int c = 0; c < model->columnCount(); ++c)
                    row << model->index(r, c).data(Qt::DisplayRole);
                m.rows << row;
            }
            out.models.insert(m.names.contains(QStringLiteral("机构名称")) ? QStringLiteral("f_a") : QStringLiteral("f_b"), m);
        }
        written = d->exportPdf(pdf);
        d->reject();
    });
    out.ok = frame->DaYin(number, extra);
    if (written)
        out.text = reporttest::squeezed(reporttest::pdfText(pdf));
    return out;
}

void TestLinChuangDan::headerOfEachFrame_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVariant>("extra");
    // Field, type id and value (an invalid value: only the type is checked).
    QTest::addColumn<QList<QVariantList>>("fields");
    QTest::addColumn<QStringList>("printed");

    TFrame_PRN_ShuYeDan::ZhuCeFuJiaShuJu();
    TFrame_PRN_YiZhuZhiLiaoDan::ZhuCeFuJiaShuJu();
    TFrame_PRN_JianChaJianYanDan::ZhuCeFuJiaShuJu();
    const int text = QMetaType::QString, number = QMetaType::Int, time = QMetaType::QDateTime,
              bytes = QMetaType::QByteArray, real = QMetaType::Double;
    const QByteArray signature = png(Qt::blue);
    const QList<QVariantList> order{
        {"机构名称", text, Glo_JiGouMingCheng}, {"机构电话", text, "0571-88880000"},
        {"病人姓名", text, "张三"},             {"病人性别", text, "男"},
        {"病人编号", number, 1001},             {"病人地址", text, "示范市和平路1号"},
        {"病人职业", text, "教师"},             {"社保卡号", text, "SB123456"},
        {"临床诊断", text, "上呼吸道感染"},     {"医生", text, "赵医生"},
        {"科室", text, "内科"},                 {"打印日期", time, QVariant()},
        {"医生签名图片", bytes, signature},     {"机构咨询服务二维码图片", bytes, QVariant()}};
    auto with = [&order](const QString& date, const QString& no, const QList<QVariantList>& own) {
        return order + QList<QVariantList>{{date, int(QMetaType::QDateTime), QDateTime(QDate(2024, 3, 5), QTime(9, 30))},
                                           {no, int(QMetaType::Int), 6201}}
               + own;
    };
    QTest::newRow("infusion") << RivaZedIre::DaYinFenLei_ShuYeDan << TFrame_PRN_ShuYeDan::TouLieMing
                              << QVariant::fromValue(_TShuYeDanDaYin_FuJiaShuJu{QStringLiteral("第一组"), {}})
                              << with("处方医嘱日期", "处方医嘱号",
                                      {{"所有液体组内容", text, "第一组"}, {"用药类型", text, "西药"},
                                       {"用药医嘱", text, "饭后半小时"}})
                              << QStringList{"输液单", "姓名:张三", "处方号:6201", "医生:赵医生", "用药医嘱:饭后半小时"};
    QTest::newRow("treatment") << RivaZedIre::DaYinFenLei_ZhiLiaoDan << TFrame_PRN_YiZhuZhiLiaoDan::LieMing
                               << QVariant::fromValue(_TZhiLiaoDanDaYin_FuJiaShuJu{QStringLiteral("针灸\n推拿"), 36.5})
                               << with("处方医嘱日期", "处方医嘱号",
                                       {{"治疗内容", text, "针灸\n推拿"}, {"治疗单大写金额", text, "叁拾陆圆伍角"},
                                        {"治疗单小写金额", real, 36.5}})
                               << QStringList{"治疗单", "针灸推拿", "合计:36.50元大写:叁拾陆圆伍角"};
    QTest::newRow("request") << RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan << TFrame_PRN_JianChaJianYanDan::LieMing
                             << QVariant::fromValue(_TJianChaJianYanShenQingDanDaYin_FuJiaShuJu{QStringLiteral("血常规"), 20})
                             << with("医嘱日期", "医嘱号",
                                     {{"病史摘要", text, "咳嗽三天,无发热"}, {"申请检查项目", text, "血常规"},
                                      {"检查费大写金额", text, "贰拾圆整"}, {"检查费小写金额", real, 20.0}})
                             << QStringList{"检查检验申请单", "病史摘要:咳嗽三天,无发热", "检查费:20.00元大写:贰拾圆整"};
    QTest::newRow("certificate") << RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu << TFrame_PRN_YiXueZhengMingWenShu::LieMing
                                 << QVariant(QStringLiteral("ignored"))
                                 << QList<QVariantList>{{"机构名称", text, Glo_JiGouMingCheng}, {"文书编号", number, 30001},
                                                        {"人员ID", number, 1001}, {"身份证号码", text, "110101198005010011"},
                                                        {"姓名", text, "张三"}, {"书写者编号", number, 2},
                                                        {"书写者名称", text, "赵医生"}, {"文书标题", text, "病假证明书"},
                                                        {"基本病情", text, "发热两天"}, {"诊断及处理建议", text, "建议休息三天"},
                                                        {"备注信息", text, "复诊"}, {"医生签名图片", bytes, signature}}
                                 << QStringList{"病假证明书", "姓名:张三", "出生日期:1980-05-01", "基本病情:发热两天",
                                                "医生:赵医生", "日期:2024-03-05"};
}

void TestLinChuangDan::headerOfEachFrame()
{
    QFETCH(QString, category);
    QFETCH(QStringList, names);
    QFETCH(QVariant, extra);
    QFETCH(QList<QVariantList>, fields);
    QFETCH(QStringList, printed);
    const int number = category == RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu ? 30001 : 6201;
    const LcdYinChu out = print(category, number, extra);
    QVERIFY(out.ok);
    const LcdMoXing f_a = out.models.value(QStringLiteral("f_a"));
    QCOMPARE(f_a.names, names);
    QCOMPARE(f_a.rows.size(), 1);
    QCOMPARE(f_a.value(QStringLiteral("机构地址")).toString(), QStringLiteral("示范市健康路18号"));
    for (const QVariantList& field : fields) {
        const QVariant v = f_a.value(field[0].toString());
        QVERIFY2(v.typeId() == field[1].toInt(), qPrintable(field[0].toString() + QLatin1Char(' ') + v.typeName()));
        if (field[2].isValid())
            QCOMPARE(v.typeId() == QMetaType::QString ? QVariant(v.toString()) : v, field[2].typeId() == QMetaType::QString
                                                                                        ? QVariant(field[2].toString())
                                                                                        : field[2]);
    }
    for (const QString& expected : printed)
        QVERIFY2(out.text.contains(expected), qPrintable(expected + QLatin1Char('\n') + out.text));
}

void TestLinChuangDan::patientWithoutBirthDateHasNoAge_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("born");    // a document of a patient with a birth date
    QTest::addColumn<int>("unknown"); // one of a patient without
    QTest::newRow("infusion") << RivaZedIre::DaYinFenLei_ShuYeDan << 6201 << 6202;
    QTest::newRow("treatment") << RivaZedIre::DaYinFenLei_ZhiLiaoDan << 6201 << 6202;
    QTest::newRow("request") << RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan << 6201 << 6202;
    QTest::newRow("prescription") << RivaZedIre::DaYinFenLei_ChuFangDan << 6201 << 6202;
    // Slip 9002's payer has no archive at all.
    QTest::newRow("charge receipt") << RivaZedIre::DaYinFenLei_MenZhenShouFeiDan << 9001 << 9002;
}

void TestLinChuangDan::patientWithoutBirthDateHasNoAge()
{
    QFETCH(QString, category);
    QFETCH(int, born);
    QFETCH(int, unknown);
    const LcdYinChu known = print(category, born, QVariant());
    QVERIFY(known.ok);
    QVERIFY(known.models.value(QStringLiteral("f_a")).value(QStringLiteral("病人年龄")).toString().endsWith(QStringLiteral("岁")));
    const LcdYinChu none = print(category, unknown, QVariant());
    QVERIFY(none.ok);
    const LcdMoXing f_a = none.models.value(QStringLiteral("f_a"));
    QCOMPARE(f_a.value(QStringLiteral("病人年龄")).toString(), QString());
    QVERIFY2(none.text.contains(QStringLiteral("年龄:")) && !none.text.contains(QStringLiteral("0岁")),
             qPrintable(none.text));
    if (unknown != 6202)
        return;
    QCOMPARE(f_a.value(QStringLiteral("病人姓名")).toString(), QStringLiteral("李四"));
    // The doctor is gone: name, department and signature stay empty.
    QCOMPARE(f_a.value(QStringLiteral("医生")).toString(), QString());
    QCOMPARE(f_a.value(QStringLiteral("医生签名图片")).toByteArray(), QByteArray());
}

void TestLinChuangDan::totalsFromWholeCents_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("words");
    QTest::addColumn<double>("figure");
    // 0.1 + 0.2 lies above 0.30, 1.005 below 1.005: both are whole cents.
    for (const auto& [name, category] :
         QList<QPair<const char*, QString>>{{"treatment", RivaZedIre::DaYinFenLei_ZhiLiaoDan},
                                            {"request", RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan}}) {
        QTest::addRow("%s, binary sum", name) << category << 0.1 + 0.2 << "叁角" << 0.3;
        QTest::addRow("%s, half a cent", name) << category << 1.005 << "壹圆零壹分" << 1.01;
        QTest::addRow("%s, nothing", name) << category << 0.0 << "零圆整" << 0.0;
    }
}

void TestLinChuangDan::totalsFromWholeCents()
{
    QFETCH(QString, category);
    QFETCH(double, total);
    QFETCH(QString, words);
    QFETCH(double, figure);
    const bool treatment = category == RivaZedIre::DaYinFenLei_ZhiLiaoDan;
    const QVariant extra = treatment ? QVariant::fromValue(_TZhiLiaoDanDaYin_FuJiaShuJu{QString(), total})
                                     : QVariant::fromValue(_TJianChaJianYanShenQingDanDaYin_FuJiaShuJu{QString(), total});
    const LcdYinChu out = print(category, 6201, extra);
    QVERIFY(out.ok);
    const LcdMoXing f_a = out.models.value(QStringLiteral("f_a"));
    QCOMPARE(f_a.value(treatment ? QStringLiteral("治疗单大写金额") : QStringLiteral("检查费大写金额")).toString(), words);
    QCOMPARE(f_a.value(treatment ? QStringLiteral("治疗单小写金额") : QStringLiteral("检查费小写金额")).toDouble(), figure);
    const QString printed = QStringLiteral("%1元大写:%2").arg(QString::number(figure, 'f', 2), words);
    QVERIFY2(out.text.contains(printed), qPrintable(printed + QLatin1Char('\n') + out.text));
}

void TestLinChuangDan::infusionGroupsAreLines()
{
    _TShuYeDanDaYin_FuJiaShuJu groups;
    groups.NeiRong = QStringLiteral("全部内容");
    groups.FenZuLieBiao = {{QStringLiteral("葡萄糖注射液(250ml)  1(瓶)"), 3, QStringLiteral("静滴"), 2},
                           {QStringLiteral("氯化钠注射液(100ml)  1(瓶)\n头孢曲松(1g)  2(支)"), 1, QStringLiteral("静滴"), 3},
                           {QString(), 2, QStringLiteral("静推"), 1}};
    const LcdYinChu out = print(RivaZedIre::DaYinFenLei_ShuYeDan, 6201, QVariant::fromValue(groups));
    QVERIFY(out.ok);
    const LcdMoXing f_b = out.models.value(QStringLiteral("f_b"));
    QCOMPARE(f_b.names, TFrame_PRN_ShuYeDan::FenZuLieMing);
    // One row per group, in the order given, numbers as given.
    QCOMPARE(f_b.rows.size(), 3);
    for (int r = 0; r < 3; ++r) {
        const auto& g = groups.FenZuLieBiao.at(r);
        QCOMPARE(f_b.rows[r], (QVariantList{g.NeiRong, g.ZuShunXuHao, g.YongFa, g.TianShu}));
    }
    QCOMPARE(f_b.rows[0][1].typeId(), int(QMetaType::Int));
    for (const char* expected : {"第3组葡萄糖注射液(250ml)1(瓶)静滴2", "头孢曲松(1g)2(支)静滴3", "静推1第2组"})
        QVERIFY2(out.text.contains(QString::fromUtf8(expected)), qPrintable(QString::fromUtf8(expected) + '\n' + out.text));

    // Another type of value: the header alone, no group lines.
    const LcdYinChu empty = print(RivaZedIre::DaYinFenLei_ShuYeDan, 6201, QVariant(42));
    QVERIFY(empty.ok);
    QCOMPARE(empty.models.value(QStringLiteral("f_b")).rows.size(), 0);
    QCOMPARE(empty.models.value(QStringLiteral("f_a")).value(QStringLiteral("所有液体组内容")).toString(), QString());
}

void TestLinChuangDan::certificateAsStored()
{
    const LcdYinChu out = print(RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu, 30001, QVariant());
    QVERIFY(out.ok);
    const LcdMoXing f_a = out.models.value(QStringLiteral("f_a"));
    // The birth date as stored, not an age; the writing time as stored.
    QCOMPARE(f_a.value(QStringLiteral("出生日期")).toDate(), QDate(1980, 5, 1));
    QCOMPARE(f_a.value(QStringLiteral("书写时间")).toDateTime(), QDateTime(QDate(2024, 3, 5), QTime(11, 0)));
    // Patient and writer rows missing: the certificate prints with those fields empty.
    const LcdYinChu orphan = print(RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu, 30002, QVariant());
    QVERIFY(orphan.ok);
    const LcdMoXing o = orphan.models.value(QStringLiteral("f_a"));
    QCOMPARE(o.value(QStringLiteral("人员ID")).toInt(), 999);
    QVERIFY(o.value(QStringLiteral("姓名")).isNull() && o.value(QStringLiteral("书写者名称")).isNull());
    QCOMPARE(o.value(QStringLiteral("医生签名图片")).toByteArray(), QByteArray());
    QVERIFY2(orphan.text.contains(QStringLiteral("转诊证明书")), qPrintable(orphan.text));
}

void TestLinChuangDan::missingDocumentPrintsNothing()
{
    for (const QString& category : {RivaZedIre::DaYinFenLei_ShuYeDan, RivaZedIre::DaYinFenLei_ZhiLiaoDan,
                                    RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan,
                                    RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu}) {
        shelltest::XiaoXi boxes;
        shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(category, &m_login));
        QVERIFY2(frame, qPrintable(category));
        QVERIFY(!frame->DaYin(4242, QVariant()));
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(choice.count(), 0);
    }
}

void TestLinChuangDan::designOffersTheFields_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("models");
    QTest::newRow("infusion") << RivaZedIre::DaYinFenLei_ShuYeDan << QStringList{"f_a:27", "f_b:4"};
    QTest::newRow("treatment") << RivaZedIre::DaYinFenLei_ZhiLiaoDan << QStringList{"f_a:27"};
    QTest::newRow("request") << RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan << QStringList{"f_a:28"};
    QTest::newRow("certificate") << RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu << QStringList{"f_a:21"};
}

void TestLinChuangDan::designOffersTheFields()
{
    QFETCH(QString, category);
    QFETCH(QStringList, models);
    QStringList shown;
    shelltest::JianShi<TDaYinMuBanXuanZe> cancel([](TDaYinMuBanXuanZe* d) { d->reject(); });
    shelltest::JianShi<report::Designer> designer([&](report::Designer* d) {
        auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget_ZiDuan"));
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            shown << QStringLiteral("%1:%2").arg(tree->topLevelItem(i)->text(0)).arg(tree->topLevelItem(i)->childCount());
        d->done(QDialog::Rejected);
    });
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(category, &m_login));
    frame->SheJiMuBan();
    QCOMPARE(cancel.count(), 1);
    QCOMPARE(shown, models);
}

void TestLinChuangDan::failedReadIsShown()
{
    // A database of its own whose patient archive has lost columns the frames
    // read: every frame says why it prints nothing.
    m_env.reset();
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    run(QStringLiteral("ALTER TABLE G_JCXXB DROP CARD_SBK, DROP WORKPLACE"));
    const QList<QPair<QString, QString>> frames{
        {RivaZedIre::DaYinFenLei_ShuYeDan, QStringLiteral("CARD_SBK")},
        {RivaZedIre::DaYinFenLei_ZhiLiaoDan, QStringLiteral("CARD_SBK")},
        {RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan, QStringLiteral("CARD_SBK")},
        {RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa, QStringLiteral("CARD_SBK")},
        {RivaZedIre::DaYinFenLei_ChuFangDan, QStringLiteral("CARD_SBK")},
        {RivaZedIre::DaYinFenLei_MenZhenShouFeiDan, QStringLiteral("CARD_SBK")},
        {RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu, QStringLiteral("WORKPLACE")}};
    for (const auto& [category, column] : frames) {
        shelltest::XiaoXi boxes;
        shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
        std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(category, &m_login));
        QVERIFY2(frame, qPrintable(category));
        QVERIFY(!frame->DaYin(6201, QVariant()));
        QCOMPARE(choice.count(), 0);
        // The operator reads that it failed, not the statement or the engine's words.
        QVERIFY2(boxes.texts.size() == 1 && clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("读取单据失败。\n"))
                     && !clinictest::nth(boxes.texts, 0).contains(column),
                 qPrintable(category + QLatin1Char('\n') + boxes.texts.join(QLatin1Char('\n'))));
    }
}

QTEST_MAIN(TestLinChuangDan)
#include "tst_linchuangdan.moc"
