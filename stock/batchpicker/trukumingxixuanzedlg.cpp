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

#include <QSqlError>
#include <QSqlRecord>
#include <QStringList>

#include <memory>


namespace {

// The list's columns, each of the type of the column it shows.
const char* const kPiCiLie =
    "SHENGCHANRIQI TYPE OF COLUMN G_KC_R2.SHENGCHANRIQI, CHANPINPIHAO TYPE OF COLUMN G_KC_R2.CHANPINPIHAO,"
    " MLSN TYPE OF COLUMN G_3MMX.MLSN, MC TYPE OF COLUMN G_3MMX.MC, GG TYPE OF COLUMN G_3MMX.GG,"
    " SL_ZONGKUCUN TYPE OF COLUMN G_3MMX.KCSL, SHENGYUSHULIANG TYPE OF COLUMN G_KC_R2.SHENGYUSHULIANG,"
    " DW TYPE OF COLUMN G_3MMX.DW, RUKU_JJ TYPE OF COLUMN G_KC_R2.JJ, JX TYPE OF COLUMN G_3MMX.JX,"
    " RUKU_SJ TYPE OF COLUMN G_KC_R2.SJ, SCDWDZ TYPE OF COLUMN G_3MMX.SCDWDZ, YPSFJY TYPE OF COLUMN G_3MMX.YPSFJY,"
    " YPSFCFY TYPE OF COLUMN G_3MMX.YPSFCFY, YOUXIAORIQI TYPE OF COLUMN G_KC_R2.YOUXIAORIQI,"
    " GONGHUOSHANGMINCHENG TYPE OF COLUMN G_GONGHUOSHANG.MINGCHENG, RUKUSHIJIAN TYPE OF COLUMN G_KC_R1.RUKUSHIJIAN,"
    " RUKU_MINGXIJILUSN TYPE OF COLUMN G_KC_R2.MINGXIJILUSN, JSM TYPE OF COLUMN G_3MMX.JSM,"
    " GONGHUOSHANGSN TYPE OF COLUMN G_KC_R1.GONGHUOSHANGSN";

} // namespace

QString trukumingxixuanzedlg::ChaXunYuJu(const QString& text, int fenLei, QVariantList* values)
{
    values->clear();
    QStringList canShu;
    QString tiaoJian;
    const QString typed = text.trimmed();
    if (!typed.isEmpty()) {
        // The name as typed, the pinyin code in capitals; % and _ literal.
        const QString mc = Glo_BaoHanMoShi(typed);
        const QString jsm = Glo_BaoHanMoShi(typed.toUpper());
        canShu << QStringLiteral("P_MC %1 = ?").arg(Glo_WenBenLeiXing({mc}))
               << QStringLiteral("P_JSM %1 = ?").arg(Glo_WenBenLeiXing({jsm}));
        *values << mc << jsm;
        tiaoJian = QStringLiteral(" AND ( A.MC LIKE :P_MC ESCAPE '\\' OR UPPER(A.JSM) LIKE :P_JSM ESCAPE '\\' )");
    }
    QString guoLv;
    switch (fenLei) {
    case 0:
        guoLv = QStringLiteral(" AND M.SHENGYUSHULIANG > 0");
        break;
    case 1:
    case 3:
    case 5:
        canShu << QStringLiteral("P_TIANSHU INTEGER = ?");
        *values << 365 * fenLei;
        guoLv = QStringLiteral(" AND DATEDIFF(DAY, N.RUKUSHIJIAN, FUN_NOW()) <= :P_TIANSHU");
        break;
    default:
        break;
    }
    // The list's order is by item name, then items of one name by their
    // total stock, largest first, then each such group's batches oldest
    // first. The items are taken in that order, each group's batches read
    // through the item's index, until 500 rows are listed: a search reads
    // the items and the batches it lists, not every batch of the store.
    // The batches are read through left joins, so that the engine starts
    // from the group's items (by the name index) whatever else it knows.
    QString sql = QStringLiteral("EXECUTE BLOCK ");
    if (!canShu.isEmpty())
        sql += QLatin1Char('(') + canShu.join(QStringLiteral(", ")) + QStringLiteral(") ");
    sql += QStringLiteral("RETURNS (") + QLatin1String(kPiCiLie) + QStringLiteral(") AS"
           " DECLARE HANG INTEGER = 0; DECLARE Z_MC TYPE OF COLUMN G_3MMX.MC; DECLARE Z_KCSL TYPE OF COLUMN G_3MMX.KCSL;"
           " BEGIN"
           " FOR SELECT A.MC, A.KCSL FROM G_3MMX A WHERE A.ISLOCKED IS FALSE") + tiaoJian +
           QStringLiteral(" GROUP BY A.MC, A.KCSL ORDER BY A.MC ASC, A.KCSL DESC INTO :Z_MC, :Z_KCSL DO"
           " FOR SELECT M.SHENGCHANRIQI, M.CHANPINPIHAO, A.MLSN, A.MC, A.GG, A.KCSL, M.SHENGYUSHULIANG, A.DW, M.JJ,"
           " A.JX, M.SJ, A.SCDWDZ, A.YPSFJY, A.YPSFCFY, M.YOUXIAORIQI, L.MINGCHENG, N.RUKUSHIJIAN, M.MINGXIJILUSN,"
           " A.JSM, N.GONGHUOSHANGSN"
           " FROM G_3MMX A LEFT JOIN G_KC_R2 M ON M.MLSN = A.MLSN"
           " LEFT JOIN G_KC_R1 N ON N.RUKUDANJUHAO = M.RUKUDANJUHAO"
           " LEFT JOIN G_GONGHUOSHANG L ON L.GONGHUOSHANGSN = N.GONGHUOSHANGSN"
           " WHERE A.MC IS NOT DISTINCT FROM :Z_MC AND A.KCSL IS NOT DISTINCT FROM :Z_KCSL AND A.ISLOCKED IS FALSE"
           " AND N.RUKUDANJUHAO IS NOT NULL")
           + tiaoJian + guoLv +
           QStringLiteral(" ORDER BY N.RUKUSHIJIAN ASC"
           " INTO :SHENGCHANRIQI, :CHANPINPIHAO, :MLSN, :MC, :GG, :SL_ZONGKUCUN, :SHENGYUSHULIANG, :DW, :RUKU_JJ, :JX,"
           " :RUKU_SJ, :SCDWDZ, :YPSFJY, :YPSFCFY, :YOUXIAORIQI, :GONGHUOSHANGMINCHENG, :RUKUSHIJIAN,"
           " :RUKU_MINGXIJILUSN, :JSM, :GONGHUOSHANGSN DO"
           " BEGIN SUSPEND; HANG = HANG + 1; IF (HANG >= 500) THEN EXIT; END"
           " END");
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
    QVariantList values;
    const QString sql = ChaXunYuJu(text, fenLei(), &values);
    // Each shape of statement is prepared once, in the connection's read
    // transaction, which sees every commit; one prepared elsewhere is not kept.
    // Those of an earlier attachment (the program connected again) go.
    if (m_LianJieCiShu != dm()->LianJieCiShu()) {
        m_YuJu.clear();
        m_LianJieCiShu = dm()->LianJieCiShu();
    }
    auto it = m_YuJu.find(sql);
    if (it == m_YuJu.end()) {
        auto query = std::make_unique<TDuQu>(sql, TDuQu::ShiWu::DuShiWu);
        if (!query->ZaiDuShiWu()) {
            query->YunXingAnWei(values);
            query->DuRu(m_MoXing);
            xianShi();
            return;
        }
        it = m_YuJu.emplace(sql, YuJu{std::move(query), QSqlRecord()}).first;
    }
    TDuQu& query = *it->second.query;
    // The columns are described once per statement: the driver's description
    // looks each scaled column up in the catalogue.
    if (query.YunXingAnWei(values) && !it->second.lie.isEmpty())
        query.DuRu(m_MoXing, it->second.lie);
    else if (query.DuRu(m_MoXing))
        it->second.lie = m_MoXing->record();
    // A failed statement leaves the list empty, without a message; the log
    // keeps why. It is prepared anew next time.
    if (query.ShiBai())
        m_YuJu.erase(it);
    xianShi();
}

void trukumingxixuanzedlg::xianShi()
{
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
