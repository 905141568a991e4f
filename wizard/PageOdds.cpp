// The odds of each page where the player chooses before a roll.
#include "wizard/PageOdds.h"

#include "engine/BranchNames.h"
#include "engine/RollBook.h"
#include "wizard/Controls.h"
#include "wizard/Main.h"

namespace {

// Admission, graduation and honours: the chance of each way a school ends.
void schoolRows(PageOdds& odds, const QString& school, Chance admission, Chance graduation, std::optional<Chance> honours)
{
    // The rows split one whole: refused is the admission's complement, and each later outcome is
    // admitted times the next roll's result. With admission 1/2, graduation 2/3 and honours 1/6,
    // the rows are refused 9/18, fails 3/18, graduates 5/18 and honors 1/18, summing to 18/18.
    odds.push_back({school, QStringLiteral("refused"), admission.complement()});
    odds.push_back({school, QStringLiteral("fails to graduate"), admission * graduation.complement()});
    if (honours) {
        odds.push_back({school, QStringLiteral("graduates"), admission * graduation * honours->complement()});
        odds.push_back({school, QStringLiteral("graduates with honors"), admission * graduation * *honours});
    } else {
        odds.push_back({school, QStringLiteral("graduates"), admission * graduation});
    }
}

} // namespace

// The branch comes from OfficerXTBranch while the OfficerXT flag is set, and otherwise from the
// header; the engine receives the SurvivalSA flag together with the modifier.
Module1::AssignmentOdds Main::survivalOdds(int dm)
{
    const GenerationFlags& flags = engine_.flags;
    const QString branch = flags.OfficerXT ? flags.OfficerXTBranch : headerText(HeaderField::Branch);
    return engine_.OddsOfAssignment(branch, flags.SurvivalSA, dm);
}

// Both databases' read connections are held for all seven lookups rather than taken per call;
// array index n holds the odds at DM n, for DM 0 through 6.
std::array<Module1::AssignmentOdds, 7> Main::survivalOddsByModifier()
{
    const CharacterStore::HeldConnections characterReads(store_);
    const RuleDatabase::HeldConnection ruleReads(rules_);
    std::array<Module1::AssignmentOdds, 7> odds;
    for (size_t dm = 0; dm < odds.size(); ++dm)
        odds.at(dm) = survivalOdds(static_cast<int>(dm));
    return odds;
}

// True only above one in six: 1/5 gives 6 > 5 and warns, while exactly 1/6 gives 6 > 6 and does
// not.
bool deathWorthAWarning(const Chance& killed)
{
    return killed.numerator() * 6 > killed.denominator();
}

// Every modifier the popup offers, as a table: the player weighs the risk
// of each against what it gains before choosing, the one chosen marked.
void Main::survivalRows(PageOdds& odds)
{
    // A caption that is not a number reads as 0 through QString::toInt, which marks the DM 0 row
    // as chosen.
    const int chosen = form_.at(ctl::SurvivalPopupMenu).currentText().toInt();
    const std::array<Module1::AssignmentOdds, 7> byModifier = survivalOddsByModifier();
    for (int dm = 0; dm < static_cast<int>(byModifier.size()); ++dm) {
        const Module1::AssignmentOdds& a = byModifier.at(static_cast<std::size_t>(dm));
        const QString choice = QStringLiteral("DM %1").arg(dm);
        // Seven outcomes per modifier, so the table holds forty-nine rows; the three decoration
        // chances keep the order of the decoration array.
        const std::pair<const char*, Chance> columns[] = {
            {"killed", a.killed},        {"injured", a.injured},   {"MCUF", a.decoration.at(0)}, {"MCG", a.decoration.at(1)},
            {"SEH", a.decoration.at(2)}, {"promoted", a.promoted}, {"skill roll", a.skill},
        };
        for (const auto& [outcome, chance] : columns) {
            OddsRow row{choice, QLatin1String(outcome), chance};
            row.chosen = dm == chosen;
            row.warning = row.outcome == QLatin1String("killed") && deathWorthAWarning(chance);
            odds.push_back(row);
        }
    }
    // Setting table is what makes oddsLines mark the chosen modifier's line.
    odds.table = true;
}

// Consecutive rows with the same choice join one line, so "Academy refused 50%" and "Academy
// graduates 30%" become "Academy: refused 50%, graduates 30%". A choice that returns after another
// starts a fresh line, and the first row always starts one because the line is still empty.
QStringList oddsLines(const PageOdds& odds)
{
    QStringList lines;
    QString choice;
    QString line;
    for (const OddsRow& row : odds) {
        if (row.choice != choice || line.isEmpty()) {
            if (!line.isEmpty())
                lines << line;
            choice = row.choice;
            // A table's chosen row is marked; on other pages the controls
            // say which choice is made.
            line = choice + (odds.table && row.chosen ? QStringLiteral(" (chosen): ") : QStringLiteral(": "));
        } else {
            line += QStringLiteral(", ");
        }
        line += row.outcome + QLatin1Char(' ') + row.chance.percent();
        if (row.held)
            line += QStringLiteral(" (held)");
        if (row.warning)
            line += QStringLiteral(" (above one in six)");
    }
    // The last line is built but not yet stored when the loop ends.
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// The engine's own modifiers for the roll come first, with the player's chosen ones appended, and
// the pass chance is computed over all of them together.
Chance Main::passChance(const RollDefinition& roll, const std::vector<Modifier>& chosen)
{
    std::vector<Modifier> modifiers = engine_.ModifiersOf(roll);
    modifiers.insert(modifiers.end(), chosen.begin(), chosen.end());
    return chanceToPass(roll, modifiers);
}

// Each entry is flagged when the character already has that skill at a level above zero, so the
// listing can show it as held.
void Main::entryRows(PageOdds& odds, const QString& choice, const Module1::EntryChances& entries)
{
    for (const auto& [entry, chance] : entries)
        odds.push_back({choice, entry, chance, store_.SkillLevel(entry) > 0});
}

// The rows depend on the page shown; pages not listed here, and pages whose controls are closed,
// return no rows.
PageOdds Main::pageOdds()
{
    PageOdds odds;
    // A choice counts as open only while its control at that index is enabled.
    const auto open = [this](ControlName group, int index) { return form_.at(group, index).enabled(); };
    switch (form_.currentPage()) {
    case Page::Service: {
        // Without the navy placard the page offers no enlistment choice, so there is nothing to
        // show.
        if (!form_.at(ctl::NavyPlacard).visible())
            break;
        // Continue tries the selected navy even when a refusal has closed
        // it (a refused Planetary attempt selects Subsector, open or not):
        // that attempt is shown beside the open navies, named as closed.
        const int tried = form_.selectedIndex(ctl::ServiceRadioButton);
        for (int navy = 0; navy < 3; ++navy) {
            const bool isOpen = open(ctl::ServiceRadioButton, navy);
            // A closed navy is skipped unless it is the selected one, which Continue would still
            // try.
            if (!isOpen && navy != tried)
                continue;
            const QString caption = form_.at(ctl::ServiceRadioButton, navy).caption();
            OddsRow row{isOpen ? caption : caption + QStringLiteral(" (closed, tried again)"), QStringLiteral("enlists"),
                        passChance(rolls::enlistment(navy))};
            row.chosen = navy == tried;
            odds.push_back(row);
        }
        break;
    }
    case Page::NA:
        if (open(ctl::NARadioButton, 0))
            schoolRows(odds, QStringLiteral("Academy"), passChance(rolls::academyAdmission()),
                       passChance(rolls::academyGraduation()), passChance(rolls::academyHonours()));
        if (open(ctl::NARadioButton, 1)) {
            // Admission and graduation are kept because the NOTC row reuses them: its chance is
            // admitted times graduated times the NOTC admission pass.
            const Chance admission = passChance(rolls::collegeAdmission());
            const Chance graduation = passChance(rolls::collegeGraduation());
            schoolRows(odds, QStringLiteral("College"), admission, graduation, passChance(rolls::collegeHonours()));
            // NOTC's chance shows before the box is ticked, to help decide.
            odds.push_back({QStringLiteral("College"),
                            form_.at(ctl::NACheckBox).checked() ? QStringLiteral("enrolled in NOTC")
                                                                : QStringLiteral("enrolled in NOTC if applying"),
                            admission * graduation * passChance(rolls::notcAdmission())});
        }
        break;
    case Page::Honors:
        if (open(ctl::HonorsRadioButton, 0))
            schoolRows(odds, QStringLiteral("Medical School"), passChance(rolls::medicalAdmission()),
                       passChance(rolls::medicalGraduation()), passChance(rolls::medicalHonours()));
        // Flight School passes no honours, so schoolRows gives it three rows instead of four.
        if (open(ctl::HonorsRadioButton, 1))
            schoolRows(odds, QStringLiteral("Flight School"), passChance(rolls::flightAdmission()),
                       passChance(rolls::flightGraduation()), std::nullopt);
        break;
    case Page::BranchDM:
        for (const auto& [branch, chance] : engine_.BranchOdds(branchOptions()))
            odds.push_back({QStringLiteral("Branch"), branch, chance});
        break;
    case Page::Officer:
        entryRows(odds, QStringLiteral("Branch Skills"), engine_.BranchTableOdds(headerText(HeaderField::Branch)));
        entryRows(odds, QStringLiteral("Staff Officer Skills"),
                  engine_.ServiceTableOdds(QStringLiteral("Staff Officer"), false));
        break;
    case Page::Command:
        odds.push_back({QStringLiteral("Command"), QStringLiteral("wins the command"),
                        passChance(rolls::command(branches::rollKey(headerText(HeaderField::Branch))))});
        break;
    case Page::SpecialDuty:
        entryRows(odds, QStringLiteral("Without +1"), engine_.SpecialDutyOdds(false));
        entryRows(odds, QStringLiteral("With +1"), engine_.SpecialDutyOdds(true));
        break;
    case Page::BranchXT:
        // With no branch selected the index is negative and no training rows appear.
        if (const int chosen = form_.selectedIndex(ctl::BranchXTRadioButton); chosen >= 0) {
            const QString branch = form_.at(ctl::BranchXTRadioButton, chosen).caption();
            entryRows(odds, branch + QStringLiteral(" training"), engine_.BranchTableOdds(branch));
        }
        break;
    case Page::Reenlist:
        // Reenlisting is shown only while enabled; the other choice's row, kept in service after a
        // refusal, always appears.
        if (open(ctl::ReenlistRadioButton, 0))
            odds.push_back({form_.at(ctl::ReenlistRadioButton, 0).caption(), QStringLiteral("reenlisted"),
                            passChance(rolls::reenlistment())});
        odds.push_back({form_.at(ctl::ReenlistRadioButton, 1).caption(), QStringLiteral("refused, kept in service"),
                        passChance(rolls::leavingRefused())});
        break;
    case Page::Specialist: {
        // DM 0 is always listed, and the chosen modifier is added only when nonzero, so a choice
        // of 0 gives a single set of rows instead of two identical ones; a choice of 2 gives DM 0
        // and DM 2.
        const int chosen = form_.at(ctl::SpecialistPopupMenu).currentText().toInt();
        std::vector<int> modifiers = {0};
        if (chosen != 0)
            modifiers.push_back(chosen);
        for (int dm : modifiers) {
            Module1::EntryChances skills;
            // Each possible total of the school roll under the modifier is turned into the skill
            // that total grants, keeping its chance.
            for (const auto& [total, chance] : chancesOfTotals(rolls::specialistSchool(), {rolls::chosen(dm)}))
                skills.emplace_back(QLatin1String(rolls::specialistSkill(total)), chance);
            entryRows(odds, QStringLiteral("DM %1").arg(dm), skills);
        }
        break;
    }
    case Page::Survival:
        survivalRows(odds);
        break;
    case Page::Skill:
        // Only enabled tables of the seven are listed; table 6 reads the branch table, using the
        // same OfficerXT branch rule as survivalOdds, and the rest read the service table that
        // skillTableOf names for their index.
        for (int table = 0; table < 7; ++table) {
            if (!open(ctl::SkillRadioButton, table))
                continue;
            const QString name = form_.at(ctl::SkillRadioButton, table).caption();
            const GenerationFlags& flags = engine_.flags;
            const QString branch = flags.OfficerXT ? flags.OfficerXTBranch : headerText(HeaderField::Branch);
            entryRows(odds, name,
                      table == 6 ? engine_.BranchTableOdds(branch) : engine_.ServiceTableOdds(skillTableOf(table), true));
        }
        break;
    case Page::Muster: {
        // Material is always listed, with its label and odds following the rank box; cash appears
        // only while its radio button is enabled, labelled for Gambling when the store reports it.
        const bool rank = form_.at(ctl::MusterCheckbox).checked();
        entryRows(odds, rank ? QStringLiteral("Material (+1 rank)") : QStringLiteral("Material"), engine_.MaterialOdds(rank));
        if (open(ctl::MusterRadioButton, 1))
            entryRows(odds, store_.HasGambling() ? QStringLiteral("Cash (+1 Gambling)") : QStringLiteral("Cash"),
                      engine_.CashOdds());
        break;
    }
    default:
        break;
    }
    return odds;
}
