#include "TMediaDataModule.h"

#include "Glo_ChangLiang.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMediaPlayer>
#include <QTextToSpeech>
#include <QUrl>

namespace {

bool duQu(const QString& path, QByteArray& clip)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    clip = file.readAll();
    file.close();
    return true;
}

} // namespace

TMediaDataModule::TMediaDataModule(QObject* parent, const QString& clipFolder)
    : GLO_Object(parent)
    , m_muLu(clipFolder.isEmpty() ? QDir(Glo_ZiYuanGen).absoluteFilePath(Glo_ZiYuanMuLu_YuYin) : clipFolder)
{
    m_pianDuanJiuXu = JiaZaiYuYinPianDuan();
}

TMediaDataModule::~TMediaDataModule()
{
    if (m_yinQing) {
        m_yinQing->stop();
        delete m_yinQing;
    }
    if (m_boFangQi) {
        m_boFangQi->stop();
        delete m_boFangQi;
        delete m_shuChu;
        m_huanChong->close();
        delete m_huanChong;
    }
    if (Glo_YuYin_ShiLi == this)
        Glo_YuYin_ShiLi = nullptr;
}

// What TMediaDataModule::ShiLi calls once it has loaded this library.
extern "C" Q_DECL_EXPORT TMediaDataModule* clinicmedia_YuYin(QObject* parent)
{
    return new TMediaDataModule(parent);
}

bool TMediaDataModule::JiaZaiYuYinPianDuan()
{
    const QDir dir(m_muLu);
    bool ok = true;
    static const char* const kaiTouJieWei[KaiTouJieWei] = {"qing.mp3",     "haojiaofei.mp3", "haojiuzhen.mp3",
                                                          "haoquyao.mp3", "haozhiliao.mp3", "haozhunbei.mp3"};
    for (int i = 0; i < KaiTouJieWei; ++i)
        ok = duQu(dir.filePath(QLatin1String(kaiTouJieWei[i])), m_kaiTouJieWei[i]) && ok;
    for (int i = 0; i < int(m_shuZi.size()); ++i) {
        if (!duQu(dir.filePath(QStringLiteral("%1.mp3").arg(i)), m_shuZi[i])) {
            ok = false;
            break;
        }
    }
    for (int i = 0; i < int(m_ziMu.size()); ++i) {
        if (!duQu(dir.filePath(QStringLiteral("%1.mp3").arg(QChar(u'a' + i))), m_ziMu[i])) {
            ok = false;
            break;
        }
    }
    return ok;
}

QByteArray TMediaDataModule::PinJieHuJiao(const QString& text, const bool& qing, const bool& jiuZhen,
                                          const bool& zhunBei, const bool& quYao, const bool& jiaoFei,
                                          const bool& zhiLiao) const
{
    if (!m_pianDuanJiuXu)
        return {};
    const QString haoMa = text.trimmed().toLower();
    if (haoMa.isEmpty())
        return {};

    QByteArray out;
    if (qing)
        out += m_kaiTouJieWei[Qing];
    for (const QChar c : haoMa) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9')
            out += m_shuZi[u - u'0'];
        else if (u >= u'a' && u <= u'z')
            out += m_ziMu[u - u'a'];
    }
    if (jiuZhen)
        out += m_kaiTouJieWei[JiuZhen];
    if (zhunBei)
        out += m_kaiTouJieWei[ZhunBei];
    if (quYao)
        out += m_kaiTouJieWei[QuYao];
    if (jiaoFei)
        out += m_kaiTouJieWei[JiaoFei];
    if (zhiLiao)
        out += m_kaiTouJieWei[ZhiLiao];
    return out;
}

void TMediaDataModule::HuJiao_BenDi(const QString& text, const bool& qing, const bool& jiuZhen,
                                    const bool& zhunBei, const bool& quYao, const bool& jiaoFei,
                                    const bool& zhiLiao)
{
    const QByteArray huJiao = PinJieHuJiao(text, qing, jiuZhen, zhunBei, quYao, jiaoFei, zhiLiao);
    if (huJiao.isEmpty())
        return;

    if (m_boFangQi) {
        m_boFangQi->stop();
    } else {
        m_huanChong = new QBuffer;
        m_shuChu = new QAudioOutput;
        m_boFangQi = new QMediaPlayer(this);
        m_boFangQi->setAudioOutput(m_shuChu);
    }
    // Detach the buffer first: the player ignores being handed the device it already has.
    m_boFangQi->setSourceDevice(nullptr);
    m_huanChong->close();
    m_huJiao = huJiao;
    m_huanChong->setData(m_huJiao);
    m_huanChong->open(QIODevice::ReadOnly);
    m_boFangQi->setSourceDevice(m_huanChong);
    m_boFangQi->play();
}

void TMediaDataModule::HuJiao_BenDi_TTS(const QString& text)
{
    if (m_yinQing)
        m_yinQing->stop();
    else
        ChuangJianYuYinYinQing();
    m_yinQing->say(text);
}

void TMediaDataModule::ChuangJianYuYinYinQing()
{
    if (!m_yinQing)
        m_yinQing = new QTextToSpeech(this);
}

bool TMediaDataModule::YuYinYinQingJiuXu()
{
    ChuangJianYuYinYinQing();
    return m_yinQing->state() == QTextToSpeech::Ready;
}
