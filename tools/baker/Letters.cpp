/*
 * Sorts the catalog's words under the letters of an alphabet and marks the bytes that show the
 * letter. Words and letters are compared in folded form: NextCodePoint and Fold turn text into
 * plain ASCII, and FindLetter maps a match back to byte offsets in the original word. LetterGroups
 * builds on that and on FirstLetterKey, and VowelGroups picks its groups out of what LetterGroups
 * returns. The groups hold pointers into the catalog, so the catalog has to outlive them
 * unchanged.
 */
#include "Letters.h"

#include <algorithm>

namespace tumbalo::baker {

namespace {

// Decodes one UTF-8 code point at `i`, advancing `i`.
char32_t NextCodePoint(const std::string& s, size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow. For ñ (C3 B1) one follows: 0xC3 & 0x1F is 3, and
    // (3 << 6) | 0x31 gives 0xF1.
    int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    ++i;
    // The size test ends a sequence cut off by the end of the string instead of reading past it.
    for (; extra > 0 && i < s.size(); --extra, ++i)
        cp = (cp << 6) | (s[i] & 0x3F);
    return cp;
}

// Lower case ASCII for a letter, accents and diaeresis removed; ñ stays ñ (written "~n").
std::string Fold(char32_t cp) {
    switch (cp) {
        case U'á':
        case U'Á':
            return "a";
        case U'é':
        case U'É':
            return "e";
        case U'í':
        case U'Í':
            return "i";
        case U'ó':
        case U'Ó':
            return "o";
        case U'ú':
        case U'Ú':
        case U'ü':
        case U'Ü':
            return "u";
        case U'ñ':
        case U'Ñ':
            return "~n";
        default:
            break;
    }
    if (cp < 0x80) return std::string(1, char(std::tolower(int(cp))));
    return "?";
}

std::string FoldLetter(const std::string& letter) {
    std::string out;
    for (size_t i = 0; i < letter.size();)
        out += Fold(NextCodePoint(letter, i));
    return out;
}

// Where the letter first shows in the word (byte offset and length), or npos.
std::pair<size_t, size_t> FindLetter(const std::string& word, const std::string& folded) {
    // Matching runs over whole code points, so the letter "n" cannot match the second half of the
    // "~n" that ñ folds to.
    std::vector<std::pair<size_t, std::string>> points;  // byte offset, folded
    for (size_t i = 0; i < word.size();) {
        const size_t at = i;
        points.emplace_back(at, Fold(NextCodePoint(word, i)));
    }
    for (size_t k = 0; k < points.size(); ++k) {
        std::string acc;
        for (size_t m = k; m < points.size(); ++m) {
            acc += points[m].second;
            if (acc == folded) {
                // The match ends where the next code point starts. In "ñu" the points sit at bytes
                // 0 and 2, so ñ gives offset 0 and length 2.
                const size_t end = m + 1 < points.size() ? points[m + 1].first : word.size();
                return {points[k].first, end - points[k].first};
            }
            if (acc.size() >= folded.size()) break;
        }
    }
    return {std::string::npos, 0};
}

}  // namespace

// The offsets are bytes of one language's word, so lang must be the one the group was built for.
std::string LetterWord::HighlightedText(Lang lang) const {
    const std::string& w = thing->word[int(lang)].text;
    return w.substr(0, highlightAt) + kHighlightOpen + w.substr(highlightAt, highlightLength) +
           kHighlightClose + w.substr(highlightAt + highlightLength);
}

std::string FirstLetterKey(const std::string& word, const std::vector<Letter>& alphabet) {
    // The longest letter of the alphabet the word starts with, so "chile" is CH, not C.
    std::string best;
    size_t bestLength = 0;
    for (const Letter& l : alphabet) {
        const auto [at, length] = FindLetter(word, FoldLetter(l.letter));
        const std::string folded = FoldLetter(l.letter);
        // A longer folded letter replaces a shorter one whatever the alphabet's order; on equal
        // length the earlier letter stays. For "chile", "c" has size 1 and "ch" size 2.
        if (at == 0 && folded.size() > bestLength) {
            best = l.key;
            bestLength = folded.size();
        }
    }
    return best;
}

std::vector<LetterGroup> LetterGroups(const Catalog& cat, Lang lang) {
    const auto& alphabet = cat.alphabet[int(lang)];
    std::vector<LetterGroup> groups(alphabet.size());
    for (size_t g = 0; g < alphabet.size(); ++g)
        groups[g].letter = &alphabet[g];
    // Counts the word even when the cap keeps it out: with a cap of 3, five words give available 5
    // and three entries.
    auto add = [&](const Thing& t, size_t g, std::pair<size_t, size_t> where) {
        ++groups[g].available;
        if (int(groups[g].words.size()) < cat.maxWordsPerLetter)
            groups[g].words.push_back({&t, where.first, where.second});
    };
    // Words that start with the letter come first, then the ones the catalog adds.
    for (const Thing& t : cat.things) {
        if (!t.inLetters) continue;
        const std::string& w = t.word[int(lang)].text;
        const std::string key = FirstLetterKey(w, alphabet);
        for (size_t g = 0; g < alphabet.size(); ++g)
            if (alphabet[g].key == key) add(t, g, FindLetter(w, FoldLetter(alphabet[g].letter)));
    }
    // A second pass over the things, so that when the cap is reached it is the added words that
    // drop out first.
    for (const Thing& t : cat.things) {
        if (!t.inLetters) continue;
        for (const std::string& extra : t.extraLetters[int(lang)])
            for (size_t g = 0; g < alphabet.size(); ++g)
                if (alphabet[g].letter == extra) {
                    auto where = FindLetter(t.word[int(lang)].text, FoldLetter(extra));
                    // An added letter that does not occur in the word has nothing to highlight, so
                    // the word is left out.
                    if (where.first != std::string::npos) add(t, g, where);
                }
    }
    return groups;
}

std::vector<const Letter*> VowelLetters(const Catalog& cat, Lang lang) {
    std::vector<const Letter*> out;
    for (const std::string& v : cat.vowels)
        for (const Letter& letter : cat.alphabet[int(lang)])
            if (letter.letter == v) out.push_back(&letter);
    return out;
}

// Groups are matched by the address of their letter, which works because LetterGroups and
// VowelLetters both point into the same alphabet of cat.
std::vector<LetterGroup> VowelGroups(const Catalog& cat, Lang lang) {
    const std::vector<LetterGroup> all = LetterGroups(cat, lang);
    std::vector<LetterGroup> out;
    for (const Letter* v : VowelLetters(cat, lang))
        for (const LetterGroup& g : all)
            if (g.letter == v) out.push_back(g);
    return out;
}

}  // namespace tumbalo::baker
