#pragma once

#include "GLO_ChuangKou.h"
#include "TBiaoGeLie.h"
#include "WanNengChaXunKeMu.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class QMenu;
class TDengLuHuiHua;
class TJinCouMoXing;

namespace Ui {
class TWanNengChaXun;
}

// The universal query: one of nine subjects, narrowed and sorted column by
// column from the result's context menu, with column totals and export.
// Every value the operator gives is bound; column names and sorts come from
// the result. Writes nothing. A new window opens for every request.
class TWanNengChaXun : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TWanNengChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent = nullptr);
    ~TWanNengChaXun() override;

    // Assembles the statement from the subject, the conditions and the sorts
    // and runs it.
    void ZhiXingTiaoJianChaXun();
    // Sets the condition of column k from the values the operator gave and
    // runs the query; false (nothing changed) when the column's kind does not
    // take that builder.
    bool SheZhiTiaoJian(int k, TWanNengBiJiao biJiao, const QVariant& zhi1, const QVariant& zhi2 = QVariant());
    // The context menu as it opens for the current cell.
    QMenu* GouJianYouJianCaiDan();
    // The last statement run and its bound values.
    QString ZuiHouYuJu() const { return m_ZuiHouYuJu; }
    QVariantList ZuiHouZhi() const { return m_ZuiHouZhi; }

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_tableView_JieGuo_customContextMenuRequested(const QPoint& pos);
    void on_action_ExportToExcel_triggered();
    void on_action_OrderByASC_triggered();
    void on_action_OrderByDESC_triggered();
    void on_action_CancelOrderItem_triggered();
    void on_action_ClearAllOrder_triggered();
    void on_action_CancelQueryItem_triggered();
    void on_action_ClearAllQuery_triggered();
    void on_action_DengYu_triggered();
    void on_action_BuDengYu_triggered();
    void on_action_DaYu_triggered();
    void on_action_XiaoYu_triggered();
    void on_action_JieYu_triggered();
    void on_action_BaoHan_triggered();
    void on_action_CaculAvg_triggered();
    void on_action_CaculSum_triggered();
    void on_action_CaculMax_triggered();
    void on_action_CaculMin_triggered();
    void on_action_ClearAllTotal_triggered();
    void on_comboBox_ChaXunKeMu_currentIndexChanged(int index);

private:
    void ZhiXingKeMuChaXun(const QString& title);
    void ChongZhiTiaoJian();
    // The current cell's column; -1 after showing `why` when there is none.
    int DangQianLie(const QString& why);
    void PaiXu(const QString& direction);
    void TiaoJian(TWanNengBiJiao biJiao);
    // Runs the statement (the subject, `where` with its bound values, `orderBy`)
    // into the model, its first rows at once and the rest as the list is
    // scrolled, and counts its rows on the server; false on a database error
    // (kept as the data module's last failure).
    // neiLian: the columns whose conditions keep no row where they are empty.
    bool YunXing(const QString& where, const QVariantList& values, const QString& orderBy, const QStringList& neiLian);
    // "SELECT select" over the subject's rows that the conditions `where`
    // keep; the subject read only as far as the conditions and the column
    // `lie` need it.
    QString keMuYuJu(const QString& select, const QString& where, const QStringList& lie = QStringList()) const;
    // The sort key of column k: its name, or the start of a text section.
    QString paiXuJian(int k) const;
    void XianShiJieGuo();
    enum class HeJi { PingJun, LeiJia, ZuiDa, ZuiXiao };
    void TongJi(HeJi heJi);
    void SheZhiBiaoTi(const QString& title);
    TWanNengLeiXing lieLeiXing(int k) const;

    Ui::TWanNengChaXun* ui;
    TDengLuHuiHua* m_DengLuHuiHua;

public:
    // Window state, per column of the current result.
    QMenu* YouJianCaiDan;
    QString JiChuSQL;
    TJinCouMoXing* MoXing;
    QList<TBiaoGeLieShuXing> LieShuXing;
    QStringList ZiDuanMing;
    QStringList TiaoJianSQL;
    QList<QVariantList> TiaoJianZhi;  // the bound values of each column's condition
    QStringList TiaoJianWenBen;
    QStringList PaiXuXiang;
    // A total of shares of what the slips charged reads each slip and line
    // once, the shares worked out in memory, where the rows are at least one
    // in YiCiHeJiBeiShu of the lines that read (0: never). Else, up to
    // YiBianHeJiHangShu rows, it reads each row's share as shown, in one
    // pass; over more, the rows' plain shares and the correction of the
    // slips that differ apart.
    qint64 YiBianHeJiHangShu = 10000;
    qint64 YiCiHeJiBeiShu = 6;

private:
    int m_KeMu = -1;
    TWanNengChaXunKeMu m_KeMuXiang;
    QString m_ZuiHouYuJu;
    QVariantList m_ZuiHouZhi;
    // The result shown: its conditions with their values, and its row count.
    QString m_XianShiTiaoJian;
    QVariantList m_XianShiZhi;
    QStringList m_XianShiNeiLian;
    // A column's count and the figures asked of it over the result shown,
    // each read with the count when it is first asked (an expression column
    // costs its evaluation per figure read), kept until the result changes.
    struct HeJiJieGuo
    {
        int Lie = -1;
        qint64 HangShu = 0;
        qint64 YinCang = 0;  // rows whose figure the operator may not see, left out
        QVariant LeiJia, ZuiDa, ZuiXiao;
        bool YouLeiJia = false, YouZuiDa = false, YouZuiXiao = false;
    };
    HeJiJieGuo m_HeJi;
    qint64 m_HangShu = 0;
    // The result shown could not be read: how many rows meet the conditions is not known.
    bool m_WeiDuDao = false;
    // The subject's rows without conditions, as counted when it was chosen.
    qint64 m_KeMuHangShu = 0;
    // The subject's heads (slips), counted when a total first needs them; -1: not yet.
    qint64 m_DanJuShu = -1;
    // The text sections (text BLOBs) among the result's columns.
    QList<int> m_WenBenLie;
};
