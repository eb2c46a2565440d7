/*
 * Reads an expansion's two requirement amounts, moneyValue and fieldValue, from a settings asset
 * through the JSON reader.
 */
#include "game/unlock/ExpandValues.h"

#include "engine/resources/JsonReader.h"

namespace Main::Scripts::UnlockSystem {

ExpandValues ExpandValues::Parse(const engine::JsonReader& asset) {
    ExpandValues values;
    values.moneyValue = asset.Int("moneyValue");
    values.fieldValue = asset.Int("fieldValue");
    return values;
}

}  // namespace Main::Scripts::UnlockSystem
