// The hero's upgrade page on the hero selection page, the purchase and the
// unlock: opening and closing slides, the six slots and their pips, the
// selection through real touches, the price or "MAX" and the confirm button,
// the bought levels and figures, what is saved and what a restart forgets.
#include "MenuTestKit.h"

#include "engine/base/Log.h"
#include "fighters/RoleFighter.h"
#include "pages/FirstPage.h"
#include "pages/RoleChoosePage.h"
#include "pages/RoleUpgradeItems.h"
#include "state/DateSave.h"
#include "ui/ReasonNote.h"

using namespace engine;
using namespace roleChoose;
using menutest::countPictures;
using menutest::effectsPlayed;
using menutest::pictureOf;
using menutest::Stored;
using menutest::tapNode;
using testsupport::stepFrames;

namespace {

// At 30 frames a second a slide of 0.5 s needs 15 frames; the other 5 are slack, so positions read
// after this many steps are the final ones.
constexpr int kSlideFrames = 20; // the opening and closing slides last 0.5 s

// Each test here puts its values in the store, builds the hero page and then drives it through
// touches. Results are read from the page's values(), from DateSave in memory and from
// KeyValueStore, which can differ until something saves.
class RoleUpgradePageTest : public menutest::MenuPageTest {
  protected:
    // The values are stored before the page is built, so the page starts from them. With none
    // given, the tests below rely on hero 1 being locked and 5000 coins in hand. The parameter
    // hides roleChoose::values() inside this method.
    RoleChoosePage* showCarousel(const Stored& values = {}) {
        store(values);
        return show<RoleChoosePage>(&RoleChoosePage::createRoleChooseScene);
    }
    // Opens the upgrade page of the hero on show and lets the slides end.
    static void openUpgradePage() {
        // The same button unlocks a locked hero, so the hero on show has to be unlocked already;
        // otherwise this tap spends coins and the page stays closed.
        tapNode(values().btn_upgrade.get());
        stepFrames(kSlideFrames);
    }
    // The slot icons exist once the upgrade page has been opened; before that smallIconOf() gives
    // null, so open the page first.
    static void selectItem(int k) { tapNode(smallIconOf(k)); }
    // Pips are child pictures of the slot's icon, told apart by file name. The filled count equals
    // the item's level, and filled plus empty gives its top level: 5 for items 1 and 2, 4 for
    // items 3 to 6.
    static int filledPips(int k) { return countPictures(smallIconOf(k), "skill_upgrade_fill.png"); }
    static int emptyPips(int k) { return countPictures(smallIconOf(k), "skill_upgrade_empty.png"); }
    // Taps the confirm button, enabled or not, as a press that arrives anyway.
    static void pressConfirmAnyway() {
        // The button is hidden at "MAX" and disabled when coins are short, so both flags are
        // forced to let the tap through. That puts the press handler's own checks to the test
        // rather than the button's state.
        values().btn_confirmUpgrade->setVisible(true);
        values().btn_confirmUpgrade->setEnabled(true);
        tapNode(values().btn_confirmUpgrade.get());
    }
};

} // namespace

TEST_F(RoleUpgradePageTest, UnlockingSpendsTheCoinsAndTurnsTheButtonIntoUpgrade) {
    showCarousel();
    // Drops the sounds requested while the page was built, so the exact comparison below sees just
    // those of the tap.
    AudioPlayer::shared().clearRequests();
    tapNode(values().btn_upgrade.get());
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/updatecall.mp3"});
    // The unlock costs 5000, the whole starting balance, so having exactly the price is enough.
    EXPECT_EQ(DateSave::money, 0);
    EXPECT_TRUE(DateSave::isRole1_unlock);
    EXPECT_EQ(values().label_moneyTotal->getString(), "0");
    EXPECT_TRUE(values().label_rolePower->isVisible() && values().label_rolePower_titel->isVisible());
    EXPECT_EQ(values().label_rolePower->getString(), "2000");
    EXPECT_EQ(values().label_roleAttack->getString(), "100");
    EXPECT_EQ(values().label_roleDefence->getString(), "5");
    // The lock is a child picture of the hero's picture, so a count of zero means it has been
    // taken away.
    EXPECT_EQ(heroPicture()->getChildrenCount(), 0u);
    EXPECT_TRUE(values().roleChoosePlayBtn->isVisible());
    EXPECT_EQ(values().btn_upgrade->getTitleText(), "UPGRADE");
    EXPECT_FALSE(values().unLockHeroNeedMoney->isVisible());
    EXPECT_FALSE(values().unLockHeroMoneyIcon->isVisible());
    // Unlocking saves nothing of its own.
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("money", -1), -1);

    // The next press opens the upgrade page.
    openUpgradePage();
    EXPECT_TRUE(values().isNowUpgradePage);
    EXPECT_EQ(values().label_detailName->getString(), "HP");
    EXPECT_EQ(values().label_detailNeedMoney->getString(), "50");
    EXPECT_TRUE(values().btn_confirmUpgrade->isVisible());
    // The price is shown and the button stays visible, but 0 coins do not cover 50. Being short of
    // coins disables the button, whereas the top level hides it.
    EXPECT_FALSE(values().btn_confirmUpgrade->isEnabled()); // 0 coins left
}

TEST_F(RoleUpgradePageTest, UnlockWithTooFewCoinsDoesNothing) {
    // One coin below the price of 5000, the nearest balance that must be refused.
    showCarousel({{{"money", 4999}}, {}});
    AudioPlayer::shared().clearRequests();
    tapNode(values().btn_upgrade.get());
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(DateSave::money, 4999);
    EXPECT_FALSE(DateSave::isRole1_unlock);
    EXPECT_EQ(values().btn_upgrade->getTitleText(), "UNLOCK");
    EXPECT_EQ(countPictures(heroPicture(), "state_lock.png"), 1);
}

// A press that buys nothing for want of coins says so above the button, for
// a moment, and changes nothing: the UNLOCK of a locked hero and the dark
// confirm button of the upgrade page, touched or pressed by the focus ring
// (which says why through sayWhyConfirmIsDark).
TEST_F(RoleUpgradePageTest, APressShortOfCoinsSaysSoAboveTheButtonForAMoment) {
    enum class Press { Unlock, ConfirmTouched, ConfirmByRing };
    struct Case {
        const char* what;
        Stored stored;
        Press press;
    };
    const Case cases[] = {
        {"unlock with 4999 coins", {{{"money", 4999}}, {}}, Press::Unlock},
        {"upgrade with 49 coins, touched",
         {{{"money", 49}}, {{"isRole1_unlock", true}}},
         Press::ConfirmTouched},
        {"upgrade with 49 coins, by the ring",
         {{{"money", 49}}, {{"isRole1_unlock", true}}},
         Press::ConfirmByRing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showCarousel(c.stored);
        if (c.press != Press::Unlock) openUpgradePage();
        Node* button = c.press != Press::Unlock ? static_cast<Node*>(values().btn_confirmUpgrade.get())
                                                : static_cast<Node*>(values().btn_upgrade.get());
        const int money = DateSave::money;
        EXPECT_EQ(reasonNote::noteOn(*button), nullptr);
        if (c.press == Press::ConfirmByRing)
            sayWhyConfirmIsDark();
        else
            tapNode(button);
        const auto* note = dynamic_cast<const Label*>(reasonNote::noteOn(*button));
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->getString(), "not enough coins");
        EXPECT_TRUE(note->isVisible());
        // Just above the button, whole on the screen.
        const Rect box = note->getBoundingBox();
        const Size bs = button->getContentSize();
        const Vec2 buttonTop = button->convertToWorldSpace({0.5f * bs.width, bs.height});
        EXPECT_GE(box.getMinY(), buttonTop.y - 0.5f);
        EXPECT_LE(box.getMinY(), buttonTop.y + 20);
        EXPECT_NEAR(box.getMidX(), buttonTop.x, 1.0f);
        const Size vs = Director::shared().getVisibleSize();
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= vs.width && box.getMaxY() <= vs.height);
        EXPECT_EQ(DateSave::money, money);
        stepFrames(60); // 2 s: gone
        EXPECT_EQ(reasonNote::noteOn(*button), nullptr);
    }
}

TEST_F(RoleUpgradePageTest, OpeningSlidesThePageUpWithItsSixSlotsAndPips) {
    showCarousel({{{"roleNumber", 2}, {"role2_specialAttack_2_level", 3}}, {{"isRole2_unlock", true}}});
    const Size vs = values().roleUiVisibleSize;
    AudioPlayer::shared().clearRequests();
    openUpgradePage();
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/updatecall.mp3"});
    EXPECT_FALSE(values().btn_left->isVisible());
    EXPECT_FALSE(values().btn_right->isVisible());
    EXPECT_FALSE(values().roleChoosePlayBtn->isVisible());
    EXPECT_FLOAT_EQ(values().upgrade_banner_bg->getPositionY(), 0.3f * vs.height);
    // Where the hero and his stand rise to: ScreenShapesTest.TheHeroStandsOnHisStand...
    EXPECT_FLOAT_EQ(values().left_bg->getPositionX(), -0.5f * vs.width);
    EXPECT_FLOAT_EQ(values().right_bg->getPositionX(), 1.5f * vs.width);

    // One row of six, 1.02 picture widths apart, from 1% of the banner's width.
    const Size top = values().topBannerBg->getContentSize();
    const float w1 = values().smallIcon_1->getContentSize().width;
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(smallIconOf(k)->getParent(), values().topBannerBg.get());
        EXPECT_NEAR(smallIconOf(k)->getPositionX(), 0.01f * top.width + 0.5f * w1 + 1.02f * (k - 1) * w1,
                    0.01f);
        EXPECT_FLOAT_EQ(smallIconOf(k)->getPositionY(), 0.5f * top.height);
        EXPECT_EQ(pictureOf(smallIconBg(k)), "upgrade_small_icon_bg.png");
        EXPECT_EQ(pictureOf(smallIconOf(k)), roleUpgrade::itemPicture(2, k));
    }
    // Hero 2 shows hero 1's pictures for power and attack, its own for the specials.
    EXPECT_EQ(pictureOf(values().smallIcon_1.get()), "nobg_small_icon_1_1.png");
    EXPECT_EQ(pictureOf(values().smallIcon_2.get()), "nobg_small_icon_1_2.png");
    EXPECT_EQ(pictureOf(values().smallIcon_3.get()), "nobg_small_icon_2_3.png");
    EXPECT_EQ(pictureOf(values().detailIcon.get()), "nobg_small_icon_1_1.png");
    // Pips: five for power and attack, four for the specials, filled up to the level.
    const int pips[6][2] = {{1, 4}, {1, 4}, {1, 3}, {3, 1}, {1, 3}, {1, 3}};
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(filledPips(k), pips[k - 1][0]);
        EXPECT_EQ(emptyPips(k), pips[k - 1][1]);
    }
    EXPECT_EQ(values().btn_confirmUpgrade->getTitleText(), "UPGRADE");
    EXPECT_EQ(values().btn_confirmUpgrade->getTitleFontSize(), 26);
}

TEST_F(RoleUpgradePageTest, TouchingASlotSelectsItsItemAndTheRefreshFollows) {
    // Special 4 at level 4 is at its top, which gives slot 6 its "MAX". The 600 coins cover both
    // prices met here, 50 and 500.
    showCarousel({{{"money", 600}, {"role1_specialAttack_4_level", 4}}, {{"isRole1_unlock", true}}});
    openUpgradePage();
    struct Case {
        int item;
        const char* name;
        const char* price; // or "MAX"
        bool canBuy;
    };
    // The order matters: the page opens on item 1, so starting with 3 makes the first touch a real
    // change, and ending on 1 sets up the check after the loop.
    const Case cases[] = {
        {3, "SK1", "500", true},  {2, "ATK", "50", true}, {4, "SK2", "500", true},
        {6, "SK4", "MAX", false}, {1, "HP", "50", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioPlayer::shared().clearRequests();
        selectItem(c.item);
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/btn_click.mp3"});
        EXPECT_EQ(values().detailIconIndex, c.item);
        EXPECT_EQ(values().label_detailName->getString(), c.name);
        EXPECT_EQ(pictureOf(values().detailIcon.get()), roleUpgrade::itemPicture(1, c.item));
        EXPECT_EQ(values().label_detailNeedMoney->getString(), c.price);
        const bool max = std::string(c.price) == "MAX";
        EXPECT_EQ(values().btn_confirmUpgrade->isVisible(), !max);
        EXPECT_EQ(values().detailMoneyIcon->isVisible(), !max);
        // At the top level the button is hidden and its enabled state is not checked, so canBuy in
        // the "MAX" row plays no part.
        if (!max) {
            EXPECT_EQ(values().btn_confirmUpgrade->isEnabled(), c.canBuy);
        }
        // The scale is read right after the touch, while the pop is still running. Eight frames
        // later it must be back at exactly 1, or repeated touches would leave the icon enlarged.
        EXPECT_GT(smallIconOf(c.item)->getScale(), 1.0f); // it pops
        stepFrames(8);
        EXPECT_FLOAT_EQ(smallIconOf(c.item)->getScale(), 1.0f);
    }
    // A touch beside the slots keeps the selection and still refreshes.
    AudioPlayer::shared().clearRequests();
    testsupport::tap({5, 5});
    EXPECT_EQ(values().detailIconIndex, 1);
    EXPECT_TRUE(effectsPlayed().empty());
    // The refresh must neither lose nor double the pips: special 4 still shows its four.
    EXPECT_EQ(filledPips(6), 4);
}

TEST_F(RoleUpgradePageTest, PurchasesBuyOneLevelAtItsPriceAndSetTheFixedFigures) {
    struct Case {
        const char* what;
        int hero, item, level, money;
        int moneyAfter, levelAfter;
        // Null for the specials, whose purchase raises a level but sets no attribute figure; the
        // figure checks are then skipped.
        const char* figureKey; // the attribute member set, or null
        int figure;
        const char* priceAfter;
        bool confirmEnabledAfter;
    };
    // Power and attack cost 50, 250, 2500 and 5000 for their four steps, the specials 500, 2500
    // and 5000. Row 4 pays 250 out of 300, and the 50 left are below the next 2500, so the button
    // is disabled. Rows 2 and 6 spend their last coin, which must be allowed.
    const Case cases[] = {
        {"hero 1 power 1->2", 1, 1, 1, 5000, 4950, 2, "role1_life", 2600, "250", true},
        {"hero 1 power 4->5", 1, 1, 4, 5000, 0, 5, "role1_life", 5600, "MAX", false},
        {"hero 2 attack 4->5", 2, 2, 4, 9000, 4000, 5, "role2_attack", 500, "MAX", false},
        {"hero 3 power 2->3", 3, 1, 2, 300, 50, 3, "role3_life", 3500, "2500", false},
        {"hero 3 special 1 1->2", 3, 3, 1, 600, 100, 2, nullptr, 0, "2500", false},
        {"hero 1 special 3 3->4", 1, 5, 3, 5000, 0, 4, nullptr, 0, "MAX", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char unlockKey[24], heroKey[] = "roleNumber";
        std::snprintf(unlockKey, sizeof unlockKey, "isRole%d_unlock", c.hero);
        showCarousel({{{heroKey, c.hero}, {"money", c.money}}, {{unlockKey, true}}});
        *roleUpgrade::levelOf(c.hero, c.item) = c.level; // as if loaded
        // The level goes into memory after the page is built and before this opening, so the pips
        // and price are drawn from it. The life or attack figure is left alone, which shows that a
        // purchase sets a fixed figure instead of adding to the old one: hero 1's life goes from
        // 2000 straight to 5600 at level 5.
        openUpgradePage();
        selectItem(c.item);
        AudioPlayer::shared().clearRequests();
        tapNode(values().btn_confirmUpgrade.get());
        EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/skillup.mp3"});
        EXPECT_EQ(DateSave::money, c.moneyAfter);
        EXPECT_EQ(*roleUpgrade::levelOf(c.hero, c.item), c.levelAfter);
        EXPECT_EQ(values().label_moneyTotal->getString(), std::to_string(c.moneyAfter));
        EXPECT_EQ(filledPips(c.item), c.levelAfter);
        EXPECT_EQ(values().label_detailNeedMoney->getString(), c.priceAfter);
        const bool max = std::string(c.priceAfter) == "MAX";
        EXPECT_EQ(values().btn_confirmUpgrade->isVisible(), !max);
        EXPECT_EQ(values().detailMoneyIcon->isVisible(), !max);
        if (!max) {
            EXPECT_EQ(values().btn_confirmUpgrade->isEnabled(), c.confirmEnabledAfter);
        }
        // Saved at once: the store holds the new level and balance.
        auto& kv = KeyValueStore::shared();
        // Read from the store and not from DateSave, so a purchase that changed memory alone would
        // fail here.
        EXPECT_EQ(kv.getIntegerForKey("money", -1), c.moneyAfter);
        if (c.figureKey) {
            EXPECT_EQ(kv.getIntegerForKey(c.figureKey, -1), c.figure);
            const std::string shown =
                c.item == 1 ? values().label_rolePower->getString() : values().label_roleAttack->getString();
            EXPECT_EQ(shown, std::to_string(c.figure));
        }
        // Defence has no upgrade item, so no purchase may move it.
        EXPECT_EQ(values().label_roleDefence->getString(), "5");
    }
}

TEST_F(RoleUpgradePageTest, TooFewCoinsBuysNothingMakesNoSoundButStillSaves) {
    // One coin below the first price of 50.
    showCarousel({{{"money", 49}}, {{"isRole1_unlock", true}}});
    openUpgradePage();
    EXPECT_EQ(values().label_detailNeedMoney->getString(), "50");
    EXPECT_TRUE(values().btn_confirmUpgrade->isVisible());
    EXPECT_FALSE(values().btn_confirmUpgrade->isEnabled());
    tapNode(values().btn_confirmUpgrade.get()); // disabled: the press does not arrive
    // The key is still absent, so nothing has saved up to here and the later value 3 can come only
    // from the forced press.
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("unlockBigStageNumber", -1), -1);

    // The refused purchase leaves the coins and level as they were, so they cannot reveal a save.
    // This unrelated value serves as the marker.
    DateSave::unlockBigStageNumber = 3; // a change only a save can carry to the store
    AudioPlayer::shared().clearRequests();
    pressConfirmAnyway();
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_EQ(DateSave::money, 49);
    EXPECT_EQ(DateSave::role1_power_level, 1);
    EXPECT_EQ(DateSave::role1_life, 2000);
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("unlockBigStageNumber", -1), 3);
    EXPECT_FALSE(values().btn_confirmUpgrade->isEnabled()); // the refresh disabled it again
}

TEST_F(RoleUpgradePageTest, AtTheTopOrOutOfRangeNoPriceIsReadAndNothingIsBought) {
    // Levels at the top, and levels no save can hold, put in memory directly.
    for (int level : {5, 0, 9, -3}) {
        SCOPED_TRACE(level);
        // Enough for the dearest step many times over, so a refusal cannot be due to the balance.
        showCarousel({{{"money", 100000}}, {{"isRole1_unlock", true}}});
        openUpgradePage();
        // Set after the opening, when the page still shows level 1; the screen follows at the next
        // refresh, which the touch below brings about.
        DateSave::role1_power_level = level;
        testsupport::tap({5, 5}); // a touch beside the slots refreshes
        EXPECT_EQ(values().label_detailNeedMoney->getString(), "MAX");
        EXPECT_FALSE(values().btn_confirmUpgrade->isVisible());
        pressConfirmAnyway();
        EXPECT_EQ(DateSave::money, 100000);
        EXPECT_EQ(DateSave::role1_power_level, level);
        EXPECT_EQ(DateSave::role1_life, 2000);
    }
    // An unknown hero or item gives an empty optional, not a price of 0 that would make the
    // purchase free. levelOf() likewise gives null, so its result must be checked before it is
    // dereferenced when the numbers are not known to be valid.
    EXPECT_FALSE(roleUpgrade::nextLevelPrice(4, 1).has_value());
    EXPECT_FALSE(roleUpgrade::nextLevelPrice(1, 7).has_value());
    EXPECT_EQ(roleUpgrade::levelOf(0, 1), nullptr);
}

TEST_F(RoleUpgradePageTest, ClosingSlidesBackAndAReopeningStartsOnPower) {
    showCarousel({{{"money", 5000}}, {{"isRole1_unlock", true}}});
    const Size vs = values().roleUiVisibleSize;
    const float standAtBuild = values().role_roof->getPositionY();
    openUpgradePage();
    selectItem(5);
    EXPECT_EQ(values().label_detailName->getString(), "SK3");
    AudioPlayer::shared().clearRequests();
    tapNode(values().btn_upgrade_close.get());
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/updateclose.mp3"});
    EXPECT_FALSE(values().isNowUpgradePage);
    EXPECT_TRUE(values().btn_left->isVisible() && values().btn_right->isVisible() &&
                values().roleChoosePlayBtn->isVisible());
    // Touches while it slides back change nothing.
    selectItem(3);
    EXPECT_EQ(values().detailIconIndex, 5);
    stepFrames(kSlideFrames);
    EXPECT_FLOAT_EQ(values().upgrade_banner_bg->getPositionY(), -0.5f * vs.height);
    EXPECT_TRUE(std::abs(heroPicture()->getPositionY() - 0.5f * vs.height) < 0.01f);
    EXPECT_FLOAT_EQ(values().role_roof->getPositionY(), standAtBuild);
    EXPECT_FLOAT_EQ(values().left_bg->getPositionX(), RoleChoosePage::panelHomesOn(vs).left.x);
    EXPECT_FLOAT_EQ(values().right_bg->getPositionX(), RoleChoosePage::panelHomesOn(vs).right.x);
    EXPECT_FALSE(values().isMoving);

    openUpgradePage();
    EXPECT_EQ(values().detailIconIndex, 1);
    EXPECT_EQ(values().label_detailName->getString(), "HP");
    EXPECT_EQ(pictureOf(values().detailIcon.get()), "nobg_small_icon_1_1.png");
    EXPECT_EQ(values().label_detailNeedMoney->getString(), "50");
    tapNode(values().btn_confirmUpgrade.get());
    EXPECT_EQ(DateSave::role1_power_level, 2);
    EXPECT_EQ(DateSave::role1_specialAttack_3_level, 1);
}

TEST_F(RoleUpgradePageTest, ThePageSlidingAwayIgnoresPressesOnceATurnHasBegun) {
    // Closed, and at once the next arrow: the banner is still on screen, its
    // close and confirm buttons within reach, while the turn brings in locked
    // hero 2.
    struct Case {
        const char* what;
        NodeRef<Button> roleChoose::Values::*button; // pressed during the turn
    };
    const Case cases[] = {{"close again", &roleChoose::Values::btn_upgrade_close},
                          {"confirm", &roleChoose::Values::btn_confirmUpgrade}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showCarousel({{}, {{"isRole1_unlock", true}}});
        openUpgradePage();
        tapNode(values().btn_upgrade_close.get());
        stepFrames(1); // the banner's confirm button has slid down past the arrow
        menutest::quickTapNode(values().btn_right.get());
        ASSERT_TRUE(values().isMoving);
        ASSERT_GT(menutest::worldCentre((values().*c.button).get()).y, 0.0f); // still on screen
        AudioPlayer::shared().clearRequests();
        menutest::quickTapNode((values().*c.button).get());
        EXPECT_TRUE(effectsPlayed().empty());
        stepFrames(40);
        // The turn ran to its end: hero 2 is on show, locked, and nothing was bought or saved.
        EXPECT_FALSE(values().isMoving);
        EXPECT_EQ(values().roleIndex, 2);
        EXPECT_EQ(values().chooseRoleFighter->roleType, 2);
        EXPECT_EQ(values().btn_upgrade->getTitleText(), "UNLOCK");
        EXPECT_EQ(DateSave::money, 5000);
        EXPECT_EQ(DateSave::role1_power_level, 1);
        EXPECT_EQ(DateSave::role2_power_level, 1);
        EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("roleNumber", 0), 0);
    }
}

// The touch listener must be added once and kept across openings. With one more for each opening,
// the fourth would answer a single touch with four clicks, and the exact comparison of the sounds
// would fail.
TEST_F(RoleUpgradePageTest, AfterSeveralOpeningsOneTouchIsHandledOnce) {
    showCarousel({{}, {{"isRole1_unlock", true}}});
    for (int i = 0; i < 3; ++i) {
        openUpgradePage();
        tapNode(values().btn_upgrade_close.get());
        stepFrames(kSlideFrames);
    }
    openUpgradePage();
    AudioPlayer::shared().clearRequests();
    selectItem(2);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/btn_click.mp3"});
}

TEST_F(RoleUpgradePageTest, ARestartKeepsWhatWasSavedAndForgetsWhatWasNot) {
    // DateSave's members are static and outlive the page, so a restart within one process has to
    // reset them by hand. Any later value then has to come from the store.
    auto restart = [] {
        // A new run: the store is opened again and memory holds the load values.
        KeyValueStore::shared().close();
        // 1 matches neither of the balances expected below, 5000 and 10, so a page that failed to
        // load would be noticed.
        DateSave::money = 1;
        DateSave::isRole1_unlock = false;
        DateSave::role1_power_level = 1;
        DateSave::role1_life = 2000;
    };

    // Unlocked and left through back: forgotten.
    showCarousel();
    tapNode(values().btn_upgrade.get());
    EXPECT_TRUE(DateSave::isRole1_unlock);
    tapNode(values().btn_roleChoose_back.get());
    // Lets the short transition back to the title, about 7 frames, finish before the store is
    // closed.
    stepFrames(10);
    restart();
    showCarousel();
    // The spent coins return together with the lock: neither half of the unlock was saved, so the
    // two stay consistent.
    EXPECT_EQ(values().label_moneyTotal->getString(), "5000");
    EXPECT_EQ(values().btn_upgrade->getTitleText(), "UNLOCK");

    // Unlocked and upgraded: the purchase saved it all.
    tapNode(values().btn_upgrade.get());
    // The unlock has just used up all 5000 coins. With 60 the first step at 50 can be bought, and
    // the 10 left over is what the restart must find.
    DateSave::money = 60; // coins won elsewhere, in memory
    openUpgradePage();
    tapNode(values().btn_confirmUpgrade.get());
    restart();
    // Called without values, so what the purchase saved stays in the store for this page to load.
    showCarousel();
    EXPECT_TRUE(DateSave::isRole1_unlock);
    EXPECT_EQ(DateSave::money, 10);
    EXPECT_EQ(DateSave::role1_power_level, 2);
    EXPECT_EQ(values().label_rolePower->getString(), "2600");
    EXPECT_TRUE(values().roleChoosePlayBtn->isVisible());
}

TEST_F(RoleUpgradePageTest, OnAWideScreenTouchesMeetTheDrawnSlots) {
    // 1080 pixels make 640 units, so 1920 pixels make 1137.8, rounded up to 1138. With the banner
    // stretched, touch positions must go through the same scaling as the drawing, or a touch would
    // land on a neighbouring slot.
    testsupport::setScreenPixels(1920, 1080); // 1138 x 640 design units, the banner stretched to 95% of it
    showCarousel({{}, {{"isRole1_unlock", true}}});
    openUpgradePage();
    // None of these is item 1, the selection on opening, so each one has to come from a touch that
    // hit its slot.
    for (int k : {6, 2, 4}) {
        SCOPED_TRACE(k);
        selectItem(k);
        EXPECT_EQ(values().detailIconIndex, k);
        EXPECT_EQ(values().label_detailName->getString(), roleUpgrade::itemName(k));
    }
}

TEST_F(RoleUpgradePageTest, ANewHeroPageSeesNothingOfTheLastOnesUpgradePage) {
    showCarousel({{}, {{"isRole1_unlock", true}}});
    openUpgradePage();
    selectItem(4);
    // These make sure the first page really left something behind; otherwise the checks on the
    // second page would hold for no reason.
    ASSERT_TRUE(values().isNowUpgradePage);
    ASSERT_EQ(values().detailIconIndex, 4);
    ASSERT_NE(smallIconOf(1), nullptr);

    // The first page is replaced while its upgrade page is still open, so no closing step has
    // tidied up the shared values.
    showCarousel({{}, {{"isRole1_unlock", true}}});
    EXPECT_FALSE(values().isNowUpgradePage);
    EXPECT_FALSE(values().isUpgradeTouchListenerAdded);
    EXPECT_EQ(values().detailIconIndex, 1);
    // The upgrade page's nodes are made at its first opening. Until then the new page must hold
    // null here, not nodes kept from the page before.
    EXPECT_EQ(values().topBannerBg, nullptr);
    EXPECT_EQ(values().detailIcon, nullptr);
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(smallIconOf(k), nullptr) << k;
        EXPECT_EQ(smallIconBg(k), nullptr) << k;
    }
    // The new page's own upgrade page opens on power as any first opening does.
    openUpgradePage();
    EXPECT_EQ(values().label_detailName->getString(), "HP");
    // Opening sets the flag again, so the new page gets a listener of its own.
    EXPECT_TRUE(values().isUpgradeTouchListenerAdded);
}

TEST_F(RoleUpgradePageTest, ASlotNumberOutsideOneToSixFindsNoNodeAndIsLogged) {
    showCarousel({{}, {{"isRole1_unlock", true}}});
    openUpgradePage();
    std::vector<std::string> lines;
    // The observer holds a reference to the local vector, so it has to be removed before the test
    // returns. The checks in between are EXPECTs, which do not leave the test early.
    engine::setLogObserver([&](const std::string& line) { lines.push_back(line); });
    using LookUp = Sprite* (*)(int);
    // The three look-ups share one signature, so a single loop covers them with the numbers just
    // below, just above and well outside the range.
    for (LookUp lookUp : {LookUp{&roleIntroIcon}, LookUp{&smallIconBg}, LookUp{&smallIconOf}})
        for (int k : {0, 7, -1}) {
            EXPECT_EQ(lookUp(k), nullptr) << k;
            // The slots in range are the page's own nodes still.
            EXPECT_NE(lookUp(1), nullptr);
        }
    engine::setLogObserver({});
    // Three look-ups with three bad numbers each give 9 lines. The exact count also shows that the
    // calls with slot 1 log nothing.
    EXPECT_EQ(lines.size(), 9u);
    // 6 is the last valid number and must lead to its own node, which guards the upper bound
    // against being set one too low.
    EXPECT_EQ(roleIntroIcon(6), values().roleIntro_icon6.get());
    EXPECT_EQ(smallIconBg(6), values().smallIcon_6_bg.get());
    EXPECT_EQ(smallIconOf(6), values().smallIcon_6.get());
}

// The chosen item says what it does, what its next level gives and its
// level, and its frame is the one marked.
TEST_F(RoleUpgradePageTest, TheChosenItemSaysWhatItsNextLevelGivesAndIsMarked) {
    struct Case {
        Stored stored;
        int item;
        const char* info;  // the line above the row
        const char* level; // beside the item's name
    };
    const Case cases[] = {
        {{{}, {{"isRole1_unlock", true}}}, 1, "Hit points 2000  >  2600 at Lv 2", "Lv 1 / 5"},
        {{{{"role1_normorAttack_level", 3}, {"role1_attack", 160}}, {{"isRole1_unlock", true}}},
         2,
         "Attack 160  >  190 at Lv 4",
         "Lv 3 / 5"},
        {{{{"role1_power_level", 5}, {"role1_life", 5600}}, {{"isRole1_unlock", true}}},
         1,
         "Hit points 5600  (top level)",
         "Lv 5 / 5"},
        {{{{"role1_specialAttack_4_level", 4}}, {{"isRole1_unlock", true}}}, 6, nullptr, "Lv 4 / 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        showCarousel(c.stored);
        openUpgradePage();
        if (c.item != 1) selectItem(c.item);
        const auto* info =
            dynamic_cast<const Label*>(values().upgrade_banner_bg->getChildByName("item_info").get());
        const auto* level =
            dynamic_cast<const Label*>(values().bottomBannerBg->getChildByName("item_level").get());
        ASSERT_NE(info, nullptr);
        ASSERT_NE(level, nullptr);
        if (c.info)
            EXPECT_EQ(info->getString(), c.info);
        else
            EXPECT_NE(info->getString().find("Special move 4: power"), std::string::npos)
                << info->getString();
        EXPECT_EQ(level->getString(), c.level);
        for (int k = 1; k <= 6; ++k) {
            const Color3B tint = smallIconBg(k)->getColor();
            EXPECT_EQ(tint.b != 255, k == c.item) << "slot " << k;
        }
    }
}
