#pragma once

#include "DengDaiQiXian.h"
#include "GLO_Object.h"
#include "TChuKuMingXi.h"
#include "TChuKuZhuiSuMa.h"
#include "TJiLu8Lie.h"
#include "TShuJuCuoWu.h"
#include "XianShiDaKai.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QSqlError;
class QSqlQuery;
class TDengLuHuiHua;
class THuanChongHang;
class TJinCouHangYuan;
class TKuaiZhaoDuQu;
class TShiWuShouWei;
struct TXiTongCanShu;
struct TWoDeCaiDanJiLu;

// The one owner of the clinic database connection and of the business writes.
//
// Write operations run through XieRu() on a transaction guard (TShiWuShouWei):
// with their own transaction they begin, run, commit and roll back on any
// failure; joined to the caller's transaction they pass a failure on (a thrown
// TShuJuCuoWu) and the caller rolls back.
class TFireBirdDataModule : public GLO_Object
{
    Q_OBJECT

public:
    explicit TFireBirdDataModule(QObject* parent = nullptr);
    // A module on a connection of its own name: another workstation inside
    // the same process (tests run two desks so). Used on the thread that
    // connects it.
    TFireBirdDataModule(const QString& lianJieMing, QObject* parent);
    ~TFireBirdDataModule() override;

    // The process-wide module, created with the application object as parent.
    static TFireBirdDataModule* ShiLi();

    static const QString QuDongMing;  // "QIBASE"
    static const QString LianJieMing; // "__kwzconnection_firebird__"
    // Connect options of the clinic connection.
    static const QString MoRenLianJieXuanXiang;

    // ---- connection and core services ----
    bool LianJieShuJuKu(const bool& remote, const QString& databaseFile, const QString& host, const int& port,
                        const QString& user, const QString& password, const QString& connectOptions,
                        QString* error = nullptr);
    void GuanBiShuJuKu();
    bool ShiFouYiLianJie() const;
    // The named connection, fetched at the moment of use.
    QSqlDatabase LianJie() const;

    // ---- a lost connection ----
    // The engine says the connection is gone: the server stopped or restarted,
    // the database was shut down, or the network failed.
    static bool ShiLianJieDuanKai(const QSqlError& error);
    // What the operator reads then, in the interface language.
    static QString LianJieDuanKaiWenBen();
    // What a read outside any write says instead: the read did not complete
    // (it claims nothing of what was saved before).
    static QString LianJieDuanKaiDuQuWenBen();
    // The engine could not write for want of disk space on its server.
    static bool ShiCiPanYiMan(const QSqlError& error);
    // What the operator reads then (the engine's words go to the log).
    static QString CiPanYiManWenBen();
    // A statement found the connection gone: ShiFouYiLianJie() is false until
    // a reconnection succeeds. A write of its own (XieRu) and KaiShiShiWu
    // reconnect first; joined writes never do.
    bool LianJieYiDuanKai() const { return m_duanKai; }
    // Connects again with what the last LianJieShuJuKu was given.
    bool ChongXinLianJie(QString* error = nullptr);
    // How long a connect to a database server waits for the server's answer
    // at most, in ms, for every module of the process: a server that took the
    // connection and says nothing (its computer gone meanwhile) ends it then,
    // with words that say so. A connect left so keeps the connection until
    // the Firebird client gives it up: the next waits for it first, within
    // its own limit.
    static void SheZhiLianJieXianShi(int ms);
    static int LianJieXianShiHaoMiao();
    // Before an operator's write (and the reads it makes before it begins): a
    // connection known lost is made again, once no write is under way; what
    // open windows hold stays theirs. False while it cannot be, the
    // lost-connection words kept as the last failure.
    bool HuiFuLianJie();
    // Counts the attachments opened: a statement a window keeps from one read
    // to the next belongs to the attachment of its count, and fails for good
    // on any other.
    quint64 LianJieCiShu() const { return m_lianJieCiShu; }

    // ---- a commit whose answer was lost ----
    // A commit that the connection lost on the way may have been stored, so
    // it is never reported as "not saved" unseen. Every own write leaves a
    // mark in the same transaction, just before its commit: a number it drew,
    // put into its connection's row of G_TIJIAOBIAOJI. Once connected again
    // the module takes that row (waiting while the lost transaction still
    // holds it) and reads it: the write's number there, the write was stored
    // and counts as done; another, it was not (the words say it may be
    // entered again). Where that cannot be found out (the server still away,
    // the lost transaction still open on it, a database without the table),
    // the failure says that the outcome is not known and what to look up
    // before entering it again (TShuJuCuoWu::BuMing()); the module looks
    // again at its next reconnect or write and tells what it found
    // (TiJiaoJieGuoChaMing).
    //
    // Inside an own write: what it stores and where the operator sees it, for
    // those words (a later call of the same write replaces an earlier one).
    void SheZhiTiJiaoShuoMing(const QString& shenMe, const QString& chaKan);
    // The last failure of this thread is such a commit of unknown outcome.
    static bool ShangCiJieGuoBuMing();
    // What the program says when the connection went: the lost-connection
    // text, or, while a commit's outcome is unknown, that it will be found
    // out once connected again.
    QString DuanKaiTiShiWenBen() const;
    // The same for the question to connect again: where the last failure
    // was a read that met the loss, that the read did not complete.
    QString DuanKaiXunWenWenBen() const;
    // What was found out since last asked, in words (empty: nothing); taken.
    QString QuZouTiJiaoChaMing();
    // The words of a lost commit found not stored.
    static QString TiJiaoWeiBaoCunWenBen();
    // The words of one whose outcome is not known; chaKan: where to look.
    static QString TiJiaoBuMingWenBen(const QString& chaKan = QString());
    // The outcome of the write whose commit was reported unknown with this
    // mark (TShuJuCuoWu::BiaoJi()): as found out since, else looked up now,
    // connecting again first where the connection is known lost; BuMing while
    // it cannot be told (also for mark 0). A window that holds such a save
    // asks this before it stores the entry again; what it finds is its own to
    // say (the main window is not told of it).
    enum class TiJiaoJieGuo { YiBaoCun, WeiBaoCun, BuMing };
    TiJiaoJieGuo ChaMingTiJiao(qint64 biaoJi);

    qint64 HuoQuXuLieZhi(const QString& sequenceName);
    // shuLiang values of the sequence drawn at once, consecutive: the first
    // of them; 0 when they cannot be drawn (also for fewer than one).
    qint64 HuoQuXuLieZhi(const QString& sequenceName, int shuLiang);
    QDateTime HuoQuFuWuQiShiJian();
    // Brings every operator's grants up to the rights catalogue (PROCE04): a
    // write of its own, its wait for a grant another desk holds bounded by
    // the wait limit; false with the reason kept as the last failure.
    bool ZhiXingPROCE04();
    QSqlRecord ChaXunDanTiaoJiLu(const QString& sql);
    // The same with bound values (":NAME" -> value).
    QSqlRecord ChaXunDanTiaoJiLu(const QString& sql, const QVariantMap& values);
    // Runs one statement; returns the affected rows, throws the filled
    // statement-error message (TShuJuCuoWu) on a database error.
    int ZhiXingSQL(const QString& sql);
    int ZhiXingSQL(const QString& sql, const QVariantMap& values);
    // The same for a bulk statement of a write that holds every row guarding
    // what it changes already (the stock clearing, holding every item): it
    // waits for nobody but may run long, so the wait limit leaves it alone.
    int ZhiXingPiLiangSQL(const QString& sql);
    // The three reads below give their neutral result (invalid, empty) when
    // the statement fails, except inside a write, where a failure throws.
    // ChaXunDanZhi runs the SELECT itself and gives what PROCE02 would give
    // for it (which it asks only for a value it must convert through text).
    QVariant ChaXunDanZhi(QString sql, QString typeName);
    // The same with values bound to the statement's placeholders (:NAME).
    QVariant ChaXunDanZhi(QString sql, const QVariantMap& values, QString typeName);
    // Prepares q (on LianJie()) for a read of committed data. Outside a write
    // it runs in the connection's read-only read-committed transaction, which
    // stays open and holds back no old record versions, so a list may keep its
    // statement while it is read in parts; inside a write, or where that
    // transaction cannot be had, q is prepared as any query. The prepare's
    // outcome; *zaiDuShiWu tells whether q is in the read transaction (only
    // such a statement may be kept and run again: any other keeps the
    // snapshot of its first run).
    bool ZhunBeiDuQu(QSqlQuery& q, const QString& sql, bool* zaiDuShiWu = nullptr);
    // The columns of a prepared query that are text BLOBs, which the driver
    // hands over as bytes.
    static QList<int> WenBenDaDuiXiangLie(const QSqlQuery& q);
    bool DuQuErJinZhiShuJu(const QString& sql, QByteArray& bytes);
    bool DuQuErJinZhiShuJu(const QString& sql, const QVariantMap& values, QByteArray& bytes);
    bool XieRuErJinZhiShuJu(const QString& sql, const QByteArray& bytes);
    QList<TJiLu8Lie> ChaXunDuoHangJiLu(const QString& sql);
    QList<TJiLu8Lie> ChaXunDuoHangJiLu(const QString& sql, const QVariantMap& values);
    QString HanZiZhuanPinYin(const QString& text);

    // ---- the shape of a write operation ----
    enum class JiaRuShiBai {
        ChuanDi, // joined: pass the failure on; the caller rolls back
        FanHui,  // joined: return false and leave the transaction to the caller
        CheHui,  // joined: undo this write's own statements (a savepoint taken
                 // at its start) and return false; the caller's work and
                 // transaction stay. A savepoint that cannot be rolled back to
                 // is passed on as a failure.
    };
    // Runs body as one write. Own transaction: begins (refusing to run when a
    // transaction is already open on the connection, so it never joins one by
    // accident), commits, and rolls back and returns false on any failure,
    // including a failed begin or commit. Joined: runs inside the caller's
    // transaction; a failure is passed on or returned as `onJoinedFailure` says.
    bool XieRu(bool ownTransaction, const std::function<void()>& body,
               JiaRuShiBai onJoinedFailure = JiaRuShiBai::ChuanDi);
    // Throws text unless rows == expected.
    static void JianChaHangShu(int rows, int expected, const QString& text);
    // Runs a statement through ZhiXingSQL and requires exactly `expected` rows.
    void ZhiXingJianCha(const QString& sql, int expected, const QString& text);
    void ZhiXingJianCha(const QString& sql, const QVariantMap& values, int expected, const QString& text);
    // Runs a prepared statement with bound values; throws `text` on an error or
    // when the affected row count differs from expected (-1: any count).
    int ZhiXingBangDing(const QString& sql, const QVariantMap& values, int expected, const QString& text);
    // The character length of a text column, from the schema (read once per
    // connection); 0 for a column that is not text or does not exist.
    int LieChangDu(const QString& table, const QString& column);
    // Refuses, with a reason naming the field and its limit, a bound text
    // (":COLUMN" -> value) longer than its column of `table`.
    void JianChaWenBenChangDu(const QString& table, const QVariantMap& values);
    // Fails the write with a reason for the operator (see CaoZuoYuanYuanYin()).
    [[noreturn]] static void JuJue(const QString& reason);
    // Runs a step of a write; a failure whose text is no reason for the
    // operator (the engine refused a statement) goes on as `reason`, the
    // engine's error kept.
    static void ShuoMingShiBai(const QString& reason, const std::function<void()>& step);
    // Is a failure's text a reason for the operator (a refusal, a duplicate,
    // a text too long, a change by another desk)?
    static bool ShiCaoZuoYuanYuanYin(const TShuJuCuoWu& error);
    // A row that only its writer may change: `sql` reads the writer's number
    // and name (bound `values`); refused with `refusal` (the name at %1) when
    // the operator is someone else. False when there is no such row.
    bool JianChaXieZhe(const QString& sql, const QVariantMap& values, int operatorSN, const QString& refusal);
    // The read of a write: the rows of a prepared query with bound values;
    // throws on a database error, so a failed read is never taken for
    // "nothing there".
    QList<QVariantList> DuQu(const QString& sql, const QVariantMap& values = {});
    // Its first value, invalid when there is no row.
    QVariant DuQuZhi(const QString& sql, const QVariantMap& values = {});
    // Begins a write transaction for a caller that composes several
    // operations (charging): read committed and with the wait limit, like the
    // operations' own. False when a transaction is open or the begin failed.
    bool KaiShiShiWu();
    // Ends the transaction KaiShiShiWu began: commits (false when the commit
    // failed, rolled back then) or rolls back. Notices of joined writes
    // (PinMuBianGeng) go out after a commit and are dropped by a rollback.
    bool TiJiaoShiWu();
    void HuiGunShiWu();
    // Rolls back like HuiGunShiWu() and returns the reason to show: the
    // lost-connection text when the connection went meanwhile, else `reason`
    // (the failure kept since the begin when it is that failure's own text,
    // shown as ShangCiShiBaiYuanYin() shows it).
    QString HuiGunShiWu(const QString& reason);
    // After a composed write failed and was rolled back: the reason to show,
    // which is the lost-connection text when the connection went meanwhile,
    // else the error (none given: the failure kept since the begin) as
    // ShangCiShiBaiYuanYin() shows it. A window's own refusal thrown into the
    // composed write is TShuJuCuoWu::GeiCaoZuoYuan. An error with a statement
    // whose words are the operator's (the lost connection) goes to the log
    // with its statement.
    QString ShiBaiYuanYin(const TShuJuCuoWu& error = TShuJuCuoWu());
    // A read failed (a window's read, TDuQu, or one of the reads above that
    // give a neutral result): kept as the last failure, as a failed write is
    // (a lost connection noticed, the statement kept for the log), so that
    // ShangCiShiBaiYuanYin() tells it in words.
    void DuQuShiBai(const QSqlError& error, const QString& sql);
    void DuQuShiBai(const QSqlQuery& failed);
    // Reads every row of a SELECT straight from the Firebird client's
    // buffers, each handed to meiHang as it is fetched: for a window that
    // reads many rows only to add them up (the driver makes a QVariant of
    // every value). values: bound to the statement's ? in order, or
    // ":NAME" -> value for its named placeholders. Runs in the transaction
    // open on the connection (a write's), else in the connection's read
    // transaction (ZhunBeiDuQu), else in one of its own; with kuaiZhao in
    // that snapshot. False when it fails, kept as the last failure as any
    // read's (DuQuShiBai); inside a write the failure is thrown.
    bool HuanChongDuQu(const QString& sql, const QVariantList& values,
                       const std::function<void(const THuanChongHang&)>& meiHang);
    bool HuanChongDuQu(const QString& sql, const QVariantMap& values,
                       const std::function<void(const THuanChongHang&)>& meiHang, TKuaiZhaoDuQu* kuaiZhao = nullptr);
    // The same read for a list that shows its rows (TJinCouMoXing): the
    // statement run and kept open in that transaction, its rows read as the
    // list asks for them, each value as the driver would give it. nullptr
    // when it fails, kept as the last failure as above.
    std::unique_ptr<TJinCouHangYuan> HuanChongYouBiao(const QString& sql, const QVariantMap& values);

    // ---- login: operator and system rules ----
    bool DuQuDangQianCaoZuoYuan(const int& userSN, TDengLuHuiHua* record);
    // Loads the operator's granted and withheld rights with their catalogue names.
    bool DuQuCaoZuoYuanQuanXian(const int& userSN, TDengLuHuiHua* record);
    // Loads (load = true) or saves the rules; false when loading or saving failed.
    // A save stores the workstation's own keys after the clinic's row;
    // benDiYiBaoCun, when given, says whether the settings store took them.
    bool DuXieXiTongCanShu(const bool& load, TXiTongCanShu* rules, bool* benDiYiBaoCun = nullptr);

    // ---- right catalogue ----
    // The right codes with their names as the program defines them (the
    // database keeps them so, whichever script a workstation shows; the
    // windows translate them with Glo_QuanXianMingCheng).
    static QList<QPair<int, QString>> QuanXianMuLu();
    // Rewrites the catalogue table from QuanXianMuLu().
    bool ChongJianQuanXianMuLu();

    // ---- operators, departments, rights grants, member types, own menu, search codes, stock clearing, print templates, membership ----
    // @section staff
    // Operators. The 22 values are optional (an invalid variant is "not given"),
    // in this order: name, sex, password, department, telephone, identity
    // number, closed, the eight role flags (nurse, doctor, general operator,
    // pharmacy, charging, examination, laboratory, logistics), photo, post,
    // title, consulting room, registration-fee item, slip prefix, signature.
    // The password is the typed text: a non-empty one is stored as
    // Glo_HunXiaoBianMa(password), an empty or missing one keeps the stored
    // hash; qingKongMiMa stores the empty text (no password) instead.
    // duQuShiJian: the row's R_LASTMODIFYTIME as the window read it (not
    // given: unguarded); a row changed since is refused with
    // BingFaChongTuWenBen(). The same holds for every duQuShiJian below.
    bool XiuGaiCaoZuoYuan(const int& userSN, const QVariant& USERNAME, const QVariant& USERSEX,
                          const QVariant& USERPASSWORD, const QVariant& DEPTSN, const QVariant& TELNO,
                          const QVariant& IDNO, const QVariant& ISLOCKED, const QVariant& ISNURSEROLE,
                          const QVariant& ISDOCTORROLE, const QVariant& ISOPERATORROLE,
                          const QVariant& ISYAOFANGROLE, const QVariant& ISSHOUFEIROLE,
                          const QVariant& ISJIANCHAROLE, const QVariant& ISJIANYANROLE,
                          const QVariant& ISHOUQINROLE, const QVariant& USERPICTURE, const QVariant& ZHIWU,
                          const QVariant& ZHICHENG, const QVariant& ZHENDUANSHI, const QVariant& GUAHAOFEISN,
                          const QVariant& GUAHAODANQIANZHUI, const QVariant& QIANMINGTUPIAN,
                          const bool& qingKongMiMa = false, const QVariant& duQuShiJian = QVariant());
    // The same values; one not given is stored as NULL, except the password
    // (empty text when empty or not given). Returns the new number or -1.
    int ZengJiaCaoZuoYuan(const QVariant& USERNAME, const QVariant& USERSEX, const QVariant& USERPASSWORD,
                          const QVariant& DEPTSN, const QVariant& TELNO, const QVariant& IDNO,
                          const QVariant& ISLOCKED, const QVariant& ISNURSEROLE, const QVariant& ISDOCTORROLE,
                          const QVariant& ISOPERATORROLE, const QVariant& ISYAOFANGROLE,
                          const QVariant& ISSHOUFEIROLE, const QVariant& ISJIANCHAROLE,
                          const QVariant& ISJIANYANROLE, const QVariant& ISHOUQINROLE,
                          const QVariant& USERPICTURE, const QVariant& ZHIWU, const QVariant& ZHICHENG,
                          const QVariant& ZHENDUANSHI, const QVariant& GUAHAOFEISN,
                          const QVariant& GUAHAODANQIANZHUI, const QVariant& QIANMINGTUPIAN);
    // Grants or withdraws the listed rights (codes and flags of equal length);
    // every code must have its grant row, else nothing changes and false.
    bool ShouQuan(const int& userSN, const QVariantList& quanXianSN, const QVariantList& shiFouShouQuan);
    int ZengJiaKeShi(const QString& DEPTNAME, const QString& DEPTKIND, const bool& ISLOCKED,
                     const QString& GUAHAODANQIANZHUI);
    bool XiuGaiKeShi(const int& deptSN, const QVariant& DEPTNAME, const QVariant& DEPTKIND, const QVariant& ISLOCKED,
                     const QVariant& GUAHAODANQIANZHUI, const QVariant& duQuShiJian = QVariant());
    // A name that another member type already has is refused.
    bool XiuGaiHuiYuanLeiXing(const QString& huiYuanLeiXingHao, const QVariant& SHIYONGBIAOZHI,
                              const QVariant& HUIYUANLEIXINGMINGCHENG, const QVariant& SHOUFEIBILI,
                              const QVariant& duQuShiJian = QVariant());

    // Membership (G_JCXXB_A3, one row per patient).
    // Starts a membership or reactivates an ended one; false when it is active.
    // A window that read the membership gives the member type it read
    // (duQuLeiXingHao) and, for a change, whether it was active
    // (duQuZhuangTai, a bool): the write then goes through only while the
    // membership is still so, else fails with BingFaChongTuWenBen().
    bool KaiQiHuiYuan(TDengLuHuiHua* login, const int& aac001, const QString& huiYuanLeiXingHao,
                      const QString& beiZhu, const QVariant& duQuLeiXingHao = QVariant());
    bool XiuGaiHuiYuanXinXi(TDengLuHuiHua* login, const int& aac001, const QVariant& HUIYUANLEIXINGHAO,
                            const QVariant& BEIZHUXINXI, const QVariant& duQuLeiXingHao = QVariant(),
                            const QVariant& duQuZhuangTai = QVariant());
    bool TingZhiHuiYuan(TDengLuHuiHua* login, const int& aac001);
    // Current points = whole yuan payable over the patient's charge slips since
    // the period start. False when the patient has no active membership.
    bool ChongSuanHuiYuanJiFen(const bool& ownTransaction, const int& aac001);
    // The active member type, or "(非会员)" twice and ratio 100.
    void HuoQuHuiYuanLeiXing(const int& aac001, QString& mingCheng, QString& leiXingHao, double& shouFeiBiLi);

    // Own menu, search codes, stock clearing.
    // Deletes every operator's action entries whose action is not listed
    // (separators and shortcut entries stay).
    bool QingLiWoDeCaiDan(TDengLuHuiHua* login, const QStringList& cunZaiDeDongZuo);
    // Replaces the logged-in operator's entries; false keeps the old ones.
    bool BaoCunWoDeCaiDan(TDengLuHuiHua* login, const QList<TWoDeCaiDanJiLu>& tiaoMu);
    void ShengChengPinYinJianSuoMa(TDengLuHuiHua* login, const bool& bingRen, const bool& pinMu,
                                   const bool& fuGai);
    // Empties every stock table and zeroes KCSL, all or nothing.
    bool QingKongKuCun(TDengLuHuiHua* login);

    // Print templates (G_AC02). At most one preferred template per category.
    int DaoRuDaYinMuBan(TDengLuHuiHua* login, const QString& mingCheng, const QString& fenLei,
                        const QString& daYinJi, const QByteArray& neiRong, const bool& shouXuan,
                        const bool& neiZhi);
    bool XiuGaiDaYinMuBan(TDengLuHuiHua* login, const int& liuShuiSN, const QString& mingCheng,
                          const QString& fenLei, const QString& daYinJi, const bool& shouXuan, const bool& neiZhi,
                          const bool& jinYong, const QVariant& duQuShiJian = QVariant());
    bool ShanChuDaYinMuBan(TDengLuHuiHua* login, const int& liuShuiSN, const bool& yunXuShanChuNeiZhi);
    // Replaces a template's content (the designer's save); false when the
    // template is gone or the write failed (CaoZuoYuanYuanYin() or
    // ShangCiShiBaiYuanYin() says why), with the stored content unchanged.
    // xinShiJian, when given, receives the row's stamp as this save left it.
    bool BaoCunDaYinMuBanNeiRong(TDengLuHuiHua* login, const int& liuShuiSN, const QByteArray& neiRong,
                                 const QVariant& duQuShiJian = QVariant(), QVariant* xinShiJian = nullptr);
    // The template picker of the print windows: (login, category, template out,
    // printer out, template number out or null) -> confirmed. The print
    // library installs it; with none installed the choice behaves as cancelled.
    using TMuBanXuanZeQi = std::function<bool(TDengLuHuiHua*, const QString&, QByteArray*, QVariant*, int*)>;
    static void SheZhiMuBanXuanZeQi(const TMuBanXuanZeQi& picker);
    // The category's enabled preferred template, its printer (a text) and,
    // when asked, its number.
    bool DuQuShouXuanMuBan(const QString& fenLei, QByteArray* neiRong, QVariant* daYinJi, int* liuShuiSN = nullptr);
    // Printing (shiYongShouXuan) takes the preferred template without asking;
    // otherwise, or without one, the picker asks. True when a template was
    // taken; liuShuiSN, when given, receives its number.
    bool XuanZeDaYinMuBan(TDengLuHuiHua* login, const QString& fenLei, QByteArray* neiRong,
                          const bool& shiYongShouXuan, QVariant* daYinJi, int* liuShuiSN = nullptr);

    // ---- catalogue items, categories, barcodes, special prices, sale-price changes ----
    // @section catalogue
    // (T3MLPinMuXinXi.h and TTiaoJiaMingXi.h hold the records.)
    // Inserts the item with stock 0, or updates every field but its stock:
    // refused for a built-in item, and (with the record's read stamp) for a
    // row another workstation changed since it was read. xinShiJian, when
    // given, receives the row's stamp as this save left it.
    bool BaoCun3MLPinMu(const TDengLuHuiHua& login, const struct T3MLPinMuXinXi& item,
                        QVariant* xinShiJian = nullptr);
    // Deletes an item that is not built in and that nothing refers to; false
    // when nothing was deleted.
    bool ShanChu3MLPinMu(const TDengLuHuiHua& login, const int& MLSN);
    // The new small-category number, -1 on failure.
    int ZengJia3MLLeiBie(const TDengLuHuiHua& login, const QString& LBMC, const bool& SHIFOUXITONGGUANLI);
    bool XiuGai3MLLeiBie(const TDengLuHuiHua& login, const int& LBSN, const QString& LBMC,
                         const bool& SHIFOUXITONGGUANLI, const QVariant& duQuShiJian = QVariant());
    // One barcode per item; refused for a code shorter than 2 or a quantity
    // below 1. A built-in item's barcode is neither saved nor deleted.
    bool BaoCun3MLTiaoXingMa(const TDengLuHuiHua& login, const int& MLSN, const int& SHULIANG,
                             const QString& TIAOXINGMA);
    bool ShanChu3MLTiaoXingMa(const TDengLuHuiHua& login, const int& MLSN);

    // Special prices (G_3MMX_A4B1, replaced or ended ones in G_3MMX_A4B2).
    // Registering replaces the item's special price; refused when the end lies
    // before the start or the price is negative. duQuTeJiaSN: the record number
    // of the special price the window read for the item (0: none); given, the
    // replacement goes through only while the item's special price is still
    // that one (or still none).
    bool DengJiTeJia(const TDengLuHuiHua& login, const int& MINGXIJILUSN, const int& MLSN,
                     const QDateTime& KAISHISHIJIAN, const QDateTime& JIEZHISHIJIAN, const double& YUANJIA,
                     const double& TEJIA, const QString& BEIZHUXINXI, const QVariant& duQuTeJiaSN = QVariant());
    // Ends one special price, or (number below 1) every one whose period is
    // over; false when none was ended.
    bool TingZhiTeJia(const TDengLuHuiHua& login, const int& MINGXIJILUSN);
    // A price-change document: head, lines and each item's new sale price.
    // False for an empty list. Joined, a failure is passed on to the caller.
    bool BaoCunTiaoJiaDan(const bool& ownTransaction, const TDengLuHuiHua& login, const int& TIAOJIADANJUHAO,
                          const QString& BEIZHUXINXI, const QList<struct TTiaoJiaMingXi>& lines);

    // ---- patient archive, photo, sealing, attachments, family archive, health measurements, registration slips, new patient ----
    // @section patients
    // (TBingRenDangAn.h and TGuaHaoDanJiLu.h hold the two records.)
    // All values invalid when the patient does not exist. The row's stamp
    // comes with it (R_LASTMODIFYTIME), so a write of the record back is
    // guarded against another workstation's change in between. A read that
    // failed is kept as the last failure (DuQuShiBai) and sets *duQuShiBai:
    // no patient to show, and none that is gone.
    struct TBingRenDangAn DuQuBingRenDangAn(const int& patientSN, bool* duQuShiBai = nullptr);
    // The new patient number, -1 on failure (name and sex are required).
    int ZengJiaBingRen(const struct TBingRenDangAn& record, const TDengLuHuiHua& login);
    bool XiuGaiBingRenJiChuXinXi(const struct TBingRenDangAn& record, const TDengLuHuiHua& login);
    QByteArray DuQuBingRenTouXiang(const TDengLuHuiHua& login, const int& patientSN);
    // Replaces the photo, creating the photo row of an existing patient that has none.
    bool BaoCunBingRenTouXiang(const TDengLuHuiHua& login, const int& patientSN, const QByteArray& photo);
    bool FengCunBingRenDangAn(const int& patientSN, const bool& seal, const TDengLuHuiHua& login);
    // The new attachment number, -1 on failure.
    int ZengJiaFuJian(const TDengLuHuiHua& login, const int& patientSN, const QByteArray& content,
                      const QString& linkKind, const QString& fileName, const QString& summary);
    bool ShanChuFuJian(const TDengLuHuiHua& login, const int& attachmentSN);
    bool XiuGaiFuJianZhaiYao(const TDengLuHuiHua& login, const int& attachmentSN, const QString& summary,
                             const QVariant& duQuShiJian = QVariant());

    // The new family number, -1 on failure or when the code is taken.
    int ChuangJianJiaTingDangAn(const QString& familyCode);
    bool GengXinJiaTingChengYuan(const TDengLuHuiHua& login, const bool& add, const int& familySN,
                                 const int& patientSN);
    bool ZengJiaJianKangJianCe(const TDengLuHuiHua& login, const int& measurementSN, const int& patientSN,
                               const QString& item, const QString& note, const double& result1,
                               const double& result2, const QDateTime& measuredAt);
    bool ShanChuJianKangJianCe(const TDengLuHuiHua& login, const int& measurementSN);

    // Saves an open slip with the next queue number of its group (priority,
    // department, day, doctor); refused without a booked day.
    bool BaoCunGuaHaoDan(const int& slipSN, const TDengLuHuiHua& login, const struct TGuaHaoDanJiLu& slip);
    bool TuiGuaHaoDan(const int& slipSN, const TDengLuHuiHua& login, const QString& note);
    bool HuiTuiJieZhen(const int& slipSN);
    bool GengXinGuaHaoDanDaYin(const int& slipSN, const TDengLuHuiHua& login);
    // The registration desk's save as one transaction: creates or updates the
    // person, changes the membership, writes the photo and issues the slip
    // (number drawn here, handed back in slipSN). Any failing step undoes
    // every step; the reason is in ShangCiShiBaiYuanYin(). A birth date is
    // required; a loaded person that no longer exists is refused, never
    // created anew, and so is a sealed one. The slip's fee is its fee item's
    // sale price as stored at the save. Returns the patient number, -1 on
    // failure.
    int BaoCunDengJi(const TDengLuHuiHua& login, const struct TDengJiBaoCunJiLu& save, int* slipSN = nullptr);
    // Takes a waiting slip into the operator's visit; false without writing
    // when the slip is booked for another doctor (checked in the write).
    bool QueRenJieZhen(const int& slipSN, const TDengLuHuiHua& login);
    // Gives a slip back to the waiting list, only when the operator took it
    // and it was not withdrawn since; otherwise refused with the reason.
    bool HuiTuiBenRenJieZhen(const int& slipSN, const TDengLuHuiHua& login);
    // The visit window's archive save as one transaction: the person (an
    // existing patient: AAC001 must be given), a membership change and the
    // photo. An edit is no visit: the last-visit time is left as it was.
    bool BaoCunBingRenDangAn(const TDengLuHuiHua& login, const struct TDengJiBaoCunJiLu& save);

    // ---- prepaid accounts, charge-slip corrections, arrears write-off, goods-out heads, receipt-correction log, trace codes, finance ledger ----
    // @section accounts
    // Prepaid accounts: the paid-in total XJ_K1 is recomputed from the live
    // payments inside each write.
    bool GeRenKaiHu(const int& patientSN, const int& userSN);
    bool SuoDingJieSuoGeRenZhangHu(const int& patientSN, const bool& lock);
    // A negative amount is a refund.
    bool YuFuFeiJiaoNa(const int& patientSN, const int& userSN, const double& amount, const QString& method,
                       const QString& note);
    // Voids one payment of that patient's account.
    bool ZuoFeiYuFuFeiJiaoNa(const int& patientSN, const int& userSN, const int& paymentSN);

    // Corrects the given fields of a charge slip (an invalid variant leaves the
    // field alone) and logs the values before and after in G_AE23_A1_A1.
    bool JiuCuoShouFeiDan(const TDengLuHuiHua& login, const int& slipSN, const QVariant& chargeTime,
                          const QVariant& cashierSN, const QVariant& doctorSN, const QVariant& departmentSN,
                          const QVariant& personalMethod, const QVariant& otherMethod);
    // Writes off the slip's arrears while they still equal `amount` (as read).
    bool HeXiaoQianFei(const TDengLuHuiHua& login, const int& slipSN, const double& amount);

    // Head of one goods-out document, written inside the stock-out's transaction
    // on its query with the text ChuKuDanTouSQL; throws "insert error！".
    static const QString ChuKuDanTouSQL;
    void ChaRuChuKuDanTou(QSqlQuery& query, const QString& insertSql, const int& batchSN, const int& documentSN,
                          const TDengLuHuiHua& login, const QString& issueType, const QVariant& patientSN,
                          const QVariant& name, const QVariant& sex, const QVariant& deliveryUserSN,
                          const QVariant& deliveryTime);
    // Logs a stock-in line's values before a correction or revocation and the
    // requested ones, inside the correction's transaction; throws when the row
    // cannot be written, so the correction fails with it.
    void JiLuRuKuJiuCuoRiZhi(const int& lineSN, const TDengLuHuiHua& login, const QString& note,
                             const QVariant& purchasePrice, const QVariant& productBatch,
                             const QVariant& productionDate, const QVariant& expiryDate, const bool& revoke,
                             const QVariant& quantity, const QVariant& receiptTime);

    // Trace codes. Both fail as a whole: with their own transaction they roll
    // back; joined, they undo their own statements and return false.
    bool ShanChuRuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login, const QList<int>& lineSNs);
    bool BaoCunChuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login,
                             const QList<TChuKuZhuiSuMa>& codes);

    // Finance ledger: booking returns the new entry number or -1; an entry is
    // voided once.
    int ShouRuDengZhang(const TDengLuHuiHua& login, const double& amount, const QDateTime& financeTime,
                        const QString& name, const QString& note);
    bool ShouRuZuoFei(const TDengLuHuiHua& login, const int& entrySN);
    int ZhiChuDengZhang(const TDengLuHuiHua& login, const double& amount, const QDateTime& financeTime,
                        const QString& name, const QString& note);
    bool ZhiChuZuoFei(const TDengLuHuiHua& login, const int& entrySN);

    // ---- orders, visit logs, to-dos, work notes, medical certificates, follow-ups ----
    // @section clinical
    // Orders (G_YIZHU_A1 heads, G_YIZHU_A2 lines; revoked ones in the T2 twins).
    // Inserts the order or, while it is uncharged, rewrites its head and
    // replaces every line. Refused for a revoked order and for an existing
    // order of another patient.
    bool BaoCunYiZhu(const TDengLuHuiHua& login, const int& yiZhuSN, const int& yiZhuZheSN, const int& patientSN,
                     const QDateTime& YIZHUSHIJIAN, const QString& YONGYAOYIZHU, const QString& LINCHUANGZHENDUAN,
                     const QString& ICDBIANMA, const QString& YONGYAOLEIXING, const bool& SHIFOUDAIBAN,
                     const QList<struct TYiZhuMingXiJiLu*>& lines);
    // Moves an uncharged order into the archive and deletes its pending to-dos.
    bool ShanChuYiZhu(const TDengLuHuiHua& login, const int& yiZhuSN, const QString& remark);
    // Granule numbering of the order's chargeable herbal lines and the summary
    // on its head, inside the caller's transaction; reports nothing, but
    // inside a write a failure fails that write.
    void ShengChengKeLiPeiYao(const TDengLuHuiHua& login, const int& yiZhuSN);
    // Copies an order as newSN for the same patient, without locked items; at
    // the source's prices or at today's sale prices.
    bool KeLongYiZhu(const TDengLuHuiHua& login, const int& sourceSN, const int& newSN, const int& patientSN,
                     const bool& keepSourcePrices);
    // True when the operator's own uncharged, not yet pushed order was marked.
    bool BiaoJiYiZhuDaiBan(const TDengLuHuiHua& login, const int& yiZhuSN);
    bool BaoCunShenQingDanBingShiZhaiYao(const TDengLuHuiHua& login, const int& yiZhuSN, const QString& summary);
    // Replaces the recipe's lines of the order's herbal items; the number of
    // lines written, 0 without herbal lines, -1 on failure.
    int YanFangFuZhiChuFang(const TDengLuHuiHua& login, const int& recipeSN, const int& yiZhuSN);

    // Visit logs (G_MR_A1; revoked ones in G_MR_A1T2) and their templates.
    // Inserts the log or rewrites it while unsigned; refused for a revoked log,
    // a log signed meanwhile and an existing log of another patient. In the
    // same transaction a parked log (SHIFOUDAIBAN) gets its to-do, with this
    // summary, unless one is open; a plain save handles its open to-dos.
    bool BaoCunMenZhenRiZhi(const TDengLuHuiHua& login, const struct TMenZhenRiZhiJiLu& log,
                            const QString& daiBanZhaiYao = QString());
    // Moves an unsigned log into the archive and deletes its pending to-dos.
    bool ShanChuMenZhenRiZhi(const TDengLuHuiHua& login, const int& logSN, const QString& remark);
    // A new unsigned repeat-visit log of the same patient; its number or -1.
    int FuZhiMenZhenRiZhi(const TDengLuHuiHua& login, const int& sourceSN);
    // Signs an unsigned log, or (sign false) withdraws any signature.
    bool ShenQianMenZhenRiZhi(const TDengLuHuiHua& login, const int& logSN, const bool& sign);
    // True when the operator's own unsigned, not yet pushed log was marked.
    bool BiaoJiMenZhenRiZhiDaiBan(const TDengLuHuiHua& login, const int& logSN);
    // Parks the operator's own unsigned log in the to-do list: marks it and
    // creates its to-do (of `kind`) in one transaction. 1 done; 0 nothing
    // marked (parked already, signed, another's or gone); -1 failed, nothing
    // written (ShangCiShiBaiYuanYin() says why).
    int TuiSongMenZhenRiZhiDaiBan(const TDengLuHuiHua& login, const int& logSN, const QString& kind,
                                  const QString& summary);
    // The same for the operator's own uncharged order (to-do kind 门诊医嘱).
    int TuiSongYiZhuDaiBan(const TDengLuHuiHua& login, const int& yiZhuSN, const QString& summary);
    // Templates: only the operator's own are created, changed or deleted.
    bool ChuangJianMenZhenRiZhiMuBan(const TDengLuHuiHua& login, const struct TMenZhenRiZhiMuBan& muBan);
    bool XiuGaiMenZhenRiZhiMuBan(const TDengLuHuiHua& login, const struct TMenZhenRiZhiMuBan& muBan);
    bool ShanChuMenZhenRiZhiMuBan(const TDengLuHuiHua& login, const int& muBanSN);

    // To-dos (open in G_DAIBAN_A1, deleted or handled in G_DAIBAN_A2). Joined
    // to the caller's transaction they return false on failure and undo only
    // their own statements; the caller decides.
    bool ChuangJianDaiBan(const bool& ownTransaction, const int& linkedSN, const int& senderSN,
                          const int& receiverSN, const QString& kind, const QString& summary,
                          const QString& detail);
    bool ShanChuDaiBan(const bool& ownTransaction, const int& daiBanSN, const TDengLuHuiHua& login);
    bool ChuLiDaiBan(const bool& ownTransaction, const int& daiBanSN, const TDengLuHuiHua& login);
    // Inside the caller's transaction: deletes every open to-do of these kinds
    // linked to the document; throws when one cannot be deleted.
    void ShanChuWenDangDaiBan(const TDengLuHuiHua& login, const QStringList& kinds, const int& linkedSN);

    // Work notes: changed and deleted by their owner only; a change only
    // while the note is as read (its R_LASTMODIFYTIME, duQuShiJian).
    int ZengJiaGongZuoBiJi(const TDengLuHuiHua& login, const QString& title, const QString& text);
    bool XiuGaiGongZuoBiJi(const TDengLuHuiHua& login, const int& noteSN, const QString& title,
                           const QString& text, const QVariant& duQuShiJian = QVariant());
    bool ShanChuGongZuoBiJi(const TDengLuHuiHua& login, const int& noteSN);

    // Medical certificates: the new number or -1; revoked by their writer only.
    int BaoCunYiXueZhengMingWenShu(const TDengLuHuiHua& login, const struct TYiXueZhengMingWenShu& wenShu);
    bool CheXiaoYiXueZhengMingWenShu(const TDengLuHuiHua& login, const int& wenShuSN);

    // Follow-ups: planned (G_SF_A1) and carried out (G_SF_A2).
    int DengJiSuiFangYuYue(const TDengLuHuiHua& login, const int& patientSN, const int& plannerSN,
                           const QDate& YUYUERIQI, const QString& way, const QString& reason,
                           const QString& note);
    bool TiChuSuiFangYuYue(const TDengLuHuiHua& login, const int& suiFangSN);
    bool DengJiSuiFangZhiXing(const TDengLuHuiHua& login, const int& suiFangSN, const int& followerSN,
                              const int& recorderSN, const QDate& SUIFANGRIQI, const QString& result,
                              const QString& wayUsed);
    bool CheXiaoSuiFangZhiXing(const TDengLuHuiHua& login, const int& suiFangSN);

    // ---- phrase presets, window launchers, recipes, favourite prescriptions, drug maintenance, site registers, export layouts ----
    // @section presets
    // Export layouts (G_GERENDINGZHI_A5; TDaoChuGeShiLie.h holds one entry). Saving
    // replaces the operator's layout of that name for the window class and table
    // and returns the new layout number, -1 when an argument is empty or on failure.
    int BaoCunDaoChuGeShi(const TDengLuHuiHua& login, const QString& geShiMingCheng,
                          const QString& rongQiLeiXingMing, const QString& biaoGeMingCheng,
                          const QList<struct TDaoChuGeShiLie>& lieBiao);
    // Deletes a layout by its number, whoever owns it; false when it has no rows.
    bool ShanChuDaoChuGeShi(const TDengLuHuiHua& login, const int& geShiHao);

    // Phrase presets (G_GERENDINGZHI_A1): created for the logged-in operator;
    // only their owner changes or deletes them. A change leaves the row's
    // stamp as it was: duQuZhi holds the written columns (GONGXIANG, DALEI,
    // ZHONGLEI, XIAOLEI, NEIRONG) as the window read them, and a change is
    // written only while those given are still so.
    bool BaoCunBingLiYuShe(const TDengLuHuiHua& login, const bool& isNew, const int& liuShuiSN,
                           const QString& DINGZHIKEMU, const QString& DALEI, const QString& ZHONGLEI,
                           const QString& XIAOLEI, const QString& NEIRONG, const bool& GONGXIANG,
                           const QVariantMap& duQuZhi = {});
    bool ShanChuBingLiYuShe(const TDengLuHuiHua& login, const int& liuShuiSN);

    // Recipes and common order items (G_GERENDINGZHI_A2_B1 heads, _B2 lines),
    // changed by their owner only. A recipe holds at most one line per item;
    // a common order item has exactly one line.
    int ChuangJianYanFang(const TDengLuHuiHua& login, const QString& DALEI, const QString& ZHONGLEI,
                          const QString& XIAOLEI, const QString& MINGCHENG, const QString& JSM);
    // An invalid value leaves its column unchanged.
    bool XiuGaiYanFang(const TDengLuHuiHua& login, const int& liuShuiSN, const QVariant& MINGCHENG,
                       const QVariant& DALEI, const QVariant& ZHONGLEI, const QVariant& XIAOLEI,
                       const QVariant& YONGFA, const QVariant& GONGXIANG, const QVariant& BZXX,
                       const QVariant& SHIYONGZHENDUAN, const QVariant& ZHUYISHIXIANG, const QVariant& JSM,
                       const QVariant& duQuShiJian = QVariant());
    bool ShanChuYanFang(const TDengLuHuiHua& login, const int& liuShuiSN);
    // Adds an unlocked catalogue item, replacing the recipe's line of that item.
    // A line added or removed stamps the recipe's head. xinShiJian, when
    // given, receives the head's stamp as this write left it while the head
    // still had duQuShiJian (the stamp the window holds) before, else
    // duQuShiJian again: a window's later save of the head is then refused.
    bool YanFangJiaYaoPin(const TDengLuHuiHua& login, const int& liuShuiSN, const int& MLSN, const int& YONGLIANG,
                          const QString& CAOYAOPAOZHI, const QVariant& duQuShiJian = QVariant(),
                          QVariant* xinShiJian = nullptr);
    bool YanFangShanYaoPin(const TDengLuHuiHua& login, const int& liuShuiSN, const int& mingXiSN,
                           const QVariant& duQuShiJian = QVariant(), QVariant* xinShiJian = nullptr);
    // Returns the new line number (not the head number), -1 on failure.
    int ZengJiaChangYongYao(const TDengLuHuiHua& login, const QString& MINGCHENG, const QString& DALEI,
                            const QString& YIZHUFENLEI, const QString& YONGFA, const QString& JSM, const QString& MC,
                            const QString& GG, const QString& DW, const int& MLSN, const int& YONGLIANG);
    bool ShanChuChangYongYao(const TDengLuHuiHua& login, const int& liuShuiSN);

    // Favourite prescriptions (G_GERENDINGZHI_A4_B1 heads with copies of an
    // order's lines in _B2), changed and deleted by their owner only.
    int ShouCangZhengDanYiZhu(const TDengLuHuiHua& login, const int& yiZhuSN, const QString& MINGCHENG,
                              const QString& DALEI, const QString& ZHONGLEI, const QString& XIAOLEI,
                              const QString& JSM);
    bool XiuGaiZhengDanYiZhu(const TDengLuHuiHua& login, const int& shouCangSN, const QVariant& MINGCHENG,
                             const QVariant& DALEI, const QVariant& ZHONGLEI, const QVariant& XIAOLEI,
                             const QVariant& GONGXIANG, const QVariant& BZXX,
                             const QVariant& duQuShiJian = QVariant());
    // True also when the favourite no longer exists.
    bool ShanChuZhengDanYiZhu(const TDengLuHuiHua& login, const int& shouCangSN);

    // Drug-maintenance documents (G_KCYH_A1 head, G_KCYH_A2 lines).
    bool BaoCunYaoPinYangHuDan(const TDengLuHuiHua& login, const int& danJuHao,
                               const QList<struct TYaoPinYangHuMingXi>& lines);
    // Revokes one line of the document; the head goes with its last line.
    bool CheXiaoYaoPinYangHuMingXi(const TDengLuHuiHua& login, const int& danJuHao, const int& mingXiHao);

    // Registers: damaged supplies and sterilisation records are deleted when
    // revoked, a climate record is flagged once and kept.
    bool BaoCunYiLiaoYongPinHuiSun(const TDengLuHuiHua& login, const QList<struct TYiLiaoYongPinHuiSunJiLu>& records);
    bool CheXiaoYiLiaoYongPinHuiSun(const TDengLuHuiHua& login, const int& jiLuHao);
    bool BaoCunXiaoDuMieJunDengJi(const TDengLuHuiHua& login, const QList<struct TXiaoDuMieJunJiLu>& records);
    bool CheXiaoXiaoDuMieJunDengJi(const TDengLuHuiHua& login, const int& jiLuHao);
    bool DengJiChangDiWenShiDu(const TDengLuHuiHua& login, const struct TChangDiWenShiDuJiLu& record);
    bool CheXiaoChangDiWenShiDu(const TDengLuHuiHua& login, const QString& reason, const int& jiLuHao);

    // ---- waiting for other workstations ----
    // @section concurrency
    // A write waits at most this long in all (default 10 s) for rows that
    // other workstations' open transactions hold, then fails like a conflict:
    // its statements that take rows are timed against what it has left
    // (DengDaiQiXian). The time a write spends on its own work is not limited.
    //
    // Every write locks the rows it changes in one order, so that two desks
    // never wait for each other in a circle: prepaid account, order, catalogue
    // items (ascending), their batches (ascending), goods-in and goods-out
    // documents, charge slip, membership. A batch and its trace codes are
    // taken only while its item is held (a stamp check is a write too).
    static void SheZhiDengDaiXianShi(const int& ms);
    static int DengDaiXianShiHaoMiao();
    // Inside a write: it took a row that guards money (a prepaid account, a
    // charge slip); its later waits end in time for a write queued behind it.
    void ZhanYouJinQianHang();
    // An update conflict, a deadlock or a wait ended by the limit: the data
    // changed meanwhile. Such failures carry BingFaChongTuWenBen().
    static bool ShiBingFaChongTu(const QSqlError& error);
    static QString BingFaChongTuWenBen();
    // What a window shows for the last failure on this thread: its reason
    // for the operator (CaoZuoYuanYuanYin()), else (an internal failure, or
    // a failure that kept no text) ShuJuKuWeiWanChengWenBen(). An internal
    // failure's own text (a statement's label, the statement, the engine's
    // message) never reaches the operator: it goes to the program's log,
    // once per failure. Call it right after the operation that failed: an
    // operation refused before it wrote anything may keep no text of its own.
    static QString ShangCiShiBaiYuanYin();
    // For a message box's details: the engine's error code of an internal
    // failure (it names no table or statement); empty otherwise.
    static QString ShangCiShiBaiXiJie();
    // "The database did not complete the operation", in the interface language.
    static QString ShuJuKuWeiWanChengWenBen();
    // That failure with its own text, the engine's error and the statement,
    // when it had them: for the log and for tests, never for the operator.
    static TShuJuCuoWu ShangCiCuoWu();
    // Writes a failure's text, engine error and statement to the program's log.
    static void JiRuRiZhi(const TShuJuCuoWu& error);
    // Refusals of operator, grant and rules writes that would leave nobody able
    // to administer operators (an open account allowed to log in that holds
    // right 10020), whatever the permission-control switch says.
    static QString ZuiHouGuanLiYuanWenBen();
    static QString QuanXianKongZhiWuGuanLiYuanWenBen();
    // The same when it is meant for the operator (a refusal, a duplicate, a
    // text too long, a change by another desk); empty for internal texts.
    static QString CaoZuoYuanYuanYin();
    // For tests: a function run at these points of a write, so that another
    // workstation can act exactly there. None is installed in the program.
    enum class CeShiDian {
        ShiWuKaiShiQian, // an own transaction is about to begin
        PiCiYiDu,        // a stock-out has read its batches
        GuanLiYuanYiJianCha, // an operator or rules write has checked who administers operators
        TiJiaoQian,      // an own transaction's work is done, its commit is next
        ChuKuDanYiCheXiao, // a slip revocation has revoked the goods-out documents it read
        PinMuYiSuoDing,  // a stock-out holds an item's row, its batches are next
        JiaTingYiSuoDing, // a family membership write holds the family, the patient is next
    };
    static void SheZhiCeShiGouZi(const std::function<void(CeShiDian)>& gouZi);

    // ---- charging: prepaid deductions, arrears repayment, charge slips, order claim, special price ----
    // @section charging
    // (TShouFeiDanJiLu.h holds the slip head and line records.)
    // Deducts from an unlocked prepaid account, taken before its balance is
    // read (another desk's write on it is waited for): the new deduction
    // number; -1 for an amount not above 0, no account, a locked account or a
    // failed write with its own transaction; 0 when the balance is short:
    // below the amount with overdraft off, or with overdraft below
    // `zuiDiYuEFen`, the lowest balance after it that the operator was shown
    // (cents; 0 when the question named no overdraft), which is then refused
    // with the balance as it is now and how far the deduction would take it.
    // A refusal writes nothing and keeps its reason for
    // ShangCiShiBaiYuanYin(); joined, a failed statement is passed on.
    int YuFuFeiKouKuan(const bool& ownTransaction, const int& patientSN, const int& userSN, const double& amount,
                       const QString& kind, const QString& remark, const bool& overdraft,
                       const std::optional<qint64>& zuiDiYuEFen = std::nullopt);
    // How far below zero a deduction takes an account, in the words of the
    // overdraft question: "账户余额: 5.00,扣款后为 -15.00 (透支 15.00)".
    static QString TouZhiShuoMing(const qint64& yuEFen, const qint64& kouKuanFen);
    // Deletes a deduction (shanChu) or voids a live one; recomputes the account.
    bool ZuoFeiYuFuFeiKouKuan(const bool& ownTransaction, const TDengLuHuiHua& login, const int& deductionSN,
                              const bool& shanChu);
    // Repays part of a slip's arrears while they still equal `outstanding` as
    // read; paid by 预付费抵扣 the deduction is part of the same transaction.
    bool QianFeiHuiKuan(const TDengLuHuiHua& login, const int& patientSN, const int& slipSN,
                        const double& outstanding, const double& amount, const QString& method);
    // The charge's claim of an uncharged order that is not parked as a to-do,
    // only while its chargeable lines are still the ones priced (item, whole
    // quantity, list and executed price of each slip line). Joined, a refusal throws
    // RivaZedIre::T356_ZheGeYiZhuYiBei.
    bool ZhanYongYiZhu(const bool& ownTransaction, const int& yiZhuSN,
                       const QList<struct TShouFeiDanMingXiJiLu*>& jiJiaMingXi);
    // Writes the slip and links the goods-out document, the claimed order and
    // the prepaid deduction (numbers of 0 or less: none), then recomputes the
    // member points.
    bool ShengChengShouFeiDan(const bool& ownTransaction, const struct TShouFeiDanJiLu& head,
                              const QList<struct TShouFeiDanMingXiJiLu*>& lines, const int& chuKuDanSN,
                              const int& yiZhuSN, const int& kouKuanSN);
    // The item's special price valid now, -1.0 when none; a read that fails
    // throws its reason (QString).
    double HuoQuTeJia(const int& MLSN);
    // The same for several items in one read: item -> its special price
    // valid now; an item without one is not among them.
    QHash<int, double> HuoQuTeJia(const QList<int>& MLSN);
    // Splits the slip's list total between the personal and the other payer's
    // part in proportion to their payable parts; a payable total of 0 puts the
    // whole list total on the personal part.
    static void FenTanLieBiaoJinE(const double& listTotal, const double& payableTotal,
                                  const double& personalPayable, const double& otherPayable,
                                  double& personalList, double& otherList);
    // Revokes a slip with its goods-out document, order claim, prepaid
    // deductions, repayments and write-offs; archives it with `archive`.
    bool CheXiaoShouFeiDan(const bool& ownTransaction, const TDengLuHuiHua& login, const int& slipSN,
                           const QString& remark, const bool& archive);

    // ---- stock: goods-out, goods-in, corrections, revocations, suppliers ----
    // @section stock
    // (TChuKuMingXi.h, TRuKuMingXi.h and TGongHuoShang.h hold the records.)
    // Stock-outs try every line and hand each line's verdict back in the map;
    // true when every line was issued and the heads written. Joined, a failed
    // one undoes all it wrote (totals and batches alike) before it returns
    // false; the caller's transaction stays open.
    // From the batches the map's keys name. The goods-out lines are numbered
    // (their line order) by item in the order of bianHaoShunXu (a slip's
    // items in its line order, so that each line's share of the document is
    // what its slip line was charged), else by item and batch as written.
    bool ZhiDingPiCiChuKu(const bool& ownTransaction, const TDengLuHuiHua& login, TChuKuMingXiBiao& lines,
                          const QString& issueType, const QVariant& patientSN, const QVariant& name,
                          const QVariant& sex, const QVariant& deliveryUserSN, const QVariant& deliveryTime,
                          const bool& oneDocument, const QList<int>& bianHaoShunXu = {});
    // By item, choosing unexpired batches (earliest expiry first, or smallest
    // remainder first); checkOnly plans against the stock and writes nothing.
    // The goods-out lines are numbered by item in the order of the items'
    // first keys (a slip's line numbers), then by batch as taken.
    bool ZiDongPiCiChuKu(const bool& ownTransaction, const TDengLuHuiHua& login, TChuKuMingXiBiao& lines,
                         const QString& issueType, const bool& checkOnly, const bool& expiryOrder,
                         const QVariant& patientSN, const QVariant& name, const QVariant& sex,
                         const QVariant& deliveryUserSN, const QVariant& deliveryTime, const bool& oneDocument);
    // The verdict of a stock-out line not tried because the run stopped
    // (another desk's change met on an earlier line).
    static QString ChuKuWeiChuLiWenBen();
    // True when a failed stock-out failed only through another desk's change:
    // a line met it and every other failed line was not tried. Its refusal
    // then says so, not that stock may be short.
    static bool ChuKuJinYinBingFaShiBai(const TChuKuMingXiBiao& verdicts);
    // True when a line of a failed stock-out is short of stock.
    static bool ChuKuYouKuCunBuZu(const TChuKuMingXiBiao& verdicts);
    // The headline of a failed stock-out: the data-changed message where it
    // failed only through another desk's change; `shortage` where a line is
    // short; otherwise the reason it failed with (the lost connection, the
    // database refusing a line, its disk full), in the operator's words.
    static QString ChuKuShiBaiBiaoTi(const TChuKuMingXiBiao& verdicts, const QString& shortage);
    // "OK", or one line per item the stock does not cover.
    QString ChaKuCunYuLiang(const TDengLuHuiHua& login, TChuKuMingXiBiao& lines);
    // Revokes a goods-out document: stock back to its batches, the document
    // into the archive, its trace codes released. False when it does not exist.
    bool CheXiaoChuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login, const int& documentSN,
                         const QString& remark);
    // Issues the stock of a slip charged 仅收费不出库; `shortage` lists the
    // items not covered, or says why it was refused. A commit whose outcome is
    // not known is said so (ShangCiJieGuoBuMing() stays true), never as the
    // slip now reads.
    bool ShouFeiDanBuChongChuKu(const TDengLuHuiHua& login, const int& slipSN, QString& shortage);
    // One goods-in document: head, one batch per line, stock totals, purchase
    // prices and a price-change document per changed sale price.
    bool BaoCunRuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login, const int& documentSN,
                       const int& supplierSN, const QString& type, const QDateTime& receiptTime,
                       const QList<struct TRuKuMingXi*>& lines);
    // Replaces each line's trace codes by the given ones (codes already issued
    // stay unless includeUsed).
    bool BaoCunRuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login, const bool& includeUsed,
                            const QList<struct TRuKuZhuiSuMa>& codes);
    // The goods-in ledger's re-collection of one batch's codes: BaoCunRuKuZhuiSuMa
    // (issued codes stay), only while the batch's document is within the
    // goods-in correction day limit, as JiuCuoRuKuMingXi checks it.
    bool ChongXinCaiJiRuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login,
                                   const struct TRuKuZhuiSuMa& codes);
    // Frees the trace codes issued with a goods-out document.
    bool ShiFangChuKuZhuiSuMa(const bool& ownTransaction, const TDengLuHuiHua& login, const int& documentSN);
    // Revokes an untouched batch of the document, or corrects its valid values
    // (only while the line's stamp is still duQuShiJian, when given).
    // Revoking and the quantity are refused for a stock-taking gain (its
    // stock-taking line is revoked instead).
    bool JiuCuoRuKuMingXi(const bool& ownTransaction, const TDengLuHuiHua& login, const int& documentSN,
                          const int& lineSN, const bool& revoke, const QVariant& RUKUSHULIANG, const QVariant& JJ,
                          const QVariant& CHANPINPIHAO, const QVariant& SHENGCHANRIQI, const QVariant& YOUXIAORIQI,
                          const QVariant& RUKUSHIJIAN, const QString& remark,
                          const QVariant& duQuShiJian = QVariant());
    // Inserts the supplier or rewrites every column of it.
    bool BaoCunGongHuoShang(const TDengLuHuiHua& login, const struct TGongHuoShang& supplier);

    // ---- system administration: payment QR pictures ----
    // @section system
    // The clinic's four QR pictures in the one row of G_AC01_A1, stored as
    // the imported file's bytes; empty bytes clear a picture. A picture larger
    // than ErWeiMaZuiDaZiJie is refused; false also when the row is missing.
    enum class ErWeiMa { FuWu, WeiXin, ZhiFuBao, QiTa };
    static constexpr qint64 ErWeiMaZuiDaZiJie = 4 * 1024 * 1024;
    static QString ErWeiMaLie(ErWeiMa which);
    bool BaoCunErWeiMa(ErWeiMa which, const QByteArray& bytes);

signals:
    // A catalogue write of this program succeeded (items, categories,
    // barcodes, sale prices); in-memory copies of the catalogue read again.
    void PinMuBianGeng();
    // The connection was found gone (once per loss; sent from the event loop).
    void LianJieDuanKai();
    // An operation met the connection still lost after LianJieDuanKai (sent
    // from the event loop, at most one waiting, none while LianJieDuanKai
    // waits): the program may offer to connect again.
    void LianJieRengDuanKai();
    // A connection was made (again): what a window could not read may be
    // read now (sent from the event loop).
    void YiLianJie();
    // The outcome of a commit reported unknown was found out
    // (QuZouTiJiaoChaMing; sent from the event loop).
    void TiJiaoJieGuoChaMing();
    // The same for each write, by its mark (TShuJuCuoWu::BiaoJi()): stored or
    // not, for the window that holds the save (from the event loop; not for
    // a look the window asked for itself, ChaMingTiJiao).
    void TiJiaoJieGuoYiZhi(qint64 biaoJi, bool yiBaoCun);

private:
    // ChaXunDanZhi through PROCE02; output: the procedure's output column.
    QVariant guoChengDanZhi(const QString& sql, const QString& typeName, int output);
    // The same conversion for a statement with bound values, run by the engine.
    QVariant zhuanHuanDanZhi(const QString& sql, const QVariantMap& values, int columns, int output);
    static void CeShiGouZi(CeShiDian dian);
    // A write (XieRu) is running on this thread.
    static bool ZaiXieRuZhong();
    // Bodies of the patient, membership and slip writes, run inside a write
    // (XieRu); each throws on a failure.
    int zengJiaBingRenTi(const struct TBingRenDangAn& record, const TDengLuHuiHua& login);
    // jiuZhen: the change counts as a visit (the last-visit time is stamped).
    // weiFengCun: refused for a sealed archive. A record with its read stamp
    // is written only while the row still carries it.
    void xiuGaiBingRenTi(const struct TBingRenDangAn& record, bool jiuZhen = true, bool weiFengCun = false);
    void baoCunTouXiangTi(const int& patientSN, const QByteArray& photo);
    void jianChaHuiYuanLeiXing(const QString& huiYuanLeiXingHao);
    // Refuses a department slip prefix that another department carries.
    void jianChaKeShiQianZhui(const int deptSN, const QVariant& prefix);
    // duQu...: the membership as the window read it (not given: unchecked).
    void kaiQiHuiYuanTi(const int& userSN, const int& aac001, const QString& huiYuanLeiXingHao,
                        const QString& beiZhu, const QVariant& duQuLeiXingHao = QVariant());
    void xiuGaiHuiYuanXinXiTi(const int& aac001, const QVariant& HUIYUANLEIXINGHAO, const QVariant& BEIZHUXINXI,
                              const QVariant& duQuLeiXingHao = QVariant(), const QVariant& duQuZhuangTai = QVariant());
    void tingZhiHuiYuanTi(const int& aac001, const QVariant& duQuLeiXingHao = QVariant());
    void baoCunGuaHaoDanTi(const int& slipSN, const TDengLuHuiHua& login, const struct TGuaHaoDanJiLu& slip);
    // Refuses a barcode write of a built-in item.
    void juJueNeiZhiTiaoXingMa(const int& MLSN);
    // Writes back a row a window read: `update` changes that one row (its
    // WHERE names it) and, with the read stamp given, only while the row's
    // R_LASTMODIFYTIME is still that one. No row written: refused with
    // BingFaChongTuWenBen() while `cunZai` (a SELECT of the same row, bound
    // with `key`) still finds it, else `text` is thrown. xinShiJian, when
    // given, receives the stamp the write left (`cunZai` selects it first).
    void xieHuiDuQuHang(QString update, QVariantMap binds, const QVariant& duQuShiJian, const QString& cunZai,
                        const QVariantMap& key, const QString& text, QVariant* xinShiJian = nullptr);
    // Inside an operator, grant or rules write: locks the rules row and
    // counts the operators who can administer operators.
    int SuoDingGuanLiYuan();
    // Throws ZuiHouGuanLiYuanWenBen() when the write left none of them.
    void JianChaGuanLiYuan(int qianShu);
    // Revokes a goods-out document; one that belongs to a live charge slip
    // only as part of revoking that slip (yunXuShouFeiDan).
    bool CheXiaoChuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login, const int& documentSN,
                         const QString& remark, const int& yunXuShouFeiDan);
    // Inside a write: revokes an untouched batch of a goods-in document of
    // any type, logged with `remark`; refused with the reason otherwise.
    void CheXiaoRuKuPiCi(const TDengLuHuiHua& login, int documentSN, int lineSN, const QString& remark);
    // Inside a write: refuses unless the goods-in document is within the
    // login's correction day limit (TS_CHEXIAORUKUDAN), counted from its
    // registration to the server's date, both days counted; a registration or
    // server time that cannot be read refuses too. The document's goods-in type.
    QString JianChaRuKuJiuCuoTianShu(const TDengLuHuiHua& login, int documentSN);
    // Inside a write: takes the items' rows, in ascending order (the lock
    // order), before any of their batches or codes is written or read to
    // act on. A wait that fails throws, naming the item in *heldUp.
    void SuoDingPinMu(QList<int> mlsns, int* heldUp = nullptr);
    // Inside a write: refuses a goods-in line (batch) that is no longer
    // there, naming its item and batch number as its revocation logged them.
    [[noreturn]] void JuJueRuKuHangBuCunZai(int mlsn, int lineSN);
    // Inside a write, with the item held: refuses a code about to be added
    // as unused to the batch while a live issue holds it or another batch of
    // the item holds it (one pack, one code), naming the code and, for the
    // operator, the batch it was to go to (`target`).
    void JianChaXinZhuiSuMa(int mlsn, int batch, const QString& code, const QString& target);
    // Where a charge slip's stock-out stands now, read after a write on it
    // failed: another desk may have issued or revoked it meanwhile.
    enum class ShouFeiDanChuKu { DaiChuKu, YiChuKu, YiCheXiao, BuCunZai, DuBuDao };
    ShouFeiDanChuKu ShouFeiDanChuKuZhuangTai(int slipSN);

    // Sends a notice a joined write left for after its transaction's end.
    void faChuDaiFaTongZhi();

    friend class TShiWuShouWei;
    friend class TDuQu;
    // A window's read failed: thrown inside a write, else DuQuShiBai.
    void chuangKouDuQuShiBai(const QSqlError& error, const QString& sql);
    // The failure ShangCiShiBaiYuanYin() and CaoZuoYuanYuanYin() report.
    static void jiLuCuoWu(const TShuJuCuoWu& error);
    // What a failed commit is reported with.
    static TShuJuCuoWu tiJiaoCuoWu(const QSqlError& error);
    // The transaction KaiShiShiWu began, until TiJiaoShiWu or HuiGunShiWu.
    std::unique_ptr<TShiWuShouWei> m_shiWu;
    // What the own write transaction open now may still wait for rows.
    DengDaiQiXian m_dengDaiQiXian;
    // Whether a statement of a write can take rows (and is timed): a write of
    // rows, whatever their count, or a SELECT ... WITH LOCK; not a bulk
    // statement (ZhiXingPiLiangSQL).
    bool dengDaiYuJu(const QString& sql) const;
    bool m_piLiang = false;
    // Savepoints of joined guards open now (their names' depth).
    int m_baoCunDianShu = 0;

    QString m_lianJieMing;
    // The connection went; what the last connect was given, for reconnecting.
    bool m_duanKai = false;
    quint64 m_lianJieCiShu = 0;
    struct LianJieCanShu
    {
        bool remote = false;
        QString databaseFile, host, user, password, connectOptions;
        int port = 0;
    };
    std::optional<LianJieCanShu> m_lianJieCanShu;
    // A server's connect, bounded in time (LianJieXianShiHaoMiao).
    XianShiDaKai m_daKai;
    // Marks the connection gone when the error says so; true then.
    bool zhuYiDuanKai(const QSqlError& error);
    void biaoJiDuanKai();
    // After a failure without a reason for the operator: asks the server
    // whether the connection is still there; false (and marked) when gone.
    bool jianChaLianJie();
    // A notice of the lost connection waits for the event loop.
    bool m_duanKaiTongZhiDaiFa = false;
    // After a failed write: when the connection went, the reason to show
    // (ShangCiShiBaiYuanYin) becomes the lost-connection text.
    void yuanYinDuanKai();
    // Before a write that refuses at once while the connection is known
    // lost: connected; else false, the lost-connection words (a save's, not
    // those of a read that met the loss before) kept as the last failure.
    bool xieRuYiLianJie();
    // A stock-out that drew no document number keeps why.
    void danHaoShiBai();

    // Commit marks (TFireBirdDataModule_TiJiao.cpp).
    struct DaiHeDui
    {
        qint64 biaoJi = 0;
        qint64 hang = 0; // the row of the connection it was written on
        QString shenMe, chaKan;
        std::chrono::steady_clock::time_point shiJian;
    };
    // The database of this attachment has the mark table, and the
    // attachment its row (looked up and made once per attachment, before a
    // transaction holds the connection; the removal of old rows queued).
    bool youTiJiaoBiaoJi();
    // Inside the open own write, just before its commit: its mark in the
    // attachment's row (0: none, also where the engine refuses it). Throws
    // when the connection went.
    qint64 xieTiJiaoBiaoJi();
    // A commit lost its answer (the connection went): connects again and
    // looks for its mark in the row `hang`. True when it was stored; else the
    // failure to report.
    bool tiJiaoDuanKai(qint64 hang, qint64 biaoJi, TShuJuCuoWu* error);
    // In a transaction of its own: does the row hold the mark? dengDaiMs
    // bounds the wait for a transaction of the lost attachment still open on
    // the server.
    TiJiaoJieGuo chaTiJiaoBiaoJi(qint64 hang, qint64 biaoJi, int dengDaiMs);
    // Looks again for the marks of commits reported unknown; shuoBuMing:
    // says also which are still unknown (after a reconnect).
    void heDuiDaiDing(bool shuoBuMing = false);
    void zhuiJiaChaMing(const QString& words);
    // Rows of connections idle for a week removed, a slice at a time from
    // the event loop, never inside a write (once per attachment).
    void anPaiQingLi(int ms);
    void qingLiJiuBiaoJi();
    quint64 m_biaoJiLianJie = 0;
    bool m_youBiaoJi = false;
    qint64 m_biaoJiHang = 0;
    quint64 m_qingLiLianJie = 0;
    bool m_qingLiDaiFa = false;
    bool m_heDuiZhong = false;
    QString m_tiJiaoShenMe, m_tiJiaoChaKan;
    std::vector<DaiHeDui> m_daiHeDui;
    // Marks of commits reported unknown and found out since: stored or not.
    std::map<qint64, bool> m_yiChaMing;
    // A look for the mark found it one way or the other: kept, and told
    // (gaoZhi: TiJiaoJieGuoYiZhi) where the window did not ask itself.
    void chaMingLe(qint64 biaoJi, bool yiBaoCun, bool gaoZhi);
    QStringList m_chaMing;
    // A joined catalogue write succeeded: PinMuBianGeng waits for the commit.
    bool m_pinMuBianGengDaiFa = false;
    QHash<QString, QString> m_pinYin;
    // "TABLE.COLUMN" -> character length, for this connection.
    QHash<QString, int> m_lieChangDu;
    // The clinic's sequence names (HuoQuXuLieZhi), read once per connection.
    QHash<QString, QString> m_xuLie;
    // Statements prepared in the write transaction open now (m_yuBeiShiWu),
    // run again with new values until it ends.
    std::map<QString, std::unique_ptr<QSqlQuery>> m_yuBei;
    quint64 m_yuBeiShiWu = 0;
    // The connection's read transaction (ZhunBeiDuQu), started on first use
    // and ended with the connection, and the typed single reads prepared in it.
    quint64 m_duShiWu = 0;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_duYuBei;
    // The read statement of ChaXunDanZhi outside a write, prepared once;
    // nullptr inside a write or when it cannot be had.
    QSqlQuery* duQuYuJu(const QString& sql, int valueCount);
    void jieShuDuShiWu();
    // A read of this module's own failed: thrown inside a write, else kept
    // as the last failure (DuQuShiBai); false.
    bool huanChongShiBai(const QSqlError& error, const QString& sql);
    // The transaction a read from the client's buffers runs in (0: none).
    quint64 huanChongShiWu();
    // Such reads' statements prepared in the read transaction, let go with it.
    struct HuanChongYuBei;
    std::unique_ptr<HuanChongYuBei, void (*)(HuanChongYuBei*)> m_hcYuBei{nullptr, nullptr};
    bool huanChongDuQu(quint64 shiWu, const QString& sql, const QVariantList& values,
                       const std::function<void(const THuanChongHang&)>& meiHang);
    // The statement prepared in the open write transaction, prepared now if
    // it was not yet; nullptr outside one or when it cannot be prepared (the
    // caller then prepares a statement of its own, which reports the error).
    // valueCount: the values the caller binds; a statement with other
    // placeholders is never reused.
    QSqlQuery* yuBeiYuJu(const QString& sql, int valueCount);
    // A prepared statement failed: it is not run again.
    void yuBeiShiBai(const QString& sql);
    void qingKongYuBei();
    // Runs a savepoint statement (take, release, roll back to); throws on an
    // error. No affected-row count: the engine has none for these.
    void zhiXingBaoCunDian(const QString& sql);

public:
    // ---- goods-in with trace codes ----
    // @section goodsin
    // One goods-in document with its lines' trace codes, in one transaction:
    // refused (naming the line) when a batch's expiry precedes its production
    // date or a line holds more codes than its quantity. The prices a line
    // changes from are read in the write with the item locked, not taken from
    // the line. Codes of lines with none are left out.
    bool BaoCunRuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login, const int& documentSN,
                       const int& supplierSN, const QString& type, const QDateTime& receiptTime,
                       const QList<struct TRuKuMingXi*>& lines, const QList<struct TRuKuZhuiSuMa>& codes);

public:
    // ---- stock-taking ----
    // @section stocktaking
    // (TPanDianMingXi.h holds the line record.)
    // Every batch in stock of an unlocked item as a line counted equal to the
    // book, each with a new line id and the batch's unused codes; false (the
    // reason in ShangCiShiBaiYuanYin()) when the read failed.
    bool PanDianPiCi(QList<struct TPanDianMingXi>& lines);
    // Saves a stock-taking document: head, lines and counted codes; each gain
    // a goods-in document of one new batch, each loss a goods-out from the
    // counted batch itself; the counted batch's unused codes become the
    // counted ones (what that changed is kept for a revocation). Each count
    // is posted against the batch's quantity read in the save; zhangMianBianDong
    // gets the lines whose book had moved since the sheet (line id -> book
    // posted against). Joined, a failure is thrown, its text naming the line.
    bool BaoCunPanDian(const bool& ownTransaction, const TDengLuHuiHua& login, const int& documentSN,
                       const QString& remark, const QList<struct TPanDianMingXi>& lines,
                       QMap<int, int>* zhangMianBianDong = nullptr);
    // Revokes one counted line: its gain batch or loss document undone, the
    // counted batch's codes as before the count, the line and its codes
    // deleted, the head with its last line.
    bool CheXiaoPanDianMingXi(const bool& ownTransaction, const TDengLuHuiHua& login, const int& lineSN);
    // ---- goods-out entered by hand ----
    // @section goodsout
    // The issue types the goods-out window enters and its ledger revokes.
    static const QStringList& ShouGongChuKuLeiXing();
    // Revokes a goods-out document of those types as CheXiaoChuKuDan does,
    // refused with the reason when it is older than the system's day limit
    // (calendar days to the server's date, both counted) or of another type.
    bool CheXiaoWuPinChuKuDan(const bool& ownTransaction, const TDengLuHuiHua& login, const int& documentSN,
                              const QString& remark);
    // ---- scan-to-dispense of a slip charged without stock-out ----
    // @section dispensing
    // One charge line as the dispensing window hands it in.
    struct TFaYaoHang
    {
        int SHOUFEI_MINGXIJILUSN = -1;
        QStringList ZhuiSuMa; // scanned codes, newest first
        bool ChaiLing = false; // opened package
        QString KuCunFanKui;   // result: why the line could not be issued
    };
    // A batch the allocation may draw on; SHENGYUSHULIANG falls as it does.
    struct TFaYaoPiCi
    {
        int RUKU_MINGXIJILUSN = -1;
        int MLSN = -1;
        int SHENGYUSHULIANG = 0;
        double JJ = 0.0;
        bool YPSFJY = false;
        QString YBLB;
    };
    // A goods-in code that a scanned code may name: its batch.
    struct TFaYaoMa
    {
        QString ZHUISUMA;
        int RUKU_MINGXIJILUSN = -1;
        int MLSN = -1;
    };
    // One allocation entry: a unit for a code, or the unscanned quantity.
    struct TFenPeiXiang
    {
        int MLSN = -1;
        int RUKU_MINGXIJILUSN = -1;
        int SL = 0;
        QString ZHUISUMA;
    };
    // Allocates one stock line (MLSN, MC, GG, DW, SL, SJ, LB_3MDLB of `line`)
    // with its scanned codes: a code collected at goods-in for a batch with
    // stock goes out of that batch, other codes and the unscanned quantity
    // take the batches in the order given. The batches are shared by the
    // lines of one slip, and `chuKu` sums the quantities per batch. False,
    // touching nothing, with the reason "库存少 n < 单位 >" when the stock
    // falls short, or an empty reason when the line has more codes than its
    // quantity.
    static bool FenPeiPiCi(const TChuKuMingXi& line, const QStringList& codes, QList<TFaYaoPiCi>& batches,
                           const QList<TFaYaoMa>& knownCodes, QList<TFenPeiXiang>& entries, TChuKuMingXiBiao& chuKu,
                           QString& reason);
    // Dispenses a slip charged 仅收费不出库 in one transaction: its stock
    // lines (as stored) are allocated, earliest expiry first, issued as one
    // goods-out document linked to the slip, the codes recorded and the slip
    // marked 同步出库 only while it still reads 仅收费不出库. Any failure
    // rolls all of it back: false with the reason in `reason` and, per line
    // that could not be issued, in its KuCunFanKui.
    bool ShouFeiDanSaoMaFaYao(const TDengLuHuiHua& login, const int& slipSN, QList<TFaYaoHang>& lines,
                              QString& reason, int* documentSN = nullptr);
};

// The data module of this process.
inline TFireBirdDataModule* dm()
{
    return TFireBirdDataModule::ShiLi();
}
