// MissionChoosePage: the mission map, its little-mission panel and its touch
// handler.
#include "pages/MissionChoosePage.h"

#include "audio/GameSound.h"
#include "effects/SheetAnimation.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "flow/SceneFlow.h"
#include "state/DateSave.h"
#include "ui/PageKit.h"
#include "ui/PageMotion.h"
#include "ui/ScreenCover.h"
#include "ui/TextFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

using namespace engine;

// --- constants -----------------------------------------------------------------

namespace {

constexpr int kStageCount = 6;   // big stages on the map
constexpr int kMissionCount = 6; // little missions per stage

// One big stage on the map: where its icon stands and its own name.
struct BigStageRow {
    Vec2 place;       // the icon's centre, shares of the visible size
    const char* name; // written on its plate
};
constexpr std::array<BigStageRow, kStageCount> kBigStageRows = {{
    {{0.8f, 0.3f}, "SUNSET BAY"},   // the harbour at dusk
    {{0.4f, 0.3f}, "NIGHT CITY"},   // towers under the moon
    {{0.08f, 0.38f}, "JADE PEAKS"}, // green mountains
    {{0.22f, 0.66f}, "RED MESA"},   // desert mesas
    {{0.52f, 0.82f}, "MOON KEEP"},  // castle walls by night
    {{0.8f, 0.82f}, "EMBER ISLE"},  // the volcano
}};
// Where the little-mission icons stand, as shares of the panel picture's size.
constexpr std::array<Vec2, kMissionCount> kLittleMissionPlaces = {
    Vec2{0.25f, 0.7f},  Vec2{0.5f, 0.7f},  Vec2{0.75f, 0.7f},
    Vec2{0.25f, 0.36f}, Vec2{0.5f, 0.36f}, Vec2{0.75f, 0.36f},
};

// Draw orders on the map, back to front: the sea, the sun's light, the way
// between the stages and what moves over the sea, the stages, their plates,
// the frontier marker, the panel. The light and the clouds pass under the
// stages, so their pictures always show whole.
constexpr int kSeaZ = -3;
constexpr int kSunZ = -2;
constexpr int kPathZ = -1;      // the way's dots, the clouds and glints
constexpr int kStagePlateZ = 8; // the stage name plates
constexpr int kMarkerZ = 9;     // the frontier marker
constexpr int kPanelZ = 100;    // the little-mission panel, over everything

// The way from stage to stage: dots this far apart along a gentle arc, none
// within this distance of a stage's centre (its island), design units.
constexpr float kPathDotSpacing = 22;
constexpr float kPathClearOfStage = 64;
constexpr float kPathBow = 0.12f;               // the arc's bow, share of the distance between stages
constexpr std::uint8_t kPathAheadOpacity = 110; // the way to a stage still locked, 0..255

// A locked stage: its medallion dimmed, a small lock low on its right, so
// the scenery and the number still show.
const Color3B kLockedTint{150, 150, 170};
constexpr Vec2 kStageLockPlace{0.74f, 0.3f}; // share of the icon
constexpr float kStageLockScale = 1.0f;

// The name on a stage's plate: its size and the width it is kept within.
constexpr float kStageNameSize = 20;
constexpr float kStageNameWidth = 98; // of the plate's 124
const Color4B kStageNameColour{255, 226, 120, 255};

// The frontier marker above the icon's top, and its bob.
constexpr float kMarkerAboveIcon = 24;
constexpr float kMarkerUnderIcon = 14; // under the plate, which hangs to near the icon's bottom
constexpr float kMarkerBob = 10;
constexpr float kMarkerBobSeconds = 0.6f;

// The sea's motion: clouds drifting across under the stages, glints
// twinkling on the water. (The sun's light stays as it is: fading a picture
// as large as the screen costs the software renderer more than the whole
// map's frame.) Places are shares of
// the visible size; fixed, so no random number is drawn.
struct CloudRow {
    float y;       // share of the height
    float start;   // how far along its crossing it starts, share
    float seconds; // one crossing
    float scale;
};
constexpr CloudRow kMapClouds[] = {
    {0.55f, 0.2f, 70, 1.0f}, {0.16f, 0.65f, 90, 0.8f}, {0.9f, 0.45f, 80, 0.7f}};
constexpr Vec2 kMapGlints[] = {{0.12f, 0.16f}, {0.3f, 0.5f},  {0.62f, 0.2f}, {0.68f, 0.6f}, {0.92f, 0.5f},
                               {0.36f, 0.9f},  {0.05f, 0.8f}, {0.6f, 0.44f}, {0.95f, 0.1f}, {0.26f, 0.1f}};
constexpr float kGlintPeriod = 4.0f; // one glint's round, seconds; each starts at its own share of it

// The mission panel's marks: the cleared badge at the frame's top right,
// and the chosen mission's ring, which swells and settles.
constexpr Vec2 kClearedPlace{0.88f, 0.84f}; // share of the frame
constexpr float kRingSwell = 1.04f;
constexpr float kRingSeconds = 0.5f;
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

bool isLittleMissionCleared(int bigStage, int k) {
    return bigStage < DateSave::unlockBigStageNumber ||
           (bigStage == DateSave::unlockBigStageNumber && k < DateSave::unlockLittleMissionNumber);
}

int missionToPlayNext(int bigStage) {
    if (bigStage != DateSave::unlockBigStageNumber) return 1;
    return std::clamp(DateSave::unlockLittleMissionNumber, 1, kMissionCount);
}

const char* bigStageName(int k) {
    if (k < 1 || k > kStageCount) return "";
    return kBigStageRows[static_cast<std::size_t>(k - 1)].name;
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
    addChild(map, kSeaZ);
    v.mapPicture = map;
    auto sun = Sprite::create("mission_choose_sun.png");
    addChild(sun, kSunZ);
    v.sunPicture = sun;
    addSeaMotion();

    for (int k = 1; k <= kStageCount; ++k) {
        char file[48];
        std::snprintf(file, sizeof file, "big_mission_point_%d.png", k);
        auto icon = Sprite::create(file);
        addChild(icon, 0);
        v.*kBigStages[static_cast<std::size_t>(k - 1)] = icon;

        auto plate = Sprite::create("big_mission_text_bg.png");
        addChild(plate, kStagePlateZ);
        v.stagePlates[static_cast<std::size_t>(k - 1)] = plate;
        auto name = pageKit::makeLabel(bigStageName(k), kStageNameSize, kStageNameColour, {0.5f, 0.5f});
        name->enableOutline({40, 10, 20, 255}, 2);
        name->setPosition(pageKit::share(plate->getContentSize(), 0.5f, 0.5f));
        textFit::fitToWidth(*name, kStageNameWidth);
        plate->addChild(name);
        v.stageNames[static_cast<std::size_t>(k - 1)] = name;

        if (k >= 2 && DateSave::unlockBigStageNumber < k) {
            auto lock = Sprite::create("state_lock.png");
            lock->setPosition(pageKit::share(icon->getContentSize(), kStageLockPlace.x, kStageLockPlace.y));
            lock->setScale(kStageLockScale);
            icon->addChild(lock);
            icon->setColor(kLockedTint);
        }
    }

    auto marker = Sprite::create("map_frontier_marker.png");
    addChild(marker, kMarkerZ);
    v.frontierMarker = marker;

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
        const Vec2 place = kBigStageRows[static_cast<std::size_t>(k - 1)].place;
        icon->setPosition(place.x * w, place.y * h);
        if (const auto plate = v.stagePlates[static_cast<std::size_t>(k - 1)].lock())
            plate->setPosition(icon->getPositionX(),
                               icon->getPositionY() - 0.3f * icon->getContentSize().height);
    }
    placePath();
    if (v.frontierMarker) {
        // Over the stage to play next; its bob starts again from there.
        const int frontier = std::clamp(DateSave::unlockBigStageNumber, 1, kStageCount);
        if (Sprite* icon = bigStageIconOf(v, frontier)) {
            // Above the stage's number, pointing down at it; for a stage near
            // the top edge, under its plate, pointing up.
            v.frontierMarker->stopAllActions();
            const float iconHalf = 0.5f * icon->getContentSize().height;
            const float markerHalf = 0.5f * v.frontierMarker->getContentSize().height;
            float y = icon->getPositionY() + iconHalf + kMarkerAboveIcon;
            const bool below = y + markerHalf + kMarkerBob > h;
            if (below) y = icon->getPositionY() - iconHalf - markerHalf + kMarkerUnderIcon;
            v.frontierMarker->setFlippedY(below);
            v.frontierMarker->setPosition(icon->getPositionX(), y);
            pageMotion::bob(*v.frontierMarker, below ? -kMarkerBob : kMarkerBob, kMarkerBobSeconds);
        }
    }
    placeSeaMotion(vs);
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

// The way from stage to stage, in their order: dots along a gentle arc
// between neighbours, clear of the islands; the way to a stage still locked
// is faint.
void MissionChoosePage::placePath() {
    Values& v = values_;
    for (const auto& dot : v.pathDots)
        if (dot) dot->removeFromParent();
    v.pathDots.clear();
    for (int k = 1; k < kStageCount; ++k) {
        const Sprite* from = bigStageIconOf(v, k);
        const Sprite* to = bigStageIconOf(v, k + 1);
        if (!from || !to) continue;
        const Vec2 a = from->getPosition(), b = to->getPosition();
        const float dx = b.x - a.x, dy = b.y - a.y, length = std::sqrt(dx * dx + dy * dy);
        if (length <= 2 * kPathClearOfStage) continue;
        // The arc's middle, bowed to one side of the straight way.
        const Vec2 bend{0.5f * (a.x + b.x) - dy * kPathBow, 0.5f * (a.y + b.y) + dx * kPathBow};
        const int steps = static_cast<int>(length / kPathDotSpacing);
        const bool ahead = !isBigStageOpen(k + 1);
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps), u = 1 - t;
            const Vec2 p{u * u * a.x + 2 * u * t * bend.x + t * t * b.x,
                         u * u * a.y + 2 * u * t * bend.y + t * t * b.y};
            const float da = std::hypot(p.x - a.x, p.y - a.y), db = std::hypot(p.x - b.x, p.y - b.y);
            if (da < kPathClearOfStage || db < kPathClearOfStage) continue;
            auto dot = Sprite::create("map_path_dot.png");
            dot->setPosition(p);
            if (ahead) dot->setOpacity(kPathAheadOpacity);
            addChild(dot, kPathZ);
            v.pathDots.push_back(dot);
        }
    }
}

void MissionChoosePage::addSeaMotion() {
    Values& v = values_;
    for (std::size_t i = 0; i < std::size(kMapClouds); ++i) {
        auto cloud = Sprite::create("page_cloud.png");
        cloud->setScale(kMapClouds[i].scale);
        addChild(cloud, kPathZ);
        v.seaMotion.push_back(cloud);
    }
    for (std::size_t i = 0; i < std::size(kMapGlints); ++i) {
        auto glint = Sprite::create("map_glint.png");
        addChild(glint, kPathZ);
        v.seaMotion.push_back(glint);
    }
}

// The clouds cross the whole screen from beyond its left edge to beyond its
// right; the glints stand at their shares. Placed anew (their motions
// started again) whenever the screen changes size.
void MissionChoosePage::placeSeaMotion(Size vs) {
    Values& v = values_;
    const std::size_t clouds = std::size(kMapClouds);
    for (std::size_t i = 0; i < v.seaMotion.size(); ++i) {
        const auto& node = v.seaMotion[i];
        if (!node) continue;
        node->stopAllActions();
        if (i < clouds) {
            const CloudRow& row = kMapClouds[i];
            const float margin = 0.6f * node->getContentSize().width * row.scale;
            node->setPosition(-margin, row.y * vs.height);
            pageMotion::drift(*node, {vs.width + 2 * margin, 0}, row.seconds, row.start);
        } else {
            const std::size_t g = i - clouds;
            node->setPosition(kMapGlints[g].x * vs.width, kMapGlints[g].y * vs.height);
            const float share = static_cast<float>(g) / static_cast<float>(std::size(kMapGlints));
            pageMotion::twinkle(*node, share * kGlintPeriod, 0.6f, 0.4f, kGlintPeriod - 1.6f);
        }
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
        // At its own shape: the picture is as large as the frame's window.
        auto icon = Sprite::create(file);
        icon->setPosition(place);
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
        if (isLittleMissionCleared(v.bigStageNumber, k)) {
            auto badge = Sprite::create("little_mission_cleared.png");
            badge->setPosition(pageKit::share(frame->getContentSize(), kClearedPlace.x, kClearedPlace.y));
            frame->addChild(badge);
        }
    }

    // The panel opens on the mission to play next; the marker and the ring stand on it.
    const int chosen = missionToPlayNext(v.bigStageNumber);
    const Vec2 chosenPlace = littleMissionIconOf(v, chosen)->getPosition();
    auto selectRing = Sprite::create("little_mission_select.png");
    v.selectRing = selectRing;
    v.selectRing->setPosition(chosenPlace);
    v.secondMissionBg->addChild(v.selectRing);
    v.selectRing->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kRingSeconds, kRingSwell), ScaleTo::create(kRingSeconds, 1.0f)})));

    auto effectSprite = Sprite::create("emptySprite.png");
    v.effectSprite = effectSprite;
    v.effectSprite->setPosition(chosenPlace);
    v.effectSprite->setScale(3.0f, 2.0f);
    v.secondMissionBg->addChild(v.effectSprite);
    sheetAnimation::runOn(*v.effectSprite, kMarkerRun, false);

    // The selected mission is where the marker stands.
    DateSave::nowPlayLittleMissionNumber = chosen;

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
            if (v.selectRing) v.selectRing->setPosition(icon->getPosition());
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
