#pragma once

class CqvImageFileBase;

// Makes the image-file objects of one format; the image-file list owns one per type id.
class CqvImageFileFactoryBase
{
public:
    virtual ~CqvImageFileFactoryBase() = default;
    // A new object that the caller owns.
    virtual CqvImageFileBase* create() = 0;
};

template<class T>
class CqvImageFileFactoryBaseT : public CqvImageFileFactoryBase
{
public:
    CqvImageFileBase* create() override { return new T; }
};
