#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>

class TIniCfgDataModule;

// One right of the logged-in operator.
struct TQuanXianXiang
{
    int QUANXIANSN = 0;
    QString QUANXIANMINGCHENG;
    bool SHIFOUSHOUQUAN = false;
};

// The clinic's system rules (the one row of G_AC01) and four settings of
// this workstation.
struct TXiTongCanShu
{
    bool QIYONGQUANXIANKONGZHI = false;
    QString JIGOUDIZHI;
    QString JIGOUDIANHUA;
    QString JIGOUXINYONGDAIMA;
    QString JIGOUZHIYEXUKEZHENGHAOMA;
    uint TS_CHEXIAOSHOUFEIDAN = 0;
    uint TS_CHEXIAOCHUKUDAN = 0;
    uint TS_CHEXIAORUKUDAN = 0;
    uint TS_CHEXIAOPANDIAN = 0;
    uint TS_CHEXIAOMENZHENRIZHISHENQIAN = 0;
    uint CAOYAOCHUFANG_HANGSHULIANG = 0;
    uint CAOYAOCHUFANG_DUIQIHANZISHU = 0;
    bool CAOYAOCHUFANG_BAIFANGWEIZHI = false;
    bool DANYAOCHUFANG_BAIFANGWEIZHI = false;
    bool CHUFANGJIEWEITISHIKONGBAI = false;
    bool CHUFANGSHIYONGBIEMING = false;
    bool ZUYAOCHUFANG_XINPAIBAN = false;
    QString DanWeiKuoHaoQian;
    QString DanWeiKuoHaoHou;
    // The rules row's R_LASTMODIFYTIME as loaded (invalid: not loaded); a
    // save is refused when another workstation saved the rules since.
    QVariant R_LASTMODIFYTIME;
    // Workstation settings (keys 30, 31, 10, 32).
    bool DaYinYuLan = false;
    bool DaYinJiXuanZe = false;
    QString ZhuJieMianBeiJingTuPian;
    QString ShouFeiMoRenChuKuFangShi;

    // DAYIN_DANWEI_KUOHAO holds both unit brackets; shorter than two
    // characters (after trimming) means no brackets, characters past the
    // second are ignored.
    void SheZhiDanWeiKuoHao(const QString& stored);
    QString DanWeiKuoHao() const;

    // Keys 30 and 31 are stored inverted: 0 (or never stored) means shown.
    void DuQuBenDiSheZhi(TIniCfgDataModule& store);
    // False when the store did not take them all.
    bool BaoCunBenDiSheZhi(TIniCfgDataModule& store) const;
};

// The record of the operator who is logged in: operator, rights and rules.
// USERPASSWORD holds the stored (hashed) password text as read from
// G_AE01_A1, never the clear text; check a typed password against it with
// Glo_HunXiaoYanZheng.
class TDengLuHuiHua
{
public:
    TDengLuHuiHua();
    ~TDengLuHuiHua();
    TDengLuHuiHua(const TDengLuHuiHua&) = delete;
    TDengLuHuiHua& operator=(const TDengLuHuiHua&) = delete;

    void QingKongQuanXian();
    // A second grant of the same code replaces the first.
    void TianJiaQuanXian(const TQuanXianXiang& item);

    std::unique_ptr<QMap<int, TQuanXianXiang>> YongHuQuanXian;
    QString USERNAME;
    int USERSN = 0;
    QString USERPASSWORD;
    int DEPTSN = 0;
    QString DEPTNAME;
    QString TELNO;
    QString IDNO;
    QString USERSEX;
    QByteArray USERPICTURE;
    QString ZHIWU;
    QString ZHICHENG;
    QString ZHENDUANSHI;
    QByteArray QIANMINGTUPIAN;
    TXiTongCanShu XiTongCanShu;
};

// The one login record of the process; created empty at start-up.
extern TDengLuHuiHua* Glo_DangQianHuiHua;
