#include "support/Fixtures.h"

#include "support/FirebirdServer.h"
#include "support/TestDatabase.h"

#include "support/Invariants.h"
#include "support/ModuleDatabase.h"

#include "JinE.h"
#include "RivaZedIre.h"
#include "TChuKuMingXi.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TShouFeiDanJiLu.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <openssl/evp.h>

#include <future>

namespace clinictest {

namespace {

bool isStock(const QString& category)
{
    return category == RivaZedIre::KuCunLeiBie_XiYao || category == RivaZedIre::KuCunLeiBie_CaoYao
           || category == RivaZedIre::KuCunLeiBie_ChengYao || category == RivaZedIre::KuCunLeiBie_WeiCai;
}

} // namespace

bool exec(const QString& sql)
{
    QSqlQuery q(dm()->LianJie());
    if (q.exec(sql))
        return true;
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return false;
}

QVariant scalar(const QString& sql)
{
    QSqlQuery q(dm()->LianJie());
    q.setForwardOnly(true);
    if (!q.exec(sql) || !q.next())
        return QVariant();
    return q.value(0);
}

ReadTogether::ReadTogether()
    : m_own(dm()->LianJie().transaction())
{
}

ReadTogether::~ReadTogether()
{
    if (m_own)
        dm()->LianJie().commit();
}

QStringList afterCase(const QStringList& planted)
{
    if (!dm()->XieRu(true, [] {}))
        return {QStringLiteral("a transaction was left open")};
    QStringList broken = invariantViolations();
    for (const QString& known : planted)
        broken.removeAll(known);
    return broken;
}

bool addItem(int mlsn, const QString& category, const QString& name, const QString& unit, double salePrice,
             double purchasePrice)
{
    QSqlQuery q(dm()->LianJie());
    q.prepare(QStringLiteral("INSERT INTO G_3MMX (MLSN, LB_3MDLB, MC, GG, DW, DJ_JJ, DJ_SJ, KCSL, YPSFJY, YBLB) "
                             "VALUES (:MLSN, :LB, :MC, '0.25g*24', :DW, :JJ, :SJ, 0, FALSE, '甲')"));
    q.bindValue(QStringLiteral(":MLSN"), mlsn);
    q.bindValue(QStringLiteral(":LB"), category);
    q.bindValue(QStringLiteral(":MC"), name);
    q.bindValue(QStringLiteral(":DW"), unit);
    q.bindValue(QStringLiteral(":JJ"), purchasePrice);
    q.bindValue(QStringLiteral(":SJ"), salePrice);
    return q.exec() || (qWarning("addItem: %s", qPrintable(q.lastError().text())), false);
}

bool addBatch(int document, int batch, int mlsn, int quantity, const QDate& expiry, double purchasePrice)
{
    QSqlQuery q(dm()->LianJie());
    q.prepare(QStringLiteral("UPDATE OR INSERT INTO G_KC_R1 (RUKUDANJUHAO, CAOZUOYUANSN, RUKUSHIJIAN, GONGHUOSHANGSN, "
                             "RUKUDANLEIXING, DENGJISHIJIAN) VALUES (:D, 1, '2024-01-02 09:00:00', 510100001, "
                             "'普通进货入库', '2024-01-02 09:00:00') MATCHING (RUKUDANJUHAO)"));
    q.bindValue(QStringLiteral(":D"), document);
    if (!q.exec())
        return false;
    q.prepare(QStringLiteral("INSERT INTO G_KC_R2 (MINGXIJILUSN, RUKUDANJUHAO, MLSN, MC, GG, DW, RUKUSHULIANG, "
                             "SHENGYUSHULIANG, JJ, SJ, CHANPINPIHAO, SHENGCHANRIQI, YOUXIAORIQI) SELECT :B, :D, MLSN, "
                             "MC, GG, DW, :Q1, :Q2, :JJ, DJ_SJ, 'P' || :B2, '2023-12-01', :E FROM G_3MMX WHERE MLSN = :M"));
    q.bindValue(QStringLiteral(":B"), batch);
    q.bindValue(QStringLiteral(":D"), document);
    q.bindValue(QStringLiteral(":Q1"), quantity);
    q.bindValue(QStringLiteral(":Q2"), quantity);
    q.bindValue(QStringLiteral(":JJ"), purchasePrice);
    q.bindValue(QStringLiteral(":B2"), QString::number(batch));
    q.bindValue(QStringLiteral(":E"), expiry.isValid() ? QVariant(expiry) : QVariant(QMetaType::fromType<QDate>()));
    q.bindValue(QStringLiteral(":M"), mlsn);
    if (!q.exec() || q.numRowsAffected() != 1)
        return false;
    return exec(QStringLiteral("UPDATE G_3MMX SET KCSL = KCSL + %1 WHERE MLSN = %2").arg(quantity).arg(mlsn));
}

TBingRenDangAn patientRecord(int patient, const QString& name, const QString& sex)
{
    TBingRenDangAn record;
    record.AAC001 = patient;
    record.AAC003 = name;
    record.XB = sex;
    return record;
}

bool connectToServer(const FirebirdServer& server, const QString& databasePath, QString* error)
{
    return dm()->LianJieShuJuKu(true, databasePath, FirebirdServer::host(), server.port(), FirebirdServer::user(),
                                server.password(), TFireBirdDataModule::MoRenLianJieXuanXiang, error);
}

bool addPatient(int patient, const QString& name)
{
    QSqlQuery q(dm()->LianJie());
    q.prepare(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC003, XB, CREATEDATE, ISLOCKED) VALUES (:P, :N, '男', "
                             "'2024-01-01 08:00:00', FALSE)"));
    q.bindValue(QStringLiteral(":P"), patient);
    q.bindValue(QStringLiteral(":N"), name);
    return q.exec();
}

const QString LongPatientName = QStringLiteral("阿卜杜热合曼·买买提明");
const QString LongItemName = QStringLiteral("注射用头孢哌酮钠舒巴坦钠");
const QString LongPackaging = QStringLiteral("1.5g(1:1)*10瓶/盒");
const QString LongProducer = QStringLiteral("华北制药集团有限责任公司");
const QString LongDoctorName = QStringLiteral("欧阳慕容明远");
const QString LongDepartmentName = QStringLiteral("中西医结合疼痛康复科");

bool addLongItem(int mlsn, const QString& category)
{
    if (!addItem(mlsn, category, LongItemName, QStringLiteral("支"), 99999.999, 88888.888))
        return false;
    QSqlQuery q(dm()->LianJie());
    q.prepare(QStringLiteral("UPDATE G_3MMX SET GG = :GG, SCDWDZ = :SC, JX = '冻干粉针剂', PZWH = '国药准字H20023817', "
                             "JSM = 'ZSYTBHTNSBTN' WHERE MLSN = :MLSN"));
    q.bindValue(QStringLiteral(":GG"), LongPackaging);
    q.bindValue(QStringLiteral(":SC"), LongProducer);
    q.bindValue(QStringLiteral(":MLSN"), mlsn);
    return q.exec() || (qWarning("addLongItem: %s", qPrintable(q.lastError().text())), false);
}

bool addLongDoctor(int user, int department)
{
    QSqlQuery q(dm()->LianJie());
    q.prepare(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, DEPTKIND, ISLOCKED) VALUES (:D, :N, '临床', FALSE)"));
    q.bindValue(QStringLiteral(":D"), department);
    q.bindValue(QStringLiteral(":N"), LongDepartmentName);
    if (!q.exec())
        return qWarning("addLongDoctor: %s", qPrintable(q.lastError().text())), false;
    q.prepare(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE) VALUES (:U, :N, :D, "
                             "FALSE, TRUE)"));
    q.bindValue(QStringLiteral(":U"), user);
    q.bindValue(QStringLiteral(":N"), LongDoctorName);
    q.bindValue(QStringLiteral(":D"), department);
    return q.exec() || (qWarning("addLongDoctor: %s", qPrintable(q.lastError().text())), false);
}

bool addChargeItems()
{
    return addItem(801, QStringLiteral("西药"), QStringLiteral("阿莫西林胶囊"), QStringLiteral("盒"), 12.5, 8)
           && addItem(802, QStringLiteral("卫材"), QStringLiteral("一次性输液器"), QStringLiteral("套"), 3.5, 2)
           && addItem(803, QStringLiteral("诊疗"), QStringLiteral("诊查费"), QStringLiteral("次"), 8, 0)
           && addBatch(9001, 9101, 801, 100) && addBatch(9002, 9102, 802, 50)
           && addPatient(501, QStringLiteral("张三"));
}

bool addChargeOrder7001()
{
    return addChargeItems()
           && addOrder(7001, 501,
                       {{1, 801, QStringLiteral("2"), 1, 1, QStringLiteral("12.5"), QStringLiteral("12.5")},
                        {2, 802, QStringLiteral("2"), 1, 1, QStringLiteral("3.5"), QStringLiteral("3.5")},
                        {3, 803, QStringLiteral("1"), 1, 1, QStringLiteral("8"), QStringLiteral("8")}});
}

ScratchWorkstation::ScratchWorkstation(const QString& name)
    : m_dir(TestDatabase::scratchDir() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX"))
{
    m_valid = m_dir.isValid() && TIniCfgDataModule::ShiLi()->DaKai(m_dir.filePath(QStringLiteral("zel_dovrak.db3")));
    Glo_DangQianHuiHua = new TDengLuHuiHua;
    Glo_DangQianHuiHua->USERSN = 1;
    Glo_DangQianHuiHua->USERNAME = QStringLiteral("管理员");
}

ScratchWorkstation::~ScratchWorkstation()
{
    delete Glo_DangQianHuiHua;
    Glo_DangQianHuiHua = nullptr;
    TIniCfgDataModule::ShiLi()->GuanBi();
}

bool openAccount(int patient, const QString& deposit)
{
    return exec(QStringLiteral("INSERT INTO G_AE22_A1 (BINGRENSN, XJ_K1, XJ_K2, CHUANGJIANSHIJIAN, ISLOCKED, USERSN) "
                               "VALUES (%1, %2, 0, '2024-01-01 08:00:00', FALSE, 1)")
                    .arg(patient)
                    .arg(deposit))
           && exec(QStringLiteral("INSERT INTO G_AE22_A2 (BINGRENSN, USERSN, JIAOFEISHIJIAN, JINE_K1, JIAOFEIBEIZHU, "
                                  "ZUOFEIBIAOZHI, JIAOFEIFANGSHI, ZUOFEIZHESN) VALUES (%1, 1, '2024-01-01 08:00:00', "
                                  "%2, '', FALSE, '现金', -1)")
                       .arg(patient)
                       .arg(deposit));
}

bool addMember(int patient, const QDateTime& periodStart)
{
    QSqlQuery q(dm()->LianJie());
    q.prepare(QStringLiteral("INSERT INTO G_JCXXB_A3 (AAC001, HUIYUANZHUANGTAI, HUIYUANLEIXINGHAO, DANGQIANJIFEN, "
                             "DANGQIANJIFENKAISHISHIJIAN, SHANGCILEIJIJIFEN) VALUES (:P, TRUE, '1', 0, :T, 0)"));
    q.bindValue(QStringLiteral(":P"), patient);
    q.bindValue(QStringLiteral(":T"), periodStart);
    return q.exec();
}

qint64 balanceCents(int patient)
{
    return scalar(QStringLiteral("SELECT CAST((XJ_K1 - XJ_K2) * 100 AS BIGINT) FROM G_AE22_A1 WHERE BINGRENSN = %1")
                      .arg(patient))
        .toLongLong();
}

QStringList stockRows()
{
    const ReadTogether together;
    return rowsOf(QStringLiteral("SELECT MINGXIJILUSN, SHENGYUSHULIANG FROM G_KC_R2 ORDER BY 1"))
           + rowsOf(QStringLiteral("SELECT MLSN, KCSL FROM G_3MMX ORDER BY 1"));
}

bool addOrder(int order, int patient, const QList<OrderLine>& lines, int doctor)
{
    if (!exec(QStringLiteral("INSERT INTO G_YIZHU_A1 (YIZHUJILUSN, BINGRENSN, YIZHUZHESN, YIZHUSHIJIAN, "
                             "LINCHUANGZHENDUAN, SHOUFEIBIAOZHI, SHOUFEIDANJUHAO, SHIFOUDAIBAN, ICDBIANMA, "
                             "R_LASTMODIFYTIME) VALUES (%1, %2, %3, '2024-05-06 09:00:00', '上呼吸道感染', FALSE, -1, "
                             "FALSE, 'J06.9', '2024-05-06 09:00:00')")
                  .arg(order)
                  .arg(patient)
                  .arg(doctor)))
        return false;
    int position = 0;
    for (const OrderLine& l : lines) {
        if (!exec(QStringLiteral("INSERT INTO G_YIZHU_A2 (YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, "
                                 "YONGLIANG, PINDU, TIANSHU, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI, YPSFJY, YBLB, "
                                 "DANJIA_K1, DANJIA_K2) SELECT %1, %2, MLSN, MC, GG, DW, '单药', %3, %4, %5, 1, %6, "
                                 "%7, FALSE, '甲', %8, %9 FROM G_3MMX WHERE MLSN = %10")
                      .arg(order)
                      .arg(l.line)
                      .arg(l.dose)
                      .arg(l.timesPerDay)
                      .arg(l.days)
                      .arg(++position)
                      .arg(l.selfSupplied ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                      .arg(l.listPrice, l.price)
                      .arg(l.mlsn)))
            return false;
    }
    return true;
}

int charge(const TDengLuHuiHua& login, const Charge& c, QString* error, TFireBirdDataModule* module)
{
    TFireBirdDataModule* const desk = module ? module : dm();
    QSqlDatabase db = desk->LianJie();
    if (!desk->KaiShiShiWu()) {
        if (error)
            *error = TFireBirdDataModule::ShangCiShiBaiYuanYin();
        return -1;
    }
    try {
        // Totals as the desk counts them: unit prices in thousandths, summed
        // exactly, the sum rounded half away from zero to cents.
        qint64 listMilli = 0, milli = 0;
        for (const ChargeLine& l : c.lines) {
            listMilli += l.quantity * jine::suoFang(l.listPrice, 3);
            milli += l.quantity * jine::suoFang(l.price, 3);
        }
        auto toCents = [](const qint64 m) { return (m + (m >= 0 ? 5 : -5)) / 10; };
        const double listTotal = jine::yuan(toCents(listMilli));
        const double total = jine::yuan(toCents(milli));
        const double personal = jine::yuan(toCents(milli) - jine::fen(c.other));
        const double paid = c.paid < 0 ? personal : c.paid;

        int deduction = -1;
        if (c.method == RivaZedIre::FuKuanA2_YuFuFeiDiKou) {
            deduction = desk->YuFuFeiKouKuan(false, c.patient, login.USERSN, paid,
                                             RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou, QString(), false);
            if (deduction < 1)
                throw TShuJuCuoWu(RivaZedIre::T359_NiXuanZeBingRenYu);
        }

        const int slipBatch = static_cast<int>(desk->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE23_DANJUHAO")));
        const int slip = static_cast<int>(desk->HuoQuXuLieZhi(QStringLiteral("SEQ_G_AE23_DANJUHAO")));
        QList<TShouFeiDanMingXiJiLu> lines;
        for (const ChargeLine& l : c.lines) {
            TShouFeiDanMingXiJiLu line;
            line.SHOUFEIDANJUHAO = slip;
            line.MINGXIJILUSN = static_cast<int>(desk->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
            line.MLSN = l.mlsn;
            line.MC = l.name;
            line.GG = l.packaging;
            line.DW = l.unit;
            line.SL = l.quantity;
            line.DJ_K1 = l.listPrice;
            line.DJ_K2 = l.price;
            line.YBLB = QStringLiteral("甲");
            lines << line;
        }
        QList<TShouFeiDanMingXiJiLu*> pointers;
        for (TShouFeiDanMingXiJiLu& line : lines)
            pointers << &line;

        if (c.order > 0)
            desk->ZhanYongYiZhu(false, c.order, pointers);

        int document = -1;
        if (c.issue) {
            TChuKuMingXiBiao issue;
            for (int i = 0; i < lines.size(); ++i) {
                const TShouFeiDanMingXiJiLu& line = lines.at(i);
                TChuKuMingXi m;
                m.MLSN = line.MLSN;
                m.MC = line.MC;
                m.GG = line.GG;
                m.DW = line.DW;
                m.SL = line.SL;
                m.SJ = line.DJ_K2;
                m.LB_3MDLB = c.lines.at(i).category;
                m.YBLB = line.YBLB;
                issue.insert(line.MINGXIJILUSN, m);
            }
            bool anyStock = false;
            for (const ChargeLine& l : c.lines)
                anyStock = anyStock || isStock(l.category);
            if (anyStock) {
                const QString kind = c.order > 0 ? RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu
                                                 : RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou;
                if (!desk->ZiDongPiCiChuKu(false, login, issue, kind, false, true, c.patient, c.name, c.sex,
                                           login.USERSN, desk->HuoQuFuWuQiShiJian(), true)) {
                    QString text = RivaZedIre::T357_YouXiangMuKuCunBu;
                    for (const TChuKuMingXi& m : std::as_const(issue)) {
                        if (!m.ChuKuChengGong)
                            text += QStringLiteral("\n%1 %2").arg(m.MC, m.RE_CHUKUSHIBAIYUANYIN);
                    }
                    throw TShuJuCuoWu(text);
                }
                document = issue.cbegin()->CHUKUDANJUHAO;
            }
        }

        TShouFeiDanJiLu head;
        head.SHOUFEIDANJUHAO = slip;
        head.SHOUFEIDANPICIHAO = slipBatch;
        head.SHOUFEIYUANSN = login.USERSN;
        head.BINGRENSN = c.patient;
        head.XM = c.name;
        head.XB = c.sex;
        head.FUKUAN_A1 = c.other > 0 ? QStringLiteral("商业保险") : QStringLiteral("无第三方支付");
        head.FUKUAN_A2 = c.method;
        TFireBirdDataModule::FenTanLieBiaoJinE(listTotal, total, personal, c.other, head.XJ_A2K1, head.XJ_A1K1);
        head.XJ_A1K2 = c.other;
        head.XJ_A2K2 = personal;
        head.XJ_A2K3 = paid;
        head.YISHENGSN = 1;
        head.KESHISN = 1;
        head.YAOPINCAILIAOCHUKU = c.issue ? RivaZedIre::ChuKuFangShi_TongBuChuKu
                                          : RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu;
        head.SHOUFEIFANGSHI = c.order > 0 ? RivaZedIre::ShouFeiFangShi_YiZhuShouFei
                                          : RivaZedIre::ShouFeiFangShi_JiDongShouFei;
        desk->ShengChengShouFeiDan(false, head, pointers, document, c.order, deduction);
        if (!db.commit())
            throw TShuJuCuoWu(db.lastError().text());
        return slip;
    } catch (const TShuJuCuoWu& failure) {
        db.rollback();
        if (error)
            *error = failure.WenBen();
        return -1;
    }
}

Desk::Desk(const QString& databasePath)
    : m_path(databasePath)
{
    std::promise<void> ready;
    std::future<void> started = ready.get_future();
    m_thread = std::thread([this, &ready] {
        const QString name = QStringLiteral("desk-%1").arg(quintptr(this));
        {
            TFireBirdDataModule module(name, nullptr);
            m_connected = module.LianJieShuJuKu(false, m_path, QString(), 0, QStringLiteral("sysdba"), QString(),
                                                TFireBirdDataModule::MoRenLianJieXuanXiang);
            if (m_connected) {
                QSqlQuery q(module.LianJie());
                if (q.exec(QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE")) && q.next())
                    m_attachment = q.value(0).toLongLong();
            }
            ready.set_value();
            for (;;) {
                std::function<void(TFireBirdDataModule*)> job;
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    m_cv.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
                    if (m_jobs.empty())
                        break;
                    job = std::move(m_jobs.front());
                    m_jobs.pop_front();
                }
                job(&module);
                {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    if (m_jobs.empty())
                        m_busy = false;
                }
                m_cv.notify_all();
            }
            // Whatever a job left open goes.
            module.LianJie().rollback();
            module.GuanBiShuJuKu();
        }
    });
    started.wait();
}

Desk::~Desk()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void Desk::start(const std::function<void(TFireBirdDataModule*)>& job)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_jobs.push_back(job);
        m_busy = true;
    }
    m_cv.notify_all();
}

void Desk::finish()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_cv.wait(lock, [this] { return !m_busy; });
}

void Desk::run(const std::function<void(TFireBirdDataModule*)>& job)
{
    start(job);
    finish();
}

bool Desk::seenWaiting(const int timeoutMs, const QString& inStatement)
{
    // Each look is a transaction of its own, so it sees the monitoring
    // tables as they are now.
    const QString name = QStringLiteral("desk-watch-%1").arg(quintptr(this));
    bool seen = false;
    {
        QSqlDatabase watch = QSqlDatabase::addDatabase(TFireBirdDataModule::QuDongMing, name);
        watch.setDatabaseName(m_path);
        watch.setUserName(QStringLiteral("sysdba"));
        watch.setConnectOptions(TFireBirdDataModule::MoRenLianJieXuanXiang);
        QElapsedTimer waited;
        waited.start();
        while (watch.open() && m_busy && waited.elapsed() < timeoutMs) {
            QSqlQuery q(watch);
            q.prepare(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                     "MON$ATTACHMENT_ID = :A")
                      + (inStatement.isEmpty() ? QString() : QStringLiteral(" AND MON$SQL_TEXT CONTAINING :T")));
            q.bindValue(QStringLiteral(":A"), m_attachment);
            if (!inStatement.isEmpty())
                q.bindValue(QStringLiteral(":T"), inStatement);
            if (q.exec() && q.next() && q.value(0).toInt() > 0 && m_busy) {
                seen = true;
                break;
            }
            QThread::msleep(10);
        }
        watch.close();
    }
    QSqlDatabase::removeDatabase(name);
    return seen;
}

bool issueHeld(Desk& desk, const int batch, const int mlsn, const QString& category, const int quantity)
{
    bool held = false;
    desk.run([&](TFireBirdDataModule* m) {
        TChuKuMingXi l;
        l.MLSN = mlsn;
        l.SL = quantity;
        l.LB_3MDLB = category;
        TChuKuMingXiBiao lines{{batch, l}};
        TDengLuHuiHua login;
        login.USERSN = 1;
        held = m->KaiShiShiWu()
               && m->ZhiDingPiCiChuKu(false, login, lines, RivaZedIre::ChuKuLeiXing_DiaoBoChuKu, QVariant(), QVariant(),
                                      QVariant(), QVariant(), QVariant(), true);
    });
    return held;
}

RaceTimes race(Desk& other, const TFireBirdDataModule::CeShiDian at, const QString& waitsOn,
               const std::function<void()>& first, const std::function<void(TFireBirdDataModule*)>& then)
{
    RaceTimes t;
    const std::thread::id self = std::this_thread::get_id();
    QElapsedTimer clock;
    clock.start();
    std::atomic<qint64> otherDone{-1};
    bool started = false;
    TFireBirdDataModule::SheZhiCeShiGouZi([&](TFireBirdDataModule::CeShiDian point) {
        if (point != at || std::this_thread::get_id() != self || started)
            return;
        started = true;
        other.start([&](TFireBirdDataModule* d) {
            then(d);
            otherDone = clock.elapsed();
        });
        other.seenWaiting(10000, waitsOn);
        t.resumed = clock.elapsed();
    });
    first();
    t.firstDone = clock.elapsed();
    TFireBirdDataModule::SheZhiCeShiGouZi({});
    other.finish();
    t.otherDone = otherDone;
    return t;
}

QString storedPassword(const QString& password)
{
    if (password.isEmpty())
        return QString();
    const QByteArray secret = password.toUtf8();
    const QByteArray salt("Zml4dHVyZQ");
    constexpr int rounds = 1000;
    QByteArray key(32, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()), reinterpret_cast<const unsigned char*>(salt.constData()),
                          int(salt.size()), rounds, EVP_sha256(), int(key.size()),
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        return QStringLiteral("!");
    return QStringLiteral("pbkdf2_sha256$%1$%2$%3").arg(rounds).arg(QString::fromLatin1(salt), QString::fromLatin1(key.toBase64()));
}

} // namespace clinictest
