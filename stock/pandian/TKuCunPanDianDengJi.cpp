#include "TKuCunPanDianDengJi.h"
#include "ui_TKuCunPanDianDengJi.h"

#include "DanJuBuMing.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "RuKuHangJianCha.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TFuZhuQi_ZhengShuShuRu.h"
#include "TJinCouMoXing.h"
#include "TMemTable.h"
#include "TPanDianMingXi.h"
#include "TRuKuPiCiJiLu.h"
#include "TShiWuShouWei.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"
#include "TZhuiSuMaPinMu.h"
#include "trukumingxixuanzedlg.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

TKuCunPanDianDengJi* Glo_KuCunPanDianDengJi_ShiLi = nullptr;

namespace {

const char* const kPanDianHangBiao =
    "CREATE TABLE MEM_TB (PANDIANDANJUHAO INTEGER, MINGXIJILUSN INTEGER PRIMARY KEY, LB_3MDLB varchar (50) not null,"
    " MLSN INTEGER not null, MC varchar (100) not null, GG varchar (50), DW varchar (50), SCDWDZ varchar (50),"
    " YPSFJY Boolean, YBLB varchar(10), SL_ZHANGMIAN INTEGER, SL_SHIJI INTEGER, DJ_JJ decimal (9, 3),"
    " DJ_SJ decimal (9, 3), YINGKUILEIXING varchar (50), YINGKUI_GUANLIANDANJUHAO INTEGER, BEIZHUXINXI varchar(100),"
    " YINGKUIYUANYIN varchar(100), YINGKUISHULIANG INTEGER, SL_ZONGKUCUN INTEGER, RUKU_MINGXIJILUSN Integer,"
    " RUKU_GONGHUOSHANGSN Integer, CHANPINPIHAO varchar(100), SHENGCHANRIQI DATE, YOUXIAORIQI DATE,"
    " ZHUISUMA_BASE64_Before varchar(1000), ZHUISUMA_SL_Before Integer, ZHUISUMA_BASE64_After varchar(1000),"
    " ZHUISUMA_SL_After Integer, JX varchar(50))";

const char* const kPanDianLieBiao =
    "SELECT LB_3MDLB, MLSN, MC, GG, SCDWDZ, DW, ZHUISUMA_SL_After, SL_ZONGKUCUN, SL_ZHANGMIAN, SL_SHIJI,"
    " YINGKUISHULIANG, YINGKUILEIXING, YINGKUIYUANYIN, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI, JX, BEIZHUXINXI,"
    " MINGXIJILUSN, ZHUISUMA_BASE64_Before, ZHUISUMA_SL_Before, ZHUISUMA_BASE64_After FROM MEM_TB";

const char* const kPaiXu = " ORDER BY MLSN ASC ,RUKU_MINGXIJILUSN ASC ";

// The line insert: every column, each bound by its name.
const char* const kPanDianChaRuHang =
    "INSERT INTO MEM_TB (PANDIANDANJUHAO, MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, SCDWDZ, YPSFJY, YBLB,"
    " SL_ZHANGMIAN, SL_SHIJI, DJ_JJ, DJ_SJ, YINGKUILEIXING, YINGKUI_GUANLIANDANJUHAO, BEIZHUXINXI, YINGKUIYUANYIN,"
    " YINGKUISHULIANG, SL_ZONGKUCUN, RUKU_MINGXIJILUSN, RUKU_GONGHUOSHANGSN, CHANPINPIHAO, SHENGCHANRIQI,"
    " YOUXIAORIQI, ZHUISUMA_BASE64_Before, ZHUISUMA_SL_Before, ZHUISUMA_BASE64_After, ZHUISUMA_SL_After, JX)"
    " VALUES (:PANDIANDANJUHAO, :MINGXIJILUSN, :LB_3MDLB, :MLSN, :MC, :GG, :DW, :SCDWDZ, :YPSFJY, :YBLB,"
    " :SL_ZHANGMIAN, :SL_SHIJI, :DJ_JJ, :DJ_SJ, :YINGKUILEIXING, :YINGKUI_GUANLIANDANJUHAO, :BEIZHUXINXI,"
    " :YINGKUIYUANYIN, :YINGKUISHULIANG, :SL_ZONGKUCUN, :RUKU_MINGXIJILUSN, :RUKU_GONGHUOSHANGSN, :CHANPINPIHAO,"
    " :SHENGCHANRIQI, :YOUXIAORIQI, :ZHUISUMA_BASE64_Before, :ZHUISUMA_SL_Before, :ZHUISUMA_BASE64_After,"
    " :ZHUISUMA_SL_After, :JX)";

// The batch read afresh when a line is taken in.
const char* const kPiCiDuQu =
    "SELECT B.SHENGCHANRIQI, B.CHANPINPIHAO, B.SHENGYUSHULIANG, B.YOUXIAORIQI, B.JJ AS RUKU_JJ, B.SJ AS RUKU_SJ,"
    " B.MINGXIJILUSN AS RUKU_MINGXIJILUSN, M.MLSN, M.MC, M.GG, M.KCSL AS SL_ZONGKUCUN, M.DW, M.JX, M.SCDWDZ,"
    " M.YPSFJY, M.YPSFCFY, M.JSM, M.LB_3MDLB, M.YBLB, G.MINGCHENG AS GONGHUOSHANGMINCHENG, A.RUKUSHIJIAN,"
    " A.GONGHUOSHANGSN FROM G_KC_R2 B INNER JOIN G_KC_R1 A ON B.RUKUDANJUHAO = A.RUKUDANJUHAO"
    " LEFT JOIN G_GONGHUOSHANG G ON A.GONGHUOSHANGSN = G.GONGHUOSHANGSN LEFT JOIN G_3MMX M ON B.MLSN = M.MLSN"
    " LEFT JOIN G_3MLB L ON M.LBSN = L.LBSN WHERE B.MINGXIJILUSN = :MINGXIJILUSN";

// The unused codes of a batch, in the order the database gives them.
const char* const kZhuiSuMaDuQu =
    "select MINGXIJILUSN,RUKU_MINGXIJILUSN, MLSN, ZHUISUMA, SHIFOUSHIYONG from G_KC_R3"
    " WHERE (NOT SHIFOUSHIYONG ) AND MLSN =:MLSN AND RUKU_MINGXIJILUSN = :RUKU_MINGXIJILUSN";

// An SQLite date column read back as a date.
QDate pdRiQiZhi(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate ? value.toDate() : QDate::fromString(value.toString(), Qt::ISODate);
}

QVariant pdRiQiWenBen(const QDate& date)
{
    return date.isValid() ? QVariant(date.toString(Qt::ISODate)) : QVariant(QMetaType::fromType<QString>());
}

int maShu(const QString& base64)
{
    QStringList codes;
    return Glo_Base64JieMaLieBiao(base64, codes);
}

} // namespace

TKuCunPanDianDengJi::TKuCunPanDianDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TKuCunPanDianDengJi)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_LieBiaoChaXun(QLatin1String(kPanDianLieBiao))
{
    ui->setupUi(this);
    // Doses and quantities are whole numbers: a point typed is refused in words.
    Glo_ZhengShuShuRu(ui->spinBox_SL_ShiWu);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    ui->lineEdit_ZhuiSuMa->setText(QStringLiteral("0"));
    ui->lineEdit_ZhuiSuMa->setProperty(RivaZedIre::DongTaiShuXing1, QString());
    ui->lineEdit_ZhuiSuMa->setProperty(RivaZedIre::DongTaiShuXing2, 0);
    ui->lineEdit_ZhuiSuMa->setProperty(RivaZedIre::DongTaiShuXing3, QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ZhuiSuMa, ui->pushButton_CaiJiZhuiSuMa);
    // The reason is stored as typed, within its column.
    ui->comboBox_YingKuiYuanYin->lineEdit()->setMaxLength(100);
    ui->comboBox_YingKuiYuanYin->setCurrentIndex(-1);
    ui->comboBox_YingKuiYuanYin->setEditText(QString());

    m_HangBiao = new TMemTable(QLatin1String(kPanDianHangBiao), QStringLiteral("MEM_TB"), this);
    m_HangBiao->DaKai();
    m_LieBiaoMoXing = new TJinCouMoXing(this);
    m_HangBiao->DuRuMoXing(m_LieBiaoMoXing, m_LieBiaoChaXun);
    ui->tableView_PanDianLieBiao->reset();
    ui->tableView_PanDianLieBiao->setModel(m_LieBiaoMoXing);
    const QString riQi = QStringLiteral("yyyy-MM-dd");
    Glo_SheZhiBiaoGeLie(ui->tableView_PanDianLieBiao,
                        {{tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}}, Glo_BiaoGeLie(tr("目录ID")),
                         Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("生产单位")),
                         Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("追溯码量")), Glo_BiaoGeLie(tr("总库存")),
                         Glo_BiaoGeLie(tr("账面数量")), Glo_BiaoGeLie(tr("实物数量")), Glo_BiaoGeLie(tr("盈亏量")),
                         {tr("盈亏"), 0, false, TBiaoGeLieDaiLi::CiHui, {}}, Glo_BiaoGeLie(tr("盈亏原因")),
                         Glo_BiaoGeLie(tr("产品批号")), Glo_BiaoGeLie(tr("生产日期"), 2, riQi),
                         Glo_BiaoGeLie(tr("有效日期"), 2, riQi), Glo_BiaoGeLie(tr("剂型")),
                         Glo_BiaoGeLie(tr("备注信息")), Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")),
                         Glo_YinCangLie(QStringLiteral("ZHUISUMA_BASE64_Before")),
                         Glo_YinCangLie(QStringLiteral("ZHUISUMA_SL_Before")),
                         Glo_YinCangLie(QStringLiteral("ZHUISUMA_BASE64_After"))});
    // Columns sized by the first rows, not all of a sheet of thousands.
    ui->tableView_PanDianLieBiao->horizontalHeader()->setResizeContentsPrecision(200);
    ui->tableView_PanDianLieBiao->resizeColumnsToContents();

    Glo_FuJiaHuiCheTiaoZhuan({ui->spinBox_SL_ShiWu, ui->comboBox_YingKuiYuanYin, ui->lineEdit_XiangMuBeiZhu},
                             ui->pushButton_NaRuDengJi, this);
    ui->lineEdit_MC->setProperty(RivaZedIre::DongTaiShuXing1, -1);
    m_BuMing = new TDanJuBuMing(this, tr("盘点单 %1"));
    connect(m_BuMing, &TDanJuBuMing::YiBaoCun, this, &TKuCunPanDianDengJi::XianShiBuMingPanDianDan);
    ui->pushButton_XuanZeKuCunPiCi->setFocus(Qt::ActiveWindowFocusReason);
}

TKuCunPanDianDengJi::~TKuCunPanDianDengJi()
{
    ui->tableView_PanDianLieBiao->setModel(nullptr);
    delete m_LieBiaoMoXing;
    delete ui;
    delete m_HangBiao;
    if (Glo_KuCunPanDianDengJi_ShiLi == this)
        Glo_KuCunPanDianDengJi_ShiLi = nullptr;
}

bool TKuCunPanDianDengJi::juJueYiCunPan(QWidget* below)
{
    if (!yiCunPan())
        return m_BuMing->JuJueChiYou(below);
    Glo_QiPaoTiShi(below, RivaZedIre::T486_BenDanYiJingCunPan, QiPao_XiaFang);
    return true;
}

void TKuCunPanDianDengJi::shuaXinLieBiao()
{
    m_HangBiao->DuRuMoXing(m_LieBiaoMoXing, m_LieBiaoChaXun + QLatin1String(kPaiXu));
    ui->tableView_PanDianLieBiao->resizeColumnsToContents();
}

QString TKuCunPanDianDengJi::HangBiaoJianBiao()
{
    return QLatin1String(kPanDianHangBiao);
}

bool TKuCunPanDianDengJi::chaRuHang(const TPanDianMingXi& line, bool yiYuBei)
{
    const int difference = line.SL_SHIJI - line.SL_ZHANGMIAN;
    const QString type = difference < 0   ? RivaZedIre::YingKuiLeiXing_PanKui
                         : difference > 0 ? RivaZedIre::YingKuiLeiXing_PanYing
                                          : RivaZedIre::YingKuiLeiXing_XiangFu;
    QSqlQuery* q = m_HangBiao->ChaXun;
    if (!yiYuBei)
        q->prepare(QLatin1String(kPanDianChaRuHang));
    // In the order of the insert's placeholders.
    const QVariantList values{-1,
                              line.MINGXIJILUSN,
                              line.LB_3MDLB,
                              line.MLSN,
                              line.MC,
                              line.GG,
                              line.DW,
                              line.SCDWDZ,
                              line.YPSFJY,
                              line.YBLB,
                              line.SL_ZHANGMIAN,
                              line.SL_SHIJI,
                              line.DJ_JJ,
                              line.DJ_SJ,
                              type,
                              -1,
                              line.BEIZHUXINXI,
                              line.YINGKUIYUANYIN,
                              difference,
                              line.SL_ZONGKUCUN,
                              line.RUKU_MINGXIJILUSN,
                              line.RUKU_GONGHUOSHANGSN,
                              line.CHANPINPIHAO,
                              pdRiQiWenBen(line.SHENGCHANRIQI),
                              pdRiQiWenBen(line.YOUXIAORIQI),
                              line.ZHUISUMA_BASE64_Before,
                              maShu(line.ZHUISUMA_BASE64_Before),
                              line.ZHUISUMA_BASE64_After,
                              maShu(line.ZHUISUMA_BASE64_After),
                              line.JX};
    for (int i = 0; i < values.size(); ++i)
        q->bindValue(i, values.at(i));
    const bool ok = q->exec();
    if (!yiYuBei)
        q->clear();
    return ok;
}

bool TKuCunPanDianDengJi::PanDianHang(QList<TPanDianMingXi>& lines) const
{
    lines.clear();
    QSqlQuery q(m_HangBiao->ShuJuKu());
    q.setForwardOnly(true);
    // The columns by position: a name looked up per row and column costs more than the read.
    if (!q.exec(QStringLiteral("SELECT MINGXIJILUSN, MLSN, LB_3MDLB, MC, GG, DW, SCDWDZ, JX, YPSFJY, YBLB, SL_ZHANGMIAN, "
                                  "SL_SHIJI, DJ_JJ, DJ_SJ, BEIZHUXINXI, YINGKUIYUANYIN, SL_ZONGKUCUN, RUKU_MINGXIJILUSN, "
                                  "RUKU_GONGHUOSHANGSN, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI, ZHUISUMA_BASE64_Before, "
                                  "ZHUISUMA_BASE64_After FROM MEM_TB ORDER BY MINGXIJILUSN ASC")))
        return false;
    while (q.next()) {
        TPanDianMingXi line;
        line.MINGXIJILUSN = q.value(0).toInt();
        line.MLSN = q.value(1).toInt();
        line.LB_3MDLB = q.value(2).toString();
        line.MC = q.value(3).toString();
        line.GG = q.value(4).toString();
        line.DW = q.value(5).toString();
        line.SCDWDZ = q.value(6).toString();
        line.JX = q.value(7).toString();
        line.YPSFJY = q.value(8).toBool();
        line.YBLB = q.value(9).toString();
        line.SL_ZHANGMIAN = q.value(10).toInt();
        line.SL_SHIJI = q.value(11).toInt();
        line.DJ_JJ = q.value(12).toDouble();
        line.DJ_SJ = q.value(13).toDouble();
        line.BEIZHUXINXI = q.value(14).toString();
        line.YINGKUIYUANYIN = q.value(15).toString();
        line.SL_ZONGKUCUN = q.value(16).toInt();
        line.RUKU_MINGXIJILUSN = q.value(17).toInt();
        const QVariant supplier = q.value(18);
        line.RUKU_GONGHUOSHANGSN = supplier.isNull() ? -1 : supplier.toInt();
        line.CHANPINPIHAO = q.value(19).toString();
        line.SHENGCHANRIQI = pdRiQiZhi(q.value(20));
        line.YOUXIAORIQI = pdRiQiZhi(q.value(21));
        line.ZHUISUMA_BASE64_Before = q.value(22).toString();
        line.ZHUISUMA_BASE64_After = q.value(23).toString();
        lines.append(line);
    }
    return !q.lastError().isValid();
}

void TKuCunPanDianDengJi::closeEvent(QCloseEvent* event)
{
    // Lines of a sheet not saved yet are the edit the question is about.
    SheZhiYouXiuGai(!yiCunPan() && m_HangBiao->JiLuShu() > 0);
    if (YouWeiBaoCunXiuGai())
        Glo_ZhuangTaiLanXiaoXi(RivaZedIre::T477_YouZiLiaoShangWeiCun, 5000);
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool TKuCunPanDianDengJi::BaoCunXiuGai()
{
    on_pushButton_CunPan_clicked();
    SheZhiYouXiuGai(!yiCunPan());
    return yiCunPan();
}

void TKuCunPanDianDengJi::on_pushButton_TuiChu_clicked()
{
    close();
}

void TKuCunPanDianDengJi::on_pushButton_XuanZeKuCunPiCi_clicked()
{
    TRuKuPiCiJiLu chosen;
    {
        trukumingxixuanzedlg dialog(m_DengLuHuiHua, &chosen, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    const int book = chosen.SHENGYUSHULIANG.toInt();
    ui->lineEdit_MC->setText(chosen.MC.toString());
    ui->lineEdit_GG->setText(chosen.GG.toString());
    ui->lineEdit_DW->setText(chosen.DW.toString());
    ui->lineEdit_SCDWDZ->setText(chosen.SCDWDZ.toString());
    ui->lineEdit_SL_ZhangMianShuLiang->setText(QString::number(book));
    // The count may equal any book quantity.
    ui->spinBox_SL_ShiWu->setMaximum(qMax(99999, book));
    ui->spinBox_SL_ShiWu->setValue(book);
    ui->lineEdit_MC->setProperty(RivaZedIre::DongTaiShuXing1, chosen.RUKU_MINGXIJILUSN.toInt());

    QStringList codes;
    for (const TJiLu8Lie& row : dm()->ChaXunDuoHangJiLu(QLatin1String(kZhuiSuMaDuQu),
                                                          {{QStringLiteral(":MLSN"), chosen.MLSN.toInt()},
                                                           {QStringLiteral(":RUKU_MINGXIJILUSN"),
                                                            chosen.RUKU_MINGXIJILUSN.toInt()}}))
        codes << row[3].toString();
    const QString list = Glo_Base64BianMaLieBiao(codes);
    ui->lineEdit_ZhuiSuMa->setText(QString::number(codes.size()));
    ui->lineEdit_ZhuiSuMa->setProperty(RivaZedIre::DongTaiShuXing1, list);
    ui->lineEdit_ZhuiSuMa->setProperty(RivaZedIre::DongTaiShuXing2, codes.size());
    ui->lineEdit_ZhuiSuMa->setProperty(RivaZedIre::DongTaiShuXing3, list);
    ui->spinBox_SL_ShiWu->selectAll();
    ui->spinBox_SL_ShiWu->setFocus(Qt::OtherFocusReason);
}

void TKuCunPanDianDengJi::on_pushButton_CaiJiZhuiSuMa_clicked()
{
    if (juJueYiCunPan(ui->pushButton_NaRuDengJi))
        return;
    if (ui->lineEdit_MC->property(RivaZedIre::DongTaiShuXing1).toInt() < 1) {
        Glo_QiPaoTiShi(ui->pushButton_XuanZeKuCunPiCi, RivaZedIre::T481_QingXianJianSuoYiGe, QiPao_XiaFang);
        return;
    }
    TZhuiSuMaPinMu item;
    item.WeiYiJiLuHao = QStringLiteral("-1");
    item.MC = ui->lineEdit_MC->text();
    item.GG = ui->lineEdit_GG->text();
    item.DW = ui->lineEdit_DW->text();
    item.SCDWDZ = ui->lineEdit_SCDWDZ->text();
    item.SL = ui->spinBox_SL_ShiWu->value();
    item.ZhuiSuMa = ui->lineEdit_ZhuiSuMa->property(RivaZedIre::DongTaiShuXing1).toString();
    rukuhang::CaiJiZhuiSuMa(this, m_DengLuHuiHua, item, ui->lineEdit_ZhuiSuMa);
}

void TKuCunPanDianDengJi::on_pushButton_NaRuDengJi_clicked()
{
    if (juJueYiCunPan(ui->pushButton_NaRuDengJi))
        return;
    const int batch = ui->lineEdit_MC->property(RivaZedIre::DongTaiShuXing1).toInt();
    if (batch < 1) {
        Glo_QiPaoTiShi(ui->pushButton_XuanZeKuCunPiCi, RivaZedIre::T481_QingXianJianSuoYiGe, QiPao_XiaFang);
        return;
    }
    const bool present
        = m_HangBiao->ShouZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM MEM_TB WHERE RUKU_MINGXIJILUSN = %1").arg(batch))
              .toInt()
          > 0;
    if (present && !Glo_TiShi_XunWen(RivaZedIre::T478_NiXuanZeDePanDian.arg(ui->lineEdit_MC->text()), this))
        return;
    const int counted = ui->spinBox_SL_ShiWu->value();
    if (counted == 0 && ui->lineEdit_SL_ZhangMianShuLiang->text().toInt() == 0) {
        Glo_QiPaoTiShi(ui->spinBox_SL_ShiWu, RivaZedIre::T480_ZhangMianShuLiangHeShi, QiPao_XiaFang);
        ui->spinBox_SL_ShiWu->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The batch as it is now; one that is gone is said so, not skipped.
    const QSqlRecord row
        = dm()->ChaXunDanTiaoJiLu(QLatin1String(kPiCiDuQu), {{QStringLiteral(":MINGXIJILUSN"), batch}});
    if (row.isEmpty() || row.value(QStringLiteral("MLSN")).isNull()) {
        Glo_QiPaoTiShi(ui->pushButton_XuanZeKuCunPiCi,
                       tr("这个库存批次已经读不到了(可能已被撤销或删除),没有登入盘点,请重新选择"), QiPao_XiaFang);
        return;
    }
    const qint64 lineSN = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    if (lineSN < 1) {
        Glo_QiPaoTiShi(ui->pushButton_NaRuDengJi, tr("没有取得明细记录号,本行未登记,请检查数据库连接后重试"),
                       QiPao_XiaFang);
        return;
    }
    if (present)
        m_HangBiao->ZhiXing(QStringLiteral("DELETE FROM MEM_TB WHERE RUKU_MINGXIJILUSN = %1").arg(batch));

    TPanDianMingXi line;
    line.MINGXIJILUSN = static_cast<int>(lineSN);
    line.MLSN = row.value(QStringLiteral("MLSN")).toInt();
    line.LB_3MDLB = row.value(QStringLiteral("LB_3MDLB")).toString();
    line.MC = row.value(QStringLiteral("MC")).toString();
    line.GG = row.value(QStringLiteral("GG")).toString();
    line.DW = row.value(QStringLiteral("DW")).toString();
    line.SCDWDZ = row.value(QStringLiteral("SCDWDZ")).toString();
    line.JX = row.value(QStringLiteral("JX")).toString();
    line.YPSFJY = row.value(QStringLiteral("YPSFJY")).toBool();
    line.YBLB = row.value(QStringLiteral("YBLB")).toString();
    line.SL_ZHANGMIAN = row.value(QStringLiteral("SHENGYUSHULIANG")).toInt();
    line.SL_SHIJI = counted;
    line.DJ_JJ = row.value(QStringLiteral("RUKU_JJ")).toDouble();
    line.DJ_SJ = row.value(QStringLiteral("RUKU_SJ")).toDouble();
    line.BEIZHUXINXI = ui->lineEdit_XiangMuBeiZhu->text().trimmed();
    line.YINGKUIYUANYIN = ui->comboBox_YingKuiYuanYin->currentText().trimmed();
    line.SL_ZONGKUCUN = row.value(QStringLiteral("SL_ZONGKUCUN")).toInt();
    line.RUKU_MINGXIJILUSN = batch;
    const QVariant supplier = row.value(QStringLiteral("GONGHUOSHANGSN"));
    line.RUKU_GONGHUOSHANGSN = supplier.isNull() ? -1 : supplier.toInt();
    line.CHANPINPIHAO = row.value(QStringLiteral("CHANPINPIHAO")).toString();
    line.SHENGCHANRIQI = row.value(QStringLiteral("SHENGCHANRIQI")).toDate();
    line.YOUXIAORIQI = row.value(QStringLiteral("YOUXIAORIQI")).toDate();
    line.ZHUISUMA_BASE64_Before = ui->lineEdit_ZhuiSuMa->property(RivaZedIre::DongTaiShuXing3).toString();
    line.ZHUISUMA_BASE64_After = ui->lineEdit_ZhuiSuMa->property(RivaZedIre::DongTaiShuXing1).toString();
    chaRuHang(line);

    shuaXinLieBiao();
    ui->spinBox_SL_ShiWu->setValue(1);
    ui->comboBox_YingKuiYuanYin->setEditText(QString());
    ui->lineEdit_XiangMuBeiZhu->clear();
    ui->pushButton_XuanZeKuCunPiCi->setFocus(Qt::OtherFocusReason);
}

void TKuCunPanDianDengJi::on_pushButton_TiChuPinMu_clicked()
{
    if (juJueYiCunPan(ui->pushButton_TiChuPinMu))
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_PanDianLieBiao);
    if (row.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T487_QueRenTiChuGaiPan.arg(row.value(QStringLiteral("MC")).toString(),
                                                                  row.value(QStringLiteral("GG")).toString(),
                                                                  row.value(QStringLiteral("DW")).toString(),
                                                                  QString::number(row.value(QStringLiteral("YINGKUISHULIANG")).toInt())),
                          this))
        return;
    m_HangBiao->ZhiXing(
        QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUSN =  %1").arg(row.value(QStringLiteral("MINGXIJILUSN")).toInt()));
    shuaXinLieBiao();
}

void TKuCunPanDianDengJi::on_pushButton_PiLiangShengCheng_clicked()
{
    if (juJueYiCunPan(ui->pushButton_PiLiangShengCheng))
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T476_JiangYaoPiLiangShengCheng, this))
        return;
    m_HangBiao->QingKong();
    QList<TPanDianMingXi> lines;
    if (!dm()->PanDianPiCi(lines)) {
        shuaXinLieBiao();
        // A reason for the operator (a lost connection) is told; an internal
        // statement text is not.
        const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
        Glo_TiShi_CuoWu(reason.isEmpty() ? tr("读取库存批次失败,盘点表没有生成")
                                         : tr("读取库存批次失败,盘点表没有生成") + QStringLiteral("\n\n") + reason,
                        this);
        return;
    }
    // One transaction and one prepared insert for the whole sheet.
    QSqlDatabase db = m_HangBiao->ShuJuKu();
    db.transaction();
    m_HangBiao->ChaXun->prepare(QLatin1String(kPanDianChaRuHang));
    for (const TPanDianMingXi& line : std::as_const(lines))
        chaRuHang(line, true);
    m_HangBiao->ChaXun->clear();
    db.commit();
    shuaXinLieBiao();
}

void TKuCunPanDianDengJi::on_tableView_PanDianLieBiao_doubleClicked(const QModelIndex&)
{
    if (juJueYiCunPan(ui->pushButton_TiChuPinMu))
        return;
    const QSqlRecord current = Glo_DangQianJiLu(ui->tableView_PanDianLieBiao);
    if (current.isEmpty())
        return;
    const int lineSN = current.value(QStringLiteral("MINGXIJILUSN")).toInt();
    QList<TZhuiSuMaPinMu> items;
    {
        QSqlQuery q(m_HangBiao->ShuJuKu());
        q.setForwardOnly(true);
        if (q.exec(m_LieBiaoChaXun + QLatin1String(kPaiXu))) {
            while (q.next()) {
                TZhuiSuMaPinMu item;
                item.WeiYiJiLuHao = QString::number(q.value(QStringLiteral("MINGXIJILUSN")).toInt());
                item.MLSN = q.value(QStringLiteral("MLSN")).toInt();
                item.MC = q.value(QStringLiteral("MC")).toString();
                item.GG = q.value(QStringLiteral("GG")).toString();
                item.SL = q.value(QStringLiteral("SL_SHIJI")).toInt();
                item.DW = q.value(QStringLiteral("DW")).toString();
                item.ChanPinPiHao = q.value(QStringLiteral("CHANPINPIHAO")).toString();
                item.SCDWDZ = q.value(QStringLiteral("SCDWDZ")).toString();
                item.JX = q.value(QStringLiteral("JX")).toString();
                item.ZhuiSuMa = q.value(QStringLiteral("ZHUISUMA_BASE64_After")).toString();
                items << item;
            }
        }
    }
    {
        TYaoPinZhuiSuMaCaiJiDlg dialog(m_DengLuHuiHua, true, &items, QString::number(lineSN), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    QSqlDatabase db = m_HangBiao->ShuJuKu();
    db.transaction();
    QSqlQuery* q = m_HangBiao->ChaXun;
    for (const TZhuiSuMaPinMu& item : std::as_const(items)) {
        q->prepare(QStringLiteral("UPDATE MEM_TB SET ZHUISUMA_BASE64_After = :ZHUISUMA_BASE64_After,"
                                  " ZHUISUMA_SL_After = :ZHUISUMA_SL_After WHERE MINGXIJILUSN = :MINGXIJILUSN"));
        q->bindValue(QStringLiteral(":ZHUISUMA_BASE64_After"), item.ZhuiSuMa);
        q->bindValue(QStringLiteral(":ZHUISUMA_SL_After"), maShu(item.ZhuiSuMa));
        q->bindValue(QStringLiteral(":MINGXIJILUSN"), item.WeiYiJiLuHao.toInt());
        q->exec();
        q->clear();
    }
    db.commit();
    shuaXinLieBiao();
    Glo_DingWeiHang(ui->tableView_PanDianLieBiao, QStringLiteral("MINGXIJILUSN"), lineSN, true);
}

void TKuCunPanDianDengJi::on_pushButton_DaYin_clicked()
{
    if (m_BuMing->JuJueChiYou(ui->pushButton_DaYin))
        return;
    if (!yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_DaYin, RivaZedIre::T482_PanDianDanXuYaoCun, QiPao_XiaFang);
        return;
    }
    if (m_HangBiao->JiLuShu() <= 0)
        return;
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_KuCunPanDianBiao, m_DangQianDanJuHao, m_DengLuHuiHua, this);
}

void TKuCunPanDianDengJi::on_pushButton_CunPan_clicked()
{
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_CunPan, RivaZedIre::T483_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    // A save of unknown outcome is looked up first: found stored, the sheet
    // shows as saved; still not known, the save is refused in words.
    if (!m_BuMing->KeYiZaiBaoCun())
        return;
    const int rows = m_HangBiao->JiLuShu();
    if (rows <= 0)
        return;
    auto count = [this](const QString& type) {
        QSqlQuery q(m_HangBiao->ShuJuKu());
        q.prepare(QStringLiteral("SELECT COUNT(*) AS SL FROM MEM_TB WHERE YINGKUILEIXING = :T"));
        q.bindValue(QStringLiteral(":T"), type);
        return q.exec() && q.next() ? q.value(0).toInt() : 0;
    };
    const int loss = count(RivaZedIre::YingKuiLeiXing_PanKui);
    const int gain = count(RivaZedIre::YingKuiLeiXing_PanYing);
    const int equal = count(RivaZedIre::YingKuiLeiXing_XiangFu);
    if (!Glo_TiShi_XunWen(RivaZedIre::T484_QueRenCunPanMaBen.arg(loss + gain + equal).arg(equal).arg(gain).arg(loss),
                          this))
        return;

    auto fail = [this](const QString& reason) {
        m_DangQianDanJuHao = -1;
        Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : reason, this);
    };
    QList<TPanDianMingXi> lines;
    // A sheet read only in part is not saved.
    if (!PanDianHang(lines) || lines.size() != rows || !m_DengLuHuiHua)
        return fail(tr("盘点表读取不完整,本单未存盘"));
    const qint64 number = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_KC_P1_PANDIANDANJUHAO"));
    if (number < 1)
        return fail(tr("没有取得盘点单号,本单未存盘,请检查数据库连接后重试"));
    m_DangQianDanJuHao = static_cast<int>(number);

    TShiWuShouWei shiWu(*dm(), true);
    if (!shiWu)
        return fail(dm()->ShiBaiYuanYin(shiWu.CuoWu()));
    QMap<int, int> moved;
    try {
        dm()->BaoCunPanDian(false, *m_DengLuHuiHua, m_DangQianDanJuHao, ui->lineEdit_DanJuBeiZhu->text(), lines,
                            &moved);
        if (!shiWu.TiJiao()) {
            const QString why = dm()->ShiBaiYuanYin(shiWu.CuoWu());
            // Not known whether it was stored: held with its number.
            const int drawn = m_DangQianDanJuHao;
            m_DangQianDanJuHao = -1;
            if (m_BuMing->JieGuoBuMing(drawn))
                return;
            return fail(why);
        }
    } catch (const TShuJuCuoWu& error) {
        shiWu.HuiGun();
        return fail(dm()->ShiBaiYuanYin(error));
    }
    // Books another desk moved since the sheet was made: the sheet shows what
    // was posted, and the operator is told which lines.
    QStringList told;
    for (const TPanDianMingXi& line : std::as_const(lines)) {
        const auto book = moved.constFind(line.MINGXIJILUSN);
        if (book == moved.cend())
            continue;
        told << tr("%1 %2 批号 %3: 账面 %4 → %5")
                    .arg(line.MC, line.GG, line.CHANPINPIHAO)
                    .arg(line.SL_ZHANGMIAN)
                    .arg(*book);
    }
    xianShiZhangMian(moved);
    if (told.isEmpty()) {
        Glo_TiShi_XinXi(RivaZedIre::T488_PanDianCunPanChengGong, this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T488_PanDianCunPanChengGong + QStringLiteral("\n\n")
                        + tr("以下品目的账面数量在盘点表生成后已被其他操作改变,已按存盘时的账面数量调整为实物数量:\n%1")
                              .arg(told.join(QLatin1Char('\n'))),
                    this);
}

void TKuCunPanDianDengJi::xianShiZhangMian(const QMap<int, int>& books)
{
    if (books.isEmpty())
        return;
    QList<TPanDianMingXi> lines;
    PanDianHang(lines);
    QSqlQuery* q = m_HangBiao->ChaXun;
    for (const TPanDianMingXi& line : std::as_const(lines)) {
        const auto book = books.constFind(line.MINGXIJILUSN);
        if (book == books.cend() || *book == line.SL_ZHANGMIAN)
            continue;
        const int difference = line.SL_SHIJI - *book;
        q->prepare(QStringLiteral("UPDATE MEM_TB SET SL_ZHANGMIAN = :Z, YINGKUISHULIANG = :Y, YINGKUILEIXING = :T "
                                  "WHERE MINGXIJILUSN = :M"));
        q->bindValue(QStringLiteral(":Z"), *book);
        q->bindValue(QStringLiteral(":Y"), difference);
        q->bindValue(QStringLiteral(":T"), difference < 0   ? RivaZedIre::YingKuiLeiXing_PanKui
                                           : difference > 0 ? RivaZedIre::YingKuiLeiXing_PanYing
                                                            : RivaZedIre::YingKuiLeiXing_XiangFu);
        q->bindValue(QStringLiteral(":M"), line.MINGXIJILUSN);
        q->exec();
        q->clear();
    }
    shuaXinLieBiao();
}

void TKuCunPanDianDengJi::XianShiBuMingPanDianDan(const int document)
{
    if (document < 1)
        return;
    m_DangQianDanJuHao = document;
    SheZhiYouXiuGai(false);
    // The books as the save posted against them (another desk may have moved
    // one since the sheet was made).
    QList<QSqlRecord> rows;
    const bool read = TDuQu::DuRuJiLu(QStringLiteral("SELECT MINGXIJILUSN, SL_ZHANGMIAN FROM G_KC_P2 WHERE "
                                                     "PANDIANDANJUHAO = :PANDIANDANJUHAO"),
                                      {{QStringLiteral(":PANDIANDANJUHAO"), document}}, &rows);
    QMap<int, int> books;
    for (const QSqlRecord& r : std::as_const(rows))
        books.insert(r.value(0).toInt(), r.value(1).toInt());
    xianShiZhangMian(books);
    if (!read)
        Glo_TiShi_ShangCiShiBai(tr("读取盘点单 %1 的账面数量失败,本窗口显示的是盘点表生成时的账面数量。").arg(document), this);
}
