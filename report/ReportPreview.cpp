#include "ReportPreview.h"

#include "ReportRenderer.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPrinter>
#include <QToolBar>

namespace report {

bool writePdf(const Renderer& renderer, const QString& fileName, const QString& title, QString* error)
{
    QPdfWriter writer(fileName);
    writer.setTitle(title);
    writer.setCreator(QCoreApplication::applicationName());
    return renderer.print(&writer, error);
}

PreviewDialog::PreviewDialog(const Renderer& renderer, QPrinter* printer, bool pdfAction, QWidget* parent)
    : QPrintPreviewDialog(printer, parent)
    , m_renderer(renderer)
{
    connect(this, &QPrintPreviewDialog::paintRequested, this, &PreviewDialog::paintPages);
    if (pdfAction) {
        if (QToolBar* bar = findChild<QToolBar*>()) {
            bar->addSeparator();
            QAction* pdf = bar->addAction(tr("输出PDF文件"));
            pdf->setObjectName(QStringLiteral("action_ShuChuPDF"));
            pdf->setToolTip(tr("把报表输出为PDF文件"));
            connect(pdf, &QAction::triggered, this, &PreviewDialog::askAndExportPdf);
        }
    }
}

void PreviewDialog::paintPages(QPrinter* printer)
{
    QString error;
    m_lastPaintOk = m_renderer.print(printer, &error);
    if (!m_lastPaintOk)
        QMessageBox::critical(this, tr("提示"), error);
}

bool PreviewDialog::exportPdf(const QString& fileName)
{
    QString error;
    if (!writePdf(m_renderer, fileName, windowTitle(), &error)) {
        QMessageBox::critical(this, tr("提示"), tr("输出PDF文件 %1 失败: %2").arg(fileName, error));
        return false;
    }
    m_pdfWritten = true;
    return true;
}

void PreviewDialog::askAndExportPdf()
{
    QString fileName = QFileDialog::getSaveFileName(this, tr("输出PDF文件"), QString(), QStringLiteral("PDF (*.pdf)"));
    if (fileName.isEmpty())
        return;
    if (QFileInfo(fileName).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0)
        fileName += QLatin1String(".pdf");
    exportPdf(fileName);
}

} // namespace report
