#pragma once

// The one process-wide object of class T. The object is a function-local static: the first
// call constructs it (concurrent first callers wait for it), it is destroyed at exit in the
// reverse order of construction, and a constructor that throws leaves it unconstructed so
// that the next call tries again. Classes derive from CqvSingleton<Themselves> and may keep
// their constructor private with CqvSingleton<T> as a friend.
template<class T>
class CqvSingleton
{
public:
    static T& instance()
    {
        static T object;
        return object;
    }

    CqvSingleton(const CqvSingleton&) = delete;
    CqvSingleton& operator=(const CqvSingleton&) = delete;

protected:
    CqvSingleton() = default;
    ~CqvSingleton() = default;
};
