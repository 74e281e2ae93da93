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

#include <memory>
#include <typeinfo>

namespace autoplay {

namespace {

// The pictures that tell what covers the field.
constexpr const char* kVictoryPicture = "result_win.png";
constexpr const char* kDefeatPicture = "result_loose.png";
constexpr const char* kGoHintPicture = "finger_go.png";
// An enemy's body still shows when it stands this far outside the screen's
// edge (share of the visible width).
constexpr float kBodyShowsOfWidth = 0.08f;

// Where the centre of a node's picture is on screen.
engine::Vec2 centreOnScreen(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

// Where fighters, coins and shots stand on screen: a node's position (the
// point the battle places it by) seen from the screen. Most of them share a
// parent (the battle's field), whose place on screen is worked out once per
// look instead of once per node.
class Places {
  public:
    engine::Vec2 standsAt(const engine::Node& node) {
        const engine::Node* parent = node.getParent();
        if (!parent) return node.getPosition();
        if (parent != parent_) {
            parent_ = parent;
            parentToWorld_ = parent->nodeToWorldTransform();
        }
        return parentToWorld_.apply(node.getPosition());
    }

  private:
    const engine::Node* parent_ = nullptr; // the parent last seen
    engine::Transform parentToWorld_;      // its transform to the screen
};

// The cached picture `name` (null until it is first shown, or when it is
// missing and only the placeholder shows).
const engine::Texture* picture(const char* name) {
    const auto texture = engine::TextureCache::shared().find(name);
    return texture && texture->path() == name ? texture.get() : nullptr;
}

// The picture a plain sprite of the layer shows, or null for any other node
// (the dialogs and the go hint are plain sprites; fighters and coins are
// nodes of their own kinds, passed over without a closer look, so a frame's
// look stays cheap). The kind is asked once per node, for every picture
// looked for: the type's identity is compared first, and the full
// comparison of names is made only when it differs (the same type may have
// more than one identity across shared libraries).
const engine::Texture* plainPicture(const engine::Node& node) {
    const std::type_info& kind = typeid(node);
    if (&kind != &typeid(engine::Sprite) && kind != typeid(engine::Sprite)) return nullptr;
    return static_cast<const engine::Sprite&>(node).getTexture().get();
}

// True when a node showing `shown` shows the picture `texture` (if loaded).
bool shows(const engine::Texture* shown, const engine::Texture* texture) {
    return texture && shown == texture;
}

SeenControl control(const engine::Node& node) {
    SeenControl c;
    c.at = centreOnScreen(node);
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) {
        c.enabled = button->isEnabled();
        c.title = button->getTitleText();
    }
    return c;
}

void readDialogButtons(const engine::Node& dialog, FieldView& view) {
    for (const auto& child : dialog.getChildren())
        if (dynamic_cast<const engine::Button*>(child.get()) && child->isVisible())
            view.dialogButtons.push_back(control(*child));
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

void readControls(const BattleControls& v, FieldView& view) {
    if (v.btn_attackNormor) view.attackPicture = control(*v.btn_attackNormor);
    if (v.btn_to_left) view.leftPad = control(*v.btn_to_left);
    if (v.btn_to_right) view.rightPad = control(*v.btn_to_right);
    const std::shared_ptr<engine::Button>* skills[4] = {&v.btn_skill1, &v.btn_skill2, &v.btn_skill3,
                                                        &v.btn_skill4};
    for (int k = 0; k < 4; ++k)
        if (*skills[k]) view.skills[k] = control(**skills[k]);
    if (v.btn_pause) view.pauseButton = control(*v.btn_pause);
}

void readLayer(const BattleScene& layer, FieldView& view) {
    if (const auto& pause = layer.battleEnd.gamePasue) {
        view.dialog = Dialog::Pause;
        readDialogButtons(*pause, view);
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
        if (view.dialog != Dialog::None) readDialogButtons(*child, view);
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
    readControls(layer->controls, view);
    readLayer(*layer, view);
    return true;
}

} // namespace autoplay
