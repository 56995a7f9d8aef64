#include "TMenZhenJiuZhen_JiaTingDangAn.h"
#include "ui_TMenZhenJiuZhen_JiaTingDangAn.h"

#include "Glo_XiaoXi.h"
#include "MenZhenLieKuan.h"
#include "TBingRenXuanZe.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TShuJuCuoWu.h"
#include "TShuRu.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {

void jiaTingShiBai()
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                     : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason);
}

} // namespace

TMenZhenJiuZhen_JiaTingDangAn::TMenZhenJiuZhen_JiaTingDangAn(QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TMenZhenJiuZhen_JiaTingDangAn)
{
    ui->setupUi(this);
    for (QWidget* line : {static_cast<QWidget*>(ui->line_V1), static_cast<QWidget*>(ui->line_H2),
                          static_cast<QWidget*>(ui->line_H1), static_cast<QWidget*>(ui->line_V2)})
        line->setStyleSheet(QStringLiteral("background-color: rgb(85, 0, 255);"));
    m_ChengYuanSQL = QStringLiteral(
        "SELECT B.BINGRENSN, C.AAC003, C.XB, C.CSRQ, C.LXDZ_TXDZ, C.LXDH, C.AAC002, A.JIATINGSN"
        " FROM G_JT_A1 A INNER JOIN G_JT_A2 B ON A.JIATINGSN = B.JIATINGSN"
        " LEFT JOIN G_JCXXB C ON B.BINGRENSN = C.AAC001"
        " WHERE A.JIATINGSN = (SELECT JIATINGSN FROM G_JCXXB WHERE AAC001 = :AAC001)");
    m_MoXing = new TJinCouMoXing(this);
}

TMenZhenJiuZhen_JiaTingDangAn::~TMenZhenJiuZhen_JiaTingDangAn()
{
    delete ui;
}

void TMenZhenJiuZhen_JiaTingDangAn::SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua)
{
    m_DengLuHuiHua = dengLuHuiHua;
}

bool TMenZhenJiuZhen_JiaTingDangAn::JiaTingSN(int* jiaTingSN)
{
    try {
        *jiaTingSN = dm()->DuQuZhi(QStringLiteral("SELECT JIATINGSN FROM G_JCXXB WHERE AAC001 = :AAC001"),
                                   {{QStringLiteral(":AAC001"), m_BingRen.AAC001.toInt()}})
                         .toInt();
        return true;
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(tr("读取家庭档案失败,数据库没有返回结果;家庭档案没有改动。"), error, this);
        return false;
    }
}

void TMenZhenJiuZhen_JiaTingDangAn::JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen)
{
    if (&bingRen != &m_BingRen)
        m_BingRen = bingRen;
    QTableView* view = ui->tableView_JiaTingDangAn_ChengYuanLieBiao;
    if (!m_BingRen.AAC001.isValid()) {
        m_MoXing->clear();
        view->reset();
        view->setModel(m_MoXing);
        return;
    }
    // The members of the patient's family in one statement: no family, no rows.
    // The panel is hidden while it loads: a failed read leaves the list
    // empty without a word, as the visit window's other lists do; the log
    // keeps why.
    TDuQu::DuRuMoXing(m_MoXing, m_ChengYuanSQL, {{QStringLiteral(":AAC001"), m_BingRen.AAC001.toInt()}});
    view->reset();
    view->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("年龄"), 4),
                               Glo_BiaoGeLie(tr("通讯地址")), Glo_BiaoGeLie(tr("联系电话")), Glo_YinCangLie(QStringLiteral("AAC002")),
                               Glo_YinCangLie(QStringLiteral("JIATINGSN"))});
    MenZhenLieKuanShiPei(view);
}

QString TMenZhenJiuZhen_JiaTingDangAn::ChongFuChengYuan(const QString& bianHao)
{
    // A number longer than the column cannot be taken; the data module says why it is refused.
    const int limit = dm()->LieChangDu(QStringLiteral("G_JT_A1"), QStringLiteral("JIATINGBIANHAO"));
    if (limit > 0 && bianHao.toUcs4().size() > limit)
        return QString();
    // Bound, never spliced: quotes and SQL words are a number like any other.
    TDuQu q(QStringLiteral("SELECT C.AAC003 FROM G_JT_A1 A INNER JOIN G_JT_A2 B ON A.JIATINGSN = B.JIATINGSN"
                           " LEFT JOIN G_JCXXB C ON B.BINGRENSN = C.AAC001"
                           " WHERE A.JIATINGBIANHAO = :JIATINGBIANHAO FETCH FIRST 1 ROWS ONLY"));
    if (!q.YunXing({{QStringLiteral(":JIATINGBIANHAO"), bianHao}}) || !q.next())
        return QString();
    // A member without an archive row still marks the number as taken.
    const QString name = q.value(0).toString();
    return name.isEmpty() ? QStringLiteral(" ") : name;
}

void TMenZhenJiuZhen_JiaTingDangAn::on_pushButton_JiaTingDangAn_GuanBi_clicked()
{
    hide();
}

void TMenZhenJiuZhen_JiaTingDangAn::on_pushButton_JiaTingDangAn_ChuangJianJiaTingDangAn_clicked()
{
    if (!m_DengLuHuiHua || !m_BingRen.AAC001.isValid())
        return;
    QPushButton* button = ui->pushButton_JiaTingDangAn_ChuangJianJiaTingDangAn;
    int jiaTing = 0;
    if (!JiaTingSN(&jiaTing))
        return;
    if (jiaTing > 0) {
        Glo_QiPaoTiShi(button, RivaZedIre::T112_DangQianRenYuanYiJia, QiPao_XiaFang, true);
        return;
    }
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T113_ShuRuZiDingYiDe, &answer))
        return;
    const QString bianHao = answer.toString();
    if (!bianHao.trimmed().isEmpty()) {
        const QString name = ChongFuChengYuan(bianHao.trimmed());
        if (!name.isEmpty()) {
            Glo_TiShi_CuoWu(RivaZedIre::T114_ShuRuDeJiaTingBian.arg(bianHao, name.trimmed()));
            return;
        }
    }
    const int jiaTingSN = dm()->ChuangJianJiaTingDangAn(bianHao);
    bool ok = jiaTingSN > 0;
    if (ok)
        ok = dm()->GengXinJiaTingChengYuan(*m_DengLuHuiHua, true, jiaTingSN, m_BingRen.AAC001.toInt());
    if (!ok)
        jiaTingShiBai();
    JiaZaiBingRenShuJu(m_BingRen);
}

void TMenZhenJiuZhen_JiaTingDangAn::on_pushButton_JiaTingDangAn_JiaChengYuan_clicked()
{
    if (!m_DengLuHuiHua || !m_BingRen.AAC001.isValid())
        return;
    int jiaTingSN = 0;
    if (!JiaTingSN(&jiaTingSN))
        return;
    if (jiaTingSN < 1) {
        Glo_QiPaoTiShi(ui->pushButton_JiaTingDangAn_JiaChengYuan, RivaZedIre::T115_DangQianRenYuanHaiMei,
                       QiPao_XiaFang, true);
        return;
    }
    QVariant values[8];
    values[0] = RivaZedIre::T116_XuanZeZengJiaDeCheng;
    values[1] = false;
    if (TBingRenXuanZe::XuanZeBingRen(this, m_DengLuHuiHua, values) != 1)
        return;
    if (!dm()->GengXinJiaTingChengYuan(*m_DengLuHuiHua, true, jiaTingSN, values[0].toInt()))
        jiaTingShiBai();
    JiaZaiBingRenShuJu(m_BingRen);
}

void TMenZhenJiuZhen_JiaTingDangAn::on_pushButton_JiaTingDangAn_TiChengYuan_clicked()
{
    if (!m_DengLuHuiHua || !m_BingRen.AAC001.isValid())
        return;
    int jiaTingSN = 0;
    if (!JiaTingSN(&jiaTingSN))
        return;
    if (jiaTingSN < 1) {
        Glo_QiPaoTiShi(ui->pushButton_JiaTingDangAn_TiChengYuan, RivaZedIre::T117_DangQianRenYuanHaiMei,
                       QiPao_XiaFang, true);
        return;
    }
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_JiaTingDangAn_ChengYuanLieBiao);
    if (row.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T118_QueRenBaGaiChengYuan.arg(row.value(QStringLiteral("AAC003")).toString())))
        return;
    if (!dm()->GengXinJiaTingChengYuan(*m_DengLuHuiHua, false, jiaTingSN,
                                       row.value(QStringLiteral("BINGRENSN")).toInt()))
        jiaTingShiBai();
    JiaZaiBingRenShuJu(m_BingRen);
}

void TMenZhenJiuZhen_JiaTingDangAn::on_tableView_JiaTingDangAn_ChengYuanLieBiao_doubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    const QSqlRecord row = m_MoXing->record(index.row());
    if (row.isEmpty())
        return;
    hide();
    emit XinHao_DaKaiZhiDingBingAn(row.value(QStringLiteral("BINGRENSN")).toInt());
}
