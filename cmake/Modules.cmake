# qx_package(NAME): the imported target PkgConfig::qx_NAME of one pkg-config package, made once. Packages named in
# QX_STATIC_PACKAGES are linked from their archives.
function(qx_package package)
    if(TARGET PkgConfig::qx_${package})
        return()
    endif()
    if(package IN_LIST QX_STATIC_PACKAGES)
        set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
    endif()
    pkg_check_modules(qx_${package} REQUIRED IMPORTED_TARGET GLOBAL ${package})
endfunction()

# qx_soname(VARIABLE PACKAGE): the name that the first library of a pkg-config package gives itself, which is what
# dlopen asks for.
function(qx_soname variable package)
    qx_package(${package})
    get_target_property(libraries PkgConfig::qx_${package} INTERFACE_LINK_LIBRARIES)
    list(GET libraries 0 library)
    execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE header COMMAND_ERROR_IS_FATAL ANY)
    if(NOT header MATCHES "SONAME +([^ \n]+)")
        message(FATAL_ERROR "${library} names no SONAME")
    endif()
    set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# qx_module(NAME [PACKAGES pkg-config names...] [ON_FIRST_USE pkg-config names...] [LIBRARIES linker names...]
#           [EXCLUDE regex])
# Compiles every source file below the current folder as the target qx_NAME. Only that target sees its packages' headers.
# The packages ON_FIRST_USE lend only their headers: the program loads them at its first call into them (see
# engine/core/SharedLibrary.h), and QX_SONAME_<PACKAGE> says by what name.
function(qx_module name)
    cmake_parse_arguments(arg "" "EXCLUDE" "PACKAGES;ON_FIRST_USE;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    add_library(qx_${name} OBJECT ${sources})
    foreach(package ${arg_PACKAGES})
        qx_package(${package})
        list(APPEND arg_LIBRARIES PkgConfig::qx_${package})
    endforeach()
    foreach(package ${arg_ON_FIRST_USE})
        qx_soname(soname ${package})
        string(TOUPPER ${package} upper)
        string(MAKE_C_IDENTIFIER ${upper} upper)
        target_compile_definitions(qx_${name} PRIVATE QX_SONAME_${upper}="${soname}")
        target_include_directories(qx_${name} SYSTEM PRIVATE
            $<TARGET_PROPERTY:PkgConfig::qx_${package},INTERFACE_INCLUDE_DIRECTORIES>)
        target_compile_options(qx_${name} PRIVATE $<TARGET_PROPERTY:PkgConfig::qx_${package},INTERFACE_COMPILE_OPTIONS>)
    endforeach()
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

# Sets `result` to the folders below src/ that hold the layers, lowest first, read from the indented table of `page`
# that begins with "src/": on each of its lines a folder, then the layers in it. The programs' folder is left out.
function(qx_layers result page)
    file(READ ${PROJECT_SOURCE_DIR}/${page} text)
    string(REGEX MATCH "\n    src/[^\n]*(\n    [^\n]+)*" table "${text}")
    string(REGEX MATCHALL "[^ \n]+" words "${table}")
    set(layers)
    foreach(word ${words})
        if(word MATCHES "^src/(.*)$")
            set(folder ${CMAKE_MATCH_1})
        elseif(NOT folder STREQUAL "apps/")
            list(APPEND layers ${folder}${word})
        endif()
    endforeach()
    if(NOT layers)
        message(FATAL_ERROR "${page} has no table of layers: it is an indented block whose lines begin with src/")
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${page})
    set(${result} ${layers} PARENT_SCOPE)
endfunction()
