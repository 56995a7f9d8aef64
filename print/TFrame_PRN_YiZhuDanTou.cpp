#include "TFrame_PRN_YiZhuDanTou.h"

#include "Glo_ZhuanHuan.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"


QStringList TFrame_PRN_YiZhuDanTou::WeiLieMing()
{
    return {QStringLiteral("微信支付二维码图片"), QStringLiteral("支付宝支付二维码图片"),
            QStringLiteral("其他支付二维码图片"), QStringLiteral("医生签名图片")};
}

QStringList TFrame_PRN_YiZhuDanTou::YiZhuTouLieMing(const QString& yiZhuRiQi, const QString& yiZhuHao)
{
    return {QStringLiteral("机构名称"), QStringLiteral("机构电话"), QStringLiteral("机构地址"),
            QStringLiteral("机构咨询服务二维码图片"), QStringLiteral("病人姓名"), QStringLiteral("病人性别"),
            QStringLiteral("病人年龄"), QStringLiteral("病人编号"), QStringLiteral("病人地址"),
            QStringLiteral("病人电话"), QStringLiteral("病人职业"), QStringLiteral("过敏史"),
            QStringLiteral("既往病史"), QStringLiteral("社保卡号"), QStringLiteral("临床诊断"),
            QStringLiteral("医生"), QStringLiteral("科室"), yiZhuRiQi,
            yiZhuHao, QStringLiteral("打印日期")};
}

bool TFrame_PRN_YiZhuDanTou::DuQuYiZhuTou(const int& yiZhuJiLuSN)
{
    TFireBirdDataModule* db = dm();
    // The birth date as stored: a patient without one gets no age (not the
    // age of someone born today).
    TDuQu q(QStringLiteral(
        "SELECT B.AAC001, B.AAC003, B.XB, B.CSRQ, B.LXDZ_TXDZ, B.LXDH, B.PROFESSIONAL, B.CARD_SBK, B.ALLERGYDRUG,"
        " B.PASTILLNESS, A.YIZHUSHIJIAN, A.YONGYAOYIZHU, A.LINCHUANGZHENDUAN, A.YIZHUJILUSN, A.YONGYAOLEIXING,"
        " A.JC_SHENQINGDAN_BINGSHIZHAIYAO, C.USERNAME AS YISHENGMINGCHENG, D.DEPTNAME FROM G_YIZHU_A1 A"
        " INNER JOIN G_JCXXB B ON A.BINGRENSN = B.AAC001 LEFT JOIN G_AE01_A1 C ON A.YIZHUZHESN = C.USERSN"
        " LEFT JOIN G_AE02_A1 D ON C.DEPTSN = D.DEPTSN WHERE A.YIZHUJILUSN = :YIZHUJILUSN"));
    if (!DuQuTouHang(q, {{QStringLiteral(":YIZHUJILUSN"), yiZhuJiLuSN}}))
        return false;
    m_Tou = q.record();
    q.finish();
    m_TuPian = DuQuJiGouTuPian();
    m_QianMing.clear();
    db->DuQuErJinZhiShuJu(QStringLiteral("SELECT A.QIANMINGTUPIAN FROM G_AE01_A1 A LEFT JOIN G_YIZHU_A1 B ON "
                                         "B.YIZHUZHESN = A.USERSN WHERE B.YIZHUJILUSN = :SN"),
                          {{QStringLiteral(":SN"), yiZhuJiLuSN}}, m_QianMing);
    return true;
}

QString TFrame_PRN_YiZhuDanTou::TouWenBen(const char* column) const
{
    return WenBen(m_Tou.value(QLatin1String(column))).toString();
}

QVariantList TFrame_PRN_YiZhuDanTou::TouZhi() const
{
    return JiGouXinXi()
           + QVariantList{m_TuPian.FuWu,
                          TouWenBen("AAC003"),
                          TouWenBen("XB"),
                          Glo_NianLingWenBen(m_Tou.value(QStringLiteral("CSRQ"))),
                          m_Tou.value(QStringLiteral("AAC001")).toInt(),
                          TouWenBen("LXDZ_TXDZ"),
                          TouWenBen("LXDH"),
                          TouWenBen("PROFESSIONAL"),
                          TouWenBen("ALLERGYDRUG"),
                          TouWenBen("PASTILLNESS"),
                          TouWenBen("CARD_SBK"),
                          TouWenBen("LINCHUANGZHENDUAN"),
                          TouWenBen("YISHENGMINGCHENG"),
                          TouWenBen("DEPTNAME"),
                          m_Tou.value(QStringLiteral("YIZHUSHIJIAN")).toDateTime(),
                          m_Tou.value(QStringLiteral("YIZHUJILUSN")).toInt(),
                          dm()->HuoQuFuWuQiShiJian()};
}

QVariantList TFrame_PRN_YiZhuDanTou::TouYangBen() const
{
    QVariantList values = JiGouXinXi();
    values << KongTuPian();
    for (int field = 5; field <= 20; ++field) {
        if (field == 8 || field == 19)
            values << KongZhengShu();
        else if (field == 18 || field == 20)
            values << KongRiQiShiJian();
        else
            values << KongWenBen();
    }
    return values;
}

QVariantList TFrame_PRN_YiZhuDanTou::WeiZhi() const
{
    return {m_TuPian.WeiXin, m_TuPian.ZhiFuBao, m_TuPian.QiTa, m_QianMing};
}

QVariantList TFrame_PRN_YiZhuDanTou::WeiYangBen()
{
    return {KongTuPian(), KongTuPian(), KongTuPian(), KongTuPian()};
}
