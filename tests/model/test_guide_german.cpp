// The German user guide states the same exercises as the English one. Its marks carry the
// same names and, in German form (a decimal comma, German words), the values the model
// computes, so an exercise that the model makes false fails in both languages, and a mark
// lost or renamed in the translation fails here.
#include "guide_facts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

using namespace mirelto::testing;

namespace {

// A computed value as the German guide must write it: a number with its decimal point as a
// comma and the same digits, a word of the English guide as its German word. A word the
// table does not know (a direction the model would only give if an exercise went wrong)
// can match no German text.
std::string inGerman(const std::string& english)
{
    static const std::regex number(R"(-?[0-9]+(\.[0-9]+)?)");
    if (std::regex_match(english, number)) {
        std::string german = english;
        std::replace(german.begin(), german.end(), '.', ',');
        return german;
    }
    static const std::map<std::string, std::string> words = {
        {"rises", "steigt"}, {"falls", "fällt"}, {"rises and falls", "steigt und fällt"},
        {"below", "unter"},  {"flat", "flach"},  {"black", "schwarz"},
        {"green", "grün"},   {"red", "rot"},     {"ON", "ON"},
        {"OFF", "OFF"},
    };
    const auto it = words.find(english);
    return it != words.end() ? it->second : "(no German word for \"" + english + "\")";
}

std::vector<std::string> namesOf(const std::multimap<std::string, std::string>& facts)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : facts)
        names.push_back(name);
    return names;
}

TEST(GermanGuide, WritesNumbersAndWordsInGermanForm)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"248.8", "248,8"}, {"-191.3", "-191,3"}, {"0.000", "0,000"}, {"106", "106"},
        {"rises", "steigt"}, {"green", "grün"},   {"ON", "ON"},
    };
    for (const auto& [english, german] : cases)
        EXPECT_EQ(inGerman(english), german) << english;
    // What the model gives when an exercise has gone wrong must not pass as a German word.
    for (const std::string wrong : {"does not rise", "mixed", "no sign", "nan"})
        EXPECT_EQ(inGerman(wrong).rfind("(no German word", 0), 0u) << wrong;
}

// The German guide and the German teachers' note beside the mystery cells.
TEST(GermanGuide, EveryMarkedValueIsWhatTheModelComputes)
{
    const std::string german = readText(MIRELTO_GUIDE_DE_FILE);
    const std::string germanNote = readText(MIRELTO_CELLS_DIR "/teachers-note_de.html");
    ASSERT_FALSE(german.empty()) << "cannot read " << MIRELTO_GUIDE_DE_FILE;
    ASSERT_FALSE(germanNote.empty()) << "cannot read the German teachers' note";

    // Every mark of the English texts stands in the German ones as often, under its name.
    const auto germanFacts = guideFacts(german);
    const auto germanNoteFacts = guideFacts(germanNote);
    EXPECT_EQ(namesOf(germanFacts), namesOf(guideFacts(readText(MIRELTO_GUIDE_FILE))));
    EXPECT_EQ(namesOf(germanNoteFacts), namesOf(guideFacts(readText(MIRELTO_CELLS_DIR "/teachers-note.html"))));

    auto stated = germanFacts;
    stated.insert(germanNoteFacts.begin(), germanNoteFacts.end());
    const auto computed = computedGuideFacts(stated);
    for (const auto& [name, text] : stated) {
        const auto it = computed.find(name);
        if (it == computed.end()) {
            ADD_FAILURE() << "the German texts state " << name << " = " << text << " but nothing checks it";
            continue;
        }
        // A password is what opens the cell, in any language.
        const std::string expected = name.rfind("password-", 0) == 0 ? it->second : inGerman(it->second);
        EXPECT_EQ(text, expected) << "the German " << name << " is not what the model computes (" << it->second << ")";
    }
}

// F1 opens a guide at a window's section by its anchor, and the contents link to the
// sections: the German guide must hold every anchor the English one has, and its links
// must lead to its own anchors.
TEST(GermanGuide, KeepsTheEnglishGuidesAnchorsAndLinks)
{
    const std::string german = readText(MIRELTO_GUIDE_DE_FILE);
    const std::string english = readText(MIRELTO_GUIDE_FILE);
    auto all = [](const std::string& text, const char* pattern) {
        const std::regex re(pattern);
        std::vector<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
            found.push_back((*it)[1].str());
        return found;
    };
    const auto anchors = all(german, R"re(<a name="([^"]+)")re");
    EXPECT_EQ(anchors, all(english, R"re(<a name="([^"]+)")re"));
    const auto links = all(german, R"re(href="([^"]*)")re");
    EXPECT_EQ(links, all(english, R"re(href="([^"]*)")re"));
    for (const std::string& link : links) {
        ASSERT_FALSE(link.empty());
        EXPECT_EQ(link[0], '#') << link;
        EXPECT_NE(std::find(anchors.begin(), anchors.end(), link.substr(1)), anchors.end()) << link;
    }
}

} // namespace
