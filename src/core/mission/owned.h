#pragma once
// Sole ownership of a model object, like std::unique_ptr, except that constness reaches the
// object: through a const Owned (a const container of them, a const record holding one) only
// a const object can be reached. This is what lets the document hand out its model as const
// and be sure nobody writes into it behind its back.
#include <memory>
#include <utility>

template <class T> class Owned {
public:
    Owned() = default;
    template <class U> Owned(std::unique_ptr<U> p) : p_(std::move(p)) {}

    T* get() { return p_.get(); }
    const T* get() const { return p_.get(); }
    T* operator->() { return p_.get(); }
    const T* operator->() const { return p_.get(); }
    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }

    std::unique_ptr<T> release() { return std::move(p_); }

private:
    std::unique_ptr<T> p_;
};
