#include "RivaZedIre.h"

#include "Glo_JianFan.h"

#include <QCoreApplication>

#include <algorithm>

// Each text keeps its exact spaces and punctuation.

QString RivaZedIre::T001_HtmlHeadBodyP;
QString RivaZedIre::T002_XingMing;
QString RivaZedIre::T003_XingBie;
QString RivaZedIre::T004_ChuShengRiQiCuoWu;
QString RivaZedIre::T005_ZiBei;
QString RivaZedIre::T006_YongFa;
QString RivaZedIre::T007_ZhongYaoGongQuFu;
QString RivaZedIre::T008_YongFaMeiRiCiTian;
QString RivaZedIre::T009_ShuRu;
QString RivaZedIre::T010_TiShi;
QString RivaZedIre::T011_ShiXiTongNeiZhiGuan;
QString RivaZedIre::T012_ShuJuKuShiJian;
QString RivaZedIre::T013_Nian;
QString RivaZedIre::T014_ShuRuNongLiChuSheng;
QString RivaZedIre::T015_ZhiJieShuRuNianLing;
QString RivaZedIre::T016_GenJuShengXiaoTuiCe;
QString RivaZedIre::T017_ShuNianChuSheng;
QString RivaZedIre::T018_NiuNianChuSheng;
QString RivaZedIre::T019_HuNianChuSheng;
QString RivaZedIre::T020_TuNianChuSheng;
QString RivaZedIre::T021_LongNianChuSheng;
QString RivaZedIre::T022_SheNianChuSheng;
QString RivaZedIre::T023_MaNianChuSheng;
QString RivaZedIre::T024_YangNianChuSheng;
QString RivaZedIre::T025_HouNianChuSheng;
QString RivaZedIre::T026_JiNianChuSheng;
QString RivaZedIre::T027_GouNianChuSheng;
QString RivaZedIre::T028_ZhuNianChuSheng;
QString RivaZedIre::T029_Sui;
QString RivaZedIre::T030_Yue;
QString RivaZedIre::T031_Tian;
QString RivaZedIre::T032_NiMeiYouZhiXingDe;
QString RivaZedIre::T033_ShenFenZhengHaoBuShi;
QString RivaZedIre::T034_ShenFenZhengHaoBaoHan;
QString RivaZedIre::T035_ShenFenZhengHaoBuFu;
QString RivaZedIre::T036_ShenFenZhengHaoChuSheng;
QString RivaZedIre::T037_YouYuShuJuLiangTai;
QString RivaZedIre::T038_SheZhiDaoChuShuJu;
QString RivaZedIre::T039_DianZiBiaoGeWenJian;
QString RivaZedIre::T040_BiXuSheZhiHeXin;
QString RivaZedIre::T041_DaoZhuJiWangLuoWu;
QString RivaZedIre::T042_LianJieDaoZhuJiShu;
QString RivaZedIre::T043_ChengGongLianJieDaoFu;
// The single-instance key, the same in both scripts: known before the translations load.
QString RivaZedIre::T044_QuelmorantQtDovrak = QStringLiteral("quelmorant_qt_dovrak");
QString RivaZedIre::T045_YiJingYunXingBuNeng;
QString RivaZedIre::T046_CaoZuoChengGong;
QString RivaZedIre::T047_CaoZuoShiBai;
QString RivaZedIre::T048_BenDanYouGeXiangMu;
QString RivaZedIre::T049_BuZhiChiDeTuPian;
QString RivaZedIre::T050_QueRenTuiChuRuanJian;
QString RivaZedIre::T051_QingXianGuanBiSuoYou;
QString RivaZedIre::T052_QingXianGuanBiSuoYou;
QString RivaZedIre::T053_CongYingPanXuanZePi;
QString RivaZedIre::T054_KuaiJieFangShi;
QString RivaZedIre::T055_DaKaiNiSheZhiDe;
QString RivaZedIre::T056_NiSheZhiDeKuaiJie;
QString RivaZedIre::T057_CaoZuoYuanXingMing;
QString RivaZedIre::T058_CaoZuoYuanBianHao;
QString RivaZedIre::T059_CaoZuoYuanKeShi;
QString RivaZedIre::T060_NiGuanBiLeZheGe;
QString RivaZedIre::T061_QueRenQingChuZhaoPian;
QString RivaZedIre::T062_BiXuShuRuXingMing;
QString RivaZedIre::T063_BiXuXuanZeKeShi;
QString RivaZedIre::T064_BiXuShuRuKeShi;
QString RivaZedIre::T065_QueRenXiuGaiKeShi;
QString RivaZedIre::T066_ShuRuDeKeShiMing;
QString RivaZedIre::T067_QingZaiShangMianXianXuan;
QString RivaZedIre::T068_DengLuShiBaiKeNeng;
QString RivaZedIre::T069_ChengXuBanBenHeShu;
QString RivaZedIre::T070_YunXingPingTai;
QString RivaZedIre::T071_ShuJuKuYinQingZu;
QString RivaZedIre::T072_ShuJuWenJian;
QString RivaZedIre::T073_QingXuanZeShiYongHuo;
QString RivaZedIre::T074_ShuRuZheGeLeiXing;
QString RivaZedIre::T075_ShuRuLeiXingDeHui;
QString RivaZedIre::T076_ShuRuShouFeiBiLi;
QString RivaZedIre::T077_GaiHuiYuanXinXiYi;
QString RivaZedIre::T078_QueRenTingZhiGaiHui;
QString RivaZedIre::T079_GaiHuiYuanXinXiYi;
QString RivaZedIre::T080_QueRenQiYongGaiHui;
QString RivaZedIre::T081_SheZhiDeHuiYuanLei;
QString RivaZedIre::T082_ShuRuXinDeXiaoLei;
QString RivaZedIre::T083_ShuRuXiuGaiHouDe;
QString RivaZedIre::T084_ShuRuDeXiaoLeiBie;
QString RivaZedIre::T085_ShuRuDeXiaoLeiBie;
QString RivaZedIre::T086_BiXuShuXiangMuMing;
QString RivaZedIre::T087_BiXuShuXiangMuDan;
QString RivaZedIre::T088_BaoCunXiangMuMa;
QString RivaZedIre::T089_BiXuShuRuPinMu;
QString RivaZedIre::T090_BiXuShuRuPinMu;
QString RivaZedIre::T091_BaoCunXiangMuMa;
QString RivaZedIre::T092_QueRenShanChuXiangMu;
QString RivaZedIre::T093_ShuRuNongLiChuSheng;
QString RivaZedIre::T094_ShuRuNianLing;
QString RivaZedIre::T095_ShuRuNianLingCuoWu;
QString RivaZedIre::T096_ShuRuXinBingRenXing;
QString RivaZedIre::T097_XinBingRenBiXuShu;
QString RivaZedIre::T098_DangQianMeiYouDaKai;
QString RivaZedIre::T099_BiXuShuRuBingRen;
QString RivaZedIre::T100_ZheGeGuaHaoDanYi;
QString RivaZedIre::T101_ZheGeGuaHaoDanYu;
QString RivaZedIre::T102_QueRenJieZhenZheGe;
QString RivaZedIre::T103_ZheGeGuaHaoDanShang;
QString RivaZedIre::T104_QueRenJiangZheGeYi;
QString RivaZedIre::T105_GuaHaoDanTuiBingRen;
QString RivaZedIre::T106_QueRenJieZhenGuaHao;
QString RivaZedIre::T107_HuJiaoGaiHaoBenJi;
QString RivaZedIre::T108_HuJiaoGaiHaoBenJi;
QString RivaZedIre::T109_BuJieZhenZhiDaKai;
QString RivaZedIre::T110_JieZhenHaoCuoWuTui;
QString RivaZedIre::T111_QingHaoJiuZhen;
QString RivaZedIre::T112_DangQianRenYuanYiJia;
QString RivaZedIre::T113_ShuRuZiDingYiDe;
QString RivaZedIre::T114_ShuRuDeJiaTingBian;
QString RivaZedIre::T115_DangQianRenYuanHaiMei;
QString RivaZedIre::T116_XuanZeZengJiaDeCheng;
QString RivaZedIre::T117_DangQianRenYuanHaiMei;
QString RivaZedIre::T118_QueRenBaGaiChengYuan;
QString RivaZedIre::T119_ShuRuZhaiYaoXinXi;
QString RivaZedIre::T120_QueRenYaoShanChuGai;
QString RivaZedIre::T121_ZheShiDaoRuDeZi;
QString RivaZedIre::T122_LingCunDaoCiPanWen;
QString RivaZedIre::T123_SheXiangTou;
QString RivaZedIre::T124_DaoRuRiQiTuPian;
QString RivaZedIre::T125_KaiYiZhu;
QString RivaZedIre::T126_YiZhuZhongYiJingYou;
QString RivaZedIre::T127_ShuRuZongYongLiangDan;
QString RivaZedIre::T128_ShuRuZuNeiDanCi;
QString RivaZedIre::T129_ShuRuDanFuYongLiang;
QString RivaZedIre::T130_ShuRuShuLiangDanWei;
QString RivaZedIre::T131_ShuRuShuLiangCuoWu;
QString RivaZedIre::T132_QueRenShanChuGaiYi;
QString RivaZedIre::T133_JiangShanChuZheGeFen;
QString RivaZedIre::T134_QingZhiJieShuRuYou;
QString RivaZedIre::T135_BenZhangYiZhuDanXiang;
QString RivaZedIre::T136_ShuRuCuoWuYouHui;
QString RivaZedIre::T137_ShuRuCuoWuYinBen;
QString RivaZedIre::T138_ShuRuXinDeJiaGe;
QString RivaZedIre::T139_ShuRuXinDeJiaGe;
QString RivaZedIre::T140_YiZhuShuXie;
QString RivaZedIre::T141_DanYaoXiangXiaoJiYuan;
QString RivaZedIre::T142_DanJiaZhiXingJia;
QString RivaZedIre::T143_ChuFangZhengWenJieWei;
QString RivaZedIre::T144_AnFenLeiXuanZeZhong;
QString RivaZedIre::T145_GaiYiZhuYiShouFei;
QString RivaZedIre::T146_GaiYiZhuShiTaRen;
QString RivaZedIre::T147_GaiYiZhuYiShouFei;
QString RivaZedIre::T148_JinZhiJiangTaRenXie;
QString RivaZedIre::T149_GaiMenZhenYiZhuYi;
QString RivaZedIre::T150_QueRenJiangGaiYiZhu;
QString RivaZedIre::T151_QueRenShanChuGaiMen;
QString RivaZedIre::T152_ShuRuShanChuBeiZhu;
QString RivaZedIre::T153_DangQianMenZhenYiZhu;
QString RivaZedIre::T154_GaiYiZhuYiTuiSong;
QString RivaZedIre::T155_ZheGeYiZhuYiShou;
QString RivaZedIre::T156_ZheGeYiZhuMeiYou;
QString RivaZedIre::T157_XuanZeZheGeYiZhu;
QString RivaZedIre::T158_ShuRuGeRenShiJiao;
QString RivaZedIre::T159_ShuRuGeRenShiJiao;
QString RivaZedIre::T160_ShuRuJianYaoKaDe;
QString RivaZedIre::T161_JianYaoKaDeZongYao;
QString RivaZedIre::T162_QingXianJianSuoYiGe;
QString RivaZedIre::T163_DangQianShuYuTeJia;
QString RivaZedIre::T164_JiaGeShuRuCuoWu;
QString RivaZedIre::T165_RiQiShuRuCuoWu;
QString RivaZedIre::T166_ShuRuCuoWuKaiShi;
QString RivaZedIre::T167_ShuRuCuoWuJieZhi;
QString RivaZedIre::T168_NiTianJiaDePinMu;
QString RivaZedIre::T169_QueRenTingZhiZhiXing;
QString RivaZedIre::T170_XiuGaiWoDeYuShe;
QString RivaZedIre::T171_ShuRuNeiRongGongYi;
QString RivaZedIre::T172_QueRenShanChuGaiBing;
QString RivaZedIre::T173_QingXianXuanZeYiGe;
QString RivaZedIre::T174_QueRenYaoFengCunGai;
QString RivaZedIre::T175_QueRenYaoJieChuFeng;
QString RivaZedIre::T176_ShuRuCunPanDeDao;
QString RivaZedIre::T177_ShuRuCuoWuBiXu;
QString RivaZedIre::T178_TaoYongYiXiaBiaoGe;
QString RivaZedIre::T179_ShanChuYiXiaBiaoGe;
QString RivaZedIre::T180_DangQianPinMuYiYou;
QString RivaZedIre::T181_DangQianPinMuShouFei;
QString RivaZedIre::T182_QueRenShanChuPinMu;
QString RivaZedIre::T183_BenCiYouXinCaiJi;
QString RivaZedIre::T184_NiXuanZeDeShouFei;
QString RivaZedIre::T185_NiXuanZeDeShouFei;
QString RivaZedIre::T186_ZheZhangShouFeiDanYi;
QString RivaZedIre::T187_ShouFeiXiangMuDanWei;
QString RivaZedIre::T188_ZheGeShouFeiDanDe;
QString RivaZedIre::T189_BiXuLuRuJianCe;
QString RivaZedIre::T190_BiXuLuRuShangWu;
QString RivaZedIre::T191_BiXuLuRuShangWu;
QString RivaZedIre::T192_QueRenLuRuGaiWen;
QString RivaZedIre::T193_ShuRuCheXiaoBeiZhu;
QString RivaZedIre::T194_QueRenYaoCheXiaoGai;
QString RivaZedIre::T195_NiHaoWoShi;
QString RivaZedIre::T196_QingKongShiBaiDangQian;
QString RivaZedIre::T197_XuYaoXianXuanZeYi;
QString RivaZedIre::T198_XuYaoXianShuRuFa;
QString RivaZedIre::T199_ZhengZaiDengDaiShangYi;
QString RivaZedIre::T200_YongHuFaSongJieShou;
QString RivaZedIre::T201_QingWenZheGeBingQing;
QString RivaZedIre::T202_QingWenZheGeBingQing;
QString RivaZedIre::T203_QingWenZheGeJiBing;
QString RivaZedIre::T204_QingWenZheGeJiBing;
QString RivaZedIre::T205_QingWenZheFuZhongYao;
QString RivaZedIre::T206_QingWenZheFuChuFang;
QString RivaZedIre::T207_QingWenZheFuChuFang;
QString RivaZedIre::T208_KuaiJieXuanZeYiGe;
QString RivaZedIre::T209_JinRi;
QString RivaZedIre::T210_ZuoRi;
QString RivaZedIre::T211_QianRi;
QString RivaZedIre::T212_BenZhou;
QString RivaZedIre::T213_ShangZhou;
QString RivaZedIre::T214_BenYue;
QString RivaZedIre::T215_ShangYue;
QString RivaZedIre::T216_BenJiDu;
QString RivaZedIre::T217_ShangJiDu;
QString RivaZedIre::T218_JinNianQuanNian;
QString RivaZedIre::T219_ShangNianQuanNian;
QString RivaZedIre::T220_ShangNianShangBanNian;
QString RivaZedIre::T221_ShangNianXiaBanNian;
QString RivaZedIre::T222_QingXianJianSuoYiGe;
QString RivaZedIre::T223_NiXuanZeDeDiaoJia;
QString RivaZedIre::T224_NiXuanZeDeDiaoJia;
QString RivaZedIre::T225_QueRenCunPanMaBen;
QString RivaZedIre::T226_BenDanYiJingCunPan;
QString RivaZedIre::T227_BenDanYiJingCunPan;
QString RivaZedIre::T228_QueRenTiChuGaiDiao;
QString RivaZedIre::T229_YouZiLiaoShangWeiCun;
QString RivaZedIre::T230_ZheGeDiaoJiaDanShang;
QString RivaZedIre::T231_JiuZhenRiQiBuNeng;
QString RivaZedIre::T232_TiWenLuRuBuZheng;
QString RivaZedIre::T233_XueYaLuRuBuZheng;
QString RivaZedIre::T234_XueTangLuRuBuZheng;
QString RivaZedIre::T235_TiZhongLuRuBuZheng;
QString RivaZedIre::T236_ZhiShaoXuYaoLuRu;
QString RivaZedIre::T237_GaiMenZhenRiZhiZheng;
QString RivaZedIre::T238_GaiMenZhenRiZhiYi;
QString RivaZedIre::T239_QueRenShenQianGaiMen;
QString RivaZedIre::T240_MenZhenRiZhiShenQian;
QString RivaZedIre::T241_MenZhenRiZhiShenQian;
QString RivaZedIre::T242_GaiMenZhenRiZhiHai;
QString RivaZedIre::T243_QueRenCheXiaoShenQian;
QString RivaZedIre::T244_MenZhenRiZhiCheXiao;
QString RivaZedIre::T245_MenZhenRiZhiCheXiao;
QString RivaZedIre::T246_GaiMenZhenRiZhiYi;
QString RivaZedIre::T247_GaiMenZhenRiZhiYi;
QString RivaZedIre::T248_QueRenShanChuGaiMen;
QString RivaZedIre::T249_ShuRuShanChuBeiZhu;
QString RivaZedIre::T250_QueRenYaoJiangBenRi;
QString RivaZedIre::T251_JinZhiJiangTaRenXie;
QString RivaZedIre::T252_GaiMenZhenRiZhiYi;
QString RivaZedIre::T253_GaiMenZhenRiZhiYi;
QString RivaZedIre::T254_MenZhenRiZhi;
QString RivaZedIre::T255_MenZhenLeiXing;
QString RivaZedIre::T256_ChuFuZhen;
QString RivaZedIre::T257_FaBingShiJian;
QString RivaZedIre::T258_JiuZhenShiJian;
QString RivaZedIre::T259_ZhiLiaoXiaoGuo;
QString RivaZedIre::T260_MenZhenYiShi;
QString RivaZedIre::T261_TiWen;
QString RivaZedIre::T262_C;
QString RivaZedIre::T263_XueYa;
QString RivaZedIre::T264_XueTang;
QString RivaZedIre::T265_TiZhong;
QString RivaZedIre::T266_ZhuSu;
QString RivaZedIre::T267_BingShi;
QString RivaZedIre::T268_TiGeJianCha;
QString RivaZedIre::T269_FuZhuJianCha;
QString RivaZedIre::T270_MenZhenZhenDuan;
QString RivaZedIre::T271_MenZhenChuLi;
QString RivaZedIre::T272_MenZhenYiZhu;
QString RivaZedIre::T273_WangWenZhenQie;
QString RivaZedIre::T274_BianZhengFenXi;
QString RivaZedIre::T275_ZhongYiZhiFa;
QString RivaZedIre::T276_ZhongYiZhenDuan;
QString RivaZedIre::T277_MoBanMingChengBiLu;
QString RivaZedIre::T278_DaLeiFenLeiXuanTian;
QString RivaZedIre::T279_BiXuGeiMoBanMing;
QString RivaZedIre::T280_DangQianLieBiaoZhongMei;
QString RivaZedIre::T281_ZhongYiMenZhenRiZhi;
QString RivaZedIre::T282_XiYiMenZhenRiZhi;
QString RivaZedIre::T283_DaoRuShiJianChiCun;
QString RivaZedIre::T284_ShuRuGongHuoShangMing;
QString RivaZedIre::T285_BiXuLuRuGongHuo;
QString RivaZedIre::T286_ShuRuDeGongHuoShang;
QString RivaZedIre::T287_BenPiJinHuoDengJi;
QString RivaZedIre::T288_RuKuBiaoYiJingYou;
QString RivaZedIre::T289_QingXianJianSuoYiGe;
QString RivaZedIre::T290_RiQiShuRuCuoWu;
QString RivaZedIre::T291_QueRenCunPanMaBen;
QString RivaZedIre::T292_BiXuXuanZeYiGe;
QString RivaZedIre::T293_BenDanYiJingCunPan;
QString RivaZedIre::T294_BenDanYiJingCunPan;
QString RivaZedIre::T295_QueRenTiChuGaiRu;
QString RivaZedIre::T296_WuPinRuKuTongBu;
QString RivaZedIre::T297_YouZiLiaoShangWeiCun;
QString RivaZedIre::T298_DangQianJinHuoRuKu;
QString RivaZedIre::T299_ShuRuYangShiMoBan;
QString RivaZedIre::T300_DaYinYangShiMoBan;
QString RivaZedIre::T301_ZheGeYangShiMoBan;
QString RivaZedIre::T302_QueRenCongXiTongLi;
QString RivaZedIre::T303_MeiGeDaYinYangShi;
QString RivaZedIre::T304_SheZhiGaiDaYinMo;
QString RivaZedIre::T305_DaoChuYangShiMoBan;
QString RivaZedIre::T306_ShiYongMoRenDaYin;
QString RivaZedIre::T307_DaYinJiWuXiaoShi;
QString RivaZedIre::T308_DaYinYinQingChuXian;
QString RivaZedIre::T309_QingXianZaiJiDaFa;
QString RivaZedIre::T310_ZhiNengXuanZeXiYao;
QString RivaZedIre::T311_ZheZhangRuKuDanYi;
QString RivaZedIre::T312_QueRenYaoCheXiaoZhe;
QString RivaZedIre::T313_ZheGeRuKuShuJu;
QString RivaZedIre::T314_ShuRuJiuCuoHouDe;
QString RivaZedIre::T315_ShuRuJiuCuoHouDe;
QString RivaZedIre::T316_ShuRuJiuCuoHouDe;
QString RivaZedIre::T317_ShuRuJiuCuoHouDe;
QString RivaZedIre::T318_ShuRuJiuCuoHouDe;
QString RivaZedIre::T319_ShuRuJiuCuoHouDe;
QString RivaZedIre::T320_ShuRuJiuCuoHouDe;
QString RivaZedIre::T321_QueRenDuiRuKuShu;
QString RivaZedIre::T322_ZhiYunXuPuTongRu;
QString RivaZedIre::T323_NiXuanZeDeChuKu;
QString RivaZedIre::T324_BenPiChuKuDengJi;
QString RivaZedIre::T325_QingXianJianSuoYiGe;
QString RivaZedIre::T326_NiDeChuKuShuLiang;
QString RivaZedIre::T327_QueRenCunPanMaBen;
QString RivaZedIre::T328_BenDanYiJingCunPan;
QString RivaZedIre::T329_BenDanYiJingCunPan;
QString RivaZedIre::T330_QueRenTiChuGaiChu;
QString RivaZedIre::T331_KuCunShao;
QString RivaZedIre::T332_ChuKuCunPanShiBai;
QString RivaZedIre::T333_YouZiLiaoShangWeiCun;
QString RivaZedIre::T334_DangQianChuKuDanHai;
QString RivaZedIre::T335_ZheZhangChuKuDanYi;
QString RivaZedIre::T336_ZhiYunXuGongHuoShang;
QString RivaZedIre::T337_QueRenYaoCheXiaoGai;
QString RivaZedIre::T338_ChuKuDanCheXiaoCheng;
QString RivaZedIre::T339_ChuKuDanCheXiaoShi;
QString RivaZedIre::T340_CheXiaoShouFeiDanJu;
QString RivaZedIre::T341_CheXiaoPanDianDanJu;
QString RivaZedIre::T342_ZhongZhiDeMiMaWei;
QString RivaZedIre::T343_MiMaBuNengChaoGuo;
QString RivaZedIre::T344_MiMaXiuGaiChengGong;
QString RivaZedIre::T345_DangQianYouShouFeiXiang;
QString RivaZedIre::T346_ShuRuDeShouFeiShu;
QString RivaZedIre::T347_ShuRuShuLiangCuoWu;
QString RivaZedIre::T348_ShuRuDeZhiXingJia;
QString RivaZedIre::T349_ShuRuJiaGeCuoWu;
QString RivaZedIre::T350_ShuRuZhiXingYuanJia;
QString RivaZedIre::T351_ShuRuZhiXingYuanJia;
QString RivaZedIre::T352_QueRenTiChuGaiShou;
QString RivaZedIre::T353_ZheGeDanJuYiCun;
QString RivaZedIre::T354_ZheGeDanJuYiCun;
QString RivaZedIre::T355_YouZiLiaoShangWeiCun;
QString RivaZedIre::T356_ZheGeYiZhuYiBei;
QString RivaZedIre::T357_YouXiangMuKuCunBu;
QString RivaZedIre::T358_CunPanHouBuYunXu;
QString RivaZedIre::T359_NiXuanZeBingRenYu;
QString RivaZedIre::T360_CunPanShiBaiFanHui;
QString RivaZedIre::T361_DiSanFangYingZhiFu;
QString RivaZedIre::T362_GeRenYingZhiFuE;
QString RivaZedIre::T363_DiSanFangYingFuJin;
QString RivaZedIre::T364_GeRenShiJiZhiFu;
QString RivaZedIre::T365_BenDanYiYouShouFei;
QString RivaZedIre::T366_NiXuanZeDeYiZhu;
QString RivaZedIre::T367_QingZhiJieShuRuYou;
QString RivaZedIre::T368_BenZhangShouFeiDanXiang;
QString RivaZedIre::T369_ShuRuCuoWuYouHui;
QString RivaZedIre::T370_ShuRuCuoWuYinBen;
QString RivaZedIre::T371_DanJuWeiCunPanBu;
QString RivaZedIre::T372_DanJiaYuanGongXiaoJi;
QString RivaZedIre::T373_ZhiXingBaoCuoYuJu;
QString RivaZedIre::T374_ShouFeiDanYiJingChao;
QString RivaZedIre::T375_QingShuRuDanJuChe;
QString RivaZedIre::T376_QueRenCheXiaoGaiShou;
QString RivaZedIre::T377_ZongJiZhangShouFeiDan;
QString RivaZedIre::T378_QueRenDuiGaiDanJu;
QString RivaZedIre::T379_ShouFeiDanYiJingChao;
QString RivaZedIre::T380_ShuRuJiuCuoHouDe;
QString RivaZedIre::T381_XuanZeJiuCuoHouDe;
QString RivaZedIre::T382_XuanZeJiuCuoHouDe;
QString RivaZedIre::T383_XuanZeJiuCuoHouDe;
QString RivaZedIre::T384_ZheGeShouFeiDanShi;
QString RivaZedIre::T385_XuanZeJiuCuoHouDe;
QString RivaZedIre::T386_XuanZeJiuCuoHouDe;
QString RivaZedIre::T387_YiJingYouYuFuFei;
QString RivaZedIre::T388_ZheGeYuFuFeiZhang;
QString RivaZedIre::T389_QueRenYaoWeiYiXia;
QString RivaZedIre::T390_QueRenSheZhiYiXia;
QString RivaZedIre::T391_JiaoNaDeJinEBu;
QString RivaZedIre::T392_QueRenYaoWeiDangQian;
QString RivaZedIre::T393_QueRenYaoZuoFeiGai;
QString RivaZedIre::T394_GaiBiJiaoFeiShiLu;
QString RivaZedIre::T395_QueRenYaoZuoFeiGai;
QString RivaZedIre::T396_KouFeiDeJinEBi;
QString RivaZedIre::T397_YuFuFeiZhangHuKou;
QString RivaZedIre::T398_GaiBiKouFeiShiLu;
QString RivaZedIre::T399_ZhiNengZuoFeiShouGong;
QString RivaZedIre::T400_ShuRuHuiKuanJinE;
QString RivaZedIre::T401_ShuRuHuiKuanJinE;
QString RivaZedIre::T402_XuanZeBenBiHuiKuan;
QString RivaZedIre::T403_QueRenYaoHeXiaoZhe;
QString RivaZedIre::T404_GongZhangDanJuHeJi;
QString RivaZedIre::T405_GongBiHeJiHuiKuan;
QString RivaZedIre::T406_GongBiHeJiHeXiao;
QString RivaZedIre::T407_ZhiShaoXuYaoShuRu;
QString RivaZedIre::T408_ShenFenZhengHaoCunZai;
QString RivaZedIre::T409_QueRenYaoChuangJianXin;
QString RivaZedIre::T410_ZhiShaoXuYaoShuRu;
QString RivaZedIre::T411_ShenFenZhengHaoCunZai;
QString RivaZedIre::T412_QueRenYaoXiuGaiCun;
QString RivaZedIre::T413_NiXuanZeTongBuGua;
QString RivaZedIre::T414_NiXuanZeTongBuGua;
QString RivaZedIre::T415_TongBuJinXingGuaHao;
QString RivaZedIre::T416_ZhiDengJiBuGuaHao;
QString RivaZedIre::T417_ZuiJinBingRenDengJi;
QString RivaZedIre::T418_QueRenJiangGaiGuaHao;
QString RivaZedIre::T419_ShuRuTuiHaoBeiZhu;
QString RivaZedIre::T420_TuiGuaHaoDanShiBai;
QString RivaZedIre::T421_ShuRuYanFangMingCheng;
QString RivaZedIre::T422_BiXuShuRuYanFang;
QString RivaZedIre::T423_QueRenYaoShanChuGai;
QString RivaZedIre::T424_DangQianLieBiaoZhongMei;
QString RivaZedIre::T425_NiXuanZeDeYiZhu;
QString RivaZedIre::T426_ShuRuYaoPinYongLiang;
QString RivaZedIre::T427_BiXuShuRuYaoPin;
QString RivaZedIre::T428_XuanZeCaoYaoPaoZhi;
QString RivaZedIre::T429_QueRenYaoTiChuGai;
QString RivaZedIre::T430_BuNengXuanZeCaoYao;
QString RivaZedIre::T431_QingXianXuanZeYiGe;
QString RivaZedIre::T432_YongLiangBiXuDaYu;
QString RivaZedIre::T433_BiXuShuRuYongFa;
QString RivaZedIre::T434_QueRenYaoShanChuGai;
QString RivaZedIre::T435_ShuRuShouCangDeZheng;
QString RivaZedIre::T436_ZhengDanYiZhuMingCheng;
QString RivaZedIre::T437_YiZhuZiDingFenLei;
QString RivaZedIre::T438_BiXuShuRuShouCang;
QString RivaZedIre::T439_QueRenYaoShanChuGai;
QString RivaZedIre::T440_TuiSongRiQi;
QString RivaZedIre::T441_DaiBanLeiXing;
QString RivaZedIre::T442_TuiSongZhe;
QString RivaZedIre::T443_ZhaiYaoXinXi;
QString RivaZedIre::T444_QueRenShanChuGaiDai;
QString RivaZedIre::T445_QueRenChuLiGaiDai;
QString RivaZedIre::T446_ChuLiShiBaiKeNeng;
QString RivaZedIre::T447_QueRenYaoShanChuZhe;
QString RivaZedIre::T448_BiXuXuanZeYiGe;
QString RivaZedIre::T449_BiXuShuRuWenShu;
QString RivaZedIre::T450_DangQianWenShuYiCun;
QString RivaZedIre::T451_QueRenBaoCunZheGe;
QString RivaZedIre::T452_CunPanChengGongNiKe;
QString RivaZedIre::T453_DangQianHaiMeiYouKai;
QString RivaZedIre::T454_ZheGeWenShuShiChu;
QString RivaZedIre::T455_QueRenYaoCheXiaoZhe;
QString RivaZedIre::T456_BeiFenLuJingCuoWu;
QString RivaZedIre::T457_BeiFenBao;
QString RivaZedIre::T458_ShuRuBeiFenWenJian;
QString RivaZedIre::T459_BaoHuMiMaRuShe;
QString RivaZedIre::T460_BenCiBeiFenChengGong;
QString RivaZedIre::T461_ShuJuBeiFenShiBai;
QString RivaZedIre::T462_ShuJuBeiFenWenJian;
QString RivaZedIre::T463_ShuRuMiMaCuoWu;
QString RivaZedIre::T464_ShuJuBeiFenWenJian;
QString RivaZedIre::T465_HaiYuanQianQiTaDian;
QString RivaZedIre::T466_RuanJianShuJuHaiYuan;
QString RivaZedIre::T467_RuanJianShuJuHaiYuan;
QString RivaZedIre::T468_QingXianXuanZeYiGe;
QString RivaZedIre::T469_QueRenZheGeYuYue;
QString RivaZedIre::T470_ZheGeRenTongYiTian;
QString RivaZedIre::T471_QueRenShanChuZheGe;
QString RivaZedIre::T472_ShanChuSuiFangYuYue;
QString RivaZedIre::T473_DangQianYuYueLieBiao;
QString RivaZedIre::T474_QueRenZheGeYuYue;
QString RivaZedIre::T475_QueRenCheXiaoSuiFang;
QString RivaZedIre::T476_JiangYaoPiLiangShengCheng;
QString RivaZedIre::T477_YouZiLiaoShangWeiCun;
QString RivaZedIre::T478_NiXuanZeDePanDian;
QString RivaZedIre::T479_LuRuDeShiWuShu;
QString RivaZedIre::T480_ZhangMianShuLiangHeShi;
QString RivaZedIre::T481_QingXianJianSuoYiGe;
QString RivaZedIre::T482_PanDianDanXuYaoCun;
QString RivaZedIre::T483_BenDanYiJingCunPan;
QString RivaZedIre::T484_QueRenCunPanMaBen;
QString RivaZedIre::T485_ShiWuPinKuiBuChu;
QString RivaZedIre::T486_BenDanYiJingCunPan;
QString RivaZedIre::T487_QueRenTiChuGaiPan;
QString RivaZedIre::T488_PanDianCunPanChengGong;
QString RivaZedIre::T489_XiangMuXuYaoLuRu;
QString RivaZedIre::T490_ShuRuDeTiaoMaYou;
QString RivaZedIre::T491_QingXianXuanZeYiGe;
QString RivaZedIre::T492_ZheGeYaoPinBenPi;
QString RivaZedIre::T493_BiXuShuRuYangHu;
QString RivaZedIre::T494_DangQianDanJuYiCun;
QString RivaZedIre::T495_QueRenYaoTiChuGai;
QString RivaZedIre::T496_DangQianDanJuYiCun;
QString RivaZedIre::T497_QueRenBenPiYangHu;
QString RivaZedIre::T498_YouZiLiaoShangWeiCun;
QString RivaZedIre::T499_ZhiNengXuanZeYaoPin;
QString RivaZedIre::T500_QueRenCheXiaoZheTiao;
QString RivaZedIre::T501_BiXuLuRuShouRu;
QString RivaZedIre::T502_QueRenCunPanGaiShou;
QString RivaZedIre::T503_XuYaoZuoFeiYiTiao;
QString RivaZedIre::T504_QueRenZuoFeiGaiShou;
QString RivaZedIre::T505_GongChaXunDaoBiShou;
QString RivaZedIre::T506_BiXuLuRuZhiChu;
QString RivaZedIre::T507_QueRenCunPanGaiZhi;
QString RivaZedIre::T508_GongChaXunDaoBiZhi;
QString RivaZedIre::T509_XuYaoZuoFeiYiTiao;
QString RivaZedIre::T510_QueRenZuoFeiGaiZhi;
QString RivaZedIre::T511_BiXuShuRuXiaoDu;
QString RivaZedIre::T512_QueRenTiChuGaiTiao;
QString RivaZedIre::T513_QueRenCunPanMaBen;
QString RivaZedIre::T514_QueRenYaoCheXiaoGai;
QString RivaZedIre::T515_NiXuanZeDeHuiSun;
QString RivaZedIre::T516_QingXianJianSuoYiGe;
QString RivaZedIre::T517_RiQiShuRuCuoWu;
QString RivaZedIre::T518_QueRenTiChuGaiHui;
QString RivaZedIre::T519_QueRenCunPanMaBen;
QString RivaZedIre::T520_QueRenYaoCheXiaoGai;
QString RivaZedIre::T521_GongXiangHeJiJinJia;
QString RivaZedIre::T522_GongXiangHeJiShouJia;
QString RivaZedIre::T523_QueRenCheXiaoGaiPan;
QString RivaZedIre::T524_PanDianShuJuCheXiao;
QString RivaZedIre::T525_PanDianShuJuCheXiao;
QString RivaZedIre::T526_ZheZhangPanDianDanYi;
QString RivaZedIre::T527_KuCunGongGePiCi;
QString RivaZedIre::T528_KuCunGongGePiCi;
QString RivaZedIre::T529_KuCunGongGePinMu;
QString RivaZedIre::T530_KuCunGongGePinMu;
QString RivaZedIre::T531_GongJiRenCiQiZhong;
QString RivaZedIre::T532_WeiBiMianWuCaoZuo;
QString RivaZedIre::T533_ShuRuDeSuiJiQue;
QString RivaZedIre::T534_GongZhangDanJuYiYou;
QString RivaZedIre::T535_ZongJiZhangYiZhuDan;
QString RivaZedIre::T536_BuHanZiBeiZongJi;
QString RivaZedIre::T537_GongJieZhenZhangGuaHao;
QString RivaZedIre::T538_GongWeiYiShengLeiJi;
QString RivaZedIre::T539_JieGuoZhiShuRuCuo;
QString RivaZedIre::T540_QueRenLuRuGaiJian;
QString RivaZedIre::T541_QueRenShanChuGaiJian;
QString RivaZedIre::T542_TiaoMaBuCunZaiXu;
QString RivaZedIre::T543_QueRenTiChuGaiSao;
QString RivaZedIre::T544_DiZuYongFaTian;
QString RivaZedIre::T545_DiZuYongFaGongCi;
QString RivaZedIre::T546_DiZuJianChaJianYan;
QString RivaZedIre::T547_QiChuShuLiangQiJian;
QString RivaZedIre::T548_BiXuXianZhiDingYi;
QString RivaZedIre::T549_SanDaMuLuWanNeng;
QString RivaZedIre::T550_BingRenJiChuXinXi;
QString RivaZedIre::T551_ShouFeiDanWanNengCha;
QString RivaZedIre::T552_ShouFeiXiangMuMingXi;
QString RivaZedIre::T553_MenZhenDengJiRiZhi;
QString RivaZedIre::T554_MenZhenChuFangYiZhu;
QString RivaZedIre::T555_MenZhenChuFangYongYao;
QString RivaZedIre::T556_YaoCaiRuKuMingXi;
QString RivaZedIre::T557_YaoCaiChuKuMingXi;
QString RivaZedIre::T558_WanNengChaXun;
QString RivaZedIre::T559_DuoXiangTiaoJianXiangHu;
QString RivaZedIre::T560_AnLanMuChaXun;
QString RivaZedIre::T561_QuXiaoLanMuChaXun;
QString RivaZedIre::T562_AnLanMuPaiXu;
QString RivaZedIre::T563_QuXiaoLanMuPaiXu;
QString RivaZedIre::T564_JiSuanLanMuDePing;
QString RivaZedIre::T565_JiSuanLanMuDeLei;
QString RivaZedIre::T566_JiSuanLanMuDeZui;
QString RivaZedIre::T567_JiSuanLanMuDeZui;
QString RivaZedIre::T568_QingXianXuanZeMouLan;
QString RivaZedIre::T569_QingXianXuanZeMouLan;
QString RivaZedIre::T570_QingXianXuanZhongYiGe;
QString RivaZedIre::T571_QingXianXuanZeMouLan;
QString RivaZedIre::T572_JianLiDeChaXunTiao;
QString RivaZedIre::T573_ChaXunTiaoJian;
QString RivaZedIre::T574_ShuJuJieGuoManZu;
QString RivaZedIre::T575_TongJiJieGuo;
QString RivaZedIre::T576_LeiJiaZhi;
QString RivaZedIre::T577_PingJunZhi;
QString RivaZedIre::T578_ZuiDaZhi;
QString RivaZedIre::T579_ZuiXiaoZhi;
QString RivaZedIre::T580_BingQie;
QString RivaZedIre::T581_HuoZhe;
QString RivaZedIre::T582_BuDengYu;
QString RivaZedIre::T583_BaoHan;
QString RivaZedIre::T584_DaYu;
QString RivaZedIre::T585_XiaoYu;
QString RivaZedIre::T586_JieYuZhiZhiJian;
QString RivaZedIre::T587_ChaXunLanMuDengYu;
QString RivaZedIre::T588_ChaXunLanMuBuDeng;
QString RivaZedIre::T589_ChaXunLanMuBaoHan;
QString RivaZedIre::T590_ChaXunLanMuDaYu;
QString RivaZedIre::T591_ChaXunLanMuXiaoYu;
QString RivaZedIre::T592_ChaXunLanMuZuoBian;
QString RivaZedIre::T593_ChaXunLanMuYouBian;
QString RivaZedIre::T594_ZheXianTu;
QString RivaZedIre::T595_ZhuZhuangTu;
QString RivaZedIre::T596_BingTu;
QString RivaZedIre::T597_XuYaoXianShengChengCha;
QString RivaZedIre::T598_ShuJuTiaoMuTaiDuo;
QString RivaZedIre::T599_QueDingShanChuGaiMo;
QString RivaZedIre::T600_ZheLiShiXiYiMen;
QString RivaZedIre::T601_ZheLiShiZhongYiMen;
QString RivaZedIre::LianJieDuanKai;
QString RivaZedIre::LianJieDuanKai_ChongLianXunWen;
QString RivaZedIre::LianJie_YiChongLian;
QString RivaZedIre::LianJie_ChongLianShiBai;
QString RivaZedIre::ShouFei_QingXuanZeYiSheng;
QString RivaZedIre::ShouFei_YongLiangBuZuYiGe;
QString RivaZedIre::ShuRu_ZhiNengShuRuZhengShu;
QString RivaZedIre::ZhangWu_WeiXuanZhong_HeXiao;
QString RivaZedIre::ZhangWu_WeiXuanZhong_HuiKuan;
QString RivaZedIre::ZhangWu_WeiXuanZhong_ChongDa;
QString RivaZedIre::ZhangWu_WeiXuanZhong_TaoDa;

const QString RivaZedIre::XuanZe_QuanBu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "(全部)"));
const QString RivaZedIre::XuanZe_Wu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "(无)"));
const QString RivaZedIre::XuanZe_Shi = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "是"));
const QString RivaZedIre::XuanZe_Fou = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "否"));
const QString RivaZedIre::XuanZe_FeiHuiYuan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "(非会员)"));
const QString RivaZedIre::XingBie_Nan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "男"));
const QString RivaZedIre::XingBie_Nu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "女"));
const QString RivaZedIre::KeShiLeiXing_LinChuang = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "临床"));
const QString RivaZedIre::KeShiLeiXing_CaiWu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "财务"));
const QString RivaZedIre::KeShiLeiXing_YaoFang = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "药房"));
const QString RivaZedIre::KeShiLeiXing_JianCha = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "检查"));
const QString RivaZedIre::KeShiLeiXing_HuaYan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "化验"));
const QString RivaZedIre::KeShiLeiXing_HouQin = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "后勤"));
const QString RivaZedIre::KuCunLeiBie_XiYao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "西药"));
const QString RivaZedIre::KuCunLeiBie_CaoYao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "草药"));
const QString RivaZedIre::KuCunLeiBie_ChengYao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "成药"));
const QString RivaZedIre::KuCunLeiBie_WeiCai = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "卫材"));
const QString RivaZedIre::XiangMuLeiBie_GuaHao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "挂号"));
const QString RivaZedIre::XiangMuLeiBie_ZhenLiao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "诊疗"));
const QString RivaZedIre::XiangMuLeiBie_JianYan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "检验"));
const QString RivaZedIre::XiangMuLeiBie_JianCha = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "检查"));
const QString RivaZedIre::XiangMuLeiBie_FuWu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "服务"));
const QString RivaZedIre::XiangMuLeiBie_QiTa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "其他"));
const QString RivaZedIre::YiBaoLeiBie_JiaLei = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "甲类"));
const QString RivaZedIre::YiBaoLeiBie_YiLei = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "乙类"));
const QString RivaZedIre::YiBaoLeiBie_BingLei = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "丙类"));
const QString RivaZedIre::YiBaoLeiBie_DingLei = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "丁类"));
const QString RivaZedIre::YiBaoLeiBie_QiTa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "其他"));
const QString RivaZedIre::ChuFangLeiXing_PuTongChuFang = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "普通处方"));
const QString RivaZedIre::ChuFangLeiXing_JiZhenChuFang = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "急诊处方"));
const QString RivaZedIre::ChuFangLeiXing_ErKeChuFang = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "儿科处方"));
const QString RivaZedIre::ChuFangLeiXing_DuMaChuFang = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "毒麻处方"));
const QString RivaZedIre::YiZhuFenLei_DanYao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "单药"));
const QString RivaZedIre::YiZhuFenLei_ZuYao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "组药"));
const QString RivaZedIre::YiZhuFenLei_CaoYao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "草药"));
const QString RivaZedIre::YiZhuFenLei_ZhenLiao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "诊疗"));
const QString RivaZedIre::YiZhuFenLei_JianCha = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "检查"));
const QString RivaZedIre::YiZhuFenLei_JianYan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "检验"));
const QString RivaZedIre::DaiBanLeiXing_XiYiMenZhenRiZhi = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "西医门诊日志"));
const QString RivaZedIre::DaiBanLeiXing_ZhongYiMenZhenRiZhi = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "中医门诊日志"));
const QString RivaZedIre::DaiBanLeiXing_MenZhenYiZhu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "门诊医嘱"));
const QString RivaZedIre::MenZhenLeiXing_PuTongMenZhen = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "普通门诊"));
const QString RivaZedIre::MenZhenLeiXing_FaReMenZhen = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "发热门诊"));
const QString RivaZedIre::MenZhenLeiXing_FuXieMenZhen = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "腹泻门诊"));
const QString RivaZedIre::MenZhenLeiXing_ManBingMenZhen = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "慢病门诊"));
const QString RivaZedIre::MenZhenLeiXing_ZhuanKeMenZhen = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "专科门诊"));
const QString RivaZedIre::ChuFuZhen_ChuZhen = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "初诊"));
const QString RivaZedIre::ChuFuZhen_FuZhen = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "复诊"));
const QString RivaZedIre::YuSheKeMu_RenYuanDeZhi = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "人员地址"));
const QString RivaZedIre::YuSheKeMu_YongYaoYiZhu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "用药医嘱"));
const QString RivaZedIre::YuSheKeMu_DanYaoYongFa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "单药用法"));
const QString RivaZedIre::YuSheKeMu_ZuYaoYongFa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "组药用法"));
const QString RivaZedIre::YuSheKeMu_CaoYaoYongFa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "草药用法"));
const QString RivaZedIre::YuSheKeMu_ZhenLiaoYongFa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "诊疗用法"));
const QString RivaZedIre::YuSheKeMu_BingShiZhuSu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "病史主诉"));
const QString RivaZedIre::YuSheKeMu_XiYiZhenDuan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "西医诊断"));
const QString RivaZedIre::YuSheKeMu_ZhongYiZhenDuan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "中医诊断"));
const QString RivaZedIre::YuSheKeMu_BianZhengFenXi = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "辩证分析"));
const QString RivaZedIre::YuSheKeMu_FuZhuJianCha = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "辅助检查"));
const QString RivaZedIre::YuSheKeMu_BingShiJiLu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "病史记录"));
const QString RivaZedIre::YuSheKeMu_WangWenZhenQie = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "望闻诊切"));
const QString RivaZedIre::YuSheKeMu_ZhongYiZhiFa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "中医治法"));
const QString RivaZedIre::YuSheKeMu_TiGeJianCha = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "体格检查"));
const QString RivaZedIre::YuSheKeMu_MenZhenChuLi = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "门诊处理"));
const QString RivaZedIre::YuSheKeMu_MenZhenYiZhu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "门诊医嘱"));
const QString RivaZedIre::JiuZhenShiDuan_QuanTian = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "全天"));
const QString RivaZedIre::JiuZhenShiDuan_ShangWu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "上午"));
const QString RivaZedIre::JiuZhenShiDuan_XiaWu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "下午"));
const QString RivaZedIre::JiuZhenShiDuan_WanJian = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "晚间"));
const QString RivaZedIre::JiuZhenShiDuan_TeYue = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "特约"));
const QString RivaZedIre::YouXianJi_A = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "A"));
const QString RivaZedIre::YouXianJi_B = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "B"));
const QString RivaZedIre::YouXianJi_C = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "C"));
const QString RivaZedIre::FuKuanA1_WuDiSanFangZhiFu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "无第三方支付"));
const QString RivaZedIre::FuKuanA1_ChengZhenZhiGongJiBenYiLiaoBaoXian = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "城镇职工基本医疗保险"));
const QString RivaZedIre::FuKuanA1_ChengXiangJuMinJiBenYiLiaoBaoXian = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "城乡居民基本医疗保险"));
const QString RivaZedIre::FuKuanA1_YiLiaoJiuZhu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "医疗救助"));
const QString RivaZedIre::FuKuanA1_ShangYeBaoXian = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "商业保险"));
const QString RivaZedIre::FuKuanA1_QiTaDiSanFangZhiFu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "其他第三方支付"));
const QString RivaZedIre::FuKuanA2_XianJin = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "现金"));
const QString RivaZedIre::FuKuanA2_YinXingKa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "银行卡"));
const QString RivaZedIre::FuKuanA2_ZhiFuBao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "支付宝"));
const QString RivaZedIre::FuKuanA2_WeiXin = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "微信"));
const QString RivaZedIre::FuKuanA2_QiTaYiDongZhiFu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "其他移动支付"));
const QString RivaZedIre::FuKuanA2_YuFuFeiDiKou = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "预付费抵扣"));
const QString RivaZedIre::FuKuanA2_QiTa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "其他"));

QStringList RivaZedIre::FuKuanA2_QuanBu()
{
    return {FuKuanA2_XianJin,         FuKuanA2_YinXingKa,    FuKuanA2_ZhiFuBao, FuKuanA2_WeiXin,
            FuKuanA2_QiTaYiDongZhiFu, FuKuanA2_YuFuFeiDiKou, FuKuanA2_QiTa};
}
const QString RivaZedIre::ChuKuFangShi_TongBuChuKu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "同步出库"));
const QString RivaZedIre::ChuKuFangShi_JinShouFeiBuChuKu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "仅收费不出库"));
const QString RivaZedIre::ShouFeiFangShi_JiDongShouFei = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "机动收费"));
const QString RivaZedIre::ShouFeiFangShi_YiZhuShouFei = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "医嘱收费"));
const QString RivaZedIre::KouFeiFangShi_QianTaiShouFeiDiKou = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "前台收费抵扣"));
const QString RivaZedIre::KouFeiFangShi_QianFeiHuiKuanDiKou = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "欠费回款抵扣"));
const QString RivaZedIre::KouFeiFangShi_ShouGongKouKuan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "手工扣款"));
const QString RivaZedIre::RuKuLeiXing_PuTongJinHuoRuKu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "普通进货入库"));
const QString RivaZedIre::RuKuLeiXing_DiaoBoRuKu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "调拨入库"));
const QString RivaZedIre::RuKuLeiXing_ShiWuPanYingBuShangZhang = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "实物盘盈补上账"));
const QString RivaZedIre::RuKuLeiXing_GongHuoShangZengSongRuKu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "供货商赠送入库"));
const QString RivaZedIre::GongHuoShang_KuCunPanYing = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "库存盘盈(系统内置)"));
const QString RivaZedIre::GongHuoShang_KuCunPanYingBeiZhu
    = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "盘点实物多于账面时的补入库供货方"));
const QString RivaZedIre::ChuKuLeiXing_QianTaiHuaJiaXiaoShou = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "前台划价销售"));
const QString RivaZedIre::ChuKuLeiXing_YiZhuHuaJiaChuKu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "医嘱划价出库"));
const QString RivaZedIre::ChuKuLeiXing_GongHuoShangTuiHuo = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "供货商退货"));
const QString RivaZedIre::ChuKuLeiXing_ShiWuBaoSun = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "实物报损"));
const QString RivaZedIre::ChuKuLeiXing_DiaoBoChuKu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "调拨出库"));
const QString RivaZedIre::ChuKuLeiXing_ShiWuPanKuiBuXiaZhang = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "实物盘亏补下账"));
const QString RivaZedIre::YingKuiLeiXing_PanYing = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "盘盈"));
const QString RivaZedIre::YingKuiLeiXing_PanKui = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "盘亏"));
const QString RivaZedIre::YingKuiLeiXing_XiangFu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "相符"));
const QString RivaZedIre::GuanLianLeiXing_WeiGuanLian = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "未关联"));
const QString RivaZedIre::DaYinFenLei_MenZhenShouFeiDan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "门诊收费单"));
const QString RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "门诊登记日志"));
const QString RivaZedIre::DaYinFenLei_ChuFangDan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "处方单"));
const QString RivaZedIre::DaYinFenLei_ShuYeDan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "输液单"));
const QString RivaZedIre::DaYinFenLei_ZhiLiaoDan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "治疗单"));
const QString RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "检查检验申请单"));
const QString RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "中药煎药卡"));
const QString RivaZedIre::DaYinFenLei_JinHuoRuKuDan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "进货入库单"));
const QString RivaZedIre::DaYinFenLei_ChuKuDan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "出库单"));
const QString RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "医学证明文书"));
const QString RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "药品养护登记表"));
const QString RivaZedIre::DaYinFenLei_KuCunPanDianBiao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "库存盘点表"));
const QString RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "药材调价单"));
const QString RivaZedIre::DaYinFenLei_GuaHaoDan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "挂号单"));
const QString RivaZedIre::DaYinFenLei_TongYongTuPianDaYin = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "通用图片打印"));
const QString RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "门诊日志登记表"));
const QString RivaZedIre::JianCeXiangMu_XueYa = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "血压"));
const QString RivaZedIre::JianCeXiangMu_TiWen = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "体温"));
const QString RivaZedIre::JianCeXiangMu_XinLu = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "心率"));
const QString RivaZedIre::JianCeXiangMu_HuXi = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "呼吸"));
const QString RivaZedIre::JianCeXiangMu_TiZhong = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "体重"));
const QString RivaZedIre::JianCeXiangMu_ShenGao = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "身高"));
const QString RivaZedIre::JianCeXiangMu_XueTang = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "血糖"));
const QString RivaZedIre::JianCeXiangMu_NiaoSuan = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "尿酸"));
const QString RivaZedIre::JianCeXiangMu_GanYouSanZhi = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "甘油三酯"));
const QString RivaZedIre::JianCeXiangMu_DanGuChun = QStringLiteral(QT_TRANSLATE_NOOP("CiHui", "胆固醇"));

QString RivaZedIre::XianShi(const QString& word)
{
    const QString shown = CiHuiXianShi(word);
    if (shown != word)
        return shown;
    return Glo_JianFanZhuanHuan(word, Glo_FanTiJieMian());
}

QString RivaZedIre::CiHuiXianShi(const QString& text)
{
    // Vocabulary words are short and hold Han characters: other texts are
    // not looked up (a list asks for every cell it draws).
    if (text.isEmpty() || text.size() > 40
        || std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x80; }))
        return text;
    return QCoreApplication::translate("CiHui", text.toUtf8().constData());
}

QStringList RivaZedIre::XianShi(const QStringList& words)
{
    QStringList shown;
    shown.reserve(words.size());
    for (const QString& word : words)
        shown << XianShi(word);
    return shown;
}

const QByteArray RivaZedIre::DongTaiShuXing1("_kwz_dynamicproperty1");
const QByteArray RivaZedIre::DongTaiShuXing2("_kwz_dynamicproperty2");
const QByteArray RivaZedIre::DongTaiShuXing3("_kwz_dynamicproperty3");

namespace {

// Each translatable text and the member it fills, in fill order.
struct WenBenTiaoMu
{
    QString* mubiao;
    const char* yuanWen;
};

const WenBenTiaoMu wenBenBiao[] = {
    {&RivaZedIre::T001_HtmlHeadBodyP, QT_TRANSLATE_NOOP("RivaZedIre", "<html><head/><body><p align=\"center\"><span style=\" font-family:'Microsoft YaHei UI'; font-size:20pt; font-weight:696; color:#3366cc;\">%1</span></p></body></html>")},
    {&RivaZedIre::T002_XingMing, QT_TRANSLATE_NOOP("RivaZedIre", "姓名:")},
    {&RivaZedIre::T003_XingBie, QT_TRANSLATE_NOOP("RivaZedIre", "性别:")},
    {&RivaZedIre::T004_ChuShengRiQiCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "出生日期错误")},
    {&RivaZedIre::T005_ZiBei, QT_TRANSLATE_NOOP("RivaZedIre", "自备")},
    {&RivaZedIre::T006_YongFa, QT_TRANSLATE_NOOP("RivaZedIre", "用法")},
    {&RivaZedIre::T007_ZhongYaoGongQuFu, QT_TRANSLATE_NOOP("RivaZedIre", "中药共取 %1 副  %2")},
    {&RivaZedIre::T008_YongFaMeiRiCiTian, QT_TRANSLATE_NOOP("RivaZedIre", "用法:%1 每日%2次 x %3天")},
    {&RivaZedIre::T009_ShuRu, QT_TRANSLATE_NOOP("RivaZedIre", "输入")},
    {&RivaZedIre::T010_TiShi, QT_TRANSLATE_NOOP("RivaZedIre", "提示")},
    {&RivaZedIre::T011_ShiXiTongNeiZhiGuan, QT_TRANSLATE_NOOP("RivaZedIre", "<%1> 是系统内置管理项目,不允许修改!")},
    {&RivaZedIre::T012_ShuJuKuShiJian, QT_TRANSLATE_NOOP("RivaZedIre", "数据库时间:")},
    {&RivaZedIre::T013_Nian, QT_TRANSLATE_NOOP("RivaZedIre", "年")},
    {&RivaZedIre::T014_ShuRuNongLiChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "输入农历出生日期转换公历日期")},
    {&RivaZedIre::T015_ZhiJieShuRuNianLing, QT_TRANSLATE_NOOP("RivaZedIre", "直接输入年龄")},
    {&RivaZedIre::T016_GenJuShengXiaoTuiCe, QT_TRANSLATE_NOOP("RivaZedIre", "根据生肖推测出生年月")},
    {&RivaZedIre::T017_ShuNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "鼠年出生")},
    {&RivaZedIre::T018_NiuNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "牛年出生")},
    {&RivaZedIre::T019_HuNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "虎年出生")},
    {&RivaZedIre::T020_TuNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "兔年出生")},
    {&RivaZedIre::T021_LongNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "龙年出生")},
    {&RivaZedIre::T022_SheNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "蛇年出生")},
    {&RivaZedIre::T023_MaNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "马年出生")},
    {&RivaZedIre::T024_YangNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "羊年出生")},
    {&RivaZedIre::T025_HouNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "猴年出生")},
    {&RivaZedIre::T026_JiNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "鸡年出生")},
    {&RivaZedIre::T027_GouNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "狗年出生")},
    {&RivaZedIre::T028_ZhuNianChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "猪年出生")},
    {&RivaZedIre::T029_Sui, QT_TRANSLATE_NOOP("RivaZedIre", "岁")},
    {&RivaZedIre::T030_Yue, QT_TRANSLATE_NOOP("RivaZedIre", "月")},
    {&RivaZedIre::T031_Tian, QT_TRANSLATE_NOOP("RivaZedIre", "天")},
    {&RivaZedIre::T032_NiMeiYouZhiXingDe, QT_TRANSLATE_NOOP("RivaZedIre", "你没有执行 < %1 > 的授权,请联系管理员获取该操作权限")},
    {&RivaZedIre::T033_ShenFenZhengHaoBuShi, QT_TRANSLATE_NOOP("RivaZedIre", "身份证号不是15或者18位")},
    {&RivaZedIre::T034_ShenFenZhengHaoBaoHan, QT_TRANSLATE_NOOP("RivaZedIre", "身份证号包含无效字符")},
    {&RivaZedIre::T035_ShenFenZhengHaoBuFu, QT_TRANSLATE_NOOP("RivaZedIre", "身份证号不符合逻辑校验规则")},
    {&RivaZedIre::T036_ShenFenZhengHaoChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "身份证号出生日期错误")},
    {&RivaZedIre::T037_YouYuShuJuLiangTai, QT_TRANSLATE_NOOP("RivaZedIre", "由于数据量太多,Excel电子表格只能容纳最前面的65535条资料,之后的资料无法导出!")},
    {&RivaZedIre::T038_SheZhiDaoChuShuJu, QT_TRANSLATE_NOOP("RivaZedIre", "设置导出Excel-97数据电子表格文件名称和位置")},
    {&RivaZedIre::T039_DianZiBiaoGeWenJian, QT_TRANSLATE_NOOP("RivaZedIre", "Microsoft Excel-97电子表格文件 (*.XLS)")},
    {&RivaZedIre::T040_BiXuSheZhiHeXin, QT_TRANSLATE_NOOP("RivaZedIre", "必须设置核心数据文件在主机上所在文件夹位置和文件名.注意这是主机上的存放位置,分机不存放核心数据.")},
    {&RivaZedIre::T041_DaoZhuJiWangLuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "到主机网络无法连通，可能是主机服务器IP地址发生变化、主机名或IP地址输入错误等，或主机的防火墙软件阻断了连接.")},
    {&RivaZedIre::T042_LianJieDaoZhuJiShu, QT_TRANSLATE_NOOP("RivaZedIre", "连接到主机数据库错误，返回错误信息是:\n%1")},
    {&RivaZedIre::T043_ChengGongLianJieDaoFu, QT_TRANSLATE_NOOP("RivaZedIre", "成功连接到服务器主机\n\nFirbird引擎组件版本号: %1 \n\n核心数据文件版本号:%2 \n\n请重新启动 %3 ")},
    {&RivaZedIre::T045_YiJingYunXingBuNeng, QT_TRANSLATE_NOOP("RivaZedIre", "%1 已经运行,不能重复启动。\n\n你可以在任务栏切换显示正在运行中的本程序!")},
    {&RivaZedIre::T046_CaoZuoChengGong, QT_TRANSLATE_NOOP("RivaZedIre", "操作成功!")},
    {&RivaZedIre::T047_CaoZuoShiBai, QT_TRANSLATE_NOOP("RivaZedIre", "操作失败!")},
    {&RivaZedIre::T048_BenDanYouGeXiangMu, QT_TRANSLATE_NOOP("RivaZedIre", "本单有 %1 个项目已经下架")},
    {&RivaZedIre::T049_BuZhiChiDeTuPian, QT_TRANSLATE_NOOP("RivaZedIre", "不支持的图片格式!")},
    {&RivaZedIre::T050_QueRenTuiChuRuanJian, QT_TRANSLATE_NOOP("RivaZedIre", "确认退出软件吗?")},
    {&RivaZedIre::T051_QingXianGuanBiSuoYou, QT_TRANSLATE_NOOP("RivaZedIre", "请先关闭所有已打开的子窗口模块，再注销登录!")},
    {&RivaZedIre::T052_QingXianGuanBiSuoYou, QT_TRANSLATE_NOOP("RivaZedIre", "请先关闭所有已打开的子窗口模块(网络版其他分机也需关闭软件)，再进入备份!")},
    {&RivaZedIre::T053_CongYingPanXuanZePi, QT_TRANSLATE_NOOP("RivaZedIre", "从硬盘选择QSS皮肤文件(需支持Qt %1)")},
    {&RivaZedIre::T054_KuaiJieFangShi, QT_TRANSLATE_NOOP("RivaZedIre", "<快捷方式>")},
    {&RivaZedIre::T055_DaKaiNiSheZhiDe, QT_TRANSLATE_NOOP("RivaZedIre", "打开你设置的快捷方式发生错误: %1")},
    {&RivaZedIre::T056_NiSheZhiDeKuaiJie, QT_TRANSLATE_NOOP("RivaZedIre", "你设置的快捷方式出现错误: %1 \n\n找不到这个文档,可能没有访问权限或者文档被移动到了其他位置!")},
    {&RivaZedIre::T057_CaoZuoYuanXingMing, QT_TRANSLATE_NOOP("RivaZedIre", "操作员姓名")},
    {&RivaZedIre::T058_CaoZuoYuanBianHao, QT_TRANSLATE_NOOP("RivaZedIre", "操作员编号")},
    {&RivaZedIre::T059_CaoZuoYuanKeShi, QT_TRANSLATE_NOOP("RivaZedIre", "操作员科室")},
    {&RivaZedIre::T060_NiGuanBiLeZheGe, QT_TRANSLATE_NOOP("RivaZedIre", "你关闭了 <%1> 这个账号,或者禁止这个账号登录操作软件,会导致无法登录使用软件,存盘失败.")},
    {&RivaZedIre::T061_QueRenQingChuZhaoPian, QT_TRANSLATE_NOOP("RivaZedIre", "确认清除照片吗?")},
    {&RivaZedIre::T062_BiXuShuRuXingMing, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入姓名！")},
    {&RivaZedIre::T063_BiXuXuanZeKeShi, QT_TRANSLATE_NOOP("RivaZedIre", "必须选择科室！")},
    {&RivaZedIre::T064_BiXuShuRuKeShi, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入科室名称,才能存盘科室资料！")},
    {&RivaZedIre::T065_QueRenXiuGaiKeShi, QT_TRANSLATE_NOOP("RivaZedIre", "确认修改科室信息存盘吗?\n科室名称: %1")},
    {&RivaZedIre::T066_ShuRuDeKeShiMing, QT_TRANSLATE_NOOP("RivaZedIre", "输入的科室名称 <%1> 与其他科室名称重复,不允许科室名称同名,不能保存!")},
    {&RivaZedIre::T067_QingZaiShangMianXianXuan, QT_TRANSLATE_NOOP("RivaZedIre", "请在上面先选择一个登录操作员账号,再输入密码，点击登录")},
    {&RivaZedIre::T068_DengLuShiBaiKeNeng, QT_TRANSLATE_NOOP("RivaZedIre", "登录失败,可能输入密码错误或账号登录权限被关闭!")},
    {&RivaZedIre::T069_ChengXuBanBenHeShu, QT_TRANSLATE_NOOP("RivaZedIre", "程序版本和数据库版本不一致,无法登录软件\n数据库版本: %1\n程序版本:%2")},
    {&RivaZedIre::T070_YunXingPingTai, QT_TRANSLATE_NOOP("RivaZedIre", "运行平台: %1 %2.%3(%4)-CPU:%5")},
    {&RivaZedIre::T071_ShuJuKuYinQingZu, QT_TRANSLATE_NOOP("RivaZedIre", "数据库引擎组件版本: FireBird %1 ")},
    {&RivaZedIre::T072_ShuJuWenJian, QT_TRANSLATE_NOOP("RivaZedIre", "数据文件: %1")},
    {&RivaZedIre::T073_QingXuanZeShiYongHuo, QT_TRANSLATE_NOOP("RivaZedIre", "请选择 使用 或者 关闭  < %1 > 类型\n选择 否 ，关闭该会员类型，新增会员不能再选择该类型,原属该类型会员继续有效\n选择 是 ，启用该会员类型，新增会员可以选择该类型")},
    {&RivaZedIre::T074_ShuRuZheGeLeiXing, QT_TRANSLATE_NOOP("RivaZedIre", "输入这个类型的会员显示名称，各类会员名不能重复")},
    {&RivaZedIre::T075_ShuRuLeiXingDeHui, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >类型的会员收费执行原价比例(0.01-500)之间")},
    {&RivaZedIre::T076_ShuRuShouFeiBiLi, QT_TRANSLATE_NOOP("RivaZedIre", "输入收费比例错误,应该介于0.01-500之间")},
    {&RivaZedIre::T077_GaiHuiYuanXinXiYi, QT_TRANSLATE_NOOP("RivaZedIre", "该会员信息已停止")},
    {&RivaZedIre::T078_QueRenTingZhiGaiHui, QT_TRANSLATE_NOOP("RivaZedIre", "确认停止该会员信息吗?停止后，本次积分将被清空,滚存到上次积分。\n\n名称: %1")},
    {&RivaZedIre::T079_GaiHuiYuanXinXiYi, QT_TRANSLATE_NOOP("RivaZedIre", "该会员信息已开启")},
    {&RivaZedIre::T080_QueRenQiYongGaiHui, QT_TRANSLATE_NOOP("RivaZedIre", "确认启用该会员信息吗?开启后，本次积分将从现在开始重新积累,原来积分滚存到上次积分。\n\n名称: %1")},
    {&RivaZedIre::T081_SheZhiDeHuiYuanLei, QT_TRANSLATE_NOOP("RivaZedIre", "设置< %1 >的会员类型")},
    {&RivaZedIre::T082_ShuRuXinDeXiaoLei, QT_TRANSLATE_NOOP("RivaZedIre", "输入新的小类别名称")},
    {&RivaZedIre::T083_ShuRuXiuGaiHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入修改后的小类别名称")},
    {&RivaZedIre::T084_ShuRuDeXiaoLeiBie, QT_TRANSLATE_NOOP("RivaZedIre", "输入的小类别名称和已有的重名了,输入无效!")},
    {&RivaZedIre::T085_ShuRuDeXiaoLeiBie, QT_TRANSLATE_NOOP("RivaZedIre", "输入的小类别名称无效!")},
    {&RivaZedIre::T086_BiXuShuXiangMuMing, QT_TRANSLATE_NOOP("RivaZedIre", "必须输项目名称才能保存！")},
    {&RivaZedIre::T087_BiXuShuXiangMuDan, QT_TRANSLATE_NOOP("RivaZedIre", "必须输项目单位才能保存！")},
    {&RivaZedIre::T088_BaoCunXiangMuMa, QT_TRANSLATE_NOOP("RivaZedIre", "保存项目吗?")},
    {&RivaZedIre::T089_BiXuShuRuPinMu, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入品目名称才能保存！")},
    {&RivaZedIre::T090_BiXuShuRuPinMu, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入品目单位才能保存！")},
    {&RivaZedIre::T091_BaoCunXiangMuMa, QT_TRANSLATE_NOOP("RivaZedIre", "保存项目吗?")},
    {&RivaZedIre::T092_QueRenShanChuXiangMu, QT_TRANSLATE_NOOP("RivaZedIre", "确认删除项目吗?\n\n目录ID:%1  名称:%2  单位:%3  规格:%4  生产单位地址:%5\n\n\n仅限这个品目没有任何进货、销售、划价、调价、盘点、开处方、收藏验方、配置条码、医保贯标等使用痕迹，才能被删除!")},
    {&RivaZedIre::T093_ShuRuNongLiChuSheng, QT_TRANSLATE_NOOP("RivaZedIre", "输入农历出生日期")},
    {&RivaZedIre::T094_ShuRuNianLing, QT_TRANSLATE_NOOP("RivaZedIre", "输入年龄")},
    {&RivaZedIre::T095_ShuRuNianLingCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "输入年龄错误!")},
    {&RivaZedIre::T096_ShuRuXinBingRenXing, QT_TRANSLATE_NOOP("RivaZedIre", "输入新病人姓名以创建档案")},
    {&RivaZedIre::T097_XinBingRenBiXuShu, QT_TRANSLATE_NOOP("RivaZedIre", "新病人必须输入姓名,性别(男,女)才能存盘")},
    {&RivaZedIre::T098_DangQianMeiYouDaKai, QT_TRANSLATE_NOOP("RivaZedIre", "当前没有打开的病人病案,请先调取老病人档案或者新建病案再操作!")},
    {&RivaZedIre::T099_BiXuShuRuBingRen, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入病人姓名才能存盘!")},
    {&RivaZedIre::T100_ZheGeGuaHaoDanYi, QT_TRANSLATE_NOOP("RivaZedIre", "这个挂号单已经接诊,不能重复接诊,你只能打开档案查阅处理!")},
    {&RivaZedIre::T101_ZheGeGuaHaoDanYu, QT_TRANSLATE_NOOP("RivaZedIre", "这个挂号单预约不是不是你,不能接诊!")},
    {&RivaZedIre::T102_QueRenJieZhenZheGe, QT_TRANSLATE_NOOP("RivaZedIre", "确认接诊这个挂号单吗?\n姓名:%1       性别:%2\n挂号单排序号:%3")},
    {&RivaZedIre::T103_ZheGeGuaHaoDanShang, QT_TRANSLATE_NOOP("RivaZedIre", "这个挂号单尚未接诊，不用退号给病人!")},
    {&RivaZedIre::T104_QueRenJiangZheGeYi, QT_TRANSLATE_NOOP("RivaZedIre", "确认将这个已接诊号退给病人吗?之后病人可根据挂号单重新选择就诊.\n姓名:%1       性别:%2\n挂号单排序号:%3")},
    {&RivaZedIre::T105_GuaHaoDanTuiBingRen, QT_TRANSLATE_NOOP("RivaZedIre", "挂号单退病人错误!")},
    {&RivaZedIre::T106_QueRenJieZhenGuaHao, QT_TRANSLATE_NOOP("RivaZedIre", "确认接诊挂号单")},
    {&RivaZedIre::T107_HuJiaoGaiHaoBenJi, QT_TRANSLATE_NOOP("RivaZedIre", "呼叫该号(本机音箱-软件自带男生)")},
    {&RivaZedIre::T108_HuJiaoGaiHaoBenJi, QT_TRANSLATE_NOOP("RivaZedIre", "呼叫该号(本机音箱-系统语音)")},
    {&RivaZedIre::T109_BuJieZhenZhiDaKai, QT_TRANSLATE_NOOP("RivaZedIre", "不接诊,只打开档案")},
    {&RivaZedIre::T110_JieZhenHaoCuoWuTui, QT_TRANSLATE_NOOP("RivaZedIre", "接诊号错误,退号给病人")},
    {&RivaZedIre::T111_QingHaoJiuZhen, QT_TRANSLATE_NOOP("RivaZedIre", "请,%1 号,就诊")},
    {&RivaZedIre::T112_DangQianRenYuanYiJia, QT_TRANSLATE_NOOP("RivaZedIre", "当前人员已加入了家庭档案,不能重复创建")},
    {&RivaZedIre::T113_ShuRuZiDingYiDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入自定义的家庭档案编号(选填,不能重复)")},
    {&RivaZedIre::T114_ShuRuDeJiaTingBian, QT_TRANSLATE_NOOP("RivaZedIre", "输入的家庭编号 %1 和系统已有重复，不能创建。其成员姓名 %2 ")},
    {&RivaZedIre::T115_DangQianRenYuanHaiMei, QT_TRANSLATE_NOOP("RivaZedIre", "当前人员还没有家庭档案,请先创建家庭档案，再增加成员")},
    {&RivaZedIre::T116_XuanZeZengJiaDeCheng, QT_TRANSLATE_NOOP("RivaZedIre", "选择增加的成员(一个人只能属于一个家庭档案,加入新家庭档案自动退出原家庭档案)")},
    {&RivaZedIre::T117_DangQianRenYuanHaiMei, QT_TRANSLATE_NOOP("RivaZedIre", "当前人员还没有家庭档案和成员,无法删除人员")},
    {&RivaZedIre::T118_QueRenBaGaiChengYuan, QT_TRANSLATE_NOOP("RivaZedIre", "确认把该成员从家庭档案删除吗,删除后该人员将不属于任何家庭档案\n\n人员姓名:%1")},
    {&RivaZedIre::T119_ShuRuZhaiYaoXinXi, QT_TRANSLATE_NOOP("RivaZedIre", "输入摘要信息便于查阅识别")},
    {&RivaZedIre::T120_QueRenYaoShanChuGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要删除该附件资料吗?\n摘要信息:%1\n导入时间:%2")},
    {&RivaZedIre::T121_ZheShiDaoRuDeZi, QT_TRANSLATE_NOOP("RivaZedIre", "这是  %1  导入的资料，不是你导入的不能修改")},
    {&RivaZedIre::T122_LingCunDaoCiPanWen, QT_TRANSLATE_NOOP("RivaZedIre", "另存到磁盘文件发生错误,错误信息是\n%1")},
    {&RivaZedIre::T123_SheXiangTou, QT_TRANSLATE_NOOP("RivaZedIre", "摄像头_")},
    {&RivaZedIre::T124_DaoRuRiQiTuPian, QT_TRANSLATE_NOOP("RivaZedIre", "导入日期: %1,图片大小 %2 MB,摘要信息: %3")},
    {&RivaZedIre::T125_KaiYiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "开医嘱--%1(%2,%3)%4")},
    {&RivaZedIre::T126_YiZhuZhongYiJingYou, QT_TRANSLATE_NOOP("RivaZedIre", "医嘱中已经有< %1 >项目,不能重复。你可以修改它或者删除上次录入后再重新录入")},
    {&RivaZedIre::T127_ShuRuZongYongLiangDan, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >总用量,单位< %2 >")},
    {&RivaZedIre::T128_ShuRuZuNeiDanCi, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >组内单次用量,单位< %2 >")},
    {&RivaZedIre::T129_ShuRuDanFuYongLiang, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >单副用量,单位< %2 >")},
    {&RivaZedIre::T130_ShuRuShuLiangDanWei, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >数量,单位< %2 >")},
    {&RivaZedIre::T131_ShuRuShuLiangCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >数量错误,必须大于 0 ")},
    {&RivaZedIre::T132_QueRenShanChuGaiYi, QT_TRANSLATE_NOOP("RivaZedIre", "确认删除该医嘱项目吗?\n名称: %1 \n数量: %2 \n单位: %3")},
    {&RivaZedIre::T133_JiangShanChuZheGeFen, QT_TRANSLATE_NOOP("RivaZedIre", "将删除这个分组的所有项目,确认删除吗?")},
    {&RivaZedIre::T134_QingZhiJieShuRuYou, QT_TRANSLATE_NOOP("RivaZedIre", "请直接输入优惠后的总金额(不计自备)")},
    {&RivaZedIre::T135_BenZhangYiZhuDanXiang, QT_TRANSLATE_NOOP("RivaZedIre", "本张医嘱单项目原始单价为0,无法按比例整单折扣处理")},
    {&RivaZedIre::T136_ShuRuCuoWuYouHui, QT_TRANSLATE_NOOP("RivaZedIre", "输入错误,优惠后的总金额必须大于或等于0")},
    {&RivaZedIre::T137_ShuRuCuoWuYinBen, QT_TRANSLATE_NOOP("RivaZedIre", "输入错误,因本医嘱含特价品目(不能折扣),所以优惠后的总金额必须大于 %1 元")},
    {&RivaZedIre::T138_ShuRuXinDeJiaGe, QT_TRANSLATE_NOOP("RivaZedIre", "输入 %1 新的价格,必须大于或等于0")},
    {&RivaZedIre::T139_ShuRuXinDeJiaGe, QT_TRANSLATE_NOOP("RivaZedIre", "输入新的价格错误,必须大于或等于0")},
    {&RivaZedIre::T140_YiZhuShuXie, QT_TRANSLATE_NOOP("RivaZedIre", "医嘱书写")},
    {&RivaZedIre::T141_DanYaoXiangXiaoJiYuan, QT_TRANSLATE_NOOP("RivaZedIre", "单药%1项,小计%2元; 组药%3项,小计%4元; 草药%5项,小计%6元 \n诊疗%7项,小计%8元; 检查%9项,小计%10元; 检验%11项,小计%12元; 合计%13项,共%14元(不计自备)")},
    {&RivaZedIre::T142_DanJiaZhiXingJia, QT_TRANSLATE_NOOP("RivaZedIre", " <%1> 单价 %2,执行价%3")},
    {&RivaZedIre::T143_ChuFangZhengWenJieWei, QT_TRANSLATE_NOOP("RivaZedIre", "----（处方正文结尾,以下空白）----")},
    {&RivaZedIre::T144_AnFenLeiXuanZeZhong, QT_TRANSLATE_NOOP("RivaZedIre", "按分类选择中药经验方")},
    {&RivaZedIre::T145_GaiYiZhuYiShouFei, QT_TRANSLATE_NOOP("RivaZedIre", "该医嘱已收费,不能更改!")},
    {&RivaZedIre::T146_GaiYiZhuShiTaRen, QT_TRANSLATE_NOOP("RivaZedIre", "该医嘱是他人开具,你不能更改!\n医嘱者: %1")},
    {&RivaZedIre::T147_GaiYiZhuYiShouFei, QT_TRANSLATE_NOOP("RivaZedIre", "该医嘱已收费,不能推送待办!")},
    {&RivaZedIre::T148_JinZhiJiangTaRenXie, QT_TRANSLATE_NOOP("RivaZedIre", "禁止将他人写的门诊医嘱推送到待办!\n医嘱者: %1")},
    {&RivaZedIre::T149_GaiMenZhenYiZhuYi, QT_TRANSLATE_NOOP("RivaZedIre", "该门诊医嘱已推送待办,请不要重复推送!")},
    {&RivaZedIre::T150_QueRenJiangGaiYiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "确认将该医嘱推送待办吗?\n医嘱者: %1   医嘱时间: %2")},
    {&RivaZedIre::T151_QueRenShanChuGaiMen, QT_TRANSLATE_NOOP("RivaZedIre", "确认删除该门诊医嘱吗?\n\n医嘱时间: %1\n\n临床诊断: %2")},
    {&RivaZedIre::T152_ShuRuShanChuBeiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "输入删除备注信息(可选)")},
    {&RivaZedIre::T153_DangQianMenZhenYiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "当前门诊医嘱已经收费，不能删除。如果需要删除，请先退费后再删除!")},
    {&RivaZedIre::T154_GaiYiZhuYiTuiSong, QT_TRANSLATE_NOOP("RivaZedIre", "该医嘱已推送待办,期间不能打印!")},
    {&RivaZedIre::T155_ZheGeYiZhuYiShou, QT_TRANSLATE_NOOP("RivaZedIre", "这个医嘱已收费,或正推送待办,现在不能收费")},
    {&RivaZedIre::T156_ZheGeYiZhuMeiYou, QT_TRANSLATE_NOOP("RivaZedIre", "这个医嘱没有需要收费的项目,可能全部是自备项目")},
    {&RivaZedIre::T157_XuanZeZheGeYiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "选择这个医嘱收费的个人付款方式")},
    {&RivaZedIre::T158_ShuRuGeRenShiJiao, QT_TRANSLATE_NOOP("RivaZedIre", "输入个人实缴费(0 - %1)之间,不足额则产生欠费")},
    {&RivaZedIre::T159_ShuRuGeRenShiJiao, QT_TRANSLATE_NOOP("RivaZedIre", "输入个人实缴费错误,只能大于等于0，且不超过总金额 %1 元")},
    {&RivaZedIre::T160_ShuRuJianYaoKaDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入煎药卡的总药液袋数")},
    {&RivaZedIre::T161_JianYaoKaDeZongYao, QT_TRANSLATE_NOOP("RivaZedIre", "煎药卡的总药液袋数输入错误")},
    {&RivaZedIre::T162_QingXianJianSuoYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先检索一个特价品目,再录入开始和截止时间等信息后登记")},
    {&RivaZedIre::T163_DangQianShuYuTeJia, QT_TRANSLATE_NOOP("RivaZedIre", "< %1 > 当前属于特价品目,不能进行折扣操作")},
    {&RivaZedIre::T164_JiaGeShuRuCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "价格输入错误")},
    {&RivaZedIre::T165_RiQiShuRuCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "日期输入错误")},
    {&RivaZedIre::T166_ShuRuCuoWuKaiShi, QT_TRANSLATE_NOOP("RivaZedIre", "输入错误,开始日期必须早于截止日期")},
    {&RivaZedIre::T167_ShuRuCuoWuJieZhi, QT_TRANSLATE_NOOP("RivaZedIre", "输入错误,截止日期必须晚于当前时间,否则没有执行意义")},
    {&RivaZedIre::T168_NiTianJiaDePinMu, QT_TRANSLATE_NOOP("RivaZedIre", "你添加的品目有一条有效的特价信息 \n\n名称: %1\n\n本次特价登记会作废上一条特价信息,确认登记吗?")},
    {&RivaZedIre::T169_QueRenTingZhiZhiXing, QT_TRANSLATE_NOOP("RivaZedIre", "确认停止执行该特价吗？如果已经超出执行有效期,特价也不会生效。\n\n名称: %1\n\n特价: %2\n\n特价有效期从 %3  到 %4 ")},
    {&RivaZedIre::T170_XiuGaiWoDeYuShe, QT_TRANSLATE_NOOP("RivaZedIre", "修改我的 < %1 > 预设内容")},
    {&RivaZedIre::T171_ShuRuNeiRongGongYi, QT_TRANSLATE_NOOP("RivaZedIre", "输入内容供以后快捷选择使用")},
    {&RivaZedIre::T172_QueRenShanChuGaiBing, QT_TRANSLATE_NOOP("RivaZedIre", "确认删除该病历预设内容吗?\n科目: %1\n内容: %2")},
    {&RivaZedIre::T173_QingXianXuanZeYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先选择一个待封存的病人档案")},
    {&RivaZedIre::T174_QueRenYaoFengCunGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要封存该人员档案吗?\n\n姓名:%1\n年龄:%2\n地址:%3")},
    {&RivaZedIre::T175_QueRenYaoJieChuFeng, QT_TRANSLATE_NOOP("RivaZedIre", "确认要解除封存该人员档案吗?\n\n姓名:%1\n年龄:%2\n地址:%3")},
    {&RivaZedIre::T176_ShuRuCunPanDeDao, QT_TRANSLATE_NOOP("RivaZedIre", "输入存盘的导出格式名称")},
    {&RivaZedIre::T177_ShuRuCuoWuBiXu, QT_TRANSLATE_NOOP("RivaZedIre", "输入错误,必须输入名称,才能保存导出格式")},
    {&RivaZedIre::T178_TaoYongYiXiaBiaoGe, QT_TRANSLATE_NOOP("RivaZedIre", "套用以下表格导出格式")},
    {&RivaZedIre::T179_ShanChuYiXiaBiaoGe, QT_TRANSLATE_NOOP("RivaZedIre", "删除以下表格导出格式")},
    {&RivaZedIre::T180_DangQianPinMuYiYou, QT_TRANSLATE_NOOP("RivaZedIre", "当前品目 %1 已有追溯码 %2 ,一物一码不允许重复")},
    {&RivaZedIre::T181_DangQianPinMuShouFei, QT_TRANSLATE_NOOP("RivaZedIre", "当前品目 %1 收费数量 %2 (%3),已有追溯码 %4 个,追溯码个数不能超过计费数量!")},
    {&RivaZedIre::T182_QueRenShanChuPinMu, QT_TRANSLATE_NOOP("RivaZedIre", "确认删除品目 %1 的追溯码 %2 吗?")},
    {&RivaZedIre::T183_BenCiYouXinCaiJi, QT_TRANSLATE_NOOP("RivaZedIre", "本次有新采集 的%1 个追溯码尚未存盘,退出窗口将丢失它们!\n确认退出吗?")},
    {&RivaZedIre::T184_NiXuanZeDeShouFei, QT_TRANSLATE_NOOP("RivaZedIre", "你选择的收费单不存在,或这个收费单已经出库")},
    {&RivaZedIre::T185_NiXuanZeDeShouFei, QT_TRANSLATE_NOOP("RivaZedIre", "你选择的收费单里面没有包括药材项目,不需要扫追溯码出库")},
    {&RivaZedIre::T186_ZheZhangShouFeiDanYi, QT_TRANSLATE_NOOP("RivaZedIre", "这张收费单以下药材项目未扫追溯码,确认继续发药出库吗?\n\n%1")},
    {&RivaZedIre::T187_ShouFeiXiangMuDanWei, QT_TRANSLATE_NOOP("RivaZedIre", "收费项目 %1 单位:%2 规格%3 库存不足!")},
    {&RivaZedIre::T188_ZheGeShouFeiDanDe, QT_TRANSLATE_NOOP("RivaZedIre", "这个收费单的药材已经做了出库操作，不能重复发药出库,本次存盘失败!")},
    {&RivaZedIre::T189_BiXuLuRuJianCe, QT_TRANSLATE_NOOP("RivaZedIre", "必须录入监测场地!")},
    {&RivaZedIre::T190_BiXuLuRuShangWu, QT_TRANSLATE_NOOP("RivaZedIre", "必须录入上午监测温度值!")},
    {&RivaZedIre::T191_BiXuLuRuShangWu, QT_TRANSLATE_NOOP("RivaZedIre", "必须录入上午监测湿度值!")},
    {&RivaZedIre::T192_QueRenLuRuGaiWen, QT_TRANSLATE_NOOP("RivaZedIre", "确认录入该温湿度监测信息吗?\n监测时间:%1    监测场地:%2")},
    {&RivaZedIre::T193_ShuRuCheXiaoBeiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "输入撤销备注信息(可选)")},
    {&RivaZedIre::T194_QueRenYaoCheXiaoGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要撤销该温湿度监测登记吗?\n\n监测场地：%1\n\n监测人:%2\n\n监测时间: %3\n\n撤销备注:%4")},
    {&RivaZedIre::T195_NiHaoWoShi, QT_TRANSLATE_NOOP("RivaZedIre", "你好,我是%1")},
    {&RivaZedIre::T196_QingKongShiBaiDangQian, QT_TRANSLATE_NOOP("RivaZedIre", "清空失败，当前正在处理会话消息...")},
    {&RivaZedIre::T197_XuYaoXianXuanZeYi, QT_TRANSLATE_NOOP("RivaZedIre", "需要先选择一个AI服务商...")},
    {&RivaZedIre::T198_XuYaoXianShuRuFa, QT_TRANSLATE_NOOP("RivaZedIre", "需要先输入发送信息,才能发送...")},
    {&RivaZedIre::T199_ZhengZaiDengDaiShangYi, QT_TRANSLATE_NOOP("RivaZedIre", "正在等待上一条信息响应,现在不能再次发送...")},
    {&RivaZedIre::T200_YongHuFaSongJieShou, QT_TRANSLATE_NOOP("RivaZedIre", "^^^^[用户]^^^^\n发送:%1\n%2\n\n====[%3]====\n接收:%4\n%5")},
    {&RivaZedIre::T201_QingWenZheGeBingQing, QT_TRANSLATE_NOOP("RivaZedIre", "请问这个病情如何?")},
    {&RivaZedIre::T202_QingWenZheGeBingQing, QT_TRANSLATE_NOOP("RivaZedIre", "请问这个病情考虑什么诊断?")},
    {&RivaZedIre::T203_QingWenZheGeJiBing, QT_TRANSLATE_NOOP("RivaZedIre", "请问这个疾病主流治疗方案病怎样的?")},
    {&RivaZedIre::T204_QingWenZheGeJiBing, QT_TRANSLATE_NOOP("RivaZedIre", "请问这个疾病养生保健注意什么?")},
    {&RivaZedIre::T205_QingWenZheFuZhongYao, QT_TRANSLATE_NOOP("RivaZedIre", "请问这副中药配伍需要注意什么配伍禁忌?")},
    {&RivaZedIre::T206_QingWenZheFuChuFang, QT_TRANSLATE_NOOP("RivaZedIre", "请问这副处方用药期间病人需注意什么?")},
    {&RivaZedIre::T207_QingWenZheFuChuFang, QT_TRANSLATE_NOOP("RivaZedIre", "请问这副处方用药期间注意什么不良反应?")},
    {&RivaZedIre::T208_KuaiJieXuanZeYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "快捷选择一个时间段")},
    {&RivaZedIre::T209_JinRi, QT_TRANSLATE_NOOP("RivaZedIre", "今日")},
    {&RivaZedIre::T210_ZuoRi, QT_TRANSLATE_NOOP("RivaZedIre", "昨日")},
    {&RivaZedIre::T211_QianRi, QT_TRANSLATE_NOOP("RivaZedIre", "前日")},
    {&RivaZedIre::T212_BenZhou, QT_TRANSLATE_NOOP("RivaZedIre", "本周")},
    {&RivaZedIre::T213_ShangZhou, QT_TRANSLATE_NOOP("RivaZedIre", "上周")},
    {&RivaZedIre::T214_BenYue, QT_TRANSLATE_NOOP("RivaZedIre", "本月")},
    {&RivaZedIre::T215_ShangYue, QT_TRANSLATE_NOOP("RivaZedIre", "上月")},
    {&RivaZedIre::T216_BenJiDu, QT_TRANSLATE_NOOP("RivaZedIre", "本季度")},
    {&RivaZedIre::T217_ShangJiDu, QT_TRANSLATE_NOOP("RivaZedIre", "上季度")},
    {&RivaZedIre::T218_JinNianQuanNian, QT_TRANSLATE_NOOP("RivaZedIre", "今年全年")},
    {&RivaZedIre::T219_ShangNianQuanNian, QT_TRANSLATE_NOOP("RivaZedIre", "上年全年")},
    {&RivaZedIre::T220_ShangNianShangBanNian, QT_TRANSLATE_NOOP("RivaZedIre", "上年上半年")},
    {&RivaZedIre::T221_ShangNianXiaBanNian, QT_TRANSLATE_NOOP("RivaZedIre", "上年下半年")},
    {&RivaZedIre::T222_QingXianJianSuoYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先检索一个品目,再录入调整后价格")},
    {&RivaZedIre::T223_NiXuanZeDeDiaoJia, QT_TRANSLATE_NOOP("RivaZedIre", "你选择的调价品目 < %1 > 本批已经有了,不能重复录入.如需要修改,可以剔除重新录入")},
    {&RivaZedIre::T224_NiXuanZeDeDiaoJia, QT_TRANSLATE_NOOP("RivaZedIre", "你选择的调价品目 新的价格 和 原来价格 是一致的,请确认输入")},
    {&RivaZedIre::T225_QueRenCunPanMaBen, QT_TRANSLATE_NOOP("RivaZedIre", "确认存盘吗?\n\n本单共  %1 条品目调价,存盘后按新的价格执行")},
    {&RivaZedIre::T226_BenDanYiJingCunPan, QT_TRANSLATE_NOOP("RivaZedIre", "本单已经存盘,不能重复存盘,你可以打印入库单")},
    {&RivaZedIre::T227_BenDanYiJingCunPan, QT_TRANSLATE_NOOP("RivaZedIre", "本单已经存盘,不能再录入或剔除品目。如果需要继续调价,可以重新打开调价窗口")},
    {&RivaZedIre::T228_QueRenTiChuGaiDiao, QT_TRANSLATE_NOOP("RivaZedIre", "确认剔除该调价品目吗?\n\n名称: %1\n规格: %2\n单位: %3\n调整前价格: %4 元\n调整后价格: %5 元")},
    {&RivaZedIre::T229_YouZiLiaoShangWeiCun, QT_TRANSLATE_NOOP("RivaZedIre", "有资料尚未存盘,直接退出将丢失未存盘数据,确认退出吗?")},
    {&RivaZedIre::T230_ZheGeDiaoJiaDanShang, QT_TRANSLATE_NOOP("RivaZedIre", "这个调价单尚未存盘，不能打印")},
    {&RivaZedIre::T231_JiuZhenRiQiBuNeng, QT_TRANSLATE_NOOP("RivaZedIre", "就诊日期不能晚于系统当前日期!")},
    {&RivaZedIre::T232_TiWenLuRuBuZheng, QT_TRANSLATE_NOOP("RivaZedIre", "体温录入不正确!")},
    {&RivaZedIre::T233_XueYaLuRuBuZheng, QT_TRANSLATE_NOOP("RivaZedIre", "血压录入不正确!")},
    {&RivaZedIre::T234_XueTangLuRuBuZheng, QT_TRANSLATE_NOOP("RivaZedIre", "血糖录入不正确!")},
    {&RivaZedIre::T235_TiZhongLuRuBuZheng, QT_TRANSLATE_NOOP("RivaZedIre", "体重录入不正确!")},
    {&RivaZedIre::T236_ZhiShaoXuYaoLuRu, QT_TRANSLATE_NOOP("RivaZedIre", "至少需要录入主诉内容!")},
    {&RivaZedIre::T237_GaiMenZhenRiZhiZheng, QT_TRANSLATE_NOOP("RivaZedIre", "该门诊日志正处于待办状态,不能审签。需要办结待办后才能审签")},
    {&RivaZedIre::T238_GaiMenZhenRiZhiYi, QT_TRANSLATE_NOOP("RivaZedIre", "该门诊日志已经审签,不能重复审签\n\n门诊时间: %1\n\n门诊诊断: %2")},
    {&RivaZedIre::T239_QueRenShenQianGaiMen, QT_TRANSLATE_NOOP("RivaZedIre", "确认审签该门诊日志吗?审签后不能修改，也不能删除\n\n门诊时间: %1\n\n门诊诊断: %2")},
    {&RivaZedIre::T240_MenZhenRiZhiShenQian, QT_TRANSLATE_NOOP("RivaZedIre", "门诊日志审签失败,可能已删除或被他人审签!")},
    {&RivaZedIre::T241_MenZhenRiZhiShenQian, QT_TRANSLATE_NOOP("RivaZedIre", "门诊日志审签已经超过 %1 天,不允许撤销审签")},
    {&RivaZedIre::T242_GaiMenZhenRiZhiHai, QT_TRANSLATE_NOOP("RivaZedIre", "该门诊日志还未被审签,不需要撤销审签\n\n门诊时间: %1\n\n门诊诊断: %2")},
    {&RivaZedIre::T243_QueRenCheXiaoShenQian, QT_TRANSLATE_NOOP("RivaZedIre", "确认撤销审签该门诊日志吗?撤销审签后门诊日志可修改，也可删除\n\n门诊时间: %1\n\n门诊诊断: %2")},
    {&RivaZedIre::T244_MenZhenRiZhiCheXiao, QT_TRANSLATE_NOOP("RivaZedIre", "门诊日志撤销审签成功,你可以修改或对门诊日志做其他处理!")},
    {&RivaZedIre::T245_MenZhenRiZhiCheXiao, QT_TRANSLATE_NOOP("RivaZedIre", "门诊日志撤销审签失败!")},
    {&RivaZedIre::T246_GaiMenZhenRiZhiYi, QT_TRANSLATE_NOOP("RivaZedIre", "该门诊日志已经审签,不能修改")},
    {&RivaZedIre::T247_GaiMenZhenRiZhiYi, QT_TRANSLATE_NOOP("RivaZedIre", "该门诊日志已经审签,不能删除")},
    {&RivaZedIre::T248_QueRenShanChuGaiMen, QT_TRANSLATE_NOOP("RivaZedIre", "确认删除该门诊日志吗?\n\n门诊时间: %1\n\n门诊诊断: %2")},
    {&RivaZedIre::T249_ShuRuShanChuBeiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "输入删除备注信息(可选)")},
    {&RivaZedIre::T250_QueRenYaoJiangBenRi, QT_TRANSLATE_NOOP("RivaZedIre", "确认要将本日志推送到待办吗?\n\n%1")},
    {&RivaZedIre::T251_JinZhiJiangTaRenXie, QT_TRANSLATE_NOOP("RivaZedIre", "禁止将他人写的门诊日志推送到待办!\n\n日志者: %1")},
    {&RivaZedIre::T252_GaiMenZhenRiZhiYi, QT_TRANSLATE_NOOP("RivaZedIre", "该门诊日志已被审签,不能推送待办")},
    {&RivaZedIre::T253_GaiMenZhenRiZhiYi, QT_TRANSLATE_NOOP("RivaZedIre", "该门诊日志已经推送待办,请刷新门诊日志列表!")},
    {&RivaZedIre::T254_MenZhenRiZhi, QT_TRANSLATE_NOOP("RivaZedIre", "门诊日志ID:")},
    {&RivaZedIre::T255_MenZhenLeiXing, QT_TRANSLATE_NOOP("RivaZedIre", "门诊类型:")},
    {&RivaZedIre::T256_ChuFuZhen, QT_TRANSLATE_NOOP("RivaZedIre", "初/复诊:")},
    {&RivaZedIre::T257_FaBingShiJian, QT_TRANSLATE_NOOP("RivaZedIre", "发病时间:")},
    {&RivaZedIre::T258_JiuZhenShiJian, QT_TRANSLATE_NOOP("RivaZedIre", "就诊时间:")},
    {&RivaZedIre::T259_ZhiLiaoXiaoGuo, QT_TRANSLATE_NOOP("RivaZedIre", "治疗效果:")},
    {&RivaZedIre::T260_MenZhenYiShi, QT_TRANSLATE_NOOP("RivaZedIre", "门诊医师:")},
    {&RivaZedIre::T261_TiWen, QT_TRANSLATE_NOOP("RivaZedIre", "【体温】:")},
    {&RivaZedIre::T262_C, QT_TRANSLATE_NOOP("RivaZedIre", "°C")},
    {&RivaZedIre::T263_XueYa, QT_TRANSLATE_NOOP("RivaZedIre", "【血压】:")},
    {&RivaZedIre::T264_XueTang, QT_TRANSLATE_NOOP("RivaZedIre", "【血糖】:")},
    {&RivaZedIre::T265_TiZhong, QT_TRANSLATE_NOOP("RivaZedIre", "【体重】:")},
    {&RivaZedIre::T266_ZhuSu, QT_TRANSLATE_NOOP("RivaZedIre", "【主诉】:")},
    {&RivaZedIre::T267_BingShi, QT_TRANSLATE_NOOP("RivaZedIre", "【病史】:")},
    {&RivaZedIre::T268_TiGeJianCha, QT_TRANSLATE_NOOP("RivaZedIre", "【体格检查】:")},
    {&RivaZedIre::T269_FuZhuJianCha, QT_TRANSLATE_NOOP("RivaZedIre", "【辅助检查】:")},
    {&RivaZedIre::T270_MenZhenZhenDuan, QT_TRANSLATE_NOOP("RivaZedIre", "【门诊诊断】:")},
    {&RivaZedIre::T271_MenZhenChuLi, QT_TRANSLATE_NOOP("RivaZedIre", "【门诊处理】:")},
    {&RivaZedIre::T272_MenZhenYiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "【门诊医嘱】:")},
    {&RivaZedIre::T273_WangWenZhenQie, QT_TRANSLATE_NOOP("RivaZedIre", "【望闻诊切】:")},
    {&RivaZedIre::T274_BianZhengFenXi, QT_TRANSLATE_NOOP("RivaZedIre", "【辨证分析】:")},
    {&RivaZedIre::T275_ZhongYiZhiFa, QT_TRANSLATE_NOOP("RivaZedIre", "【中医治法】:")},
    {&RivaZedIre::T276_ZhongYiZhenDuan, QT_TRANSLATE_NOOP("RivaZedIre", "【中医诊断】:")},
    {&RivaZedIre::T277_MoBanMingChengBiLu, QT_TRANSLATE_NOOP("RivaZedIre", "模板名称(必录)")},
    {&RivaZedIre::T278_DaLeiFenLeiXuanTian, QT_TRANSLATE_NOOP("RivaZedIre", "大类分类(选填)")},
    {&RivaZedIre::T279_BiXuGeiMoBanMing, QT_TRANSLATE_NOOP("RivaZedIre", "必须给模板命名,才能收藏保存")},
    {&RivaZedIre::T280_DangQianLieBiaoZhongMei, QT_TRANSLATE_NOOP("RivaZedIre", "当前列表中没有选中的模板数据,不能改动存盘")},
    {&RivaZedIre::T281_ZhongYiMenZhenRiZhi, QT_TRANSLATE_NOOP("RivaZedIre", "中医门诊日志")},
    {&RivaZedIre::T282_XiYiMenZhenRiZhi, QT_TRANSLATE_NOOP("RivaZedIre", "西医门诊日志")},
    {&RivaZedIre::T283_DaoRuShiJianChiCun, QT_TRANSLATE_NOOP("RivaZedIre", "导入时间:%1 (尺寸:%2 x %3,大小 %4 Mb),摘要: %5")},
    {&RivaZedIre::T284_ShuRuGongHuoShangMing, QT_TRANSLATE_NOOP("RivaZedIre", "输入供货商名称(之后不能更改)")},
    {&RivaZedIre::T285_BiXuLuRuGongHuo, QT_TRANSLATE_NOOP("RivaZedIre", "必须录入供货商名称")},
    {&RivaZedIre::T286_ShuRuDeGongHuoShang, QT_TRANSLATE_NOOP("RivaZedIre", "输入的供货商名字同已有的供货商信息重复,供货商名称必须唯一,不能重复!")},
    {&RivaZedIre::T287_BenPiJinHuoDengJi, QT_TRANSLATE_NOOP("RivaZedIre", "本批进货登记共 %1 个品目,进价合计 %2元,售价合计 %3元，预计利润 %4元")},
    {&RivaZedIre::T288_RuKuBiaoYiJingYou, QT_TRANSLATE_NOOP("RivaZedIre", "入库表已经有 <%1 >,注意勿重复录入。同一品目不同批号的，才可以做两次录入。")},
    {&RivaZedIre::T289_QingXianJianSuoYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先检索一个入库品目,再录入价格，数量等信息后登记入库")},
    {&RivaZedIre::T290_RiQiShuRuCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "日期输入错误,请输入形如 :20210318格式")},
    {&RivaZedIre::T291_QueRenCunPanMaBen, QT_TRANSLATE_NOOP("RivaZedIre", "确认存盘吗?\n\n本单共  %1 条品目\n\n本单存盘入库类型: %2")},
    {&RivaZedIre::T292_BiXuXuanZeYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "必须选择一个供货商,作为本单的供货商")},
    {&RivaZedIre::T293_BenDanYiJingCunPan, QT_TRANSLATE_NOOP("RivaZedIre", "本单已经存盘,不能重复存盘,你可以打印入库单")},
    {&RivaZedIre::T294_BenDanYiJingCunPan, QT_TRANSLATE_NOOP("RivaZedIre", "本单已经存盘,不能再录入或修改、剔除品目。如果需要继续入库,可以重新打开登记窗口")},
    {&RivaZedIre::T295_QueRenTiChuGaiRu, QT_TRANSLATE_NOOP("RivaZedIre", "确认剔除该入库品目吗?\n\n名称: %1\n规格: %2\n单位: %3\n进货数量: %4")},
    {&RivaZedIre::T296_WuPinRuKuTongBu, QT_TRANSLATE_NOOP("RivaZedIre", "物品入库同步调价")},
    {&RivaZedIre::T297_YouZiLiaoShangWeiCun, QT_TRANSLATE_NOOP("RivaZedIre", "有资料尚未存盘,直接退出将丢失未存盘数据,确认退出吗?")},
    {&RivaZedIre::T298_DangQianJinHuoRuKu, QT_TRANSLATE_NOOP("RivaZedIre", "当前进货入库单还未存盘,请存盘后再打印!")},
    {&RivaZedIre::T299_ShuRuYangShiMoBan, QT_TRANSLATE_NOOP("RivaZedIre", "输入样式模板名称便于使用识别")},
    {&RivaZedIre::T300_DaYinYangShiMoBan, QT_TRANSLATE_NOOP("RivaZedIre", "打印样式模板成功导入,下次打印可以选择使用!")},
    {&RivaZedIre::T301_ZheGeYangShiMoBan, QT_TRANSLATE_NOOP("RivaZedIre", "这个样式模板是内置模板,你不能删除")},
    {&RivaZedIre::T302_QueRenCongXiTongLi, QT_TRANSLATE_NOOP("RivaZedIre", "确认从系统里删除该打印样式模板吗?\n\n样式模板类别:%1\n\n样式模板名称:%2")},
    {&RivaZedIre::T303_MeiGeDaYinYangShi, QT_TRANSLATE_NOOP("RivaZedIre", "每个打印样式模板分类只能有一个首选样式模板,设置了首选模板后打印时将直接选用,不再显示模板选择窗口.\n确认要将该模板设为首选模板吗?\n\n模板类别:%1\n模板名称:%2")},
    {&RivaZedIre::T304_SheZhiGaiDaYinMo, QT_TRANSLATE_NOOP("RivaZedIre", "设置该打印模板打印时，可以选择使用，或者不可选择使用\n\n模板类别:%1\n模板名称:%2\n\n选择<是>  设置为可以选择使用  选择<否> 设置为不可以选择使用")},
    {&RivaZedIre::T305_DaoChuYangShiMoBan, QT_TRANSLATE_NOOP("RivaZedIre", "导出样式模板到文件发生错误,错误信息是:\n\n%1")},
    {&RivaZedIre::T306_ShiYongMoRenDaYin, QT_TRANSLATE_NOOP("RivaZedIre", "使用默认打印机")},
    {&RivaZedIre::T307_DaYinJiWuXiaoShi, QT_TRANSLATE_NOOP("RivaZedIre", "打印机 <%1> 无效,使用默认打印")},
    {&RivaZedIre::T308_DaYinYinQingChuXian, QT_TRANSLATE_NOOP("RivaZedIre", "打印引擎出现错误,错误信息是:\n\n%1")},
    {&RivaZedIre::T309_QingXianZaiJiDaFa, QT_TRANSLATE_NOOP("RivaZedIre", "请先在机打发票套打设置里面选择个一个发票格式，然后才能套打发票")},
    {&RivaZedIre::T310_ZhiNengXuanZeXiYao, QT_TRANSLATE_NOOP("RivaZedIre", "只能选择  西药,草药,成药,卫材 四个类别项目进行查询!")},
    {&RivaZedIre::T311_ZheZhangRuKuDanYi, QT_TRANSLATE_NOOP("RivaZedIre", "这张入库单已经超过 %1 天,不允许撤销或纠错处理")},
    {&RivaZedIre::T312_QueRenYaoCheXiaoZhe, QT_TRANSLATE_NOOP("RivaZedIre", "确认要撤销这个入库数据吗?撤销后，对应总库存自动修正!\n\n项目名称:%1\n入库数量:%2")},
    {&RivaZedIre::T313_ZheGeRuKuShuJu, QT_TRANSLATE_NOOP("RivaZedIre", "这个入库数据已经被出库单使用库存了，不能删除入库数据!\n项目名称:%1\n入库数量:%2\n剩余库存量:%3")},
    {&RivaZedIre::T314_ShuRuJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入 %1 纠错后的批号")},
    {&RivaZedIre::T315_ShuRuJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入 %1 纠错后的进价")},
    {&RivaZedIre::T316_ShuRuJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入 %1 纠错后的生产日期")},
    {&RivaZedIre::T317_ShuRuJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入 %1 纠错后的有效期")},
    {&RivaZedIre::T318_ShuRuJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入 %1 纠错后的进货日期(整单同步修改)")},
    {&RivaZedIre::T319_ShuRuJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入 %1 纠错后的入库量")},
    {&RivaZedIre::T320_ShuRuJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入 %1 纠错后的数据错误,价格不能小于0或等于原价，日期，数量必须符合逻辑!")},
    {&RivaZedIre::T321_QueRenDuiRuKuShu, QT_TRANSLATE_NOOP("RivaZedIre", "确认对< %1 >入库数据纠错吗?\n\n纠错前: %2\n纠错后:%3")},
    {&RivaZedIre::T322_ZhiYunXuPuTongRu, QT_TRANSLATE_NOOP("RivaZedIre", "只允许普通入库、供货商赠送入库、调拨入库可以纠正或撤销入库信息，如果是盘点调整入库，请撤销对应盘点数据")},
    {&RivaZedIre::T323_NiXuanZeDeChuKu, QT_TRANSLATE_NOOP("RivaZedIre", "你选择的出库品目 < %1 > 对应的同一个进货批次已经有了,一个品目同一进货批次不能重复录入.如需要修改,可以剔除重新录入")},
    {&RivaZedIre::T324_BenPiChuKuDengJi, QT_TRANSLATE_NOOP("RivaZedIre", "本批出库登记共 %1 个品目,进价合计 %2元,售价合计 %3元，进销差价 %4元")},
    {&RivaZedIre::T325_QingXianJianSuoYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先检索一个出库品目,再录入数量等信息后登记出库")},
    {&RivaZedIre::T326_NiDeChuKuShuLiang, QT_TRANSLATE_NOOP("RivaZedIre", "你的出库数量大于库存量,请核对后录入有效库存量")},
    {&RivaZedIre::T327_QueRenCunPanMaBen, QT_TRANSLATE_NOOP("RivaZedIre", "确认存盘吗?\n\n本单共  %1 条品目\n\n本单存盘出库类型: %2")},
    {&RivaZedIre::T328_BenDanYiJingCunPan, QT_TRANSLATE_NOOP("RivaZedIre", "本单已经存盘,不能重复存盘,你可以打印出库单")},
    {&RivaZedIre::T329_BenDanYiJingCunPan, QT_TRANSLATE_NOOP("RivaZedIre", "本单已经存盘,不能再录入或剔除品目。如果需要继续出库,可以重新打开窗口")},
    {&RivaZedIre::T330_QueRenTiChuGaiChu, QT_TRANSLATE_NOOP("RivaZedIre", "确认剔除该出库品目吗?\n名称: %1\n规格: %2\n单位: %3\n出库数量: %4")},
    {&RivaZedIre::T331_KuCunShao, QT_TRANSLATE_NOOP("RivaZedIre", "库存少 %1 < %2 >")},
    {&RivaZedIre::T332_ChuKuCunPanShiBai, QT_TRANSLATE_NOOP("RivaZedIre", "出库存盘失败,可能存在库存不足的项目!")},
    {&RivaZedIre::T333_YouZiLiaoShangWeiCun, QT_TRANSLATE_NOOP("RivaZedIre", "有资料尚未存盘,直接退出将丢失未存盘数据,确认退出吗?")},
    {&RivaZedIre::T334_DangQianChuKuDanHai, QT_TRANSLATE_NOOP("RivaZedIre", "当前出库单还未存盘,请存盘后再打印!")},
    {&RivaZedIre::T335_ZheZhangChuKuDanYi, QT_TRANSLATE_NOOP("RivaZedIre", "这张出库单已经超过 %1 天,不允许撤销处理")},
    {&RivaZedIre::T336_ZhiYunXuGongHuoShang, QT_TRANSLATE_NOOP("RivaZedIre", "只允许供货商退货，实物报损，调拨出库 等出库可以撤销出库单。如果是前台收费出库，请撤销收费单，即可同步撤销对应出库单!")},
    {&RivaZedIre::T337_QueRenYaoCheXiaoGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要撤销该出库单吗?\n\n出库单据号：%1\n\n出库日期:%2\n出库类型:%3\n该出库单包括 %4 个出库条目,合计金额 %5 元\n\n将一并撤销出库.")},
    {&RivaZedIre::T338_ChuKuDanCheXiaoCheng, QT_TRANSLATE_NOOP("RivaZedIre", "出库单撤销成功,使用库存量已对应恢复")},
    {&RivaZedIre::T339_ChuKuDanCheXiaoShi, QT_TRANSLATE_NOOP("RivaZedIre", "出库单撤销失败,库存保持不变")},
    {&RivaZedIre::T340_CheXiaoShouFeiDanJu, QT_TRANSLATE_NOOP("RivaZedIre", "撤销收费单据对应撤销出库单")},
    {&RivaZedIre::T341_CheXiaoPanDianDanJu, QT_TRANSLATE_NOOP("RivaZedIre", "撤销盘点单据对应撤销出库单")},
    {&RivaZedIre::T342_ZhongZhiDeMiMaWei, QT_TRANSLATE_NOOP("RivaZedIre", "重置< %1 >的密码(8位以内)")},
    {&RivaZedIre::T343_MiMaBuNengChaoGuo, QT_TRANSLATE_NOOP("RivaZedIre", "密码不能超过8位,空格无效!")},
    {&RivaZedIre::T344_MiMaXiuGaiChengGong, QT_TRANSLATE_NOOP("RivaZedIre", "密码修改成功,下次登录软件请使用新密码!")},
    {&RivaZedIre::T345_DangQianYouShouFeiXiang, QT_TRANSLATE_NOOP("RivaZedIre", "当前有收费项目未存盘,改变收费模式，未存盘数据会丢失?\n\n确认吗?")},
    {&RivaZedIre::T346_ShuRuDeShouFeiShu, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 > 的收费数量,单位< %2 >")},
    {&RivaZedIre::T347_ShuRuShuLiangCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >数量错误,必须大于 0 ")},
    {&RivaZedIre::T348_ShuRuDeZhiXingJia, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 > 的执行价格")},
    {&RivaZedIre::T349_ShuRuJiaGeCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >价格错误,必须大于或等于 0 ")},
    {&RivaZedIre::T350_ShuRuZhiXingYuanJia, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >执行原价的百分比(0.01-2000之间) ")},
    {&RivaZedIre::T351_ShuRuZhiXingYuanJia, QT_TRANSLATE_NOOP("RivaZedIre", "输入< %1 >执行原价的百分比错误，需要在(0.01-2000之间) ")},
    {&RivaZedIre::T352_QueRenTiChuGaiShou, QT_TRANSLATE_NOOP("RivaZedIre", "确认剔除该收费项目吗?\n\n名称: %1\n规格: %2\n单位: %3\n数量: %4\n小计: %5 元")},
    {&RivaZedIre::T353_ZheGeDanJuYiCun, QT_TRANSLATE_NOOP("RivaZedIre", "这个单据已存盘，不允许修改")},
    {&RivaZedIre::T354_ZheGeDanJuYiCun, QT_TRANSLATE_NOOP("RivaZedIre", "这个单据已存盘了,不能重复存盘")},
    {&RivaZedIre::T355_YouZiLiaoShangWeiCun, QT_TRANSLATE_NOOP("RivaZedIre", "有资料尚未存盘,直接退出将丢失未存盘数据,确认退出吗?")},
    {&RivaZedIre::T356_ZheGeYiZhuYiBei, QT_TRANSLATE_NOOP("RivaZedIre", "这个医嘱已被医生编辑,此时不能收费")},
    {&RivaZedIre::T357_YouXiangMuKuCunBu, QT_TRANSLATE_NOOP("RivaZedIre", "有项目库存不足,无法出库,存盘失败")},
    {&RivaZedIre::T358_CunPanHouBuYunXu, QT_TRANSLATE_NOOP("RivaZedIre", "存盘后不允许修改,确认要存盘吗?\n收费项目共 %1 项\n合计共 %2 元\n\n其中个人应支付 %3 元\n其中个人欠费 %4 元\n本单药材是否出库: %5")},
    {&RivaZedIre::T359_NiXuanZeBingRenYu, QT_TRANSLATE_NOOP("RivaZedIre", "你选择病人预付费用于抵扣个人缴费部分，但可能预付费余额不足、预付费账户被锁定、零金额扣减、或还没有开设预付费账户等情况无法用预付费账户抵扣!")},
    {&RivaZedIre::T360_CunPanShiBaiFanHui, QT_TRANSLATE_NOOP("RivaZedIre", "存盘失败,返回的错误信息:\n%1")},
    {&RivaZedIre::T361_DiSanFangYingZhiFu, QT_TRANSLATE_NOOP("RivaZedIre", "第三方应支付额不能小于0,可以为0")},
    {&RivaZedIre::T362_GeRenYingZhiFuE, QT_TRANSLATE_NOOP("RivaZedIre", "个人应支付额不能小于0,可以为0")},
    {&RivaZedIre::T363_DiSanFangYingFuJin, QT_TRANSLATE_NOOP("RivaZedIre", "第三方应付金额 加上 个人应付金额 必须等于总金额")},
    {&RivaZedIre::T364_GeRenShiJiZhiFu, QT_TRANSLATE_NOOP("RivaZedIre", "个人实际支付额应大于0,小于个人应付额,没有足额支付则产生欠费!")},
    {&RivaZedIre::T365_BenDanYiYouShouFei, QT_TRANSLATE_NOOP("RivaZedIre", "本单已有收费项目了,一张医嘱单必须单独一张收费单。\n\n选择 <是> 则清空尚未存盘的已收费项目，以重新选择医嘱单收费\n\n选择 <否> 放弃本次医嘱选择,保持收费单不变")},
    {&RivaZedIre::T366_NiXuanZeDeYiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "你选择的医嘱单没有包含任何可收费项目,无法对该医嘱收费")},
    {&RivaZedIre::T367_QingZhiJieShuRuYou, QT_TRANSLATE_NOOP("RivaZedIre", "请直接输入优惠后的整单金额")},
    {&RivaZedIre::T368_BenZhangShouFeiDanXiang, QT_TRANSLATE_NOOP("RivaZedIre", "本张收费单项目原始单价为0,无法按比例整单折扣处理")},
    {&RivaZedIre::T369_ShuRuCuoWuYouHui, QT_TRANSLATE_NOOP("RivaZedIre", "输入错误,优惠后的总金额必须大于或等于0")},
    {&RivaZedIre::T370_ShuRuCuoWuYinBen, QT_TRANSLATE_NOOP("RivaZedIre", "输入错误,因本单含特价品目(不能折扣),所以优惠后的总金额必须大于 %1 元")},
    {&RivaZedIre::T371_DanJuWeiCunPanBu, QT_TRANSLATE_NOOP("RivaZedIre", "单据未存盘不能打印!")},
    {&RivaZedIre::T372_DanJiaYuanGongXiaoJi, QT_TRANSLATE_NOOP("RivaZedIre", "%1<%2> 单价%3元 (共%4 %5 小计%6元)")},
    {&RivaZedIre::T373_ZhiXingBaoCuoYuJu, QT_TRANSLATE_NOOP("RivaZedIre", "执行SQL Update/Delete Command 报错,语句:%1\n错误信息:%2")},
    {&RivaZedIre::T374_ShouFeiDanYiJingChao, QT_TRANSLATE_NOOP("RivaZedIre", "收费单已经超过 %1 天,不允许撤销处理")},
    {&RivaZedIre::T375_QingShuRuDanJuChe, QT_TRANSLATE_NOOP("RivaZedIre", "请输入单据撤销备注信息（可选）")},
    {&RivaZedIre::T376_QueRenCheXiaoGaiShou, QT_TRANSLATE_NOOP("RivaZedIre", "确认撤销该收费单据吗?\n\n收费日期: %1\n总金额: %2\n客户名:%3\n\n撤销后，该单据对应的药品材料出库单(若有)一并撤销，对应医嘱(若有)恢复为未收费状态，如果使用预付费支付(若有)则恢复预付费账户，收费单对应的欠费回款和欠费核销记录(若有)也将撤销")},
    {&RivaZedIre::T377_ZongJiZhangShouFeiDan, QT_TRANSLATE_NOOP("RivaZedIre", "总计 %1 张收费单,已优惠合计%2元。优惠后应收总金额%3元（其中三方支付%4元，个人支付%5元）。个人欠费%6元")},
    {&RivaZedIre::T378_QueRenDuiGaiDanJu, QT_TRANSLATE_NOOP("RivaZedIre", "确认对该单据进行补充出库吗?")},
    {&RivaZedIre::T379_ShouFeiDanYiJingChao, QT_TRANSLATE_NOOP("RivaZedIre", "收费单已经超过 %1 天,不允许纠错处理")},
    {&RivaZedIre::T380_ShuRuJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "输入纠错后的收费时间")},
    {&RivaZedIre::T381_XuanZeJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "选择纠错后的收费员")},
    {&RivaZedIre::T382_XuanZeJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "选择纠错后的开单医生")},
    {&RivaZedIre::T383_XuanZeJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "选择纠错后的开单科室")},
    {&RivaZedIre::T384_ZheGeShouFeiDanShi, QT_TRANSLATE_NOOP("RivaZedIre", "这个收费单是医嘱单收费，开单医生和开单科室必须同医嘱单一致,这里不能修改开单医生和开单科室")},
    {&RivaZedIre::T385_XuanZeJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "选择纠错后的个人支付方式")},
    {&RivaZedIre::T386_XuanZeJiuCuoHouDe, QT_TRANSLATE_NOOP("RivaZedIre", "选择纠错后的三方支付方式")},
    {&RivaZedIre::T387_YiJingYouYuFuFei, QT_TRANSLATE_NOOP("RivaZedIre", "%1 已经有预付费账户,不能重复建立账户!")},
    {&RivaZedIre::T388_ZheGeYuFuFeiZhang, QT_TRANSLATE_NOOP("RivaZedIre", "这个预付费账户已被锁定,不能操作!")},
    {&RivaZedIre::T389_QueRenYaoWeiYiXia, QT_TRANSLATE_NOOP("RivaZedIre", "确认要为以下人员建立门诊个人预付费账户吗?\n\n人员姓名: %1 ")},
    {&RivaZedIre::T390_QueRenSheZhiYiXia, QT_TRANSLATE_NOOP("RivaZedIre", "确认设置以下人员预付费账户锁定状态吗?\n\n人员姓名: %1\n\n锁定的账户将不能用于支付缴费,解锁的账户可以正常支付缴费!\n\n 选择 <是>   锁定当前账户\n\n 选择 <否>   解锁当前账户")},
    {&RivaZedIre::T391_JiaoNaDeJinEBu, QT_TRANSLATE_NOOP("RivaZedIre", "缴纳的金额不能为0。大于零表示预缴费，小于零表示退还预付费")},
    {&RivaZedIre::T392_QueRenYaoWeiDangQian, QT_TRANSLATE_NOOP("RivaZedIre", "确认要为当前人员账户缴入资金吗?\n\n人员姓名: %1 \n\n缴费方式: %2\n\n缴费金额: %3")},
    {&RivaZedIre::T393_QueRenYaoZuoFeiGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要作废该笔缴入资金吗?\n\n人员姓名: %1 \n\n缴费时间 %2 \n\n缴费金额: %3")},
    {&RivaZedIre::T394_GaiBiJiaoFeiShiLu, QT_TRANSLATE_NOOP("RivaZedIre", "该笔缴费是 %1 录入，只能是他才能作废该笔缴费记录")},
    {&RivaZedIre::T395_QueRenYaoZuoFeiGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要作废该笔扣费资金吗?\n\n人员姓名: %1 \n\n扣费时间 %2 \n\n扣费金额: %3")},
    {&RivaZedIre::T396_KouFeiDeJinEBi, QT_TRANSLATE_NOOP("RivaZedIre", "扣费的金额必须大于0")},
    {&RivaZedIre::T397_YuFuFeiZhangHuKou, QT_TRANSLATE_NOOP("RivaZedIre", "预付费账户扣费失败,可能是没有预付费账户,或余额不足!")},
    {&RivaZedIre::T398_GaiBiKouFeiShiLu, QT_TRANSLATE_NOOP("RivaZedIre", "该笔扣费是 %1 录入，只能是他才能作废该笔扣费记录")},
    {&RivaZedIre::T399_ZhiNengZuoFeiShouGong, QT_TRANSLATE_NOOP("RivaZedIre", "只能作废手工扣款,其他方式的扣款在对应业务撤销时自动作废扣款数据")},
    {&RivaZedIre::T400_ShuRuHuiKuanJinE, QT_TRANSLATE_NOOP("RivaZedIre", "输入回款金额,当前欠费 %1 元")},
    {&RivaZedIre::T401_ShuRuHuiKuanJinE, QT_TRANSLATE_NOOP("RivaZedIre", "输入回款金额错误，必须大于0，但不能高于欠费金额")},
    {&RivaZedIre::T402_XuanZeBenBiHuiKuan, QT_TRANSLATE_NOOP("RivaZedIre", "选择本笔回款的缴费方式")},
    {&RivaZedIre::T403_QueRenYaoHeXiaoZhe, QT_TRANSLATE_NOOP("RivaZedIre", "确认要核销这笔欠费吗?\n\n缴费人:%1\n单据时间:%2\n\n核销欠费金额:%3")},
    {&RivaZedIre::T404_GongZhangDanJuHeJi, QT_TRANSLATE_NOOP("RivaZedIre", "共 %1 张单据合计欠费 %2 元")},
    {&RivaZedIre::T405_GongBiHeJiHuiKuan, QT_TRANSLATE_NOOP("RivaZedIre", "共 %1 笔 合计回款 %2 元, 平均回款周期%3 天")},
    {&RivaZedIre::T406_GongBiHeJiHeXiao, QT_TRANSLATE_NOOP("RivaZedIre", "共 %1 笔 合计核销 %2 元")},
    {&RivaZedIre::T407_ZhiShaoXuYaoShuRu, QT_TRANSLATE_NOOP("RivaZedIre", "至少需要输入人员的姓名、性别才能建立新档案!")},
    {&RivaZedIre::T408_ShenFenZhengHaoCunZai, QT_TRANSLATE_NOOP("RivaZedIre", "身份证号存在重复,系统已有人员档案使用该身份证号\n可能重复的身份证号: %1")},
    {&RivaZedIre::T409_QueRenYaoChuangJianXin, QT_TRANSLATE_NOOP("RivaZedIre", "确认要创建新人员档案吗?\n姓名: %1\n性别: %2")},
    {&RivaZedIre::T410_ZhiShaoXuYaoShuRu, QT_TRANSLATE_NOOP("RivaZedIre", "至少需要输入人员的姓名、性别才能修改存盘!")},
    {&RivaZedIre::T411_ShenFenZhengHaoCunZai, QT_TRANSLATE_NOOP("RivaZedIre", "身份证号存在重复,系统已有人员档案使用该身份证号\n可能重复的身份证号: %1")},
    {&RivaZedIre::T412_QueRenYaoXiuGaiCun, QT_TRANSLATE_NOOP("RivaZedIre", "确认要修改存盘该人员档案吗?\n姓名: %1性别: %2")},
    {&RivaZedIre::T413_NiXuanZeTongBuGua, QT_TRANSLATE_NOOP("RivaZedIre", "你选择同步挂号,必须要选择挂号收费项目!")},
    {&RivaZedIre::T414_NiXuanZeTongBuGua, QT_TRANSLATE_NOOP("RivaZedIre", "你选择同步挂号,请指定一个科室或一名医生!")},
    {&RivaZedIre::T415_TongBuJinXingGuaHao, QT_TRANSLATE_NOOP("RivaZedIre", "同步进行挂号")},
    {&RivaZedIre::T416_ZhiDengJiBuGuaHao, QT_TRANSLATE_NOOP("RivaZedIre", "只登记不挂号")},
    {&RivaZedIre::T417_ZuiJinBingRenDengJi, QT_TRANSLATE_NOOP("RivaZedIre", "最近病人登记没有同步进行挂号,没有可打印的挂号单")},
    {&RivaZedIre::T418_QueRenJiangGaiGuaHao, QT_TRANSLATE_NOOP("RivaZedIre", "确认将该挂号单退号吗?\n姓名:%1       性别:%2\n挂号单排序号:%3")},
    {&RivaZedIre::T419_ShuRuTuiHaoBeiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "输入退号备注信息")},
    {&RivaZedIre::T420_TuiGuaHaoDanShiBai, QT_TRANSLATE_NOOP("RivaZedIre", "退挂号单失败,重新查询再操作!")},
    {&RivaZedIre::T421_ShuRuYanFangMingCheng, QT_TRANSLATE_NOOP("RivaZedIre", "输入验方名称和自动分类")},
    {&RivaZedIre::T422_BiXuShuRuYanFang, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入验方的名称")},
    {&RivaZedIre::T423_QueRenYaoShanChuGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要删除该验方吗?\n验方名: %1")},
    {&RivaZedIre::T424_DangQianLieBiaoZhongMei, QT_TRANSLATE_NOOP("RivaZedIre", "当前列表中没有选中的验方数据,不能改动存盘")},
    {&RivaZedIre::T425_NiXuanZeDeYiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "你选择的医嘱处方不包含草药方剂，无法复制为验方方剂!")},
    {&RivaZedIre::T426_ShuRuYaoPinYongLiang, QT_TRANSLATE_NOOP("RivaZedIre", "输入药品用量")},
    {&RivaZedIre::T427_BiXuShuRuYaoPin, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入药品用量！")},
    {&RivaZedIre::T428_XuanZeCaoYaoPaoZhi, QT_TRANSLATE_NOOP("RivaZedIre", "选择草药炮制")},
    {&RivaZedIre::T429_QueRenYaoTiChuGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要剔除该草药吗?\n草药名: %1")},
    {&RivaZedIre::T430_BuNengXuanZeCaoYao, QT_TRANSLATE_NOOP("RivaZedIre", "不能选择草药作为常用医嘱快捷选择")},
    {&RivaZedIre::T431_QingXianXuanZeYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先选择一个品目,再录入用量，用法")},
    {&RivaZedIre::T432_YongLiangBiXuDaYu, QT_TRANSLATE_NOOP("RivaZedIre", "用量必须大于0！")},
    {&RivaZedIre::T433_BiXuShuRuYongFa, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入用法")},
    {&RivaZedIre::T434_QueRenYaoShanChuGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要删除该常用医嘱吗?删除后就不能快捷选择使用了,你还可以重新添加.\n\n名称: %1\n\n用量: %2  %3\n\n用法: %4")},
    {&RivaZedIre::T435_ShuRuShouCangDeZheng, QT_TRANSLATE_NOOP("RivaZedIre", "输入收藏的整单医嘱名称和自定分类")},
    {&RivaZedIre::T436_ZhengDanYiZhuMingCheng, QT_TRANSLATE_NOOP("RivaZedIre", "整单医嘱名称(必录)")},
    {&RivaZedIre::T437_YiZhuZiDingFenLei, QT_TRANSLATE_NOOP("RivaZedIre", "医嘱自定分类(可选)")},
    {&RivaZedIre::T438_BiXuShuRuShouCang, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入收藏的整单医嘱名称")},
    {&RivaZedIre::T439_QueRenYaoShanChuGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要删除该收藏的整单医嘱吗?\n整单医嘱名: %5")},
    {&RivaZedIre::T440_TuiSongRiQi, QT_TRANSLATE_NOOP("RivaZedIre", "推送日期:")},
    {&RivaZedIre::T441_DaiBanLeiXing, QT_TRANSLATE_NOOP("RivaZedIre", "待办类型:")},
    {&RivaZedIre::T442_TuiSongZhe, QT_TRANSLATE_NOOP("RivaZedIre", "推送者:")},
    {&RivaZedIre::T443_ZhaiYaoXinXi, QT_TRANSLATE_NOOP("RivaZedIre", "摘要信息:")},
    {&RivaZedIre::T444_QueRenShanChuGaiDai, QT_TRANSLATE_NOOP("RivaZedIre", "确认删除该待办吗?\n删除后该待办对应的尚未办结的单据将会一并删除.\n\n%1")},
    {&RivaZedIre::T445_QueRenChuLiGaiDai, QT_TRANSLATE_NOOP("RivaZedIre", "确认处理该待办吗?\n确认后将进入该待办业务办理,同时该待办将被标记为已处理.\n\n%1")},
    {&RivaZedIre::T446_ChuLiShiBaiKeNeng, QT_TRANSLATE_NOOP("RivaZedIre", "处理失败,可能关联的业务单据已被处理或锁定!")},
    {&RivaZedIre::T447_QueRenYaoShanChuZhe, QT_TRANSLATE_NOOP("RivaZedIre", "确认要删除这条笔记吗?\n\n添加时间: %1\n\n笔记摘要:%2")},
    {&RivaZedIre::T448_BiXuXuanZeYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "必须选择一个开证明的病人")},
    {&RivaZedIre::T449_BiXuShuRuWenShu, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入文书标题")},
    {&RivaZedIre::T450_DangQianWenShuYiCun, QT_TRANSLATE_NOOP("RivaZedIre", "当前文书已存盘，不能重复存盘.你可以打印文书，或者另选病人新开文书!")},
    {&RivaZedIre::T451_QueRenBaoCunZheGe, QT_TRANSLATE_NOOP("RivaZedIre", "确认保存这个文书吗?\n\n人员姓名:%1\n文书标题:%2")},
    {&RivaZedIre::T452_CunPanChengGongNiKe, QT_TRANSLATE_NOOP("RivaZedIre", "存盘成功,你可以打印文书或者今后查询利用!")},
    {&RivaZedIre::T453_DangQianHaiMeiYouKai, QT_TRANSLATE_NOOP("RivaZedIre", "当前还没有开医学文书存盘,无法打印")},
    {&RivaZedIre::T454_ZheGeWenShuShiChu, QT_TRANSLATE_NOOP("RivaZedIre", "这个文书是 < %1 > 出具，你不能撤销!")},
    {&RivaZedIre::T455_QueRenYaoCheXiaoZhe, QT_TRANSLATE_NOOP("RivaZedIre", "确认要撤销这个文书吗?\n\n人员姓名:%1\n文书标题:%2\n书写者:%3")},
    {&RivaZedIre::T456_BeiFenLuJingCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "备份路径错误")},
    {&RivaZedIre::T457_BeiFenBao, QT_TRANSLATE_NOOP("RivaZedIre", "Velquor备份包_")},
    {&RivaZedIre::T458_ShuRuBeiFenWenJian, QT_TRANSLATE_NOOP("RivaZedIre", "输入备份文件名(其他电脑都应退出本软件以确保备份正确)")},
    {&RivaZedIre::T459_BaoHuMiMaRuShe, QT_TRANSLATE_NOOP("RivaZedIre", "保护密码(如设置密码,还原这个备份必须提供正确密码)")},
    {&RivaZedIre::T460_BenCiBeiFenChengGong, QT_TRANSLATE_NOOP("RivaZedIre", "本次备份成功!\n\n该备份文件名及所在位置: %1")},
    {&RivaZedIre::T461_ShuJuBeiFenShiBai, QT_TRANSLATE_NOOP("RivaZedIre", "数据备份失败,请检查设置的备份文件存放文件夹是否可用")},
    {&RivaZedIre::T462_ShuJuBeiFenWenJian, QT_TRANSLATE_NOOP("RivaZedIre", "数据备份文件错误,无法用这个文件还原")},
    {&RivaZedIre::T463_ShuRuMiMaCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "输入密码错误,无法还原这个备份数据")},
    {&RivaZedIre::T464_ShuJuBeiFenWenJian, QT_TRANSLATE_NOOP("RivaZedIre", "数据备份文件版本同当前版本不一致,无法用这个文件还原\n备份数据版本: %1 \n程序版本:%2")},
    {&RivaZedIre::T465_HaiYuanQianQiTaDian, QT_TRANSLATE_NOOP("RivaZedIre", "还原前其他电脑都强制断开同数据库连接,其他电脑应当退出软件.\n\n确认要将软件数据还原到该备份时间状态吗?\n\n备份时间点: %1")},
    {&RivaZedIre::T466_RuanJianShuJuHaiYuan, QT_TRANSLATE_NOOP("RivaZedIre", "软件数据还原成功,软件将退出,请重新启动软件")},
    {&RivaZedIre::T467_RuanJianShuJuHaiYuan, QT_TRANSLATE_NOOP("RivaZedIre", "软件数据还原失败")},
    {&RivaZedIre::T468_QingXianXuanZeYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先选择一个随访人员")},
    {&RivaZedIre::T469_QueRenZheGeYuYue, QT_TRANSLATE_NOOP("RivaZedIre", "确认这个预约吗?\n姓名:%1\n预约时间:%2\n随访方式:%3")},
    {&RivaZedIre::T470_ZheGeRenTongYiTian, QT_TRANSLATE_NOOP("RivaZedIre", "这个人同一天已经有随访预约了!\n\n确认重复办理预约登记吗?\n姓名:%1\n预约时间:%2\n随访方式:%3")},
    {&RivaZedIre::T471_QueRenShanChuZheGe, QT_TRANSLATE_NOOP("RivaZedIre", "确认删除这个预约登记吗?\n姓名:%1\n预约时间:%2\n随访方式:%3")},
    {&RivaZedIre::T472_ShanChuSuiFangYuYue, QT_TRANSLATE_NOOP("RivaZedIre", "删除随访预约失败,可能这个预约已被处理!")},
    {&RivaZedIre::T473_DangQianYuYueLieBiao, QT_TRANSLATE_NOOP("RivaZedIre", "当前预约列表没有数据,请先显示预约数据")},
    {&RivaZedIre::T474_QueRenZheGeYuYue, QT_TRANSLATE_NOOP("RivaZedIre", "确认这个预约已随访并接待吗?\n姓名:%1\n随访时间:%2\n实际随访方式:%3\n随访医生:%4")},
    {&RivaZedIre::T475_QueRenCheXiaoSuiFang, QT_TRANSLATE_NOOP("RivaZedIre", "确认撤销随访接待，回退到预约状态吗?\n姓名:%1\n随访时间:%2\n随访医生:%3")},
    {&RivaZedIre::T476_JiangYaoPiLiangShengCheng, QT_TRANSLATE_NOOP("RivaZedIre", "将要批量生成盘点第一步数据,会清空当前数据,确认批量生成吗?")},
    {&RivaZedIre::T477_YouZiLiaoShangWeiCun, QT_TRANSLATE_NOOP("RivaZedIre", "有资料尚未存盘,直接退出将丢失未存盘数据,确认退出吗?")},
    {&RivaZedIre::T478_NiXuanZeDePanDian, QT_TRANSLATE_NOOP("RivaZedIre", "你选择的盘点品目 < %1 > 本批已经有了,不能重复录入.确认需要删除已有的，以本次录入数据为准吗?")},
    {&RivaZedIre::T479_LuRuDeShiWuShu, QT_TRANSLATE_NOOP("RivaZedIre", "录入的实物数量错误")},
    {&RivaZedIre::T480_ZhangMianShuLiangHeShi, QT_TRANSLATE_NOOP("RivaZedIre", "账面数量 和 实物数量 都为0,没有必要登记盘点")},
    {&RivaZedIre::T481_QingXianJianSuoYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先检索一个盘点品目,再录入实物数量等信息后纳入盘点")},
    {&RivaZedIre::T482_PanDianDanXuYaoCun, QT_TRANSLATE_NOOP("RivaZedIre", "盘点单需要存盘后才能打印")},
    {&RivaZedIre::T483_BenDanYiJingCunPan, QT_TRANSLATE_NOOP("RivaZedIre", "本单已经存盘,不能重复存盘,你可以打印盘点单")},
    {&RivaZedIre::T484_QueRenCunPanMaBen, QT_TRANSLATE_NOOP("RivaZedIre", "确认存盘吗?\n\n本单共  %1 条盘点品目\n\n其中:相符 %2 项，盘盈 %3 项，盘亏 %4项\n\n存盘后，账面库存将调整同实物数量一致!")},
    {&RivaZedIre::T485_ShiWuPinKuiBuChu, QT_TRANSLATE_NOOP("RivaZedIre", "实物品亏，补出库时，出现库存不足\n品目名称: %1")},
    {&RivaZedIre::T486_BenDanYiJingCunPan, QT_TRANSLATE_NOOP("RivaZedIre", "本单已经存盘,不能再录入或剔除品目。如果需要继续录入盘点数据,可以重新打开盘点登记窗口")},
    {&RivaZedIre::T487_QueRenTiChuGaiPan, QT_TRANSLATE_NOOP("RivaZedIre", "确认剔除该盘点品目吗?\n名称: %1\n规格: %2\n单位: %3\n盈亏量: %4")},
    {&RivaZedIre::T488_PanDianCunPanChengGong, QT_TRANSLATE_NOOP("RivaZedIre", "盘点存盘成功，盘点品目账面数量已调整同实物数量一致!")},
    {&RivaZedIre::T489_XiangMuXuYaoLuRu, QT_TRANSLATE_NOOP("RivaZedIre", "项目需要录入每次扫码表示的数量")},
    {&RivaZedIre::T490_ShuRuDeTiaoMaYou, QT_TRANSLATE_NOOP("RivaZedIre", "输入的条码有重复!\n\n已有品目名称:%1  单位:%2  剂型:%3\n\n规格:%4\n\n生产单位地址:%5\n\n重复的条码:%6")},
    {&RivaZedIre::T491_QingXianXuanZeYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先选择一个养护药品")},
    {&RivaZedIre::T492_ZheGeYaoPinBenPi, QT_TRANSLATE_NOOP("RivaZedIre", "这个药品本批养护已经有了，请不要重复登记!")},
    {&RivaZedIre::T493_BiXuShuRuYangHu, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入养护结论")},
    {&RivaZedIre::T494_DangQianDanJuYiCun, QT_TRANSLATE_NOOP("RivaZedIre", "当前单据已存盘,不能剔除")},
    {&RivaZedIre::T495_QueRenYaoTiChuGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要剔除该条养护记录吗?\n\n名称:%1\n养护结论:%2")},
    {&RivaZedIre::T496_DangQianDanJuYiCun, QT_TRANSLATE_NOOP("RivaZedIre", "当前单据已存盘,不能重复存盘")},
    {&RivaZedIre::T497_QueRenBenPiYangHu, QT_TRANSLATE_NOOP("RivaZedIre", "确认本批养护记录存盘吗?\n\n本批养护数量:%1")},
    {&RivaZedIre::T498_YouZiLiaoShangWeiCun, QT_TRANSLATE_NOOP("RivaZedIre", "有资料尚未存盘,直接退出将丢失未存盘数据,确认退出吗?")},
    {&RivaZedIre::T499_ZhiNengXuanZeYaoPin, QT_TRANSLATE_NOOP("RivaZedIre", "只能选择药品查询!")},
    {&RivaZedIre::T500_QueRenCheXiaoZheTiao, QT_TRANSLATE_NOOP("RivaZedIre", "确认撤销这条养护记录吗?\n\n养护时间:%1\n药品名称:%2\n养护结论:%3")},
    {&RivaZedIre::T501_BiXuLuRuShouRu, QT_TRANSLATE_NOOP("RivaZedIre", "必须录入收入科目名称")},
    {&RivaZedIre::T502_QueRenCunPanGaiShou, QT_TRANSLATE_NOOP("RivaZedIre", "确认存盘该收入流水吗?\n\n财务时间: %1\n收入科目名称: %2\n收入金额: %3\n备注信息: %4")},
    {&RivaZedIre::T503_XuYaoZuoFeiYiTiao, QT_TRANSLATE_NOOP("RivaZedIre", "需要作废一条收入流水，请先查询到这条数据，然后选中该流水数据，再作废。一条流水数据只能作废一次")},
    {&RivaZedIre::T504_QueRenZuoFeiGaiShou, QT_TRANSLATE_NOOP("RivaZedIre", "确认作废该收入流水吗?\n\n财务时间: %1\n收入科目名称: %2\n收入金额: %3\n备注信息: %4")},
    {&RivaZedIre::T505_GongChaXunDaoBiShou, QT_TRANSLATE_NOOP("RivaZedIre", "共查询到 %1 笔收入流水登账,合计收入金额 %2 元")},
    {&RivaZedIre::T506_BiXuLuRuZhiChu, QT_TRANSLATE_NOOP("RivaZedIre", "必须录入支出科目名称")},
    {&RivaZedIre::T507_QueRenCunPanGaiZhi, QT_TRANSLATE_NOOP("RivaZedIre", "确认存盘该支出流水吗?\n\n财务时间: %1\n支出科目名称: %2\n支出金额: %3\n备注信息: %4")},
    {&RivaZedIre::T508_GongChaXunDaoBiZhi, QT_TRANSLATE_NOOP("RivaZedIre", "共查询到 %1 笔支出流水登账,合计支出金额 %2 元")},
    {&RivaZedIre::T509_XuYaoZuoFeiYiTiao, QT_TRANSLATE_NOOP("RivaZedIre", "需要作废一条支出流水，请先查询到这条数据，然后选中该流水数据，再作废。一条流水数据只能作废一次")},
    {&RivaZedIre::T510_QueRenZuoFeiGaiZhi, QT_TRANSLATE_NOOP("RivaZedIre", "确认作废该支出流水吗?\n\n财务时间: %1\n支出科目名称: %2\n支出金额: %3\n备注信息: %4")},
    {&RivaZedIre::T511_BiXuShuRuXiaoDu, QT_TRANSLATE_NOOP("RivaZedIre", "必须输入消毒对象和消毒方式才能登记")},
    {&RivaZedIre::T512_QueRenTiChuGaiTiao, QT_TRANSLATE_NOOP("RivaZedIre", "确认剔除该条目吗?\n消毒对象: %1\n消毒方式: %2\n操作时间: %3")},
    {&RivaZedIre::T513_QueRenCunPanMaBen, QT_TRANSLATE_NOOP("RivaZedIre", "确认存盘吗?\n\n本单共  %1 条品目")},
    {&RivaZedIre::T514_QueRenYaoCheXiaoGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要撤销该消毒登记吗?\n\n消毒对象：%1\n\n消毒方式:%2\n消毒时间: %3")},
    {&RivaZedIre::T515_NiXuanZeDeHuiSun, QT_TRANSLATE_NOOP("RivaZedIre", "你选择的毁损品目 < %1 > 本批已经有了,不能重复录入.如需要修改,可以剔除重新录入")},
    {&RivaZedIre::T516_QingXianJianSuoYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先检索一个毁损品目,再录数量等信息后登记")},
    {&RivaZedIre::T517_RiQiShuRuCuoWu, QT_TRANSLATE_NOOP("RivaZedIre", "日期输入错误,请输入形如 :20210318格式")},
    {&RivaZedIre::T518_QueRenTiChuGaiHui, QT_TRANSLATE_NOOP("RivaZedIre", "确认剔除该毁损品目吗?\n名称: %1\n规格: %2\n单位: %3\n毁损数量: %4")},
    {&RivaZedIre::T519_QueRenCunPanMaBen, QT_TRANSLATE_NOOP("RivaZedIre", "确认存盘吗?\n本单共  %1 条品目")},
    {&RivaZedIre::T520_QueRenYaoCheXiaoGai, QT_TRANSLATE_NOOP("RivaZedIre", "确认要撤销该毁损登记吗?\n\n目录ID：%1\n\n名称:%2\n数量: %3\n毁损日期: %4")},
    {&RivaZedIre::T521_GongXiangHeJiJinJia, QT_TRANSLATE_NOOP("RivaZedIre", "共 %1 项 合计进价金额 %2 元")},
    {&RivaZedIre::T522_GongXiangHeJiShouJia, QT_TRANSLATE_NOOP("RivaZedIre", "共 %1 项 合计售价金额 %2 元,利润%3元")},
    {&RivaZedIre::T523_QueRenCheXiaoGaiPan, QT_TRANSLATE_NOOP("RivaZedIre", "确认撤销该盘点品目吗?撤销后，库存将恢复到盘点前状态!\n名称: %1\n规格: %2\n单位: %3\n盈亏量: %4")},
    {&RivaZedIre::T524_PanDianShuJuCheXiao, QT_TRANSLATE_NOOP("RivaZedIre", "盘点数据撤销成功,库存恢复到盘点前状态!")},
    {&RivaZedIre::T525_PanDianShuJuCheXiao, QT_TRANSLATE_NOOP("RivaZedIre", "盘点数据撤销失败,数据保持不变!")},
    {&RivaZedIre::T526_ZheZhangPanDianDanYi, QT_TRANSLATE_NOOP("RivaZedIre", "这张盘点单已经超过 %1 天,不允许撤销处理")},
    {&RivaZedIre::T527_KuCunGongGePiCi, QT_TRANSLATE_NOOP("RivaZedIre", "库存共 %1 个批次，合计售价余额 %2元")},
    {&RivaZedIre::T528_KuCunGongGePiCi, QT_TRANSLATE_NOOP("RivaZedIre", "库存共 %1 个批次，合计售价余额 %2元 进价余额%3元")},
    {&RivaZedIre::T529_KuCunGongGePinMu, QT_TRANSLATE_NOOP("RivaZedIre", "库存共 %1 个品目，合计售价余额 %2元")},
    {&RivaZedIre::T530_KuCunGongGePinMu, QT_TRANSLATE_NOOP("RivaZedIre", "库存共 %1 个品目，合计售价余额 %2元 进价余额%3元")},
    {&RivaZedIre::T531_GongJiRenCiQiZhong, QT_TRANSLATE_NOOP("RivaZedIre", "共计 %1 人次(其中中医%2人次,西医%3人次)")},
    {&RivaZedIre::T532_WeiBiMianWuCaoZuo, QT_TRANSLATE_NOOP("RivaZedIre", "为避免误操作,请输入随机码 %1 以确认清空操作")},
    {&RivaZedIre::T533_ShuRuDeSuiJiQue, QT_TRANSLATE_NOOP("RivaZedIre", "输入的随机确认码不一致,停止清空操作")},
    {&RivaZedIre::T534_GongZhangDanJuYiYou, QT_TRANSLATE_NOOP("RivaZedIre", "共%1张单据,已优惠%2元,优惠后合计 %3 元（含%4张单欠费%5元)")},
    {&RivaZedIre::T535_ZongJiZhangYiZhuDan, QT_TRANSLATE_NOOP("RivaZedIre", "总计 %1 张医嘱单,优惠前合计%2元, 优惠后合计%3元, 优惠金额%4元（收费处可以恢复原价或另行优惠收费,实际收费价以收费单为准）")},
    {&RivaZedIre::T536_BuHanZiBeiZongJi, QT_TRANSLATE_NOOP("RivaZedIre", "(不含自备)总计 %1 项,合计使用数量%2,优惠前合计%3元, 优惠后合计%4元, 优惠金额%5元（收费处可以恢复原价或另行优惠收费,实际收费价以收费单为准）")},
    {&RivaZedIre::T537_GongJieZhenZhangGuaHao, QT_TRANSLATE_NOOP("RivaZedIre", "共接诊 %1 张挂号单,合计挂号费 %2元")},
    {&RivaZedIre::T538_GongWeiYiShengLeiJi, QT_TRANSLATE_NOOP("RivaZedIre", "共%1 位医生累计接诊 %2 张挂号单,合计挂号费 %3元")},
    {&RivaZedIre::T539_JieGuoZhiShuRuCuo, QT_TRANSLATE_NOOP("RivaZedIre", "结果值输入错误")},
    {&RivaZedIre::T540_QueRenLuRuGaiJian, QT_TRANSLATE_NOOP("RivaZedIre", "确认录入该监测结果吗?\n\n监测项目: %1\n\n结果值 1 : %2\n结果值 2 : %3")},
    {&RivaZedIre::T541_QueRenShanChuGaiJian, QT_TRANSLATE_NOOP("RivaZedIre", "确认删除该监测结果吗?\n\n监测项目: %1\n\n结果值 1 : %2\n结果值 2 : %3\n监测时间: %4")},
    {&RivaZedIre::T542_TiaoMaBuCunZaiXu, QT_TRANSLATE_NOOP("RivaZedIre", "条码 %1 不存在,需要先配置品目对应的条码才能扫描!")},
    {&RivaZedIre::T543_QueRenTiChuGaiSao, QT_TRANSLATE_NOOP("RivaZedIre", "确认剔除该扫描项目吗\n名称: %1\n规格: %2\n单位: %3\n数量: %4\n小计: %5 元")},
    {&RivaZedIre::T544_DiZuYongFaTian, QT_TRANSLATE_NOOP("RivaZedIre", "===== 第 %1 组, 用法: %2 x %3天 =====")},
    {&RivaZedIre::T545_DiZuYongFaGongCi, QT_TRANSLATE_NOOP("RivaZedIre", "===== 第 %1 组, 用法: %2,共 %3次 =====")},
    {&RivaZedIre::T546_DiZuJianChaJianYan, QT_TRANSLATE_NOOP("RivaZedIre", "===== 第 %1 组检查检验, 医嘱: %2 =====")},
    {&RivaZedIre::T547_QiChuShuLiangQiJian, QT_TRANSLATE_NOOP("RivaZedIre", "期初数量 %1 (%2);期间入库 %3(%4),小计%5元;期间出库%6(%7),小计%8元;期末余量%9(%10)")},
    {&RivaZedIre::T548_BiXuXianZhiDingYi, QT_TRANSLATE_NOOP("RivaZedIre", "必须先指定一个品目才能开始查询")},
    {&RivaZedIre::T549_SanDaMuLuWanNeng, QT_TRANSLATE_NOOP("RivaZedIre", "三大目录万能查询")},
    {&RivaZedIre::T550_BingRenJiChuXinXi, QT_TRANSLATE_NOOP("RivaZedIre", "病人基础信息万能查询")},
    {&RivaZedIre::T551_ShouFeiDanWanNengCha, QT_TRANSLATE_NOOP("RivaZedIre", "收费单万能查询")},
    {&RivaZedIre::T552_ShouFeiXiangMuMingXi, QT_TRANSLATE_NOOP("RivaZedIre", "收费项目明细万能查询")},
    {&RivaZedIre::T553_MenZhenDengJiRiZhi, QT_TRANSLATE_NOOP("RivaZedIre", "门诊登记日志万能查询")},
    {&RivaZedIre::T554_MenZhenChuFangYiZhu, QT_TRANSLATE_NOOP("RivaZedIre", "门诊处方医嘱单万能查询")},
    {&RivaZedIre::T555_MenZhenChuFangYongYao, QT_TRANSLATE_NOOP("RivaZedIre", "门诊处方用药明细万能查询")},
    {&RivaZedIre::T556_YaoCaiRuKuMingXi, QT_TRANSLATE_NOOP("RivaZedIre", "药材入库明细万能查询")},
    {&RivaZedIre::T557_YaoCaiChuKuMingXi, QT_TRANSLATE_NOOP("RivaZedIre", "药材出库明细万能查询")},
    {&RivaZedIre::T558_WanNengChaXun, QT_TRANSLATE_NOOP("RivaZedIre", "万能查询")},
    {&RivaZedIre::T559_DuoXiangTiaoJianXiangHu, QT_TRANSLATE_NOOP("RivaZedIre", "多项条件相互关联设置")},
    {&RivaZedIre::T560_AnLanMuChaXun, QT_TRANSLATE_NOOP("RivaZedIre", "按 <%1> 栏目查询")},
    {&RivaZedIre::T561_QuXiaoLanMuChaXun, QT_TRANSLATE_NOOP("RivaZedIre", "取消 <%1> 栏目查询条件")},
    {&RivaZedIre::T562_AnLanMuPaiXu, QT_TRANSLATE_NOOP("RivaZedIre", "按 <%1> 栏目排序")},
    {&RivaZedIre::T563_QuXiaoLanMuPaiXu, QT_TRANSLATE_NOOP("RivaZedIre", "取消 <%1> 栏目排序条件")},
    {&RivaZedIre::T564_JiSuanLanMuDePing, QT_TRANSLATE_NOOP("RivaZedIre", "计算 <%1> 栏目的平均值")},
    {&RivaZedIre::T565_JiSuanLanMuDeLei, QT_TRANSLATE_NOOP("RivaZedIre", "计算 <%1> 栏目的累加值")},
    {&RivaZedIre::T566_JiSuanLanMuDeZui, QT_TRANSLATE_NOOP("RivaZedIre", "计算 <%1> 栏目的最大值")},
    {&RivaZedIre::T567_JiSuanLanMuDeZui, QT_TRANSLATE_NOOP("RivaZedIre", "计算 <%1> 栏目的最小值")},
    {&RivaZedIre::T568_QingXianXuanZeMouLan, QT_TRANSLATE_NOOP("RivaZedIre", "请先选择某栏目，再取消该栏目的排序条件!")},
    {&RivaZedIre::T569_QingXianXuanZeMouLan, QT_TRANSLATE_NOOP("RivaZedIre", "请先选择某栏目，再按该栏目排序!")},
    {&RivaZedIre::T570_QingXianXuanZhongYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "请先选中一个栏目，再按该列开始查询!")},
    {&RivaZedIre::T571_QingXianXuanZeMouLan, QT_TRANSLATE_NOOP("RivaZedIre", "请先选择某栏目，再取消该栏目的查询条件!")},
    {&RivaZedIre::T572_JianLiDeChaXunTiao, QT_TRANSLATE_NOOP("RivaZedIre", "建立的查询条件错误,本次查询无效,系统将打开全部资料表!建议取消全部条件重新开始查询.")},
    {&RivaZedIre::T573_ChaXunTiaoJian, QT_TRANSLATE_NOOP("RivaZedIre", "查询条件:")},
    {&RivaZedIre::T574_ShuJuJieGuoManZu, QT_TRANSLATE_NOOP("RivaZedIre", "数据结果:满足查询条件共 %1 条资料")},
    {&RivaZedIre::T575_TongJiJieGuo, QT_TRANSLATE_NOOP("RivaZedIre", "统计结果:")},
    {&RivaZedIre::T576_LeiJiaZhi, QT_TRANSLATE_NOOP("RivaZedIre", " [%1] 累加值 %2")},
    {&RivaZedIre::T577_PingJunZhi, QT_TRANSLATE_NOOP("RivaZedIre", " [%1] 平均值 %2")},
    {&RivaZedIre::T578_ZuiDaZhi, QT_TRANSLATE_NOOP("RivaZedIre", " [%1] 最大值 %2")},
    {&RivaZedIre::T579_ZuiXiaoZhi, QT_TRANSLATE_NOOP("RivaZedIre", " [%1] 最小值 %2")},
    {&RivaZedIre::T580_BingQie, QT_TRANSLATE_NOOP("RivaZedIre", " 并且 ")},
    {&RivaZedIre::T581_HuoZhe, QT_TRANSLATE_NOOP("RivaZedIre", " 或者 ")},
    {&RivaZedIre::T582_BuDengYu, QT_TRANSLATE_NOOP("RivaZedIre", " 不等于 ")},
    {&RivaZedIre::T583_BaoHan, QT_TRANSLATE_NOOP("RivaZedIre", " 包含 ")},
    {&RivaZedIre::T584_DaYu, QT_TRANSLATE_NOOP("RivaZedIre", " 大于 ")},
    {&RivaZedIre::T585_XiaoYu, QT_TRANSLATE_NOOP("RivaZedIre", " 小于 ")},
    {&RivaZedIre::T586_JieYuZhiZhiJian, QT_TRANSLATE_NOOP("RivaZedIre", " 介于 %1 至 %2 之间 ")},
    {&RivaZedIre::T587_ChaXunLanMuDengYu, QT_TRANSLATE_NOOP("RivaZedIre", "查询 [%1] 栏目等于的指定值")},
    {&RivaZedIre::T588_ChaXunLanMuBuDeng, QT_TRANSLATE_NOOP("RivaZedIre", "查询 [%1] 栏目不等于的指定值")},
    {&RivaZedIre::T589_ChaXunLanMuBaoHan, QT_TRANSLATE_NOOP("RivaZedIre", "查询 [%1] 栏目包含指定值")},
    {&RivaZedIre::T590_ChaXunLanMuDaYu, QT_TRANSLATE_NOOP("RivaZedIre", "查询 [%1] 栏目大于的指定值")},
    {&RivaZedIre::T591_ChaXunLanMuXiaoYu, QT_TRANSLATE_NOOP("RivaZedIre", "查询 [%1] 栏目小于的指定值")},
    {&RivaZedIre::T592_ChaXunLanMuZuoBian, QT_TRANSLATE_NOOP("RivaZedIre", "查询 [%1] 栏目左边界值")},
    {&RivaZedIre::T593_ChaXunLanMuYouBian, QT_TRANSLATE_NOOP("RivaZedIre", "查询 [%1] 栏目右边界值")},
    {&RivaZedIre::T594_ZheXianTu, QT_TRANSLATE_NOOP("RivaZedIre", "折线图")},
    {&RivaZedIre::T595_ZhuZhuangTu, QT_TRANSLATE_NOOP("RivaZedIre", "柱状图")},
    {&RivaZedIre::T596_BingTu, QT_TRANSLATE_NOOP("RivaZedIre", "饼图")},
    {&RivaZedIre::T597_XuYaoXianShengChengCha, QT_TRANSLATE_NOOP("RivaZedIre", "需要先生成查询数据,才能将数据可视化呈现!")},
    {&RivaZedIre::T598_ShuJuTiaoMuTaiDuo, QT_TRANSLATE_NOOP("RivaZedIre", "数据条目太多,已超过 %1 项.太大量的数据不能进行可视化呈现!")},
    {&RivaZedIre::T599_QueDingShanChuGaiMo, QT_TRANSLATE_NOOP("RivaZedIre", "确定删除该模板吗?\n\n模板名称: %1")},
    {&RivaZedIre::T600_ZheLiShiXiYiMen, QT_TRANSLATE_NOOP("RivaZedIre", "这里是西医门诊日志模板,你不能选择中医门诊日志作为模板收藏")},
    {&RivaZedIre::T601_ZheLiShiZhongYiMen, QT_TRANSLATE_NOOP("RivaZedIre", "这里是中医门诊日志模板,你不能选择西医门诊日志作为模板收藏")},
    {&RivaZedIre::LianJieDuanKai, QT_TRANSLATE_NOOP("RivaZedIre", "与数据库服务器的连接已断开(服务器可能已重新启动或网络中断),本次操作没有完成,也没有保存任何数据。")},
    {&RivaZedIre::LianJieDuanKai_ChongLianXunWen, QT_TRANSLATE_NOOP("RivaZedIre", "%1\n\n是否现在重新连接数据库服务器?")},
    {&RivaZedIre::LianJie_YiChongLian, QT_TRANSLATE_NOOP("RivaZedIre", "已重新连接到数据库服务器。连接断开时没有完成的操作请重新做一次,已打开窗口中的列表请重新查询。")},
    {&RivaZedIre::LianJie_ChongLianShiBai, QT_TRANSLATE_NOOP("RivaZedIre", "无法重新连接到数据库服务器:\n%1\n\n请确认服务器已启动、网络畅通,稍后再试。")},
    {&RivaZedIre::ShouFei_QingXuanZeYiSheng, QT_TRANSLATE_NOOP("RivaZedIre", "请先选择开单医生,再存盘。")},
    {&RivaZedIre::ShouFei_YongLiangBuZuYiGe, QT_TRANSLATE_NOOP("RivaZedIre", "医嘱中 <%1> 的用量合计只有 %2 %3,不足一个单位,不能收费。请医生修改医嘱后再收费。")},
    {&RivaZedIre::ShuRu_ZhiNengShuRuZhengShu, QT_TRANSLATE_NOOP("RivaZedIre", "这里只能输入整数,不能输入小数")},
    {&RivaZedIre::ZhangWu_WeiXuanZhong_HeXiao, QT_TRANSLATE_NOOP("RivaZedIre", "没有选中收费单:请先在列表中选中要核销欠费的收费单。")},
    {&RivaZedIre::ZhangWu_WeiXuanZhong_HuiKuan, QT_TRANSLATE_NOOP("RivaZedIre", "没有选中收费单:请先在列表中选中要欠费回款的收费单。")},
    {&RivaZedIre::ZhangWu_WeiXuanZhong_ChongDa, QT_TRANSLATE_NOOP("RivaZedIre", "没有选中收费单:请先在列表中选中要重打的收费单。")},
    {&RivaZedIre::ZhangWu_WeiXuanZhong_TaoDa, QT_TRANSLATE_NOOP("RivaZedIre", "没有选中收费单:请先在列表中选中要重新套打发票的收费单。")},
};

} // namespace

void RivaZedIre::ChuShiHua()
{
    for (const WenBenTiaoMu& tiaoMu : wenBenBiao)
        *tiaoMu.mubiao = QCoreApplication::translate("RivaZedIre", tiaoMu.yuanWen);
}
