#pragma once

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

// A strip of controls that keeps its full height and scrolls sideways when
// its window is narrower than the strip, instead of widening the window (the
// catalogue window with both editing panels open).
class TShuiPingGunDongQu : public QScrollArea
{
public:
    explicit TShuiPingGunDongQu(QWidget* parent = nullptr)
        : QScrollArea(parent)
    {
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    }

    // Follows the strip's size as fonts and skins change it.
    void GenZongNeiRong()
    {
        if (widget())
            widget()->installEventFilter(this);
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        const int width = widget() ? widget()->sizeHint().width() : 0;
        return {width + 2 * frameWidth(), gaoDu()};
    }

    QSize minimumSizeHint() const override { return {4 * horizontalScrollBar()->sizeHint().height(), gaoDu()}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == widget()
            && (event->type() == QEvent::LayoutRequest || event->type() == QEvent::FontChange
                || event->type() == QEvent::StyleChange))
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    // The strip's height and room for the scroll bar below it.
    int gaoDu() const
    {
        const int content = widget() ? qMax(widget()->sizeHint().height(), widget()->minimumSizeHint().height()) : 0;
        return content + horizontalScrollBar()->sizeHint().height() + 2 * frameWidth();
    }
};
