#include "TTuPianChaKan.h"

TTuPianChaKan::TTuPianChaKan(TDengLuHuiHua* dengLuHuiHua, const QByteArray&, const QString& biaoTi,
                             const int& bingRenSN, QWidget* parent)
    : GLO_ChuangKou_DuoKaiChuangKou(parent), m_DengLuHuiHua(dengLuHuiHua), m_BingRenSN(bingRenSN)
{
    setWindowTitle(biaoTi);
}
