// UnbuildablePage: while it lives, one page of the scene flow cannot be built
// (its factory gives null, or none is registered), as a page whose build
// fails; afterwards the game's own factories are registered again.
#pragma once

#include "app/GamePages.h"
#include "flow/SceneFlow.h"

namespace testsupport {

class UnbuildablePage {
  public:
    enum class How { FactoryGivesNull, NoFactory };
    explicit UnbuildablePage(sceneFlow::Page page, How how = How::FactoryGivesNull) {
        if (how == How::NoFactory)
            sceneFlow::setFactory(page, {});
        else
            sceneFlow::setFactory(page, [] { return std::shared_ptr<engine::Scene>(); });
    }
    ~UnbuildablePage() { gamePages::registerAll(); }
    UnbuildablePage(const UnbuildablePage&) = delete;
    UnbuildablePage& operator=(const UnbuildablePage&) = delete;
};

} // namespace testsupport
