#include "TXiaoDuMieJunDengJi.h"
#include "ui_TXiaoDuMieJunDengJi.h"

#include "DengJiBuGongYong.h"
#include "KuCunChaXunShuJu.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TMemTable.h"
#include "TShuJuDaoChu.h"
#include "TXiaoDuMieJunJiLu.h"

#include <QCloseEvent>
#include <QSqlQuery>

TXiaoDuMieJunDengJi* Glo_XiaoDuMieJunDengJi_ShiLi = nullptr;

namespace {

const char* const xdBiao =
    "CREATE TABLE MEM_TB (MINGXIJILUHAO INTEGER PRIMARY KEY, CAOZUOYUANSN INTEGER not null,"
    " XIAODUFANGSHI varchar (50), XIAODUDUIXIANG varchar (50), XIAODUYINZI varchar (50), YINZINONGDU varchar (50),"
    " BEIZHUXINXI varchar (50), CAOZUOSHIJIAN_RIQI date, CAOZUOSHIJIAN_SHIJIAN time, CHIXUSHIJIAN varchar (100))";

// SQLite hands dates and times back as ISO text.
QDate xdRiQi(const QVariant& value)
{
    return value.typeId() == QMetaType::QDate ? value.toDate() : QDate::fromString(value.toString(), Qt::ISODate);
}

QTime xdShiJian(const QVariant& value)
{
    if (value.typeId() == QMetaType::QTime)
        return value.toTime();
    return QTime::fromString(value.toString(), Qt::ISODateWithMs);
}

} // namespace

TXiaoDuMieJunDengJi::TXiaoDuMieJunDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TXiaoDuMieJunDengJi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget_ZhuMianBan->setTabText(0, tr("消毒灭菌登记"));
    ui->tabWidget_ZhuMianBan->setTabText(1, tr("消毒灭菌查询"));

    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_XiaoDuFangShi, 50);
    ui->dateTimeEdit_XiaoDuCaoZuoShiJian->setDateTime(QDateTime::currentDateTime());

    dengJiTianChongCaoZuoYuan({ui->comboBox_YiShengXinXi}, m_DengLuHuiHua);
    Glo_KuoKuanXiaLaLieBiao(ui->comboBox_YiShengXinXi, 80);

    m_MemTable = new TMemTable(QLatin1String(xdBiao), QStringLiteral("MEM_TB"), this);
    m_MemTable->DaKai();
    // SQLite hands the time of day back as text: the list shows its hours and
    // minutes, the save reads it whole.
    m_LuRuSQL = QStringLiteral(
        "SELECT CAOZUOSHIJIAN_RIQI, substr(CAOZUOSHIJIAN_SHIJIAN, 1, 5) AS CAOZUOSHIJIAN_SHIJIAN, CHIXUSHIJIAN,"
        " XIAODUDUIXIANG, XIAODUFANGSHI, XIAODUYINZI, YINZINONGDU, BEIZHUXINXI, MINGXIJILUHAO, CAOZUOYUANSN,"
        " CAOZUOSHIJIAN_SHIJIAN AS SHIJIAN_QUAN FROM MEM_TB");
    m_LuRuMoXing = new TJinCouMoXing(this);
    m_ChaXunSQL = QStringLiteral(
        "SELECT A.CAOZUOSHIJIAN, A.CHIXUSHIJIAN, B.USERNAME AS CAOZUOYUANMINGCHENG, A.XIAODUDUIXIANG,"
        " A.XIAODUFANGSHI, A.XIAODUYINZI, A.YINZINONGDU, A.BEIZHUXINXI, A.MINGXIJILUHAO, A.CAOZUOYUANSN"
        " FROM G_XDMJDJ A LEFT JOIN G_AE01_A1 B ON A.CAOZUOYUANSN = B.USERSN"
        " WHERE A.CAOZUOSHIJIAN >= :SQLDt1 AND A.CAOZUOSHIJIAN <= :SQLDt2");
    m_ChaXunMoXing = new TJinCouMoXing(this);

    Glo_FuJiaHuiCheTiaoZhuan({ui->comboBox_XiaoDuDuiXiang, ui->comboBox_XiaoDuFangShi, ui->comboBox_XiaoDuYinZi,
                              ui->lineEdit_YinZiNongDu, ui->dateTimeEdit_XiaoDuCaoZuoShiJian, ui->lineEdit_ChiXuShiJian,
                              ui->comboBox_YiShengXinXi, ui->lineEdit_BeiZhuXinXi},
                             ui->pushButton_NaRuDengJi, this);
}

TXiaoDuMieJunDengJi::~TXiaoDuMieJunDengJi()
{
    if (Glo_XiaoDuMieJunDengJi_ShiLi == this)
        Glo_XiaoDuMieJunDengJi_ShiLi = nullptr;
    delete ui;
}

void TXiaoDuMieJunDengJi::closeEvent(QCloseEvent* event)
{
    SheZhiYouXiuGai(m_MemTable->JiLuShu() > 0);
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool TXiaoDuMieJunDengJi::BaoCunXiuGai()
{
    return cunPan();
}

void TXiaoDuMieJunDengJi::on_pushButton_TuiChu_clicked()
{
    close();
}

void TXiaoDuMieJunDengJi::on_pushButton_NaRuDengJi_clicked()
{
    const QString required = tr("必须输入消毒对象和消毒方式才能登记");
    const QString object = ui->comboBox_XiaoDuDuiXiang->currentText().trimmed();
    if (object.isEmpty()) {
        Glo_QiPaoTiShi(ui->comboBox_XiaoDuDuiXiang, required, QiPao_XiaFang);
        ui->comboBox_XiaoDuDuiXiang->setFocus();
        return;
    }
    const QString method = ui->comboBox_XiaoDuFangShi->currentText().trimmed();
    if (method.isEmpty()) {
        Glo_QiPaoTiShi(ui->comboBox_XiaoDuFangShi, required, QiPao_XiaFang);
        ui->comboBox_XiaoDuFangShi->setFocus();
        return;
    }
    const qint64 number = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    const QDateTime when = ui->dateTimeEdit_XiaoDuCaoZuoShiJian->dateTime();
    const bool ok =
        number > 0
        && dengJiChaRuLieBiao(
            m_MemTable,
            QStringLiteral("INSERT INTO MEM_TB (MINGXIJILUHAO, CAOZUOYUANSN, XIAODUFANGSHI, XIAODUDUIXIANG, XIAODUYINZI,"
                           " YINZINONGDU, BEIZHUXINXI, CAOZUOSHIJIAN_RIQI, CAOZUOSHIJIAN_SHIJIAN, CHIXUSHIJIAN) VALUES"
                           " (:MINGXIJILUHAO, :CAOZUOYUANSN, :XIAODUFANGSHI, :XIAODUDUIXIANG, :XIAODUYINZI, :YINZINONGDU,"
                           " :BEIZHUXINXI, :CAOZUOSHIJIAN_RIQI, :CAOZUOSHIJIAN_SHIJIAN, :CHIXUSHIJIAN)"),
            {{QStringLiteral(":MINGXIJILUHAO"), number},
             {QStringLiteral(":CAOZUOYUANSN"), ui->comboBox_YiShengXinXi->currentData().toInt()},
             {QStringLiteral(":XIAODUFANGSHI"), method},
             {QStringLiteral(":XIAODUDUIXIANG"), object},
             {QStringLiteral(":XIAODUYINZI"), ui->comboBox_XiaoDuYinZi->currentText().trimmed()},
             {QStringLiteral(":YINZINONGDU"), ui->lineEdit_YinZiNongDu->text().trimmed()},
             {QStringLiteral(":BEIZHUXINXI"), ui->lineEdit_BeiZhuXinXi->text().trimmed()},
             {QStringLiteral(":CAOZUOSHIJIAN_RIQI"), when.date()},
             {QStringLiteral(":CAOZUOSHIJIAN_SHIJIAN"), when.time()},
             {QStringLiteral(":CHIXUSHIJIAN"), ui->lineEdit_ChiXuShiJian->text().trimmed()}});
    if (!ok) {
        // What was typed stays for another try.
        Glo_TiShi_CuoWu(tr("这条消毒灭菌记录没能纳入本次登记表,请重试"), this);
        return;
    }
    ui->comboBox_XiaoDuDuiXiang->setEditText(QString());
    ui->comboBox_XiaoDuFangShi->setEditText(QString());
    ui->lineEdit_ChiXuShiJian->clear();
    ShuaXinLuRuLieBiao();
}

void TXiaoDuMieJunDengJi::ShuaXinLuRuLieBiao()
{
    m_MemTable->DuRuMoXing(m_LuRuMoXing, m_LuRuSQL);
    QTableView* view = ui->tableView_LuRuLieBiao;
    view->reset();
    view->setModel(m_LuRuMoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("消毒操作日期"), 2, QStringLiteral("yyyy-MM-dd")),
                               Glo_BiaoGeLie(tr("操作时间"), 2, QStringLiteral("HH:mm")), Glo_BiaoGeLie(tr("持续时间")),
                               Glo_BiaoGeLie(tr("消毒对象")), Glo_BiaoGeLie(tr("消毒方式")), Glo_BiaoGeLie(tr("消毒因子")),
                               Glo_BiaoGeLie(tr("因子浓度")), Glo_BiaoGeLie(tr("备注信息"), 0, QString(), true),
                               Glo_YinCangLie(QStringLiteral("MINGXIJILUHAO")),
                               Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN")),
                               Glo_YinCangLie(QStringLiteral("SHIJIAN_QUAN"))});
    view->resizeColumnsToContents();
}

void TXiaoDuMieJunDengJi::on_pushButton_TiChuXiangMu_clicked()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_LuRuLieBiao);
    if (r.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(tr("确认剔除该条目吗?\n消毒对象: %1\n消毒方式: %2\n操作时间: %3")
                              .arg(r.value(QStringLiteral("XIAODUDUIXIANG")).toString(),
                                   r.value(QStringLiteral("XIAODUFANGSHI")).toString(),
                                   xdRiQi(r.value(QStringLiteral("CAOZUOSHIJIAN_RIQI"))).toString(QStringLiteral("yyyy-MM-dd"))),
                          this))
        return;
    m_MemTable->ZhiXing(
        QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUHAO = %1").arg(r.value(QStringLiteral("MINGXIJILUHAO")).toLongLong()));
    ShuaXinLuRuLieBiao();
}

bool TXiaoDuMieJunDengJi::cunPan()
{
    if (dengJiCunPanXunWen(m_MemTable, tr("确认存盘吗?\n\n本单共  %1 条品目"), this) <= 0)
        return false;
    QList<TXiaoDuMieJunJiLu> records;
    if (!dengJiDuLieBiao(m_MemTable, m_LuRuSQL, [&records](const QSqlQuery& q) {
            TXiaoDuMieJunJiLu r;
            r.MINGXIJILUHAO = q.value(QStringLiteral("MINGXIJILUHAO")).toInt();
            r.CAOZUOSHIJIAN = QDateTime(xdRiQi(q.value(QStringLiteral("CAOZUOSHIJIAN_RIQI"))),
                                        xdShiJian(q.value(QStringLiteral("SHIJIAN_QUAN"))));
            r.CAOZUOYUANSN = q.value(QStringLiteral("CAOZUOYUANSN")).toInt();
            r.XIAODUFANGSHI = q.value(QStringLiteral("XIAODUFANGSHI")).toString();
            r.XIAODUDUIXIANG = q.value(QStringLiteral("XIAODUDUIXIANG")).toString();
            r.XIAODUYINZI = q.value(QStringLiteral("XIAODUYINZI")).toString();
            r.YINZINONGDU = q.value(QStringLiteral("YINZINONGDU")).toString();
            r.BEIZHUXINXI = q.value(QStringLiteral("BEIZHUXINXI")).toString();
            r.CHIXUSHIJIAN = q.value(QStringLiteral("CHIXUSHIJIAN")).toString();
            records << r;
        }, this))
        return false;
    if (!dm()->BaoCunXiaoDuMieJunDengJi(*m_DengLuHuiHua, records)) {
        dengJiShiBai(tr("本单没有存盘,登记表保持原样,可以稍后重试"), this);
        return false;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    m_MemTable->QingKong();
    ShuaXinLuRuLieBiao();
    SheZhiYouXiuGai(false);
    return true;
}

void TXiaoDuMieJunDengJi::on_pushButton_CunPan_clicked()
{
    cunPan();
}

void TXiaoDuMieJunDengJi::on_pushButton_ChaXun_ZhiXing_clicked()
{
    // Empty without a word, as the register lists are; the log keeps why.
    TDuQu::DuRuMoXing(m_ChaXunMoXing, m_ChaXunSQL,
                            {{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->dateTime())},
                             {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->dateTime())}});
    SheZhiChaXunJieGuoLie();
    dengJiXuanZhongShouHang(ui->tableView_ChaXunJieGuo);
}

void TXiaoDuMieJunDengJi::SheZhiChaXunJieGuoLie()
{
    QTableView* view = ui->tableView_ChaXunJieGuo;
    view->reset();
    view->setModel(m_ChaXunMoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("消毒操作时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                               Glo_BiaoGeLie(tr("持续时间")), Glo_BiaoGeLie(tr("操作员")), Glo_BiaoGeLie(tr("消毒对象")),
                               Glo_BiaoGeLie(tr("消毒方式")), Glo_BiaoGeLie(tr("消毒因子")), Glo_BiaoGeLie(tr("因子浓度")),
                               Glo_BiaoGeLie(tr("备注信息")), Glo_YinCangLie(QStringLiteral("MINGXIJILUHAO")),
                               Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN"))});
    view->resizeColumnsToContents();
}

void TXiaoDuMieJunDengJi::on_pushButton_DanGeCheXiao_clicked()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo);
    if (r.isEmpty())
        return;
    if (dengJiCheXiao(tr("确认要撤销该消毒登记吗?\n\n消毒对象：%1\n\n消毒方式:%2\n消毒时间: %3")
                          .arg(r.value(QStringLiteral("XIAODUDUIXIANG")).toString(),
                               r.value(QStringLiteral("XIAODUFANGSHI")).toString(),
                               r.value(QStringLiteral("CAOZUOSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"))),
                      [&] {
                          return dm()->CheXiaoXiaoDuMieJunDengJi(*m_DengLuHuiHua,
                                                                 r.value(QStringLiteral("MINGXIJILUHAO")).toInt());
                      },
                      tr("这条登记已不存在(可能已在其他工作站撤销),或数据库暂时无法写入"), this))
        on_pushButton_ChaXun_ZhiXing_clicked();
}

void TXiaoDuMieJunDengJi::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}
