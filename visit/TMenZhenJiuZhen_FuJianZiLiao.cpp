#include "TMenZhenJiuZhen_FuJianZiLiao.h"
#include "ui_TMenZhenJiuZhen_FuJianZiLiao.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "MenZhenLieKuan.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TShiPinCaiJi.h"
#include "TShuRu.h"
#include "TTuPianChaKan.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QItemSelectionModel>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlRecord>

namespace {

enum FuJianQuanXian { QuanXian_FuJianCaiJi = 10940, QuanXian_FuJianShanChuBenRen = 10950, QuanXian_FuJianShanChuTaRen = 10960 };

// A failed write says so, with the data module's reason when it has one.
void fuJianShiBai()
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                     : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason);
}

} // namespace

TMenZhenJiuZhen_FuJianZiLiao::TMenZhenJiuZhen_FuJianZiLiao(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TMenZhenJiuZhen_FuJianZiLiao)
{
    ui->setupUi(this);
    m_JiChuSQL = QStringLiteral(
        " SELECT A.LIUSHUISN,  A.USERSN,  A.DAORUSHIJIAN,             A.BINGRENSN, A.GUANLIANLEIXING,  A.ZHAIYAO,"
        "   A.GUANLIANDANJUHAO,             B.USERNAME,  A.BYTESIZE /1024.0 /1024.0 AS MEGASIZE,"
        "              A.YUANSHIWENJIANMING, A.R_LASTMODIFYTIME FROM   G_FJ_A1 A             LEFT JOIN G_AE01_A1 B ON A.USERSN = B.USERSN ");
    m_MoXing = new TJinCouMoXing(this);
}

TMenZhenJiuZhen_FuJianZiLiao::~TMenZhenJiuZhen_FuJianZiLiao()
{
    delete ui;
}

void TMenZhenJiuZhen_FuJianZiLiao::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

void TMenZhenJiuZhen_FuJianZiLiao::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
    ShuaXinLieBiao();
    if (!m_YiLianJie) {
        ui->tableView_FuJianZiLiaoLieBiao->setModel(m_MoXing);
        connect(ui->tableView_FuJianZiLiaoLieBiao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &TMenZhenJiuZhen_FuJianZiLiao::FuJianZiLiaoLieBiao_currentRowChanged);
        m_YiLianJie = true;
    }
    Glo_SheZhiBiaoGeLie(ui->tableView_FuJianZiLiaoLieBiao,
                        {Glo_YinCangLie(QStringLiteral("LIUSHUISN")), Glo_YinCangLie(QStringLiteral("USERSN")),
                         Glo_BiaoGeLie(tr("导入时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                         Glo_YinCangLie(QStringLiteral("BINGRENSN")), Glo_YinCangLie(QStringLiteral("GUANLIANLEIXING")),
                         Glo_BiaoGeLie(tr("摘要")), Glo_YinCangLie(QStringLiteral("GUANLIANDANJUHAO")), Glo_BiaoGeLie(tr("导入者")),
                         Glo_BiaoGeLie(tr("文件大小")), Glo_BiaoGeLie(tr("原文件名")),
                         Glo_YinCangLie(QStringLiteral("R_LASTMODIFYTIME"))});
    MenZhenLieKuanShiPei(ui->tableView_FuJianZiLiaoLieBiao);
    QingKongYuLan();
}

void TMenZhenJiuZhen_FuJianZiLiao::ShuaXinLieBiao()
{
    const QString sql = m_JiChuSQL + QStringLiteral(" WHERE A.BINGRENSN = :BINGRENSN ORDER BY A.LIUSHUISN DESC ");
    // A failed read leaves the list empty without a word; the log keeps why.
    TDuQu::DuRuMoXing(m_MoXing, sql, {{QStringLiteral(":BINGRENSN"), m_BingRen.AAC001.toInt()}});
}

void TMenZhenJiuZhen_FuJianZiLiao::QingKongYuLan()
{
    ui->label_FuJianZiLiao_DangQianTuPian->setPixmap(QPixmap());
    ui->label_FuJianZiLiao_DangQianTuPianXinXi->setText(QString());
}

bool TMenZhenJiuZhen_FuJianZiLiao::JianChaBingRen()
{
    if (m_DengLuHuiHua && m_BingRen.AAC001.isValid())
        return true;
    Glo_TiShi_CuoWu(RivaZedIre::T098_DangQianMeiYouDaKai);
    return false;
}

QByteArray TMenZhenJiuZhen_FuJianZiLiao::DuQuFuJian(int liuShuiSN, bool* cunZai)
{
    QByteArray bytes;
    const bool ok = dm()->DuQuErJinZhiShuJu(
        QStringLiteral("SELECT FUJIANNEIRONG FROM G_FJ_A1 WHERE LIUSHUISN = :LIUSHUISN"),
        {{QStringLiteral(":LIUSHUISN"), liuShuiSN}}, bytes);
    if (cunZai)
        *cunZai = ok;
    return bytes;
}

void TMenZhenJiuZhen_FuJianZiLiao::FuJianZiLiaoLieBiao_currentRowChanged(const QModelIndex& current,
                                                                        const QModelIndex&)
{
    if (!current.isValid())
        return;
    const QSqlRecord row = m_MoXing->record(current.row());
    if (row.isEmpty())
        return;
    const QByteArray bytes = DuQuFuJian(row.value(QStringLiteral("LIUSHUISN")).toInt());
    QPixmap picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes))
        picture = QPixmap();
    ui->label_FuJianZiLiao_DangQianTuPian->setPixmap(picture);
    ui->label_FuJianZiLiao_DangQianTuPianXinXi->setText(RivaZedIre::T124_DaoRuRiQiTuPian.arg(
        row.value(QStringLiteral("DAORUSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
        row.value(QStringLiteral("MEGASIZE")).toString(), row.value(QStringLiteral("ZHAIYAO")).toString()));
}

void TMenZhenJiuZhen_FuJianZiLiao::BaoCunXinFuJian(const QByteArray& bytes, const QString& fileName,
                                                   const QString& summary)
{
    const int liuShuiSN = dm()->ZengJiaFuJian(*m_DengLuHuiHua, m_BingRen.AAC001.toInt(), bytes,
                                              RivaZedIre::GuanLianLeiXing_WeiGuanLian, fileName, summary);
    if (liuShuiSN < 1) {
        fuJianShiBai();
        return;
    }
    ShuaXinLieBiao();
    if (Glo_DingWeiHang(ui->tableView_FuJianZiLiaoLieBiao, QStringLiteral("LIUSHUISN"), liuShuiSN, true) >= 0)
        ui->tableView_FuJianZiLiaoLieBiao->setFocus();
}

void TMenZhenJiuZhen_FuJianZiLiao::on_action_fujiantupian_daorutupian_triggered()
{
    if (!JianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, QuanXian_FuJianCaiJi))
        return;
    const QString path =
        Glo_XuanZeWenJian(this, true, QStringLiteral("*.JPG *.JPEG *.jpg *.jpeg"), QString());
    if (path.isEmpty())
        return;
    QByteArray bytes;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // Any picture the toolkit reads is taken, whatever its name; stored as read.
    QImage picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes)) {
        Glo_TiShi_CuoWu(RivaZedIre::T049_BuZhiChiDeTuPian);
        return;
    }
    const QString baseName = QFileInfo(path).baseName();
    QVariant summary;
    if (!Glo_ShuRu(ShuRu_WenBen, baseName, QVariant(), RivaZedIre::T119_ShuRuZhaiYaoXinXi, &summary))
        return;
    BaoCunXinFuJian(bytes, baseName, summary.toString().trimmed());
}

void TMenZhenJiuZhen_FuJianZiLiao::on_pushButton_FuJianZiLiao_CaiJi_clicked()
{
    QMenu menu(this);
    menu.addAction(ui->action_fujiantupian_daorutupian);
    menu.addSeparator();
    menu.addAction(ui->action_fujiantupian_shexiangtoucaijitupian);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_FuJianZiLiao_CaiJi));
}

void TMenZhenJiuZhen_FuJianZiLiao::on_action_fujiantupian_shexiangtoucaijitupian_triggered()
{
    if (!JianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, QuanXian_FuJianCaiJi))
        return;
    QByteArray bytes;
    if (TShiPinCaiJi::PaiZhao(m_DengLuHuiHua, &bytes, this) != QDialog::Accepted || bytes.isEmpty())
        return;
    QVariant summary;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T119_ShuRuZhaiYaoXinXi, &summary))
        return;
    const QString fileName = RivaZedIre::T123_SheXiangTou
                             + dm()->HuoQuFuWuQiShiJian().toString(QStringLiteral("yyyy_MM_dd_HH_mm"))
                             + QStringLiteral(".JPG");
    QApplication::setOverrideCursor(Qt::BusyCursor);
    BaoCunXinFuJian(bytes, fileName, summary.toString());
    QApplication::restoreOverrideCursor();
}

void TMenZhenJiuZhen_FuJianZiLiao::GuanLiCaiDan(const QPoint& weiZhi)
{
    QMenu menu(this);
    menu.addAction(ui->action_fujiantupian_xiudingzhaoyaoxinxi);
    menu.addSeparator();
    menu.addAction(ui->action_fujiantupian_lingcunwei);
    menu.addSeparator();
    menu.addAction(ui->action_fujiantupian_chakandangqiantupian);
    menu.addSeparator();
    menu.addAction(ui->action_fujiantupian_shanchu);
    menu.exec(weiZhi);
}

void TMenZhenJiuZhen_FuJianZiLiao::on_pushButton_FuJianZiLiao_GuanLi_clicked()
{
    GuanLiCaiDan(Glo_TanChuWeiZhi(ui->pushButton_FuJianZiLiao_GuanLi));
}

void TMenZhenJiuZhen_FuJianZiLiao::on_tableView_FuJianZiLiaoLieBiao_customContextMenuRequested(const QPoint& pos)
{
    GuanLiCaiDan(ui->tableView_FuJianZiLiaoLieBiao->viewport()->mapToGlobal(pos));
}

void TMenZhenJiuZhen_FuJianZiLiao::on_action_fujiantupian_xiudingzhaoyaoxinxi_triggered()
{
    if (!JianChaBingRen() || !Glo_JianChaQuanXian(m_DengLuHuiHua, QuanXian_FuJianCaiJi))
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_FuJianZiLiaoLieBiao);
    if (row.isEmpty())
        return;
    if (row.value(QStringLiteral("USERSN")).toInt() != m_DengLuHuiHua->USERSN) {
        Glo_TiShi_CuoWu(RivaZedIre::T121_ZheShiDaoRuDeZi.arg(row.value(QStringLiteral("USERNAME")).toString()));
        return;
    }
    QVariant summary;
    if (!Glo_ShuRu(ShuRu_WenBen, row.value(QStringLiteral("ZHAIYAO")).toString(), QVariant(),
                   RivaZedIre::T119_ShuRuZhaiYaoXinXi, &summary))
        return;
    if (!dm()->XiuGaiFuJianZhaiYao(*m_DengLuHuiHua, row.value(QStringLiteral("LIUSHUISN")).toInt(),
                                   summary.toString().trimmed(), row.value(QStringLiteral("R_LASTMODIFYTIME"))))
        fuJianShiBai();
    // Saved or not, the list shows the summaries as stored now.
    ShuaXinLieBiao();
}

void TMenZhenJiuZhen_FuJianZiLiao::on_action_fujiantupian_shanchu_triggered()
{
    if (!JianChaBingRen())
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_FuJianZiLiaoLieBiao);
    if (row.isEmpty())
        return;
    const bool benRen = row.value(QStringLiteral("USERSN")).toInt() == m_DengLuHuiHua->USERSN;
    if (!Glo_JianChaQuanXian(m_DengLuHuiHua, benRen ? QuanXian_FuJianShanChuBenRen : QuanXian_FuJianShanChuTaRen))
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T120_QueRenYaoShanChuGai.arg(
            row.value(QStringLiteral("ZHAIYAO")).toString(),
            row.value(QStringLiteral("DAORUSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))))
        return;
    if (!dm()->ShanChuFuJian(*m_DengLuHuiHua, row.value(QStringLiteral("LIUSHUISN")).toInt())) {
        fuJianShiBai();
        return;
    }
    QingKongYuLan();
    ShuaXinLieBiao();
}

void TMenZhenJiuZhen_FuJianZiLiao::on_action_fujiantupian_lingcunwei_triggered()
{
    if (!JianChaBingRen())
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_FuJianZiLiaoLieBiao);
    if (row.isEmpty())
        return;
    const int liuShuiSN = row.value(QStringLiteral("LIUSHUISN")).toInt();
    QString path = Glo_XuanZeWenJian(this, false, QStringLiteral("*.JPG *.JPEG"), QString());
    if (path.isEmpty())
        return;
    // Either JPEG name the filter offers is kept as chosen.
    const QString suffix = QFileInfo(path).suffix().toUpper();
    if (suffix != QLatin1String("JPG") && suffix != QLatin1String("JPEG"))
        path += QStringLiteral(".jpg");

    // An attachment deleted meanwhile has no bytes: say so rather than leave an empty file.
    bool cunZai = false;
    const QByteArray bytes = DuQuFuJian(liuShuiSN, &cunZai);
    if (!cunZai) {
        Glo_TiShi_CuoWu(tr("读取不到该附件图片的内容,它可能已被其他工作站删除,没有写入文件。请刷新列表后再试"));
        return;
    }
    // Written whole or not at all: the old file stays until the new one is complete.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        const QString error = file.errorString();
        file.cancelWriting();
        Glo_TiShi_CuoWu(RivaZedIre::T122_LingCunDaoCiPanWen.arg(error));
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong);
}

void TMenZhenJiuZhen_FuJianZiLiao::on_action_fujiantupian_chakandangqiantupian_triggered()
{
    if (!JianChaBingRen())
        return;
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_FuJianZiLiaoLieBiao);
    if (row.isEmpty())
        return;
    const QByteArray bytes = DuQuFuJian(row.value(QStringLiteral("LIUSHUISN")).toInt());
    QImage picture;
    if (!bytes.isEmpty())
        picture.loadFromData(bytes);
    const QString caption = RivaZedIre::T283_DaoRuShiJianChiCun.arg(
        row.value(QStringLiteral("DAORUSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
        QString::number(picture.width()), QString::number(picture.height()),
        QString::number(row.value(QStringLiteral("MEGASIZE")).toDouble(), 'g', 6),
        row.value(QStringLiteral("ZHAIYAO")).toString());
    auto* viewer = new TTuPianChaKan(m_DengLuHuiHua, bytes, caption, -1, Glo_ZhuChuangKou);
    viewer->show();
}
