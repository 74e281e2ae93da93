// The application shell: the launch steps, no second view on a second launch,
// and background/foreground stopping and starting the frame loop (what else
// they do is in life_cycle_test.cpp).
#include "app/AppDelegate.h"
#include "engine/actions/Actions.h"
#include "engine/base/FileUtils.h"
#include "engine/director/Director.h"
#include "pages/FirstPage.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;

TEST(AppDelegate, LaunchSetsDesignResolutionIntervalResourcePathAndRunsTheTitle) {
    testsupport::startHeadlessEngine();
    Director& d = Director::shared();
    View* before = d.getView();
    createApplicationDelegate();
    Application* app = Application::getInstance();
    ASSERT_NE(app, nullptr);
    d.setAnimationInterval(1.0 / 60.0);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(d.getView(), before); // a view existed: no second one
    EXPECT_EQ(d.getView()->getDesignResolutionSize(), Size(960, 640));
    EXPECT_DOUBLE_EQ(d.getAnimationInterval(), 1.0 / 30.0);
    const auto& paths = FileUtils::shared().searchPaths();
    ASSERT_FALSE(paths.empty());
    EXPECT_EQ(std::filesystem::path(paths.back()).filename(), "res"); // appended at the end
    testsupport::stepFrames(1);
    auto* scene = d.getRunningScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<FirstPage*>(scene->getChildren()[0].get()), nullptr);
    // A second launch call makes no second view either.
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    EXPECT_EQ(d.getView(), before);
    EXPECT_EQ(&createApplicationDelegate(), &createApplicationDelegate());
}

TEST(AppDelegate, BackgroundFreezesTheFrameLoopUntilTheForeground) {
    auto scene = testsupport::freshScene();
    createApplicationDelegate();
    Application* app = Application::getInstance();
    auto mover = Node::create();
    scene->addChild(mover);
    mover->runAction(MoveBy::create(1.0f, {30, 0}));
    app->applicationDidEnterBackground();
    EXPECT_FALSE(Director::shared().isAnimating());
    testsupport::stepFrames(10);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 0);
    app->applicationWillEnterForeground();
    EXPECT_TRUE(Director::shared().isAnimating());
    testsupport::stepFrames(15);
    EXPECT_FLOAT_EQ(mover->getPositionX(), 15);
}
