# The game with the keyboard alone on a real X server, and the board as a screen reader reads it
# over AT-SPI. Included from tests/CMakeLists.txt. Screenshots and the names read land in
# <build>/keys. Exit status 77 (skipped) only when a server or the accessibility bus cannot be
# started at all.
if(TARGET corvallo)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME e2e_keys
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/e2e/keys_e2e_test.py
                   --game $<TARGET_FILE:corvallo> --out ${CMAKE_BINARY_DIR}/keys)
  set_tests_properties(e2e_keys PROPERTIES LABELS e2e SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 180)

  # pyatspi is Debian's, for Debian's own Python; the test makes its own session bus.
  find_program(DEBIAN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(DBUS_RUN_SESSION dbus-run-session)
  if(DEBIAN_PYTHON3 AND DBUS_RUN_SESSION)
    add_test(NAME a11y_board
             COMMAND ${DBUS_RUN_SESSION} -- ${DEBIAN_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/a11y/keys_a11y_test.py
                     --game $<TARGET_FILE:corvallo> --out ${CMAKE_BINARY_DIR}/keys)
    set_tests_properties(a11y_board PROPERTIES LABELS "e2e;a11y" SKIP_RETURN_CODE 77 RUN_SERIAL TRUE TIMEOUT 180)
  endif()
endif()
