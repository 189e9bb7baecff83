#pragma once
// One emulator window's state as a sub-model: created with its design values
// the first time anything touches it (hidden unless shown), discarded by its
// "Fechar", and created afresh by the next use.
#include <memory>

namespace emulator {

template <typename Model>
class WindowSlot {
public:
    bool isLoaded() const { return model_ != nullptr; }
    bool isVisible() const { return model_ && visible_; }

    // The model, created hidden when it does not exist. created tells the
    // caller that the window's load has to run.
    Model& touch(bool* created = nullptr) {
        if (created) *created = !model_;
        if (!model_) {
            model_ = std::make_unique<Model>();
            visible_ = false;
        }
        return *model_;
    }

    void setVisible(bool visible) { visible_ = visible && model_; }

    // "Fechar": the controls' state is gone; the next touch starts over.
    void close() {
        model_.reset();
        visible_ = false;
    }

    Model* get() { return model_.get(); }
    const Model* get() const { return model_.get(); }

private:
    std::unique_ptr<Model> model_;
    bool visible_ = false;
};

} // namespace emulator
