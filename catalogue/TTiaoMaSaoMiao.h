#pragma once

#include "GLO_ChuangKou.h"
#include "TSaoMiaoPinMu.h"

#include <QList>
#include <QModelIndex>
#include <QString>

class TJinCouMoXing;
class TDengLuHuiHua;
class TMemTable;

namespace Ui {
class TTiaoMaSaoMiao;
class TTiaoMaSaoMiao_ChongMaXuanZe;
}

// Builds the item list of an ad-hoc charge from scanned barcodes. Each scan
// adds the barcode's quantity to its item's line, or adds a line at the
// item's special price in force (else its sale price). OK writes the list
// back to the caller's; Cancel leaves it. Writes nothing to the database.
class TTiaoMaSaoMiao : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TTiaoMaSaoMiao(TDengLuHuiHua* dengLuHuiHua, QList<TSaoMiaoPinMu>* lieBiao, QWidget* parent = nullptr);
    ~TTiaoMaSaoMiao() override;

    // True when the code was found and a line added or increased.
    bool ChuLiTiaoMa(const QString& tiaoMa);
    void TianJiaPinMu(const TSaoMiaoPinMu& pinMu);
    void ShuaXin();

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_pushButton_TiChu_clicked();
    void on_pushButton_QueRen_clicked();
    void on_pushButton_QuXiao_clicked();

private:
    void buCunZai(const QString& tiaoMa);
    void qingKongSaoMiao();

    Ui::TTiaoMaSaoMiao* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QList<TSaoMiaoPinMu>* m_LieBiao;
    TMemTable* m_MEM_TB = nullptr;
    QString m_ShiTuChaXun;
    TJinCouMoXing* m_MoXing = nullptr;
};

// Asks which item a barcode carried by several unlocked items stands for;
// on OK the chosen MLSN goes to *xuanZe (left alone otherwise).
class TTiaoMaSaoMiao_ChongMaXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TTiaoMaSaoMiao_ChongMaXuanZe(const QString& tiaoMa, int* xuanZe, QWidget* parent = nullptr);
    ~TTiaoMaSaoMiao_ChongMaXuanZe() override;

public slots:
    void accept() override;

private slots:
    void on_pushButton_QueDing_clicked();
    void on_tableView_LieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_TuiChu_clicked();

private:
    Ui::TTiaoMaSaoMiao_ChongMaXuanZe* ui;
    int* m_XuanZe;
    TJinCouMoXing* m_MoXing = nullptr;
};
