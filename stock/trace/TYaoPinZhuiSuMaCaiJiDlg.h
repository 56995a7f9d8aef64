#pragma once

#include "GLO_ChuangKou.h"
#include "TZhuiSuMaPinMu.h"

class QTreeWidgetItem;
class TDengLuHuiHua;

namespace Ui {
class TYaoPinZhuiSuMaCaiJiDlg;
}

// Collects trace (or UDI) codes by scanner for each item of the caller's list.
// The dialog works on its own copy in the item list and writes the codes back
// into the caller's list only when the operator confirms; it never touches
// the database.
class TYaoPinZhuiSuMaCaiJiDlg : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TYaoPinZhuiSuMaCaiJiDlg(TDengLuHuiHua* dengLuHuiHua, const bool& juJueChongFu, QList<TZhuiSuMaPinMu>* xiangMu,
                            const QString& yuXuanJiLuHao, QWidget* parent = nullptr);
    ~TYaoPinZhuiSuMaCaiJiDlg() override;

    // Codes scanned in since the dialog opened (removals do not lower it).
    int XinCaiJiShu() const { return m_XinCaiJiShu; }

public slots:
    void accept() override;
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_treeWidget_XiangMuLieBiao_currentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void on_treeWidget_ZhuiSuMaLieBiao_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_QueDing_clicked();

private:
    // Scans the text of the scan box into the current item.
    void saoMa();
    // Writes the codes back into the current item and shows it afresh.
    void xieHui(QTreeWidgetItem* row, const QStringList& codes);

    Ui::TYaoPinZhuiSuMaCaiJiDlg* ui;
    QList<TZhuiSuMaPinMu>* m_XiangMu;
    bool m_JuJueChongFu;
    int m_XinCaiJiShu = 0;
};
