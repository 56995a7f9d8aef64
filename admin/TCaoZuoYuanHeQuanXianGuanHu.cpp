#include "TCaoZuoYuanHeQuanXianGuanHu.h"
#include "ui_TCaoZuoYuanHeQuanXianGuanHu.h"

#include "GuanLiGongYong.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TCaoZuoYuanQuanXianFenPei.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPixmap>
#include <QPointer>
#include <QSqlRecord>

TCaoZuoYuanHeQuanXianGuanHu* Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi = nullptr;

namespace {

const char* shuXing()
{
    return RivaZedIre::DongTaiShuXing1.constData();
}

// Fills a combo box from a query: text column 1, integer data column 0.
// False, kept as the last failure, when a row could not be fetched.
bool tianChong(QComboBox* box, TDuQu& q)
{
    while (q.next())
        box->addItem(q.value(1).toString(), q.value(0).toInt());
    return !q.ShiBai();
}

} // namespace

TCaoZuoYuanHeQuanXianGuanHu::TCaoZuoYuanHeQuanXianGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::CaoZuoYuanHeQuanXianGuanHu)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    GuanLi_TianChongXiaLa(ui->comboBox_XingBie, [this] { ui->comboBox_XingBie->addItems({RivaZedIre::XingBie_Nan, RivaZedIre::XingBie_Nu}); });
    GuanLi_TianChongXiaLa(ui->comboBox_KeShi, [this] {
        TDuQu q(QStringLiteral("SELECT DEPTSN, DEPTNAME, DEPTKIND, ISLOCKED           FROM  G_AE02_A1  WHERE NOT "
                               "ISLOCKED  ORDER BY DEPTKIND ASC"));
        if (!q.YunXing() || !tianChong(ui->comboBox_KeShi, q))
            m_XiaLaWeiDuQu = true;
    });
    GuanLi_TianChongXiaLa(ui->comboBox_GuHaoFei, [this] {
        ui->comboBox_GuHaoFei->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_Wu), -1);
        TDuQu q(QStringLiteral("SELECT  A.MLSN,            '(' || CAST( CAST(A.DJ_SJ AS DECIMAL(9,2)) AS VARCHAR(9)) "
                               "|| ') ' || A.MC  AS MC_1,DJ_SJ             FROM G_3MMX A             WHERE (NOT "
                               "A.ISLOCKED) AND LB_3MDLB = :SQLLB_3MDLB "));
        if (!q.YunXing({{QStringLiteral(":SQLLB_3MDLB"), RivaZedIre::XiangMuLeiBie_GuaHao}})
            || !tianChong(ui->comboBox_GuHaoFei, q))
            m_XiaLaWeiDuQu = true;
    });
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_GuHaoFei, 100);

    m_LieBiaoSQL = QStringLiteral(
        "Select A.UserSN,A.UserName,A.UserSex,             A.DEPTSN,A.UserPassword,A.UserPicture,             "
        "A.IsLocked ,A.IsOperatorRole, A.IsDoctorRole,A.IsNurseRole,             "
        "A.IsYaoFangRole,A.IsShouFeiRole,A.IsJianChaRole,A.IsJianYanRole,A.IsHouQinRole,             "
        "A.TELNO,A.IDNO, A.ZHIWU,A.ZHICHENG,A.ZHENDUANSHI, A.GUAHAOFEISN,A.GUAHAODANQIANZHUI, B.DEPTNAME,             "
        "'(' || CAST(C.DJ_SJ AS VARCHAR(9)) || ') ' || C.MC AS GUAHAOFEI_MC,A.QIANMINGTUPIAN, A.R_LASTMODIFYTIME "
        "FROM G_AE01_A1 A             LEFT JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN             "
        "LEFT JOIN G_3MMX C ON A.GUAHAOFEISN = C.MLSN ");
    ui->lineEdit_XingMing->setProperty(shuXing(), -1);
    const QString table = QStringLiteral("G_AE01_A1");
    GuanLi_ShuRuChangDu(ui->lineEdit_XingMing, table, QStringLiteral("USERNAME"));
    GuanLi_ShuRuChangDu(ui->lineEdit_ShenFenZhengHao, table, QStringLiteral("IDNO"));
    GuanLi_ShuRuChangDu(ui->lineEdit_LianXiDianHua, table, QStringLiteral("TELNO"));
    GuanLi_ShuRuChangDu(ui->lineEdit_GuaHaoDanQianZhui, table, QStringLiteral("GUAHAODANQIANZHUI"));
    ui->label_ZhaoPian->setProperty(shuXing(), QVariant());
    ui->label_QianMingTuPian->setProperty(shuXing(), QVariant());

    GuanLi_AnNiuYinYing(ui->pushButton_BaoCunXinXi);
    GuanLi_AnNiuYinYing(ui->pushButton_FangQiBianJi);
    ui->label_ZhaoPian->installEventFilter(this);
    ui->label_QianMingTuPian->installEventFilter(this);
    JianShiXiuGai(ui->widget_RenYuanXinXi);
    // Shut until an item is edited.
    Glo_HuaDongMianBan(ui->widget_RenYuanXinXi, false, 0);

    ShuaXinLieBiao();
}

TCaoZuoYuanHeQuanXianGuanHu::~TCaoZuoYuanHeQuanXianGuanHu()
{
    ui->label_ZhaoPian->removeEventFilter(this);
    ui->label_QianMingTuPian->removeEventFilter(this);
    if (Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi == this)
        Glo_CaoZuoYuanHeQuanXianGuanHu_ShiLi = nullptr;
    delete ui;
}

bool TCaoZuoYuanHeQuanXianGuanHu::ShuaXinLieBiao()
{
    auto hidden = [](const QString& caption) {
        TBiaoGeLieShuXing c;
        c.BiaoTi = caption;
        c.YinCang = true;
        return c;
    };
    auto box = [](const QString& caption) {
        TBiaoGeLieShuXing c;
        c.BiaoTi = caption;
        c.XianShiLeiXing = 1;
        return c;
    };
    return GuanLi_ZhuangZaiLieBiao(
        ui->tableView_RenYuanLieBiao, m_MoXing, m_LieBiaoSQL,
        {{tr("员工ID")},       {tr("姓名")},        {tr("性别")},        hidden(tr("科室编号")), hidden(tr("密码")),
         hidden(tr("照片")),   box(tr("关闭账号")), box(tr("登录软件")), box(tr("医生岗")),      box(tr("护士岗")),
         box(tr("药房岗")),    box(tr("收费岗")),   box(tr("检查岗")),   box(tr("检验岗")),      box(tr("后勤岗")),
         {tr("电话")},         {tr("身份证")},      {tr("职务")},        {tr("职称")},           {tr("诊断室")},
         hidden(tr("挂号费编号")), {tr("挂号单前缀")}, {tr("科室名称")}, {tr("挂号费名称")},      hidden(tr("签名图片")),
         hidden(QStringLiteral("R_LASTMODIFYTIME"))});
}

QList<int> TCaoZuoYuanHeQuanXianGuanHu::HuoYueGuanLiYuan()
{
    QList<int> operators;
    TDuQu q(QStringLiteral(
        "SELECT A.USERSN FROM G_AE01_A1 A WHERE COALESCE(A.ISLOCKED, FALSE) = FALSE "
        "AND COALESCE(A.ISOPERATORROLE, FALSE) AND EXISTS (SELECT 1 FROM G_AC03_A2 G WHERE G.USERSN = A.USERSN "
        "AND G.QUANXIANSN = :QUANXIANSN AND G.SHIFOUSHOUQUAN) ORDER BY A.USERSN"));
    if (q.YunXing({{QStringLiteral(":QUANXIANSN"), QuanXian_CaoZuoYuanGuanHu}})) {
        while (q.next())
            operators << q.value(0).toInt();
    }
    return operators;
}

void TCaoZuoYuanHeQuanXianGuanHu::DaKaiMianBan(bool open)
{
    // Opened with the fields just filled, or closed: nothing typed yet.
    SheZhiYouXiuGai(false);
    GuanLi_MianBanDongHua(ui->widget_RenYuanXinXi, open);
}

bool TCaoZuoYuanHeQuanXianGuanHu::BaoCunXiuGai()
{
    on_pushButton_BaoCunXinXi_clicked();
    return !YouWeiBaoCunXiuGai();
}

void TCaoZuoYuanHeQuanXianGuanHu::on_pushButton_TuiChu_clicked()
{
    close();
}

void TCaoZuoYuanHeQuanXianGuanHu::on_pushButton_ZengJia_clicked()
{
    ui->lineEdit_XingMing->setProperty(shuXing(), -1);
    ui->lineEdit_XingMing->clear();
    ui->lineEdit_Password->clear();
    ui->lineEdit_Password->setPlaceholderText(QString());
    ui->lineEdit_ShenFenZhengHao->clear();
    ui->lineEdit_LianXiDianHua->clear();
    XianShiTuPian(ui->label_ZhaoPian, QByteArray());
    ui->label_ZhaoPian->setProperty(shuXing(), QVariant());
    XianShiTuPian(ui->label_QianMingTuPian, QByteArray());
    ui->label_QianMingTuPian->setProperty(shuXing(), QVariant());
    ui->comboBox_ZhenDuanShi->setEditText(QString());
    ui->comboBox_ZhiWu->setEditText(QString());
    ui->comboBox_ZhiCheng->setEditText(QString());
    ui->comboBox_GuHaoFei->setCurrentIndex(0);
    ui->lineEdit_GuaHaoDanQianZhui->clear();

    ui->checkBox_IsLocked->setChecked(false);
    for (QCheckBox* post : {ui->checkBox_OperateRole, ui->checkBox_DoctorRole, ui->checkBox_NurseRole,
                            ui->checkBox_YaoFangRole, ui->checkBox_ShouFeiRole, ui->checkBox_JianChaRole,
                            ui->checkBox_JianYanRole, ui->checkBox_HouQinRole})
        post->setChecked(true);
    DaKaiMianBan(true);
}

void TCaoZuoYuanHeQuanXianGuanHu::on_pushButton_FangQiBianJi_clicked()
{
    DaKaiMianBan(false);
}

void TCaoZuoYuanHeQuanXianGuanHu::on_pushButton_XiuGai_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_RenYuanLieBiao);
    if (record.isEmpty())
        return;
    if (m_XiaLaWeiDuQu) {
        Glo_TiShi_CuoWu(tr("科室或挂号费列表没有读取成功,为避免保存时丢失,本次不能修改人员;请关闭窗口后重新打开。"),
                        this);
        return;
    }
    auto value = [&record](const char* column) { return record.value(QLatin1String(column)); };

    ui->lineEdit_XingMing->setProperty(shuXing(), value("USERSN").toInt());
    // The save writes the row back only while it is still as listed.
    m_DuQuShiJian = value("R_LASTMODIFYTIME");
    ui->lineEdit_XingMing->setText(value("USERNAME").toString());
    const int sex = ui->comboBox_XingBie->findText(value("USERSEX").toString().trimmed(),
                                                   Qt::MatchFixedString | Qt::MatchCaseSensitive);
    ui->comboBox_XingBie->setCurrentIndex(qMax(sex, 0));
    // Only a hash of the password is stored: an empty field keeps it.
    ui->lineEdit_Password->clear();
    ui->lineEdit_Password->setPlaceholderText(tr("(不修改请留空)"));
    ui->lineEdit_ShenFenZhengHao->setText(value("IDNO").toString());
    ui->lineEdit_LianXiDianHua->setText(value("TELNO").toString());

    const QByteArray photo = value("USERPICTURE").toByteArray();
    XianShiTuPian(ui->label_ZhaoPian, photo);
    ui->label_ZhaoPian->setProperty(shuXing(), photo);
    const QByteArray signature = value("QIANMINGTUPIAN").toByteArray();
    XianShiTuPian(ui->label_QianMingTuPian, signature);
    ui->label_QianMingTuPian->setProperty(shuXing(), signature);

    const int dept = ui->comboBox_KeShi->findData(value("DEPTSN").toInt());
    ui->comboBox_KeShi->setCurrentIndex(qMax(dept, 0));
    ui->comboBox_ZhenDuanShi->setEditText(value("ZHENDUANSHI").toString());
    ui->comboBox_ZhiWu->setEditText(value("ZHIWU").toString());
    ui->comboBox_ZhiCheng->setEditText(value("ZHICHENG").toString());
    const int fee = ui->comboBox_GuHaoFei->findData(value("GUAHAOFEISN").toInt());
    ui->comboBox_GuHaoFei->setCurrentIndex(qMax(fee, 0));
    ui->lineEdit_GuaHaoDanQianZhui->setText(value("GUAHAODANQIANZHUI").toString());

    ui->checkBox_IsLocked->setChecked(value("ISLOCKED").toBool());
    ui->checkBox_OperateRole->setChecked(value("ISOPERATORROLE").toBool());
    ui->checkBox_DoctorRole->setChecked(value("ISDOCTORROLE").toBool());
    ui->checkBox_NurseRole->setChecked(value("ISNURSEROLE").toBool());
    ui->checkBox_YaoFangRole->setChecked(value("ISYAOFANGROLE").toBool());
    ui->checkBox_ShouFeiRole->setChecked(value("ISSHOUFEIROLE").toBool());
    ui->checkBox_JianChaRole->setChecked(value("ISJIANCHAROLE").toBool());
    ui->checkBox_JianYanRole->setChecked(value("ISJIANYANROLE").toBool());
    ui->checkBox_HouQinRole->setChecked(value("ISHOUQINROLE").toBool());
    DaKaiMianBan(true);
}

void TCaoZuoYuanHeQuanXianGuanHu::on_pushButton_BaoCunXinXi_clicked()
{
    const int id = ui->lineEdit_XingMing->property(shuXing()).toInt();
    const QString name = ui->lineEdit_XingMing->text().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T062_BiXuShuRuXingMing, this);
        return;
    }
    if (ui->comboBox_KeShi->count() < 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T063_BiXuXuanZeKeShi, this);
        return;
    }
    const bool closed = ui->checkBox_IsLocked->isChecked();
    const bool mayLogIn = ui->checkBox_OperateRole->isChecked();
    // The last operator who can maintain operators must stay able to log in.
    if (id > 0 && (closed || !mayLogIn) && HuoYueGuanLiYuan() == QList<int>{id}) {
        Glo_TiShi_CuoWu(RivaZedIre::T060_NiGuanBiLeZheGe.arg(name), this);
        return;
    }

    const QString password = ui->lineEdit_Password->text().trimmed();
    const int dept = ui->comboBox_KeShi->currentData().toInt();
    const int fee = ui->comboBox_GuHaoFei->currentData().toInt();
    const QByteArray photo = ui->label_ZhaoPian->property(shuXing()).toByteArray();
    const QByteArray signature = ui->label_QianMingTuPian->property(shuXing()).toByteArray();
    const QString sex = ui->comboBox_XingBie->currentText();
    const QString phone = ui->lineEdit_LianXiDianHua->text().trimmed();
    const QString idNumber = ui->lineEdit_ShenFenZhengHao->text().trimmed();
    const bool nurse = ui->checkBox_NurseRole->isChecked();
    const bool doctor = ui->checkBox_DoctorRole->isChecked();
    const bool pharmacy = ui->checkBox_YaoFangRole->isChecked();
    const bool charging = ui->checkBox_ShouFeiRole->isChecked();
    const bool examination = ui->checkBox_JianChaRole->isChecked();
    const bool laboratory = ui->checkBox_JianYanRole->isChecked();
    const bool logistics = ui->checkBox_HouQinRole->isChecked();

    bool saved = false;
    if (id < 1) {
        saved = dm()->ZengJiaCaoZuoYuan(name, sex, password, dept, phone, idNumber, closed, nurse, doctor, mayLogIn,
                                        pharmacy, charging, examination, laboratory, logistics, photo,
                                        ui->comboBox_ZhiWu->currentText().trimmed(),
                                        ui->comboBox_ZhiCheng->currentText().trimmed(),
                                        ui->comboBox_ZhenDuanShi->currentText().trimmed(), fee,
                                        ui->lineEdit_GuaHaoDanQianZhui->text().trimmed(), signature) >= 1;
    } else {
        saved = dm()->XiuGaiCaoZuoYuan(id, name, sex, password, dept, phone, idNumber, closed, nurse, doctor,
                                       mayLogIn, pharmacy, charging, examination, laboratory, logistics, photo,
                                       ui->comboBox_ZhiWu->currentText(), ui->comboBox_ZhiCheng->currentText(),
                                       ui->comboBox_ZhenDuanShi->currentText(), fee,
                                       ui->lineEdit_GuaHaoDanQianZhui->text(), signature, false, m_DuQuShiJian);
    }
    if (GuanLi_CunPanJieGuo(this, saved, m_MoXing, m_LieBiaoSQL))
        DaKaiMianBan(false);
}

// ---- pictures ----

void TCaoZuoYuanHeQuanXianGuanHu::XianShiTuPian(QLabel* label, const QByteArray& bytes)
{
    QPixmap picture;
    if (!bytes.isEmpty())
        picture.loadFromData(bytes);
    label->setPixmap(picture);
}

void TCaoZuoYuanHeQuanXianGuanHu::XuanZeTuPian(QLabel* label)
{
    QByteArray bytes;
    QPixmap picture;
    if (!GuanLi_XuanZeTuPian(this, &bytes, &picture))
        return;
    label->setPixmap(picture);
    label->setProperty(shuXing(), bytes);
    SheZhiYouXiuGai(true);
}

void TCaoZuoYuanHeQuanXianGuanHu::QingChuTuPian(QLabel* label)
{
    if (!label->property(shuXing()).isValid())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T061_QueRenQingChuZhaoPian, this))
        return;
    label->setPixmap(QPixmap());
    label->setProperty(shuXing(), QVariant());
    SheZhiYouXiuGai(true);
}

void TCaoZuoYuanHeQuanXianGuanHu::on_action_ZhaoPian_XuanZe_triggered()
{
    XuanZeTuPian(ui->label_ZhaoPian);
}

void TCaoZuoYuanHeQuanXianGuanHu::on_action_ZhaoPian_QingChu_triggered()
{
    QingChuTuPian(ui->label_ZhaoPian);
}

void TCaoZuoYuanHeQuanXianGuanHu::on_action_XuanZeQianMingTuPian_triggered()
{
    XuanZeTuPian(ui->label_QianMingTuPian);
}

void TCaoZuoYuanHeQuanXianGuanHu::on_action_QingChuQianMingTuPian_triggered()
{
    QingChuTuPian(ui->label_QianMingTuPian);
}

bool TCaoZuoYuanHeQuanXianGuanHu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        (watched == ui->label_ZhaoPian || watched == ui->label_QianMingTuPian)) {
        QMenu menu(this);
        if (watched == ui->label_ZhaoPian) {
            menu.addAction(ui->action_ZhaoPian_XuanZe);
            menu.addSeparator();
            menu.addAction(ui->action_ZhaoPian_QingChu);
        } else {
            menu.addAction(ui->action_XuanZeQianMingTuPian);
            menu.addSeparator();
            menu.addAction(ui->action_QingChuQianMingTuPian);
        }
        menu.exec(QCursor::pos());
        return true;
    }
    return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
}

// ---- grants ----

void TCaoZuoYuanHeQuanXianGuanHu::on_pushButton_QuanXian_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_RenYuanLieBiao);
    if (record.isEmpty())
        return;
    // Every operator gets a grant row for every right first: without them
    // the dialog would show too few rights.
    if (!dm()->ChongJianQuanXianMuLu() || !dm()->ZhiXingPROCE04()) {
        Glo_TiShi_ShangCiShiBai(tr("整理操作员的权限表失败,现在不能分配权限。"), this);
        return;
    }
    QPointer<TCaoZuoYuanQuanXianFenPei> dialog =
        new TCaoZuoYuanQuanXianFenPei(Glo_DangQianHuiHua, record.value(QStringLiteral("USERSN")).toInt(),
                                      record.value(QStringLiteral("USERNAME")).toString(), this);
    dialog->exec();
    delete dialog;
}
