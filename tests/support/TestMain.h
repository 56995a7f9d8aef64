#pragma once

// Several test sources share one program: QTEST_MAIN and its kin register the
// test class under the source's name instead of defining main(). The program's
// main() (TestMain.cpp) runs the test named by its first argument, or its only
// test when there is one.
#include <QTest>

#include <functional>

namespace clinictest {

using TestMainFunction = std::function<int(int, char**)>;

// Registers a test's main under the base name of its source file.
bool registerTest(const char* sourceFile, const TestMainFunction& run);

// In a program with windows: a modal box that nothing answers for a minute
// fails the test running with the box's words and is closed, so that the
// test goes on (to its own words) instead of waiting into ctest's timeout.
void watchUnansweredBoxes();

// On the offscreen platform: drops its notes that it cannot raise a window,
// grab the keyboard or pass size hints on (a flood from every pop-up list the
// fit check opens, no fault of the program); every other message goes on to
// the handler before it. Installed once QtTest logs (after qInit).
void quietOffscreenNotes();

// The item at place i of what a step showed or recorded (from the end when
// negative), an empty one where there is none: a missing box then fails its
// comparison with words instead of stopping the program on an assertion.
template <class List>
auto nth(const List& list, qsizetype i)
{
    return list.value(i < 0 ? list.size() + i : i);
}

} // namespace clinictest

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                   \
    static const bool clinicTestRegistered_##TestObject =                                                     \
        ::clinictest::registerTest(__FILE__, [](int argc, char* argv[]) -> int {                              \
            TESTLIB_SELFCOVERAGE_START(#TestObject)                                                           \
            QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                \
            __VA_ARGS__                                                                                       \
            ::clinictest::watchUnansweredBoxes();                                                             \
            TestObject tc;                                                                                    \
            QTEST_SET_MAIN_SOURCE_PATH                                                                        \
            QTest::qInit(&tc, argc, argv);                                                                    \
            ::clinictest::quietOffscreenNotes();                                                              \
            const int clinicTestResult = QTest::qRun();                                                       \
            QTest::qCleanup();                                                                                \
            return clinicTestResult;                                                                          \
        });
