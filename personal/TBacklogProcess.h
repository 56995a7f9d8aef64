#pragma once

#include "GLO_ChuangKou.h"

#include <QSqlRecord>
#include <QString>

class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TBacklogProcess;
}

// The operator's own to-do list: parked visit logs and orders, newest first.
// Processing closes the to-do as handled and reopens its document in the
// writing window; deletion closes it as deleted and keeps the document.
class TBacklogProcess : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TBacklogProcess(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TBacklogProcess() override;

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaXun_clicked();
    void on_pushButton_ChuLi_clicked();
    void on_pushButton_ShanChu_clicked();

private:
    void SheZhiDaiBanLieBiaoLie();
    void ChuLiXiYiMenZhenRiZhi(const int& daiBanSN, const int& guanLianSN);
    void ChuLiZhongYiMenZhenRiZhi(const int& daiBanSN, const int& guanLianSN);
    void ChuLiMenZhenYiZhu(const int& daiBanSN, const int& guanLianSN);
    void chuLiMenZhenRiZhi(const int& daiBanSN, const int& guanLianSN, const bool& zhongYi);
    // The to-do is pending and its document (joined as B) there; says why not.
    bool daiBanCunZai(const int& daiBanSN, const QString& join);
    // Closes the to-do as handled; says why not.
    bool guanBiDaiBan(const int& daiBanSN);
    // The row's description for the questions.
    QString miaoShu(const QSqlRecord& record) const;

    Ui::TBacklogProcess* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QString m_LieBiaoChaXun;
    TJinCouMoXing* m_MoXing;
};

// The open to-do list, null while none is.
extern TBacklogProcess* Glo_BacklogProcess_ShiLi;
