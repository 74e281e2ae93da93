// PageReference: storage for a page's module-level node references. A page's
// widgets stay reachable after the page is replaced (the next build overwrites
// them), so the last reference to a node can be one of these. Nodes hold
// textures of the engine's renderer, which is gone by the time the program's
// static objects are destroyed; the references therefore live in storage that
// is never destroyed, and the process ends without releasing through them.
#pragma once

#include <memory>

// A fresh, empty reference that lives until the process ends.
template <class T> std::shared_ptr<T>& keptUntilExit() {
    return *new std::shared_ptr<T>();
}
