// Files written on the writer's thread, into a real temporary folder: texts handed over from
// several threads all land, each thread's in its order; a waiting text is overtaken by a newer one
// for the same file; flush waits for the last write; a failing write is reported and the next one
// still lands.
#include "sys/file_writer.hpp"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "support/temp_cwd.hpp"
#include "sys/file_io.hpp"

namespace {

// Appends `text` and a new line to the file, as the kept games are appended.
bool append_line(const std::string& path, std::string_view text, std::string& error) {
    std::ofstream out(path, std::ios::app);
    out << text << '\n';
    if (!out.flush()) {
        error = "cannot append to " + path;
        return false;
    }
    return true;
}

std::vector<std::string> lines_of(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(read_file_bytes(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A write that waits at a gate until the test opens it, and notes each text it is given.
class GatedWrite {
  public:
    bool operator()(const std::string& path, std::string_view text, std::string& error) {
        std::unique_lock lock(_mutex);
        _seen.emplace_back(text);
        _changed.notify_all();
        _changed.wait(lock, [&] { return _open; });
        return write_file_atomically(path, text, error);
    }
    // Waits until `count` writes have begun.
    bool wait_for_writes(size_t count) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(20), [&] { return _seen.size() >= count; });
    }
    void open() {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }
    std::vector<std::string> seen() {
        std::lock_guard lock(_mutex);
        return _seen;
    }

  private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<std::string> _seen;
    bool _open = false;
};

}  // namespace

TEST(FileWriter, TextsFromSeveralThreadsAllLandEachThreadsInItsOrder) {
    TempCwd folder;
    const std::filesystem::path shared = folder.path() / "shared.txt";
    constexpr int THREADS = 4, TEXTS = 50;
    {
        FileWriter writer(append_line, nullptr, FileWriter::Waiting::QUEUE);
        std::vector<std::thread> threads;
        for (int t = 0; t < THREADS; ++t) {
            threads.emplace_back([&, t] {
                const std::string own = (folder.path() / ("own" + std::to_string(t) + ".txt")).string();
                for (int i = 0; i < TEXTS; ++i) {
                    const std::string text = std::to_string(t) + " " + std::to_string(i);
                    writer.write(shared.string(), text);
                    writer.write(own, text);
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        // The writer ends here: its destructor writes what is still waiting.
    }
    // In the file the threads share, every text once, each thread's in its order.
    std::map<int, int> next;
    const std::vector<std::string> lines = lines_of(shared);
    ASSERT_EQ(lines.size(), size_t(THREADS * TEXTS));
    for (const std::string& line : lines) {
        std::istringstream in(line);
        int t = -1, i = -1;
        in >> t >> i;
        EXPECT_EQ(i, next[t]++) << line;
    }
    // In each thread's own file, its texts and no other's.
    for (int t = 0; t < THREADS; ++t) {
        const std::vector<std::string> own = lines_of(folder.path() / ("own" + std::to_string(t) + ".txt"));
        ASSERT_EQ(own.size(), size_t(TEXTS));
        for (int i = 0; i < TEXTS; ++i) EXPECT_EQ(own[i], std::to_string(t) + " " + std::to_string(i));
    }
}

TEST(FileWriter, ATextWaitingForItsFileIsOvertakenByANewerOneWhenOnlyTheNewestCounts) {
    TempCwd folder;
    const std::string settings = (folder.path() / "settings.json").string();
    const std::string other = (folder.path() / "other.json").string();
    GatedWrite gate;
    FileWriter writer(std::ref(gate), nullptr, FileWriter::Waiting::NEWEST_ONLY);
    writer.write(settings, "first");
    ASSERT_TRUE(gate.wait_for_writes(1));  // "first" is being written
    writer.write(settings, "second");
    writer.write(settings, "third");
    writer.write(other, "alone");
    writer.write(settings, "fourth");  // behind another file's text: waits its turn after it
    gate.open();
    writer.flush();
    EXPECT_EQ(gate.seen(), (std::vector<std::string>{"first", "third", "alone", "fourth"}));
    EXPECT_EQ(read_file_bytes(settings), "fourth");
    EXPECT_EQ(read_file_bytes(other), "alone");
}

TEST(FileWriter, FlushReturnsOnlyOnceTheLastTextIsWritten) {
    TempCwd folder;
    GatedWrite gate;
    FileWriter writer(std::ref(gate), nullptr, FileWriter::Waiting::QUEUE);
    for (int i = 0; i < 20; ++i)
        writer.write((folder.path() / std::to_string(i)).string(), std::to_string(i));
    ASSERT_TRUE(gate.wait_for_writes(1));
    std::thread opener([&] { gate.open(); });
    writer.flush();
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(read_file_bytes(folder.path() / std::to_string(i)), std::to_string(i));
    opener.join();
}

TEST(FileWriter, AFailingWriteIsReportedAndTheNextOneStillLands) {
    TempCwd folder;
    std::mutex mutex;
    std::vector<std::string> errors;
    FileWriter writer(
        write_file_atomically,
        [&](const std::string& error) {
            std::lock_guard lock(mutex);
            errors.push_back(error);
        },
        FileWriter::Waiting::QUEUE);
    const std::filesystem::path missing = folder.path() / "no such folder" / "settings.json";
    const std::filesystem::path good = folder.path() / "settings.json";
    writer.write(missing.string(), "lost");
    writer.write(good.string(), "kept");
    writer.flush();
    std::lock_guard lock(mutex);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_FALSE(errors[0].empty());
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(read_file_bytes(good), "kept");
}
