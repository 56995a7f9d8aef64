#pragma once

#include "GLO_ChuangKou.h"

struct TShuJuKuDiZhi;
class TDengLuHuiHua;

namespace Ui {
class TShuJuBeiFenYuHuiFu;
}

// Backs the clinic database up into backup files of the workstation's backup
// folder and restores it from one. Every question comes first; only then are
// the other users cut off and the database shut for the file work, so a
// cancel leaves everybody connected. A restore ends the program.
class TShuJuBeiFenYuHuiFu : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TShuJuBeiFenYuHuiFu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TShuJuBeiFenYuHuiFu() override;

    // Settings key of the backup folder.
    static constexpr quint32 Jian_BeiFenWenJianJia = 100;

    // Refills the list from the folder in the folder box, newest first.
    void ShuaXinBeiFenLieBiao();

    // A backup name stays inside the backup folder: no path separators.
    static bool WenJianMingKeYong(const QString& name);

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_XuanZeWenJianJia_clicked();
    void on_pushButton_KaiShiBeiFen_clicked();
    void on_pushButton_HuanYuanBeiFen_clicked();

private:
    // Cuts every other attachment off; false with the engine's reason.
    bool DuanKaiQiTaLianJie(QString* reason);
    // Connects the data module again as it was connected before.
    bool ChongXinLianJie();
    void JiZhuLianJie();

    Ui::TShuJuBeiFenYuHuiFu* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    // The connection as it was when the file work began.
    QString m_ShuJuKu;
    QString m_ZhuJi;
    int m_DuanKou = 0;
    QString m_YongHu;
    QString m_MiMa;
    QString m_XuanXiang;
};
