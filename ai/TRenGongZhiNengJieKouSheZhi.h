#pragma once

#include "GLO_ChuangKou.h"

#include <QHash>
#include <QString>
#include <QStringList>

class TDengLuHuiHua;
class TRenGongZhiNeng_FuZhuQi;

namespace Ui {
class TRenGongZhiNengJieKouSheZhi;
}

// How this workstation reaches the chat services, and which one is the default.
class TRenGongZhiNengJieKouSheZhi : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TRenGongZhiNengJieKouSheZhi(TDengLuHuiHua* login, QWidget* parent = nullptr);
    ~TRenGongZhiNengJieKouSheZhi() override;

    // Runs the dialog modally and returns its result; when the assistant's
    // library cannot be loaded, says why and returns Rejected.
    static int SheZhi(TDengLuHuiHua* login, QWidget* parent);

public slots:
    // Saves every page and closes.
    void accept() override;

protected:
    // Typed or picked since loaded or saved: closing asks first.
    bool YouWeiBaoCunXiuGai() const override { return m_YouXiuGai; }

private slots:
    void on_pushButton_BaoCunBingTuiChu_clicked();
    void on_pushButton_CeShi_DeepSeek_clicked();
    void on_pushButton_YuEChaXun_DeepSeek_clicked();
    void on_pushButton_KeYongMoXingLieBiao_DeepSeek_clicked();
    void on_pushButton_CeShi_OpenAI_clicked();
    void on_pushButton_KeYongMoXingLieBiao_OpenAI_clicked();
    void on_pushButton_CeShi_Doubao_clicked();
    void on_pushButton_CeShi_TongYong_clicked();

private:
    void JiaZaiSheZhi();
    // Moves a page's fields into an adapter of its provider, and back.
    void tianChong(TRenGongZhiNeng_FuZhuQi& adapter) const;
    void xianShi(TRenGongZhiNeng_FuZhuQi& adapter);
    void ceShi(TRenGongZhiNeng_FuZhuQi& adapter);
    // The page's address fields that may not be used; says why, shows the
    // field and returns false.
    bool jianChaDiZhi();
    bool m_YouXiuGai = false;
    // Providers whose stored secrets could not be read (the keyring did not answer).
    QStringList m_WeiDuDaoMiYao;
    // Each provider's secrets as loaded (key, a line break, organisation).
    QHash<QString, QString> m_JiaZaiMiYao;

    Ui::TRenGongZhiNengJieKouSheZhi* ui;
};
