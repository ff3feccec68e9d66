// The busy flag of a form that processes pending messages in the middle of a handler: the form
// sets it for that stretch, and every handler of the form returns at once while it is set, so no
// click or timer runs inside another handler.
#pragma once

namespace platform::forms {

class BusyFlag {
  public:
    [[nodiscard]] bool IsBusy() const { return depth_ > 0; }
    explicit operator bool() const { return IsBusy(); }

  private:
    friend class BusyScope;
    int depth_ = 0;  // scopes alive; nested scopes keep the flag set until the outermost ends
};

// Sets the flag for its lifetime.
class BusyScope {
  public:
    explicit BusyScope(BusyFlag& flag) : flag_(flag) { ++flag_.depth_; }
    ~BusyScope() { --flag_.depth_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    BusyFlag& flag_;
};

}  // namespace platform::forms
