#pragma once

#include "engine/core/Application.h"
#include "engine/core/Error.h"

namespace qx {

/// A text that comes from qx_settings.json until a script replaces it.
class BuildSetting {
public:
    explicit BuildSetting(const char* name) : m_Name(name) {}

    std::string Get() const { return m_Replacement.value_or(Application::SettingText(m_Name)); }
    void Set(std::string value) { m_Replacement = std::move(value); }

    /// A SettingError that names the setting when it is empty.
    std::string Require() const {
        std::string value = Get();
        if (value.empty())
            throw SettingError("the setting \"{}\" is missing: put it into qx_settings.json", m_Name);
        return value;
    }

    /// Offers the setting to scripts as a static property.
    template <BuildSetting* SETTING>
    static void Bind(auto& builder, const char* name) {
        builder.Property(
            name, [] { return SETTING->Get(); }, [](std::string value) { SETTING->Set(std::move(value)); });
    }

private:
    const char* m_Name;
    std::optional<std::string> m_Replacement;
};

} // namespace qx
