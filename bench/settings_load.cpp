// Cost of starting on a hostile stored-settings file: the balances beside a value nested `depth` levels deep
// under a key the game never writes. The store reads the balances, moves the file aside and writes a clean
// one; "bytes" is the size of what it writes, which must not grow with the depth.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Uuid.h"

namespace {

namespace fs = std::filesystem;

void BM_StartOnADeeplyNestedSettingsFile(benchmark::State& state) {
    const auto depth = static_cast<std::size_t>(state.range(0));
    const fs::path dir = fs::temp_directory_path() / ("starwing-bench-" + engine::generateUuid());
    fs::create_directories(dir);
    engine::FileUtils files;
    files.setDataDir(dir.string());
    const std::string hostile = "{\"DiamondNum\": 123456, \"EnergyNum\": 87, \"x\": " + std::string(depth, '[') +
                                std::string(depth, ']') + "}";
    const fs::path path = dir / engine::KeyValueStore::kDefaultFileName;
    for (auto _ : state) {
        state.PauseTiming();
        for (const auto& entry : fs::directory_iterator(dir)) fs::remove(entry.path());
        std::ofstream(path, std::ios::binary) << hostile;
        state.ResumeTiming();
        engine::KeyValueStore store(files);
        benchmark::DoNotOptimize(store.getInt("DiamondNum", 0));
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
    fs::remove_all(dir);
}
BENCHMARK(BM_StartOnADeeplyNestedSettingsFile)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
