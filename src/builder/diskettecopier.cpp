// The diskette copier: the file table of a disk set and of a one-file build, one whole file
// per read and write, every write checked.
#include "builder/diskettecopier.h"

#include "platform/messagebox.h"
#include "strings/stringtable.h"

#include <algorithm>
#include <new>

namespace halden {

namespace {

// Paths below a folder that may or may not end in a backslash.
std::string Below(std::string folder, std::string_view name)
{
    if (!folder.empty() && folder.back() != '\\')
        folder += '\\';
    return folder + std::string(name);
}

} // namespace

std::string DisketteCopier::NormalizeDestination(std::string_view typed)
{
    std::string text(typed);
    // Other lengths pass unchanged, as A: or A:\DISKS do. An empty text becomes a lone colon.
    if (text.size() < 2)
        text += ':';
    else if (text.size() == 3 && text.find('\\') != std::string::npos)
        text.resize(2);
    return text;
}

// The destination is normalized once here, so the prompt, the messages and the target paths all
// show the same form.
DisketteCopier::DisketteCopier(ContainerFiles& files, DisketteSource source, std::string_view destination)
    : m_files(files), m_source(std::move(source)), m_destination(NormalizeDestination(destination))
{
    // One file is one Copy; a disk set without .bnd files still has its disk 1.
    m_count = m_source.mode == BuildMode::OneFile ? 1 : std::max(1, m_source.diskCount);
}

std::string DisketteCopier::Prompt() const
{
    if (m_source.mode == BuildMode::OneFile)
        return "Copy one distribution file.";
    // m_index counts from 0 and moves only after a complete disk, so a failed disk is asked for
    // again under the same number.
    return "Enter floppy disk #" + std::to_string(m_index + 1) + " in drive " + m_destination;
}

std::vector<DisketteCopier::FileCopy> DisketteCopier::FilesOfDisk(int index) const
{
    const std::string exe = m_source.baseName + ".exe";
    if (m_source.mode == BuildMode::OneFile)
        return {{Below(Below(m_source.buildDir, "Onefile"), exe), Below(m_destination, exe)}};
    const std::string disks = Below(m_source.buildDir, "Disks");
    std::vector<FileCopy> list;
    if (index == 0)
        list.push_back({Below(disks, exe), Below(m_destination, exe)});
    // Tested against diskCount and not m_count, which is at least 1. With 3 disks, index 0 gives
    // the .exe and Disk1.bnd and index 2 gives Disk3.bnd alone; with 0 disks, index 0 gives only
    // the .exe.
    if (index < m_source.diskCount) {
        const std::string bound = "Disk" + std::to_string(index + 1) + ".bnd";
        list.push_back({Below(disks, bound), Below(m_destination, bound)});
    }
    return list;
}

bool DisketteCopier::Copy(const Progress& showing)
{
    if (m_finished)
        return false;
    if (m_source.buildDir.empty())
        return Warn("Unable to locate path to location of disk files!");
    // A failure leaves m_index alone, so the next Copy starts this disk over, including the files
    // that had already been written.
    for (const FileCopy& file : FilesOfDisk(m_index))
        if (!CopyOne(file, showing))
            return false;
    // With 3 disks, the copy of index 2 raises m_index to 3 and finishes the set. From then on
    // Copy returns false without a message.
    if (++m_index >= m_count) {
        m_finished = true;
        platform::MessageBox("All distribution files copied.", ProgramTitle());
    }
    return true;
}

bool DisketteCopier::CopyOne(const FileCopy& file, const Progress& showing)
{
    const std::unique_ptr<ContainerFile> source = *m_files.openRead(file.source);
    // The size is asked only of a file that was opened; otherwise the value stays empty and the
    // check below reports the failure.
    const platform::FileValue<std::uint64_t> size = source ? source->size() : platform::FileValue<std::uint64_t>{};
    if (!source || !size)
        return Warn("Unable to open file " + file.source + " for reading!");
    std::string buffer;
    // The buffer takes the whole file, so a file too large for memory is told as a message, and
    // the copier stays usable.
    try {
        buffer.resize(static_cast<std::size_t>(*size));
    } catch (const std::bad_alloc&) {
        return Warn("Unable to allocate sufficient memory to copy files!");
    }
    if (showing)
        showing(m_source.mode == BuildMode::OneFile ? "Copying to: " + m_destination
                                                    : "Copying to floppy disk #" + std::to_string(m_index + 1),
                file.source);
    // The source is read completely before the target is created, so an unreadable or short source
    // leaves the file on the medium untouched.
    const platform::FileValue<std::size_t> got = source->read(buffer.data(), buffer.size());
    if (!got || *got != buffer.size())
        return Warn("Unable to open file " + file.source + " for reading!");
    const std::unique_ptr<ContainerFile> target = *m_files.create(file.destination);
    if (!target)
        return Warn("Please insert a good diskette into drive " + m_destination);
    if (!target->write(buffer.data(), buffer.size())) {
        // Half a file on the medium would pass for the disk's file.
        m_files.remove(file.destination);
        return Warn("Please insert a good diskette into drive " + m_destination);
    }
    return true;
}

bool DisketteCopier::Warn(const std::string& text)
{
    platform::MessageBeep(platform::MB_ICONEXCLAMATION);
    platform::MessageBox(text, ProgramTitle(), platform::MB_ICONEXCLAMATION);
    // The fixed result lets callers show the message and report failure in one return statement.
    return false;
}

} // namespace halden
