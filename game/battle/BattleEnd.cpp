// BattleEnd: the outcome table and its player, the pause dialog's buttons,
// the sound switch and the leaving buttons.
//
// Depends on the engine's buttons, sprites and audio, DateSave, GameSound,
// PageKit, SceneFlow, the ad bridge and the coin field.
#include "battle/BattleEnd.h"

#include "audio/GameSound.h"
#include "battle/BattleField.h"
#include "battle/BattleLayout.h"
#include "battle/CoinField.h"
#include "battle/LayerCall.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/director/Director.h"
#include "engine/scene/ScreenVeil.h"
#include "flow/SceneFlow.h"
#include "platform/AdmobHelper.h"
#include "state/DateSave.h"
#include "ui/PageKit.h"

#include <array>
#include <cstdint>

using namespace engine;

namespace {

constexpr int kPauseDialogZ = 1300;
// The result dialogs lie below the battle's buttons, the portrait and the
// coin counter (1000 and up), as the battle's drawing order has them, but in
// front of everything on the field: enemies (up to 640) and coins draw by
// their height on the field and would otherwise stand over the dialog's text
// and buttons.
constexpr int kResultDialogZ = 999;
constexpr const char* kDialogButtonPicture = "btn_mission_bg.png";
constexpr float kDialogTitleSize = 32;

// A dark veil behind every dialog, over the whole screen, so the dialog reads
// apart from the fight (the colour of the art's veil tile, at its 60 %); and
// the titles kept inside their buttons.
constexpr engine::Color3B kVeilColour{5, 2, 12};
constexpr std::uint8_t kVeilOpacity = 153;
constexpr int kVeilZ = -1;                  // behind its dialog
constexpr float kTitleRoomOfButton = 0.84f; // a title's width at most, share of its button's
constexpr float kSmallestTitleSize = 12;

constexpr const char* kSoundOff = "SOUND OFF"; // the switch's title while sound is on
constexpr const char* kSoundOn = "SOUND ON";   // and while it is off

using Handler = void (BattleEnd::*)(Node*, TouchEventType);

// One button of a dialog, at shares (x, y) of the dialog's size.
struct DialogButton {
    const char* title; // null: the sound switch, titled by the sound's state
    float x;
    float y;
    Handler handler;
};

// What becomes of the coins when the battle stops.
enum class CoinsAtEnd {
    Stay,          // they stay where they are (the pause)
    CountPickedUp, // those flying to the counter or arrived are counted now (no update follows)
    SendHome,      // every landed coin flies to the counter (the update counts them)
};

// One way for the battle to stop, its steps in the order finish plays them.
struct OutcomeRow {
    BattleEnd::Outcome outcome;
    bool refusedWhenStopped; // nothing happens if the battle is already stopped
    CoinsAtEnd coins;
    bool saves;         // DateSave::saveData
    const char* sound;  // played, and the music stopped, while effects are on (null: none)
    bool showsAd;       // the full-screen advertisement
    bool endsFight;     // the fight controls go (onFightOver)
    const char* dialog; // the dialog's picture
    int dialogZ;
    std::array<DialogButton, 4> buttons; // in the order added; a null handler ends the list
    bool stopsUpdate;                    // the frame update stops (a won field runs on for its coins)
    bool winsMission;                    // the next mission opens
};

// clang-format off
const std::array<OutcomeRow, 3> kOutcomes = {{
    // outcome, refused when stopped, coins, saves, sound, advertisement, fight over,
    // dialog, its drawing order, its buttons, update stops, mission won
    {BattleEnd::Outcome::Paused, true, CoinsAtEnd::Stay, false, nullptr, false, false,
     "result_pasue.png", kPauseDialogZ,
     {{{"MENU", 0.2f, 0.2f, &BattleEnd::btnGameUpgradeCallback},
       {"RETRY", 0.8f, 0.2f, &BattleEnd::btnGameRetryCallback},
       {nullptr, 0.5f, 0.2f, &BattleEnd::btnSoundCallback},
       {"RESUME", 0.5f, 0.5f, &BattleEnd::btnRemuseCallback}}},
     true, false},
    // A hero who fell is beyond every refusal: his fall always loses.
    {BattleEnd::Outcome::Defeat, false, CoinsAtEnd::CountPickedUp, true, "sound/gameloose.mp3", true, true,
     "result_loose.png", kResultDialogZ,
     {{{"UPGRADE", 0.2f, 0.2f, &BattleEnd::btnGameUpgradeCallback},
       {"RETRY", 0.8f, 0.2f, &BattleEnd::btnGameRetryCallback}}},
     true, false},
    // A hero who fell earlier in this same frame has lost: the last enemy's
    // end in that frame does not turn the defeat into a win.
    {BattleEnd::Outcome::Victory, true, CoinsAtEnd::SendHome, true, "sound/gamewin.mp3", true, true,
     "result_win.png", kResultDialogZ,
     {{{"UPGRADE", 0.2f, 0.2f, &BattleEnd::btnGameUpgradeCallback},
       {"CONTINUE", 0.8f, 0.2f, &BattleEnd::btnGameContinueCallback}}},
     false, true},
}};
// clang-format on

const OutcomeRow& rowOf(BattleEnd::Outcome outcome) {
    for (const OutcomeRow& row : kOutcomes)
        if (row.outcome == outcome) return row;
    return kOutcomes[0];
}

// Shrinks a button's title until it fits inside the button.
void fitTitle(Button& button) {
    const Label* title = button.getTitleLabel();
    if (!title) return;
    const float room = kTitleRoomOfButton * button.getContentSize().width;
    float size = kDialogTitleSize;
    button.setTitleFontSize(size);
    while (title->getContentSize().width > room && size > kSmallestTitleSize) {
        size -= 1;
        button.setTitleFontSize(size);
    }
}

// A veil over the whole screen, as a child of `dialog` drawn behind it. It
// draws over the whole screen wherever it stands (ScreenVeil.h); its size, a
// little more than the screen around the dialog, is what it says it covers.
void addVeil(Sprite& dialog, Size visible) {
    auto veil = ScreenVeil::create(kVeilColour, kVeilOpacity);
    veil->setName(battleLayout::kVeilName);
    const Size ds = dialog.getContentSize();
    veil->setAnchorPoint({0.5f, 0.5f});
    veil->setContentSize({1.1f * visible.width, 1.1f * visible.height});
    veil->setPosition(0.5f * ds.width, 0.5f * ds.height);
    dialog.addChild(veil, kVeilZ);
}

// A dialog button acts when the finger lifts on it.
bool acts(TouchEventType type) {
    return type == TouchEventType::ENDED;
}

} // namespace

// --- the end of the battle ----------------------------------------------------------------

void BattleEnd::finish(Outcome outcome) {
    const OutcomeRow& row = rowOf(outcome);
    if (row.refusedWhenStopped && isStopped) return;
    if (row.coins == CoinsAtEnd::CountPickedUp) coins_.countPickedUpCoins();
    if (row.coins == CoinsAtEnd::SendHome) coins_.collectCoinsAtVictory();
    if (row.saves) DateSave::saveData();
    if (row.sound && DateSave::isPlayEffect) {
        gameSound::playEffect(row.sound);
        gameSound::stopMusic();
    }
    if (row.showsAd) AdmobHelper::showAdsGame();
    if (row.endsFight && onFightOver) onFightOver();

    auto dialog = Sprite::create(row.dialog);
    // Centred on the screen as it is now (a resized window re-centres it: BattleLayout.h).
    dialog->setName(battleLayout::kDialogName);
    const engine::Size screen = engine::Director::shared().getVisibleSize();
    dialog->setPosition(pageKit::share(screen, 0.5f, 0.5f));
    addVeil(*dialog, screen);
    layer_.addChild(dialog, row.dialogZ);
    for (const DialogButton& b : row.buttons) {
        if (!b.handler) break;
        auto button = Button::create(kDialogButtonPicture, "", "");
        // The sound switch's title names what pressing it will do.
        button->setTitleText(b.title ? b.title : DateSave::isPlayEffect ? kSoundOff : kSoundOn);
        fitTitle(*button);
        button->setPosition(pageKit::share(dialog->getContentSize(), b.x, b.y));
        const Handler handler = b.handler;
        button->addTouchEventListener(battle::whileLayerLives(
            layer_, [this, handler](Node* sender, TouchEventType type) { (this->*handler)(sender, type); }));
        dialog->addChild(button);
        if (!b.title) {
            button->setName("soundbtn");
            btn_sound = button;
        }
    }
    if (outcome == Outcome::Paused) gamePasue = dialog;
    if (outcome == Outcome::Victory) showVictorySummary(*dialog);

    if (row.stopsUpdate) layer_.unscheduleUpdate();
    // A won battle's update runs on to count the coins still arriving (the
    // coin field reports its last, and the scene stops the update there).
    isStopped = true;
    if (row.winsMission) DateSave::winMission();
}

void BattleEnd::showVictorySummary(Sprite& dialog) {
    auto summary = pageKit::makeLabel("", 26, {255, 255, 255, 255}, {0.5f, 0.5f});
    summary->enableOutline({40, 20, 0, 255}, 2);
    summary->setName("victory_summary");
    // Between the picture's words and the two buttons.
    summary->setPosition(pageKit::share(dialog.getContentSize(), 0.5f, 0.315f));
    dialog.addChild(summary);
    victorySummary_ = summary;
    const auto refresh = [this] {
        auto label = victorySummary_.lock();
        if (!label) return;
        const int enemies = enemiesDefeated ? enemiesDefeated() : 0;
        label->setString("Coins +" + pageKit::decimalText(coins_.coinsCounted) + "    Enemies defeated " +
                         pageKit::decimalText(enemies));
    };
    refresh();
    // The coins sent home at the victory are still flying: the figure follows them.
    coins_.onCoinCounted = refresh;
}

void BattleEnd::defeatStep() {
    finish(Outcome::Defeat);
}

void BattleEnd::victoryStep() {
    finish(Outcome::Victory);
}

// --- pause --------------------------------------------------------------------------------

void BattleEnd::btnGamePasueCallback(Node*, TouchEventType type) {
    // Refused when already paused, or when the battle is over (the row says so).
    if (acts(type)) finish(Outcome::Paused);
}

void BattleEnd::btnRemuseCallback(Node*, TouchEventType type) {
    if (!acts(type)) return;
    if (gamePasue) gamePasue->removeFromParent();
    gamePasue = nullptr;
    btn_sound = nullptr;
    layer_.scheduleUpdate();
    isStopped = false;
}

void BattleEnd::btnSoundCallback(Node*, TouchEventType type) {
    if (!acts(type)) return;
    Button* title = btn_sound.get();
    if (DateSave::isPlayEffect) {
        if (title) {
            title->setTitleText(kSoundOn);
            fitTitle(*title);
        }
        DateSave::isPlayEffect = false;
        DateSave::isPlayBMG = false;
        gameSound::stopAllEffects();
        AudioPlayer::shared().pauseBackgroundMusic();
    } else {
        if (title) {
            title->setTitleText(kSoundOff);
            fitTitle(*title);
        }
        // Only music that was started goes on: a battle built with music off stays silent.
        AudioPlayer::shared().resumeBackgroundMusic();
        DateSave::isPlayEffect = true;
        DateSave::isPlayBMG = true;
    }
    DateSave::saveData();
}

// --- leaving ------------------------------------------------------------------------------
// The page changes save the game state first (and stop the sound where the
// flow asks for it). The coins the player picked up and that have not been
// counted yet (still flying to the counter, or arrived during the pause) are
// counted before, so that the save holds them.

void BattleEnd::btnGameUpgradeCallback(Node*, TouchEventType type) {
    if (!acts(type)) return;
    coins_.countPickedUpCoins();
    sceneFlow::change(sceneFlow::Change::BattleToHeroSelection);
}

void BattleEnd::btnGameRetryCallback(Node*, TouchEventType type) {
    if (!acts(type)) return;
    coins_.countPickedUpCoins();
    sceneFlow::change(sceneFlow::Change::BattleRetry);
}

void BattleEnd::btnGameContinueCallback(Node*, TouchEventType type) {
    if (!acts(type)) return;
    coins_.countPickedUpCoins();
    sceneFlow::change(sceneFlow::Change::BattleToMap);
}
