#pragma once

#include <QDialog>
#include <QWidget>

// Bases that make a window's kind visible in its type.

class GLO_ChuangKou_JiLei : public QWidget
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_JiLei(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

// A working window: a separate top-level window owned by the main window.
class GLO_ChuangKou_DuoKaiChuangKou : public GLO_ChuangKou_JiLei
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_DuoKaiChuangKou(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Brings the window to the front, restoring it when minimised.
    virtual void JiHuoXianShi();
};

// A frameless pop-up.
class GLO_ChuangKou_TanChuang : public GLO_ChuangKou_JiLei
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_TanChuang(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

// A panel embedded in another window.
class GLO_ChuangKou_KongJian : public GLO_ChuangKou_JiLei
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_KongJian(QWidget* parent = nullptr, Qt::WindowFlags flags = {});
};

// A modal dialog; concrete dialogs validate and write back in accept().
class GLO_ChuangKou_DuiHuaKuang : public QDialog
{
    Q_OBJECT

public:
    explicit GLO_ChuangKou_DuiHuaKuang(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

public slots:
    void accept() override;
    void reject() override;
};
