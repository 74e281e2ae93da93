// Store benchmarks: one batch of 60 integer entries committed to the store's
// database file on disk, the game's whole save (DateSave::saveData), and the
// opening of the game's save with every check a run makes (DateSave::getData
// on a closed store).
// The file lives in $BT_BENCH_DIR, else the system's temporary folder.
#include "engine/store/KeyValueStore.h"
#include "state/DateSave.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Entries in one batch, as many as a large save.
constexpr int kBatchEntries = 60;

// A fresh store file in its own folder, removed at the end.
class BenchStore {
  public:
    BenchStore() {
        const char* dir = std::getenv("BT_BENCH_DIR");
        folder_ = fs::path(dir && *dir ? dir : fs::temp_directory_path().string()) /
                  ("bt_store_bench_" + std::to_string(getpid()));
        fs::create_directories(folder_);
        engine::KeyValueStore::setFilePath((folder_ / "UserDefault.sqlite").string());
    }
    ~BenchStore() {
        engine::KeyValueStore::shared().close();
        engine::KeyValueStore::setFilePath("");
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

  private:
    fs::path folder_; // folder holding the database and its log
};

void BM_StoreBatchOf60(benchmark::State& state) {
    BenchStore store;
    std::vector<std::string> keys;
    for (int i = 0; i < kBatchEntries; ++i)
        keys.push_back("role_entry_" + std::to_string(i) + "_level");
    auto& kv = engine::KeyValueStore::shared();
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        kv.beginBatch();
        for (const auto& key : keys)
            kv.setIntegerForKey(key.c_str(), generation);
        kv.commitBatch();
    }
    state.SetItemsProcessed(state.iterations() * kBatchEntries);
}
BENCHMARK(BM_StoreBatchOf60)->Unit(benchmark::kMicrosecond);

void BM_DateSaveSaveData(benchmark::State& state) {
    BenchStore store;
    DateSave::getData();
    for (auto _ : state) {
        ++DateSave::money;
        DateSave::saveData();
    }
}
BENCHMARK(BM_DateSaveSaveData)->Unit(benchmark::kMicrosecond);

void BM_OpenTheGamesSave(benchmark::State& state) {
    BenchStore store;
    DateSave::getData();
    DateSave::saveData();
    for (auto _ : state) {
        engine::KeyValueStore::shared().close();
        DateSave::getData();
    }
}
BENCHMARK(BM_OpenTheGamesSave)->Unit(benchmark::kMicrosecond);

} // namespace
