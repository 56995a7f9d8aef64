#include "TYiXueZhengMingWenShuGuanLi.h"
#include "ui_TYiXueZhengMingWenShuGuanLi.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TBingRenDangAn.h"
#include "TBingRenXuanZe.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"
#include "TYiXueZhengMingWenShu.h"

#include <QMenu>
#include <QSqlRecord>

#include <memory>

TYiXueZhengMingWenShuGuanLi* Glo_YiXueZhengMingWenShuGuanLi_ShiLi = nullptr;

namespace {

// The record number a widget holds.
const char* const yxzmHao = "_kwz_dynamicproperty1";

int yxzmHaoMa(const QWidget* w)
{
    return w->property(yxzmHao).toInt();
}

void yxzmSheHao(QWidget* w, int value)
{
    w->setProperty(yxzmHao, value);
}

// "操作失败!" with why: the data module's reason for the operator, else
// `otherwise` (an internal failure's text is the program's, not the clinic's).
QString yxzmShiBai(const QString& otherwise)
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    return RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + (reason.isEmpty() ? otherwise : reason);
}

} // namespace

TYiXueZhengMingWenShuGuanLi::TYiXueZhengMingWenShuGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYiXueZhengMingWenShuGuanLi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("开具医学证明文书"));
    ui->tabWidget->setTabText(1, tr("已开文书查询处理"));
    ui->tabWidget->setCurrentIndex(1);
    ui->comboBox_WenShuBiaoTi->addItems(
        {QString(), tr("疾病诊断医学证明书"), tr("病假证明书"), tr("转诊证明书")});
    ui->comboBox_WenShuBiaoTi->setCurrentIndex(0);

    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    ui->lineEdit_ZhiDingRenYuan_ChaXun->setText(RivaZedIre::XuanZe_QuanBu);
    yxzmSheHao(ui->lineEdit_ZhiDingRenYuan_ChaXun, -1);
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ZhiDingRenYuan_ChaXun, ui->pushButton_ChaXun_XuanZeRenYuan_ChaXun);
    Glo_WenBenKuang(ui->lineEdit_ZhiDingRenYuan_ChaXun, QStringLiteral("欧阳某某某"));
    ui->lineEdit_PD_XingMing->setText(RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu));
    yxzmSheHao(ui->lineEdit_PD_XingMing, -1);
    yxzmSheHao(ui->pushButton_WenShuCunPan, -1);

    m_SQL = QStringLiteral(
        "SELECT A.WENSHUJILUHAO, A.SHUXIESHIJIAN, A.BINGRENSN, B.AAC003, B.XB, B.AAC002, A.WENSHUBIAOTI, A.BINGQING,"
        " A.ZHENDUANJICHULI, B.CSRQ, B.LXDZ_TXDZ, B.LXDH, C.USERNAME AS SHUXIEZHEMINGCHENG, A.BEIZHUXINXI,"
        " A.SHUXIEZHESN FROM G_YXZMWS A LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001 LEFT JOIN G_AE01_A1 C ON"
        " A.SHUXIEZHESN = C.USERSN WHERE A.SHUXIESHIJIAN >= :SQLDt1 AND A.SHUXIESHIJIAN <= :SQLDt2");
    m_MoXing = new TJinCouMoXing(this);

    // A certificate typed and not saved yet is asked about on closing; once
    // saved, later edits are stored nowhere.
    JianShiShuRu({ui->comboBox_WenShuBiaoTi, ui->plainTextEdit_JiBenBingQing, ui->plainTextEdit_ZhenDuanChuLiJianYi,
                  ui->lineEdit_BeiZhuXinXi},
                 [this] {
                     if (yxzmHaoMa(ui->pushButton_WenShuCunPan) > 0)
                         SheZhiYouXiuGai(false);
                 });
}

TYiXueZhengMingWenShuGuanLi::~TYiXueZhengMingWenShuGuanLi()
{
    if (Glo_YiXueZhengMingWenShuGuanLi_ShiLi == this)
        Glo_YiXueZhengMingWenShuGuanLi_ShiLi = nullptr;
    delete ui;
}

bool TYiXueZhengMingWenShuGuanLi::BaoCunXiuGai()
{
    return CunPan();
}

void TYiXueZhengMingWenShuGuanLi::on_pushButton_TuiChu_clicked()
{
    close();
}

void TYiXueZhengMingWenShuGuanLi::on_pushButton_XuanZeBingRen_clicked()
{
    QVariant bingRen[8];
    bingRen[0] = QString();
    bingRen[1] = false;
    const QList<QLineEdit*> fields{ui->lineEdit_PD_XingBie,        ui->lineEdit_PD_ChuShengRiQi,
                                   ui->lineEdit_PD_TongXunDiZhi,   ui->lineEdit_PD_LianXiDianHua,
                                   ui->lineEdit_PD_ShenFenZhengHao, ui->lineEdit_PD_GongZuoDanWei};
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, bingRen) != 1) {
        ui->lineEdit_PD_XingMing->setText(RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu));
        yxzmSheHao(ui->lineEdit_PD_XingMing, -1);
        for (QLineEdit* e : fields)
            e->clear();
        ui->label_NianLing->clear();
        return;
    }
    const TBingRenDangAn archive = dm()->DuQuBingRenDangAn(bingRen[0].toInt());
    ui->lineEdit_PD_XingMing->setText(archive.AAC003.toString());
    yxzmSheHao(ui->lineEdit_PD_XingMing, archive.AAC001.toInt());
    ui->lineEdit_PD_XingBie->setText(archive.XB.toString());
    const QDateTime birth = archive.CSRQ.toDateTime();
    ui->lineEdit_PD_ChuShengRiQi->setText(birth.isValid() ? birth.toString(QStringLiteral("yyyyMMdd")) : QString());
    ui->label_NianLing->setText(Glo_NianLingWenBen(archive.CSRQ));
    ui->lineEdit_PD_TongXunDiZhi->setText(archive.LXDZ_TXDZ.toString());
    ui->lineEdit_PD_LianXiDianHua->setText(archive.LXDH.toString());
    ui->lineEdit_PD_ShenFenZhengHao->setText(archive.AAC002.toString());
    ui->lineEdit_PD_GongZuoDanWei->setText(archive.WorkPlace.toString());
    // A new certificate.
    ui->comboBox_WenShuBiaoTi->setEditText(QString());
    ui->plainTextEdit_JiBenBingQing->clear();
    ui->plainTextEdit_ZhenDuanChuLiJianYi->clear();
    ui->lineEdit_BeiZhuXinXi->clear();
    yxzmSheHao(ui->pushButton_WenShuCunPan, -1);
    SheZhiYouXiuGai(false);
}

bool TYiXueZhengMingWenShuGuanLi::CunPan()
{
    if (yxzmHaoMa(ui->pushButton_WenShuCunPan) > 0) {
        Glo_TiShi_CuoWu(tr("当前文书已存盘，不能重复存盘.你可以打印文书，或者另选病人新开文书!"), this);
        return false;
    }
    if (yxzmHaoMa(ui->lineEdit_PD_XingMing) < 1) {
        Glo_TiShi_CuoWu(tr("必须选择一个开证明的病人"), this);
        return false;
    }
    const QString title = ui->comboBox_WenShuBiaoTi->currentText();
    if (title.trimmed().isEmpty()) {
        Glo_TiShi_CuoWu(tr("必须输入文书标题"), this);
        return false;
    }
    if (!Glo_TiShi_XunWen(tr("确认保存这个文书吗?\n\n人员姓名:%1\n文书标题:%2").arg(ui->lineEdit_PD_XingMing->text(), title),
                          this))
        return false;
    TYiXueZhengMingWenShu wenShu;
    wenShu.BINGRENSN = yxzmHaoMa(ui->lineEdit_PD_XingMing);
    wenShu.SHUXIEZHESN = m_DengLuHuiHua ? m_DengLuHuiHua->USERSN : -1;
    wenShu.WENSHUBIAOTI = title;
    wenShu.BINGQING = ui->plainTextEdit_JiBenBingQing->toPlainText();
    wenShu.ZHENDUANJICHULI = ui->plainTextEdit_ZhenDuanChuLiJianYi->toPlainText();
    wenShu.BEIZHUXINXI = ui->lineEdit_BeiZhuXinXi->text();
    const int sn = dm()->BaoCunYiXueZhengMingWenShu(*m_DengLuHuiHua, wenShu);
    if (sn < 1) {
        yxzmSheHao(ui->pushButton_WenShuCunPan, -1);
        Glo_TiShi_CuoWu(yxzmShiBai(tr("数据库出现错误,文书没有保存,请再试一次")), this);
        return false;
    }
    yxzmSheHao(ui->pushButton_WenShuCunPan, sn);
    SheZhiYouXiuGai(false);
    Glo_TiShi_XinXi(tr("存盘成功,你可以打印文书或者今后查询利用!"), this);
    return true;
}

void TYiXueZhengMingWenShuGuanLi::on_pushButton_WenShuCunPan_clicked()
{
    CunPan();
}

void TYiXueZhengMingWenShuGuanLi::DaYin(const int& wenShuSN)
{
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu, wenShuSN, m_DengLuHuiHua, this);
}

void TYiXueZhengMingWenShuGuanLi::on_pushButton_WenShuDaYin_clicked()
{
    const int sn = yxzmHaoMa(ui->pushButton_WenShuCunPan);
    if (sn < 1) {
        Glo_TiShi_CuoWu(tr("当前还没有开医学文书存盘,无法打印"), this);
        return;
    }
    DaYin(sn);
}

void TYiXueZhengMingWenShuGuanLi::on_pushButton_ChaXun_XuanZeRenYuan_ChaXun_clicked()
{
    QVariant bingRen[8];
    bingRen[0] = QString();
    bingRen[1] = false;
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, bingRen) == 1) {
        ui->lineEdit_ZhiDingRenYuan_ChaXun->setText(bingRen[1].toString());
        yxzmSheHao(ui->lineEdit_ZhiDingRenYuan_ChaXun, bingRen[0].toInt());
    } else {
        ui->lineEdit_ZhiDingRenYuan_ChaXun->setText(RivaZedIre::XuanZe_QuanBu);
        yxzmSheHao(ui->lineEdit_ZhiDingRenYuan_ChaXun, -1);
    }
}

void TYiXueZhengMingWenShuGuanLi::on_pushButton_ZhiXingChaXun_clicked()
{
    QString sql = m_SQL;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    const int patient = yxzmHaoMa(ui->lineEdit_ZhiDingRenYuan_ChaXun);
    if (patient >= 1) {
        sql += QStringLiteral(" AND A.BINGRENSN = :BINGRENSN");
        values.insert(QStringLiteral(":BINGRENSN"), patient);
    }
    TDuQu::DuRuMoXing(m_MoXing, sql, values);
    SheZhiChaXunLie();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo_ChaXun->selectRow(0);
        ui->tableView_ChaXunJieGuo_ChaXun->setFocus();
    }
}

void TYiXueZhengMingWenShuGuanLi::SheZhiChaXunLie()
{
    QTableView* view = ui->tableView_ChaXunJieGuo_ChaXun;
    view->reset();
    view->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("文书记录号")),
                               Glo_BiaoGeLie(tr("书写时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                               Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别")),
                               Glo_BiaoGeLie(tr("身份证号")), Glo_BiaoGeLie(tr("文书标题")), Glo_BiaoGeLie(tr("病情")),
                               Glo_BiaoGeLie(tr("诊断及处理建议")),
                               Glo_BiaoGeLie(tr("出生日期"), 2, QStringLiteral("yyyy-MM")),
                               Glo_BiaoGeLie(tr("通讯地址")), Glo_BiaoGeLie(tr("联系电话")),
                               Glo_BiaoGeLie(tr("书写者")), Glo_BiaoGeLie(tr("备注信息")),
                               Glo_YinCangLie(QStringLiteral("SHUXIEZHESN"))});
    view->resizeColumnsToContents();
}

void TYiXueZhengMingWenShuGuanLi::GouJianGuanHuCaiDan(QMenu* menu)
{
    menu->addAction(ui->action_ChongXinDaYinWenShu);
    menu->addSeparator();
    menu->addAction(ui->action_SheJiDaYinMuBan);
    menu->addSeparator();
    menu->addAction(ui->action_CheXaioDangQianWenShu);
}

void TYiXueZhengMingWenShuGuanLi::on_pushButton_WenShuGuanHu_clicked()
{
    QMenu menu;
    GouJianGuanHuCaiDan(&menu);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_WenShuGuanHu));
}

void TYiXueZhengMingWenShuGuanLi::on_tableView_ChaXunJieGuo_ChaXun_customContextMenuRequested(const QPoint& pos)
{
    QMenu menu;
    GouJianGuanHuCaiDan(&menu);
    menu.exec(ui->tableView_ChaXunJieGuo_ChaXun->viewport()->mapToGlobal(pos));
}

void TYiXueZhengMingWenShuGuanLi::on_action_ChongXinDaYinWenShu_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ChaXun);
    if (r.isEmpty())
        return;
    DaYin(r.value(QStringLiteral("WENSHUJILUHAO")).toInt());
}

void TYiXueZhengMingWenShuGuanLi::on_action_SheJiDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu, m_DengLuHuiHua, this);
}

void TYiXueZhengMingWenShuGuanLi::on_action_CheXaioDangQianWenShu_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ChaXun);
    if (r.isEmpty())
        return;
    auto text = [&r](const char* column) {
        const QVariant v = r.value(QLatin1String(column));
        return v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
    };
    if (!m_DengLuHuiHua || r.value(QStringLiteral("SHUXIEZHESN")).toInt() != m_DengLuHuiHua->USERSN) {
        Glo_TiShi_CuoWu(tr("这个文书是 < %1 > 出具，你不能撤销!").arg(text("SHUXIEZHEMINGCHENG")), this);
        return;
    }
    if (!Glo_TiShi_XunWen(tr("确认要撤销这个文书吗?\n\n人员姓名:%1\n文书标题:%2\n书写者:%3")
                              .arg(text("AAC003"), text("WENSHUBIAOTI"), text("SHUXIEZHEMINGCHENG")),
                          this))
        return;
    if (!dm()->CheXiaoYiXueZhengMingWenShu(*m_DengLuHuiHua, r.value(QStringLiteral("WENSHUJILUHAO")).toInt())) {
        Glo_TiShi_CuoWu(yxzmShiBai(tr("数据库出现错误,文书没有撤销,请再试一次")), this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    on_pushButton_ZhiXingChaXun_clicked();
}

void TYiXueZhengMingWenShuGuanLi::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo_ChaXun, this);
}
