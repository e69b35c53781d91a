/*
 * Runs the gallery script through the shell for two scenes and checks its results from outside:
 * exit status, the one line it prints, the size of each picture and the text of the page. Picture
 * sizes come straight from the PNG header, so no image decoder is needed. The page is checked by
 * searching for exact pieces of HTML, so a change to the script's markup has to be matched here.
 */
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "tests/app/Spawn.h"

namespace test {
namespace {

// Width and height from a PNG's header.
std::pair<int, int> PngSize(const std::string& bytes) {
    // The signature takes 8 bytes and the header chunk's length and type 8 more, which puts the
    // width at 16 and the height at 20, ending at 24. Anything else gives 0 by 0, which fails the
    // comparison in the test.
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    // PNG numbers are big-endian: the bytes 00 00 07 80 give 7 * 256 + 128 = 1920. The cast to
    // unsigned char keeps bytes from 0x80 up from turning negative.
    auto word = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {word(16), word(20)};
}

// `make gallery` for two screens: a picture per screen and language, and a page that shows them
// side by side without fetching anything.
TEST(GalleryTest, TwoScreensGiveFourPicturesAndAPageThatShowsEachScreensLanguagesInARow) {
    const auto folder = TestFolder();
    const auto out = folder / "gallery";
    // Two levels above the executable: build/bin/app would give build.
    const auto build = std::filesystem::path(TUMBALO_EXECUTABLE).parent_path().parent_path();
    const std::string command = std::string(TUMBALO_TESTS_DIR) + "/../scripts/gallery.sh " +
                                build.string() + " --scenes MainMenu,PracticeColors --out " +
                                out.string() + " 2>" + (folder / "stderr.txt").string();
    // The pipe carries stdout alone, so it can be compared exactly below; stderr goes to a file
    // that explains a failure.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        printed += buffer;
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << ReadFile(folder / "stderr.txt");
    EXPECT_EQ(printed, "gallery: " + (out / "index.html").string() + "\n");

    const std::string page = ReadFile(out / "index.html");
    for (const char* scene : {"MainMenu", "PracticeColors"}) {
        SCOPED_TRACE(scene);
        const std::string es = std::string(scene) + "-es.png", en = std::string(scene) + "-en.png";
        EXPECT_EQ(PngSize(ReadFile(out / es)), std::make_pair(1920, 1080));
        EXPECT_EQ(PngSize(ReadFile(out / en)), std::make_pair(1920, 1080));
        EXPECT_NE(page.find("<tr><th>" + std::string(scene) + "</th><td><img src=\"" + es + "\""),
                  std::string::npos);
        EXPECT_NE(page.find("</td><td><img src=\"" + en + "\""), std::string::npos);
        // Different languages, different pictures.
        EXPECT_TRUE(ReadFile(out / es) != ReadFile(out / en));
    }
    for (const char* outside : {"http:", "https:", "<script", "<link", "url("})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_FALSE(std::filesystem::exists(out / ".runs"));
}

}  // namespace
}  // namespace test
