#include "YanFangGongYong.h"

#include "MuLuXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "TFireBirdDataModule.h"
#include "TShouCangZhengDanYiZhuXuanZe.h"
#include "TYanFangXuanZe.h"
#include "TYiZhuXuanZe.h"
#include "Glo_XiaoXi.h"

#include <QCoreApplication>
#include <QPointer>

QString YanFang_JianSuoTiaoJian(const QStringList& ruTyped, const QString& daXieLie, const QString& term,
                                QVariantList& values)
{
    QStringList terms;
    for (const QString& column : ruTyped) {
        terms << QStringLiteral("%1 LIKE %2 ESCAPE '\\'").arg(column, MuLu_LikeCanShu());
        values << Glo_BaoHanMoShi(term);
    }
    if (!daXieLie.isEmpty()) {
        terms << QStringLiteral("UPPER(%1) LIKE %2 ESCAPE '\\'").arg(daXieLie, MuLu_LikeCanShu());
        values << Glo_BaoHanMoShi(term.toUpper());
    }
    return QStringLiteral(" AND ( ") + terms.join(QStringLiteral(" OR ")) + QStringLiteral(" ) ");
}

QString YanFang_FenLeiXuHao(const QString& column)
{
    // Fixed vocabulary words, never typed input.
    const auto ci = [](const QString& word) {
        return QLatin1Char('\'') + QString(word).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    };
    return QStringLiteral("CASE %1 WHEN %2 THEN 1 WHEN %3 THEN 3 WHEN %4 THEN 5 WHEN %5 THEN 7 WHEN %6 THEN 9"
                          " WHEN %7 THEN 11 ELSE 99 END")
        .arg(column, ci(RivaZedIre::YiZhuFenLei_DanYao), ci(RivaZedIre::YiZhuFenLei_ZuYao),
             ci(RivaZedIre::YiZhuFenLei_CaoYao), ci(RivaZedIre::YiZhuFenLei_ZhenLiao),
             ci(RivaZedIre::YiZhuFenLei_JianCha), ci(RivaZedIre::YiZhuFenLei_JianYan));
}

QString YanFang_ZhengDanMingXiSQL()
{
    return QStringLiteral("SELECT B.ISLOCKED, A.FENLEI, A.SHIFOUZIBEI, A.MC, A.YONGLIANG, A.DW, A.GG, A.DANJIA_K2,"
                          " A.PINDU, A.TIANSHU, A.YONGFA, A.CAOYAOPAOZHI, A.LINCHUANGYONGLIANG, A.YIZHUJILUSN,"
                          " A.MINGXIJILUSN, A.MLSN, A.FENZUDADANHAO, A.ZUNEIPAIXUHAO"
                          " FROM G_GERENDINGZHI_A4_B2 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN"
                          " WHERE A.YIZHUJILUSN = ? ORDER BY ")
           + YanFang_FenLeiXuHao(QStringLiteral("A.FENLEI")) + QStringLiteral(", A.FENZUDADANHAO, A.ZUNEIPAIXUHAO");
}

QList<TBiaoGeLieShuXing> YanFang_ZhengDanMingXiLie()
{
    // Spelled out, so that the translation tools find every caption.
    return {Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "下架"), 1),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "分类")),
            Glo_BiaoGeLie(RivaZedIre::T005_ZiBei, 1),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "名称")),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "用量")),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "单位")),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "规格")),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "单价")),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "频度")),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "天(副)数")),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "用法")),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "炮制")),
            Glo_BiaoGeLie(QCoreApplication::translate("TYanFangHeQiTaYiZhu", "临床用量")),
            Glo_YinCangLie(QStringLiteral("YIZHUJILUSN")),
            Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")),
            Glo_YinCangLie(QStringLiteral("MLSN")),
            Glo_YinCangLie(QStringLiteral("FENZUDADANHAO")),
            Glo_YinCangLie(QStringLiteral("ZUNEIPAIXUHAO"))};
}

void AnZhuangYanFangXuanZeQi()
{
    TYiZhuXuanZe::SheZhiYiZhuXuanZeQi(
        [](TDengLuHuiHua* login, const int& bingRenSN, QVariant* holder, const bool& jinWeiShouFei, QWidget* parent) {
            QPointer<TYiZhuXuanZe> dialog = new TYiZhuXuanZe(login, holder, bingRenSN, jinWeiShouFei, parent);
            const int result = dialog->exec();
            delete dialog;
            return result;
        });
    TYanFangXuanZe::SheZhiYanFangXuanZeQi([](QWidget* parent, TDengLuHuiHua* login, QVariant* holder) {
        QPointer<TYanFangXuanZe> dialog = new TYanFangXuanZe(login, holder, parent);
        const int result = dialog->exec();
        delete dialog;
        return result;
    });
    TShouCangZhengDanYiZhuXuanZe::SheZhiShouCangZhengDanYiZhuXuanZeQi([](QWidget* parent, TDengLuHuiHua* login,
                                                               QVariant* holder) {
        QPointer<TShouCangZhengDanYiZhuXuanZe> dialog = new TShouCangZhengDanYiZhuXuanZe(login, holder, parent);
        const int result = dialog->exec();
        delete dialog;
        return result;
    });
}

QString YanFang_ChangYongYaoFenLei(const QString& kuCunLeiBie)
{
    if (kuCunLeiBie == RivaZedIre::KuCunLeiBie_XiYao || kuCunLeiBie == RivaZedIre::KuCunLeiBie_ChengYao)
        return RivaZedIre::YiZhuFenLei_DanYao;
    if (kuCunLeiBie == RivaZedIre::XiangMuLeiBie_JianYan)
        return RivaZedIre::YiZhuFenLei_JianYan;
    if (kuCunLeiBie == RivaZedIre::XiangMuLeiBie_JianCha)
        return RivaZedIre::YiZhuFenLei_JianCha;
    return RivaZedIre::YiZhuFenLei_ZhenLiao;
}
