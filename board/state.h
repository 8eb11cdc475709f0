// The board's one state record. Every field keeps the game's own name, so a dump of the record
// reads like the rules. All fields start at 0 (strings and picture keys empty) when the board is
// created; a game resets them field by field, never by rebuilding the record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "shell/picture_key.h"

namespace corvallo {

// What a reel holds: a number 1..75 of its column's range, one of the symbols, or 0 once spent.
enum ReelCode : int {
    kSpent = 0,
    kSkull = 100,
    kFree = 200,
    kMoney = 300,
    kBlueWild = 400,
    kWhiteWild = 500,
};

// The game-over stage, public to the high-score window.
enum ShipStage : int {
    kPlaying = 0,
    kShipRaised = 1,   // raised, or to be raised when the current reveal ends
    kGameOver = 2,
    kEntryPending = 3, // the total enters the high-score table; not saved yet
    kEntrySaved = 4,
};

struct BoardState {
    int Ship = 0;
    std::array<int, 25> cardNum{};      // card index i = 5 * column + row; 0 once daubed
    std::array<int, 5> reelValue{};     // reel k in entry k - 1
    std::array<PictureKey, 5> reelPic{};
    std::array<int, 5> reelLock{};      // 1: the reel may not serve an ordinary daub
    PictureKey scratchPic;
    int reelNo = 0;
    int drawn = 0;
    int shipDue = 0;
    int symbolRoll = 0;
    int respinNext = 0;
    int seqStep = 0;
    int awardPhase = 0;
    int whiteFrame = 0;
    int awardFrame = 0;
    int blueFrame = 0;
    int splatFrame = 0;
    int blueReel = 0;
    int whiteReel = 0;
    int bonusSheet = 0;
    int specialSeen = 0;
    int daubCount = 0;
    int lineHit = 0;
    int linesLeft = 0;
    std::array<int, 12> lineOpen{};     // entry n - 1 for line n
    std::string dirProbe;
    std::int32_t playerTotal = 0;
    int soundId = 0;
};

}  // namespace corvallo
