#pragma once

#include "GLO_ChuangKou.h"

#include <QByteArray>
#include <QString>

class TDengLuHuiHua;

// The picture viewer: one picture large (single mode, patient number -1) or
// a patient's attachments stepped through (browsing, patient number > 0).
class TTuPianChaKan : public GLO_ChuangKou_DuoKaiChuangKou
{
    Q_OBJECT

public:
    TTuPianChaKan(TDengLuHuiHua* dengLuHuiHua, const QByteArray& tuPian, const QString& biaoTi,
                  const int& bingRenSN, QWidget* parent = nullptr);

private:
    TDengLuHuiHua* m_DengLuHuiHua = nullptr;
    int m_BingRenSN = -1;
};
