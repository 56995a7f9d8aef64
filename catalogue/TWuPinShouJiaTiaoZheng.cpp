#include "TWuPinShouJiaTiaoZheng.h"
#include "ui_TWuPinShouJiaTiaoZheng.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TJinCouMoXing.h"
#include "TMemTable.h"
#include "TTiaoJiaMingXi.h"

#include <QCloseEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMenu>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

TWuPinShouJiaTiaoZheng* Glo_WuPinShouJiaTiaoZheng_ShiLi = nullptr;

namespace {

const char* const kPiCiBiao =
    "CREATE TABLE MEM_TB (MINGXIJILUSN INTEGER PRIMARY KEY, LB_3MDLB varchar (50) not null,"
    " MLSN INTEGER not null, MC varchar (100) not null, GG varchar (50), DW varchar (50),"
    " DJ1 decimal (9, 3), DJ2 decimal (9, 3), BZXX varchar (100))";

const char* const kLieBiaoChaXun = "select LB_3MDLB, MLSN, MC, GG, DW, DJ1, DJ2, BZXX,MINGXIJILUSN  from MEM_TB";

} // namespace

TWuPinShouJiaTiaoZheng::TWuPinShouJiaTiaoZheng(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWuPinShouJiaTiaoZheng)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_LieBiaoChaXun(QLatin1String(kLieBiaoChaXun))
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    m_PiCi = new TMemTable(QLatin1String(kPiCiBiao), QStringLiteral("MEM_TB"), this);
    m_PiCi->DaKai();

    m_LieBiaoMoXing = new TJinCouMoXing(this);
    m_PiCi->DuRuMoXing(m_LieBiaoMoXing, m_LieBiaoChaXun);
    ui->tableView_TiaoJiaLieBiao->reset();
    ui->tableView_TiaoJiaLieBiao->setModel(m_LieBiaoMoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_TiaoJiaLieBiao, {{tr("大类别"), 0, false, TBiaoGeLieDaiLi::CiHui, {}},
                                                       {tr("目录ID"), 0, false, 0, {}},
                                                       {tr("名称"), 0, false, 0, {}},
                                                       {tr("规格"), 0, false, 0, {}},
                                                       {tr("单位"), 0, false, 0, {}},
                                                       {tr("原价"), 0, false, 3, QStringLiteral("%0.3f")},
                                                       {tr("调整后价格"), 0, false, 3, QStringLiteral("%0.3f")},
                                                       {tr("项目备注"), 0, false, 0, {}},
                                                       {QStringLiteral("MINGXIJILUSN"), 0, true, 0, {}}});
    ui->tableView_TiaoJiaLieBiao->resizeColumnsToContents();

    Glo_FuJiaHuiCheTiaoZhuan({ui->doubleSpinBox_DJ2, ui->lineEdit_XiangMuBeiZhuXinXi}, ui->pushButton_TiaoJiaDengJi,
                             this);
    ui->lineEdit_JianSuo->setFocus(Qt::ActiveWindowFocusReason);
    ui->lineEdit_JianSuo->installEventFilter(this);
}

TWuPinShouJiaTiaoZheng::~TWuPinShouJiaTiaoZheng()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    ui->tableView_TiaoJiaLieBiao->setModel(nullptr);
    delete m_LieBiaoMoXing;
    delete ui;
    delete m_PiCi;
    if (Glo_WuPinShouJiaTiaoZheng_ShiLi == this)
        Glo_WuPinShouJiaTiaoZheng_ShiLi = nullptr;
}

void TWuPinShouJiaTiaoZheng::shuaXinLieBiao()
{
    m_PiCi->DuRuMoXing(m_LieBiaoMoXing, m_LieBiaoChaXun + QStringLiteral(" ORDER BY MINGXIJILUSN ASC "));
    ui->tableView_TiaoJiaLieBiao->resizeColumnsToContents();
}

bool TWuPinShouJiaTiaoZheng::eventFilter(QObject* watched, QEvent* event)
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
            ui->doubleSpinBox_DJ2->setFocus(Qt::OtherFocusReason);
        }
        return true;
    default:
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    }
}

void TWuPinShouJiaTiaoZheng::closeEvent(QCloseEvent* event)
{
    // Lines of a document not saved yet are the edit the question is about.
    SheZhiYouXiuGai(!yiCunPan() && m_PiCi->JiLuShu() > 0);
    if (YouWeiBaoCunXiuGai())
        Glo_ZhuangTaiLanXiaoXi(RivaZedIre::T229_YouZiLiaoShangWeiCun, 5000);
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool TWuPinShouJiaTiaoZheng::BaoCunXiuGai()
{
    on_pushButton_CunPan_clicked();
    SheZhiYouXiuGai(!yiCunPan());
    return yiCunPan();
}

T3MLZhiNengJianSuoMianBan* TWuPinShouJiaTiaoZheng::JianSuoMianBan() const
{
    return m_MianBan;
}

void TWuPinShouJiaTiaoZheng::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWuPinShouJiaTiaoZheng::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    if (!m_MianBan) {
        m_MianBan = T3MLZhiNengJianSuoMianBan::FuDongYu(ui->lineEdit_JianSuo, this, false, false, false);
        connect(m_MianBan->PinMuLieBiao()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &TWuPinShouJiaTiaoZheng::Cao_XianShiXuanZhongPinMu);
        return;
    }
    // What was typed is a bound value, whatever it holds.
    m_MianBan->JianSuoBingXianShi(T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(text), text);
}

void TWuPinShouJiaTiaoZheng::Cao_XianShiXuanZhongPinMu()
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
    ui->lineEdit_DJ1->setText(QString::asprintf("%0.3f", price));
    ui->doubleSpinBox_DJ2->setValue(price);
}

void TWuPinShouJiaTiaoZheng::on_pushButton_TiaoJiaDengJi_clicked()
{
    if (!m_MianBan)
        return;
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_CunPan, RivaZedIre::T227_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    const QSqlRecord row = Glo_DangQianJiLu(m_MianBan->PinMuLieBiao());
    if (row.isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_JianSuo, RivaZedIre::T222_QingXianJianSuoYiGe, QiPao_XiaFang);
        return;
    }
    const int mlsn = row.value(QStringLiteral("MLSN")).toInt();
    if (m_PiCi->ShouZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM MEM_TB WHERE MLSN = %1").arg(mlsn)).toInt() > 0) {
        Glo_QiPaoTiShi(ui->lineEdit_MC, RivaZedIre::T223_NiXuanZeDeDiaoJia.arg(row.value(QStringLiteral("MC")).toString()),
                       QiPao_XiaFang);
        return;
    }
    const double before = row.value(QStringLiteral("DJ_SJ")).toDouble();
    if (Glo_ShuZhiXiangDeng(ui->doubleSpinBox_DJ2->value(), before)) {
        Glo_QiPaoTiShi(ui->doubleSpinBox_DJ2, RivaZedIre::T224_NiXuanZeDeDiaoJia, QiPao_XiaFang);
        ui->doubleSpinBox_DJ2->setFocus();
        return;
    }
    const int line = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    QSqlQuery* q = m_PiCi->ChaXun;
    q->prepare(QStringLiteral("insert into MEM_TB (MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, DJ1, DJ2, BZXX)"
                              " values (:MINGXIJILUSN, :LB_3MDLB, :MLSN, :MC, :GG, :DW, :DJ1, :DJ2, :BZXX)"));
    q->bindValue(QStringLiteral(":MINGXIJILUSN"), line);
    for (const char* column : {"LB_3MDLB", "MLSN", "MC", "GG", "DW"})
        q->bindValue(QStringLiteral(":") + QLatin1String(column), row.value(QLatin1String(column)));
    q->bindValue(QStringLiteral(":DJ1"), before);
    q->bindValue(QStringLiteral(":DJ2"), ui->doubleSpinBox_DJ2->value());
    q->bindValue(QStringLiteral(":BZXX"), ui->lineEdit_XiangMuBeiZhuXinXi->text());
    q->exec();
    q->clear();
    shuaXinLieBiao();

    ui->doubleSpinBox_DJ2->setValue(0);
    ui->lineEdit_XiangMuBeiZhuXinXi->clear();
    ui->lineEdit_JianSuo->selectAll();
    ui->lineEdit_JianSuo->setFocus(Qt::OtherFocusReason);
}

void TWuPinShouJiaTiaoZheng::on_pushButton_TiChuPinMu_clicked()
{
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_CunPan, RivaZedIre::T227_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_TiaoJiaLieBiao);
    if (row.isEmpty())
        return;
    QStringList values;
    for (const char* column : {"MC", "GG", "DW", "DJ1", "DJ2"})
        values << row.value(QLatin1String(column)).toString();
    if (!Glo_TiShi_XunWen(RivaZedIre::T228_QueRenTiChuGaiDiao.arg(values[0], values[1], values[2], values[3], values[4]),
                          this))
        return;
    m_PiCi->ZhiXing(QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUSN = %1")
                        .arg(row.value(QStringLiteral("MINGXIJILUSN")).toInt()));
    shuaXinLieBiao();
}

void TWuPinShouJiaTiaoZheng::on_pushButton_CunPan_clicked()
{
    if (yiCunPan()) {
        Glo_QiPaoTiShi(ui->pushButton_CunPan, RivaZedIre::T226_BenDanYiJingCunPan, QiPao_XiaFang);
        return;
    }
    const int rows = m_PiCi->JiLuShu();
    if (rows <= 0)
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T225_QueRenCunPanMaBen.arg(rows), this))
        return;
    m_CunPanDanJuHao = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));

    QList<TTiaoJiaMingXi> lines;
    QSqlQuery q(m_PiCi->ShuJuKu());
    q.setForwardOnly(true);
    if (q.exec(m_LieBiaoChaXun + QStringLiteral(" ORDER BY MINGXIJILUSN ASC "))) {
        while (q.next()) {
            TTiaoJiaMingXi line;
            line.MINGXIJILUSN = q.value(QStringLiteral("MINGXIJILUSN")).toInt();
            line.MLSN = q.value(QStringLiteral("MLSN")).toInt();
            line.MC = q.value(QStringLiteral("MC")).toString();
            line.GG = q.value(QStringLiteral("GG")).toString();
            line.DW = q.value(QStringLiteral("DW")).toString();
            line.DJ1 = q.value(QStringLiteral("DJ1")).toDouble();
            line.DJ2 = q.value(QStringLiteral("DJ2")).toDouble();
            line.BZXX = q.value(QStringLiteral("BZXX")).toString();
            lines << line;
        }
    }
    q.finish();
    // A batch read only in part is not saved.
    const bool ok = m_CunPanDanJuHao > 0 && m_DengLuHuiHua && lines.size() == rows
                    && dm()->BaoCunTiaoJiaDan(true, *m_DengLuHuiHua, m_CunPanDanJuHao,
                                              ui->lineEdit_DanJuBeiZhuXinXi->text().trimmed(), lines);
    if (ok) {
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
        ui->lineEdit_DanJuBeiZhuXinXi->setEnabled(false);
        return;
    }
    m_CunPanDanJuHao = -1;
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : reason, this);
}

void TWuPinShouJiaTiaoZheng::on_pushButton_DaYin_clicked()
{
    QMenu menu(this);
    menu.addAction(ui->action_DaYinTiaoJiaDan);
    menu.addSeparator();
    menu.addAction(ui->action_SheJiTiaoJiaDanDaYinMuBan);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_DaYin));
}

void TWuPinShouJiaTiaoZheng::on_action_DaYinTiaoJiaDan_triggered()
{
    if (!yiCunPan()) {
        Glo_TiShi_CuoWu(RivaZedIre::T230_ZheGeDiaoJiaDanShang, this);
        return;
    }
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan, m_CunPanDanJuHao, m_DengLuHuiHua, this);
}

void TWuPinShouJiaTiaoZheng::on_action_SheJiTiaoJiaDanDaYinMuBan_triggered()
{
    TFrame_PRN::SheJiDanJuMuBan(RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan, m_DengLuHuiHua, this);
}
