#pragma once
// The about box: the program's name, version, credits and licence.

#include <QWidget>

class QLineEdit;

class AboutBox : public QWidget {
    Q_OBJECT
public:
    AboutBox(const QString& resourceFolder, QWidget* parent);

    // "Version " major "." minor, in decimal.
    static QString versionText(int major, int minor);

protected:
    void changeEvent(QEvent* event) override;

private:
    void greyVersion();

    QLineEdit* version_;
};
