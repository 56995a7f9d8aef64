#include "TYaoCaiRuKuChuKuMingXiChaXun.h"
#include "ui_TYaoCaiRuKuChuKuMingXiChaXun.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TKuCunChaXun.h"
#include "TMemTable.h"
#include "TShuJuDaoChu.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QSqlQuery>

namespace {

// No item chosen: the box asks for one (the query needs exactly one item),
// rather than reading "all".
void danPinTiShi(QLineEdit* edit)
{
    if (rukuchaxun::GuoLvZhi(edit) > 0)
        return;
    edit->clear();
    edit->setPlaceholderText(QCoreApplication::translate("TYaoCaiRuKuChuKuMingXiChaXun", "(请指定一个品目)"));
}

// Times as shown; PaiXu keeps the full time for the order.
const char* const kMemTb =
    "CREATE TABLE MEM_TB (LB_3MDLB varchar (50) not null, MLSN INTEGER not null, MC varchar (100) not null, "
    "GG varchar (50), DW varchar (50), JX varchar (50), SCDWDZ varchar (50), YBLB varchar(10), YPSFJY boolean, "
    "YPSFCFY boolean, GongHuoShang varchar(100), KeHuMingCheng varchar(100), RiQi varchar(20), "
    "CaoZuoYuan varchar(50), LeiXing varchar(50), SL Integer, DJ decimal(9,3), YouXiaoRiQi varchar(10), "
    "DanJuHao integer, PaiXu varchar(30))";

} // namespace

TYaoCaiRuKuChuKuMingXiChaXun::TYaoCaiRuKuChuKuMingXiChaXun(int mlsn, const QString& name, QDate from, QDate to,
                                                           TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYaoCaiRuKuChuKuMingXiChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_XianShi(QStringLiteral("SELECT MLSN, LB_3MDLB, MC, GG, JX, RiQi, LeiXing, SL, DJ, DW, KeHuMingCheng, "
                               "GongHuoShang, CaoZuoYuan, SCDWDZ, YouXiaoRiQi, DanJuHao, YBLB, YPSFJY, YPSFCFY "
                               "FROM MEM_TB ORDER BY PaiXu DESC"))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    m_MEM_TB = new TMemTable(QLatin1String(kMemTb), QStringLiteral("MEM_TB"), this);
    m_MEM_TB->DaKai();
    m_MoXing = new TJinCouMoXing(this);
    if (mlsn < 1) {
        ui->dateEdit_Dt1->setDate(QDate::currentDate());
        ui->dateEdit_Dt2->setDate(QDate::currentDate());
        rukuchaxun::SheZhiGuoLv(ui->lineEdit_ChaXun_ZhiDingPinMu, -1, QString());
        danPinTiShi(ui->lineEdit_ChaXun_ZhiDingPinMu);
    } else {
        ui->dateEdit_Dt1->setDate(from);
        ui->dateEdit_Dt2->setDate(to);
        rukuchaxun::SheZhiGuoLv(ui->lineEdit_ChaXun_ZhiDingPinMu, mlsn, name);
        ZhiXingChaXun(mlsn, Glo_RiKaiShi(from), Glo_RiJieShu(to));
    }
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChaXun_ZhiDingPinMu, ui->pushButton_ChaXun_XuanZePinMu);
}

TYaoCaiRuKuChuKuMingXiChaXun::~TYaoCaiRuKuChuKuMingXiChaXun()
{
    delete ui;
}

void TYaoCaiRuKuChuKuMingXiChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TYaoCaiRuKuChuKuMingXiChaXun::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    rukuchaxun::XuanZeKuCunPinMu(this, m_DengLuHuiHua, ui->lineEdit_ChaXun_ZhiDingPinMu);
    danPinTiShi(ui->lineEdit_ChaXun_ZhiDingPinMu);
}

void TYaoCaiRuKuChuKuMingXiChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    const int mlsn = rukuchaxun::GuoLvZhi(ui->lineEdit_ChaXun_ZhiDingPinMu);
    if (mlsn <= 0) {
        Glo_QiPaoTiShi(ui->lineEdit_ChaXun_ZhiDingPinMu, tr("必须先指定一个品目才能开始查询"), QiPao_XiaFang, true);
        return;
    }
    ZhiXingChaXun(mlsn, Glo_RiKaiShi(ui->dateEdit_Dt1->date()), Glo_RiJieShu(ui->dateEdit_Dt2->date()));
}

void TYaoCaiRuKuChuKuMingXiChaXun::ZhiXingChaXun(int mlsn, const QDateTime& start, const QDateTime& end)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    kucunchaxun::DanPinYunDong d;
    // A read that fails shows no movements and no figures; the summary says
    // it failed and the log keeps why.
    const bool ok = kucunchaxun::DanPinRuChuKu(mlsn, start, end, &d);
    const bool jinJia = Glo_XianShiJinJia(m_DengLuHuiHua);
    bool chuKuJiaYinCang = false; // an issue's price is not shown, nor the issues' amount
    m_MEM_TB->QingKong();
    QSqlDatabase mem = m_MEM_TB->ShuJuKu();
    mem.transaction();
    QSqlQuery insert(mem);
    insert.prepare(QStringLiteral(
        "INSERT INTO MEM_TB (MLSN, LB_3MDLB, MC, GG, JX, RiQi, LeiXing, SL, DJ, DW, KeHuMingCheng, GongHuoShang, "
        "CaoZuoYuan, SCDWDZ, YouXiaoRiQi, DanJuHao, YBLB, YPSFJY, YPSFCFY, PaiXu) VALUES (:MLSN, :LB_3MDLB, :MC, "
        ":GG, :JX, :RiQi, :LeiXing, :SL, :DJ, :DW, :KeHuMingCheng, :GongHuoShang, :CaoZuoYuan, :SCDWDZ, "
        ":YouXiaoRiQi, :DanJuHao, :YBLB, :YPSFJY, :YPSFCFY, :PaiXu)"));
    for (const kucunchaxun::YunDong& m : d.hang) {
        insert.bindValue(QStringLiteral(":MLSN"), mlsn);
        for (const char* column : {"LB_3MDLB", "MC", "GG", "JX", "DW", "SCDWDZ", "YBLB", "YPSFJY", "YPSFCFY"})
            insert.bindValue(QStringLiteral(":") + QLatin1String(column), d.pinMu.value(QLatin1String(column)));
        insert.bindValue(QStringLiteral(":RiQi"), m.riQi.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        insert.bindValue(QStringLiteral(":PaiXu"), m.riQi.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")));
        insert.bindValue(QStringLiteral(":LeiXing"), m.leiXing);
        insert.bindValue(QStringLiteral(":SL"), m.shuLiang);
        // A receipt's price is its purchase price, and so is a stock-taking
        // loss's.
        const bool danJia = m.ruKu ? jinJia : Glo_XianShiChuKuJia(m_DengLuHuiHua, m.leiXing);
        if (!m.ruKu && !danJia)
            chuKuJiaYinCang = true;
        insert.bindValue(QStringLiteral(":DJ"), danJia ? m.danJia : QVariant());
        insert.bindValue(QStringLiteral(":KeHuMingCheng"), m.keHu);
        insert.bindValue(QStringLiteral(":GongHuoShang"), m.gongHuoShang);
        insert.bindValue(QStringLiteral(":CaoZuoYuan"), m.caoZuoYuan);
        const QDate expiry = m.youXiaoRiQi.toDate();
        insert.bindValue(QStringLiteral(":YouXiaoRiQi"),
                         expiry.isValid() ? expiry.toString(QStringLiteral("yyyy-MM-dd")) : QString());
        insert.bindValue(QStringLiteral(":DanJuHao"), m.danJuHao);
        insert.exec();
    }
    insert.finish();
    mem.commit();
    QApplication::restoreOverrideCursor();

    const QString unit = d.pinMu.value(QStringLiteral("DW")).toString().trimmed();
    const auto n = [](qint64 v) { return QString::number(v); };
    // One pass, so that no filled-in text is read as a placeholder.
    QString text;
    if (!ok)
        text = Glo_ChaXunShiBaiWenBen();
    else if (jinJia)
        text = tr("期初数量 %1 (%2);期间入库 %3(%4),小计%5元;期间出库%6(%7),小计%8元;期末余量%9(%10)")
                   .arg(n(d.qiChu()), unit, n(d.ruShuLiang), unit, kucunchaxun::JinEWenBen(d.ruJinE),
                        n(d.chuShuLiang), unit, kucunchaxun::JinEWenBen(d.chuJinE), n(d.qiMo()), unit);
    else if (chuKuJiaYinCang) // the issues' amount holds a purchase price
        text = tr("期初数量 %1 (%2);期间入库 %3(%4);期间出库%5(%6);期末余量%7(%8)")
                   .arg(n(d.qiChu()), unit, n(d.ruShuLiang), unit, n(d.chuShuLiang), unit, n(d.qiMo()), unit);
    else
        text = tr("期初数量 %1 (%2);期间入库 %3(%4);期间出库%5(%6),小计%7元;期末余量%8(%9)")
                   .arg(n(d.qiChu()), unit, n(d.ruShuLiang), unit, n(d.chuShuLiang), unit,
                        kucunchaxun::JinEWenBen(d.chuJinE), n(d.qiMo()), unit);
    ui->label_HuiZongJieGuo->setText(ok ? Glo_BuChaiCi(text) : text);
    m_MEM_TB->DuRuMoXing(m_MoXing, m_XianShi);
    SheZhiChaXunJieGuoLie();
}

void TYaoCaiRuKuChuKuMingXiChaXun::SheZhiChaXunJieGuoLie()
{
    // The insurance class is a text (甲, 乙, ...), shown as stored.
    kucunchaxun::SheZhiLie(ui->tableView_ChaXunJieGuo, m_MoXing,
                           {Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui),
                            Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("剂型")),
                            Glo_BiaoGeLie(tr("交易时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                            Glo_BiaoGeLie(tr("交易类型"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("数量")),
                            Glo_BiaoGeLie(tr("单价"), 3, QStringLiteral("%0.3f")), Glo_BiaoGeLie(tr("单位")),
                            Glo_BiaoGeLie(tr("客户名称")), Glo_BiaoGeLie(tr("供货商")), Glo_BiaoGeLie(tr("操作员")),
                            Glo_BiaoGeLie(tr("生产单位")), Glo_BiaoGeLie(tr("有效日期"), 2, QStringLiteral("yyyy-MM-dd")),
                            Glo_BiaoGeLie(tr("单据号")), Glo_BiaoGeLie(tr("医保")),
                            Glo_BiaoGeLie(tr("基药"), TBiaoGeLieDaiLi::ShiFou),
                            Glo_BiaoGeLie(tr("处方药"), TBiaoGeLieDaiLi::ShiFou)});
}

void TYaoCaiRuKuChuKuMingXiChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}
