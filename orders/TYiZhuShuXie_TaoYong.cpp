// The order window's quick picks for the head (diagnosis, advice, past
// visits) and the ways of filling the order from earlier material.

#include "TYiZhuShuXie.h"
#include "ui_TYiZhuShuXie.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TICDBianMaXuanZe.h"
#include "TLiuLanJiWangJiuZhen.h"
#include "TMemTable.h"
#include "TShouCangZhengDanYiZhuXuanZe.h"
#include "TYanFangXuanZe.h"
#include "TYiZhuShuXieTiao.h"
#include "TYiZhuShuXie_ChangYongYiZhuXuanZe.h"
#include "TYiZhuShuXie_YanFangXinXiXianShi.h"
#include "TYiZhuXuanZe.h"
#include "YuSheCaiDan.h"

#include <QAction>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVector>

#include <array>

namespace {

// One line of a recipe or common order item, with its catalogue item.
struct TaoYongHang
{
    int mlsn = 0;
    QString mc, gg, dw, caoYaoPaoZhi, yongFa, fenLei;
    int yongLiang = 0;
    bool yiShanChu = false; // the item is gone from the catalogue
    QString leiBie, yblb, yongFa1, yongFa2;
    double djsj = 0.0;
    bool ypsfjy = false;
};

} // namespace

// ---- diagnosis, advice and past visits ----

void TYiZhuShuXie::on_pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan_clicked()
{
    if (ZhiDu || !m_dengLuHuiHua)
        return;
    QMenu menu(this);
    menu.addAction(ui->action_LinChuangZhenDuan_ShiJinRiMenZhenRiZhiZhenDuan);
    menu.addSeparator();
    menu.addAction(ui->action_ICD10_XuanZe);
    menu.addSeparator();
    QMenu* xiYi = menu.addMenu(RivaZedIre::XianShi(RivaZedIre::YuSheKeMu_XiYiZhenDuan));
    menu.addSeparator();
    QMenu* zhongYi = menu.addMenu(RivaZedIre::XianShi(RivaZedIre::YuSheKeMu_ZhongYiZhenDuan));
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(*m_dengLuHuiHua, this, xiYi, RivaZedIre::YuSheKeMu_XiYiZhenDuan,
                                           QByteArrayLiteral("Cao_KuaiXuanLinChuangZhenDuan(bool)"), true);
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(*m_dengLuHuiHua, this, zhongYi, RivaZedIre::YuSheKeMu_ZhongYiZhenDuan,
                                           QByteArrayLiteral("Cao_KuaiXuanLinChuangZhenDuan(bool)"), true);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan));
}

void TYiZhuShuXie::Cao_KuaiXuanLinChuangZhenDuan(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // A preset carries no ICD code.
    ui->lineEdit_LinChuangZhenDuan->setText(action->text());
    ui->lineEdit_LinChuangZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), QString());
    ui->lineEdit_LinChuangZhenDuan->selectAll();
    ui->lineEdit_LinChuangZhenDuan->setFocus(Qt::OtherFocusReason);
}

void TYiZhuShuXie::on_lineEdit_LinChuangZhenDuan_textEdited(const QString&)
{
    // A typed diagnosis is no longer the one the code was picked for.
    ui->lineEdit_LinChuangZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), QString());
}

void TYiZhuShuXie::on_action_LinChuangZhenDuan_ShiJinRiMenZhenRiZhiZhenDuan_triggered()
{
    if (!dm()->ShiFouYiLianJie())
        return;
    // Nothing is shown without a diagnosis; a failed read goes to the log.
    const QSqlRecord r = dm()->ChaXunDanTiaoJiLu(
        QStringLiteral("SELECT A.ICDBIANMA, A.MENZHENZHENDUAN FROM G_MR_A1 A WHERE A.BINGRENSN = :SQLBINGRENSN AND"
                       " CAST(A.MENZHENSHIJIAN AS DATE) = CAST(FUN_NOW() AS DATE)"
                       " ORDER BY A.MENZHENJILUSN DESC FETCH FIRST 1 ROWS ONLY "),
        {{QStringLiteral(":SQLBINGRENSN"), m_bingRen.AAC001.toInt()}});
    if (r.isEmpty())
        return;
    ui->lineEdit_LinChuangZhenDuan->setText(r.value(1).toString());
    ui->lineEdit_LinChuangZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), r.value(0).toString());
}

void TYiZhuShuXie::on_action_ICD10_XuanZe_triggered()
{
    TJiLu8Lie jieGuo;
    if (TICDBianMaXuanZe::XuanZeICDBianMa(this, m_dengLuHuiHua, &jieGuo) != 1)
        return;
    ui->lineEdit_LinChuangZhenDuan->setText(jieGuo[1].toString());
    ui->lineEdit_LinChuangZhenDuan->setProperty(RivaZedIre::DongTaiShuXing1.constData(), jieGuo[0].toString());
}

void TYiZhuShuXie::on_pushButton_KaiChuFang_YongYaoYiZhu_clicked()
{
    if (ZhiDu || !m_dengLuHuiHua)
        return;
    QMenu menu(this);
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(*m_dengLuHuiHua, this, &menu, RivaZedIre::YuSheKeMu_YongYaoYiZhu,
                                           QByteArrayLiteral("Cao_KuaiXuanYongYaoYiZhu(bool)"), true);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_KaiChuFang_YongYaoYiZhu));
}

void TYiZhuShuXie::Cao_KuaiXuanYongYaoYiZhu(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    Glo_ChaRuWenBen(ui->textEdit_YongYaoYiZhu, action->text(), true);
    ui->textEdit_YongYaoYiZhu->setFocus(Qt::OtherFocusReason);
}

void TYiZhuShuXie::on_pushButton_KaiChuFang_JiWangZhenLiao_clicked()
{
    auto* tanChuang = new TLiuLanJiWangJiuZhen(m_dengLuHuiHua, m_bingRen.AAC001.toInt(), m_bingRen.AAC003.toString(),
                                               m_bingRen.XB.toString(), m_bingRen.CSRQ.toDateTime(),
                                               m_bingRen.LXDZ_TXDZ.toString(), true, this);
    Glo_XianShiTanChuang(tanChuang, ui->pushButton_KaiChuFang_JiWangZhenLiao, 2);
}

// ---- filling the order ----

void TYiZhuShuXie::on_pushButton_KaiChuFang_TaoYongChuFang_clicked()
{
    if (ZhiDu || !m_dengLuHuiHua)
        return;
    QMenu menu;
    menu.addAction(ui->action_TaoYongChuFang_YuanJiaTaoYong);
    menu.addSeparator();
    menu.addAction(ui->action_TaoYongChuFang_ZuiXinJiaTaoYong);
    menu.addSeparator();
    menu.addAction(ui->action_TaoYongZhengDanYiZhu);
    menu.addSeparator();
    menu.addAction(ui->action_TaoYongYanFang);
    menu.addSeparator();
    QMenu* fenLei = menu.addMenu(RivaZedIre::T144_AnFenLeiXuanZeZhong);
    menu.addSeparator();
    menu.addAction(ui->action_TaoYongChangYongYiZhu);

    // The operator's own herbal recipes only, shared or not.
    // A failed read leaves the sub-menu empty and goes to the log.
    {
        TDuQu q(QStringLiteral("SELECT GONGXIANG,DALEI,ZHONGLEI,XIAOLEI,MINGCHENG,YONGFA,BZXX,"
                               "JIANLIRIQI,LIUSHUISN,USERSN,SHIFOUZHONGYAO,JSM FROM"
                               " G_GERENDINGZHI_A2_B1 WHERE SHIFOUZHONGYAO AND USERSN = :SQLUSERSN"
                               " ORDER BY DALEI,ZHONGLEI,XIAOLEI,MINGCHENG"));
        if (q.YunXing({{QStringLiteral(":SQLUSERSN"), m_dengLuHuiHua->USERSN}}))
            TYuSheCaiDan::TianChongYuSheCaiDan(
                this, fenLei, &q.ChaXun(), QByteArrayLiteral("Cao_KuaiXuanZhongYaoYanFang(bool)"), nullptr,
                QByteArray(), QVariant(), QString(), QStringLiteral("LIUSHUISN"), QStringLiteral("DALEI"),
                QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI"), QStringLiteral("MINGCHENG"));
        // A row the menu could not fetch goes to the log too.
        if (q.ChaXun().lastError().isValid())
            dm()->DuQuShiBai(q.ChaXun());
        q.finish();
    }
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_KaiChuFang_TaoYongChuFang));
}

void TYiZhuShuXie::taoYongYiZhu(const bool& shouCang, const int& bianHao, const bool& dangQianJiaGe)
{
    HuiXieYiZhuTiao();
    bool duQuShiBai = false;
    const bool quanBu = JiaZaiYiZhu(shouCang, bianHao, true, true, dangQianJiaGe, false, false, &duQuShiBai);
    // The lines in the window stay as they were.
    if (duQuShiBai) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    // The lines now belong to this order.
    QSqlQuery* m = m_gongZuoBiao->ChaXun;
    m->prepare(QStringLiteral("UPDATE MEM_TB SET YIZHUJILUSN = :YIZHUJILUSN"));
    m->bindValue(QStringLiteral(":YIZHUJILUSN"), YiZhuJiLuSN);
    m->exec();
    m->finish();
    ChongJianYiZhuTiao();
    ui->label_YiZhu_JieGuo->setText(HuiXieYiZhuTiao());
    if (!quanBu)
        Glo_TiShi_CuoWu(tr("来源医嘱中有无法识别的医嘱行,未能全部套用,请核对。"), this);
}

void TYiZhuShuXie::on_action_TaoYongChuFang_YuanJiaTaoYong_triggered()
{
    if (ZhiDu)
        return;
    std::array<QVariant, 8> jieGuo;
    if (TYiZhuXuanZe::XuanZeYiZhu(m_dengLuHuiHua, -1, jieGuo.data(), false, this) != 1)
        return;
    taoYongYiZhu(false, jieGuo[0].toInt(), false);
}

void TYiZhuShuXie::on_action_TaoYongChuFang_ZuiXinJiaTaoYong_triggered()
{
    if (ZhiDu)
        return;
    std::array<QVariant, 8> jieGuo;
    if (TYiZhuXuanZe::XuanZeYiZhu(m_dengLuHuiHua, -1, jieGuo.data(), false, this) != 1)
        return;
    taoYongYiZhu(false, jieGuo[0].toInt(), true);
}

void TYiZhuShuXie::on_action_TaoYongZhengDanYiZhu_triggered()
{
    if (ZhiDu)
        return;
    std::array<QVariant, 8> jieGuo;
    if (TShouCangZhengDanYiZhuXuanZe::XuanZeShouCangZhengDanYiZhu(this, m_dengLuHuiHua, jieGuo.data()) != 1)
        return;
    taoYongYiZhu(true, jieGuo[0].toInt(), true);
}

void TYiZhuShuXie::on_action_TaoYongYanFang_triggered()
{
    if (ZhiDu)
        return;
    std::array<QVariant, 8> jieGuo;
    if (TYanFangXuanZe::XuanZeYanFang(this, m_dengLuHuiHua, jieGuo.data()) != 1)
        return;
    const int liuShuiSN = jieGuo[0].toInt();
    TaoYongYanFangHuoChangYongYiZhu(liuShuiSN);
    xianShiYanFangXinXi(liuShuiSN);
}

void TYiZhuShuXie::Cao_KuaiXuanZhongYaoYanFang(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action || ZhiDu)
        return;
    const int liuShuiSN = action->property(RivaZedIre::DongTaiShuXing1.constData()).toInt();
    TaoYongYanFangHuoChangYongYiZhu(liuShuiSN);
    xianShiYanFangXinXi(liuShuiSN);
}

void TYiZhuShuXie::on_action_TaoYongChangYongYiZhu_triggered()
{
    if (ChangYongYiZhuMianBan->isVisible()) {
        ChangYongYiZhuMianBan->hide();
        return;
    }
    ChangYongYiZhuMianBan->ShuaXin();
    fangZhiMianBan(ChangYongYiZhuMianBan);
}

void TYiZhuShuXie::Cao_KuaiXuanChangYongYiZhu(int liushuisn)
{
    if (ZhiDu)
        return;
    TaoYongYanFangHuoChangYongYiZhu(liushuisn);
}

void TYiZhuShuXie::xianShiYanFangXinXi(const int& liuShuiSN)
{
    YanFangXinXiMianBan->XianShiYanFang(liuShuiSN);
    fangZhiMianBan(YanFangXinXiMianBan);
}

void TYiZhuShuXie::fangZhiMianBan(QWidget* mianBan)
{
    QPushButton* anNiu = ui->pushButton_KaiChuFang_TaoYongChuFang;
    QPoint p = anNiu->parentWidget()->mapTo(this, anNiu->geometry().bottomLeft());
    // Under the button, but never past the window's edges.
    p.setX(qMax(0, qMin(p.x(), width() - mianBan->width())));
    p.setY(qMax(0, qMin(p.y(), height() - mianBan->height())));
    mianBan->move(p);
    mianBan->show();
    mianBan->raise();
}

void TYiZhuShuXie::TaoYongYanFangHuoChangYongYiZhu(const int& liuShuiSN)
{
    if (ZhiDu || !dm()->ShiFouYiLianJie())
        return;
    // A line whose item was deleted from the catalogue since is kept and
    // flagged; locked items are left out.
    QVector<TaoYongHang> hangLieBiao;
    {
        TDuQu q(QStringLiteral(
                "SELECT A.MINGXIJILUSN, A.MLSN, A.MC, A.GG, A.DW, A.YONGLIANG, A.ZUNEIPAIXUHAO, A.CAOYAOPAOZHI,"
                " B.LIUSHUISN, B.YONGFA, B.YIZHUFENLEI, C.LB_3MDLB, C.DJ_SJ, C.YPSFJY, C.YBLB, C.YPCFYF1, C.YPCFYF2,"
                " C.MLSN AS QT_MLSN FROM G_GERENDINGZHI_A2_B2 A INNER JOIN G_GERENDINGZHI_A2_B1 B ON"
                " A.LIUSHUISN = B.LIUSHUISN LEFT JOIN G_3MMX C ON A.MLSN=C.MLSN WHERE (C.MLSN IS NULL OR NOT"
                " C.ISLOCKED) AND A.LIUSHUISN = :SQLLIUSHUISN ORDER BY A.ZUNEIPAIXUHAO ASC"));
        q.YunXing({{QStringLiteral(":SQLLIUSHUISN"), liuShuiSN}});
        while (q.next()) {
            TaoYongHang h;
            h.mlsn = q.value(1).toInt();
            h.mc = q.value(2).toString();
            h.gg = q.value(3).toString();
            h.dw = q.value(4).toString();
            h.yongLiang = qRound(q.value(5).toDouble());
            h.caoYaoPaoZhi = q.value(7).toString();
            h.yongFa = q.value(9).toString();
            h.fenLei = q.value(10).toString();
            h.yiShanChu = q.value(17).isNull();
            h.leiBie = q.value(11).toString();
            h.djsj = q.value(12).toDouble();
            h.ypsfjy = q.value(13).toBool();
            h.yblb = q.value(14).toString();
            h.yongFa1 = q.value(15).toString();
            h.yongFa2 = q.value(16).toString();
            hangLieBiao << h;
        }
        // A failed read is no entry without lines: the order stays as it was.
        if (q.ShiBai()) {
            Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
            return;
        }
    }
    if (hangLieBiao.isEmpty())
        return;

    const bool caoYao = hangLieBiao.first().fenLei == RivaZedIre::YiZhuFenLei_CaoYao;
    const QString yongFa = hangLieBiao.first().yongFa;
    if (!caoYao)
        hangLieBiao.resize(1);

    QString fenLei = RivaZedIre::YiZhuFenLei_CaoYao;
    int xianShi = 5;
    int* zuHao = &FenZuHao_CaoYao;
    if (!caoYao) {
        const QString ci = hangLieBiao.first().fenLei;
        if (ci == RivaZedIre::YiZhuFenLei_DanYao) {
            fenLei = ci;
            xianShi = 1;
            zuHao = &FenZuHao_DanYao;
        } else if (ci == RivaZedIre::YiZhuFenLei_JianCha) {
            fenLei = ci;
            xianShi = 9;
            zuHao = &FenZuHao_JianCha;
        } else if (ci == RivaZedIre::YiZhuFenLei_JianYan) {
            fenLei = ci;
            xianShi = 11;
            zuHao = &FenZuHao_JianYan;
        } else {
            fenLei = RivaZedIre::YiZhuFenLei_ZhenLiao;
            xianShi = 7;
            zuHao = &FenZuHao_ZhenLiao;
        }
    }

    // Every number is drawn before the table changes: a failed draw stops
    // with the order as it was.
    const bool xinZu = xianShi != 1 && xianShi != 5 && ui->comboBox_ZuYao_ZhenLiao->currentIndex() == 1;
    int zu = *zuHao;
    if (xinZu || zu < 1)
        zu = xinXuHao();
    QVector<QPair<int, int>> haoMa;
    for (int i = 0; i < hangLieBiao.size() && zu > 0; ++i) {
        const int mingXi = xinXuHao();
        const int paiXu = mingXi > 0 ? xinXuHao() : -1;
        if (mingXi < 1 || paiXu < 1)
            break;
        haoMa.append({mingXi, paiXu});
    }
    if (zu < 1 || haoMa.size() != hangLieBiao.size()) {
        shiBai();
        return;
    }
    // So are the special prices: a failed read is no "no special price".
    QList<double> teJiaLieBiao;
    try {
        for (const TaoYongHang& h : hangLieBiao)
            teJiaLieBiao << (h.yiShanChu ? -1.0 : dm()->HuoQuTeJia(h.mlsn));
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, error, this);
        return;
    }
    *zuHao = zu;

    // Edits typed into the rows are kept: they reach the table first.
    HuiXieYiZhuTiao();

    QSqlQuery* m = m_gongZuoBiao->ChaXun;
    int zuiHou = -1;
    for (int i = 0; i < hangLieBiao.size(); ++i) {
        const TaoYongHang& h = hangLieBiao.at(i);
        if (caoYao || xianShi == 1) {
            // Each herb or single drug is in the order once.
            m->prepare(QStringLiteral("DELETE FROM MEM_TB WHERE FENLEI = :FENLEI AND MLSN = :MLSN"));
            m->bindValue(QStringLiteral(":FENLEI"), fenLei);
            m->bindValue(QStringLiteral(":MLSN"), h.mlsn);
            m->exec();
            m->finish();
        }
        const double teJia = teJiaLieBiao.at(i);
        const bool youTeJia = Glo_BiJiaoShuZhi(teJia, 0.0) == 1;
        m->prepare(QStringLiteral(
            "INSERT INTO MEM_TB (YIZHUJILUSN, MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU,"
            " TIANSHU, LINCHUANGYONGLIANG, YONGFA, DANJIA_K1, DANJIA_K2, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUTEJIA,"
            " SHIFOUZIBEI, CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, QT_FENLEIXIANSHISHUNXU,"
            " QT_YONGFA1, QT_YONGFA2, QT_PINMUYISHANCHU) VALUES (:YIZHUJILUSN, :MINGXIJILUSN, :LB_3MDLB, :MLSN,"
            " :MC, :GG, :DW, :FENLEI, :YONGLIANG, 1, 1, '', :YONGFA, :DANJIA_K1, :DANJIA_K2, :FENZUDADANHAO,"
            " :ZUNEIPAIXUHAO, :SHIFOUTEJIA, FALSE, :CAOYAOPAOZHI, FALSE, -1, :YPSFJY, :YBLB,"
            " :QT_FENLEIXIANSHISHUNXU, :QT_YONGFA1, :QT_YONGFA2, :QT_PINMUYISHANCHU)"));
        m->bindValue(QStringLiteral(":YIZHUJILUSN"), YiZhuJiLuSN);
        m->bindValue(QStringLiteral(":MINGXIJILUSN"), haoMa.at(i).first);
        m->bindValue(QStringLiteral(":LB_3MDLB"), h.leiBie.isNull() ? QStringLiteral("") : h.leiBie);
        m->bindValue(QStringLiteral(":MLSN"), h.mlsn);
        m->bindValue(QStringLiteral(":MC"), h.mc.isNull() ? QStringLiteral("") : h.mc);
        m->bindValue(QStringLiteral(":GG"), h.gg);
        m->bindValue(QStringLiteral(":DW"), h.dw);
        m->bindValue(QStringLiteral(":FENLEI"), fenLei);
        m->bindValue(QStringLiteral(":YONGLIANG"), h.yongLiang);
        m->bindValue(QStringLiteral(":YONGFA"), yongFa);
        m->bindValue(QStringLiteral(":DANJIA_K1"), h.djsj);
        m->bindValue(QStringLiteral(":DANJIA_K2"), youTeJia ? teJia : h.djsj);
        m->bindValue(QStringLiteral(":FENZUDADANHAO"), zu);
        m->bindValue(QStringLiteral(":ZUNEIPAIXUHAO"), haoMa.at(i).second);
        m->bindValue(QStringLiteral(":SHIFOUTEJIA"), youTeJia);
        m->bindValue(QStringLiteral(":CAOYAOPAOZHI"), caoYao ? h.caoYaoPaoZhi : QStringLiteral(""));
        m->bindValue(QStringLiteral(":YPSFJY"), h.ypsfjy);
        m->bindValue(QStringLiteral(":YBLB"), h.yblb.isNull() ? QStringLiteral("") : h.yblb);
        m->bindValue(QStringLiteral(":QT_FENLEIXIANSHISHUNXU"), xianShi);
        m->bindValue(QStringLiteral(":QT_YONGFA1"), caoYao ? QStringLiteral("") : h.yongFa1);
        m->bindValue(QStringLiteral(":QT_YONGFA2"), caoYao ? QStringLiteral("") : h.yongFa2);
        m->bindValue(QStringLiteral(":QT_PINMUYISHANCHU"), h.yiShanChu);
        if (m->exec())
            zuiHou = haoMa.at(i).first;
        m->finish();
    }
    if (caoYao) {
        // One herbal prescription, one usage.
        m->prepare(QStringLiteral("UPDATE MEM_TB SET YONGFA = :YONGFA WHERE FENLEI = :FENLEI"));
        m->bindValue(QStringLiteral(":YONGFA"), yongFa);
        m->bindValue(QStringLiteral(":FENLEI"), RivaZedIre::YiZhuFenLei_CaoYao);
        m->exec();
        m->finish();
    }

    ChongJianYiZhuTiao();
    gunDongDao(GaoLiangYiZhuTiao(zuiHou));
    ui->label_YiZhu_JieGuo->setText(HuiXieYiZhuTiao());
}
