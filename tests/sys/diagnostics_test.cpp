/*
 * Checks that sys::Diagnostics passes each report to a print callback, keeps a line of it for
 * later reading and calls the on_report callback. The second test reports from four threads at
 * once and compares the total count, which goes on rising, with the bounded list of kept lines.
 */
#include "sys/diagnostics.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Diagnostics, PrintsEachReportsConsoleLineAndKeepsItsShortLineForTheWindow) {
    std::vector<std::string> printed;
    sys::Diagnostics sink([&](const std::string& line) { printed.push_back(line); });
    int wakes = 0;
    sink.on_report([&] { ++wakes; });
    EXPECT_FALSE(sink.latest().has_value());
    // With two texts the first is kept and the second printed; the report below gives one text,
    // which serves for both.
    sink.report("La partie n’a pas pu être enregistrée.",
                "Erreur lors de l'enregistrement de la partie : /x/parties.pgn: Permission denied");
    sink.report("Le moteur d’analyse s’est arrêté.");
    EXPECT_EQ(printed, (std::vector<std::string>{
                           "Erreur lors de l'enregistrement de la partie : /x/parties.pgn: Permission denied",
                           "Le moteur d’analyse s’est arrêté."}));
    EXPECT_EQ(sink.lines(), (std::vector<std::string>{"La partie n’a pas pu être enregistrée.",
                                                      "Le moteur d’analyse s’est arrêté."}));
    EXPECT_EQ(sink.latest(), "Le moteur d’analyse s’est arrêté.");
    EXPECT_EQ(sink.count(), 2u);
    EXPECT_EQ(wakes, 2);
}

// A fault repeated every frame must not grow the memory: the oldest reports go, the count goes on.
TEST(Diagnostics, KeepsABoundedNumberOfReportsFromManyThreads) {
    sys::Diagnostics sink([](const std::string&) {});
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&sink, t] {
            for (int i = 0; i < 100; ++i) sink.report("report " + std::to_string(t) + "." + std::to_string(i));
        });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(sink.count(), 400u);
    // 4 threads with 100 reports each make 400, so the list is full only as long as KEPT is at
    // most 400.
    EXPECT_EQ(sink.lines().size(), sys::Diagnostics::KEPT);
    sink.report("dernier");
    // A full list still takes a new report, at its end.
    EXPECT_EQ(sink.lines().back(), "dernier");
}

}  // namespace
