#include "TQiDongDengDai.h"
#include "ui_TQiDongDengDai.h"

#include "Glo_ChangLiang.h"
#include "QiDong.h"

#include <QCloseEvent>

TQiDongDengDai::TQiDongDengDai(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
    , ui(new Ui::TQiDongDengDai)
{
    ui->setupUi(this);
    setWindowTitle(Glo_RuanJianBiaoTi());
    ui->label_ZhuangTai->setText(tr("%1正在启动,请稍候……").arg(Glo_RuanJianBiaoTi()));
    SheZhiYuanYin({});
}

TQiDongDengDai::~TQiDongDengDai()
{
    delete ui;
}

QString TQiDongDengDai::ZiJinChengMiaoShu(const TZiJinChengZhanYong& zhanYong)
{
    if (zhanYong.MingCheng.isEmpty())
        return tr("进程号 %1").arg(zhanYong.JinCheng);
    return tr("进程号 %1,名称 %2").arg(QString::number(zhanYong.JinCheng), zhanYong.MingCheng);
}

void TQiDongDengDai::SheZhiYuanYin(const TZiJinChengZhanYong& zhanYong)
{
    if (zhanYong.JinCheng == 0)
        ui->label_YuanYin->setText(tr("正在打开诊所数据库。"));
    else
        ui->label_YuanYin->setText(tr("正在等待打开诊所数据库:数据库文件还被本程序启动时派生出的子进程(%1)占用,"
                                      "它执行完毕或结束后就会释放。已等待 %2 秒。")
                                       .arg(ZiJinChengMiaoShu(zhanYong), QString::number(zhanYong.YiDengHaoMiao / 1000)));
    // The words wrap: the window grows to hold them.
    const int needed = heightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void TQiDongDengDai::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
