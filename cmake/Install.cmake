# The installed game: the programs in bin/, the content in share/paddock/content/ (where the
# programs look for it beside their bin/ folder), and what a desktop needs to list it: the menu
# entry, the icon at three sizes (drawn by code at build time) and the AppStream metainfo.
# `cpack -G DEB` in the build folder makes a Debian package of the same tree.
set(PADDOCK_APP_ID io.paddock.Paddock)

# The icon generator runs at build time and is not installed.
add_executable(paddock-icons ${CMAKE_SOURCE_DIR}/packaging/GenerarIconos.cpp
                             ${CMAKE_SOURCE_DIR}/packaging/IconoJuego.cpp)
target_include_directories(paddock-icons PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(paddock-icons PRIVATE paddock_engine)
paddock_project_target(paddock-icons)
set(PADDOCK_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(PADDOCK_ICONS)
foreach(size 48 128 256)
  list(APPEND PADDOCK_ICONS ${PADDOCK_ICON_DIR}/${size}x${size}/apps/${PADDOCK_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${PADDOCK_ICONS}
                   COMMAND paddock-icons ${PADDOCK_ICON_DIR} ${PADDOCK_APP_ID}
                   DEPENDS paddock-icons COMMENT "Drawing the desktop icon" VERBATIM)
add_custom_target(paddock_icons ALL DEPENDS ${PADDOCK_ICONS})

configure_file(${CMAKE_SOURCE_DIR}/packaging/${PADDOCK_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${PADDOCK_APP_ID}.metainfo.xml @ONLY)

set(PADDOCK_INSTALLED_PROGRAMS)
foreach(program paddock paddock-view paddock-sim paddock-career paddock-track)
  if(TARGET ${program})
    list(APPEND PADDOCK_INSTALLED_PROGRAMS ${program})
  endif()
endforeach()
install(TARGETS ${PADDOCK_INSTALLED_PROGRAMS} RUNTIME DESTINATION bin)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${PADDOCK_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${PADDOCK_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(DIRECTORY ${PADDOCK_ICON_DIR}/ DESTINATION share/icons/hicolor)

# --- the Debian package ------------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME paddock)
set(CPACK_PACKAGE_VENDOR "The Paddock developers")
set(CPACK_PACKAGE_CONTACT "The Paddock developers <paddock@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Motorsport team-management game")
set(CPACK_PACKAGE_DESCRIPTION
    "Run a racing team through a career of championships: lanes, pit stops and tyres in races of twenty cars, drivers, engineers and upgrades between them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_STRIP_FILES ON)
# The libraries the programs link, as dpkg-shlibdeps finds them, and what they open at run time:
# the interface font (through fontconfig) and a GL driver.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
include(CPack)

# The package, unpacked into a temporary root and run from another folder (optimised builds only:
# the test packs what the build has already made).
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND PADDOCK_WITH_SDL)
  add_test(NAME InstalledPackage.RunsFromAnUnpackedRoot
           COMMAND ${CMAKE_SOURCE_DIR}/packaging/check-package.sh ${CMAKE_BINARY_DIR} ${CMAKE_CPACK_COMMAND}
                   ${PADDOCK_APP_ID})
  set_tests_properties(InstalledPackage.RunsFromAnUnpackedRoot PROPERTIES TIMEOUT 300)
endif()
