#include "T3MLZhiNengJianSuoMianBan.h"
#include "ui_T3MLZhiNengJianSuoMianBan.h"

#include "Glo_ChangLiang.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TMemTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QUuid>

#include <memory>

namespace {

const char* const kJianSuoChuangJian =
    "CREATE TABLE MEM_TB ("
    " LB_3MDLB varchar(50) NOT NULL,"
    " MLSN integer PRIMARY KEY NOT NULL,"
    " MC varchar(100) NOT NULL,"
    " JX varchar(50),"
    " GG varchar(50),"
    " DW varchar(50),"
    " DJ_JJ decimal(12, 3),"
    " DJ_SJ decimal(12, 3),"
    " KCSL integer NOT NULL,"
    " SCDWDZ varchar(50),"
    " YBLB varchar(10),"
    " YPSFCFY boolean NOT NULL,"
    " YPSFJY boolean NOT NULL,"
    " JSM varchar(100),"
    " LBMC varchar(50),"
    " BZXX varchar(255),"
    " YPCFYF1 varchar(50),"
    " YPCFYF2 varchar(50),"
    " MRYL integer,"
    " LBSN integer,"
    " TIAOXINGMA varchar(100))";

const char* const kJianSuoChaXun =
    "SELECT LB_3MDLB, MLSN, MC, JX, GG, DW, DJ_JJ, DJ_SJ, KCSL, SCDWDZ, YBLB, YPSFJY, YPSFCFY,"
    " JSM, LBMC, BZXX, YPCFYF1, YPCFYF2, MRYL, LBSN, TIAOXINGMA FROM MEM_TB ";

// Empty stock counts and flags read as 0 and false, so such an item stays
// searchable; an item whose lock flag is empty counts as on the shelf. An
// item has at most one barcode row (its key), so the join keeps one row per item.
const char* const kFuWuQiChaXun =
    "SELECT COALESCE(A.LB_3MDLB, ''), A.MLSN, COALESCE(A.MC, ''), A.JX, A.GG, A.DW, A.DJ_JJ, A.DJ_SJ,"
    " COALESCE(A.KCSL, 0), A.SCDWDZ, A.YBLB,"
    " CASE WHEN A.YPSFCFY THEN 1 ELSE 0 END, CASE WHEN A.YPSFJY THEN 1 ELSE 0 END,"
    " A.JSM, B.LBMC, A.BZXX, A.YPCFYF1, A.YPCFYF2, A.MRYL, A.LBSN, T.TIAOXINGMA"
    " FROM G_3MMX A LEFT JOIN G_3MLB B ON A.LBSN = B.LBSN LEFT JOIN G_3MMX_A2 T ON T.MLSN = A.MLSN"
    " WHERE A.ISLOCKED IS NOT TRUE";

// What changes on the server when an item, its price, stock, lock or barcode changes.
const char* const kBiaoJiChaXun =
    "SELECT COUNT(*), MAX(R_LASTMODIFYTIME), SUM(KCSL), SUM(DJ_SJ),"
    " (SELECT COUNT(*) FROM G_3MMX_A2), (SELECT MAX(R_LASTMODIFYTIME) FROM G_3MMX_A2),"
    " (SELECT COUNT(*) FROM G_3MLB), (SELECT MAX(R_LASTMODIFYTIME) FROM G_3MLB) FROM G_3MMX";

// The program's one copy of the catalogue, which every panel fills its own
// from inside SQLite: the server is read once and again only when the
// catalogue changed, so a panel's first search does not wait for it.
class ZhiNengJianSuoZhuFuBen : public QObject
{
public:
    static ZhiNengJianSuoZhuFuBen* shiLi()
    {
        static QPointer<ZhiNengJianSuoZhuFuBen> one;
        if (!one && QCoreApplication::instance())
            one = new ZhiNengJianSuoZhuFuBen(QCoreApplication::instance());
        return one;
    }

    ~ZhiNengJianSuoZhuFuBen() override
    {
        m_charu.reset();
        QSqlDatabase::database(m_lianJie, false).close();
        QSqlDatabase::removeDatabase(m_lianJie);
    }

    // The URI name of the shared in-memory database holding MEM_TB.
    QString mingCheng() const { return m_mingCheng; }
    QVariantList biaoJi() const { return m_biaoJi; }
    int duQuCiShu() const { return m_duQuCiShu; }

    // Brings the copy up to the server's catalogue; false when the server
    // cannot be read (the copy is then empty).
    bool zhunBei(const QVariantList& serverMarks)
    {
        TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
        if (!dm || serverMarks.isEmpty())
            return false;
        const QString shuJuKu = dm->LianJie().connectionName() + QLatin1Char('|') + dm->LianJie().databaseName();
        if (dm != m_dm) {
            if (m_dm)
                disconnect(m_dm, nullptr, this, nullptr);
            m_dm = dm;
            connect(dm, &TFireBirdDataModule::PinMuBianGeng, this, [this] { m_biaoJi.clear(); });
        }
        if (shuJuKu == m_shuJuKu && serverMarks == m_biaoJi)
            return true;
        m_biaoJi.clear();
        m_shuJuKu = shuJuKu;
        return duQu(dm, serverMarks);
    }

private:
    explicit ZhiNengJianSuoZhuFuBen(QObject* parent)
        : QObject(parent)
        , m_mingCheng(QStringLiteral("file:clinic-3ml-%1?mode=memory&cache=shared")
                          .arg(QUuid::createUuid().toString(QUuid::Id128)))
        , m_lianJie(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_lianJie);
        db.setDatabaseName(m_mingCheng);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
        if (db.open()) {
            QSqlQuery create(db);
            if (create.exec(QLatin1String(kJianSuoChuangJian))) {
                m_charu = std::make_unique<QSqlQuery>(db);
                m_charu->prepare(QStringLiteral(
                    "INSERT INTO MEM_TB (LB_3MDLB, MLSN, MC, JX, GG, DW, DJ_JJ, DJ_SJ, KCSL, SCDWDZ, YBLB, YPSFCFY,"
                    " YPSFJY, JSM, LBMC, BZXX, YPCFYF1, YPCFYF2, MRYL, LBSN, TIAOXINGMA)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
            }
        }
    }

    bool duQu(TFireBirdDataModule* dm, const QVariantList& serverMarks)
    {
        QSqlDatabase db = QSqlDatabase::database(m_lianJie, false);
        if (!m_charu || !db.isOpen())
            return false;
        ++m_duQuCiShu;
        db.transaction();
        QSqlQuery(db).exec(QStringLiteral("DELETE FROM MEM_TB"));
        TDuQu server{QLatin1String(kFuWuQiChaXun)};
        if (!server.YunXing()) {
            db.commit();
            return false;
        }
        while (server.next()) {
            for (int i = 0; i < 21; ++i) {
                QVariant v = server.value(i);
                if (v.typeId() == QMetaType::QString)
                    v = v.toString().trimmed();
                m_charu->bindValue(i, v);
            }
            m_charu->exec();
        }
        m_charu->finish();
        db.commit();
        // A catalogue read in part is read again at the next search.
        if (server.ShiBai())
            return false;
        m_biaoJi = serverMarks;
        return true;
    }

    QString m_mingCheng;
    QString m_lianJie;
    std::unique_ptr<QSqlQuery> m_charu;
    QPointer<TFireBirdDataModule> m_dm;
    QString m_shuJuKu;
    QVariantList m_biaoJi;
    int m_duQuCiShu = 0;
};

// The server catalogue's stamp (kBiaoJiChaXun); empty when it cannot be read.
QVariantList duQuBiaoJi()
{
    TDuQu query{QLatin1String(kBiaoJiChaXun)};
    QVariantList stamp;
    if (query.YunXing() && query.next())
        for (int i = 0; i < 8; ++i)
            stamp << query.value(i);
    return stamp;
}

} // namespace

T3MLZhiNengJianSuoMianBan::T3MLZhiNengJianSuoMianBan(QLineEdit* searchBox, const bool& showPurchasePrice,
                                                     QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::T3MLZhiNengJianSuoMianBan)
    , m_souSuoKuang(searchBox)
{
    ui->setupUi(this);
    SheZhiShaiXuanLan(false, false);

    m_huanCun = new TMemTable(QLatin1String(kJianSuoChuangJian), QStringLiteral("MEM_TB"), this);
    m_huanCun->DaKai();

    m_jiChuChaXun = QLatin1String(kJianSuoChaXun);
    m_moXing = new QSqlQueryModel(this);
    m_moXing->setQuery(m_jiChuChaXun, m_huanCun->ShuJuKu());
    ui->tableView_3ML->setModel(m_moXing);

    // Unit prices, with their three decimals.
    const QString tx = QStringLiteral("%0.3f");
    QList<TBiaoGeLieShuXing> columns{
        {tr("大类别"), 60, false, TBiaoGeLieDaiLi::CiHui, {}},
        {tr("目录ID"), 85, false, 0, {}},
        {tr("名称"), 150, false, 0, {}},
        {tr("剂型"), 70, false, 0, {}},
        {tr("规格"), 95, false, 0, {}},
        {tr("单位"), 75, false, 0, {}},
        {tr("进价"), showPurchasePrice ? 70 : 0, !showPurchasePrice, showPurchasePrice ? 3 : 0,
         showPurchasePrice ? tx : QString()},
        {tr("售价"), 70, false, 3, tx},
        {tr("库存"), 55, false, 0, {}},
        {tr("产地厂家"), 110, false, 0, {}},
        {tr("医保"), 50, false, 0, {}},
        {tr("基药"), 50, false, 1, {}},
        {tr("处方药"), 50, false, 1, {}},
    };
    for (const char* name : {"JSM", "LBMC", "BZXX", "YPCFYF1", "YPCFYF2", "MRYL", "LBSN", "TIAOXINGMA"})
        columns.append({QLatin1String(name), 0, true, 0, {}});
    Glo_SheZhiBiaoGeLie(ui->tableView_3ML, columns);

    {
        const QSignalBlocker blocker(ui->checkBox_ZhiXianShiYouKuCun);
        const QVariant stored = TIniCfgDataModule::ShiLi()->DuZhengShu(JianKuCunSheZhi);
        const bool on = stored.isValid() && stored.toInt() != 0;
        ui->checkBox_ZhiXianShiYouKuCun->setChecked(on);
        sheZhiKuCunYangShi(on);
    }

    ui->tableView_3ML->setStyleSheet(QStringLiteral("selection-background-color: rgb(255, 100, 62);"));

    if (TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi()) {
        const QList<TJiLu8Lie> rows =
            dm->ChaXunDuoHangJiLu(QStringLiteral("select LBSN,LBMC from G_3MLB ORDER BY LBMC ASC"));
        int i = 0;
        for (const TJiLu8Lie& row : rows) {
            auto* box = new QCheckBox(row.Zhi[1].toString().trimmed(), ui->scrollAreaWidgetContents);
            box->setProperty("_kwz_dynamicproperty1", row.Zhi[0].toInt());
            ui->gridLayout_XiaoLeiBie->addWidget(box, i / 6, i % 6);
            ++i;
        }
        connect(dm, &TFireBirdDataModule::PinMuBianGeng, this, [this] { m_guoQi = true; });
    }

    ui->tableView_3ML->installEventFilter(this);
    ui->tableView_3ML->viewport()->installEventFilter(this);

    for (QFrame* line : {ui->line_V1, ui->line_V2, ui->line_H1, ui->line_H2})
        line->setStyleSheet(Glo_YangShi_ZiSeBeiJing);
}

T3MLZhiNengJianSuoMianBan::~T3MLZhiNengJianSuoMianBan()
{
    ui->tableView_3ML->viewport()->removeEventFilter(this);
    ui->tableView_3ML->removeEventFilter(this);
    ui->tableView_3ML->setModel(nullptr);
    delete m_moXing;
    m_moXing = nullptr;
    delete ui;
    delete m_huanCun;
}

QSqlDatabase T3MLZhiNengJianSuoMianBan::HuanCunShuJuKu() const
{
    return m_huanCun->ShuJuKu();
}

QTableView* T3MLZhiNengJianSuoMianBan::PinMuLieBiao() const
{
    return ui->tableView_3ML;
}

bool T3MLZhiNengJianSuoMianBan::ChuLiLiuLanJian(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        hide();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QCoreApplication::postEvent(ui->tableView_3ML, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return true;
    default:
        return false;
    }
}

void T3MLZhiNengJianSuoMianBan::SheZhiShaiXuanLan(const bool& showFilterBar, const bool& showCategoryFilter)
{
    m_shaiXuanLan = showFilterBar;
    m_xiaoLeiBie = showCategoryFilter;
    ui->frame_Top->setFixedHeight(showFilterBar ? m_shaiXuanLanGaoDu : 0);
    ui->frame_Top->setEnabled(showFilterBar);
    ui->frame_Bottom->setFixedHeight(showCategoryFilter ? m_xiaoLeiBieGaoDu : 0);
    ui->frame_Bottom->setEnabled(showCategoryFilter);
    const QSignalBlocker blocker(ui->checkBox_XianShiXiaoLeiBieShaiXuan);
    ui->checkBox_XianShiXiaoLeiBieShaiXuan->setChecked(showCategoryFilter);
}

QString T3MLZhiNengJianSuoMianBan::BiaoJiChaXun()
{
    return QLatin1String(kBiaoJiChaXun);
}

QVariantList T3MLZhiNengJianSuoMianBan::fuWuQiBiaoJi() const
{
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (!dm || !dm->ShiFouYiLianJie())
        return {};
    return duQuBiaoJi();
}

void T3MLZhiNengJianSuoMianBan::jiaZaiHuanCun()
{
    m_huanCun->QingKong();
    ++m_jiaZaiCiShu;
    m_yiJiaZai = true;
    m_guoQi = false;
    m_biaoJi = fuWuQiBiaoJi();
    ZhiNengJianSuoZhuFuBen* zhu = ZhiNengJianSuoZhuFuBen::shiLi();
    if (!zhu || !zhu->zhunBei(m_biaoJi)) {
        // Read again at the next search.
        m_biaoJi.clear();
        return;
    }
    QSqlQuery* copy = m_huanCun->ChaXun;
    if (m_fuJia != zhu->mingCheng()) {
        copy->prepare(QStringLiteral("ATTACH DATABASE ? AS ZHU"));
        copy->addBindValue(zhu->mingCheng());
        if (!copy->exec()) {
            m_biaoJi.clear();
            return;
        }
        m_fuJia = zhu->mingCheng();
    }
    if (!copy->exec(QStringLiteral("INSERT INTO MEM_TB SELECT * FROM ZHU.MEM_TB")))
        m_biaoJi.clear();
    copy->finish();
}

bool T3MLZhiNengJianSuoMianBan::YuJiaZai()
{
    ZhiNengJianSuoZhuFuBen* zhu = ZhiNengJianSuoZhuFuBen::shiLi();
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    if (!zhu || !dm || !dm->ShiFouYiLianJie())
        return false;
    return zhu->zhunBei(duQuBiaoJi());
}

int T3MLZhiNengJianSuoMianBan::FuWuQiDuQuCiShu()
{
    ZhiNengJianSuoZhuFuBen* zhu = ZhiNengJianSuoZhuFuBen::shiLi();
    return zhu ? zhu->duQuCiShu() : 0;
}

bool T3MLZhiNengJianSuoMianBan::xinSouSuo()
{
    // What was typed: handed over by JianSuoBingXianShi, else the host's box.
    QString typed;
    bool known = m_youDangQianWenBen;
    if (known)
        typed = m_dangQianWenBen;
    else if (m_souSuoKuang) {
        typed = m_souSuoKuang->text();
        known = true;
    }
    m_youDangQianWenBen = false;
    if (!known)
        return !isVisible();
    typed = typed.trimmed().toUpper();
    // Typing on or taking characters back refines the search; anything else
    // (a word typed over the old one, the box emptied) starts a new one.
    const QString last = m_shangCiWenBen;
    m_shangCiWenBen = typed;
    return !isVisible() || last.isEmpty() || !(typed.startsWith(last) || last.startsWith(typed));
}

void T3MLZhiNengJianSuoMianBan::JianSuo(const QString& condition, const QVariantList& values)
{
    const bool newSearch = xinSouSuo();
    if (!m_yiJiaZai || m_guoQi || m_biaoJi.isEmpty())
        jiaZaiHuanCun();
    else if (newSearch && fuWuQiBiaoJi() != m_biaoJi)
        jiaZaiHuanCun();

    QString sql = m_jiChuChaXun + QStringLiteral(" WHERE ");
    QVariantList bound;
    if (m_shaiXuanLan && ui->checkBox_ZhiXianShiYouKuCun->isChecked()) {
        sql += QStringLiteral(" ( (LB_3MDLB IN (?, ?, ?, ?) AND KCSL > 0 ) OR LB_3MDLB NOT IN (?, ?, ?, ?) ) ");
        const QVariantList stock{RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_ChengYao,
                                 RivaZedIre::KuCunLeiBie_CaoYao, RivaZedIre::KuCunLeiBie_WeiCai};
        bound << stock << stock;
    } else {
        sql += QStringLiteral(" (1>0) ");
    }
    if (m_xiaoLeiBie) {
        QStringList ids;
        for (QObject* child : ui->scrollAreaWidgetContents->children()) {
            auto* box = qobject_cast<QCheckBox*>(child);
            if (box && box->isChecked()) {
                ids << QStringLiteral("LBSN = ?");
                bound << box->property("_kwz_dynamicproperty1").toInt();
            }
        }
        if (!ids.isEmpty())
            sql += QStringLiteral(" AND ( %1 ) ").arg(ids.join(QStringLiteral(" OR ")));
    }
    if (!condition.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ( %1 ) ").arg(condition);
        bound << values;
    }

    m_zuiHouChaXun = sql;
    m_zuiHouCanShu = bound;
    QSqlQuery query(m_huanCun->ShuJuKu());
    if (query.prepare(sql)) {
        for (int i = 0; i < bound.size(); ++i)
            query.bindValue(i, bound.at(i));
        query.exec();
    }
    m_moXing->setQuery(std::move(query));
    // Purchase price, sale price and stock keep their widths unless a figure needs more.
    Glo_LieKuanRongNa(ui->tableView_3ML, {6, 7, 8});
}

void T3MLZhiNengJianSuoMianBan::XuanZhongShouHang()
{
    if (m_moXing->rowCount() > 0)
        ui->tableView_3ML->selectRow(0);
}

T3MLJianSuoTiaoJian T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(const QString& typed)
{
    const QString text = typed.trimmed().toUpper();
    if (text.isEmpty())
        return {};
    const QString pattern = Glo_BaoHanMoShi(text);
    return {QStringLiteral("MC LIKE ? ESCAPE '\\' OR JSM LIKE ? ESCAPE '\\' OR UPPER(TIAOXINGMA) = ?"),
            {pattern, pattern, text}};
}

void T3MLZhiNengJianSuoMianBan::huanGeiSouSuoKuang(const int& key)
{
    QLineEdit* box = m_souSuoKuang.data();
    if (!box)
        return;
    QCoreApplication::postEvent(ui->tableView_3ML, new QFocusEvent(QEvent::FocusOut, Qt::OtherFocusReason));
    QCoreApplication::postEvent(box, new QFocusEvent(QEvent::FocusIn, Qt::OtherFocusReason));
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
}

bool T3MLZhiNengJianSuoMianBan::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->tableView_3ML && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            hide();
            huanGeiSouSuoKuang(key);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            huanGeiSouSuoKuang(key);
            return true;
        }
    } else if (watched == ui->tableView_3ML->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The row double-clicked is the one taken, whatever was current.
        const QModelIndex at = ui->tableView_3ML->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (at.isValid())
            ui->tableView_3ML->setCurrentIndex(at);
        huanGeiSouSuoKuang(Qt::Key_Return);
        return true;
    }
    return GLO_ChuangKou_KongJian::eventFilter(watched, event);
}

void T3MLZhiNengJianSuoMianBan::sheZhiKuCunYangShi(bool checked)
{
    ui->checkBox_ZhiXianShiYouKuCun->setStyleSheet(checked ? QStringLiteral("color: rgb(255, 0, 0);") : QString());
}

void T3MLZhiNengJianSuoMianBan::on_checkBox_ZhiXianShiYouKuCun_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    sheZhiKuCunYangShi(on);
    if (!TIniCfgDataModule::ShiLi()->XieZhengShu(JianKuCunSheZhi, on ? 1 : 0))
        Glo_TiShi_SheZhiWeiBaoCun(tr("“%1”的选择只在这次有效,没有保存。").arg(ui->checkBox_ZhiXianShiYouKuCun->text()),
                                  this);
}

void T3MLZhiNengJianSuoMianBan::on_checkBox_XianShiXiaoLeiBieShaiXuan_stateChanged(int state)
{
    m_xiaoLeiBie = state == Qt::Checked;
    ui->frame_Bottom->setFixedHeight(m_xiaoLeiBie ? m_xiaoLeiBieGaoDu : 0);
    ui->frame_Bottom->setEnabled(m_xiaoLeiBie);
}

void T3MLZhiNengJianSuoMianBan::on_pushButton_QuXiaoXiaoLeiBie_clicked()
{
    for (QObject* child : ui->scrollAreaWidgetContents->children()) {
        auto* box = qobject_cast<QCheckBox*>(child);
        if (box && box->isChecked()) {
            const QSignalBlocker blocker(box);
            box->setChecked(false);
        }
    }
}

namespace {

// A panel floated by FuDongYu (a host may place the panel itself).
const char* const FuDongShuXing = "_clinic_fudong";

// Two pixels under the host's search box, as large as the panel asks where
// the host has the room: a panel reaching past the window's edge is cut by
// it, so it moves left and keeps inside the window.
void mianBanFangZhi(T3MLZhiNengJianSuoMianBan* panel, QLineEdit* searchBox)
{
    QWidget* host = panel->parentWidget();
    if (!host || !searchBox)
        return;
    const int margin = 4;
    const QPoint corner = host->mapFromGlobal(Glo_TanChuWeiZhi(searchBox)) + QPoint(0, 2);
    const int width = qMax(0, qMin(panel->TanChuKuanDu, host->width() - 2 * margin));
    const int height = qMax(0, qMin(panel->TanChuGaoDu, host->height() - margin - corner.y()));
    const int x = qMax(margin, qMin(corner.x(), host->width() - margin - width));
    panel->setGeometry(x, corner.y(), width, height);
}

} // namespace

T3MLZhiNengJianSuoMianBan* T3MLZhiNengJianSuoMianBan::FuDongYu(QLineEdit* searchBox, QWidget* host,
                                                                const bool& showPurchasePrice,
                                                                const bool& showFilterBar,
                                                                const bool& showCategoryFilter)
{
    auto* panel = new T3MLZhiNengJianSuoMianBan(searchBox, showPurchasePrice, host);
    mianBanFangZhi(panel, searchBox);
    panel->setProperty(FuDongShuXing, true);
    panel->hide();
    panel->SheZhiShaiXuanLan(showFilterBar, showCategoryFilter);
    return panel;
}

void T3MLZhiNengJianSuoMianBan::JianSuoBingXianShi(const T3MLJianSuoTiaoJian& condition, const QString& typed)
{
    m_dangQianWenBen = typed;
    m_youDangQianWenBen = true;
    JianSuo(condition);
    if (typed.isEmpty()) {
        hide();
    } else {
        // The window may have grown or shrunk since: placed again in it.
        if (property(FuDongShuXing).toBool())
            mianBanFangZhi(this, m_souSuoKuang.data());
        show();
        raise();
        XuanZhongShouHang();
    }
}
