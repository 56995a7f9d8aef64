#pragma once

#include "GLO_ChuangKou.h"

#include <QTimer>

class QCloseEvent;
class QComboBox;
struct TBingRenDangAn;
class TDengLuHuiHua;

namespace Ui {
class TRenGongZhiNengHuiHuaFrm;
}

// The chat window: questions go into the chat queue, answers come back by the poll.
class TRenGongZhiNengHuiHuaFrm : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TRenGongZhiNengHuiHuaFrm(TDengLuHuiHua* login, QWidget* parent = nullptr);
    ~TRenGongZhiNengHuiHuaFrm() override;

    // The provider key of the combo's current item; empty when none is current.
    QString DangQianFuWuShang() const;
    // Shows a message in the status line.
    void SheZhiZhuangTai(const QString& text);

    // Opens or raises the one chat window and queues the question; false when
    // nothing was queued (no right 13020, empty question, no provider, no key,
    // queue busy, or the assistant's library cannot be loaded). Every refused
    // question is said why: in the chat window's status line, or (the
    // library) in a message.
    static bool TiWen(TDengLuHuiHua* login, const QString& providerKey, const QString& question);
    static bool TiWen_MenZhenRiZhi(TDengLuHuiHua* login, const TBingRenDangAn& patient, const bool& withSyndrome,
                                   const QString& prompt, const QString& chiefComplaint, const QString& history,
                                   const QString& examination, const QString& auxiliary, const QString& syndrome,
                                   const QString& lastSection);
    // False, with nothing queued, when the prescription text is empty: the
    // chat window says so.
    static bool TiWen_YiZhu(TDengLuHuiHua* login, const TBingRenDangAn& patient, const QString& prompt,
                            const QString& diagnosis, const QString& prescription);
    // A question that is not asked: with right 13020, opens or raises the
    // chat window and says why in its status line. Always false.
    static bool JuJue(TDengLuHuiHua* login, const QString& reason);

    // The question texts the two builders queue.
    static QString MenZhenRiZhiWenTi(const TBingRenDangAn& patient, bool withSyndrome, const QString& prompt,
                                     const QStringList& sections, const QString& syndrome);
    static QString YiZhuWenTi(const TBingRenDangAn& patient, const QString& prompt, const QString& diagnosis,
                              const QString& prescription);

private slots:
    void on_pushButton_FaSong_clicked();
    void on_pushButton_ZhanTie_clicked();
    void on_pushButton_QingKong_clicked();
    void XianShiXinHuiDa();

protected:
    // A typed question is kept nowhere: closing asks before it drops one.
    void closeEvent(QCloseEvent* event) override;

private:
    bool faSong();
    // Whether a service is set up for the questions: says so when not.
    void jianChaFuWu();

    Ui::TRenGongZhiNengHuiHuaFrm* ui;
    QTimer m_DingShiQi;
    TDengLuHuiHua* m_DengLuHuiHua;
};

// Fills a combo with the providers (text the display name, data the key),
// the one whose key equals storedKey exactly current, and widens its list.
void Glo_TianChongFuWuShangXiaLa(QComboBox* box, const QString& storedKey, const ushort& percent);

// The one chat window; empty while none is open.
extern TRenGongZhiNengHuiHuaFrm* Glo_RenGongZhiNengHuiHuaFrm_ShiLi;
