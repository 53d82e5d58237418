// Where the player's own files live and what the saved game holds beyond its position: the folder
// of settings.json (the games file stands beside it), and the saved game's history (its start, its
// moves and the coach's notes) written with it and read back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "chess/position.hpp"
#include "engine/stockfish_analyzer.hpp"
#include "settings/settings_manager.hpp"

namespace shell {

struct App;
struct PlaySession;

// The folder that holds settings.json: every file of the player's lives there.
std::filesystem::path settings_folder(const App& app);
// "parties.pgn" in that folder.
std::filesystem::path games_file_path(const App& app);

// The saved game of the session: "fen" (the position now, as the design has it) with the added
// keys "start_fen", "moves" (UCI texts from the start), and the coach's notes "evaluations"
// (evaluation texts, "" when unknown), "best_moves" (UCI texts, "" when unknown) and
// "second_evaluations" (evaluation texts, see coach::GameRecord), one per position.
SettingsManager::Json saved_game_record(const PlaySession& p);

// The history a saved game holds, when it has one that leads to its own "fen".
struct SavedHistory {
    std::string start_fen;
    chess::Position position;                            // the start with the moves played on it
    std::vector<Evaluation> evaluations;                 // one per position, none when unknown
    std::vector<std::optional<chess::Move>> best_moves;  // likewise
    std::vector<Evaluation> second_evaluations;          // likewise
};

// The stored history of the saved game; none when there is no "start_fen" and "moves", when a move
// is not legal where it stands, or when the moves do not lead to the stored "fen" (the game then
// resumes from "fen" alone). Notes that cannot be read count as unknown.
std::optional<SavedHistory> saved_history(const SettingsManager& settings);

}  // namespace shell
