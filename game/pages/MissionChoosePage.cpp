// MissionChoosePage: the mission map, its little-mission panel and its touch
// handler.
#include "pages/MissionChoosePage.h"

#include "audio/GameSound.h"
#include "effects/SheetAnimation.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "flow/SceneFlow.h"
#include "state/DateSave.h"
#include "ui/PageKit.h"
#include "ui/ScreenCover.h"

#include <array>
#include <cstdio>
#include <string>

using namespace engine;

// --- constants -----------------------------------------------------------------

namespace {

constexpr int kStageCount = 6;   // big stages on the map
constexpr int kMissionCount = 6; // little missions per stage

// Where the big-stage icons stand, as shares of the visible size.
constexpr std::array<Vec2, kStageCount> kBigStagePlaces = {
    Vec2{0.8f, 0.3f},   Vec2{0.4f, 0.3f},   Vec2{0.08f, 0.38f},
    Vec2{0.22f, 0.66f}, Vec2{0.52f, 0.82f}, Vec2{0.8f, 0.82f},
};
// Where the little-mission icons stand, as shares of the panel picture's size.
constexpr std::array<Vec2, kMissionCount> kLittleMissionPlaces = {
    Vec2{0.25f, 0.7f},  Vec2{0.5f, 0.7f},  Vec2{0.75f, 0.7f},
    Vec2{0.25f, 0.36f}, Vec2{0.5f, 0.36f}, Vec2{0.75f, 0.36f},
};

constexpr int kSunZ = 99;       // draw order of the sun picture, over the stages
constexpr int kStagePlateZ = 8; // draw order of the stage name plates
constexpr int kPanelZ = 100;    // draw order of the little-mission panel, over everything
constexpr float kMusicVolume = 0.2f;

// The selection marker's animation: frames 1..16 of "effect_121_", 0.2 s each, for ever.
const sheetAnimation::SheetRun kMarkerRun{
    "effect_121.plist", "effect_121.png", "effect_121_", 1, 16, true, true, 0.2f};

const char* const kPanelPicture = "choose_level_little_bg.png";
// The panel picture's design size: its contents stand at shares of it, also
// when the picture is missing and the placeholder shows.
const Size kPanelPictureSize{920, 640};
constexpr std::uint8_t kVeilOpacity = 140; // the veil over the map behind the panel, 0..255

const char* const kMapMusic = "sound/missionchoose_bg.mp3";
const char* const kClickSound = "sound/btn_click.mp3";
const char* const kCloseSound = "sound/updateclose.mp3";

} // namespace

// --- module state --------------------------------------------------------------

namespace missionChoose {

namespace {
using SpriteMember = NodeRef<Sprite> Values::*;
// The big-stage icons and the little-mission icons as members, in order 1..6.
constexpr std::array<SpriteMember, kStageCount> kBigStages = {&Values::bigStage1, &Values::bigStage2,
                                                              &Values::bigStage3, &Values::bigStage4,
                                                              &Values::bigStage5, &Values::bigStage6};
constexpr std::array<SpriteMember, kMissionCount> kLittleMissions = {
    &Values::littleMission1, &Values::littleMission2, &Values::littleMission3,
    &Values::littleMission4, &Values::littleMission5, &Values::littleMission6};
} // namespace

Values& values() {
    if (MissionChoosePage* map = pageKit::pageOnScreen<MissionChoosePage>()) return map->pageValues();
    static Values none;
    none = Values{};
    return none;
}

Sprite* bigStageIconOf(const Values& v, int k) {
    if (k < 1 || k > kStageCount) {
        logWarning("map: no big stage %d, only 1..%d", k, kStageCount);
        return nullptr;
    }
    return (v.*kBigStages[static_cast<std::size_t>(k - 1)]).get();
}

Sprite* littleMissionIconOf(const Values& v, int k) {
    if (k < 1 || k > kMissionCount) {
        logWarning("map: no little mission %d, only 1..%d", k, kMissionCount);
        return nullptr;
    }
    return (v.*kLittleMissions[static_cast<std::size_t>(k - 1)]).get();
}

Sprite* bigStageIcon(int k) {
    return bigStageIconOf(values(), k);
}

Sprite* littleMissionIcon(int k) {
    return littleMissionIconOf(values(), k);
}

bool isBigStageOpen(int k) {
    return k == 1 || DateSave::unlockBigStageNumber >= k;
}

bool isLittleMissionOpen(int bigStage, int k) {
    return bigStage < DateSave::unlockBigStageNumber || DateSave::unlockLittleMissionNumber >= k;
}

} // namespace missionChoose

using namespace missionChoose;

// --- building the map ------------------------------------------------------------

std::shared_ptr<Scene> MissionChoosePage::createRMissionChooseScene() {
    auto layer = makeNode<MissionChoosePage>();
    if (!layer) return nullptr;
    auto scene = Scene::create();
    scene->addChild(layer);
    // A resized screen: the map lays itself out for its new edges.
    std::weak_ptr<MissionChoosePage> page = layer;
    pageKit::relayOnResize(layer, [page](Size vs) {
        if (auto map = page.lock()) map->placeOnScreen(vs);
    });
    return scene;
}

bool MissionChoosePage::init() {
    if (!Layer::init()) return false;
    values_.missionChooseVisibleSize = Director::shared().getVisibleSize();
    initMissionChoosePage();
    return true;
}

void MissionChoosePage::initMissionChoosePage() {
    Values& v = values_;

    v.bigStageNumber = 1;
    DateSave::getData();
    DateSave::nowPlayLittleMissionNumber = 1;
    v.isAddSmallMissionUi = false;

    gameSound::playMusic(kMapMusic, kMusicVolume);

    auto map = Sprite::create("mission_choose_bg.png");
    addChild(map, 0);
    v.mapPicture = map;
    auto sun = Sprite::create("mission_choose_sun.png");
    addChild(sun, kSunZ);
    v.sunPicture = sun;

    for (int k = 1; k <= kStageCount; ++k) {
        char file[48];
        std::snprintf(file, sizeof file, "big_mission_point_%d.png", k);
        auto icon = Sprite::create(file);
        addChild(icon, 0);
        v.*kBigStages[static_cast<std::size_t>(k - 1)] = icon;

        auto plate = Sprite::create("big_mission_text_bg.png");
        addChild(plate, kStagePlateZ);
        v.stagePlates[static_cast<std::size_t>(k - 1)] = plate;

        if (k >= 2 && DateSave::unlockBigStageNumber < k) {
            auto lock = Sprite::create("state_lock.png");
            lock->setPosition(0.5f * icon->getContentSize().width, 0.5f * icon->getContentSize().height);
            lock->setScale(2.0f);
            icon->addChild(lock);
        }
    }

    auto btn_map_back = Button::create("btn_map_back.png", "", "");
    v.btn_map_back = btn_map_back;
    addChild(btn_map_back, 0);
    placeOnScreen(v.missionChooseVisibleSize);
    v.btn_map_back->addTouchEventListener(
        [this](Node* sender, TouchEventType type) { btnMapBackCallback(sender, type); });

    addMissionChooseTouchListener();
}

void MissionChoosePage::placeOnScreen(Size vs) {
    Values& v = values_;
    v.missionChooseVisibleSize = vs;
    const float w = vs.width, h = vs.height;
    for (const auto& weak : {v.mapPicture, v.sunPicture})
        if (auto picture = weak.lock()) {
            picture->setScale(1.0f);
            picture->setPosition(0.5f * w, 0.5f * h);
            screenCover::coverVisibleArea(*picture, vs);
        }
    for (int k = 1; k <= kStageCount; ++k) {
        const auto& icon = v.*kBigStages[static_cast<std::size_t>(k - 1)];
        if (!icon) continue;
        icon->setPosition(kBigStagePlaces[k - 1].x * w, kBigStagePlaces[k - 1].y * h);
        if (const auto plate = v.stagePlates[static_cast<std::size_t>(k - 1)].lock())
            plate->setPosition(icon->getPositionX(),
                               icon->getPositionY() - 0.3f * icon->getContentSize().height);
    }
    if (v.btn_map_back) {
        const Size back = v.btn_map_back->getContentSize();
        v.btn_map_back->setPosition(0.6f * back.width, h - 0.6f * back.height);
    }
    if (v.secondMissionBg) {
        // The panel stays centred, its veil over the whole new screen.
        v.secondMissionBg->setPosition(0.5f * w, 0.5f * h);
        if (auto old = v.secondMissionBg->getChildByName(kPanelVeilName)) old->removeFromParent();
        const Size panel = v.secondMissionBg->getContentSize();
        auto veil = screenCover::makeVeil(kPanelPicture, Size(w + 4, h + 4), kVeilOpacity);
        veil->setName(kPanelVeilName);
        veil->setPosition(0.5f * panel.width, 0.5f * panel.height);
        v.secondMissionBg->addChild(veil, -1);
    }
}

void MissionChoosePage::addMissionChooseTouchListener() {
    auto listener = std::make_shared<TouchesListener>();
    listener->onTouchesBegan = [this](const std::vector<Touch*>& touches) { onTouchesBegan(touches); };
    // Moves and lifts mean nothing on the map.
    listener->onTouchesMoved = [](const std::vector<Touch*>&) {};
    listener->onTouchesEnded = [](const std::vector<Touch*>&) {};
    addTouchesListener(listener);
}

// --- the little-mission panel ------------------------------------------------------

void MissionChoosePage::addLittleMissionUi() {
    Values& v = values_;
    if (v.secondMissionBg) v.secondMissionBg->removeFromParent();
    auto secondMissionBg = Sprite::create(kPanelPicture);
    v.secondMissionBg = secondMissionBg;
    pageKit::keepPanelSize(*v.secondMissionBg, kPanelPictureSize);
    v.secondMissionBg->setPosition(0.5f * v.missionChooseVisibleSize.width,
                                   0.5f * v.missionChooseVisibleSize.height);
    addChild(v.secondMissionBg, kPanelZ);
    // The veil behind the board dims the whole map, whatever the screen's shape.
    const Size panel = v.secondMissionBg->getContentSize();
    auto veil = screenCover::makeVeil(
        kPanelPicture, Size(v.missionChooseVisibleSize.width + 4, v.missionChooseVisibleSize.height + 4),
        kVeilOpacity);
    veil->setName(kPanelVeilName);
    veil->setPosition(0.5f * panel.width, 0.5f * panel.height);
    v.secondMissionBg->addChild(veil, -1);
    v.isAddSmallMissionUi = true;
    initSmallMission();
}

void MissionChoosePage::initSmallMission() {
    Values& v = values_;
    const Size panel = v.secondMissionBg->getContentSize();
    const float pw = panel.width, ph = panel.height;

    for (int k = 1; k <= kMissionCount; ++k) {
        const Vec2 place{kLittleMissionPlaces[k - 1].x * pw, kLittleMissionPlaces[k - 1].y * ph};
        char file[48];
        std::snprintf(file, sizeof file, "little_mission%d_%d.png", v.bigStageNumber, k);
        auto icon = Sprite::create(file);
        icon->setPosition(place);
        icon->setScale(1.0f, 0.8f);
        v.secondMissionBg->addChild(icon);
        v.*kLittleMissions[static_cast<std::size_t>(k - 1)] = icon;

        auto frame = Sprite::create("little_mission_front.png");
        frame->setPosition(place);
        v.secondMissionBg->addChild(frame);
        if (k >= 2 && DateSave::unlockLittleMissionNumber < k &&
            DateSave::unlockBigStageNumber == v.bigStageNumber) {
            auto lock = Sprite::create("little_mission_lock_front.png");
            lock->setPosition(0.5f * frame->getContentSize().width, 0.5f * frame->getContentSize().height);
            frame->addChild(lock);
        }
    }

    auto effectSprite = Sprite::create("emptySprite.png");
    v.effectSprite = effectSprite;
    v.effectSprite->setPosition(v.littleMission1->getPosition());
    v.effectSprite->setScale(3.0f, 2.0f);
    v.secondMissionBg->addChild(v.effectSprite);
    sheetAnimation::runOn(*v.effectSprite, kMarkerRun, false);

    // The selected mission starts where the marker does.
    DateSave::nowPlayLittleMissionNumber = 1;

    auto btn_closeSmallMission = Button::create("select_mission_close.png", "", "");
    v.btn_closeSmallMission = btn_closeSmallMission;
    v.btn_closeSmallMission->setPosition(0.9f * pw, 0.86f * ph);
    v.btn_closeSmallMission->addTouchEventListener(
        [this](Node* sender, TouchEventType type) { btnCloseSmallMissionCallback(sender, type); });
    v.secondMissionBg->addChild(v.btn_closeSmallMission);

    auto btn_playSmallMission = Button::create("btn_mission_play.png", "", "");
    v.btn_playSmallMission = btn_playSmallMission;
    v.btn_playSmallMission->setPosition(0.86f * pw, 0.1f * ph);
    v.btn_playSmallMission->addTouchEventListener(
        [this](Node* sender, TouchEventType type) { btnPlaySmallMissionCallback(sender, type); });
    v.secondMissionBg->addChild(v.btn_playSmallMission);
}

// --- touches ------------------------------------------------------------------------

void MissionChoosePage::onTouchesBegan(const std::vector<Touch*>& touches) {
    for (Touch* touch : touches)
        handleMapTouch(convertToNodeSpace(touch->getLocation()));
}

void MissionChoosePage::handleMapTouch(Vec2 location) {
    Values& v = values_;
    // Stage test: a stage touched always clicks; it opens only when it is open
    // and no panel is, so another stage needs the panel closed first.
    for (int k = 1; k <= kStageCount; ++k) {
        Sprite* icon = bigStageIconOf(v, k);
        if (!icon || !icon->getBoundingBox().containsPoint(location)) continue;
        gameSound::playEffect(kClickSound);
        if (isBigStageOpen(k) && !v.isAddSmallMissionUi) {
            v.bigStageNumber = k;
            DateSave::nowPlayBigStageNumber = k;
            addLittleMissionUi();
        }
        break;
    }

    // Mission test, also on a panel this very touch opened. The icons' boxes
    // are in the panel's coordinates, so the touch is taken there too: the
    // panel picture need not be as large as the screen.
    if (!v.isAddSmallMissionUi || !v.secondMissionBg) return;
    const Vec2 onPanel = v.secondMissionBg->convertToNodeSpace(convertToWorldSpace(location));
    for (int k = 1; k <= kMissionCount; ++k) {
        Sprite* icon = littleMissionIconOf(v, k);
        if (!icon || !icon->getBoundingBox().containsPoint(onPanel)) continue;
        gameSound::playEffect(kClickSound);
        if (isLittleMissionOpen(v.bigStageNumber, k)) {
            DateSave::nowPlayLittleMissionNumber = k;
            if (v.effectSprite) v.effectSprite->setPosition(icon->getPosition());
        }
        break;
    }
}

// --- buttons ------------------------------------------------------------------------

void MissionChoosePage::btnCloseSmallMissionCallback(Node*, TouchEventType type) {
    Values& v = values_;
    if (type != TouchEventType::ENDED) return;
    gameSound::playEffect(kCloseSound);
    // A battle asked for while its files still arrive goes with the dialog.
    sceneFlow::dropWaitingChange();
    v.isAddSmallMissionUi = false;
    if (v.secondMissionBg) v.secondMissionBg->removeFromParent();
}

void MissionChoosePage::btnPlaySmallMissionCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    // Saved, the start sound, the music stopped, a radial wipe to the battle
    // for the chosen stage and mission.
    if (sceneFlow::change(sceneFlow::Change::MapToBattle)) return;
    // No battle could be built: the map stays and its music plays again.
    logWarning("the battle could not be built: stage %d mission %d saved, staying on the map",
               DateSave::nowPlayBigStageNumber, DateSave::nowPlayLittleMissionNumber);
    gameSound::playMusic(kMapMusic);
}

void MissionChoosePage::btnMapBackCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    // The click and a move-in to the hero page; the map music plays on and
    // nothing is saved.
    sceneFlow::change(sceneFlow::Change::MapToHeroSelection);
}
