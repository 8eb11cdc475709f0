/*
 * Supplies the desktop game's platform services: built-in cues, a steady-clock seed, today's date
 * in the system locale's short format, quitting the event loop when the program ends, and optional
 * draws queued for the generator from the environment.
 */
#include "app/machine.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <vector>

#include "assets/cues.h"
#include "board/random.h"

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

void queueDebugDraws(corvallo::Random& rng)
{
    const char* text = std::getenv("CORVALLO_DEBUG_DRAWS");
    if (!text) return;
    std::istringstream words(text);
    std::vector<double> draws;
    // The first word that fails to parse or lies outside [0, 1) ends the list, so "0.2 0.9 1.5
    // 0.3" queues only 0.2 and 0.9.
    for (double u = 0; words >> u && u >= 0 && u < 1;) draws.push_back(u);
    rng.queue(draws);
}

}  // namespace corvallo::desktop
