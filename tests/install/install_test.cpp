// Installing the desktop game: the desktop entry and the AppStream metainfo
// pass their validators, and the Debian package cpack makes installs into a
// fresh root (dpkg -x), where the program runs headless from an unrelated
// folder, finds its resources in the share folder and draws the title page.
#include "support/HeadlessEngine.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

int shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The share of a PNG's pixels that are not black (0..1; -1 when unreadable).
double litShare(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return -1;
    long lit = 0;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[4 * x] > 24 || row[4 * x + 1] > 24 || row[4 * x + 2] > 24) ++lit;
    }
    const double share = static_cast<double>(lit) / (static_cast<double>(rgba->w) * rgba->h);
    SDL_FreeSurface(rgba);
    return share;
}

const std::string kId = "org.brawltide.champion";

} // namespace

TEST(Install, TheDesktopEntryAndTheMetainfoPassTheirValidators) {
    struct Case {
        const char* validator; // the program, found at configure time ("" when missing)
        std::string arguments;
    };
    const std::string folder = std::string(BT_SOURCE_DIR) + "/packaging/linux/";
    const Case cases[] = {
        {BT_DESKTOP_FILE_VALIDATE, folder + kId + ".desktop"},
        {BT_APPSTREAMCLI, "validate --no-net " + folder + kId + ".metainfo.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        ASSERT_STRNE(c.validator, "") << "validator missing: run scripts/setup.sh";
        EXPECT_EQ(shell(std::string(c.validator) + " " + c.arguments), 0);
    }
}

TEST(Install, ThePackageInstallsIntoAFreshRootAndTheProgramRunsFromThere) {
    const fs::path work = fs::path(testsupport::tempDir()) / "package";
    fs::remove_all(work);
    fs::create_directories(work / "root");
    const std::string log = (work / "cpack.log").string();
    ASSERT_EQ(shell(std::string(BT_CPACK) + " --config " + BT_BUILD_DIR + "/CPackConfig.cmake -B " +
                    (work / "out").string() + " > " + log + " 2>&1"),
              0)
        << readAll(log);
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(work / "out"))
        if (entry.path().extension() == ".deb") deb = entry.path();
    ASSERT_FALSE(deb.empty()) << readAll(log);
    ASSERT_EQ(shell("dpkg -x " + deb.string() + " " + (work / "root").string()), 0);

    const fs::path usr = work / "root" / "usr";
    for (const fs::path& file :
         {usr / "bin" / "brawltide", usr / "share" / "applications" / (kId + ".desktop"),
          usr / "share" / "metainfo" / (kId + ".metainfo.xml"),
          usr / "share" / "icons" / "hicolor" / "48x48" / "apps" / (kId + ".png"),
          usr / "share" / "icons" / "hicolor" / "256x256" / "apps" / (kId + ".png"),
          usr / "share" / "brawltide" / "res" / "firstbg.jpg",
          usr / "share" / "brawltide" / "res" / "font" / "Impact.ttf"})
        EXPECT_TRUE(fs::exists(file)) << file;
    // The game alone: no test, benchmark or tool beside it.
    int programs = 0;
    for (const auto& entry : fs::directory_iterator(usr / "bin")) {
        EXPECT_EQ(entry.path().filename(), "brawltide");
        ++programs;
    }
    EXPECT_EQ(programs, 1);

    // Run from "/", with no "res" anywhere near: only the share folder has it.
    const fs::path shot = work / "title.png", gameLog = work / "game.log";
    const int status =
        shell("cd / && " + (usr / "bin" / "brawltide").string() + " --headless --frames 30 --screenshot " +
              shot.string() + " --save-file " + (work / "save.sqlite").string() + " --log-file " +
              gameLog.string() + " > /dev/null 2>&1");
    ASSERT_EQ(status, 0) << readAll(gameLog);
    const std::string lines = readAll(gameLog);
    EXPECT_EQ(lines.find("missing"), std::string::npos) << lines;
    EXPECT_GT(litShare(shot), 0.9) << shot;
}
