// A battle on a screen that changes size (a resized window, full screen):
// the counter, the attack picture, the skill and pause buttons, the portrait
// and an open dialog go to the new edges; the field, the hero, the held move
// pad and the size the rules measure by stay as they were.
#include "battle_fixture.h"

#include "battle/BattleLayout.h"
#include "support/InputKit.h"

using namespace engine;
using namespace battletest;

namespace {

class BattleResizeTest : public BattleTest {};

// Resizes the headless screen through SDL's queue, as a window would, and steps a frame.
void resizeTo(int width) {
    testsupport::pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, width, 640);
    testsupport::stepFrames(1);
}

} // namespace

TEST_F(BattleResizeTest, TheControlsAndAnOpenDialogFollowTheNewEdgesAndTheFieldStays) {
    startWithoutEnemies(1, 1, 1);
    holdRight();
    testsupport::stepFrames(5);
    tapButton(layer()->controls.btn_pause.get());
    ASSERT_NE(layer()->battleEnd.gamePasue, nullptr);
    const float heroX = hero().getPositionX();
    const float fieldX = layer()->mainBg->getPositionX();
    for (const int width : {1494, 854, 960}) {
        SCOPED_TRACE(width);
        resizeTo(width);
        const float sw = static_cast<float>(width);
        ASSERT_FLOAT_EQ(Director::shared().getVisibleSize().width, sw);
        const Node* box = layer()->coinField.moneyIcon->getParent();
        EXPECT_FLOAT_EQ(box->getPositionX() + 0.5f * box->getContentSize().width, sw);
        const Size attack = layer()->controls.btn_attackNormor->getContentSize();
        EXPECT_FLOAT_EQ(layer()->controls.btn_attackNormor->getPositionX(), sw - 0.6f * attack.width);
        EXPECT_FLOAT_EQ(skill(4)->getPositionX(),
                        battleLayout::skillButtonPlace(Director::shared().getVisibleSize(),
                                                       battleLayout::kSkillPlaces[3],
                                                       skill(4)->getContentSize().width)
                            .x);
        EXPECT_FLOAT_EQ(layer()->controls.btn_pause->getPositionX(), 0.5f * sw);
        EXPECT_FLOAT_EQ(layer()->battleEnd.gamePasue->getPositionX(), 0.5f * sw);
        // The battle itself is as it was: paused, the field and the hero in place,
        // the rules' screen the one it was built for, the pad still held.
        EXPECT_TRUE(layer()->battleEnd.isStopped);
        EXPECT_FLOAT_EQ(hero().getPositionX(), heroX);
        EXPECT_FLOAT_EQ(layer()->mainBg->getPositionX(), fieldX);
        EXPECT_FLOAT_EQ(w(), 960);
        EXPECT_EQ(layer()->controls.moveTouchId, kMoveFinger);
    }
}
