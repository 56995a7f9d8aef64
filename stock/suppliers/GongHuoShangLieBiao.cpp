#include "GongHuoShangLieBiao.h"

#include "Glo_XiaoXi.h"
#include "KuCunChaXunShuJu.h"
#include "TDuQu.h"
#include "TJinCouMoXing.h"

#include <QCoreApplication>
#include <QTableView>

namespace gonghuoshang {

const QList<WenBenZiDuan>& WenBenZiDuanBiao()
{
    static const QList<WenBenZiDuan> biao{{"MINGCHENG", &TGongHuoShang::MINGCHENG},
                                          {"DIZHI", &TGongHuoShang::DIZHI},
                                          {"DIANHUA", &TGongHuoShang::DIANHUA},
                                          {"JSM", &TGongHuoShang::JSM},
                                          {"LIANXIREN", &TGongHuoShang::LIANXIREN},
                                          {"LIANXIRENDIANHUA", &TGongHuoShang::LIANXIRENDIANHUA},
                                          {"CHUANZHENHAOMA", &TGongHuoShang::CHUANZHENHAOMA},
                                          {"DIANZIYOUJIAN", &TGongHuoShang::DIANZIYOUJIAN},
                                          {"KAIHUYINHANG", &TGongHuoShang::KAIHUYINHANG},
                                          {"KAIHUMINGCHENG", &TGongHuoShang::KAIHUMINGCHENG},
                                          {"KAIHUZHANGHAO", &TGongHuoShang::KAIHUZHANGHAO},
                                          {"BEIZHUXINXI", &TGongHuoShang::BEIZHUXINXI}};
    return biao;
}

QString JiChuChaXun()
{
    return QStringLiteral("SELECT GONGHUOSHANGSN, ISLOCKED, MINGCHENG, DIZHI, DIANHUA, JSM, LIANXIREN, "
                          "LIANXIRENDIANHUA, CHUANZHENHAOMA, DIANZIYOUJIAN, KAIHUYINHANG, KAIHUMINGCHENG, "
                          "KAIHUZHANGHAO, BEIZHUXINXI, SHIFOUXITONGGUANLI, R_LASTMODIFYTIME FROM G_GONGHUOSHANG ");
}

QString JianSuoTiaoJian(const QString& typed, const QString& lianJie, QVariantMap& values)
{
    const QString t = typed.trimmed();
    if (t.isEmpty())
        return QString();
    const QString mc = Glo_BaoHanMoShi(t);
    const QString dx = Glo_BaoHanMoShi(t.toUpper());
    values.insert(QStringLiteral(":JS_MC"), mc);
    values.insert(QStringLiteral(":JS_DX"), dx);
    // The patterns as long as the text: typed by a column, a text as long as
    // the column (with its % added) was refused and the list left empty.
    return lianJie + QStringLiteral("( MINGCHENG LIKE %1 OR UPPER(JSM) LIKE %2 OR LIANXIREN LIKE %2 ) ")
                         .arg(Glo_MoShiCanShu(QStringLiteral(":JS_MC"), mc), Glo_MoShiCanShu(QStringLiteral(":JS_DX"), dx));
}

void ZhuangZai(QTableView* view, TJinCouMoXing* model, const QString& sql, const QVariantMap& values,
               bool showSearchCode)
{
    // A failed statement leaves the list empty, without a message; the log
    // keeps why.
    TDuQu::DuRuMoXing(model, sql + QStringLiteral(" ORDER BY GONGHUOSHANGSN ASC "), values);
    if (view->model() != model)
        view->setModel(model);
    Glo_SheZhiBiaoGeLie(view, {
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "供货商ID")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "停用"), 1),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "名称")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "地址")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "电话")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "检索码"), 0, QString(), !showSearchCode),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "联系人")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "联系人电话")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "传真号码")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "电子邮件")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "开户银行")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "银行户名")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "银行账号")),
        Glo_BiaoGeLie(QCoreApplication::translate("TGongHuoShangGuanLi", "备注信息")),
        Glo_YinCangLie(QStringLiteral("SHIFOUXITONGGUANLI")),
        Glo_YinCangLie(QStringLiteral("R_LASTMODIFYTIME"))});
    view->resizeColumnsToContents();
}

} // namespace gonghuoshang
