// litcone-questions --section ANCHOR [--language en|de]
// litcone-questions --list
//
// Prints the questions that end one section of the lesson (the section's
// anchor, such as try-this-first or normals) as the lesson's Markdown, in
// English or German: each a collapsed answer, <details class="answer">,
// whose summary is the question and whose body is the model's answer, one
// sentence why with the model's numbers, and a live link to the page in the
// state that shows it. tools/refresh_documents.py pastes it between a
// lesson's <!-- questions ANCHOR --> and <!-- end of questions --> lines.
// --list prints the anchors of the sections that have questions, one a line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "options/command_line.hpp"
#include "questions/questions.hpp"
#include "texts/texts.hpp"

int main(int argc, char** argv)
{
    const std::string usage = texts::Message("usage.questions").english() + "\n";
    std::string section, code = "en";
    bool list = false, help = false;
    texts::Language language = texts::Language::English;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string word = argv[i];
            std::string value;
            if (word == "--help" || word == "-h")
                help = true;
            else if (word == "--list")
                list = true;
            else if (options::readOption(argc, argv, i, "section", value))
                section = value;
            else if (options::readOption(argc, argv, i, "language", value))
                code = value;
            else
                throw texts::Refusal(texts::Message("option.unknown", {word}));
        }
        if (list && !section.empty())
            throw texts::Refusal(texts::Message("question.list-alone"));
        if (!help && !list && section.empty())
            throw texts::Refusal(texts::Message("option.needs-value", {"--section"}));
        std::string codes;
        bool known = false;
        for (const texts::Language l : texts::languages()) {
            known = known || code == texts::codeOf(l);
            codes += (codes.empty() ? "" : ", ") + std::string(texts::codeOf(l));
        }
        if (!known)
            throw texts::Refusal(texts::Message("choice.not-a-value", {"--language", code, codes}));
        language = texts::languageOf(code);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "litcone-questions: %s\n%s", error.what(), usage.c_str());
        return 2;
    }
    std::string text;
    try {
        if (help)
            text = usage;
        else if (list)
            for (const std::string& anchor : questions::sections())
                text += anchor + "\n";
        else
            text = questions::markdown(section, language);
    } catch (const texts::Refusal& refusal) {
        std::fprintf(stderr, "litcone-questions: %s\n", refusal.what());
        return 2;
    }
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0
        || std::fclose(stdout) != 0) {
        std::fprintf(stderr, "litcone-questions: %s\n",
                     texts::Message("output.cannot-write", {std::strerror(errno)}).english().c_str());
        return 1;
    }
    return 0;
}
