/*
 * Plays voices on SDL_mixer channels. Start converts the clip to the device's format, or takes the
 * converted chunk from chunks_, then finds a free channel and records the pairing twice: owners_
 * by channel and channelOf_ by voice. The two can disagree once a sound has run out and its
 * channel has gone to a newer voice, so TakeChannel and IsSounding check owners_ before trusting
 * channelOf_. Tick drops the chunks of clips that are gone. The factory at the end opens the audio
 * device and passes on the format it really got.
 */
#include "engine/sound/SdlSoundBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sound/AudioClip.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 16;
constexpr int kMaxChannels = 256;

std::string SdlError(const char* error) {
    return error && *error ? error : "unknown error";
}

int MixVolume(float volume) {
    // Maps 0..1 to the mixer's 0..128, rounding to the nearest step: 0.5 gives 64 and 0.3 gives
    // 38.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

class SdlSoundBackend final : public SoundBackend {
public:
    SdlSoundBackend(int frequency, Uint16 format, int channels)
        : frequency_(frequency), format_(format), channels_(channels), owners_(kInitialChannels, 0) {
        Mix_AllocateChannels(kInitialChannels);
    }

    ~SdlSoundBackend() override {
        // Channels are silenced before the buffers they read from are freed, and the mixer closes
        // before the SDL subsystem under it.
        Mix_HaltChannel(-1);
        for (auto& [clip, cached] : chunks_) Mix_FreeChunk(cached.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::string_view Name() const override { return "sdl"; }

    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, float volume,
               bool loop) override {
        Mix_Chunk* chunk = ChunkFor(clip);
        // Each early return in Start leaves the voice out of channelOf_. IsSounding then answers
        // true for it, so the device's clock alone decides when it ends.
        if (!chunk) return;
        const int channel = FreeChannel();
        if (channel < 0) {
            Log::Warning("Sound \"{}\" not played: all {} mixer channels are busy", clip->Name(),
                         owners_.size());
            return;
        }
        // The volume goes first so the clip's first samples are not heard at the channel's old one.
        Mix_Volume(channel, MixVolume(volume));
        // The mixer counts extra repeats: 0 plays the clip once, -1 loops without end.
        if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
            Log::Error("Sound \"{}\" not played: {}", clip->Name(), SdlError(Mix_GetError()));
            return;
        }
        // SetPaused reached just the channels playing at that moment, so one started during a
        // pause has to be paused by itself.
        if (paused_) Mix_Pause(channel);
        owners_[static_cast<std::size_t>(channel)] = voice;
        channelOf_[voice] = channel;
    }

    void Stop(VoiceId voice) override {
        const int channel = TakeChannel(voice);
        if (channel >= 0) Mix_HaltChannel(channel);
    }

    // Gives up the channel's ownership without halting it, so the tail plays out; FreeChannel
    // passes the channel over until it falls silent.
    void Release(VoiceId voice) override { TakeChannel(voice); }

    void SetVolume(VoiceId voice, float volume) override {
        if (auto it = channelOf_.find(voice); it != channelOf_.end())
            Mix_Volume(it->second, MixVolume(volume));
    }

    bool IsSounding(VoiceId voice) const override {
        auto it = channelOf_.find(voice);
        if (it == channelOf_.end()) return true;
        // A different owner means this voice's sound had ended and its channel was handed on,
        // which counts as no longer sounding.
        return owners_[static_cast<std::size_t>(it->second)] == voice && Mix_Playing(it->second) != 0;
    }

    void SetPaused(bool paused) override {
        paused_ = paused;
        if (paused) {
            Mix_Pause(-1);
        } else {
            Mix_Resume(-1);
        }
    }

    void Tick() override {
        // A clip released by its group frees its converted buffer too, once nothing plays it.
        for (auto it = chunks_.begin(); it != chunks_.end();) {
            // A voice in SoundDevice holds its clip by shared pointer, so the entry cannot expire
            // while such a voice lives.
            if (it->second.clip.expired()) {
                FreeChunk(it->second.chunk);
                it = chunks_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    struct CachedChunk {
        // Weak, so that the cache does not keep a clip in memory after its holders have let go.
        std::weak_ptr<const AudioClip> clip;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end()) {
            // The key is a bare address, so a match must also be proved to be the same living
            // object.
            if (it->second.clip.lock() == clip) return it->second.chunk;
            FreeChunk(it->second.chunk);  // an earlier clip at the same address
            chunks_.erase(it);
        }
        Mix_Chunk* chunk = Convert(*clip);
        if (chunk) chunks_[clip.get()] = CachedChunk{clip, chunk};
        return chunk;
    }

    // The clip's samples in the device's own format and rate, as a chunk that owns its buffer.
    Mix_Chunk* Convert(const AudioClip& clip) const {
        const std::size_t bytes = clip.Samples().size() * sizeof(std::int16_t);
        // SDL takes lengths as int and conversion can enlarge the data, so the input is held to a
        // sixteenth of the int range. 16-bit mono at 8000 Hz turned into 16-bit stereo at 44100
        // Hz, for instance, grows about 11 times.
        if (bytes > INT_MAX / 16) {
            Log::Error("Sound \"{}\" is too long to play", clip.Name());
            return nullptr;
        }
        SDL_AudioStream* stream =
            SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(), format_,
                               static_cast<Uint8>(channels_), frequency_);
        if (!stream) {
            Log::Error("Sound \"{}\" cannot be converted: {}", clip.Name(), SdlError(SDL_GetError()));
            return nullptr;
        }
        Uint8* buffer = nullptr;
        int length = 0;
        // The flush pushes out samples the resampler still holds back; without it the end of the
        // clip would be missing from the available count.
        if (SDL_AudioStreamPut(stream, clip.Samples().data(), static_cast<int>(bytes)) == 0 &&
            SDL_AudioStreamFlush(stream) == 0) {
            const int available = SDL_AudioStreamAvailable(stream);
            // Asks for at least one byte, so a null buffer can only mean failure.
            buffer = static_cast<Uint8*>(SDL_malloc(static_cast<std::size_t>(std::max(available, 1))));
            if (buffer) length = std::max(0, SDL_AudioStreamGet(stream, buffer, available));
        }
        SDL_FreeAudioStream(stream);
        if (!buffer) {
            Log::Error("Sound \"{}\" cannot be converted: {}", clip.Name(), SdlError(SDL_GetError()));
            return nullptr;
        }
        auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
        if (!chunk) {
            SDL_free(buffer);
            return nullptr;
        }
        // Both blocks come from SDL_malloc because Mix_FreeChunk releases them with SDL's own
        // free.
        chunk->allocated = 1;  // Mix_FreeChunk frees the buffer with it
        chunk->abuf = buffer;
        chunk->alen = static_cast<Uint32>(length);
        chunk->volume = MIX_MAX_VOLUME;
        return chunk;
    }

    void FreeChunk(Mix_Chunk* chunk) {
        for (int channel = 0; channel < static_cast<int>(owners_.size()); ++channel) {
            // Mix_GetChunk still reports the last chunk of a channel that has finished, so
            // Mix_Playing is needed to tell whether it is in use. The pointer is compared and not
            // read.
            if (Mix_GetChunk(channel) == chunk && Mix_Playing(channel)) Mix_HaltChannel(channel);
        }
        Mix_FreeChunk(chunk);
    }

    // A channel that plays nothing, not even the tail of a voice that has ended; more when all are busy.
    int FreeChannel() {
        for (int channel = 0; channel < static_cast<int>(owners_.size()); ++channel) {
            if (!Mix_Playing(channel)) return channel;
        }
        // With every channel busy the count doubles, 16 to 32 and so on up to 256, and the first
        // new index is returned: 16 after the first growth. At 256 the answer is -1. owners_ must
        // grow together with the mixer, since it is indexed by channel.
        const int count = static_cast<int>(owners_.size());
        if (count >= kMaxChannels) return -1;
        Mix_AllocateChannels(count * 2);
        owners_.resize(static_cast<std::size_t>(count) * 2, 0);
        return count;
    }

    // Forgets the voice and returns the channel it still owns, or -1 if it never got one or lost
    // it to a newer voice. The -1 keeps Stop from halting somebody else's sound.
    int TakeChannel(VoiceId voice) {
        auto it = channelOf_.find(voice);
        if (it == channelOf_.end()) return -1;
        const int channel = it->second;
        channelOf_.erase(it);
        VoiceId& owner = owners_[static_cast<std::size_t>(channel)];
        if (owner != voice) return -1;
        owner = 0;
        return channel;
    }

    int frequency_;
    Uint16 format_;
    int channels_;
    bool paused_ = false;
    std::vector<VoiceId> owners_;  // by channel; 0 when the channel plays no live voice
    std::unordered_map<VoiceId, int> channelOf_;
    std::unordered_map<const AudioClip*, CachedChunk> chunks_;
};

}  // namespace

std::unique_ptr<SoundBackend> OpenSdlSoundBackend(bool acceptVirtualDriver, std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SdlError(SDL_GetError());
        return nullptr;
    }
    const char* current = SDL_GetCurrentAudioDriver();
    const std::string driver = current ? current : "";
    // The driver is known only after the subsystem is up, so refusing it means shutting the
    // subsystem down again. Each failure after the init does the same.
    if (!acceptVirtualDriver && (driver == "dummy" || driver == "disk")) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        whyNot = "the audio driver is \"" + driver + "\"";
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        whyNot = SdlError(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may open with other settings than those asked for. Chunks play as raw bytes, so
    // Convert needs the real values.
    Mix_QuerySpec(&frequency, &format, &channels);
    Log::Info("Audio device open: {} Hz, {} channels ({})", frequency, channels, driver);
    return std::make_unique<SdlSoundBackend>(frequency, format, channels);
}

}  // namespace engine
