/*
 * Imports data assets: the class named in the JSON decides which object is made, and the remaining
 * members are then read into it.
 */
#include "engine/assets/DataAsset.h"

#include "engine/assets/AssetImporter.h"
#include "engine/assets/SceneData.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

EngineObject& ImportDataAsset(AssetFile& file) {
    Value data = file.ReadJson();
    const Type& type = SceneData::TakeClass(data);
    if (!type.IsA(TypeOf<DataAsset>()) || !type.makeEngineObject)
        throw FormatError("{} is not a data asset", type.Name());
    EngineObject& asset = type.makeEngineObject();
    try {
        Mapper::ReadMembers(data, asset, Mapper::UnknownMembers::Refuse);
    } catch (const std::exception&) {
        // The object exists before its members are read, so a failed read must destroy it before
        // the error goes on.
        asset.DestroyNow();
        throw;
    }
    return asset;
}

const AssetImporter IMPORTER(DataAsset::ENDING, ImportDataAsset);

} // namespace

QX_CLASS(DataAsset, "Engine.DataAsset", EngineObject) {}

} // namespace qx
