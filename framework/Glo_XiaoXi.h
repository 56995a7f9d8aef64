#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPropertyAnimation;
class QScrollArea;
class QTextEdit;
class QWidget;
class TDengLuHuiHua;

// Message boxes titled with the standard title; a null parent means the
// active window.
bool Glo_TiShi_XunWen(const QString& text, QWidget* parent = nullptr); // true only on Yes
void Glo_TiShi_XinXi(const QString& text, QWidget* parent = nullptr);
void Glo_TiShi_CuoWu(const QString& text, QWidget* parent = nullptr);
// An error whose full technical text (for example the database's own message)
// is kept in the box's details, never cut.
void Glo_TiShi_CuoWu(const QString& text, const QString& detail, QWidget* parent);
// A workstation setting that was not stored: what was not kept, then why
// (the settings store's last failed write), in the error box.
void Glo_TiShi_SheZhiWeiBaoCun(const QString& what, QWidget* parent = nullptr);
// Unsaved edits: returns QMessageBox::Save, Discard or Cancel (also when the
// box is closed without an answer).
int Glo_TiShi_BaoCunXunWen(const QString& text, QWidget* parent = nullptr);
// Glo_YouQuanXian, and on refusal the no-right message in the error box.
bool Glo_JianChaQuanXian(const TDengLuHuiHua* login, int code, QWidget* parent = nullptr);

// Sides of the hint bubble.
enum TQiPaoFangXiang { QiPao_ShangFang = 1, QiPao_ZuoCe = 2, QiPao_YouCe = 4, QiPao_XiaFang = 8 };

// A yellow hint beside an input field. It takes neither the focus nor the
// keyboard, and closes on the next click (which still reaches what it was
// meant for), on Esc, or when the field or its window goes.
// Returns the shown hint (deleted when it closes), null when nothing shows.
QWidget* Glo_QiPaoTiShi(QWidget* widget, const QString& text, const int& side, const bool& plainText = true);

// A LIKE pattern, to bind, that finds the text anywhere as typed: \, % and _
// are taken literally. Use with ESCAPE '\'.
QString Glo_BaoHanMoShi(const QString& text);

// A bound text as "CAST(name AS VARCHAR(n))", n sized to the longest of the
// values bound to it: a parameter of thousands of characters costs the engine
// milliseconds per prepare and execute, and a shorter one than the text fails.
// A text longer than any text column is cast to a text BLOB, so that it is
// still searched as typed (and finds what it can) instead of failing.
QString Glo_WenBenCanShu(const QString& name, const QStringList& values);
// That type alone ("VARCHAR(n)" or the text BLOB), for a declared parameter.
QString Glo_WenBenLeiXing(const QStringList& values);
// The bound LIKE pattern as Glo_WenBenCanShu, with ESCAPE '\'.
QString Glo_MoShiCanShu(const QString& name, const QString& pattern);

// Centres the window over the target (the primary screen when null).
void Glo_JuZhongXianShi(QWidget* window, QWidget* target = nullptr);

// Big blue centred window title.
void Glo_SheZhiBiaoTi(QLabel* label, const QString& title);

// A working window of its own: separate, deleted when closed, centred over
// its parent, its title shown in the heading when it has one, its drop-down
// lists never narrower than their items.
void Glo_GongZuoChuangKou(QWidget* window, QLabel* heading = nullptr);

// Animates one property; an invalid start value starts from the current value.
// The animation, deleted when it stops; none where the target has no such property.
QPropertyAnimation* Glo_ShuXingDongHua(QObject* target, const QByteArray& property, const QVariant& start,
                                       const QVariant& end, const int& durationMs, QObject* parent = nullptr);

// Slides a side panel open to `width` (its maximum width) or shut (0). A panel
// slid shut is hidden, so that its fields no longer hold its window at their
// height; one that starts shut (maximum width 0) is hidden at once.
void Glo_HuaDongMianBan(QWidget* panel, bool open, int width, QObject* parent = nullptr);

// One item of a menu built at run time.
struct TCaiDanXiang
{
    QString WenBen;
    QVariant ShuJu;          // stored as the action's data
    bool FenGeFu = false;    // a separator; the rest is ignored
    bool KeYong = true;
};

// Appends the items; enabled ones are connected (queued) to the receiver's
// slot, e.g. "Cao_XuanZePiFuXiangMu(bool)".
void Glo_GouZaoCaiDan(QMenu* menu, const QList<TCaiDanXiang>& items, QObject* receiver,
                      const QByteArray& slotSignature);

// Widens the pop-up list of a combo box by a percentage of the box's width,
// and to its widest item.
void Glo_KuoKuanXiaLaLieBiao(QComboBox* box, const ushort& percent);

// The pop-up lists of the combo boxes under root are never narrower than
// their widest item, so no item shows cut.
void Glo_XiaLaLieBiaoShiPei(QWidget* root);

// Keeps a box that shows an amount, a quantity or a price wide enough for its
// widest figure (by default 9 999 999.99) at whatever font it gets.
void Glo_ShuZiKuang(QLineEdit* edit, const int& zhengShuWei = 7, const int& xiaoShuWei = 2);
// Keeps a line edit wide enough for a sample of what it shows (a name, a code).
void Glo_WenBenKuang(QLineEdit* edit, const QString& yangBen);

// A widget's place in a grid layout.
struct Glo_GeWei
{
    QWidget* KongJian;
    int Hang;
    int Lie;
    int HangKua = 1;
    int LieKua = 1;
    Qt::Alignment DuiQi = {};
};

// Another arrangement of a grid form: its widgets' places (what it leaves
// out, a spacer, goes below them) and the column that takes the room.
struct Glo_BuJu
{
    QList<Glo_GeWei> GeWei;
    int LaShenLie = 0;
};

// A form in a scroll area scrolls up and down: the area keeps as wide as the
// form needs beside the vertical scroll bar, at whatever font and style, as
// far as its window still fits its screen (a form scrolled sideways shows its
// captions and fields cut at the side). A grid form given narrower
// arrangements (widest first) takes the first one its window has the room
// for where it has none for its own, and its own again once it has.
void Glo_ShangXiaGunDong(QScrollArea* area, const QList<Glo_BuJu>& zhaiBuJu = {});

// Global position under the widget's bottom-left corner, for menus and pop-ups.
QPoint Glo_TanChuWeiZhi(QWidget* widget);

// The rectangle (global) moved as far as it must to lie whole on the screen
// the anchor's window is on, and cut to that screen where it is larger.
QRect Glo_PingMuNeiWeiZhi(const QRect& wanted, const QWidget* anchor);

// Shows a pop-up window under the anchor, `gap` pixels below its bottom-left
// corner, or above it where the screen has no room below; whole on the
// screen the anchor's window is on.
void Glo_XianShiTanChuang(QWidget* popup, QWidget* anchor, int gap = 0);

// A message in the main window's status bar (0 ms: until replaced).
void Glo_ZhuangTaiLanXiaoXi(const QString& text, int milliseconds = 0);

// Puts a small button inside the trailing end of a line edit.
void Glo_FuJiaShuRuKuangAnNiu(QLineEdit* edit, QWidget* widget);

// Inserts text at the cursor without replacing a selection.
void Glo_ChaRuWenBen(QTextEdit* edit, const QString& text, const bool& select);

// Modal file dialog; the chosen path, or empty when cancelled.
QString Glo_XuanZeWenJian(QWidget* parent, const bool& open, const QString& nameFilter,
                          const QString& caption);
