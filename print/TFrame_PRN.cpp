#include "TFrame_PRN.h"

#include "Glo_ChangLiang.h"
#include "Glo_JinJia.h"
#include "Glo_XiaoXi.h"
#include "JinE.h"
#include "ReportEngine.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TFrame_PRN_ChuKuDan.h"
#include "TFrame_PRN_GuaHaoDan.h"
#include "TFrame_PRN_JianChaJianYanDan.h"
#include "TFrame_PRN_JianYaoKa.h"
#include "TFrame_PRN_MenZhenRiZhi.h"
#include "TFrame_PRN_MenZhenRiZhiDengJiBiao.h"
#include "TFrame_PRN_PanDianDan.h"
#include "TFrame_PRN_PinMuTiaoJiaBiao.h"
#include "TFrame_PRN_RuKuDan.h"
#include "TFrame_PRN_ShouFeiDan.h"
#include "TFrame_PRN_ShuYeDan.h"
#include "TFrame_PRN_YiXueZhengMingWenShu.h"
#include "TFrame_PRN_YiZhu.h"
#include "TFrame_PRN_YiZhuZhiLiaoDan.h"
#include "TFrame_PRN_YaoPinYangHu.h"
#include "TFrame_PRN_YiZhu.h"
#include "TBiaoGeLie.h"
#include "TJinCouMoXing.h"

#include <QIdentityProxyModel>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSqlRecord>
#include <QStandardItemModel>

#include <memory>

namespace {

QStringList& daYinJiHuanCun()
{
    static QStringList names;
    return names;
}

TFrame_PRN::TDaYinJiLieBiaoYuan& daYinJiYuan()
{
    static TFrame_PRN::TDaYinJiLieBiaoYuan source;
    return source;
}

QPrinter* xinDaYinJi(const QPrinterInfo& info)
{
    return info.isNull() ? nullptr : new QPrinter(info, QPrinter::ScreenResolution);
}

// A model as the template sees it, with the named fields empty.
class KongZiDuanMoXing : public QIdentityProxyModel
{
public:
    KongZiDuanMoXing(QAbstractItemModel* source, const QStringList& fields, QObject* parent)
        : QIdentityProxyModel(parent)
    {
        setSourceModel(source);
        for (int c = 0; c < source->columnCount(); ++c) {
            if (fields.contains(source->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()))
                m_lie << c;
        }
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        return m_lie.contains(index.column()) ? QVariant() : QIdentityProxyModel::data(index, role);
    }

private:
    QList<int> m_lie;
};

// How the frame's money and price fields read where the template states no
// format: rounded once from the figure as stored, two or three decimals.
report::DataManager::FieldForm prnJinEXingShi(const QStringList& jinE, const QStringList& danJia)
{
    return [jinE, danJia](const QAbstractItemModel* model, int column, const QVariant& value) {
        const QString name = model->headerData(column, Qt::Horizontal).toString();
        const int places = jinE.contains(name) ? 2 : danJia.contains(name) ? 3 : -1;
        return places < 0 ? QString() : jine::xianShi(value, places, Glo_LieXiaoShuWei(model, column));
    };
}

} // namespace

TFrame_PRN::TFrame_PRN(TDengLuHuiHua* dengLuHuiHua, const QString& fenLei, QObject* parent)
    : GLO_Object(parent)
    , m_DengLuHuiHua(dengLuHuiHua)
    , m_FenLei(fenLei)
    , m_YuLan(dengLuHuiHua && dengLuHuiHua->XiTongCanShu.DaYinYuLan)
    , m_DaYinJiDuiHuaKuang(dengLuHuiHua && dengLuHuiHua->XiTongCanShu.DaYinJiXuanZe)
{
}

TFrame_PRN::~TFrame_PRN() = default;

TFrame_PRN* TFrame_PRN::ChuangJian(const QString& fenLei, TDengLuHuiHua* dengLuHuiHua, QObject* parent)
{
    // In the order of the category table; the frames of prescriptions,
    // clinical slips and stock documents join it as they are built.
    if (fenLei == RivaZedIre::DaYinFenLei_MenZhenDengJiRiZhi)
        return new TFrame_PRN_MenZhenRiZhi(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_YaoCaiDiaoJiaDan)
        return new TFrame_PRN_PinMuTiaoJiaBiao(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_GuaHaoDan)
        return new TFrame_PRN_GuaHaoDan(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_MenZhenShouFeiDan)
        return new TFrame_PRN_ShouFeiDan(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu)
        return new TFrame_PRN_YiXueZhengMingWenShu(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan)
        return new TFrame_PRN_JianChaJianYanDan(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_ZhiLiaoDan)
        return new TFrame_PRN_YiZhuZhiLiaoDan(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_ShuYeDan)
        return new TFrame_PRN_ShuYeDan(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_JinHuoRuKuDan)
        return new TFrame_PRN_RuKuDan(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_ChuKuDan)
        return new TFrame_PRN_ChuKuDan(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_KuCunPanDianBiao)
        return new TFrame_PRN_PanDianDan(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_YaoPinYangHuDengJiBiao)
        return new TFrame_PRN_YaoPinYangHu(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_ZhongYaoJianYaoKa)
        return new TFrame_PRN_JianYaoKa(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_ChuFangDan)
        return new TFrame_PRN_YiZhu(dengLuHuiHua, parent);
    if (fenLei == RivaZedIre::DaYinFenLei_MenZhenRiZhiDengJiBiao)
        return new TFrame_PRN_MenZhenRiZhiDengJiBiao(dengLuHuiHua, parent);
    return nullptr;
}

bool TFrame_PRN::DaYinDanJu(const QString& fenLei, const int& danJuHao, TDengLuHuiHua* dengLuHuiHua, QObject* parent,
                            bool* meiYouDanJu)
{
    std::unique_ptr<TFrame_PRN> frame(ChuangJian(fenLei, dengLuHuiHua, parent));
    const bool ok = frame && frame->DaYin(danJuHao, QVariant());
    if (meiYouDanJu)
        *meiYouDanJu = frame && frame->MeiYouDanJu();
    return ok;
}

void TFrame_PRN::SheJiDanJuMuBan(const QString& fenLei, TDengLuHuiHua* dengLuHuiHua, QObject* parent)
{
    std::unique_ptr<TFrame_PRN> frame(ChuangJian(fenLei, dengLuHuiHua, parent));
    if (frame)
        frame->SheJiMuBan();
}

void TFrame_PRN::XianShiDuQuCuoWu()
{
    Glo_TiShi_ShangCiShiBai(tr("读取单据失败。"), nullptr);
}

bool TFrame_PRN::ChaXun(TDuQu& q, const int& danJuHao)
{
    if (q.YunXing({{QStringLiteral(":DANJUHAO"), danJuHao}}))
        return true;
    XianShiDuQuCuoWu();
    return false;
}

bool TFrame_PRN::DuQuTouHang(TDuQu& q, const QVariantMap& values)
{
    m_MeiYouDanJu = false;
    if (!q.YunXing(values)) {
        XianShiDuQuCuoWu();
        return false;
    }
    m_MeiYouDanJu = !q.next();
    // A head that could not be fetched is no missing document.
    if (q.ShiBai()) {
        m_MeiYouDanJu = false;
        XianShiDuQuCuoWu();
    }
    return !q.ShiBai() && !m_MeiYouDanJu;
}

bool TFrame_PRN::DuQuTou(TDuQu& q, const int& danJuHao)
{
    return DuQuTouHang(q, {{QStringLiteral(":DANJUHAO"), danJuHao}});
}

TJinCouMoXing* TFrame_PRN::DuQuMingXi(const QString& sql, const int& danJuHao)
{
    TDuQu q(sql);
    auto* model = new TJinCouMoXing(this);
    if (q.YunXing({{QStringLiteral(":DANJUHAO"), danJuHao}}) && q.DuRu(model))
        return model;
    delete model;
    XianShiDuQuCuoWu();
    return nullptr;
}

bool TFrame_PRN::DaYinTouMingXi(const QStringList& touLieMing, const QVariantList& tou, const QString& mingXiSql,
                                const QStringList& mingXiLieMing, const int& danJuHao)
{
    TJinCouMoXing* f_b = DuQuMingXi(mingXiSql, danJuHao);
    if (!f_b)
        return false;
    return DaYinWenDang([&] {
        SheZhiLieMing(f_b, mingXiLieMing);
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(touLieMing, tou)}, {QStringLiteral("f_b"), f_b}};
    });
}

namespace {

// A model's rows with one column's values replaced, row by row.
class LieTiHuanMoXing : public QIdentityProxyModel
{
public:
    LieTiHuanMoXing(QAbstractItemModel* source, int column, const QList<QVariant>& values, QObject* parent)
        : QIdentityProxyModel(parent)
        , m_lie(column)
        , m_zhi(values)
    {
        setSourceModel(source);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (index.column() == m_lie && index.row() < m_zhi.size() && (role == Qt::DisplayRole || role == Qt::EditRole))
            return m_zhi.at(index.row());
        return QIdentityProxyModel::data(index, role);
    }

private:
    int m_lie;
    QList<QVariant> m_zhi;
};

} // namespace

QAbstractItemModel* TFrame_PRN::TiHuanLie(QAbstractItemModel* source, int column, const QList<QVariant>& values)
{
    return new LieTiHuanMoXing(source, column, values, this);
}

QList<qint64> TFrame_PRN::HangHao(const QAbstractItemModel* model, int column)
{
    QList<qint64> hao;
    const int scale = Glo_LieXiaoShuWei(model, column);
    for (int row = 0; row < model->rowCount(); ++row) {
        jine::XiaoShu d;
        hao << (jine::duQu(model->index(row, column).data(), scale, &d) ? jine::quZheng(d, 3) : 0);
    }
    return hao;
}

QList<QVariant> TFrame_PRN::YuanZhi(const QList<qint64>& cents)
{
    QList<QVariant> values;
    for (const qint64 c : cents)
        values << jine::yuan(c);
    return values;
}

bool TFrame_PRN::DaYinTouMingXiHeJi(const QStringList& touLieMing, const QVariantList& tou, const QString& mingXiSql,
                                    const QStringList& mingXiLieMing, const int& danJuHao, int jinELie,
                                    const QList<qint64>& jiaoZheng)
{
    TJinCouMoXing* hang = DuQuMingXi(mingXiSql, danJuHao);
    if (!hang)
        return false;
    return DaYinWenDang([&] {
        // Named on the lines themselves: the proxy passes header data on.
        SheZhiLieMing(hang, mingXiLieMing);
        QList<qint64> fen = jine::hangFen(HangHao(hang, jinELie));
        for (qsizetype i = 0; i < fen.size() && i < jiaoZheng.size(); ++i)
            fen[i] += jiaoZheng.at(i);
        QAbstractItemModel* f_b = TiHuanLie(hang, jinELie, YuanZhi(fen));
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(touLieMing, tou)}, {QStringLiteral("f_b"), f_b}};
    });
}

void TFrame_PRN::SheJiTouMingXi(const QStringList& touLieMing, const QVariantList& tou,
                                const QStringList& mingXiLieMing)
{
    SheJi([&] {
        return TMoXing{{QStringLiteral("f_a"), YiHangMoXing(touLieMing, tou)},
                       {QStringLiteral("f_b"), KongHangMoXing(mingXiLieMing)}};
    });
}

bool TFrame_PRN::HeJiFen(const QString& sql, const int& danJuHao, qint64* fen)
{
    TDuQu q(sql);
    if (!ChaXun(q, danJuHao))
        return false;
    qint64 hao = 0;
    while (q.next())
        hao += q.value(0).toLongLong() * jine::hao(q.value(1).toDouble());
    // A line not fetched: no total short of it.
    if (q.ShiBai()) {
        XianShiDuQuCuoWu();
        return false;
    }
    *fen = jine::haoFen(hao);
    return true;
}

QStringList TFrame_PRN::KeYongDaYinJiLieBiao()
{
    QStringList& names = daYinJiHuanCun();
    if (names.isEmpty())
        names = daYinJiYuan() ? daYinJiYuan()() : QPrinterInfo::availablePrinterNames();
    return names;
}

void TFrame_PRN::SheZhiDaYinJiLieBiaoYuan(const TDaYinJiLieBiaoYuan& source)
{
    daYinJiYuan() = source;
    daYinJiHuanCun().clear();
}

QPrinter* TFrame_PRN::XuanZeDaYinJi(const QString& daYinJi)
{
    const QStringList names = KeYongDaYinJiLieBiao();
    if (names.isEmpty())
        return nullptr;
    if (!daYinJi.isEmpty() && names.contains(daYinJi)) {
        if (QPrinter* printer = xinDaYinJi(QPrinterInfo::printerInfo(daYinJi)))
            return printer;
    }
    if (QPrinter* printer = xinDaYinJi(QPrinterInfo::defaultPrinter()))
        return printer;
    return xinDaYinJi(QPrinterInfo::printerInfo(names.first()));
}

QString TFrame_PRN::YuLanBiaoTi() const
{
    return Glo_RuanJianBiaoTi() + QStringLiteral("--") + RivaZedIre::XianShi(m_FenLei);
}

bool TFrame_PRN::ZhiXingDaYin(report::Engine* engine, const QString& daYinJi)
{
    if (!engine)
        return false;
    engine->setPreviewWindowTitle(YuLanBiaoTi());
    engine->setPrintToPdfVisible(true);
    const bool youDaYinJi = !KeYongDaYinJiLieBiao().isEmpty();
    bool yuLan = m_YuLan;
    if (!youDaYinJi && !yuLan) {
        if (!Glo_TiShi_XunWen(tr("这台电脑没有安装打印机,不能打印。\n要打开预览吗?预览里可以输出PDF文件。")))
            return false;
        yuLan = true;
    }
    // With the printer dialog on, the engine asks; otherwise the template's
    // printer (or the default one) is taken. Without a printer the preview
    // works on a PDF printer of its own.
    std::unique_ptr<QPrinter> printer;
    if (!m_DaYinJiDuiHuaKuang || !youDaYinJi)
        printer.reset(XuanZeDaYinJi(daYinJi));
    const bool ok = yuLan ? engine->previewReport(printer.get()) : engine->printReport(printer.get());
    if (!ok && !engine->lastError().isEmpty())
        Glo_TiShi_CuoWu(RivaZedIre::T308_DaYinYinQingChuXian.arg(engine->lastError()));
    return ok;
}

void TFrame_PRN::ZhiXingSheJi(report::Engine* engine)
{
    if (!engine)
        return;
    engine->setPreviewWindowTitle(YuLanBiaoTi());
    engine->designReport();
}

bool TFrame_PRN::DaYinWenDang(const std::function<TMoXing()>& moXing)
{
    QByteArray muBan;
    QVariant daYinJi;
    if (!TFireBirdDataModule::ShiLi()->XuanZeDaYinMuBan(m_DengLuHuiHua, m_FenLei, &muBan, true, &daYinJi))
        return false;
    std::unique_ptr<report::Engine> engine(new report::Engine(this));
    TMoXing models = moXing();
    if (!m_JinJiaZiDuan.isEmpty() && !Glo_XianShiJinJia(m_DengLuHuiHua)) {
        // The source models stay children of the frame.
        for (auto& m : models)
            m.second = new KongZiDuanMoXing(m.second, m_JinJiaZiDuan, this);
    }
    for (const auto& m : models)
        engine->dataManager()->addModel(m.first, m.second, true);
    // A printout speaks the interface's script: the template's words and every
    // stored or typed text it prints.
    engine->dataManager()->setTextForm([](const QString& text) { return RivaZedIre::XianShi(text); });
    engine->dataManager()->setFieldForm(prnJinEXingShi(m_JinEZiDuan, m_DanJiaZiDuan));
    if (!engine->loadFromByteArray(&muBan)) {
        Glo_TiShi_CuoWu(RivaZedIre::T308_DaYinYinQingChuXian.arg(QStringLiteral("lrxml file load error!\n")
                                                                 + engine->lastError()));
        return false;
    }
    return ZhiXingDaYin(engine.get(), daYinJi.toString());
}

void TFrame_PRN::SheJi(const std::function<TMoXing()>& moXing)
{
    QByteArray muBan;
    QVariant daYinJi;
    int liuShuiSN = 0;
    TFireBirdDataModule* dm = TFireBirdDataModule::ShiLi();
    dm->XuanZeDaYinMuBan(m_DengLuHuiHua, m_FenLei, &muBan, false, &daYinJi, &liuShuiSN);
    // A chosen template is designed as read here, with its stamp: it is saved
    // back only while it is still so (or as this designer's last save left
    // it), and one another desk saved meanwhile is not overwritten.
    QString name;
    auto stamp = std::make_shared<QVariant>();
    if (liuShuiSN > 0) {
        TDuQu q(QStringLiteral("SELECT MUBANMINGCHENG, R_LASTMODIFYTIME, MUBANNEIRONG FROM G_AC02"
                               " WHERE LIUSHUISN = :LIUSHUISN"));
        const bool found = q.YunXing({{QStringLiteral(":LIUSHUISN"), liuShuiSN}}) && q.next();
        name = found ? q.value(0).toString() : QString::number(liuShuiSN);
        if (found) {
            *stamp = q.value(1);
            muBan = q.value(2).toByteArray();
        }
    }
    std::unique_ptr<report::Engine> engine(new report::Engine(this));
    const TMoXing models = moXing();
    for (const auto& m : models)
        engine->dataManager()->addModel(m.first, m.second, true);
    engine->dataManager()->setFieldForm(prnJinEXingShi(m_JinEZiDuan, m_DanJiaZiDuan));
    const bool loaded = !muBan.isEmpty() && engine->loadFromByteArray(&muBan);
    // A chosen template is saved back to its row; a new one, or one that did
    // not load (the designer starts empty then), only to files.
    if (liuShuiSN > 0 && loaded) {
        TDengLuHuiHua* login = m_DengLuHuiHua;
        engine->setTemplateStore(name, [dm, login, liuShuiSN, stamp](const QByteArray& bytes, QString* error) {
            if (dm->BaoCunDaYinMuBanNeiRong(login, liuShuiSN, bytes, *stamp, stamp.get()))
                return true;
            if (error) {
                *error = TFireBirdDataModule::CaoZuoYuanYuanYin();
                if (error->isEmpty())
                    *error = TFireBirdDataModule::ShangCiShiBaiYuanYin();
            }
            return false;
        });
    }
    ZhiXingSheJi(engine.get());
}

TFrame_PRN::TJiGouTuPian TFrame_PRN::DuQuJiGouTuPian()
{
    TJiGouTuPian tuPian;
    TDuQu q(QStringLiteral("  SELECT FUWUERWEIMA,SHOUKUANERWEIMA_WEIXIN,SHOUKUANERWEIMA_ZHIFUBAO,"
                           "SHOUKUANERWEIMA_QITA             FROM G_AC01_A1 FETCH FIRST 1 ROWS ONLY "));
    // Without the row (or with a failing query) the pictures stay empty bytes.
    if (q.YunXing() && q.next()) {
        tuPian.FuWu = q.value(0).toByteArray();
        tuPian.WeiXin = q.value(1).toByteArray();
        tuPian.ZhiFuBao = q.value(2).toByteArray();
        tuPian.QiTa = q.value(3).toByteArray();
    } else {
        tuPian.FuWu = tuPian.WeiXin = tuPian.ZhiFuBao = tuPian.QiTa = QByteArray();
    }
    return tuPian;
}

TFrame_PRN::TJiGouTuPian TFrame_PRN::KongJiGouTuPian()
{
    TJiGouTuPian tuPian;
    tuPian.FuWu = tuPian.WeiXin = tuPian.ZhiFuBao = tuPian.QiTa = KongTuPian();
    return tuPian;
}

QVariantList TFrame_PRN::JiGouXinXi() const
{
    const QString dianHua = m_DengLuHuiHua ? m_DengLuHuiHua->XiTongCanShu.JIGOUDIANHUA : QString();
    const QString diZhi = m_DengLuHuiHua ? m_DengLuHuiHua->XiTongCanShu.JIGOUDIZHI : QString();
    return {Glo_JiGouMingCheng, dianHua, diZhi};
}

QStandardItemModel* TFrame_PRN::YiHangMoXing(const QStringList& names, const QVariantList& values)
{
    Q_ASSERT(names.size() == values.size());
    auto* model = new QStandardItemModel(this);
    QList<QStandardItem*> row;
    for (const QVariant& value : values) {
        auto* item = new QStandardItem;
        item->setData(value, Qt::DisplayRole);
        row << item;
    }
    model->setHorizontalHeaderLabels(names);
    model->appendRow(row);
    return model;
}

QStandardItemModel* TFrame_PRN::KongHangMoXing(const QStringList& names)
{
    auto* model = new QStandardItemModel(this);
    model->setHorizontalHeaderLabels(names);
    model->setRowCount(1);
    return model;
}

void TFrame_PRN::SheZhiLieMing(QAbstractItemModel* model, const QStringList& names)
{
    for (int i = 0; i < names.size(); ++i)
        model->setHeaderData(i, Qt::Horizontal, names.at(i), Qt::EditRole);
}

QVariant TFrame_PRN::WenBen(const QVariant& value)
{
    if (value.typeId() != QMetaType::QByteArray)
        return value;
    return value.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(QString::fromUtf8(value.toByteArray()));
}

QVariant TFrame_PRN::KongWenBen()
{
    return QVariant(QMetaType::fromType<QString>());
}

QVariant TFrame_PRN::KongZhengShu()
{
    return QVariant(QMetaType::fromType<int>());
}

QVariant TFrame_PRN::KongXiaoShu()
{
    return QVariant(QMetaType::fromType<double>());
}

QVariant TFrame_PRN::KongRiQiShiJian()
{
    return QVariant(QMetaType::fromType<QDateTime>());
}

QVariant TFrame_PRN::KongTuPian()
{
    return QVariant(QImage());
}
