/*
 * Collects the options for a batch of generated characters, runs runBatch on a QThread, and
 * reports the outcome. start checks the form through options(), makes the folder and asks before
 * replacing files, then hands runBatch copies of the options and a pointer to a BatchProgress that
 * the dialog owns. While the worker runs, a 100 ms timer copies its `done` count to the progress
 * bar, and Cancel, Escape or closing the window only set its `cancel` flag. When the thread ends,
 * finish reads the result, updates the status line, passes the whole Finished record to the roster
 * callback and emits batchFinished.
 */
#include "app/widgets/GenerateDialog.h"

#include "wizard/widgets/DisplayText.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include <limits>
#include <utility>

namespace {

// The largest count the spin box accepts.
constexpr int MaxCount = 1000;

// The temperaments as the form offers them, the default first.
const Policy PolicyOrder[] = {Policy::Careerist, Policy::Cautious, Policy::Bold, Policy::Random};

// The switch covers every Policy, so the trailing empty string is only returned for a value
// outside the enum.
QString policyCaption(Policy policy)
{
    switch (policy) {
    case Policy::Cautious:
        return QStringLiteral("Cautious: no risk, stays in");
    case Policy::Careerist:
        return QStringLiteral("Careerist: aims for rank");
    case Policy::Bold:
        return QStringLiteral("Bold: risks for decorations");
    case Policy::Random:
        return QStringLiteral("Random: every choice by chance");
    }
    return {};
}

QString quoted(const QString& text)
{
    return QStringLiteral("\u201C%1\u201D").arg(text);
}

} // namespace

GenerateDialog::GenerateDialog(QString resources, const QString& defaultFolder, ShowRoster showRoster, QWidget* parent)
    : QDialog(parent), resources_(std::move(resources)), showRoster_(std::move(showRoster))
{
    setWindowTitle(QStringLiteral("Generate Characters"));
    setObjectName(QStringLiteral("GenerateDialog"));

    count_ = new QSpinBox;
    count_->setObjectName(QStringLiteral("GenerateCount"));
    count_->setRange(1, MaxCount);
    count_->setValue(20);
    count_->setAccessibleName(QStringLiteral("Number of characters"));

    navy_ = new QComboBox;
    navy_->setObjectName(QStringLiteral("GenerateNavy"));
    navy_->addItems(
        {QStringLiteral("Any navy"), QStringLiteral("Imperial"), QStringLiteral("Subsector"), QStringLiteral("Planetary")});
    navy_->setAccessibleName(QStringLiteral("Navy"));

    policy_ = new QComboBox;
    policy_->setObjectName(QStringLiteral("GeneratePolicy"));
    for (Policy policy : PolicyOrder)
        policy_->addItem(policyCaption(policy));
    policy_->setAccessibleName(QStringLiteral("Temperament"));

    seed_ = new QLineEdit;
    seed_->setObjectName(QStringLiteral("GenerateSeed"));
    seed_->setPlaceholderText(QStringLiteral("random"));
    // Up to twenty digits pass the validator, which allows values above the largest quint64.
    // options() catches these when toULongLong fails.
    seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), seed_));
    seed_->setAccessibleName(QStringLiteral("Seed"));
    seed_->setToolTip(QStringLiteral("The same seed makes the same characters; empty for a new seed each time."));

    pdf_ = new QCheckBox(QStringLiteral("Save each printed sheet as a &PDF"));
    pdf_->setObjectName(QStringLiteral("GeneratePdf"));

    folder_ = new QLineEdit(QDir::toNativeSeparators(defaultFolder));
    folder_->setObjectName(QStringLiteral("GenerateFolder"));
    folder_->setAccessibleName(QStringLiteral("Folder"));
    chooseFolder_ = new QPushButton(QStringLiteral("C&hoose\u2026"));
    // Return in the folder's field generates; it does not browse.
    chooseFolder_->setAutoDefault(false);
    connect(chooseFolder_, &QPushButton::clicked, this, &GenerateDialog::chooseFolder);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(folder_, 1);
    folderRow->addWidget(chooseFolder_);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Cha&racters:"), count_); // "&Close" has the C
    form->addRow(QStringLiteral("&Navy:"), navy_);
    form->addRow(QStringLiteral("&Temperament:"), policy_);
    form->addRow(QStringLiteral("&Seed:"), seed_);
    form->addRow(QString(), pdf_);
    // A row holding a layout gets no buddy from the form: the label is made here.
    auto* folderLabel = new QLabel(QStringLiteral("&Folder:"));
    folderLabel->setBuddy(folder_);
    form->addRow(folderLabel, folderRow);

    progressBar_ = new QProgressBar;
    progressBar_->setObjectName(QStringLiteral("GenerateProgress"));
    progressBar_->setAccessibleName(QStringLiteral("Characters generated"));
    progressBar_->setFormat(QStringLiteral("%v of %m"));
    // The bar shows "0 of 20" for the default count until a batch runs.
    progressBar_->setRange(0, count_->value());
    progressBar_->setValue(0);
    // Once a batch runs, the bar's range belongs to that batch, so a count change then leaves the
    // bar alone.
    connect(count_, &QSpinBox::valueChanged, this, [this](int count) {
        if (thread_ == nullptr) {
            progressBar_->setRange(0, count);
            progressBar_->setValue(0);
        }
    });
    status_ = new QLabel(QStringLiteral("The characters, their roster.csv and their sheets go into the folder."));
    status_->setObjectName(QStringLiteral("GenerateStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Close);
    // Only the button's clicked signal is connected; the box's accepted signal is not, so Generate
    // starts a batch and leaves the dialog open.
    generate_ = buttons_->addButton(QStringLiteral("&Generate"), QDialogButtonBox::AcceptRole);
    generate_->setObjectName(QStringLiteral("GenerateButton"));
    connect(generate_, &QPushButton::clicked, this, &GenerateDialog::start);
    // Close and Escape reach the reject override, which cancels a running batch instead of
    // closing.
    connect(buttons_, &QDialogButtonBox::rejected, this, &GenerateDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(progressBar_);
    layout->addWidget(status_);
    layout->addWidget(buttons_);
    setMinimumWidth(460);
    // Only now that the button is the dialog's own does the dialog take it
    // as its default; before, the first button in the Tab order would be.
    generate_->setDefault(true);

    poll_.setInterval(100);
    connect(&poll_, &QTimer::timeout, this, &GenerateDialog::showProgress);
}

// The worker's lambda captures `this` and writes finished_, so the dialog must not be freed while
// it runs: the destructor raises the cancel flag and blocks until the thread has ended.
GenerateDialog::~GenerateDialog()
{
    if (thread_ != nullptr) {
        progress_->cancel = true;
        thread_->wait();
        delete thread_;
    }
}

std::optional<BatchOptions> GenerateDialog::options(QString* problem) const
{
    // Stores the reason only when the caller asked for one, and gives no options.
    const auto refuse = [problem](const QString& reason) -> std::optional<BatchOptions> {
        if (problem != nullptr)
            *problem = reason;
        return std::nullopt;
    };
    BatchOptions options;
    options.count = count_->value();
    // Index 0 is "Any navy" and leaves player.navy at its default; Imperial, Subsector and
    // Planetary map to 0, 1 and 2.
    if (navy_->currentIndex() > 0)
        options.player.navy = navy_->currentIndex() - 1;
    // With no current item the index is -1, which the clamp turns into the first temperament,
    // Careerist.
    options.player.policy = PolicyOrder[std::clamp(policy_->currentIndex(), 0, 3)];
    options.pdf = pdf_->isChecked();
    // At most eight workers: a machine reporting sixteen threads gets 8, and one reporting zero
    // gets 1.
    options.workers = std::clamp(QThread::idealThreadCount(), 1, 8);
    // The folder is tested for emptiness after trimming, so a field of spaces is refused.
    options.outDir = QDir::cleanPath(QDir::fromNativeSeparators(folder_->text().trimmed()));
    if (folder_->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Choose a folder for the characters."));
    if (seed_->text().isEmpty()) {
        // A seed of 32 bits, as the driver picks one: short enough to note down.
        options.seed = QRandomGenerator::global()->generate();
    } else {
        bool ok = false;
        options.seed = seed_->text().toULongLong(&ok);
        if (!ok)
            return refuse(QStringLiteral("The seed is a whole number from 0 to 18446744073709551615."));
        // Character n takes seed + n - 1, so the last seed must not pass the maximum. With seed
        // 18446744073709551610 and 10 characters, 9 exceeds the 5 left and the form is refused;
        // with 6 characters, 5 does not, and the last seed is exactly the maximum.
        if (static_cast<quint64>(options.count - 1) > std::numeric_limits<quint64>::max() - options.seed)
            return refuse(QStringLiteral("The seed is too large for %1 characters: each character takes the next "
                                         "seed, and they would pass 18446744073709551615.")
                              .arg(options.count));
    }
    return options;
}

void GenerateDialog::chooseFolder()
{
    const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Folder for the Characters"),
                                                             QDir::fromNativeSeparators(folder_->text()));
    if (!chosen.isEmpty())
        folder_->setText(QDir::toNativeSeparators(chosen));
}

// Looks for roster.csv and, for each number from 1 to the count, the character file and, when PDFs
// are on, its sheet. The question names at most three files: five found gives "a, b, c and 2
// more". "No" is the default button.
bool GenerateDialog::mayReplace(const BatchOptions& options)
{
    const QDir folder(options.outDir);
    QStringList existing;
    const auto look = [&](const QString& name) {
        if (QFileInfo::exists(folder.filePath(name)))
            existing << name;
    };
    look(QStringLiteral("roster.csv"));
    for (int number = 1; number <= options.count; ++number) {
        look(batchFileStem(number) + QStringLiteral(".vcx2"));
        if (options.pdf)
            look(batchFileStem(number) + QStringLiteral(".pdf"));
    }
    if (existing.isEmpty())
        return true;
    QString listed = existing.mid(0, 3).join(QStringLiteral(", "));
    if (existing.size() > 3)
        listed += QStringLiteral(" and %1 more").arg(existing.size() - 3);
    const auto answer =
        display_text::ask(this, QStringLiteral("Replace Files?"),
                          QStringLiteral(
                              "The folder %1 already holds files that this batch would replace: %2.\n\nReplace them?")
                              .arg(quoted(QDir::toNativeSeparators(options.outDir)), listed),
                          QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void GenerateDialog::start()
{
    // A second click during a batch does nothing.
    if (thread_ != nullptr)
        return;
    QString problem;
    const std::optional<BatchOptions> chosen = options(&problem);
    if (!chosen) {
        display_text::warn(this, QStringLiteral("Generate Characters"), problem);
        return;
    }
    // Both the mkpath call and the directory check must succeed, or the batch does not start.
    if (!QDir().mkpath(chosen->outDir) || !QFileInfo(chosen->outDir).isDir()) {
        display_text::warn(this, QStringLiteral("Generate Characters"),
                           QStringLiteral("The folder %1 could not be made.")
                               .arg(quoted(QDir::toNativeSeparators(chosen->outDir))));
        return;
    }
    if (!mayReplace(*chosen))
        return;

    // The result starts empty and the time at zero, so nothing from an earlier batch remains.
    finished_ = {{}, *chosen, 0};
    progress_ = std::make_unique<BatchProgress>();
    progressBar_->setRange(0, chosen->count);
    progressBar_->setValue(0);
    status_->setText(QStringLiteral("Generating %1 characters, seed %2\u2026").arg(chosen->count).arg(chosen->seed));
    // The thread gets a plain pointer to the BatchProgress. progress_ is replaced only in start,
    // which returns early while thread_ is set, so the object outlives the worker.
    BatchProgress* progress = progress_.get();
    const QString resources = resources_;
    const BatchOptions& options = *chosen;
    thread_ = QThread::create(
        [this, resources, options, progress] { finished_.result = runBatch(resources, options, *progress); });
    // finished is emitted on the worker thread, so the auto connection queues finish onto the
    // dialog's thread.
    connect(thread_, &QThread::finished, this, &GenerateDialog::finish);
    clock_.start();
    setRunning(true);
    thread_->start();
    poll_.start();
}

void GenerateDialog::cancel()
{
    if (thread_ == nullptr)
        return;
    // Only raises the flag. runBatch decides when to stop, and finish still runs when the thread
    // ends.
    progress_->cancel = true;
    status_->setText(QStringLiteral("Cancelling: the characters being played are finished first\u2026"));
}

void GenerateDialog::showProgress()
{
    if (progress_)
        progressBar_->setValue(progress_->done);
}

// The guard makes a second call harmless. wait() makes sure the worker is done before its result
// is read. deleteLater, not delete, because this slot was reached from the thread object's own
// signal.
void GenerateDialog::finish()
{
    if (thread_ == nullptr)
        return;
    thread_->wait();
    thread_->deleteLater();
    thread_ = nullptr;
    poll_.stop();
    // One last read so the bar shows the final count, which the timer may have missed.
    showProgress();
    finished_.seconds = static_cast<double>(clock_.elapsed()) / 1000.0;
    setRunning(false);

    const BatchResult& result = finished_.result;
    const auto made = static_cast<int>(result.rows.size());
    const QString seed = QString::number(finished_.options.seed);
    // An error is reported ahead of a cancellation when both are set.
    if (result.error)
        status_->setText(
            QStringLiteral("Stopped after %1 of %2 characters (seed %3).").arg(made).arg(finished_.options.count).arg(seed));
    else if (result.cancelled)
        status_->setText(
            QStringLiteral("Cancelled after %1 of %2 characters (seed %3).").arg(made).arg(finished_.options.count).arg(seed));
    else
        status_->setText(
            QStringLiteral("Generated %1 characters in %2 s (seed %3).").arg(made).arg(finished_.seconds, 0, 'f', 1).arg(seed));
    // The roster opens only when at least one character was made and a callback was given, and
    // before any error warning.
    if (made > 0 && showRoster_)
        showRoster_(finished_);
    if (result.error)
        display_text::warn(this, QStringLiteral("Generate Characters"),
                           QStringLiteral("The batch stopped: %1.").arg(*result.error));
    Q_EMIT batchFinished();
}

// While running, the Close button reads "Cancel" and becomes the default, so Return cancels;
// afterwards Generate is the default again.
void GenerateDialog::setRunning(bool running)
{
    for (QWidget* field : std::initializer_list<QWidget*>{count_, navy_, policy_, seed_, pdf_, folder_, chooseFolder_})
        field->setEnabled(!running);
    generate_->setEnabled(!running);
    QPushButton* close = buttons_->button(QDialogButtonBox::Close);
    close->setText(running ? QStringLiteral("Cancel") : QStringLiteral("Close"));
    close->setDefault(running);
    generate_->setDefault(!running);
}

void GenerateDialog::reject()
{
    // While a batch runs, Escape and the button cancel it; the dialog
    // closes once it is done.
    if (thread_ != nullptr) {
        cancel();
        return;
    }
    QDialog::reject();
}

// A close from the window's title bar is handled like reject: while running it cancels and the
// close is ignored, so the window stays open.
void GenerateDialog::closeEvent(QCloseEvent* event)
{
    if (thread_ != nullptr) {
        cancel();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
