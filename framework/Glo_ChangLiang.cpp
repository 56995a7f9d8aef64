#include "Glo_ChangLiang.h"

#include <QCoreApplication>

const QString Glo_BenDiSheZhiWenJian = QStringLiteral("zel_dovrak.db3");
const QString Glo_ShuJuKuWenJian = QStringLiteral("ZEL_QOVN_DATA.FDB");
const QString Glo_ChaJianMuLu = QStringLiteral("plugins4qt");

const QString Glo_ZiYuanGen = QStringLiteral(":/");
const QString Glo_ZiYuanMuLu_PiFu = QStringLiteral("qss");
const QString Glo_ZiYuanMuLu_YuYin = QStringLiteral("yuyin");
const QString Glo_ZiYuanMuLu_TuPian = QStringLiteral("images");
const QString Glo_ZiYuanMuLu_YuYan = QStringLiteral("languagefile");
const QString Glo_BeiJingTuPian = QStringLiteral("bkimage.jpg");

const QString Glo_YangShi_ZiSeBeiJing = QStringLiteral("background-color: rgb(85, 0, 255);");

const QString Glo_RuanJianMingCheng = QStringLiteral(QT_TRANSLATE_NOOP("Glo_ChangLiang", "诊所门诊管理系统"));

QString Glo_RuanJianBiaoTi()
{
    const QByteArray source = Glo_RuanJianMingCheng.toUtf8();
    return QCoreApplication::translate("Glo_ChangLiang", source.constData());
}
const QString Glo_JiGouMingCheng = QStringLiteral("示范诊所");
