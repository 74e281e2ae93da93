// The hero selection carousel: its layout on the real pictures, what a locked,
// an unlocked and a coming-soon slot show, turning the carousel with its
// timings, the arrows at the ends and during a turn, play and back.
#include "MenuTestKit.h"

#include <algorithm>

#include "fighters/RoleFighter.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"

using namespace engine;
using namespace roleChoose;
using menutest::countPictures;
using menutest::effectsPlayed;
using menutest::pictureOf;
using menutest::Stored;
using menutest::tapNode;
using testsupport::stepFrames;

namespace {

constexpr int kTurnFrames = 40; // a turn lasts 0.55 s: 17 frames, and plenty to spare

// Fixture for the tests below. The page keeps its nodes and state in one shared record reached
// through values(), so a test builds a page with showCarousel() and then reads that record rather
// than the returned pointer.
class RoleChoosePageTest : public menutest::MenuPageTest {
  protected:
    // Stored values go in before the page is built, so that it comes up with them. The first list
    // of a Stored holds numbers such as roleNumber, the second holds switches such as
    // isRole1_unlock; with no argument both are empty, which is a first run. Inside this body the
    // parameter hides the values() accessor.
    RoleChoosePage* showCarousel(const Stored& values = {}) {
        store(values);
        return show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene);
    }
    // Turns shares of the parent's size into a position in the parent's own units: 0.5 and 0.2 on
    // a parent of 200 x 100 give (100, 20).
    static Vec2 shareOf(const Node* parent, float x, float y) {
        const Size s = parent->getContentSize();
        return {x * s.width, y * s.height};
    }
    // Compares each axis on its own and leaves 0.01 for float rounding, since the expected places
    // are products of shares and sizes.
    static bool near(Vec2 a, Vec2 b) { return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f; }
    // Taps the arrow and runs enough frames for the turn to finish, so the caller sees a page at
    // rest. A disabled arrow still costs the 40 frames but leaves the slot as it was.
    static void turnNext() {
        tapNode(values().btn_right.get());
        stepFrames(kTurnFrames);
    }
    static void turnPrevious() {
        tapNode(values().btn_left.get());
        stepFrames(kTurnFrames);
    }
    // True only when the three figures and their three titles are visible together. A false result
    // does not show that the whole group is hidden, so a test for a hidden figure has to ask its
    // label directly.
    static bool attributesShown() {
        return values().label_rolePower->isVisible() && values().label_roleAttack->isVisible() &&
               values().label_roleDefence->isVisible() && values().label_rolePower_titel->isVisible() &&
               values().label_roleAttack_titel->isVisible() && values().label_roleDefence_titel->isVisible();
    }
};

} // namespace

TEST_F(RoleChoosePageTest, EveryReferenceStandsAtItsPlaceInItsParent) {
    // One 3:2 screen and one 16:9 screen, so a place that is right on a single aspect ratio only
    // is caught.
    for (auto [pw, ph] : {std::pair{960, 640}, std::pair{1920, 1080}}) {
        // The screen size has to be set before the page is built, because the layout is worked out
        // from the visible size during building.
        testsupport::setScreenPixels(pw, ph);
        RoleChoosePage* page = showCarousel({{}, {{"isRole1_unlock", true}}});
        ASSERT_NE(page, nullptr);
        const Size vs = Director::shared().getVisibleSize();
        EXPECT_EQ(values().roleUiVisibleSize, vs);
        struct Place {
            const char* name;
            Node* node;
            Node* parent;
            float x, y; // share of the parent's size
        };
        // The panels rest where they leave the hero his room (shares of the
        // width where the screen is wide enough).
        const panelSlides::Homes homes = RoleChoosePage::panelHomesOn(vs);
        // Each row gives a node, the parent it must hang from and its place as a share of that
        // parent. The panel homes are positions, so they are divided by the width here and
        // shareOf() multiplies it back in. The banner's -0.5 puts it half a screen height below
        // the lower edge, out of sight until it is called up.
        const Place places[] = {
            {"top_bg", values().top_bg.get(), page, 0.5f, 0.92f},
            {"moneyIconSprite", values().moneyIconSprite.get(), values().top_bg.get(), 0.1f, 0.5f},
            {"label_moneyTotal", values().label_moneyTotal.get(), values().top_bg.get(), 0.3f, 0.5f},
            {"btn_addMoney", values().btn_addMoney.get(), values().top_bg.get(), 0.35f, 0.5f},
            {"left_bg", values().left_bg.get(), page, homes.left.x / vs.width, 0.56f},
            {"label_roleName", values().label_roleName.get(), values().left_bg.get(), 0.15f, 0.76f},
            {"label_roleIntro", values().label_roleIntro.get(), values().left_bg.get(), 0.15f, 0.56f},
            {"roleIntro_icon1", values().roleIntro_icon1.get(), values().left_bg.get(), 0.15f, 0.26f},
            {"roleIntro_icon6", values().roleIntro_icon6.get(), values().left_bg.get(), 0.75f, 0.26f},
            {"right_bg", values().right_bg.get(), page, homes.right.x / vs.width, 0.56f},
            {"btn_upgrade", values().btn_upgrade.get(), values().right_bg.get(), 0.5f, 0.2f},
            {"label_rolePower_titel", values().label_rolePower_titel.get(), values().right_bg.get(), 0.5f,
             0.8f},
            {"label_rolePower", values().label_rolePower.get(), values().right_bg.get(), 0.6f, 0.8f},
            {"label_roleAttack_titel", values().label_roleAttack_titel.get(), values().right_bg.get(), 0.5f,
             0.66f},
            {"label_roleAttack", values().label_roleAttack.get(), values().right_bg.get(), 0.6f, 0.66f},
            {"label_roleDefence_titel", values().label_roleDefence_titel.get(), values().right_bg.get(), 0.5f,
             0.52f},
            {"label_roleDefence", values().label_roleDefence.get(), values().right_bg.get(), 0.6f, 0.52f},
            {"unLockHeroNeedMoney", values().unLockHeroNeedMoney.get(), values().right_bg.get(), 0.5f, 0.37f},
            {"unLockHeroMoneyIcon", values().unLockHeroMoneyIcon.get(), values().right_bg.get(), 0.7f, 0.37f},
            {"btn_left", values().btn_left.get(), page, 0.25f, 0.16f},
            {"btn_right", values().btn_right.get(), page, 0.75f, 0.16f},
            {"roleChoosePlayBtn", values().roleChoosePlayBtn.get(), page, 0.5f, 0.16f},
            {"upgrade_banner_bg", values().upgrade_banner_bg.get(), page, 0.5f, -0.5f},
            {"hero picture", heroPicture(), values().chooseRoleFighter.get(), 0, 0},
        };
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            // A null node ends the whole test here, before the next line would dereference it; the
            // trace above names the row.
            ASSERT_NE(p.node, nullptr);
            EXPECT_EQ(p.node->getParent(), p.parent);
            // The 0, 0 in the hero picture's row is not its place. Only its parent is checked in
            // the loop; its position follows below, measured in shares of the visible size.
            if (p.parent != values().chooseRoleFighter.get()) {
                EXPECT_TRUE(near(p.node->getPosition(), shareOf(p.parent, p.x, p.y)));
            }
        }
        // The figure stands in the middle, in front of the stand, behind the play button.
        EXPECT_EQ(values().chooseRoleFighter->getParent(), page);
        // The play button's order must stay above the figure's, or the hero would be drawn over
        // the button where the two overlap.
        EXPECT_EQ(values().chooseRoleFighter->getLocalZOrder(), 8);
        EXPECT_EQ(values().roleChoosePlayBtn->getLocalZOrder(), 9);
        EXPECT_TRUE(near(heroPicture()->getPosition(), {0.5f * vs.width, 0.5f * vs.height}));
        // At 2.8 from 3:2 on: the panels make room for him.
        EXPECT_FLOAT_EQ(heroPicture()->getScale(), 2.8f);
        // The fighter owns a shadow node, but on this page it hangs under no parent and so is not
        // drawn.
        EXPECT_EQ(values().chooseRoleFighter->roleShadow->getParent(), nullptr);
        // The back button hangs from the top, the banner fills 95% of the width.
        EXPECT_TRUE(near(
            values().btn_roleChoose_back->getPosition(),
            {0.8f * vs.width, vs.height - 0.6f * values().btn_roleChoose_back->getContentSize().height}));
        // The banner is stretched by its scale, and its content size stays unscaled, so the width
        // on the screen is the product of the two. A visible width of 960 asks for 912.
        EXPECT_NEAR(values().upgrade_banner_bg->getScaleX() *
                        values().upgrade_banner_bg->getContentSize().width,
                    0.95f * vs.width, 0.01f);
        // The close button is a child of the banner, so its place is counted in the banner's
        // unscaled units. With a banner of 800 x 400 and a button of 50 x 50 it sits at (760,
        // 325).
        const Size banner = values().upgrade_banner_bg->getContentSize(),
                   close = values().btn_upgrade_close->getContentSize();
        EXPECT_EQ(values().btn_upgrade_close->getParent(), values().upgrade_banner_bg.get());
        EXPECT_TRUE(near(values().btn_upgrade_close->getPosition(),
                         {banner.width - 0.8f * close.width, banner.height - 1.5f * close.height}));
        // Label settings of the layout.
        EXPECT_EQ(values().label_roleName->getFontSize(), 56);
        EXPECT_TRUE(values().label_roleName->hasShadow());
        EXPECT_EQ(values().label_roleName->getOutlineWidth(), 2);
        EXPECT_EQ(values().label_roleName->getOutlineColor(), (Color4B{1, 204, 243, 255}));
        EXPECT_EQ(values().label_roleIntro->getTextColor(), (Color4B{1, 204, 243, 255}));
        // Anchored at its right edge: a longer amount grows to the left, and the edge stays at 0.3
        // of the bar's width.
        EXPECT_EQ(values().label_moneyTotal->getAnchorPoint(), Vec2(1, 0.5f));
        EXPECT_EQ(values().label_rolePower->getTextColor(), (Color4B{0, 255, 0, 255}));
        EXPECT_EQ(values().btn_upgrade->getTitleFontSize(), 32);
    }
}

// Nothing is stored, so each figure here is a default. The starting money of 5000 is exactly the
// price of hero 1.
TEST_F(RoleChoosePageTest, AFirstRunShowsHeroOneLockedWithTheUnlockPrice) {
    showCarousel();
    EXPECT_EQ(values().roleIndex, 1);
    EXPECT_EQ(values().label_moneyTotal->getString(), "5000");
    // The lock is a child of the hero's picture, so the count under that picture tells a locked
    // hero from an unlocked one.
    EXPECT_EQ(countPictures(heroPicture(), "state_lock.png"), 1);
    EXPECT_EQ(values().btn_upgrade->getTitleText(), "UNLOCK");
    EXPECT_TRUE(values().btn_upgrade->isVisible());
    EXPECT_TRUE(values().unLockHeroNeedMoney->isVisible());
    EXPECT_EQ(values().unLockHeroNeedMoney->getString(), "5000");
    EXPECT_TRUE(values().unLockHeroMoneyIcon->isVisible());
    EXPECT_EQ(pictureOf(values().unLockHeroMoneyIcon.get()), "money_icon_little.png");
    EXPECT_FALSE(values().roleChoosePlayBtn->isVisible());
    // The panel shows what he would bring.
    EXPECT_TRUE(attributesShown());
    EXPECT_EQ(values().label_rolePower->getString(), "2000");
    // Slot 1 is the first, so there is nothing to turn to on the left.
    EXPECT_FALSE(values().btn_left->isEnabled());
    EXPECT_TRUE(values().btn_right->isEnabled());
}

TEST_F(RoleChoosePageTest, TheLeftPanelShowsEachHerosNameIntroAndSkillPictures) {
    // What differs from hero to hero. The pictures of skills 1 and 2 are the same for the three
    // heroes, so only the third has a column.
    struct Row {
        int hero;
        const char* name;
        const char* intro;
        const char* skill3;
    };
    const Row rows[] = {
        {1, "White fighter", "To really fight as a pure goal\xEF\xBC\x81", "nobg_small_icon_1_3.png"},
        {2, "Soldier fighter", "Absolutely impossible to guard", "nobg_small_icon_2_3.png"},
        {3, "Girl fighter", "Opponent cannot withstand a single blow", "nobg_small_icon_3_3.png"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.hero);
        // A fresh page is built for each hero with his number stored. The texts are thus checked
        // as building sets them, without a turn in between.
        showCarousel({{{"roleNumber", row.hero}}, {}});
        EXPECT_EQ(values().label_roleName->getString(), row.name);
        // Broken into lines at its spaces where it would run under the hero.
        std::string intro = values().label_roleIntro->getString();
        // Line breaks become spaces again, so the check holds wherever the text was broken:
        // "Absolutely impossible\nto guard" compares as "Absolutely impossible to guard".
        std::replace(intro.begin(), intro.end(), '\n', ' ');
        EXPECT_EQ(intro, row.intro);
        // The first intro ends in a character outside ASCII, given as UTF-8 bytes. The string can
        // be equal and still draw with a gap if the font lacks a character, so the glyphs are
        // checked separately.
        EXPECT_EQ(values().label_roleIntro->missingGlyphCount(), 0);
        EXPECT_EQ(pictureOf(values().roleIntro_icon1.get()), "nobg_small_icon_1_1.png");
        EXPECT_EQ(pictureOf(values().roleIntro_icon2.get()), "nobg_small_icon_1_2.png");
        EXPECT_EQ(pictureOf(values().roleIntro_icon3.get()), row.skill3);
        EXPECT_EQ(values().chooseRoleFighter->roleType, row.hero);
    }
}

// Life and attack are stored with values of their own to show that the panel reads them from the
// store. Defence is not stored, so the 5 is its default.
TEST_F(RoleChoosePageTest, AnUnlockedHeroShowsItsFiguresAndThePlayButton) {
    showCarousel(
        {{{"roleNumber", 2}, {"role2_life", 3200}, {"role2_attack", 500}}, {{"isRole2_unlock", true}}});
    EXPECT_TRUE(attributesShown());
    EXPECT_EQ(values().label_rolePower->getString(), "3200");
    EXPECT_EQ(values().label_roleAttack->getString(), "500");
    EXPECT_EQ(values().label_roleDefence->getString(), "5");
    // No child on the picture means no lock and no coming-soon mark.
    EXPECT_EQ(heroPicture()->getChildrenCount(), 0u);
    EXPECT_EQ(values().btn_upgrade->getTitleText(), "UPGRADE");
    EXPECT_FALSE(values().unLockHeroNeedMoney->isVisible());
    EXPECT_TRUE(values().roleChoosePlayBtn->isVisible());
    EXPECT_TRUE(values().btn_left->isEnabled());
}

TEST_F(RoleChoosePageTest, MusicAndSoundsFollowTheTwoSwitches) {
    showCarousel();
    const auto& requests = AudioPlayer::shared().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].kind, AudioRequest::Kind::PlayMusic);
    EXPECT_EQ(requests[0].path, "sound/shop_bg.mp3");
    EXPECT_TRUE(requests[0].loop);
    EXPECT_FLOAT_EQ(AudioPlayer::shared().getBackgroundMusicVolume(), 0.5f);
    // Drops the requests made while the page was built, so that the list below holds the turn's
    // sounds alone.
    AudioPlayer::shared().clearRequests();
    turnNext();
    // One turn asks for the jump sound twice.
    EXPECT_EQ(effectsPlayed(), (std::vector<std::string>{"sound/jump.mp3", "sound/jump.mp3"}));

    // With both switches off, neither the music of a new page nor the sounds of a turn may reach
    // the player.
    showCarousel({{}, {{"isPlayBMG", false}, {"isPlayEffect", false}}});
    turnNext();
    EXPECT_TRUE(AudioPlayer::shared().requests().empty());
}

TEST_F(RoleChoosePageTest, ATurnSlidesOutComesInAndEndsAfterItsTimings) {
    // Starts on hero 2 so that the turn ends on hero 3. He is unlocked because the last check
    // expects his play button.
    showCarousel({{{"roleNumber", 2}}, {{"isRole3_unlock", true}}});
    const Size vs = values().roleUiVisibleSize;
    const Vec2 standAtBuild = values().role_roof->getPosition();
    // Kept only to compare addresses. The turn replaces this figure, so the pointer must not be
    // dereferenced later on.
    auto* oldFighter = values().chooseRoleFighter.get();
    tapNode(values().btn_right.get());
    // The page's state moves on with the tap, before the turn's frames are run: index, type and
    // DateSave already name hero 3 while the pictures are still sliding.
    EXPECT_TRUE(values().isMoving);
    EXPECT_EQ(values().roleIndex, 3);
    EXPECT_EQ(values().roleType, 3);
    EXPECT_EQ(DateSave::roleNumber, 3);
    // At once the new slot's still picture comes in from the right while a
    // fading copy of the old hero leaves to the left: a hero is on the
    // screen at every frame of the turn.
    EXPECT_EQ(pictureOf(heroPicture()), "role_3.png");
    EXPECT_GT(heroPicture()->getPositionX(), 0.5f * vs.width);
    EXPECT_LT(heroPicture()->getPositionX(), 0.9f * vs.width);
    // The picture has changed but the fighter object has not; the new figure is made later in the
    // turn.
    EXPECT_EQ(values().chooseRoleFighter.get(), oldFighter);
    // A frame is about 1/30 s, so the three steps of 6, 5 and 7 frames stop at about 0.2, 0.37 and
    // 0.6 s, each just after a stage of the turn.
    stepFrames(6); // past 0.2 s: the panels are out
    // Each panel's position is now half a screen width beyond its own edge: -0.5 on the left, 1.5
    // on the right.
    EXPECT_FLOAT_EQ(values().left_bg->getPositionX(), -0.5f * vs.width);
    EXPECT_FLOAT_EQ(values().right_bg->getPositionX(), 1.5f * vs.width);
    EXPECT_EQ(values().chooseRoleFighter.get(), oldFighter);
    stepFrames(5); // past 0.35 s: a new animated figure for hero 3, the panels coming back
    EXPECT_NE(values().chooseRoleFighter.get(), oldFighter);
    EXPECT_EQ(values().chooseRoleFighter->roleType, 3);
    // Running actions tell the animated figure from the still picture that slid in.
    EXPECT_GT(heroPicture()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(values().isMoving);
    stepFrames(7); // past 0.55 s: done
    EXPECT_FALSE(values().isMoving);
    EXPECT_TRUE(near(values().left_bg->getPosition(), RoleChoosePage::panelHomesOn(vs).left));
    EXPECT_TRUE(near(values().right_bg->getPosition(), RoleChoosePage::panelHomesOn(vs).right));
    // The stand is back where it stood, under the new hero's feet.
    EXPECT_TRUE(near(values().role_roof->getPosition(), standAtBuild));
    EXPECT_EQ(values().label_roleName->getString(), "Girl fighter");
    EXPECT_TRUE(attributesShown());
    EXPECT_TRUE(values().roleChoosePlayBtn->isVisible());
}

TEST_F(RoleChoosePageTest, AHeroIsOnTheScreenAtEveryFrameOfATurnEachWay) {
    showCarousel({{{"roleNumber", 1}}, {{"isRole1_unlock", true}, {"isRole2_unlock", true}}});
    const Size vs = values().roleUiVisibleSize;
    // Pointers to members let one loop body serve both arrows: first from slot 1 to 2, then back.
    for (auto arrow : {&Values::btn_right, &Values::btn_left}) {
        tapNode((values().*arrow).get());
        // The check comes before the step, so the first round looks at the page as the tap left
        // it.
        for (int frame = 0; values().isMoving; ++frame) {
            // A bound on the loop: a turn that did not end would otherwise keep the test running
            // for good.
            ASSERT_LT(frame, 20) << "a turn ends within 0.6 s";
            // The picture is asked for anew in each round, because the figure that holds it is
            // replaced in mid-turn and a kept pointer could be stale.
            const float x = heroPicture()->getPositionX();
            EXPECT_GE(x, 0.1f * vs.width) << frame;
            EXPECT_LE(x, 0.9f * vs.width) << frame;
            // The hero's own picture stays opaque; only the leaving copy fades.
            EXPECT_EQ(heroPicture()->getOpacity(), 255) << frame;
            stepFrames(1);
        }
    }
    EXPECT_EQ(values().roleIndex, 1);
}

TEST_F(RoleChoosePageTest, ComingSoonSlotsShowTheirPictureAndOneMarkEachWay) {
    // No hero is unlocked, so the way back to slot 3 at the end must bring up a locked hero.
    showCarousel({{{"roleNumber", 3}}, {}});
    turnNext();
    ASSERT_EQ(values().roleIndex, 4);
    struct Step {
        bool next;        // which arrow
        int slot;         // slot shown after the turn
        float markHeight; // height of the mark on the picture, share
    };
    // The mark's height depends on the arrow that led to the slot: 0.3 of the picture after the
    // right arrow, 0.5 after the left. Slot 5 is therefore reached once each way. From slot 4 the
    // steps run 5, 6, 5, 4.
    const Step steps[] = {{true, 5, 0.3f}, {true, 6, 0.3f}, {false, 5, 0.5f}, {false, 4, 0.5f}};
    auto checkComingSoon = [](int slot, float markHeight) {
        char still[16];
        std::snprintf(still, sizeof still, "role_%d.png", slot);
        EXPECT_EQ(pictureOf(heroPicture()), still);
        // Exactly one child, so marks do not pile up from turn to turn. A failed ASSERT leaves
        // only this lambda, but that is enough to keep the access to the first child below from
        // running on an empty list.
        ASSERT_EQ(heroPicture()->getChildrenCount(), 1u);
        EXPECT_EQ(countPictures(heroPicture(), "wen2.png"), 1);
        const Size s = heroPicture()->getContentSize();
        EXPECT_TRUE(
            near(heroPicture()->getChildren()[0]->getPosition(), {0.5f * s.width, markHeight * s.height}));
        EXPECT_EQ(countPictures(values().left_bg.get(), "sprite_coming_soon.png"), 1);
        // The texts are two spaces here, not empty strings.
        EXPECT_EQ(values().label_roleName->getString(), "  ");
        EXPECT_EQ(values().label_roleIntro->getString(), "  ");
        // An icon number without a node is passed over; those that exist must be hidden.
        for (int k = 1; k <= 6; ++k)
            if (roleIntroIcon(k)) {
                EXPECT_FALSE(roleIntroIcon(k)->isVisible());
            }
        EXPECT_FALSE(values().roleChoosePlayBtn->isVisible());
        EXPECT_FALSE(values().btn_upgrade->isVisible());
        EXPECT_FALSE(values().unLockHeroNeedMoney->isVisible());
        EXPECT_FALSE(values().label_rolePower->isVisible());
    };
    // Slot 4 was first reached with the right arrow, hence 0.3. The last step comes to the same
    // slot from the right and expects 0.5.
    checkComingSoon(4, 0.3f);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.slot);
        step.next ? turnNext() : turnPrevious();
        EXPECT_EQ(values().roleIndex, step.slot);
        checkComingSoon(step.slot, step.markHeight);
    }
    // From slot 4 back to a real hero: what the coming-soon slots hid or added has to be undone,
    // and the figure must be animated again.
    turnPrevious();
    EXPECT_EQ(values().roleIndex, 3);
    EXPECT_EQ(values().chooseRoleFighter->roleType, 3);
    EXPECT_GT(heroPicture()->getNumberOfRunningActions(), 0u);
    // Hero 3 was not unlocked in the store, so his lock takes the place of the question mark.
    EXPECT_EQ(countPictures(heroPicture(), "state_lock.png"), 1);
    EXPECT_EQ(countPictures(heroPicture(), "wen2.png"), 0);
    EXPECT_EQ(values().label_roleName->getString(), "Girl fighter");
    EXPECT_EQ(values().btn_upgrade->getTitleText(), "UNLOCK");
    EXPECT_TRUE(values().btn_upgrade->isVisible());
    EXPECT_EQ(countPictures(values().left_bg.get(), "sprite_coming_soon.png"), 0);
}

TEST_F(RoleChoosePageTest, ArrowsStopAtTheEndsAndDuringATurn) {
    showCarousel();
    tapNode(values().btn_left.get()); // disabled on slot 1
    stepFrames(kTurnFrames);
    EXPECT_EQ(values().roleIndex, 1);
    EXPECT_FALSE(values().isMoving);

    tapNode(values().btn_right.get());
    // About 0.17 s into a turn of 0.55 s, so both taps below fall in the middle of it.
    stepFrames(5);
    tapNode(values().btn_right.get()); // during the turn: ignored
    tapNode(values().btn_left.get());
    // A full wait after the taps, so that a tap kept for later would show as well. Had either one
    // counted, the index would not be 2.
    stepFrames(kTurnFrames);
    EXPECT_EQ(values().roleIndex, 2);
    EXPECT_EQ(DateSave::roleNumber, 2);

    // Four turns from slot 2 lead to slot 6, the last one.
    for (int i = 0; i < 4; ++i)
        turnNext();
    EXPECT_EQ(values().roleIndex, 6);
    EXPECT_FALSE(values().btn_right->isEnabled());
    EXPECT_TRUE(values().btn_left->isEnabled());
    // A tap on the last slot must not wrap round to slot 1.
    tapNode(values().btn_right.get());
    stepFrames(kTurnFrames);
    EXPECT_EQ(values().roleIndex, 6);
}

TEST_F(RoleChoosePageTest, PlaySavesTheHeroAndCrossFadesToTheMap) {
    // Hero 2 must be unlocked as well, because the play button is shown for an unlocked hero only.
    showCarousel({{}, {{"isRole1_unlock", true}, {"isRole2_unlock", true}}});
    turnNext();
    AudioPlayer::shared().clearRequests();
    tapNode(values().roleChoosePlayBtn.get());
    // The default of 0 makes a missing entry fail. A turn changes DateSave, but it is the play
    // button that writes the hero to the store.
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("roleNumber", 0), 2);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/star.mp3"});
    stepFrames(1);
    ASSERT_TRUE(Director::shared().isInTransition());
    // 1 + 27 frames are about 0.93 s, still inside the fade; four more make about 1.07 s, past its
    // end.
    stepFrames(27); // the cross-fade lasts 1 s
    EXPECT_TRUE(Director::shared().isInTransition());
    stepFrames(4);
    EXPECT_FALSE(Director::shared().isInTransition());
    auto* running = Director::shared().getRunningScene();
    // Exactly one child, so the first child is the page that the next line tests for its type.
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<MissionChoosePage*>(running->getChildren()[0].get()), nullptr);
}

TEST_F(RoleChoosePageTest, PlayDuringATurnWaitsForTheTurnToEnd) {
    // On unlocked hero 3 a turn to coming-soon slot 4 begins; the play button
    // is still up for a moment, but slot 4 must never be saved as the hero.
    showCarousel({{{"roleNumber", 3}}, {{"isRole3_unlock", true}}});
    tapNode(values().btn_right.get());
    // No frame is run between the two taps, so the play button is hit when the index already says
    // 4.
    tapNode(values().roleChoosePlayBtn.get());
    stepFrames(2);
    EXPECT_FALSE(Director::shared().isInTransition());
    // Still the 3 that was stored at the start: the tap saved nothing.
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("roleNumber", 0), 3);
    // Lets the turn run to its end before the test returns.
    stepFrames(kTurnFrames);
}

TEST_F(RoleChoosePageTest, BackForgetsTheTurnAndMovesInTheTitle) {
    showCarousel();
    turnNext();
    // The turn has changed the number in memory, which gives the back button something to undo.
    EXPECT_EQ(DateSave::roleNumber, 2);
    AudioPlayer::shared().clearRequests();
    tapNode(values().btn_roleChoose_back.get());
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/btn_click.mp3"});
    stepFrames(1);
    EXPECT_TRUE(Director::shared().isInTransition());
    // 1 + 8 frames are about 0.3 s, past the end of the move.
    stepFrames(8); // the move-in lasts 0.2 s
    EXPECT_FALSE(Director::shared().isInTransition());
    auto* running = Director::shared().getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<FirstPage*>(running->getChildren()[0].get()), nullptr);
    // Back to hero 1, the default of a first run, although the carousel stood on slot 2.
    EXPECT_EQ(DateSave::roleNumber, 1);
}

TEST_F(RoleChoosePageTest, ButtonsActOnACompletedPressOnly) {
    showCarousel();
    const Vec2 right = menutest::worldCentre(values().btn_right.get());
    const Vec2 unlock = menutest::worldCentre(values().btn_upgrade.get());
    testsupport::touchBegin(right);
    // The finger is lifted 300 above the arrow, outside it, so the press is not completed.
    testsupport::touchEnd({right.x, right.y + 300});
    testsupport::touchBegin(unlock);
    testsupport::touchEnd({unlock.x - 400, unlock.y});
    // Time for a whole turn, so one started by mistake would be seen in the index.
    stepFrames(kTurnFrames);
    EXPECT_EQ(values().roleIndex, 1);
    // The money would just cover the price of hero 1, so an unlock set off by the broken press
    // could go through and would show here and in his flag.
    EXPECT_EQ(DateSave::money, 5000);
    EXPECT_FALSE(DateSave::isRole1_unlock);
}
