#pragma once

class CqvConvertBase;
class CqvProfileBase;

// Makes the converters and profiles of one colour engine; the caller owns what it gets.
class CqvEngineFactoryBase
{
public:
    virtual ~CqvEngineFactoryBase() = default;
    virtual CqvConvertBase* newConverter() const = 0;
    virtual CqvProfileBase* newProfile() const = 0;
};
