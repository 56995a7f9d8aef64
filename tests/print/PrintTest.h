#pragma once

// Helpers of the print tests: the clinic's sample templates, a database
// fixture of one doctor, patient, registration slip, visit log and charge
// slip, and a run of a frame whose preview is written out as a PDF.

#include "PdfText.h"
#include "shell/ShellTest.h"

#include "ReportPreview.h"
#include "TDengLuHuiHua.h"
#include "TFireBirdDataModule.h"
#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"
#include "TFrame_PRN.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QFileDialog>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <memory>

namespace printtest {

inline void run(const QString& sql, const QVariantMap& values = {})
{
    QSqlQuery q(dm()->LianJie());
    QVERIFY2(q.prepare(sql), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bindValue(it.key(), it.value());
    QVERIFY2(q.exec(), qPrintable(q.lastError().text() + QLatin1Char('\n') + sql));
}

inline QByteArray sample(const QString& fileName)
{
    QFile f(QStringLiteral(CLINIC_TEMPLATES_DIR "/") + fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Imports a template as the category's preferred one; its number.
inline int importTemplate(const QByteArray& bytes, const QString& category, const QString& name = QStringLiteral("样板"))
{
    return dm()->DaoRuDaYinMuBan(nullptr, name, category, QString(), bytes, true, false);
}

inline QByteArray png(const QColor& color)
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The documents every frame test prints.
inline void fixture()
{
    run(QStringLiteral("INSERT INTO G_AE02_A1 (DEPTSN, DEPTNAME, DEPTKIND, ISLOCKED, GUAHAODANQIANZHUI) "
                       "VALUES (2, '内科', '临床', FALSE, 'N')"));
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED, ISDOCTORROLE, ZHENDUANSHI, "
                       "GUAHAODANQIANZHUI, QIANMINGTUPIAN) VALUES (2, '赵医生', 2, FALSE, TRUE, '3号诊室', 'A', :Q)"),
        {{QStringLiteral(":Q"), png(Qt::blue)}});
    run(QStringLiteral("INSERT INTO G_AE01_A1 (USERSN, USERNAME, DEPTSN, ISLOCKED) VALUES (3, '钱收费', 1, FALSE)"));
    run(QStringLiteral("INSERT INTO G_JCXXB (AAC001, AAC002, AAC003, XB, CSRQ, LXDZ_TXDZ, LXDH, BM1, BM2, "
                       "PROFESSIONAL, CARD_SBK, CARD_HYK, MINZU, ISLOCKED) VALUES (1001, '110101198005010011', "
                       "'张三', '男', '1980-05-01', '示范市和平路1号', '13800000000', 'BM-A', 'BM-B', '教师', "
                       "'SB123456', 'HY9', '汉族', FALSE)"));
    run(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC) VALUES (1, '抗生素')"));
    run(QStringLiteral("INSERT INTO G_3MLB (LBSN, LBMC) VALUES (2, '注射耗材')"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB, LBSN, SCDWDZ, JX) VALUES "
                       "(501, '阿莫西林片', '西药', 1, '示范药厂', '片剂')"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB, LBSN) VALUES (502, '一次性输液器', '卫材', 2)"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB) VALUES (503, '诊查费', '诊疗')"));
    run(QStringLiteral("INSERT INTO G_3MMX (MLSN, MC, LB_3MDLB) VALUES (504, '普通挂号费', '挂号')"));

    // Slip 7001 books the doctor (prefix A), 7002 the department (prefix N).
    run(QStringLiteral("INSERT INTO G_GUAHAO_A1 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, YUYUESHIJIAN, YUYUEYISHENGSN, "
                       "YUYUEKESHISN, YUYUEBEIZHU, BINGRENSN, DAYINCISHU, SHOUFEIXIANGMU_3MLSN, YINGSHOUJINE, "
                       "JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, JIUZHENSHUNXUHAO) VALUES (7001, 1, "
                       "'2024-03-05 08:10:00', '2024-03-05', 2, -1, '空腹', 1001, 1, 504, 12, 'B', '上午', 12)"));
    run(QStringLiteral("INSERT INTO G_GUAHAO_A1 (DANJUHAO, CAOZUOYUANSN, CAOZUOSHIJIAN, YUYUESHIJIAN, YUYUEYISHENGSN, "
                       "YUYUEKESHISN, BINGRENSN, DAYINCISHU, YINGSHOUJINE, JIUZHENYOUXIANJIBIE, JIUZHENSHIJIANDUAN, "
                       "JIUZHENSHUNXUHAO) VALUES (7002, 1, '2024-03-05 08:20:00', '2024-03-05', 2, 2, 1001, 2, 0, "
                       "'C', '下午', 3)"));

    // Log 8001 has every vital sign; 8002 belongs to a patient without an
    // archive and has unmeasured signs (-1 and NULL) and a temperature of 0.
    run(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, MENZHENLEIXING, "
                       "CHUZHENFUZHEN, ZHUSHU, BINGSHI, TIGEJIANCHA, FUZHUJIANCHA, MENZHENZHENDUAN, MENZHENCHULI, "
                       "BIANZHENGFENXI, MENZHENYIZHU, XUEYA1, XUEYA2, TIWEN, XUETANG, TIZHONG, SHIFOUZHONGYI) VALUES "
                       "(8001, 2, '2024-03-05 09:00:00', 1001, '普通门诊', '初诊', '咳嗽三天', '既往体健', "
                       "'咽部充血', '血常规正常', '急性上呼吸道感染', '多饮水', '风热犯肺', '三日后复诊', 120, 80, "
                       "36.5, 5.6, 60, FALSE)"));
    run(QStringLiteral("INSERT INTO G_MR_A1 (MENZHENJILUSN, SHUXIEZHESN, MENZHENSHIJIAN, BINGRENSN, ZHUSHU, "
                       "MENZHENZHENDUAN, XUEYA1, XUEYA2, TIWEN, XUETANG, TIZHONG, SHIFOUZHONGYI) VALUES "
                       "(8002, 2, '2024-03-06 10:00:00', 999, '头痛', '偏头痛', -1, NULL, 0, -1, -1, TRUE)"));

    // Charge slip 9001: 2 x 12.50 of a drug, 3.50 of material, 8.00 of an
    // examination fee; 9002 belongs to a patient without an archive.
    run(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, "
                       "FUKUAN_A1, FUKUAN_A2, XJ_A1K2, XJ_A2K2, YISHENGSN, KESHISN) VALUES (9001, 3, "
                       "'2024-03-05 10:20:00', 1001, '张三', '男', '无第三方支付', '现金', 0, 36.5, 2, 2)"));
    run(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K2, YPSFJY, YBLB) "
                       "VALUES (9001, 1, 501, '阿莫西林片', '0.25g*24片', '盒', 2, 12.5, TRUE, '甲类')"));
    run(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K2, YPSFJY, YBLB) "
                       "VALUES (9001, 2, 502, '一次性输液器', '7号', '套', 1, 3.5, FALSE, '乙类')"));
    run(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K2, YPSFJY) "
                       "VALUES (9001, 3, 503, '诊查费', '', '次', 1, 8, FALSE)"));
    run(QStringLiteral("INSERT INTO G_AE23_A1 (SHOUFEIDANJUHAO, SHOUFEIYUANSN, SHOUFEISHIJIAN, BINGRENSN, XM, XB, "
                       "FUKUAN_A2, XJ_A1K2, XJ_A2K2) VALUES (9002, 3, '2024-03-06 11:00:00', 999, '路人甲', '女', "
                       "'现金', 0, 8)"));
    run(QStringLiteral("INSERT INTO G_AE23_A2 (SHOUFEIDANJUHAO, MINGXIJILUSN, MLSN, MC, GG, DW, SL, DJ_K2, YPSFJY) "
                       "VALUES (9002, 1, 503, '诊查费', '', '次', 1, 8, FALSE)"));
}

// The login record of the frame tests: the administrator, the institution's
// phone and address, preview and printer dialog on.
inline void login(TDengLuHuiHua* record)
{
    record->USERSN = 1;
    record->USERNAME = QStringLiteral("管理员");
    record->XiTongCanShu.JIGOUDIANHUA = QStringLiteral("0571-88880000");
    record->XiTongCanShu.JIGOUDIZHI = QStringLiteral("示范市健康路18号");
    record->XiTongCanShu.DaYinYuLan = true;
    record->XiTongCanShu.DaYinJiXuanZe = true;
}

// Printers as the frames see them; a test installs its list, no printer at all by default.
inline void printers(const QStringList& names)
{
    TFrame_PRN::SheZhiDaYinJiLieBiaoYuan([names] { return names; });
}

// A test class's one database: the string table, the template chooser, a
// login of `user` that previews and lets the engine ask for the printer, one
// installed printer and the documents of fixture().
inline void previewWorld(std::unique_ptr<shelltest::HuanJing>& env, TDengLuHuiHua& login, int user)
{
    RivaZedIre::ChuShiHua();
    TDaYinMuBanXuanZe::AnZhuangXuanZeQi();
    login.USERSN = user;
    login.XiTongCanShu.DaYinYuLan = true;
    login.XiTongCanShu.DaYinJiXuanZe = true;
    env = std::make_unique<shelltest::HuanJing>();
    QVERIFY(env->ok());
    printers({QStringLiteral("测试打印机")});
    fixture();
}

// Writes what the print preview shows as a PDF and closes the preview.
class PreviewToPdf
{
public:
    explicit PreviewToPdf(const QString& path)
        : m_watch([this, path](report::PreviewDialog* d) {
            title = d->windowTitle();
            written = d->exportPdf(path);
            d->reject();
        })
    {
    }
    int count() const { return m_watch.count(); }
    QString title;
    bool written = false;

private:
    shelltest::JianShi<report::PreviewDialog> m_watch;
};

// Types a path into the file dialog and accepts, retrying while its file
// model fills; then runs after (when given) once the dialog has taken it.
inline void chooseFile(QFileDialog* dialog, const QString& path, std::function<void()> after = {})
{
    auto* timer = new QTimer(dialog);
    QObject::connect(timer, &QTimer::timeout, dialog, [dialog, path, after, timer] {
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
        static_cast<QDialog*>(dialog)->accept();
        if (!dialog->isVisible()) {
            timer->stop();
            if (after)
                after();
        }
    });
    timer->start(20);
}

} // namespace printtest
