#pragma once

namespace qx {

/// A C library that the program names only in headers and loads at its first call, so that a run which never draws,
/// plays or downloads pays nothing for it: loading the libraries of drawing, sound and HTTP would take most of a start.
/// A header for each library (such as engine/graphics/SdlCalls.h) lists the functions that we use, each as
///
///     #define SDL_Init QX_CALL_ON_FIRST_USE(::qx::SdlLibrary, SDL_Init)
///
/// so that call sites stay as they are and the library's own prototype types the pointer. The name then stands for a
/// pointer found at run time: it can be called and passed, but it is no constant.
class SharedLibrary {
public:
    /// Loads the library that calls itself `soname` (such as "libSDL2-2.0.so.0"). An Error says why it cannot.
    explicit SharedLibrary(const char* soname);

    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// The function of that name. An Error names library and function if it has none.
    void* Symbol(const char* name) const;

private:
    const char* m_Soname;
    void* m_Handle; ///< Never closed: the library's threads and statics may outlive any owner of ours.
};

} // namespace qx

/// The function of `library()` named `function`, looked up once for each call site, from any thread.
#define QX_CALL_ON_FIRST_USE(library, function)                                                                        \
    ([]() -> decltype(&::function) {                                                                                   \
        static const auto bound = reinterpret_cast<decltype(&::function)>(library().Symbol(#function));                \
        return bound;                                                                                                  \
    }())
