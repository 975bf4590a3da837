/*
 * Makes each converter and profile of an engine as a new default-constructed object of the given
 * types.
 */
#pragma once

#include "Colour/qvEngineFactoryBase.h"

template<class TConverter, class TProfile>
class CqvEngineFactoryBaseT : public CqvEngineFactoryBase
{
public:
    CqvConvertBase* newConverter() const override { return new TConverter; }
    CqvProfileBase* newProfile() const override { return new TProfile; }
};
