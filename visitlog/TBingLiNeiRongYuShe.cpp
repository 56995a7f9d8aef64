#include "TBingLiNeiRongYuShe.h"
#include "ui_TBingLiNeiRongYuShe.h"

#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "RiZhiXuanZeGongYong.h"
#include "TBiaoGeLie.h"
#include "TBingLiNeiRongYuShe_BianJi.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "YuSheCaiDan.h"

#include <QMenu>
#include <QSqlRecord>

namespace {

const QString yuSheShunXu = QStringLiteral(" ORDER BY DALEI DESC, ZHONGLEI DESC , XIAOLEI DESC");

} // namespace

TBingLiNeiRongYuShe::TBingLiNeiRongYuShe(TDengLuHuiHua* dengLuHuiHua, const QString& keMu, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TBingLiNeiRongYuShe)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    m_JiChuSQL = QStringLiteral(
        "SELECT GONGXIANG, DALEI, ZHONGLEI, XIAOLEI, NEIRONG, DINGZHIKEMU, LIUSHUISN FROM G_GERENDINGZHI_A1");

    QComboBox* box = ui->comboBox_KeMu;
    box->setUpdatesEnabled(false);
    box->blockSignals(true);
    box->clear();
    // Stored words, shown in the interface's script; each item's data is the word.
    for (const QString& word : {RivaZedIre::YuSheKeMu_RenYuanDeZhi, RivaZedIre::YuSheKeMu_YongYaoYiZhu,
                   RivaZedIre::YuSheKeMu_DanYaoYongFa, RivaZedIre::YuSheKeMu_ZuYaoYongFa,
                   RivaZedIre::YuSheKeMu_CaoYaoYongFa, RivaZedIre::YuSheKeMu_ZhenLiaoYongFa,
                   RivaZedIre::YuSheKeMu_BingShiZhuSu, RivaZedIre::YuSheKeMu_BingShiJiLu,
                   RivaZedIre::YuSheKeMu_FuZhuJianCha, RivaZedIre::YuSheKeMu_TiGeJianCha,
                   RivaZedIre::YuSheKeMu_WangWenZhenQie, RivaZedIre::YuSheKeMu_BianZhengFenXi,
                   RivaZedIre::YuSheKeMu_ZhongYiZhiFa, RivaZedIre::YuSheKeMu_ZhongYiZhenDuan,
                   RivaZedIre::YuSheKeMu_XiYiZhenDuan, RivaZedIre::YuSheKeMu_MenZhenChuLi,
                   RivaZedIre::YuSheKeMu_MenZhenYiZhu})
        box->addItem(RivaZedIre::XianShi(word), word);
    const int index = keMu.isEmpty() ? 0 : box->findData(keMu);
    box->setCurrentIndex(index < 0 ? 0 : index);
    box->blockSignals(false);
    box->setUpdatesEnabled(true);

    connect(this, &TBingLiNeiRongYuShe::XinHao_ShuaXinLieBiao, this, &TBingLiNeiRongYuShe::ShuaXinLieBiao,
            Qt::QueuedConnection);
    emit XinHao_ShuaXinLieBiao();
}

TBingLiNeiRongYuShe::~TBingLiNeiRongYuShe()
{
    TYuSheCaiDan::QingChuBingLiYuSheChuangKou();
    delete ui;
}

void TBingLiNeiRongYuShe::AnZhuang()
{
    TYuSheCaiDan::SheZhiBingLiYuSheChuangKou(
        [](TDengLuHuiHua* login, const QString& keMu, QWidget* parent) -> QWidget* {
            return new TBingLiNeiRongYuShe(login, keMu, parent);
        });
}

void TBingLiNeiRongYuShe::zhiXing(const QString& tiaoJian, const QVariantMap& bangDing)
{
    m_ZuiHouSQL = m_JiChuSQL + QStringLiteral(" WHERE USERSN = :USERSN AND DINGZHIKEMU = :DINGZHIKEMU") + tiaoJian
                  + yuSheShunXu;
    m_ZuiHouBangDing = bangDing;
    m_ZuiHouBangDing.insert(QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN);
    m_ZuiHouBangDing.insert(QStringLiteral(":DINGZHIKEMU"), ui->comboBox_KeMu->currentData().toString());

    const bool first = !m_MoXing;
    if (first)
        m_MoXing = new TJinCouMoXing(this);
    TDuQu::DuRuMoXing(m_MoXing, m_ZuiHouSQL, m_ZuiHouBangDing);
    if (first) {
        ui->tableView_YuSheNeiRong->setModel(m_MoXing);
        Glo_SheZhiBiaoGeLie(ui->tableView_YuSheNeiRong,
                            {Glo_BiaoGeLie(tr("共享"), 1), Glo_BiaoGeLie(tr("大类")), Glo_BiaoGeLie(tr("中类")),
                             Glo_BiaoGeLie(tr("小类")), Glo_BiaoGeLie(tr("内容")), Glo_YinCangLie(QStringLiteral("DINGZHIKEMU")),
                             Glo_YinCangLie(QStringLiteral("LIUSHUISN"))});
    }
    ui->tableView_YuSheNeiRong->resizeColumnsToContents();
}

void TBingLiNeiRongYuShe::ShuaXinLieBiao()
{
    zhiXing(QString(), {});
}

void TBingLiNeiRongYuShe::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    if (!m_MoXing)
        return;
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        zhiXing(QString(), {});
        return;
    }
    // The typed text is bound, so quotes, % and _ are looked for as they are;
    // both sides in upper case.
    const QString pattern = Glo_BaoHanMoShi(t.toUpper());
    const auto like = [&](const QString& name) { return QStringLiteral(" LIKE ") + Glo_MoShiCanShu(name, pattern); };
    zhiXing(QStringLiteral(" AND (UPPER(DALEI)") + like(QStringLiteral(":T1")) + QStringLiteral(" OR UPPER(ZHONGLEI)")
                + like(QStringLiteral(":T2")) + QStringLiteral(" OR UPPER(XIAOLEI)") + like(QStringLiteral(":T3"))
                + QStringLiteral(" OR UPPER(NEIRONG)") + like(QStringLiteral(":T4")) + QStringLiteral(")"),
            {{QStringLiteral(":T1"), pattern},
             {QStringLiteral(":T2"), pattern},
             {QStringLiteral(":T3"), pattern},
             {QStringLiteral(":T4"), pattern}});
}

void TBingLiNeiRongYuShe::on_comboBox_KeMu_currentIndexChanged(int)
{
    emit XinHao_ShuaXinLieBiao();
}

void TBingLiNeiRongYuShe::on_pushButton_ShuaXin_clicked()
{
    emit XinHao_ShuaXinLieBiao();
}

void TBingLiNeiRongYuShe::on_pushButton_TuiChu_clicked()
{
    close();
}

void TBingLiNeiRongYuShe::bianJi(const bool& xinZeng, const int& liuShuiSN, QString daLei, QString zhongLei,
                                 QString xiaoLei, QString neiRong, bool gongXiang, const QVariantMap& duQuZhi)
{
    // The operator's own category values of the current subject, one list per level.
    const auto leiBie = [this](const QString& column) {
        QList<TJiLu8Lie> rows;
        TDuQu q(QStringLiteral("SELECT MAX(%1) AS %1_ FROM G_GERENDINGZHI_A1 WHERE USERSN = :USERSN"
                                 " AND DINGZHIKEMU = :DINGZHIKEMU GROUP BY %1 ORDER BY MAX(%1)")
                      .arg(column));
        if (q.YunXing({{QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN},
                       {QStringLiteral(":DINGZHIKEMU"), ui->comboBox_KeMu->currentData().toString()}})) {
            while (q.next())
                rows << TJiLu8Lie::CongChaXun(q.ChaXun(), 1);
        }
        return rows;
    };
    const QList<TJiLu8Lie> daLeiItems = leiBie(QStringLiteral("DALEI"));
    const QList<TJiLu8Lie> zhongLeiItems = leiBie(QStringLiteral("ZHONGLEI"));
    const QList<TJiLu8Lie> xiaoLeiItems = leiBie(QStringLiteral("XIAOLEI"));

    auto* dialog = new TBingLiNeiRongYuShe_BianJi(daLei, daLeiItems, zhongLei, zhongLeiItems, xiaoLei, xiaoLeiItems,
                                                  neiRong, gongXiang, this);
    const int result = dialog->exec();
    delete dialog;
    if (result != QDialog::Accepted)
        return;

    int sn = liuShuiSN;
    if (xinZeng)
        sn = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    const bool ok = sn > 0
                    && dm()->BaoCunBingLiYuShe(*m_DengLuHuiHua, xinZeng, sn, ui->comboBox_KeMu->currentData().toString(), daLei,
                                               zhongLei, xiaoLei, neiRong, gongXiang, duQuZhi);
    ShuaXinLieBiao();
    if (!ok) {
        const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
        Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                         : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason,
                        this);
        return;
    }
    if (Glo_DingWeiHang(ui->tableView_YuSheNeiRong, QStringLiteral("LIUSHUISN"), sn, true) >= 0)
        ui->tableView_YuSheNeiRong->setFocus();
}

void TBingLiNeiRongYuShe::on_pushButton_ZengJia_clicked()
{
    if (!m_MoXing)
        return;
    bianJi(true, -1, QString(), QString(), QString(), RivaZedIre::T171_ShuRuNeiRongGongYi, false);
}

void TBingLiNeiRongYuShe::on_tableView_YuSheNeiRong_doubleClicked(const QModelIndex&)
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_YuSheNeiRong);
    if (r.isEmpty())
        return;
    bianJi(false, r.value(QStringLiteral("LIUSHUISN")).toInt(), r.value(QStringLiteral("DALEI")).toString(),
           r.value(QStringLiteral("ZHONGLEI")).toString(), r.value(QStringLiteral("XIAOLEI")).toString(),
           r.value(QStringLiteral("NEIRONG")).toString(), r.value(QStringLiteral("GONGXIANG")).toBool(),
           {{QStringLiteral("GONGXIANG"), r.value(QStringLiteral("GONGXIANG"))},
            {QStringLiteral("DALEI"), r.value(QStringLiteral("DALEI"))},
            {QStringLiteral("ZHONGLEI"), r.value(QStringLiteral("ZHONGLEI"))},
            {QStringLiteral("XIAOLEI"), r.value(QStringLiteral("XIAOLEI"))},
            {QStringLiteral("NEIRONG"), r.value(QStringLiteral("NEIRONG"))}});
}

void TBingLiNeiRongYuShe::on_pushButton_ShanChu_clicked()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_YuSheNeiRong);
    if (r.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T172_QueRenShanChuGaiBing.arg(RivaZedIre::XianShi(r.value(QStringLiteral("DINGZHIKEMU")).toString()),
                                                                     r.value(QStringLiteral("NEIRONG")).toString()),
                          this))
        return;
    if (!dm()->ShanChuBingLiYuShe(*m_DengLuHuiHua, r.value(QStringLiteral("LIUSHUISN")).toInt()))
        Glo_TiShi_CuoWu(RivaZedIre::T047_CaoZuoShiBai, this);
    emit XinHao_ShuaXinLieBiao();
}

void TBingLiNeiRongYuShe::on_pushButton_JianShiXiaoGuo_clicked()
{
    if (!m_MoXing)
        return;
    TDuQu q(m_ZuiHouSQL);
    q.YunXing(m_ZuiHouBangDing);
    auto* menu = new QMenu(this);
    TYuSheCaiDan::TianChongYuSheCaiDan(this, menu, &q.ChaXun(), QByteArray(), nullptr, QByteArray(), QVariant(),
                                       QString(), QStringLiteral("LIUSHUISN"), QStringLiteral("DALEI"),
                                       QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI"),
                                       QStringLiteral("NEIRONG"));
    q.finish();
    menu->exec(Glo_TanChuWeiZhi(ui->pushButton_JianShiXiaoGuo));
    delete menu;
}
