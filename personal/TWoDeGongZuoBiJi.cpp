#include "TWoDeGongZuoBiJi.h"
#include "ui_TWoDeGongZuoBiJi.h"

#include "GeRenGongYong.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QDateTime>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMessageBox>

TWoDeGongZuoBiJi* Glo_WoDeGongZuoBiJi_ShiLi = nullptr;

namespace {

// The first n characters (not UTF-16 units), as the column counts them.
QString qianZiFu(const QString& text, const int n)
{
    const QList<uint> chars = text.toUcs4();
    if (chars.size() <= n)
        return text;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(chars.constData()), n);
}

} // namespace

TWoDeGongZuoBiJi::TWoDeGongZuoBiJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TWoDeGongZuoBiJi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tableView_BiJi->verticalHeader()->hide();
    ui->tableView_BiJi->horizontalHeader()->setHighlightSections(false);

    m_JiChuChaXun = QStringLiteral("SELECT TIANJIASHIJIAN, ZHAIYAO, LIUSHUISN, USERSN, NEIRONG, R_LASTMODIFYTIME"
                                   " FROM G_GERENDINGZHI_BIJI WHERE USERSN = :USERSN ");
    m_MoXing = new TJinCouMoXing(this);
    JiaZaiBiJiLieBiao();

    JianShiShuRu({ui->plainTextEdit_ZhaiYao, ui->plainTextEdit_NeiRong});
    SheZhiYouXiuGai(false);
}

TWoDeGongZuoBiJi::~TWoDeGongZuoBiJi()
{
    if (Glo_WoDeGongZuoBiJi_ShiLi == this)
        Glo_WoDeGongZuoBiJi_ShiLi = nullptr;
    delete ui;
}

void TWoDeGongZuoBiJi::zhuangZai(const QString& text)
{
    // Summary and content as typed; the text is bound.
    QString sql = m_JiChuChaXun;
    QVariantMap values{{QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN}};
    const QString trimmed = text.trimmed();
    if (!trimmed.isEmpty()) {
        const QString pattern = Glo_BaoHanMoShi(trimmed);
        sql += QStringLiteral(" AND ( ZHAIYAO LIKE %1 OR NEIRONG LIKE %1 ) ")
                   .arg(Glo_MoShiCanShu(QStringLiteral(":T"), pattern));
        values.insert(QStringLiteral(":T"), pattern);
    }
    sql += QStringLiteral(" ORDER BY TIANJIASHIJIAN DESC, LIUSHUISN DESC ");
    GeRen_ZhuangZai(m_MoXing, sql, values);
}

void TWoDeGongZuoBiJi::JiaZaiBiJiLieBiao()
{
    zhuangZai(QString());
    if (ui->tableView_BiJi->model() != m_MoXing) {
        ui->tableView_BiJi->setModel(m_MoXing);
        connect(ui->tableView_BiJi->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                &TWoDeGongZuoBiJi::BiJi_currentRowChanged, Qt::UniqueConnection);
    }
    Glo_SheZhiBiaoGeLie(ui->tableView_BiJi,
                        {Glo_BiaoGeLie(tr("添加时间"), TBiaoGeLieDaiLi::RiQiShiJian, QStringLiteral("yyyy-MM-dd HH:mm")),
                         Glo_BiaoGeLie(tr("摘要信息")), Glo_YinCangLie(QStringLiteral("LIUSHUISN")),
                         Glo_YinCangLie(QStringLiteral("USERSN")), Glo_YinCangLie(QStringLiteral("NEIRONG")),
                         Glo_YinCangLie(QStringLiteral("R_LASTMODIFYTIME"))});
    ui->tableView_BiJi->resizeColumnsToContents();
}

void TWoDeGongZuoBiJi::BiJi_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid() || m_HuiFuZhong)
        return;
    const QSqlRecord record = m_MoXing->record(current.row());
    const int noteSN = record.value(QStringLiteral("LIUSHUISN")).toInt();
    // The edited note again (the list read anew): its edits and the
    // version they were made on stay.
    if (YouWeiBaoCunXiuGai() && noteSN == m_BiJiSN)
        return;
    if (YouWeiBaoCunXiuGai() && m_BiJiSN > 0 && noteSN != m_BiJiSN) {
        const int answer = Glo_TiShi_BaoCunXunWen(
            tr("笔记“%1”有尚未保存的修改,要保存吗?").arg(ui->plainTextEdit_ZhaiYao->toPlainText().trimmed()), this);
        if (answer == QMessageBox::Save) {
            // After this change of rows: saving reads the list again, and
            // the chosen note is then found anew.
            QMetaObject::invokeMethod(
                this,
                [this, noteSN] {
                    if (cunPan())
                        Glo_DingWeiHang(ui->tableView_BiJi, QStringLiteral("LIUSHUISN"), noteSN, true);
                    else
                        huiDaoDangQian();
                },
                Qt::QueuedConnection);
            return;
        }
        if (answer != QMessageBox::Discard) {
            QMetaObject::invokeMethod(this, &TWoDeGongZuoBiJi::huiDaoDangQian, Qt::QueuedConnection);
            return;
        }
    }
    m_BiJiSN = noteSN;
    m_DuQuShiJian = record.value(QStringLiteral("R_LASTMODIFYTIME"));
    ui->plainTextEdit_ZhaiYao->setPlainText(record.value(QStringLiteral("ZHAIYAO")).toString());
    ui->plainTextEdit_NeiRong->setPlainText(record.value(QStringLiteral("NEIRONG")).toString());
    SheZhiYouXiuGai(false);
}

void TWoDeGongZuoBiJi::huiDaoDangQian()
{
    m_HuiFuZhong = true;
    if (Glo_DingWeiHang(ui->tableView_BiJi, QStringLiteral("LIUSHUISN"), m_BiJiSN, true) < 0)
        ui->tableView_BiJi->selectionModel()->clear();
    m_HuiFuZhong = false;
}

void TWoDeGongZuoBiJi::on_pushButton_TuiChu_clicked()
{
    close();
}

void TWoDeGongZuoBiJi::on_pushButton_ZengJia_clicked()
{
    const int noteSN = TFireBirdDataModule::ShiLi()->ZengJiaGongZuoBiJi(*m_DengLuHuiHua, QString(), QString());
    if (noteSN < 1) {
        Glo_TiShi_CuoWu(GeRen_ShiBaiWenBen(RivaZedIre::T047_CaoZuoShiBai), this);
        return;
    }
    JiaZaiBiJiLieBiao();
    if (Glo_DingWeiHang(ui->tableView_BiJi, QStringLiteral("LIUSHUISN"), noteSN, true) >= 0)
        ui->tableView_BiJi->setFocus();
}

void TWoDeGongZuoBiJi::on_pushButton_ShanChu_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_BiJi);
    if (record.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T447_QueRenYaoShanChuZhe.arg(
                              record.value(QStringLiteral("TIANJIASHIJIAN"))
                                  .toDateTime()
                                  .toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                              record.value(QStringLiteral("ZHAIYAO")).toString()),
                          this))
        return;
    const int noteSN = record.value(QStringLiteral("LIUSHUISN")).toInt();
    if (!TFireBirdDataModule::ShiLi()->ShanChuGongZuoBiJi(*m_DengLuHuiHua, noteSN)) {
        Glo_TiShi_CuoWu(GeRen_ShiBaiWenBen(RivaZedIre::T047_CaoZuoShiBai), this);
        // The list as stored now (a note deleted elsewhere goes from it).
        JiaZaiBiJiLieBiao();
        return;
    }
    // The deleted note's edits go with it.
    if (noteSN == m_BiJiSN) {
        SheZhiYouXiuGai(false);
        m_BiJiSN = 0;
    }
    JiaZaiBiJiLieBiao();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_BiJi->selectRow(0);
        ui->tableView_BiJi->setFocus();
    }
}

bool TWoDeGongZuoBiJi::cunPan()
{
    if (m_BiJiSN < 1) {
        Glo_TiShi_CuoWu(tr("没有选中的笔记,请先在列表中选择或增加一条笔记"), this);
        return false;
    }
    const int noteSN = m_BiJiSN;
    const QString content = ui->plainTextEdit_NeiRong->toPlainText().trimmed();
    const QString summary = qianZiFu(ui->plainTextEdit_ZhaiYao->toPlainText().trimmed(), 50);
    if (!TFireBirdDataModule::ShiLi()->XiuGaiGongZuoBiJi(*m_DengLuHuiHua, noteSN, summary, content, m_DuQuShiJian)) {
        // What was typed stays in the editors, on the version it was typed
        // on; the list shows what is stored now, for the note to be read again.
        Glo_TiShi_CuoWu(GeRen_ShiBaiWenBen(RivaZedIre::T047_CaoZuoShiBai), this);
        JiaZaiBiJiLieBiao();
        huiDaoDangQian();
        return false;
    }
    SheZhiYouXiuGai(false);
    JiaZaiBiJiLieBiao();
    if (Glo_DingWeiHang(ui->tableView_BiJi, QStringLiteral("LIUSHUISN"), noteSN, true) >= 0)
        ui->tableView_BiJi->setFocus();
    return true;
}

void TWoDeGongZuoBiJi::on_pushButton_CunPan_clicked()
{
    cunPan();
}

bool TWoDeGongZuoBiJi::BaoCunXiuGai()
{
    return cunPan();
}

void TWoDeGongZuoBiJi::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    zhuangZai(text);
    if (m_MoXing->rowCount() > 0)
        ui->tableView_BiJi->selectRow(0);
}
