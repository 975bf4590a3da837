/*
 * Checks which mounts are offered as volume roots, and under what text. Hand-written mount records
 * go through volumeRoots, which returns pairs of a file: address and a display text, so the result
 * does not depend on what this machine has mounted.
 */
#include "Platform/qvPlatformSystem.h"

#include <gtest/gtest.h>

using NqvPlatform::SqvMountRecord;

TEST(PlatformSystem, VolumeRootsHoldUserDataOnly)
{
    struct Case
    {
        SqvMountRecord mount;
        const char* expected; // display text of a kept root, null for one left out
    };
    // The text ends in the label, or in the device where the label is empty. Type and path can
    // each rule a mount out: /mnt/mem falls by its tmpfs type, /run/lock by its path despite ext4,
    // while /run/media stays. The empty reader differs from the kept vfat card in its last field,
    // which is false.
    const Case cases[] = {
        {{"/media/u/CARD", "vfat", "/dev/sdb1", "CARD", true}, "/media/u/CARD - CARD"},
        {{"/media/u/NET", "cifs", "//server/share", "", true}, "/media/u/NET - //server/share"},
        {{"/run/media/u/STICK", "exfat", "/dev/sdc1", "STICK", true}, "/run/media/u/STICK - STICK"},
        {{"/home", "ext4", "/dev/sda3", "", true}, "/home - /dev/sda3"},
        {{"/mnt/empty-reader", "vfat", "/dev/sdd1", "EMPTY", false}, nullptr},
        {{"/mnt/mem", "tmpfs", "tmpfs", "", true}, nullptr},
        {{"/proc", "proc", "proc", "", true}, nullptr},
        {{"/snap/x", "squashfs", "/dev/loop3", "", true}, nullptr},
        {{"/boot/efi", "vfat", "/dev/sda1", "", true}, nullptr},
        {{"/var/lib/docker/overlay2/m", "overlay", "overlay", "", true}, nullptr},
        {{"/run/user/0", "tmpfs", "tmpfs", "", true}, nullptr},
        {{"/run/lock", "ext4", "/dev/sda2", "", true}, nullptr},
        {{"/sys/fs/cgroup", "cgroup2", "cgroup2", "", true}, nullptr},
        {{"/dev/shm", "ext4", "/dev/sda2", "", true}, nullptr},
    };
    for (const Case& c : cases) {
        const auto roots = NqvPlatform::volumeRoots({c.mount});
        // front() on an empty list is undefined, so this has to stop the test. The root entry is
        // expected even though no record names "/".
        ASSERT_FALSE(roots.empty());
        EXPECT_EQ(roots.front().first, "file:/");
        if (c.expected) {
            // With exactly two entries, back() is the mount under test and not the root.
            ASSERT_EQ(roots.size(), 2u) << c.mount.mountPoint.toStdString();
            EXPECT_EQ(roots.back().first, "file:" + c.mount.mountPoint);
            EXPECT_EQ(roots.back().second, c.expected);
        } else {
            EXPECT_EQ(roots.size(), 1u) << c.mount.mountPoint.toStdString();
        }
    }

    // "/" leads whatever the mount order; the rest follow by mount point, each once.
    const auto roots = NqvPlatform::volumeRoots(
        {{"/media/u/B", "ext4", "/dev/sdb1", "B", true}, {"/", "overlay", "overlay", "", true},
            {"/media/u/A", "ext4", "/dev/sdc1", "A", true}, {"/media/u/B", "ext4", "/dev/sdb1", "B", true}});
    // The overlay type that is left out under /var/lib/docker is kept for "/" itself.
    const std::list<std::pair<QString, QString>> expected {{"file:/", "/ - overlay"},
        {"file:/media/u/A", "/media/u/A - A"}, {"file:/media/u/B", "/media/u/B - B"}};
    EXPECT_EQ(roots, expected);
}
