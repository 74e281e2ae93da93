// Layer and Scene: the containers of a page. A layer's (and a scene's) content
// size is the visible size, and it sits at its position's corner whatever its
// anchor. Each page is one layer alone in its own scene.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
  public:
    static std::shared_ptr<Layer> create();
    bool init() override;
};

class Scene : public Node {
  public:
    static std::shared_ptr<Scene> create();
    bool init() override;
};

} // namespace engine
