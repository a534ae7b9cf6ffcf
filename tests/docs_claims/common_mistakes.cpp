// The common mistakes and the summary: each restates what a section shows,
// so each word of theirs stands on the conclusion that the section's own
// claim proves in the picture.
#include <utility>

#include "tests/docs_claims/common.hpp"

namespace claims {

namespace {

// A claim whose every conclusion is the one a section's claim proves.
Claim backedBy(const std::string& name, std::vector<std::pair<std::string, std::string>> conclusions)
{
    return {name, [name, conclusions](Proof& p) {
                for (const auto& [claim, conclusion] : conclusions)
                    p.proves(conclusion, backs(claim, conclusion),
                             "that the section's claim \"" + claim + "\" proves \"" + conclusion + "\"");
            }};
}

}  // namespace

std::vector<Claim> commonMistakes()
{
    return {
        backedBy("mistake-step-back", {{"local-viewer-at-centre", "never"}}),
        backedBy("mistake-light-before-view", {{"light-fixed-to-eye", "stays"}}),
        backedBy("mistake-long-normals", {{"raw-normals-dot-products", "every"}}),
        backedBy("summary", {{"exponent-narrows", "narrower"},
                             {"exponent-narrows", "dimmer"},
                             {"exponent-narrows", "keeps-size"},
                             {"highlight-lives-at-vertices", "stays"},
                             {"light-fixed-to-eye", "stays"},
                             {"light-at-108", "moves"},
                             {"directional-light-reach", "more"},
                             {"second-light-reach", "same"},
                             {"second-light-reach", "every"},
                             {"local-viewer-at-centre", "never"},
                             {"attenuation", "weaker"},
                             {"spot-at-vertices", "only"}}),
    };
}

}  // namespace claims
