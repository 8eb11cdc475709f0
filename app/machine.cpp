#include "app/machine.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <chrono>

#include "assets/cues.h"

namespace corvallo::desktop {

std::span<const std::uint8_t> BuiltInCues::cueImage(int number) { return assets::cueImage(number); }

std::uint64_t MonotonicSeedClock::reading()
{
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

std::string LocaleCalendar::today()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void QuitOnEnd::programEnded() { QCoreApplication::quit(); }

}  // namespace corvallo::desktop
