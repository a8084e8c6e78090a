// What a continued game needs once its save has been read: the map's border and road pictures,
// the groups' rewards, the camps' defence and sight, the players' sight and a running rain. The
// game screen's start calls it after a successful load.
#pragma once

struct GameManager;

void DressLoadedGame(GameManager& game);
