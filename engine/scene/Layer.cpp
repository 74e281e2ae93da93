// Layer and Scene: sized to the visible area at creation.
#include "engine/scene/Layer.h"

#include "engine/scene/Screen.h"

namespace engine {

std::shared_ptr<Layer> Layer::create() {
    return makeNode<Layer>();
}

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(screen::visibleSize());
    return true;
}

std::shared_ptr<Scene> Scene::create() {
    return makeNode<Scene>();
}

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(screen::visibleSize());
    return true;
}

} // namespace engine
