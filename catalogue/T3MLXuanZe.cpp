#include "T3MLXuanZe.h"
#include "ui_T3MLXuanZe.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TICDBianMaXuanZe.h"
#include "TJinCouMoXing.h"
#include "TXuanZeQiChaKou.h"

#include <QHeaderView>
#include <QPointer>
#include <QSqlRecord>

T3MLXuanZe::T3MLXuanZe(TDengLuHuiHua* dengLuHuiHua, TJiLu8Lie* jieGuo, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::T3MLXuanZe)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JieGuo(jieGuo)
{
    ui->setupUi(this);
    if (m_JieGuo) {
        const QString title = m_JieGuo->Zhi[0].toString().trimmed();
        if (!title.isEmpty()) {
            setWindowTitle(title);
            Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, title);
        }
        m_BaoHanXiaJia = m_JieGuo->Zhi[1].isValid() && m_JieGuo->Zhi[1].toBool();
        m_DaLeiBie = m_JieGuo->Zhi[2].toString().trimmed();
    }

    m_JiChuChaXun = QStringLiteral(
        "SELECT A.MLSN, A.LB_3MDLB, A.MC, A.GG, A.DW, A.DJ_SJ, B.LBMC, A.YBLB, A.SCDWDZ, A.ISLOCKED,"
        " A.YPSFCFY, A.YPSFJY, A.YPSFJK, A.MC_K1, A.BZXX, A.DJ_JJ"
        " FROM G_3MMX A LEFT JOIN G_3MLB B ON A.LBSN = B.LBSN ");
    m_MoXing = new TJinCouMoXing(this);
    chaXun(QString());
    ui->tableView_3MLLieBiao->reset();
    ui->tableView_3MLLieBiao->setModel(m_MoXing);

    QList<TBiaoGeLieShuXing> columns{
        Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("单位")),
        Glo_BiaoGeLie(tr("售价"), 3, QStringLiteral("%0.3f")),
        Glo_BiaoGeLie(tr("小类别")), Glo_BiaoGeLie(tr("医保")), Glo_BiaoGeLie(tr("生产单位")),
        Glo_BiaoGeLie(tr("下架"), 1, {}), Glo_BiaoGeLie(tr("处方药"), 1, {}), Glo_BiaoGeLie(tr("基药"), 1, {}),
        Glo_BiaoGeLie(tr("进口"), 1, {}),
        Glo_BiaoGeLie(tr("别名")), Glo_BiaoGeLie(tr("备注信息")),
        Glo_BiaoGeLie(QStringLiteral("DJ_JJ"), 0, {}, true),
    };
    Glo_SheZhiBiaoGeLie(ui->tableView_3MLLieBiao, columns);
    // Hidden for everyone, and for such an operator also after a search that failed.
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_3MLLieBiao, {QStringLiteral("DJ_JJ")});
    ui->tableView_3MLLieBiao->resizeColumnsToContents();
    if (m_MoXing->rowCount() > 0)
        ui->tableView_3MLLieBiao->selectRow(0);

    ui->lineEdit_JianSuo->installEventFilter(this);
}

T3MLXuanZe::~T3MLXuanZe()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

void T3MLXuanZe::chaXun(const QString& text)
{
    // Locked items as well only when asked; an item whose lock flag is empty
    // counts as on the shelf.
    QString sql = m_JiChuChaXun + (m_BaoHanXiaJia ? QStringLiteral(" WHERE TRUE ")
                                                   : QStringLiteral(" WHERE ( A.ISLOCKED IS NOT TRUE ) "));
    QVariantList values;
    if (!m_DaLeiBie.isEmpty()) {
        sql += QStringLiteral(" AND ( A.LB_3MDLB = ? ) ");
        values << m_DaLeiBie;
    }
    // The name as typed, the pinyin code in any case.
    const QString typed = text.trimmed();
    if (!typed.isEmpty()) {
        sql += QStringLiteral(" AND ( A.MC LIKE %1 ESCAPE '\\' OR UPPER(A.JSM) LIKE %1 ESCAPE '\\' ) ")
                   .arg(MuLu_LikeCanShu());
        values << Glo_BaoHanMoShi(typed) << Glo_BaoHanMoShi(typed.toUpper());
    }
    sql += QStringLiteral(" ORDER BY A.MC ASC");
    MuLu_ZhuangZai(m_MoXing, sql, values);
}

void T3MLXuanZe::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    chaXun(text);
    if (m_MoXing->rowCount() > 0)
        ui->tableView_3MLLieBiao->selectRow(0);
}

bool T3MLXuanZe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && MuLu_ZhuanJiaoBiaoGe(event, ui->tableView_3MLLieBiao))
        return true;
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void T3MLXuanZe::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_3MLLieBiao);
    if (row.isEmpty())
        return;
    if (m_JieGuo) {
        const char* const names[] = {"MLSN", "MC", "GG", "DW", "LB_3MDLB"};
        for (int i = 0; i < 5; ++i)
            m_JieGuo->Zhi[i] = row.value(QLatin1String(names[i]));
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void T3MLXuanZe::on_tableView_3MLLieBiao_doubleClicked(const QModelIndex&)
{
    emit ui->pushButton_QueDing->clicked();
}

void T3MLXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}

void T3MLXuanZe::on_pushButton_TuiChu_clicked()
{
    reject();
}

namespace {

template <class T>
int yunXing(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder)
{
    QPointer<T> dialog = new T(login, holder, parent);
    const int result = dialog->exec();
    delete dialog;
    return result;
}

} // namespace

void AnZhuangMuLuXuanZeQi()
{
    T3MLXuanZe::SheZhi3MLPinMuXuanZeQi(&yunXing<T3MLXuanZe>);
    TICDBianMaXuanZe::SheZhiICDBianMaXuanZeQi(&yunXing<TICDBianMaXuanZe>);
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, TJiLu8Lie*> pinMuXuanZeQi;

} // namespace

void T3MLXuanZe::SheZhi3MLPinMuXuanZeQi(const T8LieXuanZeQi& picker)
{
    pinMuXuanZeQi.SheZhi(picker);
}

int T3MLXuanZe::XuanZe3MLPinMu(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder)
{
    return pinMuXuanZeQi.QiDong(holder, parent, login, holder);
}
