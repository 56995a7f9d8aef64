#include "TPinMuZhuiSuMaHenJiChaXunFrm.h"
#include "ui_TPinMuZhuiSuMaHenJiChaXunFrm.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "KuCunChaXunShuJu.h"
#include "RuKuChaXunGongYong.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QDateEdit>

TPinMuZhuiSuMaHenJiChaXunFrm* Glo_PinMuZhuiSuMaHenJiChaXunFrm_ShiLi = nullptr;

namespace {

const char* const kRuKuHenJi =
    "SELECT A.RUKUDANJUHAO, A.RUKUSHIJIAN, A.RUKUDANLEIXING, B.MINGXIJILUSN AS RUKU_MINGXIJILUSN, B.MLSN, B.MC,"
    " B.GG, B.DW, R.ZHUISUMA, B.RUKUSHULIANG, R.SHIFOUSHIYONG, B.CHANPINPIHAO, C.USERNAME, D.MINGCHENG,"
    " E.SCDWDZ, E.JX, E.PZWH, E.YBJKBM, B.SHENGCHANRIQI, B.YOUXIAORIQI, E.LB_3MDLB, A.DENGJISHIJIAN,"
    " A.CAOZUOYUANSN, A.GONGHUOSHANGSN"
    " FROM G_KC_R1 A INNER JOIN G_KC_R2 B ON A.RUKUDANJUHAO = B.RUKUDANJUHAO"
    " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN"
    " LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN = D.GONGHUOSHANGSN"
    " LEFT JOIN G_3MMX E ON B.MLSN = E.MLSN"
    " LEFT JOIN G_KC_R3 R ON R.RUKU_MINGXIJILUSN = B.MINGXIJILUSN"
    " WHERE R.ZHUISUMA IS NOT NULL AND A.RUKUSHIJIAN BETWEEN :SQLDt1 AND :SQLDt2";

// A document that holds no sex (a dispensed slip's) shows the slip's, else
// the patient's archive's.
const char* const kChuKuHenJi =
    "SELECT A.CHUKUDANJUHAO, A.HUAJIASHIJIAN, A.CHUKUDANLEIXING, A.BINGRENSN, A.XM,"
    " COALESCE(NULLIF(TRIM(A.XB), ''), NULLIF(TRIM(S.XB), ''), P.XB) AS XB,"
    " B.MINGXIJILUSN AS CHUKU_MINGXIJILUSN, B.MLSN, B.MC, B.GG, B.DW, R.ZHUISUMA, R.SHIFOUCHAILING, B.SL,"
    " C.USERNAME, E.SCDWDZ, E.JX, E.YBJKBM, E.LB_3MDLB, A.CHUKUPICIHAO, A.CAOZUOYUANSN"
    " FROM G_KC_C1 A INNER JOIN G_KC_C2 B ON A.CHUKUDANJUHAO = B.CHUKUDANJUHAO"
    " LEFT JOIN G_AE23_A1 S ON S.SHOUFEIDANJUHAO = A.SHOUFEIDANJUHAO AND A.SHOUFEIDANJUHAO > 0"
    " LEFT JOIN G_JCXXB P ON P.AAC001 = A.BINGRENSN AND A.BINGRENSN > 0"
    " LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN"
    " LEFT JOIN G_3MMX E ON B.MLSN = E.MLSN"
    " LEFT JOIN G_KC_C3 R ON R.CHUKU_MINGXIJILUSN = B.MINGXIJILUSN"
    " WHERE R.SHIFOUCHUKUDAN AND A.HUAJIASHIJIAN BETWEEN :SQLDt1 AND :SQLDt2";

int pinMuZhi(const QLineEdit* edit)
{
    bool ok = false;
    const int id = edit->property(RivaZedIre::DongTaiShuXing1.constData()).toInt(&ok);
    return ok ? id : -1;
}

// The column equal to the text exactly as typed, bound: the engine ignores
// trailing blanks in "=", so the lengths must agree too.
QString yiYangTiaoJian(const QString& column, const QString& text, QVariantMap& values)
{
    const QString name = column.section(QLatin1Char('.'), 1);
    values.insert(QStringLiteral(":") + name, text);
    values.insert(QStringLiteral(":") + name + QStringLiteral("_CD"), int(text.toUcs4().size()));
    return QStringLiteral(" AND %1 = :%2 AND CHAR_LENGTH(%1) = :%2_CD").arg(column, name);
}

} // namespace

TPinMuZhuiSuMaHenJiChaXunFrm::TPinMuZhuiSuMaHenJiChaXunFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TPinMuZhuiSuMaHenJiChaXunFrm)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_RuKuSQL(QLatin1String(kRuKuHenJi))
    , m_ChuKuSQL(QLatin1String(kChuKuHenJi))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("入库采集追溯信息查询"));
    ui->tabWidget->setTabText(1, tr("出库采集追溯信息查询"));
    ui->tabWidget->setCurrentIndex(1);
    for (QDateEdit* d : {ui->dateEdit_RuKu_Dt1, ui->dateEdit_RuKu_Dt2, ui->dateEdit_ChuKu_Dt1, ui->dateEdit_ChuKu_Dt2})
        d->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_RuKu_Dt1, ui->dateEdit_RuKu_Dt2, this);
    Glo_FuJiaRiQiFanWei(ui->dateEdit_ChuKu_Dt1, ui->dateEdit_ChuKu_Dt2, this);
    for (QLineEdit* item : {ui->lineEdit_RuKu_3ML, ui->lineEdit_ChuKu_3ML})
        item->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_RuKu_3ML, ui->pushButton_RuKu_Xuan3ML);
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChuKu_3ML, ui->pushButton_ChuKu_Xuan3ML);
    m_RuKuMoXing = new TJinCouMoXing(this);
    m_ChuKuMoXing = new TJinCouMoXing(this);
}

TPinMuZhuiSuMaHenJiChaXunFrm::~TPinMuZhuiSuMaHenJiChaXunFrm()
{
    if (Glo_PinMuZhuiSuMaHenJiChaXunFrm_ShiLi == this)
        Glo_PinMuZhuiSuMaHenJiChaXunFrm_ShiLi = nullptr;
    delete ui;
}

void TPinMuZhuiSuMaHenJiChaXunFrm::on_pushButton_TuiChu_clicked()
{
    close();
}

void TPinMuZhuiSuMaHenJiChaXunFrm::xuanPinMu(QLineEdit* edit)
{
    // Cancelled: no item; another category: refused, the former choice kept.
    if (rukuchaxun::XuanZeKuCunPinMu(this, m_DengLuHuiHua, edit) == 0)
        edit->clear();
}

void TPinMuZhuiSuMaHenJiChaXunFrm::on_pushButton_RuKu_Xuan3ML_clicked()
{
    xuanPinMu(ui->lineEdit_RuKu_3ML);
}

void TPinMuZhuiSuMaHenJiChaXunFrm::on_pushButton_ChuKu_Xuan3ML_clicked()
{
    xuanPinMu(ui->lineEdit_ChuKu_3ML);
}

void TPinMuZhuiSuMaHenJiChaXunFrm::on_pushButton_RuKu_ZhiXingChaXun_clicked()
{
    // Typed texts are bound values, compared as entered.
    QString sql = m_RuKuSQL;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_RuKu_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_RuKu_Dt2->date())}};
    const int mlsn = pinMuZhi(ui->lineEdit_RuKu_3ML);
    if (mlsn > 0) {
        sql += QStringLiteral(" AND B.MLSN = :MLSN");
        values.insert(QStringLiteral(":MLSN"), mlsn);
    }
    if (!ui->lineEdit_RuKu_ZhuiSuMa->text().isEmpty())
        sql += yiYangTiaoJian(QStringLiteral("R.ZHUISUMA"), ui->lineEdit_RuKu_ZhuiSuMa->text(), values);
    chaXun(sql, values, m_RuKuMoXing, ui->tableView_RuKu_ChaXunJieGuo,
           {Glo_BiaoGeLie(tr("入库单号")), Glo_BiaoGeLie(tr("入库时间"), 2, QStringLiteral("yyyy-MM-dd")),
            Glo_BiaoGeLie(tr("入库类型"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("入库流水号")), Glo_BiaoGeLie(tr("目录ID")),
            Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("追溯码")),
            Glo_BiaoGeLie(tr("入库量")), Glo_BiaoGeLie(tr("使用"), 1), Glo_BiaoGeLie(tr("产品批号")),
            Glo_BiaoGeLie(tr("操作员")), Glo_BiaoGeLie(tr("供货商")), Glo_BiaoGeLie(tr("生产单位地址")),
            Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("批准文号")), Glo_BiaoGeLie(tr("医保目录编码")),
            Glo_YinCangLie(QStringLiteral("SHENGCHANRIQI")), Glo_YinCangLie(QStringLiteral("YOUXIAORIQI")),
            Glo_YinCangLie(QStringLiteral("LB_3MDLB")), Glo_YinCangLie(QStringLiteral("DENGJISHIJIAN")),
            Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN")), Glo_YinCangLie(QStringLiteral("GONGHUOSHANGSN"))});
}

void TPinMuZhuiSuMaHenJiChaXunFrm::on_pushButton_ChuKu_ZhiXingChaXun_clicked()
{
    QString sql = m_ChuKuSQL;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_ChuKu_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_ChuKu_Dt2->date())}};
    const int mlsn = pinMuZhi(ui->lineEdit_ChuKu_3ML);
    if (mlsn > 0) {
        sql += QStringLiteral(" AND B.MLSN = :MLSN");
        values.insert(QStringLiteral(":MLSN"), mlsn);
    }
    if (!ui->lineEdit_ChuKu_ZhuiSuMa->text().isEmpty())
        sql += yiYangTiaoJian(QStringLiteral("R.ZHUISUMA"), ui->lineEdit_ChuKu_ZhuiSuMa->text(), values);
    if (!ui->lineEdit_ChuKu_BingRenXinXi->text().isEmpty())
        sql += yiYangTiaoJian(QStringLiteral("A.XM"), ui->lineEdit_ChuKu_BingRenXinXi->text(), values);
    chaXun(sql, values, m_ChuKuMoXing, ui->tableView_ChuKu_ChaXunJieGuo,
           {Glo_BiaoGeLie(tr("出库单号")), Glo_BiaoGeLie(tr("出库时间"), 2, QStringLiteral("yyyy-MM-dd")),
            Glo_BiaoGeLie(tr("出库类型"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("病人ID")), Glo_BiaoGeLie(tr("病人姓名")),
            Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("出库流水号")), Glo_BiaoGeLie(tr("目录ID")),
            Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("追溯码")),
            Glo_BiaoGeLie(tr("追溯码拆零"), 1), Glo_BiaoGeLie(tr("出库量")), Glo_BiaoGeLie(tr("操作员")),
            Glo_BiaoGeLie(tr("生产单位地址")), Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("医保目录编码")),
            Glo_YinCangLie(QStringLiteral("LB_3MDLB")), Glo_YinCangLie(QStringLiteral("CHUKUPICIHAO")),
            Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN"))});
}

void TPinMuZhuiSuMaHenJiChaXunFrm::chaXun(const QString& sql, const QVariantMap& values, TJinCouMoXing* model,
                                          QTableView* table, const QList<TBiaoGeLieShuXing>& columns)
{
    // A failed statement shows an empty list, without a message; the log
    // keeps why.
    TDuQu::DuRuMoXing(model, sql, values);
    table->reset();
    table->setModel(model);
    Glo_SheZhiBiaoGeLie(table, columns);
    table->resizeColumnsToContents();
    if (model->rowCount() > 0) {
        table->selectRow(0);
        table->setFocus(Qt::OtherFocusReason);
    }
}

void TPinMuZhuiSuMaHenJiChaXunFrm::on_pushButton_ChaXun_RuKu_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_RuKu_DaoChuDianZiBiao, ui->tableView_RuKu_ChaXunJieGuo,
                         this);
}

void TPinMuZhuiSuMaHenJiChaXunFrm::on_pushButton_ChaXun_ChuKu_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_ChuKu_DaoChuDianZiBiao, ui->tableView_ChuKu_ChaXunJieGuo,
                         this);
}
