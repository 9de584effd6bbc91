#pragma once

#include "engine/scene/Component.h"
#include "engine/script/LuaRef.h"
#include "engine/script/Registry.h"

namespace qx {

/// Forwards its life-cycle calls to script functions, and skips those that are not set.
class LifeCycleEvents : public Component {
public:
    LuaFunction onAwake, onEnable, onStart, onDisable, onDestroy;

protected:
    LifeCycleEvents() = default;

    template <class T>
    static void DescribeFields(ClassBuilder<T>& c) {
        c.template Field<&LifeCycleEvents::onAwake>("onAwake");
        c.template Field<&LifeCycleEvents::onEnable>("onEnable");
        c.template Field<&LifeCycleEvents::onStart>("onStart");
        c.template Field<&LifeCycleEvents::onDisable>("onDisable");
        c.template Field<&LifeCycleEvents::onDestroy>("onDestroy");
    }

    template <class... Args>
    static void CallIfSet(const LuaFunction& function, const Args&... args) {
        if (function)
            function.Call(args...);
    }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
};

class ComponentEvent final : public LifeCycleEvents {
    friend struct Description<ComponentEvent>;
};

/// Also forwards the beginning and the end of trigger contacts, with the other collider.
class TriggerEvent final : public LifeCycleEvents {
public:
    LuaFunction onTriggerEnter, onTriggerExit;

private:
    friend struct Description<TriggerEvent>;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

} // namespace qx
