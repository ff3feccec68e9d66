# Shared compile settings and helpers for every target of the project.

add_library(lumivar_options INTERFACE)
target_compile_options(lumivar_options INTERFACE -Wall -Wextra)
target_include_directories(lumivar_options INTERFACE ${PROJECT_SOURCE_DIR})
if(LUMIVAR_SANITIZE)
  target_compile_options(lumivar_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                   -fno-sanitize-recover=undefined)
  target_link_options(lumivar_options INTERFACE -fsanitize=address,undefined)
endif()

# A library that is loaded and unloaded at run time: no unique symbols, so dlclose really unloads.
function(lumivar_unloadable target)
  target_compile_options(${target} PRIVATE -fno-gnu-unique)
endfunction()

# The environment every test runs in: headless drivers, a private home, the program folder.
# DISPLAY is emptied and the session bus pointed at an address no bus answers, so that a test
# never reaches the calling shell's X server or D-Bus session (libdbus would otherwise try to
# start a bus through the display, and what it allocates for that is never freed). Tests that
# need an X server start their own.
set(LUMIVAR_TEST_ENV
    DISPLAY=
    DBUS_SESSION_BUS_ADDRESS=disabled:
    LUMIVAR_HEADLESS=1
    SDL_VIDEODRIVER=offscreen
    SDL_AUDIODRIVER=dummy
    QT_QPA_PLATFORM=offscreen
    LUMIVAR_PROGRAM_DIR=${LUMIVAR_PROGRAM_DIR}
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)

# lumivar_add_test(<name> SOURCES ... [LIBS ...])
# One GoogleTest executable, registered with CTest as one test: its cases run one after another
# in one process, so cases that share the test's files never race. Each executable gets its own
# LUMIVAR_HOME under the build folder, so no test touches the user's real state.
function(lumivar_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE lumivar_options ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(home ${CMAKE_BINARY_DIR}/testhome/${name})
  add_test(NAME ${name} COMMAND ${name} --gtest_brief=1 WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${LUMIVAR_TEST_ENV};LUMIVAR_HOME=${home}")
endfunction()

# lumivar_add_xvfb_test(<name> <executable> [ENV ...])
# The GoogleTest executable of lumivar_add_test run again by CTest as <name>, on a 640 × 480 screen
# of its own Xvfb (xvfb-run) with the X video driver in place of the headless one, and the extra
# ENV settings. Tests that share the X server run one at a time. Without xvfb-run or xwd there is
# no such test.
function(lumivar_add_xvfb_test name executable)
  cmake_parse_arguments(ARG "" "" "ENV" ${ARGN})
  find_program(LUMIVAR_XVFB_RUN xvfb-run)
  find_program(LUMIVAR_XWD xwd)
  if(NOT LUMIVAR_XVFB_RUN OR NOT LUMIVAR_XWD)
    return()
  endif()
  add_test(NAME ${name}
           COMMAND ${LUMIVAR_XVFB_RUN} -a -s "-screen 0 640x480x24"
                   $<TARGET_FILE:${executable}> --gtest_brief=1
           WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(env
      LUMIVAR_XVFB=1
      LUMIVAR_HEADLESS=0
      ${ARG_ENV}
      SDL_VIDEODRIVER=x11
      SDL_AUDIODRIVER=dummy
      QT_QPA_PLATFORM=offscreen
      LUMIVAR_PROGRAM_DIR=${LUMIVAR_PROGRAM_DIR}
      LUMIVAR_HOME=${CMAKE_BINARY_DIR}/testhome/${name}
      ASAN_OPTIONS=detect_leaks=0
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
  set_tests_properties(${name} PROPERTIES RESOURCE_LOCK x_server ENVIRONMENT "${env}")
endfunction()
