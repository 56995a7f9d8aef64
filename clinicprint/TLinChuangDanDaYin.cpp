#include "TLinChuangDanDaYin.h"

#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "LinChuangDanJiLu.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN.h"
#include "TFrame_PRN_JianChaJianYanDan.h"
#include "TFrame_PRN_ShuYeDan.h"
#include "TFrame_PRN_YiZhuZhiLiaoDan.h"
#include "TJinCouMoXing.h"
#include "TLieWeiZhi.h"

#include <QAction>
#include <QCursor>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QTreeWidget>

#include <memory>
#include <type_traits>

namespace {

constexpr int lcdJieDianJueSe = Qt::UserRole + 2;

QString lcdWenBen(const QVariant& v)
{
    return (v.typeId() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString()).trimmed();
}

// The node record of an item, whatever kind of window stored it.
_TTreeItemNodeData_TMP1 lcdJieDian(const QTreeWidgetItem* item)
{
    const QVariant v = item->data(0, lcdJieDianJueSe);
    if (v.metaType() == QMetaType::fromType<_TTreeItemNodeData_TMP2>())
        return v.value<_TTreeItemNodeData_TMP2>();
    if (v.metaType() == QMetaType::fromType<_TTreeItemNodeData_TMP3>())
        return v.value<_TTreeItemNodeData_TMP3>();
    return v.value<_TTreeItemNodeData_TMP1>();
}

// A line's amount in whole cents.
qint64 lcdJinEFen(const QTreeWidgetItem* item)
{
    const QVariant v = item->data(0, lcdJieDianJueSe);
    if (v.metaType() == QMetaType::fromType<_TTreeItemNodeData_TMP2>())
        return jine::fen(v.value<_TTreeItemNodeData_TMP2>().JinE);
    if (v.metaType() == QMetaType::fromType<_TTreeItemNodeData_TMP3>())
        return jine::fen(v.value<_TTreeItemNodeData_TMP3>().JinE);
    return 0;
}

// The record in the kind's type.
QVariant lcdBaoZhuang(TLinChuangDanDaYin::ZhongLei zhongLei, const _TTreeItemNodeData_TMP1& r, double jinE)
{
    switch (zhongLei) {
    case TLinChuangDanDaYin::ShuYe:
        return QVariant::fromValue(r);
    case TLinChuangDanDaYin::ZhiLiao: {
        _TTreeItemNodeData_TMP3 t;
        static_cast<_TTreeItemNodeData_TMP1&>(t) = r;
        t.JinE = jinE;
        return QVariant::fromValue(t);
    }
    case TLinChuangDanDaYin::JianChaJianYan:
        break;
    }
    _TTreeItemNodeData_TMP2 t;
    static_cast<_TTreeItemNodeData_TMP1&>(t) = r;
    t.JinE = jinE;
    return QVariant::fromValue(t);
}

// The record of an order line, as a group node (its group's first line) or
// as a line node.
_TTreeItemNodeData_TMP1 lcdJiLu(const QSqlRecord& line, bool group, int shunXuHao)
{
    _TTreeItemNodeData_TMP1 r;
    r.ShiFouFenZu = group;
    r.ZuShunXuHao = group ? shunXuHao : -1;
    r.YiZhuJiLuSN = line.value(QStringLiteral("YIZHUJILUSN")).toInt();
    r.MingXiJiLuSN = group ? -1 : line.value(QStringLiteral("MINGXIJILUSN")).toInt();
    r.MuLuSN = group ? -1 : line.value(QStringLiteral("MLSN")).toInt();
    if (!group) {
        r.MingCheng = lcdWenBen(line.value(QStringLiteral("MC")));
        r.GuiGe = lcdWenBen(line.value(QStringLiteral("GG")));
        r.DanWei = lcdWenBen(line.value(QStringLiteral("DW")));
        r.LinChuangYongLiang = lcdWenBen(line.value(QStringLiteral("LINCHUANGYONGLIANG")));
        r.CaoYaoPaoZhi = lcdWenBen(line.value(QStringLiteral("CAOYAOPAOZHI")));
        r.ShiFouZiBei = line.value(QStringLiteral("SHIFOUZIBEI")).toBool();
        r.ZuNeiPaiXuHao = line.value(QStringLiteral("ZUNEIPAIXUHAO")).toInt();
        r.YongLiang = line.value(QStringLiteral("YONGLIANG")).toInt();
    } else {
        r.ZuNeiPaiXuHao = -1;
        r.YongLiang = -1;
    }
    r.FenLei = lcdWenBen(line.value(QStringLiteral("FENLEI")));
    r.PinDu = line.value(QStringLiteral("PINDU")).toInt();
    r.TianShu = line.value(QStringLiteral("TIANSHU")).toInt();
    r.YongFa = lcdWenBen(line.value(QStringLiteral("YONGFA")));
    r.FenZuDaDanHao = line.value(QStringLiteral("FENZUDADANHAO")).toInt();
    return r;
}

// price x (dose x times a day x days), in whole cents; 0 for self-supplied lines.
double lcdHangJinE(const QSqlRecord& line)
{
    if (line.value(QStringLiteral("SHIFOUZIBEI")).toBool())
        return 0.0;
    const qint64 shuLiang = qint64(line.value(QStringLiteral("YONGLIANG")).toInt())
                            * line.value(QStringLiteral("PINDU")).toInt() * line.value(QStringLiteral("TIANSHU")).toInt();
    return jine::yuan(jine::haoFen(jine::hao(line.value(QStringLiteral("DANJIA_K2")).toDouble()) * shuLiang));
}

} // namespace

void Glo_ZhuCeJieDianJiLu()
{
    static const bool once = [] {
        qRegisterMetaType<_TTreeItemNodeData_TMP1>("_TTreeItemNodeData_TMP1");
        qRegisterMetaType<_TTreeItemNodeData_TMP2>("_TTreeItemNodeData_TMP2");
        qRegisterMetaType<_TTreeItemNodeData_TMP3>("_TTreeItemNodeData_TMP3");
        return true;
    }();
    Q_UNUSED(once)
}

TLinChuangDanDaYin::TLinChuangDanDaYin(ZhongLei zhongLei, TDengLuHuiHua* dengLuHuiHua, const TBingRenDangAn& bingRen,
                                       QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_BingRen(bingRen)
    , m_ZhongLei(zhongLei)
{
    Glo_ZhuCeJieDianJiLu();
}

QString TLinChuangDanDaYin::DaYinFenLei(ZhongLei zhongLei)
{
    switch (zhongLei) {
    case ShuYe:
        return RivaZedIre::DaYinFenLei_ShuYeDan;
    case ZhiLiao:
        return RivaZedIre::DaYinFenLei_ZhiLiaoDan;
    case JianChaJianYan:
        break;
    }
    return RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan;
}

QString TLinChuangDanDaYin::MingXiWenBen(ZhongLei zhongLei, const QSqlRecord& line, const TDengLuHuiHua* login)
{
    QString text = lcdWenBen(line.value(QStringLiteral("MC"))) + QLatin1Char('(')
                   + lcdWenBen(line.value(QStringLiteral("GG"))) + QStringLiteral(")  ");
    const QString linChuang = lcdWenBen(line.value(QStringLiteral("LINCHUANGYONGLIANG")));
    const QString yongLiang = QString::number(line.value(QStringLiteral("YONGLIANG")).toInt());
    const QString danWei = lcdWenBen(line.value(QStringLiteral("DW")));
    if (zhongLei != JianChaJianYan && !linChuang.isEmpty())
        text += QLatin1Char('{') + linChuang + QLatin1Char('}');
    else if (zhongLei == ShuYe)
        text += yongLiang + QLatin1Char('(') + danWei + QLatin1Char(')');
    else
        text += yongLiang + (login ? login->XiTongCanShu.DanWeiKuoHaoQian : QString()) + danWei
                + (login ? login->XiTongCanShu.DanWeiKuoHaoHou : QString());
    if (line.value(QStringLiteral("SHIFOUZIBEI")).toBool())
        text += QLatin1Char('[') + RivaZedIre::T005_ZiBei + QLatin1Char(']');
    return text;
}

QString TLinChuangDanDaYin::ZuBiaoTi(ZhongLei zhongLei, const _TTreeItemNodeData_TMP1& group)
{
    switch (zhongLei) {
    case ShuYe:
        return tr("===== 第 %1 组, 用法: %2 x %3天 =====").arg(group.ZuShunXuHao).arg(group.YongFa).arg(group.TianShu);
    case ZhiLiao:
        return tr("===== 第 %1 组, 用法: %2,共 %3次 =====").arg(group.ZuShunXuHao).arg(group.YongFa).arg(group.TianShu);
    case JianChaJianYan:
        break;
    }
    return tr("===== 第 %1 组检查检验, 医嘱: %2 =====").arg(group.ZuShunXuHao).arg(group.YongFa);
}

QVariant TLinChuangDanDaYin::ZuHeFuJia(ZhongLei zhongLei, QTreeWidget* tree)
{
    QString neiRong;
    QList<_TShuYeDanDaYin_FenZuShuJu> fenZu;
    qint64 heJiFen = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = tree->topLevelItem(i);
        if (group->checkState(0) == Qt::Unchecked)
            continue;
        QString block;
        for (int c = 0; c < group->childCount(); ++c) {
            block += group->child(c)->text(0) + QLatin1Char('\n');
            heJiFen += lcdJinEFen(group->child(c));
        }
        block = block.trimmed();
        const _TTreeItemNodeData_TMP1 r = lcdJieDian(group);
        neiRong += ZuBiaoTi(zhongLei, r) + QLatin1Char('\n') + block + QStringLiteral("\n\n");
        fenZu << _TShuYeDanDaYin_FenZuShuJu{block, r.ZuShunXuHao, r.YongFa, r.TianShu};
    }
    neiRong = neiRong.trimmed();
    switch (zhongLei) {
    case ShuYe: {
        TFrame_PRN_ShuYeDan::ZhuCeFuJiaShuJu();
        return QVariant::fromValue(_TShuYeDanDaYin_FuJiaShuJu{neiRong, fenZu});
    }
    case ZhiLiao: {
        TFrame_PRN_YiZhuZhiLiaoDan::ZhuCeFuJiaShuJu();
        return QVariant::fromValue(_TZhiLiaoDanDaYin_FuJiaShuJu{neiRong, jine::yuan(heJiFen)});
    }
    case JianChaJianYan:
        break;
    }
    TFrame_PRN_JianChaJianYanDan::ZhuCeFuJiaShuJu();
    return QVariant::fromValue(_TJianChaJianYanShenQingDanDaYin_FuJiaShuJu{neiRong, jine::yuan(heJiFen)});
}

void TLinChuangDanDaYin::ChuShiHua(const int& yiZhuJiLuSN, const bool& xianShiLieBiao)
{
    auto w = [this](auto*& widget, const char* name) {
        widget = findChild<std::remove_reference_t<decltype(*widget)>*>(QLatin1String(name));
    };
    w(m_KongJian.ZhuBiaoTi, "label_ZhuBiaoTi");
    w(m_KongJian.XingMing, "label_XingMing");
    w(m_KongJian.XingBie, "label_XingBie");
    w(m_KongJian.NianLing, "label_NianLing");
    w(m_KongJian.DiZhi, "label_DiZhi");
    w(m_KongJian.JiWangBingShi, "label_JiWangBingShi");
    w(m_KongJian.GuoMinShi, "label_GuoMinShi");
    w(m_KongJian.YiZhuLieBiao, "tableView_YiZhuLieBiao");
    w(m_KongJian.LinChuangZhenDuan, "lineEdit_LinChuangZhenDuan");
    w(m_KongJian.YiZhuShiJian, "lineEdit_YiZhuShiJian");
    w(m_KongJian.YiZhuYiShi, "lineEdit_YiZhuYiShi");
    w(m_KongJian.BingShiZhaiYao, "textEdit_BingShiZhaiYao");
    w(m_KongJian.FenZu, "treeWidget_FenZu");
    w(m_KongJian.Up, "action_Group_Up");
    w(m_KongJian.Down, "action_Group_Down");
    w(m_KongJian.DaYin, "pushButton_DaYin");
    m_XianShiLieBiao = xianShiLieBiao;
    Glo_GongZuoChuangKou(this, m_KongJian.ZhuBiaoTi);

    m_KongJian.XingMing->setText(m_BingRen.AAC003.toString());
    m_KongJian.XingBie->setText(m_BingRen.XB.toString());
    m_KongJian.NianLing->setText(Glo_NianLingWenBen(m_BingRen.CSRQ));
    m_KongJian.DiZhi->setText(m_BingRen.LXDZ_TXDZ.toString());
    m_KongJian.JiWangBingShi->setText(m_BingRen.PastIllness.toString());
    m_KongJian.GuoMinShi->setText(m_BingRen.AllergyDrug.toString());

    if (!m_XianShiLieBiao) {
        m_KongJian.YiZhuLieBiao->setMaximumWidth(0);
        m_KongJian.YiZhuLieBiao->setEnabled(false);
    }
    // The tree's heading is read whole, also beside the order list.
    // (with room for the frame a skin may draw wider).
    m_KongJian.FenZu->setMinimumWidth(m_KongJian.FenZu->header()->sectionSizeHint(0)
                                      + 2 * m_KongJian.FenZu->frameWidth() + 8);
    m_KongJian.YiZhuLieBiao->verticalHeader()->hide();
    m_KongJian.YiZhuLieBiao->horizontalHeader()->setHighlightSections(false);

    m_SQL_LieBiao = QStringLiteral(
        "SELECT A.BINGRENSN, A.YIZHUZHESN, A.YONGYAOYIZHU, A.SHOUFEIBIAOZHI, A.YIZHUSHIJIAN, B.USERNAME,"
        " A.YONGYAOLEIXING, A.LINCHUANGZHENDUAN, A.ICDBIANMA, A.YIZHUJILUSN, C.YAOPINCAILIAOCHUKU, A.SHIFOUDAIBAN,"
        " A.JC_SHENQINGDAN_BINGSHIZHAIYAO FROM G_YIZHU_A1 A LEFT JOIN G_AE01_A1 B ON A.YIZHUZHESN=B.USERSN"
        " LEFT JOIN G_AE23_A1 C ON A.SHOUFEIDANJUHAO = C.SHOUFEIDANJUHAO WHERE A.BINGRENSN = :BINGRENSN");
    m_SQL_LieBiaoCanShu = {{QStringLiteral(":BINGRENSN"), m_BingRen.AAC001.toInt()}};
    if (yiZhuJiLuSN < 1) {
        m_SQL_LieBiao += QStringLiteral(" ORDER BY A.YIZHUSHIJIAN DESC ");
    } else {
        m_SQL_LieBiao += QStringLiteral(" AND A.YIZHUJILUSN = :YIZHUJILUSN");
        m_SQL_LieBiaoCanShu.insert(QStringLiteral(":YIZHUJILUSN"), yiZhuJiLuSN);
    }
    m_MoXing = new TJinCouMoXing(this);
    TDuQu::DuRuMoXing(m_MoXing, m_SQL_LieBiao, m_SQL_LieBiaoCanShu);
    m_KongJian.YiZhuLieBiao->reset();
    m_KongJian.YiZhuLieBiao->setModel(m_MoXing);
    connect(m_KongJian.YiZhuLieBiao->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TLinChuangDanDaYin::YiZhuLieBiao_currentRowChanged);
    SheZhiLieBiaoLie();
    if (m_KongJian.BingShiZhaiYao)
        JianShiShuRu({m_KongJian.BingShiZhaiYao});
    if (m_MoXing->rowCount() > 0) {
        m_KongJian.YiZhuLieBiao->selectRow(0);
        m_KongJian.YiZhuLieBiao->setFocus();
    }
    SheZhiYouXiuGai(false);
}

void TLinChuangDanDaYin::SheZhiLieBiaoLie()
{
    Glo_SheZhiBiaoGeLie(m_KongJian.YiZhuLieBiao,
                        {Glo_YinCangLie(QStringLiteral("BINGRENSN")), Glo_YinCangLie(QStringLiteral("YIZHUZHESN")),
                         Glo_YinCangLie(QStringLiteral("YONGYAOYIZHU")), Glo_BiaoGeLie(tr("收费"), 1),
                         Glo_BiaoGeLie(tr("开单时间"), 2, QStringLiteral("yyyy-MM-dd HH:mm")),
                         Glo_BiaoGeLie(tr("处方者")), Glo_YinCangLie(QStringLiteral("YONGYAOLEIXING")),
                         Glo_BiaoGeLie(tr("临床诊断")), Glo_YinCangLie(QStringLiteral("ICDBIANMA")),
                         Glo_BiaoGeLie(tr("处方ID")), Glo_YinCangLie(QStringLiteral("YAOPINCAILIAOCHUKU")),
                         Glo_YinCangLie(QStringLiteral("SHIFOUDAIBAN")),
                         Glo_YinCangLie(QStringLiteral("JC_SHENQINGDAN_BINGSHIZHAIYAO"))});
    m_KongJian.YiZhuLieBiao->resizeColumnsToContents();
}

void TLinChuangDanDaYin::YiZhuLieBiao_currentRowChanged(const QModelIndex& current, const QModelIndex&)
{
    QTreeWidget* tree = m_KongJian.FenZu;
    tree->clear();
    if (current.row() < 0 || current.column() < 0 || !current.model())
        return;
    const QSqlRecord order = m_MoXing->record(current.row());
    if (order.isEmpty())
        return;
    const int yiZhuJiLuSN = order.value(QStringLiteral("YIZHUJILUSN")).toInt();
    m_KongJian.LinChuangZhenDuan->setText(lcdWenBen(order.value(QStringLiteral("LINCHUANGZHENDUAN"))));
    if (m_KongJian.YiZhuShiJian)
        m_KongJian.YiZhuShiJian->setText(
            order.value(QStringLiteral("YIZHUSHIJIAN")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    if (m_KongJian.YiZhuYiShi)
        m_KongJian.YiZhuYiShi->setText(lcdWenBen(order.value(QStringLiteral("USERNAME"))));
    if (m_KongJian.BingShiZhaiYao) {
        m_KongJian.BingShiZhaiYao->setPlainText(lcdWenBen(order.value(QStringLiteral("JC_SHENQINGDAN_BINGSHIZHAIYAO"))));
        SheZhiYouXiuGai(false);
    }

    QString kind = QStringLiteral("(FENLEI = :SQLFENLEI_ZHENLIAO )");
    QVariantMap values{{QStringLiteral(":SQLYIZHUJILUSN"), yiZhuJiLuSN}};
    if (m_ZhongLei == JianChaJianYan) {
        kind = QStringLiteral("(FENLEI = :SQLFENLEI_JIANCHA OR FENLEI = :SQLFENLEI_JIANYAN )");
        values.insert(QStringLiteral(":SQLFENLEI_JIANCHA"), RivaZedIre::YiZhuFenLei_JianCha);
        values.insert(QStringLiteral(":SQLFENLEI_JIANYAN"), RivaZedIre::YiZhuFenLei_JianYan);
    } else {
        values.insert(QStringLiteral(":SQLFENLEI_ZHENLIAO"),
                      m_ZhongLei == ShuYe ? RivaZedIre::YiZhuFenLei_ZuYao : RivaZedIre::YiZhuFenLei_ZhenLiao);
    }
    TDuQu q(QStringLiteral("SELECT YIZHUJILUSN, MINGXIJILUSN, MLSN, MC, GG, DW, FENLEI, YONGLIANG, PINDU, TIANSHU,"
                           " LINCHUANGYONGLIANG, YONGFA, DANJIA_K2, FENZUDADANHAO, ZUNEIPAIXUHAO, SHIFOUZIBEI,"
                           " CAOYAOPAOZHI, SHIFOUZHENGDAN, ZHENGDANLEIXINGSN FROM G_YIZHU_A2 WHERE YIZHUJILUSN ="
                           " :SQLYIZHUJILUSN AND ")
            + kind + QStringLiteral(" ORDER BY FENLEI ASC ,FENZUDADANHAO ASC, ZUNEIPAIXUHAO ASC"));
    QList<QSqlRecord> lines;
    if (q.YunXing(values)) {
        const TLieWeiZhi lie(q.ChaXun());
        while (q.next())
            lines << lie.record();
    }
    // An order read in part gives no slips: no empty one is printed.
    Glo_WeiDuQuJinYong(q.ShiBai(), {m_KongJian.DaYin});
    if (q.ShiBai()) {
        Glo_TiShi_ShangCiShiBai(tr("读取医嘱明细失败,数据库没有返回结果;本次不能打印。"), this);
        return;
    }

    int remembered = -1;
    int counter = 0;
    bool first = true;
    for (const QSqlRecord& line : lines) {
        const int number = line.value(QStringLiteral("FENZUDADANHAO")).toInt();
        if (!first && number == remembered)
            continue;
        first = false;
        remembered = number;
        const int nodes = m_ZhongLei == ShuYe ? line.value(QStringLiteral("PINDU")).toInt() : 1;
        for (int n = 0; n < nodes; ++n) {
            const _TTreeItemNodeData_TMP1 r = lcdJiLu(line, true, ++counter);
            auto* group = new QTreeWidgetItem(tree);
            group->setText(0, ZuBiaoTi(m_ZhongLei, r));
            group->setFlags(group->flags() | Qt::ItemIsUserCheckable);
            group->setCheckState(0, Qt::Checked);
            group->setData(0, lcdJieDianJueSe, lcdBaoZhuang(m_ZhongLei, r, 0.0));
            TianJiaFenZuMingXi(lines, number, group);
            group->setExpanded(true);
        }
    }
}

void TLinChuangDanDaYin::TianJiaFenZuMingXi(const QList<QSqlRecord>& lines, const int& fenZuDaDanHao,
                                            QTreeWidgetItem* group)
{
    for (const QSqlRecord& line : lines) {
        if (line.value(QStringLiteral("FENZUDADANHAO")).toInt() != fenZuDaDanHao)
            continue;
        auto* item = new QTreeWidgetItem(group);
        item->setText(0, MingXiWenBen(m_ZhongLei, line, m_DengLuHuiHua));
        item->setData(0, lcdJieDianJueSe, lcdBaoZhuang(m_ZhongLei, lcdJiLu(line, false, -1), lcdHangJinE(line)));
    }
}

void TLinChuangDanDaYin::on_treeWidget_FenZu_itemDoubleClicked(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0 || !lcdJieDian(item).ShiFouFenZu)
        return;
    std::unique_ptr<QMenu> menu(new QMenu);
    menu->addAction(m_KongJian.Up);
    menu->addSeparator();
    menu->addAction(m_KongJian.Down);
    menu->exec(QCursor::pos());
}

void TLinChuangDanDaYin::on_action_Group_Up_triggered()
{
    YiDongFenZu(true);
}

void TLinChuangDanDaYin::on_action_Group_Down_triggered()
{
    YiDongFenZu(false);
}

void TLinChuangDanDaYin::YiDongFenZu(const bool& up)
{
    if (!qobject_cast<QAction*>(sender()))
        return;
    QTreeWidget* tree = m_KongJian.FenZu;
    QTreeWidgetItem* item = tree->currentItem();
    if (!item || !lcdJieDian(item).ShiFouFenZu)
        return;
    const int i = tree->indexOfTopLevelItem(item);
    const int j = up ? i - 1 : i + 1;
    if (i < 0 || j < 0 || j >= tree->topLevelItemCount())
        return;
    QTreeWidgetItem* partner = tree->topLevelItem(j);
    tree->setUpdatesEnabled(false);
    _TTreeItemNodeData_TMP1 a = lcdJieDian(item);
    _TTreeItemNodeData_TMP1 b = lcdJieDian(partner);
    std::swap(a.ZuShunXuHao, b.ZuShunXuHao);
    item->setData(0, lcdJieDianJueSe, lcdBaoZhuang(m_ZhongLei, a, 0.0));
    partner->setData(0, lcdJieDianJueSe, lcdBaoZhuang(m_ZhongLei, b, 0.0));
    item->setText(0, ZuBiaoTi(m_ZhongLei, a));
    partner->setText(0, ZuBiaoTi(m_ZhongLei, b));
    QList<QTreeWidgetItem*> items;
    while (tree->topLevelItemCount() > 0)
        items << tree->takeTopLevelItem(0);
    std::stable_sort(items.begin(), items.end(), [](QTreeWidgetItem* x, QTreeWidgetItem* y) {
        return lcdJieDian(x).ZuShunXuHao < lcdJieDian(y).ZuShunXuHao;
    });
    for (QTreeWidgetItem* t : items) {
        tree->addTopLevelItem(t);
        t->setExpanded(true);
    }
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
    tree->setUpdatesEnabled(true);
}

bool TLinChuangDanDaYin::BaoCunBingShiZhaiYao()
{
    const QSqlRecord order = Glo_DangQianJiLu(m_KongJian.YiZhuLieBiao);
    if (order.isEmpty() || !m_KongJian.BingShiZhaiYao)
        return false;
    if (!dm()->BaoCunShenQingDanBingShiZhaiYao(*m_DengLuHuiHua, order.value(QStringLiteral("YIZHUJILUSN")).toInt(),
                                               m_KongJian.BingShiZhaiYao->toPlainText())) {
        Glo_TiShi_CuoWu(tr("病史摘要没有保存,申请单没有打印。\n\n%1").arg(TFireBirdDataModule::ShangCiShiBaiYuanYin()),
                        this);
        return false;
    }
    SheZhiYouXiuGai(false);
    return true;
}

bool TLinChuangDanDaYin::BaoCunXiuGai()
{
    return m_KongJian.BingShiZhaiYao ? BaoCunBingShiZhaiYao() : true;
}

void TLinChuangDanDaYin::on_pushButton_DaYin_clicked()
{
    const QSqlRecord order = Glo_DangQianJiLu(m_KongJian.YiZhuLieBiao);
    // Disabled while the order's lines are not read.
    if (order.isEmpty() || (m_KongJian.DaYin && !m_KongJian.DaYin->isEnabled()))
        return;
    const int yiZhuJiLuSN = order.value(QStringLiteral("YIZHUJILUSN")).toInt();
    // The request prints the summary the order holds: store it first, and
    // print nothing when it could not be stored.
    if (m_ZhongLei == JianChaJianYan && !BaoCunBingShiZhaiYao())
        return;
    const QVariant fuJia = ZuHeFuJia(m_ZhongLei, m_KongJian.FenZu);
    std::unique_ptr<TFrame_PRN> frame(TFrame_PRN::ChuangJian(DaYinFenLei(m_ZhongLei), m_DengLuHuiHua, this));
    if (frame)
        frame->DaYin(yiZhuJiLuSN, fuJia);
}

void TLinChuangDanDaYin::on_pushButton_SheJiDaYinMuBan_clicked()
{
    TFrame_PRN::SheJiDanJuMuBan(DaYinFenLei(m_ZhongLei), m_DengLuHuiHua, this);
}

void TLinChuangDanDaYin::on_pushButton_TuiChu_clicked()
{
    close();
}
