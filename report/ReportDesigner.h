#pragma once

#include <QByteArray>
#include <QDialog>
#include <QRectF>
#include <QString>

#include "ReportTemplate.h"

#include <functional>

class QGraphicsScene;
class QTimer;
class QTreeWidgetItem;
class QUndoStack;

namespace report {

class DataManager;

namespace Ui {
class Designer;
}

// The modal template designer: the page with its bands and items, placed
// with the mouse and the arrow keys on a millimetre grid, fields dragged from
// the registered models onto bands, a property panel, undo and redo, the XML
// as an advanced view, and a live preview. It saves back to the stored
// template it was opened on (when it has a store) and to files.
class Designer : public QDialog
{
    Q_OBJECT

public:
    // Empty bytes start a new template laid out for the registered models.
    Designer(const DataManager* data, const QByteArray& bytes, QWidget* parent = nullptr);
    ~Designer() override;

    // The XML text in the encoding its declaration names; empty when a
    // character has no code there (previewError() then says which).
    QByteArray templateBytes() const;
    // Shows template bytes of any encoding their XML declaration names; false
    // (and nothing changed) when they cannot be decoded.
    bool setTemplateBytes(const QByteArray& bytes, QString* error = nullptr);
    bool isModified() const { return m_modified; }
    // Writes the template to the file; false with a message box when not.
    bool saveToFile(const QString& fileName);
    // "保存" writes to the store, shown by the template's name.
    void setStore(const QString& name, const TemplateStore& store);
    bool hasStore() const { return bool(m_store); }
    // Writes the template to the store: refused, with a message box that says
    // why, when it does not parse or the store fails; the store then keeps
    // what it had.
    bool saveToStore();
    // Why the preview could not be made; empty when it was.
    QString previewError() const { return m_error; }
    int previewPages() const { return m_pages; }
    QSize previewSize() const;

    // A template with a title, one band per further model and page numbers.
    static QByteArray newTemplate(const DataManager* data);

    // An item of the template: page section, band and item index.
    struct ItemRef
    {
        int page = -1, band = -1, item = -1;
        bool isValid() const { return item >= 0; }
        bool operator==(const ItemRef& o) const { return page == o.page && band == o.band && item == o.item; }
        bool operator<(const ItemRef& o) const
        {
            return page != o.page ? page < o.page : band != o.band ? band < o.band : item < o.item;
        }
    };
    // The one selected item; invalid when none or several are selected.
    ItemRef selectedItem() const { return m_selected; }
    void selectItem(const ItemRef& ref);
    // Every selected item (rubber band, Ctrl+click), in template order.
    QList<ItemRef> selectedItems() const { return m_selection; }
    void selectItems(const QList<ItemRef>& refs);
    // Where an item is, in millimetres from its band's top-left corner.
    QRectF itemRect(const ItemRef& ref) const;
    // Moves or resizes an item, snapped to the millimetre grid (undoable).
    void setItemRect(const ItemRef& ref, const QRectF& mm);
    // Moves items together by a distance, as one undoable step.
    void moveItems(const QList<ItemRef>& refs, const QPointF& deltaMm);

    // A band of the template: page section and band index.
    struct BandRef
    {
        int page = -1, band = -1;
        bool isValid() const { return band >= 0; }
    };
    // The band the band panel edits: the selected items' or the last clicked.
    BandRef currentBand() const { return m_band; }
    void selectBand(const BandRef& ref);
    // Adds a band of the kind after the current one (a data header before
    // its data band); it becomes current. False with a message when not.
    bool addBand(Band::Kind kind);
    bool removeBand(const BandRef& ref);
    // Sets a band's kind, data model and height (undoable); false with a
    // message when the template would not be valid so.
    bool setBand(const BandRef& ref, Band::Kind kind, const QString& model, qreal heightMm);
    // Adds a field ("[model.field]") to the band under a point of the design
    // view (scene millimetres); false when no band is there.
    bool dropField(const QString& reference, const QPointF& sceneMm);
    QUndoStack* undoStack() const { return m_undo; }
    QGraphicsScene* scene() const { return m_scene; }

public slots:
    void reject() override;
    void refreshPreview();

private slots:
    void on_pushButton_DaKai_clicked();
    void on_pushButton_BaoCun_clicked();
    void on_pushButton_BaoCunMuBan_clicked();
    void on_pushButton_GuanBi_clicked();
    void on_treeWidget_ZiDuan_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_plainTextEdit_MuBan_textChanged();
    void on_checkBox_XianShiZiDuanMing_toggled(bool checked);
    void on_pushButton_ShanChu_clicked();
    void on_pushButton_ShanChuDai_clicked();
    void propertiesEdited();
    void bandEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Applies a change as one undoable step; false when nothing changed or
    // the change was refused (with a message).
    bool edit(const std::function<bool(Template&)>& change);
    bool encodedBytes(QByteArray* bytes, QString* error) const;
    void setItemRects(const QList<QPair<ItemRef, QRectF>>& rects);
    bool validItem(const ItemRef& ref) const;
    bool validBand(const BandRef& ref) const;
    void selectionChanged();
    void rebuildScene();
    void showProperties();
    void showBand();
    void fillFields();
    void buildInsertMenu();
    void insert(const QString& text);

    Ui::Designer* ui;
    const DataManager* m_data;
    QTimer* m_timer;
    bool m_modified = false;
    QString m_error;
    int m_pages = 0;
    QGraphicsScene* m_scene;
    QUndoStack* m_undo;
    Template m_tpl;         // the last template the text parsed to
    bool m_tplValid = false;
    ItemRef m_selected;
    QList<ItemRef> m_selection;
    BandRef m_band;
    bool m_filling = false; // the property panel is being filled
    QString m_storeName;
    TemplateStore m_store;
};

} // namespace report
