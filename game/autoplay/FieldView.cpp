// FieldView: reading the battle page as a player sees it.
#include "autoplay/FieldView.h"

#include "battle/BattleScene.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "fighters/Coin.h"
#include "fighters/EnemyFighter.h"
#include "fighters/EnemySkill.h"
#include "fighters/RoleFighter.h"
#include "state/DateSave.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <typeinfo>

namespace autoplay {

namespace {

// The pictures that tell what covers the field (names made once: they are
// looked up every frame).
const std::string kVictoryPicture = "result_win.png";
const std::string kDefeatPicture = "result_loose.png";
const std::string kGoHintPicture = "finger_go.png";
// An enemy's body still shows when it stands this far outside the screen's
// edge (share of the visible width).
constexpr float kBodyShowsOfWidth = 0.08f;

// Where things are on screen, as the nodes' own geometry says
// (Node::convertToWorldSpace), worked out for one look. Fighters, coins and
// shots stand by their position (the point the battle places them by) seen
// from their parent; the controls by the centre of their picture. Their
// ancestors (the battle's layer, its scene, a fighter's own node) are shared
// by many of them, so the ancestors' local transforms are worked out once per
// look; each place is the same product, in the same order, as the node's own
// transform to the screen, so it comes out the same to the bit.
class Places {
  public:
    // Where `node`'s position is on screen.
    engine::Vec2 standsAt(const engine::Node& node) {
        const engine::Node* parent = node.getParent();
        if (!parent) return node.getPosition();
        if (parent != lastParent_) {
            lastParent_ = parent;
            lastParentToWorld_ = toWorld(*parent);
        }
        return lastParentToWorld_.apply(node.getPosition());
    }
    // Where the centre of `node`'s picture is on screen.
    engine::Vec2 centreOnScreen(const engine::Node& node) {
        const engine::Size size = node.getContentSize();
        return toWorld(node).apply({size.width * 0.5f, size.height * 0.5f});
    }

  private:
    // Node::nodeToWorldTransform's products, with the ancestors' local
    // transforms from the look's memo.
    engine::Transform toWorld(const engine::Node& node) {
        engine::Transform t = node.nodeToParentTransform();
        for (const engine::Node* p = node.getParent(); p; p = p->getParent())
            t = localOf(*p) * t;
        return t;
    }
    engine::Transform localOf(const engine::Node& node) {
        for (std::size_t i = 0; i < memoCount_; ++i)
            if (memo_[i].node == &node) return memo_[i].local;
        const engine::Transform local = node.nodeToParentTransform();
        if (memoCount_ < memo_.size()) memo_[memoCount_++] = {&node, local};
        return local;
    }
    struct Local {
        const engine::Node* node = nullptr; // an ancestor met in this look
        engine::Transform local;            // its transform to its parent
    };
    std::array<Local, 16> memo_; // the ancestors met so far (the first 16)
    std::size_t memoCount_ = 0;
    const engine::Node* lastParent_ = nullptr; // the parent of the node last placed by its position
    engine::Transform lastParentToWorld_;      // that parent's transform to the screen
};

// The cached picture `name` (null until it is first shown, or when it is
// missing and only the placeholder shows).
const engine::Texture* picture(const std::string& name) {
    const auto texture = engine::TextureCache::shared().find(name);
    return texture && texture->path() == name ? texture.get() : nullptr;
}

// The picture a plain sprite of the layer shows, or null for any other node
// (the dialogs and the go hint are plain sprites; fighters and coins are
// nodes of their own kinds, passed over without a closer look, so a frame's
// look stays cheap). The kind is asked once per node, for every picture
// looked for: the type's identity is compared first, and the full
// comparison of names (the same type may have more than one identity across
// shared libraries) is made once per kind.
const engine::Texture* plainPicture(const engine::Node& node) {
    // The few kinds of node found not to be plain sprites, by identity: the
    // layer's children are of a handful of kinds, asked about every frame.
    static std::array<const std::type_info*, 16> otherKinds{};
    static std::size_t otherKindCount = 0;
    const std::type_info& kind = typeid(node);
    if (&kind != &typeid(engine::Sprite)) {
        for (std::size_t i = 0; i < otherKindCount; ++i)
            if (otherKinds[i] == &kind) return nullptr;
        if (kind != typeid(engine::Sprite)) {
            if (otherKindCount < otherKinds.size()) otherKinds[otherKindCount++] = &kind;
            return nullptr;
        }
    }
    return static_cast<const engine::Sprite&>(node).getTexture().get();
}

// True when a node showing `shown` shows the picture `texture` (if loaded).
bool shows(const engine::Texture* shown, const engine::Texture* texture) {
    return texture && shown == texture;
}

SeenControl control(const engine::Button& button, Places& places) {
    SeenControl c;
    c.at = places.centreOnScreen(button);
    c.enabled = button.isEnabled();
    c.title = button.getTitleText();
    return c;
}

// A picture, or a button seen as a node.
SeenControl control(const engine::Node& node, Places& places) {
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) return control(*button, places);
    SeenControl c;
    c.at = places.centreOnScreen(node);
    return c;
}

void readDialogButtons(const engine::Node& dialog, Places& places, FieldView& view) {
    for (const auto& child : dialog.getChildren())
        if (const auto* button = dynamic_cast<const engine::Button*>(child.get());
            button && button->isVisible())
            view.dialogButtons.push_back(control(*button, places));
}

void readHero(const RoleFighter& hero, Places& places, FieldView& view) {
    view.heroNumber = hero.roleType;
    view.hero = places.standsAt(*hero.roleSprite);
    view.heroFacesLeft = hero.isFaceLeft;
    view.heroRunning = hero.isRunning();
    view.heroBusy = hero.isBusy;
    view.heroHurt = hero.isBehit;
    view.heroDown = hero.hasFallen();
    view.heroLife = hero.roleLife;
    view.heroMaxLife = hero.roleMaxLife;
    view.heroEnergy = hero.roleEnergy;
    view.heroMaxEnergy = hero.roleMaxEnergy;
}

void readField(const BattleScene& layer, Places& places, FieldView& view) {
    for (const auto& enemy : layer.field.enemyList) {
        if (!enemy->enemySprite) continue;
        SeenEnemy seen;
        seen.at = places.standsAt(*enemy->enemySprite);
        seen.kind = enemy->enemyType;
        seen.dying = enemy->isDying();
        seen.down = enemy->isLying();
        seen.attacking = enemy->isAttacking();
        const float w = view.screen.width;
        seen.inSight = seen.at.x >= -kBodyShowsOfWidth * w && seen.at.x <= (1 + kBodyShowsOfWidth) * w;
        view.enemies.push_back(seen);
    }
    for (const auto& coin : layer.coinField.coinList)
        if (coin->canCollect && coin->coinSprite) view.coins.push_back(places.standsAt(*coin->coinSprite));
    for (const auto& shot : layer.field.enemySkillList)
        if (shot->skillSprite) view.shots.push_back(places.standsAt(*shot->skillSprite));
}

void readControls(const BattleControls& v, Places& places, FieldView& view) {
    if (v.btn_attackNormor) view.attackPicture = control(*v.btn_attackNormor, places);
    if (v.btn_to_left) view.leftPad = control(*v.btn_to_left, places);
    if (v.btn_to_right) view.rightPad = control(*v.btn_to_right, places);
    const std::shared_ptr<engine::Button>* skills[4] = {&v.btn_skill1, &v.btn_skill2, &v.btn_skill3,
                                                        &v.btn_skill4};
    for (int k = 0; k < 4; ++k)
        if (*skills[k]) view.skills[k] = control(**skills[k], places);
    if (v.btn_pause) view.pauseButton = control(*v.btn_pause, places);
}

void readLayer(const BattleScene& layer, Places& places, FieldView& view) {
    if (const auto& pause = layer.battleEnd.gamePasue) {
        view.dialog = Dialog::Pause;
        readDialogButtons(*pause, places, view);
    }
    const engine::Texture* goHint = picture(kGoHintPicture);
    const engine::Texture* victory = picture(kVictoryPicture);
    const engine::Texture* defeat = picture(kDefeatPicture);
    const bool anyPicture = goHint || victory || defeat;
    for (const auto& child : layer.getChildren()) {
        const engine::Texture* shown = anyPicture ? plainPicture(*child) : nullptr;
        if (!shown) continue;
        if (shows(shown, goHint)) view.goHint = true;
        if (view.dialog != Dialog::None) continue;
        if (shows(shown, victory)) view.dialog = Dialog::Victory;
        if (shows(shown, defeat)) view.dialog = Dialog::Defeat;
        if (view.dialog != Dialog::None) readDialogButtons(*child, places, view);
    }
    view.kills = layer.waveDirector.hasKillEnemyNumber;
    view.money = DateSave::money;
}

// The battle layer on screen, or null.
const BattleScene* battleLayer() {
    if (engine::Director::shared().isInTransition()) return nullptr;
    const BattleScene* layer = BattleScene::running();
    if (!layer || !layer->isRunning() || !layer->field.roleFighter || !layer->field.roleFighter->roleSprite)
        return nullptr;
    return layer;
}

} // namespace

const SeenControl* FieldView::dialogButton(const std::string& title) const {
    for (const SeenControl& b : dialogButtons)
        if (b.title == title) return &b;
    return nullptr;
}

const void* battleOnScreen() {
    return battleLayer();
}

namespace {

// A fresh view that keeps the room of `view`'s lists (a look every frame
// then allocates nothing once the lists have grown).
void clearKeepingRoom(FieldView& view) {
    std::vector<SeenEnemy> enemies = std::move(view.enemies);
    std::vector<engine::Vec2> coins = std::move(view.coins);
    std::vector<engine::Vec2> shots = std::move(view.shots);
    std::vector<SeenControl> dialogButtons = std::move(view.dialogButtons);
    enemies.clear();
    coins.clear();
    shots.clear();
    dialogButtons.clear();
    view = FieldView();
    view.enemies = std::move(enemies);
    view.coins = std::move(coins);
    view.shots = std::move(shots);
    view.dialogButtons = std::move(dialogButtons);
}

} // namespace

bool lookAtBattle(FieldView& view) {
    clearKeepingRoom(view);
    const BattleScene* layer = battleLayer();
    if (!layer) return false;
    view.battle = true;
    view.screen = layer->field.visibleSize;
    Places places;
    readHero(*layer->field.roleFighter, places, view);
    readField(*layer, places, view);
    readControls(layer->controls, places, view);
    readLayer(*layer, places, view);
    return true;
}

} // namespace autoplay
