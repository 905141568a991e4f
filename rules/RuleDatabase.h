#pragma once
// The rule database: the game's tables, read only. Every lookup opens its own
// read-only connection, runs one SELECT and closes; nothing is cached. A run
// of lookups (the odds) may share one connection while a HeldReads lives.

#include "store/Sqlite.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class DatabaseErrorSink;

class RuleDatabase {
public:
    explicit RuleDatabase(DatabaseErrorSink* sink) : sink_(sink) {}

    void setFile(const QString& path) { file_ = path; }
    const QString& file() const { return file_; }

    class HeldReads {
    public:
        explicit HeldReads(const RuleDatabase& rules);
        HeldReads(const HeldReads&) = delete;
        HeldReads& operator=(const HeldReads&) = delete;
        ~HeldReads();

    private:
        const RuleDatabase& rules_;
        bool outer_;
    };

    // Every row of the query, each column as text, in the order the database
    // returns them; nothing when the file could not be read.
    std::optional<std::vector<QStringList>> select(const char* sql, std::initializer_list<sqlite::Value> params = {}) const;

    // The first column of every row, in order; empty when the file could
    // not be read.
    QStringList column(const char* sql) const;

    // The n-th row's first column (n counted from 0), or nothing when the
    // database failed or has fewer rows. Titles are found by position.
    std::optional<QString> nth(const char* sql, int n) const;

private:
    DatabaseErrorSink* sink_;
    QString file_;
    mutable bool holding_ = false;
    mutable std::shared_ptr<sqlite::Connection> held_;
};
