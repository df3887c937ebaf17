/*
 * Turns one JSON object into typed values for a layout loader, throwing LayoutError at the first
 * value that breaks a rule. The typed readers fetch their value through take(), which also records
 * the key in used_; an absent key gives an empty result, not an error. finish() then compares the
 * object's keys with used_, so it belongs after the last read. Composite readers build on simpler
 * ones: byte() on integer(), and pair(), size(), rect() and color() on numbers().
 */
#include "ui/LayoutReader.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::ui::detail {

// Only a reference to the JSON is kept, so the document must outlive the Element and any pointer
// it hands out. where_ is set before the check because fail() puts it in the message.
Element::Element(const nlohmann::json& json, std::string where) : json_(json), where_(std::move(where)) {
    if (!json_.is_object()) fail("is not an object");
}

void Element::fail(const std::string& problem) const { throw LayoutError(where_ + ": " + problem); }

const nlohmann::json* Element::take(const char* key) {
    auto it = json_.find(key);
    if (it == json_.end()) return nullptr;
    // Recorded as soon as the key is found, before its type is checked. An absent key is not
    // recorded.
    used_.insert(key);
    return &*it;
}

std::optional<std::string> Element::string(const char* key) {
    const auto* v = take(key);
    if (!v) return std::nullopt;
    if (!v->is_string()) fail("\"" + std::string(key) + "\" must be a string");
    return v->get<std::string>();
}

namespace {

// Far beyond any screen, yet small enough that no size or position turns into an integer overflow later.
constexpr double kLargestNumber = 1.0e6;

}  // namespace

std::optional<double> Element::number(const char* key) {
    const auto* v = take(key);
    if (!v) return std::nullopt;
    if (!v->is_number()) fail("\"" + std::string(key) + "\" must be a number");
    const double n = v->get<double>();
    // Written as a negated <= so that NaN, for which every comparison is false, is refused too.
    // Exactly 1000000 or -1000000 still passes.
    if (!(std::fabs(n) <= kLargestNumber)) fail("\"" + std::string(key) + "\" is out of range");
    return n;
}

std::optional<double> Element::within(const char* key, int lo, int hi) {
    const auto n = number(key);
    if (n && (*n < lo || *n > hi))
        fail("\"" + std::string(key) + "\" must be within " + std::to_string(lo) + ".." + std::to_string(hi));
    return n;
}

std::optional<int> Element::integer(const char* key) {
    const auto* v = take(key);
    if (!v) return std::nullopt;
    if (!v->is_number_integer()) fail("\"" + std::string(key) + "\" must be a whole number");
    // Compared as the JSON holds it, so 4294967297 is refused rather than read as 1.
    const bool fits = v->is_number_unsigned() ? v->get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                              : v->get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                    v->get<std::int64_t>() <= std::numeric_limits<int>::max();
    if (!fits) fail("\"" + std::string(key) + "\" is out of range");
    // The range check above has to come first: it guarantees that this narrowing keeps the value.
    return static_cast<int>(v->get<std::int64_t>());
}

std::optional<bool> Element::boolean(const char* key) {
    const auto* v = take(key);
    if (!v) return std::nullopt;
    if (!v->is_boolean()) fail("\"" + std::string(key) + "\" must be true or false");
    return v->get<bool>();
}

std::optional<unsigned char> Element::byte(const char* key) {
    const auto n = integer(key);
    if (!n) return std::nullopt;
    if (*n < 0 || *n > 255) fail("\"" + std::string(key) + "\" must be within 0..255");
    return static_cast<unsigned char>(*n);
}

std::vector<double> Element::numbers(const char* key, size_t count) {
    const auto* v = take(key);
    // An empty vector stands for an absent key. That is unambiguous only while callers ask for a
    // count above zero, since a present array must hold exactly that many numbers.
    if (!v) return {};
    const std::string what = "\"" + std::string(key) + "\" must be an array of " + std::to_string(count) + " numbers";
    if (!v->is_array() || v->size() != count) fail(what);
    std::vector<double> out;
    for (const auto& n : *v) {
        if (!n.is_number()) fail(what);
        if (!(std::fabs(n.get<double>()) <= kLargestNumber)) fail("\"" + std::string(key) + "\" is out of range");
        out.push_back(n.get<double>());
    }
    return out;
}

std::optional<Vec2> Element::pair(const char* key) {
    const auto n = numbers(key, 2);
    if (n.empty()) return std::nullopt;
    return Vec2{n[0], n[1]};
}

std::optional<Size> Element::size(const char* key) {
    const auto n = numbers(key, 2);
    if (n.empty()) return std::nullopt;
    if (n[0] < 0 || n[1] < 0) fail("\"" + std::string(key) + "\" must not be negative");
    return Size{n[0], n[1]};
}

std::optional<Rect> Element::rect(const char* key) {
    const auto n = numbers(key, 4);
    if (n.empty()) return std::nullopt;
    return Rect{n[0], n[1], n[2], n[3]};
}

std::optional<Color3B> Element::color(const char* key) {
    const auto n = numbers(key, 3);
    if (n.empty()) return std::nullopt;
    // Checked before the casts below, which would drop a fraction: 127.5 is refused, while 128.0
    // passes and becomes 128.
    for (double c : n)
        if (c < 0 || c > 255 || c != std::floor(c))
            fail("\"" + std::string(key) + "\" must hold three whole numbers within 0..255");
    return Color3B{static_cast<unsigned char>(n[0]), static_cast<unsigned char>(n[1]), static_cast<unsigned char>(n[2])};
}

std::optional<Vec2> Element::scale(const char* key) {
    // Looks the key up without take(), since number() or pair() marks it as used. A plain 2 gives
    // {2, 2} and [1, 2] gives {1, 2}; any other type ends in pair()'s error about an array of 2
    // numbers.
    const auto it = json_.find(key);
    if (it == json_.end()) return std::nullopt;
    if (it->is_number()) {
        const double s = *number(key);
        return Vec2{s, s};
    }
    return pair(key);
}

std::optional<PictureRef> Element::picture(const char* key) {
    const auto* v = take(key);
    if (!v) return std::nullopt;
    // The nested object gets its own Element and so its own set of used keys. Its errors carry a
    // longer place, such as Panel_1 "image" for a key called image.
    Element ref(*v, where_ + " \"" + key + "\"");
    const auto file = ref.string("file");
    const auto frame = ref.string("frame");
    ref.finish();
    // Equal flags mean that both keys are present or both are missing, and either case is refused.
    // Past this line exactly one of them holds a value.
    if (file.has_value() == frame.has_value()) ref.fail("must name either a \"file\" or a \"frame\"");
    return file ? PictureRef{*file, TextureResType::Local} : PictureRef{*frame, TextureResType::Plist};
}

const nlohmann::json* Element::objects(const char* key) {
    const auto* v = take(key);
    // Only the container's type is checked here. An entry that is not an object is refused when an
    // Element is constructed from it.
    if (v && !v->is_array()) fail("\"" + std::string(key) + "\" must be an array");
    return v;
}

const nlohmann::json* Element::object(const char* key) {
    const auto* v = take(key);
    if (v && !v->is_object()) fail("\"" + std::string(key) + "\" must be an object");
    return v;
}

void Element::finish() const {
    // A key read only after this call would still be reported as unknown.
    for (auto it = json_.begin(); it != json_.end(); ++it)
        if (!used_.count(it.key())) fail("unknown property \"" + it.key() + "\"");
}

}  // namespace engine::ui::detail
