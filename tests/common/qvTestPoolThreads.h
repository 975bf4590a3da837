#pragma once

#include <QtCore/QThreadPool>

// The global pool's thread count for one scope, so that a test can run the same work on one
// thread and on many.
struct SqvPoolThreads
{
    explicit SqvPoolThreads(int n) : saved(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(n);
    }
    ~SqvPoolThreads() { QThreadPool::globalInstance()->setMaxThreadCount(saved); }
    SqvPoolThreads(const SqvPoolThreads&) = delete;
    SqvPoolThreads& operator=(const SqvPoolThreads&) = delete;
    int saved;
};
