#pragma once

#include <utility>

namespace homeroom::rx::detail {

/// Counts its own references. Streams live on one thread and are instantiated in every file, so this stands in for
/// `shared_ptr`: no atomics to run and no control block to compile.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) {}
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted();

    void Retain() const { ++_references; }
    void Release() const;

private:
    mutable int _references = 0;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object) {
        if (_object) _object->Retain();
    }
    Ref(const Ref& other) : Ref(other._object) {}
    Ref(Ref&& other) noexcept : _object(other._object) { other._object = nullptr; }
    ~Ref() {
        if (_object) _object->Release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    T* Get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const Ref&) const = default;

private:
    T* _object = nullptr;
};

}  // namespace homeroom::rx::detail
