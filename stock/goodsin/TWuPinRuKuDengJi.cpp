#include "TWuPinRuKuDengJi.h"
#include "JinE.h"
#include "ui_TWuPinRuKuDengJi.h"

#include "DanJuBuMing.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "RuKuHangJianCha.h"
#include "ShiBaiTiShi.h"
#include "T3MLGuanLi.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TFuZhuQi_ZhengShuShuRu.h"
#include "TGongHuoShangXuanZe.h"
#include "TJinCouMoXing.h"
#include "TMemTable.h"
#include "TRuKuMingXi.h"
#include "TWuPinRuKuDengJi_JiWangRuKu.h"
#include "TWuPinRuKuDengJi_XiuGai.h"
#include "TYaoPinZhuiSuMaCaiJiDlg.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QSqlQuery>

#include <memory>

TWuPinRuKuDengJi* Glo_WuPinRuKuDengJi_ShiLi = nullptr;

namespace {

const char* const kRuKuHangBiao =
    "CREATE TABLE MEM_TB (MINGXIJILUSN INTEGER PRIMARY KEY, LB_3MDLB varchar (50) not null, MLSN INTEGER not null,"
    " MC varchar (100) not null, GG varchar (50), DW varchar (50), RUKUSHULIANG INTEGER, SHENGYUSHULIANG INTEGER,"
    " DJ_JJ decimal (9, 3), DJ_SJ decimal (9, 3), CHANPINPIHAO varchar (100), SHENGCHANRIQI Date, YOUXIAORIQI Date,"
    " DJ_JJ_before decimal (9,3), DJ_SJ_before decimal (9,3), XJ_JJ decimal (9,2), ZHUISUMA_BASE64 varchar(1000),"
    " ZHUISUMA_SL Integer, JX varchar(50), SCDWDZ varchar(100))";

const char* const kRuKuLieBiao = "select LB_3MDLB, MLSN, MC, GG, RUKUSHULIANG ,DW, ZHUISUMA_SL,DJ_JJ, XJ_JJ, DJ_SJ,"
                                 "SHENGCHANRIQI,YOUXIAORIQI,CHANPINPIHAO,MINGXIJILUSN,ZHUISUMA_BASE64  from MEM_TB";

const char* const kDaiCaiJi = "_kwz_dynamicproperty1";

// An SQLite date column read back as a date.
QDate riQi(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate ? value.toDate()
                                              : QDate::fromString(value.toString(), Qt::ISODate);
}

} // namespace

TWuPinRuKuDengJi::TWuPinRuKuDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWuPinRuKuDengJi)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_LieBiaoChaXun(QLatin1String(kRuKuLieBiao))
{
    ui->setupUi(this);
    // Doses and quantities are whole numbers: a point typed is refused in words.
    Glo_ZhengShuShuRu(ui->spinBox_SL);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    // Shown in the interface's script, stored as the word itself.
    for (const QString& type : {RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu, RivaZedIre::RuKuLeiXing_DiaoBoRuKu,
                                RivaZedIre::RuKuLeiXing_GongHuoShangZengSongRuKu})
        ui->comboBox_RuKuDanLeiXing->addItem(RivaZedIre::XianShi(type), type);
    ui->comboBox_RuKuDanLeiXing->setCurrentIndex(0);
    ui->dateEdit_JinHuoRiQi->setDate(QDate::currentDate());
    ui->lineEdit_GongHuoShang->setProperty(kDaiCaiJi, -1);
    qingKongDaiCaiJi();

    m_HangBiao = new TMemTable(QLatin1String(kRuKuHangBiao), QStringLiteral("MEM_TB"), this);
    m_HangBiao->DaKai();
    m_LieBiaoMoXing = new TJinCouMoXing(this);
    m_HangBiao->DuRuMoXing(m_LieBiaoMoXing, m_LieBiaoChaXun);
    ui->tableView_RuKuLieBiao->setModel(m_LieBiaoMoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_RuKuLieBiao,
                        {{tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}}, Glo_BiaoGeLie(tr("目录ID")),
                         Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("入库量")),
                         Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("追溯码量")),
                         Glo_BiaoGeLie(tr("进货价"), 3, QStringLiteral("%0.3f")),
                         Glo_BiaoGeLie(tr("进价小计"), 3, QStringLiteral("%0.2f")),
                         Glo_BiaoGeLie(tr("销售价"), 3, QStringLiteral("%0.3f")),
                         Glo_BiaoGeLie(tr("生产日期"), 2, QStringLiteral("yyyy-MM-dd")),
                         Glo_BiaoGeLie(tr("有效日期"), 2, QStringLiteral("yyyy-MM-dd")),
                         Glo_BiaoGeLie(tr("产品批号")), Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")),
                         Glo_YinCangLie(QStringLiteral("ZHUISUMA_BASE64"))});
    ui->tableView_RuKuLieBiao->resizeColumnsToContents();

    Glo_FuJiaHuiCheTiaoZhuan({ui->doubleSpinBox_DJ_JJ, ui->doubleSpinBox_DJ_SJ, ui->spinBox_SL, ui->lineEdit_SCRQ,
                              ui->lineEdit_YXRQ, ui->lineEdit_ChanPinPiHao},
                             ui->pushButton_NaRuDengJi, this);
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ZhuiSuMa, ui->pushButton_CaiJiZhuiSuMa);
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_GongHuoShang, ui->pushButton_XuanGongHuoShang);
    m_BuMing = new TDanJuBuMing(this, tr("入库单 %1"));
    connect(m_BuMing, &TDanJuBuMing::YiBaoCun, this, &TWuPinRuKuDengJi::XianShiBuMingRuKuDan);

    ui->lineEdit_JianSuo->setFocus(Qt::ActiveWindowFocusReason);
    ui->lineEdit_JianSuo->installEventFilter(this);
}

TWuPinRuKuDengJi::~TWuPinRuKuDengJi()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    ui->tableView_RuKuLieBiao->setModel(nullptr);
    delete m_LieBiaoMoXing;
    delete ui;
    delete m_HangBiao;
    if (Glo_WuPinRuKuDengJi_ShiLi == this)
        Glo_WuPinRuKuDengJi_ShiLi = nullptr;
}

T3MLZhiNengJianSuoMianBan* TWuPinRuKuDengJi::JianSuoMianBan() const
{
    return m_MianBan;
}

void TWuPinRuKuDengJi::shuaXinLieBiao()
{
    m_HangBiao->DuRuMoXing(m_LieBiaoMoXing, m_LieBiaoChaXun + QStringLiteral(" ORDER BY MINGXIJILUSN ASC "));
    ui->tableView_RuKuLieBiao->resizeColumnsToContents();
}

void TWuPinRuKuDengJi::qingKongDaiCaiJi()
{
    ui->lineEdit_ZhuiSuMa->setText(QStringLiteral("0"));
    ui->lineEdit_ZhuiSuMa->setProperty(kDaiCaiJi, QString());
}

QSqlRecord TWuPinRuKuDengJi::dangQianPinMu() const
{
    return m_MianBan ? Glo_DangQianJiLu(m_MianBan->PinMuLieBiao()) : QSqlRecord();
}

QSqlRecord TWuPinRuKuDengJi::luRuPinMu()
{
    const QSqlRecord row = dangQianPinMu();
    if (m_MianBan && yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_CunPan, RivaZedIre::T294_BenDanYiJingCunPan, QiPao_XiaFang);
        return QSqlRecord();
    }
    if (m_BuMing->JuJueChiYou(ui->pushButton_CunPan))
        return QSqlRecord();
    if (row.isEmpty())
        Glo_QiPaoTiShi(ui->lineEdit_JianSuo, RivaZedIre::T289_QingXianJianSuoYiGe, QiPao_XiaFang);
    return row;
}

void TWuPinRuKuDengJi::XianShiZongJi()
{
    const int n = m_HangBiao->JiLuShu();
    // Quantity x price added up exactly in thousandths (SQLite would add
    // binary doubles), each total rounded once; the profit is the difference
    // of the two totals shown.
    qint64 jinJia = 0;
    qint64 shouJia = 0;
    for (const TJiLu8Lie& line :
         m_HangBiao->QuanBuHang(QStringLiteral("SELECT RUKUSHULIANG, DJ_JJ, DJ_SJ FROM MEM_TB"))) {
        jinJia += line[0].toLongLong() * jine::hao(line[1].toDouble());
        shouJia += line[0].toLongLong() * jine::hao(line[2].toDouble());
    }
    const qint64 jinJiaFen = jine::haoFen(jinJia);
    const qint64 shouJiaFen = jine::haoFen(shouJia);
    ui->label_ZongJi->setText(Glo_BuChaiCi(RivaZedIre::T287_BenPiJinHuoDengJi.arg(n).arg(
        jine::wenBen(jinJiaFen), jine::wenBen(shouJiaFen), jine::wenBen(shouJiaFen - jinJiaFen))));
}

bool TWuPinRuKuDengJi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->lineEdit_JianSuo || event->type() != QEvent::KeyPress || !m_MianBan)
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (m_MianBan->ChuLiLiuLanJian(key))
        return true;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!dangQianPinMu().isEmpty()) {
            m_MianBan->hide();
            qingKongDaiCaiJi();
            ui->doubleSpinBox_DJ_JJ->selectAll();
            ui->doubleSpinBox_DJ_JJ->setFocus(Qt::OtherFocusReason);
        }
        return true;
    default:
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    }
}

void TWuPinRuKuDengJi::closeEvent(QCloseEvent* event)
{
    // Lines of a document not saved yet are the edit the question is about.
    SheZhiYouXiuGai(!yiCunPan() && m_HangBiao->JiLuShu() > 0);
    if (YouWeiBaoCunXiuGai())
        Glo_ZhuangTaiLanXiaoXi(RivaZedIre::T297_YouZiLiaoShangWeiCun, 5000);
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool TWuPinRuKuDengJi::BaoCunXiuGai()
{
    on_pushButton_CunPan_clicked();
    SheZhiYouXiuGai(!yiCunPan());
    return yiCunPan();
}

void TWuPinRuKuDengJi::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWuPinRuKuDengJi::ChuangJianJianSuoMianBan()
{
    m_MianBan = T3MLZhiNengJianSuoMianBan::FuDongYu(ui->lineEdit_JianSuo, this, true, false, false);
    connect(m_MianBan->PinMuLieBiao()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TWuPinRuKuDengJi::Cao_XianShiXuanZhongPinMu);
}

void TWuPinRuKuDengJi::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    if (!m_MianBan) {
        ChuangJianJianSuoMianBan();
        return;
    }
    // Name, pinyin code or barcode; what was typed is a bound value.
    m_MianBan->JianSuoBingXianShi(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(text), text);
}

void TWuPinRuKuDengJi::Cao_XianShiXuanZhongPinMu()
{
    const QSqlRecord row = dangQianPinMu();
    if (row.isEmpty())
        return;
    ui->lineEdit_MC->setText(row.value(QStringLiteral("MC")).toString());
    ui->lineEdit_GG->setText(row.value(QStringLiteral("GG")).toString());
    ui->lineEdit_DW->setText(row.value(QStringLiteral("DW")).toString());
    ui->lineEdit_SCDWDZ->setText(row.value(QStringLiteral("SCDWDZ")).toString());
    ui->doubleSpinBox_DJ_JJ->setValue(row.value(QStringLiteral("DJ_JJ")).toDouble());
    ui->doubleSpinBox_DJ_SJ->setValue(row.value(QStringLiteral("DJ_SJ")).toDouble());
    qingKongDaiCaiJi();
}

void TWuPinRuKuDengJi::on_pushButton_NaRuDengJi_clicked()
{
    const QSqlRecord row = luRuPinMu();
    if (row.isEmpty())
        return;
    const int mlsn = row.value(QStringLiteral("MLSN")).toInt();
    const QString name = row.value(QStringLiteral("MC")).toString();
    // Only a warning: the same item may come in another batch.
    if (m_HangBiao->ShouZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM MEM_TB WHERE MLSN = %1").arg(mlsn)).toInt() > 0)
        Glo_QiPaoTiShi(ui->lineEdit_MC, RivaZedIre::T288_RuKuBiaoYiJingYou.arg(name), QiPao_XiaFang);
    QDate made;
    QDate expires;
    const int codes = ui->lineEdit_ZhuiSuMa->text().toInt();
    if (!rukuhang::JianCha({ui->doubleSpinBox_DJ_JJ, ui->doubleSpinBox_DJ_SJ, ui->spinBox_SL, ui->lineEdit_SCRQ,
                            ui->lineEdit_YXRQ, name, codes},
                           made, expires))
        return;
    const qint64 line = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    if (line < 1) {
        Glo_QiPaoTiShi(ui->pushButton_NaRuDengJi, tr("没有取得明细记录号,本行未登记,请检查数据库连接后重试"),
                       QiPao_XiaFang);
        return;
    }
    const int quantity = ui->spinBox_SL->value();
    QSqlQuery* q = m_HangBiao->ChaXun;
    q->prepare(QStringLiteral(
        "insert into MEM_TB (MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, RUKUSHULIANG, SHENGYUSHULIANG, DJ_JJ, DJ_SJ,"
        " CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI, DJ_JJ_before, DJ_SJ_before, XJ_JJ, ZHUISUMA_BASE64, ZHUISUMA_SL,"
        " JX, SCDWDZ) values (:MINGXIJILUSN, :LB_3MDLB, :MLSN, :MC, :GG, :DW, :RUKUSHULIANG, :SHENGYUSHULIANG,"
        " :DJ_JJ, :DJ_SJ, :CHANPINPIHAO, :SHENGCHANRIQI, :YOUXIAORIQI, :DJ_JJ_before, :DJ_SJ_before, :XJ_JJ,"
        " :ZHUISUMA_BASE64, :ZHUISUMA_SL, :JX, :SCDWDZ)"));
    q->bindValue(QStringLiteral(":MINGXIJILUSN"), line);
    for (const char* column : {"LB_3MDLB", "MLSN", "MC", "GG", "DW", "JX", "SCDWDZ"})
        q->bindValue(QStringLiteral(":") + QLatin1String(column), row.value(QLatin1String(column)));
    q->bindValue(QStringLiteral(":RUKUSHULIANG"), quantity);
    q->bindValue(QStringLiteral(":SHENGYUSHULIANG"), quantity);
    q->bindValue(QStringLiteral(":DJ_JJ"), ui->doubleSpinBox_DJ_JJ->value());
    q->bindValue(QStringLiteral(":DJ_SJ"), ui->doubleSpinBox_DJ_SJ->value());
    q->bindValue(QStringLiteral(":CHANPINPIHAO"), ui->lineEdit_ChanPinPiHao->text());
    q->bindValue(QStringLiteral(":SHENGCHANRIQI"), made.toString(Qt::ISODate));
    q->bindValue(QStringLiteral(":YOUXIAORIQI"), expires.toString(Qt::ISODate));
    q->bindValue(QStringLiteral(":DJ_JJ_before"), row.value(QStringLiteral("DJ_JJ")));
    q->bindValue(QStringLiteral(":DJ_SJ_before"), row.value(QStringLiteral("DJ_SJ")));
    q->bindValue(QStringLiteral(":XJ_JJ"), double(quantity * jine::hao(ui->doubleSpinBox_DJ_JJ->value())) / 1000.0);
    q->bindValue(QStringLiteral(":ZHUISUMA_BASE64"), ui->lineEdit_ZhuiSuMa->property(kDaiCaiJi).toString());
    q->bindValue(QStringLiteral(":ZHUISUMA_SL"), codes);
    q->exec();
    q->clear();

    qingKongDaiCaiJi();
    shuaXinLieBiao();
    ui->doubleSpinBox_DJ_JJ->setValue(0);
    ui->doubleSpinBox_DJ_SJ->setValue(0);
    ui->spinBox_SL->setValue(1);
    ui->lineEdit_ChanPinPiHao->clear();
    XianShiZongJi();
    ui->lineEdit_JianSuo->selectAll();
    ui->lineEdit_JianSuo->setFocus(Qt::OtherFocusReason);
}

void TWuPinRuKuDengJi::on_pushButton_TiChuPinMu_clicked()
{
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_TiChuPinMu, RivaZedIre::T294_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    if (m_BuMing->JuJueChiYou(ui->pushButton_TiChuPinMu))
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_RuKuLieBiao);
    if (row.isEmpty())
        return;
    QStringList values;
    for (const char* column : {"MC", "GG", "DW", "RUKUSHULIANG"})
        values << row.value(QLatin1String(column)).toString();
    if (!Glo_TiShi_XunWen(RivaZedIre::T295_QueRenTiChuGaiRu.arg(values[0], values[1], values[2], values[3]), this))
        return;
    m_HangBiao->ZhiXing(QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUSN = %1")
                            .arg(row.value(QStringLiteral("MINGXIJILUSN")).toInt()));
    shuaXinLieBiao();
    XianShiZongJi();
}

void TWuPinRuKuDengJi::on_tableView_RuKuLieBiao_doubleClicked(const QModelIndex&)
{
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_TiChuPinMu, RivaZedIre::T294_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    if (m_BuMing->JuJueChiYou(ui->pushButton_TiChuPinMu))
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_RuKuLieBiao);
    if (row.isEmpty())
        return;
    TWuPinRuKuDengJi_XiuGaiShuJu line;
    line.MC = row.value(QStringLiteral("MC")).toString();
    line.GG = row.value(QStringLiteral("GG")).toString();
    line.DW = row.value(QStringLiteral("DW")).toString();
    line.DJ_JJ = row.value(QStringLiteral("DJ_JJ")).toDouble();
    line.DJ_SJ = row.value(QStringLiteral("DJ_SJ")).toDouble();
    line.SL = row.value(QStringLiteral("RUKUSHULIANG")).toInt();
    line.SHENGCHANRIQI = riQi(row.value(QStringLiteral("SHENGCHANRIQI")));
    line.YOUXIAORIQI = riQi(row.value(QStringLiteral("YOUXIAORIQI")));
    line.CHANPINPIHAO = row.value(QStringLiteral("CHANPINPIHAO")).toString();
    line.ZHUISUMA_BASE64 = row.value(QStringLiteral("ZHUISUMA_BASE64")).toString();
    line.ZHUISUMA_SL = row.value(QStringLiteral("ZHUISUMA_SL")).toInt();
    {
        TWuPinRuKuDengJi_XiuGai dialog(m_DengLuHuiHua, &line, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    QSqlQuery* q = m_HangBiao->ChaXun;
    q->prepare(QStringLiteral("UPDATE MEM_TB SET RUKUSHULIANG = :SL, SHENGYUSHULIANG = :SL2, DJ_JJ = :DJ_JJ,"
                              " DJ_SJ = :DJ_SJ, CHANPINPIHAO = :CHANPINPIHAO, SHENGCHANRIQI = :SHENGCHANRIQI,"
                              " YOUXIAORIQI = :YOUXIAORIQI, XJ_JJ = :XJ_JJ, ZHUISUMA_BASE64 = :ZHUISUMA_BASE64,"
                              " ZHUISUMA_SL = :ZHUISUMA_SL WHERE MINGXIJILUSN = :MINGXIJILUSN"));
    q->bindValue(QStringLiteral(":SL"), line.SL);
    q->bindValue(QStringLiteral(":SL2"), line.SL);
    q->bindValue(QStringLiteral(":DJ_JJ"), line.DJ_JJ);
    q->bindValue(QStringLiteral(":DJ_SJ"), line.DJ_SJ);
    q->bindValue(QStringLiteral(":CHANPINPIHAO"), line.CHANPINPIHAO);
    q->bindValue(QStringLiteral(":SHENGCHANRIQI"), line.SHENGCHANRIQI.toString(Qt::ISODate));
    q->bindValue(QStringLiteral(":YOUXIAORIQI"), line.YOUXIAORIQI.toString(Qt::ISODate));
    q->bindValue(QStringLiteral(":XJ_JJ"), double(line.SL * jine::hao(line.DJ_JJ)) / 1000.0);
    q->bindValue(QStringLiteral(":ZHUISUMA_BASE64"), line.ZHUISUMA_BASE64);
    q->bindValue(QStringLiteral(":ZHUISUMA_SL"), line.ZHUISUMA_SL);
    q->bindValue(QStringLiteral(":MINGXIJILUSN"), row.value(QStringLiteral("MINGXIJILUSN")).toInt());
    q->exec();
    q->clear();
    shuaXinLieBiao();
    XianShiZongJi();
}

void TWuPinRuKuDengJi::on_pushButton_CaiJiZhuiSuMa_clicked()
{
    const QSqlRecord row = luRuPinMu();
    if (row.isEmpty())
        return;
    rukuhang::CaiJiZhuiSuMa(this, m_DengLuHuiHua, row, ui->spinBox_SL->value(), ui->lineEdit_ChanPinPiHao->text(),
                            ui->lineEdit_ZhuiSuMa);
}

void TWuPinRuKuDengJi::on_pushButton_XuanGongHuoShang_clicked()
{
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_TiChuPinMu, RivaZedIre::T294_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    if (m_BuMing->JuJueChiYou(ui->pushButton_XuanGongHuoShang))
        return;
    TJiLu8Lie chosen;
    if (TGongHuoShangXuanZe::XuanZeGongHuoShang(this, m_DengLuHuiHua, &chosen) == 1) {
        // The built-in supplier's stored name in the interface's words.
        ui->lineEdit_GongHuoShang->setText(RivaZedIre::CiHuiXianShi(chosen[1].toString()));
        ui->lineEdit_GongHuoShang->setProperty(kDaiCaiJi, chosen[0].toInt());
    } else {
        ui->lineEdit_GongHuoShang->clear();
        ui->lineEdit_GongHuoShang->setProperty(kDaiCaiJi, -1);
    }
}

void TWuPinRuKuDengJi::on_pushButton_CunPan_clicked()
{
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_CunPan, RivaZedIre::T293_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    // A save of unknown outcome is looked up first: found stored, the
    // document shows as saved; still not known, the save is refused in words.
    if (!m_BuMing->KeYiZaiBaoCun())
        return;
    const int rows = m_HangBiao->JiLuShu();
    if (rows <= 0)
        return;
    const int supplier = ui->lineEdit_GongHuoShang->property(kDaiCaiJi).toInt();
    if (supplier < 1) {
        Glo_QiPaoTiShi(ui->lineEdit_GongHuoShang, RivaZedIre::T292_BiXuXuanZeYiGe, QiPao_ShangFang);
        return;
    }
    const QString type = ui->comboBox_RuKuDanLeiXing->currentData().toString();
    if (!Glo_TiShi_XunWen(RivaZedIre::T291_QueRenCunPanMaBen.arg(rows).arg(ui->comboBox_RuKuDanLeiXing->currentText()),
                          this))
        return;
    m_RuKuDanJuHao = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));

    std::vector<TRuKuMingXi> lines;
    QList<TRuKuZhuiSuMa> codes;
    QSqlQuery q(m_HangBiao->ShuJuKu());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT * FROM MEM_TB"))) {
        while (q.next()) {
            TRuKuMingXi line;
            line.MINGXIJILUSN = q.value(QStringLiteral("MINGXIJILUSN")).toInt();
            line.MLSN = q.value(QStringLiteral("MLSN")).toInt();
            line.MC = q.value(QStringLiteral("MC")).toString();
            line.GG = q.value(QStringLiteral("GG")).toString();
            line.DW = q.value(QStringLiteral("DW")).toString();
            line.RUKUSHULIANG = q.value(QStringLiteral("RUKUSHULIANG")).toInt();
            line.SHENGYUSHULIANG = q.value(QStringLiteral("SHENGYUSHULIANG")).toInt();
            line.DJ_JJ_before = q.value(QStringLiteral("DJ_JJ_before")).toDouble();
            line.JJ = q.value(QStringLiteral("DJ_JJ")).toDouble();
            line.DJ_SJ_before = q.value(QStringLiteral("DJ_SJ_before")).toDouble();
            line.SJ = q.value(QStringLiteral("DJ_SJ")).toDouble();
            line.CHANPINPIHAO = q.value(QStringLiteral("CHANPINPIHAO")).toString();
            line.SHENGCHANRIQI = riQi(q.value(QStringLiteral("SHENGCHANRIQI")));
            line.YOUXIAORIQI = riQi(q.value(QStringLiteral("YOUXIAORIQI")));
            lines.push_back(line);
            codes.append({line.MINGXIJILUSN, line.MLSN, q.value(QStringLiteral("ZHUISUMA_BASE64")).toString()});
        }
    }
    q.finish();
    QList<TRuKuMingXi*> pointers;
    for (TRuKuMingXi& line : lines)
        pointers << &line;
    const QDateTime time = Glo_ZuHeRiQiShiJian(ui->dateEdit_JinHuoRiQi->date(), QTime::currentTime());
    // A document read only in part is not saved.
    const bool ok = m_RuKuDanJuHao > 0 && m_DengLuHuiHua && pointers.size() == rows
                    && dm()->BaoCunRuKuDan(true, *m_DengLuHuiHua, m_RuKuDanJuHao, supplier, type, time, pointers,
                                           codes);
    if (!ok) {
        const int drawn = m_RuKuDanJuHao;
        m_RuKuDanJuHao = -1;
        // Not known whether it was stored: held with its number.
        if (m_BuMing->JieGuoBuMing(drawn))
            return;
        const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
        Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                         : RivaZedIre::T047_CaoZuoShiBai + QStringLiteral("\n\n") + reason,
                        this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TWuPinRuKuDengJi::XianShiBuMingRuKuDan(const int document)
{
    if (document < 1)
        return;
    // The lines are those it stored (a held entry takes no change).
    m_RuKuDanJuHao = document;
    SheZhiYouXiuGai(false);
}

void TWuPinRuKuDengJi::on_pushButton_DaYin_clicked()
{
    QMenu menu(this);
    menu.addAction(ui->action_DaYinRuKuDan);
    menu.addSeparator();
    menu.addAction(ui->action_SheJiDaYinMuBan);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_DaYin));
}

void TWuPinRuKuDengJi::on_action_DaYinRuKuDan_triggered()
{
    if (m_BuMing->JuJueChiYou(ui->pushButton_DaYin))
        return;
    if (!yiCunPan()) {
        Glo_TiShi_CuoWu(RivaZedIre::T298_DangQianJinHuoRuKu, this);
        return;
    }
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_JinHuoRuKuDan, m_RuKuDanJuHao, m_DengLuHuiHua, this);
}

void TWuPinRuKuDengJi::on_action_SheJiDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_JinHuoRuKuDan, m_DengLuHuiHua, this);
}

void TWuPinRuKuDengJi::on_pushButton_JiWangRuKu_clicked()
{
    if (!m_MianBan)
        return;
    const QSqlRecord row = dangQianPinMu();
    if (row.isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_JianSuo, RivaZedIre::T289_QingXianJianSuoYiGe, QiPao_XiaFang);
        return;
    }
    auto* popup = new TWuPinRuKuDengJi_JiWangRuKu(row.value(QStringLiteral("MLSN")).toInt(), this);
    if (!popup->YiDuQu()) {
        delete popup;
        Glo_TiShi_ShangCiShiBai(tr("读取以往入库记录失败。"), this);
        return;
    }
    Glo_XianShiTanChuang(popup, ui->lineEdit_MC, 3);
}

void TWuPinRuKuDengJi::on_pushButton_3ML_GuanLi_clicked()
{
    if (!dm()->ShiFouYiLianJie())
        return;
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, 10010, this))
        return;
    // The catalogue window of the main window; the search panel reads the
    // catalogue again after it changed (the data module's change notice).
    if (!Glo_3MLGuanLi_ShiLi)
        Glo_3MLGuanLi_ShiLi = new T3MLGuanLi(m_DengLuHuiHua, parentWidget());
    Glo_3MLGuanLi_ShiLi->JiHuoXianShi();
}
