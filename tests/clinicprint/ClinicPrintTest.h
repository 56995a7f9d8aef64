#pragma once

// Helpers of the clinical slip and certificate window tests: the print
// tests' fixture, the sample templates of the four categories, and a print
// run whose preview is read back as PDF text.

#include "PrintTest.h"

#include "RivaZedIre.h"
#include "TDaYinMuBanXuanZe.h"

namespace clinicprinttest {

inline void templates()
{
    using printtest::importTemplate;
    using printtest::sample;
    QVERIFY(importTemplate(sample(QStringLiteral("shuyedan.lrxml")), RivaZedIre::DaYinFenLei_ShuYeDan) > 0);
    QVERIFY(importTemplate(sample(QStringLiteral("zhiliaodan.lrxml")), RivaZedIre::DaYinFenLei_ZhiLiaoDan) > 0);
    QVERIFY(importTemplate(sample(QStringLiteral("jianchajianyanshenqingdan.lrxml")),
                           RivaZedIre::DaYinFenLei_JianChaJianYanShenQingDan)
            > 0);
    QVERIFY(importTemplate(sample(QStringLiteral("yixuezhengmingwenshu.lrxml")),
                           RivaZedIre::DaYinFenLei_YiXueZhengMingWenShu)
            > 0);
}

// Runs action and returns the text of every preview it opened, squeezed.
inline QStringList previews(const QString& dir, const std::function<void()>& action)
{
    QStringList texts;
    int n = 0;
    shelltest::JianShi<report::PreviewDialog> watch([&](report::PreviewDialog* d) {
        const QString pdf = dir + QStringLiteral("/preview%1.pdf").arg(++n);
        if (d->exportPdf(pdf))
            texts << reporttest::squeezed(reporttest::pdfText(pdf));
        d->reject();
    });
    action();
    return texts;
}

} // namespace clinicprinttest
