#pragma once
// The version both programs report, from the project's version in CMake.

#include <QString>

inline QString corvantisVersion()
{
    return QStringLiteral("%1.%2").arg(CORVANTIS_VERSION_MAJOR).arg(CORVANTIS_VERSION_MINOR);
}
