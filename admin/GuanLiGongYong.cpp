#include "GuanLiGongYong.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGraphicsDropShadowEffect>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSqlRecord>
#include <QTableView>

QString GuanLi_ShiBaiWenBen()
{
    // The data module's reason when it has one for the operator.
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    return reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai : reason;
}

bool GuanLi_CunPanJieGuo(QWidget* parent, bool saved, TJinCouMoXing* model, const QString& sql)
{
    if (!saved) {
        // Changed at another desk: the list reads the rows again, so that the
        // row opened anew is the one stored now.
        const bool changed = TFireBirdDataModule::CaoZuoYuanYuanYin() == TFireBirdDataModule::BingFaChongTuWenBen();
        Glo_TiShi_CuoWu(GuanLi_ShiBaiWenBen(), parent);
        if (changed && model)
            TDuQu::DuRuMoXing(model, sql);
        return false;
    }
    if (model)
        TDuQu::DuRuMoXing(model, sql);
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, parent);
    return true;
}

void GuanLi_ShuRuChangDu(QLineEdit* input, const QString& table, const QString& column)
{
    const int length = TFireBirdDataModule::ShiLi()->LieChangDu(table, column);
    if (length > 0)
        input->setMaxLength(length);
}

void GuanLi_TianChongXiaLa(QComboBox* box, const std::function<void()>& fill)
{
    box->setUpdatesEnabled(false);
    box->blockSignals(true);
    box->clear();
    fill();
    box->setCurrentIndex(0);
    box->blockSignals(false);
    box->setUpdatesEnabled(true);
}

void GuanLi_AnNiuYinYing(QWidget* button)
{
    auto* shadow = new QGraphicsDropShadowEffect(button);
    shadow->setOffset(3, 3);
    shadow->setBlurRadius(8);
    button->setGraphicsEffect(shadow);
}

void GuanLi_MianBanDongHua(QWidget* panel, bool open)
{
    // A panel with a layout cannot be held shut by its minimum width, so its
    // maximum width moves: to what its fields need at the current font, or to 0.
    const int width = panel->layout() ? panel->layout()->sizeHint().width() : panel->sizeHint().width();
    Glo_HuaDongMianBan(panel, open, width, panel);
    panel->setEnabled(open);
}

bool GuanLi_ZhuangZaiLieBiao(QTableView* view, TJinCouMoXing*& model, const QString& sql,
                             const QList<TBiaoGeLieShuXing>& columns)
{
    if (model)
        model->clear();
    else
        model = new TJinCouMoXing(view->window());
    // A list that cannot be read stays empty; the log keeps why.
    const bool read = TDuQu::DuRuMoXing(model, sql);
    view->reset();
    view->setModel(model);
    Glo_SheZhiBiaoGeLie(view, columns);
    // A save reloads the list: its columns follow every reload.
    Glo_LieKuanGenSui(view);
    return read;
}

void GuanLi_XuanZeBiaoTi(QWidget* dialog, QLabel* heading, const QVariant& title)
{
    const QString text = title.toString();
    if (text.isEmpty())
        return;
    dialog->setWindowTitle(text);
    Glo_SheZhiBiaoTi(heading, text);
}

bool GuanLi_HuiXieXuanZe(QTableView* view, QVariant* holder, const QStringList& columns)
{
    const QSqlRecord record = Glo_DangQianJiLu(view);
    if (record.isEmpty() || !holder)
        return false;
    for (int i = 0; i < columns.size(); ++i)
        holder[i] = record.value(columns.at(i));
    return true;
}

bool GuanLi_XuanZeTuPian(QWidget* parent, QByteArray* bytes, QPixmap* picture, QString* path, qint64 zuiDaZiJie)
{
    const QString file = Glo_XuanZeWenJian(parent, true, QStringLiteral("*.JPG *.JPEG *.jgp *.jpeg"), QString());
    if (file.isEmpty())
        return false;
    QFile in(file);
    if (zuiDaZiJie > 0 && in.size() > zuiDaZiJie) {
        Glo_TiShi_CuoWu(QCoreApplication::translate("GuanLiGongYong", "图片文件太大(%1 MB),不能超过 %2 MB")
                            .arg(in.size() / 1048576.0, 0, 'f', 1)
                            .arg(zuiDaZiJie / 1048576),
                        parent);
        return false;
    }
    QByteArray content;
    if (in.open(QIODevice::ReadOnly))
        content = in.readAll();
    QPixmap decoded;
    if (content.isEmpty() || !decoded.loadFromData(content)) {
        Glo_TiShi_CuoWu(RivaZedIre::T049_BuZhiChiDeTuPian, parent);
        return false;
    }
    if (bytes)
        *bytes = content;
    if (picture)
        *picture = decoded;
    if (path)
        *path = file;
    return true;
}
