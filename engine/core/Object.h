// Object: the base of everything a scene holds (game objects and components), and Ref<T>,
// the weak handle by which objects refer to each other. A Ref reads as null once its target
// has been removed at the end of the frame in which it was destroyed; it never dangles.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // False once the object has been removed from its world (end of its destroy frame).
    bool isAlive() const { return !removed_; }

private:
    friend class World;
    friend class GameObject;
    bool removed_ = false;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}
    // From a raw pointer to an object owned by a world (or null).
    Ref(T* raw) {
        if (raw)
            ptr_ = std::static_pointer_cast<T>(
                std::const_pointer_cast<Object>(static_cast<const Object*>(raw)->shared_from_this()));
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.weak()) {}

    // The target, or null when none was set or it is gone.
    T* get() const {
        std::shared_ptr<T> s = ptr_.lock();
        if (!s || !static_cast<const Object*>(s.get())->isAlive()) return nullptr;
        return s.get();
    }
    T* operator->() const {
        T* p = get();
        assert(p && "dereferencing a null Ref");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }

    // Same target (or both null/gone).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    void reset() { ptr_.reset(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }

    // Downcast, null when the target is not a U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(ptr_.lock()));
    }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
