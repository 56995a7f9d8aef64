#include "TCaiWuShouZhiLiuShuiDengZhang.h"
#include "ui_TCaiWuShouZhiLiuShuiDengZhang.h"

#include "ChaXunGongJu.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TCaiWuShouZhiLiuShuiDengZhang_LuRu.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QSqlRecord>

using namespace shoufeidan;

TCaiWuShouZhiLiuShuiDengZhang* Glo_CaiWuShouZhiLiuShuiDengZhang_ShiLi = nullptr;

namespace {

QString lsJiChuSQL(const QString& table)
{
    return QStringLiteral("SELECT A.YOUXIAOBIAOZHI, A.MINGXIJILUSN, A.DENGZHANGSHIJIAN, A.CAIWUSHIJIAN, A.MINGCHENG, "
                          "A.JINE, B.USERNAME AS CAOZUOYUANMINGCHENG, A.BZXX, A.ZUOFEISHIJIAN, C.USERNAME AS "
                          "ZUOFEIZHEMINGCHENG, A.ZUOFEIZHESN, A.CAOZUOYUANSN FROM %1 A LEFT JOIN G_AE01_A1 B ON "
                          "A.CAOZUOYUANSN=B.USERSN LEFT JOIN G_AE01_A1 C ON A.ZUOFEIZHESN=C.USERSN WHERE "
                          "A.CAIWUSHIJIAN >= :SQLDt1 AND A.CAIWUSHIJIAN <= :SQLDt2 ")
        .arg(table);
}

// An amount as the confirmations show it: whole cents, two decimals.
QString lsJinE(double amount)
{
    return jine::wenBen(jine::fen(amount));
}

} // namespace

TCaiWuShouZhiLiuShuiDengZhang::TCaiWuShouZhiLiuShuiDengZhang(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TCaiWuShouZhiLiuShuiDengZhang)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("财务收入流水登账"));
    ui->tabWidget->setTabText(1, tr("财务支出流水登账"));
    m_ShouRu = {true,
                lsJiChuSQL(QStringLiteral("G_AE30")),
                new TJinCouMoXing(this),
                ui->dateEdit_Dt1_ShouRu,
                ui->dateEdit_Dt2_ShouRu,
                ui->comboBox_ShouRu_ShouRuKeMu,
                ui->comboBox_ShouRu_YouXiaoBiaoZhi,
                ui->pushButton_ChaXun_ShouRu,
                ui->pushButton_DaoChuDianZiBiao_ShouRu,
                ui->label_ShouRu_ZongJi,
                ui->tableView_ShouRu};
    m_ZhiChu = {false,
                lsJiChuSQL(QStringLiteral("G_AE31")),
                new TJinCouMoXing(this),
                ui->dateEdit_Dt1_ZhiChu,
                ui->dateEdit_Dt2_ZhiChu,
                ui->comboBox_ZhiChu_ZhiChuKeMu,
                ui->comboBox_ZhiChu_YouXiaoBiaoZhi,
                ui->pushButton_ChaXun_ZhiChu,
                ui->pushButton_DaoChuDianZiBiao_ZhiChu,
                ui->label_ZhiChu_ZongJi,
                ui->tableView_ZhiChu};
    for (const LiuShui* j : {&m_ShouRu, &m_ZhiChu}) {
        JinTian(j->from, j->to, this);
        j->item->addItems(QStringList{QString()}
                          + (j->shouRu ? TCaiWuShouZhiLiuShuiDengZhang_LuRu::ShouRuKeMu()
                                       : TCaiWuShouZhiLiuShuiDengZhang_LuRu::ZhiChuKeMu()));
        TianChongCiHui(j->valid, {RivaZedIre::XuanZe_Shi, RivaZedIre::XuanZe_Fou});
        j->valid->setCurrentIndex(1);
    }
}

TCaiWuShouZhiLiuShuiDengZhang::~TCaiWuShouZhiLiuShuiDengZhang()
{
    if (Glo_CaiWuShouZhiLiuShuiDengZhang_ShiLi == this)
        Glo_CaiWuShouZhiLiuShuiDengZhang_ShiLi = nullptr;
    delete ui;
}

void TCaiWuShouZhiLiuShuiDengZhang::ChaXun(const LiuShui& j)
{
    QString sql = j.sql;
    QVariantMap values{{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(j.from->date())},
                       {QStringLiteral(":SQLDt2"), Glo_RiJieShu(j.to->date())}};
    // The operator's own % and _ stay wildcards; nothing is added to the text.
    const QString name = j.item->currentText().trimmed();
    if (!name.isEmpty()) {
        sql += QStringLiteral(" AND A.MINGCHENG LIKE %1 ")
                   .arg(Glo_WenBenCanShu(QStringLiteral(":SQLMINGCHENG"), {name}));
        values.insert(QStringLiteral(":SQLMINGCHENG"), name);
    }
    const QString valid = XuanZhongCiHui(j.valid);
    if (valid == RivaZedIre::XuanZe_Shi)
        sql += QStringLiteral(" AND A.YOUXIAOBIAOZHI ");
    else if (valid == RivaZedIre::XuanZe_Fou)
        sql += QStringLiteral(" AND (NOT A.YOUXIAOBIAOZHI )  ");
    const bool ok = TDuQu::DuRuMoXing(j.model, sql, values);
    const QString shiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    XianShi(j.view, j.model,
            {Glo_BiaoGeLie(tr("有效标志"), 1), Glo_BiaoGeLie(tr("流水号")), Glo_BiaoGeLie(tr("录入时间"), 2, shiJian),
             Glo_BiaoGeLie(tr("财务时间"), 2, QStringLiteral("yyyy-MM-dd")),
             Glo_BiaoGeLie(j.shouRu ? tr("收入科目名称") : tr("支出科目名称")),
             Glo_BiaoGeLie(j.shouRu ? tr("收入金额") : tr("支出金额"), 3, QStringLiteral("%.2f")),
             Glo_BiaoGeLie(tr("登账者")), Glo_BiaoGeLie(tr("备注信息")), Glo_BiaoGeLie(tr("作废时间"), 2, shiJian),
             Glo_BiaoGeLie(tr("作废者")), Glo_YinCangLie(QStringLiteral("ZUOFEIZHESN")),
             Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN"))});
    // A failed read is no period without entries.
    if (!ok) {
        j.total->setText(Glo_ChaXunShiBaiWenBen());
        Glo_TiShi_ChaXunShiBai(this);
        return;
    }
    const int n = j.model->rowCount();
    const QString sum = jine::wenBen(HeJiFen(j.model, QStringLiteral("JINE")));
    j.total->setText((j.shouRu ? RivaZedIre::T505_GongChaXunDaoBiShou : RivaZedIre::T508_GongChaXunDaoBiZhi).arg(n).arg(sum));
}

void TCaiWuShouZhiLiuShuiDengZhang::DengZhang(const LiuShui& j)
{
    QDateTime financeTime;
    QString name;
    double amount = 0;
    QString note;
    auto* dialog = new TCaiWuShouZhiLiuShuiDengZhang_LuRu(j.shouRu, &financeTime, &name, &amount, &note, this);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    delete dialog;
    if (!accepted)
        return;
    const QString question = j.shouRu ? RivaZedIre::T502_QueRenCunPanGaiShou : RivaZedIre::T507_QueRenCunPanGaiZhi;
    if (!Glo_TiShi_XunWen(question.arg(financeTime.toString(QStringLiteral("yyyy-MM-dd")), name, lsJinE(amount), note),
                          this))
        return;
    const int entry = j.shouRu ? dm()->ShouRuDengZhang(*m_DengLuHuiHua, amount, financeTime, name, note)
                               : dm()->ZhiChuDengZhang(*m_DengLuHuiHua, amount, financeTime, name, note);
    if (entry <= 0) {
        Glo_TiShi_CuoWu(CaoZuoShiBai(), this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
}

void TCaiWuShouZhiLiuShuiDengZhang::ZuoFei(const LiuShui& j)
{
    const QSqlRecord r = Glo_DangQianJiLu(j.view);
    if (r.isEmpty()) {
        Glo_QiPaoTiShi(j.query, j.shouRu ? RivaZedIre::T503_XuYaoZuoFeiYiTiao : RivaZedIre::T509_XuYaoZuoFeiYiTiao, 8,
                       false);
        return;
    }
    const QString question = j.shouRu ? RivaZedIre::T504_QueRenZuoFeiGaiShou : RivaZedIre::T510_QueRenZuoFeiGaiZhi;
    if (!Glo_TiShi_XunWen(question.arg(r.value(QStringLiteral("CAIWUSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd")),
                                       r.value(QStringLiteral("MINGCHENG")).toString(),
                                       lsJinE(r.value(QStringLiteral("JINE")).toDouble()),
                                       r.value(QStringLiteral("BZXX")).toString()),
                          this))
        return;
    const int entry = r.value(QStringLiteral("MINGXIJILUSN")).toInt();
    const bool ok = j.shouRu ? dm()->ShouRuZuoFei(*m_DengLuHuiHua, entry) : dm()->ZhiChuZuoFei(*m_DengLuHuiHua, entry);
    if (!ok) {
        // The entry was voided already (here or at another desk), or is gone.
        Glo_TiShi_CuoWu(CaoZuoShiBai(tr("这条流水已经作废或已不存在")), this);
        return;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    ChaXun(j);
}

void TCaiWuShouZhiLiuShuiDengZhang::on_pushButton_TuiChu_clicked()
{
    close();
}

void TCaiWuShouZhiLiuShuiDengZhang::on_pushButton_ChaXun_ShouRu_clicked()
{
    ChaXun(m_ShouRu);
}

void TCaiWuShouZhiLiuShuiDengZhang::on_pushButton_ChaXun_ZhiChu_clicked()
{
    ChaXun(m_ZhiChu);
}

void TCaiWuShouZhiLiuShuiDengZhang::on_pushButton_DaoChuDianZiBiao_ShouRu_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, m_ShouRu.exportButton, m_ShouRu.view, this);
}

void TCaiWuShouZhiLiuShuiDengZhang::on_pushButton_DaoChuDianZiBiao_ZhiChu_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, m_ZhiChu.exportButton, m_ZhiChu.view, this);
}

void TCaiWuShouZhiLiuShuiDengZhang::on_pushButton_ShouRuDengZhang_clicked()
{
    DengZhang(m_ShouRu);
}

void TCaiWuShouZhiLiuShuiDengZhang::on_pushButton_ZhiChuDengZhang_clicked()
{
    DengZhang(m_ZhiChu);
}

void TCaiWuShouZhiLiuShuiDengZhang::on_pushButton_ShouRuZuoFei_clicked()
{
    ZuoFei(m_ShouRu);
}

void TCaiWuShouZhiLiuShuiDengZhang::on_pushButton_ZhiChuZuoFei_clicked()
{
    ZuoFei(m_ZhiChu);
}
