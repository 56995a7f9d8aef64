#pragma once

#include "GLO_Object.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

// One question of the chat queue and, once the exchange has ended, its answer.
struct TRenGongZhiNengHuiHuaJiLu
{
    bool YiXianShi = false;        // the chat window has shown it
    bool YiHuiDa = false;          // the exchange has ended, whatever its outcome
    bool YiKaiShi = false;         // its worker has begun the exchange
    QString FuWuShang;             // provider key
    QString FuWuShangXianShiMing;  // provider display name
    QDateTime FaSongShiJian;       // when it was queued
    QDateTime HuiDaShiJian;        // when the answer was stored; invalid until then
    QString WenTi;
    QString HuiDa;
    // The record's own identity: the worker stores the answer on the record
    // that carries it, wherever the record stands in the queue by then.
    quint64 BiaoShi = 0;
};

// The process-wide chat queue and the mutex that guards it. Nothing holds the
// mutex longer than an in-memory list operation: the exchanges run without it,
// so a question waits for the mutex (at most DuiLieDengDaiHaoMiao) rather than
// being dropped.
extern QList<TRenGongZhiNengHuiHuaJiLu> Glo_RenGongZhiNengHuiHuaDuiLie;
extern QMutex Glo_RenGongZhiNengHuiHuaSuo;

// Settings keys of the local settings store used by every provider.
namespace rengongzhineng {
constexpr quint32 Jian_MoRenFuWuShang = 600;
// Overall limit of one exchange, in seconds (an answer that trickles in is cut there).
constexpr quint32 Jian_ZongShiXian = 601;
// A certificate file (PEM) the clinic trusts besides the system's, for a local service.
constexpr quint32 Jian_BenDiZhengShu = 602;
constexpr int MoRenZongShiXianMiao = 180;
// The most the overall limit may be, in seconds (the settings dialog's field takes no more).
constexpr int ZuiDaZongShiXianMiao = 3600;
// How long a question waits for the chat queue another thread holds.
constexpr int DuiLieDengDaiHaoMiao = 1000;

// The overall limit as stored, or the default for an empty or unusable value.
int ZongShiXianMiao();
// The idle time-out: an exchange in which no data moves this long is abandoned.
int KongXianChaoShiHaoMiao();
void SheZhiKongXianChaoShiHaoMiao(int ms);

// Whether a request may go to the address: https, or plain http to this
// machine only (a loopback address or localhost), since the key and the
// clinical text would cross the network readable. reason says why not.
bool DiZhiKeYong(const QString& url, QString* reason = nullptr);
// What a question, a test or a query says when its provider has no key.
QString MeiYouMiYaoWenBen(const QString& providerName);
// The program's end: no exchange starts any more, those under way are cut;
// waits at most waitMs for their workers. Runs by itself when the
// application object goes, before Qt waits for the thread pool.
void JieShuJiaoHuan(int waitMs);
} // namespace rengongzhineng

// What tells one provider from another.
struct TFuWuShangPeiZhi
{
    QString JianMing;
    QString XianShiMing;
    quint32 Jian_BaseURL;
    quint32 Jian_APIKey;
    quint32 Jian_MaxToken;
    quint32 Jian_Model;
    quint32 Jian_Temperature;
    quint32 Jian_OrganID = 0;          // 0: the provider has no such setting
    quint32 Jian_BalanceQueryURL = 0;
    quint32 Jian_ModelsQueryURL = 0;
    QString MoRen_BaseURL;             // empty: no default address
    QString MoRen_BalanceQueryURL;
    QString MoRen_ModelsQueryURL;
    bool OpenAI = false;               // the OpenAI body and organisation header
};

// A chat-service adapter: made, loaded, used once and deleted.
class TRenGongZhiNeng_FuZhuQi : public GLO_Object
{
    Q_OBJECT

public:
    explicit TRenGongZhiNeng_FuZhuQi(QObject* parent = nullptr);

    QString BaseURL;
    QString APIKey;
    QString MaxToken;
    QString Model;
    QString Temperature;
    QString OrganID;
    QString BalanceQueryURL;
    QString ModelsQueryURL;

    // Why DuQuSheZhi could not read the secrets (the keyring did not
    // answer); empty when it could.
    QString MiYaoCuoWu;
    // A secret moved to the secret store or saved that the settings file
    // still holds in the clear (its blanking was not stored), with why;
    // empty when the file holds none.
    QString MingWenCuoWu;
    // Why the last TiWen_YiBu queued nothing.
    QString JuJueYuanYin;
    // BaoCunSheZhi leaves the stored secrets as they are (they could not be read).
    bool BaoLiuMiYao = false;
    // After BaoCunSheZhi: false when the settings store did not take every
    // setting of the block (the store says why).
    bool SheZhiYiBaoCun = true;

    virtual void DuQuSheZhi();
    // False when a secret could not be stored (then nothing of it was kept);
    // the other settings' outcome is in SheZhiYiBaoCun.
    virtual bool BaoCunSheZhi();
    virtual bool TiWen_TongBu(const QString& question, QString& text);
    // False, with JuJueYuanYin, when nothing was queued.
    virtual bool TiWen_YiBu(const QString& question);

    // A new adapter of the provider with exactly this key; null for any other text.
    static TRenGongZhiNeng_FuZhuQi* ChuangJian(const QString& providerKey);
    // Provider key to display name, for the four providers.
    static void FuWuShangMingCheng(QHash<QString, QString>& names);

    // The request body of a question.
    QString ShengChengQingQiuTi(const QString& question) const;
    // The assistant's answer out of a reply; the reply itself when none is found.
    static QString JieXiHuiDa(const QString& reply);
    // One blocking request; the calling thread's events keep flowing meanwhile.
    // True when the reply came without a transport or HTTP error, its body in
    // text; otherwise text holds the error body, or the reason in the
    // interface's language.
    static bool FaSong_POST(const QString& url, const QString& key, const QString& organisation,
                            const QString& body, QString& text);
    static bool FaSong_GET(const QString& url, const QString& key, const QString& organisation, QString& text);

    virtual const TFuWuShangPeiZhi& PeiZhi() const = 0;
    // Why nothing may be sent for want of a key (none set, or the keyring did
    // not answer); empty when the key is there.
    QString MiYaoQueShi() const;
    // The chat address the request goes to: the stored one or the provider's default.
    QString LiaoTianDiZhi() const;

protected:
    // Name of a secret (key or organisation) in the secret store.
    static QString miYaoMing(quint32 key);
    // Sends every request through here: the organisation only for OpenAI.
    QString zuZhi() const;
    // Blanks a secret's place in the settings file where it holds one; when
    // the file refuses, false and MingWenCuoWu says so.
    bool mingWenQingChu(quint32 key);
};

class TDeepSeek_FuZhuQi : public TRenGongZhiNeng_FuZhuQi
{
    Q_OBJECT

public:
    TDeepSeek_FuZhuQi();
    const TFuWuShangPeiZhi& PeiZhi() const override;
    bool YuEChaXun(QString& result);
    bool KeYongMoXingLieBiao(QString& result);
};

class TOpenAI_FuZhuQi : public TRenGongZhiNeng_FuZhuQi
{
    Q_OBJECT

public:
    TOpenAI_FuZhuQi();
    const TFuWuShangPeiZhi& PeiZhi() const override;
    bool KeYongMoXingLieBiao(QString& result);
};

class TDoubao_FuZhuQi : public TRenGongZhiNeng_FuZhuQi
{
    Q_OBJECT

public:
    TDoubao_FuZhuQi();
    const TFuWuShangPeiZhi& PeiZhi() const override;
};

class TTongYong_FuZhuQi : public TRenGongZhiNeng_FuZhuQi
{
    Q_OBJECT

public:
    TTongYong_FuZhuQi();
    const TFuWuShangPeiZhi& PeiZhi() const override;
};

// Texts of the account queries, from the raw answer (kept when it is not a JSON object).
namespace rengongzhineng {
QString YuEWenBen(const QString& answer);
QString MoXingLieBiaoWenBen(const QString& answer, bool openAI);
} // namespace rengongzhineng
