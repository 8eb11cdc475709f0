// The help window Form4: six picture pages with a back and a next button and a close box.
#pragma once

#include "shell/secondary_window.h"

namespace corvallo {

class Form4 : public SecondaryWindow {
public:
    static constexpr int kWidth = 4965, kHeight = 5205;
    explicit Form4(Program& program);

    struct State {
        int helpPage = 0;
    } state;

    void onActivate() override;
    void onClick(Control& c) override;

private:
    void showPage(int page);
};

}  // namespace corvallo
