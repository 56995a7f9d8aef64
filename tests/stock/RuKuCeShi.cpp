#include "RuKuCeShi.h"

#include "support/Fixtures.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TShuRu.h"

#include <QAbstractItemView>
#include <QDateEdit>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace rukuceshi {

namespace {

bool ceShiZhiXing(const QString& sql, const QVariantMap& values)
{
    QSqlQuery q(dm()->LianJie());
    if (!q.prepare(sql)) {
        qWarning("fixture: %s", qPrintable(q.lastError().text()));
        return false;
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q.bindValue(it.key(), it.value());
    if (!q.exec()) {
        qWarning("fixture: %s", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

} // namespace

bool addStockItem(int mlsn, const QString& name, const QString& category, const QString& jsm, int alarm, bool locked)
{
    return clinictest::addItem(mlsn, category, name)
           && ceShiZhiXing(QStringLiteral("UPDATE G_3MMX SET JSM = :JSM, YPSLBJ = :ALARM, ISLOCKED = :LOCKED, SCDWDZ = "
                                 "'华北制药', JX = '胶囊', PZWH = 'H1301', YPSFCFY = FALSE WHERE MLSN = :MLSN"),
                  {{QStringLiteral(":JSM"), jsm},
                   {QStringLiteral(":ALARM"), alarm},
                   {QStringLiteral(":LOCKED"), locked},
                   {QStringLiteral(":MLSN"), mlsn}});
}

bool addSupplier(int sn, const QString& name)
{
    return ceShiZhiXing(QStringLiteral("INSERT INTO G_GONGHUOSHANG (GONGHUOSHANGSN, MINGCHENG, ISLOCKED, SHIFOUXITONGGUANLI) "
                              "VALUES (:SN, :MC, FALSE, FALSE)"),
               {{QStringLiteral(":SN"), sn}, {QStringLiteral(":MC"), name}});
}

int issueThroughModule(const TDengLuHuiHua& login, int batch, int mlsn, int quantity, const QString& category,
                       TFireBirdDataModule* module)
{
    TChuKuMingXi out;
    out.MLSN = mlsn;
    out.SL = quantity;
    out.LB_3MDLB = category;
    TChuKuMingXiBiao map{{batch, out}};
    if (!(module ? module : dm())
             ->ZhiDingPiCiChuKu(true, login, map, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, QVariant(), QVariant(),
                                QVariant(), QVariant(), QVariant(), true)
        || map.isEmpty())
        return -1;
    return map.cbegin()->CHUKUDANJUHAO;
}

bool issueFrom(int batch, int quantity, const QDateTime& at, int documentSN)
{
    return ceShiZhiXing(QStringLiteral("INSERT INTO G_KC_C1 (CHUKUDANJUHAO, CAOZUOYUANSN, HUAJIASHIJIAN, CHUKUDANLEIXING, "
                              "SHOUFEIDANJUHAO) VALUES (:D, 1, :T, '调拨出库', -1)"),
               {{QStringLiteral(":D"), documentSN}, {QStringLiteral(":T"), at}})
           && ceShiZhiXing(QStringLiteral("INSERT INTO G_KC_C2 (CHUKUDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, SJ, JJ, "
                                 "RUKU_MINGXIJILUSN) SELECT :D, :D2, MLSN, MC, GG, DW, :SL, SJ, JJ, MINGXIJILUSN "
                                 "FROM G_KC_R2 WHERE MINGXIJILUSN = :B"),
                  {{QStringLiteral(":D"), documentSN},
                   {QStringLiteral(":D2"), documentSN},
                   {QStringLiteral(":SL"), quantity},
                   {QStringLiteral(":B"), batch}})
           && ceShiZhiXing(QStringLiteral("UPDATE G_KC_R2 SET SHENGYUSHULIANG = SHENGYUSHULIANG - :SL WHERE MINGXIJILUSN = :B"),
                  {{QStringLiteral(":SL"), quantity}, {QStringLiteral(":B"), batch}})
           && ceShiZhiXing(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL - :SL WHERE MLSN = (SELECT MLSN FROM G_KC_R2 WHERE "
                                 "MINGXIJILUSN = :B)"),
                  {{QStringLiteral(":SL"), quantity}, {QStringLiteral(":B"), batch}});
}

bool addGoodsIn(const RuKuDan& doc)
{
    if (!ceShiZhiXing(QStringLiteral("INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, "
                            "RUKUDANLEIXING, DENGJISHIJIAN, R_LASTMODIFYTIME) VALUES (:D, :U, :T, :G, :TYPE, :REG, :REG2)"),
             {{QStringLiteral(":D"), doc.sn},
              {QStringLiteral(":U"), doc.operatorSN},
              {QStringLiteral(":T"), doc.receivedAt},
              {QStringLiteral(":G"), doc.supplier},
              {QStringLiteral(":TYPE"), doc.type},
              {QStringLiteral(":REG"), doc.registeredAt.isValid() ? doc.registeredAt : doc.receivedAt},
              {QStringLiteral(":REG2"), doc.registeredAt.isValid() ? doc.registeredAt : doc.receivedAt}}))
        return false;
    for (const PiCi& line : doc.lines) {
        if (!ceShiZhiXing(QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                                "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI) SELECT :B, :D, MLSN, "
                                "COALESCE(:MC, MC), GG, DW, :Q, :Q2, :JJ, DJ_SJ, :PH, :SC, :YX FROM G_3MMX WHERE MLSN = :M"),
                 {{QStringLiteral(":B"), line.sn},
                  {QStringLiteral(":D"), doc.sn},
                  {QStringLiteral(":MC"), line.name.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : line.name},
                  {QStringLiteral(":Q"), line.received},
                  {QStringLiteral(":Q2"), line.received},
                  {QStringLiteral(":JJ"), line.cost},
                  {QStringLiteral(":PH"), line.batchNo},
                  {QStringLiteral(":SC"), line.made},
                  {QStringLiteral(":YX"), line.expiry},
                  {QStringLiteral(":M"), line.mlsn}})
            || !ceShiZhiXing(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL + :Q WHERE MLSN = :M"),
                    {{QStringLiteral(":Q"), line.received}, {QStringLiteral(":M"), line.mlsn}}))
            return false;
        if (line.issued > 0 && !issueFrom(line.sn, line.issued, doc.receivedAt.addSecs(3600), 600000 + line.sn))
            return false;
    }
    return true;
}

ShuRuDaAn::ShuRuDaAn(QList<QVariant> answers)
    : m_answers(std::move(answers))
{
    auto next = [this] { return m_answers.isEmpty() ? QVariant() : m_answers.takeFirst(); };
    m_input = new shelltest::JianShi<QInputDialog>([this, next](QInputDialog* d) {
        prompts << d->labelText();
        const QVariant a = next();
        if (!a.isValid()) {
            d->reject();
            return;
        }
        if (d->inputMode() == QInputDialog::IntInput)
            d->setIntValue(a.toInt());
        else if (d->inputMode() == QInputDialog::DoubleInput)
            d->setDoubleValue(a.toDouble());
        else
            d->setTextValue(a.toString());
        d->accept();
    });
    m_date = new shelltest::JianShi<QDialog>([this, next](QDialog* d) {
        auto* date = qobject_cast<TGloInputDlg*>(d);
        if (!date)
            return;
        const QVariant a = next();
        if (!a.isValid()) {
            d->reject();
            return;
        }
        d->findChild<QDateEdit*>(QStringLiteral("dateEdit_RiQi"))->setDate(a.toDate());
        date->accept();
    });
}

ShuRuDaAn::~ShuRuDaAn()
{
    delete m_input;
    delete m_date;
}

int ShuRuDaAn::count() const
{
    return m_input->count() + m_date->count();
}

QStringList column(QAbstractItemView* view, const QString& field)
{
    QStringList values;
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    for (int r = 0; model && r < model->rowCount(); ++r)
        values << model->record(r).value(field).toString();
    return values;
}

} // namespace rukuceshi
