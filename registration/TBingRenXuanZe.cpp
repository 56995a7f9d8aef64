#include "TBingRenXuanZe.h"
#include "ui_TBingRenXuanZe.h"

#include "BingRenJianSuo.h"
#include "Glo_XiaoXi.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TXuanZeQiChaKou.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPointer>
#include <QSqlError>
#include <QSqlRecord>

namespace {

// The longest column a search looks into (JSM); a longer text is in no row.
constexpr int ZuiChangLie = 100;

} // namespace

TBingRenXuanZe::TBingRenXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TBingRenXuanZe)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_JieGuo(jieGuo)
{
    ui->setupUi(this);
    const QString title = jieGuo ? jieGuo[0].toString() : QString();
    if (!title.isEmpty())
        setWindowTitle(title);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    if (jieGuo && jieGuo[1].isValid())
        m_BaoHanFengCun = jieGuo[1].toBool();

    m_JiChuSQL = QStringLiteral(
        "select COALESCE(B.HUIYUANZHUANGTAI,FALSE) AS HUIYUANZHUANGTAI,A.aac001,A.aac003,A.xb,A.csrq,A.lxdz_txdz,"
        "A.aac002,             A.LXDH,A.Card_HYK,A.islocked,A.ZUIJINJIUZHENSHIJIAN,A.bm1,A.bm2,A.jsm             "
        "from g_jcxxb A             LEFT JOIN G_JCXXB_A3 B ON A.AAC001=B.AAC001 ");

    m_MoXing = new TJinCouMoXing(this);
    Glo_FenPiDuQuShiBaiTiShi(m_MoXing, this);
    // Not limited: its first rows are read at once, the rest as the list is scrolled.
    ZhuangZai(m_JiChuSQL + TiaoJian() + QStringLiteral(" ORDER BY A.ZUIJINJIUZHENSHIJIAN DESC "), {},
              JianSuoZuiDuoHangShu);
    ui->tableView_RenYuanLieBiao->setModel(m_MoXing);

    Glo_SheZhiBiaoGeLie(ui->tableView_RenYuanLieBiao,
                        {Glo_BiaoGeLie(tr("会员"), 1), Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别")), Glo_BiaoGeLie(tr("年龄"), 4),
                         Glo_BiaoGeLie(tr("通讯地址")), Glo_BiaoGeLie(tr("身份证号")), Glo_BiaoGeLie(tr("联系电话")), Glo_BiaoGeLie(tr("会员卡号")),
                         Glo_BiaoGeLie(tr("封存"), 1), Glo_BiaoGeLie(tr("最近就诊时间"), 2, QStringLiteral("yyyy-MM-dd")),
                         Glo_BiaoGeLie(tr("自定编码1")), Glo_BiaoGeLie(tr("自定编码2")), Glo_BiaoGeLie(QStringLiteral("JSM"), 0, QString(), true)});
    ui->tableView_RenYuanLieBiao->resizeColumnsToContents();
    if (m_MoXing->rowCount() > 0)
        ui->tableView_RenYuanLieBiao->selectRow(0);
    ui->lineEdit_JianSuo->installEventFilter(this);
}

TBingRenXuanZe::~TBingRenXuanZe()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

namespace {

TXuanZeQiChaKou<QWidget*, TDengLuHuiHua*, QVariant*> bingRenXuanZeQi;

} // namespace

void TBingRenXuanZe::SheZhiBingRenXuanZeQi(const TXuanZeQi& picker)
{
    bingRenXuanZeQi.SheZhi(picker);
}

int TBingRenXuanZe::XuanZeBingRen(QWidget* parent, TDengLuHuiHua* login, QVariant* holder)
{
    return bingRenXuanZeQi.QiDong(holder, parent, login, holder);
}

void TBingRenXuanZe::AnZhuangXuanZeQi()
{
    SheZhiBingRenXuanZeQi([](QWidget* parent, TDengLuHuiHua* login, QVariant* holder) {
        QPointer<TBingRenXuanZe> dialog = new TBingRenXuanZe(login, holder, parent);
        const int result = dialog->exec();
        delete dialog;
        return result;
    });
}

QString TBingRenXuanZe::TiaoJian() const
{
    return m_BaoHanFengCun ? QStringLiteral(" WHERE TRUE ") : QStringLiteral(" WHERE ( NOT A.ISLOCKED ) ");
}

void TBingRenXuanZe::ZhuangZai(const QString& sql, const QVariantList& values, int firstRows)
{
    // Read in parts: the statement stays in the connection's read transaction.
    // A failed statement leaves the list empty; the captions stay.
    TDuQu q(sql, TDuQu::ShiWu::DuShiWu);
    q.YunXingAnWei(values);
    q.DuRu(m_MoXing, firstRows);
    if (m_MoXing->rowCount() > 0)
        ui->tableView_RenYuanLieBiao->selectRow(0);
}

void TBingRenXuanZe::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    const QString cleaned = text.trimmed();
    // The rows of one search term of the text, in name order, when the
    // database keeps them; the LIKE below decides either way.
    const QStringList terms = cleaned.isEmpty() || cleaned.size() > ZuiChangLie
                                  ? QStringList()
                                  : BingRenJianSuo_JianSuoCi(cleaned);
    QString sql = (terms.isEmpty() ? m_JiChuSQL : BingRenJianSuo_LianJieJianSuoCi(m_JiChuSQL)) + TiaoJian();
    QVariantList values;
    if (!terms.isEmpty())
        sql += QStringLiteral(" AND ") + BingRenJianSuo_TiaoJian(terms, values);
    if (!cleaned.isEmpty()) {
        if (cleaned.size() > ZuiChangLie) {
            sql += QStringLiteral(" AND FALSE ");
        } else {
            // Bound, never spliced: quotes, % and _ are searched for as typed.
            const QString cast = QStringLiteral("CAST(? AS VARCHAR(%1)) ESCAPE '\\'").arg(2 * ZuiChangLie + 2);
            sql += QStringLiteral(" AND ( A.AAC002 LIKE %1 OR A.AAC003 LIKE %1 OR A.LXDZ_TXDZ LIKE %1"
                                  " OR UPPER(A.JSM) LIKE %1 ) ")
                       .arg(cast);
            const QString pattern = Glo_BaoHanMoShi(cleaned);
            values << pattern << pattern << pattern << Glo_BaoHanMoShi(cleaned.toUpper());
        }
    }
    // Equal names by patient number, so that both ways list the same rows.
    sql += (terms.isEmpty() ? QStringLiteral(" ORDER BY A.AAC003 ASC, A.AAC001 ASC ") : BingRenJianSuo_PaiXu())
           + QStringLiteral("FETCH FIRST %1 ROWS ONLY ").arg(JianSuoZuiDuoHangShu);
    ZhuangZai(sql, values);
}

bool TBingRenXuanZe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QCoreApplication::postEvent(ui->tableView_RenYuanLieBiao,
                                        new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
            return true;
        default:
            break;
        }
    }
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TBingRenXuanZe::accept()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_RenYuanLieBiao);
    if (record.isEmpty() || !m_JieGuo)
        return;
    m_JieGuo[0] = record.value(QStringLiteral("AAC001")).toInt();
    m_JieGuo[1] = record.value(QStringLiteral("AAC003")).toString();
    m_JieGuo[2] = record.value(QStringLiteral("CSRQ")).toDateTime();
    m_JieGuo[3] = record.value(QStringLiteral("XB")).toString();
    m_JieGuo[4] = record.value(QStringLiteral("LXDZ_TXDZ")).toString();
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TBingRenXuanZe::on_tableView_RenYuanLieBiao_doubleClicked(const QModelIndex&)
{
    accept();
}

void TBingRenXuanZe::on_pushButton_TuiChu_clicked()
{
    reject();
}

void TBingRenXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}
