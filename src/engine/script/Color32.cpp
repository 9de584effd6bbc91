/*
 * Lets scripts construct a colour from four bytes and reach each channel by its name.
 */
#include "engine/script/Color32.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(Color32, "Engine.Color32") {
    c.New<std::uint8_t, std::uint8_t, std::uint8_t, std::uint8_t>();
    c.Field<&Color32::r>("r");
    c.Field<&Color32::g>("g");
    c.Field<&Color32::b>("b");
    c.Field<&Color32::a>("a");
}

} // namespace qx
