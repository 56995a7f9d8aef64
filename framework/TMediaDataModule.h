#pragma once

#include "GLO_Object.h"

#include <QByteArray>
#include <QString>

#include <array>

class QAudioOutput;
class QBuffer;
class QMediaPlayer;
class QTextToSpeech;

// Calls patients aloud: recorded clips joined into one announcement, or the
// system's speech synthesiser. Playback runs on after a call returns; its
// errors (no audio device, say) are not reported.
class TMediaDataModule : public GLO_Object
{
    Q_OBJECT

public:
    // clipFolder: where the clips are read from; empty means ":/yuyin".
    explicit TMediaDataModule(QObject* parent = nullptr, const QString& clipFolder = QString());
    ~TMediaDataModule() override;

    // The process-wide module, created on first use with the application
    // object as parent; nullptr when its library cannot be loaded
    // (Glo_MeiTiKuCuoWu says why).
    static TMediaDataModule* ShiLi();

    // Reads all 42 clips; false when any of them could not be read.
    bool JiaZaiYuYinPianDuan();

    // Plays: greeting, one clip per digit or letter of the text (trimmed, any
    // case; other characters are skipped), then the chosen endings in order
    // (1 to the consultation, 2 get ready, 3 collect the medicine, 4 pay the
    // fees, 5 to the treatment). Stops the announcement in progress.
    // Virtual: a test puts a recording module in Glo_YuYin_ShiLi.
    virtual void HuJiao_BenDi(const QString& text, const bool& qing, const bool& jiuZhen, const bool& zhunBei,
                              const bool& quYao, const bool& jiaoFei, const bool& zhiLiao);
    virtual void HuJiao_BenDi_TTS(const QString& text);
    void ChuangJianYuYinYinQing();
    bool YuYinYinQingJiuXu();

    // The bytes HuJiao_BenDi would play; empty when it would do nothing.
    QByteArray PinJieHuJiao(const QString& text, const bool& qing, const bool& jiuZhen, const bool& zhunBei,
                            const bool& quYao, const bool& jiaoFei, const bool& zhiLiao) const;
    bool PianDuanJiuXu() const { return m_pianDuanJiuXu; }
    QTextToSpeech* YuYinYinQing() const { return m_yinQing; }
    QMediaPlayer* BoFangQi() const { return m_boFangQi; }
    // The announcement the player was last given.
    const QByteArray& DangQianHuJiao() const { return m_huJiao; }

private:
    enum { Qing, JiaoFei, JiuZhen, QuYao, ZhiLiao, ZhunBei, KaiTouJieWei };

    QString m_muLu;
    QTextToSpeech* m_yinQing = nullptr;
    bool m_pianDuanJiuXu = false;
    std::array<QByteArray, KaiTouJieWei> m_kaiTouJieWei; // greeting and endings, in file order
    std::array<QByteArray, 10> m_shuZi;
    std::array<QByteArray, 26> m_ziMu;

    // Created on the first clip announcement and reused.
    QMediaPlayer* m_boFangQi = nullptr;
    QAudioOutput* m_shuChu = nullptr;
    QBuffer* m_huanChong = nullptr;
    QByteArray m_huJiao;
};

// The process-wide module; empty until created, emptied when it is deleted.
extern TMediaDataModule* Glo_YuYin_ShiLi;
