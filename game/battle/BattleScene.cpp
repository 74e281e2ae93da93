// BattleScene: the scene factory and the build of the battle page — the
// battlefield and music of the stage, the coin counter, the combo labels, the
// attack picture, the first wave, the hero with his stored attributes, the
// portrait with the hit-point and energy bars, the move pad, the skill and
// pause buttons; then the touch handler, the advertisement and the update.
//
// Depends on the engine, DateSave and its hero records, the fighters' hero
// catalogue, ProgressView, the ad bridge, GameSound and PageKit.
#include "battle/BattleScene.h"

#include "audio/GameSound.h"
#include "battle/BattleArt.h"
#include "battle/BattleKeys.h"
#include "battle/BattleValues.h"
#include "battle/ProgressView.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "fighters/RoleCatalogue.h"
#include "fighters/RoleFighter.h"
#include "platform/AdmobHelper.h"
#include "state/DateSave.h"
#include "state/HeroRecords.h"
#include "ui/PageKit.h"

#include <array>
#include <cstdio>
#include <string>

using namespace engine;
using battle::values;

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
constexpr int kHeroZ = 100;
constexpr int kMoneyBoxZ = 1000;
constexpr int kPortraitZ = 1105;
constexpr int kControlsZ = 1201; // move pad, skill buttons, pause button, combo labels

// The skill buttons: places as shares of the visible size.
constexpr std::array<Vec2, 4> kSkillPlaces = {
    {{0.75f, 0.12f}, {0.79f, 0.28f}, {0.86f, 0.40f}, {0.96f, 0.42f}}};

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
    // A new battle never sees a fighter, list, bar or button of the one before.
    battle::resetValues();
    auto scene = Scene::create();
    // Stored before the layer is built, so the build can reach its scene.
    values().scene = scene;
    if (auto layer = makeNode<BattleScene>()) scene->addChild(layer);
    return scene;
}

bool BattleScene::isCurrentBattle() const {
    return values().layer.lock().get() == this;
}

bool BattleScene::init() {
    // 1. The layer, the visible size, the chain and the move finger.
    if (!Layer::init()) return false;
    values().layer = std::static_pointer_cast<BattleScene>(shared_from_this());
    values().visibleSize = Director::shared().getVisibleSize();
    normorAttackStep = 0;
    moveTouchId = -100;

    // 2. The field's three lists start empty.
    values().enemyList.clear();
    values().enemySkillList.clear();
    values().coinList.clear();

    // 3. The stored game; the combo at rest.
    DateSave::getData();
    values().visibleSize = Director::shared().getVisibleSize();
    isStopped = false;
    comboCount = 0;
    hitTimer = 0;

    // 4. Effects at half volume.
    AudioPlayer::shared().setEffectsVolume(kEffectsVolume);

    // 5..8. Field and music, coin counter, combo labels, attack picture.
    buildStage();
    buildMoneyCounter();
    buildComboLabels();
    buildAttackButton();

    // 9. The waves, and the first wave on its way.
    scrollFraction = 0.1f;
    waveSize1 = 3;
    waveSize2 = 4;
    waveSize3 = 5;
    waveNumber = 1;
    hasKillEnemyNumber = 0;
    needKillEnemyNumber = 3;
    addEnemy(3);

    // 10..15. Hero, portrait with bars, move pad and buttons, the hero's face.
    buildHero();
    auto portrait = buildPortrait();
    buildControls();
    buildPortraitIcon(*portrait);

    // The art of later waves, effects, numbers and dialogs, named now so the
    // page change makes it ready (no battle frame decodes a picture).
    battleArt::nameAhead(values().roleFighter ? values().roleFighter->roleType : DateSave::roleNumber);

    // 16. Touches (and the desktop's keys and controllers), the full-screen
    // advertisement made ready, the frame update.
    addTouchListener();
    battleKeys::attach(std::static_pointer_cast<BattleScene>(shared_from_this()));
    AdmobHelper::loadAdsGame();
    scheduleUpdate();
    return true;
}

// --- build steps ---------------------------------------------------------------------

void BattleScene::buildStage() {
    const Size vs = values().visibleSize;
    const int stage = DateSave::nowPlayBigStageNumber;
    const bool evenMission = DateSave::nowPlayLittleMissionNumber % 2 == 0;
    const StageRow* row = stageRow(stage);
    if (!row) log("battle: big stage %d has no field of its own; %s, no music", stage, kFallbackBackground);
    if (row) gameSound::playMusic(evenMission ? row->evenMusic : row->oddMusic);

    auto bg = Sprite::create(row ? row->background : kFallbackBackground);
    // Centred so that its left edge lies on the screen's left edge.
    bg->setPosition(bg->getContentSize().width * 0.5f, vs.height * 0.5f);
    addChild(bg, kBackgroundZ);
    values().mainBg = bg;
}

void BattleScene::buildMoneyCounter() {
    const Size vs = values().visibleSize;
    auto box = Sprite::create("gamesceneMoneyBg.png");
    const Size bs = box->getContentSize();
    box->setPosition(vs.width - bs.width * 0.5f, vs.height - bs.height * 0.5f);
    addChild(box, kMoneyBoxZ);

    auto icon = Sprite::create("money_icon_little.png");
    icon->setPosition(pageKit::share(bs, 0.2f, 0.52f));
    box->addChild(icon, kMoneyBoxZ);

    moneyLabel =
        pageKit::makeLabel(pageKit::decimalText(DateSave::money), 36, {255, 255, 255, 255}, {1, 0.5f});
    moneyLabel->setPosition(pageKit::share(bs, 0.68f, 0.56f));
    box->addChild(moneyLabel, kMoneyBoxZ);
}

void BattleScene::buildComboLabels() {
    const Size vs = values().visibleSize;
    const Color4B ink{0, 0, 0, 255};

    comboNumberLabel =
        pageKit::makeLabel("COMBO " + pageKit::decimalText(comboCount), 36, {255, 0, 0, 255}, {1, 0.5f});
    comboNumberLabel->enableOutline(ink, 2);
    comboNumberLabel->setPosition(pageKit::share(vs, 0.96f, 0.7f));
    comboNumberLabel->setVisible(false);
    addChild(comboNumberLabel, kControlsZ);

    comboLabel = pageKit::makeLabel("COMBO", 26, {253, 180, 5, 255}, {1, 0.5f});
    comboLabel->enableOutline(ink, 2);
    comboLabel->setPosition(pageKit::share(vs, 0.88f, 0.7f));
    comboLabel->setVisible(false);
    addChild(comboLabel, kControlsZ);
}

void BattleScene::buildAttackButton() {
    const Size vs = values().visibleSize;
    auto attack = Sprite::create("btn_role1_attack.png");
    const Size as = attack->getContentSize();
    attack->setPosition(vs.width - as.width * 0.6f, as.height * 0.6f);
    addChild(attack, kAttackButtonZ);
    values().btn_attackNormor = attack;
}

void BattleScene::buildHero() {
    const Size vs = values().visibleSize;
    const Vec2 stand = pageKit::share(vs, 0.5f, 0.38f);
    int number = DateSave::roleNumber;
    auto hero = createHeroFromCatalogue(number, stand);
    if (!hero) {
        // The store only ever holds heroes 1..3; anything else fights as hero 1.
        log("battle: hero %d cannot fight; hero 1 does", number);
        number = 1;
        hero = createHeroFromCatalogue(number, stand);
    }
    values().roleFighter = hero;

    // The chosen hero's stored attributes.
    if (const auto attributes = heroRecords::heroAttributes(number)) {
        hero->roleMaxLife = *attributes->life;
        hero->roleLife = *attributes->life;
        hero->roleAttack = static_cast<float>(*attributes->attack);
        hero->roleDefence = static_cast<float>(*attributes->defence);
    }
    log("rolelife = %d", hero->roleMaxLife);
    addChild(hero, kHeroZ);

    // Every hero strikes with the same attack picture.
    values().btn_attackNormor->setTexture("btn_role1_attack.png");
}

std::shared_ptr<Sprite> BattleScene::buildPortrait() {
    const Size vs = values().visibleSize;
    const RoleFighter& hero = *values().roleFighter;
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
    values().redBlood_pProgressView = life;

    auto energy = ProgressView::create();
    energy->setPosition(pageKit::share(fs, 0.63f, 0.46f));
    energy->setScale(1);
    energy->setForegroundTexture("hero_enegy_blue.png");
    energy->setTotalProgress(static_cast<float>(hero.roleMaxEnergy));
    energy->setCurrentProgress(static_cast<float>(hero.roleEnergy));
    frame->addChild(energy);
    values().blueEnegy_pProgressView = energy;
    return frame;
}

void BattleScene::buildControls() {
    const Size vs = values().visibleSize;

    // 12. The move pad: plain pictures found by the touch handler.
    auto right = Sprite::create("btn_to_right.png");
    right->setPosition(pageKit::share(vs, 0.35f, 0.12f));
    addChild(right, kControlsZ);
    values().btn_to_right = right;
    auto left = Sprite::create("btn_to_left.png");
    left->setPosition(pageKit::share(vs, 0.15f, 0.12f));
    addChild(left, kControlsZ);
    values().btn_to_left = left;

    // 13. The skill buttons, in the pictures of the hero's set.
    using Handler = void (BattleScene::*)(Node*, TouchEventType);
    const std::array<Handler, 4> handlers = {
        &BattleScene::btn_Skill1_Callback, &BattleScene::btn_Skill2_Callback,
        &BattleScene::btn_Skill3_Callback, &BattleScene::btn_Skill4_Callback};
    std::array<std::shared_ptr<Button>*, 4> slots = {&values().btn_skill1, &values().btn_skill2,
                                                     &values().btn_skill3, &values().btn_skill4};
    const int heroSet = values().roleFighter->roleType;
    for (int k = 1; k <= 4; ++k) {
        auto button = Button::create(skillPicture(1, k), "", "");
        button->loadTextureNormal(skillPicture(heroSet, k));
        button->setPosition(pageKit::share(vs, kSkillPlaces[k - 1].x, kSkillPlaces[k - 1].y));
        const Handler handler = handlers[k - 1];
        button->addTouchEventListener(
            [this, handler](Node* sender, TouchEventType type) { (this->*handler)(sender, type); });
        button->setEnabled(true);
        addChild(button, kControlsZ);
        *slots[k - 1] = button;
    }

    // 14. The pause button.
    auto pause = Button::create("pasuebtn.png", "", "");
    pause->setPosition(pageKit::share(vs, 0.5f, 0.95f));
    pause->addTouchEventListener(
        [this](Node* sender, TouchEventType type) { btnGamePasueCallback(sender, type); });
    addChild(pause, kControlsZ);
    values().btn_pause = pause;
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
