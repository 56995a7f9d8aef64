#pragma once

#include <QString>

// Secrets of the chat services (API keys, organisation ids): kept in the
// desktop's keyring, or, where no keyring runs, in a file of the settings
// folder that only its owner may read (0600). Never in the settings store.
namespace miyao {

// The stored secret of that name; empty when none is stored.
QString DuQu(const QString& name);
// Stores the secret; an empty value removes it. False when neither the
// keyring nor the fallback file took it.
bool XieRu(const QString& name, const QString& value);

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
