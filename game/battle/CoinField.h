// CoinField: the coins a defeated enemy drops, and the counter they fly to.
// addCoin hops each coin out of the enemy on a short arc (moveCoinWithParabola,
// ending in coinCanAdd); the pickup pass of every frame (updateCoins) keeps the
// landed coins on the scrolling field, flies a coin the hero touches to the
// counter (ending in coinAddToLabel, which sparkles there) and counts an
// arrived coin into DateSave::money and the counter label. At a victory every
// landed coin flies to the counter by itself (collectCoinsAtVictory); once
// the battle is over its last coin counted is reported (onLastCoinCounted),
// and the scene ends the won battle's update there. When the battle is lost
// or left, the coins the player has picked up (on their way to the counter,
// or arrived and not yet counted) are counted at once (countPickedUpCoins),
// before the save that follows; coins still dropping or lying on the field
// are not his.
//
// A coin: dropping (0.2 s arc) → lying with canCollect → flying (1.0 s) →
// isCollected → counted and removed by the pickup pass that follows (in the
// same frame: the flight ends in the action pass, before the frame update).
//
// Depends on the engine's nodes, sprites and labels, the battle's field and
// the coin (declared only).
#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <vector>

class Coin;
class RoleFighter;
struct BattleField;

class CoinField {
  public:
    CoinField(engine::Node& layer, const BattleField& field) : layer_(layer), field_(field) {}

    std::shared_ptr<engine::Label> moneyLabel; // coin counter text
    // The counter's slot beside its coin: the label stands in it, scaled so
    // that every balance up to 9,999,999 fits between the coin and the box's
    // edge even at its pop; the arrival sparkle plays on the coin.
    std::shared_ptr<engine::Node> moneySlot;
    std::shared_ptr<engine::Node> moneyIcon;
    float moneySlotWidth = 0;
    void fitMoneyLabel();
    // Where collected coins fly and sparkle: the counter's coin as it stands
    // now, on the battle layer.
    engine::Vec2 counterPlace() const;
    std::vector<std::shared_ptr<Coin>> coinList; // dropped coins not yet counted, in the order they came
    std::function<bool()> isBattleStopped;       // paused, won or lost
    std::function<void()> onLastCoinCounted;     // the battle is over and its last coin is counted
    std::function<void()> onCoinCounted;         // one more coin counted (the victory's summary follows it)
    int coinsCounted = 0;                        // coins this battle has counted into the balance

    void addCoin(float x, float y, float worldX, float groundY, int count);
    void moveCoinWithParabola(const std::shared_ptr<engine::Sprite>& sprite, engine::Vec2 from,
                              engine::Vec2 to, float duration, const std::shared_ptr<Coin>& coin);
    void coinCanAdd(engine::Node* node, Coin& coin);
    void coinAddToLabel(engine::Node* node, Coin& coin);
    void updateCoins(const RoleFighter& hero); // the pickup and counting pass, coins the hero touches
    // One coin into DateSave::money and the counter label (with its pop and sound).
    void countCoin();
    // Counts now every coin flying to the counter or arrived there, and takes
    // it off coinList (a flying one leaves the field when it arrives): run
    // before the defeat's save and the leaving buttons' saves, since no frame
    // update follows to count them.
    void countPickedUpCoins();
    void collectCoinsAtVictory();

  private:
    void flyToCounter(const std::shared_ptr<Coin>& coin);
    bool isOnList(const Coin& coin) const;

    engine::Node& layer_;
    const BattleField& field_;
};
