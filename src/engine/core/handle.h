#pragma once

#include "engine/core/prefetch.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace brumvale::engine {

/// Base of everything that may be referred to after it is gone: the target of a Handle, the owner of a
/// Delegate. A copy is a new object with an identity of its own.
class Tracked {
public:
    /// Outlives the object; `object` is null once it is gone.
    struct Token {
        Tracked* object = nullptr;
    };

    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Tracked() { Expire(); }

    const std::shared_ptr<Token>& LifeToken() const { return _token; }

protected:
    /// Makes handles read as null and silences delegates, ahead of the destructor.
    void Expire() { _token->object = nullptr; }

private:
    std::shared_ptr<Token> _token = std::make_shared<Token>(Token{this});
};

/// A reference that reads as null once its target is destroyed and never comes to mean another object.
/// T may be incomplete where the handle is only declared, copied or tested. Following a null handle throws,
/// so that the mistake is logged by the engine rather than ending the game.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _token(target ? target->LifeToken() : nullptr) {}
    Handle(T& target) : Handle(&target) {}

    template <class U>
    Handle(const Handle<U>& other) requires std::convertible_to<U*, T*> : Handle(other.get()) {}

    T* get() const { return _token && _token->object ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) {
            throw std::logic_error("A null handle was followed");
        }
        return *_target;
    }

    /// Asks the memory, without waiting, for what get() reads and for `size` bytes of the target from
    /// `offset`: a walk that will soon follow many handles, one load after another, lets their loads overlap.
    /// It reads nothing behind the handle, so the target may be gone.
    void Prefetch(std::size_t offset, std::size_t size) const {
        if (_token) {
            __builtin_prefetch(_token.get());
        }
        if (_target) {
            PrefetchBytes(reinterpret_cast<const char*>(_target) + offset, size);
        }
    }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* _target = nullptr;
    std::shared_ptr<Tracked::Token> _token;
};

} // namespace brumvale::engine
