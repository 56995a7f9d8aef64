#include "Glo_ZhuChuangKou.h"

QMainWindow* Glo_ZhuChuangKou = nullptr;
