#pragma once

#include <QPrintPreviewDialog>

namespace report {

class Renderer;

// Qt's print preview with an added "write PDF" button; prints on its printer
// through the print dialog. Nothing in it edits the document.
class PreviewDialog : public QPrintPreviewDialog
{
    Q_OBJECT

public:
    PreviewDialog(const Renderer& renderer, QPrinter* printer, bool pdfAction, QWidget* parent = nullptr);

    // Writes the whole document as a PDF; false with a message box when not.
    bool exportPdf(const QString& fileName);
    bool pdfWritten() const { return m_pdfWritten; }
    // Whether the last painting (after printing: the printed copy) succeeded.
    bool lastPaintOk() const { return m_lastPaintOk; }

private slots:
    void paintPages(QPrinter* printer);
    void askAndExportPdf();

private:
    const Renderer& m_renderer;
    bool m_pdfWritten = false;
    bool m_lastPaintOk = false;
};

// Writes the laid-out document as a PDF file.
bool writePdf(const Renderer& renderer, const QString& fileName, const QString& title, QString* error);

} // namespace report
