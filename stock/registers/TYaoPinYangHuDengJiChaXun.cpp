#include "TYaoPinYangHuDengJiChaXun.h"
#include "ui_TYaoPinYangHuDengJiChaXun.h"

#include "DengJiBuGongYong.h"
#include "KuCunChaXunShuJu.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "RuKuChaXunGongYong.h"
#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QMenu>
#include <QSqlRecord>

#include <memory>

TYaoPinYangHuDengJiChaXun* Glo_YaoPinYangHuDengJiChaXun_ShiLi = nullptr;

namespace {

const char* const yhcxHao = "_kwz_dynamicproperty1";

} // namespace

TYaoPinYangHuDengJiChaXun::TYaoPinYangHuDengJiChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYaoPinYangHuDengJiChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    ui->lineEdit_ChaXun_ZhiDingPinMu->setText(RivaZedIre::XuanZe_QuanBu);
    ui->lineEdit_ChaXun_ZhiDingPinMu->setProperty(yhcxHao, -1);
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChaXun_ZhiDingPinMu, ui->pushButton_ChaXun_XuanZePinMu);
    m_ChaXunSQL = QStringLiteral(
        "SELECT A.YANGHUDANJUHAO, A.YANGHUSHIJIAN, D.SCDWDZ, B.MLSN, B.MC, B.GG, D.JX, B.DW, B.CUNFANGWEIZHI,"
        " B.WAIGUAN, B.BAOZHUANG, B.CHUCUNQINGKUANG, B.WENDU, B.SHIDU, B.YANGHUJIELUN,"
        " C.USERNAME AS CAOZUOYUANMINGCHENG, B.MINGXIJILUHAO, A.CAOZUOYUANSN"
        " FROM G_KCYH_A1 A INNER JOIN G_KCYH_A2 B ON A.YANGHUDANJUHAO = B.YANGHUDANJUHAO"
        " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN LEFT JOIN G_3MMX D ON B.MLSN = D.MLSN"
        " WHERE A.YANGHUSHIJIAN >= :SQLDt1 AND A.YANGHUSHIJIAN <= :SQLDt2");
    m_MoXing = new TJinCouMoXing(this);
}

TYaoPinYangHuDengJiChaXun::~TYaoPinYangHuDengJiChaXun()
{
    if (Glo_YaoPinYangHuDengJiChaXun_ShiLi == this)
        Glo_YaoPinYangHuDengJiChaXun_ShiLi = nullptr;
    delete ui;
}

void TYaoPinYangHuDengJiChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TYaoPinYangHuDengJiChaXun::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    TJiLu8Lie chosen;
    int item = -1;
    QString name = RivaZedIre::XuanZe_QuanBu;
    QString category;
    if (T3MLXuanZe::XuanZe3MLPinMu(this, m_DengLuHuiHua, &chosen) != 0
        && rukuchaxun::PinMuLeiBie(this, chosen[0].toInt(), &category)) {
        if (category == RivaZedIre::KuCunLeiBie_CaoYao || category == RivaZedIre::KuCunLeiBie_XiYao
            || category == RivaZedIre::KuCunLeiBie_ChengYao) {
            item = chosen[0].toInt();
            name = chosen[1].toString();
        } else {
            Glo_TiShi_CuoWu(tr("只能选择药品查询!"), this);
        }
    }
    ui->lineEdit_ChaXun_ZhiDingPinMu->setText(name);
    ui->lineEdit_ChaXun_ZhiDingPinMu->setProperty(yhcxHao, item);
}

void TYaoPinYangHuDengJiChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QString sql = m_ChaXunSQL;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    const int item = ui->lineEdit_ChaXun_ZhiDingPinMu->property(yhcxHao).toInt();
    if (item > 0) {
        sql += QStringLiteral(" AND B.MLSN = :MLSN");
        values.insert(QStringLiteral(":MLSN"), item);
    }
    // Empty without a word, as the register lists are; the log keeps why.
    TDuQu::DuRuMoXing(m_MoXing, sql, values);
    SheZhiChaXunJieGuoLie();
    dengJiXuanZhongShouHang(ui->tableView_YangHuLieBiao);
}

void TYaoPinYangHuDengJiChaXun::SheZhiChaXunJieGuoLie()
{
    QTableView* view = ui->tableView_YangHuLieBiao;
    view->reset();
    view->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("养护单据号")), Glo_BiaoGeLie(tr("养护时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                               Glo_BiaoGeLie(tr("生产单位")), Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("名称")),
                               Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("单位")),
                               Glo_BiaoGeLie(tr("存放位置")), Glo_BiaoGeLie(tr("外观")), Glo_BiaoGeLie(tr("包装")),
                               Glo_BiaoGeLie(tr("储存情况")), Glo_BiaoGeLie(tr("温度")), Glo_BiaoGeLie(tr("湿度")),
                               Glo_BiaoGeLie(tr("养护结论")), Glo_BiaoGeLie(tr("操作员")),
                               Glo_YinCangLie(QStringLiteral("MINGXIJILUHAO")), Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN"))});
    view->resizeColumnsToContents();
}

void TYaoPinYangHuDengJiChaXun::TianJiaYangHuDanCaiDan(QMenu* menu)
{
    menu->addAction(ui->action_ChongDaDanJu);
    menu->addSeparator();
    menu->addAction(ui->action_SheJiDaYinMuBan);
    menu->addSeparator();
    menu->addAction(ui->action_CheXiaoDanTiaoShuJu);
}

void TYaoPinYangHuDengJiChaXun::on_pushButton_YangHuDanGuanHu_clicked()
{
    if (Glo_DangQianJiLu(ui->tableView_YangHuLieBiao).isEmpty())
        return;
    QMenu menu;
    TianJiaYangHuDanCaiDan(&menu);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_YangHuDanGuanHu));
}

void TYaoPinYangHuDengJiChaXun::on_tableView_YangHuLieBiao_customContextMenuRequested(const QPoint& pos)
{
    if (Glo_DangQianJiLu(ui->tableView_YangHuLieBiao).isEmpty())
        return;
    QMenu menu;
    TianJiaYangHuDanCaiDan(&menu);
    menu.exec(ui->tableView_YangHuLieBiao->viewport()->mapToGlobal(pos));
}

void TYaoPinYangHuDengJiChaXun::on_action_ChongDaDanJu_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_YangHuLieBiao);
    if (r.isEmpty())
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao,
                           r.value(QStringLiteral("YANGHUDANJUHAO")).toInt(), m_DengLuHuiHua, this);
}

void TYaoPinYangHuDengJiChaXun::on_action_SheJiDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao, m_DengLuHuiHua, this);
}

void TYaoPinYangHuDengJiChaXun::on_action_CheXiaoDanTiaoShuJu_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_YangHuLieBiao);
    if (r.isEmpty())
        return;
    if (dengJiCheXiao(tr("确认撤销这条养护记录吗?\n\n养护时间:%1\n药品名称:%2\n养护结论:%3")
                          .arg(r.value(QStringLiteral("YANGHUSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                               r.value(QStringLiteral("MC")).toString(), r.value(QStringLiteral("YANGHUJIELUN")).toString()),
                      [&] {
                          return dm()->CheXiaoYaoPinYangHuMingXi(*m_DengLuHuiHua,
                                                                 r.value(QStringLiteral("YANGHUDANJUHAO")).toInt(),
                                                                 r.value(QStringLiteral("MINGXIJILUHAO")).toInt());
                      },
                      tr("这条养护记录已不存在(可能已在其他工作站撤销),或数据库暂时无法写入"), this, true))
        on_pushButton_ChaXun_ZhiXing_clicked();
}

void TYaoPinYangHuDengJiChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_YangHuLieBiao, this);
}
