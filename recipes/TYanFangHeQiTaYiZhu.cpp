#include "TYanFangHeQiTaYiZhu.h"
#include "ui_TYanFangHeQiTaYiZhu.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "MuLuXuanZeGongYong.h"
#include "RivaZedIre.h"
#include "T3MLXuanZe.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFuZhuQi_ZhengShuShuRu.h"
#include "TJiLu8Lie.h"
#include "TJinCouMoXing.h"
#include "TShuRu.h"
#include "TYiZhuXuanZe.h"
#include "YanFangGongYong.h"
#include "YuSheCaiDan.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QSqlRecord>

TYanFangHeQiTaYiZhu* Glo_YanFangHeQiTaYiZhu_ShiLi = nullptr;

namespace {

// A text column that may come back as the bytes of a text blob.
QString yanFangWenBen(const QVariant& value)
{
    if (value.typeId() == QMetaType::QByteArray)
        return QString::fromUtf8(value.toByteArray());
    return value.toString();
}

// An empty text rather than a null one, which would be stored as NULL.
QString yanFangFeiKong(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

const QString yanFangPaiXu = QStringLiteral(" ORDER BY DALEI,ZHONGLEI,XIAOLEI , MINGCHENG  ");
const QString zhengDanPaiXu = QStringLiteral(" ORDER BY DALEI , MINGCHENG  ");

} // namespace

TYanFangHeQiTaYiZhu::TYanFangHeQiTaYiZhu(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TYanFangHeQiTaYiZhu)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    // Doses and quantities are whole numbers: a point typed is refused in words.
    Glo_ZhengShuShuRu(ui->spinBox_ChangYongYao_SL);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setTabText(0, tr("中药验方配置"));
    ui->tabWidget->setTabText(1, tr("常用医嘱条目配置"));
    ui->tabWidget->setTabText(2, tr("我收藏的整单医嘱"));
    ui->tabWidget->setCurrentIndex(0);
    ui->comboBox_CaoYaoPaoZhi->hide();

    // Recipes.
    MingXiSQL = QStringLiteral("SELECT B.ISLOCKED, A.MC, A.GG, A.YONGLIANG, A.DW, A.CAOYAOPAOZHI, A.MINGXIJILUSN,"
                               " A.LIUSHUISN, A.MLSN, A.ZUNEIPAIXUHAO FROM G_GERENDINGZHI_A2_B2 A LEFT JOIN G_3MMX B"
                               " ON A.MLSN = B.MLSN WHERE A.LIUSHUISN = ? ORDER BY A.ZUNEIPAIXUHAO ASC");
    MingXiMoXing = new TJinCouMoXing(this);
    YanFangSQL = QStringLiteral("SELECT GONGXIANG, DALEI, ZHONGLEI, XIAOLEI, MINGCHENG, YONGFA, BZXX, JIANLIRIQI,"
                                " LIUSHUISN, USERSN, SHIFOUZHONGYAO, JSM, ZHUYISHIXIANG, SHIYONGZHENDUAN, R_LASTMODIFYTIME"
                                " FROM G_GERENDINGZHI_A2_B1 WHERE SHIFOUZHONGYAO AND USERSN = ?");
    YanFangMoXing = new TJinCouMoXing(this);
    ZhuangZai(YanFangMoXing, YanFangSQL);
    SheZhiYanFangLieBiao();
    ui->tableView_YanFangLieBiao->selectRow(0);

    // Common order items.
    ChangYongYaoSQL = QStringLiteral(
        "SELECT C.ISLOCKED, B.YIZHUFENLEI, B.GONGXIANG, B.DALEI, A.MC, A.GG, A.YONGLIANG, A.DW, B.YONGFA,"
        " B.JIANLIRIQI, B.LIUSHUISN, B.USERSN, B.MINGCHENG, B.SHIFOUZHONGYAO, B.JSM, A.MINGXIJILUSN, A.MLSN"
        " FROM G_GERENDINGZHI_A2_B2 A INNER JOIN G_GERENDINGZHI_A2_B1 B ON A.LIUSHUISN = B.LIUSHUISN"
        " LEFT JOIN G_3MMX C ON A.MLSN = C.MLSN WHERE (NOT B.SHIFOUZHONGYAO) AND B.USERSN = ?");
    ChangYongYaoMoXing = new TJinCouMoXing(this);
    ZhuangZai(ChangYongYaoMoXing, ChangYongYaoSQL);
    SheZhiChangYongYaoLieBiao();
    ui->lineEdit_ChangYongYao_MC->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
    ui->lineEdit_ChangYongYao_MC->setProperty(RivaZedIre::DongTaiShuXing2.constData(), QString());

    // Favourite whole orders.
    ZhengDanMingXiSQL = YanFang_ZhengDanMingXiSQL();
    ZhengDanMingXiMoXing = new TJinCouMoXing(this);
    ZhengDanYiZhuSQL = QStringLiteral("SELECT GONGXIANG, DALEI,ZHONGLEI,XIAOLEI, MINGCHENG, JIANLIRIQI,"
                                      "YIZHUJILUSN, USERSN,JSM, BZXX, R_LASTMODIFYTIME FROM G_GERENDINGZHI_A4_B1"
                                      " WHERE USERSN = ?");
    ZhengDanYiZhuMoXing = new TJinCouMoXing(this);
    ZhuangZai(ZhengDanYiZhuMoXing, ZhengDanYiZhuSQL + yanFangPaiXu);
    SheZhiZhengDanYiZhuLieBiao();
    ui->tableView_ZhengDanYiZhu->selectRow(0);

    JianShiShuRu({ui->lineEdit_YanFang_MingCheng, ui->lineEdit_YanFang_DaLei, ui->lineEdit_YanFang_ZhongLei,
                  ui->lineEdit_YanFang_XiaoLei, ui->lineEdit_YanFang_JianSuoMa, ui->lineEdit_YanFang_YongFa,
                  ui->lineEdit_YanFang_ShiYongZhenDuan, ui->checkBox_YanFang_GongXiang,
                  ui->plainTextEdit_YanFang_ZhuYiShiXiang, ui->plainTextEdit_YanFang_BZXX},
                 [this] { m_YanFangXiuGai = true; });
    JianShiShuRu({ui->spinBox_ChangYongYao_SL, ui->lineEdit_ChangYongYao_YongFa, ui->lineEdit_ChangYongYao_FenLei},
                 [this] { m_ChangYongYaoXiuGai = true; });
    JianShiShuRu({ui->lineEdit_ZhengDanYiZhu_MingCheng, ui->lineEdit_ZhengDanYiZhu_DaLei,
                  ui->checkBox_ZhengDanYiZhu_GongXiang, ui->plainTextEdit_ZhengDanYiZhu_BZXX},
                 [this] { m_ZhengDanXiuGai = true; });
    SheZhiYouXiuGai(false);
}

void TYanFangHeQiTaYiZhu::tongBuXiuGai()
{
    SheZhiYouXiuGai(m_YanFangXiuGai || m_ChangYongYaoXiuGai || m_ZhengDanXiuGai);
}

bool TYanFangHeQiTaYiZhu::BaoCunXiuGai()
{
    return (!m_YanFangXiuGai || cunPanYanFang()) && (!m_ChangYongYaoXiuGai || zengJiaChangYongYao())
           && (!m_ZhengDanXiuGai || cunPanZhengDanYiZhu());
}

TYanFangHeQiTaYiZhu::~TYanFangHeQiTaYiZhu()
{
    delete ui;
    if (Glo_YanFangHeQiTaYiZhu_ShiLi == this)
        Glo_YanFangHeQiTaYiZhu_ShiLi = nullptr;
}

int TYanFangHeQiTaYiZhu::CaoZuoYuan() const
{
    return m_DengLuHuiHua ? m_DengLuHuiHua->USERSN : 0;
}

void TYanFangHeQiTaYiZhu::ZhuangZai(TJinCouMoXing* model, const QString& sql, const QVariantList& values)
{
    MuLu_ZhuangZai(model, sql, QVariantList{CaoZuoYuan()} + values);
}

QVariant TYanFangHeQiTaYiZhu::yanFangShiJian(const QSqlRecord& row) const
{
    const int key = row.value(QStringLiteral("LIUSHUISN")).toInt();
    return m_YanFangShiJian.contains(key) ? m_YanFangShiJian.value(key) : row.value(QStringLiteral("R_LASTMODIFYTIME"));
}

void TYanFangHeQiTaYiZhu::ChongXinDingWei(QTableView* view, TJinCouMoXing* model, const QString& sql,
                                          const QString& keyColumn, const int& key)
{
    // The list reads every recipe's stamp again.
    if (model == YanFangMoXing)
        m_YanFangShiJian.clear();
    ZhuangZai(model, sql);
    view->resizeColumnsToContents();
    if (Glo_DingWeiHang(view, keyColumn, key, true) >= 0)
        view->setFocus();
}

void TYanFangHeQiTaYiZhu::XieRuShiBai()
{
    const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
    Glo_TiShi_CuoWu(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                                     : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason,
                    this);
}

void TYanFangHeQiTaYiZhu::on_pushButton_TuiChu_clicked()
{
    close();
}

// ---- recipes ----

void TYanFangHeQiTaYiZhu::SheZhiYanFangLieBiao()
{
    if (!YanFangMoXing)
        return;
    QTableView* view = ui->tableView_YanFangLieBiao;
    view->reset();
    view->setModel(YanFangMoXing);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TYanFangHeQiTaYiZhu::YanFangLieBiao_currentRowChanged, Qt::UniqueConnection);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("共享"), 1), Glo_BiaoGeLie(tr("大类")), Glo_BiaoGeLie(tr("中类")),
                               Glo_BiaoGeLie(tr("小类")), Glo_BiaoGeLie(tr("中药验方名称")), Glo_BiaoGeLie(tr("用法")),
                               Glo_BiaoGeLie(tr("备注信息")), Glo_BiaoGeLie(tr("建立日期"), 2, QStringLiteral("yyyy-MM-dd")),
                               Glo_YinCangLie(QStringLiteral("LIUSHUISN")), Glo_YinCangLie(QStringLiteral("USERSN")),
                               Glo_YinCangLie(QStringLiteral("SHIFOUZHONGYAO")), Glo_YinCangLie(QStringLiteral("JSM")),
                               Glo_YinCangLie(QStringLiteral("ZHUYISHIXIANG")),
                               Glo_YinCangLie(QStringLiteral("SHIYONGZHENDUAN")),
                               Glo_YinCangLie(QStringLiteral("R_LASTMODIFYTIME"))});
    view->resizeColumnsToContents();
}

void TYanFangHeQiTaYiZhu::SheZhiYanFangMingXi()
{
    QTableView* view = ui->tableView_YanFangMingXi;
    view->reset();
    view->setModel(MingXiMoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("下架"), 1), Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")),
                               Glo_BiaoGeLie(tr("用量")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("炮制")),
                               Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")), Glo_YinCangLie(QStringLiteral("LIUSHUISN")),
                               Glo_YinCangLie(QStringLiteral("MLSN")), Glo_YinCangLie(QStringLiteral("ZUNEIPAIXUHAO"))});
    view->resizeColumnsToContents();
}

void TYanFangHeQiTaYiZhu::TianChongYanFangGuanHuCaiDan(QMenu* menu)
{
    menu->addSeparator();
    menu->addAction(ui->action_YanFang_ShanChu);
}

void TYanFangHeQiTaYiZhu::on_lineEdit_YanFang_JianSuo_textEdited(const QString& text)
{
    const QString term = text.trimmed();
    QVariantList values;
    QString sql = YanFangSQL;
    if (!term.isEmpty())
        sql += YanFang_JianSuoTiaoJian({QStringLiteral("MINGCHENG"), QStringLiteral("DALEI"),
                                        QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI")},
                                       QStringLiteral("JSM"), term, values);
    ZhuangZai(YanFangMoXing, sql + yanFangPaiXu, values);
    ui->tableView_YanFangLieBiao->resizeColumnsToContents();
    if (YanFangMoXing->rowCount() > 0)
        ui->tableView_YanFangLieBiao->selectRow(0);
}

void TYanFangHeQiTaYiZhu::YanFangLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    const QSqlRecord row = YanFangMoXing->record(current.row());
    ui->lineEdit_YanFang_MingCheng->setText(row.value(QStringLiteral("MINGCHENG")).toString());
    ui->lineEdit_YanFang_DaLei->setText(row.value(QStringLiteral("DALEI")).toString());
    ui->lineEdit_YanFang_ZhongLei->setText(row.value(QStringLiteral("ZHONGLEI")).toString());
    ui->lineEdit_YanFang_XiaoLei->setText(row.value(QStringLiteral("XIAOLEI")).toString());
    ui->lineEdit_YanFang_JianSuoMa->setText(row.value(QStringLiteral("JSM")).toString());
    ui->lineEdit_YanFang_ShiYongZhenDuan->setText(yanFangWenBen(row.value(QStringLiteral("SHIYONGZHENDUAN"))));
    ui->lineEdit_YanFang_YongFa->setText(row.value(QStringLiteral("YONGFA")).toString());
    ui->checkBox_YanFang_GongXiang->setChecked(row.value(QStringLiteral("GONGXIANG")).toBool());
    ui->plainTextEdit_YanFang_ZhuYiShiXiang->setPlainText(yanFangWenBen(row.value(QStringLiteral("ZHUYISHIXIANG"))));
    ui->plainTextEdit_YanFang_BZXX->setPlainText(row.value(QStringLiteral("BZXX")).toString());
    m_YanFangXiuGai = false;
    tongBuXiuGai();

    MuLu_ZhuangZai(MingXiMoXing, MingXiSQL, {row.value(QStringLiteral("LIUSHUISN")).toInt()});
    SheZhiYanFangMingXi();
    if (MingXiMoXing->rowCount() > 0)
        ui->tableView_YanFangMingXi->selectRow(0);
}

void TYanFangHeQiTaYiZhu::on_pushButton__YanFang_ChuangJianYanFang_clicked()
{
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T421_ShuRuYanFangMingCheng, &answer, this))
        return;
    const QString name = answer.toString().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T422_BiXuShuRuYanFang, this);
        return;
    }
    const QString empty = yanFangFeiKong(QString());
    const int key = dm()->ChuangJianYanFang(*m_DengLuHuiHua, empty, empty, empty, name,
                                            Glo_PinYinJianSuoMa(name));
    if (key < 1) {
        XieRuShiBai();
        return;
    }
    ChongXinDingWei(ui->tableView_YanFangLieBiao, YanFangMoXing, YanFangSQL, QStringLiteral("LIUSHUISN"), key);
}

void TYanFangHeQiTaYiZhu::on_pushButton_CunPan_YanFang_clicked()
{
    cunPanYanFang();
}

bool TYanFangHeQiTaYiZhu::cunPanYanFang()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YanFangLieBiao);
    if (row.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T424_DangQianLieBiaoZhongMei, this);
        return false;
    }
    const QString name = ui->lineEdit_YanFang_MingCheng->text().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T422_BiXuShuRuYanFang, this);
        return false;
    }
    const int key = row.value(QStringLiteral("LIUSHUISN")).toInt();
    const auto box = [](const QLineEdit* edit) { return yanFangFeiKong(edit->text().trimmed()); };
    const bool ok = dm()->XiuGaiYanFang(
        *m_DengLuHuiHua, key, name, box(ui->lineEdit_YanFang_DaLei), box(ui->lineEdit_YanFang_ZhongLei),
        box(ui->lineEdit_YanFang_XiaoLei), box(ui->lineEdit_YanFang_YongFa), ui->checkBox_YanFang_GongXiang->isChecked(),
        yanFangFeiKong(ui->plainTextEdit_YanFang_BZXX->toPlainText().trimmed()),
        box(ui->lineEdit_YanFang_ShiYongZhenDuan),
        yanFangFeiKong(ui->plainTextEdit_YanFang_ZhuYiShiXiang->toPlainText().trimmed()),
        box(ui->lineEdit_YanFang_JianSuoMa), yanFangShiJian(row));
    // Said before the reload, which shows the stored values again.
    if (!ok)
        XieRuShiBai();
    ChongXinDingWei(ui->tableView_YanFangLieBiao, YanFangMoXing, YanFangSQL, QStringLiteral("LIUSHUISN"), key);
    return ok;
}

void TYanFangHeQiTaYiZhu::on_pushButton_YanFang_JiaYaoPin_clicked()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YanFangLieBiao);
    if (row.isEmpty())
        return;
    TJiLu8Lie holder;
    holder[1] = false;
    holder[2] = RivaZedIre::KuCunLeiBie_CaoYao;
    if (T3MLXuanZe::XuanZe3MLPinMu(this, m_DengLuHuiHua, &holder) != 1)
        return;
    const int item = holder[0].toInt();
    QVariant dose;
    if (!Glo_ShuRu(ShuRu_ZhengShu, 6, QVariant(), RivaZedIre::T426_ShuRuYaoPinYongLiang, &dose, this))
        return;
    if (dose.toInt() < 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T427_BiXuShuRuYaoPin, this);
        return;
    }
    QStringList choices;
    for (int i = 0; i < ui->comboBox_CaoYaoPaoZhi->count(); ++i)
        choices << ui->comboBox_CaoYaoPaoZhi->itemText(i);
    QVariant chosen;
    if (!Glo_ShuRu(ShuRu_LieBiao, choices, 0, RivaZedIre::T428_XuanZeCaoYaoPaoZhi, &chosen, this))
        return;
    const QString preparation = yanFangFeiKong(choices.value(chosen.toInt()));
    const int key = row.value(QStringLiteral("LIUSHUISN")).toInt();
    QVariant stamp;
    if (!dm()->YanFangJiaYaoPin(*m_DengLuHuiHua, key, item, dose.toInt(), preparation, yanFangShiJian(row), &stamp))
        XieRuShiBai();
    else
        m_YanFangShiJian.insert(key, stamp);
    MuLu_ZhuangZai(MingXiMoXing, MingXiSQL, {key});
    ui->tableView_YanFangMingXi->resizeColumnsToContents();
}

void TYanFangHeQiTaYiZhu::on_pushButton_YanFang_ShanYaoPin_clicked()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YanFangLieBiao);
    const QSqlRecord line = Glo_DangQianJiLu(ui->tableView_YanFangMingXi);
    if (row.isEmpty() || line.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T429_QueRenYaoTiChuGai.arg(line.value(QStringLiteral("MC")).toString()), this))
        return;
    const int key = row.value(QStringLiteral("LIUSHUISN")).toInt();
    QVariant stamp;
    if (!dm()->YanFangShanYaoPin(*m_DengLuHuiHua, key, line.value(QStringLiteral("MINGXIJILUSN")).toInt(),
                                 yanFangShiJian(row), &stamp))
        XieRuShiBai();
    else
        m_YanFangShiJian.insert(key, stamp);
    MuLu_ZhuangZai(MingXiMoXing, MingXiSQL, {key});
    ui->tableView_YanFangMingXi->resizeColumnsToContents();
}

void TYanFangHeQiTaYiZhu::on_pushButton_YanFang_FuZhiChuFang_clicked()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YanFangLieBiao);
    if (row.isEmpty())
        return;
    QVariant holder[8];
    if (TYiZhuXuanZe::XuanZeYiZhu(m_DengLuHuiHua, -1, holder, false, this) != 1)
        return;
    const int key = row.value(QStringLiteral("LIUSHUISN")).toInt();
    const int copied = dm()->YanFangFuZhiChuFang(*m_DengLuHuiHua, key, holder[0].toInt());
    if (copied < 0) {
        XieRuShiBai();
        return;
    }
    if (copied < 1) {
        Glo_TiShi_CuoWu(RivaZedIre::T425_NiXuanZeDeYiZhu, this);
        return;
    }
    MuLu_ZhuangZai(MingXiMoXing, MingXiSQL, {key});
    ui->tableView_YanFangMingXi->resizeColumnsToContents();
}

void TYanFangHeQiTaYiZhu::on_action_YanFang_ShanChu_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_YanFangLieBiao);
    if (row.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T423_QueRenYaoShanChuGai.arg(row.value(QStringLiteral("MINGCHENG")).toString()),
                          this))
        return;
    if (!dm()->ShanChuYanFang(*m_DengLuHuiHua, row.value(QStringLiteral("LIUSHUISN")).toInt()))
        XieRuShiBai();
    ZhuangZai(YanFangMoXing, YanFangSQL);
    ui->tableView_YanFangLieBiao->resizeColumnsToContents();
    MingXiMoXing->clear();
}

void TYanFangHeQiTaYiZhu::on_pushButton__YanFang_YanFangGuanHu_clicked()
{
    QMenu menu(this);
    TianChongYanFangGuanHuCaiDan(&menu);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton__YanFang_YanFangGuanHu));
}

void TYanFangHeQiTaYiZhu::on_tableView_YanFangLieBiao_customContextMenuRequested(const QPoint& pos)
{
    QMenu menu(this);
    TianChongYanFangGuanHuCaiDan(&menu);
    menu.exec(ui->tableView_YanFangLieBiao->viewport()->mapToGlobal(pos));
}

void TYanFangHeQiTaYiZhu::on_pushButton_YanFang_JianShiXiaoGuo_clicked()
{
    TDuQu query(YanFangSQL + yanFangPaiXu);
    query.YunXingAnWei({CaoZuoYuan()});
    QMenu menu(this);
    TYuSheCaiDan::TianChongYuSheCaiDan(this, &menu, &query.ChaXun(), QByteArray(), nullptr, QByteArray(), QVariant(),
                                       QString(), QStringLiteral("LIUSHUISN"), QStringLiteral("DALEI"),
                                       QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI"),
                                       QStringLiteral("MINGCHENG"));
    query.finish();
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_YanFang_JianShiXiaoGuo));
}

// ---- common order items ----

void TYanFangHeQiTaYiZhu::SheZhiChangYongYaoLieBiao()
{
    if (!ChangYongYaoMoXing)
        return;
    QTableView* view = ui->tableView_ChangYongYao;
    view->reset();
    view->setModel(ChangYongYaoMoXing);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("下架"), 1), Glo_BiaoGeLie(tr("医嘱分类")), Glo_BiaoGeLie(tr("共享"), 1),
                               Glo_BiaoGeLie(tr("大类")), Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("规格")),
                               Glo_BiaoGeLie(tr("用量")), Glo_BiaoGeLie(tr("单位")), Glo_BiaoGeLie(tr("用法")),
                               Glo_BiaoGeLie(tr("建立日期"), 2, QStringLiteral("yyyy-MM-dd")),
                               Glo_YinCangLie(QStringLiteral("LIUSHUISN")), Glo_YinCangLie(QStringLiteral("USERSN")),
                               Glo_YinCangLie(QStringLiteral("MINGCHENG")),
                               Glo_YinCangLie(QStringLiteral("SHIFOUZHONGYAO")), Glo_YinCangLie(QStringLiteral("JSM")),
                               Glo_YinCangLie(QStringLiteral("MINGXIJILUSN")), Glo_YinCangLie(QStringLiteral("MLSN"))});
    view->resizeColumnsToContents();
}

void TYanFangHeQiTaYiZhu::on_lineEdit_ChangYongYao_JianSuo_textEdited(const QString& text)
{
    const QString term = text.trimmed();
    QVariantList values;
    QString sql = ChangYongYaoSQL;
    if (!term.isEmpty())
        sql += YanFang_JianSuoTiaoJian({QStringLiteral("C.MC"), QStringLiteral("B.DALEI")}, QStringLiteral("C.JSM"),
                                       term, values);
    ZhuangZai(ChangYongYaoMoXing, sql + QStringLiteral(" ORDER BY C.MC "), values);
    ui->tableView_ChangYongYao->resizeColumnsToContents();
    if (ChangYongYaoMoXing->rowCount() > 0)
        ui->tableView_ChangYongYao->selectRow(0);
}

void TYanFangHeQiTaYiZhu::on_pushButton_ChangYongYao_XuanXiangMu_clicked()
{
    TJiLu8Lie holder;
    holder[1] = false;
    holder[2] = QString();
    QLineEdit* name = ui->lineEdit_ChangYongYao_MC;
    if (T3MLXuanZe::XuanZe3MLPinMu(this, m_DengLuHuiHua, &holder) != 1) {
        name->clear();
        name->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
        name->setProperty(RivaZedIre::DongTaiShuXing2.constData(), -1);
        return;
    }
    const QString category = holder[4].toString();
    if (category == RivaZedIre::KuCunLeiBie_CaoYao) {
        Glo_TiShi_CuoWu(RivaZedIre::T430_BuNengXuanZeCaoYao, this);
        return;
    }
    name->setText(holder[1].toString());
    name->setProperty(RivaZedIre::DongTaiShuXing1.constData(), holder[0].toInt());
    name->setProperty(RivaZedIre::DongTaiShuXing2.constData(), category);
    ui->lineEdit_ChangYongYao_GG->setText(holder[2].toString());
    ui->lineEdit_ChangYongYao_DW->setText(holder[3].toString());
    ui->spinBox_ChangYongYao_SL->setValue(1);
    ui->lineEdit_ChangYongYao_YongFa->clear();
}

void TYanFangHeQiTaYiZhu::on_pushButton_ChangYongYao_ZengJia_clicked()
{
    zengJiaChangYongYao();
}

bool TYanFangHeQiTaYiZhu::zengJiaChangYongYao()
{
    QLineEdit* name = ui->lineEdit_ChangYongYao_MC;
    const auto refuse = [](QWidget* widget, const QString& text) {
        Glo_QiPaoTiShi(widget, text, QiPao_XiaFang, true);
        widget->setFocus();
    };
    const int item = name->property(RivaZedIre::DongTaiShuXing1.constData()).toInt();
    if (item < 1) {
        refuse(ui->pushButton_ChangYongYao_XuanXiangMu, RivaZedIre::T431_QingXianXuanZeYiGe);
        return false;
    }
    const int dose = ui->spinBox_ChangYongYao_SL->value();
    if (dose < 1) {
        refuse(ui->spinBox_ChangYongYao_SL, RivaZedIre::T432_YongLiangBiXuDaYu);
        return false;
    }
    const QString usage = ui->lineEdit_ChangYongYao_YongFa->text().trimmed();
    if (usage.isEmpty()) {
        refuse(ui->lineEdit_ChangYongYao_YongFa, RivaZedIre::T433_BiXuShuRuYongFa);
        return false;
    }
    const QString category =
        YanFang_ChangYongYaoFenLei(name->property(RivaZedIre::DongTaiShuXing2.constData()).toString());
    const int line = dm()->ZengJiaChangYongYao(*m_DengLuHuiHua, name->text(),
                                               yanFangFeiKong(ui->lineEdit_ChangYongYao_FenLei->text()),
                                               category, usage, Glo_PinYinJianSuoMa(name->text()), name->text(),
                                               ui->lineEdit_ChangYongYao_GG->text(),
                                               ui->lineEdit_ChangYongYao_DW->text(), item, dose);
    if (line < 1) {
        XieRuShiBai();
        return false;
    }
    name->clear();
    ui->lineEdit_ChangYongYao_GG->clear();
    ui->lineEdit_ChangYongYao_DW->clear();
    ui->lineEdit_ChangYongYao_YongFa->clear();
    name->setProperty(RivaZedIre::DongTaiShuXing1.constData(), -1);
    name->setProperty(RivaZedIre::DongTaiShuXing2.constData(), QString());
    ui->spinBox_ChangYongYao_SL->setValue(1);
    ZhuangZai(ChangYongYaoMoXing, ChangYongYaoSQL);
    ui->tableView_ChangYongYao->resizeColumnsToContents();
    Glo_DingWeiHang(ui->tableView_ChangYongYao, QStringLiteral("MINGXIJILUSN"), line, true);
    Glo_TiShi_XinXi(RivaZedIre::T046_CaoZuoChengGong, this);
    ui->tableView_ChangYongYao->setFocus();
    m_ChangYongYaoXiuGai = false;
    tongBuXiuGai();
    return true;
}

void TYanFangHeQiTaYiZhu::on_pushButton_ChangYongYao_ShanChu_clicked()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ChangYongYao);
    if (row.isEmpty())
        return;
    const QString question = RivaZedIre::T434_QueRenYaoShanChuGai.arg(
        row.value(QStringLiteral("MC")).toString(),
        QString::number(qRound64(row.value(QStringLiteral("YONGLIANG")).toDouble())),
        row.value(QStringLiteral("DW")).toString(), row.value(QStringLiteral("YONGFA")).toString());
    if (!Glo_TiShi_XunWen(question, this))
        return;
    if (!dm()->ShanChuChangYongYao(*m_DengLuHuiHua, row.value(QStringLiteral("LIUSHUISN")).toInt())) {
        XieRuShiBai();
        return;
    }
    ZhuangZai(ChangYongYaoMoXing, ChangYongYaoSQL);
    ui->tableView_ChangYongYao->resizeColumnsToContents();
}

// ---- favourite whole orders ----

void TYanFangHeQiTaYiZhu::SheZhiZhengDanYiZhuLieBiao()
{
    QTableView* view = ui->tableView_ZhengDanYiZhu;
    view->reset();
    view->setModel(ZhengDanYiZhuMoXing);
    connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TYanFangHeQiTaYiZhu::ZhengDanYiZhu_currentRowChanged, Qt::UniqueConnection);
    Glo_SheZhiBiaoGeLie(view, {Glo_BiaoGeLie(tr("共享"), 1), Glo_BiaoGeLie(tr("大类分类")),
                               Glo_YinCangLie(QStringLiteral("ZHONGLEI")), Glo_YinCangLie(QStringLiteral("XIAOLEI")),
                               Glo_BiaoGeLie(tr("名称")), Glo_BiaoGeLie(tr("建立日期"), 2, QStringLiteral("yyyy-MM-dd")),
                               Glo_YinCangLie(QStringLiteral("YIZHUJILUSN")), Glo_YinCangLie(QStringLiteral("USERSN")),
                               Glo_YinCangLie(QStringLiteral("JSM")), Glo_YinCangLie(QStringLiteral("BZXX")),
                               Glo_YinCangLie(QStringLiteral("R_LASTMODIFYTIME"))});
    view->resizeColumnsToContents();
}

void TYanFangHeQiTaYiZhu::SheZhiZhengDanYiZhuMingXi()
{
    QTableView* view = ui->tableView_YiZhuMingXi;
    view->reset();
    view->setModel(ZhengDanMingXiMoXing);
    Glo_SheZhiBiaoGeLie(view, YanFang_ZhengDanMingXiLie());
    view->resizeColumnsToContents();
}

void TYanFangHeQiTaYiZhu::TianChongZhengDanYiZhuGuanHuCaiDan(QMenu* menu)
{
    menu->addSeparator();
    menu->addAction(ui->action_ZhengDanYiZhu_ShanChu);
}

void TYanFangHeQiTaYiZhu::ZhengDanYiZhu_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    if (!current.isValid())
        return;
    const QSqlRecord row = ZhengDanYiZhuMoXing->record(current.row());
    ui->lineEdit_ZhengDanYiZhu_MingCheng->setText(row.value(QStringLiteral("MINGCHENG")).toString());
    ui->lineEdit_ZhengDanYiZhu_DaLei->setText(row.value(QStringLiteral("DALEI")).toString());
    ui->plainTextEdit_ZhengDanYiZhu_BZXX->setPlainText(row.value(QStringLiteral("BZXX")).toString());
    ui->checkBox_ZhengDanYiZhu_GongXiang->setChecked(row.value(QStringLiteral("GONGXIANG")).toBool());
    m_ZhengDanXiuGai = false;
    tongBuXiuGai();
    MuLu_ZhuangZai(ZhengDanMingXiMoXing, ZhengDanMingXiSQL, {row.value(QStringLiteral("YIZHUJILUSN")).toInt()});
    SheZhiZhengDanYiZhuMingXi();
    if (ZhengDanMingXiMoXing->rowCount() > 0)
        ui->tableView_YiZhuMingXi->selectRow(0);
}

void TYanFangHeQiTaYiZhu::on_lineEdit_ZhengDanYiZhu_JianSuo_textEdited(const QString& text)
{
    const QString term = text.trimmed();
    QVariantList values;
    QString sql = ZhengDanYiZhuSQL;
    if (!term.isEmpty())
        sql += YanFang_JianSuoTiaoJian({QStringLiteral("MINGCHENG"), QStringLiteral("DALEI"),
                                        QStringLiteral("ZHONGLEI"), QStringLiteral("XIAOLEI")},
                                       QStringLiteral("JSM"), term, values);
    ZhuangZai(ZhengDanYiZhuMoXing, sql + zhengDanPaiXu, values);
    ui->tableView_ZhengDanYiZhu->resizeColumnsToContents();
    if (ZhengDanYiZhuMoXing->rowCount() > 0)
        ui->tableView_ZhengDanYiZhu->selectRow(0);
}

void TYanFangHeQiTaYiZhu::on_pushButton_ZhengDanYiZhu_ShouCang_clicked()
{
    QVariant holder[8];
    if (TYiZhuXuanZe::XuanZeYiZhu(m_DengLuHuiHua, -1, holder, false, this) != 1)
        return;
    const int order = holder[0].toInt();
    QVariant answer;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T436_ZhengDanYiZhuMingCheng, &answer, this))
        return;
    const QString name = answer.toString();
    if (name.trimmed().isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T438_BiXuShuRuShouCang, this);
        return;
    }
    QVariant category;
    if (!Glo_ShuRu(ShuRu_WenBen, QString(), QVariant(), RivaZedIre::T437_YiZhuZiDingFenLei, &category, this))
        category = QString();
    const QString empty = yanFangFeiKong(QString());
    const int favourite =
        dm()->ShouCangZhengDanYiZhu(*m_DengLuHuiHua, order, name, yanFangFeiKong(category.toString()), empty, empty,
                                    Glo_PinYinJianSuoMa(name.trimmed()));
    if (favourite < 1) {
        XieRuShiBai();
        return;
    }
    ChongXinDingWei(ui->tableView_ZhengDanYiZhu, ZhengDanYiZhuMoXing, ZhengDanYiZhuSQL, QStringLiteral("YIZHUJILUSN"),
                    favourite);
}

void TYanFangHeQiTaYiZhu::on_pushButton_ZhengDanYiZhu_CunPan_clicked()
{
    cunPanZhengDanYiZhu();
}

bool TYanFangHeQiTaYiZhu::cunPanZhengDanYiZhu()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ZhengDanYiZhu);
    if (row.isEmpty()) {
        Glo_TiShi_CuoWu(tr("当前列表中没有选中的整单医嘱数据,不能改动存盘"), this);
        return false;
    }
    const QString name = ui->lineEdit_ZhengDanYiZhu_MingCheng->text().trimmed();
    if (name.isEmpty()) {
        Glo_TiShi_CuoWu(RivaZedIre::T438_BiXuShuRuShouCang, this);
        return false;
    }
    const int favourite = row.value(QStringLiteral("YIZHUJILUSN")).toInt();
    const bool ok = dm()->XiuGaiZhengDanYiZhu(*m_DengLuHuiHua, favourite, name,
                                              yanFangFeiKong(ui->lineEdit_ZhengDanYiZhu_DaLei->text().trimmed()),
                                              QVariant(), QVariant(), ui->checkBox_ZhengDanYiZhu_GongXiang->isChecked(),
                                              yanFangFeiKong(ui->plainTextEdit_ZhengDanYiZhu_BZXX->toPlainText().trimmed()),
                                              row.value(QStringLiteral("R_LASTMODIFYTIME")));
    if (!ok)
        XieRuShiBai();
    ChongXinDingWei(ui->tableView_ZhengDanYiZhu, ZhengDanYiZhuMoXing, ZhengDanYiZhuSQL + zhengDanPaiXu,
                    QStringLiteral("YIZHUJILUSN"), favourite);
    return ok;
}

void TYanFangHeQiTaYiZhu::on_action_ZhengDanYiZhu_ShanChu_triggered()
{
    const QSqlRecord row = Glo_DangQianJiLu(ui->tableView_ZhengDanYiZhu);
    if (row.isEmpty())
        return;
    if (!Glo_TiShi_XunWen(RivaZedIre::T439_QueRenYaoShanChuGai.arg(row.value(QStringLiteral("MINGCHENG")).toString()),
                          this))
        return;
    if (!dm()->ShanChuZhengDanYiZhu(*m_DengLuHuiHua, row.value(QStringLiteral("YIZHUJILUSN")).toInt()))
        XieRuShiBai();
    ZhuangZai(ZhengDanYiZhuMoXing, ZhengDanYiZhuSQL + zhengDanPaiXu);
    ui->tableView_ZhengDanYiZhu->resizeColumnsToContents();
    ZhengDanMingXiMoXing->clear();
}

void TYanFangHeQiTaYiZhu::on_pushButton_ZhengDanYiZhu_GuanHu_clicked()
{
    QMenu menu(this);
    TianChongZhengDanYiZhuGuanHuCaiDan(&menu);
    menu.exec(Glo_TanChuWeiZhi(ui->pushButton_ZhengDanYiZhu_GuanHu));
}

void TYanFangHeQiTaYiZhu::on_tableView_ZhengDanYiZhu_customContextMenuRequested(const QPoint& pos)
{
    QMenu menu(this);
    TianChongZhengDanYiZhuGuanHuCaiDan(&menu);
    menu.exec(ui->tableView_ZhengDanYiZhu->viewport()->mapToGlobal(pos));
}
