// FirstPage: the title page.
#include "pages/FirstPage.h"

#include "audio/GameSound.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "flow/SceneFlow.h"
#include "state/DateSave.h"
#include "ui/PageKit.h"
#include "ui/ScreenCover.h"

using namespace engine;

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
    return scene;
}

bool FirstPage::init() {
    if (!Layer::init()) return false;
    values_.firstUiVisibleSize = Director::shared().getVisibleSize();
    initFirstPage();
    return true;
}

void FirstPage::initFirstPage() {
    const Size vs = values_.firstUiVisibleSize;
    const float w = vs.width, h = vs.height;

    auto background = Sprite::create("firstbg.jpg");
    background->setPosition(0.5f * w, 0.5f * h);
    screenCover::coverVisibleArea(*background, vs);
    addChild(background);

    DateSave::getData();

    auto start = Button::create("btn_first.png", "", "");
    start->setPosition(0.5f * w, 0.1f * h);
    start->addTouchEventListener(
        [this](Node* sender, TouchEventType type) { btnStartCallback(sender, type); });
    addChild(start);
    values_.btn_start = start;

    auto exit = Button::create("select_mission_close.png", "", "");
    exit->setPosition(0.95f * w, 0.92f * h);
    addChild(exit);
    exit->addTouchEventListener([this](Node* sender, TouchEventType type) { btnExitCallback(sender, type); });
    values_.btn_exit = exit;

    // The music volume stays as it is: the player's start value, or what the
    // hero selection page set on the way back here.
    gameSound::playMusic("sound/start_game.mp3");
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
