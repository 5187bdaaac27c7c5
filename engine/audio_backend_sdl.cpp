#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/audio_backend.hpp"
#include "engine/audio_mixer.hpp"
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

// The device is fed by our own mixer (headroom and a limiter, so overlapping
// sounds never clip); the device's callback runs on SDL's audio thread, so
// every change to the voices holds the device's lock.
class SdlAudioBackend final : public AudioBackend {
public:
    explicit SdlAudioBackend(int voices) : voices_(voices), mixer_(voices + 1) {}

    ~SdlAudioBackend() override {
        if (device_ == 0) return;
        SDL_CloseAudioDevice(device_);  // waits for a running callback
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
        SDL_AudioSpec want{};
        want.freq = kAudioRate;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlAudioBackend::fill;
        want.userdata = this;
        // No changes allowed: SDL converts for the device, so the mix is always 16-bit stereo.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) {
            log_warn(std::string("audio: the sound device did not open (") + SDL_GetError() + "); sound is silent");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    const char* name() const override { return "sdl"; }
    int voice_count() const override { return voices_; }

    void play(int voice, const AudioClip& clip, float pitch, float volume, bool loop) override {
        Lock lock(device_);
        mixer_.play(voice, clip, pitch, volume, loop);
    }
    void stop(int voice) override {
        Lock lock(device_);
        mixer_.stop(voice);
    }
    bool playing(int voice) const override {
        Lock lock(device_);
        return mixer_.playing(voice);
    }
    void set_volume(int voice, float volume) override {
        Lock lock(device_);
        mixer_.set_volume(voice, volume);
    }

private:
    struct Lock {
        explicit Lock(SDL_AudioDeviceID d) : device(d) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(device); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        SDL_AudioDeviceID device;
    };

    // SDL holds the device's lock around this call.
    static void fill(void* self, Uint8* stream, int bytes) {
        auto* b = static_cast<SdlAudioBackend*>(self);
        const std::size_t frames = static_cast<std::size_t>(std::max(bytes, 0)) / (2u * sizeof(std::int16_t));
        b->mixer_.mix(reinterpret_cast<std::int16_t*>(stream), frames);
    }

    int voices_;
    SDL_AudioDeviceID device_ = 0;
    AudioMixer mixer_;
};

}  // namespace

std::unique_ptr<AudioBackend> make_sdl_audio_backend(int voices) {
    auto backend = std::make_unique<SdlAudioBackend>(std::max(1, voices));
    if (!backend->open()) return nullptr;
    return backend;
}

}  // namespace eng
