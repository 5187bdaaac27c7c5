/*
 * Picks a music clip and applies it to the world's audio as the stored preferences demand.
 * Check_Bgm_Go decides on a number, SetBgm_Numb turns it into the clip name kept in clip_, and
 * SetBgm hands that clip to the audio. BGM_SET::start joins at the last step: it writes the
 * scene's value and reapplies the clip already chosen. BGM_BOSS has to be filled before start
 * runs, because start selects at once.
 */
#include "combat/BGM_MANAGER.hpp"

#include "data/PrefKeys.hpp"
#include "engine/audio.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"

eng::Instance<BGM_MANAGER> BGM_MANAGER::instance;

namespace {
constexpr int kTracks = 7;  // the clip bank's "bgm_0".."bgm_6"

plat::PrefStore* prefs_of(eng::World& world) { return world.services().get<plat::PrefStore>(); }
}  // namespace

BGM_MANAGER* BGM_MANAGER::create_persistent(eng::World& world) {
    eng::Node* node = world.create("_BGM_MANAGER");
    node->set_persistent();
    auto* bgm = node->add<BGM_MANAGER>();
    for (int t = 0; t < kTracks; ++t) bgm->BGM_BOSS.push_back("bgm_" + std::to_string(t));
    return bgm;
}

int BGM_MANAGER::pref(std::string_view key) {
    plat::PrefStore* prefs = prefs_of(world());
    return prefs != nullptr ? prefs->get_int(key, 0) : 0;
}

void BGM_MANAGER::start() {
    registration_.enter(world(), this);
    // A 1 left in the store by an earlier battle would make the selection below play muted, so the
    // value goes back to 0 first.
    if (plat::PrefStore* prefs = prefs_of(world())) prefs->set_int(pref_keys::kBgm, 0);
    Check_Bgm_Go();
}

void BGM_MANAGER::on_destroy() { registration_.leave(); }

void BGM_MANAGER::Check_Bgm_Go() {
    const int custom = pref(pref_keys::kCustomBgm);
    // 0 stands for no choice, so a stored choice cannot name track 0.
    SetBgm_Numb(custom != 0 ? custom : Default_Bgm);
}

void BGM_MANAGER::SetBgm_Start(int default_bgm_index) {
    Default_Bgm = default_bgm_index;
    Check_Bgm_Go();
}

void BGM_MANAGER::SetBgm_Numb(int numb) {
    const int tracks = static_cast<int>(BGM_BOSS.size());
    if (tracks == 0) {
        eng::log_error("music: no tracks");
        return;
    }
    if (numb < 0 || numb >= tracks) {
        // A stored choice of a track that is not there (an older or damaged
        // preference) plays the default track; the choice stays as stored.
        const int fallback = Default_Bgm >= 0 && Default_Bgm < tracks ? Default_Bgm : 0;
        eng::log_warn("music: no track " + std::to_string(numb) + ", track " + std::to_string(fallback) +
                      " plays instead");
        // With 7 tracks, numb 9 and Default_Bgm 2 give track 2; with Default_Bgm 8 the result is
        // track 0.
        numb = fallback;
    }
    clip_ = BGM_BOSS[static_cast<std::size_t>(numb)];
    SetBgm();
}

void BGM_MANAGER::SetBgm() {
    eng::Audio* audio = eng::Audio::of(world());
    if (audio == nullptr || clip_.empty()) return;
    switch (pref(pref_keys::kBgm)) {
        case 1:
            // The battle scene has its own music: the lobby track restarts silently.
            audio->set_music_muted(true);
            audio->play_music(clip_, true);
            break;
        case 0:
            if (pref(pref_keys::kBgmOff) != 0) {
                audio->set_music_muted(true);  // what plays goes on silently; nothing starts
            } else {
                audio->play_music(clip_, true);
                audio->set_music_muted(false);
            }
            break;
        default: break;
    }
}

void BGM_SET::start() {
    int value = 0;
    switch (STATE_BGM_) {
        case State_BGM::TOGAME: value = 1; break;
        case State_BGM::TOLOBBY: value = 0; break;
        default: return;
    }
    // SetBgm reads this value back, so it has to be stored before the call.
    if (plat::PrefStore* prefs = prefs_of(world())) prefs->set_int(pref_keys::kBgm, value);
    if (BGM_MANAGER* bgm = BGM_MANAGER::instance) bgm->SetBgm();
}
