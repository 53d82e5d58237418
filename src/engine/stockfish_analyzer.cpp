#include "engine/stockfish_analyzer.hpp"

#include <climits>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "settings/resource_utils.hpp"

namespace {

void print_line(const std::string& line) {
    std::cout << line << std::endl;
}

int movetime_ms(double limit_seconds) {
    double ms = std::round(limit_seconds * 1000.0);
    if (!(ms >= 1.0)) return 1;
    return ms > 3'600'000.0 ? 3'600'000 : int(ms);
}

// The engine's score, told for the side to move (`white_to_move` or not), from White's side.
Evaluation to_evaluation(const uci::Score& score, bool white_to_move) {
    if (score.kind == uci::Score::MATE) {
        // Mate 0: the side to move is mated, so the other side has mated.
        const bool white_mates = score.value == 0 ? !white_to_move : (score.value > 0) == white_to_move;
        const long long moves = std::llabs(static_cast<long long>(score.value));
        return Mate{white_mates, int(std::min<long long>(moves, INT_MAX))};
    }
    const double pawns = score.value / 100.0;
    return white_to_move ? pawns : -pawns;
}

}  // namespace

std::vector<std::string> engine_candidates(const std::string& path) {
    return {path,        resource_path("stockfish"), resource_path("stockfish_linux"),
            "stockfish", "/usr/games/stockfish",     "/usr/local/bin/stockfish"};
}

StockfishAnalyzer::StockfishAnalyzer(std::string path)
    : StockfishAnalyzer(path, engine_candidates(path), uci::Timeouts{}) {}

StockfishAnalyzer::StockfishAnalyzer(std::string path_, const std::vector<std::string>& candidates,
                                     uci::Timeouts timeouts)
    : path(std::move(path_)) {
    for (const std::string& candidate : candidates) {
        try {
            engine = std::make_unique<uci::UciEngine>(candidate, timeouts);
            path = candidate;
            return;
        } catch (const std::exception&) {
            // Silently on to the next candidate.
        }
    }
    print_line("Erreur : Impossible de trouver ou d'initialiser Stockfish.");
}

void StockfishAnalyzer::set_skill_level(int level) {
    if (!engine) return;
    try {
        engine->set_option("Skill Level", std::to_string(level));
    } catch (const std::exception& e) {
        print_line(std::string("Erreur lors de la configuration du niveau Stockfish : ") + e.what());
    }
}

// Stockfish may crash on a position that is not a legal chess position (a missing king, the side
// not to move in check, a pawn on the first or last rank), and a crashed engine is lost for the
// rest of the run. Such positions are never sent: they are treated like a board without kings.
bool StockfishAnalyzer::_can_analyse(const chess::Position& board) {
    return board.has_any_king() && board.is_valid();
}

uci::SearchResult StockfishAnalyzer::_search(const chess::Position& board, double limit_seconds, int lines,
                                             std::stop_token stop) {
    if (lines != _lines) {
        engine->set_option("MultiPV", std::to_string(lines));
        _lines = lines;
    }
    return engine->search(uci::position_command(board), movetime_ms(limit_seconds), std::move(stop));
}

Evaluation StockfishAnalyzer::get_evaluation(const chess::Position& board, double limit_seconds) {
    return get_analysis(board, limit_seconds).evaluation;
}

Analysis StockfishAnalyzer::get_analysis(const chess::Position& board, double limit_seconds, int lines,
                                         std::stop_token stop) {
    Analysis analysis;  // no engine: no evaluation
    if (!engine) return analysis;
    // From here a search that cannot tell is an even position.
    analysis.evaluation = 0.0;
    try {
        if (!_can_analyse(board)) return analysis;
        const uci::SearchResult result = _search(board, limit_seconds, lines, std::move(stop));
        if (!result.score) return analysis;
        const bool white = board.turn() == chess::WHITE;
        analysis.evaluation = to_evaluation(*result.score, white);
        analysis.best = board.parse_uci(result.pv_move);
        if (lines > 1 && result.second_score) analysis.second = to_evaluation(*result.second_score, white);
        return analysis;
    } catch (const std::exception& e) {
        print_line(std::string("Erreur d'analyse Stockfish : ") + e.what());
        return {0.0, std::nullopt, {}};
    }
}

std::optional<chess::Move> StockfishAnalyzer::get_best_move(const chess::Position& board,
                                                            double limit_seconds, std::stop_token stop) {
    if (!engine) return std::nullopt;
    try {
        if (!_can_analyse(board)) return std::nullopt;
        std::string text = _search(board, limit_seconds, 1, std::move(stop)).best_move;
        if (uci::names_no_move(text)) {
            if (board.legal_moves().empty()) return std::nullopt;
            throw uci::EngineError("le moteur ne propose aucun coup dans une position qui en a");
        }
        std::optional<chess::Move> move = board.parse_uci(text);
        if (!move) throw uci::EngineError("coup illégal proposé par le moteur : " + text);
        return move;
    } catch (const std::exception& e) {
        print_line(std::string("Erreur Stockfish (best_move) : ") + e.what());
        return std::nullopt;
    }
}

void StockfishAnalyzer::quit() {
    if (engine) engine->quit();
}
