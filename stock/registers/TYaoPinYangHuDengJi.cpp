#include "TYaoPinYangHuDengJi.h"
#include "ui_TYaoPinYangHuDengJi.h"

#include "DengJiBuGongYong.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFuZhuQi_HuiCheJianXiaYiGeKongJian.h"
#include "TJinCouMoXing.h"
#include "TMemTable.h"
#include "TYaoPinYangHuMingXi.h"

#include <QCloseEvent>
#include <QSqlQuery>

#include <memory>

TYaoPinYangHuDengJi* Glo_YaoPinYangHuDengJi_ShiLi = nullptr;

namespace {

const char* const yhBiao =
    "create table MEM_TB (YANGHUDANJUHAO integer, MINGXIJILUHAO INTEGER PRIMARY KEY, MLSN INTEGER not null,"
    " MC varchar (100) not null, GG varchar (50), DW varchar (50), WAIGUAN varchar (50), BAOZHUANG varchar (50),"
    " CHUCUNQINGKUANG varchar (50), YANGHUJIELUN varchar (50), WENDU decimal (9, 3), SHIDU decimal (9, 3),"
    " CUNFANGWEIZHI varchar(50))";

} // namespace

TYaoPinYangHuDengJi::TYaoPinYangHuDengJi(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYaoPinYangHuDengJi)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);

    m_MemTable = new TMemTable(QLatin1String(yhBiao), QStringLiteral("MEM_TB"), this);
    m_MemTable->DaKai();
    m_LieBiaoSQL = QStringLiteral("SELECT MC, GG, DW, CUNFANGWEIZHI, WENDU, SHIDU, WAIGUAN, BAOZHUANG, CHUCUNQINGKUANG,"
                                  " YANGHUJIELUN, YANGHUDANJUHAO, MINGXIJILUHAO, MLSN FROM MEM_TB");
    m_LieBiaoMoXing = new TJinCouMoXing(this);
    SheZhiYangHuLieBiaoLie();

    Glo_FuJiaHuiCheTiaoZhuan({ui->comboBox_CunFangWeiZhi, ui->doubleSpinBox_WenDu, ui->doubleSpinBox_ShiDu,
                              ui->comboBox_WaiGuanQingKuang, ui->comboBox_BaoZhuangQingKuang,
                              ui->comboBox_ChuCunQingKuang, ui->comboBox_YangHuJieLun},
                             ui->pushButton_NaRuDengJi, this);
    ui->lineEdit_JianSuo->setFocus(Qt::ActiveWindowFocusReason);
    ui->lineEdit_JianSuo->installEventFilter(this);
}

TYaoPinYangHuDengJi::~TYaoPinYangHuDengJi()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    if (Glo_YaoPinYangHuDengJi_ShiLi == this)
        Glo_YaoPinYangHuDengJi_ShiLi = nullptr;
    delete ui;
}

bool TYaoPinYangHuDengJi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->lineEdit_JianSuo
        && dengJiSouSuoJian(m_MianBan, event, [this] { ui->comboBox_CunFangWeiZhi->setFocus(Qt::OtherFocusReason); }))
        return true;
    return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
}

void TYaoPinYangHuDengJi::closeEvent(QCloseEvent* event)
{
    // Lines of a document not saved yet are what the question is about.
    SheZhiYouXiuGai(m_DanJuHao <= 0 && m_MemTable->JiLuShu() > 0);
    if (YouWeiBaoCunXiuGai())
        Glo_ZhuangTaiLanXiaoXi(tr("有资料尚未存盘,直接退出将丢失未存盘数据,确认退出吗?"), 5000);
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool TYaoPinYangHuDengJi::BaoCunXiuGai()
{
    return cunPan();
}

void TYaoPinYangHuDengJi::on_pushButton_TuiChu_clicked()
{
    close();
}

void TYaoPinYangHuDengJi::SheZhiYangHuLieBiaoLie()
{
    m_MemTable->DuRuMoXing(m_LieBiaoMoXing, m_LieBiaoSQL);
    QTableView* view = ui->tableView_YangHuLieBiao;
    view->reset();
    view->setModel(m_LieBiaoMoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")), Glo_BiaoGeLie(tr("单位")),
                               Glo_BiaoGeLie(tr("存放位置")), Glo_BiaoGeLie(tr("温度")), Glo_BiaoGeLie(tr("湿度")),
                               Glo_BiaoGeLie(tr("外观")), Glo_BiaoGeLie(tr("包装")), Glo_BiaoGeLie(tr("存储情况")),
                               Glo_BiaoGeLie(tr("养护结论")), Glo_YinCangLie(QStringLiteral("YANGHUDANJUHAO")),
                               Glo_YinCangLie(QStringLiteral("MINGXIJILUHAO")), Glo_YinCangLie(QStringLiteral("MLSN"))});
    view->resizeColumnsToContents();
}

void TYaoPinYangHuDengJi::on_lineEdit_JianSuo_textEdited(const QString& text)
{
    dengJiSouSuo(m_MianBan, ui->lineEdit_JianSuo, this, m_DengLuHuiHua, text, [this] { XianShiXuanZhongPinMu(); });
}

void TYaoPinYangHuDengJi::XianShiXuanZhongPinMu()
{
    const QSqlRecord row = dengJiDangQianPinMu(m_MianBan);
    if (row.isEmpty())
        return;
    ui->lineEdit_MC->setText(row.value(QStringLiteral("MC")).toString());
    ui->lineEdit_GG->setText(row.value(QStringLiteral("GG")).toString());
    ui->lineEdit_JX->setText(row.value(QStringLiteral("JX")).toString());
    ui->lineEdit_DW->setText(row.value(QStringLiteral("DW")).toString());
    ui->lineEdit_SCDWDZ->setText(row.value(QStringLiteral("SCDWDZ")).toString());
}

void TYaoPinYangHuDengJi::on_pushButton_NaRuDengJi_clicked()
{
    if (m_DanJuHao > 0) {
        Glo_QiPaoTiShi(ui->pushButton_NaRuDengJi, tr("当前单据已存盘,不能重复存盘"), QiPao_XiaFang);
        return;
    }
    if (!m_MianBan)
        return;
    const QSqlRecord row = dengJiDangQianPinMu(m_MianBan);
    if (row.isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_JianSuo, tr("请先选择一个养护药品"), QiPao_XiaFang);
        return;
    }
    const int mlsn = row.value(QStringLiteral("MLSN")).toInt();
    if (m_MemTable->ShouZhi(QStringLiteral("SELECT COUNT(*) AS SL FROM MEM_TB WHERE MLSN = %1").arg(mlsn)).toInt() > 0) {
        Glo_QiPaoTiShi(ui->lineEdit_MC, tr("这个药品本批养护已经有了，请不要重复登记!"), QiPao_XiaFang);
        return;
    }
    const QString conclusion = ui->comboBox_YangHuJieLun->currentText();
    if (conclusion.trimmed().isEmpty()) {
        Glo_QiPaoTiShi(ui->comboBox_YangHuJieLun, tr("必须输入养护结论"), QiPao_XiaFang);
        ui->comboBox_YangHuJieLun->setFocus();
        return;
    }
    const qint64 number = dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"));
    const bool ok =
        number > 0
        && dengJiChaRuLieBiao(
            m_MemTable,
            QStringLiteral("INSERT INTO MEM_TB (YANGHUDANJUHAO, MINGXIJILUHAO, MLSN, MC, GG, DW, WAIGUAN, BAOZHUANG,"
                           " CHUCUNQINGKUANG, YANGHUJIELUN, WENDU, SHIDU, CUNFANGWEIZHI) VALUES (:YANGHUDANJUHAO,"
                           " :MINGXIJILUHAO, :MLSN, :MC, :GG, :DW, :WAIGUAN, :BAOZHUANG, :CHUCUNQINGKUANG, :YANGHUJIELUN,"
                           " :WENDU, :SHIDU, :CUNFANGWEIZHI)"),
            {{QStringLiteral(":YANGHUDANJUHAO"), -1},
             {QStringLiteral(":MINGXIJILUHAO"), number},
             {QStringLiteral(":MLSN"), mlsn},
             {QStringLiteral(":MC"), row.value(QStringLiteral("MC")).toString()},
             {QStringLiteral(":GG"), row.value(QStringLiteral("GG")).toString()},
             {QStringLiteral(":DW"), row.value(QStringLiteral("DW")).toString()},
             // As they stand, blanks included.
             {QStringLiteral(":WAIGUAN"), ui->comboBox_WaiGuanQingKuang->currentText()},
             {QStringLiteral(":BAOZHUANG"), ui->comboBox_BaoZhuangQingKuang->currentText()},
             {QStringLiteral(":CHUCUNQINGKUANG"), ui->comboBox_ChuCunQingKuang->currentText()},
             {QStringLiteral(":YANGHUJIELUN"), conclusion},
             {QStringLiteral(":WENDU"), ui->doubleSpinBox_WenDu->value()},
             {QStringLiteral(":SHIDU"), ui->doubleSpinBox_ShiDu->value()},
             {QStringLiteral(":CUNFANGWEIZHI"), ui->comboBox_CunFangWeiZhi->currentText()}});
    if (!ok) {
        Glo_TiShi_CuoWu(tr("这个药品没能加入本次养护登记表,请重试"), this);
        return;
    }
    SheZhiYangHuLieBiaoLie();
    Glo_DingWeiHang(ui->tableView_YangHuLieBiao, QStringLiteral("MLSN"), mlsn, true);
    ui->lineEdit_JianSuo->setFocus();
}

void TYaoPinYangHuDengJi::on_pushButton_TiChuPeiZhi_clicked()
{
    if (m_DanJuHao > 0) {
        Glo_QiPaoTiShi(ui->pushButton_TiChuPeiZhi, tr("当前单据已存盘,不能剔除"), QiPao_XiaFang);
        return;
    }
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_YangHuLieBiao);
    if (r.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(tr("确认要剔除该条养护记录吗?\n\n名称:%1\n养护结论:%2")
                              .arg(r.value(QStringLiteral("MC")).toString(), r.value(QStringLiteral("YANGHUJIELUN")).toString()),
                          this))
        return;
    m_MemTable->ZhiXing(QStringLiteral("DELETE FROM MEM_TB WHERE MLSN =  %1").arg(r.value(QStringLiteral("MLSN")).toInt()));
    SheZhiYangHuLieBiaoLie();
}

bool TYaoPinYangHuDengJi::cunPan()
{
    if (m_DanJuHao > 0) {
        Glo_QiPaoTiShi(ui->pushButton_CunPan, tr("当前单据已存盘,不能重复存盘"), QiPao_XiaFang);
        return false;
    }
    if (dengJiCunPanXunWen(m_MemTable, tr("确认本批养护记录存盘吗?\n\n本批养护数量:%1"), this) <= 0)
        return false;
    QList<TYaoPinYangHuMingXi> lines;
    if (!dengJiDuLieBiao(m_MemTable, m_LieBiaoSQL, [&lines](const QSqlQuery& q) {
            TYaoPinYangHuMingXi l;
            l.MINGXIJILUHAO = q.value(QStringLiteral("MINGXIJILUHAO")).toInt();
            l.MC = q.value(QStringLiteral("MC")).toString();
            l.GG = q.value(QStringLiteral("GG")).toString();
            l.DW = q.value(QStringLiteral("DW")).toString();
            l.CUNFANGWEIZHI = q.value(QStringLiteral("CUNFANGWEIZHI")).toString();
            l.WAIGUAN = q.value(QStringLiteral("WAIGUAN")).toString();
            l.BAOZHUANG = q.value(QStringLiteral("BAOZHUANG")).toString();
            l.CHUCUNQINGKUANG = q.value(QStringLiteral("CHUCUNQINGKUANG")).toString();
            l.YANGHUJIELUN = q.value(QStringLiteral("YANGHUJIELUN")).toString();
            l.WENDU = q.value(QStringLiteral("WENDU")).toDouble();
            l.SHIDU = q.value(QStringLiteral("SHIDU")).toDouble();
            l.MLSN = q.value(QStringLiteral("MLSN")).toInt();
            lines << l;
        }, this))
        return false;
    m_DanJuHao = static_cast<int>(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB01")));
    if (m_DanJuHao <= 0 || !dm()->BaoCunYaoPinYangHuDan(*m_DengLuHuiHua, m_DanJuHao, lines)) {
        m_DanJuHao = -1;
        dengJiShiBai(tr("本单没有存盘,登记表保持原样,可以稍后重试"), this);
        return false;
    }
    SheZhiYouXiuGai(false);
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    return true;
}

void TYaoPinYangHuDengJi::on_pushButton_CunPan_clicked()
{
    cunPan();
}

void TYaoPinYangHuDengJi::on_pushButton_DaYin_clicked()
{
    if (m_DanJuHao <= 0 || m_MemTable->JiLuShu() <= 0) {
        Glo_QiPaoTiShi(ui->pushButton_DaYin, tr("本单尚未存盘,存盘后才能打印养护表"), QiPao_XiaFang);
        return;
    }
    TFrame_PRN::DaYinDanJu(RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao, m_DanJuHao, m_DengLuHuiHua, this);
}
