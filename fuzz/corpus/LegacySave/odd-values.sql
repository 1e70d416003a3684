CREATE TABLE tabletodb (a, file, json);
INSERT INTO tabletodb VALUES (NULL, 'VMCreditsFile.json', '{"kCreditSoftCurrency":1e40,"kCreditTrials":-1e40,"kCreditNoAds":"1"}');
INSERT INTO tabletodb VALUES (NULL, 'VMCreditsFile.json', NULL);
INSERT INTO tabletodb VALUES (NULL, 'RestaurantsSaveFile', '{"levels":[1,"a",{"open":true,"seasonLevels":[{"levels":[{"completed":true}]}]}]}');
INSERT INTO tabletodb VALUES (NULL, 'RestaurantsSaveFile', '[]');
INSERT INTO tabletodb VALUES (NULL, 'PowerUpsManagerSaveFile', X'00FF');
-- saves.sqlite
CREATE TABLE PlayerLevelSaveModel (id);
INSERT INTO PlayerLevelSaveModel VALUES (1);
