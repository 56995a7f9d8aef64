// The headers of GUI tests: the windows' set and QtTest, which every test
// parses otherwise. QtTest's defines are made the same for every test in the
// top CMakeLists.txt, so one precompiled header fits them all.
#include "clinic_pch_gui.h"

#include <QSignalSpy>
#include <QTest>

// QTEST_MAIN registers the test with the tests' own main().
#include "../tests/support/TestMain.h"
