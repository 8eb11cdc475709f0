// The driver's dump: one line of JSON with everything the game shows, under the game's own
// names.
#pragma once

#include <string>
#include <vector>

#include "shell/program.h"
#include "tools/driver/virtual_platform.h"

namespace corvallo {

// `sound` holds every cue start and stop so far; those from `soundFrom` on are listed.
std::string dumpJson(Program& program, const std::vector<SoundEvent>& sound, size_t soundFrom);

}  // namespace corvallo
