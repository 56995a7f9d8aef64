#pragma once

#include "GLO_ChuangKou.h"

#include <QString>

class T3MLZhiNengJianSuoMianBan;
class TDengLuHuiHua;
class TJinCouMoXing;
class TMemTable;

namespace Ui {
class TYaoPinYangHuDengJi;
}

// Drug maintenance register: inspection lines collected for one document,
// saved once as a maintenance document and then printed ("药品养护登记表").
class TYaoPinYangHuDengJi : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TYaoPinYangHuDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TYaoPinYangHuDengJi() override;

    static constexpr int QuanXian = 10380;

    T3MLZhiNengJianSuoMianBan* JianSuoMianBan() const { return m_MianBan; }
    // The saved document's number, -1 before the save.
    int DanJuHao() const { return m_DanJuHao; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool BaoCunXiuGai() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_pushButton_NaRuDengJi_clicked();
    void on_pushButton_TiChuPeiZhi_clicked();
    void on_pushButton_CunPan_clicked();
    void on_pushButton_DaYin_clicked();

private:
    void XianShiXuanZhongPinMu();
    void SheZhiYangHuLieBiaoLie();
    bool cunPan();

    Ui::TYaoPinYangHuDengJi* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    int m_DanJuHao = -1;
    TMemTable* m_MemTable = nullptr;
    QString m_LieBiaoSQL;
    TJinCouMoXing* m_LieBiaoMoXing = nullptr;
    T3MLZhiNengJianSuoMianBan* m_MianBan = nullptr;
};

extern TYaoPinYangHuDengJi* Glo_YaoPinYangHuDengJi_ShiLi;
