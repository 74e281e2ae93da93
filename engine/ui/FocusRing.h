// FocusRing: a page walked without a mouse. A visible ring frames one of the
// page's focus targets; the arrows, a controller's d-pad or its left stick
// move it to the nearest target that way (Tab and Shift+Tab walk the
// targets in order); Enter, Space or the controller's A (or Start) confirm
// the target; Escape, Backspace or the controller's B (or Back) press the
// page's back (or close) button.
//
// A target acts exactly as a touch on it would:
//  - a button (focusButton) is pressed through its own touch call-back,
//    began then ended at its centre, only while it would take a touch;
//  - any other node (focusTap: the map's stages, the upgrade page's items)
//    gets a touch that begins and ends at its centre, sent through the real
//    touch dispatch of the running scene, so the page's own touch handler
//    finds it as it finds a finger.
//
// What a page offers is asked of its focus provider whenever the ring needs
// it, so a plan follows the page as panels open and close: the targets in
// reading order, the back button, and the target to start on. A page
// without a provider offers every button with a touch call-back. A target
// can be focused while it and its ancestors are visible, it is in the
// running scene, some of it is on the screen and its own condition (a
// button: enabled) holds. A target brought into the ring by a key hears of
// it (reached: a page shows what the target is about, an item its details).
// Every key acts, the first after a touch too. The ring is drawn over the
// page only once a key
// or controller has moved or confirmed it, and hidden again by a touch, so a
// mouse player never sees it; it acts the same either way.
//
// The ring is the application's: an overlay of the director (drawn over the
// page) and an input listener of the input dispatch (it hears the keys no
// page used, and notices every touch), both registered by install(), which
// the application calls once at its launch. Neither the director nor the
// dispatchers know it.
//
// Depends on the scene graph, buttons, the touch and input dispatch, the
// director (running scene, visible size, overlays) and the draw list; SDL
// only for the ring's one white pixel.
#pragma once

#include "engine/director/Overlay.h"
#include "engine/input/InputEvent.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Button;
class DrawList;
class Node;
class Texture;

struct FocusTarget {
    std::shared_ptr<Node> node;      // what the ring frames
    std::function<void()> activate;  // what confirming it does
    std::function<bool()> available; // a condition besides being shown (empty: none)
    std::function<void()> reached;   // a key brought the ring onto it: its details show (empty: nothing)
};

struct FocusPlan {
    std::vector<FocusTarget> targets; // in reading order (Tab walks them so)
    std::shared_ptr<Button> back;     // pressed by the back keys; null: the keys do nothing
    std::shared_ptr<Node> first;      // where the ring starts; null: the first target
};

using FocusProvider = std::function<FocusPlan()>;

// A button as a target: confirming it presses it through its own call-back.
FocusTarget focusButton(const std::shared_ptr<Button>& button);
// Any node as a target: confirming it touches its centre through the touch dispatch.
FocusTarget focusTap(const std::shared_ptr<Node>& node);

class FocusRing : public Overlay {
  public:
    static FocusRing& shared();

    // Registers the ring with the director (overlay) and the input dispatch
    // (listener) for the whole run; later calls do nothing.
    void install();

    // The plan of the page `page` (a layer of its scene); replaces an earlier one.
    void setProvider(const std::shared_ptr<Node>& page, FocusProvider provider);

    // A key or controller event nobody else used; true when the ring used it.
    bool handle(const InputEvent& event, Node* scene);
    // Presses the back button of `scene`'s plan; false when it has none that takes a press.
    bool goBack(Node* scene);
    // A touch began: the ring hides (it goes on acting).
    void noteTouch() { shown_ = false; }

    // The target the ring stands on in `scene` now, or null.
    Node* focused(Node* scene);
    bool isShown() const { return shown_; }
    // The ring around the focused target, when shown.
    void draw(DrawList& list, Node* scene);
    void drawOver(DrawList& list, Node* scene) override { draw(list, scene); }
    // The director was purged: as reset().
    void forgetPages() override { reset(); }

    // Forgets providers, focus and the ring's picture (program end, between tests).
    void reset();

  private:
    struct Provided {
        std::weak_ptr<Node> page;
        FocusProvider provider;
    };
    // The plan of the page in `scene`, its targets filtered to those available now.
    FocusPlan planFor(Node* scene);
    // The target the ring stands on: the one it stood on, else the plan's
    // first, else its first available. Only a key or button (`commit`) makes
    // the choice stick: while a panel slides in, what the drawing picks on
    // the way does not hold the ring once the panel's own targets are there.
    const FocusTarget* current(const FocusPlan& plan, bool commit);
    void move(const FocusPlan& plan, float dx, float dy);
    void step(const FocusPlan& plan, int by);
    // The ring stands on `target` now, moved there by a key.
    void arrive(const FocusTarget& target);

    std::vector<Provided> providers_;
    bool installed_ = false;
    std::weak_ptr<Node> focused_; // the target's node
    bool shown_ = false;
    std::shared_ptr<Texture> white_; // one white pixel, tinted for the ring
};

} // namespace engine
