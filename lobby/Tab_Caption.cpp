#include "lobby/Tab_Caption.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "lobby/Redon_Lobby.hpp"
#include "ui/label.hpp"
#include "ui/text_layout.hpp"

namespace tab_caption {
namespace {

constexpr float kSide = 4.0f;  // kept free at the tab's left and right edges
constexpr float kGap = 1.0f;   // between the caption and the dot

// The words between spaces; Chinese and Japanese runs break anywhere, so
// they hold no word that could be cut.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = std::min(text.find(' ', i), text.size());
        if (end > i && ui::utf8_decode(text, i) < 0x2E80) out.push_back(text.substr(i, end - i));
        i = end + 1;
    }
    return out;
}

// The widest word of the caption at its current size, on one line.
float widest_word(ui::Label& l) {
    const std::string text = l.text();
    const float wrap = l.max_width();
    l.set_max_width(0.0f);
    float widest = 0.0f;
    for (const std::string& w : words_of(l.plain_text())) {
        l.set_text(w);
        widest = std::max(widest, l.text_size().x);
    }
    l.set_text(text);
    l.set_max_width(wrap);
    return widest;
}

}  // namespace

eng::Vec2 dot_place(eng::Vec2 tab_size) {
    return {tab_size.x * 0.5f - Redon_Lobby::kDotSize * 0.3f, tab_size.y * 0.5f - 2.0f};
}

void fit(ui::Label& caption, eng::Vec2 tab_size, int largest) {
    const eng::Vec2 dot = dot_place(tab_size);
    const float dot_left = dot.x - Redon_Lobby::kDotSize * 0.5f - kGap;
    const float dot_bottom = dot.y - Redon_Lobby::kDotSize * 0.5f - kGap;
    const float inside = tab_size.x - 2.0f * kSide;
    // Centred on the tab: clear of the dot when it passes under it or beside it.
    const auto clear = [&](eng::Vec2 text) {
        return text.x <= inside && text.y <= tab_size.y && (text.y * 0.5f <= dot_bottom || text.x * 0.5f <= dot_left);
    };
    caption.set_max_width(0.0f);
    for (int size = largest; size >= std::min(largest, kFloor); --size) {
        caption.set_font_size(size);
        if (clear(caption.text_size())) return;
    }
    // Two lines beside the dot, every word whole.
    const float beside = std::min(inside, 2.0f * dot_left);
    for (int size = std::min(largest, kFloor); size >= kLeast; --size) {
        caption.set_font_size(size);
        caption.set_max_width(beside);
        if (widest_word(caption) <= beside && clear(caption.text_size())) return;
    }
}

}  // namespace tab_caption
