# The installed game on a private X server and sound server: its sound streams and windows
# carry its name, and it keeps its scores in the player's data folder
# (tests/install/desktop_identity_test.py). Included from packaging/CMakeLists.txt, which sets
# CORVALLO_STAGE and the corvallo_stage fixture that installs the game there.
# Exit status 77 (skipped) only when Xvfb or PulseAudio cannot be started at all.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME install_desktop_identity
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/desktop_identity_test.py
                 --root ${CORVALLO_STAGE} --out ${CMAKE_CURRENT_BINARY_DIR}/desktop-identity)
set_tests_properties(install_desktop_identity PROPERTIES
  FIXTURES_REQUIRED corvallo_stage
  LABELS install
  SKIP_RETURN_CODE 77
  TIMEOUT 120)
