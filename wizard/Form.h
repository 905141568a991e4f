#pragma once
// Every control of the main window (the header and the 18 pages), and which
// page is shown. Built from the layout tables; a change to any control is
// signalled so that a window can mirror it.

#include "engine/Page.h"
#include "wizard/Control.h"
#include "wizard/ControlName.h"

#include <QHash>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

struct LayoutRow;

class Form : public QObject {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // The control NAME, or member INDEX of the radio group NAME. Asking for
    // a control that the layout lacks is a programming error.
    Control& at(ControlName name, int index = -1) { return atName(name, index); }
    const Control& at(ControlName name, int index = -1) const { return atName(name, index); }
    // The same for a name from outside the program's text: a widget's or a
    // script's, checked by the caller with find.
    Control& atName(const QString& name, int index = -1);
    const Control& atName(const QString& name, int index = -1) const;
    Control* find(const QString& name, int index = -1) const;
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    std::vector<Control*> controlsOnPage(int page) const;
    // The members of a radio group, in index order.
    std::vector<Control*> group(ControlName name) const { return groupNamed(name); }
    // The members of the radio group a member belongs to.
    std::vector<Control*> groupOf(const Control& member) const { return groupNamed(member.name()); }
    // The selected member of a radio group, or -1.
    int selectedIndex(ControlName name) const;

    Page currentPage() const { return static_cast<Page>(page_); }
    void setCurrentPage(Page page);
    std::vector<Control*> controlsOnPage(Page page) const { return controlsOnPage(pageNumber(page)); }
    // The placard of a page (page 5 has none).
    Control* placard(int page) const;
    Control* placard(Page page) const { return placard(pageNumber(page)); }

    // Returns every control for which `keep` says no to the state the
    // layout gives it: caption or items, enabled, checked, visible, tooltip,
    // and not the default button. A new character starts from this, so that
    // nothing one character did to a page reaches the next.
    void restoreLayout(const std::function<bool(const Control&)>& keep);

    void notifyChanged(const Control& control);

Q_SIGNALS:
    void controlChanged(const Control& control);
    void pageChanged(int page);

private:
    std::vector<Control*> groupNamed(const QString& name) const;
    void add(const LayoutRow& row, int page);
    static void applyRow(Control& control, const LayoutRow& row);

    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<const LayoutRow*> rows_; // the layout row of each control, in step with controls_
    QHash<QString, Control*> byKey_;
    int page_ = 0;
};
