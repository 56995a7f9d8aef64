#include "TFrame_PRN_YaoPinYangHu.h"

#include "RivaZedIre.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QDateTime>

const QStringList TFrame_PRN_YaoPinYangHu::TouLieMing{
    QStringLiteral("机构名称"), QStringLiteral("机构电话"),   QStringLiteral("机构地址"),
    QStringLiteral("养护时间"), QStringLiteral("操作员名称"),
};

const QStringList TFrame_PRN_YaoPinYangHu::MingXiLieMing{
    QStringLiteral("目录ID"),   QStringLiteral("名称"),     QStringLiteral("规格"),     QStringLiteral("单位"),
    QStringLiteral("存放位置"), QStringLiteral("温度"),     QStringLiteral("湿度"),     QStringLiteral("外观"),
    QStringLiteral("包装"),     QStringLiteral("存储情况"), QStringLiteral("养护结论"), QStringLiteral("生产单位地址"),
    QStringLiteral("剂型"),
};

TFrame_PRN_YaoPinYangHu::TFrame_PRN_YaoPinYangHu(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao, parent)
{
}

bool TFrame_PRN_YaoPinYangHu::DaYin(const int& danJuHao, const QVariant&)
{
    TDuQu q(QStringLiteral("SELECT A.YANGHUSHIJIAN, C.USERNAME AS CAOZUOYUANMINGCHENG"
                           " FROM G_KCYH_A1 A LEFT JOIN G_AE01_A1 C ON A.CAOZUOYUANSN = C.USERSN"
                           " WHERE A.YANGHUDANJUHAO = :DANJUHAO"));
    if (!DuQuTou(q, danJuHao))
        return false;
    const QVariantList tou = JiGouXinXi() + QVariantList{q.value(0).toDateTime(), WenBen(q.value(1)).toString()};
    q.finish();
    return DaYinTouMingXi(TouLieMing, tou,
                          QStringLiteral("SELECT B.MLSN, B.MC, B.GG, B.DW, B.CUNFANGWEIZHI, B.WENDU, B.SHIDU, B.WAIGUAN,"
                                         " B.BAOZHUANG, B.CHUCUNQINGKUANG, B.YANGHUJIELUN, C.SCDWDZ, C.JX"
                                         " FROM G_KCYH_A1 A INNER JOIN G_KCYH_A2 B ON A.YANGHUDANJUHAO = B.YANGHUDANJUHAO"
                                         " LEFT JOIN G_3MMX C ON B.MLSN = C.MLSN"
                                         " WHERE A.YANGHUDANJUHAO = :DANJUHAO ORDER BY B.MINGXIJILUHAO ASC"),
                          MingXiLieMing, danJuHao);
}

void TFrame_PRN_YaoPinYangHu::SheJiMuBan()
{
    SheJiTouMingXi(TouLieMing, JiGouXinXi() + QVariantList{QDateTime::currentDateTime(), KongWenBen()},
                   MingXiLieMing);
}
