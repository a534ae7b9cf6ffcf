/*
 * Turns words such as "15*Down" into one key name per press. readPressWord takes a single word
 * apart; expandPresses reads and counts the whole list before it expands anything, so one bad word
 * refuses the list, while readPresses goes word by word and collects the refusals' messages. Both
 * hold the total to kMostPresses.
 */
#include "pose/key_words.hpp"

#include "options/command_line.hpp"

namespace pose {

namespace {

texts::Message tooMany(const std::string& word)
{
    // The last value is in whole turns: 20000 / 180 gives 111.
    return texts::Message("keys.too-many", {word, kMostPresses, kMostPresses / kPressesInATurn});
}

// Takes the word's presses if they fit in with those before; else refuses
// it.
void add(const std::string& word, const PressWord& read, std::vector<std::string>& presses)
{
    // Subtracting cannot wrap, since presses never grows past kMostPresses, whereas the sum is
    // left uncomputed.
    if (read.count > kMostPresses - presses.size())
        throw texts::Refusal(tooMany(word));
    presses.insert(presses.end(), read.count, read.key);
}

}  // namespace

PressWord readPressWord(const std::string& word, const KeyCheck& checkKey)
{
    PressWord read;
    read.key = word;
    const std::size_t star = word.find('*');
    bool tooLarge = false;
    if (star != std::string::npos) {
        const std::string digits = word.substr(0, star);
        read.key = word.substr(star + 1);
        if (!options::isDigits(digits))
            throw texts::Refusal(texts::Message("keys.not-a-count", {word}));
        const std::string significant = options::significantDigits(digits);
        // At most five digits are converted, so the count stays within 99999. A longer number is
        // only marked here, so that a wrong key is reported first.
        tooLarge = significant.size() > 5;
        read.count = 0;
        for (const char c : tooLarge ? std::string() : significant)
            read.count = 10 * read.count + static_cast<std::size_t>(c - '0');
        // "0*Down" ends here: a count of zero is no count, not an empty run of presses.
        if (read.count < 1 && !tooLarge)
            throw texts::Refusal(texts::Message("keys.not-a-count", {word}));
    }
    // Checked before the limit, so a word with both a wrong key and a huge count is refused for
    // its key.
    checkKey(read.key);
    if (tooLarge || read.count > kMostPresses)
        throw texts::Refusal(tooMany(word));
    return read;
}

std::vector<std::string> expandPresses(const std::vector<std::string>& words, const KeyCheck& checkKey)
{
    std::vector<PressWord> read;
    std::size_t total = 0;
    for (const std::string& word : words) {
        read.push_back(readPressWord(word, checkKey));
        total += read.back().count;
        // Checked after each word, so the refusal names the word that passes the limit.
        if (total > kMostPresses)
            throw texts::Refusal(tooMany(word));
    }
    std::vector<std::string> presses;
    presses.reserve(total);
    for (std::size_t i = 0; i < words.size(); ++i)
        add(words[i], read[i], presses);
    return presses;
}

Presses readPresses(const std::vector<std::string>& words, const KeyCheck& checkKey)
{
    Presses out;
    for (const std::string& word : words) {
        try {
            // add checks before it inserts, so a refused word leaves none of its presses behind.
            add(word, readPressWord(word, checkKey), out.presses);
        } catch (const texts::Refusal& refusal) {
            out.dropped.push_back(refusal.message());
        }
    }
    return out;
}

}  // namespace pose
