# The end-to-end test: the real game on a private X server and a private sound server, both
# started and stopped by the test (tests/e2e/e2e_test.py). Included from tests/CMakeLists.txt.
# It leaves its screenshots, the recorded sound and the game's output in <build>/e2e.
# Exit status 77 (skipped) only when Xvfb or PulseAudio cannot be started at all.
if(TARGET corvallo)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME e2e_desktop
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/e2e_test.py
                   --game $<TARGET_FILE:corvallo> --out ${CMAKE_BINARY_DIR}/e2e)
  # Alone on the machine: the deal's sound and the 4 s exit are real time, and the other
  # tests' load would only blur them.
  set_tests_properties(e2e_desktop PROPERTIES
    LABELS e2e
    SKIP_RETURN_CODE 77
    RUN_SERIAL TRUE
    TIMEOUT 180)
endif()
