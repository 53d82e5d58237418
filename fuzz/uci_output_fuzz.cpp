// Any bytes as the engine's output, line by line as the UCI client reads it: "info" lines give a
// score or none, a "bestmove" line gives one word, and the move it names is a legal move of the
// position or refused, as the analyzer takes it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chess/position.hpp"
#include "engine/uci_protocol.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const chess::Position POSITIONS[] = {
        chess::Position(),
        chess::Position::from_fen("r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1"),
        chess::Position::from_fen("6k1/5ppp/8/8/8/8/8/R6K b - - 0 1"),
    };
    std::string_view output(reinterpret_cast<const char*>(data), size);
    while (!output.empty()) {
        const std::size_t end = output.find('\n');
        const std::string_view line = output.substr(0, end);
        output = end == std::string_view::npos ? std::string_view() : output.substr(end + 1);

        const auto words = uci::split_words(line);
        for (std::string_view word : words)
            if (word.empty() || word.find_first_of(" \t\r") != std::string_view::npos) std::abort();
        if (uci::is_word_line(line, "readyok") && (words.size() != 1 || words[0] != "readyok")) std::abort();

        if (uci::parse_info_score(line) && words.front() != "info") std::abort();
        const std::optional<std::string> best = uci::parse_bestmove(line);
        if (!best) continue;
        if (words.front() != "bestmove" || (words.size() > 1 && *best != words[1])) std::abort();
        if (uci::names_no_move(*best)) continue;
        for (const chess::Position& position : POSITIONS)
            if (auto move = position.parse_uci(*best); move && !position.is_legal(*move)) std::abort();
    }
    return 0;
}
