// HitShow: the damage numbers (with a minus sign before them), the hit sparks
// and the combo they count.
//
// Digits and sparks remove themselves (digits after 1.0 s, sparks at the end
// of their single run); the combo labels live as long as the battle and are
// only shown and hidden. Call-backs reach the show only while its layer
// exists (LayerCall.h), so a sprite outliving its battle calls nothing.
#include "battle/HitShow.h"

#include "battle/BattleField.h"
#include "battle/BattleRules.h"
#include "battle/LayerCall.h"
#include "effects/SheetAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "ui/PageKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// --- constants ---------------------------------------------------------------

constexpr const char* kEnemyDigits = "monster_harm_num.png"; // damage dealt to enemies
constexpr const char* kHeroDigits = "roleBeHitNum.png";      // damage taken by the hero
constexpr const char* kMinusSign = "reduce1.png";
constexpr float kDigitShare = 0.1f; // one digit is a tenth of its strip's width
constexpr int kLowestShown = 1;     // numbers outside 1..999 are only logged
constexpr int kHighestShown = 999;
constexpr float kJitterOfWidth = 0.05f;  // the first digit starts up to this share of w left of x
constexpr float kJitterOfHeight = 0.05f; // and up to this share of h below y
constexpr float kRiseOfHeight = 0.2f;    // a number rises this share of h above its start
constexpr float kNumberSeconds = 1.0f;   // and fades out meanwhile
// Numbers and sparks draw in front of every fighter (enemies draw up to 640,
// the hero at 650), numbers over sparks, all behind the go hint and the HUD.
constexpr int kNumberZ = 700;
constexpr float kMinusAtDigitWidth = -0.6f; // minus sign beside the first digit, its own coordinates
constexpr float kMinusAtDigitHeight = 0.5f;
constexpr float kStackReachInDigits = 4;   // a number this near the latest one stacks above it
constexpr float kMinusRoomInDigits = 1.6f; // the minus sign reaches this far left of the first digit's centre

constexpr int kSparkZ = 660; // in front of the fighter struck
constexpr const char* kFlashPicture = "hit_flash.png";
constexpr int kFlashZ = 655;           // over the fighters, under the spark
constexpr float kFlashSeconds = 0.12f; // it swells a little and fades in this time
constexpr float kFlashScale = 0.7f;
constexpr float kHeavyFlashScale = 1.0f;
constexpr float kFlashGrowth = 1.25f;
constexpr std::uint8_t kFlashOpacity = 170;
constexpr std::uint8_t kHeavyFlashOpacity = 230;
constexpr int kComboShownFrom = 3;          // the combo labels show from the third spark on
constexpr float kComboPopSeconds = 0.1f;    // the labels swell to HitShow::kComboPopScale,
constexpr float kComboSettleSeconds = 0.1f; // then settle to HitShow::kComboRestScale
constexpr float kComboShownSeconds = 1.5f;  // then stay this long before hiding

// A call-back on a node that runs `step` while the battle layer still exists.
std::shared_ptr<engine::CallFuncN> layerStep(engine::Node& layer, void (*step)(engine::Node*)) {
    return engine::CallFuncN::create(
        battle::whileLayerLives(layer, [step](engine::Node* node) { step(node); }));
}

} // namespace

// --- the combo timer -----------------------------------------------------------

void HitShow::advanceComboTimer() {
    // Every spark sets hitTimer to 1, so a combo ends 99 frames after its last spark.
    const battleRules::Combo next = battleRules::comboAfterFrame({hitTimer, comboCount});
    hitTimer = next.hitTimer;
    comboCount = next.comboCount;
}

// --- damage numbers ----------------------------------------------------------

void HitShow::setHitNumber(float x, float y, int value, bool isEnemy) {
    engine::logDebug("hitNumber = %d", value);
    if (value < kLowestShown || value > kHighestShown) return;

    const engine::Size visible = field_.visibleSize;
    const char* strip = isEnemy ? kEnemyDigits : kHeroDigits;
    // A digit is cut in the strip's design units (its pixels divided by the
    // resolution factor it is drawn at), the units a texture rectangle takes.
    const auto stripTexture = engine::TextureCache::shared().addImage(strip);
    const float factor = stripTexture->resolutionFactor();
    const engine::Size stripSize(static_cast<float>(stripTexture->pixelsWide()) / factor,
                                 static_cast<float>(stripTexture->pixelsHigh()) / factor);
    const float digitWidth = stripSize.width * kDigitShare;

    // Digits left to right: hundreds, tens, ones, as many as the value has.
    std::array<int, 3> digits{};
    int count = 0;
    if (value >= 100) digits[count++] = value / 100;
    if (value >= 10) digits[count++] = (value % 100) / 10;
    digits[count++] = value % 10;

    float px = x - kJitterOfWidth * visible.width + kJitterOfWidth * visible.width * engine::random0To1();
    const float py =
        y - kJitterOfHeight * visible.height + kJitterOfHeight * visible.height * engine::random0To1();

    // Whole on the screen: a number over a fighter at an edge moves in (its
    // minus sign before the first digit, the last digit's right half after).
    const float leftEnd = px - kMinusRoomInDigits * digitWidth;
    const float rightEnd = px + (static_cast<float>(count) - 0.5f) * digitWidth;
    if (leftEnd < 0)
        px -= leftEnd;
    else if (rightEnd > visible.width)
        px -= rightEnd - visible.width;

    // Above every number still rising that it would cover (lowest first, so
    // that it settles in the first free place of the stack).
    std::erase_if(risingNumbers_, [](const std::weak_ptr<engine::Node>& n) { return n.expired(); });
    std::vector<engine::Vec2> rising;
    for (const auto& held : risingNumbers_)
        if (const auto number = held.lock()) rising.push_back(number->getPosition());
    std::sort(rising.begin(), rising.end(), [](engine::Vec2 a, engine::Vec2 b) { return a.y < b.y; });
    float startY = py;
    for (const engine::Vec2 at : rising) {
        const bool besideIt = std::abs(at.x - px) < kStackReachInDigits * digitWidth;
        const bool under = startY < at.y + stripSize.height && startY + stripSize.height > at.y;
        if (besideIt && under) startY = at.y + stripSize.height;
    }

    for (int i = 0; i < count; ++i) {
        auto digit = battle::FadedSprite::create(strip, fadedCopies_);
        digit->setTextureRect(
            engine::Rect(digitWidth * static_cast<float>(digits[i]), 0, digitWidth, stripSize.height));
        const float dx = px + digitWidth * static_cast<float>(i);
        digit->setPosition(dx, startY);
        layer_.addChild(digit, kNumberZ);
        digit->runAction(engine::Sequence::create(
            {engine::MoveTo::create(kNumberSeconds, {dx, startY + kRiseOfHeight * visible.height}),
             layerStep(layer_, &HitShow::removeGoSprite)}));
        digit->runAction(engine::Sequence::create(
            {engine::FadeOut::create(kNumberSeconds), layerStep(layer_, &HitShow::removeGoSprite)}));
        if (i == 0) {
            risingNumbers_.push_back(digit);
            // A child of the first digit, so it rises and fades with it.
            auto minus = battle::FadedSprite::create(kMinusSign, fadedCopies_);
            minus->setPosition(kMinusAtDigitWidth * digitWidth, kMinusAtDigitHeight * stripSize.height);
            digit->addChild(minus);
        }
    }
}

// --- the flash on the fighter struck ---------------------------------------------

void HitShow::setHitFlash(float x, float y, bool heavy) {
    auto flash = battle::FadedSprite::create(kFlashPicture, fadedCopies_);
    const float scale = heavy ? kHeavyFlashScale : kFlashScale;
    flash->setPosition(x, y);
    flash->setScale(scale);
    flash->setOpacity(heavy ? kHeavyFlashOpacity : kFlashOpacity);
    layer_.addChild(flash, kFlashZ);
    flash->runAction(engine::Sequence::create(
        {engine::Spawn::create({engine::ScaleTo::create(kFlashSeconds, scale * kFlashGrowth),
                                engine::FadeOut::create(kFlashSeconds)}),
         layerStep(layer_, &HitShow::removeGoSprite)}));
}

// --- hit sparks and the combo --------------------------------------------------

void HitShow::setHitAnimation(float x, float y, const std::string& sheet, const std::string& texture,
                              const std::string& framePrefix, int frameCount, bool loop, bool mirrored,
                              float scale, float frameDelay) {
    sheetAnimation::SheetRun run;
    run.plist = sheet;
    run.png = texture;
    run.prefix = framePrefix;
    run.firstFrame = 1;
    run.frameCount = frameCount;
    run.loop = loop;
    run.delay = frameDelay;
    sheetAnimation::play(layer_, run, {x, y}, mirrored, scale, kSparkZ);

    comboCount += 1;
    hitTimer = 1;
    if (!comboNumberLabel || !comboLabel) return;
    const std::array<engine::Label*, 2> labels{comboNumberLabel.get(), comboLabel.get()};
    if (comboCount < kComboShownFrom) {
        for (engine::Label* label : labels)
            label->setVisible(false);
        return;
    }
    for (engine::Label* label : labels) {
        label->setVisible(true);
        label->stopAllActions();
        label->setScale(1.0f);
    }
    comboNumberLabel->setString(pageKit::decimalText(comboCount));
    for (engine::Label* label : labels) {
        label->runAction(
            engine::Sequence::create({engine::ScaleTo::create(kComboPopSeconds, kComboPopScale),
                                      engine::ScaleTo::create(kComboSettleSeconds, kComboRestScale)}));
        // A stay where it stands (a move to its own place), then hidden again.
        label->runAction(
            engine::Sequence::create({engine::MoveTo::create(kComboShownSeconds, label->getPosition()),
                                      layerStep(layer_, &HitShow::setVisibleSprite)}));
    }
}

// --- tidy-up call-backs ----------------------------------------------------------

void HitShow::removeGoSprite(engine::Node* node) {
    if (node) node->removeFromParent();
}

void HitShow::setVisibleSprite(engine::Node* node) {
    if (!node) return;
    node->setVisible(false);
    node->setScale(1.0f);
}

void HitShow::setLabelnor(engine::Node* node) {
    if (node) node->setScale(1.0f);
}
