#pragma once

// The benchmarks are one program. Each keeps its helpers and its main() in a
// namespace of its name (bench_fayao::main), registered under that name by
// BENCH_MAIN after the namespace. The program's main() (BenchMain.cpp) runs
// the benchmark named by the name it was started under (bench/bench_fayao, a
// link to the program) or by its first argument.

namespace bench {

using BenchMainFunction = int (*)(int, char**);

// Registers a benchmark's main under NAME; false when the name is taken.
bool registerBenchmark(const char* name, BenchMainFunction run);

} // namespace bench

#define BENCH_MAIN(name) static const bool name##_registered = ::bench::registerBenchmark(#name, &::name::main);
