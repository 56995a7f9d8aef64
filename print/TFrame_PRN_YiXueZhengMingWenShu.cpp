#include "TFrame_PRN_YiXueZhengMingWenShu.h"

#include "RivaZedIre.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QSqlRecord>

const QStringList TFrame_PRN_YiXueZhengMingWenShu::LieMing{
    QStringLiteral("机构名称"),   QStringLiteral("机构电话"),   QStringLiteral("机构地址"),
    QStringLiteral("机构咨询服务二维码图片"), QStringLiteral("文书编号"), QStringLiteral("人员ID"),
    QStringLiteral("身份证号码"), QStringLiteral("姓名"),       QStringLiteral("性别"),
    QStringLiteral("出生日期"),   QStringLiteral("通讯地址"),   QStringLiteral("联系电话"),
    QStringLiteral("工作单位"),   QStringLiteral("书写者编号"), QStringLiteral("书写者名称"),
    QStringLiteral("书写时间"),   QStringLiteral("文书标题"),   QStringLiteral("基本病情"),
    QStringLiteral("诊断及处理建议"), QStringLiteral("备注信息"), QStringLiteral("医生签名图片"),
};

TFrame_PRN_YiXueZhengMingWenShu::TFrame_PRN_YiXueZhengMingWenShu(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu, parent)
{
}

bool TFrame_PRN_YiXueZhengMingWenShu::DaYin(const int& danJuHao, const QVariant&)
{
    TFireBirdDataModule* db = dm();
    TDuQu q(QStringLiteral(
        "SELECT A.WENSHUJILUHAO, A.BINGRENSN, B.AAC002, B.AAC003, B.XB, B.CSRQ, B.LXDZ_TXDZ, B.LXDH, B.WORKPLACE,"
        " A.SHUXIEZHESN, C.USERNAME AS SHUXIEZHEMINGCHENG, A.SHUXIESHIJIAN, A.WENSHUBIAOTI, A.BINGQING,"
        " A.ZHENDUANJICHULI, A.BEIZHUXINXI FROM G_YXZMWS A LEFT JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001"
        " LEFT JOIN G_AE01_A1 C ON A.SHUXIEZHESN = C.USERSN WHERE A.WENSHUJILUHAO = :WENSHUJILUHAO"));
    if (!DuQuTouHang(q, {{QStringLiteral(":WENSHUJILUHAO"), danJuHao}}))
        return false;
    // Fields 5 to 20 in the statement's column order, as stored (text blobs as text).
    QVariantList stored;
    for (int c = 0; c < 16; ++c)
        stored << WenBen(q.value(c));
    q.finish();
    const TJiGouTuPian tuPian = DuQuJiGouTuPian();
    QByteArray qianMing;
    db->DuQuErJinZhiShuJu(QStringLiteral("SELECT A.QIANMINGTUPIAN FROM G_AE01_A1 A LEFT JOIN G_YXZMWS B ON "
                                         "B.SHUXIEZHESN = A.USERSN WHERE B.WENSHUJILUHAO = :SN"),
                          {{QStringLiteral(":SN"), danJuHao}}, qianMing);
    return DaYinWenDang([&] {
        const QVariantList values = JiGouXinXi() + QVariantList{tuPian.FuWu} + stored + QVariantList{qianMing};
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}

void TFrame_PRN_YiXueZhengMingWenShu::SheJiMuBan()
{
    SheJi([this] {
        QVariantList values = JiGouXinXi();
        values << KongTuPian();
        for (int field = 5; field <= 20; ++field) {
            if (field == 5 || field == 6 || field == 14)
                values << KongZhengShu();
            else if (field == 10 || field == 16)
                values << KongRiQiShiJian();
            else
                values << KongWenBen();
        }
        values << KongTuPian();
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(LieMing, values)}};
    });
}
