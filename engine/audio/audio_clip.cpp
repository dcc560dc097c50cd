/*
 * Stores a sound in scene data as its bare name, with null for no sound both ways; other JSON
 * kinds fail the read.
 */
#include "engine/audio/audio_clip.h"

namespace engine {

bool Codec<AudioClip>::read(const Json& v, AudioClip& out, FieldContext& ctx) {
    if (v.is_null()) {
        out = {};
        return true;
    }
    if (!v.is_string()) return readFailed(ctx, "a sound name or null", v);
    out.name = v.get<std::string>();
    return true;
}

Json Codec<AudioClip>::write(const AudioClip& clip) { return clip.empty() ? Json() : Json(clip.name); }

}  // namespace engine
