// RoleChoosePage: interim hero selection page.
#include "pages/RoleChoosePage.h"

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Label.h"
#include "engine/ui/Button.h"
#include "pages/FirstPage.h"

using namespace engine;

std::shared_ptr<Scene> RoleChoosePage::createRoleChooseScene() {
    auto scene = Scene::create();
    if (auto layer = makeNode<RoleChoosePage>()) scene->addChild(layer);
    return scene;
}

bool RoleChoosePage::init() {
    if (!Layer::init()) return false;
    Size vs = Director::shared().getVisibleSize();
    auto title = Label::createWithTTF("HERO SELECTION", "font/Impact.ttf", 48);
    title->setPosition(vs.width * 0.5f, vs.height * 0.5f);
    addChild(title);
    auto back = Button::create("select_mission_close.png");
    back->setPosition(vs.width * 0.95f, vs.height * 0.92f);
    back->addTouchEventListener([](Node*, TouchEventType t) {
        if (t == TouchEventType::ENDED)
            Director::shared().replaceScene(TransitionMoveInL::create(0.2f, FirstPage::createFirstPageScene()));
    });
    addChild(back);
    return true;
}
