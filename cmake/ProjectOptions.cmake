# Warnings as errors and sanitizers for the project's own targets.
function(paddock_project_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
  # Link-time optimisation runs GCC's string-copy checks again on inlined library code, where they
  # report copies that cannot happen.
  if(CMAKE_INTERPROCEDURAL_OPTIMIZATION)
    target_link_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow>)
  endif()
  if(PADDOCK_SANITIZE)
    target_compile_options(${target} PUBLIC -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PUBLIC -fsanitize=address,undefined)
  endif()
  # Under libFuzzer every library is instrumented for it; only the harnesses link its main. Clang 14
  # cannot emit the function-type check in coroutines that carry the fuzzer's instrumentation.
  if(PADDOCK_FUZZ STREQUAL "libfuzzer")
    target_compile_options(${target} PUBLIC -fsanitize=fuzzer-no-link -fno-sanitize=function)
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
