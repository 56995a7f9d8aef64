// The Qt headers most sources of windows and GUI tests include; see
// clinic_pch_core.h on why it is kept small.
#include "clinic_pch_core.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
