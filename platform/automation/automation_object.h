#pragma once
// Base of every creatable automation class. A class's constructor is its
// initialisation; Class_Terminate runs when the last reference to the object
// is released, and may fail the release call that got there.

namespace platform::automation {

class AutomationObject {
  public:
    virtual ~AutomationObject() = default;
    AutomationObject(const AutomationObject&) = delete;
    AutomationObject& operator=(const AutomationObject&) = delete;

  protected:
    AutomationObject() = default;

  private:
    friend class ObjectRef;
    // The class's release behaviour.
    virtual void Class_Terminate() {}
};

} // namespace platform::automation
