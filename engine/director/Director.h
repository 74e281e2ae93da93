// Director: runs the pages. It holds the view, the running scene and the
// frame loop's fixed step (the animation interval, 1/30 s for the game). One
// frame is, in this order: switch to a scene asked for since the last frame,
// dispatch the input that arrived (touches, keys and controllers, in the
// order they came), advance all actions (call-backs run here), run the
// scheduled per-frame updates, draw (the overlays the application registered
// over the page). When a page comes on, the art its build named (PageArt) is
// made ready before its first frame. Stopping the animation (app in the
// background) freezes all of it; starting it again goes on where it stood.
// The director is the scene graph's screen source (Screen.h).
#pragma once

#include "engine/director/View.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Screen.h"

#include <memory>
#include <vector>

namespace engine {

class Overlay;
class TransitionScene;

class Director : private ScreenSource {
  public:
    static Director& shared();
    ~Director() override;

    void setView(std::shared_ptr<View> view);
    View* getView() const { return view_.get(); }
    // Design units seen on screen; 960 × 640 until a view exists.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return interval_; }

    // The first scene, shown at once.
    void runWithScene(std::shared_ptr<Scene> scene);
    // Replaces the running scene from the next frame on; a TransitionScene
    // replaces it through its transition.
    void replaceScene(std::shared_ptr<Scene> scene);
    // The page on screen (during a transition: the incoming one).
    Scene* getRunningScene() const { return running_.get(); }
    std::shared_ptr<Scene> getRunningSceneShared() const { return running_; }
    bool isInTransition() const { return transition_ != nullptr; }
    // A new scene was asked for and comes at the start of the next frame.
    bool hasPendingScene() const { return pending_ != nullptr; }

    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // Ends the program: the frame loop stops after this frame.
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }
    // Takes back an end request (tests that press the exit button go on).
    void purgeEndRequest() { endRequested_ = false; }

    // One fixed step of the frame loop (nothing while the animation is stopped).
    void stepFrame(bool draw = true);
    // Draws the running scene (or transition) as it stands, without stepping.
    void drawFrame() { draw(); }
    // Frames stepped since start (the frame counter of scripted input).
    unsigned long frameCount() const { return frames_; }
    // The last frame's drawing, for tests and benchmarks.
    const DrawList& lastDrawList() const { return drawList_; }

    // Draws `overlay` over the page from the next frame on, for the whole run
    // (it must outlive the director's use; a second registration is ignored).
    void addOverlay(Overlay* overlay);

    // Releases scenes, view and caches (end of program, or between tests).
    void purge();

  private:
    Director();
    Size screenVisibleSize() const override { return getVisibleSize(); }
    Vec2 screenVisibleOrigin() const override { return getVisibleOrigin(); }
    float screenPixelsPerUnit() const override;
    unsigned long screenFrameNumber() const override { return frames_; }

    void applyPendingScene();
    void finishTransition();
    // Draws the frozen outgoing page into the transition's picture of it
    // and, once that is held, lets the page go (releaseOutgoing), with the
    // art only it held.
    void freezeOutgoing();
    void releaseOutgoing();
    // Starts the frame's draw list at the view's scale and drawn area.
    void beginDrawList();
    void draw();

    std::shared_ptr<View> view_;
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> pending_;
    std::shared_ptr<TransitionScene> transition_;
    std::shared_ptr<Scene> outgoing_;
    double transitionElapsed_ = 0;
    double interval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool endRequested_ = false;
    bool pageCameOn_ = false; // a page came on since the last frame began: its art is made ready
    unsigned long frames_ = 0;
    DrawList drawList_;
    std::vector<Overlay*> overlays_;
};

} // namespace engine
