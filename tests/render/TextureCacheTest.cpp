// Textures: sizes known without a GL context, synchronous and asynchronous loads, removal.
#include "RenderTestSupport.h"

#include <array>

#include "engine/Image.h"
#include "engine/Sprite.h"

namespace render_test {
namespace {

using TextureLoads = RenderTest;

// The size check runs three ways for one PNG and one JPEG: on the texture, on a second request and
// on a sprite made from the same file. Width and height differ in both pictures, so swapped
// dimensions would fail.
TEST_F(TextureLoads, PngAndJpegSizesAreKnownHeadless) {
    const std::string png = writePicture("odd.png", filled(37, 21, {1, 2, 3, 255}));
    const std::string jpeg = std::string(STARWING_TEST_DATA) + "/tiny.jpg";
    struct Case {
        std::string file;
        Size size;
    } cases[] = {{png, {37, 21}}, {jpeg, {24, 16}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto texture = TextureCache::instance().addImage(c.file);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->getContentSize(), c.size);
        // The comparison is of texture pointers, so a second decode of the same file would fail
        // even with equal pixels.
        EXPECT_EQ(TextureCache::instance().addImage(c.file), texture) << "loaded once";
        EXPECT_EQ(Sprite::create(c.file)->getContentSize(), c.size);
    }
    // Coordinates count from 0, so (36, 20) is the far corner of the 37x21 picture; a wrong width
    // or row length in the decoded image would show here.
    EXPECT_EQ(TextureCache::instance().addImage(png)->getImage().pixel(36, 20), (Color4B{1, 2, 3, 255}));
}

// Every colour type a picture file may have decodes to its RGBA pixels: with and without alpha, palettes,
// palettes and colours with a transparent key, grey with and without alpha; a JPEG is opaque. Where a
// pixel is fully transparent only its alpha counts.
TEST_F(TextureLoads, EveryColourTypeDecodesToItsRgbaPixels) {
    const Color4B red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    const Color4B clear{0, 0, 0, 0};
    struct Case {
        const char* file;
        // A row whose first pixel is written out has to name Color4B: a bare inner brace in first
        // place would be taken as the initialiser of the array's own storage and not of one pixel.
        std::array<Color4B, 4> pixels;  // left to right, top row first
    } cases[] = {
        {"rgba.png", {red, {0, 255, 0, 128}, clear, white}},
        {"rgb.png", {red, green, blue, white}},
        {"palette.png", {red, green, blue, white}},
        {"palette_keyed.png", {red, green, clear, white}},
        {"rgb_keyed.png", {red, green, clear, white}},
        {"gray.png", {Color4B{0, 0, 0, 255}, {85, 85, 85, 255}, {170, 170, 170, 255}, white}},
        {"gray_alpha.png", {Color4B{0, 0, 0, 255}, {85, 85, 85, 128}, clear, white}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto image = loadImageFile(std::string(STARWING_TEST_DATA) + "/formats/" + c.file);
        ASSERT_TRUE(image);
        ASSERT_EQ(image->width, 2);
        ASSERT_EQ(image->height, 2);
        for (int i = 0; i < 4; ++i) {
            // Index 0 to 3 becomes column i % 2 and row i / 2: i = 2 reads (0, 1), the lower left
            // pixel.
            const Color4B got = image->pixel(i % 2, i / 2), want = c.pixels[size_t(i)];
            if (want.a == 0) EXPECT_EQ(got.a, 0) << "pixel " << i;
            else EXPECT_EQ(got, want) << "pixel " << i;
        }
    }
    const auto jpeg = loadImageFile(std::string(STARWING_TEST_DATA) + "/tiny.jpg");
    ASSERT_TRUE(jpeg);
    // The picture's own size bounds the loops, and the ASSERT ends the test at the first pixel
    // that is not opaque, which saves a line of output per pixel.
    for (int y = 0; y < jpeg->height; ++y)
        for (int x = 0; x < jpeg->width; ++x) ASSERT_EQ(jpeg->pixel(x, y).a, 255) << x << ", " << y;
}

// Covers two different failures, a file that is not there and one that exists but does not decode.
// missing.png is deliberately never written.
TEST_F(TextureLoads, AMissingOrBrokenFileGivesNullAndALog) {
    writeFile("broken.png", "this is no picture");
    for (const char* name : {"missing.png", "broken.png"}) {
        SCOPED_TRACE(name);
        // Cleared each round, so that an error from the file before cannot satisfy the check for
        // this one.
        errors.clear();
        EXPECT_EQ(TextureCache::instance().addImage(path(name)), nullptr);
        EXPECT_TRUE(logged(name));
        auto sprite = Sprite::create(path(name));
        ASSERT_TRUE(sprite) << "an empty sprite, not a crash";
        EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    }
}

// Each round follows one request from the call to its single callback, once for a good file and
// twice for failures, which must answer with null and not stay silent.
TEST_F(TextureLoads, AsyncLoadsCompleteOnALaterFrameAndNeverHang) {
    writePicture("good.png", filled(5, 7, {9, 9, 9, 255}));
    writeFile("broken.png", "garbage");
    struct Case {
        const char* name;
        bool loads;
    } cases[] = {{"good.png", true}, {"missing.png", false}, {"broken.png", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        int calls = 0;
        TexturePtr result;
        // The callback writes to locals of this round by reference, so it has to run before the
        // round ends; the frame step below sees to that.
        TextureCache::instance().addImageInBackground(path(c.name), [&](TexturePtr t) {
            ++calls;
            result = std::move(t);
        });
        // Waiting finishes the loading work but delivers nothing: the count is still 0 afterwards,
        // and the callback comes with the next frame step.
        TextureCache::instance().waitForAsyncLoads();
        EXPECT_EQ(calls, 0) << "never inside the call that asked";
        harness.stepFrames(1);
        ASSERT_EQ(calls, 1);
        EXPECT_EQ(static_cast<bool>(result), c.loads);
        if (c.loads) {
            EXPECT_EQ(result->getContentSize(), Size(5, 7));
            EXPECT_EQ(TextureCache::instance().getTextureForKey(path(c.name)), result);
        } else {
            EXPECT_TRUE(logged(c.name));
        }
        // Further frames would reveal a request that stays queued and is answered again.
        harness.stepFrames(3);
        EXPECT_EQ(calls, 1);
    }
}

// The first two requests are made before either is answered, the third when the texture is already
// cached. The cached one must not call back at once either, so callers see the same order of
// events in both cases.
TEST_F(TextureLoads, AsyncRequestsForOneFileShareOneTextureAndCachedOnesStillWaitAFrame) {
    writePicture("good.png", filled(3, 3, {9, 9, 9, 255}));
    std::vector<TexturePtr> results;
    auto collect = [&](TexturePtr t) { results.push_back(std::move(t)); };
    TextureCache::instance().addImageInBackground(path("good.png"), collect);
    TextureCache::instance().addImageInBackground(path("good.png"), collect);
    TextureCache::instance().waitForAsyncLoads();
    harness.stepFrames(1);
    ASSERT_EQ(results.size(), 2u);
    // Checked before the comparison, because two failed loads would also be equal, null to null.
    EXPECT_TRUE(results[0]);
    EXPECT_EQ(results[0], results[1]);

    TextureCache::instance().addImageInBackground(path("good.png"), collect);
    EXPECT_EQ(results.size(), 2u);
    harness.stepFrames(1);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2], results[0]);
}

// Under the harness (as in a headless run) a load lands on the next frame however slow the decoder is, so
// the same steps reach the same state on every machine; nobody has to wait for the decoder by hand.
TEST_F(TextureLoads, UnderTheHarnessEveryLoadLandsOnTheNextFrame) {
    // The frame counts below hold in this mode, so the test stops here if the harness has not
    // switched it on.
    ASSERT_TRUE(TextureCache::deterministicLoads());
    std::vector<std::string> landed;
    for (int i = 0; i < 6; ++i) {
        const std::string name = "big" + std::to_string(i) + ".png";
        writePicture(name, filled(512, 512, {static_cast<unsigned char>(i * 40), 9, 9, 255}));
        // The name is captured by value, since the loop's string is gone by the time the callback
        // runs on a later frame; the list outlives the frame step and can be captured by
        // reference.
        TextureCache::instance().addImageInBackground(path(name), [&landed, name](TexturePtr t) {
            if (t) landed.push_back(name);
        });
    }
    // A failed load keeps its place in the order too: it was asked for last, so its "none" must
    // come last.
    TextureCache::instance().addImageInBackground(path("missing.png"), [&](TexturePtr t) { landed.push_back(t ? "?" : "none"); });
    EXPECT_TRUE(landed.empty());
    harness.stepFrames(1);
    EXPECT_EQ(landed, (std::vector<std::string>{"big0.png", "big1.png", "big2.png", "big3.png", "big4.png", "big5.png",
                                                "none"}))
        << "in the order asked, on the first frame";
}

TEST_F(TextureLoads, AResetCacheEndsItsPendingLoads) {
    writePicture("good.png", filled(3, 3, {9, 9, 9, 255}));
    int calls = 0;
    for (int i = 0; i < 20; ++i) {
        writePicture("p" + std::to_string(i) + ".png", filled(3, 3, {9, 9, 9, 255}));
        TextureCache::instance().addImageInBackground(path("p" + std::to_string(i) + ".png"), [&](TexturePtr) { ++calls; });
    }
    // The cache is dropped before a frame has been stepped, with the twenty requests still
    // unanswered. The count is taken two frames later, so the test accepts answers given during
    // the reset as well as after it.
    TextureCache::resetInstance();
    harness.stepFrames(2);
    EXPECT_EQ(calls, 20) << "every callback is answered, loaded or not";
}

TEST_F(TextureLoads, RemovingATextureKeepsItForThoseWhoHoldIt) {
    const std::string file = writePicture("a.png", filled(4, 4, {9, 9, 9, 255}));
    auto sprite = Sprite::create(file);
    // A raw pointer that keeps nothing alive; the sprite does that. As the old texture still
    // exists, a new one cannot get the same address, which makes the inequality below a real proof
    // of a fresh load.
    const Texture* first = sprite->getTexture().get();
    TextureCache::instance().removeTextureForKey(file);
    EXPECT_FALSE(TextureCache::instance().hasTexture(file));
    EXPECT_EQ(sprite->getTexture().get(), first);
    EXPECT_NE(TextureCache::instance().addImage(file).get(), first) << "loaded afresh";

    // The reload above put a new texture under the key; this removes it by pointer instead of by
    // key. The size of 0 then shows that the texture still held by the sprite is not counted.
    TextureCache::instance().removeTexture(TextureCache::instance().getTextureForKey(file).get());
    EXPECT_EQ(TextureCache::instance().size(), 0u);
}

}  // namespace
}  // namespace render_test
