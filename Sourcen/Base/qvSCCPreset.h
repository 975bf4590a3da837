#pragma once

#include <QtCore/QString>

// One preset of the selective colour correction: six absolute values (-200..200) for the
// component rows red, green, blue, cyan, magenta, yellow of one colour column.
struct SqvSCCPreset
{
    QString title;
    int matrixIndex = -1; // 0 six-colour matrix, 1 twelve-colour matrix; -1 in built-in tables
    int column = -1; // colour column; -1 in built-in tables
    int values[6] = {0, 0, 0, 0, 0, 0};

    bool operator==(const SqvSCCPreset& other) const
    {
        if (title != other.title || matrixIndex != other.matrixIndex || column != other.column) return false;
        for (int i = 0; i < 6; ++i)
            if (values[i] != other.values[i]) return false;
        return true;
    }
};

using SqvSccPreset = SqvSCCPreset;
