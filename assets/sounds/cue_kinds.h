// Which cues are music and which are effects, and the loudness each kind is levelled to: a
// player hears the tunes against one another and the effects against one another, so each kind
// keeps one level.
#pragma once

namespace corvallo::sounds {

enum class CueKind { music, effect };

struct CueLevel {
    int number;
    CueKind kind;
};

inline constexpr CueLevel kCueLevels[] = {
    {101, CueKind::effect}, {102, CueKind::music},  {103, CueKind::music},  {104, CueKind::effect},
    {105, CueKind::music},  {106, CueKind::effect}, {107, CueKind::effect}, {108, CueKind::music},
    {109, CueKind::effect}, {110, CueKind::effect}, {111, CueKind::effect}, {113, CueKind::effect},
    {114, CueKind::effect}, {115, CueKind::music},
};

// Integrated loudness aimed at, in LUFS. The 8-bit cues need a healthy level to stay well above
// their dither; the peak ceiling is met by a limiter, not by turning the cue down.
inline constexpr double kMusicLufs = -14.0;
inline constexpr double kEffectLufs = -14.0;
// How far a cue may end up from the others of its kind, in LU either way.
inline constexpr double kLoudnessTolerance = 3.0;
// Sample peaks stay at or under -1 dBFS.
inline constexpr double kPeakCeilingDb = -1.0;

inline constexpr CueKind cueKind(int number)
{
    for (const CueLevel& c : kCueLevels)
        if (c.number == number) return c.kind;
    return CueKind::effect;
}

inline constexpr double loudnessAim(int number)
{
    return cueKind(number) == CueKind::music ? kMusicLufs : kEffectLufs;
}

}  // namespace corvallo::sounds
