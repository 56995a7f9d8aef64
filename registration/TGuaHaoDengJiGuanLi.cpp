#include "TGuaHaoDengJiGuanLi.h"
#include "ui_TGuaHaoDengJiGuanLi.h"

#include "DengJiCunPan.h"
#include "Glo_ShenFenZheng.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBingRenXuanZe.h"
#include "TDengJiBaoCunJiLu.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_XuanZeNongLiChuShengRiQi.h"
#include "TShiPinCaiJi.h"
#include "TTuPianChaKan.h"
#include "YuSheCaiDan.h"

#include <QCursor>
#include <QDate>
#include <QFile>
#include <QMenu>
#include <QMouseEvent>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QSignalBlocker>

#include <memory>

TGuaHaoDengJiGuanLi* Glo_GuaHaoDengJiGuanLi_ShiLi = nullptr;

namespace {

const char* const ShuXing1 = "_kwz_dynamicproperty1";
const char* const ShuXing2 = "_kwz_dynamicproperty2";
constexpr int UR = Qt::UserRole;

// Fills a fixed list of vocabulary words: shown in the chosen script, the
// word itself kept as the item's value.
void tianChongCiHui(QComboBox* box, const QStringList& words, int current)
{
    const QSignalBlocker blocker(box);
    box->setUpdatesEnabled(false);
    box->clear();
    for (const QString& word : words)
        box->addItem(RivaZedIre::XianShi(word), word);
    box->setCurrentIndex(current);
    box->setUpdatesEnabled(true);
}

QString ciHui(const QComboBox* box)
{
    return box->currentData().toString();
}

} // namespace

TGuaHaoDengJiGuanLi::TGuaHaoDengJiGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TGuaHaoDengJiGuanLi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    const QDate today = QDate::currentDate();
    Glo_FuJiaNongLiChuShengRiQi(ui->lineEdit_PD_ChuShengRiQi, QStringLiteral("yyyyMMdd"), true, 1920, today.month(),
                                1, this);

    ui->pushButton_DaYinGuaHaoDan->setProperty(ShuXing1, -1);
    ui->label_ZhaoPian->setProperty(ShuXing2, false);
    ui->dateEdit_GuaHao_YuYueShiJian->setDate(dm()->HuoQuFuWuQiShiJian().date());

    TianChongHuiYuanLeiXing(-1);
    ui->lineEdit_PD_XingMing->setProperty(ShuXing1, -1);

    ui->label_GuaHaoTiShi->setProperty(ShuXing1, ui->label_GuaHaoTiShi->text());
    ui->frame_GuaHaoShuJu->setEnabled(false);
    SheZhiGuaHaoTiShi(false);

    TianChongGuDingLieBiao();
    TianChongGuaHaoLeiXing();
    TianChongYiShengKeShi();

    ui->label_ZhaoPian->installEventFilter(this);

    // The wrapped hint line keeps the layout from setting the window's
    // minimum height: grow to what the fields need at this font.
    const QSize need = layout()->totalMinimumSize();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(qMax(width(), need.width()))
                                                     : need.height();
    resize(qMax(width(), need.width()), qMax(this->height(), height));

    // What the operator types from here on is asked about before the window closes.
    JianShiXiuGai(this);
    SheZhiYouXiuGai(false);
}

bool TGuaHaoDengJiGuanLi::BaoCunXiuGai()
{
    on_pushButton_CunPan_clicked();
    return !YouWeiBaoCunXiuGai();
}

TGuaHaoDengJiGuanLi::~TGuaHaoDengJiGuanLi()
{
    ui->label_ZhaoPian->removeEventFilter(this);
    delete ui;
    if (Glo_GuaHaoDengJiGuanLi_ShiLi == this)
        Glo_GuaHaoDengJiGuanLi_ShiLi = nullptr;
}

// ---- lists ----

void TGuaHaoDengJiGuanLi::TianChongGuDingLieBiao()
{
    tianChongCiHui(ui->comboBox_PD_XingBie, {RivaZedIre::XingBie_Nan, RivaZedIre::XingBie_Nu}, 0);
    tianChongCiHui(ui->comboBox_GuaHao_YuYueShiDuan,
                   {RivaZedIre::JiuZhenShiDuan_QuanTian, RivaZedIre::JiuZhenShiDuan_ShangWu,
                    RivaZedIre::JiuZhenShiDuan_XiaWu, RivaZedIre::JiuZhenShiDuan_WanJian,
                    RivaZedIre::JiuZhenShiDuan_TeYue},
                   0);
    tianChongCiHui(ui->comboBox_GuaHao_YouXianJi,
                   {RivaZedIre::YouXianJi_A, RivaZedIre::YouXianJi_B, RivaZedIre::YouXianJi_C}, 1);
}

void TGuaHaoDengJiGuanLi::TianChongGuaHaoLeiXing()
{
    QComboBox* box = ui->comboBox_GuaHao_GuaHaoLeiXing;
    const QSignalBlocker blocker(box);
    box->setUpdatesEnabled(false);
    box->clear();
    box->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu), -1);
    box->setItemData(0, 0.0, UR + 1);
    TDuQu q(QStringLiteral("SELECT  A.MLSN, '(' || CAST(CAST(A.DJ_SJ AS DECIMAL(9,2)) AS VARCHAR(9)) || ') ' || A.MC "
                             " AS MC_1,DJ_SJ             FROM G_3MMX A  WHERE (NOT A.ISLOCKED) AND LB_3MDLB = "
                             ":SQLLB_3MDLB "));
    if (q.YunXing({{QStringLiteral(":SQLLB_3MDLB"), RivaZedIre::XiangMuLeiBie_GuaHao}})) {
        while (q.next()) {
            box->addItem(q.value(1).toString(), q.value(0).toInt());
            box->setItemData(box->count() - 1, q.value(2).toDouble(), UR + 1);
        }
    }
    q.finish();
    box->setCurrentIndex(0);
    Glo_KuoKuanXiaLaLieBiao(box, 100);
    box->setUpdatesEnabled(true);
}

void TGuaHaoDengJiGuanLi::TianChongYiShengKeShi()
{
    QComboBox* box = ui->comboBox_GuaHao_YiShengKeShi;
    const QSignalBlocker blocker(box);
    box->setUpdatesEnabled(false);
    box->clear();
    auto add = [box](const QString& text, const QVariant& doctor, const QVariant& department, const QVariant& fee) {
        box->addItem(text, doctor);
        box->setItemData(box->count() - 1, department, UR + 1);
        box->setItemData(box->count() - 1, fee, UR + 2);
    };
    add(RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu), -1, -1, -1);
    {
        TDuQu q(QStringLiteral("SELECT A.USERSN, A.USERNAME,             '(' || CAST(A.USERSN AS VARCHAR(9))||')  ' || "
                               "A.USERNAME AS MC_1,             A.GUAHAOFEISN             FROM G_AE01_A1 A             "
                               "WHERE A.ISDOCTORROLE AND (NOT A.ISLOCKED)  ORDER BY A.USERSN ASC "));
        if (q.YunXing()) {
            while (q.next())
                add(q.value(2).toString(), q.value(0).toInt(), -1, q.value(3).isNull() ? -1 : q.value(3).toInt());
        }
    }
    {
        TDuQu q(QStringLiteral("SELECT  DEPTSN, DEPTNAME   FROM  G_AE02_A1           WHERE (NOT ISLOCKED) AND "
                               "DEPTKIND = :SQLDEPTKIND "));
        if (q.YunXing({{QStringLiteral(":SQLDEPTKIND"), RivaZedIre::KeShiLeiXing_LinChuang}})) {
            while (q.next())
                add(q.value(1).toString(), -1, q.value(0).toInt(), -1);
        }
    }
    box->setCurrentIndex(0);
    Glo_KuoKuanXiaLaLieBiao(box, 50);
    box->setUpdatesEnabled(true);
}

void TGuaHaoDengJiGuanLi::TianChongHuiYuanLeiXing(const QVariant& aac001)
{
    QString value = RivaZedIre::XuanZe_FeiHuiYuan;
    if (aac001.toInt() >= 1) {
        QString name;
        double ratio = 100.0;
        dm()->HuoQuHuiYuanLeiXing(aac001.toInt(), name, value, ratio);
    }
    QComboBox* box = ui->comboBox_PD_HuiYuanLeiXing;
    const QSignalBlocker blocker(box);
    box->setUpdatesEnabled(false);
    box->clear();
    box->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_FeiHuiYuan), RivaZedIre::XuanZe_FeiHuiYuan);
    TDuQu q(QStringLiteral("SELECT HUIYUANLEIXINGHAO, HUIYUANLEIXINGMINGCHENG FROM G_JCXXB_A3C1  WHERE  "
                             "SHIYONGBIAOZHI OR (HUIYUANLEIXINGHAO = :HUIYUANLEIXINGHAO) ORDER BY HUIYUANLEIXINGHAO ASC "));
    if (q.YunXing({{QStringLiteral(":HUIYUANLEIXINGHAO"), value}})) {
        while (q.next())
            box->addItem(q.value(1).toString(), q.value(0).toString());
    }
    q.finish();
    const int index = box->findData(value);
    box->setCurrentIndex(index >= 0 ? index : 0);
    box->setUpdatesEnabled(true);
    box->setProperty(ShuXing1, box->currentData().toString());
}

// ---- person half ----

void TGuaHaoDengJiGuanLi::on_pushButton_TuiChu_3_clicked()
{
    close();
}

void TGuaHaoDengJiGuanLi::on_lineEdit_PD_XingMing_textEdited(const QString& text)
{
    ui->lineEdit_PD_JianSuoMa->setText(Glo_PinYinJianSuoMa(text).left(ui->lineEdit_PD_JianSuoMa->maxLength()));
}

void TGuaHaoDengJiGuanLi::on_lineEdit_PD_ChuShengRiQi_textEdited(const QString& text)
{
    QDateTime birth;
    if (Glo_JieXiRiQi(text, QTime::currentTime(), birth))
        ui->label_NianLing->setText(Glo_NianLingWenBen(birth));
    else
        ui->label_NianLing->setText(RivaZedIre::T004_ChuShengRiQiCuoWu);
}

bool TGuaHaoDengJiGuanLi::ChuShengRiQiCongShenFenZheng(const QString& number)
{
    const QString birth = Glo_ShenFenZhengChuShengRiQi(number);
    if (birth.isEmpty())
        return false;
    ui->lineEdit_PD_ChuShengRiQi->setText(birth);
    emit ui->lineEdit_PD_ChuShengRiQi->textEdited(birth);
    return true;
}

void TGuaHaoDengJiGuanLi::on_pushButton_ShenFenZengHaoJiaoYan_clicked()
{
    const QString number = ui->lineEdit_PD_ShenFenZhengHao->text().trimmed().toUpper();
    const QString answer = Glo_JiaoYanShenFenZhengHao(number);
    if (answer != QLatin1String("OK")) {
        Glo_QiPaoTiShi(ui->lineEdit_PD_ShenFenZhengHao, answer, QiPao_XiaFang, true);
        return;
    }
    ChuShengRiQiCongShenFenZheng(number);
}

void TGuaHaoDengJiGuanLi::on_lineEdit_PD_ShenFenZhengHao_textEdited(const QString& text)
{
    ChuShengRiQiCongShenFenZheng(text.trimmed().toUpper());
}

void TGuaHaoDengJiGuanLi::on_pushButton_LaoBingRenDiaoDang_clicked()
{
    QVariant values[7];
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, values) != 1) {
        QingKongRenYuanXinXi();
        return;
    }
    const int patientSN = values[0].toInt();
    bool duQuShiBai = false;
    const TBingRenDangAn p = dm()->DuQuBingRenDangAn(patientSN, &duQuShiBai);
    if (duQuShiBai) {
        // Not read is not gone: the form stays empty and says why.
        QingKongRenYuanXinXi();
        Glo_TiShi_ShangCiShiBai(tr("读取病人档案失败,数据库没有返回结果;本次没有调出这个病人。"), this);
        return;
    }
    if (!p.AAC001.isValid()) {
        // Gone since the list was read: never let the save create it anew.
        QingKongRenYuanXinXi();
        Glo_TiShi_CuoWu(tr("该病人档案已不存在,可能已被删除,请重新调档"), this);
        return;
    }

    ui->lineEdit_PD_XingMing->setText(p.AAC003.toString());
    ui->lineEdit_PD_XingMing->setProperty(ShuXing1, patientSN);
    m_BingRenDuQuShiJian = p.R_LASTMODIFYTIME;
    const int sex = ui->comboBox_PD_XingBie->findData(p.XB.toString());
    if (sex >= 0)
        ui->comboBox_PD_XingBie->setCurrentIndex(sex);
    const QDateTime birth = p.CSRQ.toDateTime();
    ui->lineEdit_PD_ChuShengRiQi->setText(birth.isValid() ? birth.toString(QStringLiteral("yyyyMMdd")) : QString());
    ui->label_NianLing->setText(birth.isValid() ? Glo_NianLingWenBen(birth) : RivaZedIre::T004_ChuShengRiQiCuoWu);
    ui->lineEdit_PD_TongXunDiZhi->setText(p.LXDZ_TXDZ.toString());
    ui->lineEdit_PD_HuJiDiZhi->setText(p.LXDZ_HJDZ.toString());
    ui->lineEdit_PD_LianXiDianHua->setText(p.LXDH.toString());
    ui->lineEdit_PD_ShenFenZhengHao->setText(p.AAC002.toString());
    ui->lineEdit_PD_JianSuoMa->setText(p.JSM.toString());
    ui->lineEdit_PD_SheBaoKa->setText(p.Card_SBK.toString());
    ui->lineEdit_PD_HuiYuanKaHao->setText(p.Card_HYK.toString());
    ui->lineEdit_PD_ZiDingMa1->setText(p.BM1.toString());
    ui->lineEdit_PD_ZiDingMa2->setText(p.BM2.toString());
    ui->comboBox_PD_MinZu->setCurrentText(p.MINZU.toString());
    ui->comboBox_PD_ABOXueXing->setCurrentText(p.ABOXUEXING.toString());
    ui->comboBox_PD_RHXueXing->setCurrentText(p.RHXUEXING.toString());
    ui->lineEdit_PD_JianKangWenTi->setText(p.JIANKANGWENTI.toString());
    ui->doubleSpinBox_TiZhong->setValue(p.TIZHONG.toDouble());
    ui->spinBox_ShenGao->setValue(p.SHENGAO.toInt());

    XianShiZhaoPian(QByteArray());
    const QByteArray photo = dm()->DuQuBingRenTouXiang(*m_DengLuHuiHua, patientSN);
    if (!photo.isEmpty())
        XianShiZhaoPian(photo);
    ui->label_ZhaoPian->setProperty(ShuXing2, false);

    TianChongHuiYuanLeiXing(patientSN);
    ChongZhiGuaHaoXinXi();
    // Loaded as stored: nothing typed yet.
    SheZhiYouXiuGai(false);
}

void TGuaHaoDengJiGuanLi::QingKongRenYuanXinXi()
{
    ui->lineEdit_PD_XingMing->setProperty(ShuXing1, -1);
    m_BingRenDuQuShiJian = QVariant();
    for (QLineEdit* edit : ui->widget_RenYuanXinXi->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        edit->clear();
    // The age follows the birth date just emptied.
    ui->label_NianLing->setText(tr("年龄"));
    ui->comboBox_PD_MinZu->setCurrentText(QString());
    ui->comboBox_PD_RHXueXing->setCurrentText(QString());
    ui->comboBox_PD_ABOXueXing->setCurrentText(QString());
    ui->doubleSpinBox_TiZhong->setValue(0);
    ui->spinBox_ShenGao->setValue(0);
    XianShiZhaoPian(QByteArray());
    ui->label_ZhaoPian->setProperty(ShuXing2, false);
    TianChongHuiYuanLeiXing(-1);
}

void TGuaHaoDengJiGuanLi::on_pushButton_KuaiXuan_TongXunDiZhi_clicked()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(*m_DengLuHuiHua, this, menu, RivaZedIre::YuSheKeMu_RenYuanDeZhi,
                                           QByteArrayLiteral("Cao_KuaiXuan_RenYuanDiZhi(bool)"), true);
    menu->popup(Glo_TanChuWeiZhi(ui->pushButton_KuaiXuan_TongXunDiZhi));
}

void TGuaHaoDengJiGuanLi::Cao_KuaiXuan_RenYuanDiZhi(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    ui->lineEdit_PD_TongXunDiZhi->setText(action->text());
}

// ---- photo ----

void TGuaHaoDengJiGuanLi::XianShiZhaoPian(const QByteArray& bytes)
{
    QPixmap picture;
    if (!bytes.isEmpty() && picture.loadFromData(bytes)) {
        ui->label_ZhaoPian->setPixmap(picture);
        ui->label_ZhaoPian->setProperty(ShuXing1, bytes);
    } else {
        ui->label_ZhaoPian->clear();
        ui->label_ZhaoPian->setProperty(ShuXing1, QVariant());
    }
}

bool TGuaHaoDengJiGuanLi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->label_ZhaoPian
        && (event->type() == QEvent::ContextMenu || event->type() == QEvent::MouseButtonPress)) {
        QMenu menu(this);
        menu.addAction(ui->action_TouXiang_ChaKan);
        menu.addSeparator();
        menu.addAction(ui->action_TouXiang_DaoRu);
        menu.addSeparator();
        menu.addAction(ui->action_TouXiang_PaiZhao);
        menu.addSeparator();
        menu.addAction(ui->action_TouXiang_QingChu);
        menu.exec(QCursor::pos());
        return true;
    }
    return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
}

void TGuaHaoDengJiGuanLi::on_action_TouXiang_DaoRu_triggered()
{
    const QString path = Glo_XuanZeWenJian(this, true, QStringLiteral("*.JPG *.JPEG *.jpg *.jpeg"), QString());
    if (path.isEmpty())
        return;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    QPixmap picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes)) {
        Glo_TiShi_CuoWu(RivaZedIre::T049_BuZhiChiDeTuPian, this);
        return;
    }
    XianShiZhaoPian(bytes);
    ui->label_ZhaoPian->setProperty(ShuXing2, true);
}

void TGuaHaoDengJiGuanLi::on_action_TouXiang_PaiZhao_triggered()
{
    QByteArray bytes;
    if (TShiPinCaiJi::PaiZhao(m_DengLuHuiHua, &bytes, this) != QDialog::Accepted || bytes.isEmpty())
        return;
    XianShiZhaoPian(bytes);
    ui->label_ZhaoPian->setProperty(ShuXing2, true);
}

void TGuaHaoDengJiGuanLi::on_action_TouXiang_QingChu_triggered()
{
    if (!ui->label_ZhaoPian->property(ShuXing1).isValid())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T061_QueRenQingChuZhaoPian, this))
        return;
    XianShiZhaoPian(QByteArray());
    ui->label_ZhaoPian->setProperty(ShuXing2, true);
}

void TGuaHaoDengJiGuanLi::on_action_TouXiang_ChaKan_triggered()
{
    const QByteArray bytes = ui->label_ZhaoPian->property(ShuXing1).toByteArray();
    if (bytes.isEmpty())
        return;
    QImage picture;
    picture.loadFromData(bytes);
    const double mb = Glo_SiSheWuRu(bytes.size() / 1024.0 / 1024.0, 2);
    const QString caption = QStringLiteral("%1 x %2 (%3 MB)")
                                .arg(picture.width())
                                .arg(picture.height())
                                .arg(QString::number(mb, 'g', 6));
    // Free-standing: it outlives the desk.
    auto* viewer = new TTuPianChaKan(m_DengLuHuiHua, bytes, caption, -1, Glo_ZhuChuangKou);
    viewer->show();
}

// ---- slip half ----

void TGuaHaoDengJiGuanLi::SheZhiGuaHaoTiShi(bool tongBu)
{
    const QString text = tongBu ? RivaZedIre::T415_TongBuJinXingGuaHao : RivaZedIre::T416_ZhiDengJiBuGuaHao;
    ui->label_GuaHaoTiShi->setText(ui->label_GuaHaoTiShi->property(ShuXing1).toString().arg(text));
}

void TGuaHaoDengJiGuanLi::on_checkBox_GuaHao_TongBuGuaHao_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    ui->frame_GuaHaoShuJu->setEnabled(on);
    SheZhiGuaHaoTiShi(on);
}

void TGuaHaoDengJiGuanLi::on_comboBox_GuaHao_YiShengKeShi_currentIndexChanged(int index)
{
    const int fee = ui->comboBox_GuaHao_YiShengKeShi->itemData(index, UR + 2).toInt();
    if (fee <= 0)
        return;
    const int item = ui->comboBox_GuaHao_GuaHaoLeiXing->findData(fee);
    ui->comboBox_GuaHao_GuaHaoLeiXing->setCurrentIndex(item >= 0 ? item : 0);
}

void TGuaHaoDengJiGuanLi::ChongZhiGuaHaoXinXi()
{
    {
        const QSignalBlocker blocker(ui->comboBox_GuaHao_YiShengKeShi);
        ui->comboBox_GuaHao_YiShengKeShi->setCurrentIndex(0);
    }
    ui->checkBox_GuaHao_TongBuGuaHao->setChecked(false);
    ui->dateEdit_GuaHao_YuYueShiJian->setDate(dm()->HuoQuFuWuQiShiJian().date());
    ui->comboBox_GuaHao_GuaHaoLeiXing->setCurrentIndex(0);
    ui->lineEdit_GuaHao_YuYueBeiZhu->clear();
}

void TGuaHaoDengJiGuanLi::on_pushButton_CunPan_clicked()
{
    DengJiBiaoDan f;
    f.bingRen = ui->lineEdit_PD_XingMing->property(ShuXing1).toInt();
    f.duQuShiJian = m_BingRenDuQuShiJian;
    f.xingMing = ui->lineEdit_PD_XingMing->text();
    f.youXingBie = ui->comboBox_PD_XingBie->currentIndex() >= 0;
    f.xingBie = ciHui(ui->comboBox_PD_XingBie);
    f.xingBieXianShi = ui->comboBox_PD_XingBie->currentText();
    f.chuShengRiQi = ui->lineEdit_PD_ChuShengRiQi->text();
    f.shenFenZheng = ui->lineEdit_PD_ShenFenZhengHao->text();
    f.tongXunDiZhi = ui->lineEdit_PD_TongXunDiZhi->text();
    f.huJiDiZhi = ui->lineEdit_PD_HuJiDiZhi->text();
    f.lianXiDianHua = ui->lineEdit_PD_LianXiDianHua->text();
    f.ziDingMa1 = ui->lineEdit_PD_ZiDingMa1->text();
    f.ziDingMa2 = ui->lineEdit_PD_ZiDingMa2->text();
    f.jianSuoMa = ui->lineEdit_PD_JianSuoMa->text();
    f.sheBaoKa = ui->lineEdit_PD_SheBaoKa->text();
    f.huiYuanKa = ui->lineEdit_PD_HuiYuanKaHao->text();
    f.minZu = ui->comboBox_PD_MinZu->currentText();
    f.aboXueXing = ui->comboBox_PD_ABOXueXing->currentText();
    f.rhXueXing = ui->comboBox_PD_RHXueXing->currentText();
    f.jianKangWenTi = ui->lineEdit_PD_JianKangWenTi->text();
    f.tiZhong = ui->doubleSpinBox_TiZhong->value();
    f.shenGao = ui->spinBox_ShenGao->value();
    f.huiYuanDuQu = ui->comboBox_PD_HuiYuanLeiXing->property(ShuXing1).toString();
    f.huiYuanXuanZe = ui->comboBox_PD_HuiYuanLeiXing->currentData().toString();
    f.touXiangYiGai = ui->label_ZhaoPian->property(ShuXing2).toBool();
    f.touXiang = ui->label_ZhaoPian->property(ShuXing1).toByteArray();
    f.tongBuGuaHao = ui->checkBox_GuaHao_TongBuGuaHao->isChecked();
    f.shiFouFuKuan = ui->checkBox_GuaHao_ShiFouFuKuan->isChecked();
    f.yuYueRiQi = ui->dateEdit_GuaHao_YuYueShiJian->date();
    f.yiSheng = ui->comboBox_GuaHao_YiShengKeShi->currentData(UR).toInt();
    f.keShi = ui->comboBox_GuaHao_YiShengKeShi->currentData(UR + 1).toInt();
    f.yuYueBeiZhu = ui->lineEdit_GuaHao_YuYueBeiZhu->text();
    f.guaHaoXiangMu = ui->comboBox_GuaHao_GuaHaoLeiXing->currentData(UR).toInt();
    f.guaHaoFei = ui->comboBox_GuaHao_GuaHaoLeiXing->currentData(UR + 1).toDouble();
    f.youXianJi = ciHui(ui->comboBox_GuaHao_YouXianJi);
    f.shiDuan = ciHui(ui->comboBox_GuaHao_YuYueShiDuan);

    const DengJiJieGuo checked = DengJiZhengLi(f, QTime::currentTime());
    if (!checked.juJue.isEmpty()) {
        QWidget* below = ui->lineEdit_PD_XingMing;
        switch (checked.ziDuan) {
        case DengJiZiDuan::XingBie:
            below = ui->comboBox_PD_XingBie;
            break;
        case DengJiZiDuan::ChuShengRiQi:
            below = ui->lineEdit_PD_ChuShengRiQi;
            break;
        case DengJiZiDuan::GuaHaoLeiXing:
            below = ui->comboBox_GuaHao_GuaHaoLeiXing;
            break;
        case DengJiZiDuan::YiShengKeShi:
            below = ui->comboBox_GuaHao_YiShengKeShi;
            break;
        case DengJiZiDuan::Wu:
        case DengJiZiDuan::XingMing:
            break;
        }
        Glo_QiPaoTiShi(below, checked.juJue, QiPao_XiaFang, true);
        return;
    }

    // Another person with the same identity number: a notice only.
    const QString idNumber = checked.baoCun.BingRen.AAC002.toString();
    if (!idNumber.isEmpty()) {
        TDuQu q(QStringLiteral("SELECT   COUNT(*) SL FROM G_JCXXB WHERE  AAC002 = :AAC002 And AAC001 <> :AAC001"));
        const bool read =
            q.YunXing({{QStringLiteral(":AAC002"), idNumber}, {QStringLiteral(":AAC001"), f.bingRen}}) && q.next();
        const int others = read ? q.value(0).toInt() : 0;
        q.finish();
        if (others > 0)
            Glo_TiShi_XinXi(checked.chongFuTiShi, this);
    }

    if (!Glo_TiShi_XunWen(checked.xunWen, this))
        return;
    const bool withSlip = checked.baoCun.GuaHao;

    // One transaction: a failing step writes nothing and the form stays.
    int slipSN = -1;
    if (dm()->BaoCunDengJi(*m_DengLuHuiHua, checked.baoCun, &slipSN) < 1) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    ui->pushButton_DaYinGuaHaoDan->setProperty(ShuXing1, withSlip ? slipSN : -1);
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    QingKongRenYuanXinXi();
    // The slip took the fee as stored now; the list shows it so too.
    TianChongGuaHaoLeiXing();
    ChongZhiGuaHaoXinXi();
    SheZhiYouXiuGai(false);
}

void TGuaHaoDengJiGuanLi::on_pushButton_DaYinGuaHaoDan_clicked()
{
    const int slipSN = ui->pushButton_DaYinGuaHaoDan->property(ShuXing1).toInt();
    if (slipSN <= 0) {
        Glo_QiPaoTiShi(ui->pushButton_DaYinGuaHaoDan, RivaZedIre::T417_ZuiJinBingRenDengJi, QiPao_XiaFang, true);
        return;
    }
    // Counted before printing, so the slip shows this print; a slip that left
    // the queue (taken or withdrawn) is not printed.
    if (!dm()->GengXinGuaHaoDanDaYin(slipSN, *m_DengLuHuiHua)) {
        Glo_QiPaoTiShi(ui->pushButton_DaYinGuaHaoDan, tr("该挂号单已接诊或已退号,不在候诊队列中,不能再打印"),
                       QiPao_XiaFang, true);
        return;
    }
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_GuaHaoDan, slipSN, m_DengLuHuiHua, this);
}
