#pragma once

// Helpers of the visit panels' tests: the login record with a chosen set of
// rights, a plain window hosting one panel, the rows a list shows, the
// prompts answered.

#include "print/PrintTest.h"

#include "Glo_QuanXian.h"
#include "MiYaoCunChu.h"
#include "TBiaoGeLie.h"
#include "TBingRenDangAn.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "TIniCfgDataModule.h"
#include "TRenGongZhiNengHuiHuaFrm.h"
#include "TRenGongZhiNeng_FuZhuQi.h"

#include <QInputDialog>
#include <QMutexLocker>
#include <QThreadPool>
#include <QSqlQueryModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace binglitest {

// Permission control on; exactly the listed codes granted (every code of
// the catalogue is in the map, with its name, so a refusal names the right).
inline void grant(TDengLuHuiHua& login, const QList<int>& granted)
{
    login.XiTongCanShu.QIYONGQUANXIANKONGZHI = true;
    login.QingKongQuanXian();
    for (const auto& [code, name] : TFireBirdDataModule::QuanXianMuLu()) {
        TQuanXianXiang item;
        item.QUANXIANSN = code;
        item.QUANXIANMINGCHENG = name;
        item.SHIFOUSHOUQUAN = granted.contains(code);
        login.TianJiaQuanXian(item);
    }
}

// A plain window holding one panel, as the visit window's tab holds it.
inline QWidget* host(QWidget* panel, const QSize& size = QSize(900, 520))
{
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    window->resize(size);
    return window;
}

// The named column of every row a view shows, in list order.
inline QStringList column(QTableView* view, const QString& field)
{
    QStringList values;
    auto* model = qobject_cast<QSqlQueryModel*>(view->model());
    if (!model)
        return values;
    while (model->canFetchMore())
        model->fetchMore();
    for (int row = 0; row < model->rowCount(); ++row)
        values << model->record(row).value(field).toString();
    return values;
}

// Answers text, number and list prompts in turn with the values given (a
// null value, or none left, cancels) and keeps their labels.
class Prompts : public shelltest::JianShi<QInputDialog>
{
public:
    explicit Prompts(const QVariantList& answers = {})
        : shelltest::JianShi<QInputDialog>([this](QInputDialog* d) {
            labels << d->labelText();
            const QVariant answer = m_answers.value(labels.size() - 1);
            if (answer.isNull()) {
                d->reject();
                return;
            }
            if (d->inputMode() == QInputDialog::DoubleInput)
                d->setDoubleValue(answer.toDouble());
            else
                d->setTextValue(answer.toString());
            d->accept();
        })
        , m_answers(answers)
    {
    }
    QStringList labels;

private:
    QVariantList m_answers;
};

inline TBingRenDangAn patient(int number)
{
    return dm()->DuQuBingRenDangAn(number);
}

// The assistant's provider set to a closed port of this machine: a question
// is queued (and answered with the refusal) without leaving the machine.
inline void aiFuWuShang()
{
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // Its key, in a key file of the test's own (no keyring runs here).
    static QTemporaryDir keys;
    miyao::SheZhiHouBeiWenJian(keys.filePath(QStringLiteral("ai-miyao.json")));
    miyao::XieRu(QStringLiteral("setting-611"), QStringLiteral("sk-test"));
    TIniCfgDataModule::ShiLi()->XieWenBen(600, QStringLiteral("DeepSeek"));
    TIniCfgDataModule::ShiLi()->XieWenBen(610, QStringLiteral("http://127.0.0.1:9/chat"));
}

// The questions in the chat queue; waits for their workers, then empties the
// queue and closes the chat window.
inline QStringList aiWenTiQingKong()
{
    QStringList asked;
    {
        QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
        for (const TRenGongZhiNengHuiHuaJiLu& r : std::as_const(Glo_RenGongZhiNengHuiHuaDuiLie))
            asked << r.WenTi;
    }
    QThreadPool::globalInstance()->waitForDone(30000);
    {
        QMutexLocker lock(&Glo_RenGongZhiNengHuiHuaSuo);
        Glo_RenGongZhiNengHuiHuaDuiLie.clear();
    }
    delete Glo_RenGongZhiNengHuiHuaFrm_ShiLi;
    return asked;
}

} // namespace binglitest
