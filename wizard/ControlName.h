#pragma once
// The name of a control of the main window, as its layout row gives it. The
// names themselves are the constants of wizard/Controls.h.

#include <QLatin1String>
#include <QString>

struct ControlName {
    const char* text;

    constexpr QLatin1String view() const { return QLatin1String(text); }
    operator QString() const { return QString(view()); }
};
