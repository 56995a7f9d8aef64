#pragma once

class QObject;

// SIGTERM (logout, system shutdown) and SIGINT end the program as closing the
// main window does: the handler only writes to a socket, the event loop reads
// it and leaves every event loop (open dialogs' included) with exit code 0.
void Glo_JieGuanJieShuXinHao(QObject* parent);
// Sets the handlers again (the database engine sets its own when it starts).
void Glo_ZaiJieGuanJieShuXinHao();
// Whether a signal ended the event loop.
bool Glo_XinHaoJieShu();
