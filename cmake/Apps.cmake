# --version: the project version and the commit, written at every build (only the tools link it, so
# a new commit relinks them and nothing else).
find_package(Git QUIET)
set(PADDOCK_VERSION_SOURCE ${CMAKE_BINARY_DIR}/generated/BuildVersion.cpp)
set(PADDOCK_WRITE_VERSION ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${PADDOCK_VERSION_SOURCE}
    -DVERSION=${PROJECT_VERSION} -DGIT=${GIT_EXECUTABLE} -P ${CMAKE_SOURCE_DIR}/cmake/WriteVersion.cmake)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
execute_process(COMMAND ${PADDOCK_WRITE_VERSION})
add_custom_target(paddock_version_source COMMAND ${PADDOCK_WRITE_VERSION} BYPRODUCTS ${PADDOCK_VERSION_SOURCE}
                  COMMENT "Checking the build's commit" VERBATIM)
add_library(paddock_version STATIC ${PADDOCK_VERSION_SOURCE})
add_dependencies(paddock_version paddock_version_source)
target_include_directories(paddock_version PUBLIC ${CMAKE_SOURCE_DIR}/apps/version)

# Each tool is a thin main.cpp (plus helpers) in apps/<name>/.
function(paddock_app name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/apps/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} paddock_version)
  paddock_project_target(${name})
endfunction()

if(PADDOCK_WITH_SDL)
  paddock_app(paddock paddock_game paddock_null paddock_sdl)
  if(TARGET paddock)
    target_compile_definitions(paddock PRIVATE PADDOCK_HAS_WINDOW=1)
  endif()
  paddock_app(paddock-view paddock_game paddock_null paddock_sdl)
else()
  paddock_app(paddock paddock_game paddock_null)
endif()
paddock_app(paddock-sim paddock_game paddock_null)
paddock_app(paddock-career paddock_game paddock_null)
paddock_app(paddock-track paddock_game paddock_null)
