#include "ReportDesigner.h"
#include "ui_ReportDesigner.h"

#include "ReportData.h"
#include "ReportRenderer.h"
#include "ReportTemplate.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QSaveFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QKeyEvent>
#include <QMimeData>
#include <QRegularExpression>
#include <QUndoStack>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

namespace report {

namespace {

const QString FileFilter = QStringLiteral("*.lrxml  *.LRXML");
constexpr int PreviewPages = 3;
constexpr qreal PreviewDpi = 80;
// A preview page is never larger than this many pixels a side, whatever the
// paper: a 2 m page previews at a lower resolution instead of taking memory.
constexpr qreal MaxPreviewPixels = 1600;

QString xmlText(const QString& text)
{
    return text.toHtmlEscaped();
}

constexpr qreal ViewScale = 3;  // pixels per millimetre at 100 %
constexpr qreal Handle = 1.5;   // mm: grabbing this near the corner resizes
const char* const BandNames[] = {"标题", "页眉", "数据表头", "数据", "页脚", "合计"};

// One template item in the design view, in millimetres inside its band.
class ItemBox : public QGraphicsRectItem
{
public:
    ItemBox(Designer* designer, const Designer::ItemRef& ref, const QRectF& mm, const QString& label,
            QGraphicsItem* band)
        : QGraphicsRectItem(0, 0, mm.width(), mm.height(), band)
        , m_designer(designer)
        , m_ref(ref)
    {
        setPos(mm.topLeft());
        setFlags(ItemIsSelectable | ItemIsMovable);
        setPen(QPen(Qt::darkBlue, 0));
        setBrush(QColor(200, 220, 255, 90));
        auto* text = new QGraphicsSimpleTextItem(label, this);
        text->setFont(QFont(QFont().family(), 3));
        text->setScale(0.8);
        setFlag(ItemClipsChildrenToShape);
    }
    Designer::ItemRef ref() const { return m_ref; }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override
    {
        const QPointF p = event->pos();
        m_resizing = p.x() > rect().width() - Handle && p.y() > rect().height() - Handle;
        m_pressPos = pos();
        QGraphicsRectItem::mousePressEvent(event);
    }
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override
    {
        if (m_resizing)
            setRect(0, 0, qMax<qreal>(1, event->pos().x()), qMax<qreal>(1, event->pos().y()));
        else
            QGraphicsRectItem::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override
    {
        QGraphicsRectItem::mouseReleaseEvent(event);
        Designer* designer = m_designer;
        const Designer::ItemRef ref = m_ref;
        // Later: the edit rebuilds the scene, this item with it.
        if (m_resizing) {
            const QRectF mm(pos(), rect().size());
            QMetaObject::invokeMethod(designer, [designer, ref, mm] { designer->setItemRect(ref, mm); },
                                      Qt::QueuedConnection);
        } else if (pos() != m_pressPos) {
            // The view moved every selected item by the same distance.
            QList<Designer::ItemRef> refs = designer->selectedItems();
            if (!isSelected())
                refs = {ref};
            const QPointF delta = pos() - m_pressPos;
            QMetaObject::invokeMethod(designer, [designer, refs, delta] { designer->moveItems(refs, delta); },
                                      Qt::QueuedConnection);
        }
        m_resizing = false;
    }

private:
    Designer* m_designer;
    Designer::ItemRef m_ref;
    bool m_resizing = false;
    QPointF m_pressPos;
};

// A whole-template change, undone by putting the text back.
class TextCommand : public QUndoCommand
{
public:
    TextCommand(std::function<void(const QString&)> set, QString before, QString after, const QString& what)
        : QUndoCommand(what)
        , m_set(std::move(set))
        , m_before(std::move(before))
        , m_after(std::move(after))
    {
    }
    void undo() override { m_set(m_before); }
    void redo() override { m_set(m_after); }

private:
    std::function<void(const QString&)> m_set;
    QString m_before, m_after;
};

QRectF snapped(const QRectF& r)
{
    return QRectF(qMax(0, qRound(r.x())), qMax(0, qRound(r.y())), qMax(1, qRound(r.width())),
                  qMax(1, qRound(r.height())));
}

} // namespace

Designer::Designer(const DataManager* data, const QByteArray& bytes, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Designer)
    , m_data(data)
    , m_timer(new QTimer(this))
    , m_scene(new QGraphicsScene(this))
    , m_undo(new QUndoStack(this))
{
    ui->setupUi(this);
    ui->graphicsView_SheJi->setScene(m_scene);
    ui->graphicsView_SheJi->scale(ViewScale, ViewScale);
    ui->graphicsView_SheJi->setDragMode(QGraphicsView::RubberBandDrag);
    ui->graphicsView_SheJi->installEventFilter(this);
    ui->graphicsView_SheJi->viewport()->installEventFilter(this);
    ui->treeWidget_ZiDuan->setDragEnabled(true);
    connect(m_scene, &QGraphicsScene::selectionChanged, this, &Designer::selectionChanged);
    connect(ui->pushButton_CheXiao, &QPushButton::clicked, m_undo, &QUndoStack::undo);
    connect(ui->pushButton_ChongZuo, &QPushButton::clicked, m_undo, &QUndoStack::redo);
    connect(m_undo, &QUndoStack::canUndoChanged, ui->pushButton_CheXiao, &QWidget::setEnabled);
    connect(m_undo, &QUndoStack::canRedoChanged, ui->pushButton_ChongZuo, &QWidget::setEnabled);
    ui->pushButton_CheXiao->setEnabled(false);
    ui->pushButton_ChongZuo->setEnabled(false);
    for (QDoubleSpinBox* box : {ui->doubleSpinBox_X, ui->doubleSpinBox_Y, ui->doubleSpinBox_KuanDu,
                                ui->doubleSpinBox_GaoDu, ui->doubleSpinBox_ZiHao})
        connect(box, &QDoubleSpinBox::editingFinished, this, &Designer::propertiesEdited);
    for (QCheckBox* box : {ui->checkBox_CuTi, ui->checkBox_BianKuang, ui->checkBox_ZiDongGaoDu})
        connect(box, &QCheckBox::toggled, this, &Designer::propertiesEdited);
    connect(ui->comboBox_DuiQi, &QComboBox::currentIndexChanged, this, &Designer::propertiesEdited);
    connect(ui->lineEdit_NeiRong, &QLineEdit::editingFinished, this, &Designer::propertiesEdited);
    for (const char* name : BandNames)
        ui->comboBox_DaiLeiXing->addItem(QString::fromUtf8(name));
    ui->comboBox_DaiShuJu->addItem(QString());
    if (data)
        ui->comboBox_DaiShuJu->addItems(data->modelNames());
    connect(ui->comboBox_DaiLeiXing, &QComboBox::currentIndexChanged, this, &Designer::bandEdited);
    connect(ui->comboBox_DaiShuJu, &QComboBox::currentIndexChanged, this, &Designer::bandEdited);
    connect(ui->doubleSpinBox_DaiGaoDu, &QDoubleSpinBox::editingFinished, this, &Designer::bandEdited);
    auto* bandMenu = new QMenu(this);
    for (int kind = Band::Title; kind <= Band::Summary; ++kind)
        bandMenu->addAction(QString::fromUtf8(BandNames[kind]), this, [this, kind] { addBand(Band::Kind(kind)); });
    ui->toolButton_TianJiaDai->setMenu(bandMenu);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    ui->plainTextEdit_MuBan->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ui->splitter->setSizes({220, 560, 500});
    m_timer->setSingleShot(true);
    m_timer->setInterval(400);
    connect(m_timer, &QTimer::timeout, this, &Designer::refreshPreview);
    ui->pushButton_BaoCunMuBan->hide();
    fillFields();
    buildInsertMenu();
    QString undecodable;
    if (!setTemplateBytes(bytes.isEmpty() ? newTemplate(data) : bytes, &undecodable)) {
        ui->plainTextEdit_MuBan->setPlainText(QString::fromUtf8(bytes));
        m_timer->stop();
        refreshPreview();
        m_error = undecodable;
        ui->label_CuoWu->setText(m_error);
        ui->label_CuoWu->setVisible(true);
    }
    // A new template starts unsaved; a loaded one starts as it is stored.
    m_modified = bytes.isEmpty();
}

Designer::~Designer()
{
    // The scene goes with the children, after the form: it must not report
    // its items' selection to a form that is gone.
    m_scene->disconnect(this);
    delete ui;
}

QByteArray Designer::templateBytes() const
{
    QByteArray bytes;
    encodedBytes(&bytes, nullptr);
    return bytes;
}

bool Designer::encodedBytes(QByteArray* bytes, QString* error) const
{
    return encodeTemplateText(ui->plainTextEdit_MuBan->toPlainText(), bytes, error);
}

bool Designer::setTemplateBytes(const QByteArray& bytes, QString* error)
{
    QString text;
    if (!decodeTemplateText(bytes, &text, error))
        return false;
    ui->plainTextEdit_MuBan->setPlainText(text);
    m_timer->stop();
    refreshPreview();
    return true;
}

QByteArray Designer::newTemplate(const DataManager* data)
{
    const QStringList models = data ? data->modelNames() : QStringList();
    auto firstField = [data](const QString& model) {
        const QStringList fields = data->fieldNames(model);
        return fields.isEmpty() ? QString() : fields.first();
    };
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<report version=\"2\" name=\"%1\">\n"
                                 "  <page width=\"210\" height=\"148\" margin-left=\"10\" margin-top=\"10\" "
                                 "margin-right=\"10\" margin-bottom=\"10\" font-size=\"10\">\n")
                      .arg(tr("新模板"));
    xml += QStringLiteral("    <band kind=\"title\" height=\"10\">\n");
    if (!models.isEmpty() && !firstField(models.first()).isEmpty())
        xml += QStringLiteral("      <text x=\"0\" y=\"0\" width=\"190\" height=\"8\" font-size=\"14\" bold=\"true\" "
                              "align=\"center\">[%1.%2]</text>\n")
                   .arg(xmlText(models.first()), xmlText(firstField(models.first())));
    xml += QStringLiteral("    </band>\n");
    for (int i = 1; i < models.size(); ++i) {
        const QString field = firstField(models.at(i));
        xml += QStringLiteral("    <band kind=\"data\" model=\"%1\" height=\"6\">\n").arg(xmlText(models.at(i)));
        if (!field.isEmpty())
            xml += QStringLiteral("      <text x=\"0\" y=\"0\" width=\"60\" height=\"6\">[%1.%2]</text>\n")
                       .arg(xmlText(models.at(i)), xmlText(field));
        xml += QStringLiteral("    </band>\n");
    }
    xml += QStringLiteral("    <band kind=\"page-footer\" height=\"6\">\n"
                          "      <text x=\"0\" y=\"0\" width=\"190\" height=\"5\" align=\"center\">%1</text>\n"
                          "    </band>\n"
                          "  </page>\n"
                          "</report>\n")
               .arg(tr("第 [#page] 页 / 共 [#pages] 页"));
    return xml.toUtf8();
}

void Designer::fillFields()
{
    ui->treeWidget_ZiDuan->clear();
    if (!m_data)
        return;
    for (const QString& model : m_data->modelNames()) {
        auto* top = new QTreeWidgetItem(ui->treeWidget_ZiDuan, {model});
        for (const QString& field : m_data->fieldNames(model)) {
            auto* child = new QTreeWidgetItem(top, {field});
            child->setData(0, Qt::UserRole, QStringLiteral("[%1.%2]").arg(model, field));
        }
        top->setExpanded(true);
    }
}

void Designer::buildInsertMenu()
{
    auto* menu = new QMenu(this);
    const QList<QPair<QString, QString>> snippets{
        {tr("文字"), QStringLiteral("<text x=\"0\" y=\"0\" width=\"40\" height=\"6\"></text>")},
        {tr("多行文字(自动高度)"),
         QStringLiteral("<text x=\"0\" y=\"0\" width=\"190\" height=\"6\" auto-height=\"true\"></text>")},
        {tr("表格单元(带边框)"), QStringLiteral("<text x=\"0\" y=\"0\" width=\"30\" height=\"6\" border=\"true\" "
                                             "padding=\"0.5\" valign=\"middle\"></text>")},
        {tr("金额(两位小数,右对齐)"),
         QStringLiteral("<text x=\"0\" y=\"0\" width=\"25\" height=\"6\" align=\"right\">[f_a.字段|%0.2f]</text>")},
        {tr("日期"), QStringLiteral("<text x=\"0\" y=\"0\" width=\"30\" height=\"6\">[f_a.字段|yyyy-MM-dd]</text>")},
        {tr("图片"), QStringLiteral("<image x=\"0\" y=\"0\" width=\"25\" height=\"25\" field=\"f_a.字段\"/>")},
        {tr("页码"), tr("第 [#page] 页 / 共 [#pages] 页")},
        {tr("标题带"), QStringLiteral("<band kind=\"title\" height=\"10\">\n</band>")},
        {tr("页眉带"), QStringLiteral("<band kind=\"page-header\" height=\"8\">\n</band>")},
        {tr("数据表头带"), QStringLiteral("<band kind=\"data-header\" model=\"f_b\" height=\"6\">\n</band>")},
        {tr("数据带"), QStringLiteral("<band kind=\"data\" model=\"f_b\" height=\"6\">\n</band>")},
        {tr("页脚带"), QStringLiteral("<band kind=\"page-footer\" height=\"6\">\n</band>")},
    };
    for (const auto& s : snippets) {
        const QString text = s.second;
        menu->addAction(s.first, this, [this, text] { insert(text); });
    }
    ui->toolButton_ChaRu->setMenu(menu);
}

void Designer::insert(const QString& text)
{
    ui->plainTextEdit_MuBan->insertPlainText(text);
    ui->plainTextEdit_MuBan->setFocus();
}

void Designer::refreshPreview()
{
    Template tpl;
    m_error.clear();
    m_pages = 0;
    QImage sheet;
    QByteArray bytes;
    const bool parsed = encodedBytes(&bytes, &m_error) && parseTemplate(bytes, &tpl, &m_error);
    if (parsed) {
        m_tpl = tpl;
        m_tplValid = true;
        rebuildScene();
    }
    if (parsed && m_data) {
        Renderer renderer(tpl, *m_data, ui->checkBox_XianShiZiDuanMing->isChecked());
        if (renderer.layout(&m_error)) {
            m_pages = renderer.pageCount();
            QList<QImage> images;
            int width = 0, height = 0;
            for (int i = 0; i < qMin(m_pages, PreviewPages); ++i) {
                const QSizeF mm = renderer.pageSizeMm(i);
                const qreal dpi = qMin(PreviewDpi, MaxPreviewPixels * 25.4 / qMax(mm.width(), mm.height()));
                images << renderer.pageImage(i, dpi);
                width = qMax(width, images.last().width());
                height += images.last().height() + 8;
            }
            sheet = QImage(width, qMax(1, height), QImage::Format_RGB32);
            sheet.fill(palette().color(QPalette::Mid));
            QPainter painter(&sheet);
            int y = 0;
            for (const QImage& page : std::as_const(images)) {
                painter.drawImage((width - page.width()) / 2, y, page);
                y += page.height() + 8;
            }
        }
    }
    ui->label_CuoWu->setText(m_error);
    ui->label_CuoWu->setVisible(!m_error.isEmpty());
    ui->label_YuLan->setPixmap(QPixmap::fromImage(sheet));
}

QSize Designer::previewSize() const
{
    return ui->label_YuLan->pixmap().size();
}

void Designer::rebuildScene()
{
    QList<ItemRef> keep;
    for (const ItemRef& ref : std::as_const(m_selection))
        if (validItem(ref))
            keep << ref;
    const QSignalBlocker blocker(m_scene);
    m_scene->clear();
    qreal top = 0;
    for (int p = 0; p < m_tpl.pages.size(); ++p) {
        const Page& page = m_tpl.pages.at(p);
        auto* sheet = m_scene->addRect(0, top, page.size.width(), page.size.height(), QPen(Qt::gray, 0), Qt::white);
        sheet->setZValue(-2);
        const qreal width = page.size.width() - page.margins.left() - page.margins.right();
        qreal y = top + page.margins.top();
        for (int b = 0; b < page.bands.size(); ++b) {
            const Band& band = page.bands.at(b);
            auto* box = m_scene->addRect(0, 0, width, band.height, QPen(Qt::lightGray, 0, Qt::DashLine));
            box->setPos(page.margins.left(), y);
            box->setData(0, p);
            box->setData(1, b);
            box->setZValue(-1);
            auto* name = new QGraphicsSimpleTextItem(QString::fromUtf8(BandNames[band.kind])
                                                         + (band.model.isEmpty() ? QString() : QLatin1Char(' ') + band.model),
                                                     box);
            name->setFont(QFont(QFont().family(), 3));
            name->setBrush(Qt::gray);
            name->setPos(-page.margins.left() + 0.5, 0);
            name->setScale(0.7);
            for (int i = 0; i < band.items.size(); ++i) {
                const Item& item = band.items.at(i);
                const QString label = item.kind == Item::Image ? QLatin1Char('[') + item.field + QLatin1Char(']')
                                                               : itemTextSource(item.segments);
                auto* itemBox = new ItemBox(this, {p, b, i}, item.rect, label, box);
                if (keep.contains(ItemRef{p, b, i}))
                    itemBox->setSelected(true);
            }
            y += band.height;
        }
        top += page.size.height() + 10;
    }
    m_selection = keep;
    m_selected = keep.size() == 1 ? keep.first() : ItemRef();
    if (!validBand(m_band))
        m_band = BandRef();
    showProperties();
    showBand();
}

bool Designer::validItem(const ItemRef& ref) const
{
    return ref.isValid() && validBand({ref.page, ref.band})
           && ref.item < m_tpl.pages.at(ref.page).bands.at(ref.band).items.size();
}

bool Designer::validBand(const BandRef& ref) const
{
    return ref.isValid() && ref.page >= 0 && ref.page < m_tpl.pages.size()
           && ref.band < m_tpl.pages.at(ref.page).bands.size();
}

void Designer::selectionChanged()
{
    m_selection.clear();
    for (QGraphicsItem* item : m_scene->selectedItems()) {
        if (auto* box = dynamic_cast<ItemBox*>(item))
            m_selection << box->ref();
    }
    std::sort(m_selection.begin(), m_selection.end());
    m_selected = m_selection.size() == 1 ? m_selection.first() : ItemRef();
    if (!m_selection.isEmpty())
        m_band = {m_selection.first().page, m_selection.first().band};
    showProperties();
    showBand();
}

void Designer::selectItem(const ItemRef& ref)
{
    selectItems({ref});
}

void Designer::selectItems(const QList<ItemRef>& refs)
{
    const QSignalBlocker blocker(m_scene);
    for (QGraphicsItem* item : m_scene->items()) {
        if (auto* box = dynamic_cast<ItemBox*>(item))
            box->setSelected(refs.contains(box->ref()));
    }
    selectionChanged();
}

QRectF Designer::itemRect(const ItemRef& ref) const
{
    if (!validItem(ref))
        return QRectF();
    return m_tpl.pages.at(ref.page).bands.at(ref.band).items.at(ref.item).rect;
}

bool Designer::edit(const std::function<bool(Template&)>& change)
{
    if (!m_tplValid)
        return false;
    Template next = m_tpl;
    if (!change(next))
        return false;
    const QByteArray bytes = writeTemplate(next);
    QString error;
    if (!parseTemplate(bytes, nullptr, &error)) {
        QMessageBox::warning(this, tr("提示"), tr("不能这样修改: %1").arg(error));
        rebuildScene();
        return false;
    }
    m_undo->push(new TextCommand(
        [this](const QString& text) {
            ui->plainTextEdit_MuBan->setPlainText(text);
            m_timer->stop();
            refreshPreview();
        },
        ui->plainTextEdit_MuBan->toPlainText(), QString::fromUtf8(bytes), tr("修改模板")));
    return true;
}

void Designer::setItemRect(const ItemRef& ref, const QRectF& mm)
{
    setItemRects({{ref, mm}});
}

void Designer::moveItems(const QList<ItemRef>& refs, const QPointF& deltaMm)
{
    QList<QPair<ItemRef, QRectF>> rects;
    for (const ItemRef& ref : refs)
        if (validItem(ref))
            rects.append({ref, itemRect(ref).translated(deltaMm)});
    setItemRects(rects);
}

void Designer::setItemRects(const QList<QPair<ItemRef, QRectF>>& rects)
{
    edit([&](Template& t) {
        bool changed = false;
        for (const auto& [ref, mm] : rects) {
            if (!validItem(ref))
                continue;
            const Page& page = t.pages.at(ref.page);
            QRectF r = snapped(mm);
            const qreal width = page.size.width() - page.margins.left() - page.margins.right();
            r.moveLeft(qMin(r.left(), qMax<qreal>(0, width - r.width())));
            r.setWidth(qMin(r.width(), width - r.left()));
            Item& item = t.pages[ref.page].bands[ref.band].items[ref.item];
            changed = changed || item.rect != r;
            item.rect = r;
        }
        return changed;
    });
}

void Designer::selectBand(const BandRef& ref)
{
    if (validBand(ref))
        m_band = ref;
    showBand();
}

bool Designer::addBand(Band::Kind kind)
{
    if (!m_tplValid)
        return false;
    BandRef at = validBand(m_band) ? BandRef{m_band.page, m_band.band + 1}
                                   : BandRef{0, int(m_tpl.pages.first().bands.size())};
    Band band;
    band.kind = kind;
    band.height = 8;
    const Band* current = validBand(m_band) ? &m_tpl.pages.at(m_band.page).bands.at(m_band.band) : nullptr;
    if (kind == Band::DataHeader) {
        // A data header goes right before its data band.
        if (!current || current->kind != Band::Data) {
            QMessageBox::warning(this, tr("提示"), tr("先选中一个数据带,再为它添加数据表头"));
            return false;
        }
        at.band = m_band.band;
        band.model = current->model;
        band.height = 6;
    } else if (kind == Band::Data) {
        if (current && !current->model.isEmpty()) {
            band.model = current->model;
        } else {
            const QStringList models = m_data ? m_data->modelNames() : QStringList();
            for (const QString& model : models)
                if (band.model.isEmpty() || (band.model == QLatin1String("f_a") && model != band.model))
                    band.model = model;
        }
        if (band.model.isEmpty()) {
            QMessageBox::warning(this, tr("提示"), tr("没有可用的数据,不能添加数据带"));
            return false;
        }
        band.height = 6;
    }
    const bool added = edit([&](Template& t) {
        t.pages[at.page].bands.insert(at.band, band);
        return true;
    });
    if (added) {
        // The items after the new band moved down one index.
        selectItems({});
        m_band = at;
        showBand();
    }
    return added;
}

bool Designer::removeBand(const BandRef& which)
{
    const BandRef ref = which; // may be m_band, which changes below
    if (!validBand(ref))
        return false;
    const QList<ItemRef> selection = m_selection;
    const BandRef band = m_band;
    selectItems({});
    m_band = BandRef();
    const bool removed = edit([&](Template& t) {
        t.pages[ref.page].bands.removeAt(ref.band);
        return true;
    });
    if (!removed) {
        selectItems(selection);
        m_band = band;
    }
    showBand();
    return removed;
}

bool Designer::setBand(const BandRef& which, Band::Kind kind, const QString& model, qreal heightMm)
{
    const BandRef ref = which;
    if (!validBand(ref))
        return false;
    const bool needsModel = kind == Band::Data || kind == Band::DataHeader;
    return edit([&](Template& t) {
        Band& band = t.pages[ref.page].bands[ref.band];
        const Band before = band;
        band.kind = kind;
        band.model = needsModel ? model : QString();
        band.height = qMax<qreal>(0.5, qRound(heightMm * 10) / 10.0);
        return band.kind != before.kind || band.model != before.model || band.height != before.height;
    });
}

void Designer::showBand()
{
    const bool valid = validBand(m_band);
    for (QWidget* w : {static_cast<QWidget*>(ui->comboBox_DaiLeiXing), static_cast<QWidget*>(ui->comboBox_DaiShuJu),
                       static_cast<QWidget*>(ui->doubleSpinBox_DaiGaoDu), static_cast<QWidget*>(ui->pushButton_ShanChuDai)})
        w->setEnabled(valid);
    ui->toolButton_TianJiaDai->setEnabled(m_tplValid);
    if (!valid)
        return;
    const Band& band = m_tpl.pages.at(m_band.page).bands.at(m_band.band);
    m_filling = true;
    ui->comboBox_DaiLeiXing->setCurrentIndex(band.kind);
    if (ui->comboBox_DaiShuJu->findText(band.model) < 0)
        ui->comboBox_DaiShuJu->addItem(band.model);
    ui->comboBox_DaiShuJu->setCurrentIndex(ui->comboBox_DaiShuJu->findText(band.model));
    ui->comboBox_DaiShuJu->setEnabled(band.kind == Band::Data || band.kind == Band::DataHeader);
    ui->doubleSpinBox_DaiGaoDu->setValue(band.height);
    m_filling = false;
}

void Designer::bandEdited()
{
    if (m_filling || !validBand(m_band))
        return;
    const Band& band = m_tpl.pages.at(m_band.page).bands.at(m_band.band);
    const auto kind = Band::Kind(qBound(0, ui->comboBox_DaiLeiXing->currentIndex(), int(Band::Summary)));
    QString model = ui->comboBox_DaiShuJu->currentText();
    if ((kind == Band::Data || kind == Band::DataHeader) && model.isEmpty()) {
        // Turned into a data band: the first data other than the header row.
        model = band.model;
        const QStringList models = m_data ? m_data->modelNames() : QStringList();
        for (const QString& name : models)
            if (model.isEmpty() || (model == QLatin1String("f_a") && name != model))
                model = name;
    }
    if (!setBand(m_band, kind, model, ui->doubleSpinBox_DaiGaoDu->value()))
        showBand();
}

void Designer::on_pushButton_ShanChuDai_clicked()
{
    removeBand(m_band);
}

bool Designer::dropField(const QString& reference, const QPointF& sceneMm)
{
    static const QRegularExpression field(QStringLiteral("^\\[([^.\\]\\[]+)\\.([^\\]\\[|]+)\\]$"));
    const auto m = field.match(reference);
    if (!m.hasMatch())
        return false;
    for (QGraphicsItem* item : m_scene->items(sceneMm)) {
        auto* band = dynamic_cast<QGraphicsRectItem*>(item);
        if (!band || !band->data(1).isValid() || dynamic_cast<ItemBox*>(item))
            continue;
        const int p = band->data(0).toInt(), b = band->data(1).toInt();
        const QPointF at = band->mapFromScene(sceneMm);
        bool added = false;
        edit([&](Template& t) {
            const Page& page = t.pages.at(p);
            const qreal width = page.size.width() - page.margins.left() - page.margins.right();
            Item item;
            if (!page.bands.at(b).items.isEmpty())
                item = page.bands.at(b).items.first(); // the band's font and look
            item.kind = Item::Text;
            item.autoHeight = false;
            item.border = false;
            Segment s;
            s.kind = Segment::Field;
            s.model = m.captured(1);
            s.field = m.captured(2);
            item.segments = {s};
            item.rect = snapped(QRectF(at.x(), at.y(), qMin<qreal>(30, width), qMin<qreal>(6, page.bands.at(b).height)));
            item.rect.moveLeft(qMin(item.rect.left(), width - item.rect.width()));
            item.rect.moveTop(qMax<qreal>(0, qMin(item.rect.top(), page.bands.at(b).height - item.rect.height())));
            t.pages[p].bands[b].items.append(item);
            m_selected = {p, b, int(t.pages.at(p).bands.at(b).items.size()) - 1};
            m_selection = {m_selected};
            m_band = {p, b};
            added = true;
            return true;
        });
        return added;
    }
    return false;
}

void Designer::showProperties()
{
    const bool text = validItem(m_selected)
                      && m_tpl.pages.at(m_selected.page).bands.at(m_selected.band).items.at(m_selected.item).kind
                             == Item::Text;
    ui->groupBox_ShuXing->setEnabled(validItem(m_selected));
    ui->pushButton_ShanChu->setEnabled(!m_selection.isEmpty());
    if (!ui->groupBox_ShuXing->isEnabled())
        return;
    m_filling = true;
    const Item& item = m_tpl.pages.at(m_selected.page).bands.at(m_selected.band).items.at(m_selected.item);
    ui->doubleSpinBox_X->setValue(item.rect.x());
    ui->doubleSpinBox_Y->setValue(item.rect.y());
    ui->doubleSpinBox_KuanDu->setValue(item.rect.width());
    ui->doubleSpinBox_GaoDu->setValue(item.rect.height());
    ui->doubleSpinBox_ZiHao->setValue(item.fontSize);
    const Qt::Alignment h = item.align & Qt::AlignHorizontal_Mask;
    ui->comboBox_DuiQi->setCurrentIndex(h == Qt::AlignHCenter ? 1 : h == Qt::AlignRight ? 2 : 0);
    ui->checkBox_CuTi->setChecked(item.bold);
    ui->checkBox_BianKuang->setChecked(item.border);
    ui->checkBox_ZiDongGaoDu->setChecked(item.autoHeight);
    ui->lineEdit_NeiRong->setText(text ? itemTextSource(item.segments) : item.model + QLatin1Char('.') + item.field);
    for (QWidget* w : {static_cast<QWidget*>(ui->doubleSpinBox_ZiHao), static_cast<QWidget*>(ui->comboBox_DuiQi),
                       static_cast<QWidget*>(ui->checkBox_CuTi), static_cast<QWidget*>(ui->checkBox_ZiDongGaoDu),
                       static_cast<QWidget*>(ui->lineEdit_NeiRong)})
        w->setEnabled(text);
    m_filling = false;
}

void Designer::propertiesEdited()
{
    if (m_filling || !m_selected.isValid())
        return;
    const ItemRef ref = m_selected;
    QList<Segment> segments;
    QString error;
    const Item& current = m_tpl.pages.at(ref.page).bands.at(ref.band).items.at(ref.item);
    if (current.kind == Item::Text && !parseItemText(ui->lineEdit_NeiRong->text(), &segments, &error)) {
        QMessageBox::warning(this, tr("提示"), error);
        return;
    }
    edit([&](Template& t) {
        Item& item = t.pages[ref.page].bands[ref.band].items[ref.item];
        const Item before = item;
        item.rect = snapped(QRectF(ui->doubleSpinBox_X->value(), ui->doubleSpinBox_Y->value(),
                                   ui->doubleSpinBox_KuanDu->value(), ui->doubleSpinBox_GaoDu->value()));
        item.border = ui->checkBox_BianKuang->isChecked();
        if (item.kind == Item::Text) {
            item.fontSize = ui->doubleSpinBox_ZiHao->value();
            item.bold = ui->checkBox_CuTi->isChecked();
            item.autoHeight = ui->checkBox_ZiDongGaoDu->isChecked();
            if (item.autoHeight)
                item.wrap = true;
            static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
            item.align = aligns[qBound(0, ui->comboBox_DuiQi->currentIndex(), 2)] | (item.align & Qt::AlignVertical_Mask);
            item.segments = segments;
        }
        return itemTextSource(before.segments) != itemTextSource(item.segments) || before.rect != item.rect
               || before.border != item.border || before.fontSize != item.fontSize || before.bold != item.bold
               || before.autoHeight != item.autoHeight || before.align != item.align;
    });
}

void Designer::on_pushButton_ShanChu_clicked()
{
    QList<ItemRef> refs = m_selection;
    if (refs.isEmpty())
        return;
    selectItems({});
    edit([&](Template& t) {
        // From the last, so the indexes still to remove stay right.
        std::sort(refs.begin(), refs.end());
        for (auto it = refs.crbegin(); it != refs.crend(); ++it)
            if (validItem(*it))
                t.pages[it->page].bands[it->band].items.removeAt(it->item);
        return true;
    });
}

bool Designer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->graphicsView_SheJi && event->type() == QEvent::KeyPress && !m_selection.isEmpty()) {
        auto* key = static_cast<QKeyEvent*>(event);
        QPointF step;
        switch (key->key()) {
        case Qt::Key_Left:
            step = {-1, 0};
            break;
        case Qt::Key_Right:
            step = {1, 0};
            break;
        case Qt::Key_Up:
            step = {0, -1};
            break;
        case Qt::Key_Down:
            step = {0, 1};
            break;
        default:
            return QDialog::eventFilter(watched, event);
        }
        if (key->modifiers() & Qt::ShiftModifier) {
            QList<QPair<ItemRef, QRectF>> rects;
            for (const ItemRef& ref : std::as_const(m_selection)) {
                QRectF r = itemRect(ref);
                r.setSize(r.size() + QSizeF(step.x(), step.y()));
                rects.append({ref, r});
            }
            setItemRects(rects);
        } else {
            moveItems(m_selection, step);
        }
        return true;
    }
    // A click on a band makes it the one the band panel edits.
    if (watched == ui->graphicsView_SheJi->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPointF at = ui->graphicsView_SheJi->mapToScene(static_cast<QMouseEvent*>(event)->position().toPoint());
        for (QGraphicsItem* item : m_scene->items(at)) {
            if (!dynamic_cast<ItemBox*>(item) && item->data(1).isValid()) {
                m_band = {item->data(0).toInt(), item->data(1).toInt()};
                showBand();
                break;
            }
        }
    }
    if (watched == ui->graphicsView_SheJi->viewport()
        && (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop)) {
        auto* drop = static_cast<QDropEvent*>(event);
        QString reference = drop->mimeData()->text();
        const QByteArray list = drop->mimeData()->data(QStringLiteral("application/x-qabstractitemmodeldatalist"));
        QDataStream stream(list);
        while (!stream.atEnd()) {
            int row = 0, column = 0;
            QMap<int, QVariant> roles;
            stream >> row >> column >> roles;
            if (roles.contains(Qt::UserRole))
                reference = roles.value(Qt::UserRole).toString();
        }
        if (reference.isEmpty())
            return QDialog::eventFilter(watched, event);
        drop->acceptProposedAction();
        if (event->type() == QEvent::Drop)
            dropField(reference, ui->graphicsView_SheJi->mapToScene(drop->position().toPoint()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool Designer::saveToFile(const QString& fileName)
{
    QByteArray bytes;
    QString error;
    if (!encodedBytes(&bytes, &error)) {
        QMessageBox::critical(this, tr("提示"), tr("保存模板文件 %1 失败: %2").arg(fileName, error));
        return false;
    }
    // Written aside and renamed: a failed write leaves the old file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit()) {
        QMessageBox::critical(this, tr("提示"), tr("保存模板文件 %1 失败: %2").arg(fileName, file.errorString()));
        return false;
    }
    m_modified = false;
    return true;
}

void Designer::setStore(const QString& name, const TemplateStore& store)
{
    m_storeName = name;
    m_store = store;
    ui->pushButton_BaoCunMuBan->setVisible(bool(store));
    ui->label_ShuoMing->setText(store ? tr("保存 写回打印样式模板「%1」").arg(name)
                                      : tr("设计好的模板保存到文件后,在 打印样式模板管护 里导入使用。"));
}

bool Designer::saveToStore()
{
    if (!m_store)
        return false;
    m_timer->stop();
    refreshPreview();
    QByteArray bytes;
    QString error;
    // A template that does not parse would stop every print of its category.
    if (!encodedBytes(&bytes, &error) || !parseTemplate(bytes, nullptr, &error)) {
        QMessageBox::warning(this, tr("提示"), tr("模板有错误,不能保存到「%1」:\n%2").arg(m_storeName, error));
        return false;
    }
    if (!m_error.isEmpty()
        && QMessageBox::question(this, tr("提示"), tr("模板有错误:\n%1\n\n仍然保存吗?").arg(m_error))
               != QMessageBox::Yes)
        return false;
    if (!m_store(bytes, &error)) {
        QMessageBox::critical(this, tr("提示"), tr("保存打印样式模板「%1」失败: %2").arg(m_storeName, error));
        return false;
    }
    m_modified = false;
    return true;
}

void Designer::on_pushButton_BaoCunMuBan_clicked()
{
    saveToStore();
}

void Designer::on_pushButton_DaKai_clicked()
{
    const QString fileName = QFileDialog::getOpenFileName(this, tr("打开模板文件"), QString(), FileFilter);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::critical(this, tr("提示"), tr("打开模板文件 %1 失败: %2").arg(fileName, file.errorString()));
        return;
    }
    QString error;
    if (!setTemplateBytes(file.readAll(), &error)) {
        QMessageBox::warning(this, tr("提示"), tr("打开模板文件 %1 失败: %2").arg(fileName, error));
        return;
    }
    m_modified = true;
}

void Designer::on_pushButton_BaoCun_clicked()
{
    refreshPreview();
    if (!m_error.isEmpty()
        && QMessageBox::question(this, tr("提示"), tr("模板有错误:\n%1\n\n仍然保存吗?").arg(m_error))
               != QMessageBox::Yes)
        return;
    QString fileName = QFileDialog::getSaveFileName(this, tr("保存模板文件"), QString(), FileFilter);
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().toUpper() != QLatin1String("LRXML"))
        fileName += QLatin1String(".lrxml");
    saveToFile(fileName);
}

void Designer::on_pushButton_GuanBi_clicked()
{
    reject();
}

void Designer::reject()
{
    if (m_modified
        && QMessageBox::question(this, tr("提示"), tr("模板已经修改,还没有保存。确认关闭吗?"))
               != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void Designer::on_treeWidget_ZiDuan_itemDoubleClicked(QTreeWidgetItem* item, int)
{
    const QString ref = item->data(0, Qt::UserRole).toString();
    if (!ref.isEmpty())
        insert(ref);
}

void Designer::on_plainTextEdit_MuBan_textChanged()
{
    m_modified = true;
    m_timer->start();
}

void Designer::on_checkBox_XianShiZiDuanMing_toggled(bool)
{
    refreshPreview();
}

} // namespace report
