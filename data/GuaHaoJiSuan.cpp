#include "GuaHaoJiSuan.h"

#include <QCoreApplication>

GuaHaoYingShou GuaHaoYingShouJinE(const int xiangMu, const double lieChu, const GuaHaoFeiXiangMu& xiangMuHang)
{
    GuaHaoYingShou r;
    if (xiangMu <= 0) {
        r.jinE = lieChu;
        return r;
    }
    if (!xiangMuHang.cunZai) {
        r.juJue = QCoreApplication::translate("TFireBirdDataModule", "挂号费项目已不存在,请重新选择挂号类型");
        return r;
    }
    if (xiangMuHang.xiaJia) {
        r.juJue = QCoreApplication::translate("TFireBirdDataModule", "挂号费项目<%1>已下架,请重新选择挂号类型")
                      .arg(xiangMuHang.mingCheng.trimmed());
        return r;
    }
    r.jinE = xiangMuHang.danJia.isNull() ? 0.0 : xiangMuHang.danJia.toDouble();
    return r;
}
