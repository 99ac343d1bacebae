# Shared build helpers.
#
# Each library is made of every .cpp/.h below its folder; the folders mirror
# the subsystems, so a new class only needs its file pair.

# quenvo_library(<target> <folder> [LIBS ...])
# A static library from the sources under <folder> (relative to src/).
function(quenvo_library target folder)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
        ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
    quenvo_rescan_moc_when_files_change(${target} "${sources}")
endfunction()

# AUTOMOC does not rescan when a glob gains a file (a rebase brings in a new
# QObject header): an incremental build then links without its moc code. When
# the file list changed since the last configure, drop moc's stamp so that it
# scans again.
function(quenvo_rescan_moc_when_files_change target sources)
    list(SORT sources)
    string(JOIN "\n" source_list ${sources})
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
    set(previous_list "")
    if(EXISTS ${list_file})
        file(READ ${list_file} previous_list)
    endif()
    if(NOT previous_list STREQUAL source_list)
        file(WRITE ${list_file} "${source_list}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()

# quenvo_feature(<Name> [LIBS ...])
# One page or panel of the interface: the static library QuenvoFeature<Name>
# and the QML module Quenvo.Features.<Name>, made of every .cpp, .h and .qml
# below src/Features/<Name>. The application links and imports every feature
# by itself.
function(quenvo_feature name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    set(dir ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    file(GLOB_RECURSE qml_files RELATIVE ${dir} CONFIGURE_DEPENDS ${dir}/*.qml)
    set(target QuenvoFeature${name})
    qt_add_library(${target} STATIC)
    qt_add_qml_module(${target}
        URI Quenvo.Features.${name}
        VERSION 1.0
        RESOURCE_PREFIX /qt-project.org/imports
        OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Quenvo/Features/${name}
        SOURCES ${sources}
        QML_FILES ${qml_files})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC QuenvoCore QuenvoDesignSystem Qt6::Quick Qt6::QuickControls2
        QCoro6::Core ${ARG_LIBS})
    quenvo_rescan_moc_when_files_change(${target} "${sources}")
    set_property(GLOBAL APPEND PROPERTY QUENVO_FEATURES ${name})
endfunction()

# quenvo_gtest(<name> [LIBS ...] [DESKTOP] [SERIAL])
# One GoogleTest executable from the .cpp files of the calling test folder.
# DESKTOP marks tests that need the headless desktop (X server, D-Bus,
# PulseAudio) that scripts/desktop-session.sh provides. SERIAL runs each test
# alone: for tests that rely on the keyboard focus or the clipboard, which
# every test on the shared desktop could take.
function(quenvo_gtest name)
    cmake_parse_arguments(ARG "DESKTOP;SERIAL" "" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} QuenvoTestSupport GTest::gtest GTest::gmock)
    set(labels unit)
    set(platform offscreen)
    if(ARG_DESKTOP)
        set(labels desktop)
        set(platform xcb)
    endif()
    set(serial FALSE)
    if(ARG_SERIAL)
        set(serial TRUE)
    endif()
    set(environment QT_QPA_PLATFORM=${platform} LC_ALL=C.UTF-8 TZ=UTC QUENVO_SOURCE_DIR=${PROJECT_SOURCE_DIR}
        QUENVO_SCREENSHOT_DIR=${PROJECT_BINARY_DIR}/screenshots ${QUENVO_SANITIZER_ENVIRONMENT})
    # One ENVIRONMENT value holding every variable. The list passes through
    # four expansions on its way to set_tests_properties (into the discovery
    # script and inside it), each taking one level of escaping from its
    # separators; unescaped, the property would end after its first variable.
    string(REPLACE ";" "\\\\\\\\\\\\\\\\;" environment "${environment}")
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES LABELS ${labels} TIMEOUT 300 RUN_SERIAL ${serial} ENVIRONMENT "${environment}")
endfunction()

# Adds every immediate sub-folder of the calling folder that has a CMakeLists.txt.
function(quenvo_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
