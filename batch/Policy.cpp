#include "batch/Policy.h"

namespace {

constexpr std::array<const char*, 4> Names{"cautious", "careerist", "bold", "random"};

// The chance of death, above the assignment's own, that a player takes for
// a better chance of a decoration: a careerist one throw of 2D in 36, a
// bold player one in six.
constexpr double CareeristRisk = 1.0 / 36.0;
constexpr double BoldRisk = 1.0 / 6.0;

} // namespace

QString policyName(Policy policy)
{
    return QLatin1String(Names.at(static_cast<size_t>(policy)));
}

std::optional<Policy> policyNamed(const QString& name)
{
    for (size_t i = 0; i < Names.size(); ++i)
        if (name == QLatin1String(Names.at(i)))
            return static_cast<Policy>(i);
    return std::nullopt;
}

QStringList policyNames()
{
    QStringList names;
    for (const char* name : Names)
        names << QLatin1String(name);
    return names;
}

std::optional<int> survivalModifier(Policy policy, const std::array<SurvivalRisk, 7>& byModifier)
{
    switch (policy) {
    case Policy::Random:
        return std::nullopt;
    case Policy::Cautious: {
        // The least risk of death; of equal risks the smallest modifier.
        size_t best = 0;
        for (size_t dm = 1; dm < byModifier.size(); ++dm)
            if (byModifier.at(dm).killed < byModifier.at(best).killed)
                best = dm;
        return static_cast<int>(best);
    }
    case Policy::Careerist:
    case Policy::Bold: {
        // The best chance of a decoration within the risk the player
        // accepts; of equal chances the smallest modifier, since more risk
        // then buys nothing.
        const double accepted = policy == Policy::Bold ? BoldRisk : CareeristRisk;
        size_t best = 0;
        for (size_t dm = 1; dm < byModifier.size(); ++dm) {
            const SurvivalRisk& risk = byModifier.at(dm);
            if (risk.killed > byModifier.at(0).killed + accepted + 1e-9)
                continue;
            if (risk.decorated > byModifier.at(best).decorated)
                best = dm;
        }
        return static_cast<int>(best);
    }
    }
    return std::nullopt;
}
