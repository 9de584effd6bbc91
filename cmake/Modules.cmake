# qx_module(NAME [PACKAGES pkg-config names...] [LIBRARIES linker names...] [EXCLUDE regex])
# Compiles every source file below the current folder as the target qx_NAME. Only that target sees its packages' headers.
function(qx_module name)
    cmake_parse_arguments(arg "" "EXCLUDE" "PACKAGES;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(qx_${name} OBJECT ${sources})
    if(arg_PACKAGES)
        pkg_check_modules(${name}_packages REQUIRED IMPORTED_TARGET GLOBAL ${arg_PACKAGES})
        list(APPEND arg_LIBRARIES PkgConfig::${name}_packages)
    endif()
    target_link_libraries(qx_${name} PRIVATE ${arg_LIBRARIES})
    set_property(GLOBAL APPEND PROPERTY QX_MODULES qx_${name})
endfunction()

# Makes the two ways of linking the modules:
#   qx_whole  everything, for programs that run scripts: classes register themselves, so nothing else names their files
#   qx_parts  an archive, for tools: the linker takes only what they call
function(qx_gather_modules)
    get_property(modules GLOBAL PROPERTY QX_MODULES)
    add_library(qx_whole INTERFACE)
    add_library(qx_parts STATIC)
    foreach(module ${modules})
        target_link_libraries(qx_whole INTERFACE ${module} $<TARGET_OBJECTS:${module}>)
        target_link_libraries(qx_parts PRIVATE ${module})
    endforeach()
endfunction()
