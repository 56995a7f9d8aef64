#pragma once

#include "GLO_ChuangKou.h"

#include <QPointer>

namespace Ui {
class TZhuChuangKou_SuoLueTuBiao;
}

// One tile of the main window's thumbnail bar: the title, a close mark and a
// snapshot of one working window taken when the tile is built.
class TZhuChuangKou_SuoLueTuBiao : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    TZhuChuangKou_SuoLueTuBiao(GLO_ChuangKou_DuoKaiChuangKou* window, QWidget* parent = nullptr);
    ~TZhuChuangKou_SuoLueTuBiao() override;

    GLO_ChuangKou_DuoKaiChuangKou* ChuangKou() const { return m_ChuangKou.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Ui::TZhuChuangKou_SuoLueTuBiao* ui;
    QPointer<GLO_ChuangKou_DuoKaiChuangKou> m_ChuangKou;
};
