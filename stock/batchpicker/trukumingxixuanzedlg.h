#pragma once

#include "GLO_ChuangKou.h"
#include "TDuQu.h"

#include <QSqlRecord>
#include <QString>
#include <QVariantList>

#include <map>
#include <memory>

class TDengLuHuiHua;
class TJinCouMoXing;
struct TRuKuPiCiJiLu;

namespace Ui {
class trukumingxixuanzedlg;
}

// Picks one goods-in batch of an unlocked item by name or pinyin code, with
// stock left or received within 1, 3 or 5 years. A stock-taking gain's batch
// is listed as any other: it holds stock that a later count must be able to
// correct.
class trukumingxixuanzedlg : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    trukumingxixuanzedlg(TDengLuHuiHua* dengLuHuiHua, TRuKuPiCiJiLu* piCi, QWidget* parent = nullptr);
    ~trukumingxixuanzedlg() override;

    // The statement of one search: the text as typed (bound, never spliced,
    // its values in order in *values) and the filter of the option checked
    // (0 with stock left, 1, 3 or 5 years, -1 none).
    static QString ChaXunYuJu(const QString& text, int fenLei, QVariantList* values);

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
    // After a search: the first row is selected (a failed one left the list
    // empty, the log keeps why).
    void xianShi();

    Ui::trukumingxixuanzedlg* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    TRuKuPiCiJiLu* m_PiCi;
    TJinCouMoXing* m_MoXing = nullptr;
    // The statements of the searches, each shape prepared once, with its
    // columns as read at its first run.
    struct YuJu
    {
        std::unique_ptr<TDuQu> query;
        QSqlRecord lie;
    };
    std::map<QString, YuJu> m_YuJu;
    quint64 m_LianJieCiShu = 0;
};
