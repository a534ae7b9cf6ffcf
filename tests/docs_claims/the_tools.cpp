// The tools behind the pictures.
#include "common.hpp"

namespace claims {

std::vector<Claim> theTools()
{
    return {
        {"help-lists-all",
         [](Proof& p) {
             const std::string usage = tools::variantUsage();
             std::string missing;
             for (const tools::VariantOption& o : tools::variantOptionTable())
                 if (usage.find("--" + o.name + " ") == std::string::npos)
                     missing += " --" + o.name;
             p.proves("every", missing.empty(),
                      "that script/explain --help lists every variant option (it leaves out" + missing + ")");
         }},
    };
}

}  // namespace claims
