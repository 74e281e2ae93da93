// RoleChoosePage: the hero selection carousel — the page build, the status of
// the slot on show, the turns between slots, play and back. The upgrade page,
// the purchase and the unlock live in their own files.
#include "pages/RoleChoosePage.h"

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "fighters/RoleCatalogue.h"
#include "fighters/RoleFighter.h"
#include "flow/SceneFlow.h"
#include "platform/AdmobHelper.h"
#include "state/DateSave.h"
#include "state/HeroRecords.h"
#include "ui/PageKit.h"
#include "ui/PanelSlides.h"
#include "ui/ScreenCover.h"
#include "ui/TextFit.h"

#include <algorithm>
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

// Where the heroes' figures reach in their frames (the generated sheets, all
// three heroes, every idle and still picture), frame pixels from the frame's
// centre: the hero page keeps its rows clear of the figure with these.
constexpr float kFigureHalfWidth = 19;  // left of the centre
constexpr float kFigureReachRight = 52; // right of the centre: hero 2's spear held out
constexpr float kFigureFeetBelow = 36;  // the soles, below the centre
constexpr float kFigureHeadAbove = 52;  // the top of the head, above the centre
constexpr float kClearance = 4;         // space kept between the figure and a row, design units
// The stand (choose_role_under.png, 130 x 40): the middle of its disc stands
// this far above the picture's centre. On the upgrade page the disc's middle
// is this far above the banner's top edge: the stand's foot rests on its rim.
constexpr float kStandDiscAboveCentre = 2;
constexpr float kDiscAboveBanner = 14;
constexpr float kHeroY = 0.5f;          // the carousel's hero: his body's centre, share of the height
constexpr float kUpgradeBannerY = 0.3f; // the upgrade banner at rest: its centre, share of the height

// The side of a skill picture on the left panel, design units: six of them
// at 0.12 of the panel's width apart.
constexpr float kSkillPictureSide = 40;
// The name and the intro keep inside the panel up to this share of its width.
constexpr float kPanelTextRight = 0.95f;
// The name, in large letters with an outline, ends this far in: clear of the panel's frame.
constexpr float kNameRight = 0.88f;

// A turn: the old hero and his stand slide a short way out and fade while
// the new slot's picture and stand slide the same way in, at once, so the
// middle of the screen is never empty; then the panels slide back.
constexpr float kHeroSlide = 0.35f; // the hero and the stand, out and in together, seconds
constexpr float kTurnSpan = 0.38f;  // how far they slide, share of the width

const char* const kPageMusic = "sound/shop_bg.mp3";
const char* const kTurnSound = "sound/jump.mp3";
const char* const kLockPicture = "state_lock.png";
const char* const kComingSoonPicture = "sprite_coming_soon.png";
const char* const kComingSoonMark = "wen2.png";
const char* const kComingSoonName = "coming_soon"; // node name of the coming-soon picture on left_bg
const char* const kComingSoonWords = "A new fighter\nis on the way";
const char* const kComingSoonWordsName = "coming_soon_words"; // node name of those words on right_bg
constexpr float kUnlockPriceY = 0.37f; // the unlock price's height on the right panel, share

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

namespace {
Sprite* pick(const Values& v, const std::array<SpriteMember, 6>& members, int k, const char* what) {
    if (k < 1 || k > 6) {
        logWarning("hero page: no %s %d, only 1..6", what, k);
        return nullptr;
    }
    return (v.*members[static_cast<std::size_t>(k - 1)]).get();
}
} // namespace

Values& values() {
    if (RoleChoosePage* page = pageKit::pageOnScreen<RoleChoosePage>()) return page->pageValues();
    static Values none;
    none = Values{};
    return none;
}

Sprite* roleIntroIconIn(const Values& v, int k) {
    return pick(v, kRoleIntroIcons, k, "skill picture");
}
Sprite* smallIconBgIn(const Values& v, int k) {
    return pick(v, kSmallIconBgs, k, "upgrade slot frame");
}
Sprite* smallIconIn(const Values& v, int k) {
    return pick(v, kSmallIcons, k, "upgrade item picture");
}
Sprite* heroPictureIn(const Values& v) {
    return v.chooseRoleFighter ? v.chooseRoleFighter->roleSprite.get() : nullptr;
}

Sprite* roleIntroIcon(int k) {
    return roleIntroIconIn(values(), k);
}
Sprite* smallIconBg(int k) {
    return smallIconBgIn(values(), k);
}
Sprite* smallIconOf(int k) {
    return smallIconIn(values(), k);
}
Sprite* heroPicture() {
    return heroPictureIn(values());
}

} // namespace roleChoose

using namespace roleChoose;

// --- building the page -------------------------------------------------------------

std::shared_ptr<Scene> RoleChoosePage::createRoleChooseScene() {
    auto layer = makeNode<RoleChoosePage>();
    if (!layer) return nullptr;
    auto scene = Scene::create();
    scene->addChild(layer);
    // A resized screen: the page lays itself out for its new edges.
    std::weak_ptr<RoleChoosePage> page = layer;
    pageKit::relayOnResize(layer, [page](Size vs) {
        if (auto heroes = page.lock()) heroes->placeOnScreen(vs);
    });
    return scene;
}

void RoleChoosePage::placeOnScreen(Size vs) {
    Values& v = values_;
    const Size old = v.roleUiVisibleSize;
    if (old.width <= 0 || vs.width <= 0) return;
    v.roleUiVisibleSize = vs;
    // Every place on this page is a share of the width (its height never
    // changes): the same share of the new width. A slide under way ends where
    // it was heading on the old screen; the next slide goes by the new one.
    const float k = vs.width / old.width;
    for (const auto& child : getChildren())
        child->setPositionX(child->getPositionX() * k);
    // Panels at rest go to this screen's homes, which are not always shares of the width.
    for (auto* panel : {&v.left_bg, &v.right_bg})
        if (*panel) (*panel)->setScale(panelHomes().panelScale);
    if (!v.isMoving && !v.isNowUpgradePage) {
        if (v.left_bg) v.left_bg->setPosition(panelHomes().left);
        if (v.right_bg) v.right_bg->setPosition(panelHomes().right);
    }
    if (auto background = v.background.lock()) {
        background->setScale(1.0f);
        screenCover::coverVisibleArea(*background, vs);
    }
    if (v.upgrade_banner_bg) {
        const float bannerWidth = v.upgrade_banner_bg->getContentSize().width;
        if (bannerWidth > 0) v.upgrade_banner_bg->setScaleX(vs.width / bannerWidth * 0.95f);
    }
}

bool RoleChoosePage::init() {
    if (!Layer::init()) return false;
    values_.roleUiVisibleSize = Director::shared().getVisibleSize();
    initRoleChoosePage();
    return true;
}

void RoleChoosePage::initRoleChoosePage() {
    Values& v = values_;
    const Size vs = v.roleUiVisibleSize;

    DateSave::getData();
    AdmobHelper::showAdsBanner();

    gameSound::playMusic(kPageMusic, kMusicVolume);

    v.roleIndex = v.roleType = DateSave::roleNumber;
    v.isNowUpgradePage = false;

    auto background = Sprite::create("chooseRoleBg.png");
    background->setPosition(share(vs, 0.5f, 0.5f));
    screenCover::coverVisibleArea(*background, vs);
    addChild(background);
    v.background = background;

    buildTopBanner();

    auto left_bg = Sprite::create("choose_leftbg.png");
    v.left_bg = left_bg;
    pageKit::keepPanelSize(*v.left_bg, {370, 620});
    v.left_bg->setPosition(panelHomes().left);
    v.left_bg->setScale(panelHomes().panelScale);
    addChild(v.left_bg);
    updateTheLeftBg();

    buildRightPanel();

    auto role_roof = Sprite::create("choose_role_under.png");
    v.role_roof = role_roof;
    v.role_roof->setPosition(0.5f * vs.width, carouselStandY());
    addChild(v.role_roof);

    auto btn_left = Button::create("choose_to_left.png", "", "");
    v.btn_left = btn_left;
    v.btn_left->setPosition(share(vs, 0.25f, 0.16f));
    v.btn_left->addTouchEventListener([this](Node* s, TouchEventType t) { btnRoleToRightCallback(s, t); });
    addChild(v.btn_left);
    auto btn_right = Button::create("choose_to_right.png", "", "");
    v.btn_right = btn_right;
    v.btn_right->setPosition(share(vs, 0.75f, 0.16f));
    v.btn_right->addTouchEventListener([this](Node* s, TouchEventType t) { btnRoleToLeftCallback(s, t); });
    addChild(v.btn_right);

    auto roleChoosePlayBtn = Button::create("btn_mission_play_2.png", "", "");
    v.roleChoosePlayBtn = roleChoosePlayBtn;
    v.roleChoosePlayBtn->setPosition(share(vs, 0.5f, 0.16f));
    v.roleChoosePlayBtn->addTouchEventListener([this](Node* s, TouchEventType t) { btnStartCallback(s, t); });
    addChild(v.roleChoosePlayBtn, kPlayButtonZ);

    if (isHeroSlot(v.roleIndex)) {
        makeRoleFighter(v.roleIndex);
        showRoleStatus(v.roleIndex);
    }

    auto upgrade_banner_bg = Sprite::create("role_upgrade_banner_bg.png");
    v.upgrade_banner_bg = upgrade_banner_bg;
    pageKit::keepPanelSize(*v.upgrade_banner_bg, {960, 360});
    v.upgrade_banner_bg->setPosition(share(vs, 0.5f, -0.5f));
    const float bannerWidth = v.upgrade_banner_bg->getContentSize().width;
    if (bannerWidth > 0) v.upgrade_banner_bg->setScaleX(vs.width / bannerWidth * 0.95f);
    addChild(v.upgrade_banner_bg);
    buildUpgradeCloseButton();

    auto btn_roleChoose_back = Button::create("btn_map_back.png", "", "");
    v.btn_roleChoose_back = btn_roleChoose_back;
    v.btn_roleChoose_back->setPosition(0.8f * vs.width,
                                       vs.height - 0.6f * v.btn_roleChoose_back->getContentSize().height);
    v.btn_roleChoose_back->addTouchEventListener(
        [this](Node* s, TouchEventType t) { btnRoleChooseBackCallback(s, t); });
    addChild(v.btn_roleChoose_back);

    enableArrowsBySlot();
}

void RoleChoosePage::buildTopBanner() {
    Values& v = values_;
    const Size vs = v.roleUiVisibleSize;
    auto top_bg = Sprite::create("role_upgrade_top_banner.png");
    v.top_bg = top_bg;
    pageKit::keepPanelSize(*v.top_bg, {960, 60});
    v.top_bg->setPosition(share(vs, 0.5f, 0.92f));
    addChild(v.top_bg);
    const Size top = v.top_bg->getContentSize();

    auto moneyIconSprite = Sprite::create("money_icon_little.png");
    v.moneyIconSprite = moneyIconSprite;
    v.moneyIconSprite->setPosition(share(top, 0.1f, 0.5f));
    v.top_bg->addChild(v.moneyIconSprite);

    v.totalMoney = DateSave::money;
    auto label_moneyTotal = makeLabel(decimalText(v.totalMoney), 36, {255, 255, 255, 255}, {1.0f, 0.5f});
    v.label_moneyTotal = label_moneyTotal;
    v.label_moneyTotal->setPosition(share(top, 0.3f, 0.5f));
    v.top_bg->addChild(v.label_moneyTotal);

    // The add-coins button is shown but sells nothing.
    auto btn_addMoney = Button::create("btn_add_more.png", "", "");
    v.btn_addMoney = btn_addMoney;
    v.btn_addMoney->setPosition(share(top, 0.35f, 0.5f));
    v.top_bg->addChild(v.btn_addMoney);
}

void RoleChoosePage::buildRightPanel() {
    Values& v = values_;
    auto right_bg = Sprite::create("choose_rightbg.png");
    v.right_bg = right_bg;
    pageKit::keepPanelSize(*v.right_bg, {340, 380});
    v.right_bg->setPosition(panelHomes().right);
    v.right_bg->setScale(panelHomes().panelScale);
    addChild(v.right_bg);
    const Size panel = v.right_bg->getContentSize();

    auto btn_upgrade = Button::create("btn_bg.png", "", "");
    v.btn_upgrade = btn_upgrade;
    v.btn_upgrade->setTitleText("UPGRADE");
    v.btn_upgrade->setTitleFontSize(32);
    v.btn_upgrade->setPosition(share(panel, 0.5f, 0.2f));
    v.right_bg->addChild(v.btn_upgrade);
    bindUpgradeButtonToUpgrade();

    const Color4B white{255, 255, 255, 255}, green{0, 255, 0, 255};
    struct AttributeRow {
        NodeRef<Label>* title; // the title label's reference
        NodeRef<Label>* value; // the value label's reference
        const char* text;      // the title
        int value1;            // hero 1's figure, shown until a status says otherwise
        float y;               // height on the panel, share
    };
    const AttributeRow rows[] = {
        {&v.label_rolePower_titel, &v.label_rolePower, "HP :", DateSave::role1_life, 0.8f},
        {&v.label_roleAttack_titel, &v.label_roleAttack, "ATK:", DateSave::role1_attack, 0.66f},
        {&v.label_roleDefence_titel, &v.label_roleDefence, "DEF:", DateSave::role1_defence, 0.52f},
    };
    for (const AttributeRow& row : rows) {
        auto title = makeLabel(row.text, 36, white, {1.0f, 0.5f});
        title->setPosition(share(panel, 0.5f, row.y));
        v.right_bg->addChild(title);
        *row.title = title;
        auto value = makeLabel(decimalText(row.value1), 30, green, {0.0f, 0.5f});
        value->setPosition(share(panel, 0.6f, row.y));
        v.right_bg->addChild(value);
        *row.value = value;
    }

    auto unLockHeroNeedMoney = makeLabel(decimalText(heroRecords::kHeroUnlockPrice), 36, white, {0.5f, 0.5f});
    v.unLockHeroNeedMoney = unLockHeroNeedMoney;
    // Under the figures a locked hero would bring, above the UNLOCK button.
    v.unLockHeroNeedMoney->setPosition(share(panel, 0.5f, kUnlockPriceY));
    v.right_bg->addChild(v.unLockHeroNeedMoney);
    auto unLockHeroMoneyIcon = Sprite::create("money_icon_little.png");
    v.unLockHeroMoneyIcon = unLockHeroMoneyIcon;
    v.unLockHeroMoneyIcon->setPosition(share(panel, 0.7f, kUnlockPriceY));
    v.right_bg->addChild(v.unLockHeroMoneyIcon);

    // A coming-soon slot's panel says so instead of standing empty.
    auto comingSoon = makeLabel(kComingSoonWords, 34, {1, 204, 243, 255}, {0.5f, 0.5f});
    comingSoon->setAlignment(TextHAlignment::CENTER);
    comingSoon->enableOutline({0, 0, 0, 255}, 2);
    comingSoon->setName(kComingSoonWordsName);
    comingSoon->setPosition(share(panel, 0.5f, 0.55f));
    comingSoon->setVisible(false);
    textFit::fitToWidth(*comingSoon, 0.85f * panel.width);
    v.right_bg->addChild(comingSoon);
}

void RoleChoosePage::updateTheLeftBg() {
    Values& v = values_;
    if (!v.left_bg) return;
    if (v.label_roleName) v.label_roleName->removeFromParent();
    if (v.label_roleIntro) v.label_roleIntro->removeFromParent();
    const Size panel = v.left_bg->getContentSize();

    auto label_roleName = makeLabel("NAME", 56, {255, 255, 255, 255}, {0.0f, 0.5f});
    v.label_roleName = label_roleName;
    v.label_roleName->enableShadow({0, 0, 0, 255}, {2, -2});
    v.label_roleName->enableOutline({1, 204, 243, 255}, 2);
    v.label_roleName->setPosition(share(panel, 0.15f, 0.76f));
    v.left_bg->addChild(v.label_roleName);

    auto label_roleIntro = makeLabel("Role Intro", 30, {1, 204, 243, 255}, {0.0f, 0.5f});
    v.label_roleIntro = label_roleIntro;
    v.label_roleIntro->setAlignment(TextHAlignment::LEFT); // its lines start where it does
    v.label_roleIntro->setPosition(share(panel, 0.15f, 0.56f));
    v.left_bg->addChild(v.label_roleIntro);

    if (isHeroSlot(v.roleIndex)) {
        const HeroSlot& row = kHeroSlotRows[static_cast<std::size_t>(v.roleIndex - 1)];
        // The name at its size unless it would run past the panel; the intro
        // broken into lines that end before the hero (or the panel's edge).
        v.label_roleName->setString(row.name);
        textFit::fitToWidth(*v.label_roleName, (kNameRight - 0.15f) * panel.width);
        textFit::wrapToWidth(*v.label_roleIntro, row.intro, introWidth());
        for (int k = 1; k <= 6; ++k) {
            auto icon = Sprite::create(row.skillPictures[static_cast<std::size_t>(k - 1)]);
            if (icon->getContentSize().width > 0)
                icon->setScale(kSkillPictureSide / icon->getContentSize().width);
            icon->setPosition(share(panel, kSkillPictureX[static_cast<std::size_t>(k - 1)], 0.26f));
            v.left_bg->addChild(icon);
            v.*kRoleIntroIcons[static_cast<std::size_t>(k - 1)] = icon;
        }
    } else {
        for (int k = 1; k <= 6; ++k)
            if (Sprite* icon = roleIntroIconIn(values_, k)) icon->setVisible(false);
        v.label_roleName->setString(kBlankText);
        v.label_roleIntro->setString(kBlankText);
    }
}

// The left panel's skill row: its right end and its top, page coordinates,
// with the panel at home.
namespace {
struct SkillRowEdges {
    float right; // x of the last picture's right edge
    float top;   // y of the pictures' top edge
};
SkillRowEdges skillRowEdges(const Values& v) {
    const Size vs = v.roleUiVisibleSize;
    const Size panel = v.left_bg ? v.left_bg->getContentSize() : Size();
    const panelSlides::Homes homes = RoleChoosePage::panelHomesOn(vs);
    const float k = homes.panelScale;
    return {homes.left.x + k * ((kSkillPictureX.back() - 0.5f) * panel.width + 0.5f * kSkillPictureSide),
            homes.left.y + k * ((0.26f - 0.5f) * panel.height + 0.5f * kSkillPictureSide)};
}
} // namespace

panelSlides::Homes RoleChoosePage::panelHomesOn(Size vs) {
    // The room of the hero at his full carousel size: the panels never need
    // him smaller than that.
    return panelSlides::homesAround(vs, {kFigureHalfWidth + 1, kFigureReachRight, kClearance, kBodyScale});
}

panelSlides::Homes RoleChoosePage::panelHomes() const {
    return panelHomesOn(values_.roleUiVisibleSize);
}

float RoleChoosePage::carouselBodyScale() const {
    const Size vs = values_.roleUiVisibleSize;
    const SkillRowEdges row = skillRowEdges(values_);
    // The panels rest clear of him (panelHomes), at the size the screen
    // leaves him. Should the skill row still run under him, he is drawn just
    // small enough for his feet to stay above it.
    const float full = panelHomesOn(vs).heroScale;
    if (row.right + kClearance <= 0.5f * vs.width - kFigureHalfWidth * full) return full;
    const float room = 0.5f * vs.height - row.top - kClearance;
    return std::clamp(room / kFigureFeetBelow, 1.0f, full);
}

RoleChoosePage::Stance RoleChoosePage::upgradeStance() const {
    const Values& v = values_;
    const float h = v.roleUiVisibleSize.height;
    // The banner comes to rest with its centre at 0.3 of the height; the
    // stand rests on its top edge, the hero's soles on the stand's disc, and
    // he keeps the carousel's size where his head stays on the screen.
    const float bannerHalf = v.upgrade_banner_bg ? 0.5f * v.upgrade_banner_bg->getContentSize().height *
                                                       v.upgrade_banner_bg->getScaleY()
                                                 : 0.0f;
    const float feet = kUpgradeBannerY * h + bannerHalf + kDiscAboveBanner;
    const float room = h - kClearance - feet;
    const float scale = std::clamp(room / (kFigureHeadAbove + kFigureFeetBelow), 0.5f, carouselBodyScale());
    return {feet + kFigureFeetBelow * scale, scale};
}

float RoleChoosePage::standYUnder(float heroY, float scale) {
    return heroY - kFigureFeetBelow * scale + kStandDiscAboveCentre;
}

float RoleChoosePage::carouselStandY() const {
    return standYUnder(kHeroY * values_.roleUiVisibleSize.height, carouselBodyScale());
}

float RoleChoosePage::introWidth() const {
    const Values& v = values_;
    const Size vs = v.roleUiVisibleSize;
    const Size panel = v.left_bg ? v.left_bg->getContentSize() : Size();
    const panelSlides::Homes homes = panelHomes();
    const float panelLeft = homes.left.x - 0.5f * panel.width * homes.panelScale;
    const float heroLeft = 0.5f * vs.width - kFigureHalfWidth * carouselBodyScale() - 2 * kClearance;
    // In the panel's own units, which its scale shrinks on a narrow screen.
    const float right = std::min(kPanelTextRight * panel.width, (heroLeft - panelLeft) / homes.panelScale);
    return std::max(right - 0.15f * panel.width, 0.25f * panel.width);
}

void RoleChoosePage::makeRoleFighter(int hero) {
    Values& v = values_;
    if (!isHeroSlot(hero)) return;
    auto chooseRoleFighter =
        createHeroFromCatalogue(hero, share(v.roleUiVisibleSize, 0.5f, 0.5f), kStanceIdle);
    v.chooseRoleFighter = chooseRoleFighter;
    if (!v.chooseRoleFighter) return;
    if (v.chooseRoleFighter->roleSprite) v.chooseRoleFighter->roleSprite->setScale(carouselBodyScale());
    addChild(v.chooseRoleFighter, kFighterZ);
    // The carousel's hero stands on the stand, not on a shadow.
    if (v.chooseRoleFighter->roleShadow) v.chooseRoleFighter->roleShadow->removeFromParent();
}

// --- the slot's status -----------------------------------------------------------------

namespace {

void setAttributesVisible(Values& v, bool visible) {
    for (auto* label : {&v.label_rolePower_titel, &v.label_rolePower, &v.label_roleAttack_titel,
                        &v.label_roleAttack, &v.label_roleDefence_titel, &v.label_roleDefence})
        if (*label) (*label)->setVisible(visible);
}

void setUnlockPriceVisible(Values& v, bool visible) {
    if (v.unLockHeroNeedMoney) v.unLockHeroNeedMoney->setVisible(visible);
    if (v.unLockHeroMoneyIcon) v.unLockHeroMoneyIcon->setVisible(visible);
}

} // namespace

void RoleChoosePage::showAttributes(int hero) {
    Values& v = values_;
    const auto shown = heroRecords::heroAttributes(hero);
    if (!shown) return;
    if (v.label_rolePower) v.label_rolePower->setString(decimalText(*shown->life));
    if (v.label_roleAttack) v.label_roleAttack->setString(decimalText(*shown->attack));
    if (v.label_roleDefence) v.label_roleDefence->setString(decimalText(*shown->defence));
}

void RoleChoosePage::showRoleStatus(int slot) {
    Values& v = values_;
    Sprite* picture = heroPictureIn(values_);
    if (v.right_bg)
        if (auto words = v.right_bg->getChildByName(kComingSoonWordsName))
            words->setVisible(!isHeroSlot(slot));
    if (!isHeroSlot(slot)) {
        setAttributesVisible(values_, false);
        setUnlockPriceVisible(values_, false);
        if (v.roleChoosePlayBtn) v.roleChoosePlayBtn->setVisible(false);
        if (v.btn_upgrade) v.btn_upgrade->setVisible(false);
        return;
    }
    if (heroRecords::isHeroUnlocked(slot)) {
        if (picture) picture->removeAllChildren();
        setAttributesVisible(values_, true);
        showAttributes(slot);
        setUnlockPriceVisible(values_, false);
        if (v.roleChoosePlayBtn) v.roleChoosePlayBtn->setVisible(true);
        bindUpgradeButtonToUpgrade();
    } else {
        if (picture) {
            auto lock = Sprite::create(kLockPicture);
            lock->setPosition(share(picture->getContentSize(), 0.5f, 0.5f));
            picture->addChild(lock);
        }
        // What he would bring, above the price that unlocks him.
        setAttributesVisible(values_, true);
        showAttributes(slot);
        setUnlockPriceVisible(values_, true);
        if (v.roleChoosePlayBtn) v.roleChoosePlayBtn->setVisible(false);
        bindUpgradeButtonToUnlock();
    }
}

void RoleChoosePage::bindUpgradeButtonToUpgrade() {
    Values& v = values_;
    if (!v.btn_upgrade) return;
    v.btn_upgrade->setTitleText("UPGRADE");
    v.btn_upgrade->addTouchEventListener([this](Node* s, TouchEventType t) { btnUpgradeCallback(s, t); });
}

void RoleChoosePage::bindUpgradeButtonToUnlock() {
    Values& v = values_;
    if (!v.btn_upgrade) return;
    v.btn_upgrade->setTitleText("UNLOCK");
    v.btn_upgrade->addTouchEventListener([this](Node* s, TouchEventType t) { btnUnlockCallback(s, t); });
}

void RoleChoosePage::enableArrowsBySlot() {
    Values& v = values_;
    if (v.btn_left) v.btn_left->setEnabled(v.roleIndex != 1);
    if (v.btn_right) v.btn_right->setEnabled(v.roleIndex != kSlotCount);
}

// --- turns ---------------------------------------------------------------------------

void RoleChoosePage::btnRoleToLeftCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED || values_.isMoving) return;
    // The disabled arrow keeps the slot in range; the test keeps it so even
    // if a press arrives through some other way.
    if (values_.roleIndex >= kSlotCount) return;
    startTurn(+1);
}

void RoleChoosePage::btnRoleToRightCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED || values_.isMoving) return;
    if (values_.roleIndex <= 1) return;
    startTurn(-1);
}

// Step 1: the old slot slides away toward the far side (left for next, right
// for previous) as a still copy that fades, and the new slot comes in at once.
void RoleChoosePage::startTurn(int direction) {
    Values& v = values_;
    const Size vs = v.roleUiVisibleSize;
    gameSound::playEffect(kTurnSound);
    v.isMoving = true;
    v.roleIndex += direction;
    v.roleType = v.roleIndex;
    DateSave::roleNumber = v.roleIndex;

    panelSlides::slideOut(v.left_bg.get(), v.right_bg.get(), vs);
    const Vec2 away{-direction * kTurnSpan * vs.width, 0};
    leaveAsCopy(v.role_roof.get(), away);
    Sprite* picture = heroPictureIn(values_);
    leaveAsCopy(picture, away);
    if (!picture) return;
    if (direction > 0)
        moveRoleStep2(picture);
    else
        moveRoleStep2_To_Right(picture);
}

// A still copy of `sprite` (its frame, its marks) in its place, which slides
// by `away` while it fades and then removes itself.
void RoleChoosePage::leaveAsCopy(Sprite* sprite, Vec2 away) {
    if (!sprite || !sprite->getSpriteFrame()) return;
    auto copy = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    copy->setPosition(sprite->getPosition());
    copy->setScale(sprite->getScaleX(), sprite->getScaleY());
    copy->setFlippedX(sprite->isFlippedX());
    for (const auto& child : sprite->getChildren()) {
        const auto* mark = dynamic_cast<const Sprite*>(child.get());
        if (!mark || !mark->getSpriteFrame()) continue;
        auto markCopy = Sprite::createWithSpriteFrame(mark->getSpriteFrame());
        markCopy->setPosition(mark->getPosition());
        markCopy->setScale(mark->getScaleX(), mark->getScaleY());
        copy->addChild(markCopy);
    }
    addChild(copy, sprite->getLocalZOrder());
    copy->runAction(
        Sequence::create({Spawn::create({MoveBy::create(kHeroSlide, away), FadeOut::create(kHeroSlide)}),
                          RemoveSelf::create()}));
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

// Step 2: while the old hero leaves, the new slot's still picture comes in
// from the near side.
void RoleChoosePage::turnStep2(int direction) {
    Values& v = values_;
    const Size vs = v.roleUiVisibleSize;
    const float near = 0.5f + direction * kTurnSpan;
    // The left panel keeps the old slot's words while it slides out; step 3 fills it anew.
    if (v.btn_upgrade) v.btn_upgrade->setVisible(isHeroSlot(v.roleIndex));
    Sprite* picture = heroPictureIn(values_);
    if (!picture) return;
    picture->removeAllChildren();
    if (v.role_roof) v.role_roof->setPosition(near * vs.width, carouselStandY());
    picture->setPosition(near * vs.width, picture->getPositionY());
    picture->stopAllActions();
    char still[24];
    std::snprintf(still, sizeof still, "role_%d.png", v.roleIndex);
    picture->setTexture(still);
    showRoleStatus(v.roleIndex);

    slideNode(v.role_roof.get(), kHeroSlide, {0.5f * vs.width, carouselStandY()});
    slideNode(picture, kHeroSlide, {0.5f * vs.width, picture->getPositionY()},
              direction > 0 ? std::function<void(Node*)>([this](Node* n) { moveRoleStep3(n); })
                            : std::function<void(Node*)>([this](Node* n) { moveRoleStep3_To_Right(n); }));
}

// Step 3: the new picture has arrived; the slot's content is put in place and
// the side panels slide back in.
void RoleChoosePage::turnStep3(int direction) {
    Values& v = values_;
    gameSound::playEffect(kTurnSound);

    if (!isHeroSlot(v.roleIndex)) {
        if (v.left_bg) {
            // One coming-soon picture on the panel, however many such slots are passed.
            while (auto old = v.left_bg->getChildByName(kComingSoonName))
                old->removeFromParent();
            auto comingSoon = Sprite::create(kComingSoonPicture);
            comingSoon->setName(kComingSoonName);
            comingSoon->setPosition(share(v.left_bg->getContentSize(), 0.5f, 0.5f));
            v.left_bg->addChild(comingSoon);
        }
        if (Sprite* picture = heroPictureIn(values_)) {
            auto mark = Sprite::create(kComingSoonMark);
            mark->setPosition(share(picture->getContentSize(), 0.5f, direction > 0 ? 0.3f : 0.5f));
            picture->addChild(mark);
        }
        showRoleStatus(v.roleIndex);
    } else {
        if (v.left_bg) v.left_bg->removeAllChildren();
        if (Sprite* picture = heroPictureIn(values_)) picture->removeAllChildren();
        if (v.chooseRoleFighter) v.chooseRoleFighter->removeFromParent();
        makeRoleFighter(v.roleIndex);
        showRoleStatus(v.roleIndex);
    }

    slidePanelsHome();
    updateTheLeftBg();
}

void RoleChoosePage::slidePanelsHome() {
    Values& v = values_;
    panelSlides::slideIn(v.left_bg.get(), v.right_bg.get(), v.roleUiVisibleSize, panelHomes(),
                         [this](Node* n) { moveDone(n); });
}

void RoleChoosePage::moveDone(Node*) {
    values_.isMoving = false;
    enableArrowsBySlot();
}

// --- leaving ---------------------------------------------------------------------------

void RoleChoosePage::btnStartCallback(Node*, TouchEventType type) {
    Values& v = values_;
    if (type != TouchEventType::ENDED) return;
    // During a turn roleNumber already names the slot coming in, which may be
    // locked or coming soon: the play button waits for the turn to end.
    if (v.isMoving || !isHeroSlot(v.roleIndex) || !heroRecords::isHeroUnlocked(v.roleIndex)) return;
    // Saved (with roleNumber), the star sound, the music stopped, a cross-fade to the map.
    sceneFlow::change(sceneFlow::Change::HeroSelectionToMap);
}

void RoleChoosePage::btnRoleChooseBackCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    // The click and a move-in to the title. Nothing is saved: the title's
    // reload forgets the turns made here.
    sceneFlow::change(sceneFlow::Change::HeroSelectionToTitle);
}
