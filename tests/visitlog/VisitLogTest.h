#pragma once

// Helpers of the visit-log window tests: a fresh database with one patient
// and two doctors, message boxes answered and recorded, and pop-up menus
// driven while they run modally.

#include "shell/ShellTest.h"
#include "support/Fixtures.h"

#include "TBingRenDangAn.h"
#include "TFireBirdDataModule.h"

#include <QAction>
#include <QMenu>
#include <QTest>

namespace visitlogtest {

// One case's world: the database copy the data module is connected to, a
// settings file, and doctor 1 (管理员, department 1) logged in.
class RiZhiHuanJing
{
public:
    RiZhiHuanJing()
    {
        TIniCfgDataModule::ShiLi()->DaKai(m_dir.filePath(QStringLiteral("zel_dovrak.db3")));
        Glo_DangQianHuiHua = new TDengLuHuiHua;
        Glo_DangQianHuiHua->USERSN = 1;
        Glo_DangQianHuiHua->DEPTSN = 1;
        Glo_DangQianHuiHua->USERNAME = QStringLiteral("管理员");
    }
    ~RiZhiHuanJing()
    {
        // Pop-ups and windows a case left open go before the database does.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible())
                w->close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete Glo_DangQianHuiHua;
        Glo_DangQianHuiHua = nullptr;
        TIniCfgDataModule::ShiLi()->GuanBi();
    }

    bool ok() const { return m_db.isConnected() && m_dir.isValid(); }
    QString databasePath() const { return m_db.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir{clinictest::TestDatabase::scratchDir() + QStringLiteral("/visitlog-XXXXXX")};
    clinictest::ModuleDatabase m_db;
};

// Patient 1001 张三 and a second doctor, 2 赵医生.
inline bool riZhiJiChuShuJu()
{
    return clinictest::exec(QStringLiteral(
               "INSERT INTO G_JCXXB (AAC001, AAC003, XB, CSRQ, LXDZ_TXDZ, AllergyDrug, PastIllness, ISLOCKED)"
               " VALUES (1001, '张三', '男', '1980-05-01', '和平路1号', '青霉素', '高血压', FALSE)"))
           && clinictest::exec(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED,"
                                              " ISDOCTORROLE) VALUES (2, '赵医生', 1, FALSE, TRUE)"));
}

inline TBingRenDangAn riZhiBingRen()
{
    TBingRenDangAn p;
    p.AAC001 = 1001;
    p.AAC003 = QStringLiteral("张三");
    p.XB = QStringLiteral("男");
    p.CSRQ = QDateTime(QDate(1980, 5, 1), QTime(0, 0));
    p.LXDZ_TXDZ = QStringLiteral("和平路1号");
    p.AllergyDrug = QStringLiteral("青霉素");
    p.PastIllness = QStringLiteral("高血压");
    return p;
}

// The entries of a menu and its sub-menus as "level1/level2/text" paths, in
// menu order; separators as "-".
inline QStringList caiDanXiang(QMenu* menu, const QString& prefix = QString())
{
    QStringList out;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            out << prefix + QStringLiteral("-");
        else if (a->menu())
            out << caiDanXiang(a->menu(), prefix + a->text() + QLatin1Char('/'));
        else
            out << prefix + a->text();
    }
    return out;
}

inline QAction* zhaoXiang(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* found = zhaoXiang(a->menu(), text))
                return found;
        } else if (!a->isSeparator() && a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// While it lives: records the entries of every pop-up menu that shows and
// triggers the entry of the given text (none: only closes the menu).
class CaiDanXuanZe : public shelltest::JianShi<QMenu>
{
public:
    explicit CaiDanXuanZe(const QString& pick = QString())
        : shelltest::JianShi<QMenu>([this, pick](QMenu* menu) {
            if (menu->parentWidget() && qobject_cast<QMenu*>(menu->parentWidget()))
                return; // a sub-menu shown by hand
            entries = caiDanXiang(menu);
            if (QAction* a = pick.isEmpty() ? nullptr : zhaoXiang(menu, pick))
                a->trigger();
            menu->close();
        })
    {
    }
    QStringList entries;
};

// Records the text of every hint bubble as it shows (a message box that
// follows may close it before a poll would see it).
class QiPaoJiLu : public QObject
{
public:
    QiPaoJiLu() { qApp->installEventFilter(this); }
    ~QiPaoJiLu() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("GLO_ChuangKou_TanChuang")
            && !watched->inherits("TLiuLanJiWangJiuZhen")) {
            if (auto* label = watched->findChild<QLabel*>())
                texts << label->text();
        }
        return false;
    }
};

} // namespace visitlogtest
