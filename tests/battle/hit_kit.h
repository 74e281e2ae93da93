// hit_kit: what the hit, number, spark and coin tests read off a battle
// layer: the damage numbers on it (read back from the digit sprites cut out
// of the digit strips, with the minus sign that starts each number), the hit
// sparks playing, the log lines written, a frame-by-frame wait, and enemies
// and a hero put where a test needs them, with the hit frame of an attack on
// display.
//
// Depends on the battle fixture, the engine's sprites, textures and log, and
// the fighters.
#pragma once

#include "battle_fixture.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "fighters/EnemySkill.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace battletest {

constexpr const char* kEnemyDigits = "monster_harm_num.png";
constexpr const char* kHeroDigits = "roleBeHitNum.png";
constexpr const char* kMinus = "reduce1.png";

// One damage number on the layer.
struct ShownNumber {
    int value = 0;             // the digits read left to right
    bool onEnemy = false;      // cut from the enemies' strip (else the hero's)
    engine::Vec2 firstDigit;   // where its first digit stands
    std::vector<float> digitX; // x of each digit, left to right
    bool hasMinus = false;     // the minus sign hangs on the first digit
    engine::Vec2 minusAt;      // its place in the first digit's own coordinates
};

inline std::string texturePath(const engine::Node& node) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    return sprite && sprite->getTexture() ? sprite->getTexture()->path() : "";
}

// The numbers on `layer`, in the order they were made. Each number's digits
// are consecutive children cut from one strip; the first carries the minus.
inline std::vector<ShownNumber> numbersOn(const engine::Node& layer) {
    std::vector<ShownNumber> numbers;
    for (const auto& child : layer.getChildren()) {
        const std::string path = texturePath(*child);
        if (path != kEnemyDigits && path != kHeroDigits) continue;
        auto& digit = static_cast<const engine::Sprite&>(*child);
        // The strip's width in design units, the units of a texture rectangle.
        const auto strip = engine::TextureCache::shared().addImage(path);
        const float stripWidth = static_cast<float>(strip->pixelsWide()) / strip->resolutionFactor();
        const int d = static_cast<int>(std::lround(digit.getTextureRect().origin.x / (stripWidth * 0.1f)));
        const engine::Node* minus = nullptr;
        for (const auto& grandchild : digit.getChildren())
            if (texturePath(*grandchild) == kMinus) minus = grandchild.get();
        if (minus || numbers.empty()) {
            ShownNumber n;
            n.onEnemy = path == kEnemyDigits;
            n.firstDigit = digit.getPosition();
            n.hasMinus = minus != nullptr;
            if (minus) n.minusAt = minus->getPosition();
            numbers.push_back(n);
        }
        numbers.back().value = numbers.back().value * 10 + d;
        numbers.back().digitX.push_back(digit.getPositionX());
    }
    return numbers;
}

// The hit sparks playing on `layer` (sprites showing a frame of "hit00").
inline int sparksOn(const engine::Node& layer) {
    int count = 0;
    for (const auto& child : layer.getChildren())
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
            if (sprite->getSpriteFrame() && sprite->getSpriteFrame()->getName().rfind("hit00", 0) == 0)
                ++count;
    return count;
}

// Collects the log lines written while it lives.
class LogLines {
  public:
    LogLines() {
        engine::setLogObserver([this](const std::string& line) { lines_.push_back(line); });
    }
    ~LogLines() { engine::setLogObserver({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;
    int count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines_)
            if (l == line) ++n;
        return n;
    }
    // The lines that start with `prefix`.
    std::vector<std::string> startingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& l : lines_)
            if (l.rfind(prefix, 0) == 0) out.push_back(l);
        return out;
    }

  private:
    std::vector<std::string> lines_;
};

// Steps frames until `done` holds (at most `limit`); the frames it took, or -1.
inline int stepUntil(const std::function<bool()>& done, int limit = 300) {
    for (int frame = 1; frame <= limit; ++frame) {
        testsupport::stepFrames(1);
        if (done()) return frame;
    }
    return -1;
}

// Whole frames of the 30-a-second loop that have passed once `seconds` have.
inline int framesFor(double seconds) {
    return static_cast<int>(std::ceil(seconds * 30.0 - 1e-4));
}

// An enemy projectile of kind 3 made as the battle makes one, at (x, y) with
// `power`, moving `speedX` a frame; on the layer and in enemySkillList.
inline std::shared_ptr<EnemySkill> placeProjectile(float x, float y, float power, float speedX) {
    auto skill = EnemySkill::create();
    skill->initEnemyAnimationSkill(x, y, "mon3/meffect_3_2.plist", "mon3/meffect_3_2.png", "meffect3_02", 1,
                                   1, true, speedX, 0, 1.0f, power, 0.03f);
    BattleScene::running()->addChild(skill, 31);
    BattleScene::running()->field.enemySkillList.push_back(skill);
    return skill;
}

} // namespace battletest
