#pragma once
// Reads one element of a layout file strictly: every value must have its documented JSON type and range,
// and a key the element does not use is an error, so a misspelt property is reported instead of ignored.
// Errors are thrown as LayoutError with the element's place in the tree; the loader logs them.
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Geometry.h"
#include "engine/ui/WidgetTypes.h"

namespace engine::ui::detail {

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A picture named by a layout: a file of its own or a frame of a loaded sheet.
struct PictureRef {
    std::string name;
    TextureResType type = TextureResType::Local;
};

class Element {
public:
    // `where` names the element in messages, such as "Panel_1/Button_2".
    Element(const nlohmann::json& json, std::string where);

    const std::string& where() const { return where_; }
    [[noreturn]] void fail(const std::string& problem) const;

    std::optional<std::string> string(const char* key);
    std::optional<double> number(const char* key);
    // A number within lo..hi.
    std::optional<double> within(const char* key, int lo, int hi);
    std::optional<int> integer(const char* key);
    std::optional<bool> boolean(const char* key);
    // 0..255
    std::optional<unsigned char> byte(const char* key);
    std::optional<Vec2> pair(const char* key);
    std::optional<Size> size(const char* key);
    std::optional<Rect> rect(const char* key);
    std::optional<Color3B> color(const char* key);
    // A number (both axes) or a pair.
    std::optional<Vec2> scale(const char* key);
    std::optional<PictureRef> picture(const char* key);
    // An array of objects; null when the key is absent.
    const nlohmann::json* objects(const char* key);
    const nlohmann::json* object(const char* key);

    template <class E>
    std::optional<E> choice(const char* key, std::initializer_list<std::pair<const char*, E>> names) {
        const auto text = string(key);
        if (!text) return std::nullopt;
        for (const auto& [name, value] : names)
            if (*text == name) return value;
        fail("\"" + std::string(key) + "\" has an unknown value \"" + *text + "\"");
    }

    // Fails on any key that was not read.
    void finish() const;

private:
    const nlohmann::json* take(const char* key);
    std::vector<double> numbers(const char* key, size_t count);

    const nlohmann::json& json_;
    std::string where_;
    std::set<std::string> used_;
};

}  // namespace engine::ui::detail
