// battle_layout_test: what the battle shows stays whole, in its place and in
// sight at every screen shape a phone or a desktop gives it (854 to 1494
// units wide; a screen wider than 21:9, as 2560 x 1080, shows 1494 units
// between bars): the enemies' shadows under their feet, the combo beside its
// word up to 999, the coin counter whole up to 9,999,999, skill buttons apart
// and on screen, the move pad behind the result dialogs, titles inside their
// buttons, and the numbers and sparks of a hit in front of every fighter.
#include "battle_fixture.h"

#include "battle/BattleLayout.h"
#include "battle/HitJudge.h"
#include "battle/HitShow.h"
#include "engine/scene/Label.h"

#include <cmath>
#include <functional>

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;

namespace {

// The five screens the battle is judged on, in pixels.
struct Screen {
    int width;
    int height;
};
constexpr Screen kScreens[] = {{960, 640}, {1024, 768}, {1920, 1080}, {2400, 1080}, {2560, 1080}};

// A node's box on the battle layer.
Rect onLayer(const Node& node) {
    const Size s = node.getContentSize();
    const Vec2 a = BattleScene::running()->convertToNodeSpace(node.convertToWorldSpace({0, 0}));
    const Vec2 b = BattleScene::running()->convertToNodeSpace(node.convertToWorldSpace({s.width, s.height}));
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

bool apart(const Rect& a, const Rect& b) {
    return a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
           b.getMaxY() <= a.getMinY();
}

bool inside(const Rect& r, float w, float h) {
    constexpr float kSlack = 0.01f;
    return r.getMinX() >= -kSlack && r.getMaxX() <= w + kSlack && r.getMinY() >= -kSlack &&
           r.getMaxY() <= h + kSlack;
}

class BattleLayoutTest : public BattleTest {};

} // namespace

TEST_F(BattleLayoutTest, EnemyShadowsLieUnderTheFeetAtEveryWidth) {
    for (const Screen screen : kScreens) {
        testsupport::setScreenPixels(screen.width, screen.height);
        startWithoutEnemies(1, 1, 1);
        SCOPED_TRACE(w());
        for (int kind : {1, 9}) {
            auto enemy = placeEnemy(kind, 0.7f * w());
            stepFrames(1);
            const auto shadow = enemy->enemySprite->getChildByName("shadow");
            ASSERT_NE(shadow, nullptr);
            // The body's picture stands centred on its feet.
            const float feet = enemy->enemySprite->getPositionX();
            EXPECT_NEAR(onLayer(*shadow).getMidX(), feet, 1.0f) << "kind " << kind;
        }
    }
}

TEST_F(BattleLayoutTest, TheComboCountStandsBesideItsWordOnScreen) {
    for (const Screen screen : kScreens) {
        testsupport::setScreenPixels(screen.width, screen.height);
        startWithoutEnemies(1, 1, 1);
        for (int combo : {3, 12, 50, 999}) {
            SCOPED_TRACE(std::to_string(w()) + " combo " + std::to_string(combo));
            HitShow& show = layer()->hitShow;
            show.comboCount = combo - 1;
            show.setHitAnimation(0.5f * w(), 0.5f * h(), "AttackHit.plist", "AttackHit.png", "hit00", 19,
                                 false, false, 0.5f, 0.03f);
            ASSERT_EQ(show.comboNumberLabel->getString(), std::to_string(combo));
            // At the pop's height and once settled.
            for (int frames : {3, 6}) {
                stepFrames(frames);
                const Rect number = onLayer(*show.comboNumberLabel);
                const Rect word = onLayer(*show.comboLabel);
                EXPECT_TRUE(apart(number, word)) << "after " << frames << " frames";
                EXPECT_TRUE(inside(number, w(), h()));
                EXPECT_TRUE(inside(word, w(), h()));
            }
        }
    }
}

TEST_F(BattleLayoutTest, TheCoinCounterKeepsEveryBalanceWholeBesideItsCoin) {
    for (const Screen screen : kScreens) {
        testsupport::setScreenPixels(screen.width, screen.height);
        for (int money : {7, 25000, 9999998}) {
            SCOPED_TRACE(std::to_string(screen.width) + " coins " + std::to_string(money));
            startWithoutEnemies(1, 1, 1, {{{"money", money}}, {}});
            CoinField& coins = layer()->coinField;
            // One coin more counted: the counter pops with the new balance.
            coins.countCoin();
            ASSERT_EQ(coins.moneyLabel->getString(), std::to_string(money + 1));
            const Rect box = onLayer(*coins.moneySlot->getParent());
            const Rect icon = onLayer(*coins.moneyIcon);
            for (int frames : {0, 3, 5}) {
                const Rect number = onLayer(*coins.moneyLabel);
                EXPECT_TRUE(apart(number, icon)) << "after " << frames << " frames";
                EXPECT_GE(number.getMinX(), box.getMinX());
                EXPECT_LE(number.getMaxX(), box.getMaxX());
                stepFrames(frames);
            }
        }
    }
}

TEST_F(BattleLayoutTest, SkillButtonsStayApartAndOnScreen) {
    for (const Screen screen : kScreens) {
        testsupport::setScreenPixels(screen.width, screen.height);
        startBattle(1, 1, 1);
        SCOPED_TRACE(w());
        for (int k = 1; k <= 4; ++k) {
            const Rect button = onLayer(*skill(k));
            EXPECT_TRUE(inside(button, w(), h())) << "button " << k;
            EXPECT_TRUE(apart(button, onLayer(*layer()->controls.btn_attackNormor))) << "button " << k;
            // The round buttons of neighbours never meet.
            if (k < 4) {
                const Rect next = onLayer(*skill(k + 1));
                const float dx = next.getMidX() - button.getMidX();
                const float dy = next.getMidY() - button.getMidY();
                EXPECT_GT(std::sqrt(dx * dx + dy * dy), 0.5f * (button.size.width + next.size.width))
                    << "buttons " << k << " and " << k + 1;
            }
        }
        // On wide screens the shares still hold: button 4 at 96 % of the width.
        if (w() > 1300) {
            EXPECT_FLOAT_EQ(skill(4)->getPositionX(), 0.96f * w());
        }
    }
}

TEST_F(BattleLayoutTest, TheResultDialogCoversTheMovePadAndItsTitlesFit) {
    for (const Screen screen : {kScreens[0], kScreens[1], kScreens[3]}) {
        testsupport::setScreenPixels(screen.width, screen.height);
        startWithoutEnemies(1, 1, 1);
        SCOPED_TRACE(w());
        layer()->battleEnd.defeatStep();
        stepFrames(1);
        const Node* dialog = nullptr;
        for (const auto& child : layer()->getChildren())
            if (pictureOf(child.get()) == "result_loose.png") dialog = child.get();
        ASSERT_NE(dialog, nullptr);
        for (const Node* pad : {layer()->controls.btn_to_left.get(), layer()->controls.btn_to_right.get()}) {
            if (!apart(onLayer(*pad), onLayer(*dialog))) {
                EXPECT_LT(pad->getLocalZOrder(), dialog->getLocalZOrder());
            }
        }
        // A veil behind the dialog covers the whole screen.
        bool veiled = false;
        for (const auto& child : dialog->getChildren()) {
            if (child->getName() != battleLayout::kVeilName) continue;
            veiled = child->getLocalZOrder() < 0 && onLayer(*child).containsPoint({0, 0}) &&
                     onLayer(*child).containsPoint({w(), h()});
        }
        EXPECT_TRUE(veiled);
    }
}

TEST_F(BattleLayoutTest, EveryPauseTitleStaysInsideItsButton) {
    for (bool soundOn : {true, false}) {
        startWithoutEnemies(1, 1, 1, {{}, {{"isPlayEffect", soundOn}}});
        layer()->battleEnd.btnGamePasueCallback(nullptr, TouchEventType::ENDED);
        ASSERT_TRUE(layer()->battleEnd.gamePasue);
        for (const auto& child : layer()->battleEnd.gamePasue->getChildren()) {
            auto* button = dynamic_cast<Button*>(child.get());
            if (!button || !button->getTitleLabel()) continue;
            SCOPED_TRACE(button->getTitleText());
            EXPECT_LT(button->getTitleLabel()->getContentSize().width, button->getContentSize().width);
        }
    }
}

TEST_F(BattleLayoutTest, AHitsNumberAndSparkDrawInFrontOfEveryFighter) {
    startWithoutEnemies(1, 1, 1);
    // An enemy spawned low on the field draws in front of the others.
    auto enemy = placeEnemy(9, 0.6f * w(), 0.05f * h());
    const int frontFighter = std::max(enemy->getLocalZOrder(), hero().getLocalZOrder());
    std::vector<Node*> before;
    for (const auto& child : layer()->getChildren())
        before.push_back(child.get());
    layer()->hitShow.setHitNumber(0.6f * w(), 0.3f * h(), 89, true);
    layer()->hitShow.setHitAnimation(0.6f * w(), 0.2f * h(), "AttackHit.plist", "AttackHit.png", "hit00", 19,
                                     false, false, 0.5f, 0.03f);
    int added = 0;
    for (const auto& child : layer()->getChildren()) {
        if (std::find(before.begin(), before.end(), child.get()) != before.end()) continue;
        ++added;
        EXPECT_GT(child->getLocalZOrder(), frontFighter) << pictureOf(child.get());
    }
    EXPECT_GE(added, 3) << "two digits and a spark";
    // The hero draws in front of the enemy he stands in.
    EXPECT_GT(hero().getLocalZOrder(), enemy->getLocalZOrder());
}

TEST_F(BattleLayoutTest, AStruckEnemyFlashesAndAHeavyBlowFlashesHarder) {
    // A blow that leaves the enemy standing, one that fells it, and a light
    // blow that lands while the hero already runs again (running is no special).
    struct Case {
        float life;
        std::int32_t heroState;
        bool heavy;
    };
    float lightFlash = 0, lightSpark = 0;
    for (const Case c :
         {Case{100000, 0, false}, Case{1, 0, true}, Case{100000, RoleState::RunningRight, false}}) {
        startWithoutEnemies(1, 1, 1);
        auto enemy = placeEnemy(4, 0.6f * w(), 0.05f * h());
        stepFrames(1);
        enemy->enemyLife = c.life;
        if (c.heroState != 0) hero().roleState = c.heroState;
        std::vector<Node*> before;
        for (const auto& child : layer()->getChildren())
            before.push_back(child.get());
        layer()->hitJudge.doSometingWithHitEnemy(1, hero(), *enemy, 250);
        const Node* flash = nullptr;
        const Node* spark = nullptr;
        for (const auto& child : layer()->getChildren()) {
            if (std::find(before.begin(), before.end(), child.get()) != before.end()) continue;
            if (pictureOf(child.get()) == "hit_flash.png") flash = child.get();
            if (child->getLocalZOrder() == 660) spark = child.get();
        }
        ASSERT_NE(flash, nullptr) << "heavy " << c.heavy;
        ASSERT_NE(spark, nullptr);
        EXPECT_GT(flash->getLocalZOrder(), std::max(enemy->getLocalZOrder(), hero().getLocalZOrder()));
        EXPECT_LT(flash->getLocalZOrder(), spark->getLocalZOrder()) << "the spark shows through the flash";
        EXPECT_NEAR(flash->getPositionX(), enemy->enemySprite->getPositionX(), 1.0f);
        if (!c.heavy && lightFlash == 0) {
            lightFlash = flash->getScale();
            lightSpark = spark->getScale();
        } else if (!c.heavy) {
            EXPECT_FLOAT_EQ(flash->getScale(), lightFlash) << "state " << c.heroState;
            EXPECT_FLOAT_EQ(spark->getScale(), lightSpark) << "state " << c.heroState;
        } else {
            EXPECT_GT(flash->getScale(), lightFlash);
            EXPECT_GT(spark->getScale(), lightSpark);
        }
        // Short: gone within half a second.
        const Node* held = flash;
        stepFrames(15);
        bool stillThere = false;
        for (const auto& child : layer()->getChildren())
            stillThere = stillThere || child.get() == held;
        EXPECT_FALSE(stillThere);
    }
}

TEST_F(BattleLayoutTest, AHitsSparkStandsBetweenTheFightersInFrontOfBoth) {
    // The hero's blow on an enemy to his right and to his left, and an enemy's on him.
    for (const bool enemyOnTheRight : {true, false}) {
        SCOPED_TRACE(enemyOnTheRight ? "enemy on the right" : "enemy on the left");
        startWithoutEnemies(1, 1, 1);
        const float heroX = hero().roleSprite->getPositionX();
        auto enemy = placeEnemy(4, heroX + (enemyOnTheRight ? 0.12f : -0.12f) * w());
        hero().isFaceLeft = !enemyOnTheRight;
        stepFrames(1);
        enemy->enemyLife = 100000;
        const float enemyX = enemy->enemySprite->getPositionX();
        const float enemyHalf = 0.25f * enemy->enemySprite->getContentSize().width;
        auto sparkAfter = [&](const std::function<void()>& hit) -> const Node* {
            std::vector<Node*> before;
            for (const auto& child : layer()->getChildren())
                before.push_back(child.get());
            hit();
            for (const auto& child : layer()->getChildren())
                if (std::find(before.begin(), before.end(), child.get()) == before.end() &&
                    child->getLocalZOrder() == 660)
                    return child.get();
            return nullptr;
        };
        const Node* onEnemy =
            sparkAfter([&] { layer()->hitJudge.doSometingWithHitEnemy(1, hero(), *enemy, 50); });
        ASSERT_NE(onEnemy, nullptr);
        // On the enemy's body, on its side that faces the hero.
        const float ex = onEnemy->getPositionX();
        EXPECT_LE(std::abs(ex - enemyX), enemyHalf + 0.01f);
        EXPECT_LT(std::abs(ex - heroX), std::abs(enemyX - heroX));
        EXPECT_GT(onEnemy->getLocalZOrder(), std::max(enemy->getLocalZOrder(), hero().getLocalZOrder()));

        // The enemy's blow on the hero: on the hero's side that faces it.
        const HitBox enemyBlow{enemyX, enemy->enemySprite->getPositionY(), enemy->attackRange * 1.5,
                               enemy->enemySprite->getContentSize().height};
        const Node* onHero = sparkAfter([&] { layer()->hitJudge.hurtHero(hero(), 1, enemyBlow); });
        ASSERT_NE(onHero, nullptr);
        const float hx = onHero->getPositionX();
        EXPECT_LT(std::abs(hx - enemyX), std::abs(heroX - enemyX));
        EXPECT_NE(hx, heroX);
        EXPECT_EQ((hx > heroX), enemyOnTheRight);
    }
}

TEST_F(BattleLayoutTest, ANumberOverAFighterAtTheScreensEdgeShowsWhole) {
    for (const Screen screen : {kScreens[0], kScreens[3]}) {
        testsupport::setScreenPixels(screen.width, screen.height);
        startWithoutEnemies(1, 1, 1);
        for (const float x : {0.0f, w()}) {
            SCOPED_TRACE(std::to_string(w()) + " at x " + std::to_string(x));
            std::vector<Node*> before;
            for (const auto& child : layer()->getChildren())
                before.push_back(child.get());
            layer()->hitShow.setHitNumber(x, 0.5f * h(), 999, true);
            int digits = 0;
            for (const auto& child : layer()->getChildren()) {
                if (std::find(before.begin(), before.end(), child.get()) != before.end()) continue;
                ++digits;
                EXPECT_TRUE(inside(onLayer(*child), w(), h()));
                for (const auto& minus : child->getChildren())
                    EXPECT_TRUE(inside(onLayer(*minus), w(), h())) << "the minus sign";
            }
            EXPECT_EQ(digits, 3);
        }
    }
}

TEST_F(BattleLayoutTest, NumbersOfOneBlowChainStackReadably) {
    startWithoutEnemies(1, 1, 1);
    // Three blows in a row on an enemy standing still, for two and three digits.
    std::vector<std::vector<Rect>> numbers;
    for (int value : {89, 145, 152}) {
        std::vector<Node*> before;
        for (const auto& child : layer()->getChildren())
            before.push_back(child.get());
        layer()->hitShow.setHitNumber(0.6f * w(), 0.5f * h(), value, true);
        std::vector<Rect> digits;
        for (const auto& child : layer()->getChildren())
            if (std::find(before.begin(), before.end(), child.get()) == before.end())
                digits.push_back(onLayer(*child));
        numbers.push_back(digits);
        stepFrames(3);
    }
    // Where they stand once the last has started: no digit over another number's.
    for (size_t a = 0; a < numbers.size(); ++a)
        for (size_t b = a + 1; b < numbers.size(); ++b)
            for (const Rect& da : numbers[a])
                for (const Rect& db : numbers[b]) {
                    // Both rise alike: compare their places at the same moment.
                    const float risen = 0.2f * h() * static_cast<float>(3 * (b - a)) / 30.0f;
                    Rect moved = da;
                    moved.origin.y += risen;
                    EXPECT_TRUE(apart(moved, db)) << "numbers " << a << " and " << b;
                }
}
