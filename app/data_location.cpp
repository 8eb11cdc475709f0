#include "app/data_location.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace corvallo::desktop {

DataLocation dataLocation(const QString& binaryDir)
{
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QFileInfo binary(binaryDir);
    const QString installBin = QFileInfo(QStringLiteral(CORVALLO_INSTALL_BINDIR)).canonicalFilePath();
    const bool installed =
        (!installBin.isEmpty() && binary.canonicalFilePath() == installBin) || !binary.isWritable();
    if (!installed) return {binaryDir.toStdString(), appData.toStdString()};
    QDir().mkpath(appData);
    return {appData.toStdString(), appData.toStdString()};
}

}  // namespace corvallo::desktop
