/*
 * Runs the rule lookups on one of three connections: the in-memory copy once keepInMemory
 * succeeded, the one kept while a HeldConnection lives, or a read-only one opened for the call and
 * dropped with it. select gathers every row as text; column and nth build on select and turn its
 * failure into an empty list or nothing.
 */
#include "rules/RuleDatabase.h"

std::optional<std::vector<QStringList>> RuleDatabase::select(const char* sql, std::initializer_list<sqlite::Value> params) const
{
    // A held connection opens with the first lookup that needs it.
    if (memory_ != nullptr)
        held_ = memory_;
    else if (held_ != nullptr && held_->broken())
        held_.reset();
    std::shared_ptr<sqlite::Connection> db = held_;
    if (db == nullptr) {
        db = std::make_shared<sqlite::Connection>(file_, sqlite::Access::ReadOnly, sink_);
        // A connection that failed to open is not held, so the next lookup opens one again.
        if (holding_ && db->isOpen())
            held_ = db;
    }
    if (!db->isOpen())
        return std::nullopt;
    std::vector<QStringList> rows;
    auto row = db->query(sql, params);
    while (row.next()) {
        QStringList columns;
        for (int i = 0, n = row.columns(); i < n; ++i)
            columns << row.text(i);
        rows.push_back(std::move(columns));
    }
    // A failure part-way through discards the rows already read.
    if (row.failed())
        return std::nullopt;
    return rows;
}

RuleDatabase::HeldConnection::HeldConnection(const RuleDatabase& rules) : rules_(rules), outer_(rules.holding_)
{
    rules_.holding_ = true;
}

RuleDatabase::HeldConnection::~HeldConnection()
{
    // Only the outermost holder releases; a nested one found holding_ already set.
    if (!outer_) {
        rules_.holding_ = false;
        rules_.held_.reset();
    }
}

std::optional<QString> RuleDatabase::nth(const char* sql, int n) const
{
    const auto rows = select(sql);
    if (!rows || n < 0 || n >= static_cast<int>(rows->size()) || rows->at(static_cast<size_t>(n)).isEmpty())
        return std::nullopt;
    return rows->at(static_cast<size_t>(n)).first();
}

QStringList RuleDatabase::column(const char* sql) const
{
    QStringList values;
    if (const auto rows = select(sql))
        for (const QStringList& row : *rows)
            values << row.value(0);
    return values;
}

bool RuleDatabase::keepInMemory()
{
    memory_ = sqlite::Connection::inMemoryCopy(file_, sink_);
    return memory_ != nullptr;
}
