// WindowMemory: the desktop window the player left, for the next start — its
// size (in window points, as a windowed window, even while full screen) and
// whether it was full screen, kept in the engine's key-value store under keys
// of its own ("desktopWindowWidth", "desktopWindowHeight",
// "desktopFullScreen"), beside the game's save. A stored size out of bounds
// (smaller than 320 x 200, larger than 8192 on a side) is logged and the
// default size serves.
//
// Depends on the key-value store and the engine log.
#pragma once

namespace engine::windowMemory {

inline constexpr const char* kWidthKey = "desktopWindowWidth";
inline constexpr const char* kHeightKey = "desktopWindowHeight";
inline constexpr const char* kFullScreenKey = "desktopFullScreen";
inline constexpr int kMinWidth = 320, kMinHeight = 200, kMaxSide = 8192; // window points

struct WindowChoice {
    int width = 0;           // window points
    int height = 0;          // window points
    bool fullScreen = false; // full screen on the desktop's own resolution
};

// The remembered window, or the default size (windowed) when none is stored.
WindowChoice load(int defaultWidth, int defaultHeight);
// Remembers a windowed size (written only when it differs from the stored one).
void saveSize(int width, int height);
// Remembers the full-screen choice (written only when it changes).
void saveFullScreen(bool fullScreen);

} // namespace engine::windowMemory
