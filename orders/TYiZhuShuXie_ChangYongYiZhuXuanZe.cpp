#include "TYiZhuShuXie_ChangYongYiZhuXuanZe.h"
#include "ui_TYiZhuShuXie_ChangYongYiZhuXuanZe.h"

#include "TBiaoGeLie.h"
#include "TDengLuHuiHua.h"
#include "TDuQu.h"
#include "TFireBirdDataModule.h"
#include "TJinCouMoXing.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlRecord>

TYiZhuShuXie_ChangYongYiZhuXuanZe::TYiZhuShuXie_ChangYongYiZhuXuanZe(TDengLuHuiHua* dengLuHuiHua, QWidget* parent)
    : GLO_ChuangKou_KongJian(parent)
    , ui(new Ui::TYiZhuShuXie_ChangYongYiZhuXuanZe)
    , m_dengLuHuiHua(dengLuHuiHua)
{
    ui->setupUi(this);
    // Common order items only (no herbal recipes): the shared ones of every
    // operator and the operator's own. The dose shows without trailing
    // zeros: 2.000 as "2", 0.500 as "0.5".
    m_sql = QStringLiteral(
        "SELECT A.LIUSHUISN, A.YIZHUFENLEI, A.DALEI, A.MINGCHENG,"
        " (A.MINGCHENG ||'['|| TRIM(TRAILING '.' FROM TRIM(TRAILING '0' FROM CAST(B.YONGLIANG AS VARCHAR(32))))"
        " ||B.DW||']-- ('|| A.YONGFA||')') AS XIANSHIMC"
        " FROM G_GERENDINGZHI_A2_B1 A INNER JOIN G_GERENDINGZHI_A2_B2 B ON A.LIUSHUISN = B.LIUSHUISN"
        " WHERE (NOT A.SHIFOUZHONGYAO ) AND (A.GONGXIANG OR (A.USERSN = :SQLUSERSN ))"
        " ORDER BY A.YIZHUFENLEI ASC, A.DALEI ASC ,A.MINGCHENG ASC");
    m_moXing = new TJinCouMoXing(this);
}

TYiZhuShuXie_ChangYongYiZhuXuanZe::~TYiZhuShuXie_ChangYongYiZhuXuanZe()
{
    delete ui;
}

void TYiZhuShuXie_ChangYongYiZhuXuanZe::ShuaXin()
{
    // A failed query leaves the table empty without a word; the log keeps why.
    TDuQu::DuRuMoXing(m_moXing, m_sql,
                      {{QStringLiteral(":SQLUSERSN"), m_dengLuHuiHua ? m_dengLuHuiHua->USERSN : -1}});
    ui->tableView_ChangYongYiZhuLieBiao->reset();
    ui->tableView_ChangYongYiZhuLieBiao->setModel(m_moXing);
    Glo_SheZhiBiaoGeLie(ui->tableView_ChangYongYiZhuLieBiao,
                        {{QStringLiteral("LIUSHUISN"), 0, true, 0, QString()},
                         {tr("医嘱分类"), 0, false, TBiaoGeLieDaiLi::CiHui, QString()},
                         {tr("大类"), 0, false, 0, QString()},
                         {QStringLiteral("MINGCHENG"), 0, true, 0, QString()},
                         {tr("常用医嘱内容"), 0, false, 0, QString()}});
    ui->tableView_ChangYongYiZhuLieBiao->resizeColumnsToContents();
}

void TYiZhuShuXie_ChangYongYiZhuXuanZe::on_pushButton_Hide_clicked()
{
    hide();
}

void TYiZhuShuXie_ChangYongYiZhuXuanZe::on_tableView_ChangYongYiZhuLieBiao_doubleClicked(const QModelIndex&)
{
    const QSqlRecord r = Glo_DangQianJiLu(ui->tableView_ChangYongYiZhuLieBiao);
    if (r.isEmpty())
        return;
    emit XinHao_XuanZeChangYongYiZhu(r.value(QStringLiteral("LIUSHUISN")).toInt());
}
