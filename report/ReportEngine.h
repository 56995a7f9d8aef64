#pragma once

#include "ReportData.h"
#include "ReportTemplate.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QPrinter;
class QWidget;

namespace report {

class Renderer;

// The report layer's one entry point: load a template, register the data
// models it reads, then preview, print, write a PDF or open the designer.
class Engine : public QObject
{
    Q_OBJECT

public:
    explicit Engine(QObject* parent = nullptr);
    ~Engine() override;

    DataManager* dataManager() { return &m_data; }

    // False (and nothing loaded) when the bytes are not a template.
    bool loadFromByteArray(const QByteArray* bytes);
    bool isLoaded() const { return m_loaded; }
    QByteArray templateBytes() const { return m_bytes; }

    // Title of the preview and designer windows.
    void setPreviewWindowTitle(const QString& title) { m_title = title; }
    QString previewWindowTitle() const { return m_title; }
    // Whether the preview offers writing a PDF file.
    void setPrintToPdfVisible(bool visible) { m_pdfVisible = visible; }
    bool printToPdfVisible() const { return m_pdfVisible; }

    // Modal preview on the printer given (or the default one); the operator
    // prints from it or writes a PDF. True only when a page was printed or
    // written; false when the preview was closed without, or could not be
    // made (lastError() says why).
    bool previewReport(QPrinter* printer = nullptr, QWidget* parent = nullptr);
    // Prints on the printer; with none the operator picks one in the print
    // dialog. False when cancelled or failed (lastError() is then set).
    bool printReport(QPrinter* printer = nullptr, QWidget* parent = nullptr);
    bool printToPdf(const QString& fileName);
    // Where the designer saves the template back besides files (the stored
    // template it was loaded from, shown by its name); none: files only.
    void setTemplateStore(const QString& name, const TemplateStore& store);
    // The modal template designer on the loaded template (or a new one). A
    // template saved to the store becomes the loaded one.
    void designReport(QWidget* parent = nullptr);

    QString lastError() const { return m_error; }

private:
    // Checks that a template is loaded and lays it out over the data.
    bool laidOut(Renderer& renderer);

    DataManager m_data;
    Template m_template;
    QByteArray m_bytes;
    bool m_loaded = false;
    QString m_title;
    bool m_pdfVisible = true;
    QString m_error;
    QString m_storeName;
    TemplateStore m_store;
};

} // namespace report
