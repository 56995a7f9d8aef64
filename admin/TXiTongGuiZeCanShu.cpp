#include "TXiTongGuiZeCanShu.h"
#include "ui_TXiTongGuiZeCanShu.h"

#include "GuanLiGongYong.h"
#include "Glo_ChangLiang.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "THouTaiShuJuGuanHu.h"
#include "TJinCouMoXing.h"
#include "TShuRu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <initializer_list>

namespace {

TFireBirdDataModule::ErWeiMa erWeiMa(int which)
{
    return static_cast<TFireBirdDataModule::ErWeiMa>(which);
}

// A member type's stamp as the list read it: its change is written only
// while the row is still so.
QVariant duQuShiJian(const QSqlRecord& record)
{
    return record.value(QStringLiteral("R_LASTMODIFYTIME"));
}

} // namespace

TXiTongGuiZeCanShu::TXiTongGuiZeCanShu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TXiTongGuiZeCanShu)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    ui->tabWidget->setTabText(0, tr("基本信息设置"));
    ui->tabWidget->setTabText(1, tr("打印控制规则"));
    ui->tabWidget->setTabText(2, tr("单据撤销规则"));
    ui->tabWidget->setTabText(3, tr("会员控制规则"));
    ui->tabWidget->setTabText(4, tr("库存数据清零"));

    GuanLi_TianChongXiaLa(ui->comboBox_ShouFeiDanMoRenChuKuFangShi, [this] {
        // Shown in the chosen script; the stored word is the item's data.
        for (const QString& word : {RivaZedIre::ChuKuFangShi_TongBuChuKu, RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu})
            ui->comboBox_ShouFeiDanMoRenChuKuFangShi->addItem(RivaZedIre::XianShi(word), word);
    });
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_QIYONGQUANXIANKONGZHI, 10);
    const QString rules = QStringLiteral("G_AC01");
    GuanLi_ShuRuChangDu(ui->lineEdit_JiGouMingCheng, rules, QStringLiteral("JIGOUMINGCHENG"));
    GuanLi_ShuRuChangDu(ui->lineEdit_JiGouDiZhi, rules, QStringLiteral("JIGOUDIZHI"));
    GuanLi_ShuRuChangDu(ui->lineEdit_JiGouDianHua, rules, QStringLiteral("JIGOUDIANHUA"));
    GuanLi_ShuRuChangDu(ui->lineEdit_JiGouXinYongDaiMa, rules, QStringLiteral("JIGOUXINYONGDAIMA"));
    GuanLi_ShuRuChangDu(ui->lineEdit_ZhiYeXuKeZhengHaoMa, rules, QStringLiteral("JIGOUZHIYEXUKEZHENGHAOMA"));

    m_HuiYuanLeiXingSQL = QStringLiteral(
        "SELECT A.HUIYUANLEIXINGHAO, A.HUIYUANLEIXINGMINGCHENG, A.SHIYONGBIAOZHI, A.SHOUFEIBILI, "
        "COALESCE(B.JIARURENSHU,0) AS JIARURENSHU, A.R_LASTMODIFYTIME "
        "FROM G_JCXXB_A3C1 A LEFT JOIN (SELECT M.HUIYUANLEIXINGHAO, "
        "COUNT(*) AS JIARURENSHU FROM G_JCXXB_A3 M INNER JOIN G_JCXXB N ON M.AAC001=N.AAC001 WHERE (NOT N.ISLOCKED) "
        "GROUP BY M.HUIYUANLEIXINGHAO) B ON A.HUIYUANLEIXINGHAO = B.HUIYUANLEIXINGHAO "
        "ORDER BY A.HUIYUANLEIXINGHAO ASC");
    XianShiFangWenMa();
    TianChong();
    if (m_WeiDuQu)
        Glo_TiShi_ShangCiShiBai(tr("读取系统规则失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。"), this);
}

namespace {

// Holds right 10020 itself, whatever the permission-control switch says.
bool guanLiCaoZuoYuan(const TDengLuHuiHua* login)
{
    if (!login)
        return false;
    const auto it = login->YongHuQuanXian->constFind(10020);
    return it != login->YongHuQuanXian->constEnd() && it->SHIFOUSHOUQUAN;
}

} // namespace

void TXiTongGuiZeCanShu::XianShiFangWenMa()
{
    ui->label_HouTaiFangWenMaZhuangTai->setText(THouTaiShuJuGuanHu::YouFangWenMa() ? tr("已设置") : tr("未设置"));
    const bool allowed = guanLiCaoZuoYuan(m_DengLuHuiHua);
    ui->pushButton_SheZhiHouTaiFangWenMa->setEnabled(allowed);
    ui->pushButton_SheZhiHouTaiFangWenMa->setToolTip(
        allowed ? QString() : tr("只有拥有“操作员及授权管护”权限的操作员才能设置后台维护访问码"));
}

void TXiTongGuiZeCanShu::on_pushButton_SheZhiHouTaiFangWenMa_clicked()
{
    if (!guanLiCaoZuoYuan(m_DengLuHuiHua)) {
        Glo_TiShi_CuoWu(tr("只有拥有“操作员及授权管护”权限的操作员才能设置后台维护访问码"), this);
        return;
    }
    bool ok = false;
    const QString code = QInputDialog::getText(this, RivaZedIre::T009_ShuRu,
                                               tr("新的后台维护访问码(至少%1位):")
                                                   .arg(THouTaiShuJuGuanHu::FangWenMaZuiShaoChangDu),
                                               QLineEdit::Password, QString(), &ok);
    if (!ok)
        return;
    if (code.size() < THouTaiShuJuGuanHu::FangWenMaZuiShaoChangDu) {
        Glo_TiShi_CuoWu(tr("访问码至少%1位").arg(THouTaiShuJuGuanHu::FangWenMaZuiShaoChangDu), this);
        return;
    }
    const QString again = QInputDialog::getText(this, RivaZedIre::T009_ShuRu, tr("再次输入新的后台维护访问码:"),
                                                QLineEdit::Password, QString(), &ok);
    if (!ok)
        return;
    if (again != code) {
        Glo_TiShi_CuoWu(tr("两次输入的访问码不一致,访问码没有改变"), this);
        return;
    }
    if (!THouTaiShuJuGuanHu::SheZhiFangWenMa(code)) {
        Glo_TiShi_SheZhiWeiBaoCun(tr("后台维护访问码没有改变。"), this);
        return;
    }
    XianShiFangWenMa();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

TXiTongGuiZeCanShu::~TXiTongGuiZeCanShu()
{
    delete ui;
}

void TXiTongGuiZeCanShu::TianChong()
{
    if (!m_DengLuHuiHua)
        return;
    // The rules as stored now, with their stamp: the save writes back what
    // this window read, and is refused when another desk saved them since.
    // Rules not read are shown as the login read them, and not saved.
    TXiTongCanShu stored;
    if (dm()->DuXieXiTongCanShu(true, &stored))
        m_DengLuHuiHua->XiTongCanShu = stored;
    else
        m_WeiDuQu = true;
    const TXiTongCanShu& rules = m_DengLuHuiHua->XiTongCanShu;
    const int handling = ui->comboBox_ShouFeiDanMoRenChuKuFangShi->findData(
        rules.ShouFeiMoRenChuKuFangShi, Qt::UserRole, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ui->comboBox_ShouFeiDanMoRenChuKuFangShi->setCurrentIndex(qMax(handling, 0));

    ui->lineEdit_JiGouMingCheng->setText(Glo_JiGouMingCheng);
    ui->lineEdit_JiGouDiZhi->setText(rules.JIGOUDIZHI);
    ui->lineEdit_JiGouDianHua->setText(rules.JIGOUDIANHUA);
    ui->lineEdit_JiGouXinYongDaiMa->setText(rules.JIGOUXINYONGDAIMA);
    ui->lineEdit_ZhiYeXuKeZhengHaoMa->setText(rules.JIGOUZHIYEXUKEZHENGHAOMA);
    ui->comboBox_QIYONGQUANXIANKONGZHI->setCurrentIndex(rules.QIYONGQUANXIANKONGZHI ? 1 : 0);
    ui->lineEdit_BEIJINGTUPIANLUJING->setText(rules.ZhuJieMianBeiJingTuPian);
    ui->lineEdit_BEIJINGTUPIANLUJING->setToolTip(rules.ZhuJieMianBeiJingTuPian);

    ui->checkBox_ChuFangJieWeiKongBaiTiShi->setChecked(rules.CHUFANGJIEWEITISHIKONGBAI);
    ui->checkBox_ChuFangShiYongBieMing->setChecked(rules.CHUFANGSHIYONGBIEMING);
    ui->checkBox_ChuFang_YeTiZu_XinPaiBan->setChecked(rules.ZUYAOCHUFANG_XINPAIBAN);
    // Spin boxes show a stored value outside their range at the nearest bound.
    auto setSpin = [](QSpinBox* box, uint value) {
        box->setValue(static_cast<int>(qMin<uint>(value, static_cast<uint>(box->maximum()))));
    };
    setSpin(ui->spinBox_CAOYAOCHUFANG_HANGSHULIANG, rules.CAOYAOCHUFANG_HANGSHULIANG);
    setSpin(ui->spinBox_CAOYAOCHUFANG_DUIQIHANZISHU, rules.CAOYAOCHUFANG_DUIQIHANZISHU);
    ui->checkBox_CAOYAOCHUFANG_BAIFANGWEIZHI->setChecked(rules.CAOYAOCHUFANG_BAIFANGWEIZHI);
    ui->checkBox_DANYAOCHUFANG_BAIFANGWEIZHI->setChecked(rules.DANYAOCHUFANG_BAIFANGWEIZHI);

    const int brackets = ui->comboBox_DAYIN_DANWEI_KUOHAO->findText(
        rules.DanWeiKuoHaoQian + rules.DanWeiKuoHaoHou, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ui->comboBox_DAYIN_DANWEI_KUOHAO->setCurrentIndex(qMax(brackets, 0));

    ui->checkBox_DaYin_ShiFouXianShiYuLan->setChecked(rules.DaYinYuLan);
    ui->checkBox_DaYin_ShiFouXianShiDaYinJiXuanZe->setChecked(rules.DaYinJiXuanZe);
    setSpin(ui->spinBox_TS_CHEXIAOSHOUFEIDAN, rules.TS_CHEXIAOSHOUFEIDAN);
    setSpin(ui->spinBox_TS_CHEXIAORUKUDAN, rules.TS_CHEXIAORUKUDAN);
    setSpin(ui->spinBox_TS_CHEXIAOCHUKUDAN, rules.TS_CHEXIAOCHUKUDAN);
    setSpin(ui->spinBox_TS_CHEXIAOPANDIAN, rules.TS_CHEXIAOPANDIAN);
    setSpin(ui->spinBox_TS_CHEXIAOMENZHENRIZHISHENQIAN, rules.TS_CHEXIAOMENZHENRIZHISHENQIAN);

    XianShiErWeiMa();
    ZhuangZaiHuiYuanLeiXing();
    if (!m_WeiDuQu)
        return;
    for (QWidget* w : std::initializer_list<QWidget*>{
             ui->pushButton_BaoCunBingTuiChu, ui->pushButton_BaoCunXinXi, ui->lineEdit_JiGouDiZhi,
             ui->lineEdit_JiGouDianHua, ui->lineEdit_JiGouXinYongDaiMa, ui->lineEdit_ZhiYeXuKeZhengHaoMa,
             ui->comboBox_QIYONGQUANXIANKONGZHI, ui->lineEdit_BEIJINGTUPIANLUJING,
             ui->checkBox_ChuFangJieWeiKongBaiTiShi, ui->checkBox_ChuFangShiYongBieMing,
             ui->checkBox_ChuFang_YeTiZu_XinPaiBan, ui->spinBox_CAOYAOCHUFANG_HANGSHULIANG,
             ui->spinBox_CAOYAOCHUFANG_DUIQIHANZISHU, ui->checkBox_CAOYAOCHUFANG_BAIFANGWEIZHI,
             ui->checkBox_DANYAOCHUFANG_BAIFANGWEIZHI, ui->comboBox_DAYIN_DANWEI_KUOHAO,
             ui->checkBox_DaYin_ShiFouXianShiYuLan, ui->checkBox_DaYin_ShiFouXianShiDaYinJiXuanZe,
             ui->comboBox_ShouFeiDanMoRenChuKuFangShi, ui->spinBox_TS_CHEXIAOSHOUFEIDAN,
             ui->spinBox_TS_CHEXIAORUKUDAN, ui->spinBox_TS_CHEXIAOCHUKUDAN, ui->spinBox_TS_CHEXIAOPANDIAN,
             ui->spinBox_TS_CHEXIAOMENZHENRIZHISHENQIAN})
        w->setEnabled(false);
}

void TXiTongGuiZeCanShu::accept()
{
    if (m_WeiDuQu) {
        Glo_JuJueWeiDuQuBaoCun();
        Glo_TiShi_CuoWu(GuanLi_ShiBaiWenBen(), this);
        return;
    }
    if (!dm()->ShiFouYiLianJie() || !m_DengLuHuiHua)
        return;
    // Written to a copy: the login record changes only once the save succeeded.
    TXiTongCanShu rules = m_DengLuHuiHua->XiTongCanShu;
    rules.JIGOUDIZHI = ui->lineEdit_JiGouDiZhi->text().trimmed();
    rules.JIGOUDIANHUA = ui->lineEdit_JiGouDianHua->text().trimmed();
    rules.JIGOUXINYONGDAIMA = ui->lineEdit_JiGouXinYongDaiMa->text().trimmed();
    rules.JIGOUZHIYEXUKEZHENGHAOMA = ui->lineEdit_ZhiYeXuKeZhengHaoMa->text().trimmed();
    rules.QIYONGQUANXIANKONGZHI = ui->comboBox_QIYONGQUANXIANKONGZHI->currentIndex() != 0;
    rules.ZhuJieMianBeiJingTuPian = ui->lineEdit_BEIJINGTUPIANLUJING->text().trimmed();
    rules.CHUFANGJIEWEITISHIKONGBAI = ui->checkBox_ChuFangJieWeiKongBaiTiShi->isChecked();
    rules.CHUFANGSHIYONGBIEMING = ui->checkBox_ChuFangShiYongBieMing->isChecked();
    rules.ZUYAOCHUFANG_XINPAIBAN = ui->checkBox_ChuFang_YeTiZu_XinPaiBan->isChecked();
    rules.CAOYAOCHUFANG_HANGSHULIANG = static_cast<uint>(ui->spinBox_CAOYAOCHUFANG_HANGSHULIANG->value());
    rules.CAOYAOCHUFANG_DUIQIHANZISHU = static_cast<uint>(ui->spinBox_CAOYAOCHUFANG_DUIQIHANZISHU->value());
    rules.CAOYAOCHUFANG_BAIFANGWEIZHI = ui->checkBox_CAOYAOCHUFANG_BAIFANGWEIZHI->isChecked();
    rules.DANYAOCHUFANG_BAIFANGWEIZHI = ui->checkBox_DANYAOCHUFANG_BAIFANGWEIZHI->isChecked();
    rules.SheZhiDanWeiKuoHao(ui->comboBox_DAYIN_DANWEI_KUOHAO->currentText());
    rules.DaYinYuLan = ui->checkBox_DaYin_ShiFouXianShiYuLan->isChecked();
    rules.DaYinJiXuanZe = ui->checkBox_DaYin_ShiFouXianShiDaYinJiXuanZe->isChecked();
    rules.ShouFeiMoRenChuKuFangShi = ui->comboBox_ShouFeiDanMoRenChuKuFangShi->currentData().toString();
    rules.TS_CHEXIAOSHOUFEIDAN = static_cast<uint>(ui->spinBox_TS_CHEXIAOSHOUFEIDAN->value());
    rules.TS_CHEXIAORUKUDAN = static_cast<uint>(ui->spinBox_TS_CHEXIAORUKUDAN->value());
    rules.TS_CHEXIAOCHUKUDAN = static_cast<uint>(ui->spinBox_TS_CHEXIAOCHUKUDAN->value());
    rules.TS_CHEXIAOPANDIAN = static_cast<uint>(ui->spinBox_TS_CHEXIAOPANDIAN->value());
    rules.TS_CHEXIAOMENZHENRIZHISHENQIAN = static_cast<uint>(ui->spinBox_TS_CHEXIAOMENZHENRIZHISHENQIAN->value());

    bool localStored = false;
    if (!dm()->DuXieXiTongCanShu(false, &rules, &localStored)) {
        Glo_TiShi_CuoWu(GuanLi_ShiBaiWenBen(), this);
        return;
    }
    m_DengLuHuiHua->XiTongCanShu = rules;
    // The clinic's rules are saved; this workstation's own part holds for this run only.
    if (!localStored)
        Glo_TiShi_SheZhiWeiBaoCun(tr("业务规则已保存;但本机的打印预览、打印机选择、收费出库方式和背景图片的设置"
                                     "只在这次运行中有效,没有保存。"),
                                  this);
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TXiTongGuiZeCanShu::on_pushButton_BaoCunBingTuiChu_clicked()
{
    accept();
}

void TXiTongGuiZeCanShu::on_pushButton_BaoCunXinXi_clicked()
{
    QString path;
    if (!GuanLi_XuanZeTuPian(this, nullptr, nullptr, &path))
        return;
    ui->lineEdit_BEIJINGTUPIANLUJING->setText(path);
    ui->lineEdit_BEIJINGTUPIANLUJING->setToolTip(path);
}

// ---- member types ----

void TXiTongGuiZeCanShu::ZhuangZaiHuiYuanLeiXing()
{
    TBiaoGeLieShuXing inUse;
    inUse.BiaoTi = tr("使用标志");
    inUse.XianShiLeiXing = 1;
    TBiaoGeLieShuXing ratio;
    ratio.BiaoTi = tr("会员价比例");
    ratio.XianShiLeiXing = 3;
    ratio.GeShi = QStringLiteral("%.2f%%");
    GuanLi_ZhuangZaiLieBiao(ui->tableView_HuiYuanLeiXing, m_HuiYuanLeiXing, m_HuiYuanLeiXingSQL,
                            {{tr("会员类型号")}, {tr("会员类型名称")}, inUse, ratio, {tr("加入人数")},
                             {QStringLiteral("R_LASTMODIFYTIME"), 0, true}});
}


void TXiTongGuiZeCanShu::on_pushButton_HuiYuan_KaiGuan_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_HuiYuanLeiXing);
    if (record.isEmpty())
        return;
    const QString number = record.value(QStringLiteral("HUIYUANLEIXINGHAO")).toString().trimmed();
    const bool inUse = Glo_TiShi_XunWen(
        RivaZedIre::T073_QingXuanZeShiYongHuo.arg(record.value(QStringLiteral("HUIYUANLEIXINGMINGCHENG")).toString()),
        this);
    GuanLi_CunPanJieGuo(this, dm()->XiuGaiHuiYuanLeiXing(number, inUse, QVariant(), QVariant(), duQuShiJian(record)),
                        m_HuiYuanLeiXing, m_HuiYuanLeiXingSQL);
}

void TXiTongGuiZeCanShu::on_pushButton_HuiYuan_XiuGaiXianShiMingCheng_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_HuiYuanLeiXing);
    if (record.isEmpty())
        return;
    const QString number = record.value(QStringLiteral("HUIYUANLEIXINGHAO")).toString().trimmed();
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, record.value(QStringLiteral("HUIYUANLEIXINGMINGCHENG")).toString().trimmed(),
                   QVariant(), RivaZedIre::T074_ShuRuZheGeLeiXing, &answer, this))
        return;
    const QString name = answer.toString().trimmed();
    if (name.isEmpty())
        return;
    GuanLi_CunPanJieGuo(this, dm()->XiuGaiHuiYuanLeiXing(number, QVariant(), name, QVariant(), duQuShiJian(record)),
                        m_HuiYuanLeiXing, m_HuiYuanLeiXingSQL);
}

void TXiTongGuiZeCanShu::on_pushButton_HuiYuan_XiuGaiBiLi_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_HuiYuanLeiXing);
    if (record.isEmpty())
        return;
    const QString number = record.value(QStringLiteral("HUIYUANLEIXINGHAO")).toString().trimmed();
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_XiaoShu, record.value(QStringLiteral("SHOUFEIBILI")).toDouble(), QVariant(),
                   RivaZedIre::T075_ShuRuLeiXingDeHui.arg(
                       record.value(QStringLiteral("HUIYUANLEIXINGMINGCHENG")).toString()),
                   &answer, this))
        return;
    const double ratio = answer.toDouble();
    if (Glo_BiJiaoShuZhi(ratio, 0.01) == 2 || Glo_BiJiaoShuZhi(ratio, 500.0) == 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T076_ShuRuShouFeiBiLi, this);
        return;
    }
    GuanLi_CunPanJieGuo(this, dm()->XiuGaiHuiYuanLeiXing(number, QVariant(), QVariant(), ratio, duQuShiJian(record)),
                        m_HuiYuanLeiXing, m_HuiYuanLeiXingSQL);
}

// ---- QR pictures ----

void TXiTongGuiZeCanShu::XianShiErWeiMa()
{
    const QSqlRecord row = dm()->ChaXunDanTiaoJiLu(
        QStringLiteral("SELECT FUWUERWEIMA,SHOUKUANERWEIMA_WEIXIN,SHOUKUANERWEIMA_ZHIFUBAO,SHOUKUANERWEIMA_QITA "
                       "FROM G_AC01_A1 FETCH FIRST 1 ROWS ONLY "));
    if (row.isEmpty())
        return;
    const QList<QLabel*> labels{ui->label_FuWuEeWeiMa, ui->label_WeiXinZhiFuEeWeiMa, ui->label_ZhiFuBaoZhiFuEeWeiMa,
                                ui->label_QiTaZhiFuEeWeiMa};
    for (int i = 0; i < labels.size(); ++i) {
        QPixmap picture;
        const QByteArray bytes = row.value(i).toByteArray();
        if (!bytes.isEmpty())
            picture.loadFromData(bytes);
        labels.at(i)->setPixmap(picture);
    }
}

void TXiTongGuiZeCanShu::DaoRuErWeiMa(int which, QLabel* label)
{
    QByteArray bytes;
    QPixmap picture;
    if (!GuanLi_XuanZeTuPian(this, &bytes, &picture, nullptr, TFireBirdDataModule::ErWeiMaZuiDaZiJie))
        return;
    if (!dm()->BaoCunErWeiMa(erWeiMa(which), bytes)) {
        Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    label->setPixmap(picture);
}

void TXiTongGuiZeCanShu::QingChuErWeiMa(int which, QLabel* label)
{
    if (!dm()->BaoCunErWeiMa(erWeiMa(which), QByteArray())) {
        Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    label->setPixmap(QPixmap());
}

void TXiTongGuiZeCanShu::on_pushButton_FuWuErWeiMa_QingChu_clicked()
{
    QingChuErWeiMa(int(TFireBirdDataModule::ErWeiMa::FuWu), ui->label_FuWuEeWeiMa);
}

void TXiTongGuiZeCanShu::on_pushButton_FuWuErWeiMa_DaoRu_clicked()
{
    DaoRuErWeiMa(int(TFireBirdDataModule::ErWeiMa::FuWu), ui->label_FuWuEeWeiMa);
}

void TXiTongGuiZeCanShu::on_pushButton_WeiXinErWeiMa_QingChu_clicked()
{
    QingChuErWeiMa(int(TFireBirdDataModule::ErWeiMa::WeiXin), ui->label_WeiXinZhiFuEeWeiMa);
}

void TXiTongGuiZeCanShu::on_pushButton_WeiXinErWeiMa_DaoRu_clicked()
{
    DaoRuErWeiMa(int(TFireBirdDataModule::ErWeiMa::WeiXin), ui->label_WeiXinZhiFuEeWeiMa);
}

void TXiTongGuiZeCanShu::on_pushButton_ZhiFuBaoZhiFuEeWeiMa_QingChu_clicked()
{
    QingChuErWeiMa(int(TFireBirdDataModule::ErWeiMa::ZhiFuBao), ui->label_ZhiFuBaoZhiFuEeWeiMa);
}

void TXiTongGuiZeCanShu::on_pushButton_ZhiFuBaoZhiFuEeWeiMa_DaoRu_clicked()
{
    DaoRuErWeiMa(int(TFireBirdDataModule::ErWeiMa::ZhiFuBao), ui->label_ZhiFuBaoZhiFuEeWeiMa);
}

void TXiTongGuiZeCanShu::on_pushButton_QiTaZhiFuEeWeiMa_QingChu_clicked()
{
    QingChuErWeiMa(int(TFireBirdDataModule::ErWeiMa::QiTa), ui->label_QiTaZhiFuEeWeiMa);
}

void TXiTongGuiZeCanShu::on_pushButton_QiTaZhiFuEeWeiMa_DaoRu_clicked()
{
    DaoRuErWeiMa(int(TFireBirdDataModule::ErWeiMa::QiTa), ui->label_QiTaZhiFuEeWeiMa);
}

// ---- stock clearing ----

void TXiTongGuiZeCanShu::on_pushButton_QingKongKuCun_clicked()
{
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, QuanXian_QingKongKuCun, this))
        return;
    const int code = 100 + static_cast<int>(QRandomGenerator::global()->bounded(899));
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_ZhengShu, 0, QVariant(), RivaZedIre::T532_WeiBiMianWuCaoZuo.arg(code), &answer, this))
        return;
    if (answer.toInt() != code) {
        Glo_TiShi_CuoWu(RivaZedIre::T533_ShuRuDeSuiJiQue, this);
        return;
    }
    if (dm()->QingKongKuCun(m_DengLuHuiHua))
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    else
        Glo_TiShi_XinXi(RivaZedIre::T047_CaoZuoShiBai, this);
}
