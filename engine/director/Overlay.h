// Overlay: drawn over the running page, after it, in every frame no
// transition runs (the focus ring is one). The application registers its
// overlays with the director for the whole run; the director's purge asks
// each to forget what it knew of the pages, and keeps it registered.
//
// Depends on nothing of the engine but the names it takes.
#pragma once

namespace engine {

class DrawList;
class Node;

class Overlay {
  public:
    virtual ~Overlay() = default;
    // Adds the overlay's drawing to `list`, over the page `scene`.
    virtual void drawOver(DrawList& list, Node* scene) = 0;
    // Forgets everything of the pages (the director was purged).
    virtual void forgetPages() {}
};

} // namespace engine
