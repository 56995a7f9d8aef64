#include "TKaiYuanRuanJianBanQuan.h"
#include "ui_TKaiYuanRuanJianBanQuan.h"

#include <QMessageBox>

TKaiYuanRuanJianBanQuan::TKaiYuanRuanJianBanQuan(QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , ui(new Ui::TKaiYuanRuanJianBanQuan)
{
    ui->setupUi(this);
}

TKaiYuanRuanJianBanQuan::~TKaiYuanRuanJianBanQuan()
{
    delete ui;
}

void TKaiYuanRuanJianBanQuan::on_pushButton_TuiChu_clicked()
{
    accept();
}

void TKaiYuanRuanJianBanQuan::on_pushButton_GuanYuQt_clicked()
{
    QMessageBox::aboutQt(this);
}

void TKaiYuanRuanJianBanQuan::on_pushButton_GuanYu_Firebird_clicked()
{
    QMessageBox::about(this, QStringLiteral("About Firbird"),
                       QStringLiteral("Firebird is a relational database offering many ANSI SQL standard features. "
                                      "It runs as a server or embedded in an application, keeps a whole database "
                                      "in one file, and offers stored procedures, triggers and multi-generational "
                                      "transactions with excellent concurrency. This program keeps all the clinic's "
                                      "business data in a Firebird database."));
}

void TKaiYuanRuanJianBanQuan::on_pushButton_GuanYu_SQLite_clicked()
{
    QMessageBox::about(this, QStringLiteral("About SQLite"),
                       QStringLiteral("SQLite is a small, fast, self-contained, high-reliability, full-featured SQL "
                                      "database engine that reads and writes ordinary disk files. This program "
                                      "keeps each workstation's own settings and its editing tables in SQLite."));
}

void TKaiYuanRuanJianBanQuan::on_pushButton_GuanYu_LimeReport_clicked()
{
    QMessageBox::about(this, QStringLiteral("About LimeReport"),
                       QStringLiteral("LimeReport is a multi-platform report engine for Qt applications. It offers "
                                      "a report designer, preview and printing of reports built from data "
                                      "models, with bands, groups, scripts and barcodes."));
}

void TKaiYuanRuanJianBanQuan::on_pushButton_GuanYu_ZInt_clicked()
{
    QMessageBox::about(this, QStringLiteral("About ZInt"),
                       QStringLiteral("Zint is a barcode encoding library supporting over fifty symbologies, "
                                      "among them Code 128, EAN, QR Code, Data Matrix and PDF417, with output "
                                      "to bitmaps and vector graphics."));
}

void TKaiYuanRuanJianBanQuan::on_pushButton_GuanYu_zlib_clicked()
{
    QMessageBox::about(this, QStringLiteral("About zlib"),
                       QStringLiteral("zlib is a free, general-purpose, legally unencumbered lossless data "
                                      "compression library, portable to virtually any computer hardware and "
                                      "operating system, whose compressed format is used by PNG, ZIP and many "
                                      "other formats."));
}

void TKaiYuanRuanJianBanQuan::on_pushButton_GuanYu_zlib_2_clicked()
{
    QMessageBox::about(this, QStringLiteral("About OpenSSL"),
                       QStringLiteral("The OpenSSL project develops and maintains a robust, commercial-grade, "
                                      "full-featured open-source toolkit for the TLS protocol and general-purpose "
                                      "cryptography."));
}
