// MissionChoosePage: the mission map. Six big stages stand as icons on a map
// picture; an open stage, touched, opens a panel with its six little missions;
// an open mission, touched, takes the animated selection marker and becomes
// the mission to play. Locks follow the mission frontier of DateSave. The
// panel's play button saves and starts the battle; the back button returns to
// the hero selection page. Depends on the engine's scene graph, touch and
// director, DateSave, GameSound, SheetAnimation (the marker), PageKit (the
// panel's size without its picture) and SceneFlow (leaving the page).
//
// Touches and the drawn mission icons agree on screens of any width: the
// mission test converts the touch into the panel's own coordinates before it
// compares it with the icons' boxes, which live in the panel's coordinates.
#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <array>
#include <memory>
#include <vector>

// The page's state, side by side in one struct. It belongs to the map's layer:
// made fresh with each map and gone with it when the page is replaced, so a
// new map never sees a value of the last and a replaced map holds nothing.
namespace missionChoose {

struct Values {
    engine::Size missionChooseVisibleSize;        // visible size captured at build, design units
    engine::NodeRef<engine::Sprite> bigStage1;    // big-stage icon 1
    engine::NodeRef<engine::Sprite> bigStage2;    // big-stage icon 2
    engine::NodeRef<engine::Sprite> bigStage3;    // big-stage icon 3
    engine::NodeRef<engine::Sprite> bigStage4;    // big-stage icon 4
    engine::NodeRef<engine::Sprite> bigStage5;    // big-stage icon 5
    engine::NodeRef<engine::Sprite> bigStage6;    // big-stage icon 6
    engine::NodeRef<engine::Button> btn_map_back; // back to the hero selection page
    engine::NodeRef<engine::Sprite> mapPicture;   // the sea, centred on the screen
    engine::NodeRef<engine::Sprite> sunPicture;   // the sun over it, centred
    std::array<engine::NodeRef<engine::Sprite>, 6> stagePlates; // the name plate under each stage icon
    std::array<engine::NodeRef<engine::Label>, 6> stageNames;   // each stage's own name, on its plate
    std::vector<engine::NodeRef<engine::Sprite>> pathDots;      // the way from stage to stage, in order
    engine::NodeRef<engine::Sprite> frontierMarker;             // bobs over the stage to play next
    std::vector<engine::NodeRef<engine::Sprite>> seaMotion;     // clouds and glints over the sea
    int bigStageNumber = 1;                                // stage whose panel is (or was last) open, 1..6
    bool isAddSmallMissionUi = false;                      // the little-mission panel is open
    engine::NodeRef<engine::Sprite> secondMissionBg;       // the little-mission panel (null: none built)
    engine::NodeRef<engine::Sprite> littleMission1;        // little-mission icon 1 on the panel
    engine::NodeRef<engine::Sprite> littleMission2;        // little-mission icon 2 on the panel
    engine::NodeRef<engine::Sprite> littleMission3;        // little-mission icon 3 on the panel
    engine::NodeRef<engine::Sprite> littleMission4;        // little-mission icon 4 on the panel
    engine::NodeRef<engine::Sprite> littleMission5;        // little-mission icon 5 on the panel
    engine::NodeRef<engine::Sprite> littleMission6;        // little-mission icon 6 on the panel
    engine::NodeRef<engine::Sprite> effectSprite;          // the animated selection marker on the panel
    engine::NodeRef<engine::Sprite> selectRing;            // the bright ring round the chosen mission
    engine::NodeRef<engine::Button> btn_closeSmallMission; // the panel's close button
    engine::NodeRef<engine::Button> btn_playSmallMission;  // the panel's play button
};

// The values of the map on screen (during a transition: the incoming one);
// when no map is on screen, fresh values with no node.
Values& values();

// Big-stage icon k (1..6) of `v` (of the map on screen), or null.
engine::Sprite* bigStageIconOf(const Values& v, int k);
engine::Sprite* bigStageIcon(int k);
// Little-mission icon k (1..6) of the open panel of `v` (of the map on screen), or null.
engine::Sprite* littleMissionIconOf(const Values& v, int k);
engine::Sprite* littleMissionIcon(int k);
// The frontier rule: big stage k may be opened.
bool isBigStageOpen(int k);
// The frontier rule: little mission k of big stage `bigStage` may be played.
bool isLittleMissionOpen(int bigStage, int k);
// Little mission k of big stage `bigStage` has been won: it lies before the frontier.
bool isLittleMissionCleared(int bigStage, int k);
// The mission a panel of big stage `bigStage` opens on: the frontier mission
// in the frontier stage, else the first.
int missionToPlayNext(int bigStage);
// Big stage k's own name, written on its plate ("" outside 1..6).
const char* bigStageName(int k);

// Node name of the dark veil behind the little-mission panel (a child of the
// panel, drawn behind it), which covers the whole visible area.
inline constexpr const char* kPanelVeilName = "panel_veil";
} // namespace missionChoose

class MissionChoosePage : public engine::Layer {
  public:
    // A new scene holding a new map (null when the page fails to build).
    static std::shared_ptr<engine::Scene> createRMissionChooseScene();
    bool init() override;

    virtual void initMissionChoosePage();
    // Places the sea, the stages, the back button and the open panel for the
    // visible size `vs`: at the build, and again whenever the screen changes size.
    void placeOnScreen(engine::Size vs);
    // Button handlers: they act on the ended event (a completed press) only.
    virtual void btnMapBackCallback(engine::Node* sender, engine::TouchEventType type);
    virtual void btnCloseSmallMissionCallback(engine::Node* sender, engine::TouchEventType type);
    virtual void btnPlaySmallMissionCallback(engine::Node* sender, engine::TouchEventType type);

    // Fills the open panel with the icons, frames, locks and the marker.
    void initSmallMission();
    // Builds a fresh panel for missionChoose::bigStageNumber.
    void addLittleMissionUi();
    // Registers the page's touch handler (stage and mission tests).
    void addMissionChooseTouchListener();

    // This map's values.
    missionChoose::Values& pageValues() { return values_; }

  private:
    missionChoose::Values values_;
    // The way between the stages, laid anew for their places.
    void placePath();
    // The clouds and glints over the sea, made once and placed for the screen.
    void addSeaMotion();
    void placeSeaMotion(engine::Size vs);
    void onTouchesBegan(const std::vector<engine::Touch*>& touches);
    // The stage and mission tests for one touch at `location` (page coordinates).
    void handleMapTouch(engine::Vec2 location);
};
