#pragma once
// A control's event: a list of delegates, called in the order they were bound.
#include <functional>
#include <vector>

namespace zp {

template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> {
 public:
  using Delegate = std::function<R(Args...)>;

  void Add(Delegate d) { delegates_.push_back(std::move(d)); }
  bool IsBound() const { return !delegates_.empty(); }
  void Clear() { delegates_.clear(); }

  // Calls every delegate; answers the last one's result (a default value when none is bound).
  R Raise(Args... args) const {
    if constexpr (std::is_void_v<R>) {
      for (const auto& d : delegates_) d(args...);
    } else {
      R result{};
      for (const auto& d : delegates_) result = d(args...);
      return result;
    }
  }

 private:
  std::vector<Delegate> delegates_;
};

}  // namespace zp
