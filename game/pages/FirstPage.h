// FirstPage: the title page — a full-screen picture, a start button and an
// exit button, with the title music. Building it loads the game state from the
// store, so it is where a first run meets its defaults. Start leads to the
// hero selection page through a clockwise radial wipe; exit ends the program.
#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"

// The visible size captured each time a title page is initialised; every
// position on the page is a share of it.
extern engine::Size firstUiVisibleSize;

class FirstPage : public engine::Layer {
  public:
    // A new scene holding a new title page (without it if the page fails to build).
    static std::shared_ptr<engine::Scene> createFirstPageScene();
    bool init() override;

    virtual void initFirstPage();
    // Button handlers: they act on the ended event (a completed press) only.
    virtual void btnStartCallback(engine::Node* sender, engine::TouchEventType type);
    virtual void btnExitCallback(engine::Node* sender, engine::TouchEventType type);
};
