#include "THuiYuanXinXiGuanHu.h"
#include "ui_THuiYuanXinXiGuanHu.h"

#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"
#include "TShuRu.h"

#include <QApplication>
#include <QSqlRecord>

THuiYuanXinXiGuanHu* Glo_HuiYuanXinXiGuanHu_ShiLi = nullptr;

THuiYuanXinXiGuanHu::THuiYuanXinXiGuanHu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::THuiYuanXinXiGuanHu)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    m_JiChuSQL = QStringLiteral(
        "select B.HUIYUANZHUANGTAI,D.HUIYUANLEIXINGMINGCHENG,B.DANGQIANJIFENKAISHISHIJIAN, "
        "B.DANGQIANJIFEN,A.aac001,A.aac003,A.xb,A.csrq,A.LXDH,A.CARD_HYK,             B.SHANGCILEIJIJIFEN,C.USERNAME "
        "AS DENGJIRENXINGMING,B.DENGJISHIJIAN,             A.aac002, A.lxdz_txdz, B.BEIZHUXINXI,B.DENGJIRENSN,"
        "B.HUIYUANLEIXINGHAO,             A.jsm,A.bm1,A.bm2             from G_JCXXB_A3 B             LEFT JOIN "
        "G_JCXXB_A3C1 D ON B.HUIYUANLEIXINGHAO = D.HUIYUANLEIXINGHAO             LEFT JOIN G_JCXXB A ON "
        "B.AAC001=A.AAC001             LEFT JOIN G_AE01_A1 C ON B.DENGJIRENSN = C.USERSN             WHERE (NOT "
        "A.islocked ) ");
    m_PaiXuSQL = QStringLiteral(" ORDER BY B.HUIYUANZHUANGTAI DESC,A.AAC001 ASC ");
    ChuShiHuaLieBiao();
}

THuiYuanXinXiGuanHu::~THuiYuanXinXiGuanHu()
{
    if (Glo_HuiYuanXinXiGuanHu_ShiLi == this)
        Glo_HuiYuanXinXiGuanHu_ShiLi = nullptr;
    delete ui;
}

void THuiYuanXinXiGuanHu::ChuShiHuaLieBiao()
{
    if (!m_MoXing)
        m_MoXing = new TJinCouMoXing(this);
    m_ChaXun = {m_JiChuSQL + m_PaiXuSQL, {}};
    QianTai_ZhiXing(m_MoXing, m_ChaXun);

    const QString riQiShiJian = QStringLiteral("yyyy-MM-dd HH:mm");
    QList<TBiaoGeLieShuXing> columns{Glo_BiaoGeLie(tr("状态"), 1),
                                     Glo_BiaoGeLie(tr("会员类型")),
                                     Glo_BiaoGeLie(tr("当前段开始时间"), 2, riQiShiJian),
                                     Glo_BiaoGeLie(tr("当前积分")),
                                     Glo_BiaoGeLie(tr("人员ID")),
                                     Glo_BiaoGeLie(tr("姓名")),
                                     Glo_BiaoGeLie(tr("性别")),
                                     Glo_BiaoGeLie(tr("年龄"), 4),
                                     Glo_BiaoGeLie(tr("联系电话")),
                                     Glo_BiaoGeLie(tr("会员卡号")),
                                     Glo_BiaoGeLie(tr("上次累计积分")),
                                     Glo_BiaoGeLie(tr("登记人")),
                                     Glo_BiaoGeLie(tr("登记时间"), 2, riQiShiJian),
                                     Glo_BiaoGeLie(tr("身份证号")),
                                     Glo_BiaoGeLie(tr("通讯地址")),
                                     Glo_BiaoGeLie(tr("备注信息"))};
    for (const char* hidden : {"DENGJIRENSN", "HUIYUANLEIXINGHAO", "jsm", "bm1", "bm2"})
        columns << Glo_BiaoGeLie(QLatin1String(hidden), 0, QString(), true);
    QianTai_SheZhiLie(ui->tableView_HuiYuanLieBiao, m_MoXing, columns);
}

void THuiYuanXinXiGuanHu::on_lineEdit_ZhiNengJianSuo_textEdited(const QString& text)
{
    const QString t = QianTai_JianSuoCi(text);
    m_ChaXun = {m_JiChuSQL, {}};
    if (!t.isEmpty()) {
        // Bound, % and _ taken as typed; the pinyin code matches in any case.
        const QString p = QianTai_MoShiCanShu(QStringLiteral(":SQLWENBEN"));
        m_ChaXun.SQL += QStringLiteral(" AND ( A.AAC002 LIKE %1 OR A.AAC003 LIKE %1 OR A.Card_SBK LIKE %1 OR "
                                       "A.Card_HYK LIKE %1 OR UPPER(A.JSM) LIKE %2 ) ")
                            .arg(p, QianTai_MoShiCanShu(QStringLiteral(":SQLDAXIE")));
        m_ChaXun.BangDing = {{QStringLiteral(":SQLWENBEN"), Glo_BaoHanMoShi(t)},
                             {QStringLiteral(":SQLDAXIE"), Glo_BaoHanMoShi(t.toUpper())}};
    }
    m_ChaXun.SQL += m_PaiXuSQL;
    QianTai_ZhiXing(m_MoXing, m_ChaXun);
}

void THuiYuanXinXiGuanHu::JieGuo(bool ok, int aac001, const QString& shiBaiWenBen)
{
    QianTai_ZhiXing(m_MoXing, m_ChaXun);
    if (Glo_DingWeiHang(ui->tableView_HuiYuanLieBiao, QStringLiteral("AAC001"), aac001, true) >= 0)
        ui->tableView_HuiYuanLieBiao->setFocus();
    if (ok)
        Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    else
        Glo_TiShi_CuoWu(QianTai_ShiBaiWenBen(shiBaiWenBen), this);
}

void THuiYuanXinXiGuanHu::on_pushButton_KaiQi_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_HuiYuanLieBiao);
    if (record.isEmpty())
        return;
    if (record.value(QStringLiteral("HUIYUANZHUANGTAI")).toBool()) {
        Glo_TiShi_CuoWu(tr("该会员信息已开启"), this);
        return;
    }
    const QString name = record.value(QStringLiteral("AAC003")).toString();
    if (!Glo_TiShi_XunWen(tr("确认启用该会员信息吗?开启后，本次积分将从现在开始重新积累,原来积分滚存到上次积分。") +
                              QStringLiteral("\n\n") + tr("名称: %1").arg(name),
                          this))
        return;
    const int aac001 = record.value(QStringLiteral("AAC001")).toInt();
    // Restarted with the type the list shows, only while it is still so.
    const QVariant type = record.value(QStringLiteral("HUIYUANLEIXINGHAO"));
    const bool ok = dm()->KaiQiHuiYuan(m_DengLuHuiHua, aac001, type.toString(), QStringLiteral(""), type);
    JieGuo(ok, aac001, tr("开启会员失败!"));
}

void THuiYuanXinXiGuanHu::on_pushButton_TingZhi_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_HuiYuanLieBiao);
    if (record.isEmpty())
        return;
    if (!record.value(QStringLiteral("HUIYUANZHUANGTAI")).toBool()) {
        Glo_TiShi_CuoWu(tr("该会员信息已停止"), this);
        return;
    }
    const QString name = record.value(QStringLiteral("AAC003")).toString();
    if (!Glo_TiShi_XunWen(tr("确认停止该会员信息吗?停止后，本次积分将被清空,滚存到上次积分。") +
                              QStringLiteral("\n\n") + tr("名称: %1").arg(name),
                          this))
        return;
    const int aac001 = record.value(QStringLiteral("AAC001")).toInt();
    JieGuo(dm()->TingZhiHuiYuan(m_DengLuHuiHua, aac001), aac001, tr("停止会员失败!"));
}

void THuiYuanXinXiGuanHu::on_pushButton_XiuGai_clicked()
{
    const QSqlRecord record = Glo_DangQianJiLu(ui->tableView_HuiYuanLieBiao);
    if (record.isEmpty())
        return;
    // Numbers and names together: the chosen type is taken by its number.
    QStringList numbers;
    QStringList names;
    {
        TDuQu q(QStringLiteral("SELECT HUIYUANLEIXINGHAO, HUIYUANLEIXINGMINGCHENG FROM G_JCXXB_A3C1 WHERE "
                               "SHIYONGBIAOZHI ORDER BY HUIYUANLEIXINGHAO ASC "));
        if (q.YunXing()) {
            while (q.next()) {
                numbers << q.value(0).toString();
                names << q.value(1).toString();
            }
        }
    }
    if (names.isEmpty())
        return;
    const QString name = record.value(QStringLiteral("AAC003")).toString();
    QVariant chosen;
    if (!Glo_ShuRu(ShuRu_LieBiao, names, 0, tr("设置< %1 >的会员类型").arg(name), &chosen,
                   QApplication::activeWindow()))
        return;
    const int index = chosen.toInt();
    if (index < 0 || index >= numbers.size())
        return;
    const int aac001 = record.value(QStringLiteral("AAC001")).toInt();
    // Only the membership as the list shows it: another desk's change stays.
    JieGuo(dm()->XiuGaiHuiYuanXinXi(m_DengLuHuiHua, aac001, numbers.at(index), QVariant(),
                                    record.value(QStringLiteral("HUIYUANLEIXINGHAO")),
                                    record.value(QStringLiteral("HUIYUANZHUANGTAI"))),
           aac001, tr("修改会员类型失败!"));
}

void THuiYuanXinXiGuanHu::on_pushButton_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_DaoChuDianZiBiao, ui->tableView_HuiYuanLieBiao, this);
}

void THuiYuanXinXiGuanHu::on_pushButton_TuiChu_clicked()
{
    close();
}
