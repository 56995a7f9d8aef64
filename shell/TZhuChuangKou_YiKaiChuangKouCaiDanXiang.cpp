#include "TZhuChuangKou_YiKaiChuangKouCaiDanXiang.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

TZhuChuangKou_YiKaiChuangKouCaiDanXiang::TZhuChuangKou_YiKaiChuangKouCaiDanXiang(
    const QPointer<GLO_ChuangKou_DuoKaiChuangKou>& window, const int& number, QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , m_ChuangKou(window)
{
    setObjectName(QStringLiteral("TZhuChuangKou_YiKaiChuangKouCaiDanXiang"));
    resize(300, 38);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(4);
    layout->setContentsMargins(4, 0, 4, 0);

    pushButton_CloseWnd = new QPushButton(QStringLiteral("X"), this);
    pushButton_CloseWnd->setObjectName(QStringLiteral("pushButton_CloseWnd"));
    pushButton_CloseWnd->setFixedSize(32, 32);
    pushButton_CloseWnd->setFlat(true);
    pushButton_CloseWnd->setToolTip(tr("关闭该子窗口"));
    layout->addWidget(pushButton_CloseWnd);

    label_WndCaption = new QLabel(this);
    label_WndCaption->setObjectName(QStringLiteral("label_WndCaption"));
    label_WndCaption->setFixedHeight(32);
    label_WndCaption->setAutoFillBackground(true);
    label_WndCaption->setToolTip(tr("切换到该子窗口"));
    label_WndCaption->setText(QStringLiteral(" %1 : %2")
                                  .arg(number)
                                  .arg(m_ChuangKou ? m_ChuangKou->windowTitle() : QString()));
    layout->addWidget(label_WndCaption);

    QMetaObject::connectSlotsByName(this);
    label_WndCaption->installEventFilter(this);
}

TZhuChuangKou_YiKaiChuangKouCaiDanXiang::~TZhuChuangKou_YiKaiChuangKouCaiDanXiang()
{
    label_WndCaption->removeEventFilter(this);
}

bool TZhuChuangKou_YiKaiChuangKouCaiDanXiang::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == label_WndCaption && event->type() == QEvent::MouseButtonPress && m_ChuangKou) {
        m_ChuangKou->JiHuoXianShi();
        return true;
    }
    return GLO_ChuangKou_KongJian::eventFilter(watched, event);
}

void TZhuChuangKou_YiKaiChuangKouCaiDanXiang::on_pushButton_CloseWnd_clicked()
{
    if (!m_ChuangKou)
        return;
    m_ChuangKou->close();
    deleteLater();
}
