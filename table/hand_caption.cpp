#include "table/hand_caption.h"

#include <string>

namespace chipstack {

Node* findCaption(Node& root, std::string_view name) {
    Node* plate = root.findDescendant(std::string(name));
    if (!plate) return nullptr;
    Node* text = plate->findPath("txt");
    return text && text->label ? plate : nullptr;
}

void setCaption(Node* caption, std::string_view text) {
    if (!caption) return;
    caption->findPath("txt")->label->text = std::string(text);
    caption->setActive(!text.empty());
}

}  // namespace chipstack
