// The requirement commands without their forms: MINDISKSPACE: (the free disk space all files or
// one file group need) and MINCPUTYPE: (the least processor). No command type, palette entry or
// keyword of the classifier leads to them; their editors exist for completeness.
#pragma once

#include "commands/fieldcheck.h"
#include "script/scriptstring.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace halden {

// The unit list as the sorted drop-down list shows it.
inline constexpr std::array<std::string_view, 3> DiskSpaceUnits = {" ", "K", "M"};

struct MinDiskSpaceCommand {
    static constexpr std::size_t kGroupIdMaxLength = 2;

    std::string m_amount;
    std::string m_unit;
    std::string m_groupId;

    enum Field : int { NoField = 0, Amount, Unit, GroupId };

    // The amount and group ID are arguments 0 and 1; a trailing k or m of the amount becomes the
    // unit K or M (otherwise the unit is empty, and the editor keeps the one it showed).
    static MinDiskSpaceCommand Parse(std::string_view line);
    // Refused without a message when the amount is empty, the group ID longer than 2 or the unit
    // none of DiskSpaceUnits. Amount and group ID are written unquoted: one holding a comma, a
    // double quote or a line break, or an amount ending in a unit letter without a unit after
    // it, would read back as other fields, and is refused with a message.
    std::optional<Refusal> Validate() const;
    // MINDISKSPACE: <amount><unit>[, <group>], the unit directly behind the amount.
    std::string Format() const;
};

// The processors, in the order of the drop-down list.
inline constexpr std::array<std::string_view, 5> CpuTypes = {"8088", "80286", "80386", "80486", "80586"};

struct MinCpuTypeCommand {
    std::string m_cpu = "80286";

    enum Field : int { NoField = 0, Cpu };

    // The processor is argument 0, empty when absent.
    static MinCpuTypeCommand Parse(std::string_view line);
    // The processor, written unquoted, is empty or one of CpuTypes; any other is refused without
    // a message.
    std::optional<Refusal> Validate() const { return CheckListedOrEmpty(m_cpu, CpuTypes, Cpu); }
    // MINCPUTYPE: <cpu>.
    std::string Format() const;
};

} // namespace halden
