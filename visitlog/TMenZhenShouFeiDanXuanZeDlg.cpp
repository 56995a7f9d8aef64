#include "TMenZhenShouFeiDanXuanZeDlg.h"
#include "ui_TMenZhenShouFeiDanXuanZeDlg.h"

#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "RiZhiXuanZeGongYong.h"
#include "TBiaoGeLie.h"
#include "TJinCouMoXing.h"

#include <QPushButton>
#include <QSqlRecord>

TMenZhenShouFeiDanXuanZeDlg::TMenZhenShouFeiDanXuanZeDlg(TDengLuHuiHua* dengLuHuiHua, const QString& chuKuBiaoZhi,
                                                         QVariant* jieGuo, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TMenZhenShouFeiDanXuanZeDlg)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_ChuKuBiaoZhi(chuKuBiaoZhi)
    , m_JieGuo(jieGuo)
{
    ui->setupUi(this);
    const QString title = m_JieGuo ? m_JieGuo[0].toString() : QString();
    if (!title.isEmpty())
        setWindowTitle(title);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    m_JiChuSQL = QStringLiteral(
        "SELECT A.SHOUFEIDANJUHAO, A.SHOUFEISHIJIAN, A.XM, A.XB, A.XJ_A1K2, A.XJ_A2K2,"
        " B.USERNAME AS YISHENGMINGCHENG, C.DEPTNAME AS KESHIMINGCHENG, A.MENZHENZHENDUAN, A.ICDBIANMA,"
        " A.FUKUAN_A1, A.FUKUAN_A2, A.YISHENGSN, A.KESHISN, A.YBJK_SETL_ID, B.YBJK_YISHIBIANMA,"
        " C.YBJK_YIBAOBIANMA AS KESHIYIBAOBIANMA, C.YBJK_CATY_VALUE,"
        " A.SHOUFEIYUANSN, A.BINGRENSN, D.YIZHUJILUSN"
        " FROM G_AE23_A1 A"
        " LEFT JOIN G_AE01_A1 B ON A.YISHENGSN = B.USERSN"
        " LEFT JOIN G_AE02_A1 C ON A.KESHISN = C.DEPTSN"
        " LEFT JOIN G_YIZHU_A1 D ON A.SHOUFEIDANJUHAO = D.SHOUFEIDANJUHAO"
        " WHERE TRUE");
    m_MoXing = new TJinCouMoXing(this);
    zhuangZai(QString(), {}, 200);

    ui->tableView_ShouFeiDan->reset();
    ui->tableView_ShouFeiDan->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(
        ui->tableView_ShouFeiDan,
        {RiZhiXuanZe_Lie(tr("收费单号")), RiZhiXuanZe_Lie(tr("收费时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
         RiZhiXuanZe_Lie(tr("缴费人")), RiZhiXuanZe_Lie(tr("性别")),
         RiZhiXuanZe_Lie(tr("三方应付"), 3, QStringLiteral("%0.2f")),
         RiZhiXuanZe_Lie(tr("个人应付"), 3, QStringLiteral("%0.2f")), RiZhiXuanZe_Lie(tr("开单医生")),
         RiZhiXuanZe_Lie(tr("开单科室")), RiZhiXuanZe_Lie(tr("门诊诊断")), RiZhiXuanZe_Lie(tr("诊断编码")),
         Glo_YinCangLie(QStringLiteral("FUKUAN_A1")), Glo_YinCangLie(QStringLiteral("FUKUAN_A2")),
         Glo_YinCangLie(QStringLiteral("YISHENGSN")), Glo_YinCangLie(QStringLiteral("KESHISN")),
         Glo_YinCangLie(QStringLiteral("YBJK_SETL_ID")), Glo_YinCangLie(QStringLiteral("YBJK_YISHIBIANMA")),
         Glo_YinCangLie(QStringLiteral("KESHIYIBAOBIANMA")), Glo_YinCangLie(QStringLiteral("YBJK_CATY_VALUE")),
         Glo_YinCangLie(QStringLiteral("SHOUFEIYUANSN")), Glo_YinCangLie(QStringLiteral("BINGRENSN")),
         Glo_YinCangLie(QStringLiteral("YIZHUJILUSN"))});
    ui->tableView_ShouFeiDan->resizeColumnsToContents();
    if (m_MoXing->rowCount() > 0)
        ui->tableView_ShouFeiDan->selectRow(0);

    ui->lineEdit_JianSuo->installEventFilter(this);
}

TMenZhenShouFeiDanXuanZeDlg::~TMenZhenShouFeiDanXuanZeDlg()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

void TMenZhenShouFeiDanXuanZeDlg::zhuangZai(const QString& tiaoJian, QVariantList values, int maxRows)
{
    QString sql = m_JiChuSQL;
    if (!m_ChuKuBiaoZhi.isEmpty()) {
        sql += QStringLiteral(" AND A.YAOPINCAILIAOCHUKU = ?");
        values.prepend(m_ChuKuBiaoZhi);
    }
    sql += tiaoJian + QStringLiteral(" ORDER BY A.SHOUFEIDANJUHAO DESC FETCH FIRST %1 ROWS ONLY").arg(maxRows);
    MuLu_ZhuangZai(m_MoXing, sql, values);
}

void TMenZhenShouFeiDanXuanZeDlg::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    const QString term = text.trimmed();
    if (term.isEmpty())
        zhuangZai(QString(), {}, 500);
    else
        zhuangZai(QStringLiteral(" AND ") + RiZhiXuanZe_Like(QStringLiteral("A.XM")), {Glo_BaoHanMoShi(term)}, 500);
    if (m_MoXing->rowCount() > 0)
        ui->tableView_ShouFeiDan->selectRow(0);
}

bool TMenZhenShouFeiDanXuanZeDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && MuLu_ZhuanJiaoBiaoGe(event, ui->tableView_ShouFeiDan))
        return true;
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TMenZhenShouFeiDanXuanZeDlg::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ShouFeiDan);
    if (row.isEmpty())
        return;
    if (m_JieGuo) {
        m_JieGuo[0] = row.value(QStringLiteral("SHOUFEIDANJUHAO"));
        m_JieGuo[1] = row.value(QStringLiteral("BINGRENSN"));
        m_JieGuo[2] = row.value(QStringLiteral("YISHENGSN"));
        m_JieGuo[3] = row.value(QStringLiteral("SHOUFEIYUANSN"));
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TMenZhenShouFeiDanXuanZeDlg::on_tableView_ShouFeiDan_doubleClicked(const QModelIndex&)
{
    emit ui->pushButton_QueDing->clicked();
}

void TMenZhenShouFeiDanXuanZeDlg::on_pushButton_QueDing_clicked()
{
    accept();
}

void TMenZhenShouFeiDanXuanZeDlg::on_pushButton_TuiChu_clicked()
{
    reject();
}
