// Sprite sheets: frames of the property-list formats, where their texture comes from, and the frame cache's
// one namespace and removals.
#include "RenderTestSupport.h"

#include "engine/Sprite.h"

namespace render_test {
namespace {

// Writes property lists and PNG pictures as files into the test's own directory, loads them
// through SpriteFrameCache and checks the frames, textures and error log that result. The first
// tests cover what a sheet's text turns into, including entries that are refused; the later ones
// cover how frames leave the cache and come back. The frame and texture caches are process-wide
// singletons that the base fixture resets around a test, so state carries over between the steps
// and loop cases inside one test but not between tests. A texture lives as long as a frame holds
// it, which is why the tests clear frames before textures.
struct ExpectedFrame {
    const char* name;
    Rect rect;
    bool rotated;
    Vec2 offset;
    Size original;
};

// Adds the files but loads nothing, so a test calls writeSheets() itself before loadSheet(). Tests
// that need other entries write their own sheets instead.
class SpriteSheets : public RenderTest {
protected:
    // A 64x32 sheet in "sheets/", with a format 2 and a format 3 property list.
    void writeSheets() {
        // The lists name just "ui.png", so the picture has to lie in the same directory as they
        // do.
        writePicture("sheets/ui.png", filled(64, 32, {255, 255, 255, 255}));
        // The blanks inside the braces of turned.png are deliberate: they must be read like the
        // compact form. Being turned, its 12x20 frame covers 20x12 texels, x 32 to 52 and y 0 to
        // 12, which fits the 64x32 picture.
        writeFile("sheets/ui.plist",
                  sheetStart() + frame2("plain.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
                      frame2("trimmed.png", "{{16,0},{10,12}}", "{2,-1}", false, "{20,20}") +
                      frame2("turned.png", "{ { 32, 0 }, { 12, 20 } }", "{0,0}", true, "{12,20}") + sheetEnd(2, "ui.png"));
        // Format 3 uses other keys for the same facts. The turned f3.png covers 8x10 texels from
        // (0, 16), so it ends at y 26 of 32.
        writeFile("sheets/ui3.plist", sheetStart() + R"(<key>f3.png</key><dict>
              <key>aliases</key><array/><key>spriteOffset</key><string>{1,-2}</string>
              <key>spriteSize</key><string>{10,8}</string><key>spriteSourceSize</key><string>{14,14}</string>
              <key>textureRect</key><string>{{0,16},{10,8}}</string><key>textureRotated</key><true/></dict>
              <key>f3flat.png</key><dict><key>spriteOffset</key><string>{0,0}</string>
              <key>spriteSize</key><string>{5,5}</string><key>spriteSourceSize</key><string>{5,5}</string>
              <key>textureRect</key><string>{{20,20},{5,5}}</string><key>textureRotated</key><false/></dict>
              )" + sheetEnd(3, "ui.png"));
    }
};

TEST_F(SpriteSheets, FramesOfFormats2And3KeepRectRotationOffsetAndSourceSize) {
    writeSheets();
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.loadSheet(path("sheets/ui.plist")));
    ASSERT_TRUE(cache.loadSheet(path("sheets/ui3.plist")));
    // The rectangles of turned frames are expected with the width and height as written in the
    // list, not swapped to the area covered in the texture.
    const ExpectedFrame expected[] = {
        {"plain.png", {0, 0, 16, 16}, false, {0, 0}, {16, 16}},
        {"trimmed.png", {16, 0, 10, 12}, false, {2, -1}, {20, 20}},
        {"turned.png", {32, 0, 12, 20}, true, {0, 0}, {12, 20}},
        {"f3.png", {0, 16, 10, 8}, true, {1, -2}, {14, 14}},
        {"f3flat.png", {20, 20, 5, 5}, false, {0, 0}, {5, 5}},
    };
    for (const auto& e : expected) {
        // The failed ASSERT below leaves the whole test, so the trace is what tells which frame
        // was at fault.
        SCOPED_TRACE(e.name);
        auto frame = cache.getSpriteFrameByName(e.name);
        ASSERT_TRUE(frame);
        EXPECT_EQ(frame->getRect(), e.rect);
        EXPECT_EQ(frame->isRotated(), e.rotated);
        EXPECT_EQ(frame->getOffset(), e.offset);
        EXPECT_EQ(frame->getOriginalSize(), e.original);
        // The sheet's texture: the metadata's file beside the sheet, known in size without a GL context.
        ASSERT_TRUE(frame->getTexture());
        EXPECT_EQ(frame->getTexture()->getContentSize(), Size(64, 32));
        // The key must be the very string path() builds, because hasTexture() is later asked with
        // such paths.
        EXPECT_EQ(frame->getTexture()->getKey(), path("sheets/ui.png"));
    }
    // Three frames of format 2 and two of format 3 share the cache, so the second load must not
    // push out the first.
    EXPECT_EQ(cache.size(), 5u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteSheets, AGivenTextureReplacesTheMetadataOne) {
    writeSheets();
    // The size differs from the 64x32 of ui.png, so the content size alone shows which texture the
    // frame got.
    writePicture("other.png", filled(128, 64, {0, 0, 0, 255}));
    ASSERT_TRUE(SpriteFrameCache::instance().loadSheet(path("sheets/ui.plist"), path("other.png")));
    EXPECT_EQ(SpriteFrameCache::instance().getSpriteFrameByName("plain.png")->getTexture()->getContentSize(),
              Size(128, 64));
}

// Other packers write a sign before a number and a flag as a string.
TEST_F(SpriteSheets, SignsAndFlagsWrittenAsTextAreRead) {
    writePicture("sheets/ui.png", filled(64, 32, {255, 255, 255, 255}));
    // Covers three departures from frame2(): "+2" and "+1" with a sign, the flag as the string
    // "true", and no sourceColorRect at all.
    const std::string turned = "<key>turned.png</key><dict><key>frame</key><string>{{+2,0},{12,20}}</string>"
                               "<key>offset</key><string>{+1,-1}</string><key>rotated</key><string>true</string>"
                               "<key>sourceSize</key><string>{14,22}</string></dict>\n";
    // An ordinary entry after the odd one shows that the turned flag of one frame does not carry
    // over to the next.
    const std::string plain = frame2("plain.png", "{{40,0},{4,4}}", "{0,0}", false, "{4,4}");
    const std::string plist = writeFile("sheets/other.plist", sheetStart() + turned + plain + sheetEnd(2, "ui.png"));
    ASSERT_TRUE(SpriteFrameCache::instance().loadSheet(plist));
    auto frame = SpriteFrameCache::instance().getSpriteFrameByName("turned.png");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getRect(), Rect(2, 0, 12, 20));
    EXPECT_TRUE(frame->isRotated());
    EXPECT_EQ(frame->getOffset(), Vec2(1, -1));
    EXPECT_FALSE(SpriteFrameCache::instance().getSpriteFrameByName("plain.png")->isRotated());
    EXPECT_TRUE(errors.empty());
}

TEST_F(SpriteSheets, BadSheetsAreLoggedAndAddNothing) {
    writePicture("sheets/ui.png", filled(64, 32, {255, 255, 255, 255}));
    // A bad frame entry costs just that entry and the load still succeeds, while trouble with the
    // sheet as a whole fails the load. wide.png ends at x 60 + 8 = 68, past 64. tall.png is
    // turned, so its 20x8 covers 8x20 texels and ends at y 20 + 20 = 40, past 32; unturned it
    // would end at 28 and fit.
    struct Case {
        const char* what;
        std::string text;
        bool loads;
        // Part of an error that must be logged. In the case with two bad entries this looks for
        // inf.png alone; nan.png is covered by the check after the loop.
        const char* logs;
    } cases[] = {
        {"broken entry", sheetStart() + frame2("good.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}") +
                             frame2("bad.png", "{{0,0},{4}}", "{0,0}", false, "{4,4}") + sheetEnd(2, "ui.png"),
         true, "bad.png"},
        {"not XML", "<plist><dict><key>frames", false, "sheet"},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>", false, "frames"},
        {"unknown format", sheetStart() + sheetEnd(7, "ui.png"), false, "format 7"},
        {"missing texture", sheetStart() + frame2("lost.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}") +
                                sheetEnd(2, "nowhere.png"),
         false, "nowhere.png"},
        {"frame past the texture's edge", sheetStart() + frame2("wide.png", "{{60,0},{8,8}}", "{0,0}", false, "{8,8}") +
                                              sheetEnd(2, "ui.png"),
         true, "wide.png"},
        {"turned frame past the edge", sheetStart() + frame2("tall.png", "{{0,20},{20,8}}", "{0,0}", true, "{20,8}") +
                                           sheetEnd(2, "ui.png"),
         true, "tall.png"},
        {"blank inside a number", sheetStart() + frame2("spaced.png", "{{3 2,0},{1,1}}", "{0,0}", false, "{1,1}") +
                                      sheetEnd(2, "ui.png"),
         true, "spaced.png"},
        {"not a finite number", sheetStart() + frame2("nan.png", "{{nan,0},{4,4}}", "{0,0}", false, "{4,4}") +
                                    frame2("inf.png", "{{0,0},{inf,4}}", "{0,0}", false, "{4,4}") + sheetEnd(2, "ui.png"),
         true, "inf.png"},
        {"fraction in an integer", sheetStart() + "</dict><key>metadata</key><dict><key>format</key>"
                                                  "<integer>2.5</integer></dict></dict></plist>",
         false, "whole number"},
        {"binary property list", "bplist00\xd1\x01\x02", false, "binary"},
    };
    // The counter gives the cases separate files, so no case loads a path that an earlier one
    // used.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // logged() searches whatever has been collected, so without this an error from an earlier
        // case could satisfy a later one.
        errors.clear();
        const std::string plist = writeFile("sheets/case" + std::to_string(n++) + ".plist", c.text);
        EXPECT_EQ(SpriteFrameCache::instance().loadSheet(plist), c.loads);
        EXPECT_TRUE(logged(c.logs));
    }
    // The cache is not emptied between cases, so this also shows that the sheets refused later
    // left the good frame alone.
    EXPECT_TRUE(SpriteFrameCache::instance().hasSpriteFrame("good.png"));
    EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame("bad.png"));
    // Its entry is well formed, but a sheet without its texture must add no frames.
    EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame("lost.png"));
    for (const char* left : {"wide.png", "tall.png", "spaced.png", "nan.png", "inf.png"})
        EXPECT_FALSE(SpriteFrameCache::instance().hasSpriteFrame(left)) << left;
    // A sheet file that does not exist is a plain false, not an exception.
    EXPECT_FALSE(SpriteFrameCache::instance().loadSheet(path("sheets/none.plist")));
}

TEST_F(SpriteSheets, FrameNamesAreOneNamespaceAndRemovalsForgetOnlyTheirOwn) {
    writePicture("a.png", filled(8, 8, {255, 0, 0, 255}));
    writePicture("b.png", filled(16, 16, {0, 0, 255, 255}));
    // shared.png is 8x8 here and 16x16 in the second sheet, so its source size tells which sheet
    // the name stands for.
    const auto a = writeFile("a.plist", sheetStart() + frame2("shared.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
                                            frame2("onlyA.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}") + sheetEnd(2, "a.png"));
    const auto b = writeFile("b.plist", sheetStart() + frame2("shared.png", "{{0,0},{16,16}}", "{0,0}", false, "{16,16}") +
                                            sheetEnd(2, "b.png"));
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.loadSheet(a));
    ASSERT_TRUE(cache.loadSheet(b));
    // The sheet loaded last wins the name.
    EXPECT_EQ(cache.getSpriteFrameByName("shared.png")->getOriginalSize(), Size(16, 16));

    // The first sheet no longer owns the shared name.
    cache.removeSpriteFramesFromFile(a);
    EXPECT_FALSE(cache.hasSpriteFrame("onlyA.png"));
    ASSERT_TRUE(cache.hasSpriteFrame("shared.png"));
    EXPECT_FALSE(cache.isSheetLoaded(a));
    cache.removeSpriteFramesFromFile(b);
    // Removing the second sheet does not bring back the first sheet's version of the name.
    EXPECT_EQ(cache.getSpriteFrameByName("shared.png"), nullptr);
    EXPECT_TRUE(errors.empty()) << "a missing frame is asked for without a log";

    // Removed sheets can come back.
    ASSERT_TRUE(cache.loadSheet(a));
    EXPECT_TRUE(cache.hasSpriteFrame("onlyA.png"));
}

TEST_F(SpriteSheets, UnusedFramesAndTexturesGoWhileHeldOnesStay) {
    writePicture("a.png", filled(8, 8, {255, 0, 0, 255}));
    const auto a = writeFile("a.plist", sheetStart() + frame2("kept.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
                                            frame2("dropped.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}") +
                                            sheetEnd(2, "a.png"));
    auto& frames = SpriteFrameCache::instance();
    ASSERT_TRUE(frames.loadSheet(a));
    // The leading # is accepted in front of a frame name. The sprite is what keeps this frame in
    // use; nothing holds dropped.png but the cache.
    auto sprite = Sprite::createWithSpriteFrameName("#kept.png");
    frames.dropUnusedFrames();
    EXPECT_TRUE(frames.hasSpriteFrame("kept.png"));
    EXPECT_FALSE(frames.hasSpriteFrame("dropped.png"));

    auto& textures = TextureCache::instance();
    textures.removeUnusedTextures();
    EXPECT_TRUE(textures.hasTexture(path("a.png"))) << "the kept frame holds the sheet's texture";
    // Emptying the cache is not enough to free the texture, since the sprite still holds its
    // frame. Both have to go before the texture counts as unused.
    frames.removeSpriteFrames();
    sprite.reset();
    textures.removeUnusedTextures();
    EXPECT_FALSE(textures.hasTexture(path("a.png")));
}

// The loading screen clears what nothing holds; a screen after it asks for its frames by name and must get
// them, pictures and all, whatever was cleared before, unless the sheet itself was removed on purpose.
TEST_F(SpriteSheets, ClearedFramesComeBackWithTheirSheetWhenAskedFor) {
    writePicture("a.png", filled(8, 8, {255, 0, 0, 255}));
    const std::string sheet = sheetStart() + frame2("kept.png", "{{0,0},{8,8}}", "{0,0}", false, "{8,8}") +
                              frame2("dropped.png", "{{0,0},{4,4}}", "{0,0}", false, "{4,4}") + sheetEnd(2, "a.png");
    const std::string a = path("a.plist");
    auto& frames = SpriteFrameCache::instance();
    auto& textures = TextureCache::instance();
    // What happens between the clearing and the moment the frame is asked for.
    enum class Then { Ask, RemoveSheet, DeleteFile };
    struct Case {
        const char* name;
        bool givenTexture;  // the sheet was added onto a texture loaded before, as the start-up preload does
        // With one clearing kept.png is still cached when the sheet is asked for again; with two,
        // the second round clears it as well.
        int clearings;      // the held frame is let go after the first
        const char* asked;
        Then then;
        bool comesBack;
    } const cases[] = {
        {"asked for after one clearing", false, 1, "dropped.png", Then::Ask, true},
        {"a held frame let go and cleared by a later clearing", false, 2, "kept.png", Then::Ask, true},
        {"a sheet added onto a loaded texture", true, 1, "dropped.png", Then::Ask, true},
        {"its sheet removed on purpose", false, 1, "dropped.png", Then::RemoveSheet, false},
        {"its sheet's file gone since", false, 1, "dropped.png", Then::DeleteFile, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frames.removeSpriteFrames();
        // Written anew for each case, so a case that deletes the file cannot affect another.
        writeFile("a.plist", sheet);
        errors.clear();
        // Either way the texture is a.png. Passing it in ahead must not stop the cache from
        // remembering which sheet the frames came from.
        ASSERT_TRUE(c.givenTexture ? frames.loadSheet(a, textures.addImage(path("a.png")))
                                   : frames.loadSheet(a));
        auto held = Sprite::createWithSpriteFrameName("kept.png");
        // In the first round the sprite still holds kept.png, so just dropped.png goes; the sprite
        // is let go at the end of the round, and a second round finds kept.png unused too.
        for (int i = 0; i < c.clearings; ++i) {
            frames.dropUnusedFrames();
            // Comes after the frames, because a frame still in the cache would keep its texture in
            // use.
            textures.removeUnusedTextures();
            held.reset();
        }
        // hasSpriteFrame() looks at what is in memory and does not bring a sheet back, so it can
        // be used here without disturbing the case.
        EXPECT_FALSE(frames.hasSpriteFrame("dropped.png")) << "cleared from memory";
        if (c.then == Then::RemoveSheet) frames.removeSpriteFramesFromFile(a);
        if (c.then == Then::DeleteFile) std::filesystem::remove(a);

        auto asked = Sprite::createWithSpriteFrameName(c.asked);
        // A sprite is returned even when the frame is not found; the missing texture is the sign
        // of it.
        EXPECT_EQ(asked->getTexture() != nullptr, c.comesBack);
        if (c.comesBack) {
            EXPECT_EQ(asked->getContentSize(), std::string(c.asked) == "kept.png" ? Size(8, 8) : Size(4, 4));
            // Asking for one frame reloads its sheet, so the other frame must be there as well,
            // including when it had been cleared.
            EXPECT_TRUE(frames.hasSpriteFrame("kept.png") && frames.hasSpriteFrame("dropped.png"))
                << "the whole sheet came back";
            // The message is evaluated only when the check fails, so front() is not called on an
            // empty list.
            EXPECT_TRUE(errors.empty()) << errors.front();
        }
        if (c.then == Then::DeleteFile) {
            EXPECT_TRUE(logged("cannot read the sprite sheet"));
            // The first failed reload has been logged by now. Asking again must give null and
            // leave the count as it is, so a lost file does not fill the log frame after frame.
            const size_t logs = errors.size();
            EXPECT_EQ(frames.getSpriteFrameByName(c.asked), nullptr);
            EXPECT_EQ(errors.size(), logs) << "a sheet that cannot be read again is tried once";
        }
    }
}

}  // namespace
}  // namespace render_test
