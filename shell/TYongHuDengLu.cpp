#include "TYongHuDengLu.h"
#include "ui_TYongHuDengLu.h"

#include "Glo_ChangLiang.h"
#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDBServerConnectConfig.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "THouTaiShuJuGuanHu.h"
#include "TIniCfgDataModule.h"
#include "TLieWeiZhi.h"
#include "TZhuChuangKou.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QInputDialog>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSysInfo>

namespace {

QString banBen()
{
    return QStringLiteral("%1.%2").arg(TZhuChuangKou::BanBen_Zhu).arg(TZhuChuangKou::BanBen_Ci);
}

// The busy cursor for the length of a scope.
struct ManGuangBiao
{
    ManGuangBiao() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~ManGuangBiao() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TYongHuDengLu::TYongHuDengLu(QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TYongHuDengLu)
{
    qRegisterMetaType<_TDengLuShuJu>("_TDengLuShuJu");
    ui->setupUi(this);
    m_GuanBiWenBen = ui->label_RightsEnabled->text();
    // While something could not be read: read again once connected (the main
    // window's question, which the failed read brings up, connects).
    connect(dm(), &TFireBirdDataModule::YiLianJie, this, [this] {
        if (m_WeiDuQu)
            ChuShiHua();
    });
    ChuShiHua();
    ui->label_ChanPinMingChengBiaoTi->setText(ui->label_ChanPinMingChengBiaoTi->text().arg(Glo_RuanJianBiaoTi()));

    auto* shadow = new QGraphicsDropShadowEffect(ui->frame_2);
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(8);
    ui->frame_2->setGraphicsEffect(shadow);

    ui->label_WangLuoBanLianJieSheZhi->installEventFilter(this);
    ui->label_RuanJianBanBenHao->installEventFilter(this);
    ui->lineEdit_MiMa->setFocus();
}

TYongHuDengLu::~TYongHuDengLu()
{
    ui->label_WangLuoBanLianJieSheZhi->removeEventFilter(this);
    ui->label_RuanJianBanBenHao->removeEventFilter(this);
    delete ui;
}

namespace {

// The operators who may log in, with their departments.
const char* const CaoZuoYuanLieBiao =
    "SELECT A.USERSN,A.USERNAME,A.USERSEX,A.USERPICTURE,A.TELNO,A.IDNO,A.ZHIWU,A.ZHICHENG,A.ZHENDUANSHI,"
    "B.DEPTSN,B.DEPTNAME FROM G_AE01_A1 A INNER JOIN G_AE02_A1 B ON A.DEPTSN = B.DEPTSN "
    "WHERE (NOT A.ISLOCKED) AND A.ISOPERATORROLE";
// The rights switch, the engine and the database file in one read: each
// read transaction is a disk write with forced writes on.
const char* const XiTongXinXi =
    "SELECT (SELECT FIRST 1 QIYONGQUANXIANKONGZHI FROM G_AC01) AS QIYONGQUANXIANKONGZHI, "
    "rdb$get_context('SYSTEM', 'ENGINE_VERSION') AS EngineVersion, "
    "rdb$get_context('SYSTEM', 'DB_NAME') AS DBFULLNAME FROM RDB$DATABASE";

} // namespace

void TYongHuDengLu::YuRe(const QSqlDatabase& db)
{
    QSqlDatabase conn = db;
    // One transaction for both: with forced writes each one is a disk write.
    const bool own = conn.transaction();
    for (const char* sql : {CaoZuoYuanLieBiao, XiTongXinXi}) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (q.exec(QLatin1String(sql)))
            while (q.next()) {
            }
    }
    if (own)
        conn.commit();
}

void TYongHuDengLu::ChuShiHua()
{
    QComboBox* list = ui->comboBox_YongHuLieBiao;
    list->setUpdatesEnabled(false);
    const bool blocked = list->blockSignals(true);
    list->clear();
    QString why;
    {
        TDuQu q{QLatin1String(CaoZuoYuanLieBiao)};
        if (q.YunXing()) {
            const TLieWeiZhi lie(q.ChaXun());
            while (q.next()) {
                auto text = [&lie](const char* c) { return lie.value(QLatin1String(c)).toString().trimmed(); };
                _TDengLuShuJu d;
                d.USERSN = lie.value(QStringLiteral("USERSN")).toInt();
                d.USERNAME = text("USERNAME");
                d.USERSEX = text("USERSEX");
                d.USERPICTURE = lie.value(QStringLiteral("USERPICTURE")).toByteArray();
                d.TELNO = text("TELNO");
                d.IDNO = text("IDNO");
                d.ZHIWU = text("ZHIWU");
                d.ZHICHENG = text("ZHICHENG");
                d.ZHENDUANSHI = text("ZHENDUANSHI");
                d.DEPTSN = lie.value(QStringLiteral("DEPTSN")).toInt();
                d.DEPTNAME = text("DEPTNAME");
                list->addItem(QStringLiteral("(%1)%2").arg(d.USERSN).arg(d.USERNAME), QVariant::fromValue(d));
            }
        }
        if (q.ShiBai()) {
            // No operator offered from a list read in part.
            list->clear();
            why = TFireBirdDataModule::ShangCiShiBaiYuanYin();
        }
    }
    list->setUpdatesEnabled(true);
    list->blockSignals(blocked);
    list->setCurrentIndex(-1);
    if (list->count() > 0)
        list->setCurrentIndex(0);

    ui->label_RuanJianBanBenHao->setText(banBen());

    // The statement gives one row: none is a failed read, never "control off".
    const QSqlRecord info = dm()->ChaXunDanTiaoJiLu(QLatin1String(XiTongXinXi));
    if (info.isEmpty() && why.isEmpty())
        why = TFireBirdDataModule::ShangCiShiBaiYuanYin();
    m_WeiDuQu = !why.isEmpty();
    if (m_WeiDuQu) {
        ui->label_RightsEnabled->setText(tr("没有读取到操作员和系统设置,连接数据库后将重新读取。") + QLatin1Char('\n') + why);
    } else {
        ui->label_RightsEnabled->setText(m_GuanBiWenBen);
    }
    ui->label_RightsEnabled->setWordWrap(m_WeiDuQu);
    ui->label_RightsEnabled->setVisible(m_WeiDuQu || !info.value(0).toBool());

    // No way into the connection dialog in this version.
    ui->label_WangLuoBanLianJieSheZhi->setVisible(false);
    ui->label_WangLuoBanLianJieSheZhi->setEnabled(false);

    const QString engine = info.value(1).toString();
    const QString file = info.value(2).toString().trimmed();
    const QStringList lines{
        RivaZedIre::T070_YunXingPingTai.arg(QSysInfo::productType(), QSysInfo::productVersion(),
                                           QSysInfo::prettyProductName(), QSysInfo::buildAbi(),
                                           QSysInfo::currentCpuArchitecture()),
        RivaZedIre::T071_ShuJuKuYinQingZu.arg(engine),
        // A long path wraps at its folders, never inside a folder's name.
        RivaZedIre::T072_ShuJuWenJian.arg(Glo_BuChaiCi(file)),
    };
    ui->label_SystemInfomation->setText(lines.join(QLatin1Char('\n')));
}

void TYongHuDengLu::on_comboBox_YongHuLieBiao_currentIndexChanged(int index)
{
    QPixmap photo;
    if (index >= 0) {
        const QByteArray bytes = ui->comboBox_YongHuLieBiao->itemData(index).value<_TDengLuShuJu>().USERPICTURE;
        if (!bytes.isEmpty() && !photo.loadFromData(bytes))
            photo = QPixmap();
    }
    ui->label_ZhaoPian->setPixmap(photo);
}

void TYongHuDengLu::on_lineEdit_MiMa_returnPressed()
{
    emit ui->pushButton_DengLu->clicked();
}

void TYongHuDengLu::on_pushButton_DengLu_clicked()
{
    accept();
}

void TYongHuDengLu::on_pushButton_QuXiao_clicked()
{
    reject();
}

void TYongHuDengLu::reject()
{
    if (!Glo_TiShi_XunWen(RivaZedIre::T050_QueRenTuiChuRuanJian, this))
        return;
    QCoreApplication::exit(0);
    GLO_ChuangKou_DuiHuaKuang::reject();
}

void TYongHuDengLu::CuoWuTiShi(const QString& text)
{
    QWidget* bubble = Glo_QiPaoTiShi(ui->lineEdit_MiMa, text, QiPao_YouCe, true);
    if (!bubble)
        return;
    const QRect dialog = frameGeometry();
    const QSize size = bubble->size();
    const int top = qMax(dialog.top(), ui->lineEdit_MiMa->mapToGlobal(QPoint(0, 0)).y());
    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect();
    // Right of the dialog, else left, below or above it; the first that the screen holds.
    const QList<QPoint> places{{dialog.right() + 1, top},
                               {dialog.left() - size.width(), top},
                               {dialog.left(), dialog.bottom() + 1},
                               {dialog.left(), dialog.top() - size.height()}};
    for (const QPoint& place : places) {
        const QRect r(place, size);
        if (screenArea.isNull() || screenArea.contains(r)) {
            bubble->move(place);
            return;
        }
    }
    bubble->move(places.first());
}

bool TYongHuDengLu::MiMaZhengQue(const int& userSN, const QString& password, bool* duQuShiBai)
{
    QString stored;
    {
        TDuQu q(QStringLiteral("SELECT USERPASSWORD FROM G_AE01_A1 "
                                 "WHERE USERSN = :USERSN AND (NOT ISLOCKED) AND ISOPERATORROLE"));
        // Closed or no longer allowed since the list was read: refused like a wrong password.
        const bool found = q.YunXing({{QStringLiteral(":USERSN"), userSN}}) && q.next();
        *duQuShiBai = q.ShiBai();
        if (!found)
            return false;
        stored = q.value(0).toString();
    }
    ManGuangBiao busy;
    return Glo_HunXiaoYanZheng(password, stored);
}

void TYongHuDengLu::accept()
{
    // What could not be read is read again first; still unread, no login from it.
    if (m_WeiDuQu)
        ChuShiHua();
    if (m_WeiDuQu) {
        Glo_TiShi_CuoWu(ui->label_RightsEnabled->text(), this);
        return;
    }
    // The database's version; no rules row reads 0.0, a failed read stops here.
    int v1 = 0;
    int v2 = 0;
    {
        TDuQu q(QStringLiteral("SELECT V1, V2 FROM G_AC01 FETCH FIRST 1 ROWS ONLY"));
        if (q.YunXing() && q.next()) {
            v1 = q.value(0).toInt();
            v2 = q.value(1).toInt();
        }
        if (q.ShiBai()) {
            Glo_TiShi_ShangCiShiBai(tr("读取数据库版本失败,现在不能登录。"), this);
            return;
        }
    }
    if (v1 != TZhuChuangKou::BanBen_Zhu || v2 != TZhuChuangKou::BanBen_Ci) {
        Glo_TiShi_CuoWu(RivaZedIre::T069_ChengXuBanBenHeShu.arg(QStringLiteral("%1.%2").arg(v1).arg(v2), banBen()));
        return;
    }
    const int index = ui->comboBox_YongHuLieBiao->currentIndex();
    if (index < 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T067_QingZaiShangMianXianXuan);
        return;
    }
    const int userSN = ui->comboBox_YongHuLieBiao->itemData(index).value<_TDengLuShuJu>().USERSN;
    bool duQuShiBai = false;
    const bool zhengQue = MiMaZhengQue(userSN, ui->lineEdit_MiMa->text().trimmed(), &duQuShiBai);
    if (duQuShiBai) {
        Glo_TiShi_ShangCiShiBai(tr("读取登录密码失败,现在不能登录。"), this);
        return;
    }
    if (!zhengQue) {
        CuoWuTiShi(RivaZedIre::T068_DengLuShiBaiKeNeng);
        ui->lineEdit_MiMa->setFocus();
        return;
    }

    TDengLuHuiHua* record = Glo_DangQianHuiHua;
    if (!record)
        return;
    // Rules not read are never taken for permission control off: no login
    // then, and the record as it was.
    TXiTongCanShu rules;
    if (!dm()->DuXieXiTongCanShu(true, &rules)) {
        Glo_TiShi_ShangCiShiBai(tr("读取系统规则失败,现在不能登录。"), this);
        return;
    }
    dm()->DuQuDangQianCaoZuoYuan(userSN, record);
    record->QingKongQuanXian();
    record->XiTongCanShu = rules;
    {
        ManGuangBiao busy;
        dm()->DuQuCaoZuoYuanQuanXian(userSN, record);
        // The first conversion loads the pinyin dictionary: its cost falls here,
        // not into the first search of a working window.
        dm()->HanZiZhuanPinYin(RivaZedIre::XuanZe_Shi);
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

bool TYongHuDengLu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->label_RuanJianBanBenHao) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const Qt::KeyboardModifiers held = mouse->modifiers();
            if (mouse->button() == Qt::RightButton && (held & Qt::ControlModifier) && (held & Qt::AltModifier)) {
                // The console works as the database owner: only this
                // workstation's own code opens it.
                QString why;
                if (!THouTaiShuJuGuanHu::YouFangWenMa()) {
                    THouTaiShuJuGuanHu::HeDuiFangWenMa(QString(), &why);
                    Glo_TiShi_CuoWu(why, this);
                    return true;
                }
                bool ok = false;
                const QString code = QInputDialog::getText(this, QStringLiteral("DBA"), QStringLiteral("DBS PASSWORD"),
                                                           QLineEdit::Password, QString(), &ok);
                if (!ok)
                    return true;
                if (THouTaiShuJuGuanHu::HeDuiFangWenMa(code, &why))
                    (new THouTaiShuJuGuanHu(this))->show();
                else
                    Glo_TiShi_CuoWu(why, this);
            }
            return true;
        }
        if (watched == ui->label_WangLuoBanLianJieSheZhi) {
            QPointer<TDBServerConnectConfig> dialog = new TDBServerConnectConfig(this);
            dialog->exec();
            delete dialog;
            QCoreApplication::exit(-1);
            return true;
        }
    }
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}
