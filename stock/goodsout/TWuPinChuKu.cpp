#include "TWuPinChuKu.h"
#include "JinE.h"
#include "ui_TWuPinChuKu.h"

#include "DanJuBuMing.h"
#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "KuCunChaXunShuJu.h"
#include "RivaZedIre.h"
#include "RuKuHangJianCha.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TChuKuMingXi.h"
#include "TChuKuZhuiSuMa.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TFuZhuQi_ZhengShuShuRu.h"
#include "TJinCouMoXing.h"
#include "TMemTable.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>

#include <memory>

TWuPinChuKu* Glo_WuPinChuKu_ShiLi = nullptr;

namespace {

const char* const kChuKuHangBiao =
    "CREATE TABLE MEM_TB (CHUKUDANJUHAO INTEGER, MINGXIJILUSN INTEGER PRIMARY KEY, MLSN INTEGER not null,"
    " MC varchar (100) not null, GG varchar (50), DW varchar (50), SL INTEGER, JJ decimal (9, 3), SJ decimal (9, 3),"
    " LB_3MDLB varchar (50) not null, CHUKUPICIHAO INTEGER, RE_CHUKUSHIBAIYUANYIN varchar(100), YPSFJY BOOLEAN,"
    " YBLB varchar(10), RUKU_MINGXIJILUSN INTEGER, ZHUISUMA_BASE64 varchar(1000), ZHUISUMA_SL Integer,"
    " JX varchar(50), SCDWDZ varchar(100))";

const char* const kChuKuHangChaXun =
    "SELECT YPSFJY, YBLB, LB_3MDLB, MLSN, MC, GG, JJ, SJ, SL, DW, ZHUISUMA_SL, RE_CHUKUSHIBAIYUANYIN,"
    " CHUKUDANJUHAO, MINGXIJILUSN, CHUKUPICIHAO, RUKU_MINGXIJILUSN, ZHUISUMA_BASE64 FROM MEM_TB";

const char* const kChaRuHang =
    "INSERT INTO MEM_TB (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, JJ, SJ, LB_3MDLB, CHUKUPICIHAO,"
    " RE_CHUKUSHIBAIYUANYIN, YPSFJY, YBLB, RUKU_MINGXIJILUSN, ZHUISUMA_BASE64, ZHUISUMA_SL, JX, SCDWDZ) VALUES"
    " (:CHUKUDANJUHAO, :MINGXIJILUSN, :MLSN, :MC, :GG, :DW, :SL, :JJ, :SJ, :LB_3MDLB, :CHUKUPICIHAO,"
    " :RE_CHUKUSHIBAIYUANYIN, :YPSFJY, :YBLB, :RUKU_MINGXIJILUSN, :ZHUISUMA_BASE64, :ZHUISUMA_SL, :JX, :SCDWDZ)";

// Batches in stock of unlocked items of the four stock categories; every
// value, the categories and the search text included, is bound.
const char* const kChuKuPiCiChaXun =
    "SELECT A.LB_3MDLB, A.MLSN, A.MC, N.RUKUSHIJIAN, L.MINGCHENG AS GONGHUOSHANGMINCHENG, M.CHANPINPIHAO,"
    " M.YOUXIAORIQI, M.SHENGYUSHULIANG, A.DW, A.GG, A.JX, M.JJ AS RUKU_JJ, A.DJ_SJ, A.SCDWDZ, B.LBMC, A.YBLB,"
    " A.JSM, A.YPSFCFY, A.YPSFJY, A.BZXX, A.YPCFYF1, A.YPCFYF2, A.KCSL, M.MINGXIJILUSN AS RUKU_MINGXIJILUSN"
    " FROM G_KC_R2 M INNER JOIN G_KC_R1 N ON M.RUKUDANJUHAO = N.RUKUDANJUHAO"
    " LEFT JOIN G_GONGHUOSHANG L ON L.GONGHUOSHANGSN = N.GONGHUOSHANGSN"
    " LEFT JOIN G_3MMX A ON M.MLSN = A.MLSN LEFT JOIN G_3MLB B ON A.LBSN = B.LBSN"
    " WHERE (NOT A.ISLOCKED) AND M.SHENGYUSHULIANG > 0"
    " AND A.LB_3MDLB IN (:LB1, :LB2, :LB3, :LB4)";

const char* const kChuKuDaiCaiJi = "_kwz_dynamicproperty1";

// A shown column of the batch list with its width.
TBiaoGeLieShuXing kuanLie(const QString& caption, int width, int kind = 0, const QString& format = QString())
{
    return {caption, width, false, kind, format};
}

QString chuKuRiQiWenBen(const QVariant& value)
{
    return value.toDate().toString(QStringLiteral("yyyyMMdd"));
}

// A goods-out line as a row of the entry or of a stored document holds it.
TChuKuMingXi chuKuDengJiHang(const QSqlRecord& row)
{
    TChuKuMingXi line;
    line.MLSN = row.value(QStringLiteral("MLSN")).toInt();
    line.MC = row.value(QStringLiteral("MC")).toString();
    line.GG = row.value(QStringLiteral("GG")).toString();
    line.DW = row.value(QStringLiteral("DW")).toString();
    line.SL = row.value(QStringLiteral("SL")).toInt();
    line.JJ = row.value(QStringLiteral("JJ")).toDouble();
    line.SJ = row.value(QStringLiteral("SJ")).toDouble();
    line.LB_3MDLB = row.value(QStringLiteral("LB_3MDLB")).toString();
    line.YPSFJY = row.value(QStringLiteral("YPSFJY")).toBool();
    line.YBLB = row.value(QStringLiteral("YBLB")).toString();
    line.RUKU_MINGXIJILUSN = row.value(QStringLiteral("RUKU_MINGXIJILUSN")).toInt();
    return line;
}

} // namespace

TWuPinChuKu::TWuPinChuKu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWuPinChuKu)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_HangChaXun(QLatin1String(kChuKuHangChaXun))
    , m_PiCiChaXun(QLatin1String(kChuKuPiCiChaXun))
{
    ui->setupUi(this);
    // Doses and quantities are whole numbers: a point typed is refused in words.
    Glo_ZhengShuShuRu(ui->spinBox_ChuKuLiang);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    qingKongDaiCaiJi();
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ZhuiSuMa, ui->pushButton_CaiJiZhuiSuMa);
    {
        // Shown in the interface's script, stored as the word itself.
        const QSignalBlocker blocker(ui->comboBox_ChuKuLeiXing);
        ui->comboBox_ChuKuLeiXing->clear();
        for (const QString& type : TFireBirdDataModule::ShouGongChuKuLeiXing())
            ui->comboBox_ChuKuLeiXing->addItem(RivaZedIre::XianShi(type), type);
    }
    ui->comboBox_ChuKuLeiXing->setCurrentIndex(0);

    m_HangBiao = new TMemTable(QLatin1String(kChuKuHangBiao), QStringLiteral("MEM_TB"), this);
    m_HangBiao->DaKai();
    m_HangMoXing = new TJinCouMoXing(this);
    m_HangBiao->DuRuMoXing(m_HangMoXing, m_HangChaXun);
    ui->tableView_ChuKuLieBiao->reset();
    ui->tableView_ChuKuLieBiao->setModel(m_HangMoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_ChuKuLieBiao,
                        {Glo_BiaoGeLie(tr("基药"), 1), Glo_BiaoGeLie(tr("医保")),
                         {tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}}, Glo_BiaoGeLie(tr("目录ID")),
                         Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")),
                         Glo_BiaoGeLie(tr("进货价"), 3, QStringLiteral("%0.3f")),
                         Glo_BiaoGeLie(tr("出库价"), 3, QStringLiteral("%0.3f")), Glo_BiaoGeLie(tr("数量")),
                         Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("追溯码量")), Glo_BiaoGeLie(tr("出库结果")),
                         Glo_YinCangLie(QStringLiteral("CHUKUDANJUHAO")), Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")),
                         Glo_YinCangLie(QStringLiteral("CHUKUPICIHAO")),
                         Glo_YinCangLie(QStringLiteral("RUKU_MINGXIJILUSN")),
                         Glo_YinCangLie(QStringLiteral("ZHUISUMA_BASE64"))});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_ChuKuLieBiao, {QStringLiteral("JJ")});
    ui->tableView_ChuKuLieBiao->resizeColumnsToContents();

    Glo_FuJiaHuiCheTiaoZhuan({ui->spinBox_ChuKuLiang}, ui->pushButton_NaRuDengJi, this);
    m_BuMing = new TDanJuBuMing(this, tr("出库单 %1"));
    connect(m_BuMing, &TDanJuBuMing::YiBaoCun, this, &TWuPinChuKu::XianShiBuMingChuKuDan);
    ui->lineEdit_JianSuo->setFocus(Qt::ActiveWindowFocusReason);
    ui->lineEdit_JianSuo->installEventFilter(this);
}

TWuPinChuKu::~TWuPinChuKu()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    if (m_PiCiLieBiao) {
        m_PiCiLieBiao->removeEventFilter(this);
        m_PiCiLieBiao->viewport()->removeEventFilter(this);
    }
    ui->tableView_ChuKuLieBiao->setModel(nullptr);
    delete m_HangMoXing;
    delete ui;
    delete m_HangBiao;
    if (Glo_WuPinChuKu_ShiLi == this)
        Glo_WuPinChuKu_ShiLi = nullptr;
}

void TWuPinChuKu::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWuPinChuKu::shuaXinHang()
{
    m_HangBiao->DuRuMoXing(m_HangMoXing, m_HangChaXun + QStringLiteral(" ORDER BY MINGXIJILUSN ASC "));
    ui->tableView_ChuKuLieBiao->resizeColumnsToContents();
}

void TWuPinChuKu::qingKongDaiCaiJi()
{
    ui->lineEdit_ZhuiSuMa->setText(QStringLiteral("0"));
    ui->lineEdit_ZhuiSuMa->setProperty(kChuKuDaiCaiJi, QString());
}

QSqlRecord TWuPinChuKu::dangQianPiCi() const
{
    return m_PiCiLieBiao ? Glo_DangQianJiLu(m_PiCiLieBiao) : QSqlRecord();
}

QSqlRecord TWuPinChuKu::luRuPiCi(QWidget* savedAt)
{
    if (!m_PiCiTanChuang) {
        Glo_QiPaoTiShi(ui->lineEdit_JianSuo, RivaZedIre::T325_QingXianJianSuoYiGe, QiPao_XiaFang);
        return QSqlRecord();
    }
    if (yiCunPan()) {
        Glo_QiPaoTiShi(savedAt, RivaZedIre::T329_BenDanYiJingCunPan, QiPao_XiaFang);
        return QSqlRecord();
    }
    if (m_BuMing->JuJueChiYou(savedAt))
        return QSqlRecord();
    const QSqlRecord row = dangQianPiCi();
    if (row.isEmpty())
        Glo_QiPaoTiShi(ui->lineEdit_JianSuo, RivaZedIre::T325_QingXianJianSuoYiGe, QiPao_XiaFang);
    return row;
}

void TWuPinChuKu::ChuangJianPiCiTanChuang()
{
    const QPoint at = mapFromGlobal(Glo_TanChuWeiZhi(ui->lineEdit_JianSuo)) + QPoint(0, 2);
    m_PiCiTanChuang = new QFrame(this);
    m_PiCiTanChuang->setGeometry(at.x(), at.y(), 880, 300);
    m_PiCiTanChuang->hide();
    const QString border = QStringLiteral("background-color: rgb(85, 0, 255);");
    for (const QRect& edge : {QRect(0, 0, 880, 2), QRect(0, 298, 880, 2), QRect(0, 0, 2, 300), QRect(878, 0, 2, 300)}) {
        auto* line = new QFrame(m_PiCiTanChuang);
        line->setGeometry(edge);
        line->setStyleSheet(border);
    }
    m_PiCiLieBiao = new QTableView(m_PiCiTanChuang);
    m_PiCiLieBiao->setObjectName(QStringLiteral("tableView_PiCiLieBiao"));
    m_PiCiLieBiao->setGeometry(2, 2, 876, 296);
    m_PiCiLieBiao->setStyleSheet(QStringLiteral("selection-background-color: rgb(255, 100, 62);"));
    m_PiCiLieBiao->setAutoFillBackground(true);
    m_PiCiLieBiao->setSelectionMode(QAbstractItemView::SingleSelection);
    m_PiCiLieBiao->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_PiCiLieBiao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_PiCiLieBiao->setAlternatingRowColors(true);
    m_PiCiLieBiao->setTabKeyNavigation(false);
    m_PiCiLieBiao->horizontalHeader()->setMinimumSectionSize(40);
    m_PiCiLieBiao->horizontalHeader()->setHighlightSections(false);
    m_PiCiLieBiao->installEventFilter(this);
    m_PiCiLieBiao->viewport()->installEventFilter(this);

    m_PiCiMoXing = new TJinCouMoXing(m_PiCiTanChuang);
    // A failed search lists nothing, without a message; the log keeps why.
    TDuQu::DuRuMoXing(m_PiCiMoXing, m_PiCiChaXun,
                            {{QStringLiteral(":LB1"), RivaZedIre::KuCunLeiBie_XiYao},
                             {QStringLiteral(":LB2"), RivaZedIre::KuCunLeiBie_CaoYao},
                             {QStringLiteral(":LB3"), RivaZedIre::KuCunLeiBie_ChengYao},
                             {QStringLiteral(":LB4"), RivaZedIre::KuCunLeiBie_WeiCai}});
    m_PiCiLieBiao->setModel(m_PiCiMoXing);
    connect(m_PiCiLieBiao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TWuPinChuKu::XianShiDangQianPiCi);
    Glo_SheZhiBiaoGeLie(m_PiCiLieBiao,
                        {{tr("大类别"), 60, false, TBiaoGeLieDaiLi::CiHui, {}}, kuanLie(tr("目录ID"), 85, 0, {}),
                         kuanLie(tr("名称"), 150, 0, {}),
                         kuanLie(tr("入库时间"), 90, 2, QStringLiteral("yyyyMMdd")),
                         kuanLie(tr("供货商"), 100, 0, {}), kuanLie(tr("批号"), 70, 0, {}),
                         kuanLie(tr("有效日期"), 90, 2, QStringLiteral("yyyyMMdd")),
                         kuanLie(tr("库存"), 55, 0, {}), kuanLie(tr("单位"), 75, 0, {}),
                         kuanLie(tr("规格"), 95, 0, {}), kuanLie(tr("剂型"), 70, 0, {}),
                         kuanLie(tr("进价"), 70, 3, QStringLiteral("%0.3f")),
                         kuanLie(tr("售价"), 70, 3, QStringLiteral("%0.3f")),
                         kuanLie(tr("产地厂家"), 110, 0, {}), Glo_YinCangLie(QStringLiteral("LBMC")),
                         Glo_YinCangLie(QStringLiteral("YBLB")), Glo_YinCangLie(QStringLiteral("JSM")),
                         Glo_YinCangLie(QStringLiteral("YPSFCFY")), Glo_YinCangLie(QStringLiteral("YPSFJY")),
                         Glo_YinCangLie(QStringLiteral("BZXX")), Glo_YinCangLie(QStringLiteral("YPCFYF1")),
                         Glo_YinCangLie(QStringLiteral("YPCFYF2")), Glo_YinCangLie(QStringLiteral("KCSL")),
                         Glo_YinCangLie(QStringLiteral("RUKU_MINGXIJILUSN"))});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, m_PiCiLieBiao, {QStringLiteral("RUKU_JJ")});
}

void TWuPinChuKu::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    if (!m_PiCiTanChuang) {
        ChuangJianPiCiTanChuang();
        return;
    }
    chaXunPiCi(text);
    if (text.isEmpty()) {
        m_PiCiTanChuang->hide();
        return;
    }
    m_PiCiTanChuang->show();
    m_PiCiTanChuang->raise();
    if (m_PiCiMoXing->rowCount() > 0)
        m_PiCiLieBiao->selectRow(0);
}

void TWuPinChuKu::chaXunPiCi(const QString& text)
{
    // The typed text is a bound value: quotes, % and _ are taken literally.
    QVariantMap values{{QStringLiteral(":LB1"), RivaZedIre::KuCunLeiBie_XiYao},
                       {QStringLiteral(":LB2"), RivaZedIre::KuCunLeiBie_CaoYao},
                       {QStringLiteral(":LB3"), RivaZedIre::KuCunLeiBie_ChengYao},
                       {QStringLiteral(":LB4"), RivaZedIre::KuCunLeiBie_WeiCai}};
    QString condition;
    const QString cleaned = text.trimmed().toUpper();
    if (!cleaned.isEmpty()) {
        // Names compare without regard to case (the text is upper-cased).
        const QString pattern = Glo_BaoHanMoShi(cleaned);
        condition = QStringLiteral(" AND (UPPER(A.MC) LIKE %1 OR UPPER(A.JSM) LIKE %2) ")
                        .arg(Glo_MoShiCanShu(QStringLiteral(":JS1"), pattern),
                             Glo_MoShiCanShu(QStringLiteral(":JS2"), pattern));
        values.insert(QStringLiteral(":JS1"), pattern);
        values.insert(QStringLiteral(":JS2"), pattern);
    }
    TDuQu::DuRuMoXing(m_PiCiMoXing,
                            m_PiCiChaXun + condition + QStringLiteral(" ORDER BY A.MC ASC, N.RUKUSHIJIAN DESC "), values);
    // Dates, stock and prices keep their widths unless a figure needs more.
    Glo_LieKuanRongNa(m_PiCiLieBiao, {3, 6, 7, 11, 12});
}

void TWuPinChuKu::shuaXinPiCi()
{
    const int batch = dangQianPiCi().value(QStringLiteral("RUKU_MINGXIJILUSN")).toInt();
    if (!m_PiCiMoXing || batch <= 0)
        return;
    chaXunPiCi(ui->lineEdit_JianSuo->text());
    // Still listed: shown again from the list; used up (or out of the search): read.
    if (Glo_DingWeiHang(m_PiCiLieBiao, QStringLiteral("RUKU_MINGXIJILUSN"), batch, true) >= 0)
        return;
    const QVariant left = dm()->ChaXunDanZhi(
        QStringLiteral("SELECT SHENGYUSHULIANG FROM G_KC_R2 WHERE MINGXIJILUSN = :PICI"),
        {{QStringLiteral(":PICI"), batch}}, QStringLiteral("INTEGER"));
    if (left.isValid())
        ui->lineEdit_ShengYuShuLiang->setText(QString::number(left.toInt()));
}

void TWuPinChuKu::XianShiDangQianPiCi()
{
    const QSqlRecord row = dangQianPiCi();
    if (row.isEmpty())
        return;
    ui->lineEdit_MC->setText(row.value(QStringLiteral("MC")).toString());
    ui->lineEdit_GG->setText(row.value(QStringLiteral("GG")).toString());
    ui->lineEdit_DW->setText(row.value(QStringLiteral("DW")).toString());
    ui->lineEdit_SCDWDZ->setText(row.value(QStringLiteral("SCDWDZ")).toString());
    ui->lineEdit_RKRQ->setText(chuKuRiQiWenBen(row.value(QStringLiteral("RUKUSHIJIAN"))));
    ui->lineEdit_GongHuoShang->setText(
        RivaZedIre::CiHuiXianShi(row.value(QStringLiteral("GONGHUOSHANGMINCHENG")).toString()));
    ui->lineEdit_ChanPinPiHao->setText(row.value(QStringLiteral("CHANPINPIHAO")).toString());
    ui->lineEdit_YXRQ->setText(chuKuRiQiWenBen(row.value(QStringLiteral("YOUXIAORIQI"))));
    ui->lineEdit_ShengYuShuLiang->setText(QString::number(row.value(QStringLiteral("SHENGYUSHULIANG")).toInt()));
    qingKongDaiCaiJi();
}

void TWuPinChuKu::huanGeiJianSuoKuang(int key)
{
    QCoreApplication::postEvent(m_PiCiLieBiao, new QFocusEvent(QEvent::FocusOut, Qt::OtherFocusReason));
    QCoreApplication::postEvent(ui->lineEdit_JianSuo, new QFocusEvent(QEvent::FocusIn, Qt::OtherFocusReason));
    QCoreApplication::postEvent(ui->lineEdit_JianSuo, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

bool TWuPinChuKu::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_PiCiTanChuang)
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    if (watched == ui->lineEdit_JianSuo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Escape:
            m_PiCiTanChuang->hide();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::postEvent(m_PiCiLieBiao, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!dangQianPiCi().isEmpty()) {
                m_PiCiTanChuang->hide();
                qingKongDaiCaiJi();
                ui->spinBox_ChuKuLiang->setValue(1);
                ui->spinBox_ChuKuLiang->selectAll();
                ui->spinBox_ChuKuLiang->setFocus(Qt::OtherFocusReason);
            }
            return true;
        default:
            break;
        }
    } else if (watched == m_PiCiLieBiao && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (key == Qt::Key_Escape)
                m_PiCiTanChuang->hide();
            huanGeiJianSuoKuang(key);
            return true;
        }
    } else if (m_PiCiLieBiao && watched == m_PiCiLieBiao->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        huanGeiJianSuoKuang(Qt::Key_Enter);
        return true;
    }
    return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
}

void TWuPinChuKu::on_pushButton_NaRuDengJi_clicked()
{
    const QSqlRecord row = luRuPiCi(ui->pushButton_NaRuDengJi);
    if (row.isEmpty())
        return;
    const int batch = row.value(QStringLiteral("RUKU_MINGXIJILUSN")).toInt();
    QSqlQuery* q = m_HangBiao->ChaXun;
    q->prepare(QStringLiteral("SELECT COUNT(*) AS SL FROM MEM_TB WHERE RUKU_MINGXIJILUSN = :PICI"));
    q->bindValue(QStringLiteral(":PICI"), batch);
    const bool twice = q->exec() && q->next() && q->value(0).toInt() > 0;
    q->clear();
    if (twice) {
        Glo_QiPaoTiShi(ui->lineEdit_MC, RivaZedIre::T323_NiXuanZeDeChuKu.arg(row.value(QStringLiteral("MC")).toString()),
                       QiPao_XiaFang);
        return;
    }
    const int quantity = ui->spinBox_ChuKuLiang->value();
    if (row.value(QStringLiteral("SHENGYUSHULIANG")).toInt() < quantity) {
        Glo_QiPaoTiShi(ui->spinBox_ChuKuLiang, RivaZedIre::T326_NiDeChuKuShuLiang, QiPao_XiaFang);
        ui->spinBox_ChuKuLiang->setFocus(Qt::OtherFocusReason);
        return;
    }
    const qint64 line = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    if (line < 1) {
        Glo_QiPaoTiShi(ui->pushButton_NaRuDengJi, tr("没有取得明细记录号,本行未登记,请检查数据库连接后重试"),
                       QiPao_XiaFang);
        return;
    }
    q->prepare(QLatin1String(kChaRuHang));
    q->bindValue(QStringLiteral(":CHUKUDANJUHAO"), -1);
    q->bindValue(QStringLiteral(":MINGXIJILUSN"), line);
    for (const char* column : {"MLSN", "MC", "GG", "DW", "LB_3MDLB", "YPSFJY", "YBLB", "RUKU_MINGXIJILUSN", "JX", "SCDWDZ"})
        q->bindValue(QStringLiteral(":") + QLatin1String(column), row.value(QLatin1String(column)));
    q->bindValue(QStringLiteral(":SL"), quantity);
    q->bindValue(QStringLiteral(":JJ"), row.value(QStringLiteral("RUKU_JJ")));
    q->bindValue(QStringLiteral(":SJ"), row.value(QStringLiteral("DJ_SJ")));
    q->bindValue(QStringLiteral(":CHUKUPICIHAO"), -1);
    q->bindValue(QStringLiteral(":RE_CHUKUSHIBAIYUANYIN"), QVariant(QMetaType::fromType<QString>()));
    q->bindValue(QStringLiteral(":ZHUISUMA_BASE64"), ui->lineEdit_ZhuiSuMa->property(kChuKuDaiCaiJi).toString());
    q->bindValue(QStringLiteral(":ZHUISUMA_SL"), ui->lineEdit_ZhuiSuMa->text().toInt());
    q->exec();
    q->clear();

    shuaXinHang();
    ShuaXinHeJi();
    ui->spinBox_ChuKuLiang->setValue(1);
    qingKongDaiCaiJi();
    ui->lineEdit_JianSuo->setFocus(Qt::OtherFocusReason);
    ui->lineEdit_JianSuo->selectAll();
}

void TWuPinChuKu::on_pushButton_TiChuPinMu_clicked()
{
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_TiChuPinMu, RivaZedIre::T329_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    if (m_BuMing->JuJueChiYou(ui->pushButton_TiChuPinMu))
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChuKuLieBiao);
    if (row.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T330_QueRenTiChuGaiChu.arg(row.value(QStringLiteral("MC")).toString(),
                                                               row.value(QStringLiteral("GG")).toString(),
                                                               row.value(QStringLiteral("DW")).toString(),
                                                               QString::number(row.value(QStringLiteral("SL")).toInt())),
                          this))
        return;
    m_HangBiao->ZhiXing(QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUSN =  %1")
                            .arg(row.value(QStringLiteral("MINGXIJILUSN")).toLongLong()));
    shuaXinHang();
    ShuaXinHeJi();
}

void TWuPinChuKu::ShuaXinHeJi()
{
    const int n = m_HangBiao->JiLuShu();
    // Quantity x price added up exactly in thousandths, each total rounded
    // once; the profit is the difference of the two totals shown.
    qint64 jinJia = 0;
    qint64 shouJia = 0;
    for (const TJiLu8Lie& line : m_HangBiao->QuanBuHang(QStringLiteral("SELECT SL, JJ, SJ FROM MEM_TB"))) {
        jinJia += line[0].toLongLong() * jine::hao(line[1].toDouble());
        shouJia += line[0].toLongLong() * jine::hao(line[2].toDouble());
    }
    const qint64 jinJiaFen = jine::haoFen(jinJia);
    const qint64 shouJiaFen = jine::haoFen(shouJia);
    // The purchase total and the profit give the purchase prices away.
    if (!Glo_XianShiJinJia(m_DengLuHuiHua)) {
        ui->label_ZongJi->setText(
            Glo_BuChaiCi(tr("本批出库登记共 %1 个品目,售价合计 %2元").arg(qMax(n, 0)).arg(jine::wenBen(shouJiaFen))));
        return;
    }
    ui->label_ZongJi->setText(Glo_BuChaiCi(RivaZedIre::T324_BenPiChuKuDengJi.arg(qMax(n, 0)).arg(
        jine::wenBen(jinJiaFen), jine::wenBen(shouJiaFen), jine::wenBen(shouJiaFen - jinJiaFen))));
}

void TWuPinChuKu::on_pushButton_CaiJiZhuiSuMa_clicked()
{
    const QSqlRecord row = luRuPiCi(ui->pushButton_CunPan);
    if (row.isEmpty())
        return;
    rukuhang::CaiJiZhuiSuMa(this, m_DengLuHuiHua, row, ui->spinBox_ChuKuLiang->value(),
                            ui->lineEdit_ChanPinPiHao->text(), ui->lineEdit_ZhuiSuMa);
}

bool TWuPinChuKu::duHang(TChuKuMingXiBiao& lines, QHash<int, QPair<int, QString>>& codesOfBatch) const
{
    lines.clear();
    codesOfBatch.clear();
    QSqlQuery q(m_HangBiao->ShuJuKu());
    q.setForwardOnly(true);
    if (!q.exec(m_HangChaXun + QStringLiteral(" ORDER BY MINGXIJILUSN ASC ")))
        return false;
    while (q.next()) {
        const TChuKuMingXi line = chuKuDengJiHang(q.record());
        lines.insert(line.RUKU_MINGXIJILUSN, line);
        codesOfBatch.insert(line.RUKU_MINGXIJILUSN, {line.MLSN, q.value(QStringLiteral("ZHUISUMA_BASE64")).toString()});
    }
    return !q.lastError().isValid();
}

void TWuPinChuKu::on_pushButton_CunPan_clicked()
{
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_CunPan, RivaZedIre::T328_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    // A save of unknown outcome is looked up first: found stored, the stored
    // document is shown; still not known, the save is refused in words.
    if (!m_BuMing->KeYiZaiBaoCun())
        return;
    const int rows = m_HangBiao->JiLuShu();
    if (rows <= 0 || !m_DengLuHuiHua)
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T327_QueRenCunPanMaBen.arg(rows).arg(ui->comboBox_ChuKuLeiXing->currentText()),
                          this))
        return;

    // The request, keyed by batch, and each batch's codes.
    TChuKuMingXiBiao lines;
    QHash<int, QPair<int, QString>> codesOfBatch; // batch -> item, codes
    // A document read only in part is not saved.
    if (!duHang(lines, codesOfBatch) || lines.size() != rows) {
        Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    const QDateTime serverTime = dm()->HuoQuFuWuQiShiJian();
    const bool ok = dm()->ZhiDingPiCiChuKu(true, *m_DengLuHuiHua, lines, ui->comboBox_ChuKuLeiXing->currentData().toString(),
                                           -1, ui->lineEdit_KeHuMingCheng->text().trimmed(), QVariant(),
                                           m_DengLuHuiHua->USERSN, serverTime, true);
    if (ok && !lines.isEmpty()) {
        m_DangQianDanJuHao = lines.cbegin()->CHUKUDANJUHAO;
        yiChuKu(lines, codesOfBatch, RivaZedIre::T046_CaoZuoChengGong);
        return;
    }
    // Not known whether it was stored: said so before anything is read
    // again (a read with the connection down would put its own words in
    // their place), and held with the document number it drew. The lines
    // stay as entered.
    int drawn = -1;
    for (const TChuKuMingXi& line : std::as_const(lines))
        drawn = qMax(drawn, line.CHUKUDANJUHAO);
    if (m_BuMing->JieGuoBuMing(drawn))
        return;

    // Nothing was issued. The lines stay as entered (with their codes); each
    // shows its verdict in words, and the message names the lines that failed.
    QSqlQuery* q = m_HangBiao->ChaXun;
    QStringList failed;
    for (auto it = lines.cbegin(); it != lines.cend(); ++it) {
        q->prepare(QStringLiteral("UPDATE MEM_TB SET RE_CHUKUSHIBAIYUANYIN = :R WHERE RUKU_MINGXIJILUSN = :PICI"));
        q->bindValue(QStringLiteral(":R"), (it->ChuKuChengGong ? tr("库存足够") : it->RE_CHUKUSHIBAIYUANYIN).left(100));
        q->bindValue(QStringLiteral(":PICI"), it.key());
        q->exec();
        q->clear();
        if (!it->ChuKuChengGong)
            failed << QStringLiteral("%1(%2)  %3 %4: %5").arg(it->MC, it->GG).arg(it->SL).arg(it->DW,
                                                                                          it->RE_CHUKUSHIBAIYUANYIN);
    }
    // Short stock only where a line is short; else the reason it failed
    // with, taken before the batch list is read again.
    QString text = TFireBirdDataModule::ChuKuShiBaiBiaoTi(lines, RivaZedIre::T332_ChuKuCunPanShiBai);
    if (!failed.isEmpty()) {
        text += QStringLiteral("\n\n") + failed.join(QLatin1Char('\n'));
    } else {
        const QString why = TFireBirdDataModule::ShangCiShiBaiYuanYin();
        if (why != text)
            text += QStringLiteral("\n\n") + why;
    }
    shuaXinHang();
    ShuaXinHeJi();
    shuaXinPiCi();
    Glo_TiShi_XinXi(text, this);
}

void TWuPinChuKu::yiChuKu(const TChuKuMingXiBiao& issued, const QHash<int, QPair<int, QString>>& codesOfBatch,
                          const QString& words)
{
    // The codes go with the goods-out line issued from their batch.
    QList<TChuKuZhuiSuMa> codes;
    for (auto it = issued.cbegin(); it != issued.cend(); ++it) {
        QStringList list;
        Glo_Base64JieMaLieBiao(codesOfBatch.value(it->RUKU_MINGXIJILUSN).second, list);
        for (const QString& code : std::as_const(list)) {
            TChuKuZhuiSuMa c;
            c.SHIFOUCHUKUDAN = true;
            c.CHUKU_MINGXIJILUSN = it.key();
            c.CHUKU_DANJUHAO = m_DangQianDanJuHao;
            c.MLSN = it->MLSN;
            c.ZHUISUMA = code;
            codes << c;
        }
    }
    bool codesSaved = codes.isEmpty() || dm()->BaoCunChuKuZhuiSuMa(true, *m_DengLuHuiHua, codes);

    QSqlQuery* q = m_HangBiao->ChaXun;
    m_HangBiao->QingKong();
    for (auto it = issued.cbegin(); it != issued.cend(); ++it) {
        q->prepare(QLatin1String(kChaRuHang));
        q->bindValue(QStringLiteral(":CHUKUDANJUHAO"), it->CHUKUDANJUHAO);
        q->bindValue(QStringLiteral(":MINGXIJILUSN"), it.key());
        q->bindValue(QStringLiteral(":MLSN"), it->MLSN);
        q->bindValue(QStringLiteral(":MC"), it->MC);
        q->bindValue(QStringLiteral(":GG"), it->GG);
        q->bindValue(QStringLiteral(":DW"), it->DW);
        q->bindValue(QStringLiteral(":SL"), it->SL);
        q->bindValue(QStringLiteral(":JJ"), it->JJ);
        q->bindValue(QStringLiteral(":SJ"), it->SJ);
        q->bindValue(QStringLiteral(":LB_3MDLB"), it->LB_3MDLB);
        q->bindValue(QStringLiteral(":CHUKUPICIHAO"), it->CHUKUPICIHAO);
        q->bindValue(QStringLiteral(":RE_CHUKUSHIBAIYUANYIN"), tr("已出库"));
        q->bindValue(QStringLiteral(":YPSFJY"), it->YPSFJY);
        q->bindValue(QStringLiteral(":YBLB"), it->YBLB);
        q->bindValue(QStringLiteral(":RUKU_MINGXIJILUSN"), it->RUKU_MINGXIJILUSN);
        q->bindValue(QStringLiteral(":ZHUISUMA_BASE64"), QString());
        q->bindValue(QStringLiteral(":ZHUISUMA_SL"), 0);
        q->bindValue(QStringLiteral(":JX"), QString());
        q->bindValue(QStringLiteral(":SCDWDZ"), QString());
        q->exec();
        q->clear();
    }
    shuaXinHang();
    ShuaXinHeJi();
    shuaXinPiCi();
    SheZhiYouXiuGai(false);
    // The document stands; its codes are recorded again from here until
    // they are stored or the operator lets them go.
    while (!codesSaved
           && Glo_TiShi_XunWen(tr("出库单 %1 已经存盘,库存已出库;但追溯码没有记录成功:\n%2\n\n现在重新记录这些追溯码吗?")
                                   .arg(m_DangQianDanJuHao)
                                   .arg(TFireBirdDataModule::ShangCiShiBaiYuanYin()),
                               this))
        codesSaved = dm()->BaoCunChuKuZhuiSuMa(true, *m_DengLuHuiHua, codes);
    if (codesSaved) {
        if (!words.isEmpty())
            Glo_TiShi_XinXi(words, this);
    } else {
        QStringList unrecorded;
        for (const TChuKuZhuiSuMa& c : std::as_const(codes))
            unrecorded << c.ZHUISUMA;
        Glo_TiShi_CuoWu(tr("出库单 %1 的以下追溯码没有记录:\n%2").arg(m_DangQianDanJuHao).arg(unrecorded.join(QLatin1Char('\n'))),
                        this);
    }
}

void TWuPinChuKu::XianShiBuMingChuKuDan(const int document)
{
    if (document < 1)
        return;
    m_DangQianDanJuHao = document;
    TChuKuMingXiBiao entered;
    QHash<int, QPair<int, QString>> codesOfBatch;
    duHang(entered, codesOfBatch);
    // The lines as issued, read back from the stored document.
    QList<QSqlRecord> rows;
    if (!TDuQu::DuRuJiLu(QStringLiteral("SELECT L.MINGXIJILUSN, L.MLSN, L.MC, L.GG, L.DW, L.SL, L.JJ, L.SJ, A.LB_3MDLB, "
                                        "H.CHUKUPICIHAO, L.YPSFJY, L.YBLB, L.RUKU_MINGXIJILUSN FROM G_KC_C2 L "
                                        "JOIN G_KC_C1 H ON H.CHUKUDANJUHAO = L.CHUKUDANJUHAO "
                                        "LEFT JOIN G_3MMX A ON A.MLSN = L.MLSN "
                                        "WHERE L.CHUKUDANJUHAO = :DANJUHAO ORDER BY L.MINGXIJILUSN"),
                         {{QStringLiteral(":DANJUHAO"), document}}, &rows)
        || rows.isEmpty()) {
        SheZhiYouXiuGai(false);
        Glo_TiShi_ShangCiShiBai(tr("读取出库单 %1 的明细失败,它的追溯码没有记录。").arg(document), this);
        return;
    }
    TChuKuMingXiBiao issued;
    for (const QSqlRecord& r : std::as_const(rows)) {
        TChuKuMingXi line = chuKuDengJiHang(r);
        line.CHUKUDANJUHAO = document;
        line.CHUKUPICIHAO = r.value(QStringLiteral("CHUKUPICIHAO")).toInt();
        issued.insert(r.value(QStringLiteral("MINGXIJILUSN")).toInt(), line);
    }
    yiChuKu(issued, codesOfBatch, QString());
}

void TWuPinChuKu::on_pushButton_DaYin_clicked()
{
    QMenu menu(this);
    menu.addAction(ui->action_DaYinChuKuDan);
    menu.addSeparator();
    menu.addAction(ui->action_SheJiDaYinMuBan);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_DaYin));
}

void TWuPinChuKu::on_action_DaYinChuKuDan_triggered()
{
    if (m_BuMing->JuJueChiYou(ui->pushButton_DaYin))
        return;
    if (!yiCunPan()) {
        Glo_TiShi_CuoWu(RivaZedIre::T334_DangQianChuKuDanHai, this);
        return;
    }
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_ChuKuDan, m_DangQianDanJuHao, m_DengLuHuiHua, this);
}

void TWuPinChuKu::on_action_SheJiDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_ChuKuDan, m_DengLuHuiHua, this);
}

void TWuPinChuKu::closeEvent(QCloseEvent* event)
{
    // Lines of a document not saved yet are the edit the question is about.
    SheZhiYouXiuGai(!yiCunPan() && m_HangBiao->JiLuShu() > 0);
    if (YouWeiBaoCunXiuGai())
        Glo_ZhuangTaiLanXiaoXi(RivaZedIre::T333_YouZiLiaoShangWeiCun, 5000);
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool TWuPinChuKu::BaoCunXiuGai()
{
    on_pushButton_CunPan_clicked();
    SheZhiYouXiuGai(!yiCunPan());
    return yiCunPan();
}
