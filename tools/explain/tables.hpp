// What litcone-explain prints: where the light is and every vertex's terms,
// as aligned tables or Markdown, and every vertex's specular factor over the
// presses.
#pragma once

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "model/cone_model.hpp"
#include "picture/image.hpp"
#include "texts/texts.hpp"
#include "tools/explain/request.hpp"

namespace explain {

// All that the tool prints, gathered and written at the end, so that a
// failed or short write is seen and reported.
class Text {
public:
    void add(const char* format, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list arguments;
        va_start(arguments, format);
        char buffer[4096];
        const int length = std::vsnprintf(buffer, sizeof buffer, format, arguments);
        va_end(arguments);
        if (length < 0 || static_cast<std::size_t>(length) >= sizeof buffer)
            throw std::logic_error("a line too long to print");
        text_.append(buffer, static_cast<std::size_t>(length));
    }
    void line(const std::string& text) { text_ += text + "\n"; }

    // Throws texts::Failure if standard output does not take it all.
    void write() const
    {
        if (std::fwrite(text_.data(), 1, text_.size(), stdout) != text_.size() || std::fflush(stdout) != 0)
            throw texts::Failure(
                texts::Message("output.cannot-write", {texts::Argument::whole(std::strerror(errno))}));
    }

private:
    std::string text_;
};

// A number with so many decimals, -0.000 read as 0.000.
std::string fixed(double value, int decimals);

// The pose and the variant in words, as the tables' headings name them.
std::string describe(const Request& request);

// The light, then every vertex's terms, and next to each shown vertex the
// colour GL shows there (captured, where GL can draw the variant).
void printExplanation(Text& out, const Request& request, const model::Explanation& explanation,
                      const std::optional<picture::Image>& captured);

// Every vertex's specular factor before the first press and after each,
// taken from the terms alone: no picture is drawn, at any window size.
struct Track {
    std::vector<std::string> names;
    std::vector<std::vector<double>> factors;  // one row a press, one column a vertex
};

Track track(const Request& request);

// The track as a table, a row a press.
void printTrack(Text& out, const Request& request);

}  // namespace explain
