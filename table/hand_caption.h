#pragma once

// A hand named beside its ribbon or its count: a small plate with the label "txt" ("PAIR OF TENS  10-10-K",
// "SOFT 17"). Optional in a template: a screen without the plate names nothing.

#include <string_view>

#include "platform/node.h"

namespace chipstack {

// The plate `name` (or path, "count1/handName") below `root`, or null when the template has none (or it
// carries no label "txt").
Node* findCaption(Node& root, std::string_view name);
// Shows `text` on the plate; an empty text hides it. A null plate is ignored.
void setCaption(Node* caption, std::string_view text);

}  // namespace chipstack
