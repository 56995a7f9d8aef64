#include "TWuPinRuKuDengJi_JiWangRuKu.h"
#include "ui_TWuPinRuKuDengJi_JiWangRuKu.h"

#include "KuCunChaXunShuJu.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShuJuCuoWu.h"

TWuPinRuKuDengJi_JiWangRuKu::TWuPinRuKuDengJi_JiWangRuKu(const int& mlsn, QWidget* parent)
    : GLO_ChuangKou_TanChuang(parent, Qt::Popup | Qt::WindowStaysOnTopHint)
    , ui(new Ui::TWuPinRuKuDengJi_JiWangRuKu)
    , m_MLSN(mlsn)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowTitle(QString());
    for (QWidget* line : {static_cast<QWidget*>(ui->line_V1), static_cast<QWidget*>(ui->line_V2),
                          static_cast<QWidget*>(ui->line_H1), static_cast<QWidget*>(ui->line_H2)})
        line->setStyleSheet(QStringLiteral("background-color: rgb(85, 0, 255);"));

    m_MoXing = new TJinCouMoXing(this);
    const QVariantMap item{{QStringLiteral(":MLSN"), m_MLSN}};
    QList<QVariantList> rows;
    try {
        rows = dm()->DuQu(QStringLiteral("select mlsn,mc,gg,dw,scdwdz from G_3MMX WHERE MLSN = :MLSN"), item);
    } catch (const TShuJuCuoWu& error) {
        // Kept as the last failure, for the window that opens the pop-up.
        dm()->ShiBaiYuanYin(error);
        return;
    }
    if (rows.isEmpty()) {
        m_YiDuQu = true;
        return;
    }
    const QVariantList& row = rows.first();
    ui->lineEdit_MC->setText(row.value(1).toString());
    ui->lineEdit_GG->setText(row.value(2).toString());
    ui->lineEdit_DW->setText(row.value(3).toString());
    ui->lineEdit_SCDWDZ->setText(row.value(4).toString());
    m_YiDuQu = TDuQu::DuRuMoXing(
        m_MoXing,
        QStringLiteral("SELECT A.RUKUSHIJIAN, A.RUKUDANLEIXING, B.RUKUSHULIANG, B.JJ, B.SJ, D.MINGCHENG, "
                       "B.CHANPINPIHAO, C.USERNAME, B.MINGXIJILUSN, A.GONGHUOSHANGSN, A.CAOZUOYUANSN FROM G_KC_R2 B "
                       "INNER JOIN G_KC_R1 A ON A.RUKUDANJUHAO = B.RUKUDANJUHAO LEFT JOIN G_AE01_A1 C ON "
                       "A.CAOZUOYUANSN = C.USERSN LEFT JOIN G_GONGHUOSHANG D ON A.GONGHUOSHANGSN = D.GONGHUOSHANGSN "
                       "WHERE B.MLSN = :MLSN ORDER BY A.RUKUSHIJIAN DESC"),
        item);
    ui->tableView_RuKuMingXi->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_RuKuMingXi,
                        {Glo_BiaoGeLie(tr("入库时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                         Glo_BiaoGeLie(tr("入库类型")), Glo_BiaoGeLie(tr("入库数量")),
                         Glo_BiaoGeLie(tr("进价"), 3, QStringLiteral("%.3f")),
                         Glo_BiaoGeLie(tr("售价"), 3, QStringLiteral("%.3f")), Glo_BiaoGeLie(tr("供货商")),
                         Glo_BiaoGeLie(tr("批号"), 0, QString(), true), Glo_BiaoGeLie(tr("操作员")),
                         Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")),
                         Glo_YinCangLie(QStringLiteral("GONGHUOSHANGSN")),
                         Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN"))});
    ui->tableView_RuKuMingXi->resizeColumnsToContents();
    if (m_MoXing->rowCount() > 0)
        ui->tableView_RuKuMingXi->selectRow(0);
}

TWuPinRuKuDengJi_JiWangRuKu::~TWuPinRuKuDengJi_JiWangRuKu()
{
    delete ui;
}

QAbstractItemModel* TWuPinRuKuDengJi_JiWangRuKu::MoXing() const
{
    return m_MoXing;
}

bool TWuPinRuKuDengJi_JiWangRuKu::YiDuQu() const
{
    return m_YiDuQu;
}
