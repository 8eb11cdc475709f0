// Where the game keeps its two files, Data and List.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <filesystem>

namespace corvallo::desktop {

struct DataLocation {
    std::filesystem::path programDir;  // the game's own folder, as far as the files are concerned
    std::filesystem::path fallback;    // the player's data folder, for a folder that cannot be written
};

// A game run from its build folder keeps Data and List beside the binary, so a developer's
// scores stay with that build. Anywhere else it is an installed game, which keeps them in the
// player's application data folder, made on first start: never beside a binary in /usr/bin, even
// when run by someone who could write there.
DataLocation dataLocation(const QString& binaryDir = QCoreApplication::applicationDirPath(),
                          const QString& buildDir = QStringLiteral(CORVALLO_BUILD_DIR));

}  // namespace corvallo::desktop
