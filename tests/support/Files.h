/*
 * Reads and writes whole files in binary mode, so the bytes come back unchanged.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace test {

// The whole file, or "" when it cannot be read.
inline std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return {};
    }
    // The file was opened at its end, so the position is its size.
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    // The temporary stream closes with this statement, so the file can be read right after.
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace test
