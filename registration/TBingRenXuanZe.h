#pragma once

#include "GLO_ChuangKou.h"

#include <QModelIndex>
#include <QString>
#include <QVariant>

#include <functional>

class TJinCouMoXing;
class TDengLuHuiHua;

namespace Ui {
class TBingRenXuanZe;
}

// Picks one person archive by a part of the identity number, the name, the
// mailing address or the pinyin code. Run through the launcher
// TBingRenXuanZe::XuanZeBingRen: the caller's values carry the title
// (0) and whether sealed archives are listed (1) in, and on confirmation
// AAC001, AAC003, CSRQ, XB and LXDZ_TXDZ (0 to 4) out.
class TBingRenXuanZe : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TBingRenXuanZe(TDengLuHuiHua* dengLuHuiHua, QVariant* jieGuo, QWidget* parent = nullptr);
    ~TBingRenXuanZe() override;

    // A search lists at most this many archives, by name.
    static constexpr int JianSuoZuiDuoHangShu = 256;

    // Installs this picker behind XuanZeBingRen.
    static void AnZhuangXuanZeQi();

    // The patient picker's launcher (TXuanZeQiChaKou): 1 confirmed, 0 otherwise.
    using TXuanZeQi = std::function<int(QWidget*, TDengLuHuiHua*, QVariant*)>;
    static void SheZhiBingRenXuanZeQi(const TXuanZeQi& picker);
    static int XuanZeBingRen(QWidget* parent, TDengLuHuiHua* login, QVariant* holder);

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_tableView_RenYuanLieBiao_doubleClicked(const QModelIndex& index);
    void on_pushButton_TuiChu_clicked();
    void on_lineEdit_JianSuo_textEdited(const QString& text);
    void on_pushButton_QueDing_clicked();

private:
    QString TiaoJian() const;
    // Runs the statement with its bound values into the list; the first row selected.
    // firstRows > 0: those rows at once, the rest as the list asks for them.
    void ZhuangZai(const QString& sql, const QVariantList& values, int firstRows = -1);

    Ui::TBingRenXuanZe* ui;
    TDengLuHuiHua* m_DengLuHuiHua;
    QVariant* m_JieGuo;
    TJinCouMoXing* m_MoXing = nullptr;
    QString m_JiChuSQL;
    bool m_BaoHanFengCun = false;
};
