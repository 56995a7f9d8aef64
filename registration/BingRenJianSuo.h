#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

// The fast way of the patient searches that look for a text anywhere in the
// identity-card number, the name, the mailing address or the pinyin code of
// the person archive: the database keeps every patient's search terms
// (G_JCXXB_JSC: each character, each run of two and of three characters and
// each run of six digits of those texts, upper-cased, with the name), and a search reads the rows of one
// term of the typed text in name order, checking its own LIKE on each. The
// rows are those of the LIKE alone; only the work differs.

// The terms of the typed text to choose from: the text itself (one to three
// characters) or its runs of three and of six digits (those of three inside a
// run of six digits left out), at most six of them spread over the text.
// Empty when the terms cannot serve: a text with a cased letter outside ASCII
// (whose upper case the database may spell otherwise), or a database made
// before the term table.
QStringList BingRenJianSuo_JianSuoCi(const QString& text);

// The archive query "select ... from g_jcxxb A ..." joined to the term rows
// (alias G) that the condition below narrows.
QString BingRenJianSuo_LianJieJianSuoCi(const QString& selectFromArchive);

// The condition " G.JSC = (the term with the fewest rows) " for the typed
// text's terms, its values appended to `values` in the order of its marks.
QString BingRenJianSuo_TiaoJian(const QStringList& terms, QVariantList& values);

// The order that reads the chosen term's rows by name (equal names by number).
QString BingRenJianSuo_PaiXu();
