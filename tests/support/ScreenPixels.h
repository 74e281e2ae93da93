// ScreenPixels: what the headless screen shows, read back as RGBA bytes, and
// how far two such screens lie apart, for tests that compare drawn pages.
#pragma once

#include "engine/director/Director.h"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace testsupport {

// What the screen shows, RGBA bytes row by row.
inline std::vector<std::uint8_t> screenPixels() {
    engine::View* view = engine::Director::shared().getView();
    const int w = static_cast<int>(view->getFrameSize().width),
              h = static_cast<int>(view->getFrameSize().height);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    SDL_RenderReadPixels(view->renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4);
    return pixels;
}

// The mean difference of two screens, per colour channel (0..255).
inline double meanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3) sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    return sum / (static_cast<double>(a.size()) * 3 / 4);
}

} // namespace testsupport
