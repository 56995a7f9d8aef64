#include "ShiBaiTiShi.h"

#include "Glo_XiaoXi.h"
#include "TFireBirdDataModule.h"
#include "TShuJuCuoWu.h"

#include <QCoreApplication>
#include <QLatin1Char>

void Glo_TiShi_ShangCiShiBai(const QString& what, QWidget* parent)
{
    Glo_TiShi_CuoWu(what + QLatin1Char('\n') + TFireBirdDataModule::ShangCiShiBaiYuanYin(),
                    TFireBirdDataModule::ShangCiShiBaiXiJie(), parent);
}

void Glo_TiShi_ShangCiShiBai(const QString& what, const TShuJuCuoWu& error, QWidget* parent)
{
    dm()->ShiBaiYuanYin(error);
    Glo_TiShi_ShangCiShiBai(what, parent);
}


namespace {

QString sbtsChaXunShiBai()
{
    return QCoreApplication::translate("ChaXunGongYong", "查询失败,数据库没有返回结果。");
}

} // namespace

void Glo_TiShi_ChaXunShiBai(QWidget* parent)
{
    Glo_TiShi_ShangCiShiBai(sbtsChaXunShiBai(), parent);
}

void Glo_TiShi_ChaXunShiBai(const TShuJuCuoWu& error, QWidget* parent)
{
    Glo_TiShi_ShangCiShiBai(sbtsChaXunShiBai(), error, parent);
}

QString Glo_ChaXunShiBaiWenBen()
{
    return QCoreApplication::translate("ChaXunGongYong", "查询失败");
}

bool Glo_JuJueWeiDuQuBaoCun()
{
    dm()->ShiBaiYuanYin(TShuJuCuoWu::GeiCaoZuoYuan(QCoreApplication::translate(
        "ShiBaiTiShi", "没有读取到要修改的内容,本次不能保存;请关闭窗口,连接恢复后重新打开再修改。")));
    return false;
}
