#include "TNetServiceDataModule.h"

#include "Glo_YanChiKu.h"

#include <QStringList>

QString TNetServiceDataModule::IPv4ShuZhiZhuanWenBen(const quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((address >> 24) & 0xFF)
        .arg((address >> 16) & 0xFF)
        .arg((address >> 8) & 0xFF)
        .arg(address & 0xFF);
}

quint32 TNetServiceDataModule::IPv4WenBenZhuanShuZhi(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    quint32 address = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const uint byte = part.toUInt(&ok, 10);
        // A part beyond one byte would spill into its neighbour.
        if (!ok || byte > 255)
            return 0;
        address = (address << 8) | byte;
    }
    return address;
}

// The probes that need Qt Network live in "clinicnet", loaded on first use;
// without it nothing is found and nothing answers (the log says why).
namespace {

const char* const WangLuoKu = "clinicnet";

} // namespace

QString TNetServiceDataModule::ZhuJiMingCheng(const QString& address)
{
    using RuKou = QString (*)(const QString&);
    const auto zhuJiMingCheng = Glo_YanChiKuHanShu<RuKou>(WangLuoKu, "clinicnet_ZhuJiMingCheng");
    return zhuJiMingCheng ? zhuJiMingCheng(address) : QString();
}

QString TNetServiceDataModule::BenJiIPv4DiZhi()
{
    using RuKou = QString (*)();
    const auto benJiDiZhi = Glo_YanChiKuHanShu<RuKou>(WangLuoKu, "clinicnet_BenJiIPv4DiZhi");
    return benJiDiZhi ? benJiDiZhi() : QString();
}

bool TNetServiceDataModule::TanCeZhuJiDuanKou(const QString& host, const quint16 port, const int& timeoutMs)
{
    using RuKou = bool (*)(const QString&, quint16, int);
    const auto tanCe = Glo_YanChiKuHanShu<RuKou>(WangLuoKu, "clinicnet_TanCeZhuJiDuanKou");
    return tanCe && tanCe(host, port, timeoutMs);
}
