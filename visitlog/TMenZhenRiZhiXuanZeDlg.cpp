#include "TMenZhenRiZhiXuanZeDlg.h"
#include "ui_TMenZhenRiZhiXuanZeDlg.h"

#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "RiZhiXuanZeGongYong.h"
#include "RiZhiXuanZeQi.h"
#include "TBiaoGeLie.h"
#include "TJinCouMoXing.h"
#include "TXuanZeQiChaKou.h"

#include <QPushButton>
#include <QSqlRecord>

namespace {

// An integer filter value above 0, else 0 (no filter).
int riZhiXuanZeGuoLv(const QVariant& value)
{
    bool ok = false;
    const int n = value.toInt(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

TMenZhenRiZhiXuanZeDlg::TMenZhenRiZhiXuanZeDlg(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TMenZhenRiZhiXuanZeDlg)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JieGuo(jieGuo)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    m_JiChuSQL = QStringLiteral(
        "SELECT A.SHIFOUZHONGYI, A.MENZHENSHIJIAN, C.USERNAME, B.AAC001, B.AAC003, B.XB, B.CSRQ,"
        " A.ZHUSHU, A.MENZHENZHENDUAN, A.MENZHENJILUSN, A.SHUXIEZHESN, A.BINGSHI"
        " FROM G_MR_A1 A INNER JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001"
        " LEFT JOIN G_AE01_A1 C ON A.SHUXIEZHESN = C.USERSN"
        " WHERE (NOT A.SHIFOUDAIBAN) AND (NOT B.ISLOCKED)");
    if (m_JieGuo) {
        if (const int bingRen = riZhiXuanZeGuoLv(m_JieGuo[0])) {
            m_JiChuSQL += QStringLiteral(" AND A.BINGRENSN = ?");
            m_GuoLvZhi << bingRen;
        }
        if (const int shuXieZhe = riZhiXuanZeGuoLv(m_JieGuo[1])) {
            m_JiChuSQL += QStringLiteral(" AND A.SHUXIEZHESN = ?");
            m_GuoLvZhi << shuXieZhe;
        }
    }
    m_MoXing = new TJinCouMoXing(this);
    zhuangZai(QString(), {}, 300);

    ui->tableView_LieBiao->reset();
    ui->tableView_LieBiao->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_LieBiao,
                        {RiZhiXuanZe_Lie(tr("类"), 1, tr("中|西")),
                         RiZhiXuanZe_Lie(tr("就诊时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                         RiZhiXuanZe_Lie(tr("门诊医师")), RiZhiXuanZe_Lie(tr("个人编号")), RiZhiXuanZe_Lie(tr("姓名")),
                         RiZhiXuanZe_Lie(tr("性别")), RiZhiXuanZe_Lie(tr("年龄"), 4), RiZhiXuanZe_Lie(tr("主诉")),
                         RiZhiXuanZe_Lie(tr("门诊诊断")), Glo_YinCangLie(QStringLiteral("MENZHENJILUSN")),
                         Glo_YinCangLie(QStringLiteral("SHUXIEZHESN")),
                         Glo_YinCangLie(QStringLiteral("BINGSHI"))});
    ui->tableView_LieBiao->resizeColumnsToContents();
    if (m_MoXing->rowCount() > 0)
        ui->tableView_LieBiao->selectRow(0);

    ui->lineEdit_JianSuo->installEventFilter(this);
}

TMenZhenRiZhiXuanZeDlg::~TMenZhenRiZhiXuanZeDlg()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

void TMenZhenRiZhiXuanZeDlg::zhuangZai(const QString& tiaoJian, QVariantList values, int maxRows)
{
    // Newest visit first, so the row limit keeps the latest logs.
    MuLu_ZhuangZai(m_MoXing,
                   m_JiChuSQL + tiaoJian
                       + QStringLiteral(" ORDER BY A.MENZHENSHIJIAN DESC NULLS LAST, A.MENZHENJILUSN DESC"
                                        " FETCH FIRST %1 ROWS ONLY")
                             .arg(maxRows),
                   m_GuoLvZhi + values);
}

void TMenZhenRiZhiXuanZeDlg::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    const QString term = text.trimmed();
    QString tiaoJian;
    QVariantList values;
    if (!term.isEmpty()) {
        // The name, the search code, the complaint and the diagnosis, each in
        // upper case against the upper-cased term.
        tiaoJian = QStringLiteral(" AND (%1 OR %2 OR %3 OR %4)")
                       .arg(RiZhiXuanZe_Like(QStringLiteral("UPPER(B.AAC003)")),
                            RiZhiXuanZe_Like(QStringLiteral("UPPER(B.JSM)")),
                            RiZhiXuanZe_Like(QStringLiteral("UPPER(A.ZHUSHU)")),
                            RiZhiXuanZe_Like(QStringLiteral("UPPER(A.MENZHENZHENDUAN)")));
        const QString upper = Glo_BaoHanMoShi(term.toUpper());
        values << upper << upper << upper << upper;
    }
    zhuangZai(tiaoJian, values, 500);
    if (m_MoXing->rowCount() > 0)
        ui->tableView_LieBiao->selectRow(0);
}

bool TMenZhenRiZhiXuanZeDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && MuLu_ZhuanJiaoBiaoGe(event, ui->tableView_LieBiao))
        return true;
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TMenZhenRiZhiXuanZeDlg::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_LieBiao);
    if (row.isEmpty())
        return;
    if (m_JieGuo) {
        int i = 0;
        for (const char* column : {"MENZHENJILUSN", "AAC001", "SHUXIEZHESN", "MENZHENSHIJIAN", "ZHUSHU",
                                   "MENZHENZHENDUAN", "SHIFOUZHONGYI", "BINGSHI"})
            m_JieGuo[i++] = row.value(QLatin1String(column));
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TMenZhenRiZhiXuanZeDlg::on_tableView_LieBiao_doubleClicked(const QModelIndex&)
{
    emit ui->pushButton_QueDing->clicked();
}

void TMenZhenRiZhiXuanZeDlg::on_pushButton_QueDing_clicked()
{
    accept();
}

void TMenZhenRiZhiXuanZeDlg::on_pushButton_TuiChu_clicked()
{
    reject();
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, QVariant*> riZhiXuanZeQi;

} // namespace

void TMenZhenRiZhiXuanZeDlg::SheZhiMenZhenRiZhiXuanZeQi(const TXuanZeQi& picker)
{
    riZhiXuanZeQi.SheZhi(picker);
}

int TMenZhenRiZhiXuanZeDlg::XuanZeMenZhenRiZhi(QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    return riZhiXuanZeQi.QiDong(holder, parent, login, holder);
}

bool Glo_YouMenZhenRiZhiXuanZeQi()
{
    return riZhiXuanZeQi.YiAnZhuang();
}
