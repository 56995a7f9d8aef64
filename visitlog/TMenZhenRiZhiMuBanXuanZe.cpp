#include "TMenZhenRiZhiMuBanXuanZe.h"
#include "ui_TMenZhenRiZhiMuBanXuanZe.h"

#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "RiZhiXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "RiZhiXuanZeQi.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TJinCouMoXing.h"
#include "TXuanZeQiChaKou.h"

#include <QApplication>
#include <QItemSelectionModel>
#include <QSqlRecord>

TMenZhenRiZhiMuBanXuanZe::TMenZhenRiZhiMuBanXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo,
                                                   const bool& zhongYi, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TMenZhenRiZhiMuBanXuanZe)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JieGuo(jieGuo)
    , m_ZhongYi(zhongYi)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    m_JiChuSQL = QStringLiteral(
        "SELECT B.USERNAME, A.GONGXIANG, A.SHIFOUZHONGYI, A.MINGCHENG, A.DALEI, A.ZHONGLEI, A.XIAOLEI,"
        " A.ZHUSHU, A.MENZHENZHENDUAN, A.LIUSHUISN, A.USERSN, A.BINGSHI, A.TIGEJIANCHA, A.FUZHUJIANCHA,"
        " A.BIANZHENGFENXI, A.MENZHENCHULI, A.MENZHENYIZHU"
        " FROM G_GERENDINGZHI_A3 A LEFT JOIN G_AE01_A1 B ON A.USERSN = B.USERSN");
    m_MoXing = new TJinCouMoXing(this);
    MuLu_ZhuangZai(m_MoXing,
                   m_JiChuSQL + jiChuTiaoJian()
                       + QStringLiteral(" ORDER BY A.DALEI, A.ZHONGLEI, A.XIAOLEI, A.MINGCHENG ASC"),
                   {m_DengLuHuiHua ? m_DengLuHuiHua->USERSN : 0});

    ui->tableView_MuBanLieBiao->reset();
    ui->tableView_MuBanLieBiao->setModel(m_MoXing);
    connect(ui->tableView_MuBanLieBiao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TMenZhenRiZhiMuBanXuanZe::XianShiMuBanNeiRong);
    Glo_SheZhiBiaoGeLie(ui->tableView_MuBanLieBiao,
                        {RiZhiXuanZe_Lie(tr("所有者")), RiZhiXuanZe_Lie(tr("共享"), 1),
                         RiZhiXuanZe_Lie(tr("类别"), 1, tr("中医|西医")), RiZhiXuanZe_Lie(tr("模板名称"), 0, {}, 190),
                         RiZhiXuanZe_Lie(tr("大类")), RiZhiXuanZe_Lie(tr("中类")), RiZhiXuanZe_Lie(tr("小类")),
                         RiZhiXuanZe_Lie(tr("主诉"), 0, {}, 250), RiZhiXuanZe_Lie(tr("门诊诊断"), 0, {}, 300),
                         Glo_YinCangLie(QStringLiteral("LIUSHUISN")), Glo_YinCangLie(QStringLiteral("USERSN")),
                         Glo_YinCangLie(QStringLiteral("BINGSHI")),
                         Glo_YinCangLie(QStringLiteral("TIGEJIANCHA")),
                         Glo_YinCangLie(QStringLiteral("FUZHUJIANCHA")),
                         Glo_YinCangLie(QStringLiteral("BIANZHENGFENXI")),
                         Glo_YinCangLie(QStringLiteral("MENZHENCHULI")),
                         Glo_YinCangLie(QStringLiteral("MENZHENYIZHU"))});
    if (m_MoXing->rowCount() > 0)
        ui->tableView_MuBanLieBiao->selectRow(0);

    ui->lineEdit_JianSuo->installEventFilter(this);
}

TMenZhenRiZhiMuBanXuanZe::~TMenZhenRiZhiMuBanXuanZe()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

QString TMenZhenRiZhiMuBanXuanZe::jiChuTiaoJian() const
{
    return QStringLiteral(" WHERE (A.USERSN = ? OR A.GONGXIANG)")
           + (m_ZhongYi ? QStringLiteral(" AND (A.SHIFOUZHONGYI)") : QStringLiteral(" AND (NOT A.SHIFOUZHONGYI)"));
}

void TMenZhenRiZhiMuBanXuanZe::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    // Both sides in upper case: "o'brien" finds "O'Brien".
    const QString term = text.trimmed().toUpper();
    QVariantList values{m_DengLuHuiHua ? m_DengLuHuiHua->USERSN : 0};
    QString sql = m_JiChuSQL + jiChuTiaoJian();
    if (!term.isEmpty()) {
        QStringList terms;
        for (const char* column : {"A.MINGCHENG", "A.DALEI", "A.ZHONGLEI", "A.XIAOLEI", "A.ZHUSHU",
                                   "A.MENZHENZHENDUAN"}) {
            terms << RiZhiXuanZe_Like(QStringLiteral("UPPER(%1)").arg(QLatin1String(column)));
            values << Glo_BaoHanMoShi(term);
        }
        sql += QStringLiteral(" AND (") + terms.join(QStringLiteral(" OR ")) + QStringLiteral(")");
    }
    sql += QStringLiteral(" ORDER BY A.DALEI, A.ZHONGLEI, A.XIAOLEI, A.MINGCHENG ASC");

    QApplication::setOverrideCursor(Qt::WaitCursor);
    MuLu_ZhuangZai(m_MoXing, sql, values);
    if (m_MoXing->rowCount() > 0)
        ui->tableView_MuBanLieBiao->selectRow(0);
    QApplication::restoreOverrideCursor();
}

void TMenZhenRiZhiMuBanXuanZe::XianShiMuBanNeiRong(const QModelIndex&, const QModelIndex&)
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MuBanLieBiao);
    if (row.isEmpty())
        return;
    const auto v = [&row](const char* column) { return row.value(QLatin1String(column)).toString(); };
    QStringList lines;
    if (row.value(QStringLiteral("SHIFOUZHONGYI")).toBool()) {
        lines << RivaZedIre::T266_ZhuSu + v("ZHUSHU") << RivaZedIre::T267_BingShi + v("BINGSHI")
              << RivaZedIre::T273_WangWenZhenQie + v("TIGEJIANCHA") << RivaZedIre::T269_FuZhuJianCha + v("FUZHUJIANCHA")
              << RivaZedIre::T276_ZhongYiZhenDuan + v("MENZHENZHENDUAN")
              << RivaZedIre::T274_BianZhengFenXi + v("BIANZHENGFENXI")
              << RivaZedIre::T275_ZhongYiZhiFa + v("MENZHENCHULI") << RivaZedIre::T272_MenZhenYiZhu + v("MENZHENYIZHU");
    } else {
        lines << RivaZedIre::T266_ZhuSu + v("ZHUSHU") << RivaZedIre::T267_BingShi + v("BINGSHI")
              << RivaZedIre::T268_TiGeJianCha + v("TIGEJIANCHA") << RivaZedIre::T269_FuZhuJianCha + v("FUZHUJIANCHA")
              << RivaZedIre::T270_MenZhenZhenDuan + v("MENZHENZHENDUAN")
              << RivaZedIre::T271_MenZhenChuLi + v("MENZHENCHULI") << RivaZedIre::T272_MenZhenYiZhu + v("MENZHENYIZHU");
    }
    ui->textEdit_MuBanNeiRong->setPlainText(lines.join(QLatin1Char('\n')));
}

bool TMenZhenRiZhiMuBanXuanZe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && MuLu_ZhuanJiaoBiaoGe(event, ui->tableView_MuBanLieBiao))
        return true;
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TMenZhenRiZhiMuBanXuanZe::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_MuBanLieBiao);
    if (row.isEmpty())
        return;
    if (m_JieGuo) {
        m_JieGuo[0] = row.value(QStringLiteral("LIUSHUISN"));
        m_JieGuo[1] = row.value(QStringLiteral("USERSN"));
        m_JieGuo[2] = row.value(QStringLiteral("MINGCHENG"));
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TMenZhenRiZhiMuBanXuanZe::on_tableView_MuBanLieBiao_doubleClicked(const QModelIndex&)
{
    accept();
}

void TMenZhenRiZhiMuBanXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}

void TMenZhenRiZhiMuBanXuanZe::on_pushButton_QuXiao_clicked()
{
    reject();
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, const bool&, QVariant*> riZhiMuBanXuanZeQi;

} // namespace

void TMenZhenRiZhiMuBanXuanZe::SheZhiMenZhenRiZhiMuBanXuanZeQi(const TMenZhenRiZhiMuBanXuanZeQi& picker)
{
    riZhiMuBanXuanZeQi.SheZhi(picker);
}

int TMenZhenRiZhiMuBanXuanZe::XuanZeMenZhenRiZhiMuBan(QWidget* parent, TDengLuHuiHua* login, const bool& zhongYi,
                                                      QVariant* holder)
{
    return riZhiMuBanXuanZeQi.QiDong(holder, parent, login, zhongYi, holder);
}

bool Glo_YouMenZhenRiZhiMuBanXuanZeQi()
{
    return riZhiMuBanXuanZeQi.YiAnZhuang();
}
