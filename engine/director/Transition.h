// Transition: a scene that replaces the running scene with a new one over a
// duration. While it runs no touch is dispatched, the incoming scene runs and
// the outgoing one is frozen: it is drawn once into a picture of the screen,
// which stands for it from then on, and the director releases it as soon as
// that picture is made (at the transition's end when it never is: a run
// without drawing). So the two pages' art is not held at once.
//   TransitionProgressRadialCW — the new scene is uncovered by a clockwise
//                                sweep from twelve o'clock;
//   TransitionCrossFade        — the new scene fades in over the old;
//   TransitionMoveInL          — the new scene slides in from the left;
//   TransitionProgressOutIn    — the old scene shrinks toward the centre,
//                                uncovering the new one from the edges in.
#pragma once

#include "engine/scene/Layer.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DrawList;

class TransitionScene : public Scene {
  public:
    enum class Kind { RadialClockwise, CrossFade, MoveInFromLeft, ProgressOutIn };
    TransitionScene(Kind kind, float duration, std::shared_ptr<Scene> incoming);
    ~TransitionScene() override;

    Kind kind() const { return kind_; }
    float duration() const { return duration_; }
    const std::shared_ptr<Scene>& incomingScene() const { return incoming_; }

    // Director's use: draws both scenes at progress t (0..1). `outgoing` may
    // be null once its picture is held: the picture is drawn instead (and
    // after a resize, which it no longer fits, the new page shows alone).
    void drawTransition(SDL_Renderer* renderer, DrawList& list, Scene* outgoing, float t);
    // Makes the outgoing page's picture unless it is made and fits the
    // screen; true when it is held: the director may then let the page go
    // (before the new page is drawn, so the two pages' art is not held at
    // once).
    bool freezeOutgoing(SDL_Renderer* renderer, DrawList& list, Scene* outgoing);

  private:
    // A picture of `scene` in `slot`: drawn afresh, or, for the frozen
    // outgoing page (`frozen`), drawn once and kept while its size holds.
    SDL_Texture* sceneTexture(SDL_Renderer* renderer, SDL_Texture*& slot, DrawList& list, Scene* scene,
                              bool frozen = false);
    Kind kind_;
    float duration_;
    std::shared_ptr<Scene> incoming_;
    SDL_Texture* outTexture_ = nullptr;
    SDL_Texture* inTexture_ = nullptr;
    SDL_Renderer* textureRenderer_ = nullptr;
};

struct TransitionProgressRadialCW {
    static std::shared_ptr<TransitionScene> create(float duration, std::shared_ptr<Scene> scene);
};
struct TransitionCrossFade {
    static std::shared_ptr<TransitionScene> create(float duration, std::shared_ptr<Scene> scene);
};
struct TransitionMoveInL {
    static std::shared_ptr<TransitionScene> create(float duration, std::shared_ptr<Scene> scene);
};
struct TransitionProgressOutIn {
    static std::shared_ptr<TransitionScene> create(float duration, std::shared_ptr<Scene> scene);
};

} // namespace engine
