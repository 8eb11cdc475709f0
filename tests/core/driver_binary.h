// The real corvallo-driver run on a script: its exit status, what it wrote to standard output
// and to standard error.
#pragma once

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/temp_dir.h"

namespace corvallo::testing {

// Splits at newlines with getline, so a trailing newline adds no empty last line, an empty text
// gives no lines, and a last line without a newline is still kept.
inline std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

class DriverBinaryTest : public ::testing::Test {
protected:
    // Writes the script into the temporary folder and runs the driver through the shell, with both
    // output streams sent to files that are then read into out and err. With fromStdin the script
    // comes in on standard input under the name "-" instead of as a path.
    int runDriver(const std::string& script, bool fromStdin = false)
    {
        writeBytes(dir / "script", script);
        const std::string driver = CORVALLO_DRIVER;
        const std::string input = fromStdin ? " - < '" + (dir / "script").string() + "'" : " '" + (dir / "script").string() + "'";
        const std::string cmd = "'" + driver + "'" + input + " > '" + (dir / "out").string() + "' 2> '" +
                                (dir / "err").string() + "'";
        const int status = std::system(cmd.c_str());
        out = readBytes(dir / "out");
        err = readBytes(dir / "err");
        // Gives the exit code, or -1 when the process did not end by exiting, for example when a
        // signal killed it.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    TempDir dir;
    std::string out, err;
};

}  // namespace corvallo::testing
