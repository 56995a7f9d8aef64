#pragma once

#include "GLO_ChuangKou.h"
#include "TGongHuoShang.h"

#include <QStringList>

class QLineEdit;

namespace Ui {
class TGongHuoShang_BianJi;
}

// The supplier record as the supplier windows pass it around.
using TGongHuoShangXinXi = TGongHuoShang;

// Edits one supplier for the management window; writes into the record only
// when the operator confirms. The name is editable for a new supplier only.
class TGongHuoShang_BianJi : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    TGongHuoShang_BianJi(TGongHuoShangXinXi* jiLu, const bool& mingChengKeBian, QWidget* parent = nullptr);
    ~TGongHuoShang_BianJi() override;

public slots:
    void accept() override;

private slots:
    void on_lineEdit_MingCheng_textEdited(const QString& text);
    void on_pushButton_QueDing_clicked();
    void on_pushButton_QuXiao_clicked();

protected:
    // A field or the lock box changed: Esc, the title bar and "取消" ask first.
    bool YouWeiBaoCunXiuGai() const override;

private:
    // The twelve text fields, in the order of the record's texts.
    QList<QLineEdit*> wenBenKuang() const;
    // What the fields and the lock box show, in that order.
    QStringList xianShiZhi() const;

    Ui::TGongHuoShang_BianJi* ui;
    TGongHuoShangXinXi* m_JiLu;
    bool m_MingChengKeBian;
    QStringList m_KaiShiZhi; // as shown when the dialog opened
};
