#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "TBingRenDangAn.h"
#include "TFireBirdDataModule.h"

class TDengLuHuiHua;

namespace clinictest {

class FirebirdServer;

// Rows that stock and charging tests start from, written straight into the
// data module's database (not through the operations under test). Each
// returns false when a statement failed.
bool exec(const QString& sql);
// An operator's stored password as another PBKDF2-HMAC-SHA256 tool writes
// it, with few rounds: the login verifies with the count stored, and the
// program's own count costs a quarter of a second at every check. For
// fixtures; what the program itself stores is checked at its own count.
QString storedPassword(const QString& password);
// The first value of a query on the data module's connection; invalid when
// there is no row.
QVariant scalar(const QString& sql);
// Reads that share one transaction on the data module's connection while it
// lives (one snapshot, one commit), unless a transaction is open already.
class ReadTogether
{
public:
    ReadTogether();
    ~ReadTogether();
    ReadTogether(const ReadTogether&) = delete;
    ReadTogether& operator=(const ReadTogether&) = delete;

private:
    bool m_own = false;
};
// At the end of a stock or charging case: no transaction left open on the
// data module's connection, and the invariants hold. The failures, if any,
// but for `planted`: violations the case's fixture stores on purpose (as an
// older database may hold them), each exactly as the checker words it.
QStringList afterCase(const QStringList& planted = {});
// A catalogue item without stock.
bool addItem(int mlsn, const QString& category, const QString& name = QStringLiteral("阿莫西林"),
             const QString& unit = QStringLiteral("盒"), double salePrice = 12.5, double purchasePrice = 8.0);
// A received, untouched batch (a goods-in line with its head) and the stock
// total that goes with it.
bool addBatch(int document, int batch, int mlsn, int quantity, const QDate& expiry = QDate(2099, 1, 1),
              double purchasePrice = 8.0);
bool addPatient(int patient, const QString& name = QStringLiteral("张三"));
// The patient as a window is handed him (number, name, sex).
TBingRenDangAn patientRecord(int patient, const QString& name = QStringLiteral("张三"),
                             const QString& sex = QStringLiteral("男"));
// Connects the data module to the database at databasePath on the server;
// false with the driver's words in *error otherwise.
bool connectToServer(const FirebirdServer& server, const QString& databasePath, QString* error);

// Names as long as a clinic's records hold them, for the rows a window's lists
// are measured with (the fit checks): a patient, an item with its
// packaging and producer, a doctor and a department.
extern const QString LongPatientName;
extern const QString LongItemName;
extern const QString LongPackaging;
extern const QString LongProducer;
extern const QString LongDoctorName;
extern const QString LongDepartmentName;
// A catalogue item of those names (LongItemName, LongPackaging,
// LongProducer, the unit "支", the search code "ZSYTBHTNSBTN"), sold at
// 99999.999 and bought at 88888.888.
bool addLongItem(int mlsn, const QString& category = QStringLiteral("西药"));
// A doctor of the long name in a department of the long name, both new.
bool addLongDoctor(int user, int department);
// What the order-charge tests charge: a drug (801, batch 9101 of 100) and a
// material (802, batch 9102 of 50) with stock, a treatment (803) without, and
// patient 501.
bool addChargeItems();
// An unlocked prepaid account holding one live payment of `deposit`.
bool openAccount(int patient, const QString& deposit);
bool addMember(int patient, const QDateTime& periodStart);
// A patient's prepaid balance (XJ_K1 - XJ_K2) in cents.
qint64 balanceCents(int patient);
// Every batch's remaining quantity, then every item's stock total, read
// together: "batch|remaining" and "item|total".
QStringList stockRows();

struct OrderLine {
    int line;
    int mlsn;
    QString dose; // YONGLIANG, a decimal literal
    int timesPerDay;
    int days;
    QString listPrice; // DANJIA_K1
    QString price;     // DANJIA_K2
    bool selfSupplied = false;
};
// An uncharged order of the patient with these lines.
bool addOrder(int order, int patient, const QList<OrderLine>& lines, int doctor = 1);
// The charge items (addChargeItems) and order 7001 of patient 501 on them:
// two of the drug at 12.50, two of the material at 3.50 and the treatment at
// 8.00, 40.00 in all.
bool addChargeOrder7001();
// The workstation of a case: its settings store opened in a scratch folder
// of its own (`name`-XXXXXX) and the program's login record (operator 1,
// "管理员"); both go with it.
class ScratchWorkstation
{
public:
    explicit ScratchWorkstation(const QString& name);
    ~ScratchWorkstation();
    ScratchWorkstation(const ScratchWorkstation&) = delete;
    ScratchWorkstation& operator=(const ScratchWorkstation&) = delete;

    // The settings store could be opened.
    bool isValid() const { return m_valid; }

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// One line of a charge as a charging window prices it.
struct ChargeLine {
    int mlsn;
    QString category; // stock category, or another text for services
    int quantity;
    double listPrice;
    double price;
    QString name = QStringLiteral("阿莫西林");
    QString unit = QStringLiteral("盒");
    QString packaging = QStringLiteral("0.25g*24");
};

struct Charge {
    int patient = -1;
    QString name = QStringLiteral("张三");
    QString sex = QStringLiteral("男");
    int order = -1; // claimed when above 0
    QList<ChargeLine> lines;
    QString method = QStringLiteral("现金");
    double paid = -1.0;  // personal amount paid; below 0: all of it
    double other = 0.0;  // the other payer's payable part
    bool issue = true;   // 同步出库
};

// The charge transaction as the charging windows run it: deduction, claim,
// stock-out with automatic batches, slip; all or nothing. Returns the slip
// number, or -1 with the failure text in `error`. On `module` (another
// workstation's), or on the data module.
int charge(const TDengLuHuiHua& login, const Charge& c, QString* error = nullptr,
           TFireBirdDataModule* module = nullptr);

// Another workstation in the same process: a data module on a connection of
// its own to the test database, working on a thread of its own (a desk that
// waits for rows must not stop this one). Jobs run in the order given; a
// transaction a job leaves open stays open for the next.
class Desk
{
public:
    explicit Desk(const QString& databasePath);
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    bool isConnected() const { return m_connected; }
    // Runs the job and waits for it.
    void run(const std::function<void(TFireBirdDataModule*)>& job);
    // Hands the job over and returns at once; finish() waits for it.
    void start(const std::function<void(TFireBirdDataModule*)>& job);
    void finish();
    bool busy() const { return m_busy; }
    // True once the desk is seen waiting inside its job: busy, with a
    // statement running on its connection (polled until timeoutMs, which only
    // a desk that never waits reaches); given `inStatement`, a statement
    // whose text contains it.
    bool seenWaiting(int timeoutMs = 60000, const QString& inStatement = QString());

private:
    void loop();

    QString m_path;
    qint64 m_attachment = -1;
    bool m_connected = false;
    std::atomic<bool> m_busy{false};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::function<void(TFireBirdDataModule*)>> m_jobs;
    bool m_stop = false;
    std::thread m_thread;
};

// On `desk`: a goods-out of `quantity` from the batch, its transaction left
// open, so that the desk holds the item until it commits or rolls back.
bool issueHeld(Desk& desk, int batch, int mlsn, const QString& category, int quantity = 1);

// The moments of a race of two desks, in ms since it began: when the first
// desk went on after the other started, and when each was done.
struct RaceTimes {
    qint64 resumed = -1;
    qint64 firstDone = -1;
    qint64 otherDone = -1;
};
// Runs `first` on this thread's data module; the first time a write of this
// thread reaches `at`, `other` starts `then`, and this desk goes on once
// `other` is seen waiting in a statement containing `waitsOn` (or is done).
// Both are done when it returns.
RaceTimes race(Desk& other, TFireBirdDataModule::CeShiDian at, const QString& waitsOn,
               const std::function<void()>& first, const std::function<void(TFireBirdDataModule*)>& then);

} // namespace clinictest
