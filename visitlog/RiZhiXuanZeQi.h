#pragma once

// Whether the visit-log picker and the visit-log template picker are
// installed behind TMenZhenRiZhiXuanZeDlg::XuanZeMenZhenRiZhi and
// TMenZhenRiZhiMuBanXuanZe::XuanZeMenZhenRiZhiMuBan; the entries that run them stay hidden until then.
bool Glo_YouMenZhenRiZhiXuanZeQi();
bool Glo_YouMenZhenRiZhiMuBanXuanZeQi();
