#pragma once
// The one instance of a form class, loaded on first reference: dereferencing
// the handle loads the form (its Load handler runs) without showing it. A
// reference made while the form is loading gets the loading instance, so it
// is never loaded twice. After an Unload the next reference loads a fresh
// instance with its design values.

#include "platform/ui/form.h"
#include "platform/ui/screen.h"

#include <functional>
#include <memory>

namespace platform::ui {

template <class T> class FormHandle {
  public:
    using Factory = std::function<std::unique_ptr<T>()>;

    FormHandle() : factory_([] { return std::make_unique<T>(); }) {}
    explicit FormHandle(Factory factory) : factory_(std::move(factory)) {}
    ~FormHandle() { drop(); }
    FormHandle(const FormHandle&) = delete;
    FormHandle& operator=(const FormHandle&) = delete;

    void setFactory(Factory factory) { factory_ = std::move(factory); }

    T& get() {
        if (instance_ && (instance_->Loaded() || loading_))
            return *instance_;
        if (instance_)
            screen().keepUnloaded(std::move(instance_));
        instance_ = factory_();
        loading_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{loading_};
        instance_->Load();
        return *instance_;
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }

    bool loaded() const { return instance_ && (instance_->Loaded() || loading_); }
    // The instance when loaded, without loading it.
    T* ifLoaded() const { return loaded() ? instance_.get() : nullptr; }

    // Unloads (if loaded) and forgets the instance.
    void drop() {
        if (!instance_)
            return;
        if (instance_->Loaded())
            instance_->Unload();
        screen().keepUnloaded(std::move(instance_));
    }

  private:
    Factory factory_;
    std::unique_ptr<T> instance_;
    bool loading_ = false;
};

} // namespace platform::ui
