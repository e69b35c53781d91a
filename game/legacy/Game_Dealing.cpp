// Dealing a question: the working lists of the kind are copied afresh from the arrays of the
// language, the asked item and the right tile are drawn, the title is written, the right tile is
// filled from the asked item and every other tile from an item drawn among those left, each item
// leaving every working list of the kind as it is dealt, so the tiles show different items.

#include <algorithm>
#include <array>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/legacy/Game.h"
#include "game/legacy/SceneObjects.h"

namespace Tumbalo::OldClass {
namespace {

// The largest number of items the named arrays of a kind can hold.
constexpr std::size_t kVowelsAndColours = 5;
// These two limits are passed to CanDeal as its bound. DealSizes passes its own item count
// instead, so sizes have no upper limit.
constexpr std::size_t kNumbersAndShapes = 9;

// A picture's asset name: the name it gives itself, else its file name without the folder and
// the extension.
std::string AssetName(const engine::Sprite* picture) {
    // A picture entry that is not assigned gives an empty label, so Spanish tiles can be dealt
    // without reading through a null pointer.
    return picture ? picture->Name() : std::string();
}

// A uniform index into a list of `size` entries.
std::size_t Draw(std::size_t size) {
    // The size must be at least 1, because an empty list has no index to give. For 3 entries the
    // result is 0, 1 or 2. Callers rely on CanDeal and Holds to rule out empty lists.
    return static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(size)));
}

// Removes the entry and hands it back. Later entries move down by one, so taking index 1 of {a, b,
// c} returns b and leaves {a, c}, where index 1 now means c. The index must be inside the list; it
// is not checked here.
template <class T>
T Take(std::vector<T>& list, std::size_t index) {
    // Taken before the erase, which moves the following entries over this position.
    T taken = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

// Shrinks a list whose entry is no longer needed, or was read another way, so that it stays in
// step with the lists that Take shortens.
template <class T>
void Drop(std::vector<T>& list, std::size_t index) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

// The ten methods from here on only fix the language; the checks and the dealing are in the Deal
// method of each kind.
void Game::InitializeVocalsObjectInSpanish() {
    DealVowels(Language::Spanish);
}
void Game::InitializeVocalsObjectsInEnglish() {
    DealVowels(Language::English);
}
void Game::InitializeNumbersInSpanish() {
    DealNumbers(Language::Spanish);
}
void Game::InitializeNumbersInEnglish() {
    DealNumbers(Language::English);
}
void Game::InitializeColorsInSpanish() {
    DealColors(Language::Spanish);
}
void Game::InitializeColorsInEnglish() {
    DealColors(Language::English);
}
void Game::InitializeSizeInSpanish() {
    DealSizes(Language::Spanish);
}
void Game::InitializeSizeInEnglish() {
    DealSizes(Language::English);
}
void Game::InitializeShapesInSpanish() {
    DealShapes(Language::Spanish);
}
void Game::InitializeShapesInEnglish() {
    DealShapes(Language::English);
}

// Extra entries are accepted, since only the first `need` matter to the caller. Callers chain
// these checks with ||, so the first shortage ends the chain and a refused deal reports one
// problem, not several.
bool Game::Holds(std::string_view kind, std::string_view array, std::size_t have,
                 std::size_t need) {
    if (have >= need) return true;
    Report(engine::Str("no ", kind, " question dealt: ", array, " has ", have,
                       " entries, needs at least ", need));
    return false;
}

// Works from itemListCount, the number of tiles to fill, and stops at the first rule broken. Once
// it returns true, the Deal methods index the tile arrays and draw items without further checks,
// so a rule loosened here has to be replaced there.
bool Game::CanDeal(std::string_view kind, std::size_t items, std::size_t bound) {
    // A negative count becomes 0 before the cast; otherwise it would wrap to a huge unsigned
    // number and pass the test for zero.
    const std::size_t tiles = static_cast<std::size_t>(std::max(itemListCount, 0));
    if (tiles == 0) {
        Report(engine::Str("no ", kind, " question dealt: itemListCount is ", itemListCount,
                           ", needs at least 1 tile"));
        return false;
    }
    // The right tile is an index below itemList.size(). With 3 tiles and 4 entries the draw could
    // give tile 3, which is outside the tiles being dealt, so the question would have no right
    // answer among them.
    if (itemList.empty() || itemList.size() > tiles) {
        Report(engine::Str("no ", kind, " question dealt: the right tile is drawn among the ",
                           itemList.size(), " entries of itemList, which needs 1 to ",
                           "itemListCount (", tiles, ")"));
        return false;
    }
    // The four arrays are read at the same index for a tile, so each has to reach the tile count.
    // Longer arrays are fine; the surplus is not touched by the deal.
    if (!Holds(kind, "sceneObjects", sceneObjects.size(), tiles) ||
        !Holds(kind, "sceneObjectsImages", sceneObjectsImages.size(), tiles) ||
        !Holds(kind, "pivotsImages", pivotsImages.size(), tiles) ||
        !Holds(kind, "nameObjects", nameObjects.size(), tiles))
        return false;
    // DrawAnswerTile and FillTile write through these entries without testing them. Images, labels
    // and pivots may be unassigned, because those are tested where they are used.
    for (std::size_t i = 0; i < tiles; ++i)
        if (!sceneObjects[i]) {
            Report(engine::Str("no ", kind, " question dealt: sceneObjects[", i,
                               "] is not assigned, and all ", tiles, " tiles are needed"));
            return false;
        }
    // Each tile uses up one item. With 2 items and 3 tiles the third draw would be made from an
    // empty list.
    if (items < tiles) {
        Report(engine::Str("no ", kind, " question dealt: ", items, " items for ", tiles,
                           " tiles (itemListCount), and each tile needs an item of its own"));
        return false;
    }
    // For vowels and colours a sixth item would index past the fixed five-entry tables in the Deal
    // methods.
    if (items > bound) {
        Report(engine::Str("no ", kind, " question dealt: ", items, " items, at most ", bound,
                           " can be asked"));
        return false;
    }
    return true;
}

// Sets the mark on the drawn tile and clears none on the others. The caller must store the result
// in answerItem before it calls OtherTiles, which skips that index.
int Game::DrawAnswerTile() {
    const int tile = engine::Random::Range(0, static_cast<int>(itemList.size()));
    Tile(tile)->correctAnswer = true;
    return tile;
}

// With itemListCount 3 and answerItem 1 the result is {0, 2}. The bound is itemListCount and not
// the size of sceneObjects, so surplus tiles are left out.
std::vector<int> Game::OtherTiles() const {
    std::vector<int> others;
    for (int i = 0; i < itemListCount; ++i)
        if (i != answerItem) others.push_back(i);
    return others;
}

// The voice is stopped first, so the sentence of the old question does not run on under the new
// title. This happens even when no title text is assigned.
void Game::SetTitle(std::string text) {
    StopTitleVoice();
    if (engine::Text* title = tittleMiniGame.Get()) title->SetText(std::move(text));
}

// Writes the picture, label and word of one tile. An unassigned image or label is skipped and the
// rest of the tile is still filled. It leaves the scale alone; only DealSizes sets that, in its
// own fill step.
void Game::FillTile(int tile, engine::Sprite* picture, std::string label,
                    engine::Ref<engine::AudioClip> word) {
    const auto i = static_cast<std::size_t>(tile);
    if (engine::Image* image = sceneObjectsImages[i].Get()) image->SetSprite(picture);
    if (engine::Text* name = nameObjects[i].Get()) name->SetText(std::move(label));
    Tile(tile)->answer_Sound = word;
}

// The picture, voice and name tables share one order, A, E, I, O, U, which must also be the order
// of vowelArray and of the title words, because a single index selects from all of them. Until the
// checks pass only pointers are gathered, so a refused deal leaves the previous question as it
// was.
void Game::DealVowels(Language in) {
    const bool es = in == Language::Spanish;
    const std::array<const Sprites*, 5> pictures =
        es ? std::array<const Sprites*, 5>{&objectLetterArrayA_Spanish, &objectLetterArrayE_Spanish,
                                           &objectLetterArrayI_Spanish, &objectLetterArrayO_Spanish,
                                           &objectLetterArrayU_Spanish}
           : std::array<const Sprites*, 5>{&objectLetterArrayA_English, &objectLetterArrayE_English,
                                           &objectLetterArrayI_English, &objectLetterArrayO_English,
                                           &objectLetterArrayU_English};
    const std::array<const Clips*, 5> voices =
        es ? std::array<const Clips*, 5>{&objectLetterArrayA_AudioSpanish,
                                         &objectLetterArrayE_AudioSpanish,
                                         &objectLetterArrayI_AudioSpanish,
                                         &objectLetterArrayO_AudioSpanish,
                                         &objectLetterArrayU_AudioSpanish}
           : std::array<const Clips*, 5>{
                 &objectLetterArrayA_AudioEnglish, &objectLetterArrayE_AudioEnglish,
                 &objectLetterArrayI_AudioEnglish, &objectLetterArrayO_AudioEnglish,
                 &objectLetterArrayU_AudioEnglish};
    const std::array<const Texts*, 5> names = {
        &objectNameLetterArrayA_English, &objectNameLetterArrayE_English,
        &objectNameLetterArrayI_English, &objectNameLetterArrayO_English,
        &objectNameLetterArrayU_English};
    static constexpr const char* kVowel = "AEIOU";
    const Clips& titleWords = es ? vowelArray_AudioEsp : vowelArray_AudioEng;
    const std::size_t n = vowelArray.size();
    if (!CanDeal("Vowels", n, kVowelsAndColours) ||
        !Holds("Vowels", es ? "vowelArray_AudioEsp" : "vowelArray_AudioEng", titleWords.size(), n))
        return;
    // CanDeal has limited n to 5, so k stays inside the tables and kVowel. For k = 1 in English
    // the names reported are objectLetterArrayE_English, objectLetterArrayE_AudioEnglish and
    // objectNameLetterArrayE_English. Voices and English names must cover every picture, since the
    // picture's index is used for them too.
    for (std::size_t k = 0; k < n; ++k) {
        const std::string letter(1, kVowel[k]);
        const std::string lang = es ? "Spanish" : "English";
        const std::size_t count = pictures[k]->size();
        if (!Holds("Vowels", "objectLetterArray" + letter + "_" + lang, count, 1) ||
            !Holds("Vowels", "objectLetterArray" + letter + "_Audio" + lang, voices[k]->size(),
                   count) ||
            (!es && !Holds("Vowels", "objectNameLetterArray" + letter + "_English",
                           names[k]->size(), count)))
            return;
    }

    objectsLetterAList = *pictures[0];
    objectsLetterEList = *pictures[1];
    objectsLetterIList = *pictures[2];
    objectsLetterOList = *pictures[3];
    objectsLetterUList = *pictures[4];
    objectsLetterAList_Audio = *voices[0];
    objectsLetterEList_Audio = *voices[1];
    objectsLetterIList_Audio = *voices[2];
    objectsLetterOList_Audio = *voices[3];
    objectsLetterUList_Audio = *voices[4];
    // Spanish labels come from the picture's asset name, so the name lists are needed for English
    // only. A Spanish deal leaves these five as they were.
    if (!es) {
        objectNameLetterAList = *names[0];
        objectNameLetterEList = *names[1];
        objectNameLetterIList = *names[2];
        objectNameLetterOList = *names[3];
        objectNameLetterUList = *names[4];
    }
    vowelList = vowelArray;
    // The lists are copied into the list of lists. Dealing shortens these inner copies only, and
    // objectsLetterAList and its siblings keep their full content.
    listOfListLetterObjects = {objectsLetterAList, objectsLetterEList, objectsLetterIList,
                               objectsLetterOList, objectsLetterUList};
    listOfListLetterObjects_Audio = {objectsLetterAList_Audio, objectsLetterEList_Audio,
                                     objectsLetterIList_Audio, objectsLetterOList_Audio,
                                     objectsLetterUList_Audio};
    listOfListLetterObjectsName.clear();
    if (!es)
        listOfListLetterObjectsName = {objectNameLetterAList, objectNameLetterEList,
                                       objectNameLetterIList, objectNameLetterOList,
                                       objectNameLetterUList};
    // Cuts the five lists down to the vowels in use, so the outer lists start at the same length
    // as vowelList. The loop above checked only the first n, and any list past them goes away here
    // unchecked.
    listOfListLetterObjects.resize(n);
    listOfListLetterObjects_Audio.resize(n);
    if (!es) listOfListLetterObjectsName.resize(n);
    // This list is not shortened while dealing, so correctAnswer remains a valid index into it
    // after the tiles are filled.
    audioList = titleWords;

    correctAnswer = static_cast<int>(Draw(n));
    answerItem = DrawAnswerTile();
    // A reference into vowelList, so the title has to be built before the first fill removes that
    // entry and moves the next vowel into its place.
    const std::string& vowel = vowelList[static_cast<std::size_t>(correctAnswer)];
    SetTitle(es ? "Elige el objeto que empieza \n con la vocal " + openStyle + vowel + closeStyle +
                      ":"
                : "Choose the object \n that starts with " + openStyle + vowel + closeStyle + ":");

    // The same j picks the picture, its voice and its English name, which keeps the three matched.
    // Then the whole vowel is dropped from each outer list, so no other tile can show an object of
    // that letter. selectedObject is overwritten for each tile and ends as the index drawn for the
    // last one.
    auto fill = [&](int tile, std::size_t item) {
        Sprites& itemPictures = listOfListLetterObjects[item];
        const std::size_t j = Draw(itemPictures.size());
        selectedObject = static_cast<int>(j);
        engine::Sprite* picture = Take(itemPictures, j).Get();
        engine::Ref<engine::AudioClip> word = Take(listOfListLetterObjects_Audio[item], j);
        std::string label = es ? AssetName(picture) : Take(listOfListLetterObjectsName[item], j);
        FillTile(tile, picture, std::move(label), word);
        // The drops come last because itemPictures refers into the outer list and is no longer
        // valid once its entry is erased.
        Drop(vowelList, item);
        Drop(listOfListLetterObjects, item);
        Drop(listOfListLetterObjects_Audio, item);
        if (!es) Drop(listOfListLetterObjectsName, item);
    };
    // The right tile goes first, while correctAnswer still matches the full lists. If item 2 of A,
    // E, I, O, U is asked, A, E, O, U remain, and the next draw is from 0 to 3, where 2 now means
    // O.
    fill(answerItem, static_cast<std::size_t>(correctAnswer));
    for (int tile : OtherTiles())
        fill(tile, Draw(vowelList.size()));
}

// Item i is the number, the picture, the English word and the clip at index i. numberArray serves
// both languages and sets how many items there are.
void Game::DealNumbers(Language in) {
    const bool es = in == Language::Spanish;
    const Clips& words = es ? numberArray_AudioEsp : numberArray_AudioEng;
    const std::size_t n = numberArray.size();
    if (!CanDeal("Numbers", n, kNumbersAndShapes) ||
        !Holds("Numbers", "objectsNumberArray", objectsNumberArray.size(), n) ||
        (!es &&
         !Holds("Numbers", "objectsNumberArray_English", objectsNumberArray_English.size(), n)) ||
        !Holds("Numbers", es ? "numberArray_AudioEsp" : "numberArray_AudioEng", words.size(), n))
        return;

    objectsNumberList = objectsNumberArray;
    if (!es) objectsNumberList_English = objectsNumberArray_English;
    numberList = numberArray;
    // Two copies with different uses: audioList stays whole for the asked item at correctAnswer,
    // while audioListT loses an entry with each tile.
    audioList = words;
    audioListT = words;

    correctAnswer = static_cast<int>(Draw(n));
    answerItem = DrawAnswerTile();
    const std::string& number = numberList[static_cast<std::size_t>(correctAnswer)];
    SetTitle(es ? "Elige el número  " + openStyle + number
                : "Choose the number " + openStyle + number);

    // The number itself appears only in the title, so it is dropped rather than taken. It still
    // has to go, because the next draw uses the length of numberList.
    auto fill = [&](int tile, std::size_t item) {
        engine::Sprite* picture = Take(objectsNumberList, item).Get();
        std::string label = es ? AssetName(picture) : Take(objectsNumberList_English, item);
        FillTile(tile, picture, std::move(label), Take(audioListT, item));
        Drop(numberList, item);
    };
    fill(answerItem, static_cast<std::size_t>(correctAnswer));
    for (int tile : OtherTiles())
        fill(tile, Draw(numberList.size()));
}

// The pictures are shared by both languages; only the words and clips differ. The item count comes
// from the word array of the chosen language, whose order must follow the picture table: red,
// blue, yellow, green, orange.
void Game::DealColors(Language in) {
    const bool es = in == Language::Spanish;
    const Texts& colours = es ? colorArray : colorArray_English;
    const Clips& words = es ? colorArray_AudioEsp : colorArray_AudioEng;
    const std::array<const Sprites*, 5> pictures = {
        &objectsColorRedArray, &objectsColorBlueArray, &objectsColorYellowArray,
        &objectsColorGreenArray, &objectsColorOrangeArray};
    static constexpr std::array<const char*, 5> kArrays = {
        "objectsColorRedArray", "objectsColorBlueArray", "objectsColorYellowArray",
        "objectsColorGreenArray", "objectsColorOrangeArray"};
    const std::size_t n = colours.size();
    if (!CanDeal("Colors", n, kVowelsAndColours) ||
        !Holds("Colors", es ? "colorArray_AudioEsp" : "colorArray_AudioEng", words.size(), n))
        return;
    // One picture per colour in use is enough, since a colour is dealt to one tile at most.
    for (std::size_t k = 0; k < n; ++k)
        if (!Holds("Colors", kArrays[k], pictures[k]->size(), 1)) return;

    objectsColorRedList = objectsColorRedArray;
    objectsColorBlueList = objectsColorBlueArray;
    objectsColorYellowList = objectsColorYellowArray;
    objectsColorGreenList = objectsColorGreenArray;
    objectsColorOrangeList = objectsColorOrangeArray;
    listOfListColorsObjects = {objectsColorRedList, objectsColorBlueList, objectsColorYellowList,
                               objectsColorGreenList, objectsColorOrangeList};
    listOfListColorsObjects.resize(n);
    // A reference to the member, so the removals made while dealing shorten colorList or
    // colorList_English itself and not a local copy.
    Texts& names = es ? colorList : colorList_English;
    names = colours;
    audioList = words;
    audioListT = words;

    correctAnswer = static_cast<int>(Draw(n));
    answerItem = DrawAnswerTile();
    const std::string& colour = names[static_cast<std::size_t>(correctAnswer)];
    SetTitle(es ? "Elige el objeto de color " + openStyle + colour + closeStyle + ":"
                : "Choose the " + openStyle + colour + closeStyle + " object:");

    // The label is the colour word, not the name of the picture. Only the inner picture list is
    // drawn from at random; the word and the clip follow the item index.
    auto fill = [&](int tile, std::size_t item) {
        Sprites& itemPictures = listOfListColorsObjects[item];
        const std::size_t j = Draw(itemPictures.size());
        selectedObject = static_cast<int>(j);
        engine::Sprite* picture = Take(itemPictures, j).Get();
        FillTile(tile, picture, Take(names, item), Take(audioListT, item));
        Drop(listOfListColorsObjects, item);
    };
    fill(answerItem, static_cast<std::size_t>(correctAnswer));
    for (int tile : OtherTiles())
        fill(tile, Draw(names.size()));
}

// Every tile shows the same picture, and only scale, word and clip differ. English has separate
// clips for the title and for the tiles, while Spanish uses one set for both.
void Game::DealSizes(Language in) {
    const bool es = in == Language::Spanish;
    const Texts& sizes = es ? sizeArray : sizeArray_English;
    const Clips& words = es ? sizeArray_AudioEsp : sizeArray_AudioEng;
    const Clips& titleWords = es ? sizeArray_AudioEsp : sizeTittleArray_AudioEng;
    // Every Spanish vowel list and every colour list may give the picture.
    const std::array<const Sprites*, 10> pictures = {
        &objectLetterArrayA_Spanish, &objectLetterArrayE_Spanish, &objectLetterArrayI_Spanish,
        &objectLetterArrayO_Spanish, &objectLetterArrayU_Spanish, &objectsColorRedArray,
        &objectsColorBlueArray,      &objectsColorYellowArray,    &objectsColorGreenArray,
        &objectsColorOrangeArray};
    static constexpr std::array<const char*, 10> kArrays = {
        "objectLetterArrayA_Spanish", "objectLetterArrayE_Spanish", "objectLetterArrayI_Spanish",
        "objectLetterArrayO_Spanish", "objectLetterArrayU_Spanish", "objectsColorRedArray",
        "objectsColorBlueArray",      "objectsColorYellowArray",    "objectsColorGreenArray",
        "objectsColorOrangeArray"};
    const std::size_t n = sizes.size();
    // The last word is never asked, so one more than can be asked is needed.
    if (n < 2) {
        Report(engine::Str("no Sizes question dealt: ", es ? "sizeArray" : "sizeArray_English",
                           " has ", n, " entries, needs at least 2 (the last is never asked)"));
        return;
    }
    // The test above guarantees n is at least 2, so n - 1 cannot wrap below zero. The title needs
    // one clip fewer than the tiles because the last size is not asked. Passing n as the bound as
    // well means the upper limit cannot refuse a deal.
    if (!CanDeal("Sizes", n, n) || !Holds("Sizes", "sizeValueArray", sizeValueArray.size(), n) ||
        !Holds("Sizes", es ? "sizeArray_AudioEsp" : "sizeArray_AudioEng", words.size(), n) ||
        !Holds("Sizes", es ? "sizeArray_AudioEsp" : "sizeTittleArray_AudioEng", titleWords.size(),
               n - 1))
        return;
    for (std::size_t k = 0; k < pictures.size(); ++k)
        if (!Holds("Sizes", kArrays[k], pictures[k]->size(), 1)) return;

    Texts& names = es ? sizeList : sizeList_English;
    names = sizes;
    sizeValueList = sizeValueArray;
    audioListT = words;
    audioList = titleWords;
    listOfListSizeObjects.clear();
    for (const Sprites* list : pictures)
        listOfListSizeObjects.push_back(*list);

    // With 3 sizes this draws 0 or 1. Size 2 can still be dealt to another tile, since the draws
    // for those tiles cover all the words left.
    correctAnswer = static_cast<int>(Draw(n - 1));
    answerItem = DrawAnswerTile();
    const std::string& size = names[static_cast<std::size_t>(correctAnswer)];
    // English builds the superlative from the plain word: "Big" gives "Biggest" and "Small" gives
    // "Smallest". The comparison is exact, so another spelling or case of "Big" takes "est".
    SetTitle(es ? "Elige el objeto más " + openStyle + size
                : "Choose the " + openStyle + size + (size == "Big" ? "gest" : "est") + closeStyle +
                      " object:");

    // The list is drawn first and then a picture inside it, so a picture in a short list is more
    // likely than one in a long list. Nothing is removed from these lists, which keeps the
    // reference valid.
    const Sprites& drawn = listOfListSizeObjects[Draw(listOfListSizeObjects.size())];
    selectedObject = static_cast<int>(Draw(drawn.size()));
    engine::Sprite* picture = drawn[static_cast<std::size_t>(selectedObject)].Get();
    // The scale goes on the tile's pivot, equally on all three axes. It is taken from the list
    // even if the pivot is unassigned, so that sizeValueList stays in step with the words and
    // clips.
    auto fill = [&](int tile, std::size_t item) {
        const float scale = Take(sizeValueList, item);
        if (engine::RectTransform* pivot = pivotsImages[static_cast<std::size_t>(tile)].Get())
            pivot->SetLocalScale({scale, scale, scale});
        FillTile(tile, picture, Take(names, item), Take(audioListT, item));
    };
    fill(answerItem, static_cast<std::size_t>(correctAnswer));
    for (int tile : OtherTiles())
        fill(tile, Draw(names.size()));
}

// Pictures are shared by the languages and matched to words and clips by index, so the word array
// chosen here decides how many of them take part.
void Game::DealShapes(Language in) {
    const bool es = in == Language::Spanish;
    const Texts& shapes = es ? shapeArray : shapeArray_English;
    const Clips& words = es ? shapesArray_AudioEsp : shapesArray_AudioEng;
    const std::size_t n = shapes.size();
    if (!CanDeal("Shapes", n, kNumbersAndShapes) ||
        !Holds("Shapes", "objectsShapesArray", objectsShapesArray.size(), n) ||
        !Holds("Shapes", es ? "shapesArray_AudioEsp" : "shapesArray_AudioEng", words.size(), n))
        return;

    objectsShapesList = objectsShapesArray;
    Texts& names = es ? shapeList : shapeList_English;
    names = shapes;
    audioList = words;
    audioListT = words;

    correctAnswer = static_cast<int>(Draw(n));
    answerItem = DrawAnswerTile();
    const std::string& shape = names[static_cast<std::size_t>(correctAnswer)];
    SetTitle(es ? "Elige el objeto que \n tiene forma de " + openStyle + shape
                : "Choose the " + openStyle + shape + closeStyle);

    // The word is taken in both languages, though Spanish shows the picture's name instead.
    // Leaving it in the Spanish list would put names out of step with the pictures and clips, and
    // the next draw could pick an index they no longer have.
    auto fill = [&](int tile, std::size_t item) {
        engine::Sprite* picture = Take(objectsShapesList, item).Get();
        std::string word = Take(names, item);
        FillTile(tile, picture, es ? AssetName(picture) : word, Take(audioListT, item));
    };
    fill(answerItem, static_cast<std::size_t>(correctAnswer));
    // The length is read again for each tile, after the previous fill has shortened the list. With
    // 9 shapes and 3 tiles the right tile uses one, and the other two are drawn from 8 and then 7.
    for (int tile : OtherTiles())
        fill(tile, Draw(names.size()));
}

}  // namespace Tumbalo::OldClass
