#pragma once

#include <QDate>
#include <QString>

// One line of a stock-taking sheet: a counted batch with its book and counted
// quantities, as "批量生成" lists it and the save writes it.
struct TPanDianMingXi
{
    int MINGXIJILUSN = -1; // the line's own id (SEQ_KB02)
    int MLSN = -1;
    QString LB_3MDLB;
    QString MC;
    QString GG;
    QString DW;
    QString SCDWDZ;
    QString JX;
    bool YPSFJY = false;
    QString YBLB;
    int SL_ZHANGMIAN = 0; // the batch's remaining quantity when the line was made
    int SL_SHIJI = 0;     // counted
    double DJ_JJ = 0.0;
    double DJ_SJ = 0.0;
    QString BEIZHUXINXI;
    QString YINGKUIYUANYIN;
    int SL_ZONGKUCUN = 0; // the item's stock total when the line was made
    int RUKU_MINGXIJILUSN = -1; // the counted batch
    int RUKU_GONGHUOSHANGSN = -1;
    QString CHANPINPIHAO;
    QDate SHENGCHANRIQI;
    QDate YOUXIAORIQI;
    // The batch's unused trace codes when the line was made, and the codes
    // counted; each a Base64 list.
    QString ZHUISUMA_BASE64_Before;
    QString ZHUISUMA_BASE64_After;
};
