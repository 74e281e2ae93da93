// GamePages: the four page factories, each with its focus plan.
#include "app/GamePages.h"

#include "app/PageFocus.h"
#include "battle/BattleScene.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "flow/SceneFlow.h"
#include "pages/FirstPage.h"
#include "pages/MissionChoosePage.h"
#include "pages/RoleChoosePage.h"

namespace gamePages {

namespace {

// Name prefixes of the heroes' art, and the largest scale a page shows it at.
constexpr const char* kEnlargedHeroArt[] = {"role1/",     "role2/",     "role3/",
                                            "role_1.png", "role_2.png", "role_3.png",
                                            "role_4.png", "role_5.png", "role_6.png"};
constexpr float kHeroShownScale = 2.8f;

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
    // The heroes' sheets and stills are shown enlarged (2.5 times in the
    // battle, up to 2.8 on the hero page): uploaded with the pixels that needs.
    for (const char* heroArt : kEnlargedHeroArt)
        engine::Texture::setShownScale(heroArt, kHeroShownScale);
    sceneFlow::setFactory(Page::Title, withFocus(Page::Title, &FirstPage::createFirstPageScene));
    sceneFlow::setFactory(Page::HeroSelection,
                          withFocus(Page::HeroSelection, &RoleChoosePage::createRoleChooseScene));
    sceneFlow::setFactory(Page::Map, withFocus(Page::Map, &MissionChoosePage::createRMissionChooseScene));
    sceneFlow::setFactory(Page::Battle, withFocus(Page::Battle, &BattleScene::createBattleScene));
}

} // namespace gamePages
