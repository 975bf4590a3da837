#pragma once

#include "Base/qvSystemCPUInfo.h"

#include <QtCore/QByteArray>

// Processor facts of the first processor from /proc/cpuinfo (clock from cpufreq when the
// kernel does not list it, as on most ARM systems).
class CqvCpuInfoProc : public ICPUInfo
{
public:
    bool readInfo() override;
    // Takes the facts from the text of a cpuinfo file and a clock in MHz to use when the text
    // has none (0: none known).
    bool parse(const QByteArray& cpuInfoText, uint32_t fallbackMHz);

    uint64_t getFrequencyHz() const override { return uint64_t(m_mhz) * 1000000u; }
    uint32_t getFrequencyMHz() const override { return m_mhz; }
    std::string getProcessorName() const override { return m_name; }
    std::string getVendorName() const override { return m_vendor; }
    uint16_t getFamily() const override { return m_family; }
    uint16_t getModel() const override { return m_model; }
    uint16_t getStepping() const override { return m_stepping; }

private:
    uint32_t m_mhz = 0;
    std::string m_name;
    std::string m_vendor;
    uint16_t m_family = 0;
    uint16_t m_model = 0;
    uint16_t m_stepping = 0;
};
