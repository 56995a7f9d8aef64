#pragma once

// Helpers of the picture viewer's and the visit panels' tests: pictures to
// feed them, typed answers for the input dialog, and rights for the login.

#include "shell/ShellTest.h"

#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QInputDialog>
#include <QPixmap>

#include <utility>

namespace paneltest {

// Four quadrants of their own colour: red top-left, green top-right, blue
// bottom-left, yellow bottom-right; any turn or flip shows.
inline QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            image.setPixel(x, y, !bottom ? (right ? qRgb(0, 200, 0) : qRgb(200, 0, 0))
                                         : (right ? qRgb(200, 200, 0) : qRgb(0, 0, 200)));
        }
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The colour near a corner of a shown picture (0 top-left, 1 top-right,
// 2 bottom-left, 3 bottom-right), a few pixels in from the edges.
inline QColor corner(const QImage& image, int which)
{
    const int x = (which % 2) ? image.width() - 4 : 3;
    const int y = (which / 2) ? image.height() - 4 : 3;
    return image.pixelColor(x, y);
}

// Close enough for smooth scaling and greyscale rounding.
inline bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 24;
}

// Answers every text input with the next text; a null text cancels it.
class ShuRuDaAn : public shelltest::JianShi<QInputDialog>
{
public:
    explicit ShuRuDaAn(QStringList answers = {})
        : shelltest::JianShi<QInputDialog>([this](QInputDialog* d) {
            prompts << d->labelText();
            initials << d->textValue();
            const QString next = m_answers.isEmpty() ? QString() : m_answers.takeFirst();
            if (next.isNull()) {
                d->reject();
                return;
            }
            d->setTextValue(next);
            d->accept();
        })
        , m_answers(std::move(answers))
    {
    }

    QStringList prompts;
    QStringList initials;

private:
    QStringList m_answers;
};

// Permission control on, with exactly these rights granted (names as the
// rights catalogue has them, so refusals name them).
inline void grant(TDengLuHuiHua* login, const QList<QPair<int, QString>>& all, const QList<int>& granted)
{
    login->XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    login->QingKongQuanXian();
    for (const auto& right : all)
        login->TianJiaQuanXian(TQuanXianXiang{right.first, right.second, granted.contains(right.first)});
}

} // namespace paneltest
