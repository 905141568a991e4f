#pragma once
// A character walked to its final page the plainest way: Continue wherever
// it can be pressed, else the first radio button open on the page. What
// decides the career is the dice the caller gives before each step.

#include "wizard/Controls.h"
#include "wizard/Main.h"

#include <functional>

inline void walkToFinalPage(Main& main, const std::function<void()>& beforeEachStep = {})
{
    for (int step = 0; step < 2000 && main.form().currentPage() != Page::Final; ++step) {
        if (beforeEachStep)
            beforeEachStep();
        if (const Control* next = main.continueButton(); next != nullptr && main.usable(*next)) {
            main.press(next->name());
            continue;
        }
        for (Control* control : main.form().controlsOnPage(main.form().currentPage()))
            if (control->kind() == ControlKind::RadioButton && main.usable(*control)) {
                main.select(control->name(), control->index());
                break;
            }
    }
}
