// EnemySkill: the projectile's sprite, its animation and its removal mark.
#include "fighters/EnemySkill.h"

#include "engine/base/Log.h"
#include "fighters/FighterAnimation.h"

#include <string>

std::shared_ptr<EnemySkill> EnemySkill::create() {
    return engine::makeNode<EnemySkill>();
}

EnemySkill::~EnemySkill() = default;

void EnemySkill::initEnemyAnimationSkill(float x, float y, const std::string& plist, const std::string& png,
                                         const std::string& framePrefix, int frameCount, int skillType_,
                                         bool loop, float speedX_, float /*extra*/, float scale, float power,
                                         float delay) {
    // These values are only stored here; nothing in this class moves the sprite by speedX or
    // applies skillPower.
    skillPower = power;
    skillType = skillType_;
    speedX = speedX_;
    skillScale = scale;

    // The sprite begins on the blank picture, so it is a valid node to place, scale and animate
    // even when no frame can be built.
    skillSprite = engine::Sprite::create("emptySprite.png");
    skillSprite->stopAllActions();
    skillSprite->setPosition(x, y);
    skillSprite->setScale(scale);
    addChild(skillSprite);

    engine::logDebug("name_plist = %s", plist.c_str());
    engine::logDebug("name_png = %s", png.c_str());
    for (int i = 1; i <= frameCount; ++i)
        engine::logDebug("name = %s0%d.png", framePrefix.c_str(), i);

    // A frameCount of 0 gives an empty list. Played once, that list still yields the call-back
    // alone, so the skill gets marked for removal instead of staying for good.
    auto frames = FighterAnimation::buildFrames({plist, png, framePrefix, 1, frameCount});

    if (loop) {
        // Null for no frames: the blank picture simply stays.
        skillSprite->runAction(FighterAnimation::playForever(frames, delay));
        return;
    }
    // Held weakly: a skill the battle has dropped gets no call-back.
    skillSprite->runAction(FighterAnimation::playOnce(
        frames, delay, FighterAnimation::whileAlive(*this, &EnemySkill::enemySkillAnimationToRemove)));
}

void EnemySkill::enemySkillAnimationToRemove() {
    // Only the mark is raised: the node stays attached, with its sprite, until its owner acts on
    // it.
    isRemove = true;
}
