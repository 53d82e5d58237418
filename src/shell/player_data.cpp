/*
 * Finds the folder of the player's files and converts the saved game to and from JSON. Writing
 * stores the current position, the start, the moves and three lists of coach notes, with one entry
 * per position. Reading replays the moves from the start and accepts the history only if the
 * replay ends at the stored position. The two kinds of data are treated differently on reading: a
 * fault in the start, moves or final position rejects the whole history, while a bad note only
 * becomes unknown.
 */
#include "shell/player_data.hpp"

#include "coach/game_record.hpp"
#include "coach/games_file.hpp"
#include "shell/app.hpp"

namespace shell {

namespace {

using Json = SettingsManager::Json;

// Null both when the value is not an object and when the key is absent. The pointer refers into
// `object`, so it must not outlive it.
const Json* member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

std::optional<std::string> text_member(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

// The elements of an array member as texts, "" for any that is not one; empty when it is no array.
std::vector<std::string> notes_member(const Json& object, const char* key) {
    const Json* value = member(object, key);
    std::vector<std::string> texts;
    if (!value || !value->is_array()) return texts;
    // An element that is not a text still takes its place as "", because the index of a note is
    // what ties it to its position.
    for (const Json& element : *value) texts.push_back(element.is_string() ? element.get<std::string>() : "");
    return texts;
}

// The text elements of an array member; none when it is not an array of texts.
std::optional<std::vector<std::string>> texts_member(const Json& object, const char* key) {
    const Json* value = member(object, key);
    if (!value || !value->is_array()) return std::nullopt;
    std::vector<std::string> texts;
    for (const Json& element : *value) {
        // One bad element rejects the whole list: skipping a move would leave the later ones to be
        // played from the wrong position.
        if (!element.is_string()) return std::nullopt;
        texts.push_back(element.get<std::string>());
    }
    return texts;
}

}  // namespace

std::filesystem::path settings_folder(const App& app) {
    if (!app.settings) return ".";
    // A bare file name such as "settings.json" has an empty parent path, which becomes "." below.
    const std::filesystem::path folder = std::filesystem::path(app.settings->filename).parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::filesystem::path games_file_path(const App& app) {
    return settings_folder(app) / coach::GAMES_FILE_NAME;
}

Json saved_game_record(const PlaySession& p) {
    const std::vector<chess::Move>& moves = p.game.board.move_stack();
    Json uci = Json::array(), evaluations = Json::array(), best = Json::array(), seconds = Json::array();
    for (chess::Move m : moves) uci.push_back(m.uci());
    const CoachState& c = p.coach;
    // The bound is inclusive because there is one more position than moves: after 2 moves, entries
    // 0, 1 and 2 are written. Notes the coach has not reached are filled with "", so the three
    // lists always have equal length.
    for (size_t i = 0; i <= moves.size(); ++i) {
        evaluations.push_back(i < c.evaluations.size() ? evaluation_text(c.evaluations[i]) : "");
        best.push_back(i < c.best_moves.size() && c.best_moves[i] ? c.best_moves[i]->uci() : "");
        seconds.push_back(i < c.second_evaluations.size() ? evaluation_text(c.second_evaluations[i]) : "");
    }
    return Json{{"fen", p.game.board.fen()},
                {"start_fen", p.initial_fen},
                {"moves", uci},
                {"evaluations", evaluations},
                {"best_moves", best},
                {"second_evaluations", seconds}};
}

std::optional<SavedHistory> saved_history(const SettingsManager& settings) {
    const Json* saved = member(settings.settings, "saved_game");
    if (!saved) return std::nullopt;
    const std::optional<std::string> fen = text_member(*saved, "fen");
    const std::optional<std::string> start = text_member(*saved, "start_fen");
    const std::optional<std::vector<std::string>> moves = texts_member(*saved, "moves");
    if (!fen || !start || !moves) return std::nullopt;
    std::optional<chess::Position> position = chess::Position::try_from_fen(*start);
    const std::optional<chess::Position> end = chess::Position::try_from_fen(*fen);
    if (!position || !end) return std::nullopt;
    SavedHistory history{*start, *position, {}, {}, {}};
    // Entry i is the position after i moves, starting with the start itself, and the notes below
    // are matched to it by that index.
    std::vector<chess::Position> positions = {*position};
    for (const std::string& text : *moves) {
        // Each move is read on the position reached so far, so a text that gives no move there
        // ends the reading with no history.
        const std::optional<chess::Move> m = history.position.parse_uci(text);
        if (!m) return std::nullopt;
        history.position.push(*m);
        positions.push_back(history.position);
    }
    // The stored text is not compared directly: both sides are written out by `fen()`, so
    // differences in how the stored one was spelled do not count, only those in the position.
    if (history.position.fen() != end->fen()) return std::nullopt;

    const std::vector<std::string> evaluations = notes_member(*saved, "evaluations");
    const std::vector<std::string> best = notes_member(*saved, "best_moves");
    const std::vector<std::string> seconds = notes_member(*saved, "second_evaluations");
    // A list that is too short and a text that cannot be parsed give the same default Evaluation,
    // so a saved game without notes still loads.
    auto evaluation_at = [](const std::vector<std::string>& texts, size_t i) {
        return i < texts.size() ? coach::parse_evaluation_text(texts[i]).value_or(Evaluation{})
                                : Evaluation{};
    };
    for (size_t i = 0; i < positions.size(); ++i) {
        history.evaluations.push_back(evaluation_at(evaluations, i));
        // A best move belongs to the position before it is played, so it is read on `positions[i]`
        // and not on the final board.
        history.best_moves.push_back(i < best.size() ? positions[i].parse_uci(best[i]) : std::nullopt);
        history.second_evaluations.push_back(evaluation_at(seconds, i));
    }
    return history;
}

}  // namespace shell
