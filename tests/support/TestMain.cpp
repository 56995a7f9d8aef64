#include "TestMain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace clinictest {

namespace {

std::map<std::string, TestMainFunction>& registeredTests()
{
    static std::map<std::string, TestMainFunction> tests;
    return tests;
}

std::string baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    std::string name = slash ? slash + 1 : path;
    const std::string::size_type dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

} // namespace

bool registerTest(const char* sourceFile, const TestMainFunction& run)
{
    return registeredTests().emplace(baseName(sourceFile), run).second;
}

} // namespace clinictest

// program TEST [QtTest options]: runs TEST; a program of one test also runs
// it without the name.
int main(int argc, char* argv[])
{
    // The offscreen platform shows the two screens the fit check looks at
    // (each less a 40-pixel panel), the clinic's common one first.
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && std::strcmp(platform, "offscreen") == 0)
        setenv("QT_QPA_PLATFORM", "offscreen:configfile=" CLINIC_TEST_SCREENS, 1);
    const auto& tests = clinictest::registeredTests();
    if (argc > 1) {
        const auto it = tests.find(argv[1]);
        if (it != tests.end()) {
            argv[1] = argv[0];
            return it->second(argc - 1, argv + 1);
        }
    }
    if (tests.size() == 1)
        return tests.begin()->second(argc, argv);
    std::fprintf(stderr, "usage: %s TEST [options]; tests:\n", argc > 0 ? argv[0] : "tests");
    for (const auto& test : tests)
        std::fprintf(stderr, "  %s\n", test.first.c_str());
    return 2;
}
