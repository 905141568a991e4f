#pragma once
// Every roll of the rules, each defined once. The tables the totals are read
// on live in the rule database (survival, decoration, promotion and skill
// numbers; skill tables; special duties; benefits) or beside the code that
// reads them (assignments, branches, aging); the targets and modifiers are
// here.

#include "engine/Roll.h"

#include <QStringList>

namespace rolls {

// A new character's characteristics, in the order of the UPP: "Strength", 2D.
const RollDefinition& characteristic(std::size_t index);

// Enlistment: 0 Imperial, 1 Subsector, 2 Planetary.
const RollDefinition& enlistment(int navy);

const RollDefinition& academyAdmission();
const RollDefinition& academyGraduation();
const RollDefinition& academyHonours();
const RollDefinition& academyEducation();
// The academy's three skills, each on 1D 4+.
const QStringList& academySkills();
RollDefinition academySkill(const QString& skill);

const RollDefinition& collegeAdmission();
const RollDefinition& collegeGraduation();
const RollDefinition& notcAdmission();
const RollDefinition& collegeHonours();
const RollDefinition& collegeEducation();

const RollDefinition& medicalAdmission();
const RollDefinition& medicalGraduation();
const RollDefinition& medicalHonours();
const RollDefinition& flightAdmission();
const RollDefinition& flightGraduation();
// Flight school's skills on 1D 4+: the second Pilot level, Ship's Boat, Navigation.
RollDefinition flightSkill(const QString& skill);

// The branch table: 1D, -2 in the Imperial Navy; the options of page 4.
const RollDefinition& branch();
const ModifierRule& branchEducationOption();
const ModifierRule& branchIntelligenceOption();

// The assignment table: 2D, +1 for an enlisted college graduate.
const RollDefinition& assignment();

// The four rolls of an assignment, against the numbers of the rule tables
// for the branch (its roll key, "Line" for Crew) and the assignment.
RollDefinition survival(const QString& branchKey, int number);
RollDefinition decoration(const QString& branchKey, const QString& assignment, int number);
RollDefinition promotion(const QString& branchKey, int atLeast);
RollDefinition skillRoll(int number);

// Aging: one characteristic's roll ("Str") against the age table's target.
RollDefinition aging(const QString& key, int atLeast);

// The command roll of an officer of the branch (its roll key).
RollDefinition command(const QString& branchKey);
// The officer branches in the order the command page lists their targets.
const QStringList& commandBranches();

// The special duty table: 1D, +1 with the page's option.
const RollDefinition& specialDuty();
const ModifierRule& specialDutyOption();
// "Naval Attache/Aide" split: 1 to 4 attaché, 5 and 6 aide.
const RollDefinition& attacheOrAide();
// A school's roll for one skill it teaches.
RollDefinition schoolSkill(const QString& school, const QString& skill, int atLeast);
// Recruiting duty's Administration for the enlisted.
const RollDefinition& recruitingAdministration();
// The specialist school table: 1D plus the chosen modifier.
const RollDefinition& specialistSchool();
// Its table: the skill for a total, which counts as 1 to 12.
const char* specialistSkill(int total);

const RollDefinition& reenlistment();
// A character who asks to leave is kept on a 12.
const RollDefinition& leavingRefused();

// The skill tables: a service table (its category) or a branch table.
RollDefinition serviceTable(const QString& category, bool skillPage);
const RollDefinition& branchSkills();

// Mustering out: the material table (option: the rank modifier), the cash table.
const RollDefinition& materialBenefit();
const ModifierRule& materialRankOption();
const RollDefinition& cashBenefit();

// A modifier the player chose, as a roll reports it.
Modifier chosen(int value, const QString& reason = QStringLiteral("chosen"));
// An option's modifier when `taken`, else nothing.
Modifier option(const ModifierRule& rule, bool taken);

} // namespace rolls
