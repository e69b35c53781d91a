#pragma once

#include <string>
#include <vector>

#include "Catalog.h"

namespace tumbalo::baker {

// The yellow highlight the letter screens put on a word's letter; the puzzle removes exactly
// these two tags.
inline constexpr const char* kHighlightOpen = "<#FFEF00><size=90>";
inline constexpr const char* kHighlightClose = "</color></size>";

// One word of a letter group, with the bytes of the word that show the letter.
struct LetterWord {
    const Thing* thing = nullptr;
    size_t highlightAt = 0;
    size_t highlightLength = 0;
    std::string HighlightedText(Lang lang) const;
};

struct LetterGroup {
    const Letter* letter = nullptr;
    std::vector<LetterWord> words;  // capped at the catalog's maxWordsPerLetter
    int available = 0;              // before the cap
};

// The letter (its key in the alphabet) a word starts with: accents folded, and in Spanish CH, LL
// and Ñ as letters of their own. Empty when the word starts with no letter of the alphabet.
std::string FirstLetterKey(const std::string& word, const std::vector<Letter>& alphabet);

// Per letter of the language's alphabet, in alphabet order, the pictured things whose word starts
// with it, then those the catalog adds to it.
std::vector<LetterGroup> LetterGroups(const Catalog& cat, Lang lang);

// The vowels' letters of the language's alphabet, in the catalog's vowel order (which may differ
// from the alphabet's).
std::vector<const Letter*> VowelLetters(const Catalog& cat, Lang lang);

// The groups of the vowels, in the catalog's vowel order.
std::vector<LetterGroup> VowelGroups(const Catalog& cat, Lang lang);

}  // namespace tumbalo::baker
