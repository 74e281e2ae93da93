// FirstPage: the title page — a full-screen picture, a start button and an
// exit button, with the title music. Building it loads the game state from the
// store, so it is where a first run meets its defaults. Start leads to the
// hero selection page through a clockwise radial wipe; exit ends the program.
//
// Depends on the engine's scene graph and director, DateSave, GameSound and
// SceneFlow (leaving the page).
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/NodeRef.h"
#include "engine/ui/Button.h"

// The title page's values: they belong to its layer, made with it and gone with it.
namespace firstPage {
struct Values {
    engine::Size
        firstUiVisibleSize; // visible size captured at build, design units; positions are shares of it
    engine::NodeRef<engine::Button> btn_start; // the start button
    engine::NodeRef<engine::Button> btn_exit;  // the exit button
};
// The values of the title page on screen (during a transition: the incoming
// one); when no title page is on screen, fresh values with no node.
Values& values();
} // namespace firstPage

class FirstPage : public engine::Layer {
  public:
    // A new scene holding a new title page (null when the page fails to build).
    static std::shared_ptr<engine::Scene> createFirstPageScene();
    bool init() override;

    virtual void initFirstPage();
    // Button handlers: they act on the ended event (a completed press) only.
    virtual void btnStartCallback(engine::Node* sender, engine::TouchEventType type);
    virtual void btnExitCallback(engine::Node* sender, engine::TouchEventType type);

    // This title page's values.
    firstPage::Values& pageValues() { return values_; }

  private:
    firstPage::Values values_;
};
