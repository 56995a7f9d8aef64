#include "TYiZhuShuXieTiao.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuanHuan.h"
#include "JinE.h"
#include "RivaZedIre.h"
#include "TFuZhuQi_ZhengShuShuRu.h"
#include "TShuRu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QSpinBox>

#include <algorithm>

// Tall enough for the controls at the largest font size.
const QSize TYiZhuShuXieTiao::BiaoTiChiCun(900, 48);
const QSize TYiZhuShuXieTiao::XiangMuChiCun(900, 48);
const QSize TYiZhuShuXieTiao::FenGeTiaoChiCun(900, 5);
const QString TYiZhuShuXieTiao::GaoLiangYangShi = QStringLiteral("background-color: rgb(170, 0, 0);");

namespace {

// Right to change a line's price.
constexpr int quanXianTiaoZhengJiaGe = 10910;

// A unit price with the three decimals it is kept with.
QString yiZhuTiaoDanJia(double v)
{
    return jine::xianShi(v, 3);
}

QString yiZhuTiaoYanSe(YiZhuFenLei fenLei)
{
    switch (fenLei) {
    case YiZhuFenLei::DanYao:
        return QStringLiteral("background-color: rgb(255, 0, 0);");
    case YiZhuFenLei::ZuYao:
        return QStringLiteral("background-color: rgb(10, 149, 255);");
    case YiZhuFenLei::CaoYao:
        return QStringLiteral("background-color: rgb(0, 0, 0);");
    case YiZhuFenLei::ZhenLiao:
        return QStringLiteral("background-color: rgb(170, 0, 0);");
    case YiZhuFenLei::JianCha:
        return QStringLiteral("background-color: rgb(0, 206, 51);");
    case YiZhuFenLei::JianYan:
        return QStringLiteral("background-color: rgb(207, 130, 255);");
    default:
        return QString();
    }
}

QLabel* yiZhuTiaoAnNiuBiaoQian(QWidget* parent, const char* name, const QString& text, const QString& tip,
                               const QString& style)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setToolTip(tip);
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 12);
    return label;
}

QFrame* yiZhuTiaoXian(QWidget* parent, const char* name, const QRect& geometry, QFrame::Shape shape)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setGeometry(geometry);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Raised);
    return line;
}

} // namespace

// ---- elided label ----

TYiZhuShuXieTiao_ShengLueBiaoQian::TYiZhuShuXieTiao_ShengLueBiaoQian(QWidget* parent)
    : QLabel(parent)
{
}

void TYiZhuShuXieTiao_ShengLueBiaoQian::SheZhiWanZhengWenBen(const QString& text)
{
    if (text == m_wenBen)
        return;
    m_wenBen = text;
    shengLue();
    updateGeometry();
}

QSize TYiZhuShuXieTiao_ShengLueBiaoQian::minimumSizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(QStringLiteral("……")) + 4, QLabel::minimumSizeHint().height());
}

QSize TYiZhuShuXieTiao_ShengLueBiaoQian::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(m_wenBen) + 4, QLabel::sizeHint().height());
}

void TYiZhuShuXieTiao_ShengLueBiaoQian::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    shengLue();
}

void TYiZhuShuXieTiao_ShengLueBiaoQian::shengLue()
{
    const QString shown = fontMetrics().elidedText(m_wenBen, Qt::ElideRight, std::max(0, width() - 4));
    if (shown != text())
        setText(shown);
}

// ---- base ----

TYiZhuShuXieTiao::TYiZhuShuXieTiao(const YiZhuFenLei& fenLei, const int& hangLeiXing, const int& mingXiJiLuSN,
                                   TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , m_dengLuHuiHua(dengLuHuiHua)
    , m_zhiDu(zhiDu)
    , m_fenLei(fenLei)
    , m_hangLeiXing(hangLeiXing)
    , m_mingXiJiLuSN(mingXiJiLuSN)
{
}

TYiZhuShuXieTiao::~TYiZhuShuXieTiao() = default;

TYiZhuShuXieTiao* TYiZhuShuXieTiao::ChuangJian(const YiZhuFenLei& fenLei, const int& hangLeiXing,
                                               const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua,
                                               const bool& zhiDu, QWidget* parent)
{
    switch (fenLei) {
    case YiZhuFenLei::DanYao:
        return new TYiZhuShuXieTiao_DanYao(mingXiJiLuSN, dengLuHuiHua, zhiDu, parent);
    case YiZhuFenLei::ZuYao:
        return new TYiZhuShuXieTiao_ZuYao(mingXiJiLuSN, dengLuHuiHua, zhiDu, parent);
    case YiZhuFenLei::CaoYao:
        return new TYiZhuShuXieTiao_CaoYao(mingXiJiLuSN, dengLuHuiHua, zhiDu, parent);
    case YiZhuFenLei::ZhenLiao:
        return new TYiZhuShuXieTiao_ZhenLiao(mingXiJiLuSN, dengLuHuiHua, zhiDu, parent);
    case YiZhuFenLei::JianCha:
        return new TYiZhuShuXieTiao_JianCha(mingXiJiLuSN, dengLuHuiHua, zhiDu, parent);
    case YiZhuFenLei::JianYan:
        return new TYiZhuShuXieTiao_JianYan(mingXiJiLuSN, dengLuHuiHua, zhiDu, parent);
    case YiZhuFenLei::FeiXiangMu:
        switch (hangLeiXing) {
        case HangLeiXing_FenGeTiao:
            return new TYiZhuShuXieTiao_FenGeTiao(dengLuHuiHua, zhiDu, parent);
        case HangLeiXing_ZuYaoBiaoTi:
            return new TYiZhuShuXieTiao_ZuYaoBiaoTi(dengLuHuiHua, zhiDu, parent);
        case HangLeiXing_CaoYaoBiaoTi:
            return new TYiZhuShuXieTiao_CaoYaoBiaoTi(dengLuHuiHua, zhiDu, parent);
        case HangLeiXing_ZhenLiaoBiaoTi:
            return new TYiZhuShuXieTiao_ZhenLiaoBiaoTi(dengLuHuiHua, zhiDu, parent);
        case HangLeiXing_JianChaBiaoTi:
            return new TYiZhuShuXieTiao_JianChaBiaoTi(dengLuHuiHua, zhiDu, parent);
        case HangLeiXing_JianYanBiaoTi:
            return new TYiZhuShuXieTiao_JianYanBiaoTi(dengLuHuiHua, zhiDu, parent);
        default:
            return nullptr;
        }
    }
    return nullptr;
}

void TYiZhuShuXieTiao::SheZhiGaoLiang(const bool& on)
{
    if (on == m_gaoLiang)
        return;
    setBackgroundRole(on ? QPalette::Highlight : QPalette::Window);
    m_gaoLiang = on;
}

void TYiZhuShuXieTiao::BiaoJiXiuGai()
{
    emit XinHao_NeiRongYiXiuGai(HuoQuMingXiJiLuSN());
}

void TYiZhuShuXieTiao::SheZhiShuZhi(QSpinBox* box, int min, int max, int value)
{
    const QSignalBlocker block(box);
    box->setRange(std::min(min, value), std::max(max, value));
    box->setValue(value);
}

void TYiZhuShuXieTiao::YingYongChiCun(QFrame* beiJing)
{
    QSize size = XiangMuChiCun;
    if (m_fenLei == YiZhuFenLei::FeiXiangMu)
        size = m_hangLeiXing == HangLeiXing_FenGeTiao ? FenGeTiaoChiCun : BiaoTiChiCun;
    setFixedSize(size);
    if (beiJing) {
        if (m_hangLeiXing == HangLeiXing_FenGeTiao)
            beiJing->setGeometry(0, 0, size.width(), size.height());
        else
            beiJing->setGeometry(2, 2, size.width() - 4, size.height() - 4);
    }
}

QWidget* TYiZhuShuXieTiao::YanSeTiao(const QString& styleSheet)
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget_YanSeTiao"));
    bar->setGeometry(0, 0, 4, 48);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(styleSheet);
    return bar;
}

// ---- item lines ----

TYiZhuShuXieTiao_XiangMu::TYiZhuShuXieTiao_XiangMu(const YiZhuFenLei& fenLei, const int& mingXiJiLuSN,
                                                   TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu, QWidget* parent)
    : TYiZhuShuXieTiao(fenLei, HangLeiXing_XiangMu, mingXiJiLuSN, dengLuHuiHua, zhiDu, parent)
{
    setWindowTitle(QString());
    m_beiJing = new QFrame(this);
    m_beiJing->setObjectName(QStringLiteral("frame_BeiJing"));
    m_beiJing->setFrameShape(QFrame::StyledPanel);
    m_beiJing->setFrameShadow(QFrame::Raised);
    auto* layout = new QHBoxLayout(m_beiJing);
    layout->setContentsMargins(6, 1, 4, 1);
    layout->setSpacing(4);

    m_mc = new TYiZhuShuXieTiao_ShengLueBiaoQian(m_beiJing);
    m_mc->setObjectName(QStringLiteral("label_3ML_MC"));
    m_mc->setToolTip(tr("可以鼠标拖拽项目名称到其他项目，以交换二者先后顺序"));
    layout->addWidget(m_mc, 3);

    m_gg = new TYiZhuShuXieTiao_ShengLueBiaoQian(m_beiJing);
    m_gg->setObjectName(QStringLiteral("label_3ML_GG"));
    layout->addWidget(m_gg, 1);

    auto addSig = [&] {
        auto* sig = new QLabel(QStringLiteral("Sig"), m_beiJing);
        sig->setObjectName(QStringLiteral("label_3ML_GG_3"));
        sig->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return sig;
    };

    m_yl = new QSpinBox(m_beiJing);
    m_yl->setObjectName(QStringLiteral("spinBox_3ML_YL"));
    m_yl->setRange(1, 5000);
    switch (fenLei) {
    case YiZhuFenLei::DanYao:
        m_yl->setPrefix(tr("共 "));
        break;
    case YiZhuFenLei::ZuYao:
        m_yl->setPrefix(tr("每组 "));
        break;
    case YiZhuFenLei::CaoYao:
        m_yl->setPrefix(tr("每付 "));
        break;
    case YiZhuFenLei::ZhenLiao:
        m_yl->setPrefix(tr("每次"));
        break;
    default:
        m_yl->setPrefix(tr("共"));
        break;
    }
    layout->addWidget(m_yl);
    // A dose is a whole number: a point typed is refused in words.
    Glo_ZhengShuShuRu(m_yl);

    m_dw = new QLabel(m_beiJing);
    m_dw->setObjectName(QStringLiteral("label_3ML_DW"));
    if (fenLei != YiZhuFenLei::DanYao)
        m_dw->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_dw);

    QString chaiTip;
    switch (fenLei) {
    case YiZhuFenLei::DanYao: {
        layout->addWidget(addSig());
        m_wenBen = new QComboBox(m_beiJing);
        m_wenBen->setObjectName(QStringLiteral("comboBox_YongFa"));
        m_wenBen->setEditable(true);
        m_wenBen->setMaxVisibleItems(20);
        m_wenBen->setMinimumContentsLength(8);
        Glo_KuoKuanXiaLaLieBiao(m_wenBen, 100);
        break;
    }
    case YiZhuFenLei::ZuYao:
    case YiZhuFenLei::ZhenLiao: {
        auto* caption = new QLabel(tr("临床用量"), m_beiJing);
        caption->setObjectName(QStringLiteral("label_3ML_DW_2"));
        caption->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(caption);
        m_wenBen = new QComboBox(m_beiJing);
        m_wenBen->setObjectName(QStringLiteral("comboBox_LinChuangYongLiang"));
        m_wenBen->setEditable(true);
        m_wenBen->setMaxVisibleItems(20);
        m_wenBen->setMinimumContentsLength(5);
        m_wenBen->addItems({QString(), QStringLiteral("1/2支"), QStringLiteral("1/3支"), QStringLiteral("1/4支"),
                            QString(), QStringLiteral("1/2片"), QStringLiteral("1/3片"), QStringLiteral("1/4片"),
                            QString(), QStringLiteral("50ML"), QStringLiteral("80ML"), QStringLiteral("100ML"),
                            QStringLiteral("120ML"), QStringLiteral("150ML"), QStringLiteral("200ML")});
        chaiTip = fenLei == YiZhuFenLei::ZuYao ? tr("将该项目拆分到一个新的用药组") : tr("将该项目拆分到一个新的诊疗组");
        break;
    }
    case YiZhuFenLei::CaoYao:
        m_wenBen = new QComboBox(m_beiJing);
        m_wenBen->setObjectName(QStringLiteral("comboBox_CaoYaoPaoZhi"));
        m_wenBen->setEditable(true);
        m_wenBen->setMaxVisibleItems(20);
        m_wenBen->setMinimumContentsLength(4);
        m_wenBen->addItems({QString(), tr("碾碎"), tr("先煎"), tr("后下"), tr("包煎"), tr("烊化"), tr("冲服"),
                            tr("吞服"), tr("打碎"), tr("另包"), tr("另煎")});
        break;
    case YiZhuFenLei::JianCha:
        chaiTip = tr("将该项目拆分到一个新的检查组");
        break;
    case YiZhuFenLei::JianYan:
        chaiTip = tr("将该项目拆分到一个新的检验组");
        break;
    default:
        break;
    }
    if (m_wenBen)
        layout->addWidget(m_wenBen, 2);

    if (!chaiTip.isEmpty()) {
        m_chai = yiZhuTiaoAnNiuBiaoQian(m_beiJing, "label_3ML_Chai", tr("拆"), chaiTip,
                                        QStringLiteral("color: rgb(51, 150, 0);"));
        layout->addWidget(m_chai);
    }
    m_ziBei = new QCheckBox(tr("自备"), m_beiJing);
    m_ziBei->setObjectName(QStringLiteral("checkBox_ShiFouZiBei"));
    m_ziBei->setToolTip(tr("勾选<自备>表示该项目病人自备,不计收费"));
    layout->addWidget(m_ziBei);
    m_jia = yiZhuTiaoAnNiuBiaoQian(m_beiJing, "label_3ML_DJ_SJ", tr("价"), tr("修改该项目价格"),
                                   QStringLiteral("color: rgb(255, 51, 0);"));
    layout->addWidget(m_jia);
    m_shan = yiZhuTiaoAnNiuBiaoQian(m_beiJing, "label_3ML_ShanChu", tr("删"), tr("删除该项目"),
                                    QStringLiteral("color: rgb(94, 0, 171);"));
    layout->addWidget(m_shan);

    YanSeTiao(yiZhuTiaoYanSe(fenLei));
    m_xian[0] = yiZhuTiaoXian(this, "line_ShuXieXian_2", QRect(4, 0, 896, 2), QFrame::HLine);
    m_xian[1] = yiZhuTiaoXian(this, "line_ShuXieXian", QRect(4, 46, 896, 2), QFrame::HLine);
    m_xian[2] = yiZhuTiaoXian(this, "line_ShuXieXian_3", QRect(898, 0, 2, 48), QFrame::VLine);

    m_gaoLiang = false;
    YingYongChiCun(m_beiJing);
    shiPeiKuanDu();
    if (m_wenBen)
        connect(m_wenBen, &QComboBox::editTextChanged, this, [this] { shiPeiKuanDu(); });

    QList<QWidget*> watched{m_yl, m_jia, m_shan, m_mc};
    if (m_wenBen)
        watched << m_wenBen;
    if (m_chai)
        watched << m_chai;
    for (QWidget* w : watched)
        w->installEventFilter(this);
    m_mc->setAcceptDrops(!m_zhiDu);

    // Every edit refreshes the window's summary.
    connect(m_yl, qOverload<int>(&QSpinBox::valueChanged), this, [this] { BiaoJiXiuGai(); });
    connect(m_ziBei, &QCheckBox::toggled, this, [this] { BiaoJiXiuGai(); });
    if (m_wenBen)
        connect(m_wenBen, &QComboBox::currentTextChanged, this, [this] { BiaoJiXiuGai(); });
}

TYiZhuShuXieTiao_XiangMu::~TYiZhuShuXieTiao_XiangMu()
{
    for (QWidget* w : {static_cast<QWidget*>(m_yl), static_cast<QWidget*>(m_jia), static_cast<QWidget*>(m_shan),
                       static_cast<QWidget*>(m_mc), static_cast<QWidget*>(m_wenBen), static_cast<QWidget*>(m_chai)}) {
        if (w)
            w->removeEventFilter(this);
    }
}

void TYiZhuShuXieTiao_XiangMu::SheZhiGaoLiang(const bool& on)
{
    if (on == m_gaoLiang)
        return;
    for (QFrame* line : m_xian)
        line->setStyleSheet(on ? GaoLiangYangShi : QString());
    m_gaoLiang = on;
}

void TYiZhuShuXieTiao_XiangMu::SheZhiShuJu(const TYiZhuShuXieTiao_Data& data)
{
    if (&data != &m_data) {
        // A row taken again by the rebuild that already shows this record.
        if (m_yiZaiRu && HuoQuShuJu() == data)
            return;
        m_data = data;
    }
    m_yiZaiRu = true;
    const QSignalBlocker blockYl(m_yl);
    const QSignalBlocker blockZiBei(m_ziBei);
    m_mc->SheZhiWanZhengWenBen(m_data.MC);
    if (m_data.QT_PINMUYISHANCHU) {
        // Kept and saved as it is, but the doctor sees that the item is gone.
        m_mc->setStyleSheet(QStringLiteral("color: rgb(200, 0, 0); text-decoration: line-through;"));
        m_mc->setToolTip(tr("< %1 > 已从三大目录中删除,本行按原样保留").arg(m_data.MC));
    } else {
        m_mc->setStyleSheet(QString());
        m_mc->setToolTip(tr("可以鼠标拖拽项目名称到其他项目，以交换二者先后顺序"));
    }
    m_gg->SheZhiWanZhengWenBen(QStringLiteral("(") + m_data.GG + QStringLiteral(")"));
    m_gg->setToolTip(m_data.GG);
    m_dw->setText(m_data.DW);
    SheZhiShuZhi(m_yl, 1, 5000, m_data.YONGLIANG);
    m_ziBei->setChecked(m_data.SHIFOUZIBEI);
    if (m_wenBen) {
        const QSignalBlocker blockWenBen(m_wenBen);
        switch (HuoQuYiZhuFenLei()) {
        case YiZhuFenLei::DanYao:
            m_wenBen->setUpdatesEnabled(false);
            m_wenBen->clear();
            for (const QVariant& v : m_data.QT_YONGFAXUANXIANG)
                m_wenBen->addItem(v.toString());
            m_wenBen->setCurrentText(m_data.YONGFA);
            m_wenBen->setUpdatesEnabled(true);
            break;
        case YiZhuFenLei::CaoYao:
            m_wenBen->setCurrentText(m_data.CAOYAOPAOZHI);
            break;
        default:
            m_wenBen->setCurrentText(m_data.LINCHUANGYONGLIANG);
            break;
        }
    }
    shiPeiKuanDu();
    jiaGeTiShi();
    const bool enabled = !m_zhiDu;
    for (QWidget* w : {static_cast<QWidget*>(m_yl), static_cast<QWidget*>(m_wenBen), static_cast<QWidget*>(m_ziBei),
                       static_cast<QWidget*>(m_jia), static_cast<QWidget*>(m_shan), static_cast<QWidget*>(m_chai)}) {
        if (w)
            w->setEnabled(enabled);
    }
}

TYiZhuShuXieTiao_Data TYiZhuShuXieTiao_XiangMu::HuoQuShuJu()
{
    m_data.YONGLIANG = m_yl->value();
    if (m_wenBen) {
        switch (HuoQuYiZhuFenLei()) {
        case YiZhuFenLei::DanYao:
            m_data.YONGFA = m_wenBen->currentText();
            break;
        case YiZhuFenLei::CaoYao:
            m_data.CAOYAOPAOZHI = m_wenBen->currentText();
            break;
        default:
            m_data.LINCHUANGYONGLIANG = m_wenBen->currentText();
            break;
        }
    }
    m_data.SHIFOUZIBEI = m_ziBei->isChecked();
    return m_data;
}

void TYiZhuShuXieTiao_XiangMu::shiPeiKuanDu()
{
    if (m_wenBen && m_wenBen->isEditable()) {
        // The box fits its text: a usage as written shows whole, its first
        // character too.
        const QFontMetrics metrics(m_wenBen->font());
        QStyleOptionComboBox option;
        option.initFrom(m_wenBen);
        option.editable = true;
        const int text = metrics.horizontalAdvance(m_wenBen->currentText()) + 1 + 2 * 2;
        const QSize need =
            m_wenBen->style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(text, metrics.height()), m_wenBen);
        m_wenBen->setMinimumWidth(qMax(need.width(), m_wenBen->minimumSizeHint().width()));
    }
    // The name and the pack size (GG) show whole (their share of the line
    // goes by stretch, not by what they need).
    for (TYiZhuShuXieTiao_ShengLueBiaoQian* label : {m_mc, m_gg})
        label->setMinimumWidth(label->sizeHint().width() + 2); // elided by whole pixels otherwise
    // The fields get the room they ask for: at a large font or with a long
    // text the line is wider than usual, and the order's list scrolls.
    const QSize usual = XiangMuChiCun;
    QLayout* layout = m_beiJing->layout();
    layout->invalidate();
    const int need = qMax(layout->totalSizeHint().width(), layout->totalMinimumSize().width());
    const int width = qMax(usual.width(), need + 4);
    if (width == this->width())
        return;
    setFixedSize(width, usual.height());
    m_beiJing->setGeometry(2, 2, width - 4, usual.height() - 4);
    m_xian[0]->setGeometry(4, 0, width - 4, 2);
    m_xian[1]->setGeometry(4, usual.height() - 2, width - 4, 2);
    m_xian[2]->setGeometry(width - 2, 0, 2, usual.height());
}

void TYiZhuShuXieTiao_XiangMu::jiaGeTiShi()
{
    m_jia->setToolTip(RivaZedIre::T142_DanJiaZhiXingJia.arg(m_data.MC, yiZhuTiaoDanJia(m_data.DANJIA_K1),
                                                             yiZhuTiaoDanJia(m_data.DANJIA_K2)));
}

void TYiZhuShuXieTiao_XiangMu::xiuGaiJiaGe()
{
    if (!Glo_YouQuanXian(m_dengLuHuiHua, quanXianTiaoZhengJiaGe)) {
        Glo_TiShi_CuoWu(Glo_WuQuanXianTiShi(m_dengLuHuiHua, quanXianTiaoZhengJiaGe), this);
        return;
    }
    if (m_data.SHIFOUTEJIA) {
        Glo_TiShi_CuoWu(RivaZedIre::T163_DangQianShuYuTeJia.arg(m_data.MC), this);
        return;
    }
    QVariant value;
    if (!Glo_ShuRu(ShuRu_XiaoShu, m_data.DANJIA_K1, QVariant(), RivaZedIre::T138_ShuRuXinDeJiaGe.arg(m_data.MC),
                   &value, this))
        return;
    const double price = value.toDouble();
    if (Glo_BiJiaoShuZhi(price, 0.0) == 2) {
        Glo_TiShi_CuoWu(RivaZedIre::T139_ShuRuXinDeJiaGe, this);
        return;
    }
    m_data.DANJIA_K2 = price;
    jiaGeTiShi();
    BiaoJiXiuGai();
}

void TYiZhuShuXieTiao_XiangMu::tuoDong()
{
    HuoQuShuJu();
    auto* mime = new QMimeData;
    mime->setData(QLatin1String(YiZhuTiao_TuoFangGeShi), YiZhuTiao_XuLieHua(m_data));
    auto* drag = new QDrag(m_mc);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}

bool TYiZhuShuXieTiao_XiangMu::jieShou(const QMimeData* mime, TYiZhuShuXieTiao_Data* data) const
{
    if (!mime || !mime->hasFormat(QLatin1String(YiZhuTiao_TuoFangGeShi)))
        return false;
    TYiZhuShuXieTiao_Data d;
    // A payload that is no sound line record is refused before any use.
    if (!YiZhuTiao_FanXuLieHua(mime->data(QLatin1String(YiZhuTiao_TuoFangGeShi)), d))
        return false;
    if (d.MINGXIJILUSN == m_data.MINGXIJILUSN || d.QT_FENLEIXIANSHISHUNXU != int(HuoQuYiZhuFenLei()))
        return false;
    if (data)
        *data = d;
    return true;
}

bool TYiZhuShuXieTiao_XiangMu::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((watched == m_yl || (m_wenBen && watched == m_wenBen)) && type == QEvent::FocusIn) {
        emit XinHao_ShenQingMianBanGaoLiang(HuoQuMingXiJiLuSN());
        return false;
    }
    if (watched == m_mc) {
        switch (type) {
        case QEvent::MouseButtonDblClick:
            emit XinHao_ShenQingMianBanGaoLiang(HuoQuMingXiJiLuSN());
            return false;
        case QEvent::MouseButtonPress:
            if (m_zhiDu)
                return true;
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                tuoDong();
                return true;
            }
            return false;
        case QEvent::DragEnter: {
            auto* e = static_cast<QDragEnterEvent*>(event);
            if (!m_zhiDu && jieShou(e->mimeData(), nullptr))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            TYiZhuShuXieTiao_Data dragged;
            if (!m_zhiDu && jieShou(e->mimeData(), &dragged)) {
                e->acceptProposedAction();
                emit XinHao_FenZu_ShunXu_YiXiuGai(dragged.DaoVariant(), m_data.DaoVariant());
            }
            return true;
        }
        default:
            return false;
        }
    }
    if (type != QEvent::MouseButtonPress)
        return false;
    if (watched == m_jia) {
        if (!m_zhiDu)
            xiuGaiJiaGe();
        return true;
    }
    if (watched == m_shan) {
        if (m_zhiDu)
            return true;
        if (!Glo_TiShi_XunWen(RivaZedIre::T132_QueRenShanChuGaiYi.arg(m_data.MC).arg(m_data.YONGLIANG).arg(m_data.DW),
                              this))
            return false;
        emit XinHao_YongHuShenQingShanChu(HuoQuMingXiJiLuSN(), -1);
        return true;
    }
    if (m_chai && watched == m_chai) {
        if (!m_zhiDu)
            emit XinHao_ShenQingChaiSan(HuoQuYiZhuFenLei(), HuoQuMingXiJiLuSN());
        return true;
    }
    return false;
}

TYiZhuShuXieTiao_DanYao::TYiZhuShuXieTiao_DanYao(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua,
                                                 const bool& zhiDu, QWidget* parent)
    : TYiZhuShuXieTiao_XiangMu(YiZhuFenLei::DanYao, mingXiJiLuSN, dengLuHuiHua, zhiDu, parent)
{
}

TYiZhuShuXieTiao_ZuYao::TYiZhuShuXieTiao_ZuYao(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua,
                                               const bool& zhiDu, QWidget* parent)
    : TYiZhuShuXieTiao_XiangMu(YiZhuFenLei::ZuYao, mingXiJiLuSN, dengLuHuiHua, zhiDu, parent)
{
}

TYiZhuShuXieTiao_CaoYao::TYiZhuShuXieTiao_CaoYao(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua,
                                                 const bool& zhiDu, QWidget* parent)
    : TYiZhuShuXieTiao_XiangMu(YiZhuFenLei::CaoYao, mingXiJiLuSN, dengLuHuiHua, zhiDu, parent)
{
}

TYiZhuShuXieTiao_ZhenLiao::TYiZhuShuXieTiao_ZhenLiao(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua,
                                                     const bool& zhiDu, QWidget* parent)
    : TYiZhuShuXieTiao_XiangMu(YiZhuFenLei::ZhenLiao, mingXiJiLuSN, dengLuHuiHua, zhiDu, parent)
{
}

TYiZhuShuXieTiao_JianCha::TYiZhuShuXieTiao_JianCha(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua,
                                                   const bool& zhiDu, QWidget* parent)
    : TYiZhuShuXieTiao_XiangMu(YiZhuFenLei::JianCha, mingXiJiLuSN, dengLuHuiHua, zhiDu, parent)
{
}

TYiZhuShuXieTiao_JianYan::TYiZhuShuXieTiao_JianYan(const int& mingXiJiLuSN, TDengLuHuiHua* dengLuHuiHua,
                                                   const bool& zhiDu, QWidget* parent)
    : TYiZhuShuXieTiao_XiangMu(YiZhuFenLei::JianYan, mingXiJiLuSN, dengLuHuiHua, zhiDu, parent)
{
}

// ---- separator ----

TYiZhuShuXieTiao_FenGeTiao::TYiZhuShuXieTiao_FenGeTiao(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                                                       QWidget* parent)
    : TYiZhuShuXieTiao(YiZhuFenLei::FeiXiangMu, HangLeiXing_FenGeTiao, -1, dengLuHuiHua, zhiDu, parent)
{
    resize(900, 39);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAutoFillBackground(false);
    setStyleSheet(QString());
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_BeiJing"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral(
        "background-color: qlineargradient(spread:pad, x1:0, y1:1, x2:0, y2:0.0397727, stop:0 rgba(221, 221, 201, 255),"
        " stop:1 rgba(57, 57, 57, 255));"));
    m_gaoLiang = false;
    YingYongChiCun(frame);
}

void TYiZhuShuXieTiao_FenGeTiao::SheZhiShuJu(const TYiZhuShuXieTiao_Data&)
{
}

TYiZhuShuXieTiao_Data TYiZhuShuXieTiao_FenGeTiao::HuoQuShuJu()
{
    TYiZhuShuXieTiao_Data d;
    d.FENZUDADANHAO = -1;
    d.QT_FENLEIXIANSHISHUNXU = 99;
    return d;
}

// ---- group headers ----

TYiZhuShuXieTiao_BiaoTi::TYiZhuShuXieTiao_BiaoTi(const int& hangLeiXing, TDengLuHuiHua* dengLuHuiHua,
                                                 const bool& zhiDu, QWidget* parent)
    : TYiZhuShuXieTiao(YiZhuFenLei::FeiXiangMu, hangLeiXing, -1, dengLuHuiHua, zhiDu, parent)
{
    setWindowTitle(QString());
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame_BeiJing"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(QStringLiteral(
        "QFrame#frame_BeiJing{background-color: qlineargradient(spread:pad, x1:1, y1:0.415, x2:1, y2:0,"
        " stop:0.282486 rgba(250, 247, 255, 255), stop:1 rgba(166, 160, 171, 255));}"));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(8, 1, 4, 1);
    layout->setSpacing(6);

    QString caption, tip, colour;
    switch (hangLeiXing) {
    case HangLeiXing_ZuYaoBiaoTi:
        caption = tr("本组用法");
        tip = tr("删除本组用药");
        colour = yiZhuTiaoYanSe(YiZhuFenLei::ZuYao);
        break;
    case HangLeiXing_CaoYaoBiaoTi:
        caption = tr("中药用法");
        tip = tr("删除所有中药");
        colour = yiZhuTiaoYanSe(YiZhuFenLei::CaoYao);
        break;
    case HangLeiXing_ZhenLiaoBiaoTi:
        caption = tr("诊疗单医嘱说明");
        tip = tr("删除本组诊疗单");
        colour = yiZhuTiaoYanSe(YiZhuFenLei::ZhenLiao);
        break;
    case HangLeiXing_JianChaBiaoTi:
        caption = tr("检查单医嘱说明");
        tip = tr("删除本组检查单");
        colour = yiZhuTiaoYanSe(YiZhuFenLei::JianCha);
        break;
    default:
        caption = tr("检验单医嘱说明");
        tip = tr("删除本组检验单");
        colour = yiZhuTiaoYanSe(YiZhuFenLei::JianYan);
        break;
    }
    m_biaoTi = new QLabel(caption, frame);
    m_biaoTi->setObjectName(QStringLiteral("label_ZuBiaoTi"));
    m_biaoTi->setStyleSheet(QStringLiteral("color: rgb(0, 0, 191);"));
    layout->addWidget(m_biaoTi);

    m_yongFa = new QComboBox(frame);
    m_yongFa->setObjectName(QStringLiteral("comboBox_YongFa"));
    m_yongFa->setEditable(true);
    m_yongFa->setMaxVisibleItems(20);
    m_yongFa->setDuplicatesEnabled(false);
    m_yongFa->setMinimumContentsLength(10);
    layout->addWidget(m_yongFa, 1);
    if (hangLeiXing == HangLeiXing_JianChaBiaoTi || hangLeiXing == HangLeiXing_JianYanBiaoTi) {
        QStringList entries{QString(), tr("门诊检查"), QString(), tr("次日空腹检查"), tr("清晨中段小便检查"),
                            tr("清晨空腹静脉血抽检"), tr("指尖血检测")};
        if (hangLeiXing == HangLeiXing_JianChaBiaoTi)
            entries << tr("心电图检查");
        entries << tr("血常规检查") << tr("尿常规检查");
        if (hangLeiXing == HangLeiXing_JianChaBiaoTi)
            entries << tr("胸部X片检查") << tr("腹部X片检查");
        m_yongFa->addItems(entries);
    }

    if (hangLeiXing == HangLeiXing_ZuYaoBiaoTi) {
        m_pinDu = new QSpinBox(frame);
        m_pinDu->setObjectName(QStringLiteral("spinBox_3ML_PinDu"));
        m_pinDu->setRange(1, 24);
        m_pinDu->setPrefix(tr("每日 "));
        m_pinDu->setSuffix(tr(" 次"));
        layout->addWidget(m_pinDu);
        Glo_ZhengShuShuRu(m_pinDu);
    }
    if (hangLeiXing == HangLeiXing_ZuYaoBiaoTi || hangLeiXing == HangLeiXing_CaoYaoBiaoTi
        || hangLeiXing == HangLeiXing_ZhenLiaoBiaoTi) {
        m_tianShu = new QSpinBox(frame);
        m_tianShu->setObjectName(QStringLiteral("spinBox_3ML_TianShu"));
        Glo_ZhengShuShuRu(m_tianShu);
        m_tianShu->setRange(1, 200);
        if (hangLeiXing == HangLeiXing_CaoYaoBiaoTi) {
            m_tianShu->setPrefix(tr("共取 "));
            m_tianShu->setSuffix(tr("付"));
        } else if (hangLeiXing == HangLeiXing_ZhenLiaoBiaoTi) {
            m_tianShu->setPrefix(tr("共用 "));
            m_tianShu->setSuffix(tr("次"));
        } else {
            m_tianShu->setPrefix(tr("共用 "));
            m_tianShu->setSuffix(tr("天"));
        }
        layout->addWidget(m_tianShu);
    }
    m_shan = new QLabel(tr("删除本组"), frame);
    m_shan->setObjectName(QStringLiteral("label_3ML_ShanChu"));
    m_shan->setStyleSheet(QStringLiteral("color: rgb(3, 0, 102);"));
    m_shan->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_shan->setToolTip(tip);
    layout->addWidget(m_shan);
    layout->addStretch(0);

    YanSeTiao(colour);
    yiZhuTiaoXian(this, "line_ShuXieXian", QRect(4, 46, 896, 2), QFrame::HLine);

    m_gaoLiang = false;
    YingYongChiCun(frame);
    Glo_KuoKuanXiaLaLieBiao(m_yongFa, 50);
    m_shan->installEventFilter(this);
    auto* shadow = new QGraphicsDropShadowEffect(m_biaoTi);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(4);
    m_biaoTi->setGraphicsEffect(shadow);

    // A changed group value refreshes the window's summary.
    connect(m_yongFa, &QComboBox::currentTextChanged, this, [this] { BiaoJiXiuGai(); });
    for (QSpinBox* box : {m_pinDu, m_tianShu}) {
        if (box)
            connect(box, qOverload<int>(&QSpinBox::valueChanged), this, [this] { BiaoJiXiuGai(); });
    }
}

TYiZhuShuXieTiao_BiaoTi::~TYiZhuShuXieTiao_BiaoTi()
{
    m_shan->removeEventFilter(this);
}

void TYiZhuShuXieTiao_BiaoTi::SheZhiGaoLiang(const bool&)
{
}

void TYiZhuShuXieTiao_BiaoTi::SheZhiShuJu(const TYiZhuShuXieTiao_Data& data)
{
    if (&data != &m_data) {
        // A header taken again by the rebuild that already shows this record
        // (it reports category 99 whatever it was given).
        if (m_yiZaiRu) {
            TYiZhuShuXieTiao_Data xian = HuoQuShuJu();
            xian.QT_FENLEIXIANSHISHUNXU = data.QT_FENLEIXIANSHISHUNXU;
            if (xian == data)
                return;
        }
        m_data = data;
    }
    m_yiZaiRu = true;
    if (m_tianShu)
        SheZhiShuZhi(m_tianShu, 1, 200, m_data.TIANSHU);
    if (m_pinDu)
        SheZhiShuZhi(m_pinDu, 1, 24, m_data.PINDU);
    {
        const QSignalBlocker block(m_yongFa);
        if (HuoQuHangLeiXing() != HangLeiXing_JianChaBiaoTi && HuoQuHangLeiXing() != HangLeiXing_JianYanBiaoTi) {
            m_yongFa->setUpdatesEnabled(false);
            m_yongFa->clear();
            for (const QVariant& v : m_data.QT_YONGFAXUANXIANG)
                m_yongFa->addItem(v.toString());
            m_yongFa->setUpdatesEnabled(true);
        }
        m_yongFa->setCurrentText(m_data.YONGFA);
    }
    for (QWidget* w : {static_cast<QWidget*>(m_yongFa), static_cast<QWidget*>(m_pinDu),
                       static_cast<QWidget*>(m_tianShu)}) {
        if (w)
            w->setEnabled(!m_zhiDu);
    }
}

TYiZhuShuXieTiao_Data TYiZhuShuXieTiao_BiaoTi::HuoQuShuJu()
{
    m_data.YONGFA = m_yongFa->currentText();
    m_data.TIANSHU = m_tianShu ? m_tianShu->value() : 1;
    m_data.PINDU = m_pinDu ? m_pinDu->value() : 1;
    m_data.QT_FENLEIXIANSHISHUNXU = 99;
    return m_data;
}

bool TYiZhuShuXieTiao_BiaoTi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_shan || event->type() != QEvent::MouseButtonPress)
        return false;
    if (m_zhiDu)
        return true;
    if (!Glo_TiShi_XunWen(RivaZedIre::T133_JiangShanChuZheGeFen, this))
        return false;
    emit XinHao_YongHuShenQingShanChu(-1, m_data.FENZUDADANHAO);
    return true;
}

TYiZhuShuXieTiao_ZuYaoBiaoTi::TYiZhuShuXieTiao_ZuYaoBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                                                           QWidget* parent)
    : TYiZhuShuXieTiao_BiaoTi(HangLeiXing_ZuYaoBiaoTi, dengLuHuiHua, zhiDu, parent)
{
}

TYiZhuShuXieTiao_CaoYaoBiaoTi::TYiZhuShuXieTiao_CaoYaoBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                                                             QWidget* parent)
    : TYiZhuShuXieTiao_BiaoTi(HangLeiXing_CaoYaoBiaoTi, dengLuHuiHua, zhiDu, parent)
{
}

TYiZhuShuXieTiao_ZhenLiaoBiaoTi::TYiZhuShuXieTiao_ZhenLiaoBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                                                                 QWidget* parent)
    : TYiZhuShuXieTiao_BiaoTi(HangLeiXing_ZhenLiaoBiaoTi, dengLuHuiHua, zhiDu, parent)
{
}

TYiZhuShuXieTiao_JianChaBiaoTi::TYiZhuShuXieTiao_JianChaBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                                                               QWidget* parent)
    : TYiZhuShuXieTiao_BiaoTi(HangLeiXing_JianChaBiaoTi, dengLuHuiHua, zhiDu, parent)
{
}

TYiZhuShuXieTiao_JianYanBiaoTi::TYiZhuShuXieTiao_JianYanBiaoTi(TDengLuHuiHua* dengLuHuiHua, const bool& zhiDu,
                                                               QWidget* parent)
    : TYiZhuShuXieTiao_BiaoTi(HangLeiXing_JianYanBiaoTi, dengLuHuiHua, zhiDu, parent)
{
}
