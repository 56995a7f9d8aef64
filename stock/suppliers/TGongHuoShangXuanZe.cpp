#include "TGongHuoShangXuanZe.h"
#include "ui_TGongHuoShangXuanZe.h"

#include "GongHuoShangLieBiao.h"
#include "Glo_XiaoXi.h"
#include "TJinCouMoXing.h"
#include "TXuanZeQiChaKou.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSqlRecord>

TGongHuoShangXuanZe::TGongHuoShangXuanZe(TDengLuHuiHua* /*dengLuHuiHua*/, TJiLu8Lie* jieGuo, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TGongHuoShangXuanZe)
    , m_JieGuo(jieGuo)
    , m_JiChuChaXun(gonghuoshang::JiChuChaXun() + QStringLiteral(" WHERE (NOT ISLOCKED) "))
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    m_MoXing = new TJinCouMoXing(this);
    gonghuoshang::ZhuangZai(ui->tableView_GongHuoShangLieBiao, m_MoXing, m_JiChuChaXun, {}, false);
    ui->lineEdit_JianSuo->installEventFilter(this);
    ui->lineEdit_JianSuo->setFocus(Qt::OtherFocusReason);
}

TGongHuoShangXuanZe::~TGongHuoShangXuanZe()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

void TGongHuoShangXuanZe::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    QVariantMap values;
    const QString clause = gonghuoshang::JianSuoTiaoJian(text, QStringLiteral(" AND "), values);
    gonghuoshang::ZhuangZai(ui->tableView_GongHuoShangLieBiao, m_MoXing, m_JiChuChaXun + clause, values, false);
    if (m_MoXing->rowCount() > 0)
        ui->tableView_GongHuoShangLieBiao->selectRow(0);
}

bool TGongHuoShangXuanZe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The list does not use these; the default button confirms.
            accept();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::postEvent(ui->tableView_GongHuoShangLieBiao,
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            return true;
        default:
            break;
        }
    }
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TGongHuoShangXuanZe::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_GongHuoShangLieBiao);
    if (row.isEmpty() || !m_JieGuo)
        return;
    (*m_JieGuo)[0] = row.value(QStringLiteral("GONGHUOSHANGSN")).toInt();
    (*m_JieGuo)[1] = row.value(QStringLiteral("MINGCHENG")).toString();
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TGongHuoShangXuanZe::on_tableView_GongHuoShangLieBiao_doubleClicked(const QModelIndex&)
{
    accept();
}

void TGongHuoShangXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}

void TGongHuoShangXuanZe::on_pushButton_TuiChu_clicked()
{
    reject();
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, TJiLu8Lie*> gongHuoShangXuanZeQi;

} // namespace

void TGongHuoShangXuanZe::SheZhiGongHuoShangXuanZeQi(const TXuanZeQi& picker)
{
    gongHuoShangXuanZeQi.SheZhi(picker);
}

int TGongHuoShangXuanZe::XuanZeGongHuoShang(QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder)
{
    return gongHuoShangXuanZeQi.QiDong(holder, parent, login, holder);
}

void TGongHuoShangXuanZe::AnZhuangXuanZeQi()
{
    SheZhiGongHuoShangXuanZeQi([](QWidget* parent, TDengLuHuiHua* login, TJiLu8Lie* holder) {
        auto* dialog = new TGongHuoShangXuanZe(login, holder, parent);
        const int result = dialog->exec();
        delete dialog;
        return result;
    });
}
