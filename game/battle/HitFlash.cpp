// HitFlash: a flash drawn from its faded copies.
#include "battle/HitFlash.h"

#include "engine/director/Director.h"
#include "engine/render/DrawList.h"
#include "engine/render/FadedCopy.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace battle {

// Draws a flash from a copy of its picture already scaled and faded for the moment. Each draw
// turns the node's box into a pixel size and asks the shared cache for a copy of that size and
// opacity, which is made on first request. The copy is then centred on the box; without one, the
// ordinary sprite drawing takes over.
engine::Texture* FlashCopies::copyFor(engine::Texture& picture, int w, int h, std::uint8_t opacity,
                                      float density) {
    if (failed_) return nullptr;
    if (density != density_) {
        copies_.clear();
        made_.clear();
        density_ = density;
    }
    // The picture is not part of the key, so one cache must serve a single picture: a second one
    // at the same size and opacity would get the first one's copy.
    const Key key{w, h, opacity};
    if (const auto found = copies_.find(key); found != copies_.end()) return found->second.get();
    engine::View* view = engine::Director::shared().getView();
    auto copy = view ? engine::makeFadedCopy(view->renderer(), picture, w, h, opacity, density) : nullptr;
    if (!copy) {
        failed_ = true;
        return nullptr;
    }
    // Making room before adding keeps the count within the limit; the key leaves both containers
    // so that they stay in step.
    if (made_.size() >= kMostKept) {
        copies_.erase(made_.front());
        made_.erase(made_.begin());
    }
    made_.push_back(key);
    return (copies_[key] = std::move(copy)).get();
}

std::shared_ptr<HitFlash> HitFlash::create(const std::string& picture, std::shared_ptr<FlashCopies> copies) {
    auto flash = engine::makeNode<HitFlash>();
    flash->setTexture(picture);
    flash->copies_ = std::move(copies);
    return flash;
}

void HitFlash::draw(engine::DrawList& list, const engine::Transform& nodeToWorld, std::uint8_t opacity) {
    const std::shared_ptr<engine::Texture>& picture = getTexture();
    const float density = list.scale();
    const engine::Size size = getContentSize();
    // The burst is round and whole (untrimmed): neither mirroring nor a
    // trimmed frame's offset changes how it looks.
    const engine::Rect box = nodeToWorld.applyRect(engine::Rect(0, 0, size.width, size.height));
    // The absolute value keeps the pixel size positive should the transformed box have a negative
    // extent.
    const int w = static_cast<int>(std::lround(std::abs(box.size.width) * density));
    const int h = static_cast<int>(std::lround(std::abs(box.size.height) * density));
    engine::Texture* copy = nullptr;
    if (copies_ && picture && !picture->isPlaceholder() && opacity > 0 && w > 0 && h > 0 && density > 0)
        copy = copies_->copyFor(*picture, w, h, opacity, density);
    // Also reached when the size rounds to zero pixels; at opacity 0 nothing is drawn.
    if (!copy) {
        if (opacity > 0) Sprite::draw(list, nodeToWorld, opacity);
        return;
    }
    // Centred where the picture would be, exactly its copy's pixels across.
    const float cw = engine::unitsCoveringPixels(static_cast<float>(w), density);
    const float ch = engine::unitsCoveringPixels(static_cast<float>(h), density);
    const engine::Rect at(box.getMidX() - 0.5f * cw, box.getMidY() - 0.5f * ch, cw, ch);
    // The fade is already in the copy, hence 255 here.
    list.addQuad(copy, engine::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), false, at, false,
                 false, 255, getColor());
}

} // namespace battle
