# The end-to-end tests: the real game on a private X server and a private sound server, both
# started and stopped by the tests (tests/e2e/*_test.py). Included from tests/CMakeLists.txt.
# They leave their screenshots, the recorded sound and the game's output in <build>/e2e.
# Exit status 77 (skipped) only when a server or the window manager cannot be started at all.
if(TARGET corvallo)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME e2e_desktop
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/e2e_test.py
                   --game $<TARGET_FILE:corvallo> --out ${CMAKE_BINARY_DIR}/e2e)
  # On a real window manager: ten starts closed from outside, where the windows land, the keys.
  add_test(NAME e2e_openbox
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/wm_test.py
                   --game $<TARGET_FILE:corvallo> --out ${CMAKE_BINARY_DIR}/e2e --wm openbox)
  # On a Wayland session: weston's headless back end with Xwayland.
  add_test(NAME e2e_wayland
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/wayland_test.py
                   --game $<TARGET_FILE:corvallo> --out ${CMAKE_BINARY_DIR}/e2e)
  # Alone on the machine: the deal's sound and the 4 s exit are real time, and the other
  # tests' load would only blur them.
  set_tests_properties(e2e_desktop e2e_openbox e2e_wayland PROPERTIES
    LABELS e2e
    SKIP_RETURN_CODE 77
    RUN_SERIAL TRUE
    TIMEOUT 240)
  # No display at all: nothing to start, nothing to share.
  add_test(NAME e2e_no_display
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/no_display_test.py
                   --game $<TARGET_FILE:corvallo>)
  set_tests_properties(e2e_no_display PROPERTIES LABELS e2e TIMEOUT 120)
endif()
