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
// scores stay with that build. An installed game (its binary in the install prefix's bin folder,
// or in any folder it cannot write) keeps them in the player's application data folder, which
// is made on first start.
DataLocation dataLocation(const QString& binaryDir = QCoreApplication::applicationDirPath());

}  // namespace corvallo::desktop
