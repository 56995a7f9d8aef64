#include "TTiaoMaSaoMiao.h"
#include "ui_TTiaoMaSaoMiao.h"
#include "ui_TTiaoMaSaoMiao_ChongMaXuanZe.h"

#include "Glo_XiaoXi.h"
#include "JinE.h"
#include "MuLuXuanZeGongYong.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TLieWeiZhi.h"
#include "TMemTable.h"

#include <QKeyEvent>
#include <QPointer>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const char* const kChuangJian =
    "CREATE TABLE MEM_TB ("
    " LB_3MDLB varchar (50) not null,"
    " MLSN INTEGER not null,"
    " MC varchar (100) not null,"
    " GG varchar (50),"
    " DW varchar (50),"
    " SL INTEGER,"
    " LBMC varchar(50),"
    " XJ decimal (9, 2),"
    " DJ_SJ_K1 decimal (9, 3),"
    " DJ_SJ_K2 decimal (9, 3),"
    " YPSFJY boolean,"
    " YBLB boolean,"
    " DJ_JJ decimal (9, 3),"
    " SHIFOUTEJIA boolean)";

// The unlocked items that carry a barcode (an item carries at most one).
const char* const kTiaoMaChaXun =
    "SELECT B.LBMC, A.MLSN, A.MC, A.JX, A.GG, A.DW, A.DJ_JJ, A.DJ_SJ, A.YBLB, A.JSM, A.LB_3MDLB, A.SCDWDZ,"
    " A.YPSFCFY, A.YPSFJY, A.KCSL, P.SHULIANG AS SAOMIAOSHULIANG, P.TIAOXINGMA"
    " FROM G_3MMX_A2 P LEFT JOIN G_3MMX A ON P.MLSN=A.MLSN LEFT JOIN G_3MLB B ON A.LBSN= B.LBSN"
    " WHERE ( A.MLSN IS NOT NULL AND A.ISLOCKED IS NOT TRUE ) AND P.TIAOXINGMA = :SQLTIAOXINGMA ";

const char* const kXuanZeChaXun =
    "SELECT P.TIAOXINGMA, A.LB_3MDLB, A.MLSN, A.MC, A.GG, A.DW, A.JX, P.SHULIANG AS SAOMIAOSHULIANG, B.LBMC"
    " FROM G_3MMX_A2 P LEFT JOIN G_3MMX A ON P.MLSN=A.MLSN LEFT JOIN G_3MLB B ON A.LBSN= B.LBSN"
    " WHERE ( A.MLSN IS NOT NULL AND A.ISLOCKED IS NOT TRUE ) AND P.TIAOXINGMA = :SQLTIAOXINGMA";

// A line's own amount, quantity x price rounded to the cent, until ShuaXin
// gives it its share of the list's total.
double tmXiaoJi(qint64 sl, double price)
{
    return jine::yuan(jine::haoFen(sl * jine::hao(price)));
}

// NOT NULL text columns of the lines take an empty text for a missing one.
QString wenBen(const QString& text)
{
    return text.isNull() ? QLatin1String("") : text;
}

} // namespace

TTiaoMaSaoMiao::TTiaoMaSaoMiao(TDengLuHuiHua* dengLuHuiHua, QList<TSaoMiaoPinMu>* lieBiao, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TTiaoMaSaoMiao)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_LieBiao(lieBiao)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());

    m_MEM_TB = new TMemTable(QLatin1String(kChuangJian), QStringLiteral("MEM_TB"), this);
    m_MEM_TB->DaKai();
    // In the order the lines were added, which the charge keeps.
    m_ShiTuChaXun = QStringLiteral("SELECT YPSFJY, YBLB, LB_3MDLB, MLSN, MC, GG, DW, SL, DJ_SJ_K2, XJ, LBMC,"
                                   " DJ_SJ_K1, DJ_JJ, SHIFOUTEJIA FROM MEM_TB ORDER BY rowid");
    m_MoXing = new TJinCouMoXing(this);

    if (m_LieBiao) {
        for (const TSaoMiaoPinMu& pinMu : std::as_const(*m_LieBiao))
            TianJiaPinMu(pinMu);
    }
    ShuaXin();
    ui->lineEdit_JianSuo->setFocus();
    ui->lineEdit_JianSuo->installEventFilter(this);
}

TTiaoMaSaoMiao::~TTiaoMaSaoMiao()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    ui->tableView_SaoMaJieGuo->setModel(nullptr);
    delete m_MoXing;
    m_MoXing = nullptr;
    delete ui;
}

void TTiaoMaSaoMiao::TianJiaPinMu(const TSaoMiaoPinMu& pinMu)
{
    QSqlQuery query(m_MEM_TB->ShuJuKu());
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM MEM_TB WHERE MLSN = ?"));
    query.addBindValue(pinMu.MLSN);
    const int count = query.exec() && query.next() ? query.value(0).toInt() : 0;
    query.finish();
    if (count == 1) {
        // The line keeps its own prices and names; only the quantity grows.
        query.prepare(QStringLiteral("SELECT SL, DJ_SJ_K2 FROM MEM_TB WHERE MLSN = ?"));
        query.addBindValue(pinMu.MLSN);
        if (!query.exec() || !query.next())
            return;
        const qint64 sl = query.value(0).toLongLong() + pinMu.SL;
        const double price = query.value(1).toDouble();
        query.finish();
        query.prepare(QStringLiteral("UPDATE MEM_TB SET SL = ?, XJ = ? WHERE MLSN = ?"));
        query.addBindValue(sl);
        query.addBindValue(tmXiaoJi(sl, price));
        query.addBindValue(pinMu.MLSN);
        query.exec();
        return;
    }
    query.prepare(QStringLiteral(
        "INSERT INTO MEM_TB (LB_3MDLB, MLSN, MC, GG, DW, SL, LBMC, XJ, DJ_SJ_K1, DJ_SJ_K2, YPSFJY, YBLB, DJ_JJ,"
        " SHIFOUTEJIA) VALUES (:LB_3MDLB, :MLSN, :MC, :GG, :DW, :SL, :LBMC, :XJ, :DJ_SJ_K1, :DJ_SJ_K2, :YPSFJY,"
        " :YBLB, :DJ_JJ, :SHIFOUTEJIA)"));
    query.bindValue(QStringLiteral(":LB_3MDLB"), wenBen(pinMu.LB_3MDLB));
    query.bindValue(QStringLiteral(":MLSN"), pinMu.MLSN);
    query.bindValue(QStringLiteral(":MC"), wenBen(pinMu.MC));
    query.bindValue(QStringLiteral(":GG"), pinMu.GG);
    query.bindValue(QStringLiteral(":DW"), pinMu.DW);
    query.bindValue(QStringLiteral(":SL"), pinMu.SL);
    query.bindValue(QStringLiteral(":LBMC"), pinMu.LBMC);
    query.bindValue(QStringLiteral(":XJ"), tmXiaoJi(pinMu.SL, pinMu.DJ_SJ_K2));
    query.bindValue(QStringLiteral(":DJ_SJ_K1"), pinMu.DJ_SJ_K1);
    query.bindValue(QStringLiteral(":DJ_SJ_K2"), pinMu.DJ_SJ_K2);
    query.bindValue(QStringLiteral(":YPSFJY"), pinMu.YPSFJY);
    query.bindValue(QStringLiteral(":YBLB"), pinMu.YBLB);
    query.bindValue(QStringLiteral(":DJ_JJ"), pinMu.DJ_JJ);
    query.bindValue(QStringLiteral(":SHIFOUTEJIA"), pinMu.SHIFOUTEJIA);
    query.exec();
}

void TTiaoMaSaoMiao::ShuaXin()
{
    const QList<TJiLu8Lie> totals =
        m_MEM_TB->QuanBuHang(QStringLiteral("SELECT COUNT(*) AS PinMuShuLiang, SUM(SL) AS ZongYongLiang,"
                                            " SUM(XJ) AS ZongJinE FROM MEM_TB"));
    if (!totals.isEmpty()) {
        const TJiLu8Lie& row = totals.first();
        ui->lineEdit_YiSaoMiaoPinMuShuLiang->setText(QString::number(row.Zhi[0].toInt()));
        ui->lineEdit_ZongYongLiang->setText(QString::number(row.Zhi[1].toLongLong()));
        // The lines' amounts added up exactly and rounded once, as the charge
        // does; each line shows its share of that total in line order, as the
        // desk and the receipt will, so the lines add up to it.
        QList<qint64> hang;
        QList<qint64> hao;
        QSqlQuery lines(m_MEM_TB->ShuJuKu());
        lines.setForwardOnly(true);
        if (lines.exec(QStringLiteral("SELECT rowid, SL, DJ_SJ_K2 FROM MEM_TB ORDER BY rowid"))) {
            while (lines.next()) {
                hang << lines.value(0).toLongLong();
                hao << lines.value(1).toLongLong() * jine::hao(lines.value(2).toDouble());
            }
        }
        lines.finish();
        const QList<qint64> fen = jine::hangFen(hao);
        qint64 zongFen = 0;
        QSqlQuery share(m_MEM_TB->ShuJuKu());
        share.prepare(QStringLiteral("UPDATE MEM_TB SET XJ = ? WHERE rowid = ?"));
        for (qsizetype i = 0; i < hang.size(); ++i) {
            share.addBindValue(jine::yuan(fen.at(i)));
            share.addBindValue(hang.at(i));
            share.exec();
            zongFen += fen.at(i);
        }
        share.finish();
        ui->lineEdit_ZongJinE->setText(jine::wenBen(zongFen));
    } else {
        ui->lineEdit_YiSaoMiaoPinMuShuLiang->setText(QStringLiteral("0"));
        ui->lineEdit_ZongYongLiang->setText(QStringLiteral("0"));
        ui->lineEdit_ZongJinE->setText(QStringLiteral("0.00"));
    }

    m_MEM_TB->DuRuMoXing(m_MoXing, m_ShiTuChaXun);
    ui->tableView_SaoMaJieGuo->setModel(m_MoXing);
    const QString liangWei = QStringLiteral("%0.2f");
    Glo_SheZhiBiaoGeLie(ui->tableView_SaoMaJieGuo,
                        {Glo_BiaoGeLie(tr("基药"), 1, {}),
                         Glo_BiaoGeLie(tr("医保")),
                         Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui),
                         Glo_BiaoGeLie(tr("目录ID")),
                         Glo_BiaoGeLie(tr("项目名称")),
                         Glo_BiaoGeLie(tr("规格")),
                         Glo_BiaoGeLie(tr("单位")),
                         Glo_BiaoGeLie(tr("数量")),
                         Glo_BiaoGeLie(tr("执行价"), 3, QStringLiteral("%0.3f")),
                         Glo_BiaoGeLie(tr("小计"), 3, liangWei),
                         Glo_BiaoGeLie(QStringLiteral("LBMC"), 0, {}, true),
                         Glo_BiaoGeLie(QStringLiteral("DJ_SJ_K1"), 0, {}, true),
                         Glo_BiaoGeLie(QStringLiteral("DJ_JJ"), 0, {}, true),
                         Glo_BiaoGeLie(QStringLiteral("SHIFOUTEJIA"), 0, {}, true)});
    ui->tableView_SaoMaJieGuo->resizeColumnsToContents();
}

void TTiaoMaSaoMiao::buCunZai(const QString& tiaoMa)
{
    ui->plainTextEdit_DangQianXiangMuMingCheng->setPlainText(
        tr("条码 %1 不存在,需要先配置品目对应的条码才能扫描!").arg(tiaoMa));
    qingKongSaoMiao();
}

void TTiaoMaSaoMiao::qingKongSaoMiao()
{
    ui->lineEdit_JianSuo->clear();
    ui->lineEdit_JianSuo->setFocus();
}

bool TTiaoMaSaoMiao::ChuLiTiaoMa(const QString& tiaoMa)
{
    if (tiaoMa.size() < 2) {
        buCunZai(tiaoMa);
        return false;
    }
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    TDuQu query{QLatin1String(kTiaoMaChaXun)};
    QList<QSqlRecord> rows;
    QList<int> items;
    if (query.YunXing({{QStringLiteral(":SQLTIAOXINGMA"), tiaoMa}})) {
        const TLieWeiZhi lie(query.ChaXun());
        while (query.next()) {
            rows << lie.record();
            const int mlsn = lie.value(QStringLiteral("MLSN")).toInt();
            if (!items.contains(mlsn))
                items << mlsn;
        }
    }
    query.finish();
    if (query.ShiBai()) {
        // A failed read is not "no such barcode".
        Glo_TiShi_ShangCiShiBai(tr("读取条码 %1 的品目失败。").arg(tiaoMa), this);
        qingKongSaoMiao();
        return false;
    }
    if (rows.isEmpty()) {
        buCunZai(tiaoMa);
        return false;
    }

    QSqlRecord row = rows.first();
    if (items.size() > 1) {
        int chosen = -1;
        QPointer<TTiaoMaSaoMiao_ChongMaXuanZe> chooser = new TTiaoMaSaoMiao_ChongMaXuanZe(tiaoMa, &chosen, this);
        const int result = chooser->exec();
        delete chooser;
        const int at = items.indexOf(chosen);
        if (result != QDialog::Accepted || at < 0) {
            qingKongSaoMiao();
            return false;
        }
        row = rows.at(at);
    }

    const int mlsn = row.value(QStringLiteral("MLSN")).toInt();
    double teJia = -1.0;
    try {
        teJia = dm->HuoQuTeJia(mlsn);
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(tr("读取条码 %1 的品目失败。").arg(tiaoMa), error, this);
        qingKongSaoMiao();
        return false;
    }
    TSaoMiaoPinMu pinMu;
    pinMu.SL = row.value(QStringLiteral("SAOMIAOSHULIANG")).toInt();
    pinMu.MLSN = mlsn;
    pinMu.MC = row.value(QStringLiteral("MC")).toString();
    pinMu.GG = row.value(QStringLiteral("GG")).toString();
    pinMu.DW = row.value(QStringLiteral("DW")).toString();
    pinMu.LB_3MDLB = row.value(QStringLiteral("LB_3MDLB")).toString();
    pinMu.LBMC = row.value(QStringLiteral("LBMC")).toString();
    pinMu.YPSFJY = row.value(QStringLiteral("YPSFJY")).toBool();
    pinMu.YBLB = row.value(QStringLiteral("YBLB")).toString();
    pinMu.DJ_JJ = row.value(QStringLiteral("DJ_JJ")).toDouble();
    pinMu.DJ_SJ_K1 = row.value(QStringLiteral("DJ_SJ")).toDouble();
    pinMu.SHIFOUTEJIA = teJia > 0.0;
    pinMu.DJ_SJ_K2 = pinMu.SHIFOUTEJIA ? teJia : pinMu.DJ_SJ_K1;
    TianJiaPinMu(pinMu);

    ui->plainTextEdit_DangQianXiangMuMingCheng->setPlainText(pinMu.MC);
    ShuaXin();
    qingKongSaoMiao();
    return true;
}

bool TTiaoMaSaoMiao::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChuLiTiaoMa(ui->lineEdit_JianSuo->text().trimmed());
            return true;
        }
    }
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TTiaoMaSaoMiao::on_pushButton_TiChu_clicked()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_SaoMaJieGuo);
    if (row.isEmpty())
        return;
    const int sl = row.value(QStringLiteral("SL")).toInt();
    const QString question =
        tr("确认剔除该扫描项目吗\n名称: %1\n规格: %2\n单位: %3\n数量: %4\n小计: %5 元")
            .arg(row.value(QStringLiteral("MC")).toString(), row.value(QStringLiteral("GG")).toString(),
                 row.value(QStringLiteral("DW")).toString(), QString::number(sl),
                 jine::xianShi(row.value(QStringLiteral("XJ")), 2));
    if (!Glo_TiShi_XunWen(question, this))
        return;
    QSqlQuery query(m_MEM_TB->ShuJuKu());
    query.prepare(QStringLiteral("DELETE FROM MEM_TB WHERE MLSN = ?"));
    query.addBindValue(row.value(QStringLiteral("MLSN")).toInt());
    query.exec();
    query.finish();
    ShuaXin();
    qingKongSaoMiao();
}

void TTiaoMaSaoMiao::accept()
{
    if (m_LieBiao) {
        m_LieBiao->clear();
        if (m_MEM_TB->JiLuShu() > 0) {
            QSqlQuery query(m_MEM_TB->ShuJuKu());
            if (query.exec(m_ShiTuChaXun)) {
                while (query.next()) {
                    TSaoMiaoPinMu pinMu;
                    pinMu.SL = query.value(QStringLiteral("SL")).toInt();
                    pinMu.LB_3MDLB = query.value(QStringLiteral("LB_3MDLB")).toString();
                    pinMu.MLSN = query.value(QStringLiteral("MLSN")).toInt();
                    pinMu.MC = query.value(QStringLiteral("MC")).toString();
                    pinMu.GG = query.value(QStringLiteral("GG")).toString();
                    pinMu.DW = query.value(QStringLiteral("DW")).toString();
                    pinMu.DJ_JJ = query.value(QStringLiteral("DJ_JJ")).toDouble();
                    pinMu.DJ_SJ_K1 = query.value(QStringLiteral("DJ_SJ_K1")).toDouble();
                    pinMu.DJ_SJ_K2 = query.value(QStringLiteral("DJ_SJ_K2")).toDouble();
                    pinMu.SHIFOUTEJIA = query.value(QStringLiteral("SHIFOUTEJIA")).toBool();
                    pinMu.LBMC = query.value(QStringLiteral("LBMC")).toString();
                    pinMu.YPSFJY = query.value(QStringLiteral("YPSFJY")).toBool();
                    pinMu.YBLB = query.value(QStringLiteral("YBLB")).toString();
                    m_LieBiao->append(pinMu);
                }
            }
        }
    }
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TTiaoMaSaoMiao::on_pushButton_QueRen_clicked()
{
    accept();
}

void TTiaoMaSaoMiao::on_pushButton_QuXiao_clicked()
{
    reject();
}

// ---- duplicate-barcode chooser ----

TTiaoMaSaoMiao_ChongMaXuanZe::TTiaoMaSaoMiao_ChongMaXuanZe(const QString& tiaoMa, int* xuanZe, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TTiaoMaSaoMiao_ChongMaXuanZe)
    , m_XuanZe(xuanZe)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, windowTitle());
    m_MoXing = new TJinCouMoXing(this);
    QString sql = QLatin1String(kXuanZeChaXun);
    sql.replace(QStringLiteral(":SQLTIAOXINGMA"), QStringLiteral("?"));
    MuLu_ZhuangZai(m_MoXing, sql, {tiaoMa});
    ui->tableView_LieBiao->setModel(m_MoXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_LieBiao,
                        {Glo_BiaoGeLie(tr("条形码")), Glo_BiaoGeLie(tr("大类别"), TBiaoGeLieDaiLi::CiHui), Glo_BiaoGeLie(tr("目录ID")), Glo_BiaoGeLie(tr("项目名称")), Glo_BiaoGeLie(tr("规格")),
                         Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("剂型")), Glo_BiaoGeLie(tr("扫码数量")), Glo_BiaoGeLie(QStringLiteral("LBMC"), 0, {}, true)});
    ui->tableView_LieBiao->resizeColumnsToContents();
    ui->tableView_LieBiao->setFocus();
}

TTiaoMaSaoMiao_ChongMaXuanZe::~TTiaoMaSaoMiao_ChongMaXuanZe()
{
    delete ui;
}

void TTiaoMaSaoMiao_ChongMaXuanZe::accept()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_LieBiao);
    if (row.isEmpty())
        return;
    if (m_XuanZe)
        *m_XuanZe = row.value(QStringLiteral("MLSN")).toInt();
    GLO_ChuangKou_DuiHuaKuang::accept();
}

void TTiaoMaSaoMiao_ChongMaXuanZe::on_pushButton_QueDing_clicked()
{
    accept();
}

void TTiaoMaSaoMiao_ChongMaXuanZe::on_tableView_LieBiao_doubleClicked(const QModelIndex&)
{
    accept();
}

void TTiaoMaSaoMiao_ChongMaXuanZe::on_pushButton_TuiChu_clicked()
{
    reject();
}
