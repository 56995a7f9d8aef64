#pragma once

// One entry of a stored export layout: a model column, its place in the
// export list (from 0) and whether it is ticked for export.
struct TDaoChuGeShiLie
{
    int YuanXuHao = 0;
    int XinXuHao = 0;
    bool ShiFouXuanZe = false;
};
