// The program's entry: start-up, event loop and shut-down in fixed order.
#include "QiDong.h"

#include "Glo_ChangLiang.h"
#include "Glo_FanYi.h"
#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuChuangKou.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TMediaDataModule.h"
#include "TZhuChuangKou.h"

#include <QApplication>
#include <QFont>
#include <QSharedMemory>
#include <QTranslator>

namespace {

// Start-up failures are shown in the critical box; a run without anyone at the
// screen (CLINIC_STARTUP_MESSAGES=stderr, used by the tests) writes them out.
void startupError(const QString& text)
{
    if (qgetenv("CLINIC_STARTUP_MESSAGES") == "stderr") {
        fprintf(stderr, "%s\n", text.toUtf8().constData());
        return;
    }
    Glo_TiShi_CuoWu(text);
}

void shutDown(QList<QTranslator*>& translators, QSharedMemory* instanceGuard)
{
    // First: its destructor saves the window state and closes the database and the settings store.
    delete Glo_ZhuChuangKou;
    Glo_ZhuChuangKou = nullptr;
    delete Glo_DangQianHuiHua;
    Glo_DangQianHuiHua = nullptr;
    delete Glo_YuYin_ShiLi; // the voice module, when a window created it
    delete TFireBirdDataModule::ShiLi();
    if (Glo_BenDiSheZhi_ShiLi) {
        Glo_BenDiSheZhi_ShiLi->GuanBi();
        delete Glo_BenDiSheZhi_ShiLi;
    }
    delete Glo_XinHaoWeiTuo_ShiLi;
    Glo_XinHaoWeiTuo_ShiLi = nullptr;
    for (QTranslator* t : translators) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    translators.clear();
    if (instanceGuard)
        instanceGuard->detach();
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    Glo_SheZhiChaJianLuJing();
    Glo_DaKaiBenDiSheZhi();

    const QVariant script = TIniCfgDataModule::ShiLi()->DuZhengShu(39);
    QList<QTranslator*> translators = Glo_ZhuangZaiFanYi(script.toInt() == 1);
    RivaZedIre::ChuShiHua();

    QSharedMemory instanceGuard(RivaZedIre::T044_QuelmorantQtDovrak);
    // A segment left behind by a crashed instance goes when its last user
    // detaches; a running instance keeps its own attached.
    if (instanceGuard.attach())
        instanceGuard.detach();
    if (!instanceGuard.create(1, QSharedMemory::ReadWrite)) {
        startupError(RivaZedIre::T045_YiJingYunXingBuNeng.arg(Glo_RuanJianBiaoTi()) +
                        QStringLiteral("  \n\n") + instanceGuard.errorString());
        if (Glo_BenDiSheZhi_ShiLi) {
            Glo_BenDiSheZhi_ShiLi->GuanBi();
            delete Glo_BenDiSheZhi_ShiLi;
        }
        for (QTranslator* t : translators)
            delete t;
        return -1;
    }

    Glo_XinHaoWeiTuo::ShiLi();
    Glo_DangQianHuiHua = new TDengLuHuiHua;
    Glo_MoRenZiTi = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Tahoma"), 14));

    QString error;
    int exitCode = -1;
    if (!Glo_MoRenLianJieShuJuKu(error)) {
        startupError(QStringLiteral("Connect to Firebird error.\n%1").arg(error));
    } else {
        if (!Glo_ZhuChuangKou)
            Glo_ZhuChuangKou = new TZhuChuangKou;
        Glo_ZhuChuangKou->showMaximized();
        exitCode = app.exec();
    }
    shutDown(translators, &instanceGuard);
    return exitCode;
}
