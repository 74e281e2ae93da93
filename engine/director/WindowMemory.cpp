// WindowMemory: the window's size and full-screen choice in the store.
#include "engine/director/WindowMemory.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"

namespace engine::windowMemory {

namespace {
// Keeps the window's last size and full-screen choice in the key-value store between runs. One
// bounds test serves both load and saveSize, so a size that would be refused at the next start is
// not written either.
bool sizeInBounds(int w, int h) {
    return w >= kMinWidth && h >= kMinHeight && w <= kMaxSide && h <= kMaxSide;
}
} // namespace

WindowChoice load(int defaultWidth, int defaultHeight) {
    auto& store = KeyValueStore::shared();
    WindowChoice choice{defaultWidth, defaultHeight, store.getBoolForKey(kFullScreenKey, false)};
    const int w = store.getIntegerForKey(kWidthKey, 0), h = store.getIntegerForKey(kHeightKey, 0);
    // An absent key reads as 0, so only a pair of zeros counts as nothing stored; 0 x 600 goes on
    // to the bounds test and is logged.
    if (w == 0 && h == 0) return choice; // nothing remembered yet
    if (!sizeInBounds(w, h)) {
        logWarning("window: the remembered size %d x %d is out of bounds; %d x %d instead", w, h,
                   defaultWidth, defaultHeight);
        return choice;
    }
    choice.width = w;
    choice.height = h;
    return choice;
}

void saveSize(int width, int height) {
    if (!sizeInBounds(width, height)) return;
    auto& store = KeyValueStore::shared();
    if (store.getIntegerForKey(kWidthKey, 0) == width && store.getIntegerForKey(kHeightKey, 0) == height)
        return;
    store.beginBatch();
    store.setIntegerForKey(kWidthKey, width);
    store.setIntegerForKey(kHeightKey, height);
    store.commitBatch();
}

void saveFullScreen(bool fullScreen) {
    auto& store = KeyValueStore::shared();
    // The fallback is the opposite of the new value, so an absent key never looks equal and even a
    // first choice of false is written.
    if (store.getBoolForKey(kFullScreenKey, !fullScreen) == fullScreen) return;
    store.setBoolForKey(kFullScreenKey, fullScreen);
}

} // namespace engine::windowMemory
