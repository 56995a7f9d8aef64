#pragma once

#include <QMetaType>
#include <QString>

// The record each item of a slip window's group tree carries (item data role
// Qt::UserRole + 2 of column 0). A group node takes its values from the first
// line of its group; a line node from its own line.
struct _TTreeItemNodeData_TMP1
{
    bool ShiFouFenZu = false;   // group node
    int ZuShunXuHao = 0;        // print sequence number of a group, -1 on lines
    int YiZhuJiLuSN = 0;
    int MingXiJiLuSN = 0;
    int MuLuSN = 0;
    QString MingCheng;
    QString GuiGe;
    QString DanWei;
    QString FenLei;
    int YongLiang = 0;
    int PinDu = 0;
    int TianShu = 0;
    QString LinChuangYongLiang;
    QString YongFa;
    int FenZuDaDanHao = 0;
    int ZuNeiPaiXuHao = 0;
    bool ShiFouZiBei = false;
    QString CaoYaoPaoZhi;
};

// The same with the line's amount in yuan (whole cents; 0 for self-supplied
// lines and on group nodes): requests and treatments.
struct _TTreeItemNodeData_TMP2 : _TTreeItemNodeData_TMP1
{
    double JinE = 0.0;
};

struct _TTreeItemNodeData_TMP3 : _TTreeItemNodeData_TMP1
{
    double JinE = 0.0;
};

Q_DECLARE_METATYPE(_TTreeItemNodeData_TMP1)
Q_DECLARE_METATYPE(_TTreeItemNodeData_TMP2)
Q_DECLARE_METATYPE(_TTreeItemNodeData_TMP3)

// Registers the three node records under their names.
void Glo_ZhuCeJieDianJiLu();
