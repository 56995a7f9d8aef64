#include "TYiLiaoYongPinHuiSunDengJi.h"
#include "ui_TYiLiaoYongPinHuiSunDengJi.h"

#include "DengJiBuGongYong.h"
#include "KuCunChaXunShuJu.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "T3MLXuanZe.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TFuZhuQi_ZhengShuShuRu.h"
#include "TGongHuoShangXuanZe.h"
#include "TJinCouMoXing.h"
#include "TMemTable.h"
#include "TShuJuDaoChu.h"
#include "TYiLiaoYongPinHuiSunJiLu.h"

#include <QCloseEvent>
#include <QSqlQuery>

TYiLiaoYongPinHuiSunDengJi* Glo_YiLiaoYongPinHuiSunDengJi_ShiLi = nullptr;

namespace {

const char* const hsHao = "_kwz_dynamicproperty1";

// MEM_TB spells the quantity HUISNSHULIANG, the database HUISUNSHULIANG.
const char* const hsBiao =
    "CREATE TABLE MEM_TB (MINGXIJILUHAO INTEGER PRIMARY KEY, HUISUNRIQI Date, YOUXIAORIQI Date, JIANDUYUANSN Integer,"
    " MLSN INTEGER not null, MC varchar (100) not null, GG varchar (50), DW varchar (50), HUISNSHULIANG INTEGER,"
    " SCDWDZ varchar (50), CHANPINPIHAO varchar (100), GONGHUOSHANGSN Integer, XIAODUFANGSHI varchar (50),"
    " HUISUNFANGSHI varchar(50), ZHONGMOCHULI varchar(50), BEIZHUXINXI varchar(50), CAOZUOYUANSN Integer)";

QDate hsRiQi(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate ? value.toDate() : QDate::fromString(value.toString(), Qt::ISODate);
}

} // namespace

TYiLiaoYongPinHuiSunDengJi::TYiLiaoYongPinHuiSunDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYiLiaoYongPinHuiSunDengJi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    // Doses and quantities are whole numbers: a point typed is refused in words.
    Glo_ZhengShuShuRu(ui->spinBox_HuiSunShuLiang);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget_ZhuMianBan->setTabText(0, tr("医疗用品毁损登记"));
    ui->tabWidget_ZhuMianBan->setTabText(1, tr("毁损登记数据查询"));

    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    ui->lineEdit_ChaXun_ZhiDingPinMu->setText(RivaZedIre::XuanZe_QuanBu);
    ui->lineEdit_ChaXun_ZhiDingPinMu->setProperty(hsHao, -1);
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChaXun_ZhiDingPinMu, ui->pushButton_ChaXun_XuanZePinMu);

    m_MemTable = new TMemTable(QLatin1String(hsBiao), QStringLiteral("MEM_TB"), this);
    m_MemTable->DaKai();
    m_LuRuSQL = QStringLiteral(
        "SELECT HUISUNRIQI, MLSN, MC, GG, HUISNSHULIANG, DW, SCDWDZ, YOUXIAORIQI, CHANPINPIHAO, XIAODUFANGSHI,"
        " HUISUNFANGSHI, ZHONGMOCHULI, BEIZHUXINXI, MINGXIJILUHAO, CAOZUOYUANSN, JIANDUYUANSN, GONGHUOSHANGSN"
        " FROM MEM_TB");
    m_LuRuMoXing = new TJinCouMoXing(this);

    ui->lineEdit_HuiSunRiQi->setText(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_XiaoDuFangShi, 50);
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_ZhongMoChuLi, 50);
    ui->lineEdit_GongHuoShang->setText(RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu));
    ui->lineEdit_GongHuoShang->setProperty(hsHao, -1);

    dengJiTianChongCaoZuoYuan({ui->comboBox_CaoZuoZhe, ui->comboBox_JianDuZhe}, m_DengLuHuiHua);
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_CaoZuoZhe, 80);
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_JianDuZhe, 80);

    m_ChaXunSQL = QStringLiteral(
        "SELECT A.HUISUNRIQI, A.MLSN, A.MC, A.GG, A.HUISUNSHULIANG, A.DW, A.SCDWDZ, A.YOUXIAORIQI, A.CHANPINPIHAO,"
        " A.XIAODUFANGSHI, A.HUISUNFANGSHI, A.ZHONGMOCHULI, D.MINGCHENG AS GONGHUOSHANGMINGCHENG,"
        " B.USERNAME AS CAOZUOYUANMINGCHENG, C.USERNAME AS JIANDUYUANMINGCHENG, A.BEIZHUXINXI, A.MINGXIJILUHAO,"
        " A.CAOZUOYUANSN, A.JIANDUYUANSN, A.GONGHUOSHANGSN FROM G_YLYP_HSDJ A"
        " LEFT JOIN G_AE01_A1 B ON A.CAOZUOYUANSN = B.USERSN LEFT JOIN G_AE01_A1 C ON A.JIANDUYUANSN = C.USERSN"
        " LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN = D.GONGHUOSHANGSN"
        " WHERE A.HUISUNRIQI >= :SQLDt1 AND A.HUISUNRIQI <= :SQLDt2");
    m_ChaXunMoXing = new TJinCouMoXing(this);

    Glo_FuJiaHuiCheTiaoZhuan({ui->spinBox_HuiSunShuLiang, ui->lineEdit_ChanPinPiHao, ui->lineEdit_YouXiaoRiQi,
                              ui->lineEdit_HuiSunRiQi, ui->comboBox_XiaoDuFangShi, ui->comboBox_HuiSunFangShi,
                              ui->comboBox_ZhongMoChuLi, ui->comboBox_CaoZuoZhe, ui->comboBox_JianDuZhe,
                              ui->lineEdit_GongHuoShang, ui->lineEdit_BeiZhuXinXi},
                             ui->pushButton_NaRuDengJi, this);
    ui->lineEdit_JianSuo->setFocus(Qt::ActiveWindowFocusReason);
    ui->lineEdit_JianSuo->installEventFilter(this);
}

TYiLiaoYongPinHuiSunDengJi::~TYiLiaoYongPinHuiSunDengJi()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    if (Glo_YiLiaoYongPinHuiSunDengJi_ShiLi == this)
        Glo_YiLiaoYongPinHuiSunDengJi_ShiLi = nullptr;
    delete ui;
}

bool TYiLiaoYongPinHuiSunDengJi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && dengJiSouSuoJian(m_MianBan, event, [this] {
            ui->spinBox_HuiSunShuLiang->selectAll();
            ui->spinBox_HuiSunShuLiang->setFocus(Qt::OtherFocusReason);
        }))
        return true;
    return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
}

void TYiLiaoYongPinHuiSunDengJi::closeEvent(QCloseEvent* event)
{
    // Entries listed and not stored are what the question is about.
    SheZhiYouXiuGai(m_MemTable->JiLuShu() > 0);
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool TYiLiaoYongPinHuiSunDengJi::BaoCunXiuGai()
{
    return cunPan();
}

void TYiLiaoYongPinHuiSunDengJi::on_pushButton_TuiChu_clicked()
{
    close();
}

void TYiLiaoYongPinHuiSunDengJi::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    dengJiSouSuo(m_MianBan, ui->lineEdit_JianSuo, this, m_DengLuHuiHua, text, [this] { XianShiXuanZhongPinMu(); });
}

void TYiLiaoYongPinHuiSunDengJi::XianShiXuanZhongPinMu()
{
    const QSqlRecord row = dengJiDangQianPinMu(m_MianBan);
    if (row.isEmpty())
        return;
    ui->lineEdit_MC->setText(row.value(QStringLiteral("MC")).toString());
    ui->lineEdit_GG->setText(row.value(QStringLiteral("GG")).toString());
    ui->lineEdit_DW->setText(row.value(QStringLiteral("DW")).toString());
    ui->lineEdit_SCDWDZ->setText(row.value(QStringLiteral("SCDWDZ")).toString());
}

void TYiLiaoYongPinHuiSunDengJi::on_pushButton_NaRuDengJi_clicked()
{
    if (!m_MianBan)
        return;
    const QSqlRecord row = dengJiDangQianPinMu(m_MianBan);
    if (row.isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_JianSuo, tr("请先检索一个毁损品目,再录数量等信息后登记"), QiPao_XiaFang);
        return;
    }
    const int mlsn = row.value(QStringLiteral("MLSN")).toInt();
    const QString name = row.value(QStringLiteral("MC")).toString();
    if (m_MemTable->ShouZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM MEM_TB WHERE MLSN = %1").arg(mlsn)).toInt() > 0) {
        Glo_QiPaoTiShi(ui->lineEdit_MC,
                       tr("你选择的毁损品目 < %1 > 本批已经有了,不能重复录入.如需要修改,可以剔除重新录入").arg(name),
                       QiPao_XiaFang);
        return;
    }
    const QString dateError = tr("日期输入错误,请输入形如 :20210318格式");
    QDateTime youXiao;
    if (!Glo_JieXiRiQi(ui->lineEdit_YouXiaoRiQi->text().trimmed(), QTime(0, 0), youXiao)) {
        Glo_QiPaoTiShi(ui->lineEdit_YouXiaoRiQi, dateError, QiPao_XiaFang);
        ui->lineEdit_YouXiaoRiQi->setFocus();
        return;
    }
    QDateTime huiSun;
    if (!Glo_JieXiRiQi(ui->lineEdit_HuiSunRiQi->text().trimmed(), QTime(0, 0), huiSun)) {
        Glo_QiPaoTiShi(ui->lineEdit_HuiSunRiQi, dateError, QiPao_XiaFang);
        ui->lineEdit_HuiSunRiQi->setFocus();
        return;
    }
    const qint64 number = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    const bool ok =
        number > 0
        && dengJiChaRuLieBiao(
            m_MemTable,
            QStringLiteral("INSERT INTO MEM_TB (MINGXIJILUHAO, HUISUNRIQI, YOUXIAORIQI, JIANDUYUANSN, MLSN, MC, GG, DW,"
                           " HUISNSHULIANG, SCDWDZ, CHANPINPIHAO, GONGHUOSHANGSN, XIAODUFANGSHI, HUISUNFANGSHI,"
                           " ZHONGMOCHULI, BEIZHUXINXI, CAOZUOYUANSN) VALUES (:MINGXIJILUHAO, :HUISUNRIQI, :YOUXIAORIQI,"
                           " :JIANDUYUANSN, :MLSN, :MC, :GG, :DW, :HUISNSHULIANG, :SCDWDZ, :CHANPINPIHAO, :GONGHUOSHANGSN,"
                           " :XIAODUFANGSHI, :HUISUNFANGSHI, :ZHONGMOCHULI, :BEIZHUXINXI, :CAOZUOYUANSN)"),
            {{QStringLiteral(":MINGXIJILUHAO"), number},
             {QStringLiteral(":HUISUNRIQI"), huiSun.date()},
             {QStringLiteral(":YOUXIAORIQI"), youXiao.date()},
             {QStringLiteral(":JIANDUYUANSN"), ui->comboBox_JianDuZhe->currentData().toInt()},
             {QStringLiteral(":MLSN"), mlsn},
             {QStringLiteral(":MC"), name},
             {QStringLiteral(":GG"), row.value(QStringLiteral("GG")).toString()},
             {QStringLiteral(":DW"), row.value(QStringLiteral("DW")).toString()},
             {QStringLiteral(":HUISNSHULIANG"), ui->spinBox_HuiSunShuLiang->value()},
             {QStringLiteral(":SCDWDZ"), row.value(QStringLiteral("SCDWDZ")).toString()},
             {QStringLiteral(":CHANPINPIHAO"), ui->lineEdit_ChanPinPiHao->text().trimmed()},
             {QStringLiteral(":GONGHUOSHANGSN"), ui->lineEdit_GongHuoShang->property(hsHao).toInt()},
             {QStringLiteral(":XIAODUFANGSHI"), ui->comboBox_XiaoDuFangShi->currentText().trimmed()},
             {QStringLiteral(":HUISUNFANGSHI"), ui->comboBox_HuiSunFangShi->currentText().trimmed()},
             {QStringLiteral(":ZHONGMOCHULI"), ui->comboBox_ZhongMoChuLi->currentText().trimmed()},
             {QStringLiteral(":BEIZHUXINXI"), ui->lineEdit_BeiZhuXinXi->text().trimmed()},
             {QStringLiteral(":CAOZUOYUANSN"), ui->comboBox_CaoZuoZhe->currentData().toInt()}});
    if (!ok) {
        // What was typed stays for another try.
        Glo_TiShi_CuoWu(tr("这个毁损品目没能纳入本次登记表,请重试"), this);
        return;
    }
    SheZhiLuRuLieBiaoLie();
    ui->spinBox_HuiSunShuLiang->setValue(1);
    ui->lineEdit_YouXiaoRiQi->clear();
    ui->lineEdit_ChanPinPiHao->clear();
    ui->lineEdit_JianSuo->selectAll();
    ui->lineEdit_JianSuo->setFocus();
}

void TYiLiaoYongPinHuiSunDengJi::SheZhiLuRuLieBiaoLie()
{
    m_MemTable->DuRuMoXing(m_LuRuMoXing, m_LuRuSQL);
    QTableView* view = ui->tableView_LuRuLieBiao;
    view->reset();
    view->setModel(m_LuRuMoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("毁损日期"), 2, QStringLiteral("yyyy-MM-dd")), Glo_BiaoGeLie(tr("目录ID")),
                               Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("毁损数量")),
                               Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("生产厂家")),
                               Glo_BiaoGeLie(tr("有效日期"), 2, QStringLiteral("yyyy-MM-dd")),
                               Glo_BiaoGeLie(tr("产品批号")), Glo_BiaoGeLie(tr("消毒方式")), Glo_BiaoGeLie(tr("毁损方式")),
                               Glo_BiaoGeLie(tr("终末处理")), Glo_BiaoGeLie(tr("备注信息")),
                               Glo_YinCangLie(QStringLiteral("MINGXIJILUHAO")), Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN")),
                               Glo_YinCangLie(QStringLiteral("JIANDUYUANSN")),
                               Glo_YinCangLie(QStringLiteral("GONGHUOSHANGSN"))});
    view->resizeColumnsToContents();
}

void TYiLiaoYongPinHuiSunDengJi::on_pushButton_TiChuXiangMu_clicked()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_LuRuLieBiao);
    if (r.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(tr("确认剔除该毁损品目吗?\n名称: %1\n规格: %2\n单位: %3\n毁损数量: %4")
                              .arg(r.value(QStringLiteral("MC")).toString(), r.value(QStringLiteral("GG")).toString(),
                                   r.value(QStringLiteral("DW")).toString())
                              .arg(r.value(QStringLiteral("HUISNSHULIANG")).toInt()),
                          this))
        return;
    m_MemTable->ZhiXing(
        QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUHAO = %1").arg(r.value(QStringLiteral("MINGXIJILUHAO")).toLongLong()));
    SheZhiLuRuLieBiaoLie();
}

bool TYiLiaoYongPinHuiSunDengJi::cunPan()
{
    if (dengJiCunPanXunWen(m_MemTable, tr("确认存盘吗?\n本单共  %1 条品目"), this) <= 0)
        return false;
    QList<TYiLiaoYongPinHuiSunJiLu> records;
    if (!dengJiDuLieBiao(m_MemTable, m_LuRuSQL, [&records](const QSqlQuery& q) {
            TYiLiaoYongPinHuiSunJiLu r;
            r.MINGXIJILUHAO = q.value(QStringLiteral("MINGXIJILUHAO")).toInt();
            r.HUISUNRIQI = hsRiQi(q.value(QStringLiteral("HUISUNRIQI")));
            r.YOUXIAORIQI = hsRiQi(q.value(QStringLiteral("YOUXIAORIQI")));
            r.CAOZUOYUANSN = q.value(QStringLiteral("CAOZUOYUANSN")).toInt();
            r.JIANDUYUANSN = q.value(QStringLiteral("JIANDUYUANSN")).toInt();
            r.MLSN = q.value(QStringLiteral("MLSN")).toInt();
            r.MC = q.value(QStringLiteral("MC")).toString();
            r.GG = q.value(QStringLiteral("GG")).toString();
            r.DW = q.value(QStringLiteral("DW")).toString();
            r.HUISUNSHULIANG = q.value(QStringLiteral("HUISNSHULIANG")).toInt();
            r.SCDWDZ = q.value(QStringLiteral("SCDWDZ")).toString();
            r.CHANPINPIHAO = q.value(QStringLiteral("CHANPINPIHAO")).toString();
            r.GONGHUOSHANGSN = q.value(QStringLiteral("GONGHUOSHANGSN")).toInt();
            r.XIAODUFANGSHI = q.value(QStringLiteral("XIAODUFANGSHI")).toString();
            r.HUISUNFANGSHI = q.value(QStringLiteral("HUISUNFANGSHI")).toString();
            r.ZHONGMOCHULI = q.value(QStringLiteral("ZHONGMOCHULI")).toString();
            r.BEIZHUXINXI = q.value(QStringLiteral("BEIZHUXINXI")).toString();
            records << r;
        }, this))
        return false;
    if (!dm()->BaoCunYiLiaoYongPinHuiSun(*m_DengLuHuiHua, records)) {
        dengJiShiBai(tr("本单没有存盘,登记表保持原样,可以稍后重试"), this);
        return false;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    m_MemTable->QingKong();
    SheZhiLuRuLieBiaoLie();
    SheZhiYouXiuGai(false);
    return true;
}

void TYiLiaoYongPinHuiSunDengJi::on_pushButton_CunPan_clicked()
{
    cunPan();
}

void TYiLiaoYongPinHuiSunDengJi::on_pushButton_XuanGongHuoShang_clicked()
{
    TJiLu8Lie chosen;
    if (TGongHuoShangXuanZe::XuanZeGongHuoShang(this, m_DengLuHuiHua, &chosen) == 1) {
        ui->lineEdit_GongHuoShang->setText(RivaZedIre::CiHuiXianShi(chosen[1].toString()));
        ui->lineEdit_GongHuoShang->setProperty(hsHao, chosen[0].toInt());
    } else {
        ui->lineEdit_GongHuoShang->setText(RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu));
        ui->lineEdit_GongHuoShang->setProperty(hsHao, -1);
    }
}

void TYiLiaoYongPinHuiSunDengJi::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    TJiLu8Lie chosen;
    if (T3MLXuanZe::XuanZe3MLPinMu(this, m_DengLuHuiHua, &chosen) != 0) {
        ui->lineEdit_ChaXun_ZhiDingPinMu->setText(chosen[1].toString());
        ui->lineEdit_ChaXun_ZhiDingPinMu->setProperty(hsHao, chosen[0].toInt());
    } else {
        ui->lineEdit_ChaXun_ZhiDingPinMu->setText(RivaZedIre::XuanZe_QuanBu);
        ui->lineEdit_ChaXun_ZhiDingPinMu->setProperty(hsHao, -1);
    }
}

void TYiLiaoYongPinHuiSunDengJi::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QString sql = m_ChaXunSQL;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->dateTime())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->dateTime())}};
    const int item = ui->lineEdit_ChaXun_ZhiDingPinMu->property(hsHao).toInt();
    if (item > 0) {
        sql += QStringLiteral(" AND A.MLSN = :MLSN");
        values.insert(QStringLiteral(":MLSN"), item);
    }
    // Empty without a word, as the register lists are; the log keeps why.
    TDuQu::DuRuMoXing(m_ChaXunMoXing, sql, values);
    SheZhiChaXunJieGuoLie();
    dengJiXuanZhongShouHang(ui->tableView_ChaXunJieGuo);
}

void TYiLiaoYongPinHuiSunDengJi::SheZhiChaXunJieGuoLie()
{
    QTableView* view = ui->tableView_ChaXunJieGuo;
    view->reset();
    view->setModel(m_ChaXunMoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("毁损日期"), 2, QStringLiteral("yyyy-MM-dd")), Glo_BiaoGeLie(tr("目录ID")),
                               Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("毁损数量")),
                               Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("生产厂家")),
                               Glo_BiaoGeLie(tr("有效日期"), 2, QStringLiteral("yyyy-MM-dd")),
                               Glo_BiaoGeLie(tr("产品批号")), Glo_BiaoGeLie(tr("消毒方式")), Glo_BiaoGeLie(tr("毁损方式")),
                               Glo_BiaoGeLie(tr("终末处理")), Glo_BiaoGeLie(tr("供货商")), Glo_BiaoGeLie(tr("操作员")),
                               Glo_BiaoGeLie(tr("监督员")), Glo_BiaoGeLie(tr("备注信息")),
                               Glo_YinCangLie(QStringLiteral("MINGXIJILUHAO")), Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN")),
                               Glo_YinCangLie(QStringLiteral("JIANDUYUANSN")),
                               Glo_YinCangLie(QStringLiteral("GONGHUOSHANGSN"))});
    view->resizeColumnsToContents();
}

void TYiLiaoYongPinHuiSunDengJi::on_pushButton_DanGeCheXiao_clicked()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    if (r.isEmpty())
        return;
    if (dengJiCheXiao(tr("确认要撤销该毁损登记吗?\n\n目录ID：%1\n\n名称:%2\n数量: %3\n毁损日期: %4")
                          .arg(r.value(QStringLiteral("MLSN")).toString(), r.value(QStringLiteral("MC")).toString(),
                               r.value(QStringLiteral("HUISUNSHULIANG")).toString(),
                               hsRiQi(r.value(QStringLiteral("HUISUNRIQI"))).toString(QStringLiteral("yyyy-MM-dd"))),
                      [&] {
                          return dm()->CheXiaoYiLiaoYongPinHuiSun(*m_DengLuHuiHua,
                                                                  r.value(QStringLiteral("MINGXIJILUHAO")).toInt());
                      },
                      tr("这条登记已不存在(可能已在其他工作站撤销),或数据库暂时无法写入"), this))
        on_pushButton_ChaXun_ZhiXing_clicked();
}

void TYiLiaoYongPinHuiSunDengJi::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}
