#include "TJiBingICDShouShuCaoZuoBianMaFrm.h"
#include "ui_TJiBingICDShouShuCaoZuoBianMaFrm.h"

#include "Glo_XiaoXi.h"
#include "MuLuXuanZeGongYong.h"
#include "TBiaoGeLie.h"
#include "TJinCouMoXing.h"

#include <QKeyEvent>

TJiBingICDShouShuCaoZuoBianMaFrm* Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi = nullptr;

TJiBingICDShouShuCaoZuoBianMaFrm::TJiBingICDShouShuCaoZuoBianMaFrm(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TJiBingICDShouShuCaoZuoBianMaFrm)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    const QString tabs[] = {tr("疾病ICD编码"), tr("手术操作代码"), tr("中医疾病编码"), tr("中医证候编码"),
                            tr("中医治法编码")};
    for (int i = 0; i < 5; ++i)
        ui->tabWidget->setTabText(i, tabs[i]);

    m_YeMian[0] = {QStringLiteral("G_AC04_A1"), QStringLiteral("ICD10BIANMA"), QStringLiteral("MINGCHENG"),
                   tr("Icd10编码"), tr("疾病名称"), {}, ui->lineEdit_JianSuo_Icd10, ui->tableView_Icd10};
    m_YeMian[1] = {QStringLiteral("G_AC04_A2"), QStringLiteral("BIANMA"), QStringLiteral("MINGCHENG"),
                   tr("手术操作编码"), tr("手术操作名称"), {}, ui->lineEdit_JianSuo_ShouShuCaoZuo,
                   ui->tableView_ShouShuCaoZuo};
    m_YeMian[2] = {QStringLiteral("G_AC04_A9_B1"), QStringLiteral("JIBINGBIANMA"), QStringLiteral("JIBINGMINGCHENG"),
                   tr("疾病编码"), tr("疾病名称"), {}, ui->lineEdit_JianSuo_ZhongYiJiBing,
                   ui->tableView_ZhongYiJiBing};
    m_YeMian[3] = {QStringLiteral("G_AC04_A9_B2"), QStringLiteral("ZHENGHOUBIANMA"),
                   QStringLiteral("ZHENGHOUMINGCHENG"), tr("证候编码"), tr("证候名称"), {},
                   ui->lineEdit_JianSuo_ZhongYiZhengHou, ui->tableView_ZhongYiZhengHou};
    m_YeMian[4] = {QStringLiteral("G_AC04_A9_B3"), QStringLiteral("ZHIFABIANMA"), QStringLiteral("ZHIFAMINGCHENG"),
                   tr("治法编码"), tr("治法名称"), {}, ui->lineEdit_JianSuo_ZhongYiZhiFa,
                   ui->tableView_ZhongYiZhiFa};

    for (YeMian& yeMian : m_YeMian) {
        yeMian.JiChuChaXun = QStringLiteral("SELECT %1,%2,PINYIN,MINGXIJILUSN,YBJKBM,SHIFOUXITONGGUANLI FROM %3")
                                 .arg(yeMian.BianMaLie, yeMian.MingChengLie, yeMian.BiaoMing);
        yeMian.MoXing = new TJinCouMoXing(this);
        MuLu_ZhuangZai(yeMian.MoXing, yeMian.JiChuChaXun);
        yeMian.BiaoGe->reset();
        yeMian.BiaoGe->setModel(yeMian.MoXing);
        sheZhiLie(yeMian);
        if (yeMian.MoXing->rowCount() > 0)
            yeMian.BiaoGe->selectRow(0);
        yeMian.JianSuoKuang->installEventFilter(this);
    }
}

TJiBingICDShouShuCaoZuoBianMaFrm::~TJiBingICDShouShuCaoZuoBianMaFrm()
{
    for (YeMian& yeMian : m_YeMian)
        yeMian.JianSuoKuang->removeEventFilter(this);
    if (Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi == this)
        Glo_JiBingICDShouShuCaoZuoBianMaFrm_ShiLi = nullptr;
    delete ui;
}

void TJiBingICDShouShuCaoZuoBianMaFrm::sheZhiLie(const YeMian& yeMian)
{
    Glo_SheZhiBiaoGeLie(yeMian.BiaoGe, {Glo_BiaoGeLie(yeMian.BianMaBiaoTi),
                                        Glo_BiaoGeLie(yeMian.MingChengBiaoTi),
                                        Glo_BiaoGeLie(QStringLiteral("PINYIN"), 0, {}, true),
                                        Glo_BiaoGeLie(QStringLiteral("MINGXIJILUSN"), 0, {}, true),
                                        Glo_BiaoGeLie(QStringLiteral("YBJKBM"), 0, {}, true),
                                        Glo_BiaoGeLie(QStringLiteral("SHIFOUXITONGGUANLI"), 0, {}, true)});
    yeMian.BiaoGe->resizeColumnsToContents();
}

void TJiBingICDShouShuCaoZuoBianMaFrm::jianSuo(YeMian& yeMian)
{
    // Name and code as typed, the pinyin code in any case; the text is bound.
    const QString text = yeMian.JianSuoKuang->text().trimmed();
    QString sql = yeMian.JiChuChaXun;
    QVariantList values;
    if (!text.isEmpty()) {
        sql += QStringLiteral(" WHERE ( %1 LIKE %3 ESCAPE '\\' OR %2 LIKE %3 ESCAPE '\\'"
                              " OR UPPER(PINYIN) LIKE %3 ESCAPE '\\' ) ")
                   .arg(yeMian.MingChengLie, yeMian.BianMaLie, MuLu_LikeCanShu());
        values << Glo_BaoHanMoShi(text) << Glo_BaoHanMoShi(text) << Glo_BaoHanMoShi(text.toUpper());
    }
    sql += QStringLiteral(" ORDER BY %1 FETCH FIRST 300 ROWS ONLY ").arg(yeMian.BianMaLie);
    MuLu_ZhuangZai(yeMian.MoXing, sql, values);
    // Captions and hidden columns stay, also after a search that found nothing.
    sheZhiLie(yeMian);
    if (yeMian.MoXing->rowCount() > 0)
        yeMian.BiaoGe->selectRow(0);
}

bool TJiBingICDShouShuCaoZuoBianMaFrm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            for (YeMian& yeMian : m_YeMian) {
                if (watched == yeMian.JianSuoKuang) {
                    jianSuo(yeMian);
                    return true;
                }
            }
        }
    }
    return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
}

void TJiBingICDShouShuCaoZuoBianMaFrm::on_pushButton_TuiChu_clicked()
{
    close();
}
