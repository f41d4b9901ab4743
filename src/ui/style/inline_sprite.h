/*
 * Offers ready-made sprite tags as strings that can be joined into a text. GetInLineSprite builds
 * each of them once, during static initialisation, and inline makes all source files share the
 * same string. A change to the tag's form therefore belongs in that function, and a change of icon
 * in the name passed here.
 */
#pragma once

#include <string>
#include <string_view>

/// Tags that put an icon into a text. assets/config/inline_sprites.json says which icon each name stands for.
namespace homeroom::InLineSprite {

// Being constexpr, it is ready before the strings below are built from it.
inline constexpr std::string_view InLineSpriteSheetName = "InLineSprites";

/// A tinted sprite takes the colour of the text around it.
std::string GetInLineSprite(std::string_view name, bool tint = false);

// Becomes a tag with the sheet InLineSprites, the name 008_Cash_Icon and a tint of 0, so the icon
// keeps its own colours.
inline const std::string Cash = GetInLineSprite("008_Cash_Icon");
inline const std::string IdleCash = GetInLineSprite("001_IdleCash_Icon");
inline const std::string AdIcon = GetInLineSprite("002_Ad_Icon");
inline const std::string SuperCash = GetInLineSprite("004_SuperCash_Icon");
inline const std::string Cards = GetInLineSprite("");
inline const std::string SmallChest = GetInLineSprite("005_SmallChest_Icon");
inline const std::string MediumChest = GetInLineSprite("006_MediumChest_Icon");
inline const std::string BigChest = GetInLineSprite("007_BigChest_Icon");
inline const std::string Reputation = GetInLineSprite("013_Reputation_Icon");
// The numbers are part of the icon names and do not follow the order of this list.
inline const std::string Clock = GetInLineSprite("009_Clock_Icon");
inline const std::string Heart = GetInLineSprite("003_Heart_Icon");
inline const std::string Happiness = GetInLineSprite("010_Happiness_Icon");
inline const std::string KnowledgeLiterature = GetInLineSprite("011_KnowledgeLiterature_Icon");
inline const std::string KnowledgeScience = GetInLineSprite("012_KnowledgeScience_Icon");
inline const std::string KnowledgeArt = GetInLineSprite("019_KnowledgeArt_Icon");
inline const std::string KnowledgeHistory = GetInLineSprite("018_KnowledgeHistory_Icon");
inline const std::string KnowledgeMath = GetInLineSprite("020_KnowledgeMath_Icon");
inline const std::string KnowledgeMusic = GetInLineSprite("021_KnowledgeMusic_Icon");
// The icon's name is shorter than the constant's, so one cannot be derived from the other. The
// same goes for KnowledgeCalculus and KnowledgeArtsCrafting below.
inline const std::string KnowledgeComputerScience = GetInLineSprite("026_KnowledgeComputer_Icon");
inline const std::string KnowledgeLanguages = GetInLineSprite("022_KnowledgeLanguages_Icon");
inline const std::string KnowledgeCalculus = GetInLineSprite("023_KnowledgeCalculation_Icon");
inline const std::string KnowledgeArtsCrafting = GetInLineSprite("024_KnowledgeArtsandcrafts_Icon");
inline const std::string KnowledgeBiology = GetInLineSprite("027_KnowledgeBiology_Icon");
inline const std::string KnowledgeGeography = GetInLineSprite("025_KnowledgeGeography_Icon");
inline const std::string SingleStudent = GetInLineSprite("014_Student_Icon");
inline const std::string MultipleStudent = GetInLineSprite("015_Students_Icon");
inline const std::string UpgradeArrow = GetInLineSprite("016_UpgradeArrow_Icon");
inline const std::string SunIcon = GetInLineSprite("017_Sun_Icon");
// The same icon as SunIcon, but with a tint of 1.
inline const std::string SunIconTintable = GetInLineSprite("017_Sun_Icon", true);

}  // namespace homeroom::InLineSprite
