#include "TMenZhenJiuZhen.h"
#include "ui_TMenZhenJiuZhen.h"

#include "Glo_ShenFenZheng.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "Glo_ZhuanHuan.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDengJiBaoCunJiLu.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_KongJianYinYingDongHua.h"
#include "TFuZhuQi_XuanZeNongLiChuShengRiQi.h"
#include "TJinCouMoXing.h"
#include "TMenZhenJiuZhen_JiaTingDangAn.h"
#include "TShiPinCaiJi.h"
#include "TShuRu.h"
#include "TTuPianChaKan.h"
#include "YuSheCaiDan.h"

#include <QApplication>
#include <QCompleter>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QPixmap>
#include <QSignalBlocker>
#include <QSqlRecord>

namespace {

const char* const MenZhenShuXing1 = "_kwz_dynamicproperty1";
const char* const MenZhenShuXing2 = "_kwz_dynamicproperty2";

// The longest pattern a search binds: the box takes 50 characters, each of
// which may be escaped, between two %.
constexpr int MenZhenMoShiChangDu = 2 * 50 + 2;

} // namespace

TMenZhenJiuZhen::TMenZhenJiuZhen(TDengLuHuiHua* dengLuHuiHua, const int& bingRenSN, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TMenZhenJiuZhen)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this);
    // An identity card number (18 characters) shows whole.
    Glo_ShuZiKuang(ui->lineEdit_PD_ShenFenZhengHao, 18, 0);

    Glo_FuJiaNongLiChuShengRiQi(ui->lineEdit_PD_ChuShengRiQi, QStringLiteral("yyyyMMdd"), true, 1920,
                                QDate::currentDate().month(), 1, this);

    // Phrase presets: shared ones and the operator's own, read once.
    FuJiaBuQuanQi(ui->lineEdit_PD_TongXunDiZhi,
                  QStringLiteral("SELECT NEIRONG FROM G_GERENDINGZHI_A1 WHERE (GONGXIANG = TRUE OR USERSN = :USERSN)"
                                 " AND DINGZHIKEMU IN (:KEMU1, :KEMU2)"));
    FuJiaBuQuanQi(ui->lineEdit_PD_JianKangWenTi,
                  QStringLiteral("SELECT NEIRONG FROM G_GERENDINGZHI_A1 WHERE (GONGXIANG = TRUE OR USERSN = :USERSN)"
                                 " AND DINGZHIKEMU IN (:KEMU1, :KEMU2)"));

    m_LieBiaoSQL = QStringLiteral(
        "SELECT A.aac003, A.xb, A.csrq, A.lxdz_txdz, A.JIANKANGWENTI, A.jsm, A.ZUIJINJIUZHENSHIJIAN,"
        " COALESCE(B.HUIYUANZHUANGTAI,FALSE) AS HUIYUANZHUANGTAI, A.Card_HYK, A.aac001, A.aac002, A.bm1, A.bm2"
        " FROM g_jcxxb A LEFT JOIN G_JCXXB_A3 B ON A.AAC001=B.AAC001 WHERE (NOT A.ISLOCKED) ");
    m_LieBiaoMoXing = new TJinCouMoXing(this);

    {
        // The sexes: shown in the chosen script, the stored word kept as the item's value.
        QComboBox* sex = ui->comboBox_PD_XingBie;
        const QSignalBlocker blocker(sex);
        sex->setUpdatesEnabled(false);
        sex->clear();
        for (const QString& word : {RivaZedIre::XingBie_Nan, RivaZedIre::XingBie_Nu})
            sex->addItem(RivaZedIre::XianShi(word), word);
        sex->setCurrentIndex(0);
        sex->setUpdatesEnabled(true);
    }

    ui->tabWidget->setTabText(0, tr("门诊登记及医嘱"));
    ui->tabWidget->setTabText(1, tr("处理历次账单"));
    ui->tabWidget->setTabText(2, tr("处理附件图片"));
    ui->tabWidget->setTabText(3, tr("健康监测登记"));
    ui->tabWidget_BingRenLieBiao->setTabText(0, tr("当前人员信息"));
    ui->tabWidget_BingRenLieBiao->setTabText(1, tr("老病人列表"));

    ChuShiHuaBingRenLieBiao();

    ui->widget_FuJianZiLiao->SheZhiDengLuHuiHua(m_DengLuHuiHua);
    ui->widget_MenZhenRiZhi->SheZhiDengLuHuiHua(m_DengLuHuiHua);
    ui->widget_YiZhu->SheZhiDengLuHuiHua(m_DengLuHuiHua);
    ui->widget_JieGuaHaoDan->SheZhiDengLuHuiHua(m_DengLuHuiHua);
    ui->widget_GeRenZhangWu->SheZhiDengLuHuiHua(m_DengLuHuiHua);
    ui->widget_JianKangJianCe->SheZhiDengLuHuiHua(m_DengLuHuiHua);

    // Every opening runs from the event loop, one after another.
    connect(ui->widget_JieGuaHaoDan, &TMenZhenJiuZhen_JieGuaHaoDan::XinHao_DaKaiZhiDingBingAn, this,
            &TMenZhenJiuZhen::Cao_DaKaiZhiDingBingAn, Qt::QueuedConnection);
    connect(this, &TMenZhenJiuZhen::XinHao_DaKaiZhiDingBingAn, this, &TMenZhenJiuZhen::Cao_DaKaiZhiDingBingAn,
            Qt::QueuedConnection);

    ui->label_ZhaoPian->setProperty(MenZhenShuXing2, false);
    ui->label_ZhaoPian->installEventFilter(this);
    // The archive form scrolls up and down, its captions whole beside its
    // fields; where the window has no room for its two pairs a row (the slip
    // list open beside it), it takes a narrower arrangement.
    Glo_ShangXiaGunDong(ui->scrollArea, DangAnZhaiBuJu());
    // The archive form's typing; the lists and panels beside it keep their own.
    JianShiXiuGai(ui->frame_2);
    SheZhiYouXiuGai(false);

    if (bingRenSN > 0)
        emit XinHao_DaKaiZhiDingBingAn(bingRenSN);
}

QList<Glo_BuJu> TMenZhenJiuZhen::DangAnZhaiBuJu() const
{
    // Each caption with its field (no caption: the field alone), and the
    // button that belongs to the field.
    struct Hang
    {
        QWidget* caption;
        QWidget* field;
        QWidget* button = nullptr;
    };
    const QList<Hang> rows{
        {ui->label_XingMing, ui->lineEdit_PD_XingMing},
        {ui->label_XingBie, ui->comboBox_PD_XingBie},
        {ui->label_ChuShengRiQi, ui->lineEdit_PD_ChuShengRiQi},
        {nullptr, ui->label_NianLing},
        {ui->label, ui->label_ZhaoPian},
        {ui->label_ShenFenZhengHao, ui->lineEdit_PD_ShenFenZhengHao, ui->pushButton_ShenFenZengHaoJiaoYan},
        {ui->label_LianXiDianHua, ui->lineEdit_PD_LianXiDianHua, ui->pushButton_JiaTingDangAn},
        {ui->label_TongXunDiZhi, ui->lineEdit_PD_TongXunDiZhi, ui->pushButton_KuaiXuan_TongXunDiZhi},
        {ui->label_JianSuoMa, ui->lineEdit_PD_JianSuoMa},
        {ui->label_ZhiYe, ui->comboBox_PD_ZhiYe},
        {ui->label_LianXiRen, ui->lineEdit_PD_LianXiRen},
        {ui->label_GuanXi, ui->comboBox_PD_GuanXi},
        {ui->label_GongZuoDanWei, ui->lineEdit_PD_GongZuoDanWei},
        {ui->label_JianKangWenTi, ui->lineEdit_PD_JianKangWenTi},
        {ui->label_GuoMinYaoWu, ui->comboBox_PD_GuoMinYaoWu},
        {ui->label_JiWangBingShi, ui->comboBox_PD_JiWangBingShi},
        {ui->label_HuiYuanKaHao, ui->lineEdit_PD_HuiYuanKaHao},
        {nullptr, ui->comboBox_PD_HuiYuanLeiXing},
        {ui->label_SheBaoKa, ui->lineEdit_PD_SheBaoKa},
        {ui->label_MinZu, ui->comboBox_PD_MinZu},
        {ui->label_ZiDingMa1, ui->lineEdit_PD_ZiDingMa1},
        {ui->label_TiZhong, ui->doubleSpinBox_TiZhong},
        {ui->label_ZiDingMa2, ui->lineEdit_PD_ZiDingMa2},
        {ui->label_ShenGao, ui->spinBox_ShenGao}};
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Caption and field side by side, a button under its field.
    Glo_BuJu pairs{{}, 1};
    // The caption above its field, a button beside the caption.
    Glo_BuJu stacked{{}, 0};
    int p = 0;
    int s = 0;
    for (const Hang& row : rows) {
        const Qt::Alignment fieldAlign = row.field == ui->label_ZhaoPian ? left : Qt::Alignment();
        if (row.caption)
            pairs.GeWei << Glo_GeWei{row.caption, p, 0};
        pairs.GeWei << Glo_GeWei{row.field, p++, 1, 1, 1, fieldAlign};
        if (row.button)
            pairs.GeWei << Glo_GeWei{row.button, p++, 1, 1, 1, right};
        if (row.caption || row.button) {
            if (row.caption)
                stacked.GeWei << Glo_GeWei{row.caption, s, 0};
            if (row.button)
                stacked.GeWei << Glo_GeWei{row.button, s, 1, 1, 1, right};
            ++s;
        }
        stacked.GeWei << Glo_GeWei{row.field, s++, 0, 1, 2, fieldAlign};
    }
    return {pairs, stacked};
}

TMenZhenJiuZhen::~TMenZhenJiuZhen()
{
    ui->label_ZhaoPian->removeEventFilter(this);
    delete ui;
}

void TMenZhenJiuZhen::FuJiaBuQuanQi(QWidget* edit, const QString& sql)
{
    auto* line = qobject_cast<QLineEdit*>(edit);
    if (!line)
        return;
    const bool address = line == ui->lineEdit_PD_TongXunDiZhi;
    QStringList words;
    TDuQu q(sql);
    // A failing read leaves the field without suggestions.
    if (q.YunXing({{QStringLiteral(":USERSN"), m_DengLuHuiHua ? m_DengLuHuiHua->USERSN : -1},
                   {QStringLiteral(":KEMU1"),
                    address ? RivaZedIre::YuSheKeMu_RenYuanDeZhi : RivaZedIre::YuSheKeMu_XiYiZhenDuan},
                   {QStringLiteral(":KEMU2"),
                    address ? RivaZedIre::YuSheKeMu_RenYuanDeZhi : RivaZedIre::YuSheKeMu_ZhongYiZhenDuan}})) {
        while (q.next())
            words << q.value(0).toString();
    }
    q.finish();
    auto* completer = new QCompleter(words, line);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setMaxVisibleItems(12);
    line->setCompleter(completer);
}

// ---- patient list ----

void TMenZhenJiuZhen::ChuShiHuaBingRenLieBiao()
{
    TDuQu::DuRuMoXing(m_LieBiaoMoXing, m_LieBiaoSQL + QStringLiteral(" ORDER BY A.ZUIJINJIUZHENSHIJIAN DESC "));
    QTableView* view = ui->tableView_BingRenLieBiao;
    view->reset();
    view->setModel(m_LieBiaoMoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("姓名")), Glo_BiaoGeLie(tr("性别")),
                               Glo_BiaoGeLie(tr("年龄"), TBiaoGeLieDaiLi::NianLing), Glo_BiaoGeLie(tr("通讯地址")),
                               Glo_BiaoGeLie(tr("健康问题")), Glo_BiaoGeLie(QStringLiteral("JSM"), 0, QString(), true),
                               Glo_BiaoGeLie(tr("最近就诊时间"), TBiaoGeLieDaiLi::RiQiShiJian, QStringLiteral("yyyy-MM-dd")),
                               Glo_BiaoGeLie(tr("会员"), TBiaoGeLieDaiLi::ShiFou,
                                          RivaZedIre::XianShi(RivaZedIre::XuanZe_Shi) + QLatin1Char('|')
                                              + RivaZedIre::XianShi(RivaZedIre::XuanZe_Fou)),
                               Glo_BiaoGeLie(tr("会员卡")), Glo_BiaoGeLie(tr("人员ID")), Glo_BiaoGeLie(tr("身份证号")),
                               Glo_BiaoGeLie(tr("自定码1")), Glo_BiaoGeLie(tr("自定码2"))});
    view->resizeColumnsToContents();
}

void TMenZhenJiuZhen::on_lineEdit_JianSuoBingRen_textEdited(const QString& text)
{
    const QString t = text.trimmed().toUpper();
    QString sql = m_LieBiaoSQL;
    QVariantList values;
    if (t.isEmpty()) {
        sql += QStringLiteral(" ORDER BY ZUIJINJIUZHENSHIJIAN DESC ");
    } else {
        // Bound, never spliced: quotes, % and _ are searched for as typed.
        const QString p = QStringLiteral("CAST(? AS VARCHAR(%1)) ESCAPE '\\'").arg(MenZhenMoShiChangDu);
        sql += QStringLiteral(" AND ( A.AAC003 LIKE %1 OR upper(A.JSM) LIKE %1 OR A.LXDZ_TXDZ LIKE %1"
                              " OR A.LXDH LIKE %1 OR A.Card_HYK LIKE %1 OR A.BM1 LIKE %1"
                              " OR A.JIANKANGWENTI LIKE %1 ) ORDER BY AAC003 ASC ")
                   .arg(p);
        const QString pattern = Glo_BaoHanMoShi(t.left(50));
        for (int i = 0; i < 7; ++i)
            values << pattern;
    }
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    // A failing statement leaves the list empty.
    TDuQu q(sql);
    q.YunXingAnWei(values);
    q.DuRu(m_LieBiaoMoXing);
    QApplication::restoreOverrideCursor();
}

void TMenZhenJiuZhen::on_tableView_BingRenLieBiao_doubleClicked(const QModelIndex& index)
{
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.model() != m_LieBiaoMoXing)
        return;
    const QSqlRecord record = m_LieBiaoMoXing->record(index.row());
    if (record.isEmpty())
        return;
    emit XinHao_DaKaiZhiDingBingAn(record.value(QStringLiteral("AAC001")).toInt());
}

// ---- opening and showing a patient ----

void TMenZhenJiuZhen::Cao_DaKaiZhiDingBingAn(const int& bingRenSN)
{
    bool duQuShiBai = false;
    const TBingRenDangAn record = dm()->DuQuBingRenDangAn(bingRenSN, &duQuShiBai);
    // An archive that could not be read is not opened: its form would save
    // over the stored one.
    if (duQuShiBai)
        Glo_TiShi_ShangCiShiBai(tr("读取病人档案失败,数据库没有返回结果;本次没有打开这个病人。"), this);
    if (!record.AAC001.isValid())
        return;
    // The archive form's typing is not dropped unasked.
    if (!ChuLiWeiBaoCunXiuGai(tr("“%1”里有尚未保存的修改,打开病人“%2”前要保存吗?")
                                  .arg(windowTitle(), record.AAC003.toString())))
        return;
    m_DangQianBingRen = record;
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    XianShiDangQianBingRen();
    QApplication::restoreOverrideCursor();
}

void TMenZhenJiuZhen::XianShiDangQianBingRen()
{
    const TBingRenDangAn& p = m_DangQianBingRen;
    ui->lineEdit_PD_XingMing->setText(p.AAC003.toString());
    const int sex = ui->comboBox_PD_XingBie->findData(p.XB.toString());
    if (sex >= 0)
        ui->comboBox_PD_XingBie->setCurrentIndex(sex);
    const QDateTime birth = p.CSRQ.toDateTime();
    ui->lineEdit_PD_ChuShengRiQi->setText(birth.isValid() ? birth.toString(QStringLiteral("yyyyMMdd")) : QString());
    ui->label_NianLing->setText(Glo_NianLingWenBen(birth));

    ui->lineEdit_PD_TongXunDiZhi->setText(p.LXDZ_TXDZ.toString());
    ui->lineEdit_PD_LianXiDianHua->setText(p.LXDH.toString());
    ui->lineEdit_PD_ShenFenZhengHao->setText(p.AAC002.toString());
    ui->lineEdit_PD_JianSuoMa->setText(p.JSM.toString());
    ui->comboBox_PD_ZhiYe->setCurrentText(p.Professional.toString());
    ui->lineEdit_PD_GongZuoDanWei->setText(p.WorkPlace.toString());
    ui->lineEdit_PD_JianKangWenTi->setText(p.JIANKANGWENTI.toString());
    ui->comboBox_PD_GuoMinYaoWu->setCurrentText(p.AllergyDrug.toString());
    ui->comboBox_PD_JiWangBingShi->setCurrentText(p.PastIllness.toString());
    ui->lineEdit_PD_LianXiRen->setText(p.ContactPerson.toString());
    ui->comboBox_PD_GuanXi->setCurrentText(p.ContactPersonRelation.toString());
    ui->lineEdit_PD_SheBaoKa->setText(p.Card_SBK.toString());
    ui->lineEdit_PD_HuiYuanKaHao->setText(p.Card_HYK.toString());
    ui->lineEdit_PD_ZiDingMa1->setText(p.BM1.toString());
    ui->lineEdit_PD_ZiDingMa2->setText(p.BM2.toString());
    ui->comboBox_PD_MinZu->setCurrentText(p.MINZU.toString());
    ui->doubleSpinBox_TiZhong->setValue(p.TIZHONG.toDouble());
    ui->spinBox_ShenGao->setValue(p.SHENGAO.toInt());

    setWindowTitle(QStringLiteral("%1(%2)%3")
                       .arg(p.AAC003.toString(), RivaZedIre::XianShi(p.XB.toString()),
                            Glo_NianLingWenBen(birth.isValid() ? QVariant(birth.date()) : QVariant())));

    XianShiZhaoPian(QByteArray());
    if (m_DengLuHuiHua)
        XianShiZhaoPian(dm()->DuQuBingRenTouXiang(*m_DengLuHuiHua, p.AAC001.toInt()));
    ui->label_ZhaoPian->setProperty(MenZhenShuXing2, false);

    JiaZaiHuiYuanLeiXing(p.AAC001.toInt());

    ui->widget_FuJianZiLiao->JiaZaiBingRenShuJu(m_DangQianBingRen);
    ui->widget_MenZhenRiZhi->JiaZaiBingRenShuJu(m_DangQianBingRen);
    ui->widget_YiZhu->JiaZaiBingRenShuJu(m_DangQianBingRen);
    ui->widget_GeRenZhangWu->JiaZaiBingRenShuJu(m_DangQianBingRen);
    ChuangJianJiaTingDangAnMianBan();
    m_JiaTingDangAn->hide();
    m_JiaTingDangAn->JiaZaiBingRenShuJu(m_DangQianBingRen);
    ui->widget_JianKangJianCe->JiaZaiBingRenShuJu(m_DangQianBingRen);

    ui->tabWidget_BingRenLieBiao->setCurrentWidget(ui->tab_BingRenJiChuXinXi);
    ui->tabWidget->setCurrentWidget(ui->tab_YiZhu);
    // Shown as stored: nothing typed yet.
    SheZhiYouXiuGai(false);
}

bool TMenZhenJiuZhen::BaoCunXiuGai()
{
    on_pushButton_BingRenCunPan_clicked();
    return !YouWeiBaoCunXiuGai();
}

void TMenZhenJiuZhen::JiaZaiHuiYuanLeiXing(const int& bingRenSN)
{
    QString leiXingHao = RivaZedIre::XuanZe_FeiHuiYuan;
    if (bingRenSN >= 1) {
        QString name;
        double ratio = 100.0;
        dm()->HuoQuHuiYuanLeiXing(bingRenSN, name, leiXingHao, ratio);
    }
    QComboBox* box = ui->comboBox_PD_HuiYuanLeiXing;
    {
        const QSignalBlocker blocker(box);
        box->setUpdatesEnabled(false);
        box->clear();
        box->addItem(RivaZedIre::XianShi(RivaZedIre::XuanZe_FeiHuiYuan), RivaZedIre::XuanZe_FeiHuiYuan);
        // The types in use, and the patient's own even when no longer in use.
        TDuQu q(QStringLiteral("SELECT HUIYUANLEIXINGHAO, HUIYUANLEIXINGMINGCHENG FROM G_JCXXB_A3C1"
                                 " WHERE SHIYONGBIAOZHI OR (HUIYUANLEIXINGHAO = :HUIYUANLEIXINGHAO)"
                                 " ORDER BY HUIYUANLEIXINGHAO ASC"));
        if (q.YunXing({{QStringLiteral(":HUIYUANLEIXINGHAO"), leiXingHao}})) {
            while (q.next())
                box->addItem(q.value(1).toString(), q.value(0).toString());
        }
        q.finish();
        const int chosen = box->findData(leiXingHao);
        box->setCurrentIndex(chosen >= 0 ? chosen : 0);
        box->setUpdatesEnabled(true);
    }
    // The save compares with what the box shows: types that could not be
    // read leave the patient's membership as it is, not stopped.
    box->setProperty(MenZhenShuXing1, box->currentData().toString());
}

// ---- family panel ----

void TMenZhenJiuZhen::ChuangJianJiaTingDangAnMianBan()
{
    if (m_JiaTingDangAn)
        return;
    m_JiaTingDangAn = new TMenZhenJiuZhen_JiaTingDangAn(this);
    m_JiaTingDangAn->SheZhiDengLuHuiHua(m_DengLuHuiHua);
    connect(m_JiaTingDangAn, &TMenZhenJiuZhen_JiaTingDangAn::XinHao_DaKaiZhiDingBingAn, this,
            &TMenZhenJiuZhen::Cao_DaKaiZhiDingBingAn, Qt::QueuedConnection);
    FangZhiJiaTingDangAnMianBan(ui->lineEdit_PD_TongXunDiZhi);
    m_JiaTingDangAn->hide();
}

void TMenZhenJiuZhen::FangZhiJiaTingDangAnMianBan(QWidget* anchor)
{
    if (!m_JiaTingDangAn || !anchor)
        return;
    m_JiaTingDangAn->move(mapFromGlobal(Glo_TanChuWeiZhi(anchor)) + QPoint(0, 2));
}

void TMenZhenJiuZhen::on_pushButton_JiaTingDangAn_clicked()
{
    if (!m_DangQianBingRen.AAC001.isValid())
        return;
    if (!m_JiaTingDangAn) {
        ChuangJianJiaTingDangAnMianBan();
        m_JiaTingDangAn->JiaZaiBingRenShuJu(m_DangQianBingRen);
    }
    if (m_JiaTingDangAn->isVisible()) {
        m_JiaTingDangAn->hide();
        return;
    }
    FangZhiJiaTingDangAnMianBan(ui->pushButton_JiaTingDangAn);
    m_JiaTingDangAn->show();
    m_JiaTingDangAn->raise();
}

// ---- buttons ----

void TMenZhenJiuZhen::on_pushButton_GuanBiChuangKou_clicked()
{
    close();
}

void TMenZhenJiuZhen::on_pushButton_JieGuaHaoDan_clicked()
{
    ui->widget_JieGuaHaoDan->ZhanKaiMianBan();
}

// ---- archive form ----

void TMenZhenJiuZhen::TiShiCunPan(ushort loops)
{
    Glo_FuJiaYinYingDongHua(ui->pushButton_BingRenCunPan, loops);
}

bool TMenZhenJiuZhen::YouDaKaiBingRen()
{
    if (m_DangQianBingRen.AAC001.isValid())
        return true;
    Glo_TiShi_CuoWu(RivaZedIre::T098_DangQianMeiYouDaKai, this);
    return false;
}

void TMenZhenJiuZhen::on_lineEdit_PD_XingMing_textEdited(const QString& text)
{
    ui->lineEdit_PD_JianSuoMa->setText(Glo_PinYinJianSuoMa(text).left(ui->lineEdit_PD_JianSuoMa->maxLength()));
    TiShiCunPan();
}

void TMenZhenJiuZhen::on_lineEdit_PD_ChuShengRiQi_textEdited(const QString& text)
{
    QDateTime birth;
    if (Glo_JieXiRiQi(text, QTime::currentTime(), birth))
        ui->label_NianLing->setText(Glo_NianLingWenBen(birth));
    else
        ui->label_NianLing->setText(RivaZedIre::T004_ChuShengRiQiCuoWu);
    TiShiCunPan();
}

bool TMenZhenJiuZhen::ChuShengRiQiCongShenFenZheng(const QString& number)
{
    const QString birth = Glo_ShenFenZhengChuShengRiQi(number);
    if (birth.isEmpty())
        return false;
    ui->lineEdit_PD_ChuShengRiQi->setText(birth);
    emit ui->lineEdit_PD_ChuShengRiQi->textEdited(birth);
    return true;
}

void TMenZhenJiuZhen::on_pushButton_ShenFenZengHaoJiaoYan_clicked()
{
    const QString number = ui->lineEdit_PD_ShenFenZhengHao->text().trimmed().toUpper();
    const QString answer = Glo_JiaoYanShenFenZhengHao(number);
    if (answer != QLatin1String("OK")) {
        Glo_QiPaoTiShi(ui->lineEdit_PD_ShenFenZhengHao, answer, QiPao_XiaFang, true);
        return;
    }
    ChuShengRiQiCongShenFenZheng(number);
}

void TMenZhenJiuZhen::on_lineEdit_PD_ShenFenZhengHao_textEdited(const QString& text)
{
    ChuShengRiQiCongShenFenZheng(text.trimmed().toUpper());
    TiShiCunPan();
}

void TMenZhenJiuZhen::on_lineEdit_PD_LianXiDianHua_textEdited(const QString&)
{
    TiShiCunPan();
}

void TMenZhenJiuZhen::on_lineEdit_PD_TongXunDiZhi_textEdited(const QString&)
{
    TiShiCunPan();
}

void TMenZhenJiuZhen::on_pushButton_KuaiXuan_TongXunDiZhi_clicked()
{
    if (!m_DengLuHuiHua)
        return;
    auto* menu = new QMenu(this);
    TYuSheCaiDan::GouJianBingLiYuSheCaiDan(*m_DengLuHuiHua, this, menu, RivaZedIre::YuSheKeMu_RenYuanDeZhi,
                                           QByteArrayLiteral("Cao_KuaiXuan_RenYuanDiZhi(bool)"), true);
    menu->exec(Glo_TanChuWeiZhi(ui->pushButton_KuaiXuan_TongXunDiZhi));
    delete menu;
}

void TMenZhenJiuZhen::Cao_KuaiXuan_RenYuanDiZhi(bool)
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    ui->lineEdit_PD_TongXunDiZhi->setText(action->text());
    TiShiCunPan();
}

void TMenZhenJiuZhen::on_pushButton_XinBingRenJianDang_clicked()
{
    if (!m_DengLuHuiHua)
        return;
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, ui->lineEdit_JianSuoBingRen->text().trimmed(), QVariant(),
                   RivaZedIre::T096_ShuRuXinBingRenXing, &answer, this))
        return;
    const QString name = answer.toString().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T097_XinBingRenBiXuShu, this);
        return;
    }
    // The birth date stays empty until the form gives one: today is no birth date.
    TBingRenDangAn record;
    record.AAC001 = -1;
    record.AAC003 = name;
    record.JSM = Glo_PinYinJianSuoMa(name);
    record.XB = RivaZedIre::XingBie_Nan;
    const int bingRenSN = dm()->ZengJiaBingRen(record, *m_DengLuHuiHua);
    if (bingRenSN < 1) {
        Glo_TiShi_ShangCiShiBai(tr("新病人档案没有建立!"), this);
        return;
    }
    record.AAC001 = bingRenSN;
    // As stored, with its stamp, which the archive save checks.
    const TBingRenDangAn stored = dm()->DuQuBingRenDangAn(bingRenSN);
    m_DangQianBingRen = stored.AAC001.isValid() ? stored : record;
    XianShiDangQianBingRen();
}

void TMenZhenJiuZhen::on_pushButton_BingRenCunPan_clicked()
{
    TiShiCunPan(0);
    if (!YouDaKaiBingRen() || !m_DengLuHuiHua)
        return;
    const QString name = ui->lineEdit_PD_XingMing->text().trimmed();
    if (name.isEmpty()) {
        Glo_QiPaoTiShi(ui->lineEdit_PD_XingMing, RivaZedIre::T099_BiXuShuRuBingRen, QiPao_XiaFang, true);
        return;
    }
    // An empty field clears the birth date; anything else must be a real
    // date. The moment of the save is never stored as a birth date.
    QVariant birth;
    const QString birthText = ui->lineEdit_PD_ChuShengRiQi->text().trimmed();
    if (birthText.isEmpty()) {
        birth = QVariant(QMetaType::fromType<QDateTime>());
    } else {
        QDateTime parsed;
        if (!Glo_JieXiRiQi(birthText, QTime::currentTime(), parsed)) {
            Glo_QiPaoTiShi(ui->lineEdit_PD_ChuShengRiQi, RivaZedIre::T004_ChuShengRiQiCuoWu, QiPao_XiaFang, true);
            return;
        }
        birth = parsed;
    }

    TDengJiBaoCunJiLu save;
    TBingRenDangAn& p = save.BingRen;
    p.AAC001 = m_DangQianBingRen.AAC001;
    // The archive as opened: changed at another desk since, the save is refused.
    p.R_LASTMODIFYTIME = m_DangQianBingRen.R_LASTMODIFYTIME;
    p.AAC003 = name;
    p.XB = ui->comboBox_PD_XingBie->currentData();
    p.CSRQ = birth;
    p.AAC002 = ui->lineEdit_PD_ShenFenZhengHao->text().trimmed();
    p.LXDH = ui->lineEdit_PD_LianXiDianHua->text().trimmed();
    p.LXDZ_TXDZ = ui->lineEdit_PD_TongXunDiZhi->text().trimmed();
    p.JSM = ui->lineEdit_PD_JianSuoMa->text().trimmed();
    p.Professional = ui->comboBox_PD_ZhiYe->currentText().trimmed();
    p.ContactPerson = ui->lineEdit_PD_LianXiRen->text().trimmed();
    p.ContactPersonRelation = ui->comboBox_PD_GuanXi->currentText().trimmed();
    p.WorkPlace = ui->lineEdit_PD_GongZuoDanWei->text().trimmed();
    p.JIANKANGWENTI = ui->lineEdit_PD_JianKangWenTi->text().trimmed();
    p.AllergyDrug = ui->comboBox_PD_GuoMinYaoWu->currentText().trimmed();
    p.PastIllness = ui->comboBox_PD_JiWangBingShi->currentText().trimmed();
    p.Card_HYK = ui->lineEdit_PD_HuiYuanKaHao->text().trimmed();
    p.Card_SBK = ui->lineEdit_PD_SheBaoKa->text().trimmed();
    p.MINZU = ui->comboBox_PD_MinZu->currentText().trimmed();
    p.BM1 = ui->lineEdit_PD_ZiDingMa1->text().trimmed();
    p.BM2 = ui->lineEdit_PD_ZiDingMa2->text().trimmed();
    p.TIZHONG = ui->doubleSpinBox_TiZhong->value();
    p.SHENGAO = ui->spinBox_ShenGao->value();

    const QString chosenType = ui->comboBox_PD_HuiYuanLeiXing->currentData().toString();
    const QString loadedType = ui->comboBox_PD_HuiYuanLeiXing->property(MenZhenShuXing1).toString();
    if (chosenType != loadedType) {
        save.HuiYuanLeiXingHao = chosenType;
        save.HuiYuanDuQuLeiXingHao = loadedType;
        if (chosenType == RivaZedIre::XuanZe_FeiHuiYuan)
            save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::TingZhi;
        else if (loadedType == RivaZedIre::XuanZe_FeiHuiYuan)
            save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::KaiQi;
        else
            save.HuiYuanCaoZuo = TDengJiBaoCunJiLu::HuiYuan::GengHuan;
    }
    if (ui->label_ZhaoPian->property(MenZhenShuXing2).toBool()) {
        save.TouXiangYiGai = true;
        save.TouXiang = ui->label_ZhaoPian->property(MenZhenShuXing1).toByteArray();
    }

    // One transaction: on failure nothing is written and the form keeps what was typed.
    if (!dm()->BaoCunBingRenDangAn(*m_DengLuHuiHua, save)) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, this);
        return;
    }
    // Shown again as stored, with the values the form has no field for.
    const TBingRenDangAn stored = dm()->DuQuBingRenDangAn(p.AAC001.toInt());
    m_DangQianBingRen = stored.AAC001.isValid() ? stored : p;
    XianShiDangQianBingRen();
}

// ---- photo ----

void TMenZhenJiuZhen::XianShiZhaoPian(const QByteArray& bytes)
{
    ui->label_ZhaoPian->clear();
    if (bytes.isEmpty()) {
        ui->label_ZhaoPian->setProperty(MenZhenShuXing1, QVariant());
        return;
    }
    // Bytes that do not decode still count as the stored photo.
    ui->label_ZhaoPian->setProperty(MenZhenShuXing1, bytes);
    QPixmap picture;
    if (picture.loadFromData(bytes))
        ui->label_ZhaoPian->setPixmap(picture);
}

bool TMenZhenJiuZhen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->label_ZhaoPian
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::ContextMenu)) {
        auto* menu = new QMenu(this);
        menu->addAction(ui->action_TouXiang_ChaKan);
        menu->addSeparator();
        menu->addAction(ui->action_TouXiang_DaoRu);
        menu->addSeparator();
        menu->addAction(ui->action_TouXiang_PaiZhao);
        menu->addSeparator();
        menu->addAction(ui->action_TouXiang_QingChu);
        menu->exec(QCursor::pos());
        delete menu;
        return true;
    }
    return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
}

void TMenZhenJiuZhen::on_action_TouXiang_ChaKan_triggered()
{
    const QVariant stored = ui->label_ZhaoPian->property(MenZhenShuXing1);
    if (!stored.isValid())
        return;
    const QByteArray bytes = stored.toByteArray();
    const QImage picture = QImage::fromData(bytes);
    const QString caption = QStringLiteral("%1 x %2 (%3 MB)")
                                .arg(picture.width())
                                .arg(picture.height())
                                .arg(QString::number(Glo_SiSheWuRu(bytes.size() / 1048576.0, 2)));
    auto* viewer = new TTuPianChaKan(m_DengLuHuiHua, bytes, caption, -1, Glo_ZhuChuangKou);
    viewer->JiHuoXianShi();
}

void TMenZhenJiuZhen::on_action_TouXiang_DaoRu_triggered()
{
    if (!YouDaKaiBingRen())
        return;
    const QString path = Glo_XuanZeWenJian(this, true, QStringLiteral("*.JPG *.JPEG *.jpg *.jpeg"), QString());
    if (path.isEmpty())
        return;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    QPixmap picture;
    if (bytes.isEmpty() || !picture.loadFromData(bytes)) {
        Glo_TiShi_CuoWu(RivaZedIre::T049_BuZhiChiDeTuPian, this);
        return;
    }
    XianShiZhaoPian(bytes);
    ui->label_ZhaoPian->setProperty(MenZhenShuXing2, true);
    SheZhiYouXiuGai(true);
    TiShiCunPan();
}

void TMenZhenJiuZhen::on_action_TouXiang_PaiZhao_triggered()
{
    if (!YouDaKaiBingRen())
        return;
    QByteArray bytes;
    if (TShiPinCaiJi::PaiZhao(m_DengLuHuiHua, &bytes, this) != QDialog::Accepted || bytes.isEmpty())
        return;
    XianShiZhaoPian(bytes);
    ui->label_ZhaoPian->setProperty(MenZhenShuXing2, true);
    SheZhiYouXiuGai(true);
    TiShiCunPan();
}

void TMenZhenJiuZhen::on_action_TouXiang_QingChu_triggered()
{
    if (!YouDaKaiBingRen())
        return;
    if (!ui->label_ZhaoPian->property(MenZhenShuXing1).isValid())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T061_QueRenQingChuZhaoPian, this))
        return;
    XianShiZhaoPian(QByteArray());
    ui->label_ZhaoPian->setProperty(MenZhenShuXing2, true);
    SheZhiYouXiuGai(true);
    TiShiCunPan();
}
