/*
 * Checks whether an object's audio source is playing, for a scenario step. An empty result means
 * the expectation holds; otherwise the text says what was wanted and then what was found.
 */
#include "engine/audio/audio_steps.h"

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

namespace engine {

std::string expectPlaying(const Json& expect, Engine& engine, FieldContext&) {
    const Json& path = expect["playing"];
    if (!path.is_string()) return "an object path, got " + jsonKind(path);
    // The reference keeps the conditional's temporary alive to the end of the function.
    const Json& equals = expect.contains("equals") ? expect["equals"] : Json(true);
    if (!equals.is_boolean()) return "\"equals\": true or false, got " + excerpt(equals);
    std::string where = "'" + clipped(path.get<std::string>()) + "'";
    Object* object = engine.find(path.get<std::string>());
    if (!object) return "an audio source at " + where + ", got no object";
    auto* source = object->getComponent<AudioSource>();
    if (!source) return "an audio source at " + where + ", got an object without one";
    bool playing = source->isPlaying();
    if (playing == equals.get<bool>()) return {};
    // With "equals" false and a sound playing, this reads "silence from 'Door', got one playing".
    return std::string(playing ? "silence" : "a sound") + " from " + where + ", got " + (playing ? "one playing" : "none");
}

}  // namespace engine
