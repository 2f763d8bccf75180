// Bind: connects a control to one method of a component and writes the control's binding
// text from the very same declaration, so the name a script presses and the code a tap runs
// can never drift apart.
//
//     engine::bind<&NewGame::ChekStart>(button, menu);          // binding "NewGame.ChekStart"
//     engine::bind<&WorldTransfer::ButtonInfo>(info, map, 3);     // binding "WorldTransfer.ButtonInfo(3)"
//     engine::bind<&PlayerManager::ChangeWeapon>(toggle, avatar);  // a toggle: called on change
//
// The text is "Class.Method" with the class's own name (no namespaces), taken from the member
// pointer at compile time; `bindingName<&Class::Method>()` gives it for tests and docs. A
// method a class inherits reads with the name of the class that declares it. Binding
// twice chains the calls ("A+B", called in that order), as the controls' own bind does.
// The component is held by a weak reference: once it is gone a tap does nothing. Controls
// that pass a value (a toggle's bool, a slider's float, a dropdown's index, a field's text)
// hand it to a method that takes it and drop it for one that takes nothing.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

namespace bind_detail {

template <auto Method>
constexpr std::string_view rawName() {
    return __PRETTY_FUNCTION__;
}

// "&ns::Class::Method" inside the compiler's signature text -> "Class.Method".
constexpr std::string_view qualifiedMember(std::string_view raw) {
    const size_t amp = raw.find('&');
    if (amp == std::string_view::npos) return {};
    std::string_view s = raw.substr(amp + 1);
    const size_t end = s.find_first_of(";]");
    return end == std::string_view::npos ? s : s.substr(0, end);
}

template <auto Method>
struct NameOf {
    static constexpr std::string_view qualified = qualifiedMember(rawName<Method>());
    static constexpr size_t methodStart = qualified.rfind("::");
    static constexpr std::string_view method = qualified.substr(methodStart + 2);
    static constexpr std::string_view owner = qualified.substr(0, methodStart);
    static constexpr size_t classStart = owner.rfind("::") == std::string_view::npos ? 0 : owner.rfind("::") + 2;
    static constexpr std::string_view cls = owner.substr(classStart);
};

template <class T>
struct MemberClass;
template <class R, class C, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};
template <class R, class C, class... A>
struct MemberClass<R (C::*)(A...) const> {
    using type = C;
};

inline std::string argText(const std::string& s) {
    return s;
}
inline std::string argText(const char* s) {
    return s;
}
inline std::string argText(bool b) {
    return b ? "true" : "false";
}
template <class T>
requires std::is_arithmetic_v<T> std::string argText(T v) {
    return std::to_string(v);
}

}  // namespace bind_detail

// "Class.Method" for `&Class::Method`.
template <auto Method>
std::string bindingName() {
    using N = bind_detail::NameOf<Method>;
    return std::string(N::cls) + "." + std::string(N::method);
}

// Binds `control` to `target.Method(args...)`; the binding reads "Class.Method" or, with
// arguments, "Class.Method(a,b)".
template <auto Method, class Control, class Target, class... Args>
Control& bind(Control& control, Target& target, Args... args) {
    using C = typename bind_detail::MemberClass<decltype(Method)>::type;
    static_assert(std::is_base_of_v<C, Target> || std::is_same_v<C, Target>,
                  "the method must belong to the bound component");
    std::string name = bindingName<Method>();
    if constexpr (sizeof...(Args) > 0) {
        std::string list;
        // Appended, not "," + temporary: GCC 12 at -O3 takes that for an overlapping copy.
        ((list.append(list.empty() ? "" : ",").append(bind_detail::argText(args))), ...);
        name += "(" + list + ")";
    }
    Ref<C> ref(static_cast<C*>(&target));
    control.bind(name, [ref, args...](auto&&... passed) {
        C* c = ref.get();
        if (!c) return;
        // Both arms are checked: clang also instantiates the call for a signature the control
        // never uses, where neither form may compile.
        if constexpr (std::is_invocable_v<decltype(Method), C*, Args..., decltype(passed)...>) {
            (c->*Method)(args..., std::forward<decltype(passed)>(passed)...);
        } else if constexpr (std::is_invocable_v<decltype(Method), C*, Args...>) {
            (c->*Method)(args...);
        }
    });
    return control;
}

}  // namespace engine
