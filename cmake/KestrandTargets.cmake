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
    endif()
    kestrand_set_warnings(${target})
endfunction()
