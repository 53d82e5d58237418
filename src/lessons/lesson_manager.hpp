// Lessons: reading lesson files, walking the player through their steps, listing the opening
// library, and drawing a new position for the two randomised tactic lessons.
#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "chess/position.hpp"
#include "chess/types.hpp"
#include "lessons/lesson_folder.hpp"
#include "teaching/hint_ladder.hpp"

// One lesson file, as parsed: a JSON object ("title", "fen", "description", "category",
// "steps", "target_square", "success_message"). load_lesson only keeps files whose "title",
// "fen" and "description" are texts and whose "fen" is a playable position.
using LessonData = nlohmann::json;
// One element of a lesson's "steps" ("move", "auto", "msg", "err").
using LessonStep = nlohmann::json;

// What check_move answers: whether the move is accepted, the text to show (or the marker
// "success" for a reached target square), and the opponent's reply to play, in UCI text. A
// refused move also says which rung of the hint ladder it reached and the move the step expects
// (the first of its texts that is legal where the step is played), for the board to show.
struct LessonCheck {
    bool accepted = false;
    std::string text;
    std::optional<std::string> auto_move;
    teaching::Rung rung = teaching::Rung::NONE;
    std::optional<chess::Move> expected;
};

// One line of the opening library: its title and its relative name ("openings/<family>/<file>").
struct OpeningEntry {
    std::string title;
    std::string file;
};

// One family of the opening library: its folder name and its display title.
inline constexpr const char* FAMILY_NAMES_FILE = "familles.tsv";
struct OpeningCategory {
    std::string id;
    std::string title;
    std::string group;  // the heading it stands under ("Débuts ouverts (1.e4 e5)"), or empty
};

// What "familles.tsv" says of one family: its French name and the group it is listed in.
struct FamilyName {
    std::string name;
    std::string group;
    size_t rank = 0;  // its line in the file: the browser lists the families in the file's order
};

// The display title of a folder name: "_" becomes a space, and each letter is upper-cased when
// it starts the text or follows a non-letter, lower-cased otherwise ("king_s_indian_attack__with_bf5"
// gives "King S Indian Attack  With Bf5").
std::string opening_display_title(std::string_view folder_name);

// The text under `key` of a lesson record, or `fallback` when the key is absent or not a text.
std::string lesson_text(const LessonData& lesson, std::string_view key, std::string_view fallback = "");
// True when the lesson's "category" is exactly "ouverture".
bool is_opening_lesson(const LessonData& lesson);

// The lesson file's "randomizer": which new position it is given at each load, "mat_couloir" (a
// back-rank mate) or "fourchette" (a knight fork); an empty text for a lesson played as written.
std::string lesson_randomizer(const LessonData& lesson);
inline constexpr const char* RANDOM_MAT_COULOIR = "mat_couloir";
inline constexpr const char* RANDOM_FOURCHETTE = "fourchette";

// Every starting position (FEN) that the knight-fork lesson can draw: one per row of its table
// and start square whose line wins the rook for good.
std::vector<std::string> knight_fork_positions();

class LessonManager {
  public:
    using RandomEngine = std::mt19937;

    // Lessons are read from `resource_path("data/lessons")` unless another folder is given.
    // The random source is seeded from std::random_device unless one is given (tests do).
    explicit LessonManager(std::optional<std::filesystem::path> lessons_dir = std::nullopt,
                           std::optional<RandomEngine> random_engine = std::nullopt);

    // Loads the lesson at `filename`, a relative name under the lesson folder ("mat_couloir.json",
    // "openings/italian_game/italian_game.json"). Gives the loaded record, which the manager
    // keeps and owns, or nullptr when nothing usable is there: no file, a file that is not a JSON
    // object, that lacks a text "title", "fen" or "description", whose "fen" is no playable
    // position, or a name that leaves the lesson folder. On nullptr nothing changes.
    const LessonData* load_lesson(const std::string& filename);

    // The step expected next, or nullptr (no lesson, no "steps", every step played).
    const LessonStep* get_current_step() const;

    // Judges a legal move that the player made in the current lesson. A wrong move climbs the
    // step's hint ladder: the step's "err" (or "Ce n’est pas le coup attendu."), then the piece to
    // move named, then the expected move in French notation. The ladder starts again at each step.
    LessonCheck check_move(chess::Move move);

    // Whether check_move would accept the move, without counting it as a wrong move.
    bool accepts(chess::Move move) const;

    // The move the current step expects (its first text that is legal where it is played), if any.
    std::optional<chess::Move> expected_move() const;

    // The position the current step is played in, as the runner followed it from the lesson's
    // "fen" through the moves it accepted and their replies; none when it lost track (a reply
    // that was not legal is skipped, as the play screen skips it).
    const chess::Position* step_position() const;

    bool is_finished() const;

    // Back to the first step of the lesson already loaded (the file is not read again).
    // nullptr when no lesson was ever loaded.
    const LessonData* restart_lesson();

    // One step back; false at the first step.
    bool undo_last_step();

    // The opening library under "openings": its families (folders), each titled with its French
    // name from "openings/familles.tsv" (lines "folder<TAB>name", or "folder<TAB>name<TAB>group"),
    // or by `opening_display_title` when the file does not list it. The families the file lists
    // come in its order, under its groups; the others after them, sorted by name. One family's
    // lines sorted by file name, skipping files that hold no JSON object (a line without "title"
    // shows its file name); every line of the library at any depth, read on the first call and
    // then kept for the life of the manager (an absent "openings" is looked for again); that
    // first call takes the titles of the library's index (opening_index.hpp) for the files it
    // holds at their present size and reads the others.
    // A family listing notices an added or removed file at once and a file rewritten in place
    // within half a second.
    std::vector<OpeningCategory> get_opening_categories() const;
    std::vector<OpeningEntry> get_openings_in_category(const std::string& cat_id) const;
    // The title of one family, as get_opening_categories gives it.
    std::string opening_family_title(const std::string& folder_name) const;
    const std::vector<OpeningEntry>& get_all_openings_flat();

    // The lines of the flat list whose title holds every word of the query, in the flat list's
    // order, both compared lower-cased and without diacritics ("defense" finds "Défense").
    // A query of white space only matches every line.
    std::vector<const OpeningEntry*> search_openings(std::string_view query);

    std::filesystem::path lessons_dir;
    std::optional<LessonData> current_lesson;
    std::size_t current_step_idx = 0;
    std::optional<std::string> current_filename;

  private:
    // What a family listing keeps between calls. A stamp is "settled" when it is older than the
    // file system's clock tick: a stamp taken within the tick of a write could miss a second write.
    struct _CachedFile {
        FileStamp stamp;
        bool settled = false;
        std::optional<std::string> title;  // none when the file cannot be read or parsed
    };
    struct _CachedFamily {
        FileStamp folder;  // the folder's own stamp when `names` was listed
        bool folder_settled = false;
        std::vector<std::string> names;  // its ".json" files, sorted
        std::int64_t checked_ns = 0;     // when the files' stamps were last compared
        std::map<std::string, _CachedFile> files;
        std::vector<OpeningEntry> openings;
    };

    // The French family names of "familles.tsv" beside the family folders, read again when the
    // file's stamp changes.
    struct _CachedFamilyNames {
        std::optional<FileStamp> stamp;
        bool settled = false;
        std::map<std::string, FamilyName> names;  // by folder name
    };
    const std::map<std::string, FamilyName>& _family_names(const Folder& openings) const;

    void _randomize_mat_couloir();
    void _randomize_fourchette();
    const nlohmann::json* _steps() const;
    // Back to the first step: its position from the lesson's "fen", the ladder at the bottom.
    void _start_steps();
    // The step accepted `move`, answered by `reply`: the next step's position is recorded.
    void _follow(chess::Move move, const std::optional<std::string>& reply);

    // The position before each step reached so far (the first from the lesson's "fen").
    std::vector<chess::Position> _positions;
    // The wrong moves made on the current step.
    teaching::HintLadder _ladder;

    std::optional<std::vector<OpeningEntry>> _all_openings_cache;
    std::vector<std::string> _all_openings_folded;  // folded titles (utf8_fold), parallel to the cache
    RandomEngine _random;
    // Family listings, each re-read only for what changed.
    mutable std::map<std::string, _CachedFamily> _family_cache;
    mutable _CachedFamilyNames _family_names_cache;
};
