#pragma once

#include <QString>
#include <QVariant>

// One catalogue item (G_3MMX) as the catalogue window hands it to
// TFireBirdDataModule::BaoCun3MLPinMu. The stock count KCSL is not part of it:
// only stock operations move it.
struct T3MLPinMuXinXi
{
    int MLSN = -1;
    QString LB_3MDLB;
    int LBSN = -1;
    QString MC;
    QString MC_K1;
    QString GG;
    QString DW;
    double DJ_JJ = 0.0;
    double DJ_SJ = 0.0;
    QString YBLB;
    QString YBJKBM;
    QString JSM;
    QString SCDWDZ;
    QString PZWH;
    QString YPCFYF1;
    QString YPCFYF2;
    int YPSLBJ = 0;
    QString BZXX;
    bool ISLOCKED = false;
    bool YPSFCFY = false;
    bool YPSFJY = false;
    bool SHIFOUXITONGGUANLI = false;
    QString JX;
    QString BAIFANGWEIZHI;
    int MRYL = 0;
    bool YPSFJK = false;
    // The row's R_LASTMODIFYTIME as the window read it (a null value when it
    // was NULL). Given, an existing item is updated only while its row still
    // carries it; not given (an invalid variant), the update is unguarded.
    QVariant R_LASTMODIFYTIME;
};
