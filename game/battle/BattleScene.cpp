// BattleScene: the scene factory, the build of the battle page and its frame.
//
// The build: the battlefield and music of the stage, the coin counter, the
// combo labels, the attack picture, the first wave, the hero with his stored
// attributes, the portrait with the hit-point and energy bars, the move pad,
// the skill and pause buttons; then the parts wired, the touch handler, the
// advertisement and the update.
//
// The frame, the game loop of a mission, in this order: the combo timer, the
// coins, the enemy projectiles, the hero's shadow, the hero (blows searched
// while he attacks, walking and scrolling while he runs), every enemy's
// turn, the background. Distances are shares of the visible width w; speeds
// are per frame (the engine's fixed step), so the frame time passed in is
// not used.
//
// Depends on the engine, DateSave and its hero records, the fighters' hero
// catalogue, ProgressView, the battle's parts and keys, the ad bridge,
// GameSound and PageKit.
#include "battle/BattleScene.h"

#include "audio/GameSound.h"
#include "battle/BattleArt.h"
#include "battle/BattleKeys.h"
#include "battle/BattleLayout.h"
#include "battle/BattleRules.h"
#include "battle/ProgressView.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "fighters/EnemyFighter.h"
#include "fighters/RoleCatalogue.h"
#include "fighters/RoleFighter.h"
#include "platform/AdmobHelper.h"
#include "state/DateSave.h"
#include "state/HeroRecords.h"
#include "ui/PageKit.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The battlefield and music of each big stage. Even little missions (2, 4, 6)
// play the stage's own theme, odd ones (1, 3, 5) the next stage's.
struct StageRow {
    int bigStage;           // big stage 1..6
    const char* evenMusic;  // music of little missions 2, 4, 6
    const char* oddMusic;   // music of little missions 1, 3, 5
    const char* background; // battlefield picture, wider than the screen
};

constexpr std::array<StageRow, 6> kStages = {{
    {1, "sound/bmg_fight1.mp3", "sound/bmg_fight2.mp3", "battlescene1.jpg"},
    {2, "sound/bmg_fight2.mp3", "sound/bmg_fight3.mp3", "battlescene2.jpg"},
    {3, "sound/bmg_fight3.mp3", "sound/bmg_fight4.mp3", "battlescene3.jpg"},
    {4, "sound/bmg_fight4.mp3", "sound/bmg_fight5.mp3", "battlescene4.jpg"},
    {5, "sound/bmg_fight5.mp3", "sound/bmg_fight6.mp3", "battlescene5.jpg"},
    {6, "sound/bmg_fight6.mp3", "sound/bmg_fight7.mp3", "battlescene6.jpg"},
}};

// A stage number outside the table gets this field and no music.
constexpr const char* kFallbackBackground = "battlescene5.jpg";

constexpr float kEffectsVolume = 0.5f; // effects volume of the battle, 0..1

// Drawing orders inside the battle layer (higher is in front).
constexpr int kBackgroundZ = 0;
constexpr int kAttackButtonZ = 0;
// The hero draws in front of every enemy (they draw by their spawn height,
// 0..640): the player never loses sight of the one he steers.
constexpr int kHeroZ = 650;
constexpr int kMoneyBoxZ = 1000;
constexpr float kMoneyGap = 6; // between the counter's coin, its number and the box's edge
constexpr int kPortraitZ = 1105;
constexpr float kWaveCountSize = 18; // the wave count under the energy bar
constexpr int kControlsZ = 1201;     // move pad, skill buttons, pause button, combo labels

// The skill buttons: places as shares of the visible size.
using battleLayout::kSkillPlaces;
using battleLayout::skillButtonPlace;

const StageRow* stageRow(int bigStage) {
    for (const auto& row : kStages)
        if (row.bigStage == bigStage) return &row;
    return nullptr;
}

// "btn_role<hero>_skill_<k>.png".
std::string skillPicture(int hero, int k) {
    char name[40];
    std::snprintf(name, sizeof name, "btn_role%d_skill_%d.png", hero, k);
    return name;
}

} // namespace

// --- the scene ---------------------------------------------------------------------

std::shared_ptr<Scene> BattleScene::createBattleScene() {
    // A new battle is a new layer: nothing of the one before comes with it.
    auto layer = makeNode<BattleScene>();
    if (!layer) return nullptr;
    auto scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

BattleScene* BattleScene::running() {
    Scene* scene = Director::shared().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* battle = dynamic_cast<BattleScene*>(child.get())) return battle;
    return nullptr;
}

bool BattleScene::init() {
    // 1. The layer with its parts wired, the visible size, the chain and the move finger.
    if (!Layer::init()) return false;
    wireParts();
    field.visibleSize = Director::shared().getVisibleSize();
    controls.normorAttackStep = 0;
    controls.moveTouchId = -100;

    // 2. The field's three lists start empty.
    field.enemyList.clear();
    field.enemySkillList.clear();
    coinField.coinList.clear();
    coinField.coinsCounted = 0;

    // 3. The stored game; the combo at rest.
    DateSave::getData();
    field.visibleSize = Director::shared().getVisibleSize();
    battleEnd.isStopped = false;
    hitShow.comboCount = 0;
    hitShow.hitTimer = 0;

    // 4. Effects at half volume.
    AudioPlayer::shared().setEffectsVolume(kEffectsVolume);

    // 5..8. Field and music, coin counter, combo labels, attack picture.
    buildStage();
    buildMoneyCounter();
    buildComboLabels();
    buildAttackButton();

    // 9. The waves, and the first wave on its way.
    WaveDirector& waves = waveDirector;
    waves.scrollFraction = 0.1f;
    waves.waveSize1 = 3;
    waves.waveSize2 = 4;
    waves.waveSize3 = 5;
    waves.waveNumber = 1;
    waves.hasKillEnemyNumber = 0;
    waves.needKillEnemyNumber = 3;
    waves.addEnemy(3);

    // 10..15. Hero, portrait with bars, move pad and buttons, the hero's face.
    buildHero();
    auto portrait = buildPortrait();
    buildControls();
    buildPortraitIcon(*portrait);

    // The art of later waves, effects, numbers and dialogs, named now so the
    // page change makes it ready (no battle frame decodes a picture).
    battleArt::nameAhead(field.roleFighter ? field.roleFighter->roleType : DateSave::roleNumber);

    // 16. Touches (and the desktop's keys and controllers), the full-screen
    // advertisement made ready, the frame update.
    controls.addTouchListener();
    battleKeys::attach(std::static_pointer_cast<BattleScene>(shared_from_this()));
    battleLayout::attach(std::static_pointer_cast<BattleScene>(shared_from_this()));
    AdmobHelper::loadAdsGame();
    scheduleUpdate();
    return true;
}

// --- build steps ---------------------------------------------------------------------

void BattleScene::buildStage() {
    const Size vs = field.visibleSize;
    const int stage = DateSave::nowPlayBigStageNumber;
    const bool evenMission = DateSave::nowPlayLittleMissionNumber % 2 == 0;
    const StageRow* row = stageRow(stage);
    if (!row)
        logWarning("battle: big stage %d has no field of its own; %s, no music", stage, kFallbackBackground);
    if (row) gameSound::playMusic(evenMission ? row->evenMusic : row->oddMusic);

    auto bg = Sprite::create(row ? row->background : kFallbackBackground);
    // Centred so that its left edge lies on the screen's left edge.
    bg->setPosition(bg->getContentSize().width * 0.5f, vs.height * 0.5f);
    addChild(bg, kBackgroundZ);
    mainBg = bg;
}

void BattleScene::buildMoneyCounter() {
    const Size vs = field.visibleSize;
    auto box = Sprite::create("gamesceneMoneyBg.png");
    const Size bs = box->getContentSize();
    box->setPosition(vs.width - bs.width * 0.5f, vs.height - bs.height * 0.5f);
    addChild(box, kMoneyBoxZ);

    auto icon = Sprite::create("money_icon_little.png");
    icon->setPosition(pageKit::share(bs, 0.2f, 0.52f));
    box->addChild(icon, kMoneyBoxZ);

    // The label starts just right of the coin and grows rightwards (its pop
    // too), inside a slot that shrinks it when a long balance needs it.
    const float slotLeft = icon->getPositionX() + 0.5f * icon->getContentSize().width + kMoneyGap;
    auto slot = Node::create();
    slot->setPosition(slotLeft, 0.56f * bs.height);
    box->addChild(slot, kMoneyBoxZ);
    auto moneyLabel =
        pageKit::makeLabel(pageKit::decimalText(DateSave::money), 36, {255, 255, 255, 255}, {0, 0.5f});
    slot->addChild(moneyLabel);
    coinField.moneyLabel = moneyLabel;
    coinField.moneySlot = slot;
    coinField.moneyIcon = icon;
    coinField.moneySlotWidth = bs.width - kMoneyGap - slotLeft;
    coinField.fitMoneyLabel();
}

void BattleScene::buildComboLabels() {
    const Size vs = field.visibleSize;
    const Color4B ink{0, 0, 0, 255};

    auto& comboNumberLabel = hitShow.comboNumberLabel;
    auto& comboLabel = hitShow.comboLabel;
    // The count grows rightwards from just beside its word, the word
    // leftwards from there, so neither ever covers the other; the pair ends
    // at the right margin with room for the widest count at the pop scale.
    comboNumberLabel =
        pageKit::makeLabel(pageKit::decimalText(HitShow::kLargestCombo), 36, {255, 0, 0, 255}, {0, 0.5f});
    comboNumberLabel->enableOutline(ink, 2);
    hitShow.comboNumberRoom = comboNumberLabel->getContentSize().width * HitShow::kComboPopScale;
    comboNumberLabel->setString("COMBO " + pageKit::decimalText(hitShow.comboCount));
    comboNumberLabel->setPosition(battleLayout::comboNumberPlace(vs, hitShow.comboNumberRoom));
    comboNumberLabel->setVisible(false);
    addChild(comboNumberLabel, kControlsZ);

    comboLabel = pageKit::makeLabel("COMBO", 26, {253, 180, 5, 255}, {1, 0.5f});
    comboLabel->enableOutline(ink, 2);
    comboLabel->setPosition(battleLayout::comboWordPlace(vs, hitShow.comboNumberRoom));
    comboLabel->setVisible(false);
    addChild(comboLabel, kControlsZ);
}

void BattleScene::buildAttackButton() {
    const Size vs = field.visibleSize;
    auto attack = Sprite::create("btn_role1_attack.png");
    const Size as = attack->getContentSize();
    attack->setPosition(vs.width - as.width * 0.6f, as.height * 0.6f);
    addChild(attack, kAttackButtonZ);
    controls.btn_attackNormor = attack;
}

void BattleScene::buildHero() {
    const Size vs = field.visibleSize;
    const Vec2 stand = pageKit::share(vs, 0.5f, 0.38f);
    int number = DateSave::roleNumber;
    auto hero = createHeroFromCatalogue(number, stand);
    if (!hero) {
        // The store only ever holds heroes 1..3; anything else fights as hero 1.
        logWarning("battle: hero %d cannot fight; hero 1 does", number);
        number = 1;
        hero = createHeroFromCatalogue(number, stand);
    }
    field.roleFighter = hero;

    // The chosen hero's stored attributes.
    if (const auto attributes = heroRecords::heroAttributes(number)) {
        hero->roleMaxLife = *attributes->life;
        hero->roleLife = *attributes->life;
        hero->roleAttack = static_cast<float>(*attributes->attack);
        hero->roleDefence = static_cast<float>(*attributes->defence);
    }
    logDebug("rolelife = %d", hero->roleMaxLife);
    addChild(hero, kHeroZ);

    // Every hero strikes with the same attack picture.
    controls.btn_attackNormor->setTexture("btn_role1_attack.png");
}

std::shared_ptr<Sprite> BattleScene::buildPortrait() {
    const Size vs = field.visibleSize;
    const RoleFighter& hero = *field.roleFighter;
    auto frame = Sprite::create("role_icon_bg.png");
    const Size fs = frame->getContentSize();
    frame->setPosition(fs.width * 0.5f, vs.height - fs.height * 0.5f);
    addChild(frame, kPortraitZ);

    auto life = ProgressView::create();
    life->setPosition(pageKit::share(fs, 0.63f, 0.78f));
    life->setScale(1);
    life->setForegroundTexture("hero_life_red.png");
    life->setTotalProgress(static_cast<float>(hero.roleMaxLife));
    life->setCurrentProgress(static_cast<float>(hero.roleLife));
    frame->addChild(life);
    hitJudge.redBlood_pProgressView = life;

    auto energy = ProgressView::create();
    energy->setPosition(pageKit::share(fs, 0.63f, 0.46f));
    energy->setScale(1);
    energy->setForegroundTexture("hero_enegy_blue.png");
    energy->setTotalProgress(static_cast<float>(hero.roleMaxEnergy));
    energy->setCurrentProgress(static_cast<float>(hero.roleEnergy));
    frame->addChild(energy);
    controls.blueEnegy_pProgressView = energy;

    // The third row: the wave the fight is at.
    auto wave = pageKit::makeLabel("", kWaveCountSize, {255, 226, 120, 255}, {0.5f, 0.5f});
    wave->enableOutline({0, 0, 0, 255}, 2);
    wave->setPosition(pageKit::share(fs, 0.63f, 0.2f));
    frame->addChild(wave);
    waveDirector.waveLabel = wave;
    waveDirector.showWaveCount();
    return frame;
}

void BattleScene::buildControls() {
    const Size vs = field.visibleSize;

    // 12. The move pad: plain pictures found by the touch handler.
    auto right = Sprite::create("btn_to_right.png");
    right->setPosition(pageKit::share(vs, 0.35f, 0.12f));
    addChild(right, kControlsZ);
    controls.btn_to_right = right;
    auto left = Sprite::create("btn_to_left.png");
    left->setPosition(pageKit::share(vs, 0.15f, 0.12f));
    addChild(left, kControlsZ);
    controls.btn_to_left = left;

    // 13. The skill buttons, in the pictures of the hero's set.
    using Handler = void (BattleControls::*)(Node*, TouchEventType);
    const std::array<Handler, 4> handlers = {
        &BattleControls::btn_Skill1_Callback, &BattleControls::btn_Skill2_Callback,
        &BattleControls::btn_Skill3_Callback, &BattleControls::btn_Skill4_Callback};
    std::array<std::shared_ptr<Button>*, 4> slots = {&controls.btn_skill1, &controls.btn_skill2,
                                                     &controls.btn_skill3, &controls.btn_skill4};
    const int heroSet = field.roleFighter->roleType;
    for (int k = 1; k <= 4; ++k) {
        auto button = Button::create(skillPicture(1, k), "", "");
        button->loadTextureNormal(skillPicture(heroSet, k));
        button->setPosition(skillButtonPlace(vs, kSkillPlaces[k - 1], button->getContentSize().width));
        const Handler handler = handlers[k - 1];
        button->addTouchEventListener(
            [this, handler](Node* sender, TouchEventType type) { (controls.*handler)(sender, type); });
        button->setEnabled(true);
        addChild(button, kControlsZ);
        *slots[k - 1] = button;
    }

    // 14. The pause button.
    auto pause = Button::create("pasuebtn.png", "", "");
    pause->setPosition(pageKit::share(vs, 0.5f, 0.95f));
    pause->addTouchEventListener(
        [this](Node* sender, TouchEventType type) { battleEnd.btnGamePasueCallback(sender, type); });
    addChild(pause, kControlsZ);
    controls.btn_pause = pause;
}

void BattleScene::buildPortraitIcon(Node& frame) {
    const int number = DateSave::roleNumber;
    const int face = number >= 1 && number <= 3 ? number : 1;
    char name[24];
    std::snprintf(name, sizeof name, "role%d_icon.png", face);
    auto icon = Sprite::create(name);
    icon->setPosition(pageKit::share(frame.getContentSize(), 0.135f, 0.5f));
    frame.addChild(icon);
}

void BattleScene::wireParts() {
    // The parts live inside this layer, so a call-back between them never
    // outlives what it calls.
    hitJudge.onHeroFell = [this] { battleEnd.defeatStep(); };
    waveDirector.onLastWaveCleared = [this] { battleEnd.victoryStep(); };
    battleEnd.enemiesDefeated = [this] { return waveDirector.hasKillEnemyNumber; };
    battleEnd.onFightOver = [this] { controls.retireFightControls(); };
    hitJudge.isBattleStopped = [this] { return battleEnd.isStopped; };
    coinField.isBattleStopped = [this] { return battleEnd.isStopped; };
    coinField.onLastCoinCounted = [this] {
        // The won battle's last coin: keep the whole balance, then end the update.
        DateSave::saveData();
        unscheduleUpdate();
    };
}

// --- the frame -----------------------------------------------------------------------------

namespace {

constexpr float kWalkStep = 0.006f;      // hero's walk and the field's scroll per frame, share of w
constexpr float kEnemyRunStep = 0.005f;  // a running enemy's step per frame, share of w
constexpr float kScrollSlack = 0.015f;   // slack of the scroll at both ends, share of w
constexpr float kEdgeMargin = 0.2f;      // hero's margin from the screen edges, share of his body width
constexpr float kMiddle = 0.5f;          // the hero stands here while the field scrolls, share of w
constexpr int kDecisionPeriod = 200;     // frames of an enemy's own counter between its decisions
constexpr float kShooterDistance = 0.3f; // a kind that shoots does so closer than this, share of w

// The muzzle spark of a kind-3 shot.
constexpr const char* kMuzzleSheet = "mon3/meffect_3_1.plist";
constexpr const char* kMuzzleTexture = "mon3/meffect_3_1.png";
constexpr const char* kMuzzlePrefix = "meffect3_01";
constexpr int kMuzzleFrames = 26;
constexpr float kMuzzleScale = 0.5f;
constexpr float kMuzzleDelay = 0.03f; // seconds per frame

bool isOnField(const BattleField& field, const std::shared_ptr<EnemyFighter>& enemy) {
    const auto& list = field.enemyList;
    return std::find(list.begin(), list.end(), enemy) != list.end();
}

// Turns an enemy to face left (or right) unless it already does.
void face(EnemyFighter& enemy, bool left) {
    if (enemy.isFaceLeft == left) return;
    enemy.isFaceLeft = left;
    enemy.enemySprite->setFlippedX(left);
}

} // namespace

void BattleScene::update(float) {
    RoleFighter& hero = *field.roleFighter;

    // 1. The combo ends 99 frames after its last spark.
    hitShow.advanceComboTimer();

    // 2. Coins picked up and counted.
    coinField.updateCoins(hero);

    // 3. Enemy projectiles fly, meet the hero, and vanish once spent.
    hitJudge.testEnemySkillsOnHero(hero);

    // 4. The shadow follows the body.
    hero.roleShadow->setPositionX(hero.roleSprite->getPositionX());

    // 5. The hero.
    if (hero.isAttacking()) {
        hitJudge.findBeHitedEnemy(hero);
    } else if (hero.isRunning()) {
        runHero(hero);
    }

    // 6. Every enemy's turn.
    updateEnemies(hero);

    // 7. The field scrolls under everything.
    mainBg->setPositionX(mainBg->getContentSize().width * 0.5f + field.scrollOffset);
}

// --- walking and scrolling -------------------------------------------------------------

void BattleScene::walkHero(RoleFighter& hero, float d) {
    const float from = hero.roleSprite->getPositionX();
    hero.roleX += d;
    hero.roleSprite->setPositionX(from + d);
    hero.roleShadow->setPositionX(from + d);
}

void BattleScene::runHero(RoleFighter& hero) {
    const float w = field.visibleSize.width;
    float& scrollOffset = field.scrollOffset;
    const float scrollFraction = waveDirector.scrollFraction;
    const float step = kWalkStep * w;
    const float x = hero.roleSprite->getPositionX();
    const float margin = kEdgeMargin * hero.roleSprite->getContentSize().width;

    if (hero.isRunningRight()) {
        // How far the field may scroll in this wave (negative for a field
        // wider than the screen): a larger share opens with every wave.
        const float limit = (w - mainBg->getContentSize().width) * scrollFraction + kScrollSlack * w;
        if (scrollOffset >= limit) {
            // The field moves left under a hero standing at the middle.
            if (x >= kMiddle * w) {
                scrollOffset -= step;
            } else {
                walkHero(hero, step);
            }
        } else if (x < w - margin) {
            // The wave's part of the field is scrolled through: on to the edge.
            walkHero(hero, step);
        }
    } else {
        if (scrollOffset > -kScrollSlack * w) {
            // The field is at its left end: walk to the left margin.
            if (x > margin) walkHero(hero, -step);
        } else if (x > kMiddle * w) {
            walkHero(hero, -step);
        } else {
            scrollOffset += step;
        }
    }
}

// --- the enemies -------------------------------------------------------------------------

void BattleScene::updateEnemies(RoleFighter& hero) {
    // The pass walks a snapshot of the shared references, taken at its start:
    //  - an enemy defeated in its own turn leaves enemyList at once, but the
    //    snapshot keeps every later entry in its place, so none is skipped and
    //    none has two turns;
    //  - an entry no longer in enemyList when its turn comes (taken off the
    //    field earlier in this pass) is skipped;
    //  - enemies spawned during the pass (a wave cleared by a kill) are not in
    //    the snapshot: their first turn is in the next frame.
    const std::vector<std::shared_ptr<EnemyFighter>> snapshot = field.enemyList;
    for (const auto& enemy : snapshot)
        if (isOnField(field, enemy)) updateEnemy(*enemy, hero);
}

void BattleScene::updateEnemy(EnemyFighter& e, RoleFighter& hero) {
    const float w = field.visibleSize.width;
    // Screen positions from before this frame's move.
    const float x = e.enemySprite->getPositionX();
    const float y = e.enemySprite->getPositionY();
    const float heroX = hero.roleSprite->getPositionX();
    const int dx = std::abs(static_cast<int>(x - heroX));

    // 1. The enemy's own frame counter.
    ++e.aiTick;

    // 2. A standing, living enemy faces the hero.
    if (e.canTurn()) face(e, x >= heroX);

    // 3. Its decision, every 200 frames of its counter: strike when in reach,
    //    run toward the hero when out of reach and standing.
    if (e.aiTick % kDecisionPeriod == 0) {
        if (dx < e.attackRange || e.isRunning()) {
            if (!e.shoots() && dx <= e.attackRange) {
                e.EnemyFighterAttack1();
                e.addAttack1Effect();
            }
        } else {
            e.EnemyRun(x < heroX ? 1 : 0);
        }
    }

    // 4. Its blow meets the hero while it attacks (or runs).
    if (e.canDealBlow()) hitJudge.testEnemyBlowOnHero(e, hero);

    // 5. A running enemy closes in, and strikes (or shoots) once near enough.
    if (e.isRunning() && !e.isRemove) {
        e.enemyX += (e.isFaceLeft ? -kEnemyRunStep : kEnemyRunStep) * w;
        if (!e.shoots()) {
            if (dx <= e.attackRange) {
                e.EnemyFighterAttack1();
                e.addAttack1Effect();
            }
        } else if (dx < kShooterDistance * w) {
            e.EnemyFighterAttack1();
            delayedMoves.startEnemyShot(e);
            const float side = e.isFaceLeft ? -1.0f : 1.0f;
            const EnemyEffectDesc muzzle = e.attackEffectAnim();
            hitShow.setHitAnimation(x + side * muzzle.offsetX, y + muzzle.offsetY, kMuzzleSheet,
                                    kMuzzleTexture, kMuzzlePrefix, kMuzzleFrames, false, e.isFaceLeft,
                                    kMuzzleScale, kMuzzleDelay);
        }
    }

    // 6. Placed on the scrolled field (a falling enemy flies its own arc).
    if (!e.isFalldown && !e.isRemove) e.enemySprite->setPositionX(e.enemyX + field.scrollOffset);

    // 7. Its death blink has ended.
    if (e.isRemove) defeatEnemy(e, hero);
}

void BattleScene::defeatEnemy(EnemyFighter& e, RoleFighter& hero) {
    // Keeps the enemy alive until it is off the list and the layer.
    const auto keep = std::static_pointer_cast<EnemyFighter>(e.shared_from_this());

    hero.roleEnergy = battleRules::energyAfterKill(hero.roleEnergy, hero.roleMaxEnergy);
    controls.blueEnegy_pProgressView->setCurrentProgress(static_cast<float>(hero.roleEnergy));
    controls.updateSkillButtons(hero.roleEnergy);

    coinField.addCoin(e.enemySprite->getPositionX(), e.enemySprite->getPositionY(), e.enemyX, e.enemyY,
                      e.coins());

    waveDirector.enemyDefeated();

    e.removeFromParent();
    auto& list = field.enemyList;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
}
