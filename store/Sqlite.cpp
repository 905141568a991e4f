#include "store/Sqlite.h"

#include "store/DatabaseErrorSink.h"
#include "store/RegularFile.h"

#include <QFileInfo>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <utility>

namespace sqlite {

namespace {

// SQLite counts its memory under one lock for the whole process by default;
// with a batch's workers each opening connections all the time, that lock
// alone made two workers slower than one. Nothing here reads the count. The
// setting takes only before SQLite's first use, hence at start-up.
[[maybe_unused]] const int MemoryCountOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);

// A second instance may hold a write lock for a moment; wait briefly for it
// rather than failing the user's action outright.
constexpr int BusyTimeoutMs = 500;
// But one user action runs dozens of operations: when the lock has just
// made one of them give up, the others fail at once instead of each waiting
// again, so a stuck lock costs the user half a second, not half a minute.
constexpr auto BusyMemory = std::chrono::seconds(1);
// When that last happened, in ticks of the steady clock; zero for never.
// A batch's workers open and use connections on threads of their own, so
// the moment is written and read from any of them at once.
std::atomic<std::chrono::steady_clock::rep> lastGaveUp{0};

void noteFailure(sqlite3* db)
{
    if (db != nullptr && (sqlite3_errcode(db) == SQLITE_BUSY || sqlite3_errcode(db) == SQLITE_LOCKED))
        lastGaveUp.store(std::chrono::steady_clock::now().time_since_epoch().count(), std::memory_order_relaxed);
}

int busyTimeout()
{
    const auto gaveUp = lastGaveUp.load(std::memory_order_relaxed);
    const bool recentlyGaveUp = gaveUp != 0 &&
                                std::chrono::steady_clock::now() -
                                        std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(gaveUp)) <
                                    BusyMemory;
    return recentlyGaveUp ? 0 : BusyTimeoutMs;
}

void bindAll(sqlite3_stmt* stmt, std::initializer_list<Value> params)
{
    int index = 1;
    for (const Value& value : params) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            sqlite3_bind_int64(stmt, index, *number);
        } else {
            const QByteArray utf8 = std::get<QString>(value).toUtf8();
            sqlite3_bind_text(stmt, index, utf8.constData(), static_cast<int>(utf8.size()), SQLITE_TRANSIENT);
        }
        ++index;
    }
}

// Called after each commit with the pages in the log. A checkpoint that
// another instance keeps from finishing is simply tried again next time.
constexpr int FoldBackPages = 32;
int foldLogBack(void*, sqlite3* db, const char* name, int pages)
{
    if (pages >= FoldBackPages)
        sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    return SQLITE_OK;
}

struct Refusal {
    int code;
    QString reason;
};

// Why a file cannot be one of our databases, found before SQLite opens it.
// SQLite would open a FIFO and then wait forever for its first page, and it
// takes an empty file for a new database, which the first write would then
// quietly create; this program never creates a database. A missing file is
// left to SQLite, whose "unable to open" is the usual report of it.
std::optional<Refusal> refusal(const QString& path)
{
    const QFileInfo file(path);
    if (const auto notRegular = notRegularFile(file))
        return Refusal{SQLITE_CANTOPEN, path + QLatin1Char(' ') + *notRegular};
    if (file.exists() && file.size() == 0)
        return Refusal{SQLITE_NOTADB, path + QStringLiteral(" is empty, not a database")};
    return std::nullopt;
}

} // namespace

Statement::Statement(Connection* owner, sqlite3_stmt* stmt, bool* cachedInUse)
    : owner_(owner), stmt_(stmt), cachedInUse_(cachedInUse), failed_(stmt == nullptr)
{
}

Statement::Statement(Statement&& other) noexcept
    : owner_(other.owner_), stmt_(std::exchange(other.stmt_, nullptr)),
      cachedInUse_(std::exchange(other.cachedInUse_, nullptr)), failed_(other.failed_)
{
}

Statement::~Statement()
{
    release();
}

void Statement::release()
{
    if (stmt_ == nullptr)
        return;
    if (cachedInUse_ != nullptr) {
        // Ends its read and frees its values: a statement left stepping
        // would keep the reader's snapshot open across later writes.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        *cachedInUse_ = false;
    } else {
        sqlite3_finalize(stmt_);
    }
    stmt_ = nullptr;
}

bool Statement::next()
{
    if (stmt_ == nullptr)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE && !failed_) {
        failed_ = true;
        owner_->report();
    }
    release();
    return false;
}

std::int64_t Statement::integer(int column) const
{
    return stmt_ ? sqlite3_column_int64(stmt_, column) : 0;
}

QString Statement::text(int column) const
{
    if (!stmt_)
        return {};
    const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return QString::fromUtf8(data, sqlite3_column_bytes(stmt_, column));
}

int Statement::columns() const
{
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

Connection::Connection(const QString& path, Access access, DatabaseErrorSink* sink) : sink_(sink)
{
    if (const auto refused = refusal(path)) {
        if (sink_)
            sink_->databaseError(refused->code, refused->reason);
        return;
    }
    // A connection lives on the thread that opened it and dies there: it
    // needs no lock of its own.
    const int flags = (access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOMUTEX;
    const QByteArray file = path.toUtf8();
    const int rc = sqlite3_open_v2(file.constData(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        if (sink_)
            sink_->databaseError(db_ ? sqlite3_errcode(db_) : rc,
                                 QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    sqlite3_busy_timeout(db_, busyTimeout());
    if (access == Access::Scratch) {
        sqlite3_exec(db_, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY", nullptr, nullptr, nullptr);
    } else if (access == Access::ReadWrite) {
        // Every operation commits before it returns, so the cost of a commit
        // is the cost of a user action. In write-ahead-log mode with normal
        // synchronisation a commit appends to the log without waiting for
        // the disk, and the database stays consistent after any crash (a
        // power cut may lose the last few changes, never corrupt the file).
        // Closing does not fold the log back into the file each time;
        // instead the log is folded back and emptied once it holds a few
        // dozen pages, because every opening of the file reads the whole log.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
        sqlite3_wal_hook(db_, &foldLogBack, nullptr);
    }
}

std::unique_ptr<Connection> Connection::inMemoryCopy(const QString& path, DatabaseErrorSink* sink)
{
    const Connection file(path, Access::ReadOnly, sink);
    if (!file.isOpen())
        return nullptr;
    sqlite3* memory = nullptr;
    if (sqlite3_open_v2(":memory:", &memory, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(memory);
        return nullptr;
    }
    sqlite3_backup* backup = sqlite3_backup_init(memory, "main", file.db_, "main");
    const bool copied = backup != nullptr && sqlite3_backup_step(backup, -1) == SQLITE_DONE;
    sqlite3_backup_finish(backup);
    if (!copied) {
        if (sink)
            sink->databaseError(sqlite3_errcode(memory), QString::fromUtf8(sqlite3_errmsg(memory)));
        sqlite3_close(memory);
        return nullptr;
    }
    return std::unique_ptr<Connection>(new Connection(memory, sink));
}

Connection::~Connection()
{
    for (auto& [sql, cached] : statements_)
        sqlite3_finalize(cached.stmt);
    sqlite3_close(db_);
}

void Connection::report()
{
    broken_ = true;
    noteFailure(db_);
    if (sink_ && db_)
        sink_->databaseError(sqlite3_errcode(db_), QString::fromUtf8(sqlite3_errmsg(db_)));
}

Statement Connection::query(const char* sql, std::initializer_list<Value> params)
{
    if (db_ == nullptr)
        return Statement(nullptr, nullptr, nullptr);
    // A connection held for a whole action gives up on a lock at once, as a
    // fresh one would, when another operation has just given up on it.
    sqlite3_busy_timeout(db_, busyTimeout());
    sqlite3_stmt* stmt = nullptr;
    bool* inUse = nullptr;
    const auto [entry, added] = statements_.try_emplace(sql);
    Cached& cached = entry->second;
    if (!cached.inUse) {
        if (cached.stmt == nullptr &&
            sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &cached.stmt, nullptr) != SQLITE_OK) {
            report();
            sqlite3_finalize(cached.stmt);
            statements_.erase(entry);
            // Already reported: the returned statement is silent.
            return Statement(this, nullptr, nullptr);
        }
        cached.inUse = true;
        stmt = cached.stmt;
        inUse = &cached.inUse;
    } else if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        report();
        sqlite3_finalize(stmt);
        return Statement(this, nullptr, nullptr);
    }
    bindAll(stmt, params);
    return Statement(this, stmt, inUse);
}

bool Connection::exec(const char* sql, std::initializer_list<Value> params)
{
    Statement statement = query(sql, params);
    while (statement.next()) {
    }
    return db_ != nullptr && !statement.failed();
}

bool Connection::begin()
{
    return exec("BEGIN IMMEDIATE");
}

bool Connection::commit()
{
    if (exec("COMMIT"))
        return true;
    rollback();
    return false;
}

void Connection::rollback()
{
    if (db_ && !sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace sqlite
