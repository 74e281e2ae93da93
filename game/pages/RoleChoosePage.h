// RoleChoosePage: the hero selection page. A carousel of six slots — heroes 1
// to 3 and three coming-soon places — shows one hero large in the middle,
// between an information panel on the left (name, intro, six skill pictures)
// and an attribute panel on the right (hit points, attack, defence, and the
// button that unlocks or upgrades the hero). Two arrows turn the carousel;
// play saves and opens the mission map; back returns to the title unsaved.
//
// The same page is home to the hero's upgrade page (RoleUpgradePage.cpp), the
// upgrade purchase (RoleUpgradePurchase.cpp) and the hero unlock
// (RoleUnlock.cpp): they are handlers of this class working on the page's
// values below, which the page build creates.
//
// Depends on the engine (scene graph, actions, touch, director), DateSave and
// HeroRecords, AdmobHelper, the hero catalogue (the figure), RoleUpgradeItems,
// GameSound, PageKit, PanelSlides and SceneFlow (leaving the page).
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "ui/PanelSlides.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class RoleFighter;

// The page's state and widgets, side by side in one struct. It belongs to the
// page's layer: made fresh with each page and gone with it when the page is
// replaced, so a new page never sees a value of the last and a replaced page
// holds nothing (not its hero figure's sheets either).
namespace roleChoose {

struct Values {
    // --- carousel state ---------------------------------------------------------------
    int roleIndex = 1;              // carousel slot shown, 1..6; slots 1..3 are heroes 1..3
    int roleType = 1;               // kept equal to roleIndex; picks the upgrade page's pictures
    bool isMoving = false;          // a turn runs; arrow presses are ignored meanwhile
    engine::Size roleUiVisibleSize; // visible size captured at build (and at a resize), design units
    engine::NodeRef<engine::Sprite> background;     // the page's picture, covering the screen
    engine::NodeRef<RoleFighter> chooseRoleFighter; // the hero figure in the middle
    int totalMoney = 0;                             // copy of DateSave::money taken at build, coins
    bool isNowUpgradePage = false;                  // the upgrade page is open (for its touch handler)

    // --- carousel widgets ------------------------------------------------------------------
    engine::NodeRef<engine::Sprite> top_bg;                 // top banner
    engine::NodeRef<engine::Sprite> moneyIconSprite;        // coin beside the balance, on top_bg
    engine::NodeRef<engine::Label> label_moneyTotal;        // coin balance, on top_bg
    engine::NodeRef<engine::Button> btn_addMoney;           // add-coins button (no handler), on top_bg
    engine::NodeRef<engine::Sprite> left_bg;                // information panel
    engine::NodeRef<engine::Label> label_roleName;          // hero name, on left_bg
    engine::NodeRef<engine::Label> label_roleIntro;         // one-line intro, on left_bg
    engine::NodeRef<engine::Sprite> roleIntro_icon1;        // skill picture 1, on left_bg
    engine::NodeRef<engine::Sprite> roleIntro_icon2;        // skill picture 2, on left_bg
    engine::NodeRef<engine::Sprite> roleIntro_icon3;        // skill picture 3, on left_bg
    engine::NodeRef<engine::Sprite> roleIntro_icon4;        // skill picture 4, on left_bg
    engine::NodeRef<engine::Sprite> roleIntro_icon5;        // skill picture 5, on left_bg
    engine::NodeRef<engine::Sprite> roleIntro_icon6;        // skill picture 6, on left_bg
    engine::NodeRef<engine::Sprite> right_bg;               // attribute panel
    engine::NodeRef<engine::Button> btn_upgrade;            // "UPGRADE" / "UNLOCK", on right_bg
    engine::NodeRef<engine::Label> label_rolePower_titel;   // "HP :", on right_bg
    engine::NodeRef<engine::Label> label_rolePower;         // hit points, on right_bg
    engine::NodeRef<engine::Label> label_roleAttack_titel;  // "ATK:", on right_bg
    engine::NodeRef<engine::Label> label_roleAttack;        // attack, on right_bg
    engine::NodeRef<engine::Label> label_roleDefence_titel; // "DEF:", on right_bg
    engine::NodeRef<engine::Label> label_roleDefence;       // defence, on right_bg
    engine::NodeRef<engine::Label> unLockHeroNeedMoney;     // unlock price "5000", on right_bg
    engine::NodeRef<engine::Sprite> unLockHeroMoneyIcon;    // coin beside the unlock price, on right_bg
    engine::NodeRef<engine::Sprite> role_roof;              // the stand under the hero
    engine::NodeRef<engine::Button> btn_left;               // previous slot
    engine::NodeRef<engine::Button> btn_right;              // next slot
    engine::NodeRef<engine::Button> roleChoosePlayBtn;      // play (unlocked heroes only)
    engine::NodeRef<engine::Sprite> upgrade_banner_bg;      // the upgrade page, below the screen when closed
    engine::NodeRef<engine::Button> btn_upgrade_close;      // closes the upgrade page, on upgrade_banner_bg
    engine::NodeRef<engine::Button> btn_roleChoose_back;    // back to the title

    // --- upgrade page ----------------------------------------------------------------------
    int detailIconIndex = 1;                              // selected item 1..6 (HP, ATK, SK1..SK4)
    engine::NodeRef<engine::Sprite> topBannerBg;          // row of the six items, on upgrade_banner_bg
    engine::NodeRef<engine::Sprite> bottomBannerBg;       // detail row, on upgrade_banner_bg
    engine::NodeRef<engine::Sprite> smallIcon_1_bg;       // slot frame 1, on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_2_bg;       // slot frame 2, on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_3_bg;       // slot frame 3, on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_4_bg;       // slot frame 4, on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_5_bg;       // slot frame 5, on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_6_bg;       // slot frame 6, on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_1;          // item picture 1 (HP), on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_2;          // item picture 2 (ATK), on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_3;          // item picture 3 (SK1), on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_4;          // item picture 4 (SK2), on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_5;          // item picture 5 (SK3), on topBannerBg
    engine::NodeRef<engine::Sprite> smallIcon_6;          // item picture 6 (SK4), on topBannerBg
    engine::NodeRef<engine::Sprite> detailIcon;           // the selected item's picture, on bottomBannerBg
    engine::NodeRef<engine::Button> btn_confirmUpgrade;   // buys the next level, on bottomBannerBg
    engine::NodeRef<engine::Label> label_detailNeedMoney; // price or "MAX", on bottomBannerBg
    engine::NodeRef<engine::Sprite> detailMoneyIcon;      // coin beside the price, on bottomBannerBg
    engine::NodeRef<engine::Label> label_detailName;      // selected item's name, on bottomBannerBg
    bool isUpgradeTouchListenerAdded = false; // the upgrade page's touch handler is registered on this page
};

// The values of the hero page on screen (during a transition: the incoming
// one); when no hero page is on screen, fresh values with no widget.
Values& values();

// The six skill pictures of the left panel, slot frames and item pictures of
// the upgrade page, as members in order 1..6.
using SpriteMember = engine::NodeRef<engine::Sprite> Values::*;
inline constexpr std::array<SpriteMember, 6> kRoleIntroIcons = {
    &Values::roleIntro_icon1, &Values::roleIntro_icon2, &Values::roleIntro_icon3,
    &Values::roleIntro_icon4, &Values::roleIntro_icon5, &Values::roleIntro_icon6};
inline constexpr std::array<SpriteMember, 6> kSmallIconBgs = {
    &Values::smallIcon_1_bg, &Values::smallIcon_2_bg, &Values::smallIcon_3_bg,
    &Values::smallIcon_4_bg, &Values::smallIcon_5_bg, &Values::smallIcon_6_bg};
inline constexpr std::array<SpriteMember, 6> kSmallIcons = {&Values::smallIcon_1, &Values::smallIcon_2,
                                                            &Values::smallIcon_3, &Values::smallIcon_4,
                                                            &Values::smallIcon_5, &Values::smallIcon_6};

// The hero picture: the body sprite of the carousel figure (null before any),
// of `v` or of the page on screen.
engine::Sprite* heroPictureIn(const Values& v);
engine::Sprite* heroPicture();
// Skill picture k (1..6) of the left panel, slot frame k and item picture k of
// the upgrade page, of `v` or of the page on screen; null when not built, and
// null (logged) for k outside 1..6.
engine::Sprite* roleIntroIconIn(const Values& v, int k);
engine::Sprite* smallIconBgIn(const Values& v, int k);
engine::Sprite* smallIconIn(const Values& v, int k);
engine::Sprite* roleIntroIcon(int k);
engine::Sprite* smallIconBg(int k);
engine::Sprite* smallIconOf(int k);

// The upgrade page's confirm button is dark when the coins do not reach the
// price: says so ("not enough coins", ReasonNote) above it for a moment, on
// the page of `v` or on the page on screen. Nothing is bought. A touch on the
// dark button and the focus ring's press of it both come here.
void sayWhyConfirmIsDarkIn(const Values& v);
void sayWhyConfirmIsDark();

} // namespace roleChoose

class RoleChoosePage : public engine::Layer {
  public:
    // A new scene holding a new page (null when the page fails to build).
    static std::shared_ptr<engine::Scene> createRoleChooseScene();
    bool init() override;

    virtual void initRoleChoosePage();
    // The screen changed size to `vs`: everything the page placed by shares
    // of the width goes to the same share of the new width (the panels, home
    // or away, the hero, the buttons, the banners), the picture covers the
    // screen again and the upgrade banner spans it; the hero, the upgrade
    // page and the selection stay as they are.
    void placeOnScreen(engine::Size vs);
    // Button handlers: they act on the ended event (a completed press) only.
    virtual void btnRoleChooseBackCallback(engine::Node* sender, engine::TouchEventType type);
    virtual void btnRoleToLeftCallback(engine::Node* sender, engine::TouchEventType type);  // next slot
    virtual void btnRoleToRightCallback(engine::Node* sender, engine::TouchEventType type); // previous slot
    virtual void btnStartCallback(engine::Node* sender, engine::TouchEventType type);
    virtual void btnUpgradeCallback(engine::Node* sender, engine::TouchEventType type); // RoleUpgradePage
    virtual void btnUpgradeCloseCallback(engine::Node* sender,
                                         engine::TouchEventType type);                 // RoleUpgradePage
    virtual void btnUnlockCallback(engine::Node* sender, engine::TouchEventType type); // RoleUnlock
    virtual void btnConfirmUpgradeCallback(engine::Node* sender,
                                           engine::TouchEventType type); // RoleUpgradePurchase

    // Rebuilds the left panel's name, intro and skill pictures for roleIndex.
    void updateTheLeftBg();

    // End-of-action call-backs of a turn: the old hero has left (step 2), the
    // new picture has arrived (step 3), the right panel is back (done).
    void moveRoleStep2(engine::Node* sender);
    void moveRoleStep2_To_Right(engine::Node* sender);
    void moveRoleStep3(engine::Node* sender);
    void moveRoleStep3_To_Right(engine::Node* sender);
    void moveDone(engine::Node* sender);

    // Upgrade page (RoleUpgradePage.cpp): the end of the hero's rise, the
    // registration of its touch handler, and its refresh.
    void UpgradeShowStep2(engine::Node* sender);
    void addUpgradeTouchListener();
    void changeDetailRelationPart();

    // This page's values.
    roleChoose::Values& pageValues() { return values_; }
    // Where the side panels rest on a screen of `visible` size: clear of the
    // hero in the middle at his full carousel size.
    static panelSlides::Homes panelHomesOn(engine::Size visible);

  private:
    roleChoose::Values values_;

    // Carousel steps.
    void buildTopBanner();
    void buildRightPanel();
    void makeRoleFighter(int hero);
    // The hero's body scale on the carousel: 2.8, or less on a screen too
    // narrow for the left panel's skill row to end before him.
    float carouselBodyScale() const;
    // Where the hero stands on the upgrade page: above the banner, at the
    // carousel's size unless his head would leave the screen.
    struct Stance {
        float heroY; // the body's centre, design units from the bottom
        float scale; // the body's scale
    };
    Stance upgradeStance() const;
    // The stand's height under a hero whose body's centre is at `heroY` at
    // `scale`: the middle of its disc under his soles. On the carousel the
    // hero stands at half the height.
    static float standYUnder(float heroY, float scale);
    float carouselStandY() const;
    // The width the intro is broken into lines at, design units.
    float introWidth() const;
    // Where the side panels rest on this screen: clear of the hero in the middle.
    panelSlides::Homes panelHomes() const;
    // Shows slot `slot`'s status: unlocked, locked or coming soon.
    void showRoleStatus(int slot);
    void showAttributes(int hero);
    void bindUpgradeButtonToUpgrade();
    void bindUpgradeButtonToUnlock();
    void enableArrowsBySlot();
    // Puts the side panels off the screen and slides them back in
    // (PanelSlides); the page is at rest (moveDone) once they are in.
    void slidePanelsHome();
    void startTurn(int direction);
    void leaveAsCopy(engine::Sprite* sprite, engine::Vec2 away);
    void turnStep2(int direction);
    void turnStep3(int direction);

    // Upgrade page steps (RoleUpgradePage.cpp).
    void buildUpgradeCloseButton();
    void buildUpgradeSlots();
    void buildUpgradeDetail();
    void rebuildLevelPips(const engine::Label& level, const int* now);
    void selectUpgradeItem(int item);
    void onUpgradeTouchesBegan(const std::vector<engine::Touch*>& touches);
    void rebuildPips(int item);
};
