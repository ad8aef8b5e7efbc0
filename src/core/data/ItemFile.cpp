#include "ItemFile.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Files.h"
#include "ItemRecord.h"
#include "Version.h"

namespace korvo {

namespace {

// Legacy integers 12 to 51, one flag each: when the integer is not 0, the bit is set in the word.
enum class Word { Elements, Enchantments, Ailments };

struct LegacyFlag {
    Word word;
    std::uint16_t mask;
};

constexpr std::array<LegacyFlag, 40> LEGACY_FLAGS = {{
    {Word::Elements, Element::Ice},
    {Word::Elements, Element::Dark},
    {Word::Elements, Element::Earth},
    {Word::Elements, Element::Lightning},
    {Word::Elements, Element::Fire},
    {Word::Elements, Element::Holy},
    {Word::Elements, Element::Water},
    {Word::Elements, Element::Wind},
    {Word::Enchantments, Enchantment::DoubleAttack},
    {Word::Enchantments, Enchantment::Enchantment4},
    {Word::Enchantments, Enchantment::Armor},
    {Word::Ailments, Ailment::Bind},
    {Word::Ailments, Ailment::Ailment5},
    {Word::Ailments, Ailment::Blind},
    {Word::Ailments, Ailment::Ailment10},
    {Word::Enchantments, Enchantment::Enchantment9},
    {Word::Ailments, Ailment::Curse},
    {Word::Enchantments, Enchantment::AutoParry},
    {Word::Enchantments, Enchantment::Enchantment15},
    {Word::Enchantments, Enchantment::Enchantment14},
    {Word::Enchantments, Enchantment::Concentrate},
    {Word::Ailments, Ailment::Toad},
    {Word::Enchantments, Enchantment::Rage},
    {Word::Enchantments, Enchantment::HpUp},
    {Word::Enchantments, Enchantment::Haste},
    {Word::Enchantments, Enchantment::MpUp},
    {Word::Enchantments, Enchantment::Shield},
    {Word::Ailments, Ailment::Poison},
    {Word::Enchantments, Enchantment::Reflect},
    {Word::Enchantments, Enchantment::Regen},
    {Word::Ailments, Ailment::Death},
    {Word::Ailments, Ailment::Silence},
    {Word::Ailments, Ailment::Slow},
    {Word::Ailments, Ailment::Stone},
    {Word::Ailments, Ailment::Sleep},
    {Word::Ailments, Ailment::Stun},
    {Word::Enchantments, Enchantment::Invisible},
    {Word::Ailments, Ailment::Venom},
    {Word::Ailments, Ailment::Illness},
    {Word::Ailments, Ailment::Undead},
}};

// Legacy categories 0 to 6 stand; anything else is nothing.
int legacyCategory(int stored) {
    return stored >= Category::Ore && stored <= Category::Medicine ? stored : Category::Nothing;
}

// A legacy subtype beyond the range of its category becomes the category's last subtype. Legacy
// range items end at the last ammunition, which is why a legacy file cannot name a throwing
// weapon.
int legacySubtype(int category, int stored) {
    const int last = category == Category::Range ? Subtype::LastAmmunition : lastSubtype(category);
    return stored >= 0 && stored < last ? stored : last;
}

// Where dice and sides stand in a legacy record: after the lead, category and subtype.
constexpr std::size_t kDiceInLegacyRecord = 12;

void readLegacyRecord(ByteReader& reader, Item& item) {
    const std::size_t start = reader.offset();
    std::int32_t value = 0;
    reader.read(value, "record lead");
    if (reader.read(value, "category")) {
        item.category = legacyCategory(value);
    }
    if (reader.read(value, "subtype")) {
        item.subtype = legacySubtype(item.category, value);
    }
    for (int* number : {&item.dice, &item.sides, &item.plus, &item.value, &item.statBonus}) {
        reader.read(*number, "number");
    }
    for (std::uint8_t* bonus : {&item.bonusPow, &item.bonusSpd, &item.bonusMag}) {
        if (reader.read(value, "bonus flag")) {
            *bonus = value != 0 ? 1 : 0;
        }
    }
    for (const LegacyFlag& flag : LEGACY_FLAGS) {
        if (!reader.read(value, "flag") || value == 0) {
            continue;
        }
        switch (flag.word) {
            case Word::Elements:
                item.elements = static_cast<ElementSet>(item.elements | flag.mask);
                break;
            case Word::Enchantments:
                item.enchantments = static_cast<EnchantmentSet>(item.enchantments | flag.mask);
                break;
            case Word::Ailments:
                item.ailments = static_cast<AilmentSet>(item.ailments | flag.mask);
                break;
        }
    }
    reader.readString(item.name, "name length");
    refuseItemOutOfBounds(reader, item, start + kDiceInLegacyRecord);
}

bool holdsItemOutOfBounds(const ItemFile& file) {
    return std::any_of(file.items.begin(), file.items.end(),
                       [](const Item& item) { return itemBoundsProblem(item).has_value(); });
}

}  // namespace

ItemFile readItemFile(ByteView bytes) {
    ItemFile file;
    ByteReader reader(bytes);
    std::uint32_t header = 0;
    if (reader.read(header, "header") && header == kDataVersion) {
        file.layout = ItemLayout::Current;
        // One item receives every record in turn, as the game has always read them.
        Item item;
        while (!reader.atEnd()) {
            std::int32_t lead = 0;
            reader.read(lead, "record lead");
            readItemRecord(reader, item);
            file.items.push_back(item);
        }
    } else {
        file.layout = ItemLayout::Legacy;
        reader = ByteReader(bytes);
        while (!reader.atEnd()) {
            Item item;
            readLegacyRecord(reader, item);
            file.items.push_back(item);
        }
    }
    file.damage = reader.fault();
    return file;
}

Bytes writeItemFile(const std::vector<Item>& items) {
    ByteWriter writer;
    writer.write(kDataVersion);
    for (const Item& item : items) {
        writer.write(std::int32_t{0});
        writeItemRecord(writer, item);
    }
    return writer.take();
}

std::size_t mostItemsInAFile() {
    const std::size_t header = writeItemFile({}).size();
    const std::size_t least = writeItemFile({Item{}}).size() - header;
    return (kMaxItemFileBytes - header) / least;
}

ItemDatabase loadItemDatabase(const std::filesystem::path& folder) {
    const std::optional<Bytes> bytes = readWholeFile(folder / kItemFileName, kMaxItemFileBytes);
    if (!bytes) {
        return ItemDatabase{};
    }
    ItemFile file = readItemFile(*bytes);
    // Mended: a file with an item beyond the item bounds, which a blow could not roll in a
    // moment, is refused as a missing one is.
    if (holdsItemOutOfBounds(file)) {
        return ItemDatabase{};
    }
    // Mended: a file without records used to leave an empty database that failed every lookup.
    return ItemDatabase{std::move(file.items)};
}

}  // namespace korvo
