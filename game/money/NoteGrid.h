#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Main::Scripts {

// How notes are numbered on the grids of fields, heaps and carried stacks: index i fills a
// row (or layer) of `perRow` places first, then the next of `rows` rows, then starts a new
// block of rows x perRow places.
struct NoteGrid {
    // (place in the row, row, block) of index i; all 0 for an empty grid.
    [[nodiscard]] static glm::ivec3 Cell(int32_t index, int32_t rows, int32_t perRow) {
        const int32_t perBlock = rows * perRow;
        if (perBlock <= 0 || index < 0) {
            return glm::ivec3(0);
        }
        const int32_t inBlock = index % perBlock;
        return {inBlock % perRow, inBlock / perRow, index / perBlock};
    }

    // A place on the ground: rows run backward from the origin, places of a row to the
    // right, blocks one unit up.
    [[nodiscard]] static glm::vec3 GroundPosition(glm::ivec3 cell, float xOffset, float zOffset) {
        return {static_cast<float>(cell.x) * xOffset, static_cast<float>(cell.z),
                -static_cast<float>(cell.y) * zOffset};
    }
};

}  // namespace Main::Scripts
