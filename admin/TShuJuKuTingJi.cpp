#include "TShuJuKuTingJi.h"

#include <ibase.h>

#include "FireBirdZhuangTai.h"
#include "TIniCfgDataModule.h"

#include <QFile>
#include <QStringList>

#include <string>
#include <vector>

namespace {

QString lianJieChuan(const TShuJuKuDiZhi& diZhi)
{
    if (diZhi.ZhuJi.isEmpty())
        return diZhi.WenJian;
    QString host = diZhi.ZhuJi;
    if (diZhi.DuanKou > 0)
        host += QLatin1Char('/') + QString::number(diZhi.DuanKou);
    return host + QLatin1Char(':') + diZhi.WenJian;
}

void tianJia(std::vector<char>& dpb, char item, const QByteArray& value)
{
    dpb.push_back(item);
    dpb.push_back(static_cast<char>(qMin(value.size(), 255)));
    dpb.insert(dpb.end(), value.constData(), value.constData() + qMin(value.size(), 255));
}

// Attaches with the extra request items and detaches at once; the engine's
// first error code, 0 when the attachment was made.
ISC_STATUS fuWuLianJie(const TShuJuKuDiZhi& diZhi, const std::vector<char>& extra, QString* cuoWu)
{
    std::vector<char> dpb{isc_dpb_version1};
    tianJia(dpb, isc_dpb_user_name, diZhi.YongHu.toUtf8());
    if (!diZhi.MiMa.isEmpty())
        tianJia(dpb, isc_dpb_password, diZhi.MiMa.toUtf8());
    dpb.insert(dpb.end(), extra.begin(), extra.end());

    const QByteArray name = QFile::encodeName(lianJieChuan(diZhi));
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_attach_database(status, 0, name.constData(), &db, static_cast<short>(dpb.size()), dpb.data())) {
        if (cuoWu)
            *cuoWu = Glo_FireBirdZhuangTaiWenBen(status, QStringLiteral("\n"));
        return status[1];
    }
    isc_detach_database(status, &db);
    return 0;
}

} // namespace

bool YanZhengShuJuKu(const QString& wenJian, QString* cuoWu)
{
    auto fail = [cuoWu](const ISC_STATUS* status) {
        if (cuoWu)
            *cuoWu = Glo_FireBirdZhuangTaiWenBen(status, QStringLiteral("\n"));
        return false;
    };
    const QByteArray user("SYSDBA");
    std::vector<char> spb{isc_spb_version, isc_spb_current_version, isc_spb_user_name,
                          static_cast<char>(user.size())};
    spb.insert(spb.end(), user.constData(), user.constData() + user.size());
    ISC_STATUS_ARRAY status{};
    isc_svc_handle service = 0;
    char manager[] = "service_mgr"; // no host: the embedded engine
    if (isc_service_attach(status, 0, manager, &service, static_cast<unsigned short>(spb.size()), spb.data()))
        return fail(status);

    const QByteArray name = QFile::encodeName(wenJian);
    std::vector<char> request{isc_action_svc_repair, isc_spb_dbname, static_cast<char>(name.size() & 0xff),
                              static_cast<char>((name.size() >> 8) & 0xff)};
    request.insert(request.end(), name.constData(), name.constData() + name.size());
    const quint32 options = isc_spb_rpr_validate_db | isc_spb_rpr_full;
    request.push_back(isc_spb_options);
    for (int i = 0; i < 4; ++i)
        request.push_back(static_cast<char>((options >> (8 * i)) & 0xff));
    // Errors found end the validation with a failure status.
    bool ok = !isc_service_start(status, &service, 0, static_cast<unsigned short>(request.size()), request.data());
    if (ok) {
        char item[] = {isc_info_svc_line};
        char buffer[4096];
        for (;;) {
            if (isc_service_query(status, &service, 0, 0, nullptr, sizeof item, item, sizeof buffer, buffer)) {
                ok = false;
                break;
            }
            if (buffer[0] != isc_info_svc_line || isc_vax_integer(buffer + 1, 2) == 0)
                break;
        }
    }
    if (!ok)
        fail(status);
    ISC_STATUS_ARRAY detachStatus{};
    isc_service_detach(detachStatus, &service);
    return ok;
}

bool TingJiShuJuKu(const TShuJuKuDiZhi& diZhi, QString* cuoWu)
{
    const std::vector<char> request{isc_dpb_shutdown,       1, static_cast<char>(isc_dpb_shut_full | isc_dpb_shut_force),
                                    isc_dpb_shutdown_delay, 2, 0,
                                    0};
    QString reason;
    // A full shutdown refuses even the attachment that asked for it: the
    // "shut down" answer is the success.
    const ISC_STATUS code = fuWuLianJie(diZhi, request, &reason);
    if (code == isc_shutdown)
        return true;
    if (cuoWu)
        *cuoWu = code == 0 ? QStringLiteral("database not shut down") : reason;
    return false;
}

bool KaiJiShuJuKu(const TShuJuKuDiZhi& diZhi, QString* cuoWu)
{
    const std::vector<char> request{isc_dpb_online, 1, static_cast<char>(isc_dpb_shut_normal)};
    QString reason;
    const ISC_STATUS code = fuWuLianJie(diZhi, request, &reason);
    // An online database refuses to be brought online as a bad target mode.
    if (code == 0 || code == isc_bad_shutdown_mode)
        return true;
    if (cuoWu)
        *cuoWu = reason;
    return false;
}

bool JiLuTingJi(const TShuJuKuDiZhi& diZhi)
{
    return TIniCfgDataModule::ShiLi()->XieWenBen(
        Glo_SheZhi_TingJiShuJuKu,
        QStringList{diZhi.ZhuJi, QString::number(diZhi.DuanKou), diZhi.WenJian}.join(QLatin1Char('\n')));
}

void QingChuTingJiJiLu()
{
    TIniCfgDataModule::ShiLi()->XieWenBen(Glo_SheZhi_TingJiShuJuKu, QString());
}

bool HuiFuTingJiShuJuKu(const QString& yongHu, const QString& miMa, QString* cuoWu)
{
    const QStringList parts =
        TIniCfgDataModule::ShiLi()->DuWenBen(Glo_SheZhi_TingJiShuJuKu).toString().split(QLatin1Char('\n'));
    if (parts.size() != 3 || parts.at(2).isEmpty())
        return true;
    const TShuJuKuDiZhi diZhi{parts.at(0), parts.at(1).toInt(), parts.at(2), yongHu, miMa};
    if (diZhi.ZhuJi.isEmpty() && !QFile::exists(diZhi.WenJian)) {
        QingChuTingJiJiLu();
        return true;
    }
    if (!KaiJiShuJuKu(diZhi, cuoWu))
        return false;
    QingChuTingJiJiLu();
    return true;
}
