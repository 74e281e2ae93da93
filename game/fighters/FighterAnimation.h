// FighterAnimation: the one way every fighter (hero or enemy) turns a named
// range of sheet frames into a frame animation. It offers
//  - FrameNames: the game's frame-naming rules (body and loop frames
//    "<prefix>0<n>.png" below 10 and "<prefix><n>.png" from 10; effect frames
//    "<prefix><n>_effect.png");
//  - FighterAnimation::buildFrames: loads a sheet into the sprite-frame cache
//    (every call; a loaded sheet is a cheap hit that keeps its frame objects)
//    and collects frames first..last in ascending order, with a chosen policy
//    for a frame the sheet lacks: skip it, or stand in the 2 × 2 blank frame
//    of "emptySprite.png";
//  - FighterAnimation::fillHitFrames: records the frames at which a blow lands
//    into a row of hit-frame slots (first matching slot only);
//  - FighterAnimation::playOnce / playForever: the Animate (once, then an
//    optional call-back) or the endless loop, ready to run on a sprite;
//  - FighterAnimation::runArc: the little parabola of a hero's hop or an
//    enemy's fall;
//  - FighterAnimation::whileAlive: the end call-back of an animation, held
//    weakly so a node dropped meanwhile gets no call (also for a step on one
//    of its effect sprites).
// The frames handed out are the cache's own objects, so the frame a sprite
// shows compares by identity with a recorded hit frame.
//
// Depends on the engine's sprite-frame cache, nodes, actions and log only;
// knows nothing of heroes or enemies.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace FrameNames {

// Body and loop frames: the prefix, the number with at least two digits,
// ".png" (frame 3 of "Taluve_Idle_" is "Taluve_Idle_03.png"; of "Yul_Idle_0",
// "Yul_Idle_003.png"). Negative numbers are written as they are.
std::string bodyFrame(const std::string& prefix, int number);

// Effect frames of special attacks: the prefix, the number without a leading
// zero, "_effect.png" ("bolvanto_attackMethod2_7_effect.png").
std::string effectFrame(const std::string& prefix, int number);

} // namespace FrameNames

namespace FighterAnimation {

// Which naming rule the frames of a range follow.
enum class Naming {
    Body,   // FrameNames::bodyFrame
    Effect, // FrameNames::effectFrame
};

// What to do with a frame number the sheet does not hold.
enum class MissingFrame {
    // Leave it out: the animation is one frame shorter and the gap is not
    // shown. The cache logs the missing name once. Used where the game's
    // design assumes every frame exists (loops, normal attacks, enemies).
    Skip,
    // Show a blank frame in its place, keeping the beat of every later frame.
    // Used by the special attacks and their effects.
    Blank,
};

// One range of frames of one sheet, as a fighter's catalogue names it.
struct FrameRequest {
    std::string plist;                         // sheet description file (".plist"), relative to "res"
    std::string png;                           // sheet texture (".png"), relative to "res"
    std::string prefix;                        // frame-name prefix
    int firstFrame = 1;                        // first frame number, inclusive
    int lastFrame = 0;                         // last frame number, inclusive (below first: no frames)
    Naming naming = Naming::Body;              // naming rule of the frame names
    MissingFrame missing = MissingFrame::Skip; // policy for frames the sheet lacks
    int blankBelow = 0;                        // numbers below this are blank on purpose (Blank policy only)
};

// The frames of a request in play order, each with its frame number.
struct FrameList {
    std::vector<std::shared_ptr<engine::SpriteFrame>> frames; // cache frames (or blank stand-ins), play order
    std::vector<int> numbers;                                 // frame number of each entry of `frames`
    int missing = 0;                                          // numbers the sheet lacked (skipped or blanked)
    std::string prefix;                                       // the request's prefix, for log lines
    bool empty() const { return frames.empty(); }
};

// A new 2 × 2 blank frame of the picture "emptySprite.png". Each call makes a
// new object, so two blank stand-ins never compare equal: a blank hit frame
// matches only its own slot.
std::shared_ptr<engine::SpriteFrame> blankFrame();

// Loads the sheet and builds the frame list of the request. A sheet that
// cannot be loaded is logged by the cache; its frames then count as missing.
FrameList buildFrames(const FrameRequest& request);

// For each frame of the list, in order, the first slot whose hit number equals
// the frame's number receives that frame. A number listed twice fills only
// its first slot; numbers no frame has fill nothing; slots beyond the hit
// numbers, and slots no frame matches, are left as they were.
void fillHitFrames(const FrameList& list, std::span<const int> hitNumbers,
                   std::span<std::shared_ptr<engine::SpriteFrame>> slots);

// The list played once with `delay` seconds per frame, followed by `then`
// when given. An empty list (logged once with its prefix) gives the call-back
// alone, so a motion with nothing to show still ends and hands control back;
// with no call-back either, null: the caller runs nothing.
engine::ActionPtr playOnce(const FrameList& list, float delay, std::function<void()> then = {});

// The list played again and again with `delay` seconds per frame. Null (logged
// once) for an empty list or a zero delay, which would loop without end.
engine::ActionPtr playForever(const FrameList& list, float delay);

// Puts `node` at `from` and moves it to `to` along a Bezier arc over
// `duration` seconds: first control point at `from`, second halfway between
// the two raised by `rise` design units. A null node is left alone.
void runArc(const std::shared_ptr<engine::Node>& node, engine::Vec2 from, engine::Vec2 to, float rise,
            float duration);

// A call-back that runs `step` on `owner` while it still exists: the owner is
// held weakly, so one the game has dropped is not kept alive nor called.
template <class Owner> std::function<void()> whileAlive(Owner& owner, void (Owner::*step)()) {
    std::weak_ptr<engine::Node> self = owner.weak_from_this();
    return [self, step] {
        if (auto node = self.lock()) (static_cast<Owner&>(*node).*step)();
    };
}

// The same for a step on one of the owner's nodes (an effect sprite ending):
// runs only while both the owner and the node still exist.
template <class Owner>
std::function<void()> whileAlive(Owner& owner, const std::shared_ptr<engine::Node>& node,
                                 void (Owner::*step)(engine::Node*)) {
    std::weak_ptr<engine::Node> self = owner.weak_from_this();
    std::weak_ptr<engine::Node> target = node;
    return [self, target, step] {
        auto fighter = self.lock();
        auto shown = target.lock();
        if (fighter && shown) (static_cast<Owner&>(*fighter).*step)(shown.get());
    };
}

} // namespace FighterAnimation
