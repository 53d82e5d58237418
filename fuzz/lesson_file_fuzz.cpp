// Any bytes as a lesson file. The loader refuses them or gives a lesson whose position is playable;
// the catalogue's title reader takes the same files for JSON objects; and the runner walks the
// lesson as the play screen does (the expected move or another legal one, the reply, a step back,
// a restart) without failing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "chess/position.hpp"
#include "fuzz_folder.hpp"
#include "lessons/lesson_file.hpp"
#include "lessons/lesson_manager.hpp"

namespace {

// The first text a step expects, as check_move reads "move" (a text, or the first text of a list).
std::string expected_text(const LessonStep* step) {
    if (!step || !step->is_object()) return "";
    auto move = step->find("move");
    if (move == step->end()) return "";
    if (move->is_string()) return move->get<std::string>();
    if (move->is_array())
        for (const auto& element : *move)
            if (element.is_string()) return element.get<std::string>();
    return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzFolder folder;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto file = folder.write("lecon.json", text);

    const auto parsed = read_json_file(file);
    const bool object = parsed && parsed->is_object();
    if (read_lesson_title(file, "lecon.json").has_value() != object) std::abort();

    LessonManager lessons(folder.path, LessonManager::RandomEngine(7));
    const LessonData* lesson = lessons.load_lesson("lecon.json");
    if (!lesson) return 0;
    if (!object) std::abort();
    (void)is_opening_lesson(*lesson);
    (void)lesson_text(*lesson, "description");
    auto start = chess::Position::try_from_fen(lesson_text(*lesson, "fen"));
    if (!start || !start->is_valid()) std::abort();

    chess::Position board = *start;
    for (int turn = 0; turn < 40 && !lessons.is_finished(); ++turn) {
        const auto moves = board.legal_moves();
        if (moves.empty()) break;
        std::optional<chess::Move> move = board.parse_uci(expected_text(lessons.get_current_step()));
        if (turn % 3 == 2 || !move) move = moves[std::size_t(turn) % moves.size()];
        const LessonCheck check = lessons.check_move(*move);
        if (!check.accepted) continue;
        board.push(*move);
        if (check.auto_move)
            if (auto reply = board.parse_uci(*check.auto_move)) board.push(*reply);
    }
    lessons.undo_last_step();
    lessons.restart_lesson();
    (void)lessons.get_current_step();
    return 0;
}
