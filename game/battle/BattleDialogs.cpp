// BattleDialogs: how a battle ends — the pause dialog with its sound switch,
// the defeat and victory steps with their dialogs, every save on the way out,
// the next mission opened after a win, the full-screen advertisement, and the
// page changes of the dialogs' buttons.
//
//   state     entered by            frame update                 isStopped
//   fighting  build, "RESUME"       running                      false
//   paused    pause button          stopped                      true
//   defeated  defeat step           stopped                      true
//   won       victory step          running until coins counted  true
//
// Depends on the engine's buttons, sprites and audio, DateSave, GameSound,
// PageKit, SceneFlow, the ad bridge and the coins' collection at victory.
#include "battle/BattleLayout.h"
#include "battle/BattleScene.h"
#include "engine/director/Director.h"

#include "app/SceneFlow.h"
#include "audio/GameSound.h"
#include "battle/BattleValues.h"
#include "engine/audio/AudioPlayer.h"
#include "platform/AdmobHelper.h"
#include "state/DateSave.h"
#include "ui/PageKit.h"

using namespace engine;
using battle::values;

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

constexpr const char* kSoundOff = "SOUND OFF"; // the switch's title while sound is on
constexpr const char* kSoundOn = "SOUND ON";   // and while it is off

using Handler = void (BattleScene::*)(Node*, TouchEventType);

// A dialog button titled `title` at shares (x, y) of `dialog`'s size.
std::shared_ptr<Button> addDialogButton(BattleScene& layer, Sprite& dialog, const std::string& title, float x,
                                        float y, Handler handler) {
    auto button = Button::create(kDialogButtonPicture, "", "");
    button->setTitleText(title);
    button->setTitleFontSize(kDialogTitleSize);
    button->setPosition(pageKit::share(dialog.getContentSize(), x, y));
    BattleScene* owner = &layer;
    button->addTouchEventListener(
        [owner, handler](Node* sender, TouchEventType type) { (owner->*handler)(sender, type); });
    dialog.addChild(button);
    return button;
}

// A dialog picture centred on the screen.
std::shared_ptr<Sprite> addDialog(BattleScene& layer, const std::string& picture, int z) {
    auto dialog = Sprite::create(picture);
    // Centred on the screen as it is now (a resized window re-centres it: BattleLayout.h).
    dialog->setName(battleLayout::kDialogName);
    dialog->setPosition(pageKit::share(Director::shared().getVisibleSize(), 0.5f, 0.5f));
    layer.addChild(dialog, z);
    return dialog;
}

// A dialog button acts when the finger lifts on it, and only in the battle
// built last.
bool acts(const BattleScene& layer, TouchEventType type) {
    return type == TouchEventType::ENDED && layer.isCurrentBattle();
}

} // namespace

// --- pause --------------------------------------------------------------------------------

void BattleScene::btnGamePasueCallback(Node*, TouchEventType type) {
    // Already paused, or the battle is over.
    if (!acts(*this, type) || isStopped) return;
    auto dialog = addDialog(*this, "result_pasue.png", kPauseDialogZ);
    values().gamePasue = dialog;
    addDialogButton(*this, *dialog, "MENU", 0.2f, 0.2f, &BattleScene::btnGameUpgradeCallback);
    addDialogButton(*this, *dialog, "RETRY", 0.8f, 0.2f, &BattleScene::btnGameRetryCallback);
    // The title names what pressing it will do.
    auto sound = addDialogButton(*this, *dialog, DateSave::isPlayEffect ? kSoundOff : kSoundOn, 0.5f, 0.2f,
                                 &BattleScene::btnSoundCallback);
    sound->setName("soundbtn");
    values().btn_sound = sound;
    addDialogButton(*this, *dialog, "RESUME", 0.5f, 0.5f, &BattleScene::btnRemuseCallback);
    unscheduleUpdate();
    isStopped = true;
}

void BattleScene::btnRemuseCallback(Node*, TouchEventType type) {
    if (!acts(*this, type)) return;
    if (values().gamePasue) values().gamePasue->removeFromParent();
    values().gamePasue = nullptr;
    values().btn_sound = nullptr;
    scheduleUpdate();
    isStopped = false;
}

void BattleScene::btnSoundCallback(Node*, TouchEventType type) {
    if (!acts(*this, type)) return;
    Button* title = values().btn_sound.get();
    if (DateSave::isPlayEffect) {
        if (title) title->setTitleText(kSoundOn);
        DateSave::isPlayEffect = false;
        DateSave::isPlayBMG = false;
        gameSound::stopAllEffects();
        AudioPlayer::shared().pauseBackgroundMusic();
    } else {
        if (title) title->setTitleText(kSoundOff);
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

void BattleScene::btnGameUpgradeCallback(Node*, TouchEventType type) {
    if (!acts(*this, type)) return;
    countPickedUpCoins();
    sceneFlow::change(sceneFlow::Change::BattleToHeroSelection);
}

void BattleScene::btnGameRetryCallback(Node*, TouchEventType type) {
    if (!acts(*this, type)) return;
    countPickedUpCoins();
    sceneFlow::change(sceneFlow::Change::BattleRetry);
}

void BattleScene::btnGameContinueCallback(Node*, TouchEventType type) {
    if (!acts(*this, type)) return;
    countPickedUpCoins();
    sceneFlow::change(sceneFlow::Change::BattleToMap);
}

// --- the end of the battle ----------------------------------------------------------------

void BattleScene::showResultDialog(const std::string& picture, const std::string& secondTitle,
                                   Handler secondHandler) {
    auto dialog = addDialog(*this, picture, kResultDialogZ);
    addDialogButton(*this, *dialog, "UPGRADE", 0.2f, 0.2f, &BattleScene::btnGameUpgradeCallback);
    addDialogButton(*this, *dialog, secondTitle, 0.8f, 0.2f, secondHandler);
}

void BattleScene::defeatStep() {
    // The coins counted so far in this battle stay in the balance, and so do
    // the coins on their way to the counter: no frame update follows to count them.
    countPickedUpCoins();
    DateSave::saveData();
    if (DateSave::isPlayEffect) {
        gameSound::playEffect("sound/gameloose.mp3");
        gameSound::stopMusic();
    }
    AdmobHelper::showAdsGame();
    retireFightControls();
    showResultDialog("result_loose.png", "RETRY", &BattleScene::btnGameRetryCallback);
    unscheduleUpdate();
    isStopped = true;
}

void BattleScene::victoryStep() {
    // A hero who fell earlier in this same frame has lost: the last enemy's
    // end in that frame does not turn the defeat into a win.
    if (isStopped) return;
    collectCoinsAtVictory();
    DateSave::saveData();
    if (DateSave::isPlayEffect) {
        gameSound::playEffect("sound/gamewin.mp3");
        gameSound::stopMusic();
    }
    AdmobHelper::showAdsGame();
    retireFightControls();
    showResultDialog("result_win.png", "CONTINUE", &BattleScene::btnGameContinueCallback);
    // The update runs on to count the coins still arriving (the coin pass
    // stops it once the last is counted).
    isStopped = true;
    DateSave::winMission();
}
