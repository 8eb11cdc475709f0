// corvallo-driver: runs the game headless, in virtual time, from a script, and prints what the
// game shows. See docs/driver.md.
#include <fstream>
#include <iostream>
#include <string>

#include "tools/driver/session.h"

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::cerr << "usage: corvallo-driver [SCRIPT | -]\n";
        return 2;
    }
    std::ios::sync_with_stdio(false);
    corvallo::Session session;
    const std::string path = argc == 2 ? argv[1] : "-";
    if (path == "-") return session.run(std::cin, std::cout, std::cerr);
    std::ifstream script(path);
    if (!script) {
        std::cerr << "cannot read " << path << '\n';
        return 2;
    }
    return session.run(script, std::cout, std::cerr);
}
