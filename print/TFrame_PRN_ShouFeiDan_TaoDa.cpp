// Overprinting a charge slip on pre-printed invoice forms.
#include "TFrame_PRN_ShouFeiDan.h"

#include "Glo_ChangLiang.h"
#include "Glo_ShenFenZheng.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "ShiBaiTiShi.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TJiDaFaPiaoTaoDaGeShiXuanZe.h"
#include "TJinCouMoXing.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

namespace {

// Settings keys of the overprint.
enum : quint32 {
    JianGeShi = 400,
    JianSheZhiZhiZhang = 401,
    JianZhiZhangKuanDu = 402,
    JianZhiZhangGaoDu = 403,
    JianPianYiX = 404,
    JianPianYiY = 405,
    JianFenBianLv = 406,
    JianZiTiGaoDu = 408,
    JianCuTi = 409,
    JianYanSe = 410,
    JianHangGao = 420,
    JianBiLiX = 421,
    JianBiLiY = 422,
};

const QString GeShi_Wu = QStringLiteral("{9E91A9E4-1BB8-4F95-9058-2ABBAB51D7B2}");
const QString GeShi_AnHuiHuangShan = QStringLiteral("{21C4F89D-9CE5-4BA0-8E81-DD6E3994901F}");
const QString GeShi_GuiZhou = QStringLiteral("{D7AB7B56-DB56-4466-A54F-3CB5D83F780C}");
const QString GeShi_HeBei = QStringLiteral("{BF383053-F76B-4659-8B88-02F81EC75252}");
const QString GeShi_LiaoNing = QStringLiteral("{CFC3E053-C908-409D-8B33-C3A117064A99}");
const QString GeShi_JiangSu = QStringLiteral("{28AAD250-FF5D-401F-B6B5-0DF11F186B68}");
const QString GeShi_HuNan = QStringLiteral("{819E277C-76DB-40DF-8AFE-38094E308A6C}");

const QPoint Wu(-1, -1); // not drawn on this form

QString jinE(double v)
{
    return jine::wenBen(jine::fen(v));
}

} // namespace

// Base positions (mm) of one form; (-1, -1) is not drawn.
struct TFrame_PRN_ShouFeiDan::TBuJu
{
    QPoint JiGou, DanJuHao, XingMing, XingBie, FuKuan, SheBaoKa, RiQi;
    const char* RiQiGeShi;
    QPoint ShouFeiYuan;
    QList<QPoint> ZongJinE;
    QPoint DaXie;
    int MingXiY;              // first item line; -1: no item lines
    int XiangMuX, ShuLiangX, JinEX;
    bool XiangMuKongGe;       // "name [size]" and the quantity with its unit
    int LeiBieY;              // category rows instead of item lines; -1: none
    bool LeiBieKuang;         // the Anhui form's category boxes
    bool CunGen;              // the Jiangsu form's three stubs
};

namespace {

const TFrame_PRN_ShouFeiDan::TBuJu& buJu(const QString& geShi)
{
    using B = TFrame_PRN_ShouFeiDan::TBuJu;
    // institution, document number, name, sex, other payer, insurance card, date and its format, cashier,
    // totals, total in capitals; item lines (first y, item, quantity, amount x); the forms' extras.
    static const QHash<QString, B> buJu{
        {GeShi_AnHuiHuangShan, B{Wu, Wu, {25, 24}, Wu, Wu, Wu, {60, 24}, "yyyy-MM-dd", {30, 104},
                                 {{70, 94}, {105, 104}}, {35, 99}, 24, 100, 140, 170, true, -1, true, false}},
        {GeShi_GuiZhou, B{{30, 115}, {25, 20}, {15, 25}, {55, 25}, {70, 25}, {140, 25}, {130, 115}, "yyyy-MM-dd",
                          {90, 115}, {{102, 105}}, {25, 105}, 37, 10, 55, 67, false, -1, false, false}},
        {GeShi_HeBei, B{{55, 115}, {135, 20}, {30, 25}, {65, 25}, {95, 25}, {150, 25}, {160, 115}, "yyyy-MM-dd",
                        {120, 115}, {{110, 90}}, {40, 90}, 30, 25, 65, 80, false, -1, false, false}},
        {GeShi_LiaoNing, B{{45, 113}, {35, 20}, {30, 25}, {65, 25}, {80, 25}, {150, 25}, {140, 113}, "yyyy  MM  dd",
                           {105, 113}, {{130, 100}}, {35, 100}, 35, 25, 60, 80, false, -1, false, false}},
        {GeShi_JiangSu, B{{45, 115}, {40, 26}, {30, 30}, {65, 30}, {85, 30}, {150, 30}, {145, 115}, "yyyy  MM  dd",
                          {100, 115}, {{130, 105}}, {35, 105}, 40, 25, 75, 80, false, -1, false, true}},
        {GeShi_HuNan, B{{20, 20}, {75, 20}, {30, 30}, Wu, Wu, Wu, {23, 83}, "yyyy  MM  dd", {70, 83}, {{40, 70}},
                        {40, 76}, -1, 0, 0, 0, false, 38, false, false}},
    };
    return *buJu.find(geShi);
}

} // namespace

QStringList TTaoDaFaPiaoCanShu::LeiBie()
{
    return {RivaZedIre::KuCunLeiBie_XiYao,     RivaZedIre::KuCunLeiBie_ChengYao, RivaZedIre::KuCunLeiBie_CaoYao,
            RivaZedIre::KuCunLeiBie_WeiCai,    RivaZedIre::XiangMuLeiBie_GuaHao, RivaZedIre::XiangMuLeiBie_ZhenLiao,
            RivaZedIre::XiangMuLeiBie_JianYan, RivaZedIre::XiangMuLeiBie_JianCha, RivaZedIre::XiangMuLeiBie_FuWu,
            RivaZedIre::XiangMuLeiBie_QiTa};
}

double TTaoDaFaPiaoCanShu::LeiBieXiaoJi(const QString& leiBie) const
{
    const int i = LeiBie().indexOf(leiBie);
    return i < 0 ? 0 : XiaoJi[i];
}

QList<_TaoDaFaPiaoYangShi> TFrame_PRN_ShouFeiDan::FaPiaoTaoDaGeShiLieBiao()
{
    qRegisterMetaType<_TaoDaFaPiaoYangShi>("_TaoDaFaPiaoYangShi");
    auto geShi = [](const QString& id, const QString& name, const QString& code, int w, int h) {
        _TaoDaFaPiaoYangShi g;
        g.ID = id;
        g.MingCheng = name;
        g.FaPiaoDaiMa = code;
        g.KuanDu = w;
        g.GaoDu = h;
        g.LieChu = true;
        g.MiaoShu = name;
        return g;
    };
    return {
        geShi(GeShi_Wu, tr("1无门诊发票套打格式"), QStringLiteral("0000"), 100, 90),
        geShi(GeShi_AnHuiHuangShan, tr("安徽黄山市门诊医药费收费发票"), QStringLiteral("134102062202"), 202, 115),
        geShi(GeShi_GuiZhou, tr("贵州省医疗门诊收费票据"), QString(), 190, 128),
        geShi(GeShi_HeBei, tr("河北省医疗门诊收费票据"), QString(), 210, 125),
        geShi(GeShi_LiaoNing, tr("辽宁省医疗门诊收费票据"), QString(), 210, 125),
        geShi(GeShi_JiangSu, tr("江苏省医疗门诊收费票据(右侧3张付联)"), QString(), 240, 125),
        geShi(GeShi_HuNan, tr("湖南通用机打发票(医疗门诊)"), QStringLiteral("143001913250"), 120, 93),
    };
}

void TFrame_PRN_ShouFeiDan::SheZhiTaoDa(QWidget* parent)
{
    auto* dialog = new TJiDaFaPiaoTaoDaGeShiXuanZe(parent);
    dialog->exec();
    delete dialog;
}

QColor TFrame_PRN_ShouFeiDan::TaoDaYanSe(quint32 argb)
{
    QColor color = QColor::fromRgba(argb);
    if (color.alpha() == 0)
        color.setAlpha(255);
    return color;
}

TTaoDaFaPiaoCanShu TFrame_PRN_ShouFeiDan::DuQuTaoDaCanShu()
{
    TIniCfgDataModule* sheZhi = TIniCfgDataModule::ShiLi();
    TTaoDaFaPiaoCanShu p;
    p.SheZhiZhiZhang = sheZhi->DuZhengShu(JianSheZhiZhiZhang).toInt() == 1;
    p.ZhiZhangKuanDu = sheZhi->DuZhengShu(JianZhiZhangKuanDu).toInt();
    p.ZhiZhangGaoDu = sheZhi->DuZhengShu(JianZhiZhangGaoDu).toInt();
    p.PianYiX = sheZhi->DuZhengShu(JianPianYiX).toInt();
    p.PianYiY = sheZhi->DuZhengShu(JianPianYiY).toInt();
    p.FenBianLv = sheZhi->DuZhengShu(JianFenBianLv).toInt();
    p.ZiTiGaoDu = qRound(sheZhi->DuXiaoShu(JianZiTiGaoDu).toDouble());
    p.HangGao = sheZhi->DuZhengShu(JianHangGao).toInt();
    p.YanSe = TaoDaYanSe(static_cast<quint32>(sheZhi->DuZhengShu(JianYanSe).toInt()));
    p.CuTi = sheZhi->DuZhengShu(JianCuTi).toInt() == 1;
    p.BiLiX = sheZhi->DuXiaoShu(JianBiLiX).toDouble();
    p.BiLiY = sheZhi->DuXiaoShu(JianBiLiY).toDouble();
    return p;
}

bool TFrame_PRN_ShouFeiDan::DuQuTaoDa(int danJuHao, TTaoDaDanJu* danJu)
{
    *danJu = TTaoDaDanJu();
    TDuQu tou(TaoDaTouSql(danJuHao));
    if (!DuQuTouHang(tou))
        return false;
    const QSqlRecord head = tou.record();
    tou.finish();
    // The rows of a statement; false (shown) when it fails, also on a row
    // that cannot be fetched.
    const auto duRu = [](const QString& sql, TJinCouMoXing* model) {
        if (TDuQu::DuRuMoXing(model, sql))
            return true;
        XianShiDuQuCuoWu();
        return false;
    };
    TJinCouMoXing lines;
    TJinCouMoXing categories;
    if (!duRu(TaoDaMingXiSql(danJuHao), &lines) || !duRu(TaoDaLeiBieSql(danJuHao), &categories))
        return false;
    danJu->Tou = head;
    for (int row = 0; row < lines.rowCount(); ++row)
        danJu->Hang << lines.record(row);
    for (int row = 0; row < categories.rowCount(); ++row)
        danJu->LeiBie << categories.index(row, 0).data().toString();
    // The lines in cents that add up to the total, and the categories from them.
    danJu->HangFen = ShouFeiDanHangFen(
        &lines, 10, jine::fen(head.value(QStringLiteral("ZJE")), head.field(QStringLiteral("ZJE")).precision()));
    danJu->LeiBieFen = ShouFeiDanLeiBieFen(&lines, danJu->HangFen);
    return true;
}

bool TFrame_PRN_ShouFeiDan::TaoDaFaPiao(const int& danJuHao)
{
    // Everything it prints is read before the printer is asked for.
    TTaoDaDanJu danJu;
    if (!DuQuTaoDa(danJuHao, &danJu))
        return false;
    TTaoDaFaPiaoCanShu p = DuQuTaoDaCanShu();
    p.ZongJinE = jine::yuan(
        jine::fen(danJu.Tou.value(QStringLiteral("ZJE")), danJu.Tou.field(QStringLiteral("ZJE")).precision()));
    const QStringList leiBie = TTaoDaFaPiaoCanShu::LeiBie();
    for (auto it = danJu.LeiBieFen.cbegin(); it != danJu.LeiBieFen.cend(); ++it) {
        const int i = leiBie.indexOf(it.key());
        if (i >= 0)
            p.XiaoJi[i] = jine::yuan(it.value());
    }

    const QString id = TIniCfgDataModule::ShiLi()->DuWenBen(JianGeShi).toString().trimmed();
    if (id.isEmpty() || id == GeShi_Wu) {
        Glo_TiShi_CuoWu(RivaZedIre::T309_QingXianZaiJiDaFa);
        return false;
    }

    // Overprinting draws straight onto the form: there is no preview to offer.
    if (KeYongDaYinJiLieBiao().isEmpty()) {
        Glo_TiShi_CuoWu(tr("这台电脑没有安装打印机,不能套打发票。"));
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPainter* painter = ZhunBeiDaYinJi(&printer, p);
    if (!painter)
        return false;
    bool ok = false;
    if (id == GeShi_AnHuiHuangShan)
        ok = TaoDa_AnHuiHuangShan(painter, danJuHao, danJu, p);
    else if (id == GeShi_GuiZhou)
        ok = TaoDa_GuiZhou(painter, danJuHao, danJu, p);
    else if (id == GeShi_HeBei)
        ok = TaoDa_HeBei(painter, danJuHao, danJu, p);
    else if (id == GeShi_LiaoNing)
        ok = TaoDa_LiaoNing(painter, danJuHao, danJu, p);
    else if (id == GeShi_JiangSu)
        ok = TaoDa_JiangSu(painter, danJuHao, danJu, p);
    else if (id == GeShi_HuNan)
        ok = TaoDa_HuNan(painter, danJuHao, danJu, p);
    if (painter->isActive())
        painter->end();
    delete painter;
    if (m_BaoCunFenBianLv > 0)
        printer.setResolution(m_BaoCunFenBianLv);
    return ok;
}

QPainter* TFrame_PRN_ShouFeiDan::ZhunBeiDaYinJi(QPrinter* printer, const TTaoDaFaPiaoCanShu& p)
{
    if (m_DaYinJiDuiHuaKuang) {
        QPrintDialog dialog(printer);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
    }
    if (p.SheZhiZhiZhang)
        printer->setPageSize(QPageSize(QSizeF(p.ZhiZhangKuanDu, p.ZhiZhangGaoDu), QPageSize::Millimeter, QString(),
                                       QPageSize::FuzzyMatch));
    printer->setDocName(Glo_RuanJianMingCheng);
    m_BaoCunFenBianLv = printer->resolution();
    printer->setResolution(p.FenBianLv);
    m_TaoDaFenBianLv = printer->resolution();
    auto* painter = new QPainter;
    // No usable printer (none installed, or a removed one) draws nothing.
    if (!printer->isValid() || !painter->begin(printer)) {
        delete painter;
        printer->setResolution(m_BaoCunFenBianLv);
        return nullptr;
    }
    QFont font(QStringLiteral("Tahoma"));
    font.setWeight(p.CuTi ? QFont::Bold : QFont::Normal);
    font.setPixelSize(qMax(1, static_cast<int>(p.ZiTiGaoDu / 25.4 * m_TaoDaFenBianLv)));
    painter->setFont(font);
    painter->setPen(p.YanSe);
    return painter;
}

void TFrame_PRN_ShouFeiDan::HuiZhiWenBen(QPainter* painter, int xMm, int yMm, const QString& text)
{
    const int px = static_cast<int>(xMm / 25.4 * m_TaoDaFenBianLv);
    const int py = static_cast<int>(yMm / 25.4 * m_TaoDaFenBianLv);
    painter->drawText(QPoint(px, py), RivaZedIre::XianShi(text));
}

int TFrame_PRN_ShouFeiDan::SuoFangX(const TTaoDaFaPiaoCanShu& p, const int& mm)
{
    return static_cast<int>(mm * p.BiLiX / 100.0);
}

int TFrame_PRN_ShouFeiDan::SuoFangY(const TTaoDaFaPiaoCanShu& p, const int& mm)
{
    return static_cast<int>(mm * p.BiLiY / 100.0);
}

bool TFrame_PRN_ShouFeiDan::TaoDa(QPainter* painter, const TBuJu& buJu, const int& danJuHao, const TTaoDaDanJu& danJu,
                                  const TTaoDaFaPiaoCanShu& p)
{
    auto hui = [&](const QPoint& at, int y, const QString& text) {
        if (at != Wu)
            HuiZhiWenBen(painter, SuoFangX(p, at.x() + p.PianYiX), SuoFangY(p, y + p.PianYiY), text);
    };
    auto dian = [&](const QPoint& at, const QString& text) { hui(at, at.y(), text); };

    auto v = [&danJu](const char* column) { return danJu.Tou.value(QLatin1String(column)); };
    const QString riQi = v("SHOUFEISHIJIAN").toDateTime().toString(QLatin1String(buJu.RiQiGeShi));
    const double zongJinE = v("ZJE").toDouble();

    dian(buJu.JiGou, Glo_JiGouMingCheng);
    dian(buJu.DanJuHao, QString::number(danJuHao));
    dian(buJu.XingMing, v("XM").toString());
    dian(buJu.XingBie, v("XB").toString());
    dian(buJu.FuKuan, v("FUKUAN_A1").toString());
    dian(buJu.SheBaoKa, v("CARD_SBK").toString());
    dian(buJu.RiQi, riQi);
    dian(buJu.ShouFeiYuan, v("SHOUFEIYUANMINGCHENG").toString());
    for (const QPoint& at : buJu.ZongJinE)
        dian(at, jinE(zongJinE));
    dian(buJu.DaXie, Glo_JinEDaXie(zongJinE));

    if (buJu.MingXiY >= 0) {
        int y = buJu.MingXiY;
        for (qsizetype line = 0; line < danJu.Hang.size(); ++line) {
            auto value = [&](const char* column) { return danJu.Hang.at(line).value(QLatin1String(column)); };
            const QString mc = value("MC").toString();
            const QString gg = value("GG").toString();
            QString shuLiang = QString::number(qRound64(value("SL").toDouble()));
            if (buJu.XiangMuKongGe)
                shuLiang += QLatin1Char('(') + value("DW").toString() + QLatin1Char(')');
            hui(QPoint(buJu.XiangMuX, y), y,
                mc + (buJu.XiangMuKongGe ? QStringLiteral(" [") : QStringLiteral("[")) + gg + QLatin1Char(']'));
            hui(QPoint(buJu.ShuLiangX, y), y, shuLiang);
            hui(QPoint(buJu.JinEX, y), y, jine::wenBen(danJu.HangFen.value(line)));
            y += p.HangGao;
        }
    }
    if (buJu.LeiBieY >= 0) {
        int y = buJu.LeiBieY;
        for (const QString& leiBie : danJu.LeiBie) {
            hui(QPoint(25, y), y, leiBie);
            hui(QPoint(80, y), y, jine::wenBen(danJu.LeiBieFen.value(leiBie)));
            y += p.HangGao;
        }
    }
    if (buJu.LeiBieKuang) {
        auto kuang = [&](const QPoint& at, double amount) {
            if (Glo_BiJiaoShuZhi(amount, 0.0) == 1)
                dian(at, jinE(amount));
        };
        const double xiYao = p.LeiBieXiaoJi(RivaZedIre::KuCunLeiBie_XiYao);
        const double zhenLiao = p.LeiBieXiaoJi(RivaZedIre::XiangMuLeiBie_ZhenLiao);
        const double chengYao = p.LeiBieXiaoJi(RivaZedIre::KuCunLeiBie_ChengYao);
        const double caoYao = p.LeiBieXiaoJi(RivaZedIre::KuCunLeiBie_CaoYao);
        const double weiCai = p.LeiBieXiaoJi(RivaZedIre::KuCunLeiBie_WeiCai);
        const double jianYan = p.LeiBieXiaoJi(RivaZedIre::XiangMuLeiBie_JianYan);
        const double jianCha = p.LeiBieXiaoJi(RivaZedIre::XiangMuLeiBie_JianCha);
        kuang(QPoint(35, 39), xiYao);
        kuang(QPoint(70, 39), zhenLiao);
        kuang(QPoint(35, 46), chengYao);
        kuang(QPoint(35, 53), caoYao);
        kuang(QPoint(70, 58), p.ZongJinE - (xiYao + zhenLiao + chengYao + caoYao + weiCai + jianYan + jianCha));
        kuang(QPoint(35, 69), weiCai);
        kuang(QPoint(35, 76), jianYan);
        kuang(QPoint(35, 88), jianCha);
    }
    if (buJu.CunGen) {
        const QList<QList<int>> cunGen{{12, 16, 24, 28, 35, 40}, {55, 60, 64, 67, 73, 82}, {102, 105, 107, 110, 115, 120}};
        for (const QList<int>& y : cunGen) {
            dian(QPoint(210, y.at(0)), v("XM").toString());
            dian(QPoint(215, y.at(1)), QString::number(v("BINGRENSN").toLongLong()));
            dian(QPoint(210, y.at(2)), tr("门诊费"));
            dian(QPoint(210, y.at(3)), jinE(zongJinE));
            dian(QPoint(210, y.at(4)), v("SHOUFEISHIJIAN").toDateTime().toString(QStringLiteral("yyyy-MM-dd")));
            dian(QPoint(210, y.at(5)), v("SHOUFEIYUANMINGCHENG").toString());
        }
    }
    painter->end();
    return true;
}

bool TFrame_PRN_ShouFeiDan::TaoDa_AnHuiHuangShan(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu,
                                                 const TTaoDaFaPiaoCanShu& p)
{
    return TaoDa(painter, buJu(GeShi_AnHuiHuangShan), danJuHao, danJu, p);
}

bool TFrame_PRN_ShouFeiDan::TaoDa_GuiZhou(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu,
                                          const TTaoDaFaPiaoCanShu& p)
{
    return TaoDa(painter, buJu(GeShi_GuiZhou), danJuHao, danJu, p);
}

bool TFrame_PRN_ShouFeiDan::TaoDa_HeBei(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu,
                                        const TTaoDaFaPiaoCanShu& p)
{
    return TaoDa(painter, buJu(GeShi_HeBei), danJuHao, danJu, p);
}

bool TFrame_PRN_ShouFeiDan::TaoDa_LiaoNing(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu,
                                           const TTaoDaFaPiaoCanShu& p)
{
    return TaoDa(painter, buJu(GeShi_LiaoNing), danJuHao, danJu, p);
}

bool TFrame_PRN_ShouFeiDan::TaoDa_JiangSu(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu,
                                          const TTaoDaFaPiaoCanShu& p)
{
    return TaoDa(painter, buJu(GeShi_JiangSu), danJuHao, danJu, p);
}

bool TFrame_PRN_ShouFeiDan::TaoDa_HuNan(QPainter* painter, const int& danJuHao, const TTaoDaDanJu& danJu,
                                        const TTaoDaFaPiaoCanShu& p)
{
    return TaoDa(painter, buJu(GeShi_HuNan), danJuHao, danJu, p);
}
