// FocusRing: plans, moves, confirmation and the ring's drawing.
#include "engine/ui/FocusRing.h"

#include "engine/director/Director.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The ring: a gold frame in a dark edge, a little outside the target.
constexpr float kRingGap = 4;  // from the target's box to the frame, design units
constexpr float kRingGold = 4; // the gold band's width, design units
constexpr float kRingInk = 2;  // the dark edge on each side of it, design units
constexpr Color3B kGold{255, 206, 40};
constexpr Color3B kInk{30, 20, 10};
constexpr float kPulseFrames = 24; // frames of one brightening and dimming

// A move goes to targets at least this far that way, design units.
constexpr float kLeastStep = 1;
// Distance across the move counts this many times the distance along it.
constexpr float kCrossWeight = 2;

// The node's box in world space.
Rect worldBox(const Node& node) {
    const Size s = node.getContentSize();
    return node.nodeToWorldTransform().applyRect(Rect(0, 0, s.width, s.height));
}

Vec2 centreOf(const Rect& r) {
    return {r.origin.x + r.size.width * 0.5f, r.origin.y + r.size.height * 0.5f};
}

// Judges by the node's bounding box against the visible area, so a target that is only partly on
// the screen still counts. The planner uses this to keep the focus off buttons scrolled or slid
// out of view.
bool onScreen(const Node& node) {
    const Size vs = Director::shared().getVisibleSize();
    const Rect box = worldBox(node);
    const Rect screen(0, 0, vs.width, vs.height);
    // A box of no size (a point) counts when it lies on the screen.
    return box.size.width <= 0 || box.size.height <= 0 ? screen.containsPoint(box.origin)
                                                       : box.intersectsRect(screen);
}

// Every button with a touch call-back under `node`, in drawing order.
void collectButtons(const std::shared_ptr<Node>& node, std::vector<std::shared_ptr<Button>>& out) {
    // A button is added before its own descendants, and the search goes on below it, so a button
    // nested inside another becomes a target too.
    for (const auto& child : node->sortedChildren()) {
        if (auto button = std::dynamic_pointer_cast<Button>(child))
            if (button->hasTouchEventListener()) out.push_back(button);
        collectButtons(child, out);
    }
}

// Top to bottom, then left to right (rows a few units apart count as one).
bool readsBefore(const FocusTarget& a, const FocusTarget& b) {
    const Vec2 pa = centreOf(worldBox(*a.node)), pb = centreOf(worldBox(*b.node));
    if (std::fabs(pa.y - pb.y) > 8) return pa.y > pb.y;
    return pa.x < pb.x;
}

} // namespace

// The target itself holds the button strongly through its node, while the call-backs hold it
// weakly: a copied call-back never prolongs the button's life and does nothing once it is gone.
// The availability check lets the planner drop a disabled button.
FocusTarget focusButton(const std::shared_ptr<Button>& button) {
    std::weak_ptr<Button> weak = button;
    return {button,
            [weak] {
                if (auto b = weak.lock()) b->click();
            },
            [weak] {
                auto b = weak.lock();
                return b && b->isEnabled();
            },
            {}};
}

// For nodes that are not buttons: activation sends a tap to the node's centre through the touch
// dispatcher, as a finger there would. The centre and the running scene are looked up at
// activation, so a node that has moved since the plan was made is tapped where it is now. There is
// no availability check, so only visibility and position can exclude such a target.
FocusTarget focusTap(const std::shared_ptr<Node>& node) {
    std::weak_ptr<Node> weak = node;
    return {node,
            [weak] {
                auto n = weak.lock();
                Scene* scene = Director::shared().getRunningScene();
                if (!n || !scene) return;
                TouchDispatcher::shared().tap(scene, centreOf(worldBox(*n)));
            },
            {},
            {}};
}

FocusRing& FocusRing::shared() {
    static FocusRing instance;
    return instance;
}

void FocusRing::install() {
    // A second call would add the overlay and the listener again, and one key press would then
    // move the ring twice.
    if (installed_) return;
    installed_ = true;
    Director::shared().addOverlay(this);
    auto listener = std::make_shared<InputListener>();
    listener->onInput = [this](const InputEvent& e) {
        // A finger or the mouse is in use: the ring hides (it goes on acting).
        if (e.kind == InputKind::Touch) {
            if (e.phase == TouchPhase::Began) noteTouch();
            // Not consumed, so the touch still reaches whatever lies under it.
            return false;
        }
        return handle(e, Director::shared().getRunningScene());
    };
    InputDispatcher::shared().addApplicationListener(std::move(listener));
}

void FocusRing::setProvider(const std::shared_ptr<Node>& page, FocusProvider provider) {
    if (!page) return;
    // Drops the page's earlier provider, and those of pages that no longer exist, so each living
    // page has at most one. The new one goes to the end, which planFor searches first.
    providers_.erase(std::remove_if(providers_.begin(), providers_.end(),
                                    [&](const Provided& p) {
                                        auto n = p.page.lock();
                                        return !n || n == page;
                                    }),
                     providers_.end());
    providers_.push_back({page, std::move(provider)});
}

// Forgets pages, focus and the white texture but leaves the installed flag set: the overlay and
// listener stay registered, and the texture is made again at the next drawing.
void FocusRing::reset() {
    providers_.clear();
    focused_.reset();
    shown_ = false;
    white_.reset();
}

// Builds the list of targets afresh on every call, so it reflects what is shown at that moment.
// The most recently registered provider whose page is in the scene decides; without one, or when
// its function is empty, the scene's buttons serve in reading order. A null scene gives an empty
// plan.
FocusPlan FocusRing::planFor(Node* scene) {
    FocusPlan plan;
    if (!scene) return plan;
    const FocusProvider* provider = nullptr;
    for (auto it = providers_.rbegin(); it != providers_.rend() && !provider; ++it)
        if (auto page = it->page.lock(); page && page->isInScene(scene)) provider = &it->provider;
    if (provider && *provider) {
        plan = (*provider)();
    } else {
        std::vector<std::shared_ptr<Button>> buttons;
        collectButtons(scene->shared_from_this(), buttons);
        for (const auto& b : buttons)
            plan.targets.push_back(focusButton(b));
        std::stable_sort(plan.targets.begin(), plan.targets.end(), readsBefore);
    }
    // Applies to a provider's targets as well, so a page may list everything it has and leave out
    // nothing itself. The plan's back button is not filtered here; its click refuses when it
    // cannot take a press.
    std::erase_if(plan.targets, [scene](const FocusTarget& t) {
        return !t.node || !t.activate || !t.node->isShownIn(scene) || !onScreen(*t.node) ||
               (t.available && !t.available());
    });
    return plan;
}

// Picks the remembered focus if it is still in the plan, else the plan's preferred first target,
// else the front one. The result points into the plan's targets and is valid only as long as that
// plan is alive and unchanged. With commit false the remembered focus stays as it was, so a target
// that is hidden for a while gets the focus back.
const FocusTarget* FocusRing::current(const FocusPlan& plan, bool commit) {
    if (plan.targets.empty()) return nullptr;
    auto find = [&](const Node* node) -> const FocusTarget* {
        for (const FocusTarget& t : plan.targets)
            if (node && t.node.get() == node) return &t;
        return nullptr;
    };
    const FocusTarget* at = find(focused_.lock().get());
    if (!at) at = find(plan.first.get());
    if (!at) at = &plan.targets.front();
    if (commit) focused_ = at->node;
    return at;
}

void FocusRing::move(const FocusPlan& plan, float dx, float dy) {
    const FocusTarget* from = current(plan, true);
    if (!from) return;
    const Vec2 c = centreOf(worldBox(*from->node));
    const FocusTarget* best = nullptr;
    float bestScore = 0;
    for (const FocusTarget& t : plan.targets) {
        if (&t == from) continue;
        const Vec2 p = centreOf(worldBox(*t.node));
        // The direction is a unit step along one axis, so this is the signed distance that way,
        // and the cross product below gives the sideways distance. Moving right, a target 100
        // right and 10 up scores 100 + 2 * 10 = 120 and beats one 60 right and 40 up, which scores
        // 60 + 2 * 40 = 140.
        const float along = (p.x - c.x) * dx + (p.y - c.y) * dy;
        if (along < kLeastStep) continue;
        const float across = std::fabs((p.x - c.x) * dy - (p.y - c.y) * dx);
        const float score = along + kCrossWeight * across;
        // On equal scores the target earlier in the plan wins.
        if (!best || score < bestScore) {
            best = &t;
            bestScore = score;
        }
    }
    if (best) arrive(*best);
}

void FocusRing::arrive(const FocusTarget& target) {
    focused_ = target.node;
    if (!target.reached) return;
    auto keep = target.node; // alive through its own call-back
    auto reached = target.reached;
    reached();
}

void FocusRing::step(const FocusPlan& plan, int by) {
    const FocusTarget* from = current(plan, true);
    if (!from) return;
    const auto n = static_cast<long>(plan.targets.size());
    // Works as an index because current returns a pointer into this very vector.
    const long at = from - plan.targets.data();
    // The second addition makes a negative remainder positive, so stepping wraps both ways: with 5
    // targets, one back from 0 gives (-1 % 5 + 5) % 5 = 4.
    const FocusTarget& next = plan.targets[static_cast<std::size_t>(((at + by) % n + n) % n)];
    // With a single target the step lands on itself, and its arrival call-back is not run again.
    if (&next != from) arrive(next);
}

bool FocusRing::goBack(Node* scene) {
    FocusPlan plan = planFor(scene);
    return plan.back && plan.back->click();
}

// Translates a key or pad button into an intent, then acts on it. The result tells whether the
// input was used; false leaves it to others.
bool FocusRing::handle(const InputEvent& e, Node* scene) {
    enum class Intent { None, Up, Down, Left, Right, Next, Previous, Confirm, Back };
    Intent intent = Intent::None;
    if (e.kind == InputKind::KeyDown) {
        switch (e.key) {
        case Key::Up:
            intent = Intent::Up;
            break;
        case Key::Down:
            intent = Intent::Down;
            break;
        case Key::Left:
            intent = Intent::Left;
            break;
        case Key::Right:
            intent = Intent::Right;
            break;
        case Key::Tab:
            intent = e.shift ? Intent::Previous : Intent::Next;
            break;
        case Key::Enter:
        case Key::KeypadEnter:
        case Key::Space:
            // A held key repeats moves but not confirmation, which would otherwise press the
            // target over and over.
            if (!e.repeat) intent = Intent::Confirm;
            break;
        case Key::Escape:
        case Key::Backspace:
            if (!e.repeat) intent = Intent::Back;
            break;
        default:
            break;
        }
    } else if (e.kind == InputKind::PadDown) {
        switch (e.button) {
        case PadButton::DpadUp:
            intent = Intent::Up;
            break;
        case PadButton::DpadDown:
            intent = Intent::Down;
            break;
        case PadButton::DpadLeft:
            intent = Intent::Left;
            break;
        case PadButton::DpadRight:
            intent = Intent::Right;
            break;
        case PadButton::A:
        case PadButton::Start:
            intent = Intent::Confirm;
            break;
        case PadButton::B:
        case PadButton::Back:
            intent = Intent::Back;
            break;
        default:
            break;
        }
    }
    if (intent == Intent::None || !scene) return false;
    // Handled before the check for empty targets, so a page with nothing to focus can still be
    // left. It does not bring up the ring.
    if (intent == Intent::Back) return goBack(scene);

    FocusPlan plan = planFor(scene);
    if (plan.targets.empty()) return false;
    shown_ = true;
    switch (intent) {
    case Intent::Confirm:
        // The target acts even when the ring was hidden: it is where the ring stood.
        if (const FocusTarget* t = current(plan, true)) {
            auto keep = t->node; // alive through its own call-back
            auto activate = t->activate;
            activate();
        }
        return true;
    case Intent::Next:
    case Intent::Previous:
        // Every press moves the ring, the first after a touch too (it shows
        // the ring as it moves): a key means what it says whoever used the mouse last.
        step(plan, intent == Intent::Next ? 1 : -1);
        return true;
    default:
        break;
    }
    const float dx = intent == Intent::Left ? -1.0f : intent == Intent::Right ? 1.0f : 0.0f;
    const float dy = intent == Intent::Down ? -1.0f : intent == Intent::Up ? 1.0f : 0.0f;
    move(plan, dx, dy);
    return true;
}

// Asks without committing, so a query never changes where the focus is.
Node* FocusRing::focused(Node* scene) {
    FocusPlan plan = planFor(scene);
    const FocusTarget* t = current(plan, false);
    return t ? t->node.get() : nullptr;
}

void FocusRing::draw(DrawList& list, Node* scene) {
    if (!shown_ || !scene) return;
    // Planned anew for every drawing, so the ring follows a moving target and leaves one that has
    // vanished.
    FocusPlan plan = planFor(scene);
    const FocusTarget* t = current(plan, false);
    if (!t) return;
    // One white pixel, stretched into each bar and tinted with its colour. If it cannot be made,
    // nothing is drawn and the next call tries again.
    if (!white_) {
        SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
        if (!pixel) return;
        SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
        white_ = std::make_shared<Texture>(pixel, "<focus ring>");
    }
    const float phase =
        static_cast<float>(Director::shared().frameCount() % static_cast<unsigned long>(kPulseFrames)) /
        kPulseFrames;
    // Swings between 145 and 255, which just fits a byte: frame 6 of 24 has phase 0.25 and gives
    // 255, frame 18 gives 145.
    const auto alpha = static_cast<std::uint8_t>(std::lround(200 + 55 * std::sin(phase * 2 * M_PI)));
    const Rect box = worldBox(*t->node);
    // A frame of four bars `band` wide standing `out` outside the box.
    auto frame = [&](float out, float band, Color3B colour) {
        const float x0 = box.origin.x - out, y0 = box.origin.y - out;
        const float w = box.size.width + 2 * out, h = box.size.height + 2 * out;
        const Rect unit(0, 0, 1, 1);
        // The side bars are shorter by a band at each end, so no corner is covered twice; in a
        // translucent ring an overlap would show.
        for (const Rect& bar :
             {Rect(x0, y0, w, band), Rect(x0, y0 + h - band, w, band),
              Rect(x0, y0 + band, band, h - 2 * band), Rect(x0 + w - band, y0 + band, band, h - 2 * band)})
            list.addQuad(white_.get(), unit, false, bar, false, false, alpha, colour);
    };
    // The dark frame goes first, from 12 to 4 units outside the box; the gold one then covers 10
    // to 6, leaving 2 units of dark on each side.
    frame(kRingGap + kRingGold + 2 * kRingInk, kRingGold + 2 * kRingInk, kInk);
    frame(kRingGap + kRingGold + kRingInk, kRingGold, kGold);
}

} // namespace engine
