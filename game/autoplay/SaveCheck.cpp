// SaveCheck: reopening the store and reading the save back.
#include "autoplay/SaveCheck.h"

#include "engine/store/KeyValueStore.h"

#include <filesystem>

namespace autoplay {

namespace {

// Files the store moved aside beside `path` ("<file>.corrupt-N").
int filesMovedAside(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".corrupt-";
    std::error_code ec;
    int count = 0;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) ++count;
    return count;
}

} // namespace

SaveOnDisk readSaveFromDisk() {
    using engine::KeyValueStore;
    const std::string path = KeyValueStore::filePath();
    // Pointing the store at its own file closes it; the next read opens it
    // again, as a new run would.
    KeyValueStore::setFilePath(path);
    const int asideBefore = filesMovedAside(path);
    SaveOnDisk save;
    KeyValueStore& store = KeyValueStore::shared();
    constexpr int kMissing = -1;
    save.money = store.getIntegerForKey("money", kMissing);
    save.unlockBigStageNumber = store.getIntegerForKey("unlockBigStageNumber", kMissing);
    save.unlockLittleMissionNumber = store.getIntegerForKey("unlockLittleMissionNumber", kMissing);
    // A file moved aside while it was opened again is not the save that was written.
    const bool movedNow = filesMovedAside(path) > asideBefore;
    std::error_code ec;
    save.readable = !movedNow && std::filesystem::exists(path, ec) && save.money != kMissing &&
                    save.unlockBigStageNumber != kMissing && save.unlockLittleMissionNumber != kMissing;
    return save;
}

std::string describe(const SaveOnDisk& save) {
    if (!save.readable) return "unreadable";
    return "readable money=" + std::to_string(save.money) +
           " frontier=" + std::to_string(save.unlockBigStageNumber) + "," +
           std::to_string(save.unlockLittleMissionNumber);
}

} // namespace autoplay
