#include "DengJiCunPan.h"

#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"

#include <QCoreApplication>

namespace {

DengJiJieGuo dengJiJuJue(DengJiZiDuan field, const QString& text)
{
    DengJiJieGuo r;
    r.ziDuan = field;
    r.juJue = text;
    return r;
}

} // namespace

DengJiJieGuo DengJiZhengLi(const DengJiBiaoDan& f, const QTime& shiKe)
{
    const bool isNew = f.bingRen < 1;
    const QString name = f.xingMing.trimmed();

    // 1. name and sex
    const QString required = isNew ? RivaZedIre::T407_ZhiShaoXuYaoShuRu : RivaZedIre::T410_ZhiShaoXuYaoShuRu;
    if (name.isEmpty())
        return dengJiJuJue(DengJiZiDuan::XingMing, required);
    if (!f.youXingBie || f.xingBie.isEmpty())
        return dengJiJuJue(DengJiZiDuan::XingBie, required);
    // The birth date is asked for, never taken as the moment of the save.
    QDateTime birth;
    if (!Glo_JieXiRiQi(f.chuShengRiQi, shiKe, birth))
        return dengJiJuJue(DengJiZiDuan::ChuShengRiQi,
                           QCoreApplication::translate("TGuaHaoDengJiGuanLi", "出生日期无效,请输入8位日期,如20060317"));

    // 2. the slip's fee item, then its doctor or department
    if (f.tongBuGuaHao) {
        if (f.guaHaoXiangMu < 1)
            return dengJiJuJue(DengJiZiDuan::GuaHaoLeiXing, RivaZedIre::T413_NiXuanZeTongBuGua);
        if (f.yiSheng < 1 && f.keShi < 1)
            return dengJiJuJue(DengJiZiDuan::YiShengKeShi, RivaZedIre::T414_NiXuanZeTongBuGua);
    }

    DengJiJieGuo r;
    const QString idNumber = f.shenFenZheng.trimmed();
    r.chongFuTiShi =
        (isNew ? RivaZedIre::T408_ShenFenZhengHaoCunZai : RivaZedIre::T411_ShenFenZhengHaoCunZai).arg(idNumber);
    r.xunWen = isNew ? RivaZedIre::T409_QueRenYaoChuangJianXin.arg(name, f.xingBieXianShi)
                     : RivaZedIre::T412_QueRenYaoXiuGaiCun.arg(name, f.xingBieXianShi);

    // The person.
    TDengJiBaoCunJiLu& save = r.baoCun;
    TBingRenDangAn& p = save.BingRen;
    p.AAC001 = isNew ? -1 : f.bingRen;
    // The person as loaded: changed at another desk since, the save is refused.
    if (!isNew)
        p.R_LASTMODIFYTIME = f.duQuShiJian;
    p.AAC002 = idNumber;
    p.AAC003 = name;
    p.XB = f.xingBie;
    p.CSRQ = birth;
    p.LXDZ_TXDZ = f.tongXunDiZhi.trimmed();
    p.LXDZ_HJDZ = f.huJiDiZhi.trimmed();
    p.LXDH = f.lianXiDianHua.trimmed();
    p.BM1 = f.ziDingMa1.trimmed();
    p.BM2 = f.ziDingMa2.trimmed();
    p.JSM = f.jianSuoMa.trimmed();
    p.Card_SBK = f.sheBaoKa.trimmed();
    p.Card_HYK = f.huiYuanKa.trimmed();
    p.MINZU = f.minZu;
    p.ABOXUEXING = f.aboXueXing.trimmed();
    p.RHXUEXING = f.rhXueXing.trimmed();
    p.JIANKANGWENTI = f.jianKangWenTi.trimmed();
    p.TIZHONG = f.tiZhong >= 1.0 && f.tiZhong <= 200.0 ? f.tiZhong : -1.0;
    p.SHENGAO = f.shenGao >= 20.0 && f.shenGao <= 250.0 ? f.shenGao : -1.0;

    // Membership, by the type number the list was filled with.
    if (f.huiYuanXuanZe != f.huiYuanDuQu) {
        save.HuiYuanLeiXingHao = f.huiYuanXuanZe;
        if (!isNew)
            save.HuiYuanDuQuLeiXingHao = f.huiYuanDuQu;
        if (f.huiYuanXuanZe == RivaZedIre::XuanZe_FeiHuiYuan)
            save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::TingZhi;
        else if (f.huiYuanDuQu == RivaZedIre::XuanZe_FeiHuiYuan)
            save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::KaiQi;
        else
            save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::GengHuan;
    }

    // Photo.
    if (f.touXiangYiGai) {
        save.TouXiangYiGai = true;
        save.TouXiang = f.touXiang;
    }

    // Slip.
    save.GuaHao = f.tongBuGuaHao;
    if (f.tongBuGuaHao) {
        TGuaHaoDanJiLu& slip = save.GuaHaoDan;
        slip.SHOUFEIBIAOZHI = f.shiFouFuKuan;
        slip.YUYUESHIJIAN = f.yuYueRiQi;
        slip.YUYUEYISHENGSN = f.yiSheng;
        slip.YUYUEKESHISN = f.keShi;
        slip.YUYUEBEIZHU = f.yuYueBeiZhu.trimmed();
        slip.SHOUFEIXIANGMU_3MLSN = f.guaHaoXiangMu;
        slip.JIUZHENYOUXIANJIBIE = f.youXianJi;
        slip.JIUZHENSHIJIANDUAN = f.shiDuan;
        slip.YINGSHOUJINE = f.guaHaoFei;
    }
    return r;
}
