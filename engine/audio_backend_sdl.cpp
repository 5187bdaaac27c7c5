#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio_backend.hpp"
#include "engine/log.hpp"

namespace eng {

namespace {

// SDL falls back to ALSA when no sound server answers. With no sound card,
// opening ALSA's default device writes a dozen "ALSA lib" lines to standard
// error before failing; a playback device node (or an ALSA configuration that
// may define other devices) is looked for first, so that case goes silent
// quietly.
bool alsa_may_have_output() {
    std::error_code ec;
    if (std::filesystem::exists("/etc/asound.conf", ec)) return true;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        if (std::filesystem::exists(std::filesystem::path(home) / ".asoundrc", ec)) return true;
    }
    std::filesystem::directory_iterator it("/dev/snd", ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Playback nodes are pcmC<card>D<device>p.
        if (name.rfind("pcmC", 0) == 0 && !name.empty() && name.back() == 'p') return true;
    }
    return false;
}

class SdlMixerBackend final : public AudioBackend {
public:
    explicit SdlMixerBackend(int voices) : voices_(voices), slots_(static_cast<std::size_t>(voices) + 1) {}

    ~SdlMixerBackend() override {
        if (!opened_) return;
        Mix_HaltChannel(-1);
        for (Slot& s : slots_) release(s);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            log_warn(std::string("audio: no audio device (") + SDL_GetError() + "); sound is silent");
            return false;
        }
        const char* driver = SDL_GetCurrentAudioDriver();
        if (driver != nullptr && std::string(driver) == "alsa" && !alsa_may_have_output()) {
            log_warn("audio: no sound server and no sound card; sound is silent");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // No changes allowed: SDL converts for the device, so our buffers are always 16-bit stereo.
        if (Mix_OpenAudioDevice(kAudioRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
            log_warn(std::string("audio: the sound device did not open (") + Mix_GetError() + "); sound is silent");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Mix_AllocateChannels(voices_ + 1);
        opened_ = true;
        return true;
    }

    const char* name() const override { return "sdl_mixer"; }
    int voice_count() const override { return voices_; }

    void play(int voice, const AudioClip& clip, float pitch, float volume, bool loop) override {
        if (!valid(voice) || clip.samples.empty()) return;
        Slot& s = slots_[static_cast<std::size_t>(voice)];
        Mix_HaltChannel(voice);  // the mixer no longer reads the old buffer after this
        release(s);
        resample(clip, pitch > 0.0f && std::isfinite(pitch) ? pitch : 1.0f, s.pcm);
        s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()),
                                    static_cast<Uint32>(s.pcm.size() * sizeof(std::int16_t)));
        if (s.chunk == nullptr) return;
        Mix_Volume(voice, to_mixer_volume(volume));
        Mix_PlayChannel(voice, s.chunk, loop ? -1 : 0);
    }
    void stop(int voice) override {
        if (valid(voice)) Mix_HaltChannel(voice);
    }
    bool playing(int voice) const override { return valid(voice) && Mix_Playing(voice) != 0; }
    void set_volume(int voice, float volume) override {
        if (valid(voice)) Mix_Volume(voice, to_mixer_volume(volume));
    }

private:
    struct Slot {
        std::vector<std::int16_t> pcm;  // interleaved stereo, reused between plays
        Mix_Chunk* chunk = nullptr;
    };

    bool valid(int voice) const { return opened_ && voice >= 0 && voice <= voices_; }
    static int to_mixer_volume(float v) {
        if (!std::isfinite(v)) return 0;
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    }
    static void release(Slot& s) {
        if (s.chunk != nullptr) Mix_FreeChunk(s.chunk);  // a quick-loaded chunk leaves our buffer alone
        s.chunk = nullptr;
    }
    // Linear resampling to the played pitch, duplicated to both channels.
    static void resample(const AudioClip& clip, float pitch, std::vector<std::int16_t>& out) {
        const std::size_t n = clip.samples.size();
        const std::size_t frames = std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(n) / pitch));
        out.resize(frames * 2);
        for (std::size_t i = 0; i < frames; ++i) {
            const double src = static_cast<double>(i) * static_cast<double>(pitch);
            const std::size_t a = std::min(n - 1, static_cast<std::size_t>(src));
            const std::size_t b = std::min(n - 1, a + 1);
            const double f = src - static_cast<double>(a);
            const double v = clip.samples[a] + (clip.samples[b] - clip.samples[a]) * f;
            const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
            out[i * 2] = s;
            out[i * 2 + 1] = s;
        }
    }

    int voices_;
    bool opened_ = false;
    std::vector<Slot> slots_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_sdl_audio_backend(int voices) {
    auto backend = std::make_unique<SdlMixerBackend>(std::max(1, voices));
    if (!backend->open()) return nullptr;
    return backend;
}

}  // namespace eng
