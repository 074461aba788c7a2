/*
 * Saves and loads preferences under bad conditions: values of the wrong type, damaged files, a
 * full disk, a process killed in the middle of a save and a second game on the same folder. Each
 * test works in a temporary folder of its own and reads the result back from disk. The rule behind
 * them is that a load gives one whole saved state, and that damaged files are kept aside before
 * new ones take their place.
 */
#include "platform/files/preference_file.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/log_record.h"
#include "engine/core/random.h"
#include "platform/files/data_folder.h"
#include "platform/files/whole_file.h"

namespace tocalune {
namespace {

struct SaveFile : testing::Test {
    // A new object is made for each load, so the values come from disk and not from what the
    // saving object remembers.
    PreferenceValues load() const { return PreferenceFile(folder.path()).load(); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "preferences.json";
    LogRecord log;
};

/// A state in which every key holds the same number, so that a mix of two shows.
PreferenceValues wholeState(int number) {
    PreferenceValues values;
    for (int i = 0; i < 300; ++i) values["key" + std::to_string(i)] = number;
    return values;
}

TEST_F(SaveFile, ValuesOfTheWrongTypeOrBeyondThirtyTwoBitsReadAsAbsent) {
    // The limits are those of a signed 32-bit number: -2147483648 just fits, while 2147483648 is
    // one too many.
    replaceWholeFile(file, R"({"low": -2147483648, "text": "né", "high": 2147483648, "huge": 18446744073709551615,
                               "half": 1.5, "yes": true, "none": null, "list": [1], "map": {"a": 1}})");
    EXPECT_EQ(load(), (PreferenceValues{{"low", INT32_MIN}, {"text", "né"}}));
}

TEST_F(SaveFile, AnUnreadableFileIsSetAsideAndTheBackupTakesOver) {
    PreferenceFile saves(folder.path());
    saves.store({{"Coins", 1}});
    // The second save turns the first into the backup, which is why the loads below give 1 and not
    // 2.
    saves.store({{"Coins", 2}});

    // The first text is cut short. The second is sound JSON, but a list where a map is needed.
    for (const char* garbage : {"{\"Coins\": 2", "[]"}) {
        replaceWholeFile(file, garbage);
        EXPECT_EQ(load(), (PreferenceValues{{"Coins", 1}}));
    }
    EXPECT_EQ(readWholeFile(file.string() + ".unreadable"), "{\"Coins\": 2");
    // The second damaged file gets a numbered name, so it does not replace the first.
    EXPECT_EQ(readWholeFile(file.string() + ".unreadable-2"), "[]");
    EXPECT_EQ(log.count("set aside"), 2);

    // The main file has been set aside by now, so with an empty backup there is nothing left to
    // read.
    replaceWholeFile(file.string() + ".bak", "");
    EXPECT_EQ(load(), PreferenceValues{});
}

TEST_F(SaveFile, UnreadableFilesThatCannotBeSetAsideYetAreNotWrittenOver) {
    // A link to itself makes every use of its name fail.
    const std::vector<std::string> asides{file.string() + ".unreadable", file.string() + ".bak.unreadable"};
    for (const std::string& aside : asides) std::filesystem::create_symlink(aside, aside);
    replaceWholeFile(file, "garbage");
    replaceWholeFile(file.string() + ".bak", "older garbage");
    PreferenceFile saves(folder.path());
    EXPECT_EQ(saves.load(), PreferenceValues{});
    // Saving now would destroy the damaged files before they are kept, so it must be refused. Once
    // the links are gone the same object can save.
    EXPECT_FALSE(saves.store({{"Coins", 1}}));

    for (const std::string& aside : asides) std::filesystem::remove(aside);
    EXPECT_TRUE(saves.store({{"Coins", 1}}));
    EXPECT_EQ(readWholeFile(asides[0]), "garbage");
    EXPECT_EQ(readWholeFile(asides[1]), "older garbage");
}

TEST_F(SaveFile, AFullDiskKeepsTheOldFileAndTheNextSaveSucceeds) {
    PreferenceFile saves(folder.path());
    ASSERT_TRUE(saves.store({{"Coins", 1}}));

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // A size limit of 100 bytes stands in for the full disk, as 300 keys need far more. The hard
    // limit is left as it was, because a process without privileges could not raise it again.
    const rlimit tight{100, usual.rlim_max};
    // By default this signal ends the process. When it is ignored, the write returns an error that
    // the save can handle.
    const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    const bool stored = saves.store(wholeState(2));
    ::setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);

    // The result is checked after the limit is lifted, since the limit also covers files the test
    // program itself writes to.
    EXPECT_FALSE(stored);
    EXPECT_EQ(log.count("Could not save the preferences"), 1);
    EXPECT_EQ(load(), (PreferenceValues{{"Coins", 1}}));
    EXPECT_TRUE(saves.store(wholeState(2)));
    EXPECT_EQ(load(), wholeState(2));
}

TEST_F(SaveFile, KilledAtAnyMomentItHoldsOneWholeState) {
    PreferenceFile(folder.path()).store(wholeState(0));
    Random chance(1);
    std::set<int> statesSeen;
    for (int kills = 0; kills < 200; ++kills) {
        std::array<int, 2> ready{};
        ASSERT_EQ(::pipe(ready.data()), 0);
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            PreferenceFile saves(folder.path());
            // The child goes on from the number on disk, so each round saves at least one state
            // that no earlier round had.
            int number = std::get<int>(saves.load().at("key0"));
            saves.store(wholeState(++number));
            ::close(ready[1]);
            while (true) saves.store(wholeState(++number));
        }
        ::close(ready[1]);
        char none = 0;
        // The read ends with 0 bytes when no write end is left open, which happens once the child
        // has finished its first save. The parent has to close its own copy first, or it would
        // wait for ever.
        EXPECT_EQ(::read(ready[0], &none, 1), 0);
        ::close(ready[0]);
        // A delay of up to 10 ms makes the kill fall at varying points of the endless saving.
        std::this_thread::sleep_for(std::chrono::microseconds(chance.between(0, 10'000)));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);

        const PreferenceValues values = load();
        const int number = std::get<int>(values.at("key0"));
        ASSERT_EQ(values, wholeState(number));
        statesSeen.insert(number);
    }
    // Each round moved the number on, so 200 rounds must show 200 different states.
    EXPECT_EQ(statesSeen.size(), 200U);
    // The main file alone was whole each time. A load that had to fall back would have left a line
    // in this log.
    EXPECT_EQ(log.count("backup") + log.count("unreadable"), 0);
}

TEST_F(SaveFile, ASecondGameOnTheSameFolderIsRefused) {
    {
        // The first one holds the folder until its block ends, after which the same folder can be
        // opened again.
        const DataFolder first(folder.path() / "new" / "folder");
        EXPECT_THROW(DataFolder second(first.path()), std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolder later(folder.path() / "new" / "folder"));
}

}  // namespace
}  // namespace tocalune
