set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# g++ 12 reports restrict and maybe-uninitialized faults inside std::string and std::variant that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-restrict -Wno-maybe-uninitialized)
# No fused multiply-add: single-precision results are the same on every processor.
add_compile_options(-ffp-contract=off)
add_compile_definitions(GLM_FORCE_CTOR_INIT _FILE_OFFSET_BITS=64)
add_link_options(LINKER:--as-needed)
if(NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=mold)
endif()
include_directories(${PROJECT_SOURCE_DIR}/src)

# Paths are hashed relative to the checkout, so that all checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Start-up time goes mostly to the dynamic loader, which looks up every symbol of every library in turn. So these come
# from their archives, and the libraries of drawing, sound and HTTP load at their first call (qx_module's ON_FIRST_USE).
set(QX_STATIC_PACKAGES protobuf re2 pugixml liblz4 stb)

# What nearly every header names.
pkg_check_modules(common REQUIRED IMPORTED_TARGET fmt)
link_libraries(PkgConfig::common Threads::Threads)

# LuaJIT comes from its archive too, for the speed of calls: a bound function calls into it several times, and through a
# shared library's linkage table each call costs a tenth of the whole. The archive is one object, so all of it goes in,
# and the programs export its interface, so that lpeg, cjson and any native module that a script loads call this very
# interpreter.
set(shared_suffixes ${CMAKE_FIND_LIBRARY_SUFFIXES})
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
pkg_check_modules(luajit REQUIRED luajit)
set(CMAKE_FIND_LIBRARY_SUFFIXES ${shared_suffixes})
add_library(qx_luajit STATIC IMPORTED)
set_target_properties(qx_luajit PROPERTIES IMPORTED_LOCATION ${luajit_LINK_LIBRARIES}
    INTERFACE_INCLUDE_DIRECTORIES "${luajit_INCLUDE_DIRS}" INTERFACE_LINK_LIBRARIES "${CMAKE_DL_LIBS}")
link_libraries(qx_luajit)
add_link_options(LINKER:--dynamic-list=${CMAKE_CURRENT_LIST_DIR}/LuaInterface.list)
