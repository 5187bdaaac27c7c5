/*
 * Picks the font a label draws with and reads the language preference, turning a language outside
 * 0 to 9 into 0. awake also wraps the text tables' language source, which works only if
 * DataTableManager::Instance is set by then.
 */
#include "data/FontManager.hpp"

#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "ui/label.hpp"

eng::Instance<FontManager> FontManager::Instance;

namespace {

bool valid_language(int l) { return l >= 0 && l <= 9; }

}  // namespace

void FontManager::awake() {
    registration_.enter(world(), this);
    // An out-of-range "Language" would give empty texts everywhere; it reads
    // as English instead.
    if (DataTableManager* tables = DataTableManager::Instance) {
        auto source = tables->language_source;
        if (source) {
            // The wrapper keeps its own copy of the earlier source and asks it again on each call,
            // so a later change of language is still seen; a 12 from the source comes out as 0.
            tables->language_source = [source] {
                const int l = source();
                return valid_language(l) ? l : 0;
            };
        }
    }
}

void FontManager::on_destroy() { registration_.leave(); }

int FontManager::font(int index) const {
    if (index >= 0 && index < static_cast<int>(Font_UI.size())) return Font_UI[static_cast<std::size_t>(index)];
    return Font_UI.empty() ? 0 : Font_UI[0];
}

int FontManager::language(eng::World& world) {
    auto* prefs = world.services().get<plat::PrefStore>();
    if (prefs == nullptr) return 0;
    const int l = prefs->get_int(pref_keys::kLanguage);
    return valid_language(l) ? l : 0;
}

void FontManager::apply_font(ui::Label& label, int index) {
    label.set_language(Instance != nullptr ? Instance->font(index) : (valid_language(index) ? index : 0));
}
