# Language level, warnings, sanitizers, and the tools that make a build quicker where they are installed.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initializers may leave fields at their defaults, hence the one exception. Warnings stop only the checks'
# builds, whose presets set CMAKE_COMPILE_WARNING_AS_ERROR: a newer compiler on a player's machine warns of more.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)

set(TOCALUNE_SANITIZERS "" CACHE STRING "Sanitizers to build with, as for -fsanitize")
if(TOCALUNE_SANITIZERS)
    add_compile_options(-fsanitize=${TOCALUNE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    # Relocating the sanitizers' tables would take longer than most tests do.
    add_link_options(-fsanitize=${TOCALUNE_SANITIZERS} -no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
