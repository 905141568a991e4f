/*
 * Builds one Control for each row of the header layout and of every page's layout, and keeps three
 * things together: the owned controls in `controls_`, a lookup table `byKey_` from key to control,
 * and `rows_`, which holds the layout row each control came from at the same position. Lookups by
 * name, radio group or page read from these. `restoreLayout` uses the position pairing to give
 * controls their layout state again.
 */
#include "wizard/Form.h"

#include "wizard/layout/LayoutRow.h"
#include "wizard/layout/RuleCaptions.h"

#include <utility>

Form::Form()
{
    // Header rows get page -1, so they never appear among the controls of any numbered page.
    for (const LayoutRow& row : headerLayout())
        add(row, -1);
    for (int page = 0; page < PageCount; ++page)
        for (const LayoutRow& row : pageLayout(page))
            add(row, page);
}

Form::~Form() = default;

void Form::add(const LayoutRow& row, int page)
{
    auto control = std::make_unique<Control>(this, QString(row.name), row.index, row.kind, page,
                                             QRect(row.x, row.y, row.w, row.h));
    // The row's state is applied before the control is stored, so it is complete before `find` can
    // reach it.
    applyRow(*control, row);
    // QHash::insert replaces an existing key: if two rows share a key, `find` returns the later
    // one, while both stay in `controls_`.
    byKey_.insert(control->key(), control.get());
    controls_.push_back(std::move(control));
    // Only a pointer to the row is kept, so the layout tables must outlive the form; its position
    // matches the control's position in `controls_`.
    rows_.push_back(&row);
}

void Form::applyRow(Control& control, const LayoutRow& row)
{
    // A rule caption, when one exists for the row, takes the place of the table's UTF-8 caption.
    const QString caption = ruleCaptionOf(row).value_or(QString::fromUtf8(row.caption));
    if (row.kind == ControlKind::PopupMenu) {
        // A popup's caption is its item list: "A|B|C" gives three items.
        const QStringList items = caption.split(QLatin1Char('|'));
        // When the items already match, only the selection is reset; in both branches item 0 ends
        // up current.
        if (control.items() != items)
            control.setItems(items, 0);
        else
            control.setCurrentItem(0);
    } else {
        control.setCaption(caption);
    }
    control.setEnabled(row.enabled);
    control.setChecked(row.checked);
    control.setVisible(row.visible);
    control.setTooltip(QString::fromUtf8(row.tooltip));
    control.setDefault(false);
}

void Form::restoreLayout(const std::function<bool(const Control&)>& keep)
{
    // `controls_[i]` and `rows_[i]` come from the same `add` call, so index `i` pairs a control
    // with its own row.
    for (size_t i = 0; i < controls_.size(); ++i)
        if (!keep(*controls_[i]))
            applyRow(*controls_[i], *rows_[i]);
}

Control* Form::find(const QString& name, int index) const
{
    // An index below zero looks up the bare name; otherwise the key is name, underscore, index, as
    // in "NA_2".
    return byKey_.value(index < 0 ? name : name + QLatin1Char('_') + QString::number(index), nullptr);
}

Control& Form::atName(const QString& name, int index)
{
    // Delegates to the const overload so the missing-name check lives in one place.
    return const_cast<Control&>(std::as_const(*this).atName(name, index));
}

const Control& Form::atName(const QString& name, int index) const
{
    const Control* control = find(name, index);
    // A misspelt name is a fault of the program: stop with its name, in
    // every build, rather than dereference nothing.
    if (control == nullptr)
        qFatal("Form::at: no control named %s (index %d)", qPrintable(name), index);
    return *control;
}

std::vector<Control*> Form::controlsOnPage(int page) const
{
    std::vector<Control*> result;
    for (const auto& control : controls_)
        if (control->page() == page)
            result.push_back(control.get());
    return result;
}

std::vector<Control*> Form::groupNamed(const QString& name) const
{
    std::vector<Control*> members;
    // Controls with index -1 stand alone and are left out. The members come back in layout order.
    for (const auto& control : controls_)
        if (control->index() >= 0 && control->name() == name)
            members.push_back(control.get());
    return members;
}

int Form::selectedIndex(ControlName name) const
{
    // The first checked member wins; -1 when none is checked or the group is empty.
    for (Control* member : group(name))
        if (member->checked())
            return member->index();
    return -1;
}

void Form::setCurrentPage(Page page)
{
    // Emits even when the page is unchanged.
    page_ = pageNumber(page);
    Q_EMIT pageChanged(page_);
}

Control* Form::placard(int page) const
{
    // The first placard in layout order, or nullptr.
    for (Control* control : controlsOnPage(page))
        if (control->kind() == ControlKind::Placard)
            return control;
    return nullptr;
}

void Form::notifyChanged(const Control& control)
{
    Q_EMIT controlChanged(control);
}
