#pragma once
// The rule database: the game's tables, read only. A lookup opens its own
// read-only connection, runs one SELECT and closes, unless a HeldConnection
// lives (a user action, a batch's character): then one connection serves
// them all, each query prepared once. No answer is cached, and a held
// connection that failed is dropped for a fresh one.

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
    // Reads a copy of the file in memory from now on: the rules' own cost,
    // for the benchmark. False when the file could not be read (reported).
    bool keepInMemory();

    class HeldConnection {
    public:
        explicit HeldConnection(const RuleDatabase& rules);
        HeldConnection(const HeldConnection&) = delete;
        HeldConnection& operator=(const HeldConnection&) = delete;
        ~HeldConnection();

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
    std::shared_ptr<sqlite::Connection> memory_;
};
