#pragma once

#include <QtCore/QString>

#include <atomic>

class CqvFilterBase;

// Makes filters of one class for the filter list.
class CqvFilterFactoryBase
{
public:
    virtual ~CqvFilterFactoryBase() = default;
    // A new filter that the caller owns.
    virtual CqvFilterBase* createFilter(const QString& controlId, std::atomic<bool>* cancelFlag) const = 0;
};

template<class F>
class CqvFilterFactoryBaseT : public CqvFilterFactoryBase
{
public:
    CqvFilterBase* createFilter(const QString& controlId, std::atomic<bool>* cancelFlag) const override
    {
        return new F(controlId, cancelFlag);
    }
};
