// The save record of one member: 62 fields for a survivor, a dog or a gang member, two for the
// single member of a special zombie.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "model/character_stats.h"

namespace record {

inline constexpr int kSurvivorRecordFields = 62;
inline constexpr int kSurvivorRecordRequiredFields = 43;

std::string GetCharInfoInSaveFormat(const CharacterStats& member);
// The position of a survivor record's field by its name ("doctorTimer").
std::size_t SurvivorRecordField(std::string_view name);
std::string GetCharZombieInSaveFormat(const CharacterStats& member);

// A member from the fields of its record; none when the record is too short or an equipment
// field is malformed. Fields that do not parse keep the default of a new member.
// A counter out of its range is brought to the nearer end; a portrait that does not exist refuses
// the record. A special zombie's health is brought to a living one's.
std::optional<CharacterStats> ReadSurvivorRecord(std::span<const std::string_view> fields,
                                                 std::string& reason);
std::optional<CharacterStats> ReadSurvivorRecord(std::span<const std::string_view> fields);
std::optional<CharacterStats> ReadZombieMemberRecord(std::span<const std::string_view> fields,
                                                     std::string& reason);
std::optional<CharacterStats> ReadZombieMemberRecord(std::span<const std::string_view> fields);

// The code a job is saved as; lumberers are saved idle, their group's axe brings the job back.
int JobSaveCode(Job job);
Job JobFromSaveCode(int code);

}  // namespace record
