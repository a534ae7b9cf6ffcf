#include "pose/key_words.hpp"

#include <cctype>
#include <stdexcept>
#include <utility>

namespace pose {

std::vector<std::string> expandPresses(const std::vector<std::string>& words,
                                       const std::function<void(const std::string&)>& checkKey)
{
    std::vector<std::pair<std::string, std::size_t>> keys;
    std::size_t total = 0;
    for (const std::string& word : words) {
        std::string key = word;
        std::size_t count = 1;
        const auto star = word.find('*');
        if (star != std::string::npos) {
            const std::string digits = word.substr(0, star);
            key = word.substr(star + 1);
            bool numeric = !digits.empty() && digits.size() <= 6;
            for (const char c : digits)
                numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
            count = numeric ? std::stoul(digits) : 0;
            if (count < 1)
                throw std::invalid_argument("not a press count in \"" + word + "\": use N*KEY with N from 1");
        }
        checkKey(key);
        total += count;
        if (total > kMostPresses)
            throw std::invalid_argument("too many presses: more than " + std::to_string(kMostPresses)
                                        + " (a hundred full turns) would take too long");
        keys.emplace_back(key, count);
    }
    std::vector<std::string> presses;
    presses.reserve(total);
    for (const auto& [key, count] : keys)
        presses.insert(presses.end(), count, key);
    return presses;
}

}  // namespace pose
