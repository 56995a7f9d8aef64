#include "TXiuGaiWoDeMiMa.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "RivaZedIre.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TXiuGaiWoDeMiMa::TXiuGaiWoDeMiMa(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_DuiHuaKuang(parent)
    , m_DengLuHuiHua(dengLuHuiHua)
{
    setObjectName(QStringLiteral("TXiuGaiWoDeMiMa"));
    setWindowTitle(tr("修改我的登录密码"));
    const QString name = m_DengLuHuiHua ? m_DengLuHuiHua->USERNAME : QString();
    auto* layout = new QVBoxLayout(this);
    // Only the hash is stored, so every field starts empty.
    auto field = [this, layout](const QString& label, const char* objectName, int maxLength) {
        layout->addWidget(new QLabel(label, this));
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(objectName));
        edit->setEchoMode(QLineEdit::Password);
        if (maxLength > 0)
            edit->setMaxLength(maxLength);
        layout->addWidget(edit);
        return edit;
    };
    m_DangQian = field(tr("请输入< %1 >当前的登录密码").arg(name), "lineEdit_DangQianMiMa", 0);
    m_XinMiMa = field(RivaZedIre::T342_ZhongZhiDeMiMaWei.arg(name), "lineEdit_XinMiMa", ZuiDaChangDu);
    m_ZaiCi = field(tr("请再次输入新密码"), "lineEdit_ZaiCiShuRu", ZuiDaChangDu);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TXiuGaiWoDeMiMa::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TXiuGaiWoDeMiMa::reject);
    layout->addWidget(buttons);
}

void TXiuGaiWoDeMiMa::juJue(const QString& message, QLineEdit* field)
{
    Glo_TiShi_CuoWu(message, this);
    field->setFocus();
    field->selectAll();
}

bool TXiuGaiWoDeMiMa::duQuMiMa(QString* stored, QVariant* stamp) const
{
    TDuQu q(QStringLiteral("SELECT USERPASSWORD, R_LASTMODIFYTIME FROM G_AE01_A1 WHERE USERSN = :USERSN"));
    if (!q.YunXing({{QStringLiteral(":USERSN"), m_DengLuHuiHua->USERSN}}) || !q.next())
        return false;
    *stored = q.value(0).toString().trimmed();
    if (stamp)
        *stamp = q.value(1);
    return true;
}

void TXiuGaiWoDeMiMa::accept()
{
    if (!m_DengLuHuiHua || !dm()->ShiFouYiLianJie())
        return;
    // The current password first: only its owner changes it.
    // The password is written only while the row is as checked here: one
    // changed at another desk meanwhile is not overwritten unchecked.
    QString stored;
    QVariant stamp;
    if (!duQuMiMa(&stored, &stamp)) {
        juJue(RivaZedIre::T047_CaoZuoShiBai, m_DangQian);
        return;
    }
    if (!Glo_HunXiaoYanZheng(m_DangQian->text().trimmed(), stored)) {
        juJue(tr("当前登录密码不正确,密码没有修改"), m_DangQian);
        return;
    }
    const QString password = m_XinMiMa->text().trimmed();
    if (password.size() > ZuiDaChangDu) {
        juJue(RivaZedIre::T343_MiMaBuNengChaoGuo, m_XinMiMa);
        return;
    }
    if (m_ZaiCi->text().trimmed() != password) {
        juJue(tr("两次输入的新密码不一致,密码没有修改"), m_ZaiCi);
        return;
    }
    if (password.isEmpty() && !Glo_TiShi_XunWen(tr("没有输入新密码,确认取消你的登录密码吗?"), this))
        return;

    const QVariant none;
    if (!dm()->XiuGaiCaoZuoYuan(m_DengLuHuiHua->USERSN, none, none, password.isEmpty() ? none : QVariant(password),
                                none, none, none, none, none, none, none, none, none, none, none, none, none, none,
                                none, none, none, none, none, password.isEmpty(), stamp)) {
        const QString reason = TFireBirdDataModule::CaoZuoYuanYuanYin();
        juJue(reason.isEmpty() ? RivaZedIre::T047_CaoZuoShiBai
                               : RivaZedIre::T047_CaoZuoShiBai + QLatin1Char('\n') + reason,
              m_XinMiMa);
        return;
    }
    // The record keeps the stored text, as the login loaded it.
    if (duQuMiMa(&stored))
        m_DengLuHuiHua->USERPASSWORD = stored;
    Glo_TiShi_XinXi(RivaZedIre::T344_MiMaXiuGaiChengGong, this);
    GLO_ChuangKou_DuiHuaKuang::accept();
}
