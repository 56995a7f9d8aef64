#include "TXueXiYuanDi_MingXiXinXi.h"
#include "ui_TXueXiYuanDi_MingXiXinXi.h"

#include "Glo_XiaoXi.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QTextEdit>

namespace {

// Rich text when the text looks like HTML, plain text otherwise.
void sheZhi(QTextEdit* edit, const QString& text)
{
    if (Qt::mightBeRichText(text))
        edit->setHtml(text);
    else
        edit->setPlainText(text);
}

} // namespace

TXueXiYuanDi_MingXiXinXi::TXueXiYuanDi_MingXiXinXi(QWidget* parent)
    : GLO_ChuangKou_TanChuang(parent)
    , ui(new Ui::TXueXiYuanDi_MingXiXinXi)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    // Centred on the screen its window is on; larger than that screen it
    // would show cut: it shrinks to fit.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), size());
        place.moveCenter(screen->availableGeometry().center());
        setScreen(screen);
        setGeometry(Glo_PingMuNeiWeiZhi(place, parent));
    }
}

TXueXiYuanDi_MingXiXinXi::~TXueXiYuanDi_MingXiXinXi()
{
    delete ui;
}

void TXueXiYuanDi_MingXiXinXi::XianShiYaoPin(const QString& mingCheng, const QString& yongYaoBuWei,
                                             const QString& paoZhi, const QString& gongXiaoFenLei,
                                             const QString& xingWeiGuiJing, const QString& gongNengZhuZhi,
                                             const QString& yongFaYongLiang)
{
    ui->stackedWidget->setCurrentWidget(ui->widgets_YaoPin);
    // Plain text throughout: markup shows as written.
    ui->plainTextEdit_YaoPin_MingCheng->setPlainText(mingCheng);
    ui->plainTextEdit_YaoPin_YongYaoBuWei->setPlainText(yongYaoBuWei);
    ui->plainTextEdit_YaoPin_PaoZhi->setPlainText(paoZhi);
    ui->plainTextEdit_YaoPin_GongXiaoFenLei->setPlainText(gongXiaoFenLei);
    ui->plainTextEdit_YaoPin_XingWeiGuiJing->setPlainText(xingWeiGuiJing);
    ui->plainTextEdit_YaoPin_GongNengZhuZhi->setPlainText(gongNengZhuZhi);
    ui->plainTextEdit_YaoPin_YongFaYongLiang->setPlainText(yongFaYongLiang);
    show();
}

void TXueXiYuanDi_MingXiXinXi::XianShiZhongYaoFangJi(const QString& fangJiMingCheng, const QString& jiBingMingCheng,
                                                     const QString& bianZheng, const QString& zhengZhuang,
                                                     const QString& zhiFa, const QString& zuCheng,
                                                     const QString& jiaJian, const QString& yongFa,
                                                     const QString& beiZhu)
{
    ui->stackedWidget->setCurrentWidget(ui->widgets_ZhongYiFangJi);
    sheZhi(ui->textEdit_FangJi_FangJiMingCheng, fangJiMingCheng);
    sheZhi(ui->textEdit_FangJi_JiBingMingCheng, jiBingMingCheng);
    sheZhi(ui->textEdit_FangJi_BianZheng, bianZheng);
    sheZhi(ui->textEdit_FangJi_ZhengZhuang, zhengZhuang);
    sheZhi(ui->textEdit_FangJi_ZhiFa, zhiFa);
    sheZhi(ui->textEdit_FangJi_ZuCheng, zuCheng);
    sheZhi(ui->textEdit_FangJi_JiaJian, jiaJian);
    sheZhi(ui->textEdit_FangJi_YongFa, yongFa);
    sheZhi(ui->textEdit_FangJi_BeiZhu, beiZhu);
    show();
}

void TXueXiYuanDi_MingXiXinXi::XianShiZhongChengZhiJi(const QString& zhiJiMingCheng, const QString& jiBingMingCheng,
                                                      const QString& yinYongLaiYuan, const QString& zhiJiNeiRong,
                                                      const QString& gongXiao, const QString& yongFaYongLiang,
                                                      const QString& linChuangYunYong)
{
    ui->stackedWidget->setCurrentWidget(ui->widgets_ZhongChengZhiJi);
    sheZhi(ui->textEdit_ZhongChengZhiJi_ZhiJiMingCheng, zhiJiMingCheng);
    sheZhi(ui->textEdit_ZhongChengZhiJi_JiBingMingCheng, jiBingMingCheng);
    sheZhi(ui->textEdit_ZhongChengZhiJi_YinYongLaiYuan, yinYongLaiYuan);
    sheZhi(ui->textEdit_ZhongChengZhiJi_ZhiJiNeiRong, zhiJiNeiRong);
    sheZhi(ui->textEdit_ZhongChengZhiJi_GongXiao, gongXiao);
    sheZhi(ui->textEdit_ZhongChengZhiJi_YongFaYongLiang, yongFaYongLiang);
    sheZhi(ui->textEdit_ZhongChengZhiJi_LinChuangYunYong, linChuangYunYong);
    show();
}

void TXueXiYuanDi_MingXiXinXi::XianShiZhongYiShuYu(const QString& ciHui, const QString& jieShi)
{
    ui->stackedWidget->setCurrentWidget(ui->widgets_ZhongYiShuYu);
    sheZhi(ui->textEdit_ZhongYiShuYu_CiHui, ciHui);
    sheZhi(ui->textEdit_ZhongYiShuYu_JieShi, jieShi);
    show();
}

void TXueXiYuanDi_MingXiXinXi::on_pushButton_Close_clicked()
{
    close();
}
