// Transition: the four ways one page gives way to the next.
#include "engine/director/Transition.h"

#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

TransitionScene::TransitionScene(Kind kind, float duration, std::shared_ptr<Scene> incoming)
    : kind_(kind), duration_(duration > 0 ? duration : 0), incoming_(std::move(incoming)) {}

TransitionScene::~TransitionScene() {
    if (outTexture_) SDL_DestroyTexture(outTexture_);
    if (inTexture_) SDL_DestroyTexture(inTexture_);
}

namespace {

std::shared_ptr<TransitionScene> make(TransitionScene::Kind kind, float duration,
                                      std::shared_ptr<Scene> scene) {
    auto t = std::make_shared<TransitionScene>(kind, duration, std::move(scene));
    t->init();
    return t;
}

void drawScene(SDL_Renderer* r, DrawList& list, Scene* scene, const Transform& offset) {
    if (!scene) return;
    list.begin(list.scale(), list.pixelHeight());
    scene->visit(list, offset, 255);
    list.submit(r);
}

// The point where a ray from the centre at `angle` (radians clockwise from
// twelve o'clock) leaves the w × h screen, in pixels, y down.
SDL_FPoint edgePoint(float w, float h, float angle) {
    float dx = std::sin(angle), dy = -std::cos(angle);
    float cx = w * 0.5f, cy = h * 0.5f;
    float tx = std::fabs(dx) > 1e-6f ? cx / std::fabs(dx) : 1e9f;
    float ty = std::fabs(dy) > 1e-6f ? cy / std::fabs(dy) : 1e9f;
    float t = std::min(tx, ty);
    return {cx + dx * t, cy + dy * t};
}

} // namespace

std::shared_ptr<TransitionScene> TransitionProgressRadialCW::create(float d, std::shared_ptr<Scene> s) {
    return make(TransitionScene::Kind::RadialClockwise, d, std::move(s));
}
std::shared_ptr<TransitionScene> TransitionCrossFade::create(float d, std::shared_ptr<Scene> s) {
    return make(TransitionScene::Kind::CrossFade, d, std::move(s));
}
std::shared_ptr<TransitionScene> TransitionMoveInL::create(float d, std::shared_ptr<Scene> s) {
    return make(TransitionScene::Kind::MoveInFromLeft, d, std::move(s));
}
std::shared_ptr<TransitionScene> TransitionProgressOutIn::create(float d, std::shared_ptr<Scene> s) {
    return make(TransitionScene::Kind::ProgressOutIn, d, std::move(s));
}

SDL_Texture* TransitionScene::sceneTexture(SDL_Renderer* r, SDL_Texture*& slot, DrawList& list,
                                           Scene* scene) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    if (slot && textureRenderer_ != r) slot = nullptr; // the old renderer took its textures with it
    if (!slot) {
        slot = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        textureRenderer_ = r;
        if (!slot) return nullptr;
        SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, slot);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    drawScene(r, list, scene, Transform{});
    SDL_SetRenderTarget(r, previous);
    return slot;
}

void TransitionScene::drawTransition(SDL_Renderer* r, DrawList& list, Scene* outgoing, float t) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    Scene* in = incoming_.get();
    switch (kind_) {
    case Kind::MoveInFromLeft: {
        drawScene(r, list, outgoing, Transform{});
        float shift = -(1.0f - t) * fw / list.scale();
        drawScene(r, list, in, Transform{1, 1, shift, 0});
        break;
    }
    case Kind::CrossFade: {
        drawScene(r, list, outgoing, Transform{});
        SDL_Texture* tex = sceneTexture(r, inTexture_, list, in);
        if (!tex) break;
        SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(t * 255)));
        SDL_RenderCopy(r, tex, nullptr, nullptr);
        break;
    }
    case Kind::ProgressOutIn: {
        SDL_Texture* tex = sceneTexture(r, outTexture_, list, outgoing);
        drawScene(r, list, in, Transform{});
        if (!tex) break;
        // What is left of the old page: a centred box shrinking to nothing.
        float k = 1.0f - t;
        SDL_Rect box{static_cast<int>(std::lround(fw * (1 - k) * 0.5f)),
                     static_cast<int>(std::lround(fh * (1 - k) * 0.5f)),
                     static_cast<int>(std::lround(fw * k)), static_cast<int>(std::lround(fh * k))};
        if (box.w > 0 && box.h > 0) SDL_RenderCopy(r, tex, &box, &box);
        break;
    }
    case Kind::RadialClockwise: {
        SDL_Texture* tex = sceneTexture(r, outTexture_, list, outgoing);
        drawScene(r, list, in, Transform{});
        if (!tex || t >= 1.0f) break;
        // The old page still covers the sector from the sweep on round to
        // twelve o'clock: a fan of thin triangles from the centre.
        const float full = 2.0f * static_cast<float>(M_PI);
        const float from = t * full;
        // Sample the sweep finely and add the screen corners it passes, so
        // the fan hugs the edges.
        std::vector<float> angles;
        const int segments = 120;
        for (int i = 0; i <= segments; ++i)
            angles.push_back(from + (full - from) * static_cast<float>(i) / segments);
        const float corner = std::atan2(fw, fh);
        for (float a :
             {corner, static_cast<float>(M_PI) - corner, static_cast<float>(M_PI) + corner, full - corner})
            if (a > from) angles.push_back(a);
        std::sort(angles.begin(), angles.end());
        std::vector<SDL_Vertex> vertices;
        vertices.reserve(angles.size() * 3);
        SDL_FPoint c{fw * 0.5f, fh * 0.5f};
        auto vertex = [&](SDL_FPoint p) {
            return SDL_Vertex{p, SDL_Color{255, 255, 255, 255}, SDL_FPoint{p.x / fw, p.y / fh}};
        };
        for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
            vertices.push_back(vertex(c));
            vertices.push_back(vertex(edgePoint(fw, fh, angles[i])));
            vertices.push_back(vertex(edgePoint(fw, fh, angles[i + 1])));
        }
        SDL_RenderGeometry(r, tex, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        break;
    }
    }
}

} // namespace engine
