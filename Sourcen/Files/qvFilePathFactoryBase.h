#pragma once

class CqvFilePathBase;

// Makes path objects of one kind for the registry.
class CqvFilePathFactoryBase
{
public:
    virtual ~CqvFilePathFactoryBase() = default;
    // A new path object without parent; the caller owns it.
    virtual CqvFilePathBase* create() = 0;
};

template<class T>
class CqvFilePathFactoryBaseT : public CqvFilePathFactoryBase
{
public:
    CqvFilePathBase* create() override { return new T; }
};
