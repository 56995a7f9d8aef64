#include "ReportEngine.h"

#include "ReportDesigner.h"
#include "ReportPreview.h"
#include "ReportRenderer.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace report {

Engine::Engine(QObject* parent)
    : QObject(parent)
{
}

Engine::~Engine() = default;

bool Engine::loadFromByteArray(const QByteArray* bytes)
{
    m_error.clear();
    Template parsed;
    if (!bytes || !parseTemplate(*bytes, &parsed, &m_error)) {
        m_loaded = false;
        return false;
    }
    m_template = parsed;
    m_bytes = *bytes;
    m_loaded = true;
    return true;
}

bool Engine::laidOut(Renderer& renderer)
{
    m_error.clear();
    if (!m_loaded) {
        m_error = tr("没有装入打印样式模板");
        return false;
    }
    return renderer.layout(&m_error);
}

bool Engine::previewReport(QPrinter* printer, QWidget* parent)
{
    Renderer renderer(m_template, m_data);
    if (!laidOut(renderer))
        return false;
    // Without a printer the preview shows the default one's.
    std::unique_ptr<QPrinter> own(printer ? nullptr : new QPrinter);
    PreviewDialog dialog(renderer, printer ? printer : own.get(), m_pdfVisible, parent);
    dialog.setWindowTitle(m_title);
    const bool printed = dialog.exec() == QDialog::Accepted && dialog.lastPaintOk();
    return printed || dialog.pdfWritten();
}

bool Engine::printReport(QPrinter* printer, QWidget* parent)
{
    Renderer renderer(m_template, m_data);
    if (!laidOut(renderer))
        return false;
    std::unique_ptr<QPrinter> own;
    if (!printer) {
        own = std::make_unique<QPrinter>();
        QPrintDialog dialog(own.get(), parent);
        dialog.setWindowTitle(m_title);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        printer = own.get();
    }
    printer->setDocName(m_title);
    return renderer.print(printer, &m_error);
}

bool Engine::printToPdf(const QString& fileName)
{
    Renderer renderer(m_template, m_data);
    return laidOut(renderer) && writePdf(renderer, fileName, m_title, &m_error);
}

void Engine::setTemplateStore(const QString& name, const TemplateStore& store)
{
    m_storeName = name;
    m_store = store;
}

void Engine::designReport(QWidget* parent)
{
    Designer designer(&m_data, m_loaded ? m_bytes : QByteArray(), parent);
    if (m_store) {
        designer.setStore(m_storeName, [this](const QByteArray& bytes, QString* error) {
            if (!m_store(bytes, error))
                return false;
            loadFromByteArray(&bytes);
            return true;
        });
    }
    designer.setWindowTitle(m_title.isEmpty() ? designer.windowTitle()
                                              : m_title + QStringLiteral(" - ") + designer.windowTitle());
    designer.exec();
}

} // namespace report
