#include "TMenZhenRiZhiMuBanGuanHu.h"
#include "ui_TMenZhenRiZhiMuBanGuanHu.h"

#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "RiZhiXuanZeGongYong.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "RiZhiXuanZeQi.h"
#include "TJinCouMoXing.h"
#include "TMenZhenRiZhiMuBan.h"
#include "TMenZhenRiZhiXuanZeDlg.h"
#include "TShuRu.h"
#include "YuSheCaiDan.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSqlRecord>

TMenZhenRiZhiMuBanGuanHu* Glo_MenZhenRiZhiMuBanGuanHu_ShiLi = nullptr;

namespace {

const QString muBanGuanHuShunXu = QStringLiteral(" ORDER BY DALEI, ZHONGLEI, XIAOLEI , MINGCHENG ASC ");

TBiaoGeLieShuXing muBanGuanHuLie(const QString& caption, int width, bool hidden = false, int kind = 0)
{
    TBiaoGeLieShuXing c;
    c.BiaoTi = caption;
    c.KuanDu = width;
    c.YinCang = hidden;
    c.XianShiLeiXing = kind;
    return c;
}

// "操作失败!", with the reason when the data module gave one for the operator.
void muBanGuanHuShiBai()
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                     : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason);
}

// The template name: false when cancelled; an empty name is refused here.
bool muBanGuanHuMingCheng(QString* name)
{
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T277_MoBanMingChengBiLu, &answer,
                   QApplication::activeWindow()))
        return false;
    *name = answer.toString().trimmed();
    if (name->isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T279_BiXuGeiMoBanMing);
        return false;
    }
    return true;
}

} // namespace

TMenZhenRiZhiMuBanGuanHu::TMenZhenRiZhiMuBanGuanHu(TDengLuHuiHua* dengLuHuiHua, const bool& zhongYi, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TMenZhenRiZhiMuBanGuanHu)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setCurrentIndex(zhongYi ? 1 : 0);

    YeMian& xy = m_Ye[0];
    xy.ZhongYi = false;
    xy.LieBiao = ui->tableView_XY;
    xy.MingCheng = ui->lineEdit_XY_MingCheng;
    xy.GongXiang = ui->checkBox_XY_GongXiang;
    xy.DaLei = ui->lineEdit_XY_DaLei;
    xy.ZhongLei = ui->lineEdit_XY_ZhongLei;
    xy.XiaoLei = ui->lineEdit_XY_XiaoLei;
    xy.ZhuShu = ui->lineEdit_XY_ZhuSu;
    xy.BingShi = ui->plainTextEdit_XY_BingShi;
    xy.TiGeJianCha = ui->plainTextEdit_XY_TiGeJianCha;
    xy.FuZhuJianCha = ui->plainTextEdit_XY_FuZhuJianCha;
    xy.MenZhenZhenDuan = ui->lineEdit_XY_MenZhenZhenDuan;
    xy.MenZhenChuLi = ui->plainTextEdit_XY_MenZhenChuLi;
    xy.MenZhenYiZhu = ui->plainTextEdit_XY_MenZhenYiZhu;
    xy.MuBanGuanHu = ui->pushButton_MuBanGuanHu_XY;
    xy.XiaoGuoCeShi = ui->pushButton_XiaoGuoCeShi_XY;
    xy.SouCang = ui->action_XY_SouCangBingRenMenZhenRiZhi;
    xy.ShanChu = ui->action_XY_ShanChuMuBan;

    YeMian& zy = m_Ye[1];
    zy.ZhongYi = true;
    zy.LieBiao = ui->tableView_ZY;
    zy.MingCheng = ui->lineEdit_ZY_MingCheng;
    zy.GongXiang = ui->checkBox_ZY_GongXiang;
    zy.DaLei = ui->lineEdit_ZY_DaLei;
    zy.ZhongLei = ui->lineEdit_ZY_ZhongLei;
    zy.XiaoLei = ui->lineEdit_ZY_XiaoLei;
    zy.ZhuShu = ui->lineEdit_ZY_ZhuSu;
    zy.BingShi = ui->plainTextEdit_ZY_BingShi;
    zy.TiGeJianCha = ui->plainTextEdit_ZY_WangWenZhenQie;
    zy.FuZhuJianCha = ui->plainTextEdit_ZY_FuZhuJianCha;
    zy.BianZhengFenXi = ui->plainTextEdit_ZY_BianZhengFenXi;
    zy.MenZhenZhenDuan = ui->lineEdit_ZY_MenZhenZhenDuan;
    zy.MenZhenChuLi = ui->plainTextEdit_ZY_ZhongYiZhiFa;
    zy.MenZhenYiZhu = ui->plainTextEdit_ZY_MenZhenYiZhu;
    zy.MuBanGuanHu = ui->pushButton_MuBanGuanHu_ZY;
    zy.XiaoGuoCeShi = ui->pushButton_XiaoGuoCeShi_ZY;
    zy.SouCang = ui->action_ZY_SouCangBingRenMenZhenRiZhi;
    zy.ShanChu = ui->action_ZY_ShanChuMuBan;

    const QString jiChu = QStringLiteral(
        "SELECT GONGXIANG, MINGCHENG, DALEI, ZHONGLEI, XIAOLEI, ZHUSHU, LIUSHUISN, USERSN, SHIFOUZHONGYI, BINGSHI,"
        " TIGEJIANCHA, FUZHUJIANCHA, BIANZHENGFENXI, MENZHENZHENDUAN, MENZHENCHULI, MENZHENYIZHU, R_LASTMODIFYTIME"
        " FROM G_GERENDINGZHI_A3 WHERE USERSN = :USERSN AND ");
    xy.JiChuSQL = jiChu + QStringLiteral("(NOT SHIFOUZHONGYI)");
    zy.JiChuSQL = jiChu + QStringLiteral("SHIFOUZHONGYI");

    QList<TBiaoGeLieShuXing> lie{muBanGuanHuLie(tr("共享"), 40, false, TBiaoGeLieDaiLi::ShiFou),
                                 muBanGuanHuLie(tr("模板名称"), 150),
                                 muBanGuanHuLie(tr("大类"), 150),
                                 muBanGuanHuLie(tr("中类"), 150),
                                 muBanGuanHuLie(tr("小类"), 250),
                                 muBanGuanHuLie(tr("主诉"), 300)};
    for (const char* column : {"LIUSHUISN", "USERSN", "SHIFOUZHONGYI", "BINGSHI", "TIGEJIANCHA", "FUZHUJIANCHA",
                               "BIANZHENGFENXI", "MENZHENZHENDUAN", "MENZHENCHULI", "MENZHENYIZHU", "R_LASTMODIFYTIME"})
        lie << muBanGuanHuLie(QString::fromLatin1(column), 0, true);

    for (YeMian& ye : m_Ye) {
        ye.MoXing = new TJinCouMoXing(this);
        ye.LieBiao->setModel(ye.MoXing);
        zhiXing(ye, QString(), {}, true);
        YeMian* p = &ye;
        connect(ye.LieBiao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this, p](const QModelIndex& current) { tianChongBiaoDan(*p, current); });
        Glo_SheZhiBiaoGeLie(ye.LieBiao, lie);
        // No caption cut at a large font.
        QHeaderView* header = ye.LieBiao->horizontalHeader();
        for (int i = 0; i < header->count(); ++i) {
            if (!header->isSectionHidden(i))
                header->resizeSection(i, qMax(header->sectionSize(i), header->sectionSizeHint(i)));
        }
        if (ye.MoXing->rowCount() > 0)
            ye.LieBiao->selectRow(0);
        QList<QWidget*> inputs{ye.MingCheng,       ye.GongXiang,    ye.DaLei,        ye.ZhongLei,
                               ye.XiaoLei,         ye.ZhuShu,       ye.BingShi,      ye.TiGeJianCha,
                               ye.FuZhuJianCha,    ye.MenZhenZhenDuan, ye.MenZhenChuLi, ye.MenZhenYiZhu};
        if (ye.BianZhengFenXi)
            inputs << ye.BianZhengFenXi;
        JianShiShuRu(inputs, [p] { p->YouXiuGai = true; });
    }
    SheZhiYouXiuGai(false);
}

TMenZhenRiZhiMuBanGuanHu::~TMenZhenRiZhiMuBanGuanHu()
{
    if (Glo_MenZhenRiZhiMuBanGuanHu_ShiLi == this)
        Glo_MenZhenRiZhiMuBanGuanHu_ShiLi = nullptr;
    delete ui;
}

TMenZhenRiZhiMuBanGuanHu* TMenZhenRiZhiMuBanGuanHu::XianShi(TDengLuHuiHua* dengLuHuiHua, const bool& zhongYi,
                                                           QWidget* parent)
{
    if (!Glo_MenZhenRiZhiMuBanGuanHu_ShiLi)
        Glo_MenZhenRiZhiMuBanGuanHu_ShiLi = new TMenZhenRiZhiMuBanGuanHu(dengLuHuiHua, zhongYi, parent);
    Glo_MenZhenRiZhiMuBanGuanHu_ShiLi->JiHuoXianShi();
    return Glo_MenZhenRiZhiMuBanGuanHu_ShiLi;
}

void TMenZhenRiZhiMuBanGuanHu::zhiXing(YeMian& ye, const QString& tiaoJian, const QVariantMap& bangDing,
                                       const bool& paiXu)
{
    ye.ZuiHouSQL = ye.JiChuSQL + tiaoJian + (paiXu ? muBanGuanHuShunXu : QString());
    ye.ZuiHouBangDing = bangDing;
    ye.ZuiHouBangDing.insert(QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN);
    zaiZhiXing(ye);
}

void TMenZhenRiZhiMuBanGuanHu::zaiZhiXing(YeMian& ye)
{
    // A failed statement leaves the list empty.
    TDuQu::DuRuMoXing(ye.MoXing, ye.ZuiHouSQL, ye.ZuiHouBangDing);
}

void TMenZhenRiZhiMuBanGuanHu::tianChongBiaoDan(YeMian& ye, const QModelIndex& current)
{
    if (!current.isValid())
        return;
    const QSqlRecord r = ye.MoXing->record(current.row());
    const auto wenBen = [&r](const char* column) { return r.value(QLatin1String(column)).toString(); };
    ye.MingCheng->setText(wenBen("MINGCHENG"));
    ye.DaLei->setText(wenBen("DALEI"));
    ye.ZhongLei->setText(wenBen("ZHONGLEI"));
    ye.XiaoLei->setText(wenBen("XIAOLEI"));
    ye.ZhuShu->setText(wenBen("ZHUSHU"));
    ye.MenZhenZhenDuan->setText(wenBen("MENZHENZHENDUAN"));
    ye.GongXiang->setChecked(r.value(QStringLiteral("GONGXIANG")).toBool());
    ye.BingShi->setPlainText(wenBen("BINGSHI"));
    ye.TiGeJianCha->setPlainText(wenBen("TIGEJIANCHA"));
    ye.FuZhuJianCha->setPlainText(wenBen("FUZHUJIANCHA"));
    if (ye.BianZhengFenXi)
        ye.BianZhengFenXi->setPlainText(wenBen("BIANZHENGFENXI"));
    ye.MenZhenChuLi->setPlainText(wenBen("MENZHENCHULI"));
    ye.MenZhenYiZhu->setPlainText(wenBen("MENZHENYIZHU"));
    ye.YouXiuGai = false;
    tongBuXiuGai();
}

void TMenZhenRiZhiMuBanGuanHu::tongBuXiuGai()
{
    SheZhiYouXiuGai(m_Ye[0].YouXiuGai || m_Ye[1].YouXiuGai);
}

bool TMenZhenRiZhiMuBanGuanHu::BaoCunXiuGai()
{
    for (YeMian& ye : m_Ye) {
        if (ye.YouXiuGai && !cunPan(ye))
            return false;
    }
    return true;
}

void TMenZhenRiZhiMuBanGuanHu::jianSuo(YeMian& ye, const QString& text)
{
    const QString t = text.trimmed().toUpper();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (t.isEmpty()) {
        zhiXing(ye, QString(), {}, true);
    } else {
        // The typed text is bound, so quotes, % and _ are looked for as they are.
        QString tiaoJian = QStringLiteral(" AND ( ");
        QVariantMap bangDing;
        const QStringList lie{QStringLiteral("MINGCHENG"), QStringLiteral("DALEI"),   QStringLiteral("ZHONGLEI"),
                              QStringLiteral("XIAOLEI"),   QStringLiteral("ZHUSHU"), QStringLiteral("MENZHENZHENDUAN")};
        for (int i = 0; i < lie.size(); ++i) {
            const QString name = QStringLiteral(":T%1").arg(i + 1);
            // Both sides in upper case.
            const QString pattern = Glo_BaoHanMoShi(t);
            tiaoJian += (i ? QStringLiteral(" OR ") : QString()) + QStringLiteral("UPPER(%1) LIKE ").arg(lie.at(i))
                        + Glo_MoShiCanShu(name, pattern);
            bangDing.insert(name, pattern);
        }
        zhiXing(ye, tiaoJian + QStringLiteral(" )"), bangDing, true);
    }
    QApplication::restoreOverrideCursor();
    if (ye.MoXing->rowCount() > 0)
        ye.LieBiao->selectRow(0);
}

void TMenZhenRiZhiMuBanGuanHu::xinMuBan(YeMian& ye, TMenZhenRiZhiMuBan& muBan)
{
    muBan.LIUSHUISN = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    muBan.USERSN = m_DengLuHuiHua->USERSN;
    muBan.GONGXIANG = false;
    if (muBan.LIUSHUISN <= 0 || !dm()->ChuangJianMenZhenRiZhiMuBan(*m_DengLuHuiHua, muBan)) {
        muBanGuanHuShiBai();
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong);
    // The list shows the new template alone, ready to be filled in.
    zhiXing(ye, QStringLiteral(" AND LIUSHUISN = :LIUSHUISN"), {{QStringLiteral(":LIUSHUISN"), muBan.LIUSHUISN}},
            false);
    if (ye.MoXing->rowCount() > 0)
        ye.LieBiao->selectRow(0);
}

void TMenZhenRiZhiMuBanGuanHu::chuangJian(YeMian& ye)
{
    QString name;
    if (!muBanGuanHuMingCheng(&name))
        return;
    TMenZhenRiZhiMuBan muBan;
    muBan.SHIFOUZHONGYI = ye.ZhongYi;
    muBan.MINGCHENG = name;
    xinMuBan(ye, muBan);
}

bool TMenZhenRiZhiMuBanGuanHu::cunPan(YeMian& ye)
{
    const QSqlRecord r = Glo_DangQianJiLu(ye.LieBiao);
    if (r.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T280_DangQianLieBiaoZhongMei);
        return false;
    }
    const QString name = ye.MingCheng->text().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T279_BiXuGeiMoBanMing);
        return false;
    }
    TMenZhenRiZhiMuBan muBan;
    muBan.LIUSHUISN = r.value(QStringLiteral("LIUSHUISN")).toInt();
    muBan.USERSN = m_DengLuHuiHua->USERSN;
    muBan.GONGXIANG = ye.GongXiang->isChecked();
    muBan.SHIFOUZHONGYI = r.value(QStringLiteral("SHIFOUZHONGYI")).toBool();
    muBan.MINGCHENG = name;
    muBan.DALEI = ye.DaLei->text().trimmed();
    muBan.ZHONGLEI = ye.ZhongLei->text().trimmed();
    muBan.XIAOLEI = ye.XiaoLei->text().trimmed();
    muBan.ZHUSHU = ye.ZhuShu->text().trimmed();
    muBan.BINGSHI = ye.BingShi->toPlainText().trimmed();
    muBan.TIGEJIANCHA = ye.TiGeJianCha->toPlainText().trimmed();
    muBan.FUZHUJIANCHA = ye.FuZhuJianCha->toPlainText().trimmed();
    muBan.BIANZHENGFENXI = ye.BianZhengFenXi ? ye.BianZhengFenXi->toPlainText().trimmed() : QString();
    muBan.MENZHENZHENDUAN = ye.MenZhenZhenDuan->text().trimmed();
    muBan.MENZHENCHULI = ye.MenZhenChuLi->toPlainText().trimmed();
    muBan.MENZHENYIZHU = ye.MenZhenYiZhu->toPlainText().trimmed();
    // Written back only while the template is as the list read it.
    muBan.R_LASTMODIFYTIME = r.value(QStringLiteral("R_LASTMODIFYTIME"));
    if (!dm()->XiuGaiMenZhenRiZhiMuBan(*m_DengLuHuiHua, muBan)) {
        muBanGuanHuShiBai();
        return false;
    }
    ye.YouXiuGai = false;
    tongBuXiuGai();
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong);
    zaiZhiXing(ye);
    Glo_DingWeiHang(ye.LieBiao, QStringLiteral("LIUSHUISN"), muBan.LIUSHUISN, true);
    return true;
}

void TMenZhenRiZhiMuBanGuanHu::shanChu(YeMian& ye)
{
    const QSqlRecord r = Glo_DangQianJiLu(ye.LieBiao);
    if (r.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(
            RivaZedIre::T599_QueDingShanChuGaiMo.arg(r.value(QStringLiteral("MINGCHENG")).toString().trimmed())))
        return;
    if (!dm()->ShanChuMenZhenRiZhiMuBan(*m_DengLuHuiHua, r.value(QStringLiteral("LIUSHUISN")).toInt())) {
        muBanGuanHuShiBai();
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong);
    // The full list again, even when a search was active.
    zhiXing(ye, QString(), {}, true);
    if (ye.MoXing->rowCount() > 0)
        ye.LieBiao->selectRow(0);
}

void TMenZhenRiZhiMuBanGuanHu::souCang(YeMian& ye)
{
    // No patient and no writer restriction.
    QVariant values[TJiLu8Lie::LieShu];
    values[0] = -1;
    values[1] = -1;
    if (TMenZhenRiZhiXuanZeDlg::XuanZeMenZhenRiZhi(this, m_DengLuHuiHua, values) != 1)
        return;

    TDuQu q(QStringLiteral("SELECT SHIFOUZHONGYI, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, BIANZHENGFENXI,"
                             " MENZHENZHENDUAN, MENZHENCHULI, MENZHENYIZHU FROM G_MR_A1 WHERE MENZHENJILUSN = :SN"));
    if (!q.YunXing({{QStringLiteral(":SN"), values[0].toInt()}})) {
        muBanGuanHuShiBai();
        return;
    }
    if (!q.next())
        return; // the log is gone
    const bool zhongYi = q.value(0).toBool();
    if (zhongYi != ye.ZhongYi) {
        Glo_TiShi_CuoWu(ye.ZhongYi ? RivaZedIre::T601_ZheLiShiZhongYiMen : RivaZedIre::T600_ZheLiShiXiYiMen);
        return;
    }
    TMenZhenRiZhiMuBan muBan;
    muBan.SHIFOUZHONGYI = zhongYi;
    muBan.ZHUSHU = q.value(1).toString().trimmed();
    muBan.BINGSHI = q.value(2).toString().trimmed();
    muBan.TIGEJIANCHA = q.value(3).toString().trimmed();
    muBan.FUZHUJIANCHA = q.value(4).toString().trimmed();
    muBan.BIANZHENGFENXI = q.value(5).toString().trimmed();
    muBan.MENZHENZHENDUAN = q.value(6).toString().trimmed();
    muBan.MENZHENCHULI = q.value(7).toString().trimmed();
    muBan.MENZHENYIZHU = q.value(8).toString().trimmed();
    q.finish();

    QString name;
    if (!muBanGuanHuMingCheng(&name))
        return;
    muBan.MINGCHENG = name;
    xinMuBan(ye, muBan);
}

void TMenZhenRiZhiMuBanGuanHu::xiaoGuoCeShi(YeMian& ye)
{
    TDuQu q(ye.JiChuSQL + muBanGuanHuShunXu);
    q.YunXing({{QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN}});
    auto* menu = new QMenu(this);
    TYuSheCaiDan::TianChongYuSheCaiDan(this, menu, &q.ChaXun(), QByteArray(), nullptr, QByteArray(), QVariant(),
                                       QString(), QStringLiteral("LIUSHUISN"), QStringLiteral("DALEI"),
                                       QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI"),
                                       QStringLiteral("MINGCHENG"));
    q.finish();
    menu->exec(Glo_TanChuWeiZhi(ye.XiaoGuoCeShi));
    delete menu;
}

void TMenZhenRiZhiMuBanGuanHu::guanHuCaiDan(YeMian& ye, const QPoint& globalPos)
{
    // Collecting needs the visit-log picker; hidden until it is installed.
    ye.SouCang->setVisible(Glo_YouMenZhenRiZhiXuanZeQi());
    auto* menu = new QMenu(this);
    menu->addAction(ye.SouCang);
    menu->addSeparator();
    menu->addAction(ye.ShanChu);
    menu->exec(globalPos);
    delete menu;
}

void TMenZhenRiZhiMuBanGuanHu::on_pushButton_TuiChu_clicked()
{
    close();
}

void TMenZhenRiZhiMuBanGuanHu::on_pushButton_XiaoGuoCeShi_XY_clicked()
{
    xiaoGuoCeShi(m_Ye[0]);
}

void TMenZhenRiZhiMuBanGuanHu::on_lineEdit_Query_XY_textEdited(const QString& text)
{
    jianSuo(m_Ye[0], text);
}

void TMenZhenRiZhiMuBanGuanHu::on_pushButton_ChuangJianMuBan_XY_clicked()
{
    chuangJian(m_Ye[0]);
}

void TMenZhenRiZhiMuBanGuanHu::on_pushButton_MuBanGuanHu_XY_clicked()
{
    guanHuCaiDan(m_Ye[0], Glo_TanChuWeiZhi(ui->pushButton_MuBanGuanHu_XY));
}

void TMenZhenRiZhiMuBanGuanHu::on_tableView_XY_customContextMenuRequested(const QPoint& pos)
{
    guanHuCaiDan(m_Ye[0], ui->tableView_XY->viewport()->mapToGlobal(pos));
}

void TMenZhenRiZhiMuBanGuanHu::on_action_XY_ShanChuMuBan_triggered()
{
    shanChu(m_Ye[0]);
}

void TMenZhenRiZhiMuBanGuanHu::on_action_XY_SouCangBingRenMenZhenRiZhi_triggered()
{
    souCang(m_Ye[0]);
}

void TMenZhenRiZhiMuBanGuanHu::on_pushButton_CunPan_XY_clicked()
{
    cunPan(m_Ye[0]);
}

void TMenZhenRiZhiMuBanGuanHu::on_pushButton_XiaoGuoCeShi_ZY_clicked()
{
    xiaoGuoCeShi(m_Ye[1]);
}

void TMenZhenRiZhiMuBanGuanHu::on_pushButton_ChuangJianMuBan_ZY_clicked()
{
    chuangJian(m_Ye[1]);
}

void TMenZhenRiZhiMuBanGuanHu::on_action_ZY_SouCangBingRenMenZhenRiZhi_triggered()
{
    souCang(m_Ye[1]);
}

void TMenZhenRiZhiMuBanGuanHu::on_action_ZY_ShanChuMuBan_triggered()
{
    shanChu(m_Ye[1]);
}

void TMenZhenRiZhiMuBanGuanHu::on_pushButton_MuBanGuanHu_ZY_clicked()
{
    guanHuCaiDan(m_Ye[1], Glo_TanChuWeiZhi(ui->pushButton_MuBanGuanHu_ZY));
}

void TMenZhenRiZhiMuBanGuanHu::on_tableView_ZY_customContextMenuRequested(const QPoint& pos)
{
    guanHuCaiDan(m_Ye[1], ui->tableView_ZY->viewport()->mapToGlobal(pos));
}

void TMenZhenRiZhiMuBanGuanHu::on_pushButton_CunPan_ZY_clicked()
{
    cunPan(m_Ye[1]);
}

void TMenZhenRiZhiMuBanGuanHu::on_lineEdit_Query_ZY_textEdited(const QString& text)
{
    jianSuo(m_Ye[1], text);
}
