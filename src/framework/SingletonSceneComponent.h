#pragma once

#include "engine/core/Sole.h"
#include "engine/scene/SceneObject.h"

namespace qx {

/// A component of which one instance serves its scene. The instance is resolved at the first read, and again once it
/// has been destroyed: the first active T of the scene, or else a new one on an object named after the class.
template <class T, bool SURVIVES_SCENE_LOADS = false>
class SingletonSceneComponent : public Component {
public:
    static T& Instance() {
        return s_instance.Get([]() -> T& {
            T* found = SceneObject::FindComponent<T>();
            T& instance = found ? *found : Make<SceneObject>(TypeOf<T>().Name()).template Attach<T>();
            if (SURVIVES_SCENE_LOADS)
                instance.GetSceneObject().SurviveSceneLoads();
            return instance;
        });
    }

private:
    static inline SoleHandle<T> s_instance;
};

/// The same for the whole process: once resolved, the instance survives scene loads.
template <class T>
using SingletonGlobalComponent = SingletonSceneComponent<T, true>;

} // namespace qx
