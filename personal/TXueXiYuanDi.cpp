#include "TXueXiYuanDi.h"
#include "ui_TXueXiYuanDi.h"

#include "GeRenGongYong.h"
#include "Glo_XiaoXi.h"
#include "ShiBaiTiShi.h"
#include "TBiaoGeLie.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"
#include "TXueXiYuanDi_MingXiXinXi.h"

#include <QHeaderView>

TXueXiYuanDi* Glo_XueXiYuanDi_ShiLi = nullptr;

TXueXiYuanDi::TXueXiYuanDi(QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent)
    , ui(new Ui::TXueXiYuanDi)
{
    ui->setupUi(this);
    Glo_GongZuoChuangKou(this, ui->label_ZhuBiaoTi);
    ui->tabWidget->setCurrentIndex(0);
    ui->lineEdit_ZhongYaoFangJi->setInputMethodHints(Qt::ImhPreferUppercase);

    m_LieBiao[YaoPin] = {QStringLiteral("SELECT BIANMA, YINPIANMINGCHENG, YAOCAIMINGCHENG, PAOZHIFANGFA,"
                                        " GONGXIAOFENLEI, YAOCAIKEZU, YONGYAOBUWEI, XINGWEIGUIJING, GONGNENGZHUZHI,"
                                        " YONGFAYONGLIANG, DIQU, LEIBIE, MINGXIJILUSN, BEIZHUXINXI FROM G_AC04_A5 "),
                         QStringLiteral("YINPIANMINGCHENG"), QStringLiteral("YAOCAIMINGCHENG"), ui->tableView_YaoPin};
    m_LieBiao[FangJi] = {QStringLiteral("SELECT MINGXIJILUSN, FANGJIMINGCHENG, JIBINGMINGCHENG, BIANZHENG,"
                                        " ZHENGZHUANG, ZHIFA, FANGJIZUCHENG, JIAJIAN, YONGFA, BEIZHU FROM G_AC04_A8 "),
                         QStringLiteral("FANGJIMINGCHENG"), QStringLiteral("JIBINGMINGCHENG"),
                         ui->tableView_ZhongYaoFangJi};
    m_LieBiao[ZhiJi] = {QStringLiteral("SELECT MINGXIJILUSN, XIYIJIBINGMINGCHENG, ZHONGCHENGZHIJIMINGCHENG,"
                                       " YINYONGLAIYUAN, ZHIJINEIRONG, GONGXIAO, YONGFAYONGLIANG, LINCHUANGYUNYONG"
                                       " FROM G_AC04_A6 "),
                        QStringLiteral("XIYIJIBINGMINGCHENG"), QStringLiteral("ZHONGCHENGZHIJIMINGCHENG"),
                        ui->tableView_ZhongChengZhiJi};
    m_LieBiao[ShuYu] = {QStringLiteral("SELECT MINGXIJILUSN, CIHUI, JIESHI FROM G_AC04_A7 "), QStringLiteral("CIHUI"),
                        QStringLiteral("JIESHI"), ui->tableView_ZhongYiShuYu};

    for (LieBiao& lieBiao : m_LieBiao) {
        lieBiao.MoXing = new TJinCouMoXing(this);
        Glo_FenPiDuQuShiBaiTiShi(lieBiao.MoXing, this);
        jianSuo(lieBiao, QString());
        lieBiao.BiaoGe->setModel(lieBiao.MoXing);
        lieBiao.BiaoGe->verticalHeader()->hide();
    }
    auto lie = [](const QString& caption, bool hidden = false) {
        return Glo_BiaoGeLie(caption, 0, QString(), hidden);
    };
    Glo_SheZhiBiaoGeLie(ui->tableView_YaoPin,
                        {lie(tr("编码"), true), lie(tr("药品名称")), lie(tr("药材名称")), lie(tr("炮制方法")), lie(tr("功效分类")),
                         lie(tr("药材科簇")), lie(tr("用药部位")), lie(tr("性味归经")), lie(tr("功能主治")), lie(tr("用法用量")), lie(tr("地区")),
                         lie(tr("类别")), lie(tr("记录号"), true), lie(tr("备注信息"))});
    Glo_SheZhiBiaoGeLie(ui->tableView_ZhongYaoFangJi,
                        {lie(tr("记录号"), true), lie(tr("方剂名称")), lie(tr("疾病名称")), lie(tr("辨证")), lie(tr("症状")), lie(tr("治法")),
                         lie(tr("方剂组成"), true), lie(tr("加减")), lie(tr("用法")), lie(tr("备注"))});
    Glo_SheZhiBiaoGeLie(ui->tableView_ZhongChengZhiJi,
                        {lie(tr("记录号"), true), lie(tr("疾病名称")), lie(tr("制剂名称")), lie(tr("引用来源")), lie(tr("制剂内容"), true),
                         lie(tr("功效")), lie(tr("用法用量")), lie(tr("临床运用"))});
    Glo_SheZhiBiaoGeLie(ui->tableView_ZhongYiShuYu, {lie(tr("记录号"), true), lie(tr("中医术语")), lie(tr("解释"))});
    ui->tableView_YaoPin->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->tableView_ZhongYaoFangJi->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->tableView_ZhongChengZhiJi->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->tableView_ZhongChengZhiJi->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    ui->tableView_ZhongYiShuYu->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    ui->tableView_ZhongYiShuYu->setColumnWidth(2, 650);
}

TXueXiYuanDi::~TXueXiYuanDi()
{
    if (Glo_XueXiYuanDi_ShiLi == this)
        Glo_XueXiYuanDi_ShiLi = nullptr;
    delete ui;
}

void TXueXiYuanDi::jianSuo(LieBiao& lieBiao, const QString& text)
{
    // Both columns and the pinyin code, the text upper-cased and bound; the
    // list reads its first rows now and the rest as it is scrolled.
    const QString t = text.trimmed().toUpper();
    const QString pattern = Glo_BaoHanMoShi(t);
    QString sql = lieBiao.JiChuChaXun;
    if (!t.isEmpty())
        sql += QStringLiteral(" WHERE %1 LIKE %4 OR %2 LIKE %5 OR PINYIN LIKE %6 ")
                   .arg(lieBiao.Lie1, lieBiao.Lie2, Glo_MoShiCanShu(QStringLiteral(":T1"), pattern),
                        Glo_MoShiCanShu(QStringLiteral(":T2"), pattern), Glo_MoShiCanShu(QStringLiteral(":T3"), pattern));
    // Read in parts: the statement stays in the connection's read transaction.
    TDuQu query(sql, TDuQu::ShiWu::DuShiWu);
    QVariantMap values;
    if (!t.isEmpty()) {
        for (const char* name : {":T1", ":T2", ":T3"})
            values.insert(QLatin1String(name), pattern);
    }
    query.YunXing(values);
    query.DuRu(lieBiao.MoXing, DiYiPiHangShu);
}

QStringList TXueXiYuanDi::wenBen(const LieBiao& lieBiao, const QModelIndex& index, const QStringList& columns) const
{
    const QSqlRecord record = lieBiao.MoXing->record(index.row());
    QStringList texts;
    for (const QString& column : columns) {
        const QVariant value = record.value(column);
        texts << (value.isNull() ? QString() : value.toString());
    }
    return texts;
}

void TXueXiYuanDi::on_lineEdit_YaoPin_textChanged(const QString& text)
{
    jianSuo(m_LieBiao[YaoPin], text);
}

void TXueXiYuanDi::on_tableView_YaoPin_doubleClicked(const QModelIndex& index)
{
    const QStringList t = wenBen(m_LieBiao[YaoPin], index,
                                 {QStringLiteral("YINPIANMINGCHENG"), QStringLiteral("YONGYAOBUWEI"),
                                  QStringLiteral("PAOZHIFANGFA"), QStringLiteral("GONGXIAOFENLEI"),
                                  QStringLiteral("XINGWEIGUIJING"), QStringLiteral("GONGNENGZHUZHI"),
                                  QStringLiteral("YONGFAYONGLIANG")});
    (new TXueXiYuanDi_MingXiXinXi(this))->XianShiYaoPin(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
}

void TXueXiYuanDi::on_lineEdit_ZhongYaoFangJi_textChanged(const QString& text)
{
    jianSuo(m_LieBiao[FangJi], text);
}

void TXueXiYuanDi::on_tableView_ZhongYaoFangJi_doubleClicked(const QModelIndex& index)
{
    const QStringList t = wenBen(m_LieBiao[FangJi], index,
                                 {QStringLiteral("FANGJIMINGCHENG"), QStringLiteral("JIBINGMINGCHENG"),
                                  QStringLiteral("BIANZHENG"), QStringLiteral("ZHENGZHUANG"), QStringLiteral("ZHIFA"),
                                  QStringLiteral("FANGJIZUCHENG"), QStringLiteral("JIAJIAN"), QStringLiteral("YONGFA"),
                                  QStringLiteral("BEIZHU")});
    (new TXueXiYuanDi_MingXiXinXi(this))->XianShiZhongYaoFangJi(t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8]);
}

void TXueXiYuanDi::on_lineEdit_ZhongChengZhiJi_textChanged(const QString& text)
{
    jianSuo(m_LieBiao[ZhiJi], text);
}

void TXueXiYuanDi::on_tableView_ZhongChengZhiJi_doubleClicked(const QModelIndex& index)
{
    const QStringList t = wenBen(m_LieBiao[ZhiJi], index,
                                 {QStringLiteral("ZHONGCHENGZHIJIMINGCHENG"), QStringLiteral("XIYIJIBINGMINGCHENG"),
                                  QStringLiteral("YINYONGLAIYUAN"), QStringLiteral("ZHIJINEIRONG"),
                                  QStringLiteral("GONGXIAO"), QStringLiteral("YONGFAYONGLIANG"),
                                  QStringLiteral("LINCHUANGYUNYONG")});
    (new TXueXiYuanDi_MingXiXinXi(this))->XianShiZhongChengZhiJi(t[0], t[1], t[2], t[3], t[4], t[5], t[6]);
}

void TXueXiYuanDi::on_lineEdit_ZhongYiShuYu_textChanged(const QString& text)
{
    jianSuo(m_LieBiao[ShuYu], text);
}

void TXueXiYuanDi::on_tableView_ZhongYiShuYu_doubleClicked(const QModelIndex& index)
{
    const QStringList t = wenBen(m_LieBiao[ShuYu], index, {QStringLiteral("CIHUI"), QStringLiteral("JIESHI")});
    (new TXueXiYuanDi_MingXiXinXi(this))->XianShiZhongYiShuYu(t[0], t[1]);
}

void TXueXiYuanDi::on_pushButton_Exit_clicked()
{
    close();
}
