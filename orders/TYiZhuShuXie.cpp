#include "TYiZhuShuXie.h"
#include "ui_TYiZhuShuXie.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_XinHaoWeiTuo.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "T3MLZhiNengJianSuoMianBan.h"
#include "TBiaoGeLie.h"
#include "TChuKuMingXi.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TLieWeiZhi.h"
#include "TMemTable.h"
#include "TShuJuCuoWu.h"
#include "TShuRu.h"
#include "TYiZhuDaYinJiShouFei.h"
#include "TYiZhuMingXiJiLu.h"
#include "TYiZhuShuXieTiao.h"
#include "TYiZhuShuXie_ChangYongYiZhuXuanZe.h"
#include "TYiZhuShuXie_YanFangXinXiXianShi.h"
#include "YiZhuJiSuan.h"

#include <QCloseEvent>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVBoxLayout>

#include <memory>
#include <vector>

const QString TYiZhuShuXie::GongZuoBiaoJieGou = QStringLiteral(
    "CREATE TABLE MEM_TB (YIZHUJILUSN INTEGER NOT NULL, MINGXIJILUSN INTEGER PRIMARY KEY NOT NULL,"
    " LB_3MDLB VARCHAR(50) NOT NULL, MLSN INTEGER NOT NULL, MC VARCHAR(100) NOT NULL, GG VARCHAR(50),"
    " DW VARCHAR(50), FENLEI VARCHAR(20), YONGLIANG INTEGER NOT NULL, PINDU INTEGER NOT NULL,"
    " TIANSHU INTEGER NOT NULL, LINCHUANGYONGLIANG VARCHAR(50), YONGFA VARCHAR(100),"
    " FENZUDADANHAO INTEGER NOT NULL, ZUNEIPAIXUHAO INTEGER NOT NULL, SHIFOUZIBEI BOOLEAN NOT NULL,"
    " CAOYAOPAOZHI VARCHAR(20), SHIFOUZHENGDAN BOOLEAN NOT NULL, ZHENGDANLEIXINGSN INTEGER NOT NULL,"
    " YPSFJY BOOLEAN NOT NULL, YBLB VARCHAR(10) NOT NULL, SHIFOUTEJIA BOOLEAN NOT NULL, DANJIA_K1 DECIMAL(9,3),"
    " DANJIA_K2 DECIMAL(9,3), QT_FENLEIXIANSHISHUNXU INTEGER NOT NULL, QT_YONGFA1 VARCHAR(50),"
    " QT_YONGFA2 VARCHAR(50), QT_PINMUYISHANCHU BOOLEAN NOT NULL DEFAULT 0)");

namespace {

constexpr int quanXianJinJia = 10901;
constexpr int quanXianTiaoJia = 10910;
constexpr int quanXianHuiYuanJia = 10911;

const char* const yiZhuShunXu = " ORDER BY QT_FENLEIXIANSHISHUNXU ASC,FENZUDADANHAO ASC,ZUNEIPAIXUHAO ASC";

QString yiZhuChuangKouShu(double v)
{
    return QString::number(v, 'g', 6);
}

// A price as the order stores it (three decimals).
double yiZhuChuangKouJiaGe(double v)
{
    return double(jine::suoFang(v, 3)) / 1000.0;
}

TYiZhuShuXieTiao_Data yiZhuChuangKouJiLu(const QSqlQuery& q)
{
    TYiZhuShuXieTiao_Data d;
    d.MINGXIJILUSN = q.value(QStringLiteral("MINGXIJILUSN")).toInt();
    d.MLSN = q.value(QStringLiteral("MLSN")).toInt();
    d.MC = q.value(QStringLiteral("MC")).toString();
    d.GG = q.value(QStringLiteral("GG")).toString();
    d.DW = q.value(QStringLiteral("DW")).toString();
    d.FENLEI = q.value(QStringLiteral("FENLEI")).toString();
    d.YONGLIANG = q.value(QStringLiteral("YONGLIANG")).toInt();
    d.PINDU = q.value(QStringLiteral("PINDU")).toInt();
    d.TIANSHU = q.value(QStringLiteral("TIANSHU")).toInt();
    d.LINCHUANGYONGLIANG = q.value(QStringLiteral("LINCHUANGYONGLIANG")).toString();
    d.YONGFA = q.value(QStringLiteral("YONGFA")).toString();
    d.FENZUDADANHAO = q.value(QStringLiteral("FENZUDADANHAO")).toInt();
    d.ZUNEIPAIXUHAO = q.value(QStringLiteral("ZUNEIPAIXUHAO")).toInt();
    d.SHIFOUZIBEI = q.value(QStringLiteral("SHIFOUZIBEI")).toBool();
    d.CAOYAOPAOZHI = q.value(QStringLiteral("CAOYAOPAOZHI")).toString();
    d.SHIFOUZHENGDAN = q.value(QStringLiteral("SHIFOUZHENGDAN")).toBool();
    d.ZHENGDANLEIXINGSN = q.value(QStringLiteral("ZHENGDANLEIXINGSN")).toInt();
    d.YPSFJY = q.value(QStringLiteral("YPSFJY")).toBool();
    d.YBLB = q.value(QStringLiteral("YBLB")).toString();
    d.DANJIA_K1 = q.value(QStringLiteral("DANJIA_K1")).toDouble();
    d.DANJIA_K2 = q.value(QStringLiteral("DANJIA_K2")).toDouble();
    d.SHIFOUTEJIA = q.value(QStringLiteral("SHIFOUTEJIA")).toBool();
    d.QT_FENLEIXIANSHISHUNXU = q.value(QStringLiteral("QT_FENLEIXIANSHISHUNXU")).toInt();
    d.QT_PINMUYISHANCHU = q.value(QStringLiteral("QT_PINMUYISHANCHU")).toBool();
    return d;
}

// A text for a NOT NULL column of the working table: never NULL.
QVariant yiZhuChuangKouWenBen(const QString& text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// A stored value, or the given one where the column is NULL.
QVariant yiZhuChuangKouHuoMoRen(const QVariant& v, const QVariant& moRen)
{
    return v.isNull() ? moRen : v;
}

} // namespace

TYiZhuShuXie::TYiZhuShuXie(TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen, const int& yiZhuJiLuSN,
                           const bool& zhiDu, const QString& huiYuanLeiXing, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , YiZhuJiLuSN(yiZhuJiLuSN)
    , ZhiDu(zhiDu)
    , HuiYuanLeiXing(huiYuanLeiXing)
    , ui(new Ui::TYiZhuShuXie)
    , m_dengLuHuiHua(dengLuHuiHua)
    , m_bingRen(bingRen)
{
    YiZhuTiao_ZhuCeLeiXing();
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this);

    setWindowTitle(RivaZedIre::T125_KaiYiZhu.arg(m_bingRen.AAC003.toString(), m_bingRen.XB.toString(),
                                                 Glo_NianLingWenBen(m_bingRen.CSRQ), m_bingRen.LXDZ_TXDZ.toString()));
    ui->lineEdit_LinChuangZhenDuan->clear();
    ui->lineEdit_LinChuangZhenDuan->setProperty("_kwz_dynamicproperty1", QString());

    // Member price: the patient's charge ratio (a percentage).
    if (HuiYuanLeiXing == RivaZedIre::XuanZe_FeiHuiYuan) {
        ui->action_HeJia_ShiYongHuiYuanJia->setProperty("_kwz_dynamicproperty1", 1.0);
    } else {
        QString mingCheng, leiXingHao;
        double biLi = 100.0;
        dm()->HuoQuHuiYuanLeiXing(m_bingRen.AAC001.toInt(), mingCheng, leiXingHao, biLi);
        ui->action_HeJia_ShiYongHuiYuanJia->setProperty("_kwz_dynamicproperty1", biLi);
        ui->action_HeJia_ShiYongHuiYuanJia->setText(ui->action_HeJia_ShiYongHuiYuanJia->text()
                                                    + QStringLiteral(" --%1 %").arg(QString::number(biLi, 'g')));
    }

    for (QRadioButton* b : {ui->radioButton_FenLei_DanYao, ui->radioButton_FenLei_ZuYao, ui->radioButton_FenLei_CaoYao,
                            ui->radioButton_FenLei_ZhenLiao, ui->radioButton_FenLei_JianCha,
                            ui->radioButton_FenLei_JianYan})
        connect(b, &QRadioButton::toggled, this, &TYiZhuShuXie::Cao_FenLeiBianGeng);

    m_gongZuoBiao = new TMemTable(GongZuoBiaoJieGou, QStringLiteral("MEM_TB"), this);
    m_gongZuoBiao->DaKai();

    {
        const QSignalBlocker block(ui->comboBox_YongYaoLeiXing);
        ui->comboBox_YongYaoLeiXing->setUpdatesEnabled(false);
        ui->comboBox_YongYaoLeiXing->clear();
        // Stored words, shown in the interface's script; each item's data is the word.
        for (const QString& word : {RivaZedIre::ChuFangLeiXing_PuTongChuFang, RivaZedIre::ChuFangLeiXing_JiZhenChuFang,
                                    RivaZedIre::ChuFangLeiXing_ErKeChuFang, RivaZedIre::ChuFangLeiXing_DuMaChuFang})
            ui->comboBox_YongYaoLeiXing->addItem(RivaZedIre::XianShi(word), word);
        ui->comboBox_YongYaoLeiXing->setCurrentIndex(0);
        ui->comboBox_YongYaoLeiXing->setUpdatesEnabled(true);
    }
    ui->radioButton_FenLei_DanYao->setText(RivaZedIre::XianShi(RivaZedIre::YiZhuFenLei_DanYao));
    ui->radioButton_FenLei_ZuYao->setText(RivaZedIre::XianShi(RivaZedIre::YiZhuFenLei_ZuYao));
    ui->radioButton_FenLei_CaoYao->setText(RivaZedIre::XianShi(RivaZedIre::YiZhuFenLei_CaoYao));
    ui->radioButton_FenLei_ZhenLiao->setText(RivaZedIre::XianShi(RivaZedIre::YiZhuFenLei_ZhenLiao));
    ui->radioButton_FenLei_JianCha->setText(RivaZedIre::XianShi(RivaZedIre::YiZhuFenLei_JianCha));
    ui->radioButton_FenLei_JianYan->setText(RivaZedIre::XianShi(RivaZedIre::YiZhuFenLei_JianYan));

    duQuYongFaYuShe();
    ui->dateTimeEdit_YiZhuShiJian->setDateTime(QDateTime::currentDateTime());

    bool quanBu = true;
    bool duQuShiBai = false;
    if (YiZhuJiLuSN < 1) {
        YiZhuJiLuSN = int(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_MZYZ_SN")));
        // The six drawn at once, in this order.
        int* const zu[] = {&FenZuHao_DanYao, &FenZuHao_CaoYao, &FenZuHao_ZhenLiao,
                           &FenZuHao_ZuYao,  &FenZuHao_JianCha, &FenZuHao_JianYan};
        const int first = xinXuHao(6);
        for (int i = 0; i < 6; ++i)
            *zu[i] = first > 0 ? first + i : 0;
    } else {
        quanBu = JiaZaiYiZhu(false, YiZhuJiLuSN, false, false, false, true, true, &duQuShiBai);
        // A line the window cannot hold would be lost by the next save.
        if (!quanBu)
            ZhiDu = true;
        ChongJianYiZhuTiao();
        ui->label_YiZhu_JieGuo->setText(HuiXieYiZhuTiao());
    }

    ChangYongYiZhuMianBan = new TYiZhuShuXie_ChangYongYiZhuXuanZe(m_dengLuHuiHua, this);
    ChangYongYiZhuMianBan->hide();
    connect(ChangYongYiZhuMianBan, &TYiZhuShuXie_ChangYongYiZhuXuanZe::XinHao_XuanZeChangYongYiZhu, this,
            &TYiZhuShuXie::Cao_KuaiXuanChangYongYiZhu);
    YanFangXinXiMianBan = new TYiZhuShuXie_YanFangXinXiXianShi(m_dengLuHuiHua, this);
    YanFangXinXiMianBan->hide();

    ui->lineEdit_JianSuo->setFocus();
    ui->comboBox_ZuYao_ZhenLiao->hide();
    ui->lineEdit_JianSuo->installEventFilter(this);

    ShouFeiDaYinMianBan = new TYiZhuDaYinJiShouFei(this);
    ShouFeiDaYinMianBan->hide();

    if (duQuShiBai) {
        // Nothing of the stored order is shown: no figure, no charge or print of it.
        m_weiDuQu = true;
        Glo_WeiDuQuJinYong(true, {ui->pushButton_KaiChuFang_ShouFeiJiDaYin, ui->pushButton_KaiChuFang_ChaKuCunYuLiang},
                           ui->label_YiZhu_JieGuo);
        Glo_TiShi_ShangCiShiBai(tr("读取本医嘱失败,数据库没有返回结果;为避免保存时丢失,本次不能修改。"), this);
    } else if (!quanBu) {
        Glo_TiShi_CuoWu(tr("本医嘱有无法识别的医嘱行,为避免保存时丢失,本次只能查看,不能修改。"), this);
    }
    SheZhiZhiDu(ZhiDu);
    m_baoCunZhiWen = zhiWen();
}

QString TYiZhuShuXie::zhiWen()
{
    HuiXieYiZhuTiao();
    QStringList parts{ui->textEdit_YongYaoYiZhu->toPlainText(), ui->lineEdit_LinChuangZhenDuan->text(),
                      ui->lineEdit_LinChuangZhenDuan->property("_kwz_dynamicproperty1").toString(),
                      ui->comboBox_YongYaoLeiXing->currentData().toString(),
                      ui->dateTimeEdit_YiZhuShiJian->dateTime().toString(Qt::ISODate)};
    QSqlQuery q(m_gongZuoBiao->ShuJuKu());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT * FROM MEM_TB ORDER BY MINGXIJILUSN"))) {
        while (q.next()) {
            const QSqlRecord r = q.record();
            for (int i = 0; i < r.count(); ++i)
                parts << r.value(i).toString();
        }
    }
    return parts.join(QChar(0x1F));
}

void TYiZhuShuXie::closeEvent(QCloseEvent* event)
{
    if (!ZhiDu)
        SheZhiYouXiuGai(zhiWen() != m_baoCunZhiWen);
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

bool TYiZhuShuXie::BaoCunXiuGai()
{
    if (!CunPan(false)) {
        shiBai();
        return false;
    }
    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_YiZhu_CunPan(m_bingRen.AAC001.toInt(), YiZhuJiLuSN);
    return true;
}

TYiZhuShuXie::~TYiZhuShuXie()
{
    ui->lineEdit_JianSuo->removeEventFilter(this);
    delete ui;
    delete m_gongZuoBiao;
}

int TYiZhuShuXie::xinXuHao(int shuLiang)
{
    return int(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_KB02"), shuLiang));
}

QStringList TYiZhuShuXie::yuShe(const QString& keMu) const
{
    QStringList list;
    if (!m_dengLuHuiHua || !dm()->ShiFouYiLianJie())
        return list;
    // A failed read leaves the presets empty; the log keeps why.
    TDuQu q(QStringLiteral("SELECT LIUSHUISN,NEIRONG FROM G_GERENDINGZHI_A1 WHERE (GONGXIANG OR USERSN ="
                           " :SQLUSERSN) AND DINGZHIKEMU = :SQLDINGZHIKEMU ORDER BY DALEI DESC, ZHONGLEI DESC ,"
                           " XIAOLEI DESC"));
    if (!q.YunXing({{QStringLiteral(":SQLUSERSN"), m_dengLuHuiHua->USERSN},
                    {QStringLiteral(":SQLDINGZHIKEMU"), keMu}}))
        return list;
    while (q.next())
        list << q.value(1).toString();
    return list;
}

void TYiZhuShuXie::duQuYongFaYuShe()
{
    YongFaYuShe_DanYao = yuShe(RivaZedIre::YuSheKeMu_DanYaoYongFa);
    YongFaYuShe_ZuYao = yuShe(RivaZedIre::YuSheKeMu_ZuYaoYongFa);
    YongFaYuShe_CaoYao = yuShe(RivaZedIre::YuSheKeMu_CaoYaoYongFa);
    YongFaYuShe_ZhenLiao = yuShe(RivaZedIre::YuSheKeMu_ZhenLiaoYongFa);
}

bool TYiZhuShuXie::JiaZaiYiZhu(const bool& shouCang, const int& bianHao, const bool& xinMingXiHao,
                               const bool& dangQianBiaoJi, const bool& dangQianJiaGe, const bool& hanXiaJia,
                               const bool& touXinXi, bool* duQuShiBai)
{
    // A read that fails is no empty order: it is kept as the last failure,
    // also on a connection known to be gone (its words kept).
    bool shiBai = false;
    const QString jiaGe = dangQianJiaGe
        // An item deleted since has no current price: its stored one stays.
        ? QStringLiteral("CAST(COALESCE(B.DJ_SJ, A.DANJIA_K1) AS DECIMAL(9,3)) AS DANJIA_K1,"
                         " CAST(COALESCE(B.DJ_SJ, A.DANJIA_K2) AS DECIMAL(9,3)) AS DANJIA_K2")
        : QStringLiteral("A.DANJIA_K1, A.DANJIA_K2");
    // The special-price flag is stored with order lines; at current prices it
    // is decided again by the next added line, not carried.
    const QString teJia = (shouCang || dangQianJiaGe) ? QStringLiteral("FALSE AS SHIFOUTEJIA")
                                                      : QStringLiteral("A.SHIFOUTEJIA");
    QString sql = QStringLiteral("SELECT A.YIZHUJILUSN, %1, A.MLSN, A.MC, A.GG, A.DW, A.FENLEI, A.YONGLIANG, A.PINDU,"
                                 " A.TIANSHU, A.LINCHUANGYONGLIANG, A.YONGFA, A.FENZUDADANHAO, A.ZUNEIPAIXUHAO,"
                                 " A.SHIFOUZIBEI, A.CAOYAOPAOZHI, A.SHIFOUZHENGDAN, A.ZHENGDANLEIXINGSN, %2, %3,"
                                 " B.LB_3MDLB, B.YPCFYF1 AS QT_YONGFA1, B.YPCFYF2 AS QT_YONGFA2, %4,"
                                 " B.MLSN AS QT_MLSN FROM %5 A LEFT JOIN G_3MMX B ON A.MLSN = B.MLSN"
                                 " WHERE A.YIZHUJILUSN = :SQLYIZHUJILUSN")
                      .arg(xinMingXiHao ? QStringLiteral("CAST(NEXT VALUE FOR SEQ_KB02 AS INTEGER) AS MINGXIJILUSN")
                                        : QStringLiteral("A.MINGXIJILUSN"),
                           jiaGe,
                           dangQianBiaoJi ? QStringLiteral("COALESCE(B.YPSFJY, A.YPSFJY) AS YPSFJY, COALESCE(B.YBLB, A.YBLB) AS YBLB") : QStringLiteral("A.YPSFJY, A.YBLB"),
                           teJia,
                           shouCang ? QStringLiteral("G_GERENDINGZHI_A4_B2") : QStringLiteral("G_YIZHU_A2"));
    if (!hanXiaJia)
        sql += QStringLiteral(" AND (B.MLSN IS NULL OR NOT B.ISLOCKED )"); // deleted items are kept and flagged

    bool quanBu = true;
    TDuQu q(sql);
    // The lines already in the window stay when the order cannot be read.
    if (q.YunXing({{QStringLiteral(":SQLYIZHUJILUSN"), bianHao}})) {
        m_gongZuoBiao->QingKong();
        QSqlQuery* m = m_gongZuoBiao->ChaXun;
        m->prepare(QStringLiteral(
            "INSERT INTO MEM_TB (YIZHUJILUSN, MINGXIJILUSN, LB_3MDLB, MLSN, MC, GG, DW, FENLEI, YONGLIANG,"
            " PINDU, TIANSHU, LINCHUANGYONGLIANG, YONGFA, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI,"
            " CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, SHIFOUTEJIA, DANJIA_K1, DANJIA_K2,"
            " QT_FENLEIXIANSHISHUNXU, QT_YONGFA1, QT_YONGFA2, QT_PINMUYISHANCHU) VALUES (:YIZHUJILUSN,"
            " :MINGXIJILUSN, :LB_3MDLB, :MLSN, :MC, :GG, :DW, :FENLEI, :YONGLIANG, :PINDU, :TIANSHU,"
            " :LINCHUANGYONGLIANG, :YONGFA, :FENZUDADANHAO, :ZUNEIPAIXUHAO, :SHIFOUZIBEI, :CAOYAOPAOZHI,"
            " :SHIFOUZHENGDAN, :ZHENGDANLEIXINGSN, :YPSFJY, :YBLB, :SHIFOUTEJIA, :DANJIA_K1, :DANJIA_K2,"
            " :QT_FENLEIXIANSHISHUNXU, :QT_YONGFA1, :QT_YONGFA2, :QT_PINMUYISHANCHU)"));
        // An empty text, not NULL, where the table needs a value.
        const QVariant kong(QStringLiteral(""));
        // Columns by position: the driver answers a name with a look
        // into the system tables for each decimal column of the row.
        const TLieWeiZhi lie(q.ChaXun());
        auto v = [&](const char* name) { return lie.value(QLatin1String(name)); };
        while (q.next()) {
            // A line whose catalogue item was deleted since is kept as
            // stored and marked, so the next save does not lose it.
            const bool yiShanChu = v("QT_MLSN").isNull();
            const int fenLei = YiZhuFenLeiHao(v("FENLEI").toString());
            m->bindValue(QStringLiteral(":YIZHUJILUSN"), v("YIZHUJILUSN"));
            m->bindValue(QStringLiteral(":MINGXIJILUSN"), v("MINGXIJILUSN"));
            m->bindValue(QStringLiteral(":LB_3MDLB"),
                         yiShanChu ? kong : yiZhuChuangKouHuoMoRen(v("LB_3MDLB"), kong));
            m->bindValue(QStringLiteral(":MLSN"), v("MLSN"));
            m->bindValue(QStringLiteral(":MC"), yiZhuChuangKouHuoMoRen(v("MC"), kong));
            m->bindValue(QStringLiteral(":GG"), v("GG"));
            m->bindValue(QStringLiteral(":DW"), v("DW"));
            m->bindValue(QStringLiteral(":FENLEI"), v("FENLEI"));
            m->bindValue(QStringLiteral(":YONGLIANG"), v("YONGLIANG").isNull() ? QVariant() : QVariant(v("YONGLIANG").toInt()));
            m->bindValue(QStringLiteral(":PINDU"), yiZhuChuangKouHuoMoRen(v("PINDU"), 1));
            m->bindValue(QStringLiteral(":TIANSHU"), yiZhuChuangKouHuoMoRen(v("TIANSHU"), 1));
            m->bindValue(QStringLiteral(":LINCHUANGYONGLIANG"), v("LINCHUANGYONGLIANG"));
            m->bindValue(QStringLiteral(":YONGFA"), v("YONGFA"));
            m->bindValue(QStringLiteral(":FENZUDADANHAO"), v("FENZUDADANHAO"));
            m->bindValue(QStringLiteral(":ZUNEIPAIXUHAO"), yiZhuChuangKouHuoMoRen(v("ZUNEIPAIXUHAO"), 0));
            m->bindValue(QStringLiteral(":SHIFOUZIBEI"), yiZhuChuangKouHuoMoRen(v("SHIFOUZIBEI"), false));
            m->bindValue(QStringLiteral(":CAOYAOPAOZHI"), v("CAOYAOPAOZHI"));
            m->bindValue(QStringLiteral(":SHIFOUZHENGDAN"), yiZhuChuangKouHuoMoRen(v("SHIFOUZHENGDAN"), false));
            m->bindValue(QStringLiteral(":ZHENGDANLEIXINGSN"), yiZhuChuangKouHuoMoRen(v("ZHENGDANLEIXINGSN"), -1));
            m->bindValue(QStringLiteral(":YPSFJY"), yiZhuChuangKouHuoMoRen(v("YPSFJY"), false));
            m->bindValue(QStringLiteral(":YBLB"), yiZhuChuangKouHuoMoRen(v("YBLB"), kong));
            m->bindValue(QStringLiteral(":SHIFOUTEJIA"), yiZhuChuangKouHuoMoRen(v("SHIFOUTEJIA"), false));
            // At the stored scale (the driver's double is not).
            m->bindValue(QStringLiteral(":DANJIA_K1"), yiZhuChuangKouJiaGe(v("DANJIA_K1").toDouble()));
            m->bindValue(QStringLiteral(":DANJIA_K2"), yiZhuChuangKouJiaGe(v("DANJIA_K2").toDouble()));
            m->bindValue(QStringLiteral(":QT_FENLEIXIANSHISHUNXU"), fenLei > 0 ? QVariant(fenLei) : QVariant());
            m->bindValue(QStringLiteral(":QT_YONGFA1"), v("QT_YONGFA1"));
            m->bindValue(QStringLiteral(":QT_YONGFA2"), v("QT_YONGFA2"));
            m->bindValue(QStringLiteral(":QT_PINMUYISHANCHU"), yiShanChu);
            if (!m->exec())
                quanBu = false;
        }
        m->finish();
    }
    shiBai = q.ShiBai();

    auto xianYou = [this](int fenLei) {
        const QVariant v = m_gongZuoBiao->ShouZhi(
            QStringLiteral("SELECT FENZUDADANHAO FROM MEM_TB WHERE QT_FENLEIXIANSHISHUNXU = %1").arg(fenLei));
        return v.isValid() ? v.toInt() : -1;
    };
    // Lines kept after a failed read keep their groups too. The fresh
    // numbers are drawn at once, in the order the groups take them.
    QList<int*> xin;
    if (!shiBai) {
        FenZuHao_DanYao = xianYou(1);
        FenZuHao_CaoYao = xianYou(5);
        xin << &FenZuHao_ZhenLiao << &FenZuHao_ZuYao << &FenZuHao_JianCha << &FenZuHao_JianYan;
    }
    if (FenZuHao_DanYao < 1)
        xin << &FenZuHao_DanYao;
    if (FenZuHao_CaoYao < 1)
        xin << &FenZuHao_CaoYao;
    const int first = xin.isEmpty() ? 0 : xinXuHao(int(xin.size()));
    for (int i = 0; i < xin.size(); ++i)
        *xin.at(i) = first > 0 ? first + i : 0;

    if (touXinXi && !shiBai) {
        TDuQu q(QStringLiteral("SELECT ICDBIANMA, YONGYAOYIZHU,YONGYAOLEIXING ,LINCHUANGZHENDUAN, "
                               "YIZHUSHIJIAN FROM G_YIZHU_A1 WHERE YIZHUJILUSN = :YIZHUJILUSN"));
        const bool ok = q.YunXing({{QStringLiteral(":YIZHUJILUSN"), bianHao}});
        const QSqlRecord r = ok && q.next() ? q.record() : QSqlRecord();
        shiBai = shiBai || q.ShiBai();
        if (!r.isEmpty()) {
            const int leiXing = ui->comboBox_YongYaoLeiXing->findData(r.value(QStringLiteral("YONGYAOLEIXING")).toString());
            if (leiXing >= 0)
                ui->comboBox_YongYaoLeiXing->setCurrentIndex(leiXing);
            ui->textEdit_YongYaoYiZhu->setPlainText(r.value(QStringLiteral("YONGYAOYIZHU")).toString());
            ui->lineEdit_LinChuangZhenDuan->setText(r.value(QStringLiteral("LINCHUANGZHENDUAN")).toString());
            ui->lineEdit_LinChuangZhenDuan->setProperty("_kwz_dynamicproperty1",
                                                        r.value(QStringLiteral("ICDBIANMA")).toString());
            ui->dateTimeEdit_YiZhuShiJian->setDateTime(r.value(QStringLiteral("YIZHUSHIJIAN")).toDateTime());
        }
    }
    if (duQuShiBai)
        *duQuShiBai = shiBai;
    return quanBu && !shiBai;
}

void TYiZhuShuXie::SheZhiZhiDu(const bool& zhiDu)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->pushButton_KaiChuFang_CunPan),
                       static_cast<QWidget*>(ui->pushButton_KaiChuFang_HeJia),
                       static_cast<QWidget*>(ui->pushButton_KaiChuFang_TuiSongDaiBan),
                       static_cast<QWidget*>(ui->pushButton_KaiChuFang_TaoYongChuFang),
                       static_cast<QWidget*>(ui->pushButton_KaiChuFang_YongYaoYiZhu),
                       static_cast<QWidget*>(ui->pushButton_KaiChuFang_LinChuangZhenDuan_KuaiXuan),
                       static_cast<QWidget*>(ui->lineEdit_JianSuo), static_cast<QWidget*>(ui->comboBox_YongYaoLeiXing),
                       static_cast<QWidget*>(ui->frame_FenLei),
                       static_cast<QWidget*>(ui->lineEdit_LinChuangZhenDuan),
                       static_cast<QWidget*>(ui->dateTimeEdit_YiZhuShiJian)})
        w->setEnabled(!zhiDu);
    if (ChangYongYiZhuMianBan)
        ChangYongYiZhuMianBan->setEnabled(!zhiDu);
}

void TYiZhuShuXie::on_pushButton_KaiChuFang_QuXiao_clicked()
{
    close();
}

void TYiZhuShuXie::Cao_FenLeiBianGeng(bool)
{
    const bool yiZu = ui->radioButton_FenLei_DanYao->isChecked() || ui->radioButton_FenLei_CaoYao->isChecked();
    ui->comboBox_ZuYao_ZhenLiao->setVisible(!yiZu);
    ui->lineEdit_JianSuo->clear();
    ui->lineEdit_JianSuo->setFocus();
}

// ---- the line list ----

void TYiZhuShuXie::ChongJianYiZhuTiao()
{
    // The list is rebuilt from the working table, but rows that still show a
    // line (or head a group) of the table are taken again, so a change of one
    // line creates one row instead of the whole list.
    QWidget* neiRong = ui->scrollAreaWidgetContents_YiZhu;
    QVBoxLayout* layout = ui->verticalLayout_YiZhu;
    if (!neiRong || !layout || ui->scrollArea_YiZhuQuYu->widget() != neiRong || neiRong->layout() != layout) {
        neiRong = new QWidget;
        neiRong->setObjectName(QStringLiteral("scrollAreaWidgetContents_YiZhu"));
        layout = new QVBoxLayout(neiRong);
        layout->setObjectName(QStringLiteral("verticalLayout_YiZhu"));
        delete ui->scrollArea_YiZhuQuYu->takeWidget();
        ui->scrollArea_YiZhuQuYu->setWidget(neiRong);
        ui->scrollAreaWidgetContents_YiZhu = neiRong;
        ui->verticalLayout_YiZhu = layout;
    }
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The rows of the last list: item lines by category and number, headers
    // by kind and group, separators in turn (not those made for the other
    // read-only state). Rows not taken again end up after the new list.
    QHash<QPair<int, int>, TYiZhuShuXieTiao*> jiuHang;
    QList<TYiZhuShuXieTiao*> jiuFenGe;
    for (int i = 0; i < layout->count(); ++i) {
        auto* tiao = qobject_cast<TYiZhuShuXieTiao*>(layout->itemAt(i)->widget());
        if (!tiao || tiao->ZhiDu() != ZhiDu)
            continue;
        if (tiao->HuoQuHangLeiXing() == HangLeiXing_FenGeTiao)
            jiuFenGe << tiao;
        else if (tiao->HuoQuYiZhuFenLei() == YiZhuFenLei::FeiXiangMu)
            jiuHang.insert({-tiao->HuoQuHangLeiXing(), tiao->HuoQuShuJu().FENZUDADANHAO}, tiao);
        else
            jiuHang.insert({int(tiao->HuoQuYiZhuFenLei()), tiao->HuoQuMingXiJiLuSN()}, tiao);
    }

    QList<TYiZhuShuXieTiao*> xinHang;
    QSqlQuery q(m_gongZuoBiao->ShuJuKu());
    q.setForwardOnly(true);
    const bool you = m_gongZuoBiao->JiLuShu() > 0
                     && q.exec(QStringLiteral("SELECT * FROM MEM_TB") + QLatin1String(yiZhuShunXu));
    neiRong->setUpdatesEnabled(false);
    // A row of the last list when there is one, else a new one; loaded with
    // the record (a row that shows it already stays as it is).
    auto tianJia = [&](YiZhuFenLei fenLei, int hangLeiXing, int mingXi, const TYiZhuShuXieTiao_Data* d) {
        TYiZhuShuXieTiao* tiao = nullptr;
        if (hangLeiXing == HangLeiXing_FenGeTiao) {
            if (!jiuFenGe.isEmpty())
                tiao = jiuFenGe.takeFirst();
        } else {
            const QPair<int, int> jian = fenLei == YiZhuFenLei::FeiXiangMu
                                             ? qMakePair(-hangLeiXing, d ? d->FENZUDADANHAO : -1)
                                             : qMakePair(int(fenLei), mingXi);
            tiao = jiuHang.take(jian);
        }
        if (tiao) {
            tiao->SheZhiGaoLiang(false);
        } else {
            tiao = TYiZhuShuXieTiao::ChuangJian(fenLei, hangLeiXing, mingXi, m_dengLuHuiHua, ZhiDu, neiRong);
            if (!tiao)
                return;
            connect(tiao, &TYiZhuShuXieTiao::XinHao_ShenQingMianBanGaoLiang, this,
                    &TYiZhuShuXie::Cao_ShenQingGaoLiang, Qt::QueuedConnection);
            connect(tiao, &TYiZhuShuXieTiao::XinHao_FenZu_ShunXu_YiXiuGai, this, &TYiZhuShuXie::Cao_ShunXuBianGeng,
                    Qt::QueuedConnection);
            connect(tiao, &TYiZhuShuXieTiao::XinHao_YongHuShenQingShanChu, this,
                    &TYiZhuShuXie::Cao_ShenQingShanChu, Qt::QueuedConnection);
            connect(tiao, &TYiZhuShuXieTiao::XinHao_ShenQingChaiSan, this, &TYiZhuShuXie::Cao_ShenQingChaiSan,
                    Qt::QueuedConnection);
            connect(tiao, &TYiZhuShuXieTiao::XinHao_NeiRongYiXiuGai, this, &TYiZhuShuXie::Cao_NeiRongYiXiuGai,
                    Qt::QueuedConnection);
        }
        if (d)
            tiao->SheZhiShuJu(*d);
        xinHang << tiao;
    };
    if (you) {
        int qianZu = -1;
        bool shouHang = true;
        while (q.next()) {
            TYiZhuShuXieTiao_Data d = yiZhuChuangKouJiLu(q);
            const int fenLei = d.QT_FENLEIXIANSHISHUNXU;
            if (shouHang || d.FENZUDADANHAO != qianZu) {
                shouHang = false;
                tianJia(YiZhuFenLei::FeiXiangMu, HangLeiXing_FenGeTiao, -1, nullptr);
                qianZu = d.FENZUDADANHAO;
                int biaoTi = 0;
                const QStringList* yuSheLieBiao = nullptr;
                switch (fenLei) {
                case 3:
                    biaoTi = HangLeiXing_ZuYaoBiaoTi;
                    yuSheLieBiao = &YongFaYuShe_ZuYao;
                    break;
                case 5:
                    biaoTi = HangLeiXing_CaoYaoBiaoTi;
                    yuSheLieBiao = &YongFaYuShe_CaoYao;
                    break;
                case 7:
                    biaoTi = HangLeiXing_ZhenLiaoBiaoTi;
                    yuSheLieBiao = &YongFaYuShe_ZhenLiao;
                    break;
                case 9:
                    biaoTi = HangLeiXing_JianChaBiaoTi;
                    break;
                case 11:
                    biaoTi = HangLeiXing_JianYanBiaoTi;
                    break;
                default:
                    break;
                }
                if (yuSheLieBiao) {
                    for (const QString& s : *yuSheLieBiao)
                        d.QT_YONGFAXUANXIANG << s;
                }
                if (biaoTi)
                    tianJia(YiZhuFenLei::FeiXiangMu, biaoTi, -1, &d);
            }
            if (fenLei == 1) {
                const QString y1 = q.value(QStringLiteral("QT_YONGFA1")).toString();
                const QString y2 = q.value(QStringLiteral("QT_YONGFA2")).toString();
                if (!y1.isEmpty())
                    d.QT_YONGFAXUANXIANG << y1;
                if (!y2.isEmpty())
                    d.QT_YONGFAXUANXIANG << y2;
                for (const QString& s : YongFaYuShe_DanYao)
                    d.QT_YONGFAXUANXIANG << s;
            }
            tianJia(static_cast<YiZhuFenLei>(fenLei), HangLeiXing_XiangMu, d.MINGXIJILUSN, &d);
        }
        tianJia(YiZhuFenLei::FeiXiangMu, HangLeiXing_FenGeTiao, -1, nullptr);
    }
    q.finish();

    // Rows the table no longer has go; the others take their places.
    for (TYiZhuShuXieTiao* tiao : std::as_const(jiuHang))
        delete tiao;
    for (TYiZhuShuXieTiao* tiao : std::as_const(jiuFenGe))
        delete tiao;
    for (int i = 0; i < xinHang.size(); ++i) {
        TYiZhuShuXieTiao* tiao = xinHang.at(i);
        QLayoutItem* item = layout->itemAt(i);
        if (item && item->widget() == tiao)
            continue;
        const bool xin = layout->indexOf(tiao) < 0;
        if (!xin)
            layout->removeWidget(tiao);
        layout->insertWidget(i, tiao);
        if (xin)
            tiao->show();
    }
    while (layout->count() > xinHang.size()) {
        QLayoutItem* item = layout->takeAt(xinHang.size());
        delete item->widget();
        delete item;
    }
    neiRong->setUpdatesEnabled(true);
}

QString TYiZhuShuXie::HuiXieYiZhuTiao()
{
    QList<TYiZhuShuXieTiao*> hang;
    if (QLayout* layout = ui->scrollAreaWidgetContents_YiZhu ? ui->scrollAreaWidgetContents_YiZhu->layout() : nullptr) {
        for (int i = 0; i < layout->count(); ++i) {
            if (auto* tiao = qobject_cast<TYiZhuShuXieTiao*>(layout->itemAt(i)->widget()))
                hang << tiao;
        }
    }
    struct ZuZhi {
        QString yongFa;
        int pinDu;
        int tianShu;
    };
    QHash<int, ZuZhi> zu;
    for (TYiZhuShuXieTiao* tiao : hang) {
        if (tiao->HuoQuYiZhuFenLei() == YiZhuFenLei::FeiXiangMu && tiao->HuoQuHangLeiXing() != HangLeiXing_FenGeTiao) {
            const TYiZhuShuXieTiao_Data d = tiao->HuoQuShuJu();
            zu.insert(d.FENZUDADANHAO, {d.YONGFA, d.PINDU, d.TIANSHU});
        }
    }
    // Two statements, each prepared once for all lines.
    QSqlQuery danYao(m_gongZuoBiao->ShuJuKu());
    QSqlQuery qiTa(m_gongZuoBiao->ShuJuKu());
    bool danYaoZhunBei = false;
    bool qiTaZhunBei = false;
    for (TYiZhuShuXieTiao* tiao : hang) {
        if (tiao->HuoQuYiZhuFenLei() == YiZhuFenLei::FeiXiangMu)
            continue;
        const TYiZhuShuXieTiao_Data d = tiao->HuoQuShuJu();
        QSqlQuery* m = nullptr;
        if (tiao->HuoQuYiZhuFenLei() == YiZhuFenLei::DanYao) {
            m = &danYao;
            if (!danYaoZhunBei)
                danYaoZhunBei = m->prepare(QStringLiteral(
                    "UPDATE MEM_TB SET YONGFA = :YONGFA, PINDU=1, TIANSHU = 1, YONGLIANG =:YONGLIANG,"
                    " DANJIA_K2 = :DANJIA_K2 ,SHIFOUZIBEI =:SHIFOUZIBEI WHERE MINGXIJILUSN = :MINGXIJILUSN"));
            m->bindValue(QStringLiteral(":YONGFA"), d.YONGFA);
        } else {
            m = &qiTa;
            if (!qiTaZhunBei)
                qiTaZhunBei = m->prepare(QStringLiteral(
                    "UPDATE MEM_TB SET YONGFA = :YONGFA, PINDU=:PINDU, TIANSHU = :TIANSHU, YONGLIANG =:YONGLIANG,"
                    " CAOYAOPAOZHI= :CAOYAOPAOZHI, LINCHUANGYONGLIANG= :LINCHUANGYONGLIANG, DANJIA_K2 = :DANJIA_K2,"
                    " SHIFOUZIBEI =:SHIFOUZIBEI WHERE MINGXIJILUSN = :MINGXIJILUSN"));
            const ZuZhi z = zu.value(d.FENZUDADANHAO, {d.YONGFA, d.PINDU, d.TIANSHU});
            m->bindValue(QStringLiteral(":YONGFA"), z.yongFa);
            m->bindValue(QStringLiteral(":PINDU"), z.pinDu);
            m->bindValue(QStringLiteral(":TIANSHU"), z.tianShu);
            m->bindValue(QStringLiteral(":CAOYAOPAOZHI"), d.CAOYAOPAOZHI);
            m->bindValue(QStringLiteral(":LINCHUANGYONGLIANG"), d.LINCHUANGYONGLIANG);
        }
        m->bindValue(QStringLiteral(":YONGLIANG"), d.YONGLIANG);
        m->bindValue(QStringLiteral(":DANJIA_K2"), d.DANJIA_K2);
        m->bindValue(QStringLiteral(":SHIFOUZIBEI"), d.SHIFOUZIBEI);
        m->bindValue(QStringLiteral(":MINGXIJILUSN"), tiao->HuoQuMingXiJiLuSN());
        m->exec();
    }
    danYao.finish();
    qiTa.finish();

    QList<YiZhuHeJiHang> heJi;
    QSqlQuery q(m_gongZuoBiao->ShuJuKu());
    q.setForwardOnly(true);
    // In the order's line order, which its subtotals are shared out in.
    if (q.exec(QStringLiteral("SELECT QT_FENLEIXIANSHISHUNXU, YONGLIANG, PINDU, TIANSHU, DANJIA_K2, SHIFOUZIBEI"
                              " FROM MEM_TB ORDER BY MINGXIJILUSN"))) {
        while (q.next())
            heJi.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                         q.value(4).toDouble(), q.value(5).toBool()});
    }
    return YiZhuHuiZongWenBen(heJi);
}

TYiZhuShuXieTiao* TYiZhuShuXie::GaoLiangYiZhuTiao(const int& mingXiJiLuSN)
{
    QWidget* neiRong = ui->scrollArea_YiZhuQuYu->widget();
    if (!neiRong)
        return nullptr;
    TYiZhuShuXieTiao* zhaoDao = nullptr;
    for (TYiZhuShuXieTiao* tiao : neiRong->findChildren<TYiZhuShuXieTiao*>()) {
        const bool shi = tiao->HuoQuMingXiJiLuSN() == mingXiJiLuSN;
        tiao->SheZhiGaoLiang(shi);
        if (shi)
            zhaoDao = tiao;
    }
    return zhaoDao;
}

void TYiZhuShuXie::gunDongDao(TYiZhuShuXieTiao* tiao)
{
    if (!tiao)
        return;
    // A row just placed has its position only once the list is laid out.
    if (QLayout* layout = tiao->parentWidget() ? tiao->parentWidget()->layout() : nullptr)
        layout->activate();
    ui->scrollArea_YiZhuQuYu->ensureWidgetVisible(tiao, 50, 50);
}

void TYiZhuShuXie::shuaXinLieBiao()
{
    QScrollBar* bar = ui->scrollArea_YiZhuQuYu->verticalScrollBar();
    const int weiZhi = bar ? bar->value() : -1;
    ChongJianYiZhuTiao();
    ui->label_YiZhu_JieGuo->setText(HuiXieYiZhuTiao());
    if (bar && weiZhi > 0)
        bar->setValue(weiZhi);
}

void TYiZhuShuXie::Cao_ShenQingGaoLiang(int mingxijilusn)
{
    GaoLiangYiZhuTiao(mingxijilusn);
}

void TYiZhuShuXie::Cao_ShunXuBianGeng(QVariant yuanjilu, QVariant mubiaojilu)
{
    const TYiZhuShuXieTiao_Data yuan = TYiZhuShuXieTiao_Data::CongVariant(yuanjilu);
    const TYiZhuShuXieTiao_Data mubiao = TYiZhuShuXieTiao_Data::CongVariant(mubiaojilu);
    if (yuan.MINGXIJILUSN == mubiao.MINGXIJILUSN)
        return;
    HuiXieYiZhuTiao();
    // Both lines are taken from the working table, not from the payload: a
    // line that is not (or no longer) there changes nothing.
    auto hang = [this](int mingXi) {
        QSqlQuery* m = m_gongZuoBiao->ChaXun;
        QSqlRecord r;
        m->prepare(QStringLiteral("SELECT FENLEI, PINDU, TIANSHU, YONGFA, FENZUDADANHAO, ZUNEIPAIXUHAO FROM MEM_TB"
                                  " WHERE MINGXIJILUSN = :MINGXIJILUSN"));
        m->bindValue(QStringLiteral(":MINGXIJILUSN"), mingXi);
        if (m->exec() && m->next())
            r = m->record();
        m->finish();
        return r;
    };
    const QSqlRecord y = hang(yuan.MINGXIJILUSN);
    const QSqlRecord t = hang(mubiao.MINGXIJILUSN);
    if (y.isEmpty() || t.isEmpty())
        return;
    const QString fenLei = y.value(QStringLiteral("FENLEI")).toString();
    QSqlQuery* m = m_gongZuoBiao->ChaXun;
    if (fenLei == t.value(QStringLiteral("FENLEI")).toString()) {
        if (fenLei == RivaZedIre::YiZhuFenLei_DanYao || fenLei == RivaZedIre::YiZhuFenLei_CaoYao) {
            m->prepare(QStringLiteral("UPDATE MEM_TB SET ZUNEIPAIXUHAO = :P WHERE MINGXIJILUSN = :N"));
            m->bindValue(QStringLiteral(":P"), t.value(QStringLiteral("ZUNEIPAIXUHAO")));
            m->bindValue(QStringLiteral(":N"), yuan.MINGXIJILUSN);
            m->exec();
            m->bindValue(QStringLiteral(":P"), y.value(QStringLiteral("ZUNEIPAIXUHAO")));
            m->bindValue(QStringLiteral(":N"), mubiao.MINGXIJILUSN);
            m->exec();
        } else if (YiZhuFenLeiHao(fenLei) > 0) {
            m->prepare(QStringLiteral("UPDATE MEM_TB SET ZUNEIPAIXUHAO = :P, FENZUDADANHAO = :G, PINDU = :PD,"
                                      " TIANSHU = :TS, YONGFA = :YF WHERE MINGXIJILUSN = :N"));
            m->bindValue(QStringLiteral(":P"), t.value(QStringLiteral("ZUNEIPAIXUHAO")));
            m->bindValue(QStringLiteral(":G"), t.value(QStringLiteral("FENZUDADANHAO")));
            m->bindValue(QStringLiteral(":PD"), t.value(QStringLiteral("PINDU")));
            m->bindValue(QStringLiteral(":TS"), t.value(QStringLiteral("TIANSHU")));
            m->bindValue(QStringLiteral(":YF"), t.value(QStringLiteral("YONGFA")));
            m->bindValue(QStringLiteral(":N"), yuan.MINGXIJILUSN);
            m->exec();
            m->prepare(QStringLiteral("UPDATE MEM_TB SET ZUNEIPAIXUHAO = :P WHERE MINGXIJILUSN = :N"));
            m->bindValue(QStringLiteral(":P"), y.value(QStringLiteral("ZUNEIPAIXUHAO")));
            m->bindValue(QStringLiteral(":N"), mubiao.MINGXIJILUSN);
            m->exec();
        }
        m->finish();
    }
    shuaXinLieBiao();
}

void TYiZhuShuXie::Cao_ShenQingShanChu(int mingxijilusn, int fenzudadanhao)
{
    HuiXieYiZhuTiao();
    QSqlQuery* m = m_gongZuoBiao->ChaXun;
    if (mingxijilusn > 0) {
        m->prepare(QStringLiteral("DELETE FROM MEM_TB WHERE MINGXIJILUSN = :N"));
        m->bindValue(QStringLiteral(":N"), mingxijilusn);
        m->exec();
    } else if (fenzudadanhao > 0) {
        m->prepare(QStringLiteral("DELETE FROM MEM_TB WHERE FENZUDADANHAO = :G"));
        m->bindValue(QStringLiteral(":G"), fenzudadanhao);
        m->exec();
    }
    m->finish();
    shuaXinLieBiao();
}

void TYiZhuShuXie::Cao_ShenQingChaiSan(YiZhuFenLei yizhufenlei, int mingxijilusn)
{
    HuiXieYiZhuTiao();
    const int xin = xinXuHao();
    if (xin < 1) {
        shiBai();
        return;
    }
    switch (yizhufenlei) {
    case YiZhuFenLei::ZuYao:
        FenZuHao_ZuYao = xin;
        break;
    case YiZhuFenLei::ZhenLiao:
        FenZuHao_ZhenLiao = xin;
        break;
    case YiZhuFenLei::JianCha:
        FenZuHao_JianCha = xin;
        break;
    case YiZhuFenLei::JianYan:
        FenZuHao_JianYan = xin;
        break;
    default:
        break;
    }
    QSqlQuery* m = m_gongZuoBiao->ChaXun;
    m->prepare(QStringLiteral("UPDATE MEM_TB SET FENZUDADANHAO = :G WHERE MINGXIJILUSN = :N"));
    m->bindValue(QStringLiteral(":G"), xin);
    m->bindValue(QStringLiteral(":N"), mingxijilusn);
    m->exec();
    m->finish();
    shuaXinLieBiao();
}

void TYiZhuShuXie::Cao_NeiRongYiXiuGai(int)
{
    ui->label_YiZhu_JieGuo->setText(HuiXieYiZhuTiao());
}

// ---- item search and adding items ----

T3MLZhiNengJianSuoMianBan* TYiZhuShuXie::JianSuoMianBan() const
{
    return m_mianBan;
}

void TYiZhuShuXie::ChuangJianJianSuoMianBan()
{
    if (m_mianBan)
        return;
    const bool jinJia = Glo_YouQuanXian(m_dengLuHuiHua, quanXianJinJia);
    m_mianBan = T3MLZhiNengJianSuoMianBan::FuDongYu(ui->lineEdit_JianSuo, this, jinJia, true, false);
}

void TYiZhuShuXie::on_lineEdit_JianSuo_textChanged(const QString& text)
{
    // The first keystroke already searches.
    ChuangJianJianSuoMianBan();
    if (!m_mianBan)
        return;
    QStringList leiBie;
    if (ui->radioButton_FenLei_ZhenLiao->isChecked())
        leiBie = {RivaZedIre::XiangMuLeiBie_ZhenLiao, RivaZedIre::KuCunLeiBie_WeiCai, RivaZedIre::XiangMuLeiBie_GuaHao,
                  RivaZedIre::XiangMuLeiBie_FuWu, RivaZedIre::XiangMuLeiBie_QiTa, RivaZedIre::KuCunLeiBie_XiYao,
                  RivaZedIre::KuCunLeiBie_CaoYao, RivaZedIre::KuCunLeiBie_ChengYao};
    else if (ui->radioButton_FenLei_CaoYao->isChecked())
        leiBie = {RivaZedIre::KuCunLeiBie_CaoYao};
    else if (ui->radioButton_FenLei_JianCha->isChecked())
        leiBie = {RivaZedIre::XiangMuLeiBie_JianCha};
    else if (ui->radioButton_FenLei_JianYan->isChecked())
        leiBie = {RivaZedIre::XiangMuLeiBie_JianYan};
    else
        leiBie = {RivaZedIre::KuCunLeiBie_XiYao, RivaZedIre::KuCunLeiBie_ChengYao};

    T3MLJianSuoTiaoJian tiaoJian;
    QStringList bi;
    for (const QString& ci : leiBie) {
        bi << QStringLiteral("LB_3MDLB = ?");
        tiaoJian.CanShu << ci;
    }
    tiaoJian.TiaoJian = QStringLiteral("(") + bi.join(QStringLiteral(" OR ")) + QStringLiteral(")");
    // What was typed is a bound value, whatever it holds.
    const T3MLJianSuoTiaoJian mingCheng = T3MLZhiNengJianSuoMianBan::MingChengTiaoJian(text);
    if (!mingCheng.TiaoJian.isEmpty()) {
        tiaoJian.TiaoJian += QStringLiteral(" AND (") + mingCheng.TiaoJian + QStringLiteral(")");
        tiaoJian.CanShu += mingCheng.CanShu;
    }
    m_mianBan->JianSuoBingXianShi(tiaoJian, text);
}

bool TYiZhuShuXie::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != ui->lineEdit_JianSuo || event->type() != QEvent::KeyPress || !m_mianBan)
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    switch (key) {
    case Qt::Key_Escape:
        m_mianBan->hide();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QCoreApplication::postEvent(m_mianBan->PinMuLieBiao(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        LuRuXuanZhongPinMu();
        return true;
    default:
        return GLO_ChuangKou_DuoKaiChuangKou::eventFilter(watched, event);
    }
}

void TYiZhuShuXie::LuRuXuanZhongPinMu()
{
    if (!m_mianBan)
        return;
    const QSqlRecord r = Glo_DangQianJiLu(m_mianBan->PinMuLieBiao());
    if (r.isEmpty())
        return;
    const QString leiBie = r.value(QStringLiteral("LB_3MDLB")).toString();
    const int mlsn = r.value(QStringLiteral("MLSN")).toInt();
    const QString mc = r.value(QStringLiteral("MC")).toString();
    const QString dw = r.value(QStringLiteral("DW")).toString();
    const bool danYao = ui->radioButton_FenLei_DanYao->isChecked();
    const bool caoYao = ui->radioButton_FenLei_CaoYao->isChecked();

    if (danYao || caoYao) {
        QSqlQuery* m = m_gongZuoBiao->ChaXun;
        m->prepare(QStringLiteral("SELECT MINGXIJILUSN FROM MEM_TB WHERE FENLEI = :FENLEI AND MLSN = :MLSN"));
        m->bindValue(QStringLiteral(":FENLEI"), danYao ? RivaZedIre::YiZhuFenLei_DanYao : RivaZedIre::YiZhuFenLei_CaoYao);
        m->bindValue(QStringLiteral(":MLSN"), mlsn);
        int you = -1;
        if (m->exec() && m->next())
            you = m->value(0).toInt();
        m->finish();
        if (you > 0) {
            Glo_TiShi_CuoWu(RivaZedIre::T126_YiZhuZhongYiJingYou.arg(mc), this);
            m_mianBan->hide();
            gunDongDao(GaoLiangYiZhuTiao(you));
            return;
        }
    }

    const bool yao = leiBie == RivaZedIre::KuCunLeiBie_XiYao || leiBie == RivaZedIre::KuCunLeiBie_ChengYao;
    QString tiShi;
    if (yao)
        tiShi = danYao ? RivaZedIre::T127_ShuRuZongYongLiangDan : RivaZedIre::T128_ShuRuZuNeiDanCi;
    else if (leiBie == RivaZedIre::KuCunLeiBie_CaoYao)
        tiShi = caoYao ? RivaZedIre::T129_ShuRuDanFuYongLiang : RivaZedIre::T128_ShuRuZuNeiDanCi;
    else
        tiShi = RivaZedIre::T130_ShuRuShuLiangDanWei;
    QVariant shuLiang;
    if (!Glo_ShuRu(ShuRu_ZhengShu, r.value(QStringLiteral("MRYL")).toInt(), QVariant(), tiShi.arg(mc, dw), &shuLiang,
                   this))
        return;
    const int yongLiang = shuLiang.toInt();
    if (yongLiang < 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T131_ShuRuShuLiangCuoWu.arg(mc), this);
        return;
    }
    double teJiaDu = -1.0;
    try {
        teJiaDu = dm()->HuoQuTeJia(mlsn);
    } catch (const TShuJuCuoWu& error) {
        Glo_TiShi_ShangCiShiBai(RivaZedIre::T047_CaoZuoShiBai, error, this);
        return;
    }
    HuiXieYiZhuTiao();

    // Prices at the scale the order stores them.
    const double djsj = yiZhuChuangKouJiaGe(r.value(QStringLiteral("DJ_SJ")).toDouble());
    const double teJia = yiZhuChuangKouJiaGe(teJiaDu);
    const bool youTeJia = Glo_BiJiaoShuZhi(teJia, 0.0) == 1;

    QString fenLei;
    int xianShi = 0;
    int* zuHao = nullptr;
    if (leiBie == RivaZedIre::XiangMuLeiBie_JianCha) {
        fenLei = RivaZedIre::YiZhuFenLei_JianCha;
        xianShi = 9;
        zuHao = &FenZuHao_JianCha;
    } else if (leiBie == RivaZedIre::XiangMuLeiBie_JianYan) {
        fenLei = RivaZedIre::YiZhuFenLei_JianYan;
        xianShi = 11;
        zuHao = &FenZuHao_JianYan;
    } else if (ui->radioButton_FenLei_ZhenLiao->isChecked() || !(yao || leiBie == RivaZedIre::KuCunLeiBie_CaoYao)) {
        fenLei = RivaZedIre::YiZhuFenLei_ZhenLiao;
        xianShi = 7;
        zuHao = &FenZuHao_ZhenLiao;
    } else if (leiBie == RivaZedIre::KuCunLeiBie_CaoYao) {
        fenLei = RivaZedIre::YiZhuFenLei_CaoYao;
        xianShi = 5;
        zuHao = &FenZuHao_CaoYao;
    } else if (danYao) {
        fenLei = RivaZedIre::YiZhuFenLei_DanYao;
        xianShi = 1;
        zuHao = &FenZuHao_DanYao;
    } else {
        fenLei = RivaZedIre::YiZhuFenLei_ZuYao;
        xianShi = 3;
        zuHao = &FenZuHao_ZuYao;
    }
    // Numbers that could not be drawn stop the line here instead of
    // colliding later.
    const bool xinZu = ui->comboBox_ZuYao_ZhenLiao->currentIndex() > 0 && xianShi != 1 && xianShi != 5;
    if (xinZu || *zuHao < 1) {
        const int xin = xinXuHao();
        if (xin < 1) {
            shiBai();
            return;
        }
        *zuHao = xin;
    }
    const int mingXi = xinXuHao();
    const int paiXu = mingXi > 0 ? xinXuHao() : -1;
    if (mingXi < 1 || paiXu < 1) {
        shiBai();
        return;
    }

    QSqlQuery* m = m_gongZuoBiao->ChaXun;
    m->prepare(QStringLiteral(
        "INSERT INTO  MEM_TB ( YIZHUJILUSN,MINGXIJILUSN,LB_3MDLB,MLSN,MC,GG,DW , FENLEI, YONGLIANG, PINDU, TIANSHU,"
        " LINCHUANGYONGLIANG, YONGFA, DANJIA_K1, DANJIA_K2, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUTEJIA, SHIFOUZIBEI,"
        " CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN, YPSFJY, YBLB, QT_FENLEIXIANSHISHUNXU, QT_YONGFA1,"
        " QT_YONGFA2) VALUES (:YIZHUJILUSN, :MINGXIJILUSN, :LB_3MDLB, :MLSN, :MC, :GG, :DW, :FENLEI, :YONGLIANG,"
        " :PINDU, :TIANSHU, :LINCHUANGYONGLIANG, :YONGFA, :DANJIA_K1, :DANJIA_K2, :FENZUDADANHAO, :ZUNEIPAIXUHAO,"
        " :SHIFOUTEJIA, :SHIFOUZIBEI, :CAOYAOPAOZHI, :SHIFOUZHENGDAN, :ZHENGDANLEIXINGSN, :YPSFJY, :YBLB,"
        " :QT_FENLEIXIANSHISHUNXU, :QT_YONGFA1, :QT_YONGFA2)"));
    m->bindValue(QStringLiteral(":YIZHUJILUSN"), YiZhuJiLuSN);
    m->bindValue(QStringLiteral(":MINGXIJILUSN"), mingXi);
    m->bindValue(QStringLiteral(":LB_3MDLB"), yiZhuChuangKouWenBen(leiBie));
    m->bindValue(QStringLiteral(":MLSN"), mlsn);
    m->bindValue(QStringLiteral(":MC"), yiZhuChuangKouWenBen(mc));
    m->bindValue(QStringLiteral(":GG"), r.value(QStringLiteral("GG")).toString());
    m->bindValue(QStringLiteral(":DW"), dw);
    m->bindValue(QStringLiteral(":FENLEI"), fenLei);
    m->bindValue(QStringLiteral(":YONGLIANG"), yongLiang);
    m->bindValue(QStringLiteral(":PINDU"), 1);
    m->bindValue(QStringLiteral(":TIANSHU"), 1);
    m->bindValue(QStringLiteral(":LINCHUANGYONGLIANG"), QString());
    m->bindValue(QStringLiteral(":YONGFA"),
                 xianShi == 1 ? r.value(QStringLiteral("YPCFYF1")).toString() : QString());
    m->bindValue(QStringLiteral(":DANJIA_K1"), djsj);
    m->bindValue(QStringLiteral(":DANJIA_K2"), youTeJia ? teJia : djsj);
    m->bindValue(QStringLiteral(":FENZUDADANHAO"), *zuHao);
    m->bindValue(QStringLiteral(":ZUNEIPAIXUHAO"), paiXu);
    m->bindValue(QStringLiteral(":SHIFOUTEJIA"), youTeJia);
    m->bindValue(QStringLiteral(":SHIFOUZIBEI"), false);
    m->bindValue(QStringLiteral(":CAOYAOPAOZHI"), QString());
    m->bindValue(QStringLiteral(":SHIFOUZHENGDAN"), false);
    m->bindValue(QStringLiteral(":ZHENGDANLEIXINGSN"), -1);
    m->bindValue(QStringLiteral(":YPSFJY"), r.value(QStringLiteral("YPSFJY")).toBool());
    m->bindValue(QStringLiteral(":YBLB"), yiZhuChuangKouWenBen(r.value(QStringLiteral("YBLB")).toString()));
    m->bindValue(QStringLiteral(":QT_FENLEIXIANSHISHUNXU"), xianShi);
    m->bindValue(QStringLiteral(":QT_YONGFA1"), r.value(QStringLiteral("YPCFYF1")).toString());
    m->bindValue(QStringLiteral(":QT_YONGFA2"), r.value(QStringLiteral("YPCFYF2")).toString());
    m->exec();
    m->finish();

    if (ui->comboBox_ZuYao_ZhenLiao->currentIndex() > 0)
        ui->comboBox_ZuYao_ZhenLiao->setCurrentIndex(0);
    ChongJianYiZhuTiao();
    ui->label_YiZhu_JieGuo->setText(HuiXieYiZhuTiao());
    gunDongDao(GaoLiangYiZhuTiao(mingXi));
    m_mianBan->hide();
    ui->lineEdit_JianSuo->setFocus();
    ui->lineEdit_JianSuo->selectAll();
}

// ---- pricing ----

void TYiZhuShuXie::on_pushButton_KaiChuFang_HeJia_clicked()
{
    ui->label_YiZhu_JieGuo->setText(HuiXieYiZhuTiao());
    QMenu menu(this);
    menu.addAction(ui->action_HeJia_AnBiLiTiaoJia);
    menu.addSeparator();
    menu.addAction(ui->action_HeJia_ShurRuZongJia);
    menu.addSeparator();
    menu.addAction(ui->action_HeJia_ShiYongHuiYuanJia);
    menu.addSeparator();
    menu.addAction(ui->action_HeJia_HuiFuYuanJia);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_KaiChuFang_HeJia));
}

void TYiZhuShuXie::gengXinJiaGe(const QString& sql)
{
    QSqlQuery* m = m_gongZuoBiao->ChaXun;
    m->prepare(sql);
    m->exec();
    m->finish();
    shuaXinLieBiao();
}

void TYiZhuShuXie::on_action_HeJia_HuiFuYuanJia_triggered()
{
    if (ZhiDu || m_gongZuoBiao->JiLuShu() <= 0)
        return;
    if (!Glo_YouQuanXian(m_dengLuHuiHua, quanXianHuiYuanJia) && !Glo_YouQuanXian(m_dengLuHuiHua, quanXianTiaoJia)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_dengLuHuiHua, quanXianTiaoJia), this);
        return;
    }
    HuiXieYiZhuTiao();
    gengXinJiaGe(QStringLiteral("UPDATE MEM_TB SET DANJIA_K2 = DANJIA_K1 WHERE (SHIFOUTEJIA=FALSE) "));
}

void TYiZhuShuXie::on_action_HeJia_ShiYongHuiYuanJia_triggered()
{
    if (!Glo_YouQuanXian(m_dengLuHuiHua, quanXianHuiYuanJia)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_dengLuHuiHua, quanXianHuiYuanJia), this);
        return;
    }
    if (HuiYuanLeiXing == RivaZedIre::XuanZe_FeiHuiYuan || ZhiDu)
        return;
    HuiXieYiZhuTiao();
    if (m_gongZuoBiao->JiLuShu() <= 0)
        return;
    const double biLi = ui->action_HeJia_ShiYongHuiYuanJia->property("_kwz_dynamicproperty1").toDouble();
    // Rounded to the stored scale, so the summary shows what is saved.
    gengXinJiaGe(QStringLiteral("UPDATE MEM_TB SET DANJIA_K2 = ROUND(DANJIA_K1 * 1.0 * %1 / 100.0, 3)"
                                " WHERE (SHIFOUTEJIA=FALSE) ")
                     .arg(yiZhuChuangKouShu(biLi)));
}

void TYiZhuShuXie::on_action_HeJia_AnBiLiTiaoJia_triggered()
{
    if (!Glo_YouQuanXian(m_dengLuHuiHua, quanXianTiaoJia)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_dengLuHuiHua, quanXianTiaoJia), this);
        return;
    }
    if (ZhiDu)
        return;
    HuiXieYiZhuTiao();
    if (m_gongZuoBiao->JiLuShu() <= 0)
        return;
    QVariant value;
    if (!Glo_ShuRu(ShuRu_XiaoShu, 100.0, QVariant(), tr("输入收费比例(0.01-500之间,100为原价)"), &value, this))
        return;
    const double p = value.toDouble();
    if (Glo_BiJiaoShuZhi(p, 0.01) == 2 || Glo_BiJiaoShuZhi(p, 500.0) == 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T076_ShuRuShouFeiBiLi, this);
        return;
    }
    gengXinJiaGe(QStringLiteral("UPDATE MEM_TB SET DANJIA_K2 = ROUND(DANJIA_K1 * 1.0 * %1 / 100.0, 3)"
                                " WHERE (SHIFOUTEJIA=FALSE) ")
                     .arg(QString::number(p, 'g', 12)));
}

void TYiZhuShuXie::on_action_HeJia_ShurRuZongJia_triggered()
{
    if (!Glo_YouQuanXian(m_dengLuHuiHua, quanXianTiaoJia)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_dengLuHuiHua, quanXianTiaoJia), this);
        return;
    }
    if (ZhiDu)
        return;
    HuiXieYiZhuTiao();
    if (m_gongZuoBiao->JiLuShu() <= 0)
        return;
    QList<YiZhuJiaGeHang> hang;
    QSqlQuery q(m_gongZuoBiao->ShuJuKu());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT MINGXIJILUSN, DANJIA_K1, DANJIA_K2, YONGLIANG * PINDU * TIANSHU, SHIFOUTEJIA,"
                               " SHIFOUZIBEI FROM MEM_TB")))
        return;
    while (q.next())
        hang.append({q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toLongLong(),
                     q.value(4).toBool(), q.value(5).toBool()});
    q.finish();
    const qint64 s = YiZhuLieBiaoHeJi(hang, true);
    const qint64 n = YiZhuLieBiaoHeJi(hang, false);
    if (n == 0) {
        Glo_TiShi_CuoWu(RivaZedIre::T135_BenZhangYiZhuDanXiang, this);
        return;
    }
    QVariant value;
    if (!Glo_ShuRu(ShuRu_XiaoShu, double(s + n) / 1000.0, QVariant(), RivaZedIre::T134_QingZhiJieShuRuYou, &value,
                   this))
        return;
    const double t = value.toDouble();
    if (Glo_BiJiaoShuZhi(t, 0.0) == 2) {
        Glo_TiShi_CuoWu(RivaZedIre::T136_ShuRuCuoWuYouHui, this);
        return;
    }
    const qint64 muBiao = jine::fen(t);
    // Below the special-price total by any part of a cent is below it.
    if (muBiao * 10 < s) {
        Glo_TiShi_CuoWu(RivaZedIre::T137_ShuRuCuoWuYinBen.arg(jine::wenBen(jine::haoFen(s))), this);
        return;
    }
    const QHash<int, qint64> jiaGe = YiZhuMuBiaoJiaGe(hang, muBiao);
    QSqlQuery* m = m_gongZuoBiao->ChaXun;
    m->prepare(QStringLiteral("UPDATE MEM_TB SET DANJIA_K2 = :K2 WHERE MINGXIJILUSN = :N AND (SHIFOUTEJIA=FALSE)"));
    for (auto it = jiaGe.cbegin(); it != jiaGe.cend(); ++it) {
        m->bindValue(QStringLiteral(":K2"), double(it.value()) / 1000.0);
        m->bindValue(QStringLiteral(":N"), it.key());
        m->exec();
    }
    m->finish();
    shuaXinLieBiao();
}

// ---- stock check and saving ----

void TYiZhuShuXie::on_pushButton_KaiChuFang_ChaKuCunYuLiang_clicked()
{
    if (m_weiDuQu)
        return;
    HuiXieYiZhuTiao();
    TChuKuMingXiBiao biao;
    QSqlQuery q(m_gongZuoBiao->ShuJuKu());
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT * FROM MEM_TB") + QLatin1String(yiZhuShunXu))) {
        while (q.next()) {
            if (q.value(QStringLiteral("SHIFOUZIBEI")).toBool())
                continue;
            TChuKuMingXi h;
            h.MLSN = q.value(QStringLiteral("MLSN")).toInt();
            h.MC = q.value(QStringLiteral("MC")).toString();
            h.GG = q.value(QStringLiteral("GG")).toString();
            h.DW = q.value(QStringLiteral("DW")).toString();
            h.SL = q.value(QStringLiteral("YONGLIANG")).toInt() * q.value(QStringLiteral("PINDU")).toInt()
                   * q.value(QStringLiteral("TIANSHU")).toInt();
            h.JJ = 0.0;
            h.SJ = q.value(QStringLiteral("DANJIA_K2")).toDouble();
            h.LB_3MDLB = q.value(QStringLiteral("LB_3MDLB")).toString();
            h.YPSFJY = q.value(QStringLiteral("YPSFJY")).toBool();
            h.YBLB = q.value(QStringLiteral("YBLB")).toString();
            biao.insert(q.value(QStringLiteral("MINGXIJILUSN")).toInt(), h);
        }
    }
    q.finish();
    if (biao.isEmpty() || !m_dengLuHuiHua)
        return;
    Glo_TiShi_XinXi(dm()->ChaKuCunYuLiang(*m_dengLuHuiHua, biao), this);
}

bool TYiZhuShuXie::CunPan(const bool& tuiSongDaiBan)
{
    // An order that could not be read is never saved over the stored one.
    if (m_weiDuQu)
        return Glo_JuJueWeiDuQuBaoCun();
    if (ZhiDu || !m_dengLuHuiHua)
        return false;
    HuiXieYiZhuTiao();
    // A failed draw of the order number stops the save (0 is no order). The
    // draw is the save's first step: a connection found gone earlier is made
    // again first, as the save's own transaction does.
    if (YiZhuJiLuSN < 1) {
        if (dm()->HuiFuLianJie())
            YiZhuJiLuSN = int(dm()->HuoQuXuLieZhi(QStringLiteral("SEQ_G_MZYZ_SN")));
        if (YiZhuJiLuSN < 1) {
            // Said in words; the lost connection says so instead.
            dm()->ShiBaiYuanYin(TShuJuCuoWu::GeiCaoZuoYuan(tr("没有取得医嘱单号,本次医嘱没有保存,请检查数据库连接后重试。")));
            return false;
        }
    }
    std::vector<std::unique_ptr<TYiZhuMingXiJiLu>> cunChu;
    QList<TYiZhuMingXiJiLu*> hang;
    QSqlQuery q(m_gongZuoBiao->ShuJuKu());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM MEM_TB") + QLatin1String(yiZhuShunXu)))
        return false;
    while (q.next()) {
        const TYiZhuShuXieTiao_Data d = yiZhuChuangKouJiLu(q);
        if (d.MINGXIJILUSN < 1 || d.FENZUDADANHAO < 1)
            return false;
        auto h = std::make_unique<TYiZhuMingXiJiLu>();
        h->MINGXIJILUSN = d.MINGXIJILUSN;
        h->MLSN = d.MLSN;
        h->MC = d.MC;
        h->GG = d.GG;
        h->DW = d.DW;
        h->FENLEI = d.FENLEI;
        h->YONGLIANG = d.YONGLIANG;
        h->PINDU = d.PINDU;
        h->TIANSHU = d.TIANSHU;
        h->LINCHUANGYONGLIANG = d.LINCHUANGYONGLIANG;
        h->YONGFA = d.YONGFA;
        h->FENZUDADANHAO = d.FENZUDADANHAO;
        h->ZUNEIPAIXUHAO = d.ZUNEIPAIXUHAO;
        h->SHIFOUZIBEI = d.SHIFOUZIBEI;
        h->CAOYAOPAOZHI = d.CAOYAOPAOZHI;
        h->SHIFOUZHENGDAN = d.SHIFOUZHENGDAN;
        h->ZHENGDANLEIXINGSN = d.ZHENGDANLEIXINGSN;
        h->YPSFJY = d.YPSFJY;
        h->YBLB = d.YBLB;
        h->DANJIA_K1 = yiZhuChuangKouJiaGe(d.DANJIA_K1);
        h->DANJIA_K2 = yiZhuChuangKouJiaGe(d.DANJIA_K2);
        h->SHIFOUTEJIA = d.SHIFOUTEJIA;
        hang << h.get();
        cunChu.push_back(std::move(h));
    }
    q.finish();
    const bool ok = dm()->BaoCunYiZhu(*m_dengLuHuiHua, YiZhuJiLuSN, m_dengLuHuiHua->USERSN, m_bingRen.AAC001.toInt(),
                                      ui->dateTimeEdit_YiZhuShiJian->dateTime(),
                                      ui->textEdit_YongYaoYiZhu->toPlainText(),
                                      ui->lineEdit_LinChuangZhenDuan->text(),
                                      ui->lineEdit_LinChuangZhenDuan->property("_kwz_dynamicproperty1").toString(),
                                      ui->comboBox_YongYaoLeiXing->currentData().toString(), tuiSongDaiBan, hang);
    if (ok && tuiSongDaiBan) {
        const QVariant you = dm()->ChaXunDanZhi(
            QStringLiteral("SELECT COUNT(*) AS SL FROM G_DAIBAN_A1 WHERE GUANLIANDANJUHAO = :GUANLIANDANJUHAO"
                           " AND LEIXING = :LEIXING"),
            {{QStringLiteral(":GUANLIANDANJUHAO"), YiZhuJiLuSN},
             {QStringLiteral(":LEIXING"), RivaZedIre::DaiBanLeiXing_MenZhenYiZhu}},
            QStringLiteral("INTEGER"));
        if (you.isValid() && you.toInt() == 0)
            dm()->ChuangJianDaiBan(true, YiZhuJiLuSN, m_dengLuHuiHua->USERSN, m_dengLuHuiHua->USERSN,
                                   RivaZedIre::DaiBanLeiXing_MenZhenYiZhu,
                                   RivaZedIre::T002_XingMing + m_bingRen.AAC003.toString() + QStringLiteral("  ")
                                       + RivaZedIre::T003_XingBie + m_bingRen.XB.toString() + QStringLiteral("  ")
                                       + RivaZedIre::T140_YiZhuShuXie,
                                   QString());
    }
    if (ok) {
        m_baoCunZhiWen = zhiWen();
        SheZhiYouXiuGai(false);
    }
    return ok;
}

void TYiZhuShuXie::shiBai(const QString& reason)
{
    const QString yuanYin = reason.isEmpty() ? TFireBirdDataModule::CaoZuoYuanYuanYin() : reason;
    Glo_TiShi_CuoWu(yuanYin.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                      : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + yuanYin,
                    this);
}

void TYiZhuShuXie::baoCunBingGuanBi(const bool& tuiSongDaiBan)
{
    if (!CunPan(tuiSongDaiBan)) {
        shiBai();
        return;
    }
    emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_YiZhu_CunPan(m_bingRen.AAC001.toInt(), YiZhuJiLuSN);
    close();
}

void TYiZhuShuXie::on_pushButton_KaiChuFang_CunPan_clicked()
{
    baoCunBingGuanBi(false);
}

void TYiZhuShuXie::on_pushButton_KaiChuFang_TuiSongDaiBan_clicked()
{
    if (ZhiDu)
        return;
    baoCunBingGuanBi(true);
}

void TYiZhuShuXie::on_pushButton_KaiChuFang_ShouFeiJiDaYin_clicked()
{
    if (m_weiDuQu)
        return;
    if (ShouFeiDaYinMianBan->isVisible()) {
        ShouFeiDaYinMianBan->hide();
        return;
    }
    // An order is charged and printed as saved; from then on it is read-only.
    if (!ZhiDu) {
        if (!CunPan(false)) {
            shiBai();
            return;
        }
        emit Glo_XinHaoWeiTuo::ShiLi()->XinHao_YiZhu_CunPan(m_bingRen.AAC001.toInt(), YiZhuJiLuSN);
    }
    ZhiDu = true;
    SheZhiZhiDu(ZhiDu);
    ShouFeiDaYinMianBan->SheZhiYiZhu(m_dengLuHuiHua, m_bingRen, YiZhuJiLuSN);
    QWidget* button = ui->pushButton_KaiChuFang_ShouFeiJiDaYin;
    QPoint at = button->mapTo(this, QPoint(0, button->height()));
    // Kept inside the window, its buttons never below the window's edge.
    at.setX(qMax(0, qMin(at.x(), width() - ShouFeiDaYinMianBan->width())));
    at.setY(qMax(0, qMin(at.y(), height() - ShouFeiDaYinMianBan->height())));
    ShouFeiDaYinMianBan->move(at);
    ShouFeiDaYinMianBan->show();
    ShouFeiDaYinMianBan->raise();
}
