#include "TJiaTingDangAnChaXun.h"
#include "ui_TJiaTingDangAnChaXun.h"

#include "DengJiChaXunGongYong.h"
#include "Glo_XiaoXi.h"
#include "TBiaoGeLie.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TShuJuDaoChu.h"

#include <QSqlQuery>

TJiaTingDangAnChaXun* Glo_JiaTingDangAnChaXun_ShiLi = nullptr;

namespace {

// The sealed members and member rows without an archive drop out on ISLOCKED.
const QString JiaTingJiChuYuJu = QStringLiteral(
    "select B.JIATINGSN,B.JIATINGBIANHAO,A.BINGRENSN,"
    "             C.aac003,C.xb,C.csrq,C.aac002,C.LXDH, C.lxdz_txdz,"
    "             C.bm1,C.bm2,C.jsm "
    "             from"
    "             G_JT_A2 A INNER JOIN G_JT_A1 B ON A.JIATINGSN = B.JIATINGSN"
    "             LEFT JOIN G_JCXXB C ON A.BINGRENSN = C.AAC001"
    "             WHERE (NOT C.ISLOCKED) ");

} // namespace

TJiaTingDangAnChaXun::TJiaTingDangAnChaXun(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TJiaTingDangAnChaXun)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    m_MoXing = new TJinCouMoXing(this);
}

TJiaTingDangAnChaXun::~TJiaTingDangAnChaXun()
{
    if (Glo_JiaTingDangAnChaXun_ShiLi == this)
        Glo_JiaTingDangAnChaXun_ShiLi = nullptr;
    delete ui;
}

QString TJiaTingDangAnChaXun::ChaXunYuJu(const QString& souSuo, QVariantMap* bangDing)
{
    QString sql = JiaTingJiChuYuJu;
    const QString text = souSuo.trimmed();
    if (!text.isEmpty()) {
        // Bound, never spliced; a text longer than a column matches nothing there.
        QString name = QStringLiteral("1 = 0");
        if (DengJiChaXun_KeRongNa(text, QStringLiteral("G_JCXXB"), QStringLiteral("AAC003"))) {
            name = QStringLiteral("C.AAC003 LIKE CAST(:AAC003 AS VARCHAR(1000)) ESCAPE '\\'");
            bangDing->insert(QStringLiteral(":AAC003"), Glo_BaoHanMoShi(text));
        }
        QString number = QStringLiteral("1 = 0");
        if (DengJiChaXun_KeRongNa(text, QStringLiteral("G_JT_A1"), QStringLiteral("JIATINGBIANHAO"))) {
            number = QStringLiteral("B.JIATINGBIANHAO = :JIATINGBIANHAO");
            bangDing->insert(QStringLiteral(":JIATINGBIANHAO"), text);
        }
        sql += QStringLiteral(" AND ( %1 OR %2 ) ").arg(name, number);
    }
    return sql + QStringLiteral(" ORDER BY B.JIATINGBIANHAO , B.JIATINGSN ");
}

void TJiaTingDangAnChaXun::on_pushButton_TuiChu_clicked()
{
    close();
}

void TJiaTingDangAnChaXun::on_pushButton_ChaXun_DaoChuDianZiBiao_clicked()
{
    Glo_DaoChuDianZiBiao(m_DengLuHuiHua, ui->pushButton_ChaXun_DaoChuDianZiBiao, ui->tableView_ChaXunJieGuo, this);
}

void TJiaTingDangAnChaXun::on_pushButton_ChaXun_ZhiXing_clicked()
{
    QVariantMap values;
    const QString sql = ChaXunYuJu(ui->lineEdit_ChaXun->text(), &values);
    DengJiChaXun_ZhiXing(m_MoXing, sql, values, this);
    ui->tableView_ChaXunJieGuo->reset();
    ui->tableView_ChaXunJieGuo->setModel(m_MoXing);
    SheZhiLie();
    if (m_MoXing->rowCount() > 0) {
        ui->tableView_ChaXunJieGuo->selectRow(0);
        ui->tableView_ChaXunJieGuo->setFocus();
    }
}

void TJiaTingDangAnChaXun::SheZhiLie()
{
    auto lie = [](const QString& caption, int kind = 0, bool hidden = false) {
        TBiaoGeLieShuXing column;
        column.BiaoTi = caption;
        column.XianShiLeiXing = kind;
        column.YinCang = hidden;
        return column;
    };
    const QList<TBiaoGeLieShuXing> columns{
        lie(tr("家庭ID")),   lie(tr("家庭档案号")), lie(tr("人员ID")),  lie(tr("姓名")),
        lie(tr("性别")),     lie(tr("年龄"), 4),    lie(tr("身份证号")), lie(tr("联系电话")),
        lie(tr("通讯地址")), lie(tr("自定码1")),    lie(tr("自定码2")), lie(QStringLiteral("jsm"), 0, true),
    };
    Glo_SheZhiBiaoGeLie(ui->tableView_ChaXunJieGuo, columns);
    ui->tableView_ChaXunJieGuo->resizeColumnsToContents();
}
