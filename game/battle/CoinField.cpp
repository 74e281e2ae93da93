// CoinField: the coins' drop, pickup, flight, counting and collection at victory.
//
// Depends on Coin, DateSave, GameSound, SheetAnimation, PageKit, the hit
// boxes (HitJudge.h), the hit show's setLabelnor and the engine's actions.
#include "battle/CoinField.h"

#include "audio/GameSound.h"
#include "battle/BattleField.h"
#include "battle/HitJudge.h"
#include "battle/HitShow.h"
#include "battle/LayerCall.h"
#include "effects/SheetAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "fighters/Coin.h"
#include "fighters/RoleFighter.h"
#include "state/DateSave.h"
#include "ui/PageKit.h"

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace {

// --- constants ---------------------------------------------------------------

constexpr const char* kCoinSheet = "gold.plist";
constexpr const char* kCoinTexture = "gold.png";
constexpr const char* kCoinPrefix = "gold_";
constexpr int kCoinFrames = 12;                // gold_01 .. gold_12
constexpr int kCoinValue = 1;                  // coins added to the balance per coin
constexpr float kCoinScale = 0.6f;             // the coin sprite's scale
constexpr float kSpreadOfWidth = 0.1f;         // a coin starts up to this share of w beside the enemy
constexpr float kSpreadOfHeight = 0.025f;      // and up to this share of h above or below its landing
constexpr float kDropBelowOfHeight = 0.18f;    // the coin starts this share of h below the enemy's centre
constexpr float kGroundBelowOfHeight = 0.16f;  // its ground line, this share of h below the enemy's
constexpr float kLandingSpreadOfWidth = 0.05f; // the arc lands up to this share of w to either side
constexpr float kArcRiseOfHeight = 0.5f;       // the arc's second control point above the midpoint
constexpr float kDropSeconds = 0.2f;
constexpr int kGoldSoundEvery = 3;   // "sound/gold.mp3" for coins 0, 3, 6, ...
constexpr float kDrawOrderTop = 640; // coins lower on the screen draw in front

// Where collected coins fly when the counter has no coin to aim at.
constexpr float kCounterXOfWidth = 0.88f;
constexpr float kCounterYOfHeight = 0.95f;
constexpr float kFlightSeconds = 1.0f;
constexpr int kFlightTag = 0x436f696e; // tag of a coin's flight to the counter, on its sprite
// The hero's box for coins: half his unscaled width, his whole scaled height.
constexpr double kHeroWidthShare = 0.5;

constexpr float kLabelPopScale = 1.5f;   // the counter label swells to this for each coin
constexpr float kLabelPopSeconds = 0.1f; // and is set back to 1 after this

// The sparkle at the counter: frames "chijinbi/0000" .. "chijinbi/0011".
constexpr const char* kSparkleSheet = "chijinbi.plist";
constexpr const char* kSparkleTexture = "chijinbi.png";
constexpr const char* kSparklePrefix = "chijinbi/00";
constexpr int kSparkleFrames = 12;
constexpr float kSparkleDelay = 0.05f;
constexpr float kSparkleScale = 2.0f;
constexpr int kSparkleZ = 6666;

// A call-back that runs `step` of the coin field for `coin` while both the
// battle layer and the coin still exist: a coin or a battle dropped meanwhile
// gets no call.
std::shared_ptr<engine::CallFuncN> coinStep(engine::Node& layer, CoinField& coins,
                                            const std::shared_ptr<Coin>& coin,
                                            void (CoinField::*step)(engine::Node*, Coin&)) {
    std::weak_ptr<Coin> weakCoin = coin;
    return engine::CallFuncN::create(
        battle::whileLayerLives(layer, [&coins, weakCoin, step](engine::Node* node) {
            if (auto heldCoin = weakCoin.lock()) (coins.*step)(node, *heldCoin);
        }));
}

// A coin's flight to the counter: a straight move over the flight's time
// whose end is asked again every step, so that it lands on the counter's
// coin wherever the counter stands now (a resize re-places it mid-flight).
// Its timing is the move's own.
class FlightToCounter : public engine::MoveTo {
  public:
    FlightToCounter(float duration, std::function<engine::Vec2()> target)
        : MoveTo(duration, target()), target_(std::move(target)) {}
    void update(float t) override {
        end_ = target_();
        MoveTo::update(t);
    }
    engine::ActionPtr clone() const override {
        return std::make_shared<FlightToCounter>(getDuration(), target_);
    }

  private:
    std::function<engine::Vec2()> target_; // the counter's coin, in the flying sprite's parent's space
};

// The end of the counter label's pop, while the battle layer exists.
std::shared_ptr<engine::CallFuncN> labelBackToNormal(engine::Node& layer) {
    return engine::CallFuncN::create(
        battle::whileLayerLives(layer, [](engine::Node* label) { HitShow::setLabelnor(label); }));
}

} // namespace

// --- dropping ------------------------------------------------------------------

void CoinField::addCoin(float x, float y, float worldX, float groundY, int count) {
    const float w = field_.visibleSize.width, h = field_.visibleSize.height;
    for (int i = 0; i < count; ++i) {
        auto coin = Coin::create();
        const float dx = -kSpreadOfWidth * w + 2 * kSpreadOfWidth * w * engine::random0To1();
        const float dy = -kSpreadOfHeight * h + 2 * kSpreadOfHeight * h * engine::random0To1();
        coin->initCoin(x + dx, y - kDropBelowOfHeight * h, worldX + dx, groundY - kGroundBelowOfHeight * h,
                       kCoinSheet, kCoinTexture, kCoinPrefix, kCoinFrames, kCoinValue, true, kCoinScale);
        const engine::Vec2 from = coin->coinSprite->getPosition();
        layer_.addChild(coin, static_cast<int>(std::floor(kDrawOrderTop - from.y - dy)));

        const float sideways =
            -kLandingSpreadOfWidth * w + 2 * kLandingSpreadOfWidth * w * engine::random0To1();
        // The coin lies where its arc lands: its world x follows the sideways
        // hop, so the pickup pass does not pull it back to where it started.
        coin->coinX += sideways;
        moveCoinWithParabola(coin->coinSprite, from, {from.x + sideways, from.y + dy}, kDropSeconds, coin);
        coinList.push_back(coin);
        if (i % kGoldSoundEvery == 0) gameSound::playEffect("sound/gold.mp3");
    }
}

void CoinField::moveCoinWithParabola(const std::shared_ptr<engine::Sprite>& sprite, engine::Vec2 from,
                                     engine::Vec2 to, float duration, const std::shared_ptr<Coin>& coin) {
    if (!sprite) return;
    const float h = field_.visibleSize.height;
    sprite->setPosition(from);
    engine::BezierConfig arc;
    arc.controlPoint1 = from;
    arc.controlPoint2 = {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f + kArcRiseOfHeight * h};
    arc.endPosition = to;
    sprite->runAction(engine::Sequence::create(
        {engine::BezierTo::create(duration, arc), coinStep(layer_, *this, coin, &CoinField::coinCanAdd)}));
}

void CoinField::coinCanAdd(engine::Node* /*node*/, Coin& coin) {
    coin.canCollect = true;
}

// --- to the counter ------------------------------------------------------------

namespace {

// The player has picked the coin up: it is on its way to the counter or has
// arrived there (a coin in its drop arc or lying on the field has not).
bool isPickedUp(const Coin& coin) {
    return coin.isCollected || (coin.coinSprite && coin.coinSprite->getActionByTag(kFlightTag));
}

HitBox coinBox(const Coin& coin) {
    const engine::Sprite& sprite = *coin.coinSprite;
    const engine::Size size = sprite.getContentSize();
    return {sprite.getPositionX(), sprite.getPositionY(), size.width, size.height};
}

HitBox heroBoxForCoins(const RoleFighter& hero) {
    const engine::Sprite& body = *hero.roleSprite;
    const engine::Size size = body.getContentSize();
    return {body.getPositionX(), body.getPositionY(), size.width * kHeroWidthShare,
            size.height * body.getScaleY()};
}

} // namespace

// Sends a landed coin to the counter: placed on the field first, then a 1.0 s
// flight ending in coinAddToLabel; it can no longer be picked up.
void CoinField::flyToCounter(const std::shared_ptr<Coin>& coin) {
    // The field is asked only while its battle layer lives (a coin kept past
    // its battle stays where it is).
    std::weak_ptr<engine::Node> sprite = coin->coinSprite;
    std::weak_ptr<engine::Node> layer = layer_.weak_from_this();
    auto target = [this, sprite, layer] {
        auto flying = sprite.lock();
        const engine::Vec2 here = flying ? flying->getPosition() : engine::Vec2{};
        if (!layer.lock() || !flying) return here;
        const engine::Vec2 onLayer = counterPlace();
        const engine::Node* parent = flying->getParent();
        if (!parent || parent == &layer_) return onLayer;
        return parent->convertToNodeSpace(layer_.convertToWorldSpace(onLayer));
    };
    auto flight = engine::Sequence::create({std::make_shared<FlightToCounter>(kFlightSeconds, target),
                                            coinStep(layer_, *this, coin, &CoinField::coinAddToLabel)});
    flight->setTag(kFlightTag);
    coin->coinSprite->runAction(flight);
    coin->canCollect = false;
}

bool CoinField::isOnList(const Coin& coin) const {
    for (const auto& listed : coinList)
        if (listed.get() == &coin) return true;
    return false;
}

void CoinField::coinAddToLabel(engine::Node* /*node*/, Coin& coin) {
    coin.isCollected = true; // counted by the next pickup pass
    // A coin counted while it was still flying (the battle was lost or left)
    // has nothing more to wait for: it sparkles and leaves the field.
    if (!isOnList(coin)) coin.removeFromParent();
    sheetAnimation::SheetRun run;
    run.plist = kSparkleSheet;
    run.png = kSparkleTexture;
    run.prefix = kSparklePrefix;
    run.firstFrame = 0;
    run.frameCount = kSparkleFrames;
    run.withExtension = false; // the sparkle's frames are named without ".png"
    run.delay = kSparkleDelay;
    // On the counter's coin, never over its digits.
    sheetAnimation::play(layer_, run, counterPlace(), false, kSparkleScale, kSparkleZ);
}

engine::Vec2 CoinField::counterPlace() const {
    if (!moneyIcon || !moneyIcon->getParent()) {
        const engine::Size visible = field_.visibleSize;
        return {kCounterXOfWidth * visible.width, kCounterYOfHeight * visible.height};
    }
    const engine::Size is = moneyIcon->getContentSize();
    return layer_.convertToNodeSpace(moneyIcon->convertToWorldSpace({0.5f * is.width, 0.5f * is.height}));
}

void CoinField::fitMoneyLabel() {
    if (!moneyLabel || !moneySlot || moneySlotWidth <= 0) return;
    const float needed = moneyLabel->getContentSize().width * kLabelPopScale;
    moneySlot->setScale(needed > moneySlotWidth ? moneySlotWidth / needed : 1.0f);
}

void CoinField::countCoin() {
    gameSound::playEffect("sound/coin2.mp3");
    DateSave::money += kCoinValue;
    coinsCounted += kCoinValue;
    if (onCoinCounted) onCoinCounted();
    if (moneyLabel) {
        moneyLabel->setString(pageKit::decimalText(DateSave::money));
        fitMoneyLabel();
        moneyLabel->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kLabelPopSeconds, kLabelPopScale), labelBackToNormal(layer_)}));
    }
}

void CoinField::updateCoins(const RoleFighter& hero) {

    // Walked by index over the live list, erasing a counted coin in place.
    // Nothing here runs a call-back (the flights end in the action pass), and
    // each coin is held by a shared reference while it is handled.
    auto& coins = coinList;
    for (std::size_t i = 0; i < coins.size();) {
        std::shared_ptr<Coin> coin = coins[i];
        if (!coin->coinSprite) {
            ++i;
            continue;
        }
        if (coin->canCollect) {
            coin->coinSprite->setPositionX(coin->coinX + field_.scrollOffset);
            if (hero.roleSprite && isRectCollision(coinBox(*coin), heroBoxForCoins(hero))) {
                flyToCounter(coin);
                gameSound::playEffect("sound/sound_coin3.mp3");
            }
        }
        if (!coin->isCollected) {
            ++i;
            continue;
        }
        countCoin();
        coin->removeFromParent();
        coins.erase(coins.begin() + static_cast<std::ptrdiff_t>(i));
        // The won battle's last coin (the scene keeps the whole balance and ends the update).
        if (coins.empty() && isBattleStopped && isBattleStopped() && onLastCoinCounted) onLastCoinCounted();
    }
}

void CoinField::countPickedUpCoins() {
    // Walked over a snapshot: counting runs no call-back, but the list is
    // rewritten below, and each coin stays held while it is counted.
    const std::vector<std::shared_ptr<Coin>> snapshot = coinList;
    std::vector<std::shared_ptr<Coin>> left;
    for (const std::shared_ptr<Coin>& coin : snapshot) {
        if (!isPickedUp(*coin)) {
            left.push_back(coin);
            continue;
        }
        countCoin();
        // An arrived coin leaves the field now; a flying one when it arrives
        // (coinAddToLabel finds it off the list).
        if (coin->isCollected) coin->removeFromParent();
    }
    coinList = std::move(left);
}

void CoinField::collectCoinsAtVictory() {
    // Coins still in their drop arc are not sent: they land and wait to be touched.
    for (const std::shared_ptr<Coin>& coin : coinList) {
        if (!coin->canCollect || !coin->coinSprite) continue;
        coin->coinSprite->setPositionX(coin->coinX + field_.scrollOffset);
        flyToCounter(coin);
    }
}
