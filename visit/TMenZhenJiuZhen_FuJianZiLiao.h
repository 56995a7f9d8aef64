#pragma once

#include "GLO_ChuangKou.h"
#include "TBingRenDangAn.h"

#include <QByteArray>
#include <QPoint>
#include <QString>

class QModelIndex;
class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TMenZhenJiuZhen_FuJianZiLiao;
}

// The attachment panel: the patient's pictures (G_FJ_A1), newest first, with
// a preview of the current one; imports files, takes camera pictures, changes
// summaries, saves a picture to a file, shows it large and deletes it. The
// list never fetches picture bytes; one attachment's bytes are read by number
// when they are needed.
class TMenZhenJiuZhen_FuJianZiLiao : public GLO_ChuangKou_KongJian
{
    Q_OBJECT

public:
    explicit TMenZhenJiuZhen_FuJianZiLiao(QWidget* parent = nullptr);
    ~TMenZhenJiuZhen_FuJianZiLiao() override;

    void SheZhiDengLuHuiHua(TDengLuHuiHua* dengLuHuiHua);
    void JiaZaiBingRenShuJu(const TBingRenDangAn& bingRen);

private slots:
    void on_action_fujiantupian_daorutupian_triggered();
    void on_pushButton_FuJianZiLiao_CaiJi_clicked();
    void on_action_fujiantupian_shexiangtoucaijitupian_triggered();
    void on_pushButton_FuJianZiLiao_GuanLi_clicked();
    void on_action_fujiantupian_xiudingzhaoyaoxinxi_triggered();
    void on_action_fujiantupian_shanchu_triggered();
    void on_action_fujiantupian_lingcunwei_triggered();
    void on_tableView_FuJianZiLiaoLieBiao_customContextMenuRequested(const QPoint& pos);
    void FuJianZiLiaoLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void on_action_fujiantupian_chakandangqiantupian_triggered();

private:
    // A patient is open; otherwise says so and gives false.
    bool JianChaBingRen();
    void ShuaXinLieBiao();
    void QingKongYuLan();
    void GuanLiCaiDan(const QPoint& weiZhi);
    // Stores the bytes as a new attachment and selects it in the list.
    void BaoCunXinFuJian(const QByteArray& bytes, const QString& fileName, const QString& summary);
    static QByteArray DuQuFuJian(int liuShuiSN, bool* cunZai = nullptr);

    Ui::TMenZhenJiuZhen_FuJianZiLiao* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_BingRen;
    QString m_JiChuSQL;
    TJinCouMoXing* m_MoXing = nullptr;
    bool m_YiLianJie = false; // the list's row-change connection is made
};
