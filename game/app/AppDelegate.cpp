// AppDelegate: launch steps and lifecycle of the game.
#include "app/AppDelegate.h"

#include "app/GamePages.h"
#include "app/StartChoice.h"
#include "battle/BattlePause.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/ui/FocusRing.h"
#include "state/DateSave.h"

using namespace engine;

void AppDelegate::chooseSurfaceAttributes() {
    // Red, green, blue and alpha 8 bits each, depth 24, stencil 8.
    View::setSurfaceAttributes(SurfaceAttributes{8, 8, 8, 8, 24, 8});
}

bool AppDelegate::applicationDidFinishLaunching() {
    Director& director = Director::shared();
    if (!director.getView()) {
        auto view = View::createWithRect(appconfig::kViewName,
                                         Rect(0, 0, appconfig::kDesignWidth, appconfig::kDesignHeight), 1.0f);
        if (!view) return false;
        director.setView(view);
    }
    director.getView()->setDesignResolutionSize(appconfig::kDesignWidth, appconfig::kDesignHeight,
                                                ResolutionPolicy::FixedHeight);
    director.setAnimationInterval(appconfig::kFrameInterval);
    FileUtils::shared().addSearchPath(appconfig::kResourceFolder);
    // The scene flow builds the pages from the factories registered here.
    gamePages::registerAll();
    // Every page can be walked with keys and controllers: the focus ring
    // draws over the pages and hears the keys they leave.
    FocusRing::shared().install();
    // The title page, or the page the desktop program was asked to start on;
    // the first page comes without a transition.
    director.runWithScene(buildStartScene(startChoice()));
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    pauseRunningBattle();
    DateSave::saveData();
    Director::shared().stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
    Director::shared().startAnimation();
}

void AppDelegate::applicationWillTerminate() {
    DateSave::saveData();
}

AppDelegate& createApplicationDelegate() {
    // Lives for the whole process, as the engine expects of its delegate.
    static AppDelegate* delegate = new AppDelegate();
    return *delegate;
}
