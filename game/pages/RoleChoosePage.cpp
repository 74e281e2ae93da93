// RoleChoosePage: the hero selection carousel — the page build, the status of
// the slot on show, the turns between slots, play and back. The upgrade page,
// the purchase and the unlock live in their own files.
#include "pages/RoleChoosePage.h"

#include "app/SceneFlow.h"
#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "fighters/RoleCatalogue.h"
#include "fighters/RoleFighter.h"
#include "platform/AdmobHelper.h"
#include "state/DateSave.h"
#include "state/HeroRecords.h"
#include "ui/PageKit.h"
#include "ui/PanelSlides.h"

#include <array>
#include <cstdio>
#include <string>

using namespace engine;
using pageKit::decimalText;
using pageKit::makeLabel;
using pageKit::share;
using pageKit::slideNode;

// --- constants -----------------------------------------------------------------

namespace {

constexpr int kSlotCount = 6; // carousel slots: heroes 1..3, then three coming-soon places
constexpr int kHeroSlots = 3; // slots 1..3 are heroes
constexpr float kMusicVolume = 0.5f;
constexpr int kPlayButtonZ = 9;    // draw order of the play button, over the hero
constexpr int kFighterZ = 8;       // draw order of the hero figure
constexpr float kBodyScale = 2.8f; // the carousel shows the hero larger than the battle does

constexpr float kHeroSlide = 0.5f; // the hero and the stand, each way, seconds

const char* const kPageMusic = "sound/shop_bg.mp3";
const char* const kTurnSound = "sound/jump.mp3";
const char* const kLockPicture = "state_lock.png";
const char* const kComingSoonPicture = "sprite_coming_soon.png";
const char* const kComingSoonMark = "wen2.png";
const char* const kComingSoonName = "coming_soon"; // node name of the coming-soon picture on left_bg

// The figure's idle loop on this page: frames 1..4 at 0.2 s each for every
// hero, slower than the battle's start (the sheet, texture and frame prefix
// are the hero's catalogue row's).
constexpr HeroIdlePace kStanceIdle{1, 4, 0.2f};

// What a hero slot shows beside the figure.
struct HeroSlot {
    const char* name;                         // name on the left panel
    const char* intro;                        // one-line intro on the left panel
    std::array<const char*, 6> skillPictures; // the six skill pictures of the left panel
};

constexpr std::array<HeroSlot, kHeroSlots> kHeroSlotRows = {{
    {"White fighter",
     "To really fight as a pure goal\xEF\xBC\x81", // ends in a full-width exclamation mark
     {"nobg_small_icon_1_1.png", "nobg_small_icon_1_2.png", "nobg_small_icon_1_3.png",
      "nobg_small_icon_1_4.png", "nobg_small_icon_1_5.png", "nobg_small_icon_1_6.png"}},
    {"Soldier fighter",
     "Absolutely impossible to guard",
     {"nobg_small_icon_1_1.png", "nobg_small_icon_1_2.png", "nobg_small_icon_2_3.png",
      "nobg_small_icon_2_4.png", "nobg_small_icon_2_5.png", "nobg_small_icon_2_6.png"}},
    {"Girl fighter",
     "Opponent cannot withstand a single blow",
     {"nobg_small_icon_1_1.png", "nobg_small_icon_1_2.png", "nobg_small_icon_3_3.png",
      "nobg_small_icon_3_4.png", "nobg_small_icon_3_5.png", "nobg_small_icon_3_6.png"}},
}};

// A coming-soon slot's name and intro: two blanks.
const char* const kBlankText = "  ";

// x of the six skill pictures on the left panel, share of its width; all at y 0.26.
constexpr std::array<float, 6> kSkillPictureX = {0.15f, 0.27f, 0.39f, 0.51f, 0.63f, 0.75f};

bool isHeroSlot(int slot) {
    return slot >= 1 && slot <= kHeroSlots;
}

} // namespace

// --- module state --------------------------------------------------------------

namespace roleChoose {

int roleIndex = 1;
int roleType = 1;
bool isMoving = false;
Size roleUiVisibleSize;
std::shared_ptr<RoleFighter> chooseRoleFighter;
int totalMoney = 0;
bool isNowUpgradePage = false;

std::shared_ptr<Sprite> top_bg;
std::shared_ptr<Sprite> moneyIconSprite;
std::shared_ptr<Label> label_moneyTotal;
std::shared_ptr<Button> btn_addMoney;
std::shared_ptr<Sprite> left_bg;
std::shared_ptr<Label> label_roleName;
std::shared_ptr<Label> label_roleIntro;
std::shared_ptr<Sprite> roleIntro_icon1;
std::shared_ptr<Sprite> roleIntro_icon2;
std::shared_ptr<Sprite> roleIntro_icon3;
std::shared_ptr<Sprite> roleIntro_icon4;
std::shared_ptr<Sprite> roleIntro_icon5;
std::shared_ptr<Sprite> roleIntro_icon6;
std::shared_ptr<Sprite> right_bg;
std::shared_ptr<Button> btn_upgrade;
std::shared_ptr<Label> label_rolePower_titel;
std::shared_ptr<Label> label_rolePower;
std::shared_ptr<Label> label_roleAttack_titel;
std::shared_ptr<Label> label_roleAttack;
std::shared_ptr<Label> label_roleDefence_titel;
std::shared_ptr<Label> label_roleDefence;
std::shared_ptr<Label> unLockHeroNeedMoney;
std::shared_ptr<Sprite> unLockHeroMoneyIcon;
std::shared_ptr<Sprite> role_roof;
std::shared_ptr<Button> btn_left;
std::shared_ptr<Button> btn_right;
std::shared_ptr<Button> roleChoosePlayBtn;
std::shared_ptr<Sprite> upgrade_banner_bg;
std::shared_ptr<Button> btn_upgrade_close;
std::shared_ptr<Button> btn_roleChoose_back;

int detailIconIndex = 1;
std::shared_ptr<Sprite> topBannerBg;
std::shared_ptr<Sprite> bottomBannerBg;
std::shared_ptr<Sprite> smallIcon_1_bg;
std::shared_ptr<Sprite> smallIcon_2_bg;
std::shared_ptr<Sprite> smallIcon_3_bg;
std::shared_ptr<Sprite> smallIcon_4_bg;
std::shared_ptr<Sprite> smallIcon_5_bg;
std::shared_ptr<Sprite> smallIcon_6_bg;
std::shared_ptr<Sprite> smallIcon_1;
std::shared_ptr<Sprite> smallIcon_2;
std::shared_ptr<Sprite> smallIcon_3;
std::shared_ptr<Sprite> smallIcon_4;
std::shared_ptr<Sprite> smallIcon_5;
std::shared_ptr<Sprite> smallIcon_6;
std::shared_ptr<Sprite> detailIcon;
std::shared_ptr<Button> btn_confirmUpgrade;
std::shared_ptr<Label> label_detailNeedMoney;
std::shared_ptr<Sprite> detailMoneyIcon;
std::shared_ptr<Label> label_detailName;
bool isUpgradeTouchListenerAdded = false;

namespace {
std::shared_ptr<Sprite>& pick(std::array<std::shared_ptr<Sprite>*, 6> refs, int k) {
    static std::shared_ptr<Sprite> standIn;
    if (k < 1 || k > 6) {
        standIn.reset();
        return standIn;
    }
    return *refs[static_cast<std::size_t>(k - 1)];
}
} // namespace

std::shared_ptr<Sprite>& roleIntroIcon(int k) {
    return pick({&roleIntro_icon1, &roleIntro_icon2, &roleIntro_icon3, &roleIntro_icon4, &roleIntro_icon5,
                 &roleIntro_icon6},
                k);
}
std::shared_ptr<Sprite>& smallIconBg(int k) {
    return pick({&smallIcon_1_bg, &smallIcon_2_bg, &smallIcon_3_bg, &smallIcon_4_bg, &smallIcon_5_bg,
                 &smallIcon_6_bg},
                k);
}
std::shared_ptr<Sprite>& smallIconOf(int k) {
    return pick({&smallIcon_1, &smallIcon_2, &smallIcon_3, &smallIcon_4, &smallIcon_5, &smallIcon_6}, k);
}

Sprite* heroPicture() {
    return chooseRoleFighter ? chooseRoleFighter->roleSprite.get() : nullptr;
}

void resetRoleChooseValues() {
    roleUiVisibleSize = Director::shared().getVisibleSize();
    isMoving = false;
    isNowUpgradePage = false;
    isUpgradeTouchListenerAdded = false;
    chooseRoleFighter.reset();
    for (auto* ref : {&top_bg, &moneyIconSprite, &left_bg, &right_bg, &unLockHeroMoneyIcon, &role_roof,
                      &upgrade_banner_bg, &topBannerBg, &bottomBannerBg, &detailIcon, &detailMoneyIcon})
        ref->reset();
    for (auto* ref : {&label_moneyTotal, &label_roleName, &label_roleIntro, &label_rolePower_titel,
                      &label_rolePower, &label_roleAttack_titel, &label_roleAttack, &label_roleDefence_titel,
                      &label_roleDefence, &unLockHeroNeedMoney, &label_detailNeedMoney, &label_detailName})
        ref->reset();
    for (auto* ref : {&btn_addMoney, &btn_upgrade, &btn_left, &btn_right, &roleChoosePlayBtn,
                      &btn_upgrade_close, &btn_roleChoose_back, &btn_confirmUpgrade})
        ref->reset();
    for (int k = 1; k <= 6; ++k) {
        roleIntroIcon(k).reset();
        smallIconBg(k).reset();
        smallIconOf(k).reset();
    }
}

} // namespace roleChoose

using namespace roleChoose;

// --- building the page -------------------------------------------------------------

std::shared_ptr<Scene> RoleChoosePage::createRoleChooseScene() {
    auto scene = Scene::create();
    if (auto layer = makeNode<RoleChoosePage>()) scene->addChild(layer);
    return scene;
}

bool RoleChoosePage::init() {
    if (!Layer::init()) return false;
    resetRoleChooseValues();
    initRoleChoosePage();
    return true;
}

void RoleChoosePage::initRoleChoosePage() {
    const Size vs = roleUiVisibleSize;

    DateSave::getData();
    AdmobHelper::showAdsBanner();

    gameSound::playMusic(kPageMusic, kMusicVolume);

    roleIndex = roleType = DateSave::roleNumber;
    isNowUpgradePage = false;

    auto background = Sprite::create("chooseRoleBg.png");
    background->setPosition(share(vs, 0.5f, 0.5f));
    addChild(background);

    buildTopBanner();

    left_bg = Sprite::create("choose_leftbg.png");
    left_bg->setPosition(share(vs, panelSlides::kLeftHome.x, panelSlides::kLeftHome.y));
    addChild(left_bg);
    updateTheLeftBg();

    buildRightPanel();

    role_roof = Sprite::create("choose_role_under.png");
    role_roof->setPosition(share(vs, 0.5f, 0.36f));
    addChild(role_roof);

    btn_left = Button::create("choose_to_left.png", "", "");
    btn_left->setPosition(share(vs, 0.25f, 0.16f));
    btn_left->addTouchEventListener([this](Node* s, TouchEventType t) { btnRoleToRightCallback(s, t); });
    addChild(btn_left);
    btn_right = Button::create("choose_to_right.png", "", "");
    btn_right->setPosition(share(vs, 0.75f, 0.16f));
    btn_right->addTouchEventListener([this](Node* s, TouchEventType t) { btnRoleToLeftCallback(s, t); });
    addChild(btn_right);

    roleChoosePlayBtn = Button::create("btn_mission_play_2.png", "", "");
    roleChoosePlayBtn->setPosition(share(vs, 0.5f, 0.16f));
    roleChoosePlayBtn->addTouchEventListener([this](Node* s, TouchEventType t) { btnStartCallback(s, t); });
    addChild(roleChoosePlayBtn, kPlayButtonZ);

    if (isHeroSlot(roleIndex)) {
        makeRoleFighter(roleIndex);
        showRoleStatus(roleIndex);
    }

    upgrade_banner_bg = Sprite::create("role_upgrade_banner_bg.png");
    upgrade_banner_bg->setPosition(share(vs, 0.5f, -0.5f));
    const float bannerWidth = upgrade_banner_bg->getContentSize().width;
    if (bannerWidth > 0) upgrade_banner_bg->setScaleX(vs.width / bannerWidth * 0.95f);
    addChild(upgrade_banner_bg);
    buildUpgradeCloseButton();

    btn_roleChoose_back = Button::create("btn_map_back.png", "", "");
    btn_roleChoose_back->setPosition(0.8f * vs.width,
                                     vs.height - 0.6f * btn_roleChoose_back->getContentSize().height);
    btn_roleChoose_back->addTouchEventListener(
        [this](Node* s, TouchEventType t) { btnRoleChooseBackCallback(s, t); });
    addChild(btn_roleChoose_back);

    enableArrowsBySlot();
}

void RoleChoosePage::buildTopBanner() {
    const Size vs = roleUiVisibleSize;
    top_bg = Sprite::create("role_upgrade_top_banner.png");
    top_bg->setPosition(share(vs, 0.5f, 0.92f));
    addChild(top_bg);
    const Size top = top_bg->getContentSize();

    moneyIconSprite = Sprite::create("money_icon_little.png");
    moneyIconSprite->setPosition(share(top, 0.1f, 0.5f));
    top_bg->addChild(moneyIconSprite);

    totalMoney = DateSave::money;
    label_moneyTotal = makeLabel(decimalText(totalMoney), 36, {255, 255, 255, 255}, {1.0f, 0.5f});
    label_moneyTotal->setPosition(share(top, 0.3f, 0.5f));
    top_bg->addChild(label_moneyTotal);

    // The add-coins button is shown but sells nothing.
    btn_addMoney = Button::create("btn_add_more.png", "", "");
    btn_addMoney->setPosition(share(top, 0.35f, 0.5f));
    top_bg->addChild(btn_addMoney);
}

void RoleChoosePage::buildRightPanel() {
    const Size vs = roleUiVisibleSize;
    right_bg = Sprite::create("choose_rightbg.png");
    right_bg->setPosition(share(vs, panelSlides::kRightHome.x, panelSlides::kRightHome.y));
    addChild(right_bg);
    const Size panel = right_bg->getContentSize();

    btn_upgrade = Button::create("btn_bg.png", "", "");
    btn_upgrade->setTitleText("UPGRADE");
    btn_upgrade->setTitleFontSize(32);
    btn_upgrade->setPosition(share(panel, 0.5f, 0.2f));
    right_bg->addChild(btn_upgrade);
    bindUpgradeButtonToUpgrade();

    const Color4B white{255, 255, 255, 255}, green{0, 255, 0, 255};
    struct AttributeRow {
        std::shared_ptr<Label>* title; // the title label's reference
        std::shared_ptr<Label>* value; // the value label's reference
        const char* text;              // the title
        int value1;                    // hero 1's figure, shown until a status says otherwise
        float y;                       // height on the panel, share
    };
    const AttributeRow rows[] = {
        {&label_rolePower_titel, &label_rolePower, "HP :", DateSave::role1_life, 0.8f},
        {&label_roleAttack_titel, &label_roleAttack, "ATK:", DateSave::role1_attack, 0.66f},
        {&label_roleDefence_titel, &label_roleDefence, "DEF:", DateSave::role1_defence, 0.52f},
    };
    for (const AttributeRow& row : rows) {
        *row.title = makeLabel(row.text, 36, white, {1.0f, 0.5f});
        (*row.title)->setPosition(share(panel, 0.5f, row.y));
        right_bg->addChild(*row.title);
        *row.value = makeLabel(decimalText(row.value1), 30, green, {0.0f, 0.5f});
        (*row.value)->setPosition(share(panel, 0.6f, row.y));
        right_bg->addChild(*row.value);
    }

    unLockHeroNeedMoney = makeLabel(decimalText(heroRecords::kHeroUnlockPrice), 36, white, {0.5f, 0.5f});
    unLockHeroNeedMoney->setPosition(share(panel, 0.5f, 0.5f));
    right_bg->addChild(unLockHeroNeedMoney);
    unLockHeroMoneyIcon = Sprite::create("money_icon_little.png");
    unLockHeroMoneyIcon->setPosition(share(panel, 0.7f, 0.5f));
    right_bg->addChild(unLockHeroMoneyIcon);
}

void RoleChoosePage::updateTheLeftBg() {
    if (!left_bg) return;
    if (label_roleName) label_roleName->removeFromParent();
    if (label_roleIntro) label_roleIntro->removeFromParent();
    const Size panel = left_bg->getContentSize();

    label_roleName = makeLabel("NAME", 56, {255, 255, 255, 255}, {0.0f, 0.5f});
    label_roleName->enableShadow({0, 0, 0, 255}, {2, -2});
    label_roleName->enableOutline({1, 204, 243, 255}, 2);
    label_roleName->setPosition(share(panel, 0.15f, 0.76f));
    left_bg->addChild(label_roleName);

    label_roleIntro = makeLabel("Role Intro", 30, {1, 204, 243, 255}, {0.0f, 0.5f});
    label_roleIntro->setPosition(share(panel, 0.15f, 0.56f));
    left_bg->addChild(label_roleIntro);

    if (isHeroSlot(roleIndex)) {
        const HeroSlot& row = kHeroSlotRows[static_cast<std::size_t>(roleIndex - 1)];
        label_roleName->setString(row.name);
        label_roleIntro->setString(row.intro);
        for (int k = 1; k <= 6; ++k) {
            auto icon = Sprite::create(row.skillPictures[static_cast<std::size_t>(k - 1)]);
            icon->setPosition(share(panel, kSkillPictureX[static_cast<std::size_t>(k - 1)], 0.26f));
            left_bg->addChild(icon);
            roleIntroIcon(k) = icon;
        }
    } else {
        for (int k = 1; k <= 6; ++k)
            if (auto& icon = roleIntroIcon(k)) icon->setVisible(false);
        label_roleName->setString(kBlankText);
        label_roleIntro->setString(kBlankText);
    }
}

void RoleChoosePage::makeRoleFighter(int hero) {
    if (!isHeroSlot(hero)) return;
    chooseRoleFighter = createHeroFromCatalogue(hero, share(roleUiVisibleSize, 0.5f, 0.5f), kStanceIdle);
    if (!chooseRoleFighter) return;
    if (chooseRoleFighter->roleSprite) chooseRoleFighter->roleSprite->setScale(kBodyScale);
    addChild(chooseRoleFighter, kFighterZ);
    // The carousel's hero stands on the stand, not on a shadow.
    if (chooseRoleFighter->roleShadow) chooseRoleFighter->roleShadow->removeFromParent();
}

// --- the slot's status -----------------------------------------------------------------

namespace {

void setAttributesVisible(bool visible) {
    for (auto* label : {&label_rolePower_titel, &label_rolePower, &label_roleAttack_titel, &label_roleAttack,
                        &label_roleDefence_titel, &label_roleDefence})
        if (*label) (*label)->setVisible(visible);
}

void setUnlockPriceVisible(bool visible) {
    if (unLockHeroNeedMoney) unLockHeroNeedMoney->setVisible(visible);
    if (unLockHeroMoneyIcon) unLockHeroMoneyIcon->setVisible(visible);
}

} // namespace

void RoleChoosePage::showAttributes(int hero) {
    const auto shown = heroRecords::heroAttributes(hero);
    if (!shown) return;
    if (label_rolePower) label_rolePower->setString(decimalText(*shown->life));
    if (label_roleAttack) label_roleAttack->setString(decimalText(*shown->attack));
    if (label_roleDefence) label_roleDefence->setString(decimalText(*shown->defence));
}

void RoleChoosePage::showRoleStatus(int slot) {
    Sprite* picture = heroPicture();
    if (!isHeroSlot(slot)) {
        setAttributesVisible(false);
        setUnlockPriceVisible(false);
        if (roleChoosePlayBtn) roleChoosePlayBtn->setVisible(false);
        if (btn_upgrade) btn_upgrade->setVisible(false);
        return;
    }
    if (heroRecords::isHeroUnlocked(slot)) {
        if (picture) picture->removeAllChildren();
        setAttributesVisible(true);
        showAttributes(slot);
        setUnlockPriceVisible(false);
        if (roleChoosePlayBtn) roleChoosePlayBtn->setVisible(true);
        bindUpgradeButtonToUpgrade();
    } else {
        if (picture) {
            auto lock = Sprite::create(kLockPicture);
            lock->setPosition(share(picture->getContentSize(), 0.5f, 0.5f));
            picture->addChild(lock);
        }
        setAttributesVisible(false);
        setUnlockPriceVisible(true);
        if (roleChoosePlayBtn) roleChoosePlayBtn->setVisible(false);
        bindUpgradeButtonToUnlock();
    }
}

void RoleChoosePage::bindUpgradeButtonToUpgrade() {
    if (!btn_upgrade) return;
    btn_upgrade->setTitleText("UPGRADE");
    btn_upgrade->addTouchEventListener([this](Node* s, TouchEventType t) { btnUpgradeCallback(s, t); });
}

void RoleChoosePage::bindUpgradeButtonToUnlock() {
    if (!btn_upgrade) return;
    btn_upgrade->setTitleText("UNLOCK");
    btn_upgrade->addTouchEventListener([this](Node* s, TouchEventType t) { btnUnlockCallback(s, t); });
}

void RoleChoosePage::enableArrowsBySlot() {
    if (btn_left) btn_left->setEnabled(roleIndex != 1);
    if (btn_right) btn_right->setEnabled(roleIndex != kSlotCount);
}

// --- turns ---------------------------------------------------------------------------

void RoleChoosePage::btnRoleToLeftCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED || isMoving) return;
    // The disabled arrow keeps the slot in range; the test keeps it so even
    // if a press arrives through some other way.
    if (roleIndex >= kSlotCount) return;
    startTurn(+1);
}

void RoleChoosePage::btnRoleToRightCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED || isMoving) return;
    if (roleIndex <= 1) return;
    startTurn(-1);
}

// Step 1: the old slot slides away; the far side is left for next, right for previous.
void RoleChoosePage::startTurn(int direction) {
    const Size vs = roleUiVisibleSize;
    const float far = direction > 0 ? -0.5f : 1.5f;
    gameSound::playEffect(kTurnSound);
    isMoving = true;
    roleIndex += direction;
    roleType = roleIndex;
    DateSave::roleNumber = roleIndex;

    panelSlides::slideOut(left_bg.get(), right_bg.get(), vs);
    slideNode(role_roof.get(), kHeroSlide, share(vs, far, 0.3f));
    if (Sprite* picture = heroPicture())
        slideNode(picture, kHeroSlide, {far * vs.width, picture->getPositionY()},
                  direction > 0 ? std::function<void(Node*)>([this](Node* n) { moveRoleStep2(n); })
                                : std::function<void(Node*)>([this](Node* n) { moveRoleStep2_To_Right(n); }));
}

void RoleChoosePage::moveRoleStep2(Node*) {
    turnStep2(+1);
}
void RoleChoosePage::moveRoleStep2_To_Right(Node*) {
    turnStep2(-1);
}
void RoleChoosePage::moveRoleStep3(Node*) {
    turnStep3(+1);
}
void RoleChoosePage::moveRoleStep3_To_Right(Node*) {
    turnStep3(-1);
}

// Step 2: the old hero has left; the new slot's still picture comes in from the near side.
void RoleChoosePage::turnStep2(int direction) {
    const Size vs = roleUiVisibleSize;
    const float near = direction > 0 ? 1.5f : -0.5f;
    if (btn_upgrade) {
        if (isHeroSlot(roleIndex)) {
            btn_upgrade->setVisible(true);
            if (left_bg) left_bg->removeAllChildren();
        } else {
            btn_upgrade->setVisible(false);
        }
    }
    Sprite* picture = heroPicture();
    if (!picture) return;
    picture->removeAllChildren();
    if (role_roof) role_roof->setPosition(share(vs, near, 0.3f));
    picture->setPosition(near * vs.width, picture->getPositionY());
    picture->stopAllActions();
    char still[24];
    std::snprintf(still, sizeof still, "role_%d.png", roleIndex);
    picture->setTexture(still);
    showRoleStatus(roleIndex);

    slideNode(role_roof.get(), kHeroSlide, share(vs, 0.5f, 0.3f));
    slideNode(picture, kHeroSlide, {0.5f * vs.width, picture->getPositionY()},
              direction > 0 ? std::function<void(Node*)>([this](Node* n) { moveRoleStep3(n); })
                            : std::function<void(Node*)>([this](Node* n) { moveRoleStep3_To_Right(n); }));
}

// Step 3: the new picture has arrived; the slot's content is put in place and
// the side panels slide back in.
void RoleChoosePage::turnStep3(int direction) {
    gameSound::playEffect(kTurnSound);

    if (!isHeroSlot(roleIndex)) {
        if (left_bg) {
            // One coming-soon picture on the panel, however many such slots are passed.
            while (auto old = left_bg->getChildByName(kComingSoonName))
                old->removeFromParent();
            auto comingSoon = Sprite::create(kComingSoonPicture);
            comingSoon->setName(kComingSoonName);
            comingSoon->setPosition(share(left_bg->getContentSize(), 0.5f, 0.5f));
            left_bg->addChild(comingSoon);
        }
        if (Sprite* picture = heroPicture()) {
            auto mark = Sprite::create(kComingSoonMark);
            mark->setPosition(share(picture->getContentSize(), 0.5f, direction > 0 ? 0.3f : 0.5f));
            picture->addChild(mark);
        }
        showRoleStatus(roleIndex);
    } else {
        if (left_bg) left_bg->removeAllChildren();
        if (Sprite* picture = heroPicture()) picture->removeAllChildren();
        if (chooseRoleFighter) chooseRoleFighter->removeFromParent();
        makeRoleFighter(roleIndex);
        showRoleStatus(roleIndex);
    }

    slidePanelsHome();
    updateTheLeftBg();
}

void RoleChoosePage::slidePanelsHome() {
    panelSlides::slideIn(left_bg.get(), right_bg.get(), roleUiVisibleSize, [this](Node* n) { moveDone(n); });
}

void RoleChoosePage::moveDone(Node*) {
    isMoving = false;
    enableArrowsBySlot();
}

// --- leaving ---------------------------------------------------------------------------

void RoleChoosePage::btnStartCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    // During a turn roleNumber already names the slot coming in, which may be
    // locked or coming soon: the play button waits for the turn to end.
    if (isMoving || !isHeroSlot(roleIndex) || !heroRecords::isHeroUnlocked(roleIndex)) return;
    // Saved (with roleNumber), the star sound, the music stopped, a cross-fade to the map.
    sceneFlow::change(sceneFlow::Change::HeroSelectionToMap);
}

void RoleChoosePage::btnRoleChooseBackCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    // The click and a move-in to the title. Nothing is saved: the title's
    // reload forgets the turns made here.
    sceneFlow::change(sceneFlow::Change::HeroSelectionToTitle);
}
