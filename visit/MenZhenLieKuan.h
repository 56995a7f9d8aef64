#pragma once

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

// Sizes the columns to their contents and lays the list out at once. Left
// to itself the view answers each resized column from the event loop, after
// the window has been painted, and paints the list a second time.
inline void MenZhenLieKuanShiPei(QTableView* view)
{
    {
        const QSignalBlocker blocker(view->horizontalHeader());
        view->resizeColumnsToContents();
    }
    view->doItemsLayout();
}
