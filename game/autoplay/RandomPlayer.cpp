// RandomPlayer: random gestures on every page.
#include "autoplay/RandomPlayer.h"

#include "autoplay/SaveCheck.h"
#include "battle/BattleScene.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace autoplay {

namespace {

// --- the mix of gestures ------------------------------------------------------------------
constexpr double kStartChance = 0.15;    // a new gesture starts in a frame with a free finger
constexpr std::size_t kMostFingers = 3;  // fingers down at once
constexpr int kFingers = 6;              // fingers 0 (the mouse) .. 5
constexpr double kAtButton = 0.55;       // share of gestures aimed at a button
constexpr double kAtBattlePicture = 0.2; // share aimed at the move pad or the attack picture (in a battle)
constexpr double kTapShare = 0.5, kHoldShare = 0.25;                       // the rest are slides
constexpr unsigned kLongestTap = 3, kLongestHold = 90, kLongestSlide = 30; // frames
constexpr float kAimSpread = 6.0f;   // a finger lands up to this far from what it aims at, design units
constexpr double kPauseShare = 0.05; // in a fight, a button gesture may aim at the pause button this often

// --- the pages' shares ----------------------------------------------------------------------
// A page that has had its share of the frames played so far (and at least
// kLeastStay frames of this visit) aims this many gestures at what leads
// onward: the title's start, the hero page's play, a stage, a mission and
// play on the map, a dialog button of a stopped battle. The rest stay random.
// Without it the player spends most of a long run on the hero page, which
// every back button returns to, and may never reach a battle.
constexpr double kOnwardShare = 0.6;
constexpr long kLeastStay = 30; // frames, half a second
struct PageShare {
    const char* page;
    double share; // of all frames
};
// The battle above all: it is where the game is played.
constexpr PageShare kPageShares[] = {{"title", 0.1}, {"heroes", 0.2}, {"map", 0.2}, {"battle", 0.5}};

// The title page's exit button shows this picture.
constexpr const char* kExitPicture = "select_mission_close.png";

engine::Vec2 centreOnScreen(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    return node.convertToWorldSpace({size.width * 0.5f, size.height * 0.5f});
}

// Buttons that would take a touch now: enabled, in a visible chain. Walked
// in drawing order, which is the same whether frames are drawn or not (the
// order children were added in is not: drawing sorts them).
void collectButtons(const std::shared_ptr<engine::Node>& node, std::vector<const engine::Button*>& out) {
    if (!node->isVisible()) return;
    if (const auto* button = dynamic_cast<const engine::Button*>(node.get()))
        if (button->isEnabled()) out.push_back(button);
    for (const auto& child : node->sortedChildren())
        collectButtons(child, out);
}

bool showsPicture(const engine::Node& button, const char* picture) {
    for (const auto& child : button.getChildren()) {
        const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
        if (sprite && sprite->getTexture() && sprite->getTexture()->path() == picture) return true;
    }
    return false;
}

engine::Node* pageLayer() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    return scene && scene->getChildrenCount() ? scene->getChildren()[0].get() : nullptr;
}

std::string pageName(const engine::Node* layer) {
    if (dynamic_cast<const FirstPage*>(layer)) return "title";
    if (dynamic_cast<const RoleChoosePage*>(layer)) return "heroes";
    if (dynamic_cast<const MissionChoosePage*>(layer)) return "map";
    if (dynamic_cast<const BattleScene*>(layer)) return "battle";
    return "other";
}

bool isLive(const std::vector<const engine::Button*>& buttons, const engine::Node* node) {
    return node && std::find(buttons.begin(), buttons.end(), node) != buttons.end();
}

double shareWanted(const std::string& page) {
    for (const PageShare& p : kPageShares)
        if (page == p.page) return p.share;
    return 0.0;
}

} // namespace

RandomPlayer::RandomPlayer(std::uint32_t seed) : random_(seed) {}

engine::Vec2 RandomPlayer::anywhere() {
    const engine::Size size = engine::Director::shared().getVisibleSize();
    const float x = engine::drawBetween(random_, 0, size.width);
    return {x, engine::drawBetween(random_, 0, size.height)};
}

bool RandomPlayer::isExitButtonAt(engine::Vec2 at) const {
    engine::Node* layer = pageLayer();
    if (!dynamic_cast<FirstPage*>(layer)) return false;
    std::vector<const engine::Button*> buttons;
    collectButtons(layer->shared_from_this(), buttons);
    for (const engine::Button* b : buttons)
        if (showsPicture(*b, kExitPicture) && b->hitTest(at)) return true;
    return false;
}

std::vector<const engine::Button*> RandomPlayer::liveButtons() const {
    std::vector<const engine::Button*> buttons;
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (!scene) return buttons;
    collectButtons(scene->shared_from_this(), buttons);
    // The title's exit button is never pressed. The close buttons of the hero's
    // upgrade page and of the map's mission panel show the same picture and
    // are pressed as any other.
    if (dynamic_cast<FirstPage*>(pageLayer()))
        buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                     [](const engine::Button* b) { return showsPicture(*b, kExitPicture); }),
                      buttons.end());
    return buttons;
}

bool RandomPlayer::hadItsShare() const {
    if (visitFrames_ < kLeastStay) return false;
    const auto frames = pageFrames_.find(page_);
    return frames != pageFrames_.end() &&
           static_cast<double>(frames->second) > shareWanted(page_) * static_cast<double>(framesSeen_);
}

const engine::Node* RandomPlayer::onwardTarget(const std::vector<const engine::Button*>& buttons) {
    engine::Node* layer = pageLayer();
    auto oneOf = [this](const std::vector<const engine::Node*>& nodes) -> const engine::Node* {
        if (nodes.empty()) return nullptr;
        return nodes[engine::drawWhole(random_, 0, static_cast<std::uint32_t>(nodes.size() - 1))];
    };
    if (dynamic_cast<FirstPage*>(layer)) // its start button (the exit is not among the live ones)
        return oneOf({buttons.begin(), buttons.end()});
    if (dynamic_cast<RoleChoosePage*>(layer)) {
        // The upgrade page's close, else play (an unlocked hero shows it), else
        // the arrow towards hero 1, who is always unlocked.
        const roleChoose::Values& v = roleChoose::values();
        for (const engine::Node* b : {static_cast<const engine::Node*>(v.btn_upgrade_close.get()),
                                      static_cast<const engine::Node*>(v.roleChoosePlayBtn.get()),
                                      static_cast<const engine::Node*>(v.btn_left.get())}) {
            if (b == v.btn_upgrade_close.get() && !v.isNowUpgradePage) continue;
            if (isLive(buttons, b)) return b;
        }
        return nullptr;
    }
    if (dynamic_cast<MissionChoosePage*>(layer)) {
        // An open stage; on its panel an open mission or play, as often each.
        const missionChoose::Values& v = missionChoose::values();
        std::vector<const engine::Node*> open;
        if (!v.isAddSmallMissionUi || !v.secondMissionBg) {
            for (int k = 1; k <= 6; ++k)
                if (missionChoose::isBigStageOpen(k) && missionChoose::bigStageIcon(k))
                    open.push_back(missionChoose::bigStageIcon(k));
            return oneOf(open);
        }
        if (engine::drawUnit(random_) < 0.5 && isLive(buttons, v.btn_playSmallMission.get()))
            return v.btn_playSmallMission.get();
        for (int k = 1; k <= 6; ++k)
            if (missionChoose::isLittleMissionOpen(v.bigStageNumber, k) &&
                missionChoose::littleMissionIcon(k))
                open.push_back(missionChoose::littleMissionIcon(k));
        return oneOf(open);
    }
    if (const auto* battle = dynamic_cast<BattleScene*>(layer)) {
        // A fight goes on until it is won or lost; a stopped one goes on
        // through its dialog's buttons (resume, or those that leave).
        if (!battle->battleEnd.isStopped) return nullptr;
        std::vector<const engine::Node*> dialog;
        for (const engine::Button* b : buttons)
            if (b != battle->controls.btn_pause.get()) dialog.push_back(b);
        return oneOf(dialog);
    }
    return nullptr;
}

engine::Vec2 RandomPlayer::chooseTarget(bool& onButton, bool& onward) {
    // Draws the same numbers with every C++ library (Random.h).
    auto chance = [](std::mt19937& r) { return engine::drawUnit(r); };
    auto spread = [](std::mt19937& r) { return engine::drawBetween(r, -kAimSpread, kAimSpread); };
    onButton = false;
    onward = false;
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (scene && hadItsShare() && chance(random_) < kOnwardShare) {
        if (const engine::Node* next = onwardTarget(liveButtons())) {
            onward = true;
            onButton = dynamic_cast<const engine::Button*>(next) != nullptr;
            const engine::Vec2 c = centreOnScreen(*next);
            return {c.x + spread(random_), c.y + spread(random_)};
        }
    }
    const double pick = chance(random_);
    if (pick < kAtButton && scene) {
        std::vector<const engine::Button*> buttons = liveButtons();
        // In a fight the pause button is pressed now and then, not as often
        // as the skills: a battle lasts long enough to be played.
        const auto* battle = dynamic_cast<BattleScene*>(pageLayer());
        if (battle && !battle->battleEnd.gamePasue && chance(random_) > kPauseShare) {
            const engine::Button* pause = battle->controls.btn_pause.get();
            buttons.erase(std::remove(buttons.begin(), buttons.end(), pause), buttons.end());
        }
        if (!buttons.empty()) {
            const auto which = engine::drawWhole(random_, 0, static_cast<std::uint32_t>(buttons.size() - 1));
            onButton = true;
            const engine::Vec2 c = centreOnScreen(*buttons[which]);
            return {c.x + spread(random_), c.y + spread(random_)};
        }
    }
    const auto* battle = dynamic_cast<BattleScene*>(pageLayer());
    if (pick < kAtButton + kAtBattlePicture && battle) {
        const BattleControls& c = battle->controls;
        const std::shared_ptr<engine::Sprite> pictures[3] = {c.btn_attackNormor, c.btn_to_left,
                                                             c.btn_to_right};
        if (const auto& p = pictures[engine::drawWhole(random_, 0, 2)]) {
            const engine::Vec2 c = centreOnScreen(*p);
            return {c.x + spread(random_), c.y + spread(random_)};
        }
    }
    return anywhere();
}

void RandomPlayer::startGesture(unsigned stepped) {
    int finger = -1;
    for (int tries = 0; tries < kFingers && finger < 0; ++tries) {
        const int f = static_cast<int>(engine::drawWhole(random_, 0, kFingers - 1));
        if (!fingers_.isDown(f)) finger = f;
    }
    if (finger < 0) return;
    bool onButton = false, onward = false;
    const engine::Vec2 from = chooseTarget(onButton, onward);
    // The one touch a player who wants to go on never makes.
    if (isExitButtonAt(from)) return;

    const double kind = engine::drawUnit(random_);
    Gesture g{finger, Kind::Tap, from, from, stepped, stepped};
    if (onward || kind < kTapShare) { // what leads onward is tapped
        g.endFrame = stepped + engine::drawWhole(random_, 1, kLongestTap);
    } else if (kind < kTapShare + kHoldShare) {
        g.kind = Kind::Hold;
        g.endFrame = stepped + engine::drawWhole(random_, kLongestTap, kLongestHold);
    } else {
        g.kind = Kind::Slide;
        g.to = anywhere();
        g.endFrame = stepped + engine::drawWhole(random_, 2, kLongestSlide);
    }
    fingers_.press(finger, from);
    gestures_.push_back(g);
    ++gestureCount_;
    if (onButton) ++onButtons_;
}

void RandomPlayer::moveGestures(unsigned stepped) {
    for (auto it = gestures_.begin(); it != gestures_.end();) {
        Gesture& g = *it;
        if (g.kind == Kind::Slide && stepped < g.endFrame) {
            const float t =
                static_cast<float>(stepped - g.startFrame) / static_cast<float>(g.endFrame - g.startFrame);
            fingers_.slide(g.finger,
                           {g.from.x + (g.to.x - g.from.x) * t, g.from.y + (g.to.y - g.from.y) * t});
        }
        if (stepped >= g.endFrame) {
            if (g.kind == Kind::Slide) fingers_.slide(g.finger, g.to);
            fingers_.lift(g.finger);
            it = gestures_.erase(it);
        } else {
            ++it;
        }
    }
}

void RandomPlayer::notePage() {
    engine::Scene* scene = engine::Director::shared().getRunningScene();
    if (scene == scene_) return;
    scene_ = scene;
    page_ = pageName(pageLayer());
    visitFrames_ = 0;
    // A new page: the fingers on the old one are gone with it.
    fingers_.forgetAll();
    gestures_.clear();
    ++pages_[page_];
}

bool RandomPlayer::beforeFrame(unsigned) {
    const auto stepped = static_cast<unsigned>(engine::Director::shared().frameCount());
    rate_.beforeFrame(stepped);
    notePage();
    ++pageFrames_[page_];
    ++visitFrames_;
    ++framesSeen_;
    moveGestures(stepped);
    if (fingers_.downCount() < kMostFingers && engine::drawUnit(random_) < kStartChance)
        startGesture(stepped);
    return true;
}

int RandomPlayer::finish() {
    const auto stepped = static_cast<unsigned>(engine::Director::shared().frameCount());
    std::string pages, frames, shares;
    for (const char* name : {"title", "heroes", "map", "battle", "other"}) {
        const std::string sep = pages.empty() ? "" : ",";
        pages += sep + name + ":" + std::to_string(pages_[name]);
        frames += sep + name + ":" + std::to_string(pageFrames_[name]);
        const long percent = framesSeen_ ? (pageFrames_[name] * 100 + framesSeen_ / 2) / framesSeen_ : 0;
        shares += sep + name + ":" + std::to_string(percent) + "%";
    }
    const SaveOnDisk save = readSaveFromDisk();
    std::printf("random-player frames=%u gestures=%ld on_buttons=%ld pages=%s frames_on=%s shares=%s save=%s "
                "fps=%.0f\n",
                stepped, gestureCount_, onButtons_, pages.c_str(), frames.c_str(), shares.c_str(),
                describe(save).c_str(), rate_.framesPerSecond(stepped));
    std::fflush(stdout);
    return save.readable ? 0 : 1;
}

} // namespace autoplay
