// NodeRef: a page's reference to one of its nodes that leaves the holding to
// the scene graph. It reads as the node while something (its parent, in the
// tree) holds it and as null once the node is gone, so a value kept beside
// the tree never keeps a node the page removed, nor the pictures it shows.
//
// Depends on the standard library only.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

template <class T> class NodeRef {
  public:
    NodeRef() = default;
    NodeRef(const std::shared_ptr<T>& node) : node_(node) {}
    NodeRef& operator=(const std::shared_ptr<T>& node) {
        node_ = node;
        return *this;
    }

    // The node, or null once nothing holds it. The pointer stays good while
    // the tree holds the node (for the length of a call-back, say).
    T* get() const { return node_.lock().get(); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !node_.expired(); }
    // A shared reference, for what takes one (null once the node is gone),
    // also as one of a base class (a button where a node is asked for).
    std::shared_ptr<T> lock() const { return node_.lock(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<T*, U*>>>
    operator std::shared_ptr<U>() const {
        return node_.lock();
    }

    friend bool operator==(const NodeRef& ref, std::nullptr_t) { return !ref; }

  private:
    std::weak_ptr<T> node_;
};

} // namespace engine
