#include "PrintTest.h"

#include "ReportDesigner.h"
#include "ReportEngine.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanGuanLi.h"
#include "TDaYinMuBanXuanZe.h"

#include <QComboBox>
#include <QDateTime>
#include <QInputDialog>
#include <QPushButton>
#include <QTableView>

#include <memory>

using namespace printtest;

namespace {

// A field value as "type:value", so that a table of cases states both.
QString kuCunZhi(const QVariant& v)
{
    if (!v.isValid())
        return QStringLiteral("invalid");
    QString text;
    switch (v.isNull() ? QMetaType::UnknownType : v.typeId()) {
    case QMetaType::UnknownType:
        break;
    case QMetaType::QDateTime:
        text = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        break;
    case QMetaType::QDate:
        text = v.toDate().toString(Qt::ISODate);
        break;
    case QMetaType::Double:
        text = QString::number(v.toDouble(), 'g', 15);
        break;
    default:
        text = v.toString();
    }
    return QStringLiteral("%1:%2").arg(QLatin1String(v.metaType().name()), text);
}

// What a frame handed the report engine: field names and rows of each model.
struct KuCunMoXing
{
    QMap<QString, QStringList> fields;
    QMap<QString, QList<QStringList>> rows; // each value as kuCunZhi
};

KuCunMoXing kuCunMoXing(const report::DataManager* data)
{
    KuCunMoXing out;
    for (const QString& model : data->modelNames()) {
        out.fields[model] = data->fieldNames(model);
        for (int r = 0; r < data->rowCount(model); ++r) {
            QStringList row;
            for (const QString& field : out.fields[model])
                row << kuCunZhi(data->value(model, r, field));
            out.rows[model] << row;
        }
    }
    return out;
}

// The values of the named fields in one row.
QStringList kuCunLie(const KuCunMoXing& m, const QString& model, int row, const QStringList& names)
{
    QStringList out;
    for (const QString& name : names)
        out << m.rows.value(model).value(row).value(m.fields.value(model).indexOf(name), QStringLiteral("(no field)"));
    return out;
}

} // namespace

// The stock documents' frames: goods-out, goods-in, stock-taking and
// drug-maintenance, each printed over a fixture with its sample template and
// read back from the PDF; their models as the templates see them; the
// template window printing them by number.
class TestKuCunDanJu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void printsTheDocument_data();
    void printsTheDocument();
    void nothingToPrint_data();
    void nothingToPrint();
    void designOffersSampleModels_data();
    void designOffersSampleModels();
    void templateWindowPrintsByNumber();
    void failedReadIsShown();

private:
    // Prints one document through the preview; the models the engine got
    // and the PDF's text ("" when nothing was written).
    bool print(const QString& category, int document, KuCunMoXing* models, QString* layout);

    std::unique_ptr<shelltest::HuanJing> m_env;
    TDengLuHuiHua m_login;
};

void TestKuCunDanJu::initTestCase()
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    login(&m_login);
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    printers({QStringLiteral("测试打印机")});
    fixture();
    for (const auto& [file, category] :
         {std::pair{"chukudan.lrxml", RivaZedIre::DaYinFenLei_ChuKuDan},
          std::pair{"jinhuorukudan.lrxml", RivaZedIre::DaYinFenLei_JinHuoRuKuDan},
          std::pair{"kucunpandianbiao.lrxml", RivaZedIre::DaYinFenLei_KuCunPanDianBiao},
          std::pair{"yaopinyanghudengjibiao.lrxml", RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao}})
        QVERIFY(importTemplate(sample(QLatin1String(file)), category) > 0);

    run(QStringLiteral("UPDATE G_3MMX SET PZWH = '国药准字H001', YBLB = '乙类', YPSFJY = TRUE WHERE MLSN = 501"));
    run(QStringLiteral("INSERT INTO G_3MMX_A3 (MLSN, GUOJIA_FUMA, SHENGJI_FUMA, SHIZHOU_FUMA) "
                       "VALUES (501, 'GJ501', 'SJ501', 'SZ501')"));
    run(QStringLiteral("INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG) VALUES (1, '示范医药公司')"));

    // Goods-in 6101 from supplier 1: 10 x 8.5 and 1 x 1.005 at purchase price
    // (86.005, printed 86.01); 4 of the first batch are left. Item 599 has
    // left the catalogue. 6102 has no lines and a supplier that is gone.
    run(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, RUKUDANLEIXING, "
                       "DENGJISHIJIAN) VALUES (6101, 3, '2024-03-01 09:00:00', 1, '普通进货入库', '2024-03-01 09:05:00')"));
    run(QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, SHENGYUSHULIANG, "
                       "JJ, SJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI) VALUES (62, 6101, 599, '停用药', '10ml', '支', "
                       "1, 1, 1.005, 3, 'P9', '2023-06-01', '2025-06-01')"));
    run(QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, SHENGYUSHULIANG, "
                       "JJ, SJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI) VALUES (61, 6101, 501, '阿莫西林片', "
                       "'0.25g*24片', '盒', 10, 4, 8.5, 12.5, 'P2401', '2024-01-01', '2026-01-01')"));
    run(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, RUKUDANLEIXING) "
                       "VALUES (6102, 3, '2024-03-02 09:00:00', 77, '供货商赠送入库')"));

    // Goods-out 6201 to patient 1001: 2 x 12.5 and 1 x 2.005 at sale price
    // (27.005, printed 27.01), the second line saved first. 6202 has no
    // lines and no patient.
    run(QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING, BINGRENSN, XM, XB) "
                       "VALUES (6201, 3, '2024-03-05 10:30:00', '医嘱划价出库', 1001, '张三', '男')"));
    run(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, RUKU_MINGXIJILUSN, "
                       "YPSFJY, YBLB) VALUES (6201, 72, 501, '阿莫西林片', '0.25g*24片', '盒', 2, 12.5, 8.5, 61, TRUE, '甲类')"));
    run(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, RUKU_MINGXIJILUSN, "
                       "YPSFJY) VALUES (6201, 71, 599, '停用药', '10ml', '支', 1, 2.005, 1.005, 62, NULL)"));
    run(QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING) "
                       "VALUES (6202, 3, '2024-03-06 10:30:00', '实物报损')"));

    // Stock-taking 6301 by 赵医生: a loss of 2 (at 2.5 and 4), a match, and a
    // gain of 3 at 2.005 (6.015, printed 6.02). 6302 is a head without lines;
    // 6303 has lines whose head is gone.
    run(QStringLiteral("INSERT INTO G_KC_P1 (PANDIANDANJUHAO, CAOZUOYUANSN, PANDIANSHIJIAN, BEIZHUXINXI) "
                       "VALUES (6301, 2, '2024-03-10 16:00:00', '季度盘点')"));
    run(QStringLiteral("INSERT INTO G_KC_P2 (PANDIANDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL_ZHANGMIAN, SL_SHIJI, "
                       "YINGKUILEIXING, YINGKUI_GUANLIANDANJUHAO, YINGKUIYUANYIN, DJ_JJ, DJ_SJ, RUKU_GONGHUOSHANGSN, "
                       "CHANPINPIHAO, YOUXIAORIQI) VALUES (6301, 81, 501, '阿莫西林片', '0.25g*24片', '盒', 10, 8, '盘亏', "
                       "6202, '破损', 2.5, 4, 1, 'P2401', '2026-01-01')"));
    run(QStringLiteral("INSERT INTO G_KC_P2 (PANDIANDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL_ZHANGMIAN, SL_SHIJI, "
                       "YINGKUILEIXING, DJ_JJ, DJ_SJ) VALUES (6301, 82, 503, '诊查费', '', '次', 5, 5, '相符', 1, 2)"));
    run(QStringLiteral("INSERT INTO G_KC_P2 (PANDIANDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL_ZHANGMIAN, SL_SHIJI, "
                       "YINGKUILEIXING, YINGKUIYUANYIN, DJ_JJ, DJ_SJ) VALUES (6301, 83, 599, '停用药', '10ml', '支', 0, 3, "
                       "'盘盈', '漏记', 2.005, 3.5)"));
    run(QStringLiteral("INSERT INTO G_KC_P1 (PANDIANDANJUHAO, CAOZUOYUANSN, PANDIANSHIJIAN, BEIZHUXINXI) "
                       "VALUES (6302, 3, '2024-03-11 16:00:00', '仅登记表头')"));
    run(QStringLiteral("INSERT INTO G_KC_P2 (PANDIANDANJUHAO, MINGXIJILUSN, MLSN, MC, SL_ZHANGMIAN, SL_SHIJI) "
                       "VALUES (6303, 84, 501, '阿莫西林片', 1, 1)"));

    // Maintenance 6401 by an operator that is gone: lines saved out of
    // number order, one of an item no longer in the catalogue. 6402 has no
    // lines; 6403 only lines.
    run(QStringLiteral("INSERT INTO G_KCYH_A1 (YANGHUDANJUHAO, CAOZUOYUANSN, YANGHUSHIJIAN) "
                       "VALUES (6401, 99, '2024-03-12 09:30:00')"));
    run(QStringLiteral("INSERT INTO G_KCYH_A2 (YANGHUDANJUHAO, MINGXIJILUHAO, MLSN, MC, GG, DW, CUNFANGWEIZHI, WENDU, SHIDU, "
                       "WAIGUAN, BAOZHUANG, CHUCUNQINGKUANG, YANGHUJIELUN) VALUES (6401, 92, 501, '阿莫西林片', '0.25g*24片', "
                       "'盒', '药架A-1', 22.5, 55, '完好', '完好', '正常', '合格')"));
    run(QStringLiteral("INSERT INTO G_KCYH_A2 (YANGHUDANJUHAO, MINGXIJILUHAO, MLSN, MC, GG, DW, CUNFANGWEIZHI, WENDU, SHIDU, "
                       "WAIGUAN, BAOZHUANG, CHUCUNQINGKUANG, YANGHUJIELUN) VALUES (6401, 91, 599, '停用药', '10ml', '支', "
                       "'冷藏柜', 4, 60, '轻微变色', '完好', '温度偏高', '停售待查')"));
    run(QStringLiteral("INSERT INTO G_KCYH_A1 (YANGHUDANJUHAO, CAOZUOYUANSN, YANGHUSHIJIAN) "
                       "VALUES (6402, 3, '2024-03-13 09:30:00')"));
    run(QStringLiteral("INSERT INTO G_KCYH_A2 (YANGHUDANJUHAO, MINGXIJILUHAO, MLSN, MC) VALUES (6403, 93, 501, '阿莫西林片')"));
}

void TestKuCunDanJu::cleanupTestCase()
{
    printers({});
    m_env.reset();
}

bool TestKuCunDanJu::print(const QString& category, int document, KuCunMoXing* models, QString* layout)
{
    const QString pdf = m_env->filePath(QStringLiteral("kucun.pdf"));
    QFile::remove(pdf);
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(category, &m_login));
    bool written = false;
    shelltest::JianShi<report::PreviewDialog> preview([&](report::PreviewDialog* d) {
        if (auto* engine = frame->findChild<report::Engine*>())
            *models = kuCunMoXing(engine->dataManager());
        written = d->exportPdf(pdf);
        d->reject();
    });
    // Any extra value is ignored.
    const bool ok = frame->DaYin(document, QVariant(QStringLiteral("任意")));
    *layout = written ? reporttest::pdfText(pdf, nullptr, true) : QString();
    return ok;
}

void TestKuCunDanJu::printsTheDocument_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("document");
    QTest::addColumn<QStringList>("headNames");
    QTest::addColumn<QStringList>("head");      // the values after the institution's three
    QTest::addColumn<QStringList>("lineNames"); // the named columns of "f_b"
    QTest::addColumn<QStringList>("checked");   // the columns compared below
    QTest::addColumn<QList<QStringList>>("lines");
    QTest::addColumn<QStringList>("printed");   // in the PDF, blanks removed

    const QStringList outHead{"机构名称", "机构电话", "机构地址", "出库单据号", "出库单类型", "出库时间", "出库操作员",
                              "出库单总金额", "出库单总金额_大写", "客户ID", "客户姓名", "客户性别"};
    const QStringList outLines{"目录ID", "大类别", "名称", "规格", "单位", "进价", "售价", "数量", "小计金额",
                               "药品是否基药", "医保类别", "生产单位地址", "剂型", "批准文号", "批号", "生产日期",
                               "有效日期", "国家医保码", "省医保码", "市州医保码"};
    const QStringList outChecked{"目录ID", "大类别", "名称", "售价", "数量", "小计金额", "药品是否基药", "医保类别",
                                 "批准文号", "批号", "有效日期", "国家医保码"};
    QTest::newRow("goods-out")
        << RivaZedIre::DaYinFenLei_ChuKuDan << 6201 << outHead
        << QStringList{"int:6201", "QString:医嘱划价出库", "QDateTime:2024-03-05 10:30", "QString:钱收费",
                       "double:27.01", "QString:贰拾柒圆零壹分", "int:1001", "QString:张三", "QString:男"}
        << outLines << outChecked
        << QList<QStringList>{
               {"int:599", "QString:", "QString:停用药", "double:2.005", "int:1", "double:2.01", "QString:",
                "QString:", "QString:", "QString:P9", "QDate:2025-06-01", "QString:"},
               {"int:501", "QString:西药", "QString:阿莫西林片", "double:12.5", "int:2", "double:25", "QString:V",
                "QString:甲类", "QString:国药准字H001", "QString:P2401", "QDate:2026-01-01", "QString:GJ501"}}
        << QStringList{"出库单据号:6201", "出库时间:2024-03-0510:30", "出库类型:医嘱划价出库", "客户姓名:张三",
                       "1停用药10ml支P92025-06-0112.0052.01", "合计金额(大写):贰拾柒圆零壹分", "合计:27.01元",
                       "出库操作员:钱收费", "示范市健康路18号电话:0571-88880000"};
    QTest::newRow("goods-out without lines or patient")
        << RivaZedIre::DaYinFenLei_ChuKuDan << 6202 << outHead
        << QStringList{"int:6202", "QString:实物报损", "QDateTime:2024-03-06 10:30", "QString:钱收费", "double:0",
                       "QString:零圆整", "int:0", "QString:", "QString:"}
        << outLines << outChecked << QList<QStringList>{}
        << QStringList{"出库单据号:6202", "合计金额(大写):零圆整", "合计:0.00元"};

    const QStringList inHead{"机构名称", "机构电话", "机构地址", "进货单据号", "进货类型", "进货时间", "进货操作员",
                             "进货总金额", "供货商名称", "登记时间"};
    const QStringList inLines{"目录ID", "大类别", "名称", "规格", "单位", "剂型", "进货数量", "进货价", "销售价", "批号",
                              "生产日期", "有效期", "生产单位地址"};
    QTest::newRow("goods-in")
        << RivaZedIre::DaYinFenLei_JinHuoRuKuDan << 6101 << inHead
        << QStringList{"int:6101", "QString:普通进货入库", "QDateTime:2024-03-01 09:00", "QString:钱收费", "double:86.01",
                       "QString:示范医药公司", "QDateTime:2024-03-01 09:05"}
        << inLines << inLines
        << QList<QStringList>{
               {"int:501", "QString:西药", "QString:阿莫西林片", "QString:0.25g*24片", "QString:盒", "QString:片剂",
                "int:10", "double:8.5", "double:12.5", "QString:P2401", "QDate:2024-01-01", "QDate:2026-01-01",
                "QString:示范药厂"},
               {"int:599", "QString:", "QString:停用药", "QString:10ml", "QString:支", "QString:", "int:1",
                "double:1.005", "double:3", "QString:P9", "QDate:2023-06-01", "QDate:2025-06-01", "QString:"}}
        << QStringList{"进货单据号:6101", "进货时间:2024-03-0109:00", "进货类型:普通进货入库", "供货商:示范医药公司",
                       "登记时间:2024-03-0109:05", "1阿莫西林片0.25g*24片盒P24012026-01-01108.50012.500示范药厂",
                       "进货总金额:86.01元", "进货操作员:钱收费"};
    QTest::newRow("goods-in without lines or supplier")
        << RivaZedIre::DaYinFenLei_JinHuoRuKuDan << 6102 << inHead
        << QStringList{"int:6102", "QString:供货商赠送入库", "QDateTime:2024-03-02 09:00", "QString:钱收费", "double:0",
                       "QString:", "QDateTime:"}
        << inLines << inLines << QList<QStringList>{} << QStringList{"进货单据号:6102", "进货总金额:0.00元"};

    const QStringList takeHead{"机构名称", "机构电话", "机构地址", "盘点单据号", "盘点时间", "盘点操作员", "单据备注"};
    const QStringList takeLines{"盘点单据号", "流水号", "进价", "售价", "目录ID", "名称", "规格", "单位",
                                "药品是否基药", "医保类别", "账面数量", "实际数量", "盈亏", "盈亏数量", "盈亏原因",
                                "按进价盈亏金额", "按售价盈亏金额", "品目备注", "生产单位地址", "剂型", "产品批号",
                                "生产日期", "有效日期", "供货商名称", "LB_3MDLB", "YINGKUI_GUANLIANDANJUHAO",
                                "USERNAME", "PANDIANSHIJIAN", "DANJUBEIZHUXINXI"};
    const QStringList takeChecked{"流水号", "名称", "药品是否基药", "医保类别", "盈亏", "盈亏数量", "按进价盈亏金额",
                                  "按售价盈亏金额", "供货商名称", "LB_3MDLB", "YINGKUI_GUANLIANDANJUHAO", "USERNAME"};
    QTest::newRow("stock-taking")
        << RivaZedIre::DaYinFenLei_KuCunPanDianBiao << 6301 << takeHead
        << QStringList{"int:6301", "QDateTime:2024-03-10 16:00", "QString:赵医生", "QString:季度盘点"} << takeLines
        << takeChecked
        << QList<QStringList>{{"int:81", "QString:阿莫西林片", "QString:V", "QString:乙类", "QString:盘亏", "qlonglong:-2",
                               "double:-5", "double:-8", "QString:示范医药公司", "QString:西药", "int:6202",
                               "QString:赵医生"},
                              {"int:82", "QString:诊查费", "QString:", "QString:", "QString:相符", "qlonglong:0", "double:0",
                               "double:0", "QString:", "QString:诊疗", "int:", "QString:赵医生"},
                              {"int:83", "QString:停用药", "QString:", "QString:", "QString:盘盈", "qlonglong:3",
                               "double:6.02", "double:10.5", "QString:", "QString:", "int:", "QString:赵医生"}}
        << QStringList{"盘点单据号:6301", "盘点时间:2024-03-1016:00", "备注:季度盘点", "盘点操作员:赵医生",
                       "1阿莫西林片0.25g*24片盒P24012026-01-012.5004.000108-2-5.00-8.00破损",
                       "3停用药10ml支2.0053.500033" "6.0210.50漏记"};
    // A head without lines prints its head over an empty table.
    QTest::newRow("stock-taking head without lines")
        << RivaZedIre::DaYinFenLei_KuCunPanDianBiao << 6302 << takeHead
        << QStringList{"int:6302", "QDateTime:2024-03-11 16:00", "QString:钱收费", "QString:仅登记表头"} << takeLines
        << takeChecked << QList<QStringList>{}
        << QStringList{"盘点单据号:6302", "备注:仅登记表头", "盘点操作员:钱收费", "序号名称规格"};

    const QStringList careHead{"机构名称", "机构电话", "机构地址", "养护时间", "操作员名称"};
    const QStringList careLines{"目录ID", "名称", "规格", "单位", "存放位置", "温度", "湿度", "外观", "包装",
                                "存储情况", "养护结论", "生产单位地址", "剂型"};
    QTest::newRow("drug maintenance")
        << RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao << 6401 << careHead
        << QStringList{"QDateTime:2024-03-12 09:30", "QString:"} << careLines << careLines
        << QList<QStringList>{
               {"int:599", "QString:停用药", "QString:10ml", "QString:支", "QString:冷藏柜", "double:4", "double:60",
                "QString:轻微变色", "QString:完好", "QString:温度偏高", "QString:停售待查", "QString:", "QString:"},
               {"int:501", "QString:阿莫西林片", "QString:0.25g*24片", "QString:盒", "QString:药架A-1", "double:22.5",
                "double:55", "QString:完好", "QString:完好", "QString:正常", "QString:合格", "QString:示范药厂",
                "QString:片剂"}}
        << QStringList{"养护时间:2024-03-1209:30", "养护员:序号", "1停用药10ml支冷藏柜4.060%轻微变色完好温度偏高停售待查",
                       "2阿莫西林片0.25g*24片盒片剂药架A-122.555%完好完好正常合格示范药厂"};
    QTest::newRow("drug maintenance without lines")
        << RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao << 6402 << careHead
        << QStringList{"QDateTime:2024-03-13 09:30", "QString:钱收费"} << careLines << careLines
        << QList<QStringList>{} << QStringList{"养护时间:2024-03-1309:30", "养护员:钱收费"};
}

void TestKuCunDanJu::printsTheDocument()
{
    QFETCH(QString, category);
    QFETCH(int, document);
    QFETCH(QStringList, headNames);
    QFETCH(QStringList, head);
    QFETCH(QStringList, lineNames);
    QFETCH(QStringList, checked);
    QFETCH(QList<QStringList>, lines);
    QFETCH(QStringList, printed);

    KuCunMoXing models;
    QString layout;
    shelltest::XiaoXi boxes;
    QVERIFY(print(category, document, &models, &layout));
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
    QCOMPARE(models.fields.keys(), (QStringList{QStringLiteral("f_a"), QStringLiteral("f_b")}));
    QCOMPARE(models.fields.value(QStringLiteral("f_a")), headNames);
    QCOMPARE(models.rows.value(QStringLiteral("f_a")).size(), 1);
    QCOMPARE(models.rows.value(QStringLiteral("f_a")).first(),
             QStringList({QStringLiteral("QString:示范诊所"), QStringLiteral("QString:0571-88880000"),
                          QStringLiteral("QString:示范市健康路18号")})
                 + head);
    QCOMPARE(models.fields.value(QStringLiteral("f_b")), lineNames);
    QCOMPARE(models.rows.value(QStringLiteral("f_b")).size(), lines.size());
    for (int r = 0; r < lines.size(); ++r)
        QCOMPARE(kuCunLie(models, QStringLiteral("f_b"), r, checked), lines.at(r));

    const QString flat = reporttest::squeezed(layout);
    QVERIFY2(flat.contains(QStringLiteral("示范诊所")) && flat.contains(QStringLiteral("第1页/共1页")), qPrintable(layout));
    for (const QString& expected : printed)
        QVERIFY2(flat.contains(expected), qPrintable(expected + QLatin1Char('\n') + layout));
}

void TestKuCunDanJu::nothingToPrint_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<int>("document");
    QTest::newRow("goods-out") << RivaZedIre::DaYinFenLei_ChuKuDan << 6101;
    QTest::newRow("goods-in") << RivaZedIre::DaYinFenLei_JinHuoRuKuDan << 6201;
    QTest::newRow("stock-taking") << RivaZedIre::DaYinFenLei_KuCunPanDianBiao << 4242;
    QTest::newRow("stock-taking lines without head") << RivaZedIre::DaYinFenLei_KuCunPanDianBiao << 6303;
    QTest::newRow("maintenance") << RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao << 4242;
    QTest::newRow("maintenance lines without head") << RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao << 6403;
}

void TestKuCunDanJu::nothingToPrint()
{
    QFETCH(QString, category);
    QFETCH(int, document);
    shelltest::XiaoXi boxes;
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
    KuCunMoXing models;
    QString layout;
    bool missing = false;
    QVERIFY(!print(category, document, &models, &layout));
    QVERIFY(!TFrame_PRN::DaYinDanJu(category, document, &m_login, nullptr, &missing));
    QVERIFY(missing);
    QCOMPARE(layout, QString());
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(choice.count(), 0);
}

void TestKuCunDanJu::designOffersSampleModels_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QStringList>("head"); // the sample values after the institution's three
    QTest::addColumn<int>("lineFields");
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd"));
    QTest::newRow("goods-out") << RivaZedIre::DaYinFenLei_ChuKuDan
                               << QStringList{"int:", "QString:", "QDateTime:", "QString:", "double:", "QString:",
                                              "int:", "QString:", "QString:"}
                               << 20;
    QTest::newRow("goods-in") << RivaZedIre::DaYinFenLei_JinHuoRuKuDan
                              << QStringList{"int:", "QString:", "QDateTime:", "QString:", "double:", "QString:",
                                             "QDateTime:"}
                              << 13;
    QTest::newRow("stock-taking") << RivaZedIre::DaYinFenLei_KuCunPanDianBiao
                                  << QStringList{"int:", "QDateTime:" + now, "QString:管理员", "QString:"} << 24;
    QTest::newRow("maintenance") << RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao
                                 << QStringList{"QDateTime:" + now, "QString:"} << 13;
}

void TestKuCunDanJu::designOffersSampleModels()
{
    QFETCH(QString, category);
    QFETCH(QStringList, head);
    QFETCH(int, lineFields);
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(category, &m_login));
    KuCunMoXing models;
    // Designing asks for the template even with a preferred one.
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) {
        d->findChild<QPushButton*>(QStringLiteral("pushButton_QueDing"))->click();
    });
    QString error;
    shelltest::JianShi<report::Designer> designer([&](report::Designer* d) {
        if (auto* engine = frame->findChild<report::Engine*>())
            models = kuCunMoXing(engine->dataManager());
        error = d->previewError();
        d->done(QDialog::Rejected);
    });
    frame->SheJiMuBan();
    QCOMPARE(choice.count(), 1);
    QCOMPARE(designer.count(), 1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(models.rows.value(QStringLiteral("f_a")).size(), 1);
    QStringList sample = models.rows.value(QStringLiteral("f_a")).first();
    QCOMPARE(sample.mid(0, 3), QStringList({QStringLiteral("QString:示范诊所"), QStringLiteral("QString:0571-88880000"),
                                            QStringLiteral("QString:示范市健康路18号")}));
    // The present time to the day.
    for (QString& value : sample) {
        if (value.startsWith(QLatin1String("QDateTime:2")))
            value.truncate(QStringLiteral("QDateTime:yyyy-MM-dd").size());
    }
    QCOMPARE(sample.mid(3), head);
    QCOMPARE(models.fields.value(QStringLiteral("f_b")).size(), lineFields);
    QCOMPARE(models.rows.value(QStringLiteral("f_b")).size(), 1);
}

void TestKuCunDanJu::templateWindowPrintsByNumber()
{
    auto* window = new TDaYinMuBanGuanLi(&m_login);
    std::unique_ptr<QWidget> owner(window);
    window->show();
    auto* combo = window->findChild<QComboBox*>(QStringLiteral("comboBox_FenLei"));
    auto* button = window->findChild<QPushButton*>(QStringLiteral("pushButton_DaYinDanJu"));
    // Only categories whose documents print by number offer it.
    combo->setCurrentIndex(combo->findData(RivaZedIre::DaYinFenLei_MenZhenShouFeiDan));
    QVERIFY(button->isHidden());
    combo->setCurrentIndex(combo->findData(RivaZedIre::DaYinFenLei_ChuKuDan));
    QVERIFY(!button->isHidden());

    QString prompt;
    int answer = 6201;
    shelltest::JianShi<QInputDialog> number([&](QInputDialog* d) {
        prompt = d->labelText();
        d->setIntValue(answer);
        d->accept();
    });
    const QString pdf = m_env->filePath(QStringLiteral("window.pdf"));
    PreviewToPdf preview(pdf);
    button->click();
    QCOMPARE(prompt, QStringLiteral("请输入要打印的出库单的单据号:"));
    QVERIFY(preview.written);
    QVERIFY(reporttest::squeezed(reporttest::pdfText(pdf)).contains(QStringLiteral("出库单据号:6201")));

    // A number without a document says so.
    answer = 4242;
    shelltest::XiaoXi boxes;
    button->click();
    QCOMPARE(number.count(), 2);
    QCOMPARE(preview.count(), 1);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("没有单据号为 4242 的出库单,没有打印。")});
}

void TestKuCunDanJu::failedReadIsShown()
{
    // A database of its own, whose lines table has lost a column the frame reads.
    m_env.reset();
    m_env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(m_env->ok());
    run(QStringLiteral("INSERT INTO G_KCYH_A1 (YANGHUDANJUHAO, CAOZUOYUANSN, YANGHUSHIJIAN) VALUES (6501, 1, CURRENT_TIMESTAMP)"));
    run(QStringLiteral("ALTER TABLE G_KCYH_A2 DROP WENDU"));
    shelltest::XiaoXi boxes;
    shelltest::JianShi<TDaYinMuBanXuanZe> choice([](TDaYinMuBanXuanZe* d) { d->reject(); });
    KuCunMoXing models;
    QString layout;
    QVERIFY(!print(RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao, 6501, &models, &layout));
    QCOMPARE(layout, QString());
    QCOMPARE(choice.count(), 0);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(clinictest::nth(boxes.texts, 0).startsWith(QStringLiteral("读取单据失败。\n"))
                 && !clinictest::nth(boxes.texts, 0).contains(QStringLiteral("WENDU")),
             qPrintable(clinictest::nth(boxes.texts, 0)));
}

QTEST_MAIN(TestKuCunDanJu)
#include "tst_kucundanju.moc"
