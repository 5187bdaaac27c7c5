#pragma once
// What a player can press, read off the world as the lobby walk's tests
// need it: a button reachable by a tap now (shown, taking taps, its centre
// in view and nothing over it there), whether its tap would be acted on,
// and the captioned plates a page draws, pressable or not (what the
// unavailable look is checked on and what the tap test taps).

#include <string>
#include <vector>

#include "ui/rect.hpp"

namespace eng {
class Node;
class World;
}  // namespace eng
namespace ui {
class Label;
class Sprite;
class Widget;
}  // namespace ui

namespace press_rule {

bool shown(const eng::Node* n);
// The node's names from its scene root down, "GameScript_UI/UI_0_NORMAL/...":
// World::find_path finds it again, and it is the same after a scene load
// made the lobby anew.
std::string path_of(const eng::Node& n);

// The widget of a node that takes its taps, as the walk's press finds it.
ui::Widget* tap_target(eng::Node* n);
bool takes_taps(eng::Node* n);
// A player could tap it now: shown, taking taps, with its centre in view
// and nothing over it there.
bool reachable(eng::World& world, eng::Node* n);
// The paths of what is reachable at or below n, in tree order.
void reachables(eng::World& world, eng::Node* n, std::vector<std::string>& out);
// Its taps would be acted on: every tap target on it is shown and
// interactive (no Tap_Catcher holding them), a message button would send.
bool acts_on_taps(eng::Node* n);

// A captioned plate drawn whole and on top where a tap lands on it.
struct Plate {
    std::string name;  // `NODE "caption"`
    eng::Node* node = nullptr;
    ui::Sprite* sprite = nullptr;
    ui::Label* caption = nullptr;
    bool pressable = false;  // it takes taps and acts on them
};

// A caption: the shown label "Label" with text directly on the node, else the first such label.
ui::Label* caption_of(eng::Node* n);
// Every captioned button and button-like mark at or below n drawn on button art.
void plates(eng::World& world, eng::Node* n, std::vector<Plate>& out);

// Something drawn pressable: a pressable plate not in the unavailable look
// (the look test holds such a plate to taking no taps), a pressable button whose
// caption is its group's (the result's "x2"), a picture of a button with a
// caption on it where nothing takes taps, or a pressable button on button
// art with no caption (a page arrow).
struct Candidate {
    std::string name;
    eng::Node* node = nullptr;
    ui::Rect plate;
};
std::vector<Candidate> drawn_pressable(eng::World& world, eng::Node* root);

}  // namespace press_rule
