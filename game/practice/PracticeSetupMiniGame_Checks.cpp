// The content a question needs, checked before anything of it is shown: content that cannot
// fill a question leaves the question on show as it is, with one line naming what is missing.

#include <cstddef>

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"
#include "game/content/SceneObjectDataArray.h"
#include "game/content/SceneObjectDataArrayX2.h"
#include "game/content/TitleData.h"
#include "game/content/TitleDataArray.h"
#include "game/content/TitleDataArrayOfArray.h"
#include "game/content/Vector3Data.h"
#include "game/practice/PracticeSetupMiniGame.h"
#include "game/practice/SceneObject.h"

namespace Tumbalo::NewClass {
namespace {

// The message in TitlesProblem calls entry 2 the normal scale, so entries 0 to 2 have to exist.
constexpr int kMinimumScales = 3;

// Gives null both for an index outside the list and for an entry that is unset, so a caller has
// one pointer to test. With 3 entries, index -1 and index 3 give null, and index 2 gives the last
// entry.
template <class T>
const T* At(const std::vector<engine::Ref<T>>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(index)].Get();
}

// Count(1, "tile", "tiles") gives "1 tile"; 0 takes the plural, "0 tiles".
std::string Count(std::size_t n, const char* one, const char* many) {
    return engine::Str(n, " ", n == 1 ? one : many);
}

// "<field>[<language>]": the record of one language.
std::string Of(const char* field, int language) {
    return engine::Str(field, "[", language, "]");
}

// The first missing entry of a list, as "<what> <k> is missing", or empty.
template <class T>
std::string Missing(const std::vector<engine::Ref<T>>& list, const std::string& what) {
    // Stops at the lowest unset index: with entry 1 of 3 unset, the result is "answer tile 1 is
    // missing (3 listed)".
    for (std::size_t k = 0; k < list.size(); ++k)
        if (!list[k]) return engine::Str(what, " ", k, " is missing (", list.size(), " listed)");
    // An empty list passes too, so a caller that needs at least one entry has to test for that
    // itself.
    return {};
}

// The text states the rule that has to hold, with what was found in brackets. Language 2 of a
// two-entry list gives "chooseTitles has a record for language 2 (2 records)"; an unset entry 1 of
// the same list adds ", that one missing" after the count. An empty result also promises the
// caller that list[language] is in range and set.
template <class T>
std::string LanguageProblem(const std::vector<engine::Ref<T>>& list, const char* field,
                            int language) {
    if (At(list, language)) return {};
    return engine::Str(field, " has a record for language ", language, " (",
                       Count(list.size(), "record", "records"),
                       language < static_cast<int>(list.size()) ? ", that one missing)" : ")");
}

// The returned text is spelled like the member it stands for, so a message leads straight to the
// list that has to be filled.
const char* ContentField(Options option) {
    switch (option) {
        case Options::Vowels:
            return "vowelsArray";
        case Options::Alphabet:
            return "alphabetArray";
        case Options::Numbers:
            return "numbersArray";
        case Options::Colors:
            return "colorsArray";
        case Options::Animals:
            return "animalsArray";
        case Options::Sizes:
            return "sizeTittlesArray";
        case Options::Shapes:
            return "shapesArray";
        case Options::Music:
            return "musicArray";
    }
    // Reached just for a value that is none of the listed kinds; ContentProblem runs the range
    // test of TitlesProblem before this text is needed.
    return "?";
}

}  // namespace

// ---- Safe lookups ------------------------------------------------------------------------------

const TitleData* PracticeSetupMiniGame::Template(int language) const {
    // The language picks the record and menuOptions the entry within it, so the numeric order of
    // Options has to match the order of the content. Null when either step finds nothing.
    const TitleDataArray* templates = At(chooseTitles, language);
    return templates ? At(templates->Titles(), static_cast<int>(menuOptions)) : nullptr;
}

const PracticeSetupMiniGame::Refs<TitleData>* PracticeSetupMiniGame::AnswerNames(
    int language) const {
    // Three levels deep: language, then option, then the answers. The result points into the
    // content record rather than to a copy, and is null when the language or the option has no
    // entry. A list that is found can still be empty or have unset entries; TitlesProblem tests
    // for both.
    const TitleDataArrayOfArray* names = At(optionsTitle, language);
    const TitleDataArray* option =
        names ? At(names->Titles(), static_cast<int>(menuOptions)) : nullptr;
    return option ? &option->Titles() : nullptr;
}

// The kinds with one thing per answer. Together with GroupArrays this splits up the options,
// except Sizes, which is in neither because it has lists of its own. AnswersProblem dereferences
// both results without a test, so its case labels have to agree with these two switches.
const PracticeSetupMiniGame::Refs<SceneObjectDataArray>* PracticeSetupMiniGame::SingleArrays()
    const {
    switch (menuOptions) {
        case Options::Numbers:
            return &numbersArray;
        case Options::Animals:
            return &animalsArray;
        case Options::Shapes:
            return &shapesArray;
        case Options::Music:
            return &musicArray;
        default:
            return nullptr;
    }
}

// The kinds where an answer has a whole group of things instead of a single one.
const PracticeSetupMiniGame::Refs<SceneObjectDataArrayX2>* PracticeSetupMiniGame::GroupArrays()
    const {
    switch (menuOptions) {
        case Options::Vowels:
            return &vowelsArray;
        case Options::Alphabet:
            return &alphabetArray;
        case Options::Colors:
            return &colorsArray;
        default:
            return nullptr;
    }
}

// Null has two causes here: the option keeps no list of this shape, or the language has no record
// in it.
const SceneObjectDataArray* PracticeSetupMiniGame::SingleList(int language) const {
    const Refs<SceneObjectDataArray>* arrays = SingleArrays();
    return arrays ? At(*arrays, language) : nullptr;
}

const SceneObjectDataArrayX2* PracticeSetupMiniGame::GroupList(int language) const {
    const Refs<SceneObjectDataArrayX2>* arrays = GroupArrays();
    return arrays ? At(*arrays, language) : nullptr;
}

// ---- Checks ------------------------------------------------------------------------------------

std::string PracticeSetupMiniGame::ContentProblem(int language) const {
    // The order matters: AnswersProblem takes the number of answer names, and AnswerNames may be
    // dereferenced for it just because TitlesProblem came back empty. The first problem found is
    // the one returned, and an empty text means the question can be filled.
    if (std::string problem = TilesProblem(); !problem.empty()) return problem;
    if (std::string problem = TitlesProblem(language); !problem.empty()) return problem;
    return AnswersProblem(language, static_cast<int>(AnswerNames(language)->size()));
}

std::string PracticeSetupMiniGame::TilesProblem() const {
    // Tested apart from the unset entries, since Missing finds nothing wrong with an empty list.
    if (sceneObjects.empty()) return "sceneObjects holds at least one answer tile (0 tiles)";
    return Missing(sceneObjects, "answer tile");
}

// Works from the outer record inwards, so that each step may rely on the one before: range of the
// option, record of the language, entry of the option, then the single names.
std::string PracticeSetupMiniGame::TitlesProblem(int language) const {
    const int option = static_cast<int>(menuOptions);
    // Comes first because the lookups below use the option as an index.
    if (option < 0 || option >= kOptionCount)
        return engine::Str("menuOptions is one of the ", kOptionCount, " kinds (value ", option,
                           ")");
    if (std::string p = LanguageProblem(chooseTitles, "chooseTitles", language); !p.empty())
        return p;
    // LanguageProblem has just passed, so the message can index chooseTitles directly to count its
    // entries.
    if (!Template(language))
        return engine::Str(Of("chooseTitles", language), " has a template for option ", option,
                           " (", Count(chooseTitles[language]->Titles().size(), "entry", "entries"),
                           ")");
    if (std::string p = LanguageProblem(optionsTitle, "optionsTitle", language); !p.empty())
        return p;
    const Refs<TitleData>* names = AnswerNames(language);
    // The language's record is known to be there by now, so null means that the option has no list
    // in it.
    if (!names)
        return engine::Str(Of("optionsTitle", language), " names the answers of option ", option,
                           " (", Count(optionsTitle[language]->Titles().size(), "list", "lists"),
                           ")");
    if (names->empty())
        return engine::Str(Of("optionsTitle", language), " names at least one answer of option ",
                           option, " (0 answers)");
    if (std::string p = Missing(*names, Of("optionsTitle", language) + " answer name"); !p.empty())
        return p;
    // Applies to every option, not just Sizes: with two scales a Numbers question is refused as
    // well.
    if (sizeValueArray.size() < kMinimumScales)
        return engine::Str("sizeValueArray holds at least ", kMinimumScales,
                           " scales, entry 2 the normal one (",
                           Count(sizeValueArray.size(), "scale", "scales"), ")");
    return Missing(sizeValueArray, "sizeValueArray scale");
}

// Checks the content list of the current option against the number of answer names and the number
// of tiles. It relies on TitlesProblem having passed, both for a valid option and for the scales
// that the Sizes case compares with.
std::string PracticeSetupMiniGame::AnswersProblem(int language, int answers) const {
    const std::size_t tiles = sceneObjects.size();
    const std::string field = Of(ContentField(menuOptions), language);
    // The list has to reach the larger of the two counts; extra entries are accepted. With 5
    // answers and 3 tiles, 4 things fail the first test ("4 things, 5 answers"). With 2 answers
    // and 3 tiles, 2 things pass it and fail the second ("2 things, 3 tiles").
    auto tooFew = [&](std::size_t have, const char* one, const char* many) -> std::string {
        if (have < static_cast<std::size_t>(answers))
            return engine::Str(field, " holds one ", one, " per answer (", Count(have, one, many),
                               ", ", answers, " answers)");
        if (have < tiles)
            return engine::Str(field, " holds one ", one, " per tile (", Count(have, one, many),
                               ", ", Count(tiles, "tile", "tiles"), ")");
        return {};
    };

    switch (menuOptions) {
        case Options::Numbers:
        case Options::Animals:
        case Options::Shapes:
        case Options::Music: {
            // SingleArrays is non-null for exactly these four kinds. A kind added to this case but
            // not to that switch would dereference null here.
            if (std::string p =
                    LanguageProblem(*SingleArrays(), ContentField(menuOptions), language);
                !p.empty())
                return p;
            // SingleList cannot be null once LanguageProblem has passed for the same list and
            // language.
            const Refs<SceneObjectData>& things = SingleList(language)->SceneObjectsData();
            if (std::string p = tooFew(things.size(), "thing", "things"); !p.empty()) return p;
            // Looks at the whole list, so an unset entry beyond the number needed is a problem
            // too.
            return Missing(things, field + " thing");
        }
        case Options::Vowels:
        case Options::Alphabet:
        case Options::Colors: {
            // The same agreement as above, this time with the switch in GroupArrays.
            if (std::string p =
                    LanguageProblem(*GroupArrays(), ContentField(menuOptions), language);
                !p.empty())
                return p;
            const Refs<SceneObjectDataArray>& groups =
                GroupList(language)->SceneObjectsDataArrayX2();
            // Here the groups are counted, not the things in them: one group per answer and per
            // tile.
            if (std::string p = tooFew(groups.size(), "group", "groups"); !p.empty()) return p;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                // Has to come before the group's things are read through the same reference.
                if (!groups[g]) return engine::Str(field, " group ", g, " is missing");
                const Refs<SceneObjectData>& things = groups[g]->SceneObjectsData();
                // One thing is enough for a group, but none is not, and Missing would let an empty
                // group pass.
                if (things.empty())
                    return engine::Str(field, " group ", g, " holds at least one thing (0 things)");
                if (std::string p = Missing(things, engine::Str(field, " group ", g, " thing"));
                    !p.empty())
                    return p;
            }
            return {};
        }
        case Options::Sizes: {
            if (std::string p = LanguageProblem(sizeTittlesArray, "sizeTittlesArray", language);
                !p.empty())
                return p;
            const Refs<SceneObjectData>& names =
                sizeTittlesArray[static_cast<std::size_t>(language)]->SceneObjectsData();
            // Has to match exactly, unlike the other counts: 4 names for 3 scales are refused just
            // as 2 are.
            if (names.size() != sizeValueArray.size())
                return engine::Str(field, " names every scale of sizeValueArray (",
                                   Count(names.size(), "name", "names"), ", ",
                                   Count(sizeValueArray.size(), "scale", "scales"), ")");
            // Names and scales are equal in number by now, so a shortage here means that there are
            // too few scales as well.
            if (std::string p = tooFew(names.size(), "size", "sizes"); !p.empty()) return p;
            if (std::string p = Missing(names, field + " name"); !p.empty()) return p;
            // The pictures are not kept per language, so there is a single reference to test and
            // no language index.
            if (!sizesObjectsArray) return "sizesObjectsArray is assigned (it is not)";
            const Refs<SceneObjectDataArray>& groups = sizesObjectsArray->SceneObjectsDataArrayX2();
            bool pictured = false;
            for (std::size_t g = 0; g < groups.size(); ++g) {
                if (!groups[g]) return engine::Str("sizesObjectsArray group ", g, " is missing");
                const Refs<SceneObjectData>& things = groups[g]->SceneObjectsData();
                if (std::string p =
                        Missing(things, engine::Str("sizesObjectsArray group ", g, " thing"));
                    !p.empty())
                    return p;
                // Empty groups are allowed as long as one group has a thing: sizes 0, 2, 0 pass,
                // while 0, 0 or no groups at all do not.
                pictured = pictured || !things.empty();
            }
            if (!pictured)
                return engine::Str("sizesObjectsArray holds a group with at least one thing (",
                                   Count(groups.size(), "group", "groups"), ", all empty)");
            return {};
        }
    }
    // Each listed kind returns inside its own case, so just a value outside them gets here.
    return {};
}

// Puts the consequence in front of the problem, so the line tells what did not happen as well as
// why.
void PracticeSetupMiniGame::Report(const std::string& problem) const {
    faults.Report(*this, "the question is not asked: " + problem);
}

}  // namespace Tumbalo::NewClass
