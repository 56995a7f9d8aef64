#pragma once

#include "GLO_ChuangKou.h"

class QCloseEvent;
class TJinCouMoXing;
class QTreeWidgetItem;

namespace Ui {
class THouTaiShuJuGuanHu;
}

// Settings key of this workstation's console access code, a salted hash
// (Glo_HunXiaoBianMa). Absent or empty: no code is set and the console stays shut.
constexpr quint32 Glo_SheZhi_HouTaiFangWenMa = 208;

// Support staff's console on the program's own database connection: runs
// any statement, keeps a history, holds a transaction open on request, shows
// the database structure and switches indexes. A transaction begun here
// never outlives the console: closing it rolls the transaction back.
class THouTaiShuJuGuanHu : public GLO_ChuangKou_JiLei
{
    Q_OBJECT

public:
    explicit THouTaiShuJuGuanHu(QWidget* parent = nullptr);
    ~THouTaiShuJuGuanHu() override;

    // Rebuilds the structure tree from the system catalogue.
    void ShuaXinShuJuKuShu();
    // A transaction begun with BEGIN TRANS is open.
    bool ShiWuKaiQi() const { return m_ShiWuKaiQi; }

    // The access code of this workstation: stored only as a salted hash; an
    // empty code removes it. False when the settings store did not take it.
    static bool SheZhiFangWenMa(const QString& code);
    static bool YouFangWenMa();
    // Checks a typed code. Refused without a set code and after three wrong
    // codes within a minute; why gives the reason in the interface language.
    static bool HeDuiFangWenMa(const QString& code, QString* why = nullptr);
    static constexpr int FangWenMaZuiShaoChangDu = 6;
    // Forgets the wrong codes counted so far (for tests).
    static void WangJiCuoWuFangWenMa();

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_pushButton_Exit_clicked();
    void on_pushButton_SQL_Clear_clicked();
    void on_pushButton_SQL_Paste_clicked();
    void on_pushButton_RUN_clicked();
    void on_pushButton_HistorySQL_Copy_clicked();
    void on_pushButton_BEGINTRANS_clicked();
    void on_pushButton_COMMIT_clicked();
    void on_pushButton_ROLLBACK_clicked();
    void on_pushButton_RefreshDBTree_clicked();
    void on_treeWidget_DB_itemExpanded(QTreeWidgetItem* item);
    void on_treeWidget_DB_itemCollapsed(QTreeWidgetItem* item);
    void on_treeWidget_DB_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_pushButton_ActiveIdx_clicked();
    void on_pushButton_InactiveIdx_clicked();
    void on_pushButton_GenUUID_clicked();
    void on_pushButton_GetDBServerDateTime_clicked();
    void on_pushButton_PinYinCode_clicked();

private:
    void qieHuanSuoYin(bool active);
    void huiGunShiWu();

    Ui::THouTaiShuJuGuanHu* ui;
    TJinCouMoXing* m_MoXing;
    bool m_ShiWuKaiQi = false;
};
