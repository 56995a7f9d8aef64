#include "TChangDiWenShiDuJainCe.h"
#include "ui_TChangDiWenShiDuJainCe.h"

#include "DengJiBuGongYong.h"
#include "KuCunChaXunShuJu.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "TBiaoGeLie.h"
#include "TChangDiWenShiDuJiLu.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_RiQiFanWeiXuanZeCaiDan.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"
#include "TShuRu.h"

#include <QSqlRecord>

TChangDiWenShiDuJainCe* Glo_ChangDiWenShiDuJainCe_ShiLi = nullptr;

TChangDiWenShiDuJainCe::TChangDiWenShiDuJainCe(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TChangDiWenShiDuJainCe)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("温湿度监测登记"));
    ui->tabWidget->setTabText(1, tr("温湿度监测查询"));

    // The filter's words are never stored: shown text and the word itself.
    ui->comboBox_ShiFouCeXiao->blockSignals(true);
    for (const QString& word : {RivaZedIre::XuanZe_QuanBu, RivaZedIre::XuanZe_Shi, RivaZedIre::XuanZe_Fou})
        ui->comboBox_ShiFouCeXiao->addItem(RivaZedIre::XianShi(word), word);
    ui->comboBox_ShiFouCeXiao->setCurrentIndex(0);
    ui->comboBox_ShiFouCeXiao->blockSignals(false);
    ui->comboBox_JianCeChangDi->lineEdit()->setPlaceholderText(tr("必填"));
    ui->comboBox_ShangWuChuLiCuoShi->lineEdit()->setPlaceholderText(tr("选填"));
    ui->comboBox_XiaWuChuLiCuoShi->lineEdit()->setPlaceholderText(tr("选填"));

    ui->dateEdit_Dt1->setDate(QDate::currentDate());
    ui->dateEdit_Dt2->setDate(QDate::currentDate());
    ui->dateEdit_JianCeRiQi->setDate(QDate::currentDate());
    dengJiTianChongCaoZuoYuan({ui->comboBox_JianCeRen}, m_DengLuHuiHua);
    Glo_FuJiaRiQiFanWei(ui->dateEdit_Dt1, ui->dateEdit_Dt2, this);

    m_ChaXunSQL = QStringLiteral(
        "SELECT A.SHIFOUCHEXIAO, A.MINGXIJILUHAO, B.USERNAME AS CAOZUOYUANMINGCHENG, A.JIANCESHIJIAN, A.CHANGDI,"
        " A.WENSHIDUBIAOBIANHAO, A.SHANGWU_WENDU_1, A.SHANGWU_SHIDU_1, A.SHANGWU_CHULICUOSHI, A.SHANGWU_WENDU_2,"
        " A.SHANGWU_SHIDU_2, A.XIAWU_WENDU_1, A.XIAWU_SHIDU_1, A.XIAWU_CHULICUOSHI, A.XIAWU_WENDU_2, A.XIAWU_SHIDU_2,"
        " A.BZXX, A.CHEXIAOSHIJIAN, C.USERNAME AS CHEXIAOZHEMINGCHENG, A.CHEXIAO_BZXX, A.DENGJISHIJIAN,"
        " A.CAOZUOYUANSN, A.CHEXIAOZHESN FROM G_KC_KFJC A LEFT JOIN G_AE01_A1 B ON A.CAOZUOYUANSN = B.USERSN"
        " LEFT JOIN G_AE01_A1 C ON A.CHEXIAOZHESN = C.USERSN"
        " WHERE A.JIANCESHIJIAN >= :SQLDt1 AND A.JIANCESHIJIAN <= :SQLDt2");
    m_ChaXunMoXing = new TJinCouMoXing(this);

    // A check typed and not confirmed is asked about on closing.
    JianShiShuRu({ui->comboBox_JianCeChangDi, ui->lineEdit_BeiZhuXinXi, ui->lineEdit_ShangWu_WenDu_1,
                  ui->lineEdit_ShangWu_ShiDu_1, ui->comboBox_ShangWuChuLiCuoShi, ui->lineEdit_ShangWu_WenDu_2,
                  ui->lineEdit_ShangWu_ShiDu_2, ui->lineEdit_XiaWu_WenDu_1, ui->lineEdit_XiaWu_ShiDu_1,
                  ui->comboBox_XiaWuChuLiCuoShi, ui->lineEdit_XiaWu_WenDu_2, ui->lineEdit_XiaWu_ShiDu_2});
}

TChangDiWenShiDuJainCe::~TChangDiWenShiDuJainCe()
{
    if (Glo_ChangDiWenShiDuJainCe_ShiLi == this)
        Glo_ChangDiWenShiDuJainCe_ShiLi = nullptr;
    delete ui;
}

bool TChangDiWenShiDuJainCe::BaoCunXiuGai()
{
    return luRu();
}

void TChangDiWenShiDuJainCe::on_pushButton_TuiChu_clicked()
{
    close();
}

bool TChangDiWenShiDuJainCe::luRu()
{
    const QString site = ui->comboBox_JianCeChangDi->currentText().trimmed();
    if (site.isEmpty()) {
        Glo_TiShi_CuoWu(tr("必须录入监测场地!"), this);
        return false;
    }
    struct DuShu
    {
        QLineEdit* edit;
        double* value;
        QString missing; // required readings only
        QString name;
    };
    TChangDiWenShiDuJiLu r;
    const QList<DuShu> readings{
        {ui->lineEdit_ShangWu_WenDu_1, &r.SHANGWU_WENDU_1, tr("必须录入上午监测温度值!"), tr("上午温度")},
        {ui->lineEdit_ShangWu_ShiDu_1, &r.SHANGWU_SHIDU_1, tr("必须录入上午监测湿度值!"), tr("上午湿度")},
        {ui->lineEdit_ShangWu_WenDu_2, &r.SHANGWU_WENDU_2, QString(), tr("上午处置后温度")},
        {ui->lineEdit_ShangWu_ShiDu_2, &r.SHANGWU_SHIDU_2, QString(), tr("上午处置后湿度")},
        {ui->lineEdit_XiaWu_WenDu_1, &r.XIAWU_WENDU_1, QString(), tr("下午温度")},
        {ui->lineEdit_XiaWu_ShiDu_1, &r.XIAWU_SHIDU_1, QString(), tr("下午湿度")},
        {ui->lineEdit_XiaWu_WenDu_2, &r.XIAWU_WENDU_2, QString(), tr("下午处置后温度")},
        {ui->lineEdit_XiaWu_ShiDu_2, &r.XIAWU_SHIDU_2, QString(), tr("下午处置后湿度")},
    };
    for (const DuShu& d : readings) {
        bool empty = false;
        if (dengJiDuShu(d.edit->text(), d.value, &empty))
            continue;
        if (empty && d.missing.isEmpty())
            continue; // not taken
        // A reading that is no number would be stored as nothing at all.
        Glo_TiShi_CuoWu(empty ? d.missing : tr("%1必须是数字,如 -2.5 或 18").arg(d.name), this);
        d.edit->setFocus();
        return false;
    }
    const QDate day = ui->dateEdit_JianCeRiQi->date();
    if (!Glo_TiShi_XunWen(tr("确认录入该温湿度监测信息吗?\n监测时间:%1    监测场地:%2")
                              .arg(day.toString(QStringLiteral("yyyy-MM-dd")), site),
                          this))
        return false;
    r.MINGXIJILUHAO = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02")));
    r.JIANCESHIJIAN = QDateTime(day, QTime::currentTime());
    r.CAOZUOYUANSN = ui->comboBox_JianCeRen->currentData().toInt();
    r.CHANGDI = site;
    r.WENSHIDUBIAOBIANHAO = ui->lineEdit_WenShiDuBiaoBianHao->text().trimmed();
    r.SHANGWU_CHULICUOSHI = ui->comboBox_ShangWuChuLiCuoShi->currentText().trimmed();
    r.XIAWU_CHULICUOSHI = ui->comboBox_XiaWuChuLiCuoShi->currentText().trimmed();
    r.BZXX = ui->lineEdit_BeiZhuXinXi->text().trimmed();
    if (r.MINGXIJILUHAO <= 0 || !dm()->DengJiChangDiWenShiDu(*m_DengLuHuiHua, r)) {
        dengJiShiBai(tr("这次监测没有存盘,录入的内容保持原样,可以稍后重试"), this);
        return false;
    }
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    ui->comboBox_JianCeChangDi->setEditText(QString());
    ui->comboBox_ShangWuChuLiCuoShi->setEditText(QString());
    ui->comboBox_XiaWuChuLiCuoShi->setEditText(QString());
    for (const DuShu& d : readings)
        d.edit->clear();
    ui->lineEdit_BeiZhuXinXi->clear();
    SheZhiYouXiuGai(false);
    return true;
}

void TChangDiWenShiDuJainCe::on_pushButton_QueRenLuRu_clicked()
{
    luRu();
}

void TChangDiWenShiDuJainCe::on_pushButton_ZhiXingChaXun_clicked()
{
    QString sql = m_ChaXunSQL;
    const QString filter = ui->comboBox_ShiFouCeXiao->currentData().toString();
    if (filter == RivaZedIre::XuanZe_Shi)
        sql += QStringLiteral(" AND A.SHIFOUCHEXIAO ");
    else if (filter == RivaZedIre::XuanZe_Fou)
        sql += QStringLiteral(" AND ( NOT A.SHIFOUCHEXIAO ) ");
    // Empty without a word, as the register lists are; the log keeps why.
    TDuQu::DuRuMoXing(m_ChaXunMoXing, sql,
                            {{QStringLiteral(":SQLDt1"), Glo_RiKaiShi(ui->dateEdit_Dt1->date())},
                             {QStringLiteral(":SQLDt2"), Glo_RiJieShu(ui->dateEdit_Dt2->date())}});
    SheZhiChaXunJieGuoLie();
    dengJiXuanZhongShouHang(ui->tableView_ChaXunJieGuo_ChaXun);
}

void TChangDiWenShiDuJainCe::SheZhiChaXunJieGuoLie()
{
    QTableView* view = ui->tableView_ChaXunJieGuo_ChaXun;
    view->reset();
    view->setModel(m_ChaXunMoXing);
    const QString one = QStringLiteral("%.1f");
    const QString minute = QStringLiteral("yyyy-MM-dd HH:mm");
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("撤销"), 1), Glo_BiaoGeLie(tr("流水号")), Glo_BiaoGeLie(tr("检测人")),
                               Glo_BiaoGeLie(tr("监测时间"), 2, minute), Glo_BiaoGeLie(tr("监测场地")),
                               Glo_BiaoGeLie(tr("温湿度表编号")), Glo_BiaoGeLie(tr("上午温度"), 3, one),
                               Glo_BiaoGeLie(tr("上午湿度"), 3, one), Glo_BiaoGeLie(tr("超标后上午处置")),
                               Glo_BiaoGeLie(tr("上午处置后温度"), 3, one), Glo_BiaoGeLie(tr("上午处置后湿度"), 3, one),
                               Glo_BiaoGeLie(tr("下午温度"), 3, one), Glo_BiaoGeLie(tr("下午湿度"), 3, one),
                               Glo_BiaoGeLie(tr("超标后下午处置")), Glo_BiaoGeLie(tr("下午处置后温度"), 3, one),
                               Glo_BiaoGeLie(tr("下午处置后湿度"), 3, one), Glo_BiaoGeLie(tr("备注信息")),
                               Glo_BiaoGeLie(tr("撤销时间"), 2, minute), Glo_BiaoGeLie(tr("撤销者")),
                               Glo_BiaoGeLie(tr("撤销备注信息")), Glo_YinCangLie(QStringLiteral("DENGJISHIJIAN")),
                               Glo_YinCangLie(QStringLiteral("CAOZUOYUANSN")),
                               Glo_YinCangLie(QStringLiteral("CHEXIAOZHESN"))});
    view->resizeColumnsToContents();
}

void TChangDiWenShiDuJainCe::on_pushButton_WenShuGuanHu_clicked()
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChaXunJieGuo_ChaXun);
    if (r.isEmpty() || r.value(QStringLiteral("SHIFOUCHEXIAO")).toBool())
        return;
    QVariant reason;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), tr("输入撤销备注信息(可选)"), &reason, this))
        return;
    if (dengJiCheXiao(tr("确认要撤销该温湿度监测登记吗?\n\n监测场地：%1\n\n监测人:%2\n\n监测时间: %3\n\n撤销备注:%4")
                          .arg(r.value(QStringLiteral("CHANGDI")).toString(),
                               r.value(QStringLiteral("CAOZUOYUANMINGCHENG")).toString(),
                               r.value(QStringLiteral("JIANCESHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                               reason.toString()),
                      [&] {
                          return dm()->CheXiaoChangDiWenShiDu(*m_DengLuHuiHua, reason.toString(),
                                                              r.value(QStringLiteral("MINGXIJILUHAO")).toInt());
                      },
                      tr("这次监测已被撤销(可能在其他工作站)或已不存在,或数据库暂时无法写入"), this))
        on_pushButton_ZhiXingChaXun_clicked();
}

void TChangDiWenShiDuJainCe::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo_ChaXun, this);
}
