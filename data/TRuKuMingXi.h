#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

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
    TRuKuZhuiSuMa() = default;
    TRuKuZhuiSuMa(int mingXiJiLuSN, int mlsn, const QString& zhuiSuMa, const QVariant& duQu = QVariant())
        : MINGXIJILUSN(mingXiJiLuSN), MLSN(mlsn), ZHUISUMA_BASE64(zhuiSuMa), ZHUISUMA_BASE64_DuQu(duQu)
    {
    }

    int MINGXIJILUSN = -1;
    int MLSN = -1;
    QString ZHUISUMA_BASE64;
    // The batch's unused codes as the window read them (same form); given,
    // the codes are saved only while the batch still holds just those.
    QVariant ZHUISUMA_BASE64_DuQu;
};
