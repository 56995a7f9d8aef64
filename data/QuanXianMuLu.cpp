#include "TFireBirdDataModule.h"

namespace {

struct QuanXian {
    int code;
    const char* name;
};

// Every right code the program tests, with its name as the program defines
// it; the windows show it translated (Glo_QuanXianMingCheng, which looks the
// names up under this context).
const QuanXian quanXian[] = {
    {10010, QT_TRANSLATE_NOOP("TFireBirdDataModule", "三大目录管护")},
    {10020, QT_TRANSLATE_NOOP("TFireBirdDataModule", "操作员及授权管护")},
    {10030, QT_TRANSLATE_NOOP("TFireBirdDataModule", "科室信息管护")},
    {10040, QT_TRANSLATE_NOOP("TFireBirdDataModule", "打印样式模板管护")},
    {10050, QT_TRANSLATE_NOOP("TFireBirdDataModule", "数据备份与还原")},
    {10060, QT_TRANSLATE_NOOP("TFireBirdDataModule", "业务规则及参数配置")},
    {10061, QT_TRANSLATE_NOOP("TFireBirdDataModule", "库存数据清空")},
    {10080, QT_TRANSLATE_NOOP("TFireBirdDataModule", "导出Excel电子表")},
    {10081, QT_TRANSLATE_NOOP("TFireBirdDataModule", "后台执行数据库SQL命令查询并导出")},
    {10082, QT_TRANSLATE_NOOP("TFireBirdDataModule", "万能查询")},
    {10310, QT_TRANSLATE_NOOP("TFireBirdDataModule", "入库登记")},
    {10311, QT_TRANSLATE_NOOP("TFireBirdDataModule", "撤销进货入库单")},
    {10312, QT_TRANSLATE_NOOP("TFireBirdDataModule", "进货入库单纠错")},
    {10313, QT_TRANSLATE_NOOP("TFireBirdDataModule", "进货入库明细查询与纠错维护")},
    {10314, QT_TRANSLATE_NOOP("TFireBirdDataModule", "进货入库汇总统计")},
    {10315, QT_TRANSLATE_NOOP("TFireBirdDataModule", "进货入库明细数据纠错结果查询")},
    {10316, QT_TRANSLATE_NOOP("TFireBirdDataModule", "药品追溯码和药械耗材UDI码痕迹查询")},
    {10330, QT_TRANSLATE_NOOP("TFireBirdDataModule", "出库登记")},
    {10331, QT_TRANSLATE_NOOP("TFireBirdDataModule", "撤销出库单")},
    {10332, QT_TRANSLATE_NOOP("TFireBirdDataModule", "出库明细查询")},
    {10333, QT_TRANSLATE_NOOP("TFireBirdDataModule", "出库汇总统计")},
    {10334, QT_TRANSLATE_NOOP("TFireBirdDataModule", "已撤销出库单据查询")},
    {10335, QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单扫追溯码发药出库")},
    {10350, QT_TRANSLATE_NOOP("TFireBirdDataModule", "供货商管护")},
    {10361, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医保目录赋码管护")},
    {10362, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医保定点机构医师护士赋码管护")},
    {10363, QT_TRANSLATE_NOOP("TFireBirdDataModule", "疾病ICD编码和手术操作编码管护")},
    {10370, QT_TRANSLATE_NOOP("TFireBirdDataModule", "当前库存量查询")},
    {10371, QT_TRANSLATE_NOOP("TFireBirdDataModule", "药材入库出库及存量综合查询")},
    {10372, QT_TRANSLATE_NOOP("TFireBirdDataModule", "当前库存量查询时显示进价")},
    {10373, QT_TRANSLATE_NOOP("TFireBirdDataModule", "单个药材入库出库明细查询")},
    {10380, QT_TRANSLATE_NOOP("TFireBirdDataModule", "药品养护登记")},
    {10390, QT_TRANSLATE_NOOP("TFireBirdDataModule", "药品养护查询")},
    {10400, QT_TRANSLATE_NOOP("TFireBirdDataModule", "库存盘点登记")},
    {10410, QT_TRANSLATE_NOOP("TFireBirdDataModule", "库存盘点查询")},
    {10420, QT_TRANSLATE_NOOP("TFireBirdDataModule", "库存盘点数据管护")},
    {10430, QT_TRANSLATE_NOOP("TFireBirdDataModule", "库存品目有效期到期提醒")},
    {10440, QT_TRANSLATE_NOOP("TFireBirdDataModule", "库存低量提醒")},
    {10450, QT_TRANSLATE_NOOP("TFireBirdDataModule", "品目进货计划")},
    {10609, QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单纠错")},
    {10610, QT_TRANSLATE_NOOP("TFireBirdDataModule", "划价收费")},
    {10611, QT_TRANSLATE_NOOP("TFireBirdDataModule", "撤销收费单")},
    {10612, QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单查询与纠错维护")},
    {10613, QT_TRANSLATE_NOOP("TFireBirdDataModule", "前台收费时调整价格")},
    {10614, QT_TRANSLATE_NOOP("TFireBirdDataModule", "前台收费时选择会员价")},
    {10615, QT_TRANSLATE_NOOP("TFireBirdDataModule", "已撤销收费单查询")},
    {10616, QT_TRANSLATE_NOOP("TFireBirdDataModule", "收费单纠错结果查询")},
    {10617, QT_TRANSLATE_NOOP("TFireBirdDataModule", "划价收费时显示进价")},
    {10630, QT_TRANSLATE_NOOP("TFireBirdDataModule", "品目售价调整管护")},
    {10631, QT_TRANSLATE_NOOP("TFireBirdDataModule", "售价调整查询")},
    {10632, QT_TRANSLATE_NOOP("TFireBirdDataModule", "特价品目管护")},
    {10640, QT_TRANSLATE_NOOP("TFireBirdDataModule", "个人预付费管护")},
    {10641, QT_TRANSLATE_NOOP("TFireBirdDataModule", "个人预付费退费")},
    {10642, QT_TRANSLATE_NOOP("TFireBirdDataModule", "个人预付费透支扣款")},
    {10650, QT_TRANSLATE_NOOP("TFireBirdDataModule", "个人欠费回款")},
    {10660, QT_TRANSLATE_NOOP("TFireBirdDataModule", "个人欠费核销")},
    {10670, QT_TRANSLATE_NOOP("TFireBirdDataModule", "会员信息管护")},
    {10680, QT_TRANSLATE_NOOP("TFireBirdDataModule", "财务收支流水登账管护")},
    {10690, QT_TRANSLATE_NOOP("TFireBirdDataModule", "收入支出汇总一览")},
    {10810, QT_TRANSLATE_NOOP("TFireBirdDataModule", "挂号登记")},
    {10820, QT_TRANSLATE_NOOP("TFireBirdDataModule", "挂号单管护")},
    {10830, QT_TRANSLATE_NOOP("TFireBirdDataModule", "接诊挂号单")},
    {10831, QT_TRANSLATE_NOOP("TFireBirdDataModule", "挂号单接诊查询统计")},
    {10840, QT_TRANSLATE_NOOP("TFireBirdDataModule", "门诊随访预约登记")},
    {10850, QT_TRANSLATE_NOOP("TFireBirdDataModule", "门诊随访执行处理")},
    {10870, QT_TRANSLATE_NOOP("TFireBirdDataModule", "门诊登记日志书写")},
    {10871, QT_TRANSLATE_NOOP("TFireBirdDataModule", "门诊登记日志审签")},
    {10872, QT_TRANSLATE_NOOP("TFireBirdDataModule", "门诊登记日志撤销审签")},
    {10880, QT_TRANSLATE_NOOP("TFireBirdDataModule", "门诊登记日志-删除本人书写")},
    {10890, QT_TRANSLATE_NOOP("TFireBirdDataModule", "门诊登记日志-删除他人书写")},
    {10891, QT_TRANSLATE_NOOP("TFireBirdDataModule", "门诊登记日志查询")},
    {10892, QT_TRANSLATE_NOOP("TFireBirdDataModule", "已删除门诊登记日志查询")},
    {10900, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱书写")},
    {10901, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱书写时显示进价")},
    {10910, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱书写时调整价格")},
    {10911, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱书写时选择会员价")},
    {10920, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱-删除本人书写")},
    {10930, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱-删除他人书写")},
    {10931, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱-输液单打印")},
    {10932, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱-单据查询统计")},
    {10933, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱-治疗单打印")},
    {10934, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱-已撤销医嘱单查询")},
    {10935, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医嘱-检查检验单打印")},
    {10940, QT_TRANSLATE_NOOP("TFireBirdDataModule", "附件资料采集")},
    {10950, QT_TRANSLATE_NOOP("TFireBirdDataModule", "附件资料-删除本人采集")},
    {10960, QT_TRANSLATE_NOOP("TFireBirdDataModule", "附件资料-删除他人采集")},
    {10970, QT_TRANSLATE_NOOP("TFireBirdDataModule", "健康检测数据-录入")},
    {10980, QT_TRANSLATE_NOOP("TFireBirdDataModule", "健康检测数据-删除本人录入")},
    {10990, QT_TRANSLATE_NOOP("TFireBirdDataModule", "健康检测数据-删除他人录入")},
    {11000, QT_TRANSLATE_NOOP("TFireBirdDataModule", "封存病人档案")},
    {11010, QT_TRANSLATE_NOOP("TFireBirdDataModule", "病人基础信息查询")},
    {11020, QT_TRANSLATE_NOOP("TFireBirdDataModule", "家庭档案查询")},
    {12010, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医疗用品毁损登记")},
    {12020, QT_TRANSLATE_NOOP("TFireBirdDataModule", "消毒灭菌登记")},
    {12030, QT_TRANSLATE_NOOP("TFireBirdDataModule", "医学证明文书管理")},
    {12060, QT_TRANSLATE_NOOP("TFireBirdDataModule", "场地温湿度监测登记")},
    {13010, QT_TRANSLATE_NOOP("TFireBirdDataModule", "人工智能服务接口设置")},
    {13020, QT_TRANSLATE_NOOP("TFireBirdDataModule", "调用人工智能(AI)助手会话")},
};

} // namespace

QList<QPair<int, QString>> TFireBirdDataModule::QuanXianMuLu()
{
    QList<QPair<int, QString>> list;
    list.reserve(int(std::size(quanXian)));
    for (const QuanXian& q : quanXian)
        list.append({q.code, QString::fromUtf8(q.name)});
    return list;
}
