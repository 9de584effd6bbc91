/*
 * Reads an artist's list of pieces from JSON and passes each piece on to the configuration layer
 * it belongs to. ReadFile builds the whole list without touching a configuration; AddTo then adds
 * one piece at a time. Errors gain their context on the way out through nested calls of Within.
 */
#include "worldmap/PlacedPiece.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"

namespace qx {
namespace {

/// Puts `place` before the message of any FormatError.
auto Within(std::string_view place, const auto& read) {
    // Each level adds its place in front, so a bad x in the second piece reads "cannot read
    // 'a.json': piece 2: x: ..." and so on. Exceptions of other types pass unchanged.
    try {
        return read();
    } catch (const FormatError& error) {
        throw FormatError("{}: {}", place, error.what());
    }
}

PlacedPiece ReadPiece(const Value& piece) {
    const auto number = [&](const char* key) { return Within(key, [&] { return Mapper::Read<int>(piece[key]); }); };
    return {Within("layer", [&] { return Mapper::Read<MapRootType>(piece["layer"].AsText()); }),
            {number("x"), number("y")},
            Within("name", [&] { return piece["name"].AsText(); })};
}

} // namespace

std::vector<PlacedPiece> PlacedPiece::ReadFile(const std::string& path) {
    return Within(fmt::format("cannot read '{}'", path), [&] {
        const Value list = Json::Parse(AsText(Files::Read(path)));
        std::vector<PlacedPiece> pieces;
        // The pieces read so far give the number of the current one, counted from 1. One bad piece
        // ends the reading, and no partial list is returned.
        for (const Value& piece : list.AsList())
            pieces.push_back(Within(fmt::format("piece {}", pieces.size() + 1), [&] { return ReadPiece(piece); }));
        return pieces;
    });
}

void PlacedPiece::AddTo(BaseMapConfig& config) const {
    // There is no default: a value outside these layers adds nothing.
    switch (layer) {
    case MapRootType::BAFFLE:
        return config.AddBaffleChar(key, name);
    case MapRootType::TERRAIN:
        return config.AddTerrainChar(key, name);
    case MapRootType::Lake:
        return config.AddLakeChar(key, name);
    case MapRootType::BTree:
        return config.AddBackTreeChar(key, name);
    case MapRootType::FTree:
        return config.AddFrontTreeChar(key, name);
    case MapRootType::Hill:
        return config.AddHillChar(key, name);
    case MapRootType::Decal:
        return config.AddDecalChar(key, name);
    case MapRootType::Object:
        return config.AddObjcetChar(key, name);
    }
}

} // namespace qx
