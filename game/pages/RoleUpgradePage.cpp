// RoleUpgradePage: the hero's upgrade page on the hero selection page — its
// opening and closing slides, the six item slots with their level pips, the
// selection touch handler and the refresh of price, "MAX" and the confirm
// button. Depends on the carousel's values (RoleChoosePage.h), the item
// table (RoleUpgradeItems.h), DateSave, GameSound, PageKit, PanelSlides and
// the engine.
#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "fighters/RoleCatalogue.h"
#include "fighters/RoleFighter.h"
#include "pages/RoleChoosePage.h"
#include "pages/RoleUpgradeItems.h"
#include "state/DateSave.h"
#include "state/HeroRecords.h"
#include "ui/PageKit.h"
#include "ui/PanelSlides.h"

#include <cstdio>
#include <string>

using namespace engine;
using pageKit::decimalText;
using pageKit::makeLabel;
using pageKit::popNode;
using pageKit::share;
using pageKit::slideNode;
using namespace roleChoose;

namespace {

const char* const kOpenSound = "sound/updatecall.mp3";
const char* const kCloseSound = "sound/updateclose.mp3";
const char* const kClickSound = "sound/btn_click.mp3";
const char* const kSlotFrame = "upgrade_small_icon_bg.png";
const char* const kPipFilled = "skill_upgrade_fill.png";
const char* const kPipEmpty = "skill_upgrade_empty.png";

constexpr float kPageSlide = 0.5f;               // hero, stand and banner, seconds
constexpr int kPipTag = 0x919;                   // tag of the pips on an item picture
constexpr int kLevelPipTag = 0x91a;              // tag of the large pips beside the chosen item's level
constexpr float kSlotPipSide = 12;               // a pip on an item slot, design units
constexpr float kLevelPipSide = 26;              // a pip beside the level: about 44 px on a 1080-high phone
constexpr float kLevelPipGap = 4;                // between two of those, and after the level's words
constexpr int kResizeTag = 0x5ca1;               // tag of the hero's resize, so a new one replaces it
const char* const kItemInfoName = "item_info";   // node name of the selected item's line, on the banner
const char* const kItemLevelName = "item_level"; // node name of the level beside the item's name
const Color3B kChosenTint{255, 214, 64};         // the chosen slot's frame
const Color3B kPlainTint{255, 255, 255};

// What item `item` of hero `hero` does and what its next level gives, in one
// line: the figure now and at the next level (hit points, attack, a special
// move's power), or that it is at the top.
std::string itemInfo(int hero, int item) {
    const int* level = roleUpgrade::levelOf(hero, item);
    if (!level) return {};
    const bool top = !roleUpgrade::nextLevelPrice(hero, item).has_value();
    char line[96];
    if (item == roleUpgrade::kPowerItem || item == roleUpgrade::kNormalAttackItem) {
        const auto figures = heroRecords::heroAttributes(hero);
        if (!figures) return {};
        const bool power = item == roleUpgrade::kPowerItem;
        const int now = power ? *figures->life : *figures->attack;
        const auto next = power ? roleUpgrade::lifeAtPowerLevel(hero, *level + 1)
                                : roleUpgrade::attackAtNormalAttackLevel(hero, *level + 1);
        const char* what = power ? "Hit points" : "Attack";
        if (top || !next)
            std::snprintf(line, sizeof line, "%s %d  (top level)", what, now);
        else
            std::snprintf(line, sizeof line, "%s %d  >  %d at Lv %d", what, now, *next, *level + 1);
        return line;
    }
    const int move = item - roleUpgrade::kNormalAttackItem; // special move 1..4
    const HeroRow* row = findHeroRow(hero);
    if (!row || move < 1 || move > 4 || *level < 1 || *level > 4) return {};
    const auto& power = row->powerByLevel[static_cast<std::size_t>(move - 1)];
    const int now = static_cast<int>(power[static_cast<std::size_t>(*level - 1)]);
    if (top)
        std::snprintf(line, sizeof line, "Special move %d: power %d  (top level)", move, now);
    else
        std::snprintf(line, sizeof line, "Special move %d: power %d  >  %d at Lv %d", move, now,
                      static_cast<int>(power[static_cast<std::size_t>(*level)]), *level + 1);
    return line;
}

// Resizes `node` to `scale` in `seconds`, replacing a resize still running.
void resizeNode(Node* node, float seconds, float scale) {
    if (!node) return;
    node->stopActionByTag(kResizeTag);
    ActionPtr resize = ScaleTo::create(seconds, scale);
    resize->setTag(kResizeTag);
    node->runAction(resize);
}

// The banner is stretched across the screen (its horizontal scale follows the
// visible width); what stands in it keeps its own proportions.
void keepProportions(Node* child) {
    Node* banner = child ? child->getParent() : nullptr;
    if (banner && banner->getScaleX() > 0) child->setScaleX(child->getScaleY() / banner->getScaleX());
}

} // namespace

// --- opening ---------------------------------------------------------------------------

void RoleChoosePage::btnUpgradeCallback(Node*, TouchEventType type) {
    Values& v = values_;
    if (type != TouchEventType::ENDED) return;
    // The button rides on the right panel, which is still on screen for the
    // first moments of a turn: the page opens only for a hero at rest.
    if (v.isMoving || v.roleIndex < 1 || v.roleIndex > roleUpgrade::kHeroCount || !v.upgrade_banner_bg)
        return;
    const Size vs = v.roleUiVisibleSize;

    gameSound::playEffect(kOpenSound);
    for (auto* button : {&v.btn_left, &v.btn_right, &v.roleChoosePlayBtn})
        if (*button) (*button)->setVisible(false);

    v.upgrade_banner_bg->removeAllChildren();
    buildUpgradeCloseButton();
    const Size banner = v.upgrade_banner_bg->getContentSize();

    auto topBannerBg = Sprite::create("upgrade_banner_top_bg.png");
    v.topBannerBg = topBannerBg;
    pageKit::keepPanelSize(*v.topBannerBg, {440, 96});
    v.topBannerBg->setPosition(share(banner, 0.5f, 0.6f));
    v.upgrade_banner_bg->addChild(v.topBannerBg);
    keepProportions(v.topBannerBg.get());
    auto bottomBannerBg = Sprite::create("upgrade_banner_bottom_bg.png");
    v.bottomBannerBg = bottomBannerBg;
    pageKit::keepPanelSize(*v.bottomBannerBg, {760, 110});
    v.bottomBannerBg->setPosition(share(banner, 0.5f, 0.3f));
    v.upgrade_banner_bg->addChild(v.bottomBannerBg);
    keepProportions(v.bottomBannerBg.get());

    buildUpgradeSlots();
    buildUpgradeDetail();

    panelSlides::slideOut(v.left_bg.get(), v.right_bg.get(), vs);
    // He rises with his stand to stand above the banner, at the carousel's
    // size where the screen is tall enough.
    const Stance stance = upgradeStance();
    slideNode(v.role_roof.get(), kPageSlide, {0.5f * vs.width, standYUnder(stance.heroY, stance.scale)});
    slideNode(heroPictureIn(values_), kPageSlide, {0.5f * vs.width, stance.heroY},
              [this](Node* n) { UpgradeShowStep2(n); });
    resizeNode(heroPictureIn(values_), kPageSlide, stance.scale);
    slideNode(v.upgrade_banner_bg.get(), kPageSlide, share(vs, 0.5f, 0.3f));

    v.isNowUpgradePage = true;

    auto label_detailName = makeLabel("HP", 32, {255, 255, 255, 255}, {0.0f, 0.5f});
    v.label_detailName = label_detailName;
    v.label_detailName->setPosition(share(v.bottomBannerBg->getContentSize(), 0.2f, 0.5f));
    v.bottomBannerBg->addChild(v.label_detailName);
    // The level beside the name, large enough to read on a phone.
    auto level = makeLabel("", 26, {255, 214, 64, 255}, {0.0f, 0.5f});
    level->setName(kItemLevelName);
    level->setPosition(share(v.bottomBannerBg->getContentSize(), 0.2f, 0.18f));
    v.bottomBannerBg->addChild(level);
    // Above the row: what the chosen item does and what its next level gives.
    auto info = makeLabel("", 26, {1, 204, 243, 255}, {0.5f, 0.5f});
    info->enableOutline({0, 0, 0, 255}, 2);
    info->setName(kItemInfoName);
    info->setPosition(share(banner, 0.5f, 0.84f));
    v.upgrade_banner_bg->addChild(info);
    keepProportions(info.get());
    v.detailIconIndex = 1;

    changeDetailRelationPart();
}

// The close button in the banner's top right corner, made with the page and
// again at every opening (which clears the banner first).
void RoleChoosePage::buildUpgradeCloseButton() {
    Values& v = values_;
    if (!v.upgrade_banner_bg) return;
    auto btn_upgrade_close = Button::create("select_mission_close.png", "", "");
    v.btn_upgrade_close = btn_upgrade_close;
    v.btn_upgrade_close->setScale(1.0f);
    const Size banner = v.upgrade_banner_bg->getContentSize();
    const Size close = v.btn_upgrade_close->getContentSize();
    const float scale = v.btn_upgrade_close->getScale();
    v.btn_upgrade_close->setPosition(banner.width - 0.8f * close.width * scale,
                                     banner.height - 1.5f * close.height * scale);
    v.btn_upgrade_close->addTouchEventListener(
        [this](Node* s, TouchEventType t) { btnUpgradeCloseCallback(s, t); });
    v.upgrade_banner_bg->addChild(v.btn_upgrade_close);
    keepProportions(v.btn_upgrade_close.get());
}

// The six slots in one row on the top banner: a frame, then the item's picture over it.
void RoleChoosePage::buildUpgradeSlots() {
    Values& v = values_;
    const Size top = v.topBannerBg->getContentSize();
    float itemWidth = 0, frameWidth = 0; // widths of item picture 1 and frame 1
    for (int k = 1; k <= roleUpgrade::kItemCount; ++k) {
        auto frame = Sprite::create(kSlotFrame);
        auto item = Sprite::create(roleUpgrade::itemPicture(v.roleType, k));
        if (k == 1) {
            itemWidth = item->getContentSize().width;
            frameWidth = frame->getContentSize().width;
        }
        const float step = 1.02f * static_cast<float>(k - 1) * itemWidth;
        const float frameHalf = k <= 2 ? 0.5f * frameWidth : 0.5f * itemWidth;
        frame->setPosition(0.01f * top.width + frameHalf + step, 0.5f * top.height);
        item->setPosition(0.01f * top.width + 0.5f * itemWidth + step, 0.5f * top.height);
        v.topBannerBg->addChild(frame);
        v.topBannerBg->addChild(item);
        v.*kSmallIconBgs[static_cast<std::size_t>(k - 1)] = frame;
        v.*kSmallIcons[static_cast<std::size_t>(k - 1)] = item;
    }
}

// The detail row: the selected item's picture, its price with a coin, the confirm button.
void RoleChoosePage::buildUpgradeDetail() {
    Values& v = values_;
    const Size bottom = v.bottomBannerBg->getContentSize();
    auto detailIcon = Sprite::create("nobg_small_icon_1_1.png");
    v.detailIcon = detailIcon;
    v.detailIcon->setTexture(roleUpgrade::itemPicture(v.roleType, 1)); // the picture of slot 1
    v.detailIcon->setPosition(0.1f * v.topBannerBg->getContentSize().width, 0.38f * bottom.height);
    v.bottomBannerBg->addChild(v.detailIcon);

    auto btn_confirmUpgrade = Button::create("btn_bg.png", "", "");
    v.btn_confirmUpgrade = btn_confirmUpgrade;
    v.btn_confirmUpgrade->setTitleText("UPGRADE");
    v.btn_confirmUpgrade->setTitleFontSize(26);
    v.btn_confirmUpgrade->setPosition(share(bottom, 0.8f, 0.5f));
    v.btn_confirmUpgrade->addTouchEventListener(
        [this](Node* s, TouchEventType t) { btnConfirmUpgradeCallback(s, t); });
    v.bottomBannerBg->addChild(v.btn_confirmUpgrade);

    const auto price = roleUpgrade::nextLevelPrice(v.roleIndex, roleUpgrade::kPowerItem);
    auto label_detailNeedMoney =
        makeLabel(price ? decimalText(*price) : "MAX", 36, {255, 255, 255, 255}, {1.0f, 0.5f});
    v.label_detailNeedMoney = label_detailNeedMoney;
    v.label_detailNeedMoney->setPosition(share(bottom, 0.45f, 0.5f));
    v.bottomBannerBg->addChild(v.label_detailNeedMoney);
    // Read as what the next level costs, not as a figure of the hero.
    auto priceCaption = makeLabel("PRICE", 20, {255, 214, 64, 255}, {1.0f, 0.5f});
    priceCaption->setPosition(share(bottom, 0.45f, 0.84f));
    v.bottomBannerBg->addChild(priceCaption);

    auto detailMoneyIcon = Sprite::create("money_icon_little.png");
    v.detailMoneyIcon = detailMoneyIcon;
    v.detailMoneyIcon->setPosition(share(bottom, 0.55f, 0.5f));
    v.bottomBannerBg->addChild(v.detailMoneyIcon);
}

void RoleChoosePage::UpgradeShowStep2(Node*) {
    if (!values_.isUpgradeTouchListenerAdded) addUpgradeTouchListener();
}

void RoleChoosePage::addUpgradeTouchListener() {
    auto listener = std::make_shared<TouchesListener>();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& touches) { onUpgradeTouchesBegan(touches); };
    listener->onTouchesMoved = [](const std::vector<Touch*>&) {};
    listener->onTouchesEnded = [](const std::vector<Touch*>&) {};
    listener->onTouchesCancelled = [](const std::vector<Touch*>&) {};
    addTouchesListener(listener);
    values_.isUpgradeTouchListenerAdded = true;
}

// --- selection ---------------------------------------------------------------------------

void RoleChoosePage::onUpgradeTouchesBegan(const std::vector<Touch*>& touches) {
    Values& v = values_;
    for (Touch* touch : touches) {
        if (!v.topBannerBg) return;
        const Vec2 point = v.topBannerBg->convertToNodeSpace(touch->getLocation());
        logDebug("location X = %f", point.x);
        logDebug("location Y = %f", point.y);
        if (!v.isNowUpgradePage) continue;
        // The dark confirm button takes no press: a touch on it says why.
        if (Button* confirm = v.btn_confirmUpgrade.get();
            confirm && confirm->isVisible() && !confirm->isEnabled() && confirm->getParent()) {
            const Vec2 onBanner = confirm->getParent()->convertToNodeSpace(touch->getLocation());
            if (confirm->getBoundingBox().containsPoint(onBanner)) sayWhyConfirmIsDarkIn(v);
        }
        for (int k = 1; k <= roleUpgrade::kItemCount; ++k) {
            const Sprite* item = smallIconIn(values_, k);
            if (!item || !item->getBoundingBox().containsPoint(point)) continue;
            selectUpgradeItem(k);
            break; // the slots do not overlap
        }
        changeDetailRelationPart();
    }
}

void RoleChoosePage::selectUpgradeItem(int item) {
    Values& v = values_;
    gameSound::playEffect(kClickSound);
    if (v.label_detailName) v.label_detailName->setString(roleUpgrade::itemName(item));
    popNode(smallIconBgIn(values_, item));
    popNode(smallIconIn(values_, item));
    popNode(v.detailIcon.get());
    v.detailIconIndex = item;
    if (item == 1) logDebug("smallIcon_1");
    // The same picture file as the slot's item picture.
    if (v.detailIcon) v.detailIcon->setTexture(roleUpgrade::itemPicture(v.roleType, item));
}

// --- refresh ------------------------------------------------------------------------------

void RoleChoosePage::rebuildPips(int item) {
    Sprite* picture = smallIconIn(values_, item);
    if (!picture) return;
    while (auto old = picture->getChildByTag(kPipTag))
        old->removeFromParent();
    const int* level = roleUpgrade::levelOf(values_.roleIndex, item);
    const int pips = roleUpgrade::maxLevel(item);
    const Size size = picture->getContentSize();
    for (int i = 1; i <= pips; ++i) {
        auto pip = Sprite::create(level && i <= *level ? kPipFilled : kPipEmpty);
        if (pip->getContentSize().width > 0) pip->setScale(kSlotPipSide / pip->getContentSize().width);
        const float x =
            pips == 5 ? 0.18f * static_cast<float>(i) - 0.06f : 0.22f * static_cast<float>(i) - 0.08f;
        pip->setPosition(x * size.width, 0.15f * size.height);
        picture->addChild(pip, 0, kPipTag);
    }
}

// The chosen item's level as a row of large pips right of its "Lv n / m".
void RoleChoosePage::rebuildLevelPips(const Label& level, const int* now) {
    Values& v = values_;
    while (auto old = v.bottomBannerBg->getChildByTag(kLevelPipTag))
        old->removeFromParent();
    if (!now) return;
    const int pips = roleUpgrade::maxLevel(v.detailIconIndex);
    float x = level.getPositionX() + level.getContentSize().width * level.getScaleX() + kLevelPipGap +
              0.5f * kLevelPipSide;
    for (int i = 1; i <= pips; ++i) {
        auto pip = Sprite::create(i <= *now ? kPipFilled : kPipEmpty);
        if (pip->getContentSize().width > 0) pip->setScale(kLevelPipSide / pip->getContentSize().width);
        pip->setPosition(x, level.getPositionY());
        v.bottomBannerBg->addChild(pip, 0, kLevelPipTag);
        x += kLevelPipSide + kLevelPipGap;
    }
}

void RoleChoosePage::changeDetailRelationPart() {
    Values& v = values_;
    for (int k = 1; k <= roleUpgrade::kItemCount; ++k) {
        rebuildPips(k);
        // The chosen slot's frame is marked.
        if (Sprite* frame = smallIconBgIn(values_, k))
            frame->setColor(k == v.detailIconIndex ? kChosenTint : kPlainTint);
    }
    if (v.upgrade_banner_bg)
        if (auto info = std::dynamic_pointer_cast<Label>(v.upgrade_banner_bg->getChildByName(kItemInfoName)))
            info->setString(itemInfo(v.roleIndex, v.detailIconIndex));
    if (v.bottomBannerBg)
        if (auto level = std::dynamic_pointer_cast<Label>(v.bottomBannerBg->getChildByName(kItemLevelName))) {
            const int* now = roleUpgrade::levelOf(v.roleIndex, v.detailIconIndex);
            level->setString(now ? "Lv " + std::to_string(*now) + " / " +
                                       std::to_string(roleUpgrade::maxLevel(v.detailIconIndex))
                                 : "");
            rebuildLevelPips(*level, now);
        }
    if (!v.label_detailNeedMoney) return;
    const auto price = roleUpgrade::nextLevelPrice(v.roleIndex, v.detailIconIndex);
    if (!price) {
        // At the top (or at a level the page cannot price) there is nothing to buy.
        v.label_detailNeedMoney->setString("MAX");
        if (v.detailMoneyIcon) v.detailMoneyIcon->setVisible(false);
        if (v.btn_confirmUpgrade) v.btn_confirmUpgrade->setVisible(false);
        return;
    }
    v.label_detailNeedMoney->setString(decimalText(*price));
    if (v.detailMoneyIcon) v.detailMoneyIcon->setVisible(true);
    if (v.btn_confirmUpgrade) {
        v.btn_confirmUpgrade->setVisible(true);
        v.btn_confirmUpgrade->setEnabled(DateSave::money >= *price);
    }
}

// --- closing ------------------------------------------------------------------------------

void RoleChoosePage::btnUpgradeCloseCallback(Node*, TouchEventType type) {
    Values& v = values_;
    // The close button stays in reach while the banner slides away, and the
    // arrows are back at once: a second press during the turn that follows
    // would take over the turn's slides and leave the old hero on show.
    if (type != TouchEventType::ENDED || v.isMoving) return;
    const Size vs = v.roleUiVisibleSize;
    gameSound::playEffect(kCloseSound);
    slidePanelsHome();
    slideNode(v.role_roof.get(), kPageSlide, {0.5f * vs.width, carouselStandY()});
    slideNode(heroPictureIn(values_), kPageSlide, share(vs, 0.5f, 0.5f));
    resizeNode(heroPictureIn(values_), kPageSlide, carouselBodyScale());
    slideNode(v.upgrade_banner_bg.get(), kPageSlide, share(vs, 0.5f, -0.5f));
    v.isNowUpgradePage = false;
    for (auto* button : {&v.btn_left, &v.btn_right, &v.roleChoosePlayBtn})
        if (*button) (*button)->setVisible(true);
}
