#pragma once
// A thin RAII wrapper over the SQLite C API. A Connection serves one store
// operation, or a whole user action while its owner holds it, and prepares
// each query once for its lifetime; every value reaches SQL through a bound
// parameter, never through the query text.

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

class DatabaseErrorSink;

namespace sqlite {

class Connection;

using Value = std::variant<std::int64_t, QString>;

// Scratch: read-write on a throwaway copy, where a crash may lose changes,
// so commits skip the disk flush.
enum class Access { ReadOnly, ReadWrite, Scratch };

class Statement {
public:
    // A statement of the connection's own cache is reset for its next use
    // when done with; any other is finalised.
    Statement(Connection* owner, sqlite3_stmt* stmt, bool* cachedInUse);
    Statement(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement& operator=(Statement&&) = delete;
    ~Statement();

    // Advances to the next row: true while a row is there, false at the end
    // or on an error (which is reported to the sink once).
    bool next();
    bool failed() const { return failed_; }

    std::int64_t integer(int column) const;
    QString text(int column) const;
    int columns() const;

private:
    void release();

    Connection* owner_;
    sqlite3_stmt* stmt_;
    bool* cachedInUse_;
    bool failed_ = false;
};

class Connection {
public:
    // Opens the file without ever creating it: a missing file, an empty one
    // or anything but a regular file is a failed connection, reported to
    // the sink like any other database error.
    Connection(const QString& path, Access access, DatabaseErrorSink* sink);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    // A private copy of the database at path, in memory: what the rules
    // cost with no disk and no connection to open. Nothing when the file
    // could not be read (reported to the sink).
    static std::unique_ptr<Connection> inMemoryCopy(const QString& path, DatabaseErrorSink* sink);

    bool isOpen() const { return db_ != nullptr; }
    // An error was reported on it: its owner opens afresh rather than
    // holding on to a file that may have gone bad.
    bool broken() const { return broken_; }

    Statement query(const char* sql, std::initializer_list<Value> params = {});
    // Runs a statement that returns no rows; false after a reported error.
    bool exec(const char* sql, std::initializer_list<Value> params = {});

    // Transactions for read-then-write operations, so that a second instance
    // of the program cannot interleave its own change between the two.
    bool begin();
    bool commit();
    void rollback();

private:
    friend class Statement;
    Connection(sqlite3* db, DatabaseErrorSink* sink) : db_(db), sink_(sink) {}
    void report();

    struct Cached {
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };

    sqlite3* db_ = nullptr;
    DatabaseErrorSink* sink_;
    bool broken_ = false;
    // By query text; a query run again while its first run is still being
    // read gets a statement of its own.
    std::unordered_map<std::string, Cached> statements_;
};

} // namespace sqlite
