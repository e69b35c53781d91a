#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

namespace test {
namespace {

using engine::Vector2;

// A 100 x 100 piece in the middle of an 800 x 400 board (x 560 to 1360, y 340 to 740), over a
// button that covers the whole board.
class DraggableTest : public UiFixture {
protected:
    DraggableTest() {
        board.AddComponent<engine::Image>();
        board.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks; });
        piece.AddComponent<engine::Image>();
        drag.onBeginDrag.AddListener([this] { ++begun; });
        drag.onEndDrag.AddListener([this] { ++ended; });
        t.Step();
    }
    Vector2 At() const { return piece.GetRectTransform()->AnchoredPosition(); }

    engine::Input& input = t.world.GetService<engine::Input>();
    engine::SceneObject& board = Box("Board", nullptr, {800, 400});
    engine::SceneObject& piece = Box("Piece", &board, {100, 100});
    engine::Draggable& drag = piece.AddComponent<engine::Draggable>();
    int clicks = 0, begun = 0, ended = 0;
};

TEST_F(DraggableTest, APressPicksThePieceUpWhereItIsHeldAndItStaysWhereItIsLetGo) {
    input.Press({980, 550});  // 20 right of and 10 above the centre
    t.Step();
    EXPECT_TRUE(drag.IsDragging());
    EXPECT_EQ(begun, 1);
    input.Move({1080, 450});
    t.Step();
    EXPECT_EQ(At(), (Vector2{100, -100}));  // moved with the pointer, not centred on it
    input.Release({1080, 450});
    input.Move({600, 600});
    t.Step();
    EXPECT_EQ(At(), (Vector2{100, -100}));
    EXPECT_EQ((std::pair{begun, ended}), (std::pair{1, 1}));
    EXPECT_EQ(clicks, 0);  // the board under it never got the press
}

TEST_F(DraggableTest, ThePieceStaysInsideItsParentUnlessToldOtherwise) {
    input.Press({960, 540});
    input.Move({3000, -500});
    t.Step();
    EXPECT_EQ(At(), (Vector2{400, -200}));  // its centre on the board's corner
    drag.keepInsideParent = false;
    input.Move({1460, 540});
    t.Step();
    EXPECT_EQ(At(), (Vector2{500, 0}));
}

TEST_F(DraggableTest, ADisabledPieceLetsThePressThroughAndADeactivatedOneStopsQuietly) {
    drag.SetEnabled(false);
    input.Tap({960, 540});
    t.Step(10);
    EXPECT_EQ((std::pair{begun, clicks}), (std::pair{0, 1}));

    drag.SetEnabled(true);
    input.Press({960, 540});
    t.Step();
    piece.SetActive(false);
    input.Move({1200, 540});
    input.Release({1200, 540});
    t.Step();
    EXPECT_FALSE(drag.IsDragging());
    EXPECT_EQ(At(), (Vector2{0, 0}));
    EXPECT_EQ((std::pair{begun, ended}), (std::pair{1, 0}));
}

}  // namespace
}  // namespace test
