/*
 * Packs sound events into one bank and takes them apart again. Build turns sample names into
 * lengths and runs Parse on its result; Parse walks a view that shrinks from the front. Offsets
 * are not stored, so events must be read in the order in which their samples were appended.
 */
#include "engine/audio/SoundBank.h"

#include "engine/core/Json.h"
#include "engine/core/LittleEndian.h"
#include "engine/core/Mapper.h"

namespace qx {
namespace {

constexpr std::string_view MAGIC = "QXBK";
constexpr float LONGEST_FADE = 60;

ByteView Take(ByteView& rest, std::size_t length) {
    if (length > rest.size())
        throw FormatError("it is cut short");
    // From 10 bytes, a length of 4 returns the first 4 and leaves 6 in `rest`.
    return std::exchange(rest, rest.subspan(length)).first(length);
}

SoundParameter ParseParameter(const std::string& name, const Value& value) {
    SoundParameter parameter;
    parameter.min = Mapper::ReadOr(value["min"], parameter.min);
    parameter.max = Mapper::ReadOr(value["max"], parameter.max);
    // Without a default the parameter starts at its own max, so at full loudness: a max of 10
    // gives 10, not the struct's 1.
    parameter.initial = Mapper::ReadOr(value["default"], parameter.max);
    // EventPlayback::Loudness divides by max - min.
    if (parameter.min == parameter.max)
        throw FormatError("the parameter '{}' has no range", name);
    return parameter;
}

SoundEventData ParseEvent(const Value& entry, ByteView& samples) {
    // Read outside the try, since the handler puts the path in its message.
    SoundEventData event{.path = entry["path"].AsText()};
    try {
        event.sample = ToBytes(Take(samples, Mapper::Read<std::uint32_t>(entry["sample"])));
        if (!AsText(event.sample).starts_with("RIFF"))
            throw FormatError("its sample is no WAV file");
        event.loop = Mapper::ReadOr(entry["loop"], false);
        event.fadeOut = Mapper::ReadOr(entry["fadeOut"], 0.0f);
        // Written as a negation so that NaN, for which both comparisons are false, is refused too.
        if (!(event.fadeOut >= 0 && event.fadeOut <= LONGEST_FADE))
            throw FormatError("its fadeOut must lie between 0 and {} seconds", LONGEST_FADE);
        if (const Value* parameters = entry.Find("parameters"))
            for (const auto& [name, value] : parameters->AsDict())
                event.parameters[name] = ParseParameter(name, value);
    } catch (const FormatError& error) {
        throw FormatError("event '{}': {}", event.path, error.what());
    }
    return event;
}

} // namespace

Bytes SoundBank::Build(Value events, const std::function<Bytes(const std::string&)>& readSample) {
    std::string samples;
    for (Value& event : events.AsList()) {
        const Bytes sample = readSample(event["sample"].AsText());
        samples += AsText(sample);
        event.Set("sample", sample.size());
    }
    const std::string index = Json::Write(events);
    Bytes file = ToBytes(MAGIC);
    AppendLittleEndian32(file, static_cast<std::uint32_t>(index.size()));
    file = ToBytes(std::string(AsText(file)) + index + samples);
    // The result is dropped; the call is there to throw at build time what would fail at load.
    Parse(file);
    return file;
}

std::vector<SoundEventData> SoundBank::Parse(ByteView file) {
    if (AsText(Take(file, MAGIC.size())) != MAGIC)
        throw FormatError("it is no sound bank");
    const std::uint32_t indexLength = ReadLittleEndian32(Take(file, 4));
    const Value index = Json::Parse(AsText(Take(file, indexLength)));
    std::vector<SoundEventData> events;
    for (const Value& entry : index.AsList())
        events.push_back(ParseEvent(entry, file));
    return events;
}

} // namespace qx
