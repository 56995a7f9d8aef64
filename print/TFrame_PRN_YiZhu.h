#pragma once

#include "TFrame_PRN.h"

#include <QList>
#include <QString>

class QFontMetrics;
class QSqlQuery;

// One line of the new grouped-drug layout.
struct TZuYaoDaYinHang
{
    QString WenBen;
    int YONGLIANG = 0;
    QString DW;
    QString LINCHUANGYONGLIANG;
};

// The prescription ("处方单"): one saved order with its body text, the
// drug-fee total, the order total and its subtotals.
class TFrame_PRN_YiZhu : public TFrame_PRN
{
    Q_OBJECT

public:
    TFrame_PRN_YiZhu(TDengLuHuiHua* dengLuHuiHua, QObject* parent = nullptr);

    // The extra value is the sections mask: 1 Western drugs, 2 herbal
    // medicine, 4 treatment items.
    bool DaYin(const int& danJuHao, const QVariant& fuJia) override;
    void SheJiMuBan() override;

    // The body text of the order's lines in the masked sections; heJi gets
    // the amount of the printed lines that are not self-supplied.
    static QString ZhunBeiChuFangShuJu(TDengLuHuiHua* dengLuHuiHua, const int& yiZhuSN, const bool& jieWei,
                                       const int& buFen, double& heJi);

    // The column layouts; each walks the whole line query.
    static void PaiBanCaoYao(QSqlQuery* query, TDengLuHuiHua* dengLuHuiHua, QString& wenBen, double& heJi);
    static void PaiBanZuYao(QSqlQuery* query, TDengLuHuiHua* dengLuHuiHua, QString& wenBen, double& heJi);
    static void PaiBanZuYao_XinPaiBan(QSqlQuery* query, TDengLuHuiHua* dengLuHuiHua, QString& wenBen,
                                      double& heJi);

    // Appends spaces until the text measures about kuanDu in the layout font.
    static QString TianChong(const QString& text, int kuanDu);
    // Width of a text in the layout font (Tahoma, 12 points).
    static int KuanDu(const QString& text);

    // Field names of "f_a" and "f_b".
    static const QStringList TouLieMing;
    static const QStringList XiaoJiLieMing;
};
