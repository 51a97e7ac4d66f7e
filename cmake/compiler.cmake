option(BRUMVALE_SANITIZE "Build the game and its tests with ASan and UBSan" OFF)
option(BRUMVALE_THREAD_SANITIZER "Build the game and its tests with TSan" OFF)
if(BRUMVALE_SANITIZE AND BRUMVALE_THREAD_SANITIZER)
    message(FATAL_ERROR "ASan and TSan cannot be built into one program")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Prices and rewards are worked out in float on both client and server, so no operation may be fused.
add_compile_options(-Wall -Wextra -Werror -ffp-contract=off)
# Designated initialisers leave members to their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # GCC 12 reports these falsely inside std::string and std::optional when optimising.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # The settings let ccache work with the precompiled header and share results between checkouts.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
