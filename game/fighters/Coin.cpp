// Coin: the spinning coin sprite with its shadow, and its two flags.
#include "fighters/Coin.h"

#include "fighters/FighterAnimation.h"

namespace {

constexpr float kSpinDelay = 0.05f;  // seconds per frame of the spin
constexpr float kShadowScale = 0.6f; // shadow size against its picture
constexpr int kCoinZ = 2;            // draw order of the coin sprite in the coin
constexpr int kShadowZ = -1;         // the shadow draws behind the coin sprite

} // namespace

std::shared_ptr<Coin> Coin::create() {
    return engine::makeNode<Coin>();
}

Coin::~Coin() = default;

void Coin::initCoin(float x, float y, float coinX_, float /*groundY*/, const std::string& plist,
                    const std::string& png, const std::string& framePrefix, int frameCount, int /*value*/,
                    bool /*flag*/, float scale) {
    canCollect = false;
    coinX = coinX_;

    coinSprite = engine::Sprite::create("emptySprite.png");
    coinSprite->stopAllActions();
    coinSprite->setPosition(x, y);
    coinSprite->setScale(scale);

    auto shadow = engine::Sprite::create("shadow.png");
    shadow->setName("shadow");
    shadow->setScale(kShadowScale);
    coinSprite->addChild(shadow, kShadowZ);
    addChild(coinSprite, kCoinZ);

    auto frames = FighterAnimation::buildFrames({plist, png, framePrefix, 1, frameCount});
    coinSprite->runAction(FighterAnimation::playForever(frames, kSpinDelay));

    // Under the middle of the coin: the spin shows its first frame at once, so
    // the width here is the coin picture's, not the 2-unit blank it began as.
    shadow->setPosition(0.5f * coinSprite->getContentSize().width, 0);
}
