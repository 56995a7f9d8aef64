#pragma once

#include "GLO_ChuangKou.h"
#include "TChuKuMingXi.h"

#include <QHash>
#include <QPair>
#include <QPointer>
#include <QSqlRecord>
#include <QString>

class QFrame;
class QTableView;
class TDanJuBuMing;
class TDengLuHuiHua;
class TJinCouMoXing;
class TMemTable;

namespace Ui {
class TWuPinChuKu;
}

// Goods-out entered by hand (return to the supplier, write-off, transfer
// out): the pharmacist searches the batches in stock, takes each chosen batch
// in with a quantity and, optionally, the trace codes of the packs, and saves
// the document once. The save issues every line from its batch or nothing,
// then records the codes; a saved document only prints. A save whose outcome
// the lost connection left unknown is held: the entry is kept and not saved
// again until it is found out, then the stored document is shown (its
// number, its lines as issued, printable) or the entry may be saved again.
class TWuPinChuKu : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWuPinChuKu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWuPinChuKu() override;

    // The saved document's number; -1 while it is not saved.
    int DangQianDanJuHao() const { return m_DangQianDanJuHao; }
    // The batch list under the search box; null before the first search edit.
    QTableView* PiCiLieBiao() const { return m_PiCiLieBiao; }
    QFrame* PiCiTanChuang() const { return m_PiCiTanChuang; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_pushButton_NaRuDengJi_clicked();
    void on_pushButton_TiChuPinMu_clicked();
    void on_pushButton_CunPan_clicked();
    void on_action_DaYinChuKuDan_triggered();
    void on_action_SheJiDaYinMuBan_triggered();
    void on_pushButton_DaYin_clicked();
    void on_pushButton_CaiJiZhuiSuMa_clicked();
    // Shows the batch list's current row in the entry fields.
    void XianShiDangQianPiCi();
    // The held save was found stored: the stored document is shown.
    void XianShiBuMingChuKuDan(int document);

private:
    void ChuangJianPiCiTanChuang();
    void ShuaXinHeJi();
    bool yiCunPan() const { return m_DangQianDanJuHao > 0; }
    void shuaXinHang();
    void qingKongDaiCaiJi();
    QSqlRecord dangQianPiCi() const;
    // Runs the batch search for the text into the batch list.
    void chaXunPiCi(const QString& text);
    // After a save: the batch list and the batch shown carry what is left.
    void shuaXinPiCi();
    // The batch a line or its codes are taken for; empty (the reason shown)
    // without a search, once saved (the bubble at `savedAt`) or without a row.
    QSqlRecord luRuPiCi(QWidget* savedAt);
    // Posts key to the search box as if typed there, the list losing focus.
    void huanGeiJianSuoKuang(int key);
    // The entry's lines and each batch's codes (item, codes) as the in-memory
    // table holds them; false when it could not be read whole.
    bool duHang(TChuKuMingXiBiao& lines, QHash<int, QPair<int, QString>>& codesOfBatch) const;
    // After the document was stored: its lines as issued, the codes recorded
    // with them, the batches read again; `words` said once the codes are in
    // (none: nothing said but a failure).
    void yiChuKu(const TChuKuMingXiBiao& issued, const QHash<int, QPair<int, QString>>& codesOfBatch,
                 const QString& words);

    Ui::TWuPinChuKu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    int m_DangQianDanJuHao = -1;
    TMemTable* m_HangBiao = nullptr;
    TJinCouMoXing* m_HangMoXing = nullptr;
    QString m_HangChaXun;
    QPointer<QFrame> m_PiCiTanChuang;
    QPointer<QTableView> m_PiCiLieBiao;
    TJinCouMoXing* m_PiCiMoXing = nullptr;
    QString m_PiCiChaXun;
    TDanJuBuMing* m_BuMing = nullptr;
};

// The one open window, kept by the main window's action; cleared when the
// window goes.
extern TWuPinChuKu* Glo_WuPinChuKu_ShiLi;
