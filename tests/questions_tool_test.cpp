// litcone-questions under a user's hands: each value it refuses, with its
// message, exit status 2 and nothing printed; each edge value it takes; and
// a write that fails.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "lifetime/process.hpp"

namespace {

using namespace std::chrono_literals;

// What one finished run leaves behind. It is held by value, so it outlives the Process that is
// local to run().
struct Ran {
    lifetime::ExitStatus status;
    std::string out, err;
};

// Runs the tool once to its end. The words are the arguments after the program name, so an empty
// string stays an argument of its own.
Ran run(const std::vector<std::string>& words)
{
    lifetime::Process tool(LITCONE_QUESTIONS, words, {});
    // The wait comes before the streams are read, so the tests compare what the tool had printed
    // by its end.
    const lifetime::ExitStatus status = tool.waitForExit(60s);
    return {status, tool.standardOutput(), tool.standardError()};
}

// The command line for failure messages only. A word of more than 40 characters is cut, so the
// 40000-character row does not flood the report.
std::string shown(const std::vector<std::string>& words)
{
    std::string out;
    for (const std::string& w : words)
        out += " " + (w.size() > 40 ? w.substr(0, 40) + "..." : w);
    return "litcone-questions" + out;
}

TEST(QuestionsTool, RefusesWhatItCannotTake)
{
    // Much longer than the message quotes: its row expects the first 64 characters, an ellipsis
    // and the full count.
    const std::string huge(40000, 'x');
    const struct {
        std::vector<std::string> words;
        // Searched for as a part of standard error, right after the tool's name and a colon, so a
        // row may stop early, as the glossary one does at "names".
        std::string message;
    } rows[] = {
        {{}, "--section needs a value"},
        {{"--section"}, "--section needs a value"},
        {{"--section="}, "--section needs a value"},
        {{"--language", "de"}, "--section needs a value"},
        {{"--section", "glossary"}, "no questions end the section \"glossary\" (litcone-questions --list names"},
        {{"--section", "Normals"}, "no questions end the section \"Normals\""},
        {{"--section", huge}, "no questions end the section \"" + huge.substr(0, 64) + "… (40000 characters)\""},
        {{"--section", "normals", "--language", "fr"}, "not a value for --language: \"fr\" (use en, de)"},
        {{"--section", "normals", "--language", ""}, "not a value for --language: \"\" (use en, de)"},
        {{"--section", "normals", "--language"}, "--language needs a value"},
        {{"--list", "--section", "normals"}, "--list names the sections: it takes no --section"},
        {{"--section", "normals", "--markdown"}, "unknown option: \"--markdown\""},
        {{"normals"}, "unknown option: \"normals\""},
    };
    for (const auto& row : rows) {
        const Ran r = run(row.words);
        // The code counts only together with a normal exit, so a tool ended by a signal cannot
        // pass as a refusal.
        EXPECT_TRUE(r.status.exited && r.status.code == 2) << shown(row.words) << ": " << r.status.describe();
        EXPECT_NE(r.err.find("litcone-questions: " + row.message), std::string::npos)
            << shown(row.words) << ": expected \"" << row.message.substr(0, 120) << "\" in:\n"
            << r.err.substr(0, 400);
        EXPECT_EQ(r.out, "") << shown(row.words) << " printed something on standard output";
    }
}

TEST(QuestionsTool, TakesEachWayOfAskingForASection)
{
    // These two runs are the reference for the table below. They are asserted, since comparing
    // other runs with failed output would prove nothing.
    const Ran english = run({"--section", "normals"});
    ASSERT_TRUE(english.status.cleanExit()) << english.err;
    const Ran german = run({"--section", "normals", "--language", "de"});
    ASSERT_TRUE(german.status.cleanExit()) << german.err;
    // rfind from position 0 can match only at the very start, where find would accept the text
    // anywhere.
    EXPECT_EQ(english.out.rfind("\n<details class=\"answer\">\n<summary>", 0), 0u) << english.out;
    EXPECT_NE(english.out.find("**Answer:** "), std::string::npos);
    EXPECT_NE(german.out.find("**Antwort:** "), std::string::npos);
    EXPECT_NE(german.out.find("&lang=de)"), std::string::npos);
    const struct {
        std::vector<std::string> words;
        // Points into english or german above, which must outlive the table.
        const std::string* expected;
    } rows[] = {
        {{"--section=normals"}, &english.out},
        {{"--language", "en", "--section", "normals"}, &english.out},
        {{"--language=de", "--section", "normals"}, &german.out},
        // An option given twice: the later value counts.
        {{"--section", "colour", "--section", "normals"}, &english.out},
        {{"--section", "normals", "--language", "en", "--language", "de"}, &german.out},
    };
    for (const auto& row : rows) {
        const Ran r = run(row.words);
        EXPECT_TRUE(r.status.cleanExit()) << shown(row.words) << ": " << r.status.describe() << ": " << r.err;
        EXPECT_EQ(r.out, *row.expected) << shown(row.words);
        EXPECT_EQ(r.err, "") << shown(row.words);
    }
    const Ran list = run({"--list"});
    EXPECT_TRUE(list.status.cleanExit());
    EXPECT_EQ(list.out.rfind("try-this-first\n", 0), 0u) << list.out;
    // The newline on each side demands a whole line, so a longer name that contains "normals" does
    // not count.
    EXPECT_NE(list.out.find("\nnormals\n"), std::string::npos) << list.out;
    const Ran help = run({"--help"});
    EXPECT_TRUE(help.status.cleanExit());
    EXPECT_EQ(help.out.rfind("usage: litcone-questions --section ANCHOR", 0), 0u) << help.out;
}

TEST(QuestionsTool, AWriteThatFailsIsAnError)
{
    for (const char* words : {"--section normals", "--list", "--help"}) {
        // The shell takes the word after the script as $0, so the tool's path needs no quoting
        // inside it. The unquoted words split at spaces into separate arguments, and exec makes
        // the status the tool's own. Only standard output goes to /dev/full, where each write
        // fails for lack of space; standard error is still captured.
        lifetime::Process tool("/bin/sh",
                               {"-c", std::string("exec \"$0\" ") + words + " >/dev/full", LITCONE_QUESTIONS}, {});
        const lifetime::ExitStatus status = tool.waitForExit(60s);
        // 1 keeps a failed write apart from the 2 of a refused argument.
        EXPECT_TRUE(status.exited && status.code == 1) << words << ": " << status.describe();
        EXPECT_NE(tool.standardError().find("litcone-questions: cannot write the output: No space left on device"),
                  std::string::npos)
            << words << ": " << tool.standardError();
    }
}

}  // namespace
