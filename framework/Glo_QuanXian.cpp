#include "Glo_QuanXian.h"

#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>

bool Glo_YouQuanXian(const TDengLuHuiHua* login, int code)
{
    if (!login)
        return false;
    if (!login->XiTongCanShu.QIYONGQUANXIANKONGZHI)
        return true;
    const auto it = login->YongHuQuanXian->constFind(code);
    return it != login->YongHuQuanXian->constEnd() && it->SHIFOUSHOUQUAN;
}

QString Glo_WuQuanXianTiShi(const TDengLuHuiHua* login, int code)
{
    QString name;
    if (login)
        name = Glo_QuanXianMingCheng(login->YongHuQuanXian->value(code).QUANXIANMINGCHENG);
    return RivaZedIre::T032_NiMeiYouZhiXingDe.arg(name);
}

QString Glo_QuanXianMingCheng(const QString& stored)
{
    if (stored.isEmpty())
        return stored;
    // The rights catalogue (data/QuanXianMuLu.cpp) marks its names for
    // translation under the data module's context.
    const QByteArray source = stored.toUtf8();
    const QString translated = QCoreApplication::translate("TFireBirdDataModule", source.constData());
    return translated != stored ? translated : RivaZedIre::XianShi(stored);
}

namespace {

const QString hashScheme = QStringLiteral("pbkdf2_sha256");
// OWASP's figure for PBKDF2-HMAC-SHA256; stored with each hash, so raising it
// later leaves older hashes valid.
constexpr int hashIterations = 600000;
// A stored count above this is refused rather than run (a tampered row must not hang the login).
constexpr int maxIterations = 10000000;
constexpr int saltBytes = 16;
constexpr int keyBytes = 32;

QByteArray pbkdf2(QByteArray& secret, const QByteArray& salt, int iterations)
{
    QByteArray key(keyBytes, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(secret.constData(), int(secret.size()),
                                     reinterpret_cast<const unsigned char*>(salt.constData()),
                                     int(salt.size()), iterations, EVP_sha256(), keyBytes,
                                     reinterpret_cast<unsigned char*>(key.data()));
    // The clear text does not outlive the derivation.
    OPENSSL_cleanse(secret.data(), size_t(secret.size()));
    return ok == 1 ? key : QByteArray();
}

} // namespace

QString Glo_HunXiaoBianMa(const QString& password)
{
    if (password.isEmpty())
        return QString();

    quint32 raw[saltBytes / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(raw);
    // The salt is used as its Base64 text, as other PBKDF2 tools store it.
    const QByteArray salt = QByteArray(reinterpret_cast<const char*>(raw), saltBytes)
                                .toBase64(QByteArray::OmitTrailingEquals);
    QByteArray secret = password.toUtf8();
    const QByteArray key = pbkdf2(secret, salt, hashIterations);
    // Never fall back to an empty text: that would mean "no password".
    if (key.isEmpty())
        return QStringLiteral("!");
    return QStringList{hashScheme, QString::number(hashIterations), QString::fromLatin1(salt),
                       QString::fromLatin1(key.toBase64())}
        .join(QLatin1Char('$'));
}

bool Glo_HunXiaoYanZheng(const QString& password, const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.isEmpty())
        return password.isEmpty();

    const QStringList parts = text.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts.at(0) != hashScheme)
        return false;
    bool ok = false;
    const int iterations = parts.at(1).toInt(&ok);
    if (!ok || iterations < 1 || iterations > maxIterations)
        return false;
    const QByteArray salt = parts.at(2).toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(parts.at(3).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (salt.isEmpty() || !decoded || decoded.decoded.size() != keyBytes)
        return false;

    QByteArray secret = password.toUtf8();
    const QByteArray key = pbkdf2(secret, salt, iterations);
    return key.size() == keyBytes
        && CRYPTO_memcmp(key.constData(), decoded.decoded.constData(), size_t(keyBytes)) == 0;
}
