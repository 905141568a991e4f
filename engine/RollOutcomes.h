#pragma once
// The words a roll's record gives its outcome, shared by the rolls of the
// schools so that the roll list reads alike for all of them.

#include <QString>

namespace rolled {

inline QString admitted()
{
    return QStringLiteral("admitted");
}
inline QString refused()
{
    return QStringLiteral("refused");
}
inline QString graduated()
{
    return QStringLiteral("graduated");
}
inline QString failed()
{
    return QStringLiteral("failed");
}
inline QString honours()
{
    return QStringLiteral("honors");
}
inline QString noHonours()
{
    return QStringLiteral("no honors");
}
inline QString learned()
{
    return QStringLiteral("learned");
}
inline QString notLearned()
{
    return QStringLiteral("not learned");
}

} // namespace rolled
