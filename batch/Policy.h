#pragma once
// How a random player weighs its choices: its temperament.

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

enum class Policy {
    Cautious,  // no survival risk, reenlists, the safer post where there is one
    Careerist, // aims for rank: tries for command, reenlists, moderate risk
    Bold,      // takes the survival risk that raises the chance of a decoration
    Random,    // every choice at random, as batches were first played
};

QString policyName(Policy policy);
std::optional<Policy> policyNamed(const QString& name);
// "cautious", "careerist", "bold", "random".
QStringList policyNames();

// The survival modifier (0 to 6) a player of this temperament takes, given
// the chance of death and of a decoration with each; nothing for Random,
// which picks at random.
struct SurvivalRisk {
    double killed = 0;
    double decorated = 0;
};
std::optional<int> survivalModifier(Policy policy, const std::array<SurvivalRisk, 7>& byModifier);
