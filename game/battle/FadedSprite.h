// FadedSprite: a sprite of a plain picture (whole, or a rectangle of it) that
// fades or swells over a few frames (the hit's flash; the damage numbers'
// digits and minus sign, fading as they rise). Each drawn frame it shows from
// a copy of its picture made at its size and opacity of the moment
// (FadedCopy.h), copied pixel for pixel and blended as a plain picture,
// instead of the picture faded (and stretched) on the spot, which costs the
// software renderer four to eight times as much: a blow that strikes a crowd
// flashes over each of them at once, and a busy moment shows thirty digits.
// Their actions step in fixed frames, so the same few sizes come back, and
// opacities are shown in sixteen steps (a fade over a second changes every
// other frame, by at most 3 % between them): a battle makes a few dozen
// copies, kept by the show's FadedCopies and shared by its sprites; a run
// without drawing makes none. At full opacity, mirrored, or when no copy can
// be made, the sprite draws itself as any sprite does.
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

// The copies made so far, by picture, size (pixels) and opacity.
class FadedCopies {
  public:
    // At most this many are kept (a screen resized many times makes new
    // sizes): beyond it the oldest go.
    static constexpr std::size_t kMostKept = 96;
    // Opacities are shown in steps of this much (the nearest step).
    static constexpr int kOpacityStep = 17;

    // The opacity a sprite at `opacity` is shown at.
    static std::uint8_t shownOpacity(std::uint8_t opacity);

    // The copy of the whole `picture` at w × h pixels and `opacity` for a
    // screen of `density` pixels a unit, made now if need be; null when it
    // cannot be made.
    engine::Texture* copyFor(const std::shared_ptr<engine::Texture>& picture, int w, int h,
                             std::uint8_t opacity, float density);
    std::size_t size() const { return copies_.size(); }

  private:
    using Key = std::tuple<const engine::Texture*, int, int, int>; // picture, w, h, opacity
    struct Copy {
        std::shared_ptr<engine::Texture> picture; // held, so that its key stays its own
        std::shared_ptr<engine::Texture> copy;
    };
    std::map<Key, Copy> copies_;
    std::vector<Key> made_; // in the order made
    float density_ = 0;     // the screen's the copies were made for
    bool failed_ = false;   // the renderer made none: the sprites draw themselves
};

class FadedSprite : public engine::Sprite {
  public:
    static std::shared_ptr<FadedSprite> create(const std::string& picture,
                                               std::shared_ptr<FadedCopies> copies);

    void draw(engine::DrawList& list, const engine::Transform& nodeToWorld, std::uint8_t opacity) override;

  private:
    std::shared_ptr<FadedCopies> copies_;
};

} // namespace battle
