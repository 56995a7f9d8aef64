#pragma once

#include "GLO_ChuangKou.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

class QSqlDatabase;

namespace Ui {
class TYongHuDengLu;
}

// One operator of the login list. The stored password is not part of it: it
// is read for the chosen operator only, when the login is confirmed.
struct _TDengLuShuJu
{
    QString USERNAME;
    int USERSN = 0;
    int DEPTSN = 0;
    QString DEPTNAME;
    QString TELNO;
    QString IDNO;
    QString USERSEX;
    QByteArray USERPICTURE;
    QString ZHIWU;
    QString ZHICHENG;
    QString ZHENDUANSHI;
};
Q_DECLARE_METATYPE(_TDengLuShuJu)


// The modal login: checks the database version and the operator's password,
// then fills the process-wide login record (operator, rights, system rules).
class TYongHuDengLu : public GLO_ChuangKou_DuiHuaKuang
{
    Q_OBJECT

public:
    explicit TYongHuDengLu(QWidget* parent = nullptr);
    ~TYongHuDengLu() override;

    // Runs the dialog's reads once on db, so that its first opening finds
    // the engine's caches warm (start-up calls it while the main window is shown).
    static void YuRe(const QSqlDatabase& db);

public slots:
    void accept() override;
    // Esc, the title bar's close button and "退出" alike: asks first, then
    // ends the program.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void on_comboBox_YongHuLieBiao_currentIndexChanged(int index);
    void on_lineEdit_MiMa_returnPressed();
    void on_pushButton_DengLu_clicked();
    void on_pushButton_QuXiao_clicked();

private:
    // Reads the operators and the system's settings; one that could not be
    // read says so in place of the rights line, and is read again once the
    // program is connected (TFireBirdDataModule::YiLianJie).
    void ChuShiHua();
    // A refusal shown beside the dialog, where it covers none of its fields.
    void CuoWuTiShi(const QString& text);
    // The typed password matches the stored one of an operator who may still
    // log in; *duQuShiBai when the stored one could not be read.
    static bool MiMaZhengQue(const int& userSN, const QString& password, bool* duQuShiBai);

    Ui::TYongHuDengLu* ui;
    // The operators or the settings could not be read: no login from them.
    bool m_WeiDuQu = false;
    // The rights line's own words (permission control off).
    QString m_GuanBiWenBen;
};
