/*
 * Tries to open an address and, when that fails or the address is empty, logs it and shows the
 * player a message. open_link_button decides, tell builds the message, and shown_address shortens
 * the address for it.
 */
#include "lobby/Link_Button.hpp"

#include "combat/EffectManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "platform/link_opener.hpp"
#include "ui/label.hpp"

namespace lobby {
namespace {

constexpr std::size_t kShownBytes = 80;
constexpr const char* kRefusalMessage = "SysMsg_10";

void tell(eng::World& world, const std::string& url) {
    const std::string address = shown_address(url);
    eng::log_warn(url.empty() ? "link: the button has no address" : "link: not opened: " + eng::outside_text(url));
    std::string text = lang_text(url.empty() ? text_ids::lang::LINK_NO_ADDRESS : text_ids::lang::LINK_NOT_OPENED);
    if (!address.empty()) text += (text.empty() ? "" : "\n") + address;
    // Without the message template only the log line remains: no message and no error sound.
    if (!world.has_template(kRefusalMessage)) return;
    eng::Node* n = world.instantiate(kRefusalMessage, {});
    if (n == nullptr) return;
    // An address is outside text: brackets in it are not colour tags.
    if (eng::Node* l = n->find_child("Label_This"); l != nullptr && l->get<ui::Label>() != nullptr) {
        l->get<ui::Label>()->set_markup(false);
    }
    world.send(n, "SetLabelMessage", text, true);
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Error(0);
}

}  // namespace

// The limit counts bytes, and the cut waits for the start of a character. With 79 plain bytes and
// then a three-byte character, all 82 bytes are kept before "..." is added; an address of exactly
// 80 bytes stays whole.
std::string shown_address(std::string_view url) {
    std::string out;
    for (std::size_t i = 0; i < url.size(); ++i) {
        const auto c = static_cast<unsigned char>(url[i]);
        // Cut at a character boundary: never inside a multi-byte sequence.
        if (out.size() >= kShownBytes && (c & 0xC0) != 0x80) {
            out += "...";
            return out;
        }
        out += c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c);
    }
    return out;
}

bool open_link_button(eng::World& world, const std::string& url) {
    // An empty address goes straight to the message and is never passed to the desktop.
    if (!url.empty() && plat::open_link(url)) return true;
    tell(world, url);
    return false;
}

}  // namespace lobby
