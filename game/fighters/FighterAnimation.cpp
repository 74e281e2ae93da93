// FighterAnimation: frame names, frame lists with their missing-frame policy,
// hit-frame slots, the once / forever animations and the hop arc of the
// fighters.
#include "fighters/FighterAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <unordered_map>

namespace {

// The picture and rectangle of the blank stand-in frame.
constexpr const char* kBlankPicture = "emptySprite.png";
const engine::Rect kBlankRect{0, 0, 2, 2};

} // namespace

namespace FrameNames {

// Only 0 to 9 get the extra zero: 7 gives "07", 12 gives "12" and -1 stays "-1". Sixteen bytes
// hold any 32-bit int with its sign and terminator.
std::string bodyFrame(const std::string& prefix, int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, (number >= 0 && number <= 9) ? "0%d" : "%d", number);
    return prefix + digits + ".png";
}

std::string effectFrame(const std::string& prefix, int number) {
    return prefix + std::to_string(number) + "_effect.png";
}

} // namespace FrameNames

namespace FighterAnimation {

std::shared_ptr<engine::SpriteFrame> blankFrame() {
    auto frame = engine::SpriteFrame::create(kBlankPicture, kBlankRect);
    frame->setName(kBlankPicture);
    return frame;
}

namespace {

// What one request resolved to, kept while the sprite-frame cache stays
// unchanged: a fighter starts the same few animations again and again, and
// looking each frame up by its built name every time cost more than the
// rest of the start. The frames are held weakly (the cache holds them while
// its generation reads the same), so keeping them holds no sheet.
struct ResolvedRequest {
    std::uint64_t generation = 0;
    std::vector<std::weak_ptr<engine::SpriteFrame>> frames; // empty where a blank stand-in goes
    std::vector<int> numbers;
    int missing = 0;
};

std::string keyOf(const FrameRequest& request) {
    std::string key;
    key.reserve(request.plist.size() + request.png.size() + request.prefix.size() + 32);
    key += request.plist;
    key += '\n';
    key += request.png;
    key += '\n';
    key += request.prefix;
    char tail[64];
    std::snprintf(tail, sizeof tail, "\n%d,%d,%d,%d,%d", request.firstFrame, request.lastFrame,
                  static_cast<int>(request.naming), static_cast<int>(request.missing), request.blankBelow);
    key += tail;
    return key;
}

// The frame list of a request looked up by name, as the cache answers now.
ResolvedRequest resolve(const FrameRequest& request) {
    auto& cache = engine::SpriteFrameCache::shared();
    cache.addSpriteFramesWithFile(request.plist, request.png);
    ResolvedRequest resolved;
    for (int number = request.firstFrame; number <= request.lastFrame; ++number) {
        const bool blank = request.missing == MissingFrame::Blank;
        if (blank && number < request.blankBelow) {
            resolved.frames.emplace_back();
            resolved.numbers.push_back(number);
            continue;
        }
        std::string name = request.naming == Naming::Body ? FrameNames::bodyFrame(request.prefix, number)
                                                          : FrameNames::effectFrame(request.prefix, number);
        // The skipping policy asks loudly (the cache logs the name once); the
        // blank policy has its own stand-in and logs the substitution itself.
        auto frame = blank ? cache.findSpriteFrame(name) : cache.getSpriteFrameByName(name);
        if (!frame) {
            ++resolved.missing;
            if (!blank) continue;
            engine::logOnce("fighter animation: frame \"%s\" missing from %s, shown blank", name.c_str(),
                            request.plist.c_str());
        }
        resolved.frames.push_back(frame);
        resolved.numbers.push_back(number);
    }
    // Taken after the look-ups: loading the sheet above changes the cache.
    resolved.generation = cache.generation();
    return resolved;
}

} // namespace

FrameList buildFrames(const FrameRequest& request) {
    static std::unordered_map<std::string, ResolvedRequest> known;
    const std::uint64_t generation = engine::SpriteFrameCache::shared().generation();
    ResolvedRequest& resolved = known[keyOf(request)];
    if (resolved.generation != generation || resolved.frames.empty()) resolved = resolve(request);

    FrameList list;
    list.prefix = request.prefix;
    list.missing = resolved.missing;
    list.numbers = resolved.numbers;
    list.frames.reserve(resolved.frames.size());
    for (const auto& held : resolved.frames) {
        // A blank stand-in is a new object each time (see blankFrame).
        auto frame = held.lock();
        list.frames.push_back(frame ? std::move(frame) : blankFrame());
    }
    return list;
}

void fillHitFrames(const FrameList& list, std::span<const int> hitNumbers,
                   std::span<std::shared_ptr<engine::SpriteFrame>> slots) {
    const std::size_t count = std::min(hitNumbers.size(), slots.size());
    for (std::size_t i = 0; i < list.frames.size(); ++i) {
        for (std::size_t k = 0; k < count; ++k) {
            if (hitNumbers[k] == list.numbers[i]) {
                slots[k] = list.frames[i];
                // One frame fills one slot. For hits {1, 2, 2} and frames 1 and 2, slots 0 and 1
                // are filled and slot 2 keeps its old value.
                break;
            }
        }
    }
}

engine::ActionPtr playOnce(const FrameList& list, float delay, std::function<void()> then) {
    if (list.empty()) {
        engine::logOnce("fighter animation: no frames of \"%s\" to play", list.prefix.c_str());
        if (!then) return nullptr;
        return engine::CallFunc::create(std::move(then));
    }
    auto animate = engine::Animate::create(engine::Animation::createWithSpriteFrames(list.frames, delay, 1));
    if (!then) return animate;
    return engine::Sequence::create({animate, engine::CallFunc::create(std::move(then))});
}

engine::ActionPtr playForever(const FrameList& list, float delay) {
    // An empty list or a non-positive delay ends here, so callers must test the result before
    // running it.
    if (list.empty() || delay <= 0) {
        engine::logOnce("fighter animation: no loop of \"%s\" to play", list.prefix.c_str());
        return nullptr;
    }
    return engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::createWithSpriteFrames(list.frames, delay, 1)));
}

void runArc(const std::shared_ptr<engine::Node>& node, engine::Vec2 from, engine::Vec2 to, float rise,
            float duration) {
    if (!node) return;
    // The node is placed first because the action starts from wherever the node stands, and the
    // arc's first control point assumes that this is `from`.
    node->setPosition(from);
    engine::BezierConfig arc;
    arc.controlPoint1 = from;
    // From (100, 200) to (300, 200) with a rise of 80, this point is (200, 280). The curve is
    // pulled towards it without reaching it: between level ends a cubic with these points peaks at
    // 4/9 of the rise, here about 36 units.
    arc.controlPoint2 = {from.x + 0.5f * (to.x - from.x), from.y + 0.5f * (to.y - from.y) + rise};
    arc.endPosition = to;
    node->runAction(engine::BezierTo::create(duration, arc));
}

} // namespace FighterAnimation
