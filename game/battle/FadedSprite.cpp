// FadedSprite: a sprite drawn from the faded copies of its picture.
#include "battle/FadedSprite.h"

#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/FadedCopy.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace battle {

// Draws a sprite from ready-faded copies of its picture and falls back to ordinary sprite drawing
// when no copy can serve. Drawing rounds the opacity to a step, works out the whole picture's size
// in screen pixels, asks the shared cache for that copy and places the matching part of it. The
// cache makes a copy on first request and hands back the stored one afterwards, for one screen
// density at a time.
std::uint8_t FadedCopies::shownOpacity(std::uint8_t opacity) {
    // Adding half a step before the integer division rounds to the nearest step: 8 gives 16 / 17 =
    // 0, 9 gives 17, and 247 or more gives 255.
    const int step = (opacity + kOpacityStep / 2) / kOpacityStep;
    return static_cast<std::uint8_t>(step * kOpacityStep);
}

engine::Texture* FadedCopies::copyFor(const std::shared_ptr<engine::Texture>& picture, int w, int h,
                                      std::uint8_t opacity, float density) {
    if (failed_ || !picture) return nullptr;
    // The key leaves density out, so copies for another density must go before the lookup. Both
    // containers are emptied together because eviction needs them to hold the same keys.
    if (density != density_) {
        copies_.clear();
        made_.clear();
        density_ = density;
    }
    const Key key{picture.get(), w, h, opacity};
    if (const auto found = copies_.find(key); found != copies_.end()) return found->second.copy.get();
    engine::View* view = engine::Director::shared().getView();
    auto copy = view ? engine::makeFadedCopy(view->renderer(), *picture, w, h, opacity, density) : nullptr;
    if (!copy) {
        // One failure, a missing view included, is remembered: later requests return null without
        // another try.
        failed_ = true;
        return nullptr;
    }
    // Eviction goes by the order of making; finding a copy again does not renew it.
    if (made_.size() >= kMostKept) {
        copies_.erase(made_.front());
        made_.erase(made_.begin());
    }
    made_.push_back(key);
    return (copies_[key] = Copy{picture, std::move(copy)}).copy.get();
}

std::shared_ptr<FadedSprite> FadedSprite::create(const std::string& picture,
                                                 std::shared_ptr<FadedCopies> copies) {
    auto sprite = engine::makeNode<FadedSprite>();
    sprite->setTexture(picture);
    sprite->copies_ = std::move(copies);
    return sprite;
}

void FadedSprite::draw(engine::DrawList& list, const engine::Transform& nodeToWorld, std::uint8_t opacity) {
    if (opacity == 0) return;
    const std::shared_ptr<engine::Texture>& picture = getTexture();
    const engine::Rect rect = getTextureRect(); // the picture's design units, from its top left
    const float density = list.scale();
    const bool plain = copies_ && picture && !picture->isPlaceholder() && opacity < 255 && density > 0 &&
                       !isFlippedX() && !isFlippedY() && nodeToWorld.a > 0 && nodeToWorld.d > 0 &&
                       rect.size.width > 0 && rect.size.height > 0 && picture->resolutionFactor() > 0;
    engine::Texture* copy = nullptr;
    // Screen pixels a design unit of the picture takes, each way.
    const float perUnitX = nodeToWorld.a * density, perUnitY = nodeToWorld.d * density;
    const float factor = plain ? picture->resolutionFactor() : 1;
    const float pictureW = static_cast<float>(picture ? picture->pixelsWide() : 0) / factor;
    const float pictureH = static_cast<float>(picture ? picture->pixelsHigh() : 0) / factor;
    // Measured for the whole picture, not the shown rectangle, so sprites showing different parts
    // of it at one scale share a copy.
    const int w = static_cast<int>(std::lround(pictureW * perUnitX));
    const int h = static_cast<int>(std::lround(pictureH * perUnitY));
    // Shown at its opacity step: nearly clear is clear, nearly whole is whole.
    const std::uint8_t shown = plain ? FadedCopies::shownOpacity(opacity) : opacity;
    if (shown == 0) return;
    if (plain && shown < 255 && w > 0 && h > 0) copy = copies_->copyFor(picture, w, h, shown, density);
    if (!copy) {
        // An opacity that rounds up to 255 is drawn as full; otherwise the exact opacity is kept,
        // not its step.
        Sprite::draw(list, nodeToWorld, plain && shown == 255 ? shown : opacity);
        return;
    }
    // The rectangle's pixels in the copy, and where they go: centred where
    // the sprite shows it, exactly as many pixels across.
    const int x0 = static_cast<int>(std::lround(rect.origin.x * perUnitX));
    const int x1 = static_cast<int>(std::lround((rect.origin.x + rect.size.width) * perUnitX));
    const int y0 = static_cast<int>(std::lround(rect.origin.y * perUnitY));
    const int y1 = static_cast<int>(std::lround((rect.origin.y + rect.size.height) * perUnitY));
    const int pw = std::max(1, std::min(x1, w) - x0), ph = std::max(1, std::min(y1, h) - y0);
    const engine::Size size = getContentSize();
    const engine::Rect box = nodeToWorld.applyRect(engine::Rect(0, 0, size.width, size.height));
    const float cw = engine::unitsCoveringPixels(static_cast<float>(pw), density);
    const float ch = engine::unitsCoveringPixels(static_cast<float>(ph), density);
    const engine::Rect at(box.getMidX() - 0.5f * cw, box.getMidY() - 0.5f * ch, cw, ch);
    // Opacity is 255 because the copy already carries the fade; passing it again would fade twice.
    list.addQuad(copy,
                 engine::Rect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(pw),
                              static_cast<float>(ph)),
                 false, at, false, false, 255, getColor());
}

} // namespace battle
