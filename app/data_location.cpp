/*
 * Picks the folders for Data and List by comparing the binary's folder with the build folder, both
 * resolved through links; unless they match, the player's data folder serves for both.
 */
#include "app/data_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvallo::desktop {

DataLocation dataLocation(const QString& binaryDir, const QString& buildDir)
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString binary = QFileInfo(binaryDir).canonicalFilePath();
    // A missing folder resolves to an empty path, so the empty check stops two missing folders
    // from counting as a match.
    const bool fromBuild = !binary.isEmpty() && binary == QFileInfo(buildDir).canonicalFilePath();
    if (fromBuild) return {binaryDir.toStdString(), appData.toStdString()};
    QDir().mkpath(appData);
    return {appData.toStdString(), appData.toStdString()};
}

}  // namespace corvallo::desktop
