#pragma once
// What every test folder shares: the decimal separator fixed for one test, bit-for-bit
// comparison of doubles, and whole-file reads and writes.
#include "io/text/number_form.h"

#include <QByteArray>
#include <QChar>
#include <QFile>
#include <QString>
#include <cstring>
#include <optional>
#include <vector>

namespace mirelto::testing {

// Fixes the decimal separator for one test, whatever the machine's locale, and lets the
// locale decide again afterwards.
class SeparatorOverride {
public:
    explicit SeparatorOverride(QChar separator = QChar('.')) { numberform::setDecimalSeparatorOverride(separator); }
    ~SeparatorOverride() { numberform::setDecimalSeparatorOverride(std::nullopt); }
    SeparatorOverride(const SeparatorOverride&) = delete;
    SeparatorOverride& operator=(const SeparatorOverride&) = delete;
};

// The same bits, not merely equal values: -0.0 is not 0.0, and a NaN equals itself.
template <typename T>
bool sameBits(const std::vector<T>& a, const std::vector<T>& b)
{
    // Empty vectors may hold no storage at all, and memcmp must not see a null pointer.
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

inline bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The whole file; empty when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace mirelto::testing
