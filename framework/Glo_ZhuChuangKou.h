#pragma once

class QMainWindow;

// The program's main window, set when it is created at start-up and cleared
// when it goes; empty before that, so every user checks it first.
extern QMainWindow* Glo_ZhuChuangKou;
