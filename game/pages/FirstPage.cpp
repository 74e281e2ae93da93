// FirstPage: the title page.
#include "pages/FirstPage.h"

#include "audio/GameSound.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "flow/SceneFlow.h"
#include "state/DateSave.h"
#include "ui/PageKit.h"
#include "ui/PageMotion.h"
#include "ui/ScreenCover.h"

#include <iterator>

using namespace engine;

namespace {
// The question asked before quitting: its picture, drawn above the page's
// buttons, and its buttons in the battle dialogs' look.
constexpr const char* kQuitDialogPicture = "result_quit.png";
const Size kQuitDialogSize{600, 360}; // design units
constexpr const char* kDialogButtonPicture = "btn_mission_bg.png";
constexpr float kDialogTitleSize = 32;
constexpr int kQuitDialogZ = 10;

// The title's motion, over its picture and under its buttons: clouds drifting
// high across the sky, and glints of light passing over the name. Shares of
// the visible size, fixed (no random number is drawn).
struct TitleCloud {
    float y;       // share of the height
    float start;   // how far along its crossing it starts, share
    float seconds; // one crossing
    float scale;
};
// Both above the name: lower down the picture's heroes and banner fill the sky.
constexpr TitleCloud kTitleClouds[] = {{0.955f, 0.3f, 60, 0.6f}, {0.965f, 0.8f, 95, 0.45f}};
// Glints over the letters of the name (it stands 110 units below the top,
// about 480 units wide, in the middle), offsets from the name's middle.
constexpr Vec2 kNameGlints[] = {{-190, 30}, {-60, -26}, {80, 28}, {200, -20}};
constexpr float kNameFromTop = 110;
constexpr float kGlintRound = 3.2f; // one glint's round, seconds; each starts at its share of it
constexpr int kSkyZ = 0;            // with the buttons, added before them: drawn under them
} // namespace

namespace firstPage {

Values& values() {
    if (FirstPage* title = pageKit::pageOnScreen<FirstPage>()) return title->pageValues();
    static Values none;
    none = Values{};
    return none;
}

} // namespace firstPage

std::shared_ptr<Scene> FirstPage::createFirstPageScene() {
    auto layer = makeNode<FirstPage>();
    if (!layer) return nullptr;
    auto scene = Scene::create();
    scene->addChild(layer);
    // A resized screen: the page lays itself out for its new edges.
    std::weak_ptr<FirstPage> page = layer;
    pageKit::relayOnResize(layer, [page](Size vs) {
        if (auto title = page.lock()) title->placeOnScreen(vs);
    });
    return scene;
}

bool FirstPage::init() {
    if (!Layer::init()) return false;
    values_.firstUiVisibleSize = Director::shared().getVisibleSize();
    initFirstPage();
    return true;
}

void FirstPage::initFirstPage() {
    auto& v = values_;
    auto background = Sprite::create("firstbg.jpg");
    addChild(background);
    v.background = background;

    DateSave::getData();

    for (const TitleCloud& row : kTitleClouds) {
        auto cloud = Sprite::create("page_cloud.png");
        cloud->setScale(row.scale);
        addChild(cloud, kSkyZ);
        v.skyMotion.push_back(cloud);
    }
    for (std::size_t i = 0; i < std::size(kNameGlints); ++i) {
        auto glint = Sprite::create("title_sparkle.png");
        addChild(glint, kSkyZ);
        v.skyMotion.push_back(glint);
    }

    auto start = Button::create("btn_first.png", "", "");
    start->addTouchEventListener(
        [this](Node* sender, TouchEventType type) { btnStartCallback(sender, type); });
    addChild(start);
    v.btn_start = start;

    auto exit = Button::create("select_mission_close.png", "", "");
    addChild(exit);
    exit->addTouchEventListener([this](Node* sender, TouchEventType type) { btnExitCallback(sender, type); });
    v.btn_exit = exit;
    placeOnScreen(v.firstUiVisibleSize);

    // The music volume stays as it is: the player's start value, or what the
    // hero selection page set on the way back here.
    gameSound::playMusic("sound/start_game.mp3");
}

void FirstPage::placeOnScreen(Size vs) {
    auto& v = values_;
    v.firstUiVisibleSize = vs;
    const float w = vs.width, h = vs.height;
    if (auto background = v.background.lock()) {
        background->setScale(1.0f);
        background->setPosition(0.5f * w, 0.5f * h);
        screenCover::coverVisibleArea(*background, vs);
    }
    placeSkyMotion(vs);
    if (v.btn_start) v.btn_start->setPosition(0.5f * w, 0.1f * h);
    if (v.btn_exit) v.btn_exit->setPosition(0.95f * w, 0.92f * h);
    if (v.quitDialog) v.quitDialog->setPosition(pageKit::share(vs, 0.5f, 0.5f));
}

// The clouds cross from beyond the left edge to beyond the right; the glints
// stand on the name. Placed anew (their motions started again) for every size.
void FirstPage::placeSkyMotion(Size vs) {
    auto& v = values_;
    const std::size_t clouds = std::size(kTitleClouds);
    for (std::size_t i = 0; i < v.skyMotion.size(); ++i) {
        const auto& node = v.skyMotion[i];
        if (!node) continue;
        node->stopAllActions();
        if (i < clouds) {
            const TitleCloud& row = kTitleClouds[i];
            const float margin = 0.6f * node->getContentSize().width * row.scale;
            node->setPosition(-margin, row.y * vs.height);
            pageMotion::drift(*node, {vs.width + 2 * margin, 0}, row.seconds, row.start);
        } else {
            const std::size_t g = i - clouds;
            node->setPosition(0.5f * vs.width + kNameGlints[g].x,
                              vs.height - kNameFromTop + kNameGlints[g].y);
            const float share = static_cast<float>(g) / static_cast<float>(std::size(kNameGlints));
            pageMotion::twinkle(*node, share * kGlintRound, 0.5f, 0.3f, kGlintRound - 1.3f);
        }
    }
}

void FirstPage::btnStartCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    // The click, the music stopped and the radial wipe to the hero page.
    sceneFlow::change(sceneFlow::Change::TitleToHeroSelection);
}

void FirstPage::btnExitCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    // The music stops and the program ends; nothing is saved.
    sceneFlow::change(sceneFlow::Change::TitleExit);
}

bool FirstPage::isAskingToQuit() const {
    return static_cast<bool>(values_.quitDialog);
}

void FirstPage::askToQuit() {
    auto& v = values_;
    if (v.quitDialog) return;
    auto dialog = Sprite::create(kQuitDialogPicture);
    pageKit::keepPanelSize(*dialog, kQuitDialogSize);
    dialog->setPosition(pageKit::share(v.firstUiVisibleSize, 0.5f, 0.5f));
    addChild(dialog, kQuitDialogZ);
    auto addButton = [&](const char* title, float x, void (FirstPage::*handler)(Node*, TouchEventType)) {
        auto button = Button::create(kDialogButtonPicture, "", "");
        button->setTitleText(title);
        button->setTitleFontSize(kDialogTitleSize);
        button->setPosition(pageKit::share(dialog->getContentSize(), x, 0.25f));
        button->addTouchEventListener(
            [this, handler](Node* sender, TouchEventType type) { (this->*handler)(sender, type); });
        dialog->addChild(button);
        return button;
    };
    v.btn_quit = addButton("QUIT", 0.28f, &FirstPage::btnQuitCallback);
    v.btn_stay = addButton("STAY", 0.72f, &FirstPage::btnStayCallback);
    v.quitDialog = dialog;
    // The page's own buttons rest under the question.
    for (const auto& b : {v.btn_start, v.btn_exit})
        if (b) b->setEnabled(false);
}

void FirstPage::btnQuitCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    sceneFlow::change(sceneFlow::Change::TitleExit);
}

void FirstPage::btnStayCallback(Node*, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    auto& v = values_;
    // Held until the end of this call-back: the button pressed is the dialog's child.
    auto dialog = v.quitDialog.lock();
    if (dialog) dialog->removeFromParent();
    v.quitDialog = nullptr;
    v.btn_quit = nullptr;
    v.btn_stay = nullptr;
    for (const auto& b : {v.btn_start, v.btn_exit})
        if (b) b->setEnabled(true);
}
