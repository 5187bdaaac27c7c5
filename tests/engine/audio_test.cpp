// Audio: the synthesised clips, the voice pool on the silent back end, the
// music track, sources on nodes, the mixer's headroom and limiter, and the
// device path on SDL's dummy driver.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "engine/audio.hpp"
#include "engine/audio_mixer.hpp"
#include "engine/audio_source.hpp"
#include "engine/world.hpp"

namespace {

using eng::Audio;
using eng::AudioClip;

AudioClip tone(const std::string& name, float seconds) {
    AudioClip c;
    c.name = name;
    c.samples.assign(static_cast<std::size_t>(seconds * eng::kAudioRate), 1000);
    return c;
}

// Every clip is made, audible, distinct, balanced to the loudness of its kind
// (no clip far louder or quieter than the rest) and never near full scale.
TEST(AudioClips, EveryGameClipIsMadeAudibleDistinctBalancedAndEndsQuietly) {
    const eng::ClipBankPtr bank = eng::make_default_clip_bank();
    std::vector<std::string> want = {"click_0", "click_1", "close_0", "success_0", "success_1", "failure_0",
                                     "error_0", "equip_0", "sell_0",  "sell_1",    "coin",      "gem",
                                     "item",    "weapon",  "chest",   "levelup",   "draw"};
    for (int i = 0; i < 3; ++i) want.push_back("upgrade_" + std::to_string(i));
    for (int i = 0; i < 6; ++i) want.push_back("shot_" + std::to_string(i));
    for (int i = 0; i < 4; ++i) want.push_back("hit_" + std::to_string(i));
    for (int i = 0; i < 7; ++i) want.push_back("bgm_" + std::to_string(i));
    EXPECT_EQ(bank->size(), want.size());
    std::set<std::vector<std::int16_t>> distinct;
    for (const std::string& name : want) {
        SCOPED_TRACE(name);
        const AudioClip* c = bank->find(name);
        ASSERT_NE(c, nullptr);
        int peak = 0;
        double sum = 0.0;
        for (std::int16_t s : c->samples) {
            peak = std::max(peak, std::abs(static_cast<int>(s)));
            sum += static_cast<double>(s) * s;
        }
        const double rms = std::sqrt(sum / static_cast<double>(c->samples.size())) / 32767.0;
        EXPECT_GT(rms, 0.03);
        EXPECT_LT(rms, 0.2);
        EXPECT_LE(peak, 29200) << "a tenth below full scale at most";
        // Faded at the end, so a loop or a cut never clicks.
        EXPECT_LT(std::abs(static_cast<int>(c->samples.back())), 400);
        distinct.insert(c->samples);
    }
    EXPECT_EQ(distinct.size(), want.size());
    // Each track (the lobby's and every other the options may choose) runs a
    // minute before it repeats: no stretch of it comes back within the loop.
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const AudioClip* c = bank->find("bgm_" + std::to_string(i));
        EXPECT_GE(c->seconds(), 60.0f);
        EXPECT_LT(c->seconds(), 75.0f);
        const std::size_t window = eng::kAudioRate;  // one second
        const auto first = c->samples.begin() + static_cast<std::ptrdiff_t>(window);
        for (std::size_t at = 2 * window; at + window <= c->samples.size(); at += window / 4) {
            ASSERT_FALSE(std::equal(first, first + static_cast<std::ptrdiff_t>(window),
                                    c->samples.begin() + static_cast<std::ptrdiff_t>(at)))
                << "repeats at " << static_cast<double>(at) / eng::kAudioRate << " s";
        }
    }
    EXPECT_LT(bank->find("click_0")->seconds(), 0.1f);
}

// Clips are recipes until first played: a run pays only for what it plays.
TEST(AudioClips, AClipIsSynthesisedOnlyWhenFirstPlayed) {
    const eng::ClipBankPtr bank = eng::make_default_clip_bank();
    EXPECT_EQ(bank->made_count(), 0u);
    EXPECT_TRUE(bank->contains("bgm_2"));
    EXPECT_EQ(bank->made_count(), 0u) << "asking whether a clip exists makes nothing";
    Audio audio(bank, eng::make_silent_audio_backend(4, [] { return 0.0; }));
    EXPECT_TRUE(audio.has_clip("click_0"));
    EXPECT_EQ(bank->made_count(), 0u);
    EXPECT_NE(audio.play("click_0"), 0u);
    EXPECT_NE(audio.play("click_0"), 0u);
    EXPECT_EQ(bank->made_count(), 1u);
    EXPECT_EQ(audio.play("no_such_clip"), 0u);
    EXPECT_EQ(bank->made_count(), 1u);
    // Music on a backend that sounds nothing loops without being made.
    EXPECT_TRUE(audio.play_music("bgm_2"));
    EXPECT_TRUE(audio.music_playing());
    EXPECT_FALSE(audio.play_music("no_such_music"));
    EXPECT_EQ(bank->made_count(), 1u);
    // Nor does a loop played on a voice (a battle's music on its scene's source).
    const eng::SoundId loop = audio.play("bgm_3", 1.0f, 1.0f, true);
    EXPECT_TRUE(audio.is_playing(loop));
    EXPECT_EQ(audio.play("no_such_loop", 1.0f, 1.0f, true), 0u);
    EXPECT_EQ(bank->made_count(), 1u);
    EXPECT_EQ(bank->size(), eng::default_clip_names().size());

    // A recipe that makes nothing is no clip, and says so once.
    eng::ClipBank own;
    own.add_recipe("empty", [] { return std::vector<std::int16_t>{}; });
    EXPECT_TRUE(own.contains("empty"));
    EXPECT_EQ(own.find("empty"), nullptr);
    EXPECT_FALSE(own.contains("empty"));
    EXPECT_EQ(own.made_count(), 0u);
}

class AudioPool : public ::testing::Test {
protected:
    AudioPool() {
        auto bank = std::make_shared<eng::ClipBank>();
        bank->add(tone("a", 0.5f));
        bank->add(tone("b", 0.5f));
        bank->add(tone("song", 2.0f));
        bank->add(tone("tune", 2.0f));
        audio = std::make_unique<Audio>(bank, eng::make_silent_audio_backend(3, [this] { return now; }));
    }
    double now = 0.0;
    std::unique_ptr<Audio> audio;
};

TEST_F(AudioPool, BusyPoolGivesTheOldestOneShotWayAndLoopsAreKept) {
    const eng::SoundId first = audio->play("a");
    now = 0.1;
    const eng::SoundId second = audio->play("b");
    const eng::SoundId third = audio->play("a");
    EXPECT_EQ(audio->voices_in_use(), 3);
    const eng::SoundId fourth = audio->play("b");
    EXPECT_NE(fourth, 0u);
    EXPECT_FALSE(audio->is_playing(first));  // the oldest gave way
    EXPECT_TRUE(audio->is_playing(second));
    EXPECT_TRUE(audio->is_playing(third));
    EXPECT_EQ(audio->voices_in_use(), 3);
    EXPECT_EQ(audio->play_count(), 4u);
    EXPECT_EQ(std::vector<std::string>(audio->recent().begin(), audio->recent().end()),
              (std::vector<std::string>{"a", "b", "a", "b"}));

    now = 0.61;  // every one-shot has ended
    EXPECT_EQ(audio->voices_in_use(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_NE(audio->play("a", 1.0f, 1.0f, true), 0u);
    EXPECT_EQ(audio->play("b"), 0u);  // all voices loop: dropped
    now = 100.0;
    EXPECT_EQ(audio->voices_in_use(), 3);
}

TEST_F(AudioPool, PitchChangesLengthAndBadRequestsPlayNothing) {
    const eng::SoundId fast = audio->play("a", 1.0f, 2.0f);
    const eng::SoundId slow = audio->play("a", 1.0f, 0.5f);
    now = 0.3;
    EXPECT_FALSE(audio->is_playing(fast));  // 0.25 s at double pitch
    now = 0.9;
    EXPECT_TRUE(audio->is_playing(slow));  // 1 s at half pitch
    audio->stop(slow);
    EXPECT_FALSE(audio->is_playing(slow));

    EXPECT_EQ(audio->play("no_such_clip"), 0u);
    EXPECT_EQ(audio->play("no_such_clip"), 0u);
    EXPECT_EQ(audio->play_count(), 2u);
    EXPECT_NE(audio->play("a", std::nanf(""), std::nanf("")), 0u);  // a NaN volume or pitch is tamed
    EXPECT_FALSE(audio->is_playing(0));
    for (int i = 0; i < 100; ++i) audio->play("b");
    EXPECT_EQ(audio->recent().size(), 64u);
}

TEST_F(AudioPool, MusicSwapsRestartsAndKeepsItsMute) {
    EXPECT_TRUE(audio->play_music("song"));
    EXPECT_TRUE(audio->music_playing());
    EXPECT_EQ(audio->music_starts(), 1);
    EXPECT_TRUE(audio->play_music("song", false));  // already on: left alone
    EXPECT_EQ(audio->music_starts(), 1);
    EXPECT_TRUE(audio->play_music("song"));  // restarted
    EXPECT_EQ(audio->music_starts(), 2);
    audio->set_music_muted(true);
    EXPECT_TRUE(audio->play_music("tune"));
    EXPECT_EQ(audio->music_clip(), "tune");
    EXPECT_TRUE(audio->music_muted());  // a muted track plays on silently
    now = 50.0;
    EXPECT_TRUE(audio->music_playing());  // it loops
    EXPECT_FALSE(audio->play_music("missing"));
    EXPECT_EQ(audio->music_clip(), "tune");
    // The music never takes an effect voice.
    EXPECT_EQ(audio->voices_in_use(), 0);
    audio->stop_music();
    EXPECT_FALSE(audio->music_playing());
}

// ---- the mix ----

// The largest magnitude of `seconds` of the mix, taken in device-sized blocks.
int mixed_peak(eng::AudioMixer& m, float seconds) {
    std::vector<std::int16_t> block(2 * 1024);
    int peak = 0;
    for (int done = 0; done < static_cast<int>(seconds * eng::kAudioRate); done += 1024) {
        m.mix(block.data(), 1024);
        for (std::int16_t s : block) peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

TEST(AudioMix, EverySoundAtOnceAndRepeatedStaysUnderFullScale) {
    const eng::ClipBankPtr bank = eng::make_default_clip_bank();
    std::vector<const AudioClip*> clips;
    for (const std::string& name : eng::default_clip_names()) {
        if (name.starts_with("bgm_")) continue;  // the music plays on its own voice below
        if (const AudioClip* c = bank->find(name)) clips.push_back(c);
    }
    ASSERT_GT(clips.size(), 10u);
    const AudioClip* music = bank->find("bgm_0");
    ASSERT_NE(music, nullptr);
    eng::AudioMixer m(static_cast<int>(clips.size()) + 1);
    m.play(static_cast<int>(clips.size()), *music, 1.0f, 1.0f, true);
    // Every clip starts together, four times over, the shots looping through it all.
    int peak = 0;
    for (int round = 0; round < 4; ++round) {
        for (std::size_t i = 0; i < clips.size(); ++i) m.play(static_cast<int>(i), *clips[i], 1.0f, 1.0f, round == 0);
        peak = std::max(peak, mixed_peak(m, 1.25f));
    }
    EXPECT_LE(peak, static_cast<int>(eng::AudioMixer::kCeiling * 32767.0f) + 1);
    EXPECT_EQ(m.peak(), peak);
    EXPECT_GT(peak, 16000) << "the burst is loud: the limiter, not silence, keeps it under";
}

TEST(AudioMix, OneSoundPassesAtTheHeadroomGainAndEndsOnItsOwn) {
    AudioClip c = tone("t", 0.1f);
    c.samples.assign(c.samples.size(), 20000);
    eng::AudioMixer m(2);
    m.play(1, c, 1.0f, 1.0f, false);
    std::vector<std::int16_t> out(2 * 100);
    m.mix(out.data(), 100);
    const int want = static_cast<int>(std::lround(20000.0 * eng::AudioMixer::kHeadroom / 32768.0 * 32767.0));
    EXPECT_NEAR(out[0], want, 1);
    EXPECT_EQ(out[0], out[1]) << "both channels";
    EXPECT_TRUE(m.playing(1));
    EXPECT_FALSE(m.playing(0));
    EXPECT_EQ(mixed_peak(m, 0.2f), want) << "no louder later, and then it ends";
    EXPECT_FALSE(m.playing(1));
    m.mix(out.data(), 100);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 0);
}

TEST(AudioSource, PlaysThroughTheWorldsAudioAndStopsWhenDisabled) {
    eng::World world;
    eng::Node* n = world.create("gun");
    auto* src = n->add<eng::AudioSource>("shot_0");
    src->play();  // no audio service yet: nothing, and no crash
    EXPECT_FALSE(src->is_playing());

    std::unique_ptr<Audio> audio = eng::make_audio(world, {.voices = 4, .silent = true});
    ASSERT_EQ(Audio::of(world), audio.get());
    EXPECT_STREQ(audio->backend_name(), "silent");
    src->play();
    src->play_one_shot("coin");
    EXPECT_TRUE(src->is_playing());
    EXPECT_EQ(audio->voices_in_use(), 2);
    src->play();  // its clip restarts on one voice
    EXPECT_EQ(audio->voices_in_use(), 2);
    for (int i = 0; i < 30; ++i) world.step(1.0f / 60.0f);  // 0.5 s of real time
    EXPECT_FALSE(src->is_playing());

    src->set_loop(true);
    src->play();
    world.step(1.0f);
    EXPECT_TRUE(src->is_playing());
    n->set_active(false);
    EXPECT_EQ(audio->voices_in_use(), 0);
    audio.reset();
    EXPECT_EQ(Audio::of(world), nullptr);
}

// No sound device: the game gets the silent back end and plays on.
TEST(AudioDevice, NoDeviceFallsBackToSilence) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    EXPECT_EQ(eng::make_sdl_audio_backend(4), nullptr);
    eng::World world;
    std::unique_ptr<Audio> audio = eng::make_audio(world, {.voices = 4});
    if (before) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    ASSERT_NE(audio, nullptr);
    EXPECT_STREQ(audio->backend_name(), "silent");
    EXPECT_TRUE(audio->is_playing(audio->play("shot_0")));
    EXPECT_TRUE(audio->play_music("bgm_1"));
    world.step(1.0f / 60.0f);
}

// The device path as the game takes it (SDL picks its driver): where no sound
// server or card answers, the game goes silent without the sound library's
// complaints on standard error.
TEST(AudioDevice, OpeningTheDeviceWritesNothingToStandardError) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = before ? before : "";
    unsetenv("SDL_AUDIODRIVER");
    char path[] = "/tmp/idle_audio_err_XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::fflush(stderr);
    const int kept = dup(2);
    dup2(fd, 2);
    { std::unique_ptr<eng::AudioBackend> backend = eng::make_sdl_audio_backend(4); }
    std::fflush(stderr);
    dup2(kept, 2);
    close(kept);
    close(fd);
    if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    unlink(path);
    EXPECT_EQ(text.str().find("ALSA lib"), std::string::npos) << text.str();
}

TEST(AudioDevice, TheSdlBackEndRunsOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<eng::AudioBackend> backend = eng::make_sdl_audio_backend(4);
    if (!backend) GTEST_SKIP() << "SDL's dummy audio driver is not available here";
    Audio audio(eng::make_default_clip_bank(), std::move(backend));
    EXPECT_STREQ(audio.backend_name(), "sdl");
    const eng::SoundId shot = audio.play("shot_2", 0.8f, 1.05f);
    EXPECT_TRUE(audio.is_playing(shot));
    EXPECT_TRUE(audio.play_music("bgm_1"));
    audio.set_music_muted(true);
    EXPECT_TRUE(audio.music_playing());
    audio.stop(shot);
    EXPECT_FALSE(audio.is_playing(shot));
    // Reusing a voice while it sounds swaps its buffer safely.
    for (int i = 0; i < 20; ++i) audio.play("click_0", 1.0f, 0.9f + 0.01f * static_cast<float>(i));
    EXPECT_LE(audio.voices_in_use(), 4);
}

}  // namespace
