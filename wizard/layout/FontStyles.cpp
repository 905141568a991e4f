#include "wizard/Controls.h"
#include "wizard/layout/LayoutRow.h"

#include <QHash>

FontStyle fontStyleOf(const QString& name)
{
    static const QHash<QString, FontStyle> styles = {
        // Seven table buttons share the width of the page.
        {ctl::SkillRadioButton, FontStyle::NarrowBold}, {ctl::SkillRollLabel, FontStyle::Bold},
        {ctl::SpecialDutyLabel1, FontStyle::Bold},      {ctl::SpecialistLabel1, FontStyle::Bold},
        {ctl::CommandLabel1, FontStyle::Italic},        {ctl::CommandLabel3, FontStyle::Italic},
    };
    return styles.value(name, FontStyle::Normal);
}

TextAlignment textAlignmentOf(const QString& name)
{
    static const QHash<QString, TextAlignment> alignments = {
        // Header labels set between two fields end at the field they name,
        // rather than crowding the field before them.
        {ctl::HomeTLLabel, TextAlignment::Right},
        {ctl::NobilityLabel, TextAlignment::Right},
        {ctl::NavyLabel, TextAlignment::Right},
        {ctl::BranchLabel, TextAlignment::Right},
        {ctl::RankLabel, TextAlignment::Right},
        {ctl::TermLabel, TextAlignment::Right},
        // Amounts and targets line up on their last digit, a "DM:" against
        // the popup it names.
        {ctl::MusterCLabel, TextAlignment::Right},
        {ctl::CommandLabel4, TextAlignment::Right},
        {ctl::SpecialistLabel3, TextAlignment::Right},
        {ctl::SurvivalLabel2, TextAlignment::Right},
        // The roll numbers stand centred in their narrow column.
        {ctl::MusterRollLabel, TextAlignment::Centre},
        // A note under the centred heading and check boxes of its page.
        {ctl::BranchDMLabel1, TextAlignment::Centre},
    };
    return alignments.value(name, TextAlignment::Natural);
}
