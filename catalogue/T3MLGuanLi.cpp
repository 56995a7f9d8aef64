#include "T3MLGuanLi.h"
#include "ui_T3MLGuanLi.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "T3MLPinMuXinXi.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_ZhengShuShuRu.h"
#include "TJinCouMoXing.h"
#include "TShuJuCuoWu.h"
#include "TShuJuDaoChu.h"
#include "TShuRu.h"

#include <QApplication>
#include <QCompleter>
#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QScreen>
#include <QSqlError>
#include <QStringList>

T3MLGuanLi* Glo_3MLGuanLi_ShiLi = nullptr;

namespace {

// The 30 columns of the list, in the order of the column setup below; the
// last, hidden, is the row's stamp, which a save of the item checks.
const char* const kLieBiaoSQL =
    "SELECT A.ISLOCKED, A.MLSN, A.LB_3MDLB, A.LBSN, A.MC, A.MC_K1, A.GG, A.DW, A.JX, A.KCSL, A.DJ_JJ, A.DJ_SJ,"
    " B.LBMC, A.SCDWDZ, A.YBLB, A.YPSFCFY, A.YPSFJY, A.YPSFJK, A.JSM, A.PZWH, A.YPSLBJ, A.MRYL, A.YPCFYF1,"
    " A.YPCFYF2, A.SHIFOUXITONGGUANLI, A.BAIFANGWEIZHI, T.TIAOXINGMA, T.SHULIANG AS SAOMASHULIANG, A.BZXX,"
    " A.R_LASTMODIFYTIME FROM G_3MMX A LEFT JOIN G_3MLB B ON B.LBSN = A.LBSN LEFT JOIN G_3MMX_A2 T ON T.MLSN = A.MLSN ";

// Longest text a name, search code or barcode can hold: a longer search
// text cannot be contained in any of them.
const int kZuiChangJianSuo = 100;

const QStringList& kuCunLeiBie()
{
    static const QStringList words{RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_CaoYao,
                                   RivaZedIre::KuCunLeiBie_ChengYao, RivaZedIre::KuCunLeiBie_WeiCai};
    return words;
}

QStringList daLeiBie()
{
    return kuCunLeiBie()
           + QStringList{RivaZedIre::XiangMuLeiBie_GuaHao, RivaZedIre::XiangMuLeiBie_ZhenLiao,
                         RivaZedIre::XiangMuLeiBie_JianYan, RivaZedIre::XiangMuLeiBie_JianCha,
                         RivaZedIre::XiangMuLeiBie_FuWu, RivaZedIre::XiangMuLeiBie_QiTa};
}

QStringList yiBaoLeiBie()
{
    return {RivaZedIre::YiBaoLeiBie_JiaLei, RivaZedIre::YiBaoLeiBie_YiLei, RivaZedIre::YiBaoLeiBie_BingLei,
            RivaZedIre::YiBaoLeiBie_DingLei, RivaZedIre::YiBaoLeiBie_QiTa};
}

// Stored words, shown in the chosen script; the word is the item's data.
void tianChongCiHui(QComboBox* box, const QStringList& words)
{
    box->setUpdatesEnabled(false);
    box->blockSignals(true);
    box->clear();
    for (const QString& word : words)
        box->addItem(RivaZedIre::XianShi(word), word);
    box->setCurrentIndex(0);
    box->blockSignals(false);
    box->setUpdatesEnabled(true);
}

void yinYing(QWidget* button)
{
    auto* shadow = new QGraphicsDropShadowEffect(button);
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(8);
    button->setGraphicsEffect(shadow);
}

int shuXing(const QWidget* w)
{
    return w->property(RivaZedIre::DongTaiShuXing1.constData()).toInt();
}

void sheShuXing(QWidget* w, const QVariant& value)
{
    w->setProperty(RivaZedIre::DongTaiShuXing1.constData(), value);
}

// The failure of a write as the operator reads it: the data module's reason
// when it has one, otherwise the general failure text.
QString shiBaiWenBen()
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    return reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : reason;
}

} // namespace

T3MLGuanLi::T3MLGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::T3MLGuanLi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    // Doses and quantities are whole numbers: a point typed is refused in words.
    for (QSpinBox* box : {ui->spinBox_ZL_MoRenYongLiang, ui->spinBox_YP_MoRenYongLiang, ui->spinBox_YP_DiLiangTiXing, ui->spinBox_YP_TiaoMaShuLiang})
        Glo_ZhengShuShuRu(box);
    ui->scrollArea_AnNiu->GenZongNeiRong();
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    ui->tabWidget_YaoPinKuoZhan->setTabText(0, tr("处方扩展1"));
    ui->tabWidget_YaoPinKuoZhan->setTabText(1, tr("条码扩展2"));
    ui->tabWidget_YaoPinKuoZhan->setTabText(2, tr("其他扩展3"));

    tianChongCiHui(ui->comboBox_ZL_DaLeiBie, daLeiBie());
    tianChongCiHui(ui->comboBox_YP_DaLeiBie, daLeiBie());
    tianChongCiHui(ui->comboBox_ZL_YiBaoLeiBie, yiBaoLeiBie());
    tianChongCiHui(ui->comboBox_YP_YiBaoLeiBie, yiBaoLeiBie());
    {
        const QSignalBlocker blocker(ui->comboBox_YP_JiXing);
        ui->comboBox_YP_JiXing->addItems({QString(), tr("饮片"), tr("软胶囊剂"), tr("硬胶囊剂"), tr("注射剂"),
                                          tr("片剂"), tr("糖浆剂"), tr("气雾剂"), tr("喷雾剂"), tr("颗粒剂"),
                                          tr("冲剂"), tr("合剂"), tr("膏药"), tr("胶剂"), tr("膜剂"), tr("锭剂"),
                                          tr("酒剂"), tr("丸剂"), tr("散剂"), tr("栓剂"), tr("酊剂"), tr("滴丸"),
                                          tr("丹剂"), tr("其他")});
        ui->comboBox_YP_JiXing->setCurrentIndex(0);
    }

    m_JiChuSQL = QLatin1String(kLieBiaoSQL);
    m_DangQianSQL = m_JiChuSQL;

    connect(this, &T3MLGuanLi::XinHao_ShuaXinXlaiLeiBie_DingWei, this, &T3MLGuanLi::Cao_ShuaXinXlaiLeiBie_DingWei,
            Qt::QueuedConnection);
    connect(ui->pushButton_YP_XiaoLeiBie_XiuGai, &QPushButton::clicked, this,
            &T3MLGuanLi::on_pushButton_ZL_XiaoLeiBie_XiuGai_clicked);
    connect(ui->pushButton_YP_XiaoLeiBie_ZengJia, &QPushButton::clicked, this,
            &T3MLGuanLi::on_pushButton_ZL_XiaoLeiBie_ZengJia_clicked);

    sheShuXing(ui->lineEdit_ZL_FeiYongMingCheng, -1);
    sheShuXing(ui->lineEdit_YP_FeiYongMingCheng, -1);

    ShuaXinLieBiao();
    // The item keeps its purchase price when such an operator saves it.
    Glo_YinCangJinJiaKongJian(m_DengLuHuiHua, {ui->label_BiaoTi_13, ui->doubleSpinBox_YP_JinHuoJia});

    for (QPushButton* button : {ui->pushButton_ZL_BaoCun, ui->pushButton_ZL_FangQiBianJi, ui->pushButton_YP_BaoCun,
                                ui->pushButton_YP_FangQiBianJi})
        yinYing(button);
    JianShiXiuGai(ui->widget_ZhenLiaoXinXi);
    JianShiXiuGai(ui->widget_YaoCaiXinXi);
    // Shut until an item is edited.
    Glo_HuaDongMianBan(ui->widget_ZhenLiaoXinXi, false, 0);
    Glo_HuaDongMianBan(ui->widget_YaoCaiXinXi, false, 0);
}

T3MLGuanLi::~T3MLGuanLi()
{
    if (Glo_3MLGuanLi_ShiLi == this)
        Glo_3MLGuanLi_ShiLi = nullptr;
    delete ui;
}

// ---- the list ----

bool T3MLGuanLi::ShuaXinLieBiao()
{
    if (m_MoXing)
        m_MoXing->clear();
    else
        m_MoXing = new TJinCouMoXing(this);
    // A failed read is no empty catalogue: it says so once the list is set up.
    const bool read = TDuQu::DuRuMoXing(m_MoXing, m_JiChuSQL);
    m_DangQianSQL = m_JiChuSQL;
    m_DangQianCanShu.clear();
    ui->tableView_3MLLieBiao->reset();
    ui->tableView_3MLLieBiao->setModel(m_MoXing);

    TBiaoGeLieShuXing box;
    box.XianShiLeiXing = 1;
    auto check = [&box](const QString& caption) {
        TBiaoGeLieShuXing c = box;
        c.BiaoTi = caption;
        return c;
    };
    auto price = [](const QString& caption) {
        TBiaoGeLieShuXing c;
        c.BiaoTi = caption;
        c.KuanDu = 100;
        c.XianShiLeiXing = 3;
        c.GeShi = QStringLiteral("%0.3f");
        return c;
    };
    auto plain = [](const QString& caption) {
        TBiaoGeLieShuXing c;
        c.BiaoTi = caption;
        return c;
    };
    auto vocab = [](const QString& caption) {
        TBiaoGeLieShuXing c;
        c.BiaoTi = caption;
        c.XianShiLeiXing = TBiaoGeLieDaiLi::CiHui;
        return c;
    };
    auto hidden = [](const QString& caption) {
        TBiaoGeLieShuXing c;
        c.BiaoTi = caption;
        c.YinCang = true;
        return c;
    };
    Glo_SheZhiBiaoGeLie(ui->tableView_3MLLieBiao,
                        {check(tr("下架")), plain(tr("目录ID")), vocab(tr("大类别")), hidden(tr("小类别ID")),
                         plain(tr("名称")), plain(tr("别名")), plain(tr("规格")), plain(tr("单位")), plain(tr("剂型")),
                         plain(tr("库存量")), price(tr("进价")), price(tr("售价")), plain(tr("小类别")),
                         plain(tr("生产单位地址")), plain(tr("医保")), check(tr("处方药")), check(tr("基药")),
                         check(tr("进口")), plain(tr("检索码")), plain(tr("批准文号")), plain(tr("报警低量")),
                         plain(tr("默认用量")), plain(tr("处方用法1")), plain(tr("处方用法2")),
                         hidden(tr("是否系统管理")), plain(tr("摆放位置")), plain(tr("条形码")),
                         plain(tr("单次扫码数量")), plain(tr("备注信息")), hidden(tr("修改时间"))});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_3MLLieBiao, {QStringLiteral("DJ_JJ")});
    // A search reloads the list: its columns follow every reload.
    Glo_LieKuanGenSui(ui->tableView_3MLLieBiao);
    if (!read)
        Glo_TiShi_ChaXunShiBai(this);

    // Producers known to the catalogue, offered while typing.
    const QList<TJiLu8Lie> rows = dm()->ChaXunDuoHangJiLu(QStringLiteral(
        "SELECT ROW_NUMBER() OVER (ORDER BY SCDWDZ) AS SHUNXUHAO, SCDWDZ FROM (SELECT DISTINCT SCDWDZ FROM G_3MMX"
        " WHERE CHAR_LENGTH(SCDWDZ) > 0) ORDER BY SCDWDZ"));
    QStringList producers;
    {
        const QSignalBlocker blocker(ui->comboBox_YP_ChanDiChangJia);
        for (const TJiLu8Lie& row : rows) {
            producers << row.Zhi[1].toString();
            ui->comboBox_YP_ChanDiChangJia->addItem(producers.last());
        }
        ui->comboBox_YP_ChanDiChangJia->setCurrentIndex(-1);
    }
    auto* completer = new QCompleter(producers, ui->comboBox_YP_ChanDiChangJia);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setMaxVisibleItems(12);
    ui->comboBox_YP_ChanDiChangJia->setCompleter(completer);

    emit XinHao_ShuaXinXlaiLeiBie_DingWei(3, -1);
    return true;
}

QString T3MLGuanLi::JianSuoYuJu(const QString& text, QVariantList* values)
{
    values->clear();
    const QString typed = text.trimmed().toUpper();
    if (typed.isEmpty())
        return QLatin1String(kLieBiaoSQL);
    if (typed.size() > kZuiChangJianSuo)
        return QLatin1String(kLieBiaoSQL) + QStringLiteral(" WHERE 1 = 0");
    const QString pattern = Glo_BaoHanMoShi(typed);
    *values << pattern << pattern << pattern;
    return QLatin1String(kLieBiaoSQL)
           + QStringLiteral(" WHERE UPPER(A.MC) LIKE CAST(? AS VARCHAR(300)) ESCAPE '\\'"
                            " OR UPPER(A.JSM) LIKE CAST(? AS VARCHAR(300)) ESCAPE '\\'"
                            " OR T.TIAOXINGMA LIKE CAST(? AS VARCHAR(300)) ESCAPE '\\'");
}

void T3MLGuanLi::on_lineEdit_JianSuo_textChanged(const QString& text)
{
    if (!m_MoXing)
        return;
    m_DangQianSQL = JianSuoYuJu(text, &m_DangQianCanShu);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    chongXinChaXun();
    QApplication::restoreOverrideCursor();
}

void T3MLGuanLi::chongXinChaXun()
{
    if (!m_MoXing)
        return;
    // A statement the database rejects leaves the list empty, without a
    // word until the text changes; the log keeps why.
    TDuQu query(m_DangQianSQL);
    query.YunXingAnWei(m_DangQianCanShu);
    query.DuRu(m_MoXing);
}

void T3MLGuanLi::chongXinChaXunDingWei(int mlsn)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    chongXinChaXun();
    if (Glo_DingWeiHang(ui->tableView_3MLLieBiao, QStringLiteral("MLSN"), mlsn, true) >= 0)
        ui->tableView_3MLLieBiao->setFocus();
    else
        ui->tableView_3MLLieBiao->clearSelection();
    QApplication::restoreOverrideCursor();
}

void T3MLGuanLi::Cao_ShuaXinXlaiLeiBie_DingWei(int shuaxinfanwei, int dingwei_lbsn)
{
    QList<QComboBox*> boxes;
    if (shuaxinfanwei == 1 || shuaxinfanwei == 3)
        boxes << ui->comboBox_ZL_XiaoLeiBie;
    if (shuaxinfanwei == 2 || shuaxinfanwei == 3)
        boxes << ui->comboBox_YP_XiaoLeiBie;
    if (boxes.isEmpty())
        return;
    QList<QVariantList> rows;
    try {
        rows = dm()->DuQu(QStringLiteral("select LBSN,LBMC,SHIFOUXITONGGUANLI from G_3MLB"));
    } catch (const TShuJuCuoWu& error) {
        // The lists stay as they were: no sub-category is taken for "none".
        Glo_TiShi_ChaXunShiBai(error, this);
        return;
    }
    for (QComboBox* box : std::as_const(boxes)) {
        box->setUpdatesEnabled(false);
        box->blockSignals(true);
        box->clear();
        box->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu), -1);
        for (const QVariantList& row : std::as_const(rows))
            box->addItem(row.value(1).toString(), row.value(0).toInt());
        box->setCurrentIndex(0);
        if (dingwei_lbsn > 0) {
            const int at = box->findData(dingwei_lbsn);
            if (at >= 0)
                box->setCurrentIndex(at);
        }
        box->blockSignals(false);
        box->setUpdatesEnabled(true);
    }
}

void T3MLGuanLi::on_pushButton_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_DaoChuDianZiBiao, ui->tableView_3MLLieBiao, this);
}

void T3MLGuanLi::on_pushButton_TuiChu_clicked()
{
    close();
}

// ---- the two panels ----

void T3MLGuanLi::mianBan(QWidget* panel, bool open, bool hadEdits)
{
    // The panel's layout sets the width it needs at the current font; the
    // maximum width moves between 0 and that.
    const int width = open ? panel->layout()->sizeHint().width() : 0;
    // Opening a panel widens the window by it where the screen has room, so
    // the list keeps its width.
    if (open && !panel->isEnabled() && !isMaximized() && !isFullScreen() && screen()) {
        const int room = screen()->availableGeometry().width() - (frameGeometry().width() - this->width());
        const int wider = qMin(this->width() + width, room);
        if (wider > this->width())
            resize(wider, height());
    }
    Glo_HuaDongMianBan(panel, open, width, this);
    panel->setEnabled(open);
    // Filled by the program or closed: nothing typed here; what was typed in
    // the other panel, still open, stays pending.
    const bool otherOpen = (panel == ui->widget_ZhenLiaoXinXi ? ui->widget_YaoCaiXinXi : ui->widget_ZhenLiaoXinXi)
                               ->isEnabled();
    SheZhiYouXiuGai(otherOpen && hadEdits);
}

bool T3MLGuanLi::xuanZeLeiBie(QComboBox* box, const QVariant& data)
{
    const int at = box->findData(data);
    if (at < 0)
        return false;
    box->setCurrentIndex(at);
    return true;
}

void T3MLGuanLi::on_pushButton_ZengJiaZhenLiao_clicked()
{
    const bool had = YouWeiBaoCunXiuGai();
    sheShuXing(ui->lineEdit_ZL_FeiYongMingCheng, -1);
    m_ZL_YuanJiLu = QSqlRecord();
    m_ZL_DuQuShiJian = QVariant();
    for (QLineEdit* field : {ui->lineEdit_ZL_FeiYongMingCheng, ui->lineEdit_ZL_GuiGe, ui->lineEdit_ZL_DanWei,
                             ui->lineEdit_ZL_JianSuoMa, ui->lineEdit_ZL_BeiZhuXinXi})
        field->clear();
    ui->doubleSpinBox_ZL_JiaGe->setValue(0);
    ui->spinBox_ZL_MoRenYongLiang->setValue(1);
    ui->checkBox_ZL_ShiFouXiaJia->setChecked(false);
    xuanZeLeiBie(ui->comboBox_ZL_DaLeiBie, RivaZedIre::XiangMuLeiBie_ZhenLiao);
    mianBan(ui->widget_ZhenLiaoXinXi, true, had);
}

void T3MLGuanLi::on_pushButton_YaoCai_clicked()
{
    const bool had = YouWeiBaoCunXiuGai();
    sheShuXing(ui->lineEdit_YP_FeiYongMingCheng, -1);
    m_YP_DuQuShiJian = QVariant();
    for (QLineEdit* field : {ui->lineEdit_YP_FeiYongMingCheng, ui->lineEdit_YP_BieMing, ui->lineEdit_YP_GuiGe,
                             ui->lineEdit_YP_DanWei, ui->lineEdit_YP_JianSuoMa, ui->lineEdit_YP_BeiZhuXinXi,
                             ui->lineEdit_YP_PiZhunWenHao, ui->lineEdit_YP_ChuFangYongFa1, ui->lineEdit_YP_ChuFangYongFa2,
                             ui->lineEdit_YP_BaiFangWeiZhi})
        field->clear();
    ui->comboBox_YP_JiXing->setCurrentText(QString());
    ui->comboBox_YP_ChanDiChangJia->setCurrentText(QString());
    ui->checkBox_YP_ShiFouXiaJia->setChecked(false);
    ui->doubleSpinBox_YP_JinHuoJia->setValue(1);
    ui->doubleSpinBox_YP_XiaoShouJia->setValue(1);
    ui->spinBox_YP_MoRenYongLiang->setValue(1);
    ui->spinBox_YP_DiLiangTiXing->setValue(0);
    ui->checkBox_YP_ShiFouChuFangYao->setChecked(true);
    ui->checkBox_YP_ShiFouJiYao->setChecked(false);
    ui->checkBox_YP_ShiFouJinKou->setChecked(false);
    ui->lineEdit_YP_TiaoXingMa->clear();
    sheShuXing(ui->lineEdit_YP_TiaoXingMa, QString());
    ui->spinBox_YP_TiaoMaShuLiang->setValue(1);
    sheShuXing(ui->spinBox_YP_TiaoMaShuLiang, 1);
    mianBan(ui->widget_YaoCaiXinXi, true, had);
}

void T3MLGuanLi::on_pushButton_XiuGai_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_3MLLieBiao);
    if (record.isEmpty())
        return;
    // Sub-category lists never read would save the item's own as none.
    if (ui->comboBox_ZL_XiaoLeiBie->count() == 0 || ui->comboBox_YP_XiaoLeiBie->count() == 0) {
        Glo_TiShi_CuoWu(tr("品目小类别没有读取成功,为避免保存时丢失,本次不能修改品目;请关闭窗口后重新打开。"), this);
        return;
    }
    const bool had = YouWeiBaoCunXiuGai();
    auto text = [&record](const char* column) { return record.value(QLatin1String(column)).toString(); };
    auto flag = [&record](const char* column) { return record.value(QLatin1String(column)).toBool(); };
    if (flag("SHIFOUXITONGGUANLI")) {
        Glo_TiShi_CuoWu(RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(text("MC")), this);
        return;
    }
    const QString category = text("LB_3MDLB").trimmed();
    const QVariant lbsn = record.value(QStringLiteral("LBSN")).isNull() ? QVariant(-1)
                                                                        : QVariant(record.value(QStringLiteral("LBSN")).toInt());
    // Empty numbers and flags read as 0 and false; a spin box shows its minimum.
    if (kuCunLeiBie().contains(category)) {
        sheShuXing(ui->lineEdit_YP_FeiYongMingCheng, record.value(QStringLiteral("MLSN")).toInt());
        m_YP_DuQuShiJian = record.value(QStringLiteral("R_LASTMODIFYTIME"));
        ui->lineEdit_YP_FeiYongMingCheng->setText(text("MC"));
        ui->lineEdit_YP_BieMing->setText(text("MC_K1"));
        ui->lineEdit_YP_GuiGe->setText(text("GG"));
        ui->lineEdit_YP_DanWei->setText(text("DW"));
        ui->lineEdit_YP_JianSuoMa->setText(text("JSM"));
        xuanZeLeiBie(ui->comboBox_YP_DaLeiBie, category);
        xuanZeLeiBie(ui->comboBox_YP_XiaoLeiBie, lbsn);
        xuanZeLeiBie(ui->comboBox_YP_YiBaoLeiBie, text("YBLB").trimmed());
        ui->checkBox_YP_ShiFouXiaJia->setChecked(flag("ISLOCKED"));
        ui->doubleSpinBox_YP_JinHuoJia->setValue(record.value(QStringLiteral("DJ_JJ")).toDouble());
        ui->doubleSpinBox_YP_XiaoShouJia->setValue(record.value(QStringLiteral("DJ_SJ")).toDouble());
        ui->spinBox_YP_MoRenYongLiang->setValue(record.value(QStringLiteral("MRYL")).toInt());
        ui->lineEdit_YP_BeiZhuXinXi->setText(text("BZXX"));
        ui->comboBox_YP_JiXing->setCurrentText(text("JX"));
        ui->spinBox_YP_DiLiangTiXing->setValue(record.value(QStringLiteral("YPSLBJ")).toInt());
        ui->lineEdit_YP_ChuFangYongFa1->setText(text("YPCFYF1"));
        ui->lineEdit_YP_ChuFangYongFa2->setText(text("YPCFYF2"));
        ui->comboBox_YP_ChanDiChangJia->setCurrentText(text("SCDWDZ"));
        ui->lineEdit_YP_PiZhunWenHao->setText(text("PZWH"));
        ui->checkBox_YP_ShiFouChuFangYao->setChecked(flag("YPSFCFY"));
        ui->checkBox_YP_ShiFouJiYao->setChecked(flag("YPSFJY"));
        ui->checkBox_YP_ShiFouJinKou->setChecked(flag("YPSFJK"));
        ui->lineEdit_YP_BaiFangWeiZhi->setText(text("BAIFANGWEIZHI"));
        const QString barcode = text("TIAOXINGMA").trimmed();
        ui->lineEdit_YP_TiaoXingMa->setText(barcode);
        sheShuXing(ui->lineEdit_YP_TiaoXingMa, barcode);
        const int perScan = record.value(QStringLiteral("SAOMASHULIANG")).toInt();
        ui->spinBox_YP_TiaoMaShuLiang->setValue(perScan);
        sheShuXing(ui->spinBox_YP_TiaoMaShuLiang, perScan);
        mianBan(ui->widget_YaoCaiXinXi, true, had);
        return;
    }
    sheShuXing(ui->lineEdit_ZL_FeiYongMingCheng, record.value(QStringLiteral("MLSN")).toInt());
    m_ZL_YuanJiLu = record;
    m_ZL_DuQuShiJian = record.value(QStringLiteral("R_LASTMODIFYTIME"));
    ui->lineEdit_ZL_FeiYongMingCheng->setText(text("MC"));
    ui->lineEdit_ZL_GuiGe->setText(text("GG"));
    ui->lineEdit_ZL_DanWei->setText(text("DW"));
    ui->lineEdit_ZL_JianSuoMa->setText(text("JSM"));
    xuanZeLeiBie(ui->comboBox_ZL_DaLeiBie, category);
    xuanZeLeiBie(ui->comboBox_ZL_XiaoLeiBie, lbsn);
    xuanZeLeiBie(ui->comboBox_ZL_YiBaoLeiBie, text("YBLB").trimmed());
    ui->checkBox_ZL_ShiFouXiaJia->setChecked(flag("ISLOCKED"));
    ui->doubleSpinBox_ZL_JiaGe->setValue(record.value(QStringLiteral("DJ_SJ")).toDouble());
    ui->spinBox_ZL_MoRenYongLiang->setValue(record.value(QStringLiteral("MRYL")).toInt());
    ui->lineEdit_ZL_BeiZhuXinXi->setText(text("BZXX"));
    mianBan(ui->widget_ZhenLiaoXinXi, true, had);
}

void T3MLGuanLi::on_pushButton_ZL_FangQiBianJi_clicked()
{
    mianBan(ui->widget_ZhenLiaoXinXi, false, true);
}

void T3MLGuanLi::on_pushButton_YP_FangQiBianJi_clicked()
{
    mianBan(ui->widget_YaoCaiXinXi, false, true);
}

void T3MLGuanLi::on_lineEdit_ZL_FeiYongMingCheng_textEdited(const QString& text)
{
    ui->lineEdit_ZL_JianSuoMa->setText(Glo_PinYinJianSuoMa(text));
}

void T3MLGuanLi::on_lineEdit_YP_FeiYongMingCheng_textEdited(const QString& text)
{
    ui->lineEdit_YP_JianSuoMa->setText(Glo_PinYinJianSuoMa(text));
}

bool T3MLGuanLi::baoCunPinMu(T3MLPinMuXinXi& item, QLineEdit* nameField, QVariant& duQuShiJian)
{
    if (item.MLSN <= 0) {
        item.MLSN = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_3MMXSN")));
        if (item.MLSN <= 0) {
            Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai, this);
            return false;
        }
    }
    // The item as the panel was filled: changed at another workstation
    // since, the save is refused with the reason and nothing is overwritten.
    item.R_LASTMODIFYTIME = duQuShiJian;
    QVariant saved;
    if (!dm()->BaoCun3MLPinMu(*m_DengLuHuiHua, item, &saved)) {
        Glo_TiShi_CuoWu(shiBaiWenBen(), this);
        return false;
    }
    // From here on the panel edits the stored item, also if a later step fails.
    sheShuXing(nameField, item.MLSN);
    duQuShiJian = saved;
    return true;
}

void T3MLGuanLi::on_pushButton_ZL_BaoCun_clicked()
{
    if (ui->lineEdit_ZL_FeiYongMingCheng->text().trimmed().isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_ZL_FeiYongMingCheng, RivaZedIre::T086_BiXuShuXiangMuMing, QiPao_YouCe);
        return;
    }
    if (ui->lineEdit_ZL_DanWei->text().trimmed().isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_ZL_DanWei, RivaZedIre::T087_BiXuShuXiangMuDan, QiPao_YouCe);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T088_BaoCunXiangMuMa, this))
        return;

    T3MLPinMuXinXi item;
    item.MLSN = shuXing(ui->lineEdit_ZL_FeiYongMingCheng);
    item.LB_3MDLB = ui->comboBox_ZL_DaLeiBie->currentData().toString();
    item.LBSN = ui->comboBox_ZL_XiaoLeiBie->currentIndex() >= 0 ? ui->comboBox_ZL_XiaoLeiBie->currentData().toInt() : -1;
    item.MC = ui->lineEdit_ZL_FeiYongMingCheng->text().trimmed();
    item.GG = ui->lineEdit_ZL_GuiGe->text().trimmed();
    item.DW = ui->lineEdit_ZL_DanWei->text().trimmed();
    item.DJ_SJ = ui->doubleSpinBox_ZL_JiaGe->value();
    item.YBLB = ui->comboBox_ZL_YiBaoLeiBie->currentData().toString();
    item.JSM = ui->lineEdit_ZL_JianSuoMa->text().toUpper();
    item.BZXX = ui->lineEdit_ZL_BeiZhuXinXi->text().trimmed();
    item.ISLOCKED = ui->checkBox_ZL_ShiFouXiaJia->isChecked();
    item.MRYL = ui->spinBox_ZL_MoRenYongLiang->value();
    // The panel has no drug fields: an item opened here keeps what it had
    // (a drug kept under a charge-only category loses nothing); a new one
    // starts neutral.
    const QSqlRecord& old = m_ZL_YuanJiLu;
    if (item.MLSN > 0 && !old.isEmpty() && old.value(QStringLiteral("MLSN")).toInt() == item.MLSN) {
        auto text = [&old](const char* column) { return old.value(QLatin1String(column)).toString(); };
        item.MC_K1 = text("MC_K1");
        item.DJ_JJ = old.value(QStringLiteral("DJ_JJ")).toDouble();
        item.SCDWDZ = text("SCDWDZ");
        item.PZWH = text("PZWH");
        item.YPCFYF1 = text("YPCFYF1");
        item.YPCFYF2 = text("YPCFYF2");
        item.YPSLBJ = old.value(QStringLiteral("YPSLBJ")).toInt();
        item.YPSFCFY = old.value(QStringLiteral("YPSFCFY")).toBool();
        item.YPSFJY = old.value(QStringLiteral("YPSFJY")).toBool();
        item.YPSFJK = old.value(QStringLiteral("YPSFJK")).toBool();
        item.JX = text("JX");
        item.BAIFANGWEIZHI = text("BAIFANGWEIZHI");
    }
    if (!baoCunPinMu(item, ui->lineEdit_ZL_FeiYongMingCheng, m_ZL_DuQuShiJian))
        return;
    sheShuXing(ui->lineEdit_ZL_FeiYongMingCheng, -1);
    m_ZL_YuanJiLu = QSqlRecord();
    m_ZL_DuQuShiJian = QVariant();
    mianBan(ui->widget_ZhenLiaoXinXi, false, true);
    chongXinChaXunDingWei(item.MLSN);
}

void T3MLGuanLi::on_pushButton_YP_BaoCun_clicked()
{
    if (ui->lineEdit_YP_FeiYongMingCheng->text().trimmed().isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_YP_FeiYongMingCheng, RivaZedIre::T089_BiXuShuRuPinMu, QiPao_ZuoCe);
        return;
    }
    if (ui->lineEdit_YP_DanWei->text().trimmed().isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_YP_DanWei, RivaZedIre::T090_BiXuShuRuPinMu, QiPao_ZuoCe);
        return;
    }
    const QString barcode = ui->lineEdit_YP_TiaoXingMa->text().trimmed();
    const int perScan = ui->spinBox_YP_TiaoMaShuLiang->value();
    if (!barcode.isEmpty() && perScan < 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T489_XiangMuXuYaoLuRu, this);
        return;
    }
    // The data module keeps no barcode shorter than 2 characters: say so
    // before anything is written.
    if (barcode.size() == 1) {
        Glo_TiShi_CuoWu(tr("条形码至少要有2个字符,请重新输入或清空条形码"), this);
        return;
    }
    const int mlsn = shuXing(ui->lineEdit_YP_FeiYongMingCheng);
    if (!barcode.isEmpty()) {
        QSqlRecord other;
        if (!duQu(QStringLiteral("SELECT FIRST 1 A.MC, A.GG, A.DW, A.JX, A.SCDWDZ, T.TIAOXINGMA FROM G_3MMX A"
                                 " JOIN G_3MMX_A2 T ON T.MLSN = A.MLSN WHERE A.ISLOCKED IS NOT TRUE"
                                 " AND T.TIAOXINGMA = CAST(? AS VARCHAR(100)) AND T.MLSN <> ?"),
                  {barcode, mlsn > 0 ? mlsn : -1}, &other))
            return;
        // A shared barcode is allowed: the operator is told and goes on.
        if (!other.isEmpty()) {
            auto v = [&other](int i) { return other.value(i).toString(); };
            Glo_TiShi_XinXi(RivaZedIre::T490_ShuRuDeTiaoMaYou.arg(v(0), v(2), v(3), v(1), v(4), v(5)), this);
        }
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T091_BaoCunXiangMuMa, this))
        return;

    T3MLPinMuXinXi item;
    item.MLSN = mlsn;
    item.LB_3MDLB = ui->comboBox_YP_DaLeiBie->currentData().toString();
    item.LBSN = ui->comboBox_YP_XiaoLeiBie->currentIndex() >= 0 ? ui->comboBox_YP_XiaoLeiBie->currentData().toInt() : -1;
    item.MC = ui->lineEdit_YP_FeiYongMingCheng->text().trimmed();
    item.MC_K1 = ui->lineEdit_YP_BieMing->text().trimmed();
    item.GG = ui->lineEdit_YP_GuiGe->text().trimmed();
    item.DW = ui->lineEdit_YP_DanWei->text().trimmed();
    item.DJ_JJ = ui->doubleSpinBox_YP_JinHuoJia->value();
    item.DJ_SJ = ui->doubleSpinBox_YP_XiaoShouJia->value();
    item.YBLB = ui->comboBox_YP_YiBaoLeiBie->currentData().toString();
    item.JSM = ui->lineEdit_YP_JianSuoMa->text().trimmed().toUpper();
    item.SCDWDZ = ui->comboBox_YP_ChanDiChangJia->currentText();
    item.PZWH = ui->lineEdit_YP_PiZhunWenHao->text().trimmed();
    item.YPCFYF1 = ui->lineEdit_YP_ChuFangYongFa1->text().trimmed();
    item.YPCFYF2 = ui->lineEdit_YP_ChuFangYongFa2->text().trimmed();
    item.YPSLBJ = ui->spinBox_YP_DiLiangTiXing->value();
    item.BZXX = ui->lineEdit_YP_BeiZhuXinXi->text().trimmed();
    item.ISLOCKED = ui->checkBox_YP_ShiFouXiaJia->isChecked();
    item.YPSFCFY = ui->checkBox_YP_ShiFouChuFangYao->isChecked();
    item.YPSFJY = ui->checkBox_YP_ShiFouJiYao->isChecked();
    item.JX = ui->comboBox_YP_JiXing->currentText();
    item.BAIFANGWEIZHI = ui->lineEdit_YP_BaiFangWeiZhi->text().trimmed();
    item.MRYL = ui->spinBox_YP_MoRenYongLiang->value();
    item.YPSFJK = ui->checkBox_YP_ShiFouJinKou->isChecked();
    if (!baoCunPinMu(item, ui->lineEdit_YP_FeiYongMingCheng, m_YP_DuQuShiJian))
        return;

    const QString before = ui->lineEdit_YP_TiaoXingMa->property(RivaZedIre::DongTaiShuXing1.constData()).toString();
    bool barcodeSaved = true;
    if (barcode == before) {
        if (!barcode.isEmpty() && perScan != shuXing(ui->spinBox_YP_TiaoMaShuLiang))
            barcodeSaved = dm()->BaoCun3MLTiaoXingMa(*m_DengLuHuiHua, item.MLSN, perScan, barcode);
    } else if (!barcode.isEmpty()) {
        barcodeSaved = dm()->BaoCun3MLTiaoXingMa(*m_DengLuHuiHua, item.MLSN, perScan, barcode);
    } else {
        barcodeSaved = dm()->ShanChu3MLTiaoXingMa(*m_DengLuHuiHua, item.MLSN);
    }
    if (!barcodeSaved) {
        // The item is saved; the panel stays open on it with the barcode to try again.
        Glo_TiShi_CuoWu(shiBaiWenBen(), this);
        chongXinChaXunDingWei(item.MLSN);
        return;
    }
    sheShuXing(ui->lineEdit_YP_TiaoXingMa, barcode);
    sheShuXing(ui->spinBox_YP_TiaoMaShuLiang, barcode.isEmpty() ? 0 : perScan);
    sheShuXing(ui->lineEdit_YP_FeiYongMingCheng, -1);
    mianBan(ui->widget_YaoCaiXinXi, false, true);
    chongXinChaXunDingWei(item.MLSN);
}

bool T3MLGuanLi::BaoCunXiuGai()
{
    if (ui->widget_ZhenLiaoXinXi->isEnabled())
        on_pushButton_ZL_BaoCun_clicked();
    if (ui->widget_YaoCaiXinXi->isEnabled())
        on_pushButton_YP_BaoCun_clicked();
    return !ui->widget_ZhenLiaoXinXi->isEnabled() && !ui->widget_YaoCaiXinXi->isEnabled();
}

// ---- sub-categories ----

bool T3MLGuanLi::duQu(const QString& sql, const QVariantList& values, QSqlRecord* first)
{
    TDuQu query(sql);
    query.YunXingAnWei(values);
    *first = query.next() ? query.record() : QSqlRecord();
    query.finish();
    if (!query.ShiBai())
        return true;
    Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
    return false;
}

QString T3MLGuanLi::changDuYuanYin(const QString& table, const QString& column, const QString& text) const
{
    const int limit = dm()->LieChangDu(table, column);
    if (limit > 0 && text.toUcs4().size() > limit)
        return tr("名称最多只能填写%1个字,请缩短后再输入").arg(limit);
    return QString();
}

void T3MLGuanLi::on_pushButton_ZL_XiaoLeiBie_ZengJia_clicked()
{
    if (!dm()->ShiFouYiLianJie())
        return;
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T082_ShuRuXinDeXiaoLei, &answer, this))
        return;
    const QString name = answer.toString().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T085_ShuRuDeXiaoLeiBie, this);
        return;
    }
    const QString tooLong = changDuYuanYin(QStringLiteral("G_3MLB"), QStringLiteral("LBMC"), name);
    if (!tooLong.isEmpty()) {
        Glo_TiShi_CuoWu(tooLong, this);
        return;
    }
    QSqlRecord count;
    if (!duQu(QStringLiteral("SELECT COUNT(*) FROM G_3MLB WHERE TRIM(LBMC) = CAST(? AS VARCHAR(50))"), {name}, &count))
        return;
    if (count.value(0).toInt() > 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T084_ShuRuDeXiaoLeiBie, this);
        return;
    }
    const int lbsn = dm()->ZengJia3MLLeiBie(*m_DengLuHuiHua, name, false);
    if (lbsn > 0)
        emit XinHao_ShuaXinXlaiLeiBie_DingWei(3, lbsn);
    else
        Glo_TiShi_CuoWu(shiBaiWenBen(), this);
}

void T3MLGuanLi::on_pushButton_ZL_XiaoLeiBie_XiuGai_clicked()
{
    QComboBox* box = sender() && sender()->objectName() != QLatin1String("pushButton_ZL_XiaoLeiBie_XiuGai")
                         ? ui->comboBox_YP_XiaoLeiBie
                         : ui->comboBox_ZL_XiaoLeiBie;
    if (box->count() < 1 || box->currentIndex() < 0 || box->currentData().toInt() == -1)
        return;
    const int lbsn = box->currentData().toInt();
    if (!dm()->ShiFouYiLianJie())
        return;
    // The category as stored now: its name is offered, and the rename is
    // written only while the row still carries the stamp read with it.
    QSqlRecord builtIn;
    if (!duQu(QStringLiteral("SELECT SHIFOUXITONGGUANLI, R_LASTMODIFYTIME, LBMC FROM G_3MLB WHERE LBSN = ?"), {lbsn},
              &builtIn))
        return;
    const QString oldName =
        builtIn.contains(QStringLiteral("LBMC")) ? builtIn.value(2).toString().trimmed() : box->currentText();
    if (builtIn.value(0).toBool()) {
        Glo_TiShi_CuoWu(RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(oldName), this);
        return;
    }
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, oldName, QVariant(), RivaZedIre::T083_ShuRuXiuGaiHouDe, &answer, this))
        return;
    const QString name = answer.toString().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T085_ShuRuDeXiaoLeiBie, this);
        return;
    }
    const QString tooLong = changDuYuanYin(QStringLiteral("G_3MLB"), QStringLiteral("LBMC"), name);
    if (!tooLong.isEmpty()) {
        Glo_TiShi_CuoWu(tooLong, this);
        return;
    }
    QSqlRecord count;
    if (!duQu(QStringLiteral("SELECT COUNT(*) FROM G_3MLB WHERE TRIM(LBMC) = CAST(? AS VARCHAR(50)) AND LBSN <> ?"),
              {name, lbsn}, &count))
        return;
    if (count.value(0).toInt() >= 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T084_ShuRuDeXiaoLeiBie, this);
        return;
    }
    if (dm()->XiuGai3MLLeiBie(*m_DengLuHuiHua, lbsn, name, false, builtIn.value(1)))
        emit XinHao_ShuaXinXlaiLeiBie_DingWei(3, lbsn);
    else
        Glo_TiShi_CuoWu(shiBaiWenBen(), this);
}

// ---- deletion ----

void T3MLGuanLi::on_pushButton_ShanChu_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_3MLLieBiao);
    if (record.isEmpty())
        return;
    auto text = [&record](const char* column) { return record.value(QLatin1String(column)).toString(); };
    if (record.value(QStringLiteral("SHIFOUXITONGGUANLI")).toBool()) {
        Glo_TiShi_CuoWu(RivaZedIre::T011_ShiXiTongNeiZhiGuan.arg(text("MC")), this);
        return;
    }
    if (!Glo_TiShi_XunWen(RivaZedIre::T092_QueRenShanChuXiangMu.arg(text("MLSN"), text("MC"), text("DW"), text("GG"),
                                                                   text("SCDWDZ")),
                          this))
        return;
    if (!dm()->ShanChu3MLPinMu(*m_DengLuHuiHua, record.value(QStringLiteral("MLSN")).toInt())) {
        Glo_TiShi_CuoWu(shiBaiWenBen(), this);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    chongXinChaXun();
    ui->tableView_3MLLieBiao->setFocus();
    QApplication::restoreOverrideCursor();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}
