// RoleChoosePage: the hero selection page (being built). For now a page with
// a back button to the title, so the title's start button leads somewhere.
#pragma once

#include "engine/scene/Layer.h"

class RoleChoosePage : public engine::Layer {
  public:
    static std::shared_ptr<engine::Scene> createRoleChooseScene();
    bool init() override;
};
