#pragma once

#include "GLO_ChuangKou.h"
#include "Glo_XiaoXi.h"
#include "TBingRenDangAn.h"

#include <QList>
#include <QModelIndex>
#include <QString>

class TJinCouMoXing;
class TDengLuHuiHua;
class TMenZhenJiuZhen_JiaTingDangAn;

namespace Ui {
class TMenZhenJiuZhen;
}

// The doctor's working window for one patient: the archive form with the
// photo and the list of the clinic's patients on the left, the panels of the
// patient's visit logs, orders, account, attachments and measurements on the
// right, the queue of registration slips sliding open at the left edge.
// The window writes nothing itself: the archive form saves through the data
// module, each panel loads and writes its own data.
class TMenZhenJiuZhen : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    // A patient number above 0 opens that patient once the event loop runs.
    TMenZhenJiuZhen(TDengLuHuiHua* dengLuHuiHua, const int& bingRenSN, QWidget* parent = nullptr);
    ~TMenZhenJiuZhen() override;

    // The patient in hand; all values invalid until one is opened.
    const TBingRenDangAn& DangQianBingRen() const { return m_DangQianBingRen; }

    // Shows the current patient in the form and hands the record to every
    // panel but the queue panel.
    void XianShiDangQianBingRen();
    // Fills the member-type list for a patient (below 1: none).
    void JiaZaiHuiYuanLeiXing(const int& bingRenSN);
    // Creates the family-archive panel when it does not exist yet.
    void ChuangJianJiaTingDangAnMianBan();
    // The family-archive panel, null until first needed.
    TMenZhenJiuZhen_JiaTingDangAn* JiaTingDangAnMianBan() const { return m_JiaTingDangAn; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    // Saves the patient's archive form; true once it is stored.
    bool BaoCunXiuGai() override;

public slots:
    // The address quick pick's actions call this by its signature.
    void Cao_KuaiXuan_RenYuanDiZhi(bool);

signals:
    void XinHao_DaKaiZhiDingBingAn(int bingrenSN);

private slots:
    // Opens a patient; reached only through the queued openings.
    void Cao_DaKaiZhiDingBingAn(const int& bingRenSN);

    void on_pushButton_GuanBiChuangKou_clicked();
    void on_pushButton_JieGuaHaoDan_clicked();
    void on_pushButton_JiaTingDangAn_clicked();
    void on_tableView_BingRenLieBiao_doubleClicked(const QModelIndex& index);
    void on_lineEdit_JianSuoBingRen_textEdited(const QString& text);

    void on_pushButton_XinBingRenJianDang_clicked();
    void on_pushButton_BingRenCunPan_clicked();
    void on_pushButton_ShenFenZengHaoJiaoYan_clicked();
    void on_pushButton_KuaiXuan_TongXunDiZhi_clicked();
    void on_lineEdit_PD_XingMing_textEdited(const QString& text);
    void on_lineEdit_PD_ChuShengRiQi_textEdited(const QString& text);
    void on_lineEdit_PD_ShenFenZhengHao_textEdited(const QString& text);
    void on_lineEdit_PD_LianXiDianHua_textEdited(const QString& text);
    void on_lineEdit_PD_TongXunDiZhi_textEdited(const QString& text);

    void on_action_TouXiang_DaoRu_triggered();
    void on_action_TouXiang_PaiZhao_triggered();
    void on_action_TouXiang_QingChu_triggered();
    void on_action_TouXiang_ChaKan_triggered();

private:
    void ChuShiHuaBingRenLieBiao();
    // The archive form's narrower arrangements, for a narrow panel: one
    // caption and field a row, then each caption above its field.
    QList<Glo_BuJu> DangAnZhaiBuJu() const;
    // Words of the phrase presets for a field's completer.
    void FuJiaBuQuanQi(QWidget* edit, const QString& sql);
    void FangZhiJiaTingDangAnMianBan(QWidget* anchor);
    // The save hint: the save button shakes (0 stops it).
    void TiShiCunPan(ushort loops = 3);
    // Shows the photo bytes (empty or undecodable: no picture) and keeps them.
    void XianShiZhaoPian(const QByteArray& bytes);
    // A patient is open; otherwise says so.
    bool YouDaKaiBingRen();
    // The birth date the identity number carries goes into its field, as typed.
    bool ChuShengRiQiCongShenFenZheng(const QString& number);

    Ui::TMenZhenJiuZhen* ui;
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    TBingRenDangAn m_DangQianBingRen;
    TMenZhenJiuZhen_JiaTingDangAn* m_JiaTingDangAn = nullptr;
    QString m_LieBiaoSQL;
    TJinCouMoXing* m_LieBiaoMoXing = nullptr;
};
