#pragma once

// A pre-order walk over a node and its descendants, shared by the scene's graph and input code. Children
// are read by index so that a visitor may add nodes behind the current one.

#include <cstddef>

#include "platform/node.h"

namespace chipstack::scene_walk {

template <class F>
void forEachPreOrder(Node& n, F&& f) {
    f(n);
    // Index loop: a callback may add children.
    for (std::size_t i = 0; i < n.children().size(); ++i) forEachPreOrder(*n.children()[i], f);
}

}  // namespace chipstack::scene_walk
