#pragma once
#include "engine/Component.h"
#include "engine/OncePerFrame.h"

namespace krugl {

// Opens the game's store page a while after the review prompt's thanks.
// Without an address set, nothing opens.
class rManager final : public Component {
public:
    static constexpr float kStoreDelay = 8.5f;
    static constexpr int kTestPressesBeforeOpening = 5;

    void Start() override;
    void Review();
    // A test button: from its sixth press in a scene load, each press
    // opens the store page as the review does.
    void TestReview();

    int testValue = 0;

private:
    void OpenStore();

    OncePerFrame press_;
    bool toldNoAddress_ = false;
};

}  // namespace krugl
