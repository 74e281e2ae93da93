// Director: scene switching, the fixed-step frame and drawing.
#include "engine/director/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Overlay.h"
#include "engine/director/Transition.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/PageArt.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/UnusedPictures.h"
#include "engine/scene/Scheduler.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

Director& Director::shared() {
    static Director instance;
    return instance;
}

Director::Director() {
    screen::setSource(this);
}

Director::~Director() {
    screen::setSource(nullptr);
}

float Director::screenPixelsPerUnit() const {
    return view_ ? view_->getScale() : 1.0f;
}

void Director::addOverlay(Overlay* overlay) {
    if (overlay && std::find(overlays_.begin(), overlays_.end(), overlay) == overlays_.end())
        overlays_.push_back(overlay);
}

void Director::setView(std::shared_ptr<View> view) {
    view_ = std::move(view);
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : Size(960, 640);
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2(0, 0);
}

void Director::setAnimationInterval(double seconds) {
    // Zero and negative steps are ignored and the former interval stays.
    if (seconds > 0) interval_ = seconds;
}

void Director::runWithScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    if (running_) {
        replaceScene(std::move(scene));
        return;
    }
    running_ = std::move(scene);
    running_->onEnter();
    pageCameOn_ = true;
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) return;
    if (!running_) {
        runWithScene(std::move(scene));
        return;
    }
    // Only stored here: the running scene stays alive for the rest of the frame, even when one of
    // its own call-backs asks for the change. A second request before the next frame replaces the
    // first.
    pending_ = std::move(scene);
}

void Director::applyPendingScene() {
    if (!pending_) return;
    std::shared_ptr<Scene> next = std::move(pending_);
    pending_.reset();
    // A new page asked for during a transition ends that transition first.
    if (transition_) finishTransition();
    TouchDispatcher::shared().reset();

    auto transition = std::dynamic_pointer_cast<TransitionScene>(next);
    if (transition && transition->incomingScene()) {
        outgoing_ = running_;
        if (outgoing_) outgoing_->onExit(); // frozen: drawn but not advanced
        transition_ = transition;
        transitionElapsed_ = 0;
        running_ = transition->incomingScene();
        running_->onEnter();
        pageCameOn_ = true;
        return;
    }
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_ = transition ? nullptr : next;
    if (running_) running_->onEnter();
    pageCameOn_ = true;
    releaseUnusedPictures(); // the old page's art, now that it is released
}

void Director::beginDrawList() {
    const Rect area = view_->getDrawnArea();
    drawList_.begin(view_->getScale(), area.size.height, area.origin.x, area.origin.y,
                    view_->isLetterboxed() ? area.size.width : 0);
}

void Director::freezeOutgoing() {
    // Its picture stands for the frozen old page from now on: the page and
    // the art only it held go, so the two pages' art is never held at once.
    if (!transition_ || !outgoing_ || !view_ || !view_->renderer()) return;
    beginDrawList();
    if (transition_->freezeOutgoing(view_->renderer(), drawList_, outgoing_.get())) releaseOutgoing();
}

void Director::releaseOutgoing() {
    outgoing_->cleanup();
    outgoing_.reset();
    releaseUnusedPictures(); // the old page's art, now that it is released
}

void Director::finishTransition() {
    // The new page's art is all made by the end of the change: its own
    // frames decode nothing.
    PictureLoader::shared().finish();
    transition_.reset();
    if (outgoing_) {
        releaseOutgoing();
    } else {
        // The old page went when its picture was made; what the burst of
        // the last uploads freed goes back to the system.
        releaseUnusedPictures();
    }
}

void Director::stepFrame(bool drawFrame) {
    if (!animating_) return;
    const float dt = static_cast<float>(interval_);
    ++frames_;
    applyPendingScene();
    if (pageCameOn_) {
        // Before the new page's first frame: the art its build named is
        // decoded and uploaded now, when this frame is drawn (a run without
        // drawing decodes nothing).
        pageCameOn_ = false;
        PageArt::shared().handOver();
        // Through a transition the old page is drawn into its picture now
        // and let go, before the new page's art is decoded.
        if (drawFrame) freezeOutgoing();
        PageArt::shared().makeReady(drawFrame && view_ ? view_->renderer() : nullptr, transition_ != nullptr);
    }
    // Through a transition the picture loader decodes the page's art: what it
    // has decoded is uploaded before this frame (a few pictures a frame).
    if (PictureLoader::shared().isBusy()) PictureLoader::shared().uploadDecoded();
    InputDispatcher::shared().dispatchQueued(running_.get(), transition_ != nullptr,
                                             [this] { return hasPendingScene(); });
    ActionManager::shared().update(dt);
    Scheduler::shared().update(dt);
    if (transition_) {
        transitionElapsed_ += dt;
        if (transitionElapsed_ + 1e-6 >= transition_->duration()) finishTransition();
    }
    if (drawFrame) draw();
    // The frame's log lines go out together (see Log.h).
    flushLogAtFrameEnd();
}

void Director::draw() {
    if (!view_ || !view_->renderer()) return;
    SDL_Renderer* r = view_->renderer();
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    beginDrawList();
    if (transition_) {
        float t = transition_->duration() > 0
                      ? static_cast<float>(transitionElapsed_ / transition_->duration())
                      : 1.0f;
        freezeOutgoing(); // when the change's first frame was not drawn
        transition_->drawTransition(r, drawList_, outgoing_.get(), t > 1 ? 1 : t);
    } else if (running_) {
        running_->visit(drawList_, Transform{}, 255);
        for (Overlay* overlay : overlays_)
            overlay->drawOver(drawList_, running_.get());
        drawList_.submit(r);
    }
    view_->present();
}

void Director::purge() {
    pending_.reset();
    if (transition_) finishTransition();
    if (running_) {
        running_->onExit();
        running_->cleanup();
    }
    running_.reset();
    TouchDispatcher::shared().reset();
    InputDispatcher::shared().reset();
    for (Overlay* overlay : overlays_)
        overlay->forgetPages();
    ActionManager::shared().clear();
    Scheduler::shared().clear();
    PageArt::shared().clear();
    SpriteFrameCache::shared().clear();
    TextureCache::shared().clear();
    view_.reset();
    endRequested_ = false;
    animating_ = true;
}

} // namespace engine
