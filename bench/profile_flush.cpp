// Cost of the file save that most profile operations make (write the whole profile, read it back), on a
// full profile: 51 level records, a depot of 50 items and a stock of materials. The second benchmark leaves
// the disk out, to tell the JSON work from the write and its flush to disk. The booking benchmark is what a
// purchase costs now that goods and price go to disk together (a copy of the profile to undo with, the
// profile's save with its read-back, the store's save).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tables/Booking.h"
#include "app/tables/PlayerDataCheck.h"
#include "app/tables/PlayerDataJson.h"
#include "app/tables/dataUser.h"
#include "engine/FileUtils.h"
#include "engine/KeyValueStore.h"
#include "engine/Platform.h"
#include "engine/Uuid.h"

namespace {

namespace fs = std::filesystem;

class FullProfile {
public:
    FullProfile() : dir_(fs::temp_directory_path() / ("starwing-bench-" + engine::generateUuid())) {
        fs::create_directories(dir_);
        engine::FileUtils::instance().setDataDir(dir_.string());
        engine::KeyValueStore::instance().reset();
        engine::setPlatformOverride(engine::Platform::Android);
        dataUser::load();
        for (int id = 1; id <= kLevelCount; ++id) dataUser::insertLevel(id, {.star = 3, .time = 1});
        for (int id = 1; id <= kLevelCount; ++id) dataUser::passLevel(id, 3);
        // The first-run resource and 49 more items fill the 50 places; materials take none.
        for (int i = 0; i < 40; ++i) dataUser::gift_addEquipment({"", 1 + i % 36, 1, 0, 0, 0});
        for (int i = 0; i < 9; ++i) dataUser::gift_addResource(16 + i % 15);
        for (int i = 0; i < 30; ++i) dataUser::gift_addMaterial(1 + i % 15);
        flushJson();
    }
    ~FullProfile() {
        engine::clearPlatformOverride();
        engine::KeyValueStore::instance().reset();
        engine::FileUtils::resetInstance();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

private:
    fs::path dir_;
};

void BM_FlushJsonOfAFullProfile(benchmark::State& state) {
    FullProfile profile;
    for (auto _ : state) flushJson();
    state.counters["bytes"] = static_cast<double>(fs::file_size(dataUser::profilePath()));
    state.counters["depot"] = dataUser::getPropCount();
}
BENCHMARK(BM_FlushJsonOfAFullProfile)->Unit(benchmark::kMicrosecond);

void BM_BookingOfAFullProfile(benchmark::State& state) {
    FullProfile profile;
    dataUser::increaseDiamond(1e9);
    for (auto _ : state) {
        dataUser::Booking booking;
        dataUser::increaseBoomNum(1);
        dataUser::increaseDiamond(-1);
        benchmark::DoNotOptimize(booking.commit());
    }
}
BENCHMARK(BM_BookingOfAFullProfile)->Unit(benchmark::kMicrosecond);

void BM_EncodeAndDecodeOfAFullProfile(benchmark::State& state) {
    FullProfile profile;
    const auto newUuid = [] { return engine::generateUuid(); };
    for (auto _ : state) {
        const std::string text = encodePlayerData(dataUser::getPlayerData());
        std::vector<std::string> problems;
        auto data = decodePlayerData(text, problems);
        checkPlayerData(*data, newUuid);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_EncodeAndDecodeOfAFullProfile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
