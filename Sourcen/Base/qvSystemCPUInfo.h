#pragma once

#include <cstdint>
#include <string>

// The facts of the first processor that the log banner shows. The platform layer fills them.
class ICPUInfo
{
public:
    virtual ~ICPUInfo() = default;
    // Reads the facts; true when name, clock and vendor were all found.
    virtual bool readInfo() = 0;
    virtual uint64_t getFrequencyHz() const = 0;
    virtual uint32_t getFrequencyMHz() const = 0;
    virtual std::string getProcessorName() const = 0;
    virtual std::string getVendorName() const = 0;
    virtual uint16_t getFamily() const = 0;
    virtual uint16_t getModel() const = 0;
    virtual uint16_t getStepping() const = 0;
};
