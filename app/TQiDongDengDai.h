#pragma once

#include <QWidget>

namespace Ui {
class TQiDongDengDai;
}

struct TZiJinChengZhanYong;

// Shown while start-up waits longer than a moment for the clinic database:
// the program is starting, and why it waits. It goes once the wait is over.
class TQiDongDengDai : public QWidget
{
    Q_OBJECT

public:
    explicit TQiDongDengDai(QWidget* parent = nullptr);
    ~TQiDongDengDai() override;

    // What the start waits for: a process forked from this program that holds
    // the database file, or (none) the engine opening it.
    void SheZhiYuanYin(const TZiJinChengZhanYong& zhanYong);

    // "进程号 N,名称 NAME" of such a process, in the interface language.
    static QString ZiJinChengMiaoShu(const TZiJinChengZhanYong& zhanYong);

protected:
    // Nothing to close: the start goes on, or ends on its own.
    void closeEvent(QCloseEvent* event) override;

private:
    Ui::TQiDongDengDai* ui;
};
