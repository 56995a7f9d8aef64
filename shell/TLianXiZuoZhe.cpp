#include "TLianXiZuoZhe.h"
#include "ui_TLianXiZuoZhe.h"

#include "Glo_ChangLiang.h"
#include "Glo_XiaoXi.h"
#include "TKaiYuanRuanJianBanQuan.h"

#include <QEvent>
#include <QPointer>

TLianXiZuoZhe::TLianXiZuoZhe(QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TLianXiZuoZhe)
{
    ui->setupUi(this);
    Glo_SheZhiBiaoTi(ui->label_ZhuBiaoTi, Glo_RuanJianBiaoTi());
    ui->label_KaiYuanXiangMu->installEventFilter(this);
}

TLianXiZuoZhe::~TLianXiZuoZhe()
{
    ui->label_KaiYuanXiangMu->removeEventFilter(this);
    delete ui;
}

bool TLianXiZuoZhe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->label_KaiYuanXiangMu && event->type() == QEvent::MouseButtonPress) {
        QPointer<TKaiYuanRuanJianBanQuan> credits = new TKaiYuanRuanJianBanQuan(this);
        credits->exec();
        delete credits;
        return true;
    }
    return GLO_ChuangKou_DuiHuaKuang::eventFilter(watched, event);
}

void TLianXiZuoZhe::on_pushButton_TuiChu_clicked()
{
    accept();
}
