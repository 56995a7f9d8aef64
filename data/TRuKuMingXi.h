#pragma once

#include <QDate>
#include <QString>

// One goods-in line (a new batch) as the goods-in window hands it to
// TFireBirdDataModule::BaoCunRuKuDan.
struct TRuKuMingXi
{
    int MINGXIJILUSN = -1;
    int MLSN = -1;
    QString MC;
    QString GG;
    QString DW;
    int RUKUSHULIANG = 0;
    int SHENGYUSHULIANG = 0; // must equal RUKUSHULIANG: a new batch is untouched
    double DJ_JJ_before = 0.0; // the item's purchase price when the line was entered
    double JJ = 0.0;
    double DJ_SJ_before = 0.0; // the item's sale price when the line was entered
    double SJ = 0.0;
    QString CHANPINPIHAO;
    QDate SHENGCHANRIQI;
    QDate YOUXIAORIQI;
};

// The trace codes of one goods-in line: each code UTF-8 then Base64, joined
// with "|".
struct TRuKuZhuiSuMa
{
    int MINGXIJILUSN = -1;
    int MLSN = -1;
    QString ZHUISUMA_BASE64;
};
