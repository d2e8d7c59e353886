# Shared compile settings and the helpers that every layer uses.

function(kestrand_set_warnings target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
        return()
    endif()
    # Designated initialisers that leave fields out are how copyWith-style changes are written.
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
    if(KESTRAND_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# Precompiled standard, Qt and test framework headers (scripts/test turns them on): most
# of a unit's compile time here is parsing those headers again. Only system headers go in,
# so the project's own headers are still compiled (and linted) where they are included.
option(KESTRAND_PCH "Precompile the standard, Qt and test framework headers" OFF)
set(KESTRAND_PCH_STD <algorithm> <chrono> <functional> <map> <memory> <optional> <string>
    <string_view> <utility> <variant> <vector>)
set(KESTRAND_PCH_QT <QByteArray> <QDateTime> <QList> <QObject> <QString> <QStringList> <QTimer>)
set(KESTRAND_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# kestrand_precompile(<target> [QT] [TEST])
# Gives a target of three or more sources its own precompiled header (fewer are not worth one).
function(kestrand_precompile target)
    cmake_parse_arguments(ARG "QT;TEST" "" "" ${ARGN})
    if(NOT KESTRAND_PCH)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    list(LENGTH sources count)
    if(count LESS 3)
        return()
    endif()
    set(headers ${KESTRAND_PCH_STD})
    if(ARG_QT)
        list(APPEND headers ${KESTRAND_PCH_QT})
    endif()
    if(ARG_TEST)
        list(APPEND headers ${KESTRAND_PCH_TEST})
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        # Without the time stamp, ccache can reuse what was compiled with the header.
        target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
    endif()
endfunction()

# kestrand_layer(<target> [QT] SOURCES <file>... [PUBLIC_LIBS <lib>...])
# One static library per layer, from the files it names. QT turns on moc and keeps Qt's
# keywords out (signals/slots/emit clash with other libraries' names).
function(kestrand_layer target)
    cmake_parse_arguments(ARG "QT" "" "SOURCES;PUBLIC_LIBS" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS})
    if(ARG_QT)
        set_target_properties(${target} PROPERTIES AUTOMOC ON)
        target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
        kestrand_precompile(${target} QT)
    else()
        kestrand_precompile(${target})
    endif()
    kestrand_set_warnings(${target})
endfunction()
