#include "TYiZhuShuXie_YanFangXinXiXianShi.h"
#include "ui_TYiZhuShuXie_YanFangXinXiXianShi.h"

#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QStringList>

TYiZhuShuXie_YanFangXinXiXianShi::TYiZhuShuXie_YanFangXinXiXianShi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TYiZhuShuXie_YanFangXinXiXianShi)
    , m_dengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
}

TYiZhuShuXie_YanFangXinXiXianShi::~TYiZhuShuXie_YanFangXinXiXianShi()
{
    delete ui;
}

void TYiZhuShuXie_YanFangXinXiXianShi::XianShiYanFang(const int& liuShuiSN)
{
    ui->plainTextEdit_YanFangXinXi->clear();
    TDuQu q(QStringLiteral("SELECT MINGCHENG,YONGFA,BZXX,ZHUYISHIXIANG,SHIYONGZHENDUAN FROM"
                           " G_GERENDINGZHI_A2_B1 WHERE LIUSHUISN = :SQLLIUSHUISN"));
    if (!q.YunXing({{QStringLiteral(":SQLLIUSHUISN"), liuShuiSN}}) || !q.next())
        return;
    const QStringList hang{q.value(0).toString(), q.value(4).toString(), q.value(1).toString(),
                           q.value(3).toString(), q.value(2).toString()};
    ui->plainTextEdit_YanFangXinXi->setPlainText(hang.join(QLatin1Char('\n')));
}

void TYiZhuShuXie_YanFangXinXiXianShi::on_pushButton_Hide_clicked()
{
    hide();
}
