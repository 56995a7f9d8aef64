#include "GLO_ChuangKou.h"

GLO_ChuangKou_JiLei::GLO_ChuangKou_JiLei(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

GLO_ChuangKou_DuoKaiChuangKou::GLO_ChuangKou_DuoKaiChuangKou(QWidget* parent, Qt::WindowFlags flags)
    : GLO_ChuangKou_JiLei(parent, flags)
{
}

void GLO_ChuangKou_DuoKaiChuangKou::JiHuoXianShi()
{
    if (isMinimized()) {
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        show();
    } else {
        show();
        raise();
    }
}

GLO_ChuangKou_TanChuang::GLO_ChuangKou_TanChuang(QWidget* parent, Qt::WindowFlags flags)
    : GLO_ChuangKou_JiLei(parent, flags)
{
}

GLO_ChuangKou_KongJian::GLO_ChuangKou_KongJian(QWidget* parent, Qt::WindowFlags flags)
    : GLO_ChuangKou_JiLei(parent, flags)
{
}

GLO_ChuangKou_DuiHuaKuang::GLO_ChuangKou_DuiHuaKuang(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
}

void GLO_ChuangKou_DuiHuaKuang::accept()
{
    QDialog::accept();
}

void GLO_ChuangKou_DuiHuaKuang::reject()
{
    QDialog::reject();
}
