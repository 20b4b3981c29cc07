#pragma once

// Small builders shared by the screen templates, so every screen gets the same buttons, labels and panels.

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/node.h"

namespace chipstack::widgets {

inline constexpr Color kCream = Color::rgb(0xf6ecd2);
inline constexpr Color kGold = Color::rgb(0xf5d77a);
inline constexpr Color kDarkText = Color::rgb(0x2a1a08);

Node& sprite(Node& parent, std::string name, std::string key, Vec3 pos, Size size, bool catchesTaps = false);

struct LabelStyle {
    float fontSize = 32;
    Color color = kCream;
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool serif = false;
    bool shadow = false;
    bool oneLine = false;  // shrink rather than wrap
};
Node& label(Node& parent, std::string name, std::string text, Vec3 pos, Size size, LabelStyle style = {});

// A pill button with its action named in text (a child label "txt"). `key` picks the pill's colour.
Node& button(Node& parent, std::string name, std::string key, std::string text, Vec3 pos, Size size,
             std::function<void(Node&)> onClick, LabelStyle textStyle = {.fontSize = 34, .bold = true});
// A button that is only a picture (the picture names its action).
Node& pictureButton(Node& parent, std::string name, std::string key, Vec3 pos, Size size,
                    std::function<void(Node&)> onClick);

// The gold-framed panel over a solid backing, so what lies behind does not show through its soft light.
void solidPanel(Node& parent, Size size);
// A dim full-screen backdrop (catching taps) and a solid panel on it; inactive until shown.
Node& modalPanel(Node& parent, std::string name, Size panelSize);

// A readable C++ type name for messages.
std::string demangledName(const std::type_info& type);

// Registers on `root` the check that the controller attached to it is a Script: a binding to the wrong
// controller type fails when the screen is made, never as a dead button.
template <class Script>
void expectController(Node& root) {
    root.controllerChecks.push_back([name = root.name](const Controller& c) {
        if (!dynamic_cast<const Script*>(&c))
            throw std::logic_error("screen '" + name + "': a button is bound to an operation of " +
                                   demangledName(typeid(Script)) + ", but the screen's controller is " +
                                   demangledName(typeid(c)));
    });
}

// Binds a button to a method of the controller on `root` (looked up at click time, so the template can
// build its buttons before the controller exists; the type is checked when it is attached).
template <class Script>
std::function<void(Node&)> call(Node& root, void (Script::*method)()) {
    expectController<Script>(root);
    Node* r = &root;
    return [r, method](Node&) { (r->controller<Script>()->*method)(); };
}
template <class Script>
std::function<void(Node&)> callWithNode(Node& root, void (Script::*method)(Node&)) {
    expectController<Script>(root);
    Node* r = &root;
    return [r, method](Node& clicked) { (r->controller<Script>()->*method)(clicked); };
}
// Binds a button to any operation on the controller of `root`, checked like call.
template <class Script, class F>
std::function<void(Node&)> callWith(Node& root, F f) {
    expectController<Script>(root);
    Node* r = &root;
    return [r, f](Node& clicked) { f(*r->controller<Script>(), clicked); };
}

}  // namespace chipstack::widgets
