/*
 * Opens a library by name and looks up its functions, turning failures into Errors.
 */
#include "engine/core/SharedLibrary.h"

#include "engine/core/Error.h"

#include <dlfcn.h>

namespace qx {

SharedLibrary::SharedLibrary(const char* soname) : m_Soname(soname), m_Handle(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {
    if (!m_Handle)
        throw Error("cannot load the library {}: {}. Is its package installed?", soname, dlerror());
}

void* SharedLibrary::Symbol(const char* name) const {
    // Clears any older error, so that the dlerror call below can only report on this lookup.
    dlerror();
    if (void* found = dlsym(m_Handle, name))
        return found;
    const char* why = dlerror();
    throw Error("cannot find {} in the library {}: {}", name, m_Soname, why ? why : "it is null");
}

} // namespace qx
