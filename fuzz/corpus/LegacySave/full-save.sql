CREATE TABLE tabletodb (id INTEGER PRIMARY KEY, file TEXT, json TEXT);
INSERT INTO tabletodb (file, json) VALUES ('VMCreditsFile.json', '{"kCreditNoAds":1,"kCreditHardCurrency":40,"kCreditSoftCurrency":1500,"kCreditTrials":80,"kCreditCraftingCurrency":12,"kCreditsCoinRainPowerUp":2,"kCreditsPatiencePowerUp":5,"kCreditsSpeedPowerUp":3}');
INSERT INTO tabletodb (file, json) VALUES ('CraftingManagerSaveFile', '{"currentOwnedSlots":3,"currentMaterialsLimitLevel":2}');
INSERT INTO tabletodb (file, json) VALUES ('PowerUpsManagerSaveFile', '{"slots":[{"state":"available"},{"state":"locked"}]}');
INSERT INTO tabletodb (file, json) VALUES ('RestaurantsSaveFile', '{"levels":[{"restaurantName":"x","open":true,"levelInfo":{"restaurantLevel":4}},{"open":false},{"open":true}]}');
INSERT INTO tabletodb (file, json) VALUES ('CoffeeShopSeason1LevelsSaveFile', '{"levels":[{"completed":true,"stars":3,"starsRewardClaimed":true},{"completed":true,"locked":true}]}');
INSERT INTO tabletodb (file, json) VALUES ('Hard_CoffeeShopSeason2LevelsSaveFile', '{"levels":[{"completed":true,"stars":1}]}');
-- saves.sqlite
CREATE TABLE PlayerLevelSaveModel (id TEXT, level TEXT, experience TEXT);
INSERT INTO PlayerLevelSaveModel VALUES ('1', '9', '2500');
CREATE TABLE UpgradablesSaveModel (id TEXT, level TEXT);
INSERT INTO UpgradablesSaveModel VALUES ('oven', '3');
CREATE TABLE ThaiUpgradablesSaveModel (id TEXT, level TEXT);
INSERT INTO ThaiUpgradablesSaveModel VALUES ('wok', '99999999999');
