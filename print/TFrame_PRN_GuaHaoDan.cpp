#include "TFrame_PRN_GuaHaoDan.h"

#include "RivaZedIre.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"


const QStringList TFrame_PRN_GuaHaoDan::TouLieMing{
    QStringLiteral("机构名称"),           QStringLiteral("机构电话"),         QStringLiteral("机构地址"),
    QStringLiteral("机构咨询服务二维码图片"), QStringLiteral("微信支付二维码图片"), QStringLiteral("支付宝支付二维码图片"),
    QStringLiteral("其他支付二维码图片"),
};

const QStringList TFrame_PRN_GuaHaoDan::DanJuLieMing{
    QStringLiteral("单据号"),     QStringLiteral("操作时间"),   QStringLiteral("预约时间"),
    QStringLiteral("预约备注"),   QStringLiteral("挂号费金额"), QStringLiteral("挂号项目"),
    QStringLiteral("医生编号"),   QStringLiteral("医生名称"),   QStringLiteral("科室编号"),
    QStringLiteral("科室名称"),   QStringLiteral("诊断室"),     QStringLiteral("人员编号"),
    QStringLiteral("姓名"),       QStringLiteral("性别"),       QStringLiteral("自定码1"),
    QStringLiteral("自定码2"),    QStringLiteral("打印次数"),   QStringLiteral("最后打印时间"),
    QStringLiteral("顺序号"),     QStringLiteral("分类"),       QStringLiteral("时间段"),
    QStringLiteral("挂号单统一号码"), QStringLiteral("就诊科室"),
};

TFrame_PRN_GuaHaoDan::TFrame_PRN_GuaHaoDan(TDengLuHuiHua* dengLuHuiHua, QObject* parent)
    : TFrame_PRN(dengLuHuiHua, RivaZedIre::DaYinFenLei_GuaHaoDan, parent)
{
    m_JinEZiDuan = {QStringLiteral("挂号费金额")};
}

QVariantList TFrame_PRN_GuaHaoDan::TouZhi(const TJiGouTuPian& tuPian) const
{
    return JiGouXinXi() + QVariantList{tuPian.FuWu, tuPian.WeiXin, tuPian.ZhiFuBao, tuPian.QiTa};
}

bool TFrame_PRN_GuaHaoDan::DaYin(const int& danJuHao, const QVariant&)
{
    TDuQu danJu(QStringLiteral(
                      "SELECT  A.DANJUHAO ,A.CAOZUOSHIJIAN, A.YUYUESHIJIAN , A.YUYUEBEIZHU, A.YINGSHOUJINE, "
                      "E.MC AS GUAHAOFEIMINGCHENG,   A.YUYUEYISHENGSN, C.USERNAME AS YUYUEYISHENGXINGMING, "
                      "A.YUYUEKESHISN, D.DEPTNAME AS YUYUEKESHIMINGCHENG ,     C.ZHENDUANSHI, A.BINGRENSN,  "
                      "B.AAC003, B.XB ,    B.BM1, B.BM2, A.DAYINCISHU,ZUIHOUDAYINSHIJIAN,    "
                      " A.JIUZHENSHUNXUHAO, A.JIUZHENYOUXIANJIBIE, A.JIUZHENSHIJIANDUAN, "
                      "COALESCE(IIF(A.YUYUEKESHISN <=0,C.GUAHAODANQIANZHUI,D.GUAHAODANQIANZHUI),'') || A.JIUZHENYOUXIANJIBIE "
                      "|| A.JIUZHENSHUNXUHAO AS BH, "
                      // Where the patient is seen: the booked department, else the booked doctor's.
                      "IIF(A.YUYUEKESHISN > 0, D.DEPTNAME, F.DEPTNAME) AS JIUZHENKESHI "
                      "FROM G_GUAHAO_A1 A    LEFT JOIN G_JCXXB B ON A.BINGRENSN = "
                      "B.AAC001    LEFT JOIN G_AE01_A1 C  ON A.YUYUEYISHENGSN = C.USERSN    LEFT JOIN G_AE02_A1 D "
                      "ON A.YUYUEKESHISN =D.DEPTSN    LEFT JOIN G_3MMX E ON A.SHOUFEIXIANGMU_3MLSN = E.MLSN  "
                      "LEFT JOIN G_AE02_A1 F ON C.DEPTSN = F.DEPTSN "
                      "WHERE A.DANJUHAO = :DANJUHAO"));
    if (!DuQuTouHang(danJu, {{QStringLiteral(":DANJUHAO"), danJuHao}}))
        return false;
    const TJiGouTuPian tuPian = DuQuJiGouTuPian();
    return DaYinWenDang([&] {
        auto* f_b = new TJinCouMoXing(this);
        danJu.DuRu(f_b);
        SheZhiLieMing(f_b, DanJuLieMing);
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, TouZhi(tuPian))}, {QStringLiteral("f_b"), f_b}};
    });
}

void TFrame_PRN_GuaHaoDan::SheJiMuBan()
{
    SheJi([this] {
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(TouLieMing, TouZhi(KongJiGouTuPian()))},
                       {QStringLiteral("f_b"), KongHangMoXing(DanJuLieMing)}};
    });
}
