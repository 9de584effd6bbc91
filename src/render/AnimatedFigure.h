#pragma once

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace qx {

/// What troops and flip-book figures share: a scene object that draws with a counted package.
template <class Package>
class AnimatedFigure : public Object {
public:
    Handle<Package> _aniPkg;
    Handle<SceneObject> sceneObject;
    Handle<Transform> transform;

protected:
    explicit AnimatedFigure(std::string assetPath) : m_AssetPath(std::move(assetPath)) {}

    /// Builds the scene object, once `_aniPkg` is set.
    virtual void Build() = 0;

    /// Calls back also when the figure was disposed of while its package was on its way.
    void BuildWhenLoaded(const std::function<void()>& callback) {
        Package::AddPackageSync(m_AssetPath, [self = SharedFrom(this), callback](Package* package) {
            if (self->m_IsDisposed) {
                Package::RemovePackage(self->m_AssetPath);
            } else {
                self->_aniPkg = package;
                self->Build();
            }
            try {
                if (callback)
                    callback();
            } catch (const std::exception& error) {
                Console::Exception(error);
                throw;
            }
        });
    }

    void CreateSceneObject() {
        sceneObject = Make<SceneObject>(std::filesystem::path(m_AssetPath).stem());
        transform = sceneObject->GetTransform();
    }

    Package& RequirePackage() const {
        if (!_aniPkg)
            throw Error("the package '{}' is not loaded: the figure was not created, or is disposed of", m_AssetPath);
        return *_aniPkg;
    }

    void Release() {
        if (const Handle<SceneObject> object = std::exchange(sceneObject, nullptr)) {
            // The object lasts until the frame ends, but its textures may go with the package now.
            if (Renderer* renderer = object->GetComponent<Renderer>())
                renderer->SetEnabled(false);
            object->Destroy();
        }
        transform = nullptr;
        m_IsDisposed = true;
        if (std::exchange(_aniPkg, nullptr))
            Package::RemovePackage(m_AssetPath);
    }

    std::string m_AssetPath;

private:
    bool m_IsDisposed = false;
};

} // namespace qx
