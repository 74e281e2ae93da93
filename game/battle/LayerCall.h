// LayerCall: call-backs of the battle's parts that outlive nothing. A part of
// the battle (the hit show, the coin field, ...) lives inside its battle layer;
// an action's call-back made by a part holds the layer weakly and runs only
// while the layer, and so the part, still exists: a sprite that outlives its
// battle calls nothing.
//
// Depends on the engine's node.
#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <utility>

namespace battle {

// `call`, run only while `layer` exists.
template <class Call> auto whileLayerLives(engine::Node& layer, Call call) {
    std::weak_ptr<engine::Node> weak = layer.weak_from_this();
    return [weak, call](auto&&... args) {
        if (weak.lock()) call(std::forward<decltype(args)>(args)...);
    };
}

} // namespace battle
