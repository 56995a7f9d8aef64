#include "TTeJiaPinMuGuanHu.h"
#include "ui_TTeJiaPinMuGuanHu.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "T3MLXuanZe.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QSqlError>
#include <QSqlRecord>

TTeJiaPinMuGuanHu* Glo_TeJiaPinMuGuanHu_ShiLi = nullptr;

namespace {

const char* const kDangQianChaXun =
    "SELECT A.MLSN, B.LB_3MDLB, B.MC, B.GG, A.YUANJIA, A.TEJIA, B.DW, A.KAISHISHIJIAN, A.JIEZHISHIJIAN,"
    " C.USERNAME AS DENGJIRENXINGMING, A.DENGJISHIJIAN, B.SCDWDZ, B.JX, A.BEIZHUXINXI, A.DENGJIRENSN,"
    " A.MINGXIJILUSN FROM G_3MMX_A4B1 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN"
    " LEFT JOIN G_AE01_A1 C ON A.DENGJIRENSN = C.USERSN"
    " ORDER BY A.JIEZHISHIJIAN ASC, B.LB_3MDLB ASC, B.MC ASC, A.MLSN ASC";

const char* const kLiShiChaXun =
    "SELECT A.DENGJISHIJIAN, B.LB_3MDLB, A.MLSN, B.MC, B.GG, B.DW, A.YUANJIA, A.TEJIA, A.KAISHISHIJIAN,"
    " A.JIEZHISHIJIAN, C.USERNAME AS DENGJIRENXINGMING, A.BIANGENGSHIJIAN, D.USERNAME AS BIANGENGRENXINGMING,"
    " B.SCDWDZ, B.JX, A.BEIZHUXINXI, A.DENGJIRENSN, A.BIANGENGRENSN, A.MINGXIJILUSN"
    " FROM G_3MMX_A4B2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN"
    " LEFT JOIN G_AE01_A1 C ON A.DENGJIRENSN = C.USERSN LEFT JOIN G_AE01_A1 D ON A.BIANGENGRENSN = D.USERSN"
    " WHERE A.DENGJISHIJIAN >= :SQLDt1 AND A.DENGJISHIJIAN <= :SQLDt2 ";

} // namespace

TTeJiaPinMuGuanHu::TTeJiaPinMuGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TTeJiaPinMuGuanHu)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_DangQianChaXun(QLatin1String(kDangQianChaXun))
    , m_LiShiChaXun(QLatin1String(kLiShiChaXun))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget_ZhuMianBan->setTabText(0, tr("特价品目配置"));
    ui->tabWidget_ZhuMianBan->setTabText(1, tr("历次特价信息查询"));

    chuShiHuaLiShi();

    // Ends the periods that are over; one that has not begun yet is kept.
    if (m_DengLuHuiHua && dm()->ShiFouYiLianJie())
        dm()->TingZhiTeJia(*m_DengLuHuiHua, -1);

    Glo_FuJiaHuiCheTiaoZhuan({ui->doubleSpinBox_TeJia, ui->lineEdit_TeJiaKaiShiRiQi, ui->lineEdit_TeJiaJieZhiRiQi,
                              ui->lineEdit_BeiZhuXinXi},
                             ui->pushButton_TeJiaDengJi, this);
    ui->lineEdit_JianSuo->setFocus();
    ui->lineEdit_JianSuo->installEventFilter(this);
    // The search box only finds; what is typed for the registration counts.
    JianShiShuRu({ui->doubleSpinBox_TeJia, ui->lineEdit_TeJiaKaiShiRiQi, ui->lineEdit_TeJiaJieZhiRiQi,
                  ui->lineEdit_BeiZhuXinXi});

    connect(this, &TTeJiaPinMuGuanHu::XinHao_ShuaXinTeJiaLieBiao, this, &TTeJiaPinMuGuanHu::Cao_ShuaXinTeJiaLieBiao,
            Qt::QueuedConnection);
    emit XinHao_ShuaXinTeJiaLieBiao();
}

TTeJiaPinMuGuanHu::~TTeJiaPinMuGuanHu()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    if (Glo_TeJiaPinMuGuanHu_ShiLi == this)
        Glo_TeJiaPinMuGuanHu_ShiLi = nullptr;
    delete ui;
}

void TTeJiaPinMuGuanHu::chuShiHuaLiShi()
{
    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    SheZhiChaXunPinMu(-1, QString());
    Glo_FuJiaShuRuKuangAnNiu(ui->lineEdit_ChaXun_ZhiDingPinMu, ui->pushButton_ChaXun_XuanZePinMu);

    m_LiShiMoXing = new TJinCouMoXing(this);
    // Establishes the columns; finds what was registered in this instant only.
    liShiChaXun(m_LiShiChaXun, {{QStringLiteral(":SQLDt1"), QDateTime::currentDateTime()},
                                {QStringLiteral(":SQLDt2"), QDateTime::currentDateTime()}});
    ui->tableView_ChaXunJieGuo->reset();
    ui->tableView_ChaXunJieGuo->setModel(m_LiShiMoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_ChaXunJieGuo,
                        {{tr("登记时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd")},
                         {tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                         {tr("目录ID"), 0, false, 0, {}},
                         {tr("名称"), 0, false, 0, {}},
                         {tr("规格"), 0, false, 0, {}},
                         {tr("单位"), 0, false, 0, {}},
                         {tr("原价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("特价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("开始时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd")},
                         {tr("截止时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd")},
                         {tr("登记人"), 0, false, 0, {}},
                         {tr("变更时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd HH:mm")},
                         {tr("变更人"), 0, false, 0, {}},
                         {tr("生产单位"), 0, false, 0, {}},
                         {tr("剂型"), 0, false, 0, {}},
                         {tr("备注信息"), 0, false, 0, {}},
                         {QStringLiteral("DENGJIRENSN"), 0, true, 0, {}},
                         {QStringLiteral("BIANGENGRENSN"), 0, true, 0, {}},
                         {QStringLiteral("MINGXIJILUSN"), 0, true, 0, {}}});
    ui->tableView_ChaXunJieGuo->resizeColumnsToContents();
}

void TTeJiaPinMuGuanHu::liShiChaXun(const QString& sql, const QVariantMap& values)
{
    TDuQu q(sql);
    q.YunXing(values);
    q.DuRu(m_LiShiMoXing);
}

void TTeJiaPinMuGuanHu::SheZhiChaXunPinMu(const int& mlsn, const QString& mc)
{
    const bool one = mlsn > 0;
    ui->lineEdit_ChaXun_ZhiDingPinMu->setText(one ? mc : RivaZedIre::XianShi(RivaZedIre::XuanZe_QuanBu));
    ui->lineEdit_ChaXun_ZhiDingPinMu->setProperty(RivaZedIre::DongTaiShuXing1.constData(), one ? mlsn : -1);
}

void TTeJiaPinMuGuanHu::Cao_ShuaXinTeJiaLieBiao()
{
    if (!m_DangQianMoXing)
        m_DangQianMoXing = new TJinCouMoXing(this);
    // A failed read is no "no special price held": it says so once the list is set up.
    const bool read = TDuQu::DuRuMoXing(m_DangQianMoXing, m_DangQianChaXun);
    ui->tableView_DangQianTeJiaLieBiao->reset();
    ui->tableView_DangQianTeJiaLieBiao->setModel(m_DangQianMoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_DangQianTeJiaLieBiao,
                        {{tr("目录ID"), 0, false, 0, {}},
                         {tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                         {tr("品目名称"), 0, false, 0, {}},
                         {tr("规格"), 0, false, 0, {}},
                         {tr("原价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("特价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("单位"), 0, false, 0, {}},
                         {tr("开始时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd")},
                         {tr("截止时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd")},
                         {tr("登记人"), 0, false, 0, {}},
                         {tr("登记时间"), 0, false, 2, QStringLiteral("yyyy-MM-dd HH:mm")},
                         {tr("生产单位"), 0, false, 0, {}},
                         {tr("剂型"), 0, false, 0, {}},
                         {tr("备注信息"), 0, false, 0, {}},
                         {QStringLiteral("DENGJIRENSN"), 0, true, 0, {}},
                         {QStringLiteral("MINGXIJILUSN"), 0, true, 0, {}}});
    ui->tableView_DangQianTeJiaLieBiao->resizeColumnsToContents();
    if (!read)
        Glo_TiShi_ChaXunShiBai(this);
}

void TTeJiaPinMuGuanHu::Cao_XianShiXuanZhongPinMu()
{
    if (!m_MianBan)
        return;
    const QSqlRecord row = Glo_DangQianJiLu(m_MianBan->PinMuLieBiao());
    if (row.isEmpty())
        return;
    ui->lineEdit_MC->setText(row.value(QStringLiteral("MC")).toString());
    ui->lineEdit_GG->setText(row.value(QStringLiteral("GG")).toString());
    ui->lineEdit_DW->setText(row.value(QStringLiteral("DW")).toString());
    ui->lineEdit_SCDWDZ->setText(row.value(QStringLiteral("SCDWDZ")).toString());
    const double price = row.value(QStringLiteral("DJ_SJ")).toDouble();
    ui->lineEdit_DJ_SJ->setText(QString::asprintf("%0.3f", price));
    ui->doubleSpinBox_TeJia->setValue(price);
    // The chosen item's own price: nothing typed yet.
    SheZhiYouXiuGai(false);
}

bool TTeJiaPinMuGuanHu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->lineEdit_JianSuo || event->type() != QEvent::KeyPress || !m_MianBan)
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (m_MianBan->ChuLiLiuLanJian(key))
        return true;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!Glo_DangQianJiLu(m_MianBan->PinMuLieBiao()).isEmpty()) {
            m_MianBan->hide();
            ui->lineEdit_TeJiaKaiShiRiQi->setText(dm()->HuoQuFuWuQiShiJian().toString(QStringLiteral("yyyyMMdd")));
            ui->doubleSpinBox_TeJia->setFocus();
        }
        return true;
    default:
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    }
}

T3MLZhiNengJianSuoMianBan* TTeJiaPinMuGuanHu::JianSuoMianBan() const
{
    return m_MianBan;
}

void TTeJiaPinMuGuanHu::on_pushButton_TuiChu_clicked()
{
    close();
}

void TTeJiaPinMuGuanHu::on_lineEdit_JianSuo_textChanged(const QString& text)
{
    if (!m_MianBan) {
        m_MianBan = T3MLZhiNengJianSuoMianBan::FuDongYu(ui->lineEdit_JianSuo, this, false, false, false);
        connect(m_MianBan->PinMuLieBiao()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &TTeJiaPinMuGuanHu::Cao_XianShiXuanZhongPinMu);
        return;
    }
    // What was typed is a bound value, whatever it holds.
    m_MianBan->JianSuoBingXianShi(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(text), text);
}

void TTeJiaPinMuGuanHu::on_pushButton_TeJiaDengJi_clicked()
{
    if (!m_MianBan)
        return;
    dengJiBingQingKong();
}

bool TTeJiaPinMuGuanHu::dengJiBingQingKong()
{
    bool written = false;
    if (!dengJi(&written))
        return false;
    // Whatever the data module answered, the page is ready for the next item.
    ui->doubleSpinBox_TeJia->setValue(0);
    ui->lineEdit_TeJiaKaiShiRiQi->clear();
    ui->lineEdit_TeJiaJieZhiRiQi->clear();
    ui->lineEdit_BeiZhuXinXi->clear();
    ui->lineEdit_JianSuo->selectAll();
    ui->lineEdit_JianSuo->setFocus();
    SheZhiYouXiuGai(false);
    return written;
}

bool TTeJiaPinMuGuanHu::BaoCunXiuGai()
{
    if (!m_MianBan) {
        Glo_QiPaoTiShi(ui->lineEdit_JianSuo, RivaZedIre::T162_QingXianJianSuoYiGe, QiPao_XiaFang);
        return false;
    }
    return dengJiBingQingKong();
}

// The checks and the write of a registration; false when it stopped before
// the write.
bool TTeJiaPinMuGuanHu::dengJi(bool* written)
{
    const QSqlRecord row = Glo_DangQianJiLu(m_MianBan->PinMuLieBiao());
    if (row.isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_JianSuo, RivaZedIre::T162_QingXianJianSuoYiGe, QiPao_XiaFang);
        return false;
    }
    const int mlsn = row.value(QStringLiteral("MLSN")).toInt();
    const double yuanJia = row.value(QStringLiteral("DJ_SJ")).toDouble();
    double youXiao = -1.0;
    try {
        youXiao = dm()->HuoQuTeJia(mlsn);
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, error, this);
        return false;
    }
    // The special price this registration replaces, as read now (0: none):
    // one another desk registers meanwhile is not replaced unseen.
    QVariant duQu;
    {
        TDuQu q(QStringLiteral("SELECT MINGXIJILUSN FROM G_3MMX_A4B1 WHERE MLSN = :MLSN"));
        if (q.YunXing({{QStringLiteral(":MLSN"), mlsn}}))
            duQu = q.next() ? q.value(0).toInt() : 0;
        if (q.ShiBai()) {
            Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
            return false;
        }
    }
    if (Glo_BiJiaoShuZhi(youXiao, 0.0) != 2
        && !Glo_TiShi_XunWen(RivaZedIre::T168_NiTianJiaDePinMu.arg(row.value(QStringLiteral("MC")).toString()), this))
        return false;
    const double teJia = ui->doubleSpinBox_TeJia->value();
    if (Glo_BiJiaoShuZhi(teJia, 0.0) != 1) {
        Glo_QiPaoTiShi(ui->doubleSpinBox_TeJia, RivaZedIre::T164_JiaGeShuRuCuoWu, QiPao_XiaFang);
        ui->doubleSpinBox_TeJia->setFocus();
        return false;
    }
    QDateTime kaiShi;
    if (!Glo_JieXiRiQi(ui->lineEdit_TeJiaKaiShiRiQi->text(), QTime(0, 0, 0, 0), kaiShi)) {
        Glo_QiPaoTiShi(ui->lineEdit_TeJiaKaiShiRiQi, RivaZedIre::T165_RiQiShuRuCuoWu, QiPao_XiaFang);
        ui->lineEdit_TeJiaKaiShiRiQi->setFocus();
        return false;
    }
    QDateTime jieZhi;
    if (!Glo_JieXiRiQi(ui->lineEdit_TeJiaJieZhiRiQi->text(), QTime(23, 59, 59, 999), jieZhi)) {
        Glo_QiPaoTiShi(ui->lineEdit_TeJiaJieZhiRiQi, RivaZedIre::T165_RiQiShuRuCuoWu, QiPao_XiaFang);
        ui->lineEdit_TeJiaJieZhiRiQi->setFocus();
        return false;
    }
    if (jieZhi < kaiShi) {
        Glo_QiPaoTiShi(ui->lineEdit_TeJiaJieZhiRiQi, RivaZedIre::T166_ShuRuCuoWuKaiShi, QiPao_XiaFang);
        ui->lineEdit_TeJiaJieZhiRiQi->setFocus();
        return false;
    }
    if (jieZhi < dm()->HuoQuFuWuQiShiJian()) {
        Glo_QiPaoTiShi(ui->lineEdit_TeJiaJieZhiRiQi, RivaZedIre::T167_ShuRuCuoWuJieZhi, QiPao_XiaFang);
        ui->lineEdit_TeJiaJieZhiRiQi->setFocus();
        return false;
    }
    const int jiLuSN = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    const bool ok = jiLuSN > 0 && m_DengLuHuiHua
                    && dm()->DengJiTeJia(*m_DengLuHuiHua, jiLuSN, mlsn, kaiShi, jieZhi, yuanJia, teJia,
                                         ui->lineEdit_BeiZhuXinXi->text().trimmed(), duQu);
    if (written)
        *written = ok;
    if (ok) {
        Cao_ShuaXinTeJiaLieBiao();
        Glo_DingWeiHang(ui->tableView_DangQianTeJiaLieBiao, QStringLiteral("MINGXIJILUSN"), jiLuSN, true);
    } else {
        shiBai();
    }
    return true;
}

void TTeJiaPinMuGuanHu::shiBai()
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : reason, this);
}

void TTeJiaPinMuGuanHu::on_pushButton_TingZhi_clicked()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_DangQianTeJiaLieBiao);
    if (row.isEmpty())
        return;
    const QString riQi = QStringLiteral("yyyy-MM-dd");
    if (!Glo_TiShi_XunWen(RivaZedIre::T169_QueRenTingZhiZhiXing.arg(
                              row.value(QStringLiteral("MC")).toString(),
                              QString::asprintf("%0.3f", row.value(QStringLiteral("TEJIA")).toDouble()),
                              row.value(QStringLiteral("KAISHISHIJIAN")).toDateTime().toString(riQi),
                              row.value(QStringLiteral("JIEZHISHIJIAN")).toDateTime().toString(riQi)),
                          this))
        return;
    // Already stopped or replaced by another workstation: nothing to stop.
    if (!m_DengLuHuiHua || !dm()->TingZhiTeJia(*m_DengLuHuiHua, row.value(QStringLiteral("MINGXIJILUSN")).toInt()))
        shiBai();
    Cao_ShuaXinTeJiaLieBiao();
}

void TTeJiaPinMuGuanHu::on_pushButton_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_DaoChuDianZiBiao, ui->tableView_DangQianTeJiaLieBiao, this);
}

void TTeJiaPinMuGuanHu::on_pushButton_ChaXun_XuanZePinMu_clicked()
{
    // An empty holder: the picker's own title, unlocked items of every
    // category. Cancelling returns the query to all items.
    TJiLu8Lie holder;
    if (T3MLXuanZe::XuanZe3MLPinMu(this, m_DengLuHuiHua, &holder) != 0)
        SheZhiChaXunPinMu(holder[0].toInt(), holder[1].toString());
    else
        SheZhiChaXunPinMu(-1, QString());
}

void TTeJiaPinMuGuanHu::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TTeJiaPinMuGuanHu::on_pushButton_ChaXun_ZhiXing_clicked()
{
    const int mlsn = ui->lineEdit_ChaXun_ZhiDingPinMu->property(RivaZedIre::DongTaiShuXing1.constData()).toInt();
    QString sql = m_LiShiChaXun;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}};
    if (mlsn >= 1) {
        sql += QStringLiteral(" AND A.MLSN = :MLSN ");
        values.insert(QStringLiteral(":MLSN"), mlsn);
    }
    liShiChaXun(sql, values);
    ui->tableView_ChaXunJieGuo->resizeColumnsToContents();
    if (m_LiShiMoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo->selectRow(0);
        ui->tableView_ChaXunJieGuo->setFocus();
    }
}
