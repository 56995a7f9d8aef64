// One workstation in a process of its own, for the tests of several
// workstations on one database server: connects to the clinic database on
// the server, logs the operator in as the login dialog does, prices the order
// as the print-and-charge panel does and, on "GO", charges it with the panel's
// one-click charge (cash, paid in full, stock issued).
//
//   clinic-shoufei-qudong HOST PORT DATABASE-FILE USER OPERATOR ORDER
//
// Standard input: the database password on the first line, then "GO".
// Standard output: "READY" once priced, then "OK <slip number>" or
// "REFUSED <reason>". Exit code 0 when the charge ran, whatever its outcome;
// 2 when the set-up failed ("ERROR <reason>").
#include "Glo_QuanXian.h"
#include "RivaZedIre.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TYiZhuDaYinJiShouFei.h"

#include <QApplication>
#include <QTextStream>

namespace {

constexpr int qudongQuanXian_ShouFei = 10610;

QTextStream& qudongChu()
{
    static QTextStream out(stdout);
    return out;
}

int qudongShiBai(const QString& reason)
{
    qudongChu() << "ERROR " << QString(reason).replace(QLatin1Char('\n'), QStringLiteral(" / ")) << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    RivaZedIre::ChuShiHua();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 7)
        return qudongShiBai(QStringLiteral("usage: HOST PORT DATABASE-FILE USER OPERATOR ORDER"));
    const int userSN = args.at(5).toInt();
    const int order = args.at(6).toInt();

    QTextStream in(stdin);
    const QString password = in.readLine();
    TFireBirdDataModule* m = dm();
    QString error;
    if (!m->LianJieShuJuKu(true, args.at(3), args.at(1), args.at(2).toInt(), args.at(4), password,
                           TFireBirdDataModule::MoRenLianJieXuanXiang, &error))
        return qudongShiBai(error);

    // The login dialog's steps: the password (none for this operator), then
    // the operator, the rights and the rules into the login record.
    TDengLuHuiHua login;
    try {
        const QVariant stored = m->DuQuZhi(
            QStringLiteral("SELECT USERPASSWORD FROM G_AE01_A1 WHERE USERSN = :USERSN AND (NOT ISLOCKED) AND "
                           "ISOPERATORROLE"),
            {{QStringLiteral(":USERSN"), userSN}});
        if (!stored.isValid() || !Glo_HunXiaoYanZheng(QString(), stored.toString()))
            return qudongShiBai(RivaZedIre::T068_DengLuShiBaiKeNeng);
    } catch (const TShuJuCuoWu& error) {
        return qudongShiBai(error.WenBen());
    }
    if (!m->DuQuDangQianCaoZuoYuan(userSN, &login) || !m->DuQuCaoZuoYuanQuanXian(userSN, &login)
        || !m->DuXieXiTongCanShu(true, &login.XiTongCanShu))
        return qudongShiBai(QStringLiteral("login failed"));
    if (!Glo_YouQuanXian(&login, qudongQuanXian_ShouFei))
        return qudongShiBai(QStringLiteral("no charging right"));

    TYiZhuDaYinJiShouFei::TJiJia priced;
    TYiZhuDaYinJiShouFei panel;
    try {
        const int patient = m->DuQuZhi(QStringLiteral("SELECT BINGRENSN FROM G_YIZHU_A1 WHERE YIZHUJILUSN = :N"),
                                       {{QStringLiteral(":N"), order}})
                                .toInt();
        panel.SheZhiYiZhu(&login, m->DuQuBingRenDangAn(patient), order);
        if (!panel.KeYiShouFei())
            return qudongShiBai(RivaZedIre::T155_ZheGeYiZhuYiShou);
        priced = TYiZhuDaYinJiShouFei::DuQuJiJia(order);
    } catch (const TShuJuCuoWu& error) {
        return qudongShiBai(error.WenBen());
    }
    if (priced.MingXi.isEmpty())
        return qudongShiBai(RivaZedIre::T156_ZheGeYiZhuMeiYou);
    qudongChu() << "READY" << Qt::endl;

    if (in.readLine().trimmed() != QLatin1String("GO"))
        return qudongShiBai(QStringLiteral("no GO"));
    const int slip = panel.ShouFei(priced, RivaZedIre::FuKuanA2_XianJin, priced.ZhiXingFen, true, &error);
    if (slip > 0)
        qudongChu() << "OK " << slip << Qt::endl;
    else
        qudongChu() << "REFUSED " << error.replace(QLatin1Char('\n'), QStringLiteral(" / ")) << Qt::endl;
    m->GuanBiShuJuKu();
    return 0;
}
