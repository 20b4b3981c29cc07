/*
 * Makes the nodes that screens are composed of. Each builder adds a child to the given parent,
 * fills in its image, label or button part, and returns a reference to the node in the tree, so
 * the caller can adjust it or hang more on it. The larger pieces are built from the smaller:
 * buttons start as tap-catching sprites, and a modal is a dim sprite plus a solid panel.
 */
#include "screens/widgets.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace chipstack::widgets {

Node& sprite(Node& parent, std::string name, std::string key, Vec3 pos, Size size, bool catchesTaps) {
    Node& n = parent.addChild(makeNode(std::move(name), pos, size));
    n.image = Image{.sprite = std::move(key), .catchesTaps = catchesTaps};
    return n;
}

Node& label(Node& parent, std::string name, std::string text, Vec3 pos, Size size, LabelStyle style) {
    Node& n = parent.addChild(makeNode(std::move(name), pos, size));
    n.label = Label{.text = std::move(text),
                    .fontSize = style.fontSize,
                    .color = style.color,
                    .align = style.align,
                    .bold = style.bold,
                    .serif = style.serif,
                    .shadow = style.shadow,
                    .oneLine = style.oneLine};
    return n;
}

Node& button(Node& parent, std::string name, std::string key, std::string text, Vec3 pos, Size size,
             std::function<void(Node&)> onClick, LabelStyle textStyle) {
    // Cream text turns dark on the gold pill, even if the caller asked for cream, while other
    // colours are kept. This has to come before the next line, which moves key away.
    if (key == "common/btn_gold" && textStyle.color == kCream) textStyle.color = kDarkText;
    Node& n = sprite(parent, std::move(name), std::move(key), pos, size, true);
    n.button = Button{.onClick = std::move(onClick)};
    // With an empty text there is no "txt" child to find. Otherwise the text box is inset: a 200 x
    // 80 button gets 176 x 68.
    if (!text.empty())
        label(n, "txt", std::move(text), {0, 2}, {size.width - 24, size.height - 12}, textStyle);
    return n;
}

Node& pictureButton(Node& parent, std::string name, std::string key, Vec3 pos, Size size,
                    std::function<void(Node&)> onClick) {
    Node& n = sprite(parent, std::move(name), std::move(key), pos, size, true);
    n.button = Button{.onClick = std::move(onClick)};
    return n;
}

void solidPanel(Node& parent, Size size) {
    // The backing stays 8 % of the shorter side inside the frame, so it does not stick out past
    // the edges. For 900 x 460 the inset is 36.8 on each side.
    const float inset = std::min(size.width, size.height) * 0.08f;
    sprite(parent, "backing", "common/dim", {}, {size.width - 2 * inset, size.height - 2 * inset})
        .image->color = {1, 1, 1, 0.85f};
    sprite(parent, "panel", "common/panel", {}, size);
}

Node& modalPanel(Node& parent, std::string name, Size panelSize) {
    Node& holder = parent.addChild(makeNode(std::move(name)));
    // The backdrop takes the taps that would otherwise reach the screen beneath.
    sprite(holder, "dim", "common/dim", {}, {kCanvasWidth, kCanvasHeight}, true).image->color = {1, 1, 1,
                                                                                                 0.6f};
    solidPanel(holder, panelSize);
    // Hiding the holder also hides whatever callers add to it later.
    holder.setActive(false);
    return holder;
}

std::string demangledName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it must be released with free, not
    // delete. If it fails, the raw type name is returned.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

}  // namespace chipstack::widgets
