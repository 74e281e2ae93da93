// ScreenCover: backdrops scaled to cover the screen, and the dark veil.
#include "ui/ScreenCover.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace screenCover {

void coverVisibleArea(Sprite& backdrop, Size visible) {
    const Size own = backdrop.getContentSize();
    if (own.width <= 0 || own.height <= 0) return;
    const float factor = std::max({1.0f, visible.width / own.width, visible.height / own.height});
    backdrop.setScale(factor);
}

std::shared_ptr<Sprite> makeVeil(const std::string& pictureFile, Size size, std::uint8_t opacity) {
    auto veil = Sprite::create(pictureFile);
    const auto& texture = veil->getTexture();
    if (!texture) return veil;
    // One texel at the middle: the same design size on any resolution factor.
    const float tw = static_cast<float>(texture->pixelsWide()),
                th = static_cast<float>(texture->pixelsHigh());
    veil->setTextureRect(Rect(std::floor(tw / 2), std::floor(th / 2), 1, 1));
    veil->setColor({0, 0, 0});
    veil->setOpacity(opacity);
    const Size texel = veil->getContentSize();
    if (texel.width > 0 && texel.height > 0)
        veil->setScale(size.width / texel.width, size.height / texel.height);
    return veil;
}

} // namespace screenCover
