// litcone-texts
//
// Prints every named text of litcone, English and German side by side, as
// one JSON object: "catalogue", the messages, the page's own words and the
// lesson's generated words ({"en": {NAME: TEXT, ...}, "de": {...}}), and
// "schema", the variant options' table with its words in both languages,
// as the page's model gives it. The lesson's scripts read their words from
// it (web/lesson.py, tools/refresh_documents.py).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "options/variant_options.hpp"
#include "texts/texts.hpp"

int main(int argc, char** argv)
{
    const std::string usage = texts::Message("usage.texts").english() + "\n";
    if (argc > 1 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::fputs(usage.c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    if (argc > 1) {
        std::fprintf(stderr, "litcone-texts: %s\n%s", texts::Message("option.unknown", {argv[1]}).english().c_str(),
                     usage.c_str());
        return 2;
    }
    const std::string json =
        "{\"catalogue\":" + texts::catalogueJson() + ",\"schema\":" + options::variantSchema() + "}\n";
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0
        || std::fclose(stdout) != 0) {
        std::fprintf(stderr, "litcone-texts: %s\n",
                     texts::Message("output.cannot-write", {texts::Argument::whole(std::strerror(errno))})
                         .english()
                         .c_str());
        return 1;
    }
    return 0;
}
