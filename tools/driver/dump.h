// The driver's dump: one line of JSON with everything the game shows, under the game's own
// names.
#pragma once

#include <string>
#include <vector>

#include "shell/program.h"
#include "tools/driver/virtual_platform.h"

namespace corvallo {

// `sound` holds the cue starts and stops since the previous dump, all of them listed.
std::string dumpJson(Program& program, const std::vector<SoundEvent>& sound);

}  // namespace corvallo
