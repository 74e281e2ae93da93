// SheetAnimation: numbered sheet frames played on a sprite.
#include "effects/SheetAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"

#include <cstdint>
#include <cstdio>
#include <unordered_map>

using namespace engine;

namespace sheetAnimation {

namespace {

// Only one zero is ever added, so longer numbering needs its zeros in the prefix: "chijinbi/00"
// with 3 gives "chijinbi/0003", and with 12 "chijinbi/0012".
std::string frameName(const SheetRun& run, int number) {
    char name[160];
    const char* format = number <= 9 ? "%s0%d%s" : "%s%d%s";
    std::snprintf(name, sizeof name, format, run.prefix.c_str(), number, run.withExtension ? ".png" : "");
    return name;
}

} // namespace

namespace {

// The frames of a run as last looked up by name, kept while the sprite-frame
// cache stays unchanged (its generation): a hit or a coin starts the same
// few runs again and again. Held weakly, so keeping them holds no sheet.
struct ResolvedRun {
    std::uint64_t generation = 0;
    std::vector<std::weak_ptr<SpriteFrame>> frames;
};

std::string keyOf(const SheetRun& run) {
    char tail[48];
    std::snprintf(tail, sizeof tail, "\n%d,%d,%d", run.firstFrame, run.frameCount, run.withExtension ? 1 : 0);
    return run.plist + '\n' + run.png + '\n' + run.prefix + tail;
}

} // namespace

std::vector<std::shared_ptr<SpriteFrame>> frames(const SheetRun& run) {
    auto& cache = SpriteFrameCache::shared();
    static std::unordered_map<std::string, ResolvedRun> known;
    ResolvedRun& resolved = known[keyOf(run)];
    std::vector<std::shared_ptr<SpriteFrame>> list;
    if (resolved.generation == cache.generation() && !resolved.frames.empty()) {
        list.reserve(resolved.frames.size());
        for (const auto& held : resolved.frames)
            if (auto frame = held.lock()) list.push_back(std::move(frame));
        if (list.size() == resolved.frames.size()) return list;
        list.clear();
    }
    cache.addSpriteFramesWithFile(run.plist, run.png);
    for (int i = 0; i < run.frameCount; ++i)
        if (auto frame = cache.getSpriteFrameByName(frameName(run, run.firstFrame + i)))
            list.push_back(frame);
    // Taken after the look-ups: loading the sheet above changes the cache.
    resolved.generation = cache.generation();
    resolved.frames.assign(list.begin(), list.end());
    return list;
}

void runOn(Sprite& sprite, const SheetRun& run, bool removeAtEnd) {
    auto list = frames(run);
    const bool endsItself = !run.loop && removeAtEnd;
    if (list.empty() || run.delay <= 0) {
        logWarning("sheet animation \"%s\" of %s has no frames to play", run.prefix.c_str(),
                   run.plist.c_str());
        if (endsItself) sprite.removeFromParent();
        return;
    }
    auto animate = Animate::create(Animation::createWithSpriteFrames(std::move(list), run.delay));
    if (run.loop) {
        sprite.runAction(RepeatForever::create(animate));
    } else if (endsItself) {
        sprite.runAction(
            Sequence::create({animate, CallFuncN::create([](Node* n) { n->removeFromParent(); })}));
    } else {
        sprite.runAction(animate);
    }
}

std::shared_ptr<Sprite> play(Node& parent, const SheetRun& run, Vec2 position, bool mirrored, float scale,
                             int zOrder) {
    auto sprite = Sprite::create("emptySprite.png");
    sprite->stopAllActions();
    sprite->setFlippedX(mirrored);
    sprite->setPosition(position);
    sprite->setScale(scale);
    parent.addChild(sprite, zOrder);
    // Started after addChild, so that a run without frames can already detach the sprite. The
    // caller still gets a valid sprite then, but one without a parent. A looping sprite stays
    // until the caller removes it.
    runOn(*sprite, run, true);
    return sprite;
}

} // namespace sheetAnimation
