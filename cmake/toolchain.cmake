# How everything is compiled, and the helper that declares a target from folders of sources.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Definition structs are filled by naming only the members that differ from their defaults. GCC 12 sees overlaps in
# ordinary string concatenation that are not there. Fused multiply-adds would make a run depend on the processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict> -ffp-contract=off)
# GCC 12 also sees overflows and unset lengths in ordinary string and variant code, where inlining meets paths that
# cannot be taken; later releases do not.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-maybe-uninitialized)
endif()
if(WHISKFALL_WERROR)
  add_compile_options(-Werror)
endif()
# Clang 14 cannot place the data of its function-type check beside a coroutine, whose parts lie in other sections.
if(WHISKFALL_SANITIZE OR WHISKFALL_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
    $<$<CXX_COMPILER_ID:Clang>:-fno-sanitize=function>)
  add_link_options(-fsanitize=address,undefined)
endif()
# The fuzz targets link libFuzzer's main; everything else is only instrumented for it.
if(WHISKFALL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# whiskfall_sources(<target> <folder>...) gives the target every .cpp file below the folders, but for entry points.
function(whiskfall_sources target)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/(app|tools/[a-z]+)/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
endfunction()
