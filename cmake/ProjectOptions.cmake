# Warnings as errors and sanitizers for the project's own targets.
function(paddock_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  # Link-time optimisation runs GCC's string-copy checks again on inlined library code, where they
  # report copies that cannot happen.
  if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
    target_link_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)
    # Libraries carry machine code beside their link-time code, so the test programs can link them
    # without optimising the whole game again at each link (paddock_without_lto).
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "STATIC_LIBRARY")
      target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-ffat-lto-objects>)
    endif()
  endif()
  if(PADDOCK_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
endfunction()

# A static library of the given sources, or an interface library while the folder is still empty.
# Sets PADDOCK_SCOPE in the caller to the scope for target_link_libraries.
macro(paddock_library name)
  if("${ARGN}" STREQUAL "")
    add_library(${name} INTERFACE)
    set(PADDOCK_SCOPE INTERFACE)
  else()
    add_library(${name} STATIC ${ARGN})
    paddock_project_target(${name})
    set(PADDOCK_SCOPE PUBLIC)
  endif()
endmacro()

# An optimised target linked without link-time optimisation. The test programs are: each of their
# links would otherwise optimise all the game code it holds again, some fifteen times per build; the
# game's programs (which the tool tests run) and the benchmarks keep it.
function(paddock_without_lto target)
  set_property(TARGET ${target} PROPERTY INTERPROCEDURAL_OPTIMIZATION OFF)
  if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
    target_link_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-lto>)
  endif()
endfunction()
