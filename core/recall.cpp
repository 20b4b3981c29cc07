/*
 * Builds picture and label nodes under a given parent and formats 64-bit amounts for display. Both
 * node helpers return the new child, so a caller can adjust it further.
 */
#include "core/recall.h"

#include "platform/text.h"

namespace chipstack::recall {

Node& picture(Node& parent, std::string key, Vec3 pos, Size size, Color tint) {
    Node& n = parent.addChild(makeNode("pic", pos, size));
    n.image = Image{.sprite = std::move(key), .color = tint, .catchesTaps = false};
    return n;
}

Node& text(Node& parent, std::string words, Vec3 pos, Size size, float fontSize, Color color, TextAlign align,
           bool bold) {
    Node& n = parent.addChild(makeNode("txt", pos, size));
    n.label =
        Label{.text = std::move(words), .fontSize = fontSize, .color = color, .align = align, .bold = bold};
    return n;
}

std::string withThousands(std::int64_t n) {
    const bool negative = n < 0;
    // (Unsigned, so the smallest value has a magnitude too.)
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const std::string digits = std::to_string(magnitude);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the count of digits left is a multiple of three: 1234567 gets
        // one before i = 1 and i = 4. The i > 0 test keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? concat("-", out) : out;
}

std::string signedThousands(std::int64_t n) {
    // Zero gets no sign; withThousands already puts the minus on a loss.
    return n > 0 ? concat("+", withThousands(n)) : withThousands(n);
}

}  // namespace chipstack::recall
