#include "RanStatements.h"

#include <QSqlDatabase>
#include <QSqlDriver>

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace Korvane::Bench {
namespace {

bool isWordCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// The end of what begins at `at` and is copied into the written-out statement as it stands: a quoted
// text or name, or a comment; `at` itself when it begins none.
const char* endOfVerbatim(const char* at)
{
    const char open = *at;
    if (open == '\'' || open == '"' || open == '`' || open == '[') {
        const char close = open == '[' ? ']' : open;
        for (const char* c = at + 1; *c != '\0'; ++c) {
            if (*c == close) {
                if (close != ']' && c[1] == close) {
                    ++c;
                    continue;
                }
                return c + 1;
            }
        }
        return at + std::strlen(at);
    }
    if (open == '-' && at[1] == '-') {
        const char* end = std::strchr(at, '\n');
        return end ? end : at + std::strlen(at);
    }
    if (open == '/' && at[1] == '*') {
        const char* end = std::strstr(at + 2, "*/");
        return end ? end + 2 : at + std::strlen(at);
    }
    return at;
}

// The value SQLite wrote out in place of a parameter at `at`, and moves `at` past it.
QVariant writtenValue(const char*& at)
{
    if (std::strncmp(at, "NULL", 4) == 0) {
        at += 4;
        return {};
    }
    if (*at == '\'') {
        std::string text;
        for (++at; *at != '\0'; ++at) {
            if (*at == '\'') {
                if (at[1] != '\'') {
                    ++at;
                    break;
                }
                ++at;
            }
            text += *at;
        }
        return QString::fromStdString(text);
    }
    if ((*at == 'x' || *at == 'X') && at[1] == '\'') {
        const char* end = std::strchr(at + 2, '\'');
        const QByteArray bytes = QByteArray::fromHex(QByteArray(at + 2, int(end - at - 2)));
        at = end + 1;
        return bytes;
    }
    if (std::strncmp(at, "zeroblob(", 9) == 0) {
        char* end = nullptr;
        const long size = std::strtol(at + 9, &end, 10);
        at = end + 1;
        return QByteArray(int(size), '\0');
    }
    const char* start = at;
    bool decimal = false;
    while (*at != '\0' && std::strchr("+-0123456789.eE", *at) != nullptr) {
        decimal = decimal || *at == '.' || *at == 'e' || *at == 'E';
        ++at;
    }
    // Read as SQLite writes them, whatever the locale.
    const QByteArray number(start, int(at - start));
    if (decimal) {
        return number.toDouble();
    }
    return number.toLongLong();
}

// The values bound to the statement, read back from its text written out with them: the statement's
// own text and the written one are the same outside the parameters.
QVariantList boundValues(sqlite3_stmt* statement, const char* sql, const char* expanded)
{
    QVariantList values(sqlite3_bind_parameter_count(statement));
    const char* raw = sql;
    const char* written = expanded;
    int largest = 0;
    while (*raw != '\0') {
        if (const char* end = endOfVerbatim(raw); end != raw) {
            written += end - raw;
            raw = end;
            continue;
        }
        const char c = *raw;
        if (c != '?' && !((c == ':' || c == '@' || c == '$') && isWordCharacter(raw[1]))) {
            ++raw;
            ++written;
            continue;
        }
        const char* name = raw++;
        while (isWordCharacter(*raw)) {
            ++raw;
        }
        int index = 0;
        if (c != '?') {
            index = sqlite3_bind_parameter_index(statement, std::string(name, raw).c_str());
        } else if (raw - name > 1) {
            index = std::atoi(name + 1);
        } else {
            index = largest + 1;
        }
        largest = std::max(largest, index);
        const QVariant value = writtenValue(written);
        if (index >= 1 && index <= values.size()) {
            values[index - 1] = value;
        }
    }
    return values;
}

struct Trace
{
    RanStatements ran;
    std::map<sqlite3_stmt*, std::size_t> latest; // each statement's latest run in `ran`
};

int traced(unsigned what, void* context, void* subject, void* detail)
{
    auto* trace = static_cast<Trace*>(context);
    auto* statement = static_cast<sqlite3_stmt*>(subject);
    if (what == SQLITE_TRACE_ROW) {
        if (const auto run = trace->latest.find(statement); run != trace->latest.end()) {
            ++trace->ran.at(run->second).rows;
        }
        return 0;
    }
    if (std::strncmp(static_cast<const char*>(detail), "--", 2) == 0) {
        return 0; // a trigger's statements, run by the statement that fired it
    }
    const char* sql = sqlite3_sql(statement);
    char* expanded = sqlite3_expanded_sql(statement);
    if (expanded == nullptr) {
        std::fprintf(stderr, "SQLite anchor: the statement could not be written out: %s\n", sql);
        std::exit(1);
    }
    trace->latest[statement] = trace->ran.size();
    trace->ran.push_back({QString::fromUtf8(sql), boundValues(statement, sql, expanded), 0, QByteArray(expanded)});
    sqlite3_free(expanded);
    return 0;
}

// Stops the trace of the connection when it goes, whatever the work threw.
class Tracing
{
public:
    Tracing(sqlite3* db, Trace* trace) : m_db(db)
    {
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT | SQLITE_TRACE_ROW, traced, trace);
    }
    ~Tracing() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    Tracing(const Tracing&) = delete;
    Tracing& operator=(const Tracing&) = delete;

private:
    sqlite3* m_db;
};

} // namespace

RanStatements statementsRunBy(const QSqlDatabase& db, const std::function<void()>& work)
{
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0) {
        std::fprintf(stderr, "SQLite anchor: the connection is not SQLite's\n");
        std::exit(1);
    }
    Trace trace;
    {
        const Tracing tracing(*static_cast<sqlite3* const*>(handle.constData()), &trace);
        work();
    }
    return std::move(trace.ran);
}

} // namespace Korvane::Bench
