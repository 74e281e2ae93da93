// Coin: one spinning coin dropped by a defeated enemy. The coin itself holds
// only its sprite (spinning for ever, with a shadow beneath), its world x on
// the battlefield and the two flags the battle's call-backs set; the drop arc,
// the pickup and the flight to the money counter are the battle's.
//
// Lifecycle: created → initCoin (spinning at the drop point) → the drop arc
// ends: canCollect → picked up: the battle clears canCollect and flies it to
// the counter → isCollected → counted and removed by the battle.
//
// Depends on the engine's node, sprite and sprite-frame cache and on
// FighterAnimation for the frame list.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <string>

class Coin : public engine::Node {
  public:
    static std::shared_ptr<Coin> create();
    ~Coin() override;

    // Starts the coin spinning at (x, y) with its world x `coinX`. Frames
    // 1..frameCount of `framePrefix` in the sheet (plist, png) play at 0.05 s
    // each, for ever. groundY, value and flag are accepted and not used.
    void initCoin(float x, float y, float coinX, float groundY, const std::string& plist,
                  const std::string& png, const std::string& framePrefix, int frameCount, int value,
                  bool flag, float scale);

    // The spinning coin, child of the coin at z-order 2 (none before initCoin).
    std::shared_ptr<engine::Sprite> coinSprite;
    float coinX = 0; // world x on the field, design units; screen x = coinX + the battle's scroll offset
    bool canCollect = false;  // the drop arc has ended: the hero may pick the coin up
    bool isCollected = false; // the coin has reached the money counter
};
