// ProgressView: the battle's horizontal bar gauge (the hero's hit-point and
// energy bars). It shows a value out of a total by cropping its foreground
// picture from the right, so the bar shrinks toward its left edge; an optional
// background picture sits behind it, centred on the gauge.
//
// Totals of 0 or less: the callers always pass a positive total, but a gauge
// must survive a bad one. setTotalProgress with a total of 0 or less (or not a
// number) logs the value, stores a total of 0, a current value of 0 and a
// width per unit of 0, and crops the bar to nothing at once: the gauge shows
// no bar and never divides by zero. Every later setCurrentProgress then clamps
// to 0..0 and keeps the bar empty until a positive total is set.
//
// Depends on the engine's node, sprite and log.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

class ProgressView : public engine::Node {
  public:
    static std::shared_ptr<ProgressView> create();

    // Picture behind the bar, a child centred on the gauge.
    void setBackgroundTexture(const std::string& path);
    // The bar picture: anchored at its left edge and vertical middle, placed so
    // that the full bar is centred on the gauge.
    void setForegroundTexture(const std::string& path);
    // Value of a full bar. Needs a foreground; without one nothing changes.
    void setTotalProgress(float total);
    // Value shown, clamped to 0..total; crops the bar. Needs a foreground.
    void setCurrentProgress(float value);
    // Shows this rectangle of the bar picture, in the picture's design units
    // from its top-left (texture pixels ÷ its resolution factor, as
    // Sprite::setTextureRect takes it).
    void setForegroundTextureRect(const engine::Rect& rect);
    float getCurrentProgress() const { return currentProgress_; }
    float getTotalProgress() const { return totalProgress_; }

    // The two pictures (null until set); for the battle's layout and for tests.
    const std::shared_ptr<engine::Sprite>& getBackground() const { return background_; }
    const std::shared_ptr<engine::Sprite>& getForeground() const { return foreground_; }

  private:
    // Shows `value` units of bar: the texture rectangle keeps its origin.
    void cropForeground(float value);

    std::shared_ptr<engine::Sprite> background_; // optional picture behind the bar (none at first)
    std::shared_ptr<engine::Sprite> foreground_; // the bar picture that is cropped (none at first)
    float totalProgress_ = 0;   // value of a full bar, in the caller's units (hit points, energy)
    float currentProgress_ = 0; // value shown, 0..totalProgress_
    float widthPerUnit_ = 1.0f; // foreground width per unit of progress, design units
    float fullWidth_ = 0;       // width of the uncropped bar picture, design units
};
