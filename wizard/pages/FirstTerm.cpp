// The first term's training: the enlisted basic and advanced training on
// entering page 5, and the officer's two rolls on page 6.
#include "wizard/Controls.h"
#include "wizard/Main.h"

void Main::registerFirstTerm()
{
    entryLogic_[pageNumber(Page::Assignment)] = [this] { EnterAssignment(); };
    entryLogic_[pageNumber(Page::Officer)] = [this] { EnterOfficerTraining(); };
    enablingGroup(ctl::OfficerRadioButton, ctl::OfficerButton, 2);
    pressHandlers_.insert(ctl::OfficerButton, [this] { OfficerButton_Action(); });
}

void Main::EnterAssignment()
{
    // Enlisted training runs only while FirstTerm is set. EnlistedTraining clears FirstTerm, so
    // the next entry to page 5 goes straight to the assignment cycle.
    if (engine_.flags.FirstTerm)
        EnlistedTraining();
    AssignmentCycle();
}

void Main::EnlistedTraining()
{
    // Two rolls on the branch table, with one rank step between them, then one age step. The
    // second argument to SetTerm is 3 when the stored Assignment is 2, and 2 otherwise.
    const QString branch = headerText(HeaderField::Branch);
    engine_.AddToLog(QStringLiteral("Assigned to Basic Training"));
    engine_.LearnEntry(engine_.GetBranchTableSkill(branch), Module1::TrainingGenerics());
    engine_.IncRank();
    engine_.AddToLog(QStringLiteral("Assigned to Advanced Training"));
    engine_.LearnEntry(engine_.GetBranchTableSkill(branch), Module1::TrainingGenerics());
    engine_.flags.SkillSelection.clear();
    engine_.IncAge();
    engine_.SetTerm(1, store_.GetInt(Number::Assignment) == 2 ? 3 : 2);
    engine_.flags.FirstTerm = false;
}

void Main::EnterOfficerTraining()
{
    // The counter and its label both start at 2. OfficerButton_Action counts down from here.
    engine_.flags.TrainingRolls = 2;
    form_.at(ctl::OfficerTotalLabel).setCaption(QStringLiteral("2"));
    // One entry a line beside the roll numbers, below the "Roll" heading.
    QString table;
    for (const QString& entry : engine_.GetBranchSkillSet(headerText(HeaderField::Branch)))
        table += QLatin1Char('\n') + entry;
    form_.at(ctl::OfficerBSLabel).setCaption(table);
    engine_.AddToLog(QStringLiteral("Assigned to Basic & Advanced Training"));
}

void Main::OfficerButton_Action()
{
    QString entry;
    // Button 0 rolls on the branch table, button 1 on the Staff Officer table. With neither
    // checked, the press returns without spending a roll.
    if (selected(ctl::OfficerRadioButton, 0))
        entry = engine_.GetBranchTableSkill(headerText(HeaderField::Branch));
    else if (selected(ctl::OfficerRadioButton, 1))
        entry = engine_.GetServiceTableSkill(QStringLiteral("Staff Officer"));
    else
        return;
    engine_.LearnEntry(entry, Module1::TrainingGenerics());
    GenerationFlags& flags = engine_.flags;
    --flags.TrainingRolls;
    form_.at(ctl::OfficerTotalLabel).setCaption(QString::number(flags.TrainingRolls));
    // When the last roll is spent, the character ages and the term is set to 1 with the stored
    // Assignment plus one. FirstTerm is cleared so that page 5's entry logic skips enlisted
    // training.
    if (flags.TrainingRolls == 0) {
        engine_.IncAge();
        engine_.SetTerm(1, store_.GetInt(Number::Assignment) + 1);
        flags.FirstTerm = false;
        setPage(Page::Assignment);
    }
}
