#pragma once

#include "GLO_ChuangKou.h"

#include <QString>
#include <QVariantMap>

class TDengLuHuiHua;
class TJinCouMoXing;
struct TRuKuPiCiJiLu;

namespace Ui {
class trukumingxixuanzedlg;
}

// Picks one goods-in batch of an unlocked item (stock-taking gains too, as any
// batch) by name or pinyin code, with stock left or received within 1, 3 or 5 years.
class trukumingxixuanzedlg : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    trukumingxixuanzedlg(TDengLuHuiHua* dengLuHuiHua, TRuKuPiCiJiLu* piCi, QWidget* parent = nullptr);
    ~trukumingxixuanzedlg() override;

    // The statement of one search: the text as typed (bound, never spliced)
    // and the filter of the option checked (0 with stock left, 1, 3 or 5
    // years, -1 none).
    static QString ChaXunYuJu(const QString& text, int fenLei, QVariantMap* values);

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void accept() override;

private slots:
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_tableView_KuCunLieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_QueDing_clicked();
    void on_pushButton_TuiChu_clicked();

private:
    int fenLei() const;
    void chaXun(const QString& text);

    Ui::trukumingxixuanzedlg* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TRuKuPiCiJiLu* m_PiCi;
    TJinCouMoXing* m_MoXing = nullptr;
};
