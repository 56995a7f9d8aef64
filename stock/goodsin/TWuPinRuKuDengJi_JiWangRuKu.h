#pragma once

#include "GLO_ChuangKou.h"

class TJinCouMoXing;

namespace Ui {
class TWuPinRuKuDengJi_JiWangRuKu;
}

// A pop-up under the goods-in window's item name: every earlier goods-in
// line of one item, newest first, with supplier, type and operator. Reads
// only.
class TWuPinRuKuDengJi_JiWangRuKu : public GLO_ChuangKou_TanChuang
{
    Q_OBJECT

public:
    TWuPinRuKuDengJi_JiWangRuKu(const int& mlsn, QWidget* parent = nullptr);
    ~TWuPinRuKuDengJi_JiWangRuKu() override;

    QAbstractItemModel* MoXing() const;
    // False when a read failed (kept as the data module's last failure): the
    // pop-up is then not to be shown, an empty list is no answer.
    bool YiDuQu() const;

private:
    Ui::TWuPinRuKuDengJi_JiWangRuKu* ui;
    int m_MLSN;
    TJinCouMoXing* m_MoXing = nullptr;
    bool m_YiDuQu = false;
};
