# sl_add_library(<name> [LIBS <deps>...])
#   One library per source folder: every .cpp/.h/.ui/.qrc file of the folder
#   (not of its sub-folders). A folder that holds no source yet gives an
#   interface library, so that its dependents link against it already.
function(sl_add_library name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.ui"
        "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
    set(cpp_sources ${sources})
    list(FILTER cpp_sources INCLUDE REGEX "\\.cpp$")
    if(cpp_sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
        # Automoc's Ninja rule does not notice files added to the folder: when
        # the listing changed, drop its stamp so that it runs again.
        string(REPLACE ";" "\n" listing "${sources}")
        set(listing_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_sources.txt")
        set(previous "")
        if(EXISTS "${listing_file}")
            file(READ "${listing_file}" previous)
        endif()
        if(NOT previous STREQUAL listing)
            file(WRITE "${listing_file}" "${listing}")
            file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
        endif()
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()

# sl_add_qtest(<name> [SOURCES <files>...] [LIBS <deps>...] [TIMEOUT <s>] [LABELS <l>...])
#   A QtTest executable registered with CTest. SOURCES defaults to <name>.cpp.
#   The test main (tests/support/TestMain.h) gives every run its own HOME and
#   XDG folders and the offscreen platform.
function(sl_add_qtest name)
    cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    if(NOT ARG_SOURCES)
        set(ARG_SOURCES "${name}.cpp")
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 300)
    endif()
    # Instrumented code runs a few times slower.
    if(STORYLOOM_SANITIZE)
        math(EXPR ARG_TIMEOUT "${ARG_TIMEOUT} * 3")
    endif()
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE testsupport storyloom_resources ${ARG_LIBS})
    target_compile_definitions(${name} PRIVATE
        SL_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data")
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        TIMEOUT ${ARG_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false"
        LABELS "${ARG_LABELS}")
    if(STORYLOOM_SANITIZE_ENVIRONMENT)
        set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT ${STORYLOOM_SANITIZE_ENVIRONMENT})
    endif()
endfunction()
