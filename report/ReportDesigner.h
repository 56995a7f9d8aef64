#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class QTimer;
class QTreeWidgetItem;

namespace report {

class DataManager;

namespace Ui {
class Designer;
}

// The modal template designer: the template's text beside the fields of the
// registered models and a live preview. It saves to a file; templates reach
// the database by importing that file.
class Designer : public QDialog
{
    Q_OBJECT

public:
    // Empty bytes start a new template laid out for the registered models.
    Designer(const DataManager* data, const QByteArray& bytes, QWidget* parent = nullptr);
    ~Designer() override;

    QByteArray templateBytes() const;
    void setTemplateBytes(const QByteArray& bytes);
    bool isModified() const { return m_modified; }
    // Writes the template to the file; false with a message box when not.
    bool saveToFile(const QString& fileName);
    // Why the preview could not be made; empty when it was.
    QString previewError() const { return m_error; }
    int previewPages() const { return m_pages; }

    // A template with a title, one band per further model and page numbers.
    static QByteArray newTemplate(const DataManager* data);

public slots:
    void reject() override;
    void refreshPreview();

private slots:
    void on_pushButton_DaKai_clicked();
    void on_pushButton_BaoCun_clicked();
    void on_pushButton_GuanBi_clicked();
    void on_treeWidget_ZiDuan_itemDoubleClicked(QTreeWidgetItem* item, int column);
    void on_plainTextEdit_MuBan_textChanged();
    void on_checkBox_XianShiZiDuanMing_toggled(bool checked);

private:
    void fillFields();
    void buildInsertMenu();
    void insert(const QString& text);

    Ui::Designer* ui;
    const DataManager* m_data;
    QTimer* m_timer;
    bool m_modified = false;
    QString m_error;
    int m_pages = 0;
};

} // namespace report
