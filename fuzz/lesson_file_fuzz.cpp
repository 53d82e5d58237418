// Any bytes as a lesson file. The loader refuses them or gives a lesson whose position is playable
// (a randomised one drawn anew still is); the catalogue's header reader takes every file the
// loader takes, with the same title and evaluation; and the runner walks the lesson as the play
// screen does (the expected move or another legal one, the reply, a step back, a restart) without
// failing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chess/position.hpp"
#include "fuzz_folder.hpp"
#include "lessons/lesson_file.hpp"
#include "lessons/lesson_randomizers.hpp"
#include "lessons/lesson_runner.hpp"

namespace {

// The first text a step expects, as check_move reads it.
std::string expected_text(const LessonStep* step) {
    return step && step->moves && !step->moves->empty() ? step->moves->front() : "";
}

bool playable(const std::string& fen) {
    auto position = chess::Position::try_from_fen(fen);
    return position && position->is_valid();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = folder.write("lecon.json", text);

    const std::optional<Lesson> loaded = load_lesson(folder.path, "lecon.json");
    if (loaded != parse_lesson(text, "lecon.json")) std::abort();
    if (!loaded) return 0;
    const std::optional<LessonHeader> header = read_lesson_header(file, "lecon.json");
    if (!header || header->title != loaded->title || header->evaluation != loaded->evaluation) std::abort();
    if (loaded->file != "lecon.json" || !playable(loaded->fen)) std::abort();

    LessonRandomEngine random(7);
    LessonRunner runner(drawn_lesson(*loaded, random));
    if (!playable(runner.lesson().fen)) std::abort();
    chess::Position board = chess::Position::from_fen(runner.lesson().fen);
    for (int turn = 0; turn < 40 && !runner.is_finished(); ++turn) {
        const auto moves = board.legal_moves();
        if (moves.empty()) break;
        std::optional<chess::Move> move = board.parse_uci(expected_text(runner.current_step()));
        if (turn % 3 == 2 || !move) move = moves[std::size_t(turn) % moves.size()];
        const LessonCheck check = runner.check_move(*move);
        if (!check.accepted) continue;
        board.push(*move);
        if (check.auto_move)
            if (auto reply = board.parse_uci(*check.auto_move)) board.push(*reply);
    }
    runner.undo_last_step();
    runner.restart();
    if (runner.step_index() != 0) std::abort();
    (void)runner.current_step();
    return 0;
}
