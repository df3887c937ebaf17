#pragma once
// What the widget tests share: a fresh director, caches and search paths per test (the fixture sheet
// "ui_parts.plist" and picture "part_picture.png" in tests/ui/data are found by bare name), a record of
// what was logged, and a log of the phases a widget's callback hears.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/testing/Harness.h"
#include "engine/testing/LogRecorder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace ui_test {

using namespace engine;
using namespace engine::ui;

inline void resetCaches() {
    SpriteFrameCache::resetInstance();
    TextureCache::resetInstance();
}

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        resetCaches();
        FileUtils::resetInstance();
        FileUtils::instance().setResourceRoot(STARWING_SOURCE_DIR);
        FileUtils::instance().addSearchPath(STARWING_TEST_DATA);
        harness.runScene(Scene::create());
    }
    ~UiTest() override {
        resetCaches();
        FileUtils::resetInstance();
    }

    static void loadParts() { ASSERT_TRUE(SpriteFrameCache::instance().loadSheet("ui_parts.plist")); }

    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> widget) {
        harness.scene()->addChild(widget);
        return widget;
    }

    test::Harness harness;
    test::LogRecorder log;
};

// A touch-enabled plain widget covering `box` of its parent's space.
inline WidgetPtr touchBox(const std::string& name, Rect box) {
    auto w = Widget::create();
    w->setName(name);
    w->setAnchorPoint({0, 0});
    w->setPosition(box.origin);
    w->setContentSize(box.size);
    w->setTouchEnabled(true);
    return w;
}

inline LayoutPtr panelBox(const std::string& name, Rect box) {
    auto p = Layout::create();
    p->setName(name);
    p->setPosition(box.origin);
    p->setContentSize(box.size);
    return p;
}

inline const char* phaseName(TouchEventType t) {
    switch (t) {
        case TouchEventType::Began: return "Began";
        case TouchEventType::Moved: return "Moved";
        case TouchEventType::Ended: return "Ended";
        case TouchEventType::Cancelled: return "Cancelled";
    }
    return "?";
}

// "Began Moved Ended": what a widget's callback heard, in order.
class PhaseLog {
public:
    void attach(Widget& w) {
        w.addTouchEventListener([this](Widget* sender, TouchEventType t) {
            heard[sender->getName()] += (heard[sender->getName()].empty() ? "" : " ") + std::string(phaseName(t));
        });
    }
    std::string of(const std::string& name) const {
        const auto it = heard.find(name);
        return it == heard.end() ? "" : it->second;
    }
    std::map<std::string, std::string> heard;
};

}  // namespace ui_test
