#include "TICDBianMaXuanZe.h"
#include "ui_TICDBianMaXuanZe.h"

#include "MuLuXuanZeGongYong.h"
#include "TBiaoGeLie.h"
#include "Glo_XiaoXi.h"
#include "TJinCouMoXing.h"
#include "TXuanZeQiChaKou.h"

#include <QSqlRecord>

TICDBianMaXuanZe::TICDBianMaXuanZe(TDengLuHuiHua* dengLuHuiHua, TJiLu8Lie* jieGuo, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TICDBianMaXuanZe)
    , m_JieGuo(jieGuo)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    m_JiChuChaXun = QStringLiteral("SELECT ICD10BIANMA, MINGCHENG, PINYIN, MINGXIJILUSN FROM G_AC04_A1");
    m_MoXing = new TJinCouMoXing(this);
    // Every code, in the order the database gives them.
    MuLu_ZhuangZai(m_MoXing, m_JiChuChaXun);
    ui->tableView_ICDLieBiao->reset();
    ui->tableView_ICDLieBiao->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_ICDLieBiao,
                        {Glo_BiaoGeLie(tr("疾病ICD编码")), Glo_BiaoGeLie(tr("疾病名称")), Glo_BiaoGeLie(QStringLiteral("PINYIN"), 0, {}, true),
                         Glo_BiaoGeLie(QStringLiteral("MINGXIJILUSN"), 0, {}, true)});
    ui->tableView_ICDLieBiao->resizeColumnsToContents();
    if (m_MoXing->rowCount() > 0)
        ui->tableView_ICDLieBiao->selectRow(0);
    ui->lineEdit_JianSuo->installEventFilter(this);
}

TICDBianMaXuanZe::~TICDBianMaXuanZe()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

void TICDBianMaXuanZe::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    // The code as typed, the name and the pinyin upper-cased; by name always.
    const QString typed = text.trimmed();
    QString sql = m_JiChuChaXun;
    QVariantList values;
    if (!typed.isEmpty()) {
        sql += QStringLiteral(" WHERE ( ICD10BIANMA LIKE %1 ESCAPE '\\' OR MINGCHENG LIKE %1 ESCAPE '\\'"
                              " OR UPPER(PINYIN) LIKE %1 ESCAPE '\\' ) ")
                   .arg(MuLu_LikeCanShu());
        const QString upper = Glo_BaoHanMoShi(typed.toUpper());
        values << Glo_BaoHanMoShi(typed) << upper << upper;
    }
    sql += QStringLiteral(" ORDER BY MINGCHENG ASC");
    MuLu_ZhuangZai(m_MoXing, sql, values);
    if (m_MoXing->rowCount() > 0)
        ui->tableView_ICDLieBiao->selectRow(0);
}

bool TICDBianMaXuanZe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && MuLu_ZhuanJiaoBiaoGe(event, ui->tableView_ICDLieBiao))
        return true;
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TICDBianMaXuanZe::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ICDLieBiao);
    if (row.isEmpty())
        return;
    if (m_JieGuo) {
        m_JieGuo->Zhi[0] = row.value(QStringLiteral("ICD10BIANMA"));
        m_JieGuo->Zhi[1] = row.value(QStringLiteral("MINGCHENG"));
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TICDBianMaXuanZe::on_tableView_ICDLieBiao_doubleClicked(const QModelIndex&)
{
    emit ui->pushButton_QueDing->clicked();
}

void TICDBianMaXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}

void TICDBianMaXuanZe::on_pushButton_TuiChu_clicked()
{
    reject();
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, TJiLu8Lie*> icdXuanZeQi;

} // namespace

void TICDBianMaXuanZe::SheZhiICDBianMaXuanZeQi(const T8LieXuanZeQi& picker)
{
    icdXuanZeQi.SheZhi(picker);
}

int TICDBianMaXuanZe::XuanZeICDBianMa(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder)
{
    return icdXuanZeQi.QiDong(holder, parent, login, holder);
}
