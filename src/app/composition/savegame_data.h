/*
 * Gathers the saved records into one struct, the "Data" part of a stored savegame. The field list
 * serves two uses: reading and writing JSON, and VisitJsonFields, through which the savegame scope
 * binds the records and Savegame finds one of them by its type. Records are told apart by type
 * alone, so two members must not share a type.
 */
#pragma once

#include "app/personalized_ads/personalized_ads_savegame.h"
#include "app/savegame/meta_data_savegame.h"
#include "app/sessions/session_savegame.h"
#include "game/areas/decorations/decoration_savegame.h"
#include "game/economy/boosts/boost_savegame.h"
#include "game/economy/currency/currency_savegame.h"
#include "game/economy/game_items/game_item_savegame.h"
#include "game/missions/persistence/mission_savegame.h"
#include "game/school_day/progress/progress_savegame.h"
#include "game/school_day/schools/school_savegame.h"
#include "game/school_day/statistics/statistics_savegame.h"
#include "game/shop/ads/ads_savegame.h"
#include "game/shop/daily_rewards/daily_rewards_savegame.h"
#include "game/shop/purchases/iap_savegame.h"
#include "game/shop/rate_us/rate_us_savegame.h"
#include "game/shop/whats_new/whats_new_savegame.h"
#include "game/tutorials/persistence/tutorial_savegame.h"
#include "platform/json/fields.h"

namespace homeroom {

/// Every record that is saved. A change to it, or to anything in it, needs a migration: see docs/savegame.md.
struct SavegameData {
    // Each member has the name of its type, so the type is written with its namespace:
    // unqualified, the name would change its meaning inside the struct, which compilers such as
    // GCC reject.
    homeroom::SuperCashSavegame SuperCashSavegame;
    homeroom::StatisticsSavegame StatisticsSavegame;
    homeroom::SessionSavegame SessionSavegame;
    homeroom::RateUsSavegame RateUsSavegame;
    homeroom::TutorialPoolSavegame TutorialPoolSavegame;
    homeroom::WhatsNewSavegame WhatsNewSavegame;
    homeroom::BoostPoolSavegame BoostPoolSavegame;
    homeroom::IapSavegame IapSavegame;
    homeroom::GameItemCollectionSavegame GameItemCollectionSavegame;
    homeroom::NoAdsOfferTriggerSavegame NoAdsOfferTriggerSavegame;
    homeroom::ProgressSavegame ProgressSavegame;
    // Holds the schools by id. SavegameFactory checks each one's cash, reputation, advert boost
    // and exam days after reading.
    homeroom::SchoolCollectionSavegame SchoolCollectionSavegame;
    homeroom::AdsSavegame AdsSavegame;
    homeroom::MissionFeatureSavegame MissionFeatureSavegame;
    homeroom::DailyRewardsSavegame DailyRewardsSavegame;
    homeroom::DecorationCollectionSavegame DecorationCollectionSavegame;
    homeroom::PersonalizedAdsSavegame PersonalizedAdsSavegame;
    homeroom::MetaDataSavegame MetaDataSavegame;
    // A record left out here would be neither written nor bound in the savegame scope, and
    // Savegame::RecordOf would throw for its type.
    JSON_FIELDS(SuperCashSavegame, StatisticsSavegame, SessionSavegame, RateUsSavegame, TutorialPoolSavegame,
                WhatsNewSavegame, BoostPoolSavegame, IapSavegame, GameItemCollectionSavegame, NoAdsOfferTriggerSavegame,
                ProgressSavegame, SchoolCollectionSavegame, AdsSavegame, MissionFeatureSavegame, DailyRewardsSavegame,
                DecorationCollectionSavegame, PersonalizedAdsSavegame, MetaDataSavegame);
    JSON_REQUIRE_RECORDS;
};

}  // namespace homeroom
