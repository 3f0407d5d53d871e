# Writes OUTPUT from TEMPLATE (default cmake/BuildVersion.cpp.in) with VERSION and the commit of
# SOURCE_DIR (GIT is the git program, if any), touching it
# only when the text changes, so that a build on the same commit rebuilds nothing.
set(PADDOCK_VERSION ${VERSION})
set(PADDOCK_COMMIT unknown)
if(GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --show-toplevel
                  OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE top_rc)
  # A source tree copied into some other repository is no checkout of its own.
  if(top_rc EQUAL 0)
    file(REAL_PATH "${top}" top)
    file(REAL_PATH "${SOURCE_DIR}" source)
  endif()
  if(top_rc EQUAL 0 AND top STREQUAL source)
    execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse --short=12 HEAD
                    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE rc)
    if(rc EQUAL 0 AND NOT commit STREQUAL "")
      set(PADDOCK_COMMIT ${commit})
    endif()
  endif()
endif()
if(NOT TEMPLATE)
  set(TEMPLATE ${SOURCE_DIR}/cmake/BuildVersion.cpp.in)
endif()
configure_file(${TEMPLATE} ${OUTPUT}.new @ONLY)
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
