// The tools behind the pictures.
#include "tests/docs_claims/common.hpp"

namespace claims {

std::vector<Claim> theTools()
{
    return {
        {"help-lists-all",
         [](Proof& p) {
             const std::string usage = options::variantUsage();
             std::string missing;
             // The dashes and the trailing space make the whole name match, so an option "step"
             // would not be found in "--step-back ".
             for (const options::VariantOption& o : options::variantOptionTable())
                 if (usage.find("--" + o.name + " ") == std::string::npos)
                     missing += " --" + o.name;
             // The collected names go into the message, so a failure tells which options are
             // absent.
             p.proves("every", missing.empty(),
                      "that script/explain --help lists every variant option (it leaves out" + missing + ")");
         }},
    };
}

}  // namespace claims
