#include "BenchMain.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace bench {

namespace {

std::map<std::string, BenchMainFunction>& registeredBenchmarks()
{
    static std::map<std::string, BenchMainFunction> benchmarks;
    return benchmarks;
}

} // namespace

bool registerBenchmark(const char* name, BenchMainFunction run)
{
    return registeredBenchmarks().emplace(name, run).second;
}

} // namespace bench

// "bench/bench_fayao ARGS" or "PROGRAM bench_fayao ARGS": the benchmark gets
// argv as its own program did, its name in front.
int main(int argc, char* argv[])
{
    const auto& benchmarks = bench::registeredBenchmarks();
    const char* path = argc > 0 ? argv[0] : "";
    const char* slash = std::strrchr(path, '/');
    const auto byName = benchmarks.find(slash ? slash + 1 : path);
    if (byName != benchmarks.end())
        return byName->second(argc, argv);
    if (argc > 1) {
        const auto byArgument = benchmarks.find(argv[1]);
        if (byArgument != benchmarks.end()) {
            argv[1] = argv[0];
            return byArgument->second(argc - 1, argv + 1);
        }
    }
    std::fprintf(stderr, "usage: %s BENCHMARK [arguments], or bench/BENCHMARK [arguments]; benchmarks:\n", path);
    for (const auto& benchmark : benchmarks)
        std::fprintf(stderr, "  %s\n", benchmark.first.c_str());
    return 2;
}
