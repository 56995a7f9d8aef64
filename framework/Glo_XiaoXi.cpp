#include "Glo_XiaoXi.h"

#include "GLO_ChuangKou.h"
#include "Glo_ZhuChuangKou.h"
#include "RivaZedIre.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScreen>
#include <QStatusBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace {

int xianShiXiaoXi(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                  QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(icon, RivaZedIre::T010_TiShi, text, buttons, parent);
    return box.exec();
}

} // namespace

bool Glo_TiShi_XunWen(const QString& text, QWidget* parent)
{
    return xianShiXiaoXi(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, parent)
        == QMessageBox::Yes;
}

void Glo_TiShi_XinXi(const QString& text, QWidget* parent)
{
    xianShiXiaoXi(QMessageBox::Information, text, QMessageBox::Ok, parent);
}

void Glo_TiShi_CuoWu(const QString& text, QWidget* parent)
{
    xianShiXiaoXi(QMessageBox::Critical, text, QMessageBox::Ok, parent);
}

void Glo_TiShi_CuoWu(const QString& text, const QString& detail, QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, RivaZedIre::T010_TiShi, text, QMessageBox::Ok, parent);
    if (!detail.isEmpty())
        box.setDetailedText(detail);
    box.exec();
}

int Glo_TiShi_BaoCunXunWen(const QString& text, QWidget* parent)
{
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Question, RivaZedIre::T010_TiShi, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Glo_XiaoXi", "保存"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Glo_XiaoXi", "不保存"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Glo_XiaoXi", "取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    return answer == QMessageBox::Save || answer == QMessageBox::Discard ? answer : int(QMessageBox::Cancel);
}

QWidget* Glo_QiPaoTiShi(QWidget* widget, const QString& text, const int& side, const bool& plainText)
{
    if (!widget || !widget->parentWidget())
        return nullptr;

    auto* bubble = new GLO_ChuangKou_TanChuang(nullptr);
    bubble->setAttribute(Qt::WA_DeleteOnClose);
    bubble->setWindowFlags(Qt::Popup | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    bubble->setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0.525, y1:0.548, x2:1, y2:0, "
        "stop:0 rgba(0, 0, 0, 100), stop:1 rgba(99, 255, 2, 255));"));

    auto* label = new QLabel(bubble);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    label->setFrameStyle(QFrame::Panel | QFrame::Raised);
    label->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 127, 240);\n font: 700 12pt \"Arial\";"));
    label->setTextFormat(plainText ? Qt::PlainText : Qt::RichText);
    label->setText(text);

    auto* layout = new QVBoxLayout(bubble);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(label);

    const int w = 200;
    const int h = 150;
    const QRect g = widget->geometry();
    QWidget* parent = widget->parentWidget();
    QPoint topLeft;
    switch (side) {
    case QiPao_ShangFang:
        topLeft = parent->mapToGlobal(QPoint(g.left(), g.top() - h));
        break;
    case QiPao_ZuoCe:
        topLeft = parent->mapToGlobal(QPoint(g.left() - w, g.top()));
        break;
    case QiPao_YouCe:
        topLeft = parent->mapToGlobal(g.topRight());
        break;
    case QiPao_XiaFang:
        topLeft = parent->mapToGlobal(g.bottomLeft());
        break;
    default:
        topLeft = QPoint(0, 0);
        break;
    }
    bubble->setGeometry(QRect(topLeft, QSize(w, h)));
    bubble->show();
    return bubble;
}

QString Glo_BaoHanMoShi(const QString& text)
{
    QString pattern;
    pattern.reserve(text.size() + 8);
    pattern += QLatin1Char('%');
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            pattern += QLatin1Char('\\');
        pattern += c;
    }
    pattern += QLatin1Char('%');
    return pattern;
}

void Glo_JuZhongXianShi(QWidget* window, QWidget* target)
{
    if (!window)
        return;
    QRect area;
    if (target) {
        area = target->geometry();
    } else {
        QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        area = screen->geometry();
    }
    if (window->width() >= area.width())
        return;

    QPoint p((area.width() - window->width()) / 2, (area.height() - window->height()) / 2);
    if (target)
        p = target->mapToGlobal(p);
    window->move(p);
}

void Glo_SheZhiBiaoTi(QLabel* label, const QString& title)
{
    if (label)
        label->setText(RivaZedIre::T001_HtmlHeadBodyP.arg(title));
}

void Glo_GongZuoChuangKou(QWidget* window, QLabel* heading)
{
    window->setWindowFlag(Qt::Window, true);
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    Glo_JuZhongXianShi(window, window->parentWidget());
    if (heading)
        Glo_SheZhiBiaoTi(heading, window->windowTitle());
}

void Glo_ShuXingDongHua(QObject* target, const QByteArray& property, const QVariant& start,
                        const QVariant& end, const int& durationMs, QObject* parent)
{
    if (!target)
        return;
    const QVariant current = target->property(property.constData());
    if (!current.isValid())
        return;

    auto* animation = new QPropertyAnimation(target, property, parent);
    animation->setStartValue(start.isValid() ? start : current);
    animation->setEndValue(end);
    animation->setDuration(durationMs);
    animation->setEasingCurve(QEasingCurve::OutInQuad);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void Glo_GouZaoCaiDan(QMenu* menu, const QList<TCaiDanXiang>& items, QObject* receiver,
                      const QByteArray& slotSignature)
{
    if (!menu || !receiver || items.isEmpty())
        return;

    const QByteArray normalized = QMetaObject::normalizedSignature(slotSignature.constData());
    const int index = receiver->metaObject()->indexOfMethod(normalized.constData());
    const QMetaMethod slot = index >= 0 ? receiver->metaObject()->method(index) : QMetaMethod();
    const QMetaMethod triggered = QMetaMethod::fromSignal(&QAction::triggered);

    for (const TCaiDanXiang& item : items) {
        if (item.FenGeFu) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.WenBen);
        action->setEnabled(item.KeYong);
        action->setData(item.ShuJu);
        if (item.KeYong && slot.isValid())
            QObject::connect(action, triggered, receiver, slot, Qt::QueuedConnection);
    }
}

void Glo_KuoKuanXiaLaLieBiao(QComboBox* box, const ushort& percent)
{
    if (!box || !box->view() || percent == 0 || percent > 1000)
        return;
    const int width = box->width();
    box->view()->setFixedWidth(width + width * percent / 100);
}

QPoint Glo_TanChuWeiZhi(QWidget* widget)
{
    if (!widget || !widget->parent())
        return QCursor::pos();
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return QCursor::pos();
    return parent->mapToGlobal(widget->geometry().bottomLeft());
}

void Glo_ZhuangTaiLanXiaoXi(const QString& text, int milliseconds)
{
    if (Glo_ZhuChuangKou)
        Glo_ZhuChuangKou->statusBar()->showMessage(text, milliseconds);
}

void Glo_FuJiaShuRuKuangAnNiu(QLineEdit* edit, QWidget* widget)
{
    if (!edit || !widget)
        return;
    widget->setStyleSheet(QStringLiteral("font: 10pt \"Tahoma\";"));
    auto* action = new QWidgetAction(edit);
    action->setDefaultWidget(widget);
    edit->addAction(action, QLineEdit::TrailingPosition);
}

void Glo_ChaRuWenBen(QTextEdit* edit, const QString& text, const bool& select)
{
    if (!edit || text.isEmpty())
        return;
    QTextCursor cursor = edit->textCursor();
    if (cursor.hasSelection())
        cursor.clearSelection();
    const int start = cursor.position();
    cursor.insertText(text);
    if (select) {
        const int end = cursor.position();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    }
}

QString Glo_XuanZeWenJian(QWidget* parent, const bool& open, const QString& nameFilter,
                          const QString& caption)
{
    QPointer<QFileDialog> dialog = new QFileDialog(parent, caption);
    if (open) {
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setOption(QFileDialog::ReadOnly, true);
    } else {
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setAcceptMode(QFileDialog::AcceptSave);
    }
    dialog->setFilter(QDir::AllDirs | QDir::Files | QDir::Drives);
    dialog->setNameFilter(nameFilter);

    QString path;
    if (dialog->exec() == QDialog::Accepted && dialog) {
        const QStringList files = dialog->selectedFiles();
        if (!files.isEmpty())
            path = files.first();
    }
    delete dialog;
    return path;
}
