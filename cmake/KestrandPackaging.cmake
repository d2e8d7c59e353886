# What a package of Kestrand holds and how CPack builds the Debian package from it.
# scripts/package configures with CMAKE_INSTALL_PREFIX=/usr and runs cpack.

include(GNUInstallDirs)

# Installing (and cpack) takes what is built instead of building everything first: the
# package needs three programs, not the test and screenshot tools.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

set(KESTRAND_PACKAGE_MAINTAINER "The Kestrand developers <packaging@kestrandhq.com>"
    CACHE STRING "Maintainer field of the Debian package")

set(_pkg ${PROJECT_SOURCE_DIR}/packaging)
set(_generated ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS kestrand-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(_man_pages kestrand-cli)
if(TARGET kestrand-exchange-sim)
    install(TARGETS kestrand-exchange-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND _man_pages kestrand-exchange-sim)
endif()
if(TARGET kestrand)
    install(TARGETS kestrand RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    list(APPEND _man_pages kestrand)
    install(FILES ${_pkg}/kestrand.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    install(FILES ${_pkg}/com.kestrandhq.kestrand.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
    install(FILES ${_pkg}/icons/kestrand.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
    foreach(size 16 24 32 48 64 128 256 512)
        install(FILES ${_pkg}/icons/png/kestrand_${size}.png
                DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
                RENAME kestrand.png)
    endforeach()
endif()

# Man pages and the changelog go in compressed (gzip -9n: reproducible). Done at configure
# time; CMake reconfigures when a source page changes.
find_program(KESTRAND_GZIP gzip REQUIRED)
function(_kestrand_gzip source output)
    execute_process(COMMAND ${KESTRAND_GZIP} -9n -c ${source} OUTPUT_FILE ${output} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "gzip ${source} failed")
    endif()
endfunction()
foreach(page IN LISTS _man_pages)
    configure_file(${_pkg}/man/${page}.1 ${_generated}/man/${page}.1 @ONLY)
    _kestrand_gzip(${_generated}/man/${page}.1 ${_generated}/man/${page}.1.gz)
    install(FILES ${_generated}/man/${page}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(${_pkg}/changelog ${_generated}/changelog COPYONLY)
_kestrand_gzip(${_generated}/changelog ${_generated}/changelog.gz)
install(FILES ${_generated}/changelog.gz ${_pkg}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestrand)

# The headless guard as a systemd user service; installed, never enabled by the package.
configure_file(${_pkg}/kestrand-guard.service.in ${_generated}/kestrand-guard.service @ONLY)
install(FILES ${_generated}/kestrand-guard.service DESTINATION lib/systemd/user)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrand)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kestrand developers")
set(CPACK_PACKAGE_CONTACT "${KESTRAND_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "guard for your own position-size ceilings on Bybit")
# CPack puts the summary on the first line and indents these lines (an empty one becomes
# the " ." paragraph break).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Kestrand enforces two ceilings per Bybit account on the exchange itself: the
largest value one position may reach and the largest value a single entry may
add. Orders that would breach a ceiling are shrunk or cancelled before they
fill; positions over a ceiling are cut with reduce-only market orders. Every
action is explained in a journal.

The package holds the desktop program (kestrand), the headless guard and
account tool (kestrand-cli) with a systemd user unit that is not enabled by
default, and a local Bybit v5 exchange simulator for trying and testing
(kestrand-exchange-sim).")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Shared libraries are found by dpkg-shlibdeps; what is loaded at run time (QML modules,
# the icon font) it cannot see, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The interface's faces are part of it: without them key fields and whole scripts fall back
# to other faces or empty boxes. A Secret Service provider keeps the keys.
if(TARGET kestrand)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS
        "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-layouts, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, fonts-noto-core, fonts-noto-cjk, fonts-noto-mono, fonts-material-design-icons-iconfont")
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
        "gnome-keyring | keepassxc, qt6-translations-l10n, qt6-wayland")
else()
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | keepassxc")
endif()
include(CPack)

# What the package declares, for scripts/check-runtime-deps (shared libraries are added by
# dpkg-shlibdeps when the package is built).
file(WRITE ${_generated}/dependencies.txt
    "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}\nRecommends: ${CPACK_DEBIAN_PACKAGE_RECOMMENDS}\n")

# The package's metadata validates without building or installing anything.
if(KESTRAND_BUILD_TESTS)
    add_test(NAME packaging_metadata COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/package --validate-metadata)
    if(TARGET kestrand)
        # What the program loads at run time is installed by scripts/deps and named by the package.
        add_test(NAME packaging_runtime_dependencies
            COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/check-runtime-deps --build ${PROJECT_BINARY_DIR})
        set_tests_properties(packaging_runtime_dependencies PROPERTIES TIMEOUT 600)
    endif()
endif()
