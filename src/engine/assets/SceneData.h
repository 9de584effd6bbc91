#pragma once

#include "engine/core/Value.h"
#include "engine/scene/SceneObject.h"

namespace qx {

/// Builds scene objects from the JSON of scenes and object templates (docs/content.md), whose asset references are
/// resolved already. Damaged data throws a FormatError that names the object, and leaves nothing behind.
class SceneData {
public:
    /// A dormant tree. A {"$object": path} counts from its root, which is "".
    static SceneObject& BuildTemplate(const Value& node);

    /// Dormant trees. A {"$object": path} begins with the name of one of them.
    static std::vector<Handle<SceneObject>> BuildScene(const Value& scene);

    /// Whether an object of a scene or template may have this member.
    static bool IsObjectMember(std::string_view key);

    /// Removes the member "class" and gives the type that it names.
    static const Type& TakeClass(Value& data);
};

} // namespace qx
