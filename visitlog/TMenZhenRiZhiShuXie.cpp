#include "TMenZhenRiZhiShuXie.h"
#include "TDuQu.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "ui_TMenZhenRiZhiShuXie.h"

#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN_YiZhu.h"
#include "RiZhiXuanZeQi.h"
#include "TFrame_PRN.h"
#include "TLiuLanJiWangJiuZhen.h"
#include "TLieWeiZhi.h"
#include "TMenZhenRiZhiJiLu.h"
#include "TMenZhenRiZhiMuBan.h"
#include "TMenZhenRiZhiMuBanGuanHu.h"
#include "TMenZhenRiZhiMuBanXuanZe.h"
#include "TShuRu.h"
#include "TTuPianChaKan.h"
#include "TYiZhuXuanZe.h"
#include "YuSheCaiDan.h"

#include <QAction>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QShowEvent>
#include <QTextEdit>
#include <QTextDocument>
#include <QMenu>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// A vital sign's box: -1 for an empty box; false when the text is not a number.
bool shuXieTiZheng(const QLineEdit* box, double* value)
{
    const QString text = box->text().trimmed();
    if (text.isEmpty()) {
        *value = -1.0;
        return true;
    }
    // Read as a double: a float widened would store 5.6 as 5.5999999.
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    *value = ok ? parsed : -1.0;
    return ok;
}

// A stored vital sign, shown only when above 0.
void shuXieXianShiTiZheng(QLineEdit* box, const QVariant& stored, const char* format)
{
    const float value = stored.isNull() ? -1.0f : stored.toFloat();
    if (Glo_BiJiaoShuZhi(value, 0.0f) == 1)
        box->setText(QString::asprintf(format, static_cast<double>(value)));
    else
        box->clear();
}

// A section row as high as its text, at least 60 and what its buttons need
// at a large font.
void shuXieHangGao(QTextEdit* box)
{
    QWidget* hang = box->parentWidget();
    if (!hang)
        return;
    const int gaoDu = static_cast<int>(box->document()->size().height());
    const int anNiu = hang->layout() ? hang->layout()->minimumSize().height() : 0;
    hang->setFixedHeight(std::max({60, gaoDu, anNiu}));
}

} // namespace

TMenZhenRiZhiShuXie::TMenZhenRiZhiShuXie(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen,
                                         const int& menZhenJiLuSN, const bool& zhongYi, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TMenZhenRiZhiShuXie)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_BingRen(bingRen)
    , m_ZhongYi(zhongYi)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this);

    const QString biaoTi = m_ZhongYi ? RivaZedIre::T281_ZhongYiMenZhenRiZhi : RivaZedIre::T282_XiYiMenZhenRiZhi;
    const QString xingMing = m_BingRen.AAC003.toString();
    const QString xingBie = m_BingRen.XB.toString();
    const QString nianLing = Glo_NianLingWenBen(m_BingRen.CSRQ);
    const QString diZhi = m_BingRen.LXDZ_TXDZ.toString();
    setWindowTitle(biaoTi + QStringLiteral("  ") + xingMing + QLatin1Char('(') + xingBie + QStringLiteral(")  ")
                   + nianLing + QStringLiteral("  ") + diZhi);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, biaoTi);
    ui->label_XingMing->setText(xingMing);
    ui->label_XingBie->setText(xingBie);
    ui->label_NianLing->setText(nianLing);
    ui->label_DiZhi->setText(diZhi);
    ui->label_JiWangBingShi->setText(m_BingRen.PastIllness.toString());
    ui->label_GuoMinShi->setText(m_BingRen.AllergyDrug.toString());

    for (QComboBox* box : {ui->comboBox_MenZhenLeiXing, ui->comboBox_ChuZhenFuZhen}) {
        box->setUpdatesEnabled(false);
        box->blockSignals(true);
        box->clear();
    }
    // Stored words, shown in the interface's script; each item's data is the word.
    const QList<QPair<QComboBox*, QStringList>> ciHui{
        {ui->comboBox_MenZhenLeiXing,
         {RivaZedIre::MenZhenLeiXing_PuTongMenZhen, RivaZedIre::MenZhenLeiXing_FaReMenZhen,
          RivaZedIre::MenZhenLeiXing_FuXieMenZhen, RivaZedIre::MenZhenLeiXing_ManBingMenZhen,
          RivaZedIre::MenZhenLeiXing_ZhuanKeMenZhen}},
        {ui->comboBox_ChuZhenFuZhen, {RivaZedIre::ChuFuZhen_ChuZhen, RivaZedIre::ChuFuZhen_FuZhen}}};
    for (const auto& [box, words] : ciHui) {
        for (const QString& word : words)
            box->addItem(RivaZedIre::XianShi(word), word);
    }
    for (QComboBox* box : {ui->comboBox_MenZhenLeiXing, ui->comboBox_ChuZhenFuZhen}) {
        box->setCurrentIndex(0);
        box->blockSignals(false);
        box->setUpdatesEnabled(true);
    }

    ui->dateEdit_FABINGSHIJIAN->setDate(QDate::currentDate());
    // The server's clock, which the save checks the visit time against: a
    // workstation clock running ahead cannot block saving a new log.
    ui->dateTimeEdit_JiuZhenShiJian->setDateTime(dm()->HuoQuFuWuQiShiJian());
    ui->stackedWidget_MenZhenRiZhi->setCurrentWidget(m_ZhongYi ? ui->page_ZhongYi : ui->page_XiYi);
    m_MenZhenJiLuSN = menZhenJiLuSN;

    // Chief complaints of the 20 latest logs as completion.
    QStringList zhuShu;
    for (const TJiLu8Lie& row : dm()->ChaXunDuoHangJiLu(
             QStringLiteral("SELECT ZHUSHU FROM G_MR_A1 ORDER BY MENZHENSHIJIAN DESC FETCH FIRST 20 ROWS ONLY")))
        zhuShu << row[0].toString().trimmed();
    for (QLineEdit* box : {ui->lineEdit_XiYi_ZhuShu, ui->lineEdit_ZhongYi_ZhuShu}) {
        auto* completer = new QCompleter(zhuShu, box);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setFilterMode(Qt::MatchContains);
        completer->setMaxVisibleItems(12);
        box->setCompleter(completer);
    }

    if (m_MenZhenJiLuSN > 0)
        DuQuRiZhi();

    // The assistant's questions on what is being written.
    auto* aiMenu = new QMenu(ui->pushButton_AI);
    ui->action_AI_Hint->setEnabled(false);
    const QList<QAction*> aiActions{ui->action_AI_Hint, ui->action_AI_Ask1, ui->action_AI_Ask2, ui->action_AI_Ask3,
                                    ui->action_AI_Ask4};
    for (QAction* action : aiActions) {
        if (action != aiActions.first())
            aiMenu->addSeparator();
        aiMenu->addAction(action);
    }
    ui->pushButton_AI->setMenu(aiMenu);

    // Each section row grows with its text, also right after loading.
    const QList<QTextEdit*> duan{ui->textEdit_XiYi_XianBingShi,      ui->textEdit_XiYi_TiGeJianCha,
                                 ui->textEdit_XiYi_FuZhuJianCha,     ui->textEdit_XiYi_MenZhenZhenDuan,
                                 ui->textEdit_XiYi_MenZhenChuLi,     ui->textEdit_XiYi_MenZhenYiZhu,
                                 ui->textEdit_ZhongYi_XianBingShi,   ui->textEdit_ZhongYi_WangWenZhenQie,
                                 ui->textEdit_ZhongYi_FuZhuJianCha,  ui->textEdit_ZhongYi_ZhongYiZhenDuan,
                                 ui->textEdit_ZhongYi_ZhongYiZhiFa,  ui->textEdit_ZhongYi_BianZhengFenXi,
                                 ui->textEdit_ZhongYi_MenZhenYiZhu};
    for (QTextEdit* box : duan) {
        connect(box, &QTextEdit::textChanged, this, &TMenZhenRiZhiShuXie::TiaoZhengGaoDu, Qt::QueuedConnection);
        emit box->textChanged();
    }
    // What the operator types from here on is asked about before the window closes.
    JianShiXiuGai(this);
    SheZhiYouXiuGai(false);
    if (m_WeiDuQu) {
        zhiDu();
        Glo_TiShi_ShangCiShiBai(tr("读取本门诊日志失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。"), this);
    }
}

void TMenZhenRiZhiShuXie::zhiDu()
{
    // The texts stay readable and can be copied.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setReadOnly(true);
    for (QTextEdit* box : findChildren<QTextEdit*>())
        box->setReadOnly(true);
    for (QComboBox* box : findChildren<QComboBox*>())
        box->setEnabled(false);
    for (QDateTimeEdit* box : findChildren<QDateTimeEdit*>())
        box->setEnabled(false);
    // What only looks stays: the past visits, the attachments, closing.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setEnabled(button == ui->pushButton_QuXiao || button == ui->pushButton_JiWangZhenLiao
                           || button == ui->pushButton_KanFuJianTu);
}

TMenZhenRiZhiShuXie::~TMenZhenRiZhiShuXie()
{
    delete ui;
}

void TMenZhenRiZhiShuXie::DuQuRiZhi()
{
    // A read that failed is no log that is gone: the form stays unsaved.
    TDuQu q(QStringLiteral(
        "SELECT MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING, CHUZHENFUZHEN,"
        " FABINGSHIJIAN, ZHILIAOXIAOGUO, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN,"
        " MENZHENCHULI, TIWEN, XUEYA1, XUEYA2, XUETANG, TIZHONG, SHUXIESHIJIAN, SHENQIANZHESN,"
        " SHENQIANSHIJIAN, SHIFOUDAIBAN, R_GUID, R_LASTMODIFYTIME, MENZHENYIZHU, BIANZHENGFENXI,"
        " SHIFOUZHONGYI, ICDBIANMA FROM G_MR_A1 WHERE MENZHENJILUSN = :SN"));
    if (!q.YunXing({{QStringLiteral(":SN"), m_MenZhenJiLuSN}})) {
        m_WeiDuQu = true;
        return;
    }
    if (!q.next()) {
        if (q.ShiBai()) {
            m_WeiDuQu = true;
            return;
        }
        // Gone (or revoked): the window writes a new log.
        m_MenZhenJiLuSN = -1;
        return;
    }
    const TLieWeiZhi lie(q.ChaXun());
    const auto zhi = [&lie](const char* column) { return lie.value(QLatin1String(column)); };
    const auto wenBen = [&zhi](const char* column) { return zhi(column).toString(); };

    ui->dateTimeEdit_JiuZhenShiJian->setDateTime(zhi("MENZHENSHIJIAN").toDateTime());
    ui->dateEdit_FABINGSHIJIAN->setDate(zhi("FABINGSHIJIAN").toDateTime().date());
    for (const auto& [box, column] : {std::pair{ui->comboBox_MenZhenLeiXing, "MENZHENLEIXING"},
                                      std::pair{ui->comboBox_ChuZhenFuZhen, "CHUZHENFUZHEN"}}) {
        const int at = box->findData(wenBen(column));
        if (at >= 0)
            box->setCurrentIndex(at);
    }
    ui->comboBox_ZhiLiaoXiaoGuo->setCurrentText(wenBen("ZHILIAOXIAOGUO"));
    shuXieXianShiTiZheng(ui->lineEdit_TiWen, zhi("TIWEN"), "%0.1f");
    shuXieXianShiTiZheng(ui->lineEdit_XueYa1, zhi("XUEYA1"), "%0.0f");
    shuXieXianShiTiZheng(ui->lineEdit_XueYa2, zhi("XUEYA2"), "%0.0f");
    shuXieXianShiTiZheng(ui->lineEdit_XueTang, zhi("XUETANG"), "%0.2f");
    shuXieXianShiTiZheng(ui->lineEdit_TiZhong, zhi("TIZHONG"), "%0.1f");

    const QVariant icd = wenBen("ICDBIANMA");
    if (m_ZhongYi) {
        ui->lineEdit_ZhongYi_ZhuShu->setText(wenBen("ZHUSHU"));
        ui->textEdit_ZhongYi_XianBingShi->setPlainText(wenBen("BINGSHI"));
        ui->textEdit_ZhongYi_WangWenZhenQie->setPlainText(wenBen("TIGEJIANCHA"));
        ui->textEdit_ZhongYi_FuZhuJianCha->setPlainText(wenBen("FUZHUJIANCHA"));
        ui->textEdit_ZhongYi_ZhongYiZhenDuan->setPlainText(wenBen("MENZHENZHENDUAN"));
        ui->textEdit_ZhongYi_ZhongYiZhiFa->setPlainText(wenBen("MENZHENCHULI"));
        ui->textEdit_ZhongYi_MenZhenYiZhu->setPlainText(wenBen("MENZHENYIZHU"));
        ui->textEdit_ZhongYi_BianZhengFenXi->setPlainText(wenBen("BIANZHENGFENXI"));
        ui->textEdit_ZhongYi_ZhongYiZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), icd);
    } else {
        ui->lineEdit_XiYi_ZhuShu->setText(wenBen("ZHUSHU"));
        ui->textEdit_XiYi_XianBingShi->setPlainText(wenBen("BINGSHI"));
        ui->textEdit_XiYi_TiGeJianCha->setPlainText(wenBen("TIGEJIANCHA"));
        ui->textEdit_XiYi_FuZhuJianCha->setPlainText(wenBen("FUZHUJIANCHA"));
        ui->textEdit_XiYi_MenZhenZhenDuan->setPlainText(wenBen("MENZHENZHENDUAN"));
        ui->textEdit_XiYi_MenZhenChuLi->setPlainText(wenBen("MENZHENCHULI"));
        ui->textEdit_XiYi_MenZhenYiZhu->setPlainText(wenBen("MENZHENYIZHU"));
        ui->textEdit_XiYi_MenZhenZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), icd);
    }
}

void TMenZhenRiZhiShuXie::TiaoZhengGaoDu()
{
    if (auto* box = qobject_cast<QTextEdit*>(sender()))
        shuXieHangGao(box);
}

bool TMenZhenRiZhiShuXie::BaoCun(const bool& daiBan)
{
    if (m_WeiDuQu)
        return Glo_JuJueWeiDuQuBaoCun();
    const QDateTime fuWuQi = dm()->HuoQuFuWuQiShiJian();
    if (!daiBan && fuWuQi < ui->dateTimeEdit_JiuZhenShiJian->dateTime()) {
        Glo_QiPaoTiShi(ui->dateTimeEdit_JiuZhenShiJian, RivaZedIre::T231_JiuZhenRiQiBuNeng, QiPao_XiaFang, true);
        return false;
    }

    struct TiZheng
    {
        QLineEdit* box;
        double min;
        double max;
        QString message;
        double value;
    };
    TiZheng tiZheng[] = {
        {ui->lineEdit_TiWen, 35, 42, RivaZedIre::T232_TiWenLuRuBuZheng, -1.0},
        {ui->lineEdit_XueYa1, 0, 300, RivaZedIre::T233_XueYaLuRuBuZheng, -1.0},
        {ui->lineEdit_XueYa2, 0, 300, RivaZedIre::T233_XueYaLuRuBuZheng, -1.0},
        {ui->lineEdit_XueTang, 0, 35, RivaZedIre::T234_XueTangLuRuBuZheng, -1.0},
        {ui->lineEdit_TiZhong, 1, 300, RivaZedIre::T235_TiZhongLuRuBuZheng, -1.0},
    };
    for (TiZheng& t : tiZheng) {
        const bool shuZi = shuXieTiZheng(t.box, &t.value);
        if (daiBan)
            continue;
        // Not a number says so too, with the box's own message.
        if (!shuZi || (!t.box->text().trimmed().isEmpty() && (t.value < t.min || t.value > t.max))) {
            Glo_QiPaoTiShi(t.box, t.message, QiPao_XiaFang, true);
            return false;
        }
    }

    const QString zhuShu = (m_ZhongYi ? ui->lineEdit_ZhongYi_ZhuShu : ui->lineEdit_XiYi_ZhuShu)->text().trimmed();
    if (!daiBan && zhuShu.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T236_ZhiShaoXuYaoLuRu, this);
        return false;
    }

    if (m_MenZhenJiLuSN <= 0) {
        const int sn = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_MZRZ_SN")));
        if (sn <= 0)
            return false;
        m_MenZhenJiLuSN = sn;
    }

    TMenZhenRiZhiJiLu r;
    r.MENZHENJILUSN = m_MenZhenJiLuSN;
    r.SHUXIEZHESN = m_DengLuHuiHua->USERSN;
    r.MENZHENSHIJIAN = ui->dateTimeEdit_JiuZhenShiJian->dateTime();
    r.BINGRENSN = m_BingRen.AAC001.toInt();
    r.MENZHENLEIXING = ui->comboBox_MenZhenLeiXing->currentData().toString();
    r.CHUZHENFUZHEN = ui->comboBox_ChuZhenFuZhen->currentData().toString();
    r.FABINGSHIJIAN = QDateTime(ui->dateEdit_FABINGSHIJIAN->date(), QTime(0, 0));
    r.ZHILIAOXIAOGUO = ui->comboBox_ZhiLiaoXiaoGuo->currentText();
    r.ZHUSHU = zhuShu;
    r.TIWEN = tiZheng[0].value;
    r.XUEYA1 = tiZheng[1].value;
    r.XUEYA2 = tiZheng[2].value;
    r.XUETANG = tiZheng[3].value;
    r.TIZHONG = tiZheng[4].value;
    r.SHUXIESHIJIAN = fuWuQi;
    r.SHIFOUDAIBAN = daiBan;
    r.SHIFOUZHONGYI = m_ZhongYi;
    if (m_ZhongYi) {
        r.BINGSHI = ui->textEdit_ZhongYi_XianBingShi->toPlainText().trimmed();
        r.TIGEJIANCHA = ui->textEdit_ZhongYi_WangWenZhenQie->toPlainText().trimmed();
        r.FUZHUJIANCHA = ui->textEdit_ZhongYi_FuZhuJianCha->toPlainText().trimmed();
        r.MENZHENZHENDUAN = ui->textEdit_ZhongYi_ZhongYiZhenDuan->toPlainText().trimmed();
        r.MENZHENCHULI = ui->textEdit_ZhongYi_ZhongYiZhiFa->toPlainText().trimmed();
        r.MENZHENYIZHU = ui->textEdit_ZhongYi_MenZhenYiZhu->toPlainText().trimmed();
        r.BIANZHENGFENXI = ui->textEdit_ZhongYi_BianZhengFenXi->toPlainText().trimmed();
        r.ICDBIANMA = ui->textEdit_ZhongYi_ZhongYiZhenDuan->property(RivaZedIre::DongTaiShuXing1.constData()).toString();
    } else {
        r.BINGSHI = ui->textEdit_XiYi_XianBingShi->toPlainText().trimmed();
        r.TIGEJIANCHA = ui->textEdit_XiYi_TiGeJianCha->toPlainText().trimmed();
        r.FUZHUJIANCHA = ui->textEdit_XiYi_FuZhuJianCha->toPlainText().trimmed();
        r.MENZHENZHENDUAN = ui->textEdit_XiYi_MenZhenZhenDuan->toPlainText().trimmed();
        r.MENZHENCHULI = ui->textEdit_XiYi_MenZhenChuLi->toPlainText().trimmed();
        r.MENZHENYIZHU = ui->textEdit_XiYi_MenZhenYiZhu->toPlainText().trimmed();
        r.BIANZHENGFENXI = QString();
        r.ICDBIANMA = ui->textEdit_XiYi_MenZhenZhenDuan->property(RivaZedIre::DongTaiShuXing1.constData()).toString();
    }

    // A parked log gets its to-do in the same transaction as its mark.
    const QString zhaiYao = RivaZedIre::T002_XingMing + m_BingRen.AAC003.toString() + QStringLiteral("  ")
                            + RivaZedIre::T003_XingBie + m_BingRen.XB.toString() + QStringLiteral("  ")
                            + RivaZedIre::T266_ZhuSu + zhuShu;
    return dm()->BaoCunMenZhenRiZhi(*m_DengLuHuiHua, r, zhaiYao);
}

void TMenZhenRiZhiShuXie::BaoCunHou(const bool& guanBi)
{
    SheZhiYouXiuGai(false);
    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_MenZhenRiZhi_CunPan(m_BingRen.AAC001.toInt(), m_MenZhenJiLuSN);
    if (guanBi)
        close();
}

namespace {

// "操作失败!", with the reason when the data module gave one for the operator.
void riZhiShiBai(QWidget* parent)
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                     : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason,
                    parent);
}

} // namespace

void TMenZhenRiZhiShuXie::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        // The rows first as high as their texts at this font: they make the form's height.
        const QList<QTextEdit*> duan = findChildren<QTextEdit*>();
        for (QTextEdit* box : duan)
            shuXieHangGao(box);
        ShuZhanGunDongQu(m_ZhongYi ? ui->scrollArea_ZhongYi : ui->scrollArea_XiYi);
    }
    GLO_ChuangKou_DuoKaiChuangKou::showEvent(event);
}

bool TMenZhenRiZhiShuXie::BaoCunXiuGai()
{
    if (!BaoCun(false)) {
        riZhiShiBai(this);
        return false;
    }
    BaoCunHou(false);
    return true;
}

void TMenZhenRiZhiShuXie::on_pushButton_CunPan_clicked()
{
    if (BaoCun(false))
        BaoCunHou(true);
    else
        riZhiShiBai(this);
}

void TMenZhenRiZhiShuXie::on_pushButton_TuiSongDaiBan_clicked()
{
    if (BaoCun(true))
        BaoCunHou(true);
    else
        riZhiShiBai(this);
}

void TMenZhenRiZhiShuXie::on_pushButton_DaYin_clicked()
{
    if (!BaoCun(false)) {
        riZhiShiBai(this);
        return;
    }
    BaoCunHou(false);
    TFrame_PRN* frame = TFrame_PRN::ChuangJian(RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi, m_DengLuHuiHua, this);
    if (!frame)
        return;
    frame->DaYin(m_MenZhenJiLuSN, QVariant());
    delete frame;
}

void TMenZhenRiZhiShuXie::on_pushButton_QuXiao_clicked()
{
    close();
}

void TMenZhenRiZhiShuXie::on_pushButton_JiWangZhenLiao_clicked()
{
    auto* popUp = new TLiuLanJiWangJiuZhen(m_DengLuHuiHua, m_BingRen.AAC001.toInt(), m_BingRen.AAC003.toString(),
                                           m_BingRen.XB.toString(), m_BingRen.CSRQ.toDateTime(),
                                           m_BingRen.LXDZ_TXDZ.toString(), false, this);
    Glo_XianShiTanChuang(popUp, ui->pushButton_JiWangZhenLiao, 2);
}

void TMenZhenRiZhiShuXie::on_pushButton_KanFuJianTu_clicked()
{
    QWidget* parent = Glo_ZhuChuangKou ? static_cast<QWidget*>(Glo_ZhuChuangKou) : nullptr;
    auto* viewer = new TTuPianChaKan(m_DengLuHuiHua, QByteArray(), QString(), m_BingRen.AAC001.toInt(), parent);
    viewer->show();
}

void TMenZhenRiZhiShuXie::on_pushButton_ZhongYiKuaiXuan_ZhongYiZhiFa_TiChuFang_clicked()
{
    TiChuFang(ui->textEdit_ZhongYi_ZhongYiZhiFa, ui->widget_ZhongYi_ZhongYiZhiFa, ui->scrollArea_ZhongYi);
}

void TMenZhenRiZhiShuXie::on_pushButton_XiYiKuaiXuan_MenZhenChuLi_TiChuFang_2_clicked()
{
    TiChuFang(ui->textEdit_XiYi_MenZhenChuLi, ui->widget_XiYi_MenZhenChuLi, ui->scrollArea_XiYi);
}

void TMenZhenRiZhiShuXie::TiChuFang(QTextEdit* wenBen, QWidget* hangKuang, QScrollArea* gunDong)
{
    std::array<QVariant, 8> jieGuo;
    if (TYiZhuXuanZe::XuanZeYiZhu(m_DengLuHuiHua, m_BingRen.AAC001.toInt(), jieGuo.data(), false, this) != 1)
        return;
    double heJi = 0;
    const QString chuFang
        = TFrame_PRN_YiZhu::ZhunBeiChuFangShuJu(m_DengLuHuiHua, jieGuo[0].toInt(), false, 7, heJi);
    Glo_ChaRuWenBen(wenBen, chuFang, true);
    wenBen->setFocus();
    gunDong->ensureWidgetVisible(hangKuang, 50, 50);
}

// ---- quick picks ----

void TMenZhenRiZhiShuXie::KuaiXuanCaiDan(QWidget* anNiu, const QString& keMu, const char* chuLi)
{
    auto* menu = new QMenu(this);
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(*m_DengLuHuiHua, this, menu, keMu, QByteArray(chuLi), true);
    menu->exec(Glo_TanChuWeiZhi(anNiu));
    delete menu;
}

void TMenZhenRiZhiShuXie::KuaiXuanCaiRu(QLineEdit* hang, QTextEdit* wenBen, QWidget* hangKuang,
                                        QScrollArea* gunDong)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    if (hang) {
        hang->setText(action->text());
        hang->selectAll();
        hang->setFocus(Qt::OtherFocusReason);
    } else {
        Glo_ChaRuWenBen(wenBen, action->text(), true);
        wenBen->setFocus(Qt::OtherFocusReason);
    }
    gunDong->ensureWidgetVisible(hangKuang, 50, 50);
}

#define KUAIXUAN(anNiu, keMu, chuLi, hang, wenBen, hangKuang, gunDong)                                    \
    void TMenZhenRiZhiShuXie::on_pushButton_##anNiu##_clicked()                                          \
    {                                                                                                    \
        KuaiXuanCaiDan(ui->pushButton_##anNiu, RivaZedIre::keMu, #chuLi "(bool)");                        \
    }                                                                                                    \
    void TMenZhenRiZhiShuXie::chuLi(bool)                                                                \
    {                                                                                                    \
        KuaiXuanCaiRu(hang, wenBen, ui->hangKuang, ui->gunDong);                                        \
    }

KUAIXUAN(XiYiKuaiXuan_ZhuShu, YuSheKeMu_BingShiZhuSu, Cao_KuaiXuan_XiYi_ZhuShu, ui->lineEdit_XiYi_ZhuShu, nullptr,
         widget_XiYi_ZhuShu, scrollArea_XiYi)
KUAIXUAN(XiYiKuaiXuan_XianBingShi, YuSheKeMu_BingShiJiLu, Cao_KuaiXuan_XiYi_XianBingShi, nullptr,
         ui->textEdit_XiYi_XianBingShi, widget_XiYi_XianBingShi, scrollArea_XiYi)
KUAIXUAN(XiYiKuaiXuan_TiGeJianCha, YuSheKeMu_TiGeJianCha, Cao_KuaiXuan_XiYi_TiGeJianCha, nullptr,
         ui->textEdit_XiYi_TiGeJianCha, widget_XiYi_TiGeJianCha, scrollArea_XiYi)
KUAIXUAN(XiYiKuaiXuan_FuZhuJianCha, YuSheKeMu_FuZhuJianCha, Cao_KuaiXuan_XiYi_FuZhuJianCha, nullptr,
         ui->textEdit_XiYi_FuZhuJianCha, widget_XiYi_FuZhuJianCha, scrollArea_XiYi)
KUAIXUAN(XiYiKuaiXuan_MenZhenZhenDuan, YuSheKeMu_XiYiZhenDuan, Cao_KuaiXuan_XiYi_MenZhenZhenDuan, nullptr,
         ui->textEdit_XiYi_MenZhenZhenDuan, widget_XiYi_MenZhenZhenDuan, scrollArea_XiYi)
KUAIXUAN(XiYiKuaiXuan_MenZhenChuLi, YuSheKeMu_MenZhenChuLi, Cao_KuaiXuan_XiYi_MenZhenChuLi, nullptr,
         ui->textEdit_XiYi_MenZhenChuLi, widget_XiYi_MenZhenChuLi, scrollArea_XiYi)
KUAIXUAN(XiYiKuaiXuan_MenZhenYiZhu, YuSheKeMu_MenZhenYiZhu, Cao_KuaiXuan_XiYi_MenZhenYiZhu, nullptr,
         ui->textEdit_XiYi_MenZhenYiZhu, widget_XiYi_MenZhenYiZhu, scrollArea_XiYi)
KUAIXUAN(ZhongYiKuaiXuan_ZhuShu, YuSheKeMu_BingShiZhuSu, Cao_KuaiXuan_ZhongYi_ZhuShu, ui->lineEdit_ZhongYi_ZhuShu,
         nullptr, widget_ZhongYi_ZhuShu, scrollArea_ZhongYi)
KUAIXUAN(ZhongYiKuaiXuan_XianBingShi, YuSheKeMu_BingShiJiLu, Cao_KuaiXuan_ZhongYi_XianBingShi, nullptr,
         ui->textEdit_ZhongYi_XianBingShi, widget_ZhongYi_XianBingShi, scrollArea_ZhongYi)
KUAIXUAN(ZhongYiKuaiXuan_WangWenZhenQie, YuSheKeMu_WangWenZhenQie, Cao_KuaiXuan_ZhongYi_WangWenZhenQie, nullptr,
         ui->textEdit_ZhongYi_WangWenZhenQie, widget_ZhongYi_WangWenZhenQie, scrollArea_ZhongYi)
KUAIXUAN(ZhongYiKuaiXuan_FuZhuJianCha, YuSheKeMu_FuZhuJianCha, Cao_KuaiXuan_ZhongYi_FuZhuJianCha, nullptr,
         ui->textEdit_ZhongYi_FuZhuJianCha, widget_ZhongYi_FuZhuJianCha, scrollArea_ZhongYi)
KUAIXUAN(ZhongYiKuaiXuan_BianZhengFenXi, YuSheKeMu_BianZhengFenXi, Cao_KuaiXuan_ZhongYi_BianZhengFenXi, nullptr,
         ui->textEdit_ZhongYi_BianZhengFenXi, widget_ZhongYi_BianZhengFenXi, scrollArea_ZhongYi)
KUAIXUAN(ZhongYiKuaiXuan_ZhongYiZhenDuan, YuSheKeMu_ZhongYiZhenDuan, Cao_KuaiXuan_ZhongYi_ZhongYiZhenDuan, nullptr,
         ui->textEdit_ZhongYi_ZhongYiZhenDuan, widget_ZhongYi_ZhongYiZhenDuan, scrollArea_ZhongYi)
KUAIXUAN(ZhongYiKuaiXuan_ZhongYiZhiFa, YuSheKeMu_ZhongYiZhiFa, Cao_KuaiXuan_ZhongYi_ZhongYiZhiFa, nullptr,
         ui->textEdit_ZhongYi_ZhongYiZhiFa, widget_ZhongYi_ZhongYiZhiFa, scrollArea_ZhongYi)
KUAIXUAN(ZhongYiKuaiXuan_MenZhenYiZhu, YuSheKeMu_MenZhenYiZhu, Cao_KuaiXuan_ZhongYi_MenZhenYiZhu, nullptr,
         ui->textEdit_ZhongYi_MenZhenYiZhu, widget_ZhongYi_MenZhenYiZhu, scrollArea_ZhongYi)

#undef KUAIXUAN

// ---- templates ----

void TMenZhenRiZhiShuXie::on_pushButton_MuBan_clicked()
{
    auto* menu = new QMenu(this);
    menu->addAction(ui->action_MuBan_GuanLiWoDeMenZhenRiZhiMuBan);
    menu->addSeparator();
    menu->addAction(ui->action_MuBan_ShouCangDangQianRiZhi);
    menu->addSeparator();
    // Hidden until the template picker is installed.
    ui->action_MuBan_JianSuoDiaoYongMuBan->setVisible(Glo_YouMenZhenRiZhiMuBanXuanZeQi());
    menu->addAction(ui->action_MuBan_JianSuoDiaoYongMuBan);
    menu->addSeparator();
    menu->addSeparator();
    menu->addSeparator();

    // The operator's own templates and every shared one, of the writer's kind.
    TDuQu q(QStringLiteral("SELECT LIUSHUISN, DALEI, ZHONGLEI, XIAOLEI, MINGCHENG FROM G_GERENDINGZHI_A3"
                           " WHERE ( ( USERSN = :USERSN ) OR GONGXIANG ) AND ")
            + (m_ZhongYi ? QStringLiteral(" ( SHIFOUZHONGYI) ") : QStringLiteral(" (NOT SHIFOUZHONGYI) "))
            + QStringLiteral(" ORDER BY DALEI, ZHONGLEI, XIAOLEI , MINGCHENG ASC "));
    if (q.YunXing({{QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN}}))
        TYuSheCaiDan::TianChongYuSheCaiDan(this, menu, &q.ChaXun(), QByteArrayLiteral("Cao_YingYong_MuBan(bool)"),
                                           nullptr, QByteArray(), QVariant(), QString(),
                                           QStringLiteral("LIUSHUISN"), QStringLiteral("DALEI"),
                                           QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI"),
                                           QStringLiteral("MINGCHENG"));
    q.finish();
    menu->exec(Glo_TanChuWeiZhi(ui->pushButton_MuBan));
    delete menu;
}

void TMenZhenRiZhiShuXie::Cao_YingYong_MuBan(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    DiaoYongMuBan(action->property(RivaZedIre::DongTaiShuXing1.constData()).toInt());
}

void TMenZhenRiZhiShuXie::DiaoYongMuBan(const int& muBanSN)
{
    // Read by number alone: a shared template unshared meanwhile still applies.
    TDuQu q(QStringLiteral("SELECT ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, BIANZHENGFENXI, MENZHENZHENDUAN,"
                           " MENZHENCHULI, MENZHENYIZHU FROM G_GERENDINGZHI_A3 WHERE LIUSHUISN = :SN"));
    if (!q.YunXing({{QStringLiteral(":SN"), muBanSN}}) || !q.next())
        return;
    const auto wenBen = [&q](int column) { return q.value(column).toString(); };
    const QByteArray icd = RivaZedIre::DongTaiShuXing1;
    if (m_ZhongYi) {
        ui->lineEdit_ZhongYi_ZhuShu->setText(wenBen(0));
        ui->textEdit_ZhongYi_XianBingShi->setPlainText(wenBen(1));
        ui->textEdit_ZhongYi_WangWenZhenQie->setPlainText(wenBen(2));
        ui->textEdit_ZhongYi_FuZhuJianCha->setPlainText(wenBen(3));
        ui->textEdit_ZhongYi_BianZhengFenXi->setPlainText(wenBen(4));
        ui->textEdit_ZhongYi_ZhongYiZhenDuan->setPlainText(wenBen(5));
        ui->textEdit_ZhongYi_ZhongYiZhenDuan->setProperty(icd.constData(), QVariant());
        ui->textEdit_ZhongYi_ZhongYiZhiFa->setPlainText(wenBen(6));
        ui->textEdit_ZhongYi_MenZhenYiZhu->setPlainText(wenBen(7));
    } else {
        ui->lineEdit_XiYi_ZhuShu->setText(wenBen(0));
        ui->textEdit_XiYi_XianBingShi->setPlainText(wenBen(1));
        ui->textEdit_XiYi_TiGeJianCha->setPlainText(wenBen(2));
        ui->textEdit_XiYi_FuZhuJianCha->setPlainText(wenBen(3));
        ui->textEdit_XiYi_MenZhenZhenDuan->setPlainText(wenBen(5));
        ui->textEdit_XiYi_MenZhenZhenDuan->setProperty(icd.constData(), QVariant());
        ui->textEdit_XiYi_MenZhenChuLi->setPlainText(wenBen(6));
        ui->textEdit_XiYi_MenZhenYiZhu->setPlainText(wenBen(7));
    }
    q.finish();
}

void TMenZhenRiZhiShuXie::on_action_MuBan_JianSuoDiaoYongMuBan_triggered()
{
    QVariant values[TJiLu8Lie::LieShu];
    if (TMenZhenRiZhiMuBanXuanZe::XuanZeMenZhenRiZhiMuBan(this, m_DengLuHuiHua, m_ZhongYi, values) == 1)
        DiaoYongMuBan(values[0].toInt());
}

void TMenZhenRiZhiShuXie::on_action_MuBan_ShouCangDangQianRiZhi_triggered()
{
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T277_MoBanMingChengBiLu, &answer, nullptr))
        return;
    const QString name = answer.toString().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T279_BiXuGeiMoBanMing);
        return;
    }
    QVariant category;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T278_DaLeiFenLeiXuanTian, &category, nullptr))
        return;

    TMenZhenRiZhiMuBan muBan;
    muBan.USERSN = m_DengLuHuiHua->USERSN;
    muBan.GONGXIANG = false;
    muBan.SHIFOUZHONGYI = m_ZhongYi;
    muBan.MINGCHENG = name;
    muBan.DALEI = category.toString().trimmed();
    if (m_ZhongYi) {
        muBan.ZHUSHU = ui->lineEdit_ZhongYi_ZhuShu->text().trimmed();
        muBan.BINGSHI = ui->textEdit_ZhongYi_XianBingShi->toPlainText().trimmed();
        muBan.TIGEJIANCHA = ui->textEdit_ZhongYi_WangWenZhenQie->toPlainText().trimmed();
        muBan.FUZHUJIANCHA = ui->textEdit_ZhongYi_FuZhuJianCha->toPlainText().trimmed();
        muBan.BIANZHENGFENXI = ui->textEdit_ZhongYi_BianZhengFenXi->toPlainText().trimmed();
        muBan.MENZHENZHENDUAN = ui->textEdit_ZhongYi_ZhongYiZhenDuan->toPlainText().trimmed();
        muBan.MENZHENCHULI = ui->textEdit_ZhongYi_ZhongYiZhiFa->toPlainText().trimmed();
        muBan.MENZHENYIZHU = ui->textEdit_ZhongYi_MenZhenYiZhu->toPlainText().trimmed();
    } else {
        muBan.ZHUSHU = ui->lineEdit_XiYi_ZhuShu->text().trimmed();
        muBan.BINGSHI = ui->textEdit_XiYi_XianBingShi->toPlainText().trimmed();
        muBan.TIGEJIANCHA = ui->textEdit_XiYi_TiGeJianCha->toPlainText().trimmed();
        muBan.FUZHUJIANCHA = ui->textEdit_XiYi_FuZhuJianCha->toPlainText().trimmed();
        muBan.MENZHENZHENDUAN = ui->textEdit_XiYi_MenZhenZhenDuan->toPlainText().trimmed();
        muBan.MENZHENCHULI = ui->textEdit_XiYi_MenZhenChuLi->toPlainText().trimmed();
        muBan.MENZHENYIZHU = ui->textEdit_XiYi_MenZhenYiZhu->toPlainText().trimmed();
    }
    // The number is drawn only once both questions are answered.
    muBan.LIUSHUISN = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    if (muBan.LIUSHUISN > 0 && dm()->ChuangJianMenZhenRiZhiMuBan(*m_DengLuHuiHua, muBan))
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong);
    else
        riZhiShiBai(this);
}

void TMenZhenRiZhiShuXie::on_action_MuBan_GuanLiWoDeMenZhenRiZhiMuBan_triggered()
{
    QWidget* parent = Glo_ZhuChuangKou ? static_cast<QWidget*>(Glo_ZhuChuangKou) : nullptr;
    TMenZhenRiZhiMuBanGuanHu::XianShi(m_DengLuHuiHua, m_ZhongYi, parent);
}

void TMenZhenRiZhiShuXie::xunWenAI(const QString& prompt)
{
    if (m_ZhongYi)
        TRenGongZhiNengHuiHuaFrm::TiWen_MenZhenRiZhi(
            m_DengLuHuiHua, m_BingRen, true, prompt, ui->lineEdit_ZhongYi_ZhuShu->text(),
            ui->textEdit_ZhongYi_XianBingShi->toPlainText(), ui->textEdit_ZhongYi_WangWenZhenQie->toPlainText(),
            ui->textEdit_ZhongYi_FuZhuJianCha->toPlainText(), ui->textEdit_ZhongYi_BianZhengFenXi->toPlainText(),
            ui->textEdit_ZhongYi_ZhongYiZhenDuan->toPlainText());
    else
        TRenGongZhiNengHuiHuaFrm::TiWen_MenZhenRiZhi(
            m_DengLuHuiHua, m_BingRen, false, prompt, ui->lineEdit_XiYi_ZhuShu->text(),
            ui->textEdit_XiYi_XianBingShi->toPlainText(), ui->textEdit_XiYi_TiGeJianCha->toPlainText(),
            ui->textEdit_XiYi_FuZhuJianCha->toPlainText(), QString(), ui->textEdit_XiYi_MenZhenZhenDuan->toPlainText());
}

void TMenZhenRiZhiShuXie::on_action_AI_Ask1_triggered()
{
    xunWenAI(tr("请问这个病情如何?"));
}

void TMenZhenRiZhiShuXie::on_action_AI_Ask2_triggered()
{
    xunWenAI(tr("请问这个病情考虑什么诊断?"));
}

void TMenZhenRiZhiShuXie::on_action_AI_Ask3_triggered()
{
    xunWenAI(tr("请问这个疾病主流治疗方案病怎样的?"));
}

void TMenZhenRiZhiShuXie::on_action_AI_Ask4_triggered()
{
    xunWenAI(tr("请问这个疾病养生保健注意什么?"));
}
