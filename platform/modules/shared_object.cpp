#include "platform/modules/shared_object.h"

#include <fcntl.h>
#include <gelf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

// The dynamic loader trusts what a file says of itself: a segment said to lie beyond the end of
// the file is mapped all the same, and reading it kills the game. So whatever the loader will rely
// on is checked here first.

[[noreturn]] void refuse(const std::string& why) {
    throw std::runtime_error("it does not load: " + why);
}

[[noreturn]] void refuseAsDamaged(const std::string& what) {
    refuse(what + ": " + elf_errmsg(-1));
}

struct ElfEnd {
    void operator()(Elf* elf) const { elf_end(elf); }
};
using ElfFile = std::unique_ptr<Elf, ElfEnd>;

/// Null unless the file is ELF.
ElfFile readElf(int descriptor) {
    ElfFile elf(elf_begin(descriptor, ELF_C_READ, nullptr));
    if (elf && elf_kind(elf.get()) != ELF_K_ELF) elf.reset();
    return elf;
}

std::optional<GElf_Ehdr> headerOf(Elf* elf) {
    GElf_Ehdr header;
    if (!gelf_getehdr(elf, &header)) return std::nullopt;
    return header;
}

/// The header of the program that is running, which says what processor the game is built for.
GElf_Ehdr gameHeader() {
    const int descriptor = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) throw std::runtime_error("the game cannot read its own program");
    const ElfFile elf = readElf(descriptor);
    const std::optional<GElf_Ehdr> header = elf ? headerOf(elf.get()) : std::nullopt;
    close(descriptor);
    if (!header) throw std::runtime_error("the game cannot read its own program");
    return *header;
}

/// Whether `size` bytes from `offset` lie within `limit`, without overflow.
bool within(std::uint64_t offset, std::uint64_t size, std::uint64_t limit) {
    return offset <= limit && size <= limit - offset;
}

using Segments = std::vector<GElf_Phdr>;

Segments segmentsOf(Elf* elf, const GElf_Ehdr& header, std::uint64_t fileSize) {
    std::size_t count = 0;
    if (elf_getphdrnum(elf, &count) != 0) refuseAsDamaged("its program headers");
    const std::uint64_t entrySize = gelf_fsize(elf, ELF_T_PHDR, 1, EV_CURRENT);
    if (header.e_phentsize != entrySize || !within(header.e_phoff, count * entrySize, fileSize)) {
        refuse("its program headers lie beyond its end");
    }
    Segments segments(count);
    for (std::size_t index = 0; index < count; ++index) {
        if (!gelf_getphdr(elf, static_cast<int>(index), &segments[index])) {
            refuseAsDamaged("its program headers");
        }
    }
    return segments;
}

/// The loaded segment that holds `size` bytes of the file at `offset` at the address `address`.
const GElf_Phdr* loadedFromFile(const Segments& segments, std::uint64_t offset,
                                std::uint64_t address, std::uint64_t size) {
    for (const GElf_Phdr& segment : segments) {
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr &&
            within(address - segment.p_vaddr, size, segment.p_filesz) &&
            address - segment.p_vaddr == offset - segment.p_offset) {
            return &segment;
        }
    }
    return nullptr;
}

/// The loaded segment that sets aside `size` bytes of memory at `address`.
const GElf_Phdr* loadedInMemory(const Segments& segments, std::uint64_t address,
                                std::uint64_t size) {
    for (const GElf_Phdr& segment : segments) {
        if (segment.p_type == PT_LOAD && address >= segment.p_vaddr &&
            within(address - segment.p_vaddr, size, segment.p_memsz)) {
            return &segment;
        }
    }
    return nullptr;
}

/// Every segment lies within the file; the loaded ones come in order of address and do not
/// overlap, and each of the others, such as the dynamic section, lies within a loaded one.
void checkSegments(const Segments& segments, std::uint64_t fileSize) {
    std::optional<std::uint64_t> loadedUpTo;
    for (const GElf_Phdr& segment : segments) {
        if (!within(segment.p_offset, segment.p_filesz, fileSize)) {
            refuse("a segment lies beyond its end");
        }
        if (segment.p_type != PT_LOAD) continue;
        if (segment.p_filesz > segment.p_memsz) refuse("a segment loads less than it holds");
        if (!within(segment.p_vaddr, segment.p_memsz, std::numeric_limits<std::uint64_t>::max()) ||
            (loadedUpTo && segment.p_vaddr < *loadedUpTo)) {
            refuse("its segments overlap");
        }
        loadedUpTo = segment.p_vaddr + segment.p_memsz;
    }
    if (!loadedUpTo) refuse("it has no segment to load");
    for (const GElf_Phdr& segment : segments) {
        if (segment.p_type == PT_LOAD) continue;
        const bool inFile =
            segment.p_filesz == 0 ||
            loadedFromFile(segments, segment.p_offset, segment.p_vaddr, segment.p_filesz);
        // Thread-local data is only copied from its segment, once for each thread.
        const bool inMemory = segment.p_type == PT_TLS || segment.p_memsz == 0 ||
                              loadedInMemory(segments, segment.p_vaddr, segment.p_memsz);
        if (!inFile || !inMemory) refuse("a segment lies outside those that are loaded");
    }
}

/// Whether the section sits in memory where the loaded segments put it, in one that may be
/// written or run if the section says so.
bool loadedAsItSays(const Segments& segments, const GElf_Shdr& section) {
    if ((section.sh_flags & SHF_ALLOC) == 0 || section.sh_size == 0) return true;
    if (section.sh_type == SHT_NOBITS && (section.sh_flags & SHF_TLS) != 0) return true;
    const GElf_Phdr* segment =
        section.sh_type == SHT_NOBITS
            ? loadedInMemory(segments, section.sh_addr, section.sh_size)
            : loadedFromFile(segments, section.sh_offset, section.sh_addr, section.sh_size);
    const auto allows = [&](std::uint64_t sectionFlag, std::uint32_t segmentFlag) {
        return (section.sh_flags & sectionFlag) == 0 || (segment->p_flags & segmentFlag) != 0;
    };
    return segment && allows(SHF_WRITE, PF_W) && allows(SHF_EXECINSTR, PF_X);
}

/// Checks the sections, and returns the dynamic symbol table if there is one.
Elf_Scn* checkSections(Elf* elf, const GElf_Ehdr& header, const Segments& segments,
                       std::uint64_t fileSize) {
    std::size_t count = 0;
    if (elf_getshdrnum(elf, &count) != 0) refuseAsDamaged("its section headers");
    // libelf counts none when they lie beyond the end.
    const std::uint64_t listed = std::max<std::uint64_t>({count, header.e_shnum, 1});
    const std::uint64_t entrySize = gelf_fsize(elf, ELF_T_SHDR, 1, EV_CURRENT);
    if (header.e_shoff != 0 && (header.e_shentsize != entrySize ||
                                !within(header.e_shoff, listed * entrySize, fileSize))) {
        refuse("its section headers lie beyond its end");
    }
    Elf_Scn* dynamicSymbols = nullptr;
    for (Elf_Scn* section = elf_nextscn(elf, nullptr); section;
         section = elf_nextscn(elf, section)) {
        GElf_Shdr sectionHeader;
        if (!gelf_getshdr(section, &sectionHeader)) refuseAsDamaged("its section headers");
        if (sectionHeader.sh_type != SHT_NOBITS &&
            !within(sectionHeader.sh_offset, sectionHeader.sh_size, fileSize)) {
            refuse("a section lies beyond its end");
        }
        if (!loadedAsItSays(segments, sectionHeader)) {
            refuse("a section lies outside the segments that are loaded");
        }
        if (sectionHeader.sh_type == SHT_DYNSYM) dynamicSymbols = section;
    }
    return dynamicSymbols;
}

bool inCode(const Segments& segments, std::uint64_t address) {
    for (const GElf_Phdr& segment : segments) {
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X) != 0 &&
            address >= segment.p_vaddr && address - segment.p_vaddr < segment.p_filesz) {
            return true;
        }
    }
    return false;
}

bool definesFunction(Elf* elf, Elf_Scn* symbolTable, const Segments& segments,
                     std::string_view name) {
    GElf_Shdr header;
    Elf_Data* symbols =
        gelf_getshdr(symbolTable, &header) ? elf_getdata(symbolTable, nullptr) : nullptr;
    if (!symbols) refuseAsDamaged("its dynamic symbol table");
    const std::size_t count = symbols->d_size / gelf_fsize(elf, ELF_T_SYM, 1, EV_CURRENT);
    for (std::size_t index = 0; index < count; ++index) {
        GElf_Sym symbol;
        if (!gelf_getsym(symbols, static_cast<int>(index), &symbol)) {
            refuseAsDamaged("its dynamic symbol table");
        }
        const char* symbolName = elf_strptr(elf, header.sh_link, symbol.st_name);
        const int binding = GELF_ST_BIND(symbol.st_info);
        if (symbolName && symbolName == name && symbol.st_shndx != SHN_UNDEF &&
            GELF_ST_TYPE(symbol.st_info) == STT_FUNC &&
            (binding == STB_GLOBAL || binding == STB_WEAK) && inCode(segments, symbol.st_value)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void checkSharedObject(int descriptor, std::string_view entryPoint) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) throw std::runtime_error("its size is unknown");
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    if (elf_version(EV_CURRENT) == EV_NONE) throw std::runtime_error("libelf is too old");

    const ElfFile elf = readElf(descriptor);
    const std::optional<GElf_Ehdr> header = elf ? headerOf(elf.get()) : std::nullopt;
    if (!header) refuse("it is no ELF file");
    const GElf_Ehdr game = gameHeader();
    if (header->e_ident[EI_CLASS] != game.e_ident[EI_CLASS] ||
        header->e_ident[EI_DATA] != game.e_ident[EI_DATA] || header->e_machine != game.e_machine) {
        refuse("it is built for another processor");
    }
    if (header->e_type != ET_DYN) refuse("it is no shared object");

    const Segments segments = segmentsOf(elf.get(), *header, fileSize);
    checkSegments(segments, fileSize);
    Elf_Scn* symbols = checkSections(elf.get(), *header, segments, fileSize);
    if (!symbols) refuse("it has no dynamic symbol table");
    if (!definesFunction(elf.get(), symbols, segments, entryPoint)) {
        throw std::runtime_error("it is no level module for this game: it lacks " +
                                 std::string(entryPoint));
    }
}

}  // namespace platform
