// Building a battle: the stage's field and music, the hero's pictures,
// attributes and bars, the HUD at rest, the first wave, the places of the
// controls on any screen width, and a second battle that sees nothing of the
// first.
#include "battle_fixture.h"

#include "battle/ProgressView.h"
#include "engine/base/FileUtils.h"
#include "engine/scene/Label.h"

using namespace engine;
using namespace battletest;
using testsupport::stepFrames;

namespace {

// Most tests here start several battles in one body. layer(), hero() and skill() are called anew
// after each startBattle, because a pointer taken before it still belongs to the earlier battle.
class BattleBuildTest : public BattleTest {
  protected:
    // The picture of a button's normal state (its first picture child).
    static std::string buttonPicture(const Button* button) {
        // Children are tried in order, and one for which pictureOf gives an empty name is passed
        // over, so the first child with a picture decides.
        for (const auto& child : button->getChildren())
            if (auto name = pictureOf(child.get()); !name.empty()) return name;
        // With no picture child the result is an empty name, which fails the caller's comparison
        // with a readable message instead of stopping the test.
        return "";
    }
};

} // namespace

TEST_F(BattleBuildTest, EachStageHasItsFieldAndItsMusicByTheMissionsParity) {
    struct Row {
        int stage, mission;
        const char* music;
        const char* field;
    };
    // An even mission plays the track numbered like its stage, an odd one the next track: 3-4 asks
    // for bmg_fight3 and 3-5 for bmg_fight4. Neighbouring stages therefore share a track, as 1-1
    // and 2-6 do with bmg_fight2.
    const Row rows[] = {
        {1, 1, "sound/bmg_fight2.mp3", "battlescene1.jpg"},
        {1, 2, "sound/bmg_fight1.mp3", "battlescene1.jpg"},
        {2, 6, "sound/bmg_fight2.mp3", "battlescene2.jpg"},
        {3, 4, "sound/bmg_fight3.mp3", "battlescene3.jpg"},
        {3, 5, "sound/bmg_fight4.mp3", "battlescene3.jpg"},
        {4, 3, "sound/bmg_fight5.mp3", "battlescene4.jpg"},
        {5, 1, "sound/bmg_fight6.mp3", "battlescene5.jpg"},
        {5, 2, "sound/bmg_fight5.mp3", "battlescene5.jpg"},
        {6, 2, "sound/bmg_fight6.mp3", "battlescene6.jpg"},
        {6, 3, "sound/bmg_fight7.mp3", "battlescene6.jpg"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.stage) + "-" + std::to_string(row.mission));
        startBattle(row.stage, row.mission, 1);
        // The whole list is compared, so a second track, or one left over from the row before,
        // fails as well. This stands before the check for the field's file so that the music is
        // tested even when the picture is absent.
        EXPECT_EQ(musicStarted(), std::vector<std::string>{row.music});
        // Stage 6's field comes with the stage-6 art; until it is in the
        // resource folder the engine shows its placeholder.
        if (!FileUtils::shared().exists(row.field)) continue;
        EXPECT_EQ(pictureOf(layer()->mainBg.get()), row.field);
        // Its left edge on the screen's left edge.
        EXPECT_FLOAT_EQ(layer()->mainBg->getBoundingBox().getMinX(), 0);
        EXPECT_FLOAT_EQ(layer()->mainBg->getPositionY(), 0.5f * h());
        // The field must be wider than the screen, or there would be nothing left to scroll into
        // view.
        EXPECT_GT(layer()->mainBg->getContentSize().width, w());
    }
}

TEST_F(BattleBuildTest, NoMusicStartsWithTheMusicSwitchOff) {
    for (int stage : {1, 3, 6}) {
        // The first inner list stores whole numbers and the second stores switches; only the music
        // switch is set here.
        startBattle(stage, 2, 1, {{}, {{"isPlayBMG", false}}});
        EXPECT_TRUE(musicStarted().empty()) << "stage " << stage;
    }
}

TEST_F(BattleBuildTest, TheHeroComesWithHisPicturesAndStoredAttributes) {
    struct Row {
        int hero;
        const char* portrait;
    };
    for (const Row& row : {Row{1, "role1_icon.png"}, Row{2, "role2_icon.png"}, Row{3, "role3_icon.png"}}) {
        SCOPED_TRACE(row.hero);
        const std::string prefix = "role" + std::to_string(row.hero) + "_";
        // The strings behind c_str() are temporaries that live until the end of this statement, so
        // the table has to stay inside the call. For hero 2 the first key is "role2_life".
        startBattle(2, 1, row.hero,
                    {{{(prefix + "life").c_str(), 2600},
                      {(prefix + "attack").c_str(), 140},
                      {(prefix + "defence").c_str(), 4}},
                     {}});
        RoleFighter& f = hero();
        EXPECT_EQ(f.roleType, row.hero);
        EXPECT_EQ(f.getParent(), layer());
        EXPECT_EQ(f.getLocalZOrder(), 650) << "in front of every enemy";
        EXPECT_EQ(f.roleSprite->getPosition(), Vec2(0.5f * w(), 0.38f * h()));
        EXPECT_EQ(f.roleMaxLife, 2600);
        EXPECT_EQ(f.roleLife, 2600);
        EXPECT_FLOAT_EQ(f.roleAttack, 140);
        EXPECT_FLOAT_EQ(f.roleDefence, 4);
        // Energy is not among the stored values above: each hero starts with a full 100.
        EXPECT_EQ(f.roleEnergy, 100);
        EXPECT_EQ(f.roleMaxEnergy, 100);

        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(buttonPicture(skill(k)),
                      "btn_role" + std::to_string(row.hero) + "_skill_" + std::to_string(k) + ".png");
            EXPECT_TRUE(skill(k)->isEnabled());
        }
        // Unlike the skill buttons, the attack picture does not follow the hero: all three heroes
        // show role1's.
        EXPECT_EQ(pictureOf(layer()->controls.btn_attackNormor.get()), "btn_role1_attack.png");

        // The portrait frame holds the two bars and the hero's face.
        Node* frame = layer()->hitJudge.redBlood_pProgressView->getParent();
        // The frame is reached through the red bar's parent; the check at the end of the loop that
        // the blue bar has the same parent ties the two bars together.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(pictureOf(frame), "role_icon_bg.png");
        EXPECT_EQ(frame->getLocalZOrder(), 1105);
        // Faces are counted, not just looked for: another hero's portrait would give 0 and a
        // doubled one 2.
        int faces = 0;
        for (const auto& child : frame->getChildren())
            faces += pictureOf(child.get()) == row.portrait ? 1 : 0;
        EXPECT_EQ(faces, 1);
        EXPECT_FLOAT_EQ(layer()->hitJudge.redBlood_pProgressView->getTotalProgress(), 2600);
        EXPECT_FLOAT_EQ(layer()->hitJudge.redBlood_pProgressView->getCurrentProgress(), 2600);
        EXPECT_FLOAT_EQ(layer()->controls.blueEnegy_pProgressView->getTotalProgress(), 100);
        EXPECT_FLOAT_EQ(layer()->controls.blueEnegy_pProgressView->getCurrentProgress(), 100);
        EXPECT_EQ(layer()->controls.blueEnegy_pProgressView->getParent(), frame);
    }
}

TEST_F(BattleBuildTest, TheBattleStartsAtRestWithTheFirstWaveOnItsWay) {
    BattleScene* battle = startBattle(1, 1, 1, {{{"money", 1234}}, {}});
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->coinField.moneyLabel->getString(), "1234");
    EXPECT_FALSE(battle->hitShow.comboLabel->isVisible());
    EXPECT_FALSE(battle->hitShow.comboNumberLabel->isVisible());
    EXPECT_EQ(battle->hitShow.comboLabel->getString(), "COMBO");
    EXPECT_EQ(battle->waveDirector.waveNumber, 1);
    // The first wave asks for three kills and, as checked below, has three enemies on the field.
    EXPECT_EQ(battle->waveDirector.needKillEnemyNumber, 3);
    EXPECT_EQ(battle->waveDirector.hasKillEnemyNumber, 0);
    EXPECT_FLOAT_EQ(battle->waveDirector.scrollFraction, 0.1f);
    // -100 is the value moveTouchId holds while no finger is on the move pad; it returns to it
    // when the finger lifts.
    EXPECT_EQ(battle->controls.moveTouchId, -100);
    EXPECT_FALSE(battle->battleEnd.isStopped);
    EXPECT_TRUE(battle->isUpdateScheduled());
    ASSERT_EQ(layer()->field.enemyList.size(), 3u);
    for (const auto& enemy : layer()->field.enemyList)
        EXPECT_EQ(enemy->getParent(), battle);
    EXPECT_TRUE(layer()->field.enemySkillList.empty());
    EXPECT_TRUE(layer()->coinField.coinList.empty());
    EXPECT_EQ(battle->getParent(), scene.get());
    EXPECT_FLOAT_EQ(AudioPlayer::shared().getEffectsVolume(), 0.5f);
}

// The skill buttons' places at every width are battle_layout_test's.
TEST_F(BattleBuildTest, ControlsKeepTheirSharesOfAWideScreen) {
    for (auto [pw, ph] : {std::pair{960, 640}, std::pair{1920, 1080}}) {
        // The screen is set before the battle starts, so that the controls are placed for the new
        // width.
        testsupport::setScreenPixels(pw, ph);
        startBattle(1, 1, 1);
        const float width = w();
        SCOPED_TRACE(width);
        // 1920 by 1080 scaled to a height of 640 is 1137.8 wide; the expected width is the whole
        // number 1138.
        EXPECT_FLOAT_EQ(width, pw == 960 ? 960 : 1138);
        EXPECT_EQ(layer()->controls.btn_to_right->getPosition(), Vec2(0.35f * width, 0.12f * h()));
        EXPECT_EQ(layer()->controls.btn_to_left->getPosition(), Vec2(0.15f * width, 0.12f * h()));
        EXPECT_EQ(layer()->controls.btn_pause->getPosition(), Vec2(0.5f * width, 0.95f * h()));
        // The attack picture is placed by its own size, not by a share of the width, so it keeps
        // the same distance from the bottom right corner on a wider screen.
        const Size attack = layer()->controls.btn_attackNormor->getContentSize();
        EXPECT_EQ(layer()->controls.btn_attackNormor->getPosition(),
                  Vec2(width - 0.6f * attack.width, 0.6f * attack.height));
        // The coin counter sits in the top right corner.
        const Node* box = layer()->coinField.moneySlot->getParent();
        // The box's edges are compared, not its position, so the check holds whatever its anchor
        // point is.
        EXPECT_FLOAT_EQ(box->getBoundingBox().getMaxX(), width);
        EXPECT_FLOAT_EQ(box->getBoundingBox().getMaxY(), h());
    }
}

TEST_F(BattleBuildTest, ASecondBattleSeesNothingOfTheFirst) {
    startBattle(1, 1, 1);
    // The layer is held weakly so that the test itself does not keep it alive. The shared pointers
    // copied below do keep their objects, so a new enemy cannot reuse an old one's address and be
    // taken for it.
    const std::weak_ptr<Node> firstLayer = layer()->weak_from_this();
    const auto firstHero = layer()->field.roleFighter;
    const auto firstEnemies = layer()->field.enemyList;
    const auto firstBar = layer()->controls.blueEnegy_pProgressView;
    const auto firstSkill = layer()->controls.btn_skill1;
    // The first battle is moved away from its starting state, with a scrolled field and an enemy
    // added, so that anything carried over would show in the checks of the second.
    layer()->field.scrollOffset = -300;
    layer()->waveDirector.addEnemy(4);
    stepFrames(3);

    startBattle(1, 1, 1);
    EXPECT_NE(layer()->field.roleFighter, firstHero);
    EXPECT_NE(layer()->controls.blueEnegy_pProgressView, firstBar);
    EXPECT_NE(layer()->controls.btn_skill1, firstSkill);
    ASSERT_EQ(layer()->field.enemyList.size(), 3u);
    for (const auto& enemy : layer()->field.enemyList)
        EXPECT_EQ(std::count(firstEnemies.begin(), firstEnemies.end(), enemy), 0);
    // The fresh offset is 0, so a leftover -300 would show here.
    EXPECT_FLOAT_EQ(layer()->field.scrollOffset, 0);
    // Nothing holds the first battle's page any more.
    EXPECT_TRUE(firstLayer.expired());
}
