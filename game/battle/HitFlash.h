// HitFlash: the white burst over a fighter struck (HitShow swells and fades
// it over a few frames with its actions). Each drawn frame shows it from a
// copy made at its size and opacity of the moment (FadedCopy.h), blended as
// a plain picture, instead of the picture stretched and faded on the spot,
// which costs the software renderer about six times as much: a blow that
// strikes a crowd flashes over each of them at once. The flash's steps
// (fixed frames, fixed actions) come back at the same few sizes and
// opacities, so a battle makes a handful of copies, kept by the show's
// FlashCopies and shared by its flashes; a run without drawing makes none.
//
// Depends on the engine's sprite, draw list, faded copies and director (the
// renderer the copies are made through).
#pragma once

#include "engine/scene/Sprite.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace battle {

// The copies of one picture made so far, by size (pixels) and opacity.
class FlashCopies {
  public:
    // At most this many are kept (a screen resized many times makes new
    // sizes): beyond it the oldest go.
    static constexpr std::size_t kMostKept = 48;

    // The copy of `picture` at w × h pixels and `opacity` for a screen of
    // `density` pixels a unit, made now if need be; null when it cannot be made.
    engine::Texture* copyFor(engine::Texture& picture, int w, int h, std::uint8_t opacity, float density);
    std::size_t size() const { return copies_.size(); }

  private:
    using Key = std::tuple<int, int, int>; // w, h, opacity
    std::map<Key, std::shared_ptr<engine::Texture>> copies_;
    std::vector<Key> made_; // in the order made
    float density_ = 0;     // the screen's the copies were made for
    bool failed_ = false;   // the renderer made none: the flash draws itself
};

class HitFlash : public engine::Sprite {
  public:
    static std::shared_ptr<HitFlash> create(const std::string& picture, std::shared_ptr<FlashCopies> copies);

    void draw(engine::DrawList& list, const engine::Transform& nodeToWorld, std::uint8_t opacity) override;

  private:
    std::shared_ptr<FlashCopies> copies_;
};

} // namespace battle
