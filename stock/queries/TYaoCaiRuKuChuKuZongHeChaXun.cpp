#include "TYaoCaiRuKuChuKuZongHeChaXun.h"
#include "ui_TYaoCaiRuKuChuKuZongHeChaXun.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "KuCunChaXunShuJu.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TKuCunChaXun.h"
#include "TMemTable.h"
#include "TShuJuDaoChu.h"
#include "TYaoCaiRuKuChuKuMingXiChaXun.h"

#include <QApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <iterator>

TYaoCaiRuKuChuKuZongHeChaXun* Glo_YaoCaiRuKuChuKuZongHeChaXun_ShiLi = nullptr;

namespace {

const char* const kZongHeMemTb =
    "CREATE TABLE MEM_TB (LB_3MDLB varchar(50) not null, MLSN integer not null, MC varchar(100) not null, "
    "GG varchar(50), DW varchar(50), JX varchar(50), JSM varchar(100), SCDWDZ varchar(50), YBLB varchar(10), "
    "YPSFJY boolean, YPSFCFY boolean, QICHU_SL integer, QICHU_JJ_AVG decimal(9,3), QICHU_JJ_JINE decimal(9,3), "
    "QIJIAN_R_SL integer, QIJIAN_R_JJ_AVG decimal(9,3), QIJIAN_R_JINE decimal(9,2), QIJIAN_C_SL integer, "
    "QIJIAN_C_SJ_AVG decimal(9,3), QIJIAN_C_JINE decimal(9,2), QIMO_SL integer, QIMO_JJ_AVG decimal(9,3), "
    "QIMO_JJ_JINE decimal(9,3))";

const char* const kMiaoShu[] = {"LB_3MDLB", "MLSN", "MC", "GG", "DW", "JX", "JSM", "SCDWDZ", "YBLB", "YPSFJY",
                                "YPSFCFY"};

} // namespace

TYaoCaiRuKuChuKuZongHeChaXun::TYaoCaiRuKuChuKuZongHeChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYaoCaiRuKuChuKuZongHeChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_XianShi(QStringLiteral(
          "SELECT MLSN, LB_3MDLB, MC, GG, JX, DW, QICHU_SL, QICHU_JJ_AVG, QICHU_JJ_JINE, QIJIAN_R_SL, QIJIAN_R_JJ_AVG, "
          "QIJIAN_R_JINE, QIJIAN_C_SL, QIJIAN_C_SJ_AVG, QIJIAN_C_JINE, QIMO_SL, QIMO_JJ_AVG, QIMO_JJ_JINE, SCDWDZ, "
          "YBLB, YPSFJY, YPSFCFY, JSM FROM MEM_TB ORDER BY LB_3MDLB, MC"))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    m_MEM_TB = new TMemTable(QLatin1String(kZongHeMemTb), QStringLiteral("MEM_TB"), this);
    m_MEM_TB->DaKai();
    m_MoXing = new TJinCouMoXing(this);
}

TYaoCaiRuKuChuKuZongHeChaXun::~TYaoCaiRuKuChuKuZongHeChaXun()
{
    // The list's statement goes before the table's connection.
    m_MoXing->clear();
    if (Glo_YaoCaiRuKuChuKuZongHeChaXun_ShiLi == this)
        Glo_YaoCaiRuKuChuKuZongHeChaXun_ShiLi = nullptr;
    delete ui;
}

void TYaoCaiRuKuChuKuZongHeChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TYaoCaiRuKuChuKuZongHeChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A read that fails lists nothing and says so, rather than items without
    // the movements it could not read: a period is never shown empty for it.
    QList<kucunchaxun::ZongHeHang> rows;
    const bool read = kucunchaxun::RuChuKuZongHe(Glo_RiKaiShi(ui->dateEdit_Dt1->date()),
                                                 Glo_RiJieShu(ui->dateEdit_Dt2->date()), &rows);
    const bool jinJia = Glo_XianShiJinJia(m_DengLuHuiHua);
    // The list lets go of the table's rows it still reads before they go.
    m_MoXing->clear();
    m_MEM_TB->QingKong();
    QSqlDatabase mem = m_MEM_TB->ShuJuKu();
    mem.transaction();
    QSqlQuery insert(mem);
    // The values bound by place, in the order of the columns below.
    QString columns = QLatin1String(kMiaoShu[0]);
    for (size_t i = 1; i < std::size(kMiaoShu); ++i)
        columns += QStringLiteral(", ") + QLatin1String(kMiaoShu[i]);
    insert.prepare(QStringLiteral("INSERT INTO MEM_TB (%1, QICHU_SL, QICHU_JJ_AVG, QICHU_JJ_JINE, QIJIAN_R_SL, "
                                  "QIJIAN_R_JJ_AVG, QIJIAN_R_JINE, QIJIAN_C_SL, QIJIAN_C_SJ_AVG, QIJIAN_C_JINE, QIMO_SL, "
                                  "QIMO_JJ_AVG, QIMO_JJ_JINE) VALUES (%2?)")
                       .arg(columns, QStringLiteral("?, ").repeated(int(std::size(kMiaoShu)) + 11)));
    for (const kucunchaxun::ZongHeHang& h : rows) {
        int at = 0;
        for (const char* column : kMiaoShu) {
            const QVariant value = h.pinMu.value(QLatin1String(column));
            // A category or name the catalogue leaves empty still lists the item.
            const bool required = qstrcmp(column, "LB_3MDLB") == 0 || qstrcmp(column, "MC") == 0;
            insert.bindValue(at++, required ? QVariant(value.toString()) : value);
        }
        insert.bindValue(at++, h.qiChuShuLiang);
        insert.bindValue(at++, h.qiChuJunJia);
        insert.bindValue(at++, h.qiChuJinE);
        insert.bindValue(at++, h.ruShuLiang);
        insert.bindValue(at++, h.ruJunJia);
        insert.bindValue(at++, h.ruJinE);
        insert.bindValue(at++, h.chuShuLiang);
        // Issues priced at purchase price (a stock-taking loss) make the
        // issue price and amount purchase figures: not for an operator who
        // may not see them (nor in the export).
        const bool chuKuJia = h.chuJinJiaShuLiang == 0 || jinJia;
        insert.bindValue(at++, chuKuJia ? QVariant(h.chuJunJia) : QVariant());
        insert.bindValue(at++, chuKuJia ? QVariant(h.chuJinE) : QVariant());
        insert.bindValue(at++, h.qiMoShuLiang);
        insert.bindValue(at++, h.qiMoJunJia);
        insert.bindValue(at++, h.qiMoJinE);
        insert.exec();
    }
    insert.finish();
    mem.commit();
    QApplication::restoreOverrideCursor();
    // A page at a time, as the list is scrolled (the export reads them all).
    m_MEM_TB->DuRuMoXing(m_MoXing, m_XianShi, kucunchaxun::MeiYeHangShu);
    SheZhiChaXunJieGuoLie();
    if (!read)
        Glo_TiShi_ChaXunShiBai(this);
}

void TYaoCaiRuKuChuKuZongHeChaXun::SheZhiChaXunJieGuoLie()
{
    const bool jinJia = Glo_XianShiJinJia(m_DengLuHuiHua);
    const QString price = QStringLiteral("%0.3f");
    const QString money = QStringLiteral("%0.2f");
    kucunchaxun::SheZhiLie(ui->tableView_ChaXunJieGuo, m_MoXing,
                           {Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui),
                            Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("剂型")),
                            Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("期初数量")),
                            Glo_BiaoGeLie(tr("期初平均进价"), 3, price, !jinJia),
                            Glo_BiaoGeLie(tr("期初进价余额"), 3, money, !jinJia), Glo_BiaoGeLie(tr("当期入库")),
                            Glo_BiaoGeLie(tr("当期进价"), 3, price, !jinJia),
                            Glo_BiaoGeLie(tr("当期进货额"), 3, money, !jinJia), Glo_BiaoGeLie(tr("当期出库")),
                            Glo_BiaoGeLie(tr("当期出库均价"), 3, price), Glo_BiaoGeLie(tr("当期出库额"), 3, money),
                            Glo_BiaoGeLie(tr("期末数量")), Glo_BiaoGeLie(tr("期末平均进价"), 3, price, !jinJia),
                            Glo_BiaoGeLie(tr("期末进价余额"), 3, money, !jinJia), Glo_BiaoGeLie(tr("生产单位")),
                            Glo_BiaoGeLie(tr("医保")), Glo_BiaoGeLie(tr("基药"), TBiaoGeLieDaiLi::ShiFou),
                            Glo_BiaoGeLie(tr("处方药"), TBiaoGeLieDaiLi::ShiFou), Glo_YinCangLie(QStringLiteral("JSM"))});
    // Issues count at the price each was issued at: a sale at its sale price,
    // a stock-taking loss at its purchase price. The captions say so; without
    // the purchase-price right an item's issues that hold a loss show neither.
    const QString issuePrice = tr("出库按出库单所记单价计:销售等为售价,实物盘亏补下账为进价");
    for (int c : {13, 14})
        m_MoXing->setHeaderData(c, Qt::Horizontal, issuePrice, Qt::ToolTipRole);
}

void TYaoCaiRuKuChuKuZongHeChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TYaoCaiRuKuChuKuZongHeChaXun::on_tableView_ChaXunJieGuo_doubleClicked(const QModelIndex& index)
{
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, QuanXian_MingXi, this))
        return;
    if (!index.isValid())
        return;
    const QSqlRecord row = m_MoXing->record(index.row());
    if (row.isEmpty())
        return;
    auto* window = new TYaoCaiRuKuChuKuMingXiChaXun(row.value(QStringLiteral("MLSN")).toInt(),
                                                    row.value(QStringLiteral("MC")).toString().trimmed(),
                                                    ui->dateEdit_Dt1->date(), ui->dateEdit_Dt2->date(),
                                                    m_DengLuHuiHua, parentWidget());
    window->JiHuoXianShi();
}
