#pragma once

#include <QString>

class QWidget;

// The error box after a data-module operation failed: `what` (the operation
// that failed), then why, as TFireBirdDataModule::ShangCiShiBaiYuanYin() says
// it; the box's details hold the engine's error code
// (TFireBirdDataModule::ShangCiShiBaiXiJie()). Call it right after the failure.
void Glo_TiShi_ShangCiShiBai(const QString& what, QWidget* parent);
