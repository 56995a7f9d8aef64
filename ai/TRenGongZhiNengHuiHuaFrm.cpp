#include "TRenGongZhiNengHuiHuaFrm.h"
#include "ui_TRenGongZhiNengHuiHuaFrm.h"

#include "Glo_QuanXian.h"
#include "Glo_XiaoXi.h"
#include "Glo_ZhuChuangKou.h"
#include "TIniCfgDataModule.h"
#include "TRenGongZhiNeng_FuZhuQi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QMainWindow>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <memory>

TRenGongZhiNengHuiHuaFrm* Glo_RenGongZhiNengHuiHuaFrm_ShiLi = nullptr;

namespace {

constexpr int QuanXian_DiaoYong = 13020;

QString tiaoMu(const TRenGongZhiNengHuiHuaJiLu& r)
{
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    // One pass: a "%1" inside a question or an answer stays as it came.
    return TRenGongZhiNengHuiHuaFrm::tr("^^^^[用户]^^^^\n发送:%1\n%2\n\n====[%3]====\n接收:%4\n%5")
        .arg(r.FaSongShiJian.toString(format), r.WenTi, r.FuWuShangXianShiMing, r.HuiDaShiJian.toString(format),
             r.HuiDa);
}

} // namespace

void Glo_TianChongFuWuShangXiaLa(QComboBox* box, const QString& storedKey, const ushort& percent)
{
    QHash<QString, QString> names;
    TRenGongZhiNeng_FuZhuQi::FuWuShangMingCheng(names);
    box->setUpdatesEnabled(false);
    box->blockSignals(true);
    box->clear();
    int current = -1;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        box->addItem(it.value(), it.key());
        if (it.key() == storedKey)
            current = box->count() - 1;
    }
    box->setCurrentIndex(current);
    Glo_KuoKuanXiaLaLieBiao(box, percent);
    box->blockSignals(false);
    box->setUpdatesEnabled(true);
}

TRenGongZhiNengHuiHuaFrm::TRenGongZhiNengHuiHuaFrm(TDengLuHuiHua* login, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TRenGongZhiNengHuiHuaFrm)
    , m_DengLuHuiHua(login)
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_DeleteOnClose);
    move(20, 80);

    Glo_TianChongFuWuShangXiaLa(ui->comboBox_MoRenFuWuShang,
                                TIniCfgDataModule::ShiLi()->DuWenBen(rengongzhineng::Jian_MoRenFuWuShang).toString(), 100);

    connect(&m_DingShiQi, &QTimer::timeout, this, &TRenGongZhiNengHuiHuaFrm::XianShiXinHuiDa);
    m_DingShiQi.start(2000);
    jianChaFuWu();
    connect(ui->comboBox_MoRenFuWuShang, qOverload<int>(&QComboBox::activated), this,
            &TRenGongZhiNengHuiHuaFrm::jianChaFuWu);
}

void TRenGongZhiNengHuiHuaFrm::jianChaFuWu()
{
    QString key = DangQianFuWuShang();
    if (key.isEmpty())
        key = TIniCfgDataModule::ShiLi()->DuWenBen(rengongzhineng::Jian_MoRenFuWuShang).toString().trimmed();
    std::unique_ptr<TRenGongZhiNeng_FuZhuQi> adapter(TRenGongZhiNeng_FuZhuQi::ChuangJian(key));
    if (!adapter) {
        SheZhiZhuangTai(tr("还没有设置AI服务,请在“人工智能服务接口设置”里设置"));
        return;
    }
    adapter->DuQuSheZhi();
    // Why it cannot ask, else a secret the settings file still holds in the clear.
    QString why = adapter->MiYaoQueShi();
    if (why.isEmpty())
        why = adapter->MingWenCuoWu;
    SheZhiZhuangTai(why.isEmpty() ? QStringLiteral("...") : why);
}

void TRenGongZhiNengHuiHuaFrm::SheZhiZhuangTai(const QString& text)
{
    ui->label_ZhuangTai->setText(text);
}

TRenGongZhiNengHuiHuaFrm::~TRenGongZhiNengHuiHuaFrm()
{
    if (Glo_RenGongZhiNengHuiHuaFrm_ShiLi == this)
        Glo_RenGongZhiNengHuiHuaFrm_ShiLi = nullptr;
    m_DingShiQi.stop();
    delete ui;
}

QString TRenGongZhiNengHuiHuaFrm::DangQianFuWuShang() const
{
    return ui->comboBox_MoRenFuWuShang->currentIndex() < 0 ? QString()
                                                           : ui->comboBox_MoRenFuWuShang->currentData().toString();
}

// What TRenGongZhiNengHuiHuaFrm::TiWen calls once it has loaded this library.
extern "C" Q_DECL_EXPORT bool clinicai_TiWen(TDengLuHuiHua* login, const QString& providerKey,
                                             const QString& question)
{
    if (!Glo_YouQuanXian(login, QuanXian_DiaoYong))
        return false;
    if (!Glo_RenGongZhiNengHuiHuaFrm_ShiLi)
        Glo_RenGongZhiNengHuiHuaFrm_ShiLi = new TRenGongZhiNengHuiHuaFrm(login, Glo_ZhuChuangKou);
    TRenGongZhiNengHuiHuaFrm* window = Glo_RenGongZhiNengHuiHuaFrm_ShiLi;
    window->JiHuoXianShi();
    const QString text = question.trimmed();
    if (text.isEmpty())
        return false;
    QString key = providerKey;
    if (key.isEmpty())
        key = window->DangQianFuWuShang();
    if (key.isEmpty())
        key = TIniCfgDataModule::ShiLi()->DuWenBen(rengongzhineng::Jian_MoRenFuWuShang).toString().trimmed();
    std::unique_ptr<TRenGongZhiNeng_FuZhuQi> adapter(TRenGongZhiNeng_FuZhuQi::ChuangJian(key));
    if (!adapter) {
        window->SheZhiZhuangTai(
            TRenGongZhiNengHuiHuaFrm::tr("没有发送:请先在上面选择AI服务商"));
        return false;
    }
    adapter->DuQuSheZhi();
    if (!adapter->TiWen_YiBu(text)) {
        window->SheZhiZhuangTai(adapter->JuJueYuanYin);
        return false;
    }
    return true;
}

// What TRenGongZhiNengHuiHuaFrm::JuJue calls once it has loaded this library.
extern "C" Q_DECL_EXPORT bool clinicai_JuJue(TDengLuHuiHua* login, const QString& reason)
{
    if (!Glo_YouQuanXian(login, QuanXian_DiaoYong))
        return false;
    if (!Glo_RenGongZhiNengHuiHuaFrm_ShiLi)
        Glo_RenGongZhiNengHuiHuaFrm_ShiLi = new TRenGongZhiNengHuiHuaFrm(login, Glo_ZhuChuangKou);
    Glo_RenGongZhiNengHuiHuaFrm_ShiLi->JiHuoXianShi();
    Glo_RenGongZhiNengHuiHuaFrm_ShiLi->SheZhiZhuangTai(reason);
    return false;
}

bool TRenGongZhiNengHuiHuaFrm::faSong()
{
    const QString key = DangQianFuWuShang();
    if (key.isEmpty()) {
        ui->label_ZhuangTai->setText(tr("需要先选择一个AI服务商..."));
        return false;
    }
    const QString text = ui->plainTextEdit_FaSong->toPlainText().trimmed();
    if (text.isEmpty()) {
        ui->label_ZhuangTai->setText(tr("需要先输入发送信息,才能发送..."));
        return false;
    }
    // Refused: TiWen has said why in the status line.
    if (!TiWen(m_DengLuHuiHua, key, text))
        return false;
    ui->plainTextEdit_FaSong->clear();
    SheZhiZhuangTai(QStringLiteral("..."));
    return true;
}

void TRenGongZhiNengHuiHuaFrm::on_pushButton_FaSong_clicked()
{
    faSong();
}

void TRenGongZhiNengHuiHuaFrm::closeEvent(QCloseEvent* event)
{
    if (!ui->plainTextEdit_FaSong->toPlainText().trimmed().isEmpty()
        && !Glo_TiShi_XunWen(tr("“%1”里输入的问题还没有发送,关闭后它将丢失,确认关闭吗?").arg(windowTitle()), this)) {
        event->ignore();
        return;
    }
    GLO_ChuangKou_DuoKaiChuangKou::closeEvent(event);
}

void TRenGongZhiNengHuiHuaFrm::on_pushButton_ZhanTie_clicked()
{
    ui->plainTextEdit_FaSong->paste();
}

void TRenGongZhiNengHuiHuaFrm::on_pushButton_QingKong_clicked()
{
    ui->plainTextEdit_NeiRong->clear();
    if (!Glo_RenGongZhiNengHuiHuaSuo.tryLock()) {
        ui->label_ZhuangTai->setText(tr("清空失败，当前正在处理会话消息..."));
        return;
    }
    // Questions being answered stay, so that their answers still show;
    // the others go (a question not yet begun is then never sent).
    QList<TRenGongZhiNengHuiHuaJiLu>& queue = Glo_RenGongZhiNengHuiHuaDuiLie;
    const auto notBegun = std::count_if(queue.cbegin(), queue.cend(), [](const TRenGongZhiNengHuiHuaJiLu& r) {
        return !r.YiHuiDa && !r.YiKaiShi;
    });
    queue.removeIf([](const TRenGongZhiNengHuiHuaJiLu& r) { return r.YiHuiDa || !r.YiKaiShi; });
    const qsizetype pending = queue.size();
    Glo_RenGongZhiNengHuiHuaSuo.unlock();
    QStringList said;
    if (notBegun > 0)
        said << tr("%1个问题还没有发出,已取消,不会发送").arg(notBegun);
    if (pending > 0)
        said << tr("%1个问题仍在回答,答案到达后会显示").arg(pending);
    if (!said.isEmpty())
        ui->label_ZhuangTai->setText(tr("已清空;") + said.join(QLatin1Char(';')));
}

void TRenGongZhiNengHuiHuaFrm::XianShiXinHuiDa()
{
    if (!Glo_RenGongZhiNengHuiHuaSuo.tryLock())
        return;
    QStringList entries;
    for (TRenGongZhiNengHuiHuaJiLu& r : Glo_RenGongZhiNengHuiHuaDuiLie) {
        if (!r.YiXianShi && r.YiHuiDa) {
            entries << tiaoMu(r);
            r.YiXianShi = true;
        }
    }
    Glo_RenGongZhiNengHuiHuaSuo.unlock();
    if (entries.isEmpty())
        return;
    QPlainTextEdit* view = ui->plainTextEdit_NeiRong;
    view->setUpdatesEnabled(false);
    for (const QString& entry : std::as_const(entries))
        view->appendPlainText(entry);
    view->moveCursor(QTextCursor::End);
    view->ensureCursorVisible();
    view->setUpdatesEnabled(true);
}
