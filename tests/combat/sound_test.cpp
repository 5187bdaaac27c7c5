// The music player over "bgm", "bgmoff" and "custom_bgm", the gunshot
// throttle and its rotating sources, and "effectoff" over every effect player.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "combat/BGM_MANAGER.hpp"
#include "combat/EffectManager_Sound.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/SFX_Players.hpp"
#include "engine/audio.hpp"
#include "engine/audio_source.hpp"
#include "tests/combat/field_fixture.hpp"

namespace {

// Adds a silent audio device to the field fixture. The tests judge sound by what the device
// reports: clips played, music starts and the mute state.
class Sound : public field_fixture::Field {
protected:
    std::unique_ptr<eng::Audio> audio;  // goes before the world

    void SetUp() override {
        Field::SetUp();
        audio = eng::make_audio(world, {.silent = true});
    }
    // The base part runs while the audio object still exists; the reset then drops it before the
    // fixture's world is destroyed.
    void TearDown() override {
        Field::TearDown();
        audio.reset();
    }

    // The preferences and the default track are set before the step, so they are in place when the
    // player starts. A default_track of 0 leaves the player's own default untouched.
    BGM_MANAGER* music(int custom_bgm, int bgmoff, int default_track = 0) {
        prefs->set_int("custom_bgm", custom_bgm);
        prefs->set_int("bgmoff", bgmoff);
        BGM_MANAGER* m = BGM_MANAGER::create_persistent(world);
        if (default_track != 0) m->SetBgm_Start(default_track);
        world.step(0.01f);
        return m;
    }
    // Counts over the device's recent list, not since the last call, so a test has to allow for
    // earlier plays of the same clip.
    int plays(const std::string& clip) const {
        const auto& r = audio->recent();
        return static_cast<int>(std::count(r.begin(), r.end(), clip));
    }
};

TEST_F(Sound, TheTrackIsTheChosenOneElseTheDefaultAndAnUnknownChoiceFallsBack) {
    struct Case {
        int custom, default_track;
        const char* clip;
    };
    // A stored choice of 0 means none was made, so {0, 2} gives bgm_2. An unknown choice falls
    // back the same way: {99, 2} gives bgm_2, while {-4, 0} and {7, 0} end at bgm_0.
    for (const Case c : {Case{0, 0, "bgm_0"}, Case{3, 0, "bgm_3"}, Case{0, 2, "bgm_2"}, Case{99, 2, "bgm_2"},
                         Case{-4, 0, "bgm_0"}, Case{7, 0, "bgm_0"}}) {
        SCOPED_TRACE(std::to_string(c.custom) + " / " + std::to_string(c.default_track));
        // The player is persistent, so the one from the previous case is removed by hand; the step
        // without time lets the removal take effect before the next is created.
        for (eng::Node* r : world.roots()) r->destroy();
        world.step(0.0f);
        BGM_MANAGER* m = music(c.custom, 0, c.default_track);
        EXPECT_EQ(m->track_clip(), c.clip);
        EXPECT_EQ(audio->music_clip(), c.clip);
        EXPECT_EQ(prefs->get_int("custom_bgm"), c.custom) << "the choice stays as stored";
    }
}

// The battle scene mutes the lobby track and restarts it; back in the lobby it
// restarts audibly.
TEST_F(Sound, TheBattleSceneRestartsTheTrackMutedAndTheLobbyRestartsItAudibly) {
    music(0, 0);
    EXPECT_TRUE(audio->music_playing());
    EXPECT_FALSE(audio->music_muted());
    EXPECT_EQ(prefs->get_int("bgm"), 0);
    // A baseline, because music() has already started the track once.
    const int starts = audio->music_starts();

    // The scene object and the player meet in the "bgm" preference: TOGAME leaves 1 there and
    // TOLOBBY 0. Both restart the track, and a muted track still counts as playing.
    world.create("Battle")->add<BGM_SET>(State_BGM::TOGAME);
    world.step(0.01f);
    EXPECT_EQ(prefs->get_int("bgm"), 1);
    EXPECT_TRUE(audio->music_playing());
    EXPECT_TRUE(audio->music_muted());
    EXPECT_EQ(audio->music_starts(), starts + 1);

    world.create("Lobby")->add<BGM_SET>(State_BGM::TOLOBBY);
    world.step(0.01f);
    EXPECT_EQ(prefs->get_int("bgm"), 0);
    EXPECT_FALSE(audio->music_muted());
    EXPECT_EQ(audio->music_starts(), starts + 2);

    prefs->set_int("bgm", 5);  // a value no scene writes: nothing
    BGM_MANAGER::instance->SetBgm();
    EXPECT_EQ(audio->music_starts(), starts + 2);
}

// "bgmoff" acts differently by moment: set before the start, the track is not started at all; set
// while it plays, it is muted and runs on. After each change SetBgm is called to apply it.
TEST_F(Sound, MusicSwitchedOffAtStartIsNotStartedAndSwitchingItOnStartsIt) {
    BGM_MANAGER* m = music(0, 1);
    EXPECT_FALSE(audio->music_playing());
    EXPECT_EQ(audio->music_starts(), 0);
    prefs->set_int("bgmoff", 0);
    m->SetBgm();
    EXPECT_TRUE(audio->music_playing());
    EXPECT_FALSE(audio->music_muted());
    EXPECT_EQ(audio->music_starts(), 1);
    prefs->set_int("bgmoff", 1);
    m->SetBgm();
    EXPECT_TRUE(audio->music_muted());
    EXPECT_TRUE(audio->music_playing()) << "a playing track goes on silently";
}

// At most one gunshot per 0.03 s, each on the next of the three sources with
// a pitch of its own; a clip number past the list plays nothing.
TEST_F(Sound, GunshotsAreThrottledAndRotateOverTheSources) {
    combat_scene::build_sound(world);
    world.step(0.1f);
    EffectManager_Gunfire* gun = EffectManager_Gunfire::instance;
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(gun->audioSources.size(), 3u);

    gun->AudioPlay(0);
    world.step(0.02f);
    gun->AudioPlay(0);
    EXPECT_EQ(plays("shot_0"), 1) << "the second within 0.03 s is dropped";
    // The index moves with a played shot, not with a request: two requests, one played, so it went
    // from 0 to 1.
    EXPECT_EQ(gun->next_source(), 1);

    std::vector<int> next;
    for (int i = 0; i < 4; ++i) {
        // 0.05 s is longer than the 0.03 s window, so all four shots pass and the index runs from
        // 1 through 2, 0, 1 to 2, wrapping after the third source.
        world.step(0.05f);
        gun->AudioPlay(1);
        next.push_back(gun->next_source());
    }
    EXPECT_EQ(next, (std::vector<int>{2, 0, 1, 2}));
    EXPECT_EQ(plays("shot_1"), 4);
    // Five shots over three sources have used each source at least once, so every pitch read here
    // belongs to a source that has fired.
    for (const eng::AudioSource* s : gun->audioSources) {
        EXPECT_GE(s->pitch(), 0.95f);
        EXPECT_LE(s->pitch(), 1.05f);
    }

    // Opens the throttle first, so that the clip number is what stops the calls. size() is the
    // first number past the list, and -1 lies before it.
    world.step(0.05f);
    gun->AudioPlay(static_cast<int>(gun->AudioSound_.size()));
    gun->AudioPlay(-1);
    EXPECT_EQ(gun->next_source(), 2) << "nothing played, nothing turned";
}

// With "effectoff" every effect player and trigger stays silent; the music does not.
TEST_F(Sound, EffectsOffSilencesEveryEffectPlayerButNotTheMusic) {
    combat_scene::build_sound(world);
    eng::Node* extra = world.create("Players");
    extra->add<eng::AudioSource>();
    auto* fx = extra->add<FxManager_GamePlay>();
    // The lists get different clip names, so the count for a name tells which player sounded.
    fx->SFX_ATTACK = {"hit_2"};
    fx->AudioSound_ = {"hit_3"};
    extra->add<InGameEFManager>()->SFX_EF = {"click_0"};
    extra->add<EffectSound_Game>()->AudioSound_ = {"click_1"};
    auto* own = world.create("Own_Source");
    eng::AudioSource* own_src = own->add<eng::AudioSource>();
    world.step(0.1f);

    // Run twice, with effects on and then off. The first run proves that every path does sound, so
    // silence in the second comes from the switch and not from a broken set-up.
    const auto play_all = [&] {
        // Keeps the gunshot of the second run clear of the throttle, which would otherwise silence
        // it for the wrong reason.
        world.step(0.05f);
        world.instantiate("Gunfire_2");  // its trigger asks the gunshot player
        world.instantiate("FX_Hit");     // and this one the hit player
        EffectManager_Hit::instance->AudioPlay(1);
        EffectManager_GamePlay::instance->AudioPlay(0);
        EffectManager_GamePlay::instance->AudioPlay_Get_Item();
        world.create("Attack")->add<INGAME_SFX_ATTACK>(0);
        // Gives the triggers made above a step to run in before the clips are counted.
        world.step(0.01f);
        fx->AudioPlay(0);
        InGameEFManager::instance->PlaySfx(0);
        EffectSound_Game::instance->AudioPlay(0);
    };
    play_all();
    for (const char* clip : {"shot_2", "hit_0", "hit_1", "gem", "item", "hit_2", "hit_3", "click_0", "click_1"}) {
        EXPECT_EQ(plays(clip), 1) << clip;
    }
    // This component plays nothing here; it sets the mute of the source on its own node. Added
    // with effects on, it leaves the source audible; the one added after the switch mutes its
    // source.
    own->add<SFX_GAME>();
    EXPECT_FALSE(own_src->mute());

    prefs->set_int("effectoff", 1);
    music(0, 0);
    // Taken after the music has started, so that its start cannot be mistaken for an effect.
    const std::uint64_t before = audio->play_count();
    play_all();
    EXPECT_EQ(audio->play_count(), before);
    world.create("Own_Source_2")->add<eng::AudioSource>();
    eng::Node* own2 = world.find("Own_Source_2");
    own2->add<SFX_GAME>();
    EXPECT_TRUE(own2->get<eng::AudioSource>()->mute());
    EXPECT_TRUE(audio->music_playing());
    EXPECT_FALSE(audio->music_muted());
}

}  // namespace
