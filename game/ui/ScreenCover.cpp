// ScreenCover: backdrops scaled to cover the screen, and the dark veil.
#include "ui/ScreenCover.h"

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
    if (!veil->getTexture()) return veil;
    // One design unit at the middle (a texture rectangle is in the picture's
    // design units, whatever its resolution factor): a whole number of the
    // picture's pixels at any factor, all of them opaque there.
    const Size own = veil->getContentSize();
    veil->setTextureRect(Rect(std::floor(own.width / 2), std::floor(own.height / 2), 1, 1));
    veil->setColor({0, 0, 0});
    veil->setOpacity(opacity);
    const Size texel = veil->getContentSize();
    if (texel.width > 0 && texel.height > 0)
        veil->setScale(size.width / texel.width, size.height / texel.height);
    return veil;
}

} // namespace screenCover
