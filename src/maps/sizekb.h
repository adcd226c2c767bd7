#pragma once

#include <QtGlobal>

#include <limits>

// Sizes in KB (or bytes) that never wrap: a sum that does not fit stays at
// the largest value, a difference below zero stays at zero.
class SizeKB
{
public:
    static constexpr quint64 kMax = std::numeric_limits<quint64>::max();

    static quint64 add(quint64 a, quint64 b)
    {
        quint64 sum = 0;
        if (__builtin_add_overflow(a, b, &sum))
            return kMax;
        return sum;
    }

    static quint64 sub(quint64 a, quint64 b) { return a >= b ? a - b : 0; }
};
