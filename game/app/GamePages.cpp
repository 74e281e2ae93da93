// GamePages: the four page factories, each with its focus plan.
#include "app/GamePages.h"

#include "app/PageFocus.h"
#include "battle/BattleScene.h"
#include "engine/scene/Layer.h"
#include "flow/SceneFlow.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"

namespace gamePages {

namespace {

// The page's factory, its scene given the page's focus plan once built.
sceneFlow::Factory withFocus(sceneFlow::Page page, std::shared_ptr<engine::Scene> (*create)()) {
    return [page, create] {
        auto scene = create();
        // Every page can be walked with keys and controllers as well as touched.
        if (scene) pageFocus::attach(page, scene);
        return scene;
    };
}

} // namespace

void registerAll() {
    using sceneFlow::Page;
    sceneFlow::setFactory(Page::Title, withFocus(Page::Title, &FirstPage::createFirstPageScene));
    sceneFlow::setFactory(Page::HeroSelection,
                          withFocus(Page::HeroSelection, &RoleChoosePage::createRoleChooseScene));
    sceneFlow::setFactory(Page::Map, withFocus(Page::Map, &MissionChoosePage::createRMissionChooseScene));
    sceneFlow::setFactory(Page::Battle, withFocus(Page::Battle, &BattleScene::createBattleScene));
}

} // namespace gamePages
