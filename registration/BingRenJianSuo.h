#pragma once

#include <QSqlDatabase>
#include <QString>

// The fast way of the patient searches that look for a text anywhere in the
// identity-card number, the name, the mailing address or the pinyin code of
// the person archive: the database keeps every patient's search terms
// (G_JCXXB_JSC: each character and each run of three characters of those
// texts, upper-cased, with the name), and a search reads the rows of one term
// of the typed text in name order, checking its own LIKE on each. The rows
// are those of the LIKE alone; only the work differs.

// The term whose rows to read for the typed text: of its characters (a text of
// one or two) or its runs of three, the one with the fewest rows, the first
// when several have many. Empty when the terms cannot serve: a text with a
// cased letter outside ASCII (whose upper case the database may spell
// otherwise), or a database without the term table.
QString BingRenJianSuo_JianSuoCi(const QSqlDatabase& db, const QString& text);

// The archive query "select ... from g_jcxxb A ..." joined to the term's rows
// (alias G), which its condition then narrows with " G.JSC = ? ".
QString BingRenJianSuo_LianJieJianSuoCi(const QString& selectFromArchive);
