// A claim is what a sentence of the READMEs and the lessons says of the
// model, named, and computed once for every sentence that cites it, in
// English or in German. A sentence cites its claim with a marker before
// it, <!-- claim NAME -->, invisible where the Markdown is read (alone on
// its line before a paragraph or after a list item's bullet, since Markdown
// reads a line that begins with a comment as HTML): the sentence's numbers
// must be the claim's numbers, and its conclusions ("only", "brighter",
// "because") the ones the claim proves.
//
// A fact is a sentence about the project rather than the picture (what a
// tool does, what GL itself answers), <!-- fact NAME -->, proven by a test
// that the fact names.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace claims {

// What a claim's computation gives the sentences that cite it.
class Proof {
public:
    // The numbers a sentence writes, in the order it writes them.
    void numbers(std::initializer_list<double> values);
    void numbers(const std::vector<double>& values);

    // A conclusion of the lexicon ("only", "every", "brighter", ...) that a
    // sentence citing the claim draws, and the condition in the model that
    // bears it out; `that` says the condition in words.
    void proves(const std::string& conclusion, bool holds, const std::string& that);

    // A conclusion that holds by how the numbers are computed (the largest
    // of them, the first press past a threshold), so that the sentence's
    // numbers, checked against the model, prove it; `how` says how.
    void provesByItsNumbers(const std::string& conclusion, const std::string& how);

    // A condition that the numbers or the sentence rest on, with no word of
    // the lexicon of its own.
    void expects(bool holds, const std::string& that);

    const std::vector<double>& values() const { return values_; }
    const std::vector<std::string>& conclusions() const { return conclusions_; }
    const std::vector<std::string>& disagreements() const { return disagreements_; }
    bool byItsNumbers() const { return byItsNumbers_; }

private:
    std::vector<double> values_;
    std::vector<std::string> conclusions_;
    bool byItsNumbers_ = false;
    std::vector<std::string> disagreements_;
};

struct Claim {
    std::string name;
    std::function<void(Proof&)> compute;
};

struct Fact {
    std::string name;
    std::string file;                      // under tests/
    std::string test;                      // a test's name in it
    std::vector<std::string> conclusions;  // the words of the lexicon its sentences draw, which the test proves
};

// The claims, by the lesson's sections (the README's sentences stand with
// the section of their notion).
std::vector<Claim> tryThisFirst();
std::vector<Claim> theLightingEquation();
std::vector<Claim> thePoseAtAGlance();
std::vector<Claim> theHighlightDoesNotWander();
std::vector<Claim> gouraudInterpolation();
std::vector<Claim> phongGloss();
std::vector<Claim> normals();
std::vector<Claim> whereTheLightLives();
std::vector<Claim> aSecondLight();
std::vector<Claim> theViewer();
std::vector<Claim> twoSides();
std::vector<Claim> distanceAndASpot();
std::vector<Claim> colour();
std::vector<Claim> commonMistakes();
std::vector<Claim> theVerticesTermByTerm();
std::vector<Claim> theTools();
// The pictures' alternative texts, which say what each picture shows.
std::vector<Claim> pictures();

std::vector<Claim> allClaims();
std::vector<Fact> allFacts();

}  // namespace claims
