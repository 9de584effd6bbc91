#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Value.h"

#include <functional>
#include <map>

namespace qx {

/// Scales an event's loudness: silent at `min`, full at `max`.
struct SoundParameter {
    float min = 0;
    float max = 1;
    float initial = 1;
};

struct SoundEventData {
    std::string path;
    Bytes sample; ///< A whole WAV file.
    bool loop = false;
    float fadeOut = 0; ///< Seconds.
    std::map<std::string, SoundParameter> parameters;
};

/// The bank file: "QXBK", the length of the index (32 bits, little-endian), the index, then the events' WAV files in
/// order. The index is the JSON list of events that the bank was built from, each "sample" replaced by its length.
/// Damage is a FormatError.
class SoundBank {
public:
    static Bytes Build(Value events, const std::function<Bytes(const std::string& name)>& readSample);
    static std::vector<SoundEventData> Parse(ByteView file);
};

} // namespace qx
