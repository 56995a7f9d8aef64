#pragma once

#include <QString>

// Secrets of the chat services (API keys, organisation ids): kept in the
// desktop's keyring, or, where no keyring runs, in a file of the settings
// folder that only its owner may read (0600). Never in the settings store.
namespace miyao {

// The stored secret of that name; empty when none is stored. The keyring is
// waited for at most YaoShiChuanXianShiHaoMiao(); when it does not answer (or
// an earlier request to it is still unanswered) noAnswer is set and the
// secret is empty unless the fallback file holds it.
QString DuQu(const QString& name, bool* noAnswer = nullptr);
// Stores the secret; an empty value clears it (where the keyring does not
// take the clear, the file keeps an empty entry, which wins over the
// keyring's). False when neither the keyring nor the fallback file took it.
bool XieRu(const QString& name, const QString& value);

// How long a keyring request is waited for (5 s out of the box).
int YaoShiChuanXianShiHaoMiao();
void SheZhiYaoShiChuanXianShiHaoMiao(int ms);
// What the operator is told when the keyring did not answer.
QString MeiDaFuWenBen();

// Whether the desktop's keyring is tried at all: only inside a desktop
// session (a session bus), so that a machine without one never starts a bus
// or a keyring daemon of its own.
bool YouYaoShiChuan();
// The fallback file.
QString HouBeiWenJian();
// Points the fallback file elsewhere (the tests' own folder); empty restores
// the default beside the program's settings.
void SheZhiHouBeiWenJian(const QString& path);

} // namespace miyao
