#pragma once

#include <QEvent>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

// A list sized on loading measures the rows on screen (a precision of 0):
// measuring every row of a long history costs more than reading it. A
// double-click on a column's edge still measures the whole list.
constexpr int MenZhenLieKuanHangShu = 0;

inline void menZhenLieKuanLiJi(QTableView* view)
{
    QHeaderView* header = view->horizontalHeader();
    {
        const QSignalBlocker blocker(header);
        const int precision = header->resizeContentsPrecision();
        header->setResizeContentsPrecision(MenZhenLieKuanHangShu);
        view->resizeColumnsToContents();
        header->setResizeContentsPrecision(precision);
    }
    view->doItemsLayout();
}

// Sizes a hidden list (a panel on another tab) when it is next shown.
class MenZhenLieKuanDaiDing : public QObject
{
public:
    explicit MenZhenLieKuanDaiDing(QTableView* view)
        : QObject(view)
    {
        view->installEventFilter(this);
    }
    bool DaiDing = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (DaiDing && event->type() == QEvent::Show) {
            DaiDing = false;
            menZhenLieKuanLiJi(static_cast<QTableView*>(watched));
        }
        return false;
    }
};

// Sizes the columns to their contents and lays the list out at once. Left
// to itself the view answers each resized column from the event loop, after
// the window has been painted, and paints the list a second time. A list
// that is not shown is sized when it is.
inline void MenZhenLieKuanShiPei(QTableView* view)
{
    MenZhenLieKuanDaiDing* daiDing = nullptr;
    for (QObject* child : view->children())
        if ((daiDing = dynamic_cast<MenZhenLieKuanDaiDing*>(child)))
            break;
    if (!view->isVisible()) {
        if (!daiDing)
            daiDing = new MenZhenLieKuanDaiDing(view);
        daiDing->DaiDing = true;
        return;
    }
    if (daiDing)
        daiDing->DaiDing = false;
    menZhenLieKuanLiJi(view);
}
