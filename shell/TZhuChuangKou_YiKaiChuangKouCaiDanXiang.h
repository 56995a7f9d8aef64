#pragma once

#include "GLO_ChuangKou.h"

#include <QPointer>

class QLabel;
class QPushButton;

// One numbered entry of the opened-window menu: a close button and the
// window's title, which brings the window to the front.
class TZhuChuangKou_YiKaiChuangKouCaiDanXiang : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    TZhuChuangKou_YiKaiChuangKouCaiDanXiang(const QPointer<GLO_ChuangKou_DuoKaiChuangKou>& window, const int& number,
                                           QWidget* parent = nullptr);
    ~TZhuChuangKou_YiKaiChuangKouCaiDanXiang() override;

    GLO_ChuangKou_DuoKaiChuangKou* ChuangKou() const { return m_ChuangKou.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButton_CloseWnd_clicked();

private:
    QPushButton* pushButton_CloseWnd;
    QLabel* label_WndCaption;
    QPointer<GLO_ChuangKou_DuoKaiChuangKou> m_ChuangKou;
};
