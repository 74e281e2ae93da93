// BattleCoins: what the battle does with the coins a defeated enemy drops.
// addCoin hops each coin out of the enemy on a short arc (moveCoinWithParabola,
// ending in coinCanAdd); the pickup pass of every frame (updateCoins) keeps the
// landed coins on the scrolling field, flies a coin the hero touches to the
// counter (ending in coinAddToLabel, which sparkles there) and counts an
// arrived coin into DateSave::money and the counter label. At a victory every
// landed coin flies to the counter by itself (collectCoinsAtVictory), and the
// frame update of the won battle stops once its last coin is counted, after
// saving the balance once more so that the coins that were still flying at
// the victory are kept even if the game is closed before a dialog button.
// When the battle is lost or left, the coins the player has picked up (on
// their way to the counter, or arrived and not yet counted) are counted at
// once (countPickedUpCoins), before the save that follows; coins still
// dropping or lying on the field are not his.
//
// A coin: dropping (0.2 s arc) → lying with canCollect → flying (1.0 s) →
// isCollected → counted and removed by the pickup pass that follows (in the
// same frame: the flight ends in the action pass, before the frame update).
//
// Depends on the battle's values and layer, Coin, DateSave, GameSound,
// SheetAnimation, PageKit and the engine's actions.
#include "battle/BattleScene.h"

#include "audio/GameSound.h"
#include "battle/BattleValues.h"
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

constexpr float kCounterXOfWidth = 0.88f; // the coin counter, where collected coins fly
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

// A call-back that runs `step` of the battle layer for `coin` while both
// still exist (held weakly): a coin or a battle dropped meanwhile gets no call.
std::shared_ptr<engine::CallFuncN> coinStep(BattleScene& layer, const std::shared_ptr<Coin>& coin,
                                            void (BattleScene::*step)(engine::Node*, Coin&)) {
    std::weak_ptr<engine::Node> weakLayer = layer.weak_from_this();
    std::weak_ptr<Coin> weakCoin = coin;
    return engine::CallFuncN::create([weakLayer, weakCoin, step](engine::Node* node) {
        auto held = weakLayer.lock();
        auto heldCoin = weakCoin.lock();
        if (held && heldCoin) (static_cast<BattleScene&>(*held).*step)(node, *heldCoin);
    });
}

// The end of the counter label's pop: setLabelnor on the layer while it exists.
std::shared_ptr<engine::CallFuncN> labelBackToNormal(BattleScene& layer) {
    std::weak_ptr<engine::Node> weakLayer = layer.weak_from_this();
    return engine::CallFuncN::create([weakLayer](engine::Node* label) {
        if (auto held = weakLayer.lock()) static_cast<BattleScene&>(*held).setLabelnor(label);
    });
}

} // namespace

// --- dropping ------------------------------------------------------------------

void BattleScene::addCoin(float x, float y, float worldX, float groundY, int count) {
    auto& v = battle::values();
    const float w = v.visibleSize.width, h = v.visibleSize.height;
    for (int i = 0; i < count; ++i) {
        auto coin = Coin::create();
        const float dx = -kSpreadOfWidth * w + 2 * kSpreadOfWidth * w * engine::random0To1();
        const float dy = -kSpreadOfHeight * h + 2 * kSpreadOfHeight * h * engine::random0To1();
        coin->initCoin(x + dx, y - kDropBelowOfHeight * h, worldX + dx, groundY - kGroundBelowOfHeight * h,
                       kCoinSheet, kCoinTexture, kCoinPrefix, kCoinFrames, kCoinValue, true, kCoinScale);
        const engine::Vec2 from = coin->coinSprite->getPosition();
        addChild(coin, static_cast<int>(std::floor(kDrawOrderTop - from.y - dy)));

        const float sideways =
            -kLandingSpreadOfWidth * w + 2 * kLandingSpreadOfWidth * w * engine::random0To1();
        // The coin lies where its arc lands: its world x follows the sideways
        // hop, so the pickup pass does not pull it back to where it started.
        coin->coinX += sideways;
        moveCoinWithParabola(coin->coinSprite, from, {from.x + sideways, from.y + dy}, kDropSeconds, coin);
        v.coinList.push_back(coin);
        if (i % kGoldSoundEvery == 0) gameSound::playEffect("sound/gold.mp3");
    }
}

void BattleScene::moveCoinWithParabola(const std::shared_ptr<engine::Sprite>& sprite, engine::Vec2 from,
                                       engine::Vec2 to, float duration, const std::shared_ptr<Coin>& coin) {
    if (!sprite) return;
    const float h = battle::values().visibleSize.height;
    sprite->setPosition(from);
    engine::BezierConfig arc;
    arc.controlPoint1 = from;
    arc.controlPoint2 = {(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f + kArcRiseOfHeight * h};
    arc.endPosition = to;
    sprite->runAction(engine::Sequence::create(
        {engine::BezierTo::create(duration, arc), coinStep(*this, coin, &BattleScene::coinCanAdd)}));
}

void BattleScene::coinCanAdd(engine::Node* /*node*/, Coin& coin) {
    coin.canCollect = true;
}

// --- to the counter ------------------------------------------------------------

namespace {

// Sends a landed coin to the counter: placed on the field first, then a 1.0 s
// flight ending in coinAddToLabel; it can no longer be picked up.
void flyToCounter(BattleScene& layer, const std::shared_ptr<Coin>& coin) {
    const engine::Size visible = battle::values().visibleSize;
    auto flight = engine::Sequence::create(
        {engine::MoveTo::create(kFlightSeconds,
                                {kCounterXOfWidth * visible.width, kCounterYOfHeight * visible.height}),
         coinStep(layer, coin, &BattleScene::coinAddToLabel)});
    flight->setTag(kFlightTag);
    coin->coinSprite->runAction(flight);
    coin->canCollect = false;
}

// The player has picked the coin up: it is on its way to the counter or has
// arrived there (a coin in its drop arc or lying on the field has not).
bool isPickedUp(const Coin& coin) {
    return coin.isCollected || (coin.coinSprite && coin.coinSprite->getActionByTag(kFlightTag));
}

bool isOnList(const Coin& coin) {
    for (const auto& listed : battle::values().coinList)
        if (listed.get() == &coin) return true;
    return false;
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

void BattleScene::coinAddToLabel(engine::Node* /*node*/, Coin& coin) {
    coin.isCollected = true; // counted by the next pickup pass
    // A coin counted while it was still flying (the battle was lost or left)
    // has nothing more to wait for: it sparkles and leaves the field.
    if (!isOnList(coin)) coin.removeFromParent();
    const engine::Size visible = battle::values().visibleSize;
    sheetAnimation::SheetRun run;
    run.plist = kSparkleSheet;
    run.png = kSparkleTexture;
    run.prefix = kSparklePrefix;
    run.firstFrame = 0;
    run.frameCount = kSparkleFrames;
    run.withExtension = false; // the sparkle's frames are named without ".png"
    run.delay = kSparkleDelay;
    sheetAnimation::play(*this, run, {kCounterXOfWidth * visible.width, kCounterYOfHeight * visible.height},
                         false, kSparkleScale, kSparkleZ);
}

void BattleScene::countCoin() {
    gameSound::playEffect("sound/coin2.mp3");
    DateSave::money += kCoinValue;
    if (moneyLabel) {
        moneyLabel->setString(pageKit::decimalText(DateSave::money));
        moneyLabel->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kLabelPopSeconds, kLabelPopScale), labelBackToNormal(*this)}));
    }
}

void BattleScene::updateCoins() {
    auto& v = battle::values();
    const std::shared_ptr<RoleFighter> hero = v.roleFighter;

    // Walked by index over the live list, erasing a counted coin in place.
    // Nothing here runs a call-back (the flights end in the action pass), and
    // each coin is held by a shared reference while it is handled.
    auto& coins = v.coinList;
    for (std::size_t i = 0; i < coins.size();) {
        std::shared_ptr<Coin> coin = coins[i];
        if (!coin->coinSprite) {
            ++i;
            continue;
        }
        if (coin->canCollect) {
            coin->coinSprite->setPositionX(coin->coinX + scrollOffset);
            if (hero && hero->roleSprite && isRectCollision(coinBox(*coin), heroBoxForCoins(*hero))) {
                flyToCounter(*this, coin);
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
        if (isStopped && coins.empty()) {
            // The won battle's last coin: keep the whole balance, then end the update.
            DateSave::saveData();
            unscheduleUpdate();
        }
    }
}

void BattleScene::countPickedUpCoins() {
    // Walked over a snapshot: counting runs no call-back, but the list is
    // rewritten below, and each coin stays held while it is counted.
    const std::vector<std::shared_ptr<Coin>> snapshot = battle::values().coinList;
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
    battle::values().coinList = std::move(left);
}

void BattleScene::collectCoinsAtVictory() {
    // Coins still in their drop arc are not sent: they land and wait to be touched.
    for (const std::shared_ptr<Coin>& coin : battle::values().coinList) {
        if (!coin->canCollect || !coin->coinSprite) continue;
        coin->coinSprite->setPositionX(coin->coinX + scrollOffset);
        flyToCounter(*this, coin);
    }
}
