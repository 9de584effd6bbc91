#pragma once

#include "engine/core/Type.h"
#include "framework/FrameworkManager.h"

#include <list>

namespace qx {

/// The registry of framework managers, in descending priority and, among equals, in the order of creation.
class FrameworkFactory {
public:
    static inline const std::string Version = "1.0.1";

    /// The manager behind an interface, created when there is none: qx.IFoo leads to the class qx.Foo, or qx.FooEditor.
    /// Null when that class does not implement the interface.
    template <class T>
    static std::shared_ptr<T> GetManager(bool isEditor) {
        return std::dynamic_pointer_cast<T>(GetManager(FindImplementation(TypeOf<T>(), isEditor)));
    }

    static void Update(float elapseSeconds, float realElapseSeconds);

    /// In reverse order.
    static void Shutdown();

private:
    static const Type& FindImplementation(const Type& interface, bool isEditor);
    static std::shared_ptr<FrameworkManager> GetManager(const Type& managerType);
    static std::shared_ptr<FrameworkManager> CreateManager(const Type& managerType);

    static inline Immortal<std::list<std::shared_ptr<FrameworkManager>>> FrameworkManagers;
};

} // namespace qx
