#include "ReportDesigner.h"
#include "ui_ReportDesigner.h"

#include "ReportData.h"
#include "ReportRenderer.h"
#include "ReportTemplate.h"

#include <QFile>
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

QString xmlText(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

Designer::Designer(const DataManager* data, const QByteArray& bytes, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Designer)
    , m_data(data)
    , m_timer(new QTimer(this))
{
    ui->setupUi(this);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    ui->plainTextEdit_MuBan->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ui->splitter->setSizes({220, 560, 500});
    m_timer->setSingleShot(true);
    m_timer->setInterval(400);
    connect(m_timer, &QTimer::timeout, this, &Designer::refreshPreview);
    fillFields();
    buildInsertMenu();
    setTemplateBytes(bytes.isEmpty() ? newTemplate(data) : bytes);
    // A new template starts unsaved; a loaded one starts as it is stored.
    m_modified = bytes.isEmpty();
}

Designer::~Designer()
{
    delete ui;
}

QByteArray Designer::templateBytes() const
{
    return ui->plainTextEdit_MuBan->toPlainText().toUtf8();
}

void Designer::setTemplateBytes(const QByteArray& bytes)
{
    ui->plainTextEdit_MuBan->setPlainText(QString::fromUtf8(bytes));
    m_timer->stop();
    refreshPreview();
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
    if (parseTemplate(templateBytes(), &tpl, &m_error) && m_data) {
        Renderer renderer(tpl, *m_data, ui->checkBox_XianShiZiDuanMing->isChecked());
        if (renderer.layout(&m_error)) {
            m_pages = renderer.pageCount();
            QList<QImage> images;
            int width = 0, height = 0;
            for (int i = 0; i < qMin(m_pages, PreviewPages); ++i) {
                images << renderer.pageImage(i, PreviewDpi);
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

bool Designer::saveToFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(templateBytes()) < 0 || !file.flush()) {
        QMessageBox::critical(this, tr("提示"), tr("保存模板文件 %1 失败: %2").arg(fileName, file.errorString()));
        return false;
    }
    file.close();
    m_modified = false;
    return true;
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
    setTemplateBytes(file.readAll());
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
        && QMessageBox::question(this, tr("提示"), tr("模板已经修改,还没有保存到文件。确认关闭吗?"))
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
