#pragma once

#include <QString>

// Fixed names and texts of the build.

extern const QString Glo_BenDiSheZhiWenJian;  // settings store, in the program's folder
extern const QString Glo_ShuJuKuWenJian;      // clinic database opened at start-up, beside the program
extern const QString Glo_ChaJianMuLu;         // plug-in folder inside the program's folder

// Compiled-in resources: the root and its folders.
extern const QString Glo_ZiYuanGen;
extern const QString Glo_ZiYuanMuLu_PiFu;    // skins
extern const QString Glo_ZiYuanMuLu_YuYin;   // voice clips
extern const QString Glo_ZiYuanMuLu_TuPian;  // images
extern const QString Glo_ZiYuanMuLu_YuYan;   // translation files
extern const QString Glo_BeiJingTuPian;      // default background picture, in the images folder

// Style sheet that several windows give chosen widgets.
extern const QString Glo_YangShi_ZiSeBeiJing;

extern const QString Glo_RuanJianMingCheng;  // the program's name, as stored
// The program's name as the title bar and status bar show it, in the chosen script.
QString Glo_RuanJianBiaoTi();
extern const QString Glo_JiGouMingCheng;     // the institution this build is made for

// The program's data version (major.minor); the database carries the same in
// G_AC01 (V1, V2) and every backup file in its header.
constexpr int Glo_BanBen_Zhu = 0;
constexpr int Glo_BanBen_Ci = 983;
