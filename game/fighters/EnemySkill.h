// EnemySkill: an enemy projectile, an animated sprite that lives on the
// battlefield on its own. The battle creates one when a kind-3 enemy fires,
// keeps it in its projectile list, moves skillSprite by speedX every frame,
// tests it against the hero and removes it once isRemove is set (by the battle
// on a hit, or by the end of a non-looping animation).
//
// Depends on the engine's node, sprite and actions and on FighterAnimation.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

class EnemySkill : public engine::Node {
  public:
    static std::shared_ptr<EnemySkill> create();
    ~EnemySkill() override;

    // Shows the projectile at (x, y): frames 1..frameCount of `framePrefix` in
    // the sheet (plist, png), `delay` seconds each, looping for ever or played
    // once and then marking the skill for removal. A frame count of 0 shows
    // only the blank picture "emptySprite.png". `extra` is accepted and ignored.
    void initEnemyAnimationSkill(float x, float y, const std::string& plist, const std::string& png,
                                 const std::string& framePrefix, int frameCount, int skillType, bool loop,
                                 float speedX, float extra, float scale, float power, float delay);
    // End call-back of a non-looping projectile: marks it for removal.
    void enemySkillAnimationToRemove();

    // The effect sprite, child of the skill; the battle moves and tests it.
    std::shared_ptr<engine::Sprite> skillSprite;
    int skillType = 0;     // kind given at initialisation (the enemy shots use 1)
    float skillPower = 0;  // damage it deals, hit points before the hero's defence
    float skillScale = 0;  // scale given at initialisation
    float speedX = 0;      // horizontal move per frame, design units (negative = to the left)
    bool isRemove = false; // finished: the battle removes it from the field and its list
};
