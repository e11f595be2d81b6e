#pragma once

#include "app/Application.h"
#include "features/guesscards/GuessCardsDialog.h"
#include "models/games/GuessCardsModel.h"

// Guess cards offering four decks and six, a tab for each. The offers are gone again once it is built.
inline engine::Node* guessCardsWithTabs() {
  QVGUESSINFO four{.guesscardtype = GuessCardsModel::FourDecks,
                   .items = {{1, "2张大王", 6}},
                   .nums = {10, 20, 50, 100},
                   .games = {3, 5},
                   .schedule = {.type = -1}};
  QVGUESSINFO six = four;
  six.guesscardtype = GuessCardsModel::SixDecks;
  app->guessCardsModel->setGuessInfos({four, six});
  engine::Node* dialog = GuessCardsDialog::create();
  app->guessCardsModel->setGuessInfos({});
  return dialog;
}
