/*
 * Mirrors the saved gold and gems into two labels, rewriting them only when a value differs from
 * the one last shown.
 */
#include "lobby/UI_TOPFORM.hpp"

#include <charconv>
#include <cmath>
#include <string>

#include "data/DataManager.hpp"
#include "ui/label.hpp"

namespace lobby {

std::string plain_number(double value) {
    if (!std::isfinite(value)) return "0";
    // The longest finite doubles stay below 400 characters in this notation.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("0");
}

}  // namespace lobby

void UI_TOPFORM::update() {
    const DataManager* keeper = DataManager::Instance();
    if (keeper == nullptr) return;
    const GameData& gd = keeper->gameData;
    // NaN never equals itself, so without the second test a NaN balance would rebuild the labels
    // on each update.
    const bool same_gold = gd.Gold_New == shown_gold_ || (std::isnan(gd.Gold_New) && std::isnan(shown_gold_));
    if (shown_ && same_gold && gd.gem == shown_gem_) return;
    shown_ = true;
    shown_gold_ = gd.Gold_New;
    shown_gem_ = gd.gem;
    if (ui::Label* l = LABEL_GOLD.get(world())) l->set_text(lobby::plain_number(gd.Gold_New));
    if (ui::Label* l = LABEL_GEM.get(world())) l->set_text(std::to_string(gd.gem));
}
