#include "TKuCunChaXun.h"
#include "ui_TKuCunChaXun.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "JinE.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QSignalBlocker>
#include <QSqlRecord>

TKuCunChaXun* Glo_KuCunChaXun_ShiLi = nullptr;

namespace {

kucunchaxun::GuoLv guoLvOf(const QLineEdit* item, const QComboBox* category, const QLineEdit* supplier)
{
    kucunchaxun::GuoLv g;
    g.mlsn = rukuchaxun::GuoLvZhi(item);
    if (category->currentIndex() > 0)
        g.leiBie = category->currentData().toString();
    g.gongHuoShang = rukuchaxun::GuoLvZhi(supplier);
    return g;
}

} // namespace

TKuCunChaXun::TKuCunChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TKuCunChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget_ZhuMianBan->setCurrentIndex(1);
    rukuchaxun::TianChongCiHui(ui->comboBox_MingXi_ZhiDingPinMuLeiXing, rukuchaxun::KuCunLeiBie());
    rukuchaxun::TianChongCiHui(ui->comboBox_ZongLiang_ZhiDingPinMuLeiXing, rukuchaxun::KuCunLeiBie());
    const std::pair<QLineEdit*, QPushButton*> pickers[] = {
        {ui->lineEdit_MingXi_ZhiDingPinMu, ui->pushButton_MingXi_XuanZePinMu},
        {ui->lineEdit_ZongLiang_ZhiDingPinMu, ui->pushButton_ZongLiang_XuanZePinMu},
        {ui->lineEdit_MingXi_ZhiDingGongHuoShang, ui->pushButton_MingXi_XuanZeGongHuoShang},
        {ui->lineEdit_ZongLiang_ZhiDingGongHuoShang, ui->pushButton_ZongLiang_XuanZeGongHuoShang}};
    for (const auto& [edit, button] : pickers) {
        rukuchaxun::SheZhiGuoLv(edit, -1, QString());
        Glo_FuJiaShuRuKuangAnNiu(edit, button);
    }
    m_MingXiMoXing = new TJinCouMoXing(this);
    Glo_FenPiDuQuShiBaiTiShi(m_MingXiMoXing, this, ui->label_MingXi_TongJi);
    m_ZongLiangMoXing = new TJinCouMoXing(this);
}

TKuCunChaXun::~TKuCunChaXun()
{
    if (Glo_KuCunChaXun_ShiLi == this)
        Glo_KuCunChaXun_ShiLi = nullptr;
    delete ui;
}

void TKuCunChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TKuCunChaXun::xuanZePinMu(QLineEdit* item, QComboBox* category)
{
    if (rukuchaxun::XuanZeKuCunPinMu(this, m_DengLuHuiHua, item) == 1) {
        const QSignalBlocker blocker(category);
        category->setCurrentIndex(0);
    }
}

void TKuCunChaXun::on_pushButton_MingXi_XuanZePinMu_clicked()
{
    xuanZePinMu(ui->lineEdit_MingXi_ZhiDingPinMu, ui->comboBox_MingXi_ZhiDingPinMuLeiXing);
}

void TKuCunChaXun::on_pushButton_ZongLiang_XuanZePinMu_clicked()
{
    xuanZePinMu(ui->lineEdit_ZongLiang_ZhiDingPinMu, ui->comboBox_ZongLiang_ZhiDingPinMuLeiXing);
}

void TKuCunChaXun::on_comboBox_MingXi_ZhiDingPinMuLeiXing_currentIndexChanged(int index)
{
    if (index > 0)
        rukuchaxun::SheZhiGuoLv(ui->lineEdit_MingXi_ZhiDingPinMu, -1, QString());
}

void TKuCunChaXun::on_comboBox_ZongLiang_ZhiDingPinMuLeiXing_currentIndexChanged(int index)
{
    if (index > 0)
        rukuchaxun::SheZhiGuoLv(ui->lineEdit_ZongLiang_ZhiDingPinMu, -1, QString());
}

void TKuCunChaXun::on_pushButton_MingXi_XuanZeGongHuoShang_clicked()
{
    rukuchaxun::XuanZeGongHuoShangGuoLv(this, m_DengLuHuiHua, ui->lineEdit_MingXi_ZhiDingGongHuoShang);
}

void TKuCunChaXun::on_pushButton_ZongLiang_XuanZeGongHuoShang_clicked()
{
    rukuchaxun::XuanZeGongHuoShangGuoLv(this, m_DengLuHuiHua, ui->lineEdit_ZongLiang_ZhiDingGongHuoShang);
}

void TKuCunChaXun::on_pushButton_MingXiChaXun_clicked()
{
    const kucunchaxun::GuoLv guoLv = guoLvOf(ui->lineEdit_MingXi_ZhiDingPinMu, ui->comboBox_MingXi_ZhiDingPinMuLeiXing,
                                             ui->lineEdit_MingXi_ZhiDingGongHuoShang);
    QVariantMap values;
    const QString sql = kucunchaxun::PiCiMingXiYuJu(guoLv, &values);
    // The count and the sums on the server; the list a page at a time, its
    // statement kept in the connection's read transaction until its last
    // row is read (scrolled to, exported). A failed statement leaves the
    // list empty and the summary says so, no sums of 0.
    kucunchaxun::KuCunHeJi heJi;
    const bool ok = kucunchaxun::PiCiMingXiHeJi(guoLv, &heJi)
                    && TDuQu::DuRuHuanChong(m_MingXiMoXing, sql, values, kucunchaxun::MeiYeHangShu);
    if (!ok)
        m_MingXiMoXing->clear();
    SheZhiMingXiLie();
    xianShi(m_MingXiMoXing, ui->tableView_MingXiJieGuo, ui->label_MingXi_TongJi, true, ok ? &heJi : nullptr);
}

void TKuCunChaXun::on_pushButton_ZongLiangChaXun_clicked()
{
    QVariantMap values;
    const QString sql = kucunchaxun::PinMuZongLiangYuJu(
        guoLvOf(ui->lineEdit_ZongLiang_ZhiDingPinMu, ui->comboBox_ZongLiang_ZhiDingPinMuLeiXing,
                ui->lineEdit_ZongLiang_ZhiDingGongHuoShang),
        &values);
    const bool ok = TDuQu::DuRuHuanChong(m_ZongLiangMoXing, sql, values);
    SheZhiZongLiangLie();
    // An item's stock value is quantity x price over its batches, rounded
    // once: the row's figure, which the sums add up as shown.
    const QSqlRecord columns = m_ZongLiangMoXing->record();
    kucunchaxun::KuCunHeJi heJi;
    heJi.shu = m_ZongLiangMoXing->rowCount();
    heJi.shouJiaFen = Glo_LieHeJiFen(m_ZongLiangMoXing, columns.indexOf(QLatin1String("SHENGYUSHOUJIAJINE")));
    heJi.jinJiaFen = Glo_LieHeJiFen(m_ZongLiangMoXing, columns.indexOf(QLatin1String("SHENGYUJINJIAJINE")));
    xianShi(m_ZongLiangMoXing, ui->tableView_ZongLiangJieGuo, ui->label_ZongLiang_TongJi, false, ok ? &heJi : nullptr);
}

void TKuCunChaXun::xianShi(TJinCouMoXing* model, QTableView* view, QLabel* summary, bool piCi,
                           const kucunchaxun::KuCunHeJi* heJi)
{
    if (!heJi) {
        summary->setText(Glo_ChaXunShiBaiWenBen());
        return;
    }
    const bool jinJia = Glo_XianShiJinJia(m_DengLuHuiHua);
    QString text;
    if (piCi)
        text = jinJia ? tr("库存共 %1 个批次，合计售价余额 %2元 进价余额%3元") : tr("库存共 %1 个批次，合计售价余额 %2元");
    else
        text = jinJia ? tr("库存共 %1 个品目，合计售价余额 %2元 进价余额%3元") : tr("库存共 %1 个品目，合计售价余额 %2元");
    text = text.arg(heJi->shu).arg(jine::wenBen(heJi->shouJiaFen));
    if (jinJia)
        text = text.arg(jine::wenBen(heJi->jinJiaFen));
    summary->setText(text);
    if (model->rowCount() > 0) {
        view->selectRow(0);
        view->setFocus(Qt::OtherFocusReason);
    }
}

void TKuCunChaXun::SheZhiMingXiLie()
{
    const bool jinJia = Glo_XianShiJinJia(m_DengLuHuiHua);
    const QString day = QStringLiteral("yyyy-MM-dd");
    kucunchaxun::SheZhiLie(ui->tableView_MingXiJieGuo, m_MingXiMoXing,
                           {Glo_BiaoGeLie(tr("入库单据号")), Glo_BiaoGeLie(tr("入库时间"), 2, day),
                            Glo_BiaoGeLie(tr("入库类型"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui),
                            Glo_BiaoGeLie(tr("生产单位")), Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("名称")),
                            Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("库存量")),
                            Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("进价"), 3, QStringLiteral("%0.3f"), !jinJia),
                            Glo_BiaoGeLie(tr("售价"), 3, QStringLiteral("%0.3f")), Glo_BiaoGeLie(tr("批号")),
                            Glo_BiaoGeLie(tr("生产日期"), 2, day), Glo_BiaoGeLie(tr("有效日期"), 2, day),
                            Glo_BiaoGeLie(tr("入库员")), Glo_BiaoGeLie(tr("供货商")),
                            Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")), Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN")),
                            Glo_YinCangLie(QStringLiteral("GONGHUOSHANGSN"))});
}

void TKuCunChaXun::SheZhiZongLiangLie()
{
    const bool jinJia = Glo_XianShiJinJia(m_DengLuHuiHua);
    kucunchaxun::SheZhiLie(ui->tableView_ZongLiangJieGuo, m_ZongLiangMoXing,
                           {Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("生产单位")),
                            Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")),
                            Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("库存量")), Glo_BiaoGeLie(tr("单位")),
                            Glo_BiaoGeLie(tr("当前售价"), 3, QStringLiteral("%0.3f")),
                            Glo_BiaoGeLie(tr("库存售价余额"), 3, QStringLiteral("%0.2f")),
                            Glo_BiaoGeLie(tr("平均售价"), 3, QStringLiteral("%0.3f")),
                            Glo_BiaoGeLie(tr("库存进价余额"), 3, QStringLiteral("%0.2f"), !jinJia),
                            Glo_BiaoGeLie(tr("平均进价"), 3, QStringLiteral("%0.3f"), !jinJia)});
}

void TKuCunChaXun::on_pushButton_MingXi_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_MingXi_DaoChuDianZiBiao, ui->tableView_MingXiJieGuo, this);
}

void TKuCunChaXun::on_pushButton_ZongLiang_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ZongLiang_DaoChuDianZiBiao, ui->tableView_ZongLiangJieGuo, this);
}
