#include "TDaYinMuBanGuanLi.h"
#include "ui_TDaYinMuBanGuanLi.h"

#include "Glo_XiaoXi.h"
#include "ReportTemplate.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TJinCouMoXing.h"
#include "TShuRu.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSqlRecord>

TDaYinMuBanGuanLi* Glo_DaYinMuBanGuanLi_ShiLi = nullptr;

namespace {

const QString WenJianLeiXing = QStringLiteral("*.lrxml  *.LRXML");

// The list shows the stored category in the chosen script; the record keeps
// the stored word.
class MuBanMoXing : public TJinCouMoXing
{
public:
    using TJinCouMoXing::TJinCouMoXing;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const QVariant value = TJinCouMoXing::data(index, role);
        if (role == Qt::DisplayRole && index.column() == 2)
            return RivaZedIre::XianShi(value.toString());
        return value;
    }
};

} // namespace

QStringList TDaYinMuBanGuanLi::MuBanFenLei()
{
    return {RivaZedIre::DaYinFenLei_MenZhenShouFeiDan,      RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi,
            RivaZedIre::DaYinFenLei_ChuFangDan,             RivaZedIre::DaYinFenLei_ShuYeDan,
            RivaZedIre::DaYinFenLei_ZhiLiaoDan,             RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan,
            RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa,      RivaZedIre::DaYinFenLei_JinHuoRuKuDan,
            RivaZedIre::DaYinFenLei_ChuKuDan,               RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu,
            RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao, RivaZedIre::DaYinFenLei_KuCunPanDianBiao,
            RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan,       RivaZedIre::DaYinFenLei_GuaHaoDan,
            RivaZedIre::DaYinFenLei_TongYongTuPianDaYin,    RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao};
}

QStringList TDaYinMuBanGuanLi::DanJuHaoFenLei()
{
    return {RivaZedIre::DaYinFenLei_JinHuoRuKuDan, RivaZedIre::DaYinFenLei_ChuKuDan,
            RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao, RivaZedIre::DaYinFenLei_KuCunPanDianBiao};
}

TDaYinMuBanGuanLi::TDaYinMuBanGuanLi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TDaYinMuBanGuanLi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    m_DaYinJi = TFrame_PRN::KeYongDaYinJiLieBiao();
    // The category is bound, not spliced into the text.
    m_ChaXun = QStringLiteral(" SELECT (NOT ISLOCKED) AS SHIFOUKEYONG,SHIFOUSHOUXUAN,MUBANFENLEI,MUBANMINGCHENG, "
                              "ZHIDINGDAYINJI, SHIFOUNEIZHI,            LIUSHUISN, MUBANNEIRONG, R_LASTMODIFYTIME "
                              "FROM  G_AC02 WHERE "
                              "KAIFABAO=2 AND MUBANFENLEI = :MUBANFENLEI ");
    {
        const QSignalBlocker blocker(ui->comboBox_FenLei);
        ui->comboBox_FenLei->setUpdatesEnabled(false);
        // Shown in the chosen script; the stored word is the item's data.
        for (const QString& fenLei : MuBanFenLei())
            ui->comboBox_FenLei->addItem(RivaZedIre::XianShi(fenLei), fenLei);
        ui->comboBox_FenLei->setCurrentIndex(0);
        ui->comboBox_FenLei->setUpdatesEnabled(true);
    }
    ui->pushButton_DaYinDanJu->setVisible(DanJuHaoFenLei().contains(ui->comboBox_FenLei->currentData().toString()));
    connect(this, &TDaYinMuBanGuanLi::XinHao_ShuaXinLieBiao, this, &TDaYinMuBanGuanLi::ShuaXinLieBiao,
            Qt::QueuedConnection);
    emit XinHao_ShuaXinLieBiao();
}

TDaYinMuBanGuanLi::~TDaYinMuBanGuanLi()
{
    if (Glo_DaYinMuBanGuanLi_ShiLi == this)
        Glo_DaYinMuBanGuanLi_ShiLi = nullptr;
    delete m_CaiDan;
    delete ui;
}

void TDaYinMuBanGuanLi::ShuaXinLieBiao()
{
    TDuQu q(m_ChaXun);
    q.YunXing({{QStringLiteral(":MUBANFENLEI"), ui->comboBox_FenLei->currentData().toString()}});
    if (m_MoXing) {
        q.DuRu(m_MoXing);
        return;
    }
    m_MoXing = new MuBanMoXing(this);
    q.DuRu(m_MoXing);
    ui->tableView_DaYinMuBanLieBiao->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_DaYinMuBanLieBiao,
                        {{tr("是否使用"), 100, false, 1, QString()},
                         {tr("首选"), 50, false, 1, QString()},
                         {tr("模板分类"), 180, false, 0, QString()},
                         {tr("模板名称"), 330, false, 0, QString()},
                         {tr("指定打印机"), 250, false, 0, QString()},
                         {tr("系统内置"), 100, false, 1, QString()},
                         {QStringLiteral("LIUSHUISN"), 0, true, 0, QString()},
                         {QStringLiteral("MUBANNEIRONG"), 0, true, 0, QString()},
                         {QStringLiteral("R_LASTMODIFYTIME"), 0, true, 0, QString()}});
}

void TDaYinMuBanGuanLi::XuanZhong(int liuShuiSN)
{
    if (Glo_DingWeiHang(ui->tableView_DaYinMuBanLieBiao, QStringLiteral("LIUSHUISN"), liuShuiSN, true) >= 0)
        ui->tableView_DaYinMuBanLieBiao->setFocus();
}

void TDaYinMuBanGuanLi::on_comboBox_FenLei_currentIndexChanged(int)
{
    ui->pushButton_DaYinDanJu->setVisible(DanJuHaoFenLei().contains(ui->comboBox_FenLei->currentData().toString()));
    emit XinHao_ShuaXinLieBiao();
}

void TDaYinMuBanGuanLi::on_tableView_DaYinMuBanLieBiao_customContextMenuRequested(const QPoint& pos)
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_DaYinMuBanLieBiao);
    if (r.isEmpty())
        return;
    delete m_CaiDan;
    m_CaiDan = new QMenu(this);
    const QString mingCheng = r.value(QStringLiteral("MUBANMINGCHENG")).toString();
    const QString daYinJi = r.value(QStringLiteral("ZHIDINGDAYINJI")).toString();
    const QString youXiao = daYinJi.trimmed();
    ui->action_MuBanMingCheng->setText(youXiao.isEmpty() || m_DaYinJi.contains(youXiao)
                                           ? mingCheng
                                           : RivaZedIre::T307_DaYinJiWuXiaoShi.arg(daYinJi));
    ui->action_MuBanMingCheng->setEnabled(false);
    m_CaiDan->addAction(ui->action_MuBanMingCheng);
    for (QAction* a : {ui->action_DaoChuDaoWenJian, ui->action_ShiFouShouXuanShiYong, ui->action_SheZhiKeYong,
                       ui->action_ShanChuMuBan}) {
        m_CaiDan->addSeparator();
        m_CaiDan->addAction(a);
    }
    m_CaiDan->addSeparator();
    QMenu* daYinJiCaiDan = m_CaiDan->addMenu(ui->action_ShiYongZhiDingDaYinJi->text());
    daYinJiCaiDan->addAction(mingCheng)->setEnabled(false);
    daYinJiCaiDan->addSeparator();
    auto xiang = [&](const QString& text, const QString& name) {
        QAction* a = daYinJiCaiDan->addAction(text);
        a->setProperty(RivaZedIre::DongTaiShuXing1, name);
        connect(a, &QAction::triggered, this, &TDaYinMuBanGuanLi::Cao_ShiYongZhiDingDaYinJi, Qt::QueuedConnection);
    };
    xiang(RivaZedIre::T306_ShiYongMoRenDaYin, QString());
    for (const QString& name : std::as_const(m_DaYinJi))
        xiang(name, name);
    m_CaiDan->exec(ui->tableView_DaYinMuBanLieBiao->viewport()->mapToGlobal(pos));
}

void TDaYinMuBanGuanLi::XiuGai(const QSqlRecord& r, const QString& daYinJi, bool shouXuan, bool jinYong)
{
    const int liuShuiSN = r.value(QStringLiteral("LIUSHUISN")).toInt();
    if (!TFireBirdDataModule::ShiLi()->XiuGaiDaYinMuBan(
            m_DengLuHuiHua, liuShuiSN, r.value(QStringLiteral("MUBANMINGCHENG")).toString(),
            r.value(QStringLiteral("MUBANFENLEI")).toString(), daYinJi, shouXuan,
            r.value(QStringLiteral("SHIFOUNEIZHI")).toBool(), jinYong, r.value(QStringLiteral("R_LASTMODIFYTIME")))) {
        // Changed at another desk: the reason, and the list as stored now.
        const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
        Glo_TiShi_XinXi(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : reason, this);
        if (reason == TFireBirdDataModule::BingFaChongTuWenBen())
            ShuaXinLieBiao();
        return;
    }
    ShuaXinLieBiao();
    XuanZhong(liuShuiSN);
}

void TDaYinMuBanGuanLi::Cao_ShiYongZhiDingDaYinJi()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_DaYinMuBanLieBiao);
    if (r.isEmpty() || !sender())
        return;
    XiuGai(r, sender()->property(RivaZedIre::DongTaiShuXing1).toString(),
           r.value(QStringLiteral("SHIFOUSHOUXUAN")).toBool(), false);
}

bool TDaYinMuBanGuanLi::WenDa(const QString& question, const QSqlRecord& r)
{
    return Glo_TiShi_XunWen(question.arg(RivaZedIre::XianShi(r.value(QStringLiteral("MUBANFENLEI")).toString()),
                                         r.value(QStringLiteral("MUBANMINGCHENG")).toString()),
                            this);
}

void TDaYinMuBanGuanLi::on_action_ShiFouShouXuanShiYong_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_DaYinMuBanLieBiao);
    if (r.isEmpty())
        return;
    const bool shouXuan = WenDa(RivaZedIre::T303_MeiGeDaYinYangShi, r);
    XiuGai(r, r.value(QStringLiteral("ZHIDINGDAYINJI")).toString(), shouXuan, false);
}

void TDaYinMuBanGuanLi::on_action_SheZhiKeYong_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_DaYinMuBanLieBiao);
    if (r.isEmpty())
        return;
    const bool keYong = WenDa(RivaZedIre::T304_SheZhiGaiDaYinMo, r);
    XiuGai(r, r.value(QStringLiteral("ZHIDINGDAYINJI")).toString(), r.value(QStringLiteral("SHIFOUSHOUXUAN")).toBool(),
           !keYong);
}

void TDaYinMuBanGuanLi::on_action_ShanChuMuBan_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_DaYinMuBanLieBiao);
    if (r.isEmpty())
        return;
    if (r.value(QStringLiteral("SHIFOUNEIZHI")).toBool()) {
        Glo_TiShi_CuoWu(RivaZedIre::T301_ZheGeYangShiMoBan, this);
        return;
    }
    if (!WenDa(RivaZedIre::T302_QueRenCongXiTongLi, r))
        return;
    const int liuShuiSN = r.value(QStringLiteral("LIUSHUISN")).toInt();
    TFireBirdDataModule::ShiLi()->ShanChuDaYinMuBan(m_DengLuHuiHua, liuShuiSN, false);
    ShuaXinLieBiao();
    XuanZhong(liuShuiSN);
}

void TDaYinMuBanGuanLi::on_pushButton_DaoRuMuBan_clicked()
{
    const QString fileName = Glo_XuanZeWenJian(this, true, WenJianLeiXing, QString());
    if (fileName.isEmpty())
        return;
    // A file that cannot be read, or is no template, is refused: nothing is stored.
    QFile file(fileName);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        Glo_TiShi_CuoWu(tr("读取样式模板文件发生错误,错误信息是:\n\n%1").arg(file.errorString()), this);
        return;
    }
    QString error;
    if (!report::parseTemplate(bytes, nullptr, &error)) {
        Glo_TiShi_CuoWu(tr("这个文件不是有效的打印样式模板,不能导入:\n\n%1").arg(error), this);
        return;
    }
    QVariant name;
    if (!Glo_ShuRu(ShuRu_WenBen, QFileInfo(fileName).baseName(), QVariant(), RivaZedIre::T299_ShuRuYangShiMoBan, &name,
                   this))
        return;
    const int liuShuiSN = TFireBirdDataModule::ShiLi()->DaoRuDaYinMuBan(
        m_DengLuHuiHua, name.toString(), ui->comboBox_FenLei->currentData().toString(), QString(), bytes, false, false);
    if (liuShuiSN < 1) {
        Glo_TiShi_XinXi(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    ShuaXinLieBiao();
    XuanZhong(liuShuiSN);
    Glo_TiShi_XinXi(RivaZedIre::T300_DaYinYangShiMoBan, this);
}

void TDaYinMuBanGuanLi::on_pushButton_DaYinDanJu_clicked()
{
    const QString fenLei = ui->comboBox_FenLei->currentData().toString();
    QVariant danJuHao;
    if (!Glo_ShuRu(ShuRu_ZhengShu, 0, QVariant(),
                   tr("请输入要打印的%1的单据号:").arg(RivaZedIre::XianShi(fenLei)), &danJuHao, this))
        return;
    bool meiYouDanJu = false;
    TFrame_PRN::DaYinDanJu(fenLei, danJuHao.toInt(), m_DengLuHuiHua, this, &meiYouDanJu);
    if (meiYouDanJu)
        Glo_TiShi_XinXi(tr("没有单据号为 %1 的%2,没有打印。").arg(danJuHao.toInt()).arg(RivaZedIre::XianShi(fenLei)),
                        this);
}

void TDaYinMuBanGuanLi::on_action_DaoChuDaoWenJian_triggered()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_DaYinMuBanLieBiao);
    if (r.isEmpty())
        return;
    QString fileName = Glo_XuanZeWenJian(this, false, WenJianLeiXing, QString());
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().toUpper() != QLatin1String("LRXML"))
        fileName += QLatin1String(".lrxml");
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(r.value(QStringLiteral("MUBANNEIRONG")).toByteArray()) < 0 || !file.flush()) {
        Glo_TiShi_CuoWu(RivaZedIre::T305_DaoChuYangShiMoBan.arg(file.errorString()), this);
        return;
    }
    file.close();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TDaYinMuBanGuanLi::on_pushButton_TuiChu_clicked()
{
    close();
}
