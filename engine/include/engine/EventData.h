#pragma once
// What a custom event carries: one value of any copyable type, or nothing. Values up to kInlineSize bytes
// live inside it, so sending a small message (a few numbers, a short name) costs no heap allocation; larger
// ones are kept on the heap. Read it back with get<T>(), which is null for another type or for nothing.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

class EventData {
public:
    static constexpr size_t kInlineSize = 64;

    EventData() = default;
    template <class T, class V = std::decay_t<T>>
        requires(!std::is_same_v<V, EventData>)
    EventData(T&& value) {  // NOLINT: implicit, as a message is written where an event is sent
        emplace<V>(std::forward<T>(value));
    }
    EventData(const EventData& other) : ops_(other.ops_) {
        if (ops_) ops_->copy(other.storage_, storage_);
    }
    EventData(EventData&& other) noexcept : ops_(other.ops_) {
        if (ops_) ops_->move(other.storage_, storage_);
        other.reset();
    }
    EventData& operator=(EventData other) noexcept {
        reset();
        ops_ = other.ops_;
        if (ops_) ops_->move(other.storage_, storage_);
        other.reset();
        return *this;
    }
    ~EventData() { reset(); }

    bool has_value() const { return ops_ != nullptr; }
    template <class T>
    const T* get() const {
        return ops_ == &Ops<T>::table ? Ops<T>::value(storage_) : nullptr;
    }
    template <class T>
    T* get() {
        return const_cast<T*>(std::as_const(*this).get<T>());
    }
    void reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

private:
    struct Table {
        void (*copy)(const unsigned char* from, unsigned char* to);
        void (*move)(unsigned char* from, unsigned char* to);  // leaves `from` to be destroyed
        void (*destroy)(unsigned char* at);
    };

    template <class T>
    struct Ops {
        static constexpr bool kInline = sizeof(T) <= kInlineSize && alignof(T) <= alignof(std::max_align_t) &&
                                        std::is_nothrow_move_constructible_v<T>;
        static const T* value(const unsigned char* at) {
            if constexpr (kInline) return std::launder(reinterpret_cast<const T*>(at));
            else return *std::launder(reinterpret_cast<T* const*>(at));
        }
        static T* value(unsigned char* at) { return const_cast<T*>(value(static_cast<const unsigned char*>(at))); }
        template <class... Args>
        static void make(unsigned char* at, Args&&... args) {
            if constexpr (kInline) ::new (at) T(std::forward<Args>(args)...);
            else ::new (at) T*(new T(std::forward<Args>(args)...));
        }
        static void copy(const unsigned char* from, unsigned char* to) { make(to, *value(from)); }
        static void move(unsigned char* from, unsigned char* to) {
            if constexpr (kInline) {
                make(to, std::move(*value(from)));
            } else {
                ::new (to) T*(value(from));
                ::new (from) T*(nullptr);  // the heap value changed hands
            }
        }
        static void destroy(unsigned char* at) {
            if constexpr (kInline) value(at)->~T();
            else delete value(at);
        }
        static constexpr Table table{&copy, &move, &destroy};
    };

    template <class V, class T>
    void emplace(T&& value) {
        Ops<V>::make(storage_, std::forward<T>(value));
        ops_ = &Ops<V>::table;
    }

    alignas(std::max_align_t) unsigned char storage_[kInlineSize];
    const Table* ops_ = nullptr;
};

}  // namespace engine
