#pragma once

#include "TBiaoGeLie.h"

#include <QHeaderView>
#include <QTableView>

// The visit panels' lists are sized to the rows on screen when loaded (see
// Glo_LieKuanShiPei).
inline void MenZhenLieKuanShiPei(QTableView* view)
{
    Glo_LieKuanShiPei(view);
}
