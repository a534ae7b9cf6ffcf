/*
 * Collects what a claim's computation reports and joins the sections' claims into one list.
 * Numbers are appended in call order, while conclusions and failed conditions are each kept once.
 * A proof stands when its list of disagreements is empty, since expects records only what fails.
 */
#include "tests/docs_claims/claims.hpp"

#include <algorithm>

namespace claims {

void Proof::numbers(std::initializer_list<double> values)
{
    values_.insert(values_.end(), values);
}

void Proof::numbers(const std::vector<double>& values)
{
    values_.insert(values_.end(), values.begin(), values.end());
}

void Proof::proves(const std::string& conclusion, bool holds, const std::string& that)
{
    // The conclusion is listed even when its condition fails; the failure shows only among the
    // disagreements, so a reader of the proof has to look at both lists.
    if (std::find(conclusions_.begin(), conclusions_.end(), conclusion) == conclusions_.end())
        conclusions_.push_back(conclusion);
    expects(holds, that);
}

void Proof::provesByItsNumbers(const std::string& conclusion, const std::string& how)
{
    byItsNumbers_ = true;
    proves(conclusion, true, how);
}

void Proof::expects(bool holds, const std::string& that)
{
    if (!holds && std::find(disagreements_.begin(), disagreements_.end(), that) == disagreements_.end())
        disagreements_.push_back(that);
}

std::vector<Claim> allClaims()
{
    std::vector<Claim> all;
    for (const auto& section :
         {tryThisFirst, theLightingEquation, thePoseAtAGlance, theHighlightDoesNotWander, gouraudInterpolation,
          phongGloss, normals, whereTheLightLives, aSecondLight, theViewer, twoSides, distanceAndASpot, colour,
          commonMistakes, theVerticesTermByTerm, theTools, pictures}) {
        std::vector<Claim> claims = section();
        all.insert(all.end(), claims.begin(), claims.end());
    }
    return all;
}

}  // namespace claims
