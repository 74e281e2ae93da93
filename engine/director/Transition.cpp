// Transition: the four ways one page gives way to the next. The old page (and
// for the cross-fade the new one) is first drawn into a picture of the
// screen's size; the effects then copy whole-pixel rectangles of it, so they
// draw the same on every renderer and at every screen size the view takes.
// Without such a picture (beyond the renderer's largest texture) the new page
// shows at once.
#include "engine/director/Transition.h"

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
    list.begin(list.scale(), list.pixelHeight(), list.originX(), list.originY(), list.areaWidth());
    scene->visit(list, offset, 255);
    list.submit(r);
}

// One run of pixels of a row, columns [x0, x1).
struct Span {
    int x0 = 0, x1 = 0;
    bool operator==(const Span&) const = default;
};

// The first pixel column whose centre lies at or right of `x` (pixels),
// within 0..width.
int firstColumnFrom(double x, int width) {
    double column = std::ceil(std::clamp(x, -1.0, width + 1.0) - 0.5);
    return static_cast<int>(std::clamp(column, 0.0, static_cast<double>(width)));
}

// The pixels of row `row` of a width × height screen that the old page still
// covers when the clockwise sweep from twelve o'clock stands at `from`
// radians (0..2π): those whose centre lies at an angle of `from` or more.
// At most two runs; returns how many it wrote. Worked out per row from the
// sweep's ray, so every pixel is decided by its centre alone and no run
// leaves the screen.
int coveredSpans(int width, int height, int row, double from, Span (&out)[2]) {
    const double pi = M_PI;
    const double cx = width * 0.5, cy = height * 0.5;
    const double dy = row + 0.5 - cy;             // y down: negative above the centre
    const int split = firstColumnFrom(cx, width); // first column right of the centre line
    int n = 0;
    auto add = [&](int x0, int x1) {
        if (x1 > x0) out[n++] = {x0, x1};
    };
    if (dy < 0) {
        // Above the centre the angle grows from the left edge (past 270°) to
        // the centre line (360°), then again from 0 there to the right edge.
        const double up = -dy;
        if (from < pi / 2) {
            add(0, split);
            add(std::max(split, firstColumnFrom(cx + up * std::tan(from), width)), width);
        } else if (from <= 3 * pi / 2) {
            add(0, split);
        } else {
            add(firstColumnFrom(cx + up * std::tan(from - 2 * pi), width), split);
        }
    } else {
        // At and below the centre the angle falls from the left edge (below
        // 270°) through 180° to the right edge (above 90°).
        if (from <= pi / 2) {
            add(0, width);
        } else if (from < 3 * pi / 2) {
            // Centres left of the ray's crossing of this row.
            add(0, firstColumnFrom(cx + dy * std::tan(pi - from), width));
        }
    }
    return n;
}

// Copies what the old page still covers from its picture `tex` onto the
// screen: row runs, rows with the same runs merged into one rectangle. Only
// whole-pixel copies of rectangles inside the picture, so no size of screen
// can make the renderer read outside it.
void drawUnswept(SDL_Renderer* r, SDL_Texture* tex, int width, int height, double from) {
    auto copy = [&](const Span& s, int top, int rows) {
        SDL_Rect box{s.x0, top, s.x1 - s.x0, rows};
        SDL_RenderCopy(r, tex, &box, &box);
    };
    Span run[2];
    int runCount = 0, runTop = 0;
    for (int row = 0; row <= height; ++row) {
        Span spans[2];
        int n = row < height ? coveredSpans(width, height, row, from, spans) : -1;
        bool same = n == runCount && (n < 1 || spans[0] == run[0]) && (n < 2 || spans[1] == run[1]);
        if (same) continue;
        for (int i = 0; i < runCount; ++i)
            copy(run[i], runTop, row - runTop);
        runCount = n;
        runTop = row;
        for (int i = 0; i < n; ++i)
            run[i] = spans[i];
    }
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

bool TransitionScene::freezeOutgoing(SDL_Renderer* r, DrawList& list, Scene* outgoing) {
    return sceneTexture(r, outTexture_, list, outgoing, true) != nullptr;
}

SDL_Texture* TransitionScene::sceneTexture(SDL_Renderer* r, SDL_Texture*& slot, DrawList& list, Scene* scene,
                                           bool frozen) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    if (slot && textureRenderer_ != r) slot = nullptr; // the old renderer took its textures with it
    if (slot) {
        // A window resized during the change: a picture of the new size.
        int tw = 0, th = 0;
        SDL_QueryTexture(slot, nullptr, nullptr, &tw, &th);
        if (tw != w || th != h) {
            SDL_DestroyTexture(slot);
            slot = nullptr;
        }
    }
    // The outgoing page let go once its picture was made: nothing to draw
    // it again from (a resize), so the new page shows alone.
    if (!slot && !scene) return nullptr;
    if (!slot) {
        slot = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, w, h);
        textureRenderer_ = r;
        if (!slot) {
            // Beyond what the renderer takes (a graphics card's largest
            // texture): the new page simply shows at once.
            logOnce("transition: no %d x %d picture of the page (%s); it changes without the effect", w, h,
                    SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(slot, SDL_BLENDMODE_BLEND);
    } else if (frozen) {
        // The outgoing page is frozen: its picture does not change.
        return slot;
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
    // The outgoing page is frozen, so it is drawn once into a picture and
    // that picture stands for it from then on (the director lets the page
    // itself go). Its picture is opaque: copied, not blended.
    SDL_Texture* out = sceneTexture(r, outTexture_, list, outgoing, true);
    if (out) SDL_SetTextureBlendMode(out, SDL_BLENDMODE_NONE);
    switch (kind_) {
    case Kind::MoveInFromLeft: {
        if (out) SDL_RenderCopy(r, out, nullptr, nullptr);
        float shift = -(1.0f - t) * fw / list.scale();
        drawScene(r, list, in, Transform{1, 1, shift, 0});
        break;
    }
    case Kind::CrossFade: {
        if (out) SDL_RenderCopy(r, out, nullptr, nullptr);
        SDL_Texture* tex = sceneTexture(r, inTexture_, list, in);
        if (!tex) {
            drawScene(r, list, in, Transform{});
            break;
        }
        SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(std::lround(t * 255)));
        SDL_RenderCopy(r, tex, nullptr, nullptr);
        break;
    }
    case Kind::ProgressOutIn: {
        drawScene(r, list, in, Transform{});
        if (!out) break;
        // What is left of the old page: a centred box shrinking to nothing.
        float k = 1.0f - t;
        SDL_Rect box{static_cast<int>(std::lround(fw * (1 - k) * 0.5f)),
                     static_cast<int>(std::lround(fh * (1 - k) * 0.5f)),
                     static_cast<int>(std::lround(fw * k)), static_cast<int>(std::lround(fh * k))};
        if (box.w > 0 && box.h > 0) SDL_RenderCopy(r, out, &box, &box);
        break;
    }
    case Kind::RadialClockwise: {
        drawScene(r, list, in, Transform{});
        if (!out || t >= 1.0f) break;
        drawUnswept(r, out, w, h, static_cast<double>(t) * 2 * M_PI);
        break;
    }
    }
}

} // namespace engine
