// FirstPage: the title page — a full-screen picture, a start button and an
// exit button, with the title music. Building it loads the game state from the
// store, so it is where a first run meets its defaults. Start leads to the
// hero selection page through a clockwise radial wipe; exit ends the program.
//
// The back keys (Escape, Backspace, a controller's B or Back; see PageFocus)
// do not quit at once: they ask first, in a small dialog of the battle
// dialogs' look ("LEAVE THE GAME?", QUIT and STAY) over the page, whose own
// buttons rest while it is open. QUIT ends the program as exit does; STAY (or
// a back key again) closes the dialog. A resized screen (a window, full
// screen) re-lays the page for its new edges.
//
// Depends on the engine's scene graph and director, DateSave, GameSound and
// SceneFlow (leaving the page).
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/NodeRef.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <vector>

// The title page's values: they belong to its layer, made with it and gone with it.
namespace firstPage {
struct Values {
    engine::Size
        firstUiVisibleSize; // visible size captured at build, design units; positions are shares of it
    engine::NodeRef<engine::Button> btn_start;  // the start button
    engine::NodeRef<engine::Button> btn_exit;   // the exit button
    engine::NodeRef<engine::Sprite> quitDialog; // the "leave the game?" dialog while open, else null
    engine::NodeRef<engine::Button> btn_quit;   // its QUIT button
    engine::NodeRef<engine::Button> btn_stay;   // its STAY button
    engine::NodeRef<engine::Sprite> background; // the full-screen picture (the page holds it)
    std::vector<engine::NodeRef<engine::Sprite>> skyMotion; // clouds drifting, glints on the name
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
    // Places the picture, the buttons and the question (when open) for the
    // visible size `vs`: at the build, and again whenever the screen changes
    // size, so what stands at an edge follows the new edge.
    void placeOnScreen(engine::Size vs);
    // The clouds and the glints on the name, for the visible size `vs`.
    void placeSkyMotion(engine::Size vs);
    // Button handlers: they act on the ended event (a completed press) only.
    virtual void btnStartCallback(engine::Node* sender, engine::TouchEventType type);
    virtual void btnExitCallback(engine::Node* sender, engine::TouchEventType type);

    // Opens the "leave the game?" dialog (nothing when it is open already).
    void askToQuit();
    bool isAskingToQuit() const;
    void btnQuitCallback(engine::Node* sender, engine::TouchEventType type);
    void btnStayCallback(engine::Node* sender, engine::TouchEventType type);

    // This title page's values.
    firstPage::Values& pageValues() { return values_; }

  private:
    firstPage::Values values_;
};
