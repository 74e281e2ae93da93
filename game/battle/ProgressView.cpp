// ProgressView: a bar gauge that crops its foreground picture from the right.
#include "battle/ProgressView.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<ProgressView> ProgressView::create() {
    return engine::makeNode<ProgressView>();
}

void ProgressView::setBackgroundTexture(const std::string& path) {
    background_ = engine::Sprite::create(path);
    background_->setPosition(0, 0);
    addChild(background_);
}

void ProgressView::setForegroundTexture(const std::string& path) {
    foreground_ = engine::Sprite::create(path);
    fullWidth_ = foreground_->getContentSize().width;
    foreground_->setAnchorPoint({0.0f, 0.5f});
    // With the left edge anchored at minus half the width, a 300-wide bar spans -150 to 150, and a
    // crop moves its right end only.
    foreground_->setPosition(-fullWidth_ * 0.5f, 0);
    addChild(foreground_);
}

void ProgressView::setTotalProgress(float total) {
    if (!foreground_) return;
    // Written as a negation so that NaN, which fails every comparison, lands here too.
    if (!(total > 0)) {
        engine::logWarning("ProgressView: total %g is not above 0; the bar shows empty",
                           static_cast<double>(total));
        totalProgress_ = 0;
        widthPerUnit_ = 0;
        currentProgress_ = 0;
        cropForeground(0);
        return;
    }
    // The uncropped width, so a total set again on a cropped bar keeps the
    // same width per unit.
    widthPerUnit_ = fullWidth_ / total;
    // Neither the crop nor currentProgress_ changes here; the next setCurrentProgress applies the
    // new scale.
    totalProgress_ = total;
}

void ProgressView::setCurrentProgress(float value) {
    if (!foreground_) return;
    // std::clamp would pass NaN through to the crop width, so it is replaced first.
    if (std::isnan(value)) {
        engine::logWarning("ProgressView: current value is not a number; shown as 0");
        value = 0;
    }
    // The upper bound is never negative, as clamp requires; until a total is set it is 0 and the
    // bar shows empty.
    currentProgress_ = std::clamp(value, 0.0f, totalProgress_);
    cropForeground(currentProgress_);
}

void ProgressView::setForegroundTextureRect(const engine::Rect& rect) {
    if (foreground_) foreground_->setTextureRect(rect);
}

// With a 300-wide picture and a total of 200, a unit is 1.5 wide, so a value of 50 shows 75.
void ProgressView::cropForeground(float value) {
    const engine::Rect& now = foreground_->getTextureRect();
    float height = foreground_->getContentSize().height;
    foreground_->setTextureRect(engine::Rect(now.origin.x, now.origin.y, value * widthPerUnit_, height));
}
