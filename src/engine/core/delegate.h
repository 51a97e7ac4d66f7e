#pragma once

#include "engine/core/handle.h"

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace brumvale::engine {

/// A callback that knows whose it is and does nothing once that owner is gone (or when it is empty).
///
///     Delegate<int> a{this, &Hud::OnCoins};       // equal to any other of the same object and method
///     Delegate<int> b{this, [this](int) {...}};   // lives as long as `this`; equal to its own copies
///     Delegate<int> c = [](int) {...};            // has no owner: capture nothing that can die first
///
/// The method or lambda may also take no arguments at all.
template <class... Args>
class Delegate {
    template <class Call, class... Bound>
    static constexpr bool kCallable =
        std::invocable<Call&, Bound..., Args...> || std::invocable<Call&, Bound...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method>
    Delegate(Owner* owner,
             Method method) requires(std::is_member_function_pointer_v<Method>&& kCallable<Method, Owner*>)
        : _owner(owner->LifeToken()), _call(Wrap(method, owner)) {
        Identify(method);
    }

    template <class Call>
    Delegate(const Tracked* owner, Call call) requires kCallable<Call> : _owner(owner->LifeToken()),
                                                                         _call(Wrap(std::move(call))) {}

    template <class Call>
    Delegate(Call call) requires(!std::same_as<Call, Delegate> && kCallable<Call>) : _call(Wrap(call)) {
        if constexpr (std::is_pointer_v<Call>) {
            Identify(call);
        }
    }

    /// Whether a call would reach anybody.
    explicit operator bool() const { return _call && (!_owner || _owner->object); }

    void operator()(Args... args) const {
        if (*this) {
            // The callee may overwrite or destroy this very delegate.
            const auto call = _call;
            (*call)(std::forward<Args>(args)...);
        }
    }

    bool IsOwnedBy(const Tracked* owner) const { return _owner && _owner == owner->LifeToken(); }

    bool operator==(const Delegate& other) const {
        return _owner == other._owner && _identity == other._identity &&
               (_identity != Identity{} || _call == other._call);
    }

private:
    using Function = std::function<void(Args...)>;
    using Identity = std::array<unsigned char, sizeof(void (Tracked::*)())>;

    template <class Call, class... Bound>
    static std::shared_ptr<Function> Wrap(Call call, Bound... bound) {
        return std::make_shared<Function>(
            [call = std::move(call), bound...]([[maybe_unused]] Args... args) mutable {
                if constexpr (std::invocable<Call&, Bound..., Args...>) {
                    std::invoke(call, bound..., std::forward<Args>(args)...);
                } else {
                    std::invoke(call, bound...);
                }
            });
    }

    template <class Pointer>
    void Identify(Pointer pointer) {
        static_assert(sizeof(pointer) <= sizeof(Identity));
        std::memcpy(_identity.data(), &pointer, sizeof(pointer));
    }

    std::shared_ptr<Tracked::Token> _owner;
    std::shared_ptr<Function> _call;
    Identity _identity{};
};

using Callback = Delegate<>;

} // namespace brumvale::engine
