#include "table/hand_caption.h"

#include <algorithm>
#include <string>

namespace chipstack {

Node* findCaption(Node& root, std::string_view name) {
    Node* plate = name.find('/') == std::string_view::npos ? root.findDescendant(name) : root.findPath(name);
    if (!plate) return nullptr;
    Node* text = plate->findPath("txt");
    return text && text->label ? plate : nullptr;
}

void setCaption(Node* caption, std::string_view text) {
    if (!caption) return;
    Label& label = *caption->findPath("txt")->label;
    label.text = std::string(text);
    // One line on the plate: a long name is set smaller rather than wrapped (bold capitals run about
    // two thirds of an em wide).
    const float room = caption->size.width - 28;
    const float fits = room / (0.68f * static_cast<float>(std::max<std::size_t>(text.size(), 1)));
    label.fontSize = std::min(caption->size.height * 0.52f, fits);
    caption->setActive(!text.empty());
}

}  // namespace chipstack
