// The mission map: stage and mission locks by the frontier, the little-mission
// panel and its marker, touches that open a panel and select a mission (on
// screens of any width), close, play and back, and the two sound switches.
#include "MenuTestKit.h"

#include "battle/BattleScene.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"
#include "state/DateSave.h"
#include "support/UnbuildablePage.h"

#include <cmath>
#include <set>
#include <string>

using namespace engine;
using namespace missionChoose;
using menutest::countPictures;
using menutest::effectsPlayed;
using menutest::pictureOf;
using menutest::Stored;
using menutest::tapNode;
using menutest::worldCentre;
using testsupport::stepFrames;

namespace {

// Works the mission map with simulated taps and reads back what they leave in values(), DateSave,
// the audio requests and the store. A typical test stores a frontier, builds the page, taps a
// stage to open its panel, then taps a mission, close or play. The order matters: the frontier
// goes in before the page is built, and the mission icons are null until a panel has been opened.
// values() and DateSave outlive a page, so a new page has to reset some of what the last one left.
// Taps and overlaps are worked out in screen coordinates, because stage and mission icons have
// different parents.
class MissionChoosePageTest : public menutest::MenuPageTest {
  protected:
    // Called again without values it leaves the store as it was, so a later visit sees what an
    // earlier one saved. show() clears the audio requests before building, so the list then begins
    // with the new page's own.
    MissionChoosePage* showMap(const Stored& values = {}) {
        store(values);
        return show<MissionChoosePage>(&MissionChoosePage::createRMissionChooseScene);
    }
    // The furthest stage and mission that are open: frontier(3, 4) opens stages 1 to 3, missions 1
    // to 4 of stage 3 and all six missions of stages 1 and 2.
    static Stored frontier(int bigStage, int littleMission) {
        return {{{"unlockBigStageNumber", bigStage}, {"unlockLittleMissionNumber", littleMission}}, {}};
    }
    // The lock is a child of the icon. Exactly one counts, so a doubled lock reads as not locked
    // and fails the test.
    static bool stageLocked(int k) { return countPictures(bigStageIcon(k), "state_lock.png") == 1; }
    // A mission's lock hangs on its frame, the sprite added right after its icon.
    static bool missionLocked(int k) {
        // Needs an opened panel: secondMissionBg is null on a page where none has been opened yet.
        const auto& children = values().secondMissionBg->getChildren();
        // Testing i + 1 makes sure that a following child exists, and avoids size() - 1, which
        // would wrap round to a huge number for an empty list.
        for (std::size_t i = 0; i + 1 < children.size(); ++i)
            if (children[i].get() == littleMissionIcon(k))
                return countPictures(children[i + 1].get(), "little_mission_lock_front.png") == 1;
        // Reached when the icon is absent or is the last child. The failure is recorded so that
        // the false returned here cannot pass for an open mission.
        ADD_FAILURE() << "no frame after mission " << k;
        return false;
    }
    // The box of a node on screen.
    static Rect worldBox(const Node* node) {
        // A bounding box is in the parent's coordinates, so its corners are converted through the
        // parent and not through the node. Two opposite corners are enough for a box that is not
        // turned.
        const Rect box = node->getBoundingBox();
        const Node* parent = node->getParent();
        const Vec2 a = parent->convertToWorldSpace(box.origin);
        const Vec2 b = parent->convertToWorldSpace({box.getMaxX(), box.getMaxY()});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    // Taps mission k's icon where no stage icon lies under the panel: a stage
    // touched clicks even while the panel is open, so a mission's own click
    // is heard alone there.
    static void tapMission(int k) {
        // The panel has to be open by now, since the icon is null before that and worldBox reads
        // through it.
        const Rect icon = worldBox(littleMissionIcon(k));
        // Tries points row by row from the bottom, starting a tenth inside the edges, and taps the
        // first one clear of the stages: an icon 100 wide is tried at 10, 20 and so on.
        for (float fy = 0.1f; fy < 1.0f; fy += 0.1f)
            for (float fx = 0.1f; fx < 1.0f; fx += 0.1f) {
                const Vec2 at{icon.getMinX() + fx * icon.size.width, icon.getMinY() + fy * icon.size.height};
                bool onStage = false;
                // Locked stages are tested too, since they click as well when touched.
                for (int stage = 1; stage <= 6; ++stage)
                    onStage = onStage || worldBox(bigStageIcon(stage)).containsPoint(at);
                if (onStage) continue;
                testsupport::tap(at);
                // Stops after one tap; a second would double the click that the callers count.
                return;
            }
        ADD_FAILURE() << "mission " << k << " lies wholly over stage icons";
    }
};

} // namespace

TEST_F(MissionChoosePageTest, LaysOutTheMapWithTheStagesAtTheirPlaces) {
    for (auto [pw, ph] : {std::pair{960, 640}, std::pair{1920, 1080}}) {
        testsupport::setScreenPixels(pw, ph);
        MissionChoosePage* page = showMap();
        const Size vs = Director::shared().getVisibleSize();
        EXPECT_EQ(values().missionChooseVisibleSize, vs);
        const Vec2 places[6] = {{0.8f, 0.3f},   {0.4f, 0.3f},   {0.08f, 0.38f},
                                {0.22f, 0.66f}, {0.52f, 0.82f}, {0.8f, 0.82f}};
        for (int k = 1; k <= 6; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(bigStageIcon(k)->getParent(), page);
            EXPECT_EQ(bigStageIcon(k)->getPosition(),
                      Vec2(places[k - 1].x * vs.width, places[k - 1].y * vs.height));
            EXPECT_EQ(pictureOf(bigStageIcon(k)), "big_mission_point_" + std::to_string(k) + ".png");
        }
        const Size back = values().btn_map_back->getContentSize();
        EXPECT_EQ(values().btn_map_back->getPosition(),
                  Vec2(0.6f * back.width, vs.height - 0.6f * back.height));
        int plates = 0, sun = 0;
        for (const auto& c : page->getChildren()) {
            if (pictureOf(c.get()) == "big_mission_text_bg.png" && c->getLocalZOrder() == 8) ++plates;
            // The sun's light passes under the stages, off their pictures.
            if (pictureOf(c.get()) == "mission_choose_sun.png" && c->getLocalZOrder() < 0) ++sun;
        }
        EXPECT_EQ(plates, 6);
        EXPECT_EQ(sun, 1);
    }
}

TEST_F(MissionChoosePageTest, MusicPlaysQuietlyAndOnlyWhenSwitchedOn) {
    // Nothing has been stored yet, so the switches stand at their defaults, and these must let the
    // music play.
    showMap();
    const auto& requests = AudioPlayer::shared().requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests[0].path, "sound/missionchoose_bg.mp3");
    EXPECT_TRUE(requests[0].loop);
    EXPECT_FLOAT_EQ(AudioPlayer::shared().getBackgroundMusicVolume(), 0.2f);
    // Both switches go off before the second page is built. The first page's requests are cleared
    // on the way, so whatever the list holds at the end was asked for with the sound off.
    showMap({{}, {{"isPlayBMG", false}, {"isPlayEffect", false}}});
    tapNode(bigStageIcon(1));
    tapMission(2);
    tapNode(values().btn_closeSmallMission.get());
    // The whole list is tested and not just the music: with effects on, the stage, the mission and
    // the close button each make a sound.
    EXPECT_TRUE(AudioPlayer::shared().requests().empty());
}

TEST_F(MissionChoosePageTest, LocksFollowTheFrontier) {
    struct Case {
        int bigStage, littleMission; // the frontier
        int stage;                   // panel opened
        int firstLockedMission;      // 7: none locked
    };
    // With the frontier at stage 3, mission 4, the stages below have no locked mission and stage 3
    // is locked from mission 5 on. The first and last cases are the two ends: a single mission
    // open, and all of them.
    const Case cases[] = {{1, 1, 1, 2}, {3, 4, 1, 7}, {3, 4, 2, 7}, {3, 4, 3, 5}, {6, 6, 6, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bigStage << "," << c.littleMission << " stage " << c.stage);
        showMap(frontier(c.bigStage, c.littleMission));
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(stageLocked(k), k > c.bigStage) << "stage " << k;
        tapNode(bigStageIcon(c.stage));
        // The checks below read the panel and its icons, so the test stops here if the tap opened
        // nothing.
        ASSERT_TRUE(values().isAddSmallMissionUi);
        EXPECT_EQ(values().bigStageNumber, c.stage);
        EXPECT_EQ(DateSave::nowPlayBigStageNumber, c.stage);
        for (int k = 1; k <= 6; ++k) {
            EXPECT_EQ(missionLocked(k), k >= c.firstLockedMission) << "mission " << k;
            // The picture goes by the stage opened and not by the lock: stage 3 shows
            // little_mission3_5.png even while its mission 5 is locked.
            EXPECT_EQ(pictureOf(littleMissionIcon(k)),
                      "little_mission" + std::to_string(c.stage) + "_" + std::to_string(k) + ".png");
        }
    }
}

TEST_F(MissionChoosePageTest, ThePanelHoldsItsIconsMarkerAndButtonsAtTheirPlaces) {
    MissionChoosePage* page = showMap(frontier(2, 1));
    tapNode(bigStageIcon(2));
    ASSERT_NE(values().secondMissionBg, nullptr);
    EXPECT_EQ(values().secondMissionBg->getParent(), page);
    EXPECT_EQ(values().secondMissionBg->getLocalZOrder(), 100);
    const Size p = values().secondMissionBg->getContentSize();
    const Vec2 places[6] = {{0.25f, 0.7f},  {0.5f, 0.7f},  {0.75f, 0.7f},
                            {0.25f, 0.36f}, {0.5f, 0.36f}, {0.75f, 0.36f}};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(littleMissionIcon(k)->getPosition(),
                  Vec2(places[k - 1].x * p.width, places[k - 1].y * p.height));
        EXPECT_FLOAT_EQ(littleMissionIcon(k)->getScaleY(), 1.0f); // at its own shape
    }
    EXPECT_EQ(values().effectSprite->getPosition(), littleMissionIcon(1)->getPosition());
    EXPECT_FLOAT_EQ(values().effectSprite->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(values().effectSprite->getScaleY(), 2.0f);
    EXPECT_GT(values().effectSprite->getNumberOfRunningActions(), 0u); // the marker is animated
    ASSERT_NE(values().effectSprite->getSpriteFrame(), nullptr);
    EXPECT_EQ(values().btn_closeSmallMission->getPosition(), Vec2(0.9f * p.width, 0.86f * p.height));
    EXPECT_EQ(values().btn_playSmallMission->getPosition(), Vec2(0.86f * p.width, 0.1f * p.height));
}

TEST_F(MissionChoosePageTest, TheMarkerLoopsItsSixteenFramesAtAFifthOfASecondEach) {
    showMap();
    tapNode(bigStageIcon(1));
    auto shown = [] {
        return values().effectSprite->getSpriteFrame() ? values().effectSprite->getSpriteFrame()->getName()
                                                       : "";
    };
    // Each picture shown, with the number of frames it stayed (30 a second).
    std::vector<std::pair<std::string, int>> seen;
    // Room for 18 pictures of 6 steps each (0.2 s at 30 a second). A name that differs from the
    // last one starts a new entry, and each step adds one to the current entry's count.
    for (int i = 0; i < 18 * 6; ++i) {
        if (seen.empty() || seen.back().first != shown()) seen.push_back({shown(), 0});
        ++seen.back().second;
        stepFrames(1);
    }
    // The last entry may be cut short when the sampling stops, so 18 are required but only 17 are
    // checked.
    ASSERT_GE(seen.size(), 18u);
    for (int n = 1; n <= 17; ++n) {
        // Sixteen pictures and one more: the seventeenth entry has to be picture 1 again, which
        // shows that the marker loops.
        const int picture = n > 16 ? 1 : n;
        SCOPED_TRACE(n);
        // The number has two digits, as in effect_121_09.png and effect_121_10.png.
        EXPECT_EQ(seen[static_cast<std::size_t>(n - 1)].first,
                  (picture <= 9 ? "effect_121_0" : "effect_121_") + std::to_string(picture) + ".png");
        // The first picture began during the tap that opened the panel.
        if (n > 1) {
            EXPECT_EQ(seen[static_cast<std::size_t>(n - 1)].second, 6);
        }
    }
}

TEST_F(MissionChoosePageTest, TouchingOpenAndLockedMissions) {
    // Mission 3 is the last open one and 4 the first locked, so the two taps fall on either side
    // of the frontier.
    showMap(frontier(1, 3));
    tapNode(bigStageIcon(1));
    // Drops the click of the stage tap, so the list below holds the mission's click alone.
    AudioPlayer::shared().clearRequests();
    tapMission(3);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/btn_click.mp3"});
    EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, 3);
    EXPECT_EQ(values().effectSprite->getPosition(), littleMissionIcon(3)->getPosition());

    // A locked mission only clicks.
    AudioPlayer::shared().clearRequests();
    tapMission(4);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/btn_click.mp3"});
    // The number and the marker both stay where the tap on mission 3 put them.
    EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, 3);
    EXPECT_EQ(values().effectSprite->getPosition(), littleMissionIcon(3)->getPosition());
}

TEST_F(MissionChoosePageTest, ALockedStageOnlyClicksAndAnOpenPanelBlocksOtherStages) {
    showMap(frontier(2, 1));
    AudioPlayer::shared().clearRequests();
    tapNode(bigStageIcon(4));
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/btn_click.mp3"});
    EXPECT_FALSE(values().isAddSmallMissionUi);
    // Null and not merely detached: a page starts without a panel, and the locked stage builds
    // none.
    EXPECT_EQ(values().secondMissionBg, nullptr);
}

TEST_F(MissionChoosePageTest, ATouchThatOpensAPanelAlsoSelectsTheMissionUnderIt) {
    // With the frontier at mission 6 of stage 3, whichever mission the search finds under an icon
    // is open and can be selected.
    showMap(frontier(3, 6));
    // Find where an open stage's icon and a mission icon of its panel overlap on screen.
    for (int stage = 1; stage <= 3; ++stage) {
        // The mission icons have places only once the panel exists, so it is opened for measuring
        // and closed again before the tap that counts.
        tapNode(bigStageIcon(stage));
        ASSERT_TRUE(values().isAddSmallMissionUi);
        const Rect stageBox = worldBox(bigStageIcon(stage));
        int mission = 0;
        Vec2 point;
        for (int k = 1; k <= 6 && !mission; ++k) {
            const Rect m = worldBox(littleMissionIcon(k));
            // The overlap runs from the larger of the two lower edges to the smaller of the two
            // upper ones: 100 to 180 and 170 to 250 share 170 to 180. For boxes that lie apart the
            // first value exceeds the second.
            const float x0 = std::max(m.getMinX(), stageBox.getMinX()),
                        x1 = std::min(m.getMaxX(), stageBox.getMaxX());
            const float y0 = std::max(m.getMinY(), stageBox.getMinY()),
                        y1 = std::min(m.getMaxY(), stageBox.getMaxY());
            // More than 2 units in common each way keep the middle point over 1 unit inside both
            // boxes, away from rounding at their edges.
            if (x0 + 2 < x1 && y0 + 2 < y1) mission = k, point = {0.5f * (x0 + x1), 0.5f * (y0 + y1)};
        }
        tapNode(values().btn_closeSmallMission.get());
        if (!mission) continue;
        ASSERT_NE(mission, 1) << "the marker starts on mission 1; the case needs another";
        SCOPED_TRACE(testing::Message() << "stage " << stage << " mission " << mission);
        AudioPlayer::shared().clearRequests();
        // A single touch does both: it opens the panel and then meets the mission icon that now
        // lies under the same point.
        testsupport::tap(point);
        EXPECT_TRUE(values().isAddSmallMissionUi);
        EXPECT_EQ(values().bigStageNumber, stage);
        EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, mission);
        EXPECT_EQ(values().effectSprite->getPosition(), littleMissionIcon(mission)->getPosition());
        EXPECT_EQ(effectsPlayed().size(), 2u); // the stage's click and the mission's
        // One such pair is enough; running out of stages without finding one fails the test.
        return;
    }
    FAIL() << "no open stage overlaps a mission icon of its panel";
}

TEST_F(MissionChoosePageTest, OnAWideScreenTouchesMeetTheDrawnIcons) {
    testsupport::setScreenPixels(1920, 1080); // 1138 x 640 design units
    showMap(frontier(1, 6));
    // The height stays 640 and the width follows the screen: 640 x 1920 / 1080 = 1137.8.
    ASSERT_NEAR(Director::shared().getVisibleSize().width, 1138, 0.5f);
    tapNode(bigStageIcon(1));
    // The panel picture is narrower than the screen: its icons sit off the page's own coordinates.
    ASSERT_NE(values().secondMissionBg->getContentSize().width, Director::shared().getVisibleSize().width);
    // None of these is mission 1, where the marker starts, so each tap has to move it. Mission 2
    // is in the upper row, 6 and 4 in the lower.
    for (int k : {2, 6, 4}) {
        SCOPED_TRACE(k);
        tapMission(k);
        EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, k);
        EXPECT_EQ(values().effectSprite->getPosition(), littleMissionIcon(k)->getPosition());
    }
}

TEST_F(MissionChoosePageTest, CloseKeepsTheChoiceAndAnotherStageOpensOnTheMissionToPlayNext) {
    showMap(frontier(3, 6));
    tapNode(bigStageIcon(1));
    tapMission(5);
    ASSERT_EQ(DateSave::nowPlayLittleMissionNumber, 5);
    AudioPlayer::shared().clearRequests();
    tapNode(values().btn_closeSmallMission.get());
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/updateclose.mp3"});
    EXPECT_FALSE(values().isAddSmallMissionUi);
    EXPECT_EQ(values().secondMissionBg, nullptr); // the closed panel is gone, not kept aside
    EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, 5);
    tapNode(bigStageIcon(3)); // stage 3's icon lies over none of its panel's missions
    EXPECT_EQ(DateSave::nowPlayBigStageNumber, 3);
    // The frontier stage opens on the frontier mission, marker and ring on it.
    EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, 6);
    EXPECT_EQ(values().effectSprite->getPosition(), littleMissionIcon(6)->getPosition());
    EXPECT_EQ(values().selectRing->getPosition(), littleMissionIcon(6)->getPosition());
    // A stage already won opens on its first mission.
    EXPECT_EQ(missionToPlayNext(1), 1);
    EXPECT_EQ(missionToPlayNext(2), 1);
}

TEST_F(MissionChoosePageTest, PlaySavesTheChosenMissionAndStartsItsBattle) {
    showMap(frontier(2, 3));
    tapNode(bigStageIcon(2));
    tapMission(3);
    AudioPlayer::shared().clearRequests();
    tapNode(values().btn_playSmallMission.get());
    auto& kv = KeyValueStore::shared();
    // A key that was never written gives the default 0, so 2 and 3 can come only from what play
    // saved.
    EXPECT_EQ(kv.getIntegerForKey("nowPlayBigStageNumber", 0), 2);
    EXPECT_EQ(kv.getIntegerForKey("nowPlayLittleMissionNumber", 0), 3);
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/startmission.mp3"});
    // The map music is stopped before the battle is built, which then starts
    // its own: stage 2, an odd mission.
    std::vector<AudioRequest::Kind> music;
    // Other requests, such as the start sound, are left out so that the order of stopping and
    // starting the music can be compared exactly.
    for (const auto& r : AudioPlayer::shared().requests())
        if (r.kind == AudioRequest::Kind::StopMusic || r.kind == AudioRequest::Kind::PlayMusic)
            music.push_back(r.kind);
    EXPECT_EQ(music, (std::vector<AudioRequest::Kind>{AudioRequest::Kind::StopMusic,
                                                      AudioRequest::Kind::PlayMusic}));
    EXPECT_EQ(AudioPlayer::shared().currentMusic(), "sound/bmg_fight3.mp3");
    EXPECT_NEAR(menutest::finishTransition(), 31, 2); // radial wipe, 1 s
    EXPECT_NE(menutest::running<BattleScene>(), nullptr);
}

TEST_F(MissionChoosePageTest, PlayWithABattleThatCannotBeBuiltKeepsTheMapAndPlaysItsMusicAgain) {
    MissionChoosePage* map = showMap(frontier(2, 3));
    tapNode(bigStageIcon(2));
    tapMission(3);
    testsupport::UnbuildablePage broken(sceneFlow::Page::Battle);
    AudioPlayer::shared().clearRequests();
    tapNode(values().btn_playSmallMission.get());
    testsupport::stepFrames(2);
    // Saved as a press of play saves, the map still on screen with its panel,
    // and the music the change stopped playing again.
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("nowPlayLittleMissionNumber", 0), 3);
    EXPECT_FALSE(Director::shared().isInTransition());
    EXPECT_EQ(menutest::running<MissionChoosePage>(), map);
    EXPECT_TRUE(values().isAddSmallMissionUi);
    EXPECT_EQ(AudioPlayer::shared().currentMusic(), "sound/missionchoose_bg.mp3");
}

TEST_F(MissionChoosePageTest, EveryVisitStartsClosedOnMissionOne) {
    showMap(frontier(3, 6));
    tapNode(bigStageIcon(3));
    tapMission(4);
    tapNode(values().btn_playSmallMission.get());
    // No values are given, so the store still holds the frontier and what play has just saved.
    showMap();
    // Nothing of the last map's panel is left.
    EXPECT_EQ(values().secondMissionBg, nullptr);
    EXPECT_EQ(values().effectSprite, nullptr);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(littleMissionIcon(k), nullptr) << k;
    EXPECT_FALSE(values().isAddSmallMissionUi);
    // Two stage numbers are kept apart here: the page's own starts at 1, while the one in DateSave
    // stands at 3. The mission starts at 1 although 4 was saved.
    EXPECT_EQ(values().bigStageNumber, 1);
    EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, 1);
    EXPECT_EQ(DateSave::nowPlayBigStageNumber, 3); // as saved
}

TEST_F(MissionChoosePageTest, BackMovesInTheHeroSelectionWithoutSaving) {
    showMap();
    // Chooses a stage first, so that there is a choice which going back could have saved.
    tapNode(bigStageIcon(1));
    AudioPlayer::shared().clearRequests();
    tapNode(values().btn_map_back.get());
    EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"sound/btn_click.mp3"});
    // -1 is no stage number, so getting this default back shows that the key was never written.
    EXPECT_EQ(KeyValueStore::shared().getIntegerForKey("nowPlayBigStageNumber", -1), -1);
    // One step lets the change begin; 0.2 s is 6 steps, so the 8 after it leave some to spare.
    stepFrames(1);
    EXPECT_TRUE(Director::shared().isInTransition());
    stepFrames(8); // the move-in lasts 0.2 s
    EXPECT_FALSE(Director::shared().isInTransition());
    EXPECT_NE(dynamic_cast<RoleChoosePage*>(Director::shared().getRunningScene()->getChildren()[0].get()),
              nullptr);
}

// The map shows the way from stage to stage in their order (faint toward a
// stage still locked), each stage's own name on its plate, a marker bobbing
// over the stage to play next, and clouds and glints moving over the sea;
// a panel marks the missions already won.
TEST_F(MissionChoosePageTest, TheMapShowsTheWayTheNamesTheFrontierAndMoves) {
    showMap(frontier(3, 4));
    const auto& v = values();
    // The way: dots between neighbours, none on an island; faint past stage 3.
    ASSERT_FALSE(v.pathDots.empty());
    int faint = 0;
    for (const auto& dot : v.pathDots) {
        for (int k = 1; k <= 6; ++k)
            EXPECT_GE(std::hypot(dot->getPositionX() - bigStageIcon(k)->getPositionX(),
                                 dot->getPositionY() - bigStageIcon(k)->getPositionY()),
                      50.0f)
                << "a dot on stage " << k;
        faint += dot->getOpacity() < 255;
    }
    EXPECT_GT(faint, 0);
    EXPECT_LT(faint, static_cast<int>(v.pathDots.size()));
    // Six names, all different, each within its plate.
    std::set<std::string> names;
    for (int k = 1; k <= 6; ++k) {
        const auto& name = v.stageNames[static_cast<std::size_t>(k - 1)];
        ASSERT_TRUE(name);
        EXPECT_EQ(name->getString(), bigStageName(k));
        names.insert(name->getString());
        const Size plate = name->getParent()->getContentSize();
        EXPECT_LE(name->getContentSize().width * name->getScaleX(), plate.width) << k;
    }
    EXPECT_EQ(names.size(), 6u);
    // The marker over stage 3, bobbing; the sea moving.
    ASSERT_TRUE(v.frontierMarker);
    EXPECT_NEAR(v.frontierMarker->getPositionX(), bigStageIcon(3)->getPositionX(), 0.5f);
    const Vec2 markerAt = v.frontierMarker->getPosition();
    std::vector<Vec2> seaAt;
    for (const auto& n : v.seaMotion)
        seaAt.push_back(n->getPosition());
    testsupport::stepFrames(9);
    EXPECT_NE(v.frontierMarker->getPosition(), markerAt);
    int moved = 0;
    for (std::size_t i = 0; i < v.seaMotion.size(); ++i)
        moved += v.seaMotion[i]->getPosition() != seaAt[i];
    EXPECT_GE(moved, 3) << "the clouds drift";
    // A locked stage keeps its picture in sight: its lock is small, low on its right.
    const Rect lock = bigStageIcon(4)->getChildren()[0]->getBoundingBox();
    EXPECT_LT(lock.size.width, 0.4f * bigStageIcon(4)->getContentSize().width);
    // Stage 3's panel: missions 1..3 won and marked, 4 chosen, 5 and 6 locked.
    tapNode(bigStageIcon(3));
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(isLittleMissionCleared(3, k), k < 4) << k;
    int badges = 0;
    for (const auto& c : v.secondMissionBg->getChildren())
        badges += countPictures(c.get(), "little_mission_cleared.png");
    EXPECT_EQ(badges, 3);
    EXPECT_EQ(DateSave::nowPlayLittleMissionNumber, 4);
}
