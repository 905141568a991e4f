#pragma once
// File › Generate Characters…: a batch of characters played by a random
// player of a chosen temperament, on worker threads while the window stays
// live, saved with their sheets in a folder, and listed in a roster.

#include "batch/Batch.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;

class GenerateDialog : public QDialog {
    Q_OBJECT
public:
    struct Finished {
        BatchResult result;
        BatchOptions options;
        double seconds = 0;
    };
    using ShowRoster = std::function<void(const Finished&)>;

    GenerateDialog(QString resources, const QString& defaultFolder, ShowRoster showRoster, QWidget* parent);
    ~GenerateDialog() override;

    // For tests: the options the form holds, or the reason they cannot run.
    std::optional<BatchOptions> options(QString* problem = nullptr) const;
    bool running() const { return thread_ != nullptr; }

    // What the Generate button and, while a batch runs, Cancel do.
    void start();
    void cancel();

Q_SIGNALS:
    void batchFinished();

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void chooseFolder();
    void showProgress();
    void finish();
    void setRunning(bool running);
    // True when nothing of an earlier batch would be written over, or the
    // player says it may be.
    bool mayReplace(const BatchOptions& options);

    QString resources_;
    ShowRoster showRoster_;
    QSpinBox* count_ = nullptr;
    QComboBox* navy_ = nullptr;
    QComboBox* policy_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QCheckBox* pdf_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QPushButton* chooseFolder_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* status_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* generate_ = nullptr;

    QThread* thread_ = nullptr;
    std::unique_ptr<BatchProgress> progress_;
    Finished finished_;
    QElapsedTimer clock_;
    QTimer poll_;
};
