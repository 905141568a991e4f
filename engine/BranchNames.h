#pragma once
// "Line" (officers) and "Crew" (enlisted) are one branch under two names: a
// Crew rating commissioned from the ranks keeps the name "Crew". Wherever a
// branch is compared with another or looked up in a table, it goes through
// these, so that the two names never count as two branches.

#include <QString>

namespace branches {

inline bool isLineOrCrew(const QString& branch)
{
    return branch == QLatin1String("Line") || branch == QLatin1String("Crew");
}

// Whether two branch names are the same branch.
inline bool same(const QString& a, const QString& b)
{
    return a == b || (isLineOrCrew(a) && isLineOrCrew(b));
}

// The key of the assignment roll tables and the command targets ("Line").
inline QString rollKey(const QString& branch)
{
    return isLineOrCrew(branch) ? QStringLiteral("Line") : branch;
}

// The key of the branch skill tables ("Line/Crew").
inline QString skillTableKey(const QString& branch)
{
    return isLineOrCrew(branch) ? QStringLiteral("Line/Crew") : branch;
}

} // namespace branches
