#include "trukumingxixuanzedlg.h"
#include "ui_trukumingxixuanzedlg.h"

#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TRuKuPiCiJiLu.h"


namespace {

const char* const kPiCiChaXun =
    "SELECT M.SHENGCHANRIQI, M.CHANPINPIHAO, A.MLSN, A.MC, A.GG, A.KCSL AS SL_ZONGKUCUN, M.SHENGYUSHULIANG, A.DW,"
    " M.JJ AS RUKU_JJ, A.JX, M.SJ AS RUKU_SJ, A.SCDWDZ, A.YPSFJY, A.YPSFCFY, M.YOUXIAORIQI,"
    " L.MINGCHENG AS GONGHUOSHANGMINCHENG, N.RUKUSHIJIAN, M.MINGXIJILUSN AS RUKU_MINGXIJILUSN, A.JSM,"
    " N.GONGHUOSHANGSN"
    " FROM G_KC_R2 M INNER JOIN G_KC_R1 N ON M.RUKUDANJUHAO = N.RUKUDANJUHAO"
    " LEFT JOIN G_GONGHUOSHANG L ON N.GONGHUOSHANGSN = L.GONGHUOSHANGSN"
    " LEFT JOIN G_3MMX A ON M.MLSN = A.MLSN"
    " LEFT JOIN G_3MLB B ON A.LBSN = B.LBSN"
    " WHERE NOT A.ISLOCKED";

} // namespace

QString trukumingxixuanzedlg::ChaXunYuJu(const QString& text, int fenLei, QVariantMap* values)
{
    QString sql = QLatin1String(kPiCiChaXun);
    values->clear();
    const QString typed = text.trimmed();
    if (!typed.isEmpty()) {
        // The name as typed, the pinyin code in capitals; % and _ literal.
        sql += QStringLiteral(" AND ( A.MC LIKE CAST(:MC AS VARCHAR(210)) ESCAPE '\\'"
                              " OR UPPER(A.JSM) LIKE CAST(:JSM AS VARCHAR(210)) ESCAPE '\\' ) ");
        values->insert(QStringLiteral(":MC"), Glo_BaoHanMoShi(typed));
        values->insert(QStringLiteral(":JSM"), Glo_BaoHanMoShi(typed.toUpper()));
    }
    switch (fenLei) {
    case 0:
        sql += QStringLiteral(" AND M.SHENGYUSHULIANG > 0 ");
        break;
    case 1:
    case 3:
    case 5:
        sql += QStringLiteral(" AND DATEDIFF(DAY, N.RUKUSHIJIAN, FUN_NOW()) <= :TIANSHU ");
        values->insert(QStringLiteral(":TIANSHU"), 365 * fenLei);
        break;
    default:
        break;
    }
    sql += QStringLiteral(" ORDER BY A.MC ASC, A.KCSL DESC, N.RUKUSHIJIAN ASC FETCH FIRST 500 ROWS ONLY");
    return sql;
}

trukumingxixuanzedlg::trukumingxixuanzedlg(TDengLuHuiHua* dengLuHuiHua, TRuKuPiCiJiLu* piCi, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::trukumingxixuanzedlg)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_PiCi(piCi)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    m_MoXing = new TJinCouMoXing(this);
    chaXun(QString());
    ui->tableView_KuCunLieBiao->reset();
    ui->tableView_KuCunLieBiao->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_KuCunLieBiao,
                        {{tr("生产日期"), 0, false, 2, QStringLiteral("yyyyMMdd")},
                         {tr("产品批号"), 0, false, 0, {}},
                         {tr("目录ID"), 0, false, 0, {}},
                         {tr("名称"), 0, false, 0, {}},
                         {tr("规格"), 0, false, 0, {}},
                         {tr("总库存"), 0, false, 0, {}},
                         {tr("本批余量"), 0, false, 0, {}},
                         {tr("单位"), 0, false, 0, {}},
                         {tr("进价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("剂型"), 0, false, 0, {}},
                         {tr("售价"), 0, false, 3, QStringLiteral("%0.3f")},
                         {tr("生产单位"), 0, false, 0, {}},
                         {tr("基药"), 0, false, 1, {}},
                         {tr("处方药"), 0, false, 1, {}},
                         {tr("有效日期"), 0, false, 2, QStringLiteral("yyyyMMdd")},
                         {tr("供货商"), 0, false, 0, {}},
                         {tr("入库时间"), 0, false, 2, QStringLiteral("yyyyMMdd")},
                         {QStringLiteral("RUKU_MINGXIJILUSN"), 0, true, 0, {}},
                         {QStringLiteral("JSM"), 0, true, 0, {}},
                         {QStringLiteral("GONGHUOSHANGSN"), 0, true, 0, {}}});
    Glo_YinCangJinJiaLie(m_DengLuHuiHua, ui->tableView_KuCunLieBiao, {QStringLiteral("RUKU_JJ")});
    ui->tableView_KuCunLieBiao->resizeColumnsToContents();
    if (m_MoXing->rowCount() > 0)
        ui->tableView_KuCunLieBiao->selectRow(0);
    ui->lineEdit_JianSuo->installEventFilter(this);
}

trukumingxixuanzedlg::~trukumingxixuanzedlg()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
}

int trukumingxixuanzedlg::fenLei() const
{
    if (ui->radioButton_FenLei_YouYuLiang->isChecked())
        return 0;
    if (ui->radioButton_FenLei_JinYiNian->isChecked())
        return 1;
    if (ui->radioButton_FenLei_JinSanNian->isChecked())
        return 3;
    if (ui->radioButton_FenLei_JinWuNian->isChecked())
        return 5;
    return -1;
}

void trukumingxixuanzedlg::chaXun(const QString& text)
{
    QVariantMap values;
    const QString sql = ChaXunYuJu(text, fenLei(), &values);
    // A failed statement leaves the list empty.
    m_MoXing->setQuery(sql, values, dm()->LianJie());
    if (m_MoXing->rowCount() > 0)
        ui->tableView_KuCunLieBiao->selectRow(0);
}

void trukumingxixuanzedlg::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    chaXun(text);
}

bool trukumingxixuanzedlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && MuLu_ZhuanJiaoBiaoGe(event, ui->tableView_KuCunLieBiao))
        return true;
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void trukumingxixuanzedlg::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_KuCunLieBiao);
    if (row.isEmpty() || !m_PiCi)
        return;
    m_PiCi->MLSN = row.value(QStringLiteral("MLSN"));
    m_PiCi->GONGHUOSHANGSN = row.value(QStringLiteral("GONGHUOSHANGSN"));
    m_PiCi->RUKU_MINGXIJILUSN = row.value(QStringLiteral("RUKU_MINGXIJILUSN"));
    m_PiCi->MC = row.value(QStringLiteral("MC"));
    m_PiCi->GG = row.value(QStringLiteral("GG"));
    m_PiCi->DW = row.value(QStringLiteral("DW"));
    m_PiCi->SHENGYUSHULIANG = row.value(QStringLiteral("SHENGYUSHULIANG"));
    m_PiCi->SCDWDZ = row.value(QStringLiteral("SCDWDZ"));
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void trukumingxixuanzedlg::on_tableView_KuCunLieBiao_doubleClicked(const QModelIndex&)
{
    emit ui->pushButton_QueDing->clicked();
}

void trukumingxixuanzedlg::on_pushButton_QueDing_clicked()
{
    accept();
}

void trukumingxixuanzedlg::on_pushButton_TuiChu_clicked()
{
    reject();
}
