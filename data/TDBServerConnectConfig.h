#pragma once

#include "GLO_ChuangKou.h"
#include "TDBServerSnifferRunnable.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class QMenu;

namespace Ui {
class TDBServerConnectConfig;
}

// Where the database-server search looks: the first three address bytes and
// the host bytes to probe.
struct TSouSuoFanWei
{
    quint8 A = 0;
    quint8 B = 0;
    quint8 C = 0;
    QList<quint8> ZhuJi;

    bool isValid() const { return A != 0 && !ZhuJi.isEmpty(); }
};

// Records the database server (host, port, file, user, password) in the
// local settings, tests a connection with them and searches the local
// network for hosts that answer on the database port. "存盘退出" stores the
// entries, closes the settings store, accepts the dialog and ends the
// program with 0; entries it could not store are said so, and the dialog
// stays open.
class TDBServerConnectConfig : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    // Name of the connection that the test opens and removes again.
    static const QString CeShiLianJieMing;

    // The server entries as the dialog shows them: the stored texts, with
    // the defaults for an empty port, user and password. Start-up connects
    // to this server when a host is set.
    struct TFuWuQiSheZhi
    {
        QString ZhuJi;
        QString DuanKou;
        QString WenJian;
        QString YongHu;
        QString MiMa;
    };
    static TFuWuQiSheZhi DuQuFuWuQiSheZhi();

    explicit TDBServerConnectConfig(QWidget* parent = nullptr);
    ~TDBServerConnectConfig() override;

    // The workstation's /24 network (host bytes 1 to 254) of a dotted IPv4
    // address; invalid for no address or a loopback address.
    static TSouSuoFanWei BenJiSouSuoFanWei(const QString& ownAddress);

    // Searches this scope in place of the workstation's own network.
    void SheZhiSouSuoFanWei(const TSouSuoFanWei& scope);
    // The found-host list shared with the probes.
    TZhuJiLieBiaoPtr ZhuJiLieBiao() const { return m_zhuJi; }

private slots:
    void on_pushButton_TuiChu_clicked();
    void on_pushButton_ChaZhaoZhuJi_2_clicked();
    void on_pushButton_CeShiLianJie_clicked();
    void on_pushButton_ChaZhaoZhuJi_clicked();
    void Cao_XuanZeZhuJi();

private:
    Ui::TDBServerConnectConfig* ui;
    TZhuJiLieBiaoPtr m_zhuJi;
    QMenu* m_zhuJiCaiDan;
    bool m_youGuDingFanWei = false;
    TSouSuoFanWei m_guDingFanWei;
};
