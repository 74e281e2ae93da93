// PageMotion: endless gentle motions, one repeating action per node.
#include "ui/PageMotion.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace pageMotion {

void drift(Node& node, Vec2 span, float seconds, float startShare) {
    if (seconds <= 0) return;
    // The first leg from the share along the way, then whole crossings.
    const Vec2 start = node.getPosition();
    // With a span of 100, 8 seconds and a share of 0.25, the node starts 25 along and covers the
    // other 75 in 6 seconds, the same speed as a whole crossing.
    node.setPosition(start.x + span.x * startShare, start.y + span.y * startShare);
    // Sets the saved point outright instead of moving back by the span, so rounding cannot add up
    // over many crossings.
    auto back = CallFuncN::create([start](Node* n) { n->setPosition(start); });
    auto crossing = RepeatForever::create(Sequence::create({MoveBy::create(seconds, span), back}));
    const float rest = (1 - startShare) * seconds;
    // The endless crossing must come last, since nothing after it would run.
    node.runAction(Sequence::create(
        {MoveBy::create(rest, {span.x * (1 - startShare), span.y * (1 - startShare)}), back, crossing}));
}

void twinkle(Node& node, float delay, float fade, float hold, float rest) {
    node.setOpacity(0);
    auto once = Sequence::create({FadeTo::create(fade, 255), DelayTime::create(hold), FadeTo::create(fade, 0),
                                  DelayTime::create(rest)});
    // The delay stays outside the repeat, so it is waited once, not in every cycle.
    node.runAction(Sequence::create({DelayTime::create(delay), RepeatForever::create(once)}));
}

void bob(Node& node, float height, float seconds) {
    node.runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(seconds, {0, height}), MoveBy::create(seconds, {0, -height})})));
}

} // namespace pageMotion
