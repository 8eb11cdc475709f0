/*
 * Turns the whole program's state at one moment into a single compact JSON line: the virtual time,
 * whether the program has ended, the active window, the sound events, and each window keyed by its
 * name. Small helpers build it from the leaves up: key turns a picture key into a number, a name
 * or null; control and boardState copy fields; window adds the extra state of the board, score,
 * player-select and help windows. Because ordered_json keeps insertion order, keys appear in the
 * order written here, so the same state always gives the same text.
 */
#include "tools/driver/dump.h"

#include <nlohmann/json.hpp>

#include "board/board.h"
#include "scores/high_scores.h"
#include "scores/player_select.h"
#include "shell/help.h"

namespace corvallo {
namespace {

using Json = nlohmann::ordered_json;

Json key(const PictureKey& k)
{
    // A key that is neither a number nor a name becomes JSON null.
    if (k.isNumber()) return k.number();
    if (k.isName()) return std::string(k.name());
    return nullptr;
}

template <typename Array>
Json list(const Array& values)
{
    Json out = Json::array();
    for (const auto& v : values) out.push_back(v);
    return out;
}

Json control(const Control& c)
{
    // Only the fields that matter for the control's kind are written: picture for a picture box,
    // caption for labels and buttons, text and items for a combo box, and cursor for labels. Every
    // kind gets enabled and its geometry.
    Json j;
    if (c.kind == ControlKind::PictureBox) j["picture"] = key(c.picture);
    j["enabled"] = c.enabled;
    if (c.kind == ControlKind::Label || c.kind == ControlKind::Button) j["caption"] = c.caption;
    if (c.kind == ControlKind::ComboBox) {
        j["text"] = c.text;
        j["items"] = c.items;
    }
    j["x"] = c.x;
    j["y"] = c.y;
    j["w"] = c.w;
    j["h"] = c.h;
    if (c.kind == ControlKind::Label) j["cursor"] = key(c.cursor);
    return j;
}

Json boardState(const BoardState& s)
{
    Json j;
    j["Ship"] = s.Ship;
    j["cardNum"] = list(s.cardNum);
    j["reelValue"] = list(s.reelValue);
    Json pics = Json::array();
    for (const auto& p : s.reelPic) pics.push_back(key(p));
    j["reelPic"] = pics;
    j["reelLock"] = list(s.reelLock);
    j["scratchPic"] = key(s.scratchPic);
    j["reelNo"] = s.reelNo;
    j["drawn"] = s.drawn;
    j["shipDue"] = s.shipDue;
    j["symbolRoll"] = s.symbolRoll;
    j["respinNext"] = s.respinNext;
    j["seqStep"] = s.seqStep;
    j["awardPhase"] = s.awardPhase;
    j["whiteFrame"] = s.whiteFrame;
    j["awardFrame"] = s.awardFrame;
    j["blueFrame"] = s.blueFrame;
    j["splatFrame"] = s.splatFrame;
    j["blueReel"] = s.blueReel;
    j["whiteReel"] = s.whiteReel;
    j["bonusSheet"] = s.bonusSheet;
    j["specialSeen"] = s.specialSeen;
    j["daubCount"] = s.daubCount;
    j["lineHit"] = s.lineHit;
    j["linesLeft"] = s.linesLeft;
    j["lineOpen"] = list(s.lineOpen);
    j["dirProbe"] = s.dirProbe;
    j["playerTotal"] = s.playerTotal;
    j["soundId"] = s.soundId;
    return j;
}

Json window(Program& program, Window& w)
{
    Json j;
    j["open"] = w.open;
    // A window that was never loaded reports only whether it is open, with no geometry or
    // controls.
    if (!w.loaded) return j;
    j["left"] = w.left;
    j["top"] = w.top;
    j["width"] = w.width;
    j["height"] = w.height;
    if (w.caption) j["caption"] = *w.caption;
    j["picture"] = key(w.picture);
    Json controls = Json::object();
    // Controls are keyed by name, so two controls with the same name would leave only the last
    // one.
    for (const Control& c : w.controls) controls[c.name] = control(c);
    j["controls"] = controls;

    // The window's address is compared with each of the program's special windows, so at most one
    // branch adds its state.
    if (&w == &program.board()) {
        Form1& board = program.board();
        j["icon"] = key(board.icon);
        // This starts as null and becomes an object on the first assignment; each timer gives
        // whether it runs and its interval.
        Json timers;
        for (const BoardTimerSpec& spec : boardTimerTable()) {
            Timer& t = board.timer(spec.id);
            timers[spec.name] = {{"on", t.enabled()}, {"interval", t.interval()}};
        }
        j["timers"] = timers;
        j["state"] = boardState(board.state);
        // The keyboard's current control, and whether its frame is drawn.
        j["state"]["keyCursor"] = board.keyCursor.currentName();
        j["state"]["keyFrame"] = board.keyCursor.frameShown;
    } else if (&w == &program.scores()) {
        Form2& scores = program.scores();
        Json printed = Json::array();
        for (const PrintedText& p : scores.printed) printed.push_back({{"x", p.x}, {"y", p.y}, {"text", p.text}});
        j["printed"] = printed;
        const Form2::State& s = scores.state;
        j["state"] = {{"scoreDate", list(s.table.scoreDate)},
                      {"scoreName", list(s.table.scoreName)},
                      {"scoreValue", list(s.table.scoreValue)},
                      {"currentPlayer", s.currentPlayer},
                      {"rowNo", s.rowNo},
                      {"rowY", s.rowY}};
    } else if (&w == &program.playerSelect()) {
        j["state"] = {{"recentName", list(program.playerSelect().state.recentName)}};
    } else if (&w == &program.help()) {
        j["state"] = {{"helpPage", program.help().state.helpPage}};
    }
    return j;
}

}  // namespace

std::string dumpJson(Program& program, const std::vector<SoundEvent>& sound)
{
    Json j;
    j["time"] = program.scheduler.now();
    j["ended"] = program.ended();
    // This is null when no window is active.
    j["active"] = program.active() ? Json(program.active()->name()) : Json(nullptr);
    Json events = Json::array();
    for (size_t i = 0; i < sound.size(); ++i) {
        // A cue of 0 is written as a stop event; any other cue is written by its number, each with
        // its time t.
        if (sound[i].cue == 0) events.push_back({{"t", sound[i].t}, {"stop", true}});
        else events.push_back({{"t", sound[i].t}, {"cue", sound[i].cue}});
    }
    j["sound"] = events;
    Json windows;
    for (Window* w : program.windows()) windows[w->name()] = window(program, *w);
    j["windows"] = windows;
    // An indent of -1 gives one line, ensure_ascii false keeps non-ASCII text as UTF-8, and the
    // replace handler writes U+FFFD for invalid UTF-8 bytes instead of throwing.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace corvallo
