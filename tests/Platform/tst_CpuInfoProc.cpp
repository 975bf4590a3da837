/*
 * Feeds /proc/cpuinfo texts to the parser and compares the facts it extracts, for x86 and ARM
 * layouts, damaged input and the running machine. `parse` takes the text and a fallback clock in
 * MHz, where 0 means there is none, and fails when name, vendor or clock cannot be had.
 */
#include "Platform/qvCpuInfoProc.h"

#include <gtest/gtest.h>

TEST(CpuInfoProc, ReadsTheFirstProcessorOfAnX86List)
{
    // The second processor differs in every field it repeats, so values overwritten by a later
    // block would show.
    const QByteArray text = "processor\t: 0\n"
                            "vendor_id\t: GenuineIntel\n"
                            "cpu family\t: 6\n"
                            "model\t\t: 158\n"
                            "model name\t: Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz\n"
                            "stepping\t: 10\n"
                            "cpu MHz\t\t: 3600.000\n"
                            "\n"
                            "processor\t: 1\n"
                            "vendor_id\t: OtherVendor\n"
                            "model name\t: Other\n"
                            "cpu MHz\t\t: 800.000\n";
    CqvCpuInfoProc cpu;
    ASSERT_TRUE(cpu.parse(text, 0));
    EXPECT_EQ(cpu.getProcessorName(), "Intel(R) Core(TM) i7-9700K CPU @ 3.60GHz");
    EXPECT_EQ(cpu.getVendorName(), "GenuineIntel");
    EXPECT_EQ(cpu.getFamily(), 6);
    EXPECT_EQ(cpu.getModel(), 158);
    EXPECT_EQ(cpu.getStepping(), 10);
    EXPECT_EQ(cpu.getFrequencyMHz(), 3600u);
    EXPECT_EQ(cpu.getFrequencyHz(), 3600000000ull);
}

TEST(CpuInfoProc, ArmListTakesTheClockFromCpufreq)
{
    const QByteArray text = "processor\t: 0\n"
                            "BogoMIPS\t: 48.00\n"
                            "CPU implementer\t: 0x41\n"
                            "CPU part\t: 0xd0c\n"
                            "Hardware\t: Example board\n";
    CqvCpuInfoProc cpu;
    // BogoMIPS does not count as a clock, so with no fallback the list is refused; the same object
    // then parses it with 2400.
    EXPECT_FALSE(cpu.parse(text, 0));
    ASSERT_TRUE(cpu.parse(text, 2400));
    EXPECT_EQ(cpu.getProcessorName(), "Example board");
    EXPECT_EQ(cpu.getVendorName(), "0x41");
    EXPECT_EQ(cpu.getFrequencyMHz(), 2400u);
    EXPECT_EQ(cpu.getFamily(), 0);
}

TEST(CpuInfoProc, DamagedTextsGiveNoFacts)
{
    CqvCpuInfoProc cpu;
    EXPECT_FALSE(cpu.parse(QByteArray(), 0));
    EXPECT_FALSE(cpu.parse("model name : X\ncpu MHz : not a number\nvendor_id : V\n", 0));
    // A usable fallback clock alone is not enough.
    EXPECT_FALSE(cpu.parse("garbage without colons\n\n\n", 1000));
    // Out-of-range numbers leave the fields at zero.
    ASSERT_TRUE(cpu.parse("model name : X\ncpu MHz : 1000\nvendor_id : V\ncpu family : 99999999\n", 0));
    EXPECT_EQ(cpu.getFamily(), 0);
}

TEST(CpuInfoProc, ThisMachineCanBeRead)
{
    CqvCpuInfoProc cpu;
    // The values depend on the machine, so only success and a name are checked.
    EXPECT_TRUE(cpu.readInfo());
    EXPECT_FALSE(cpu.getProcessorName().empty());
}
