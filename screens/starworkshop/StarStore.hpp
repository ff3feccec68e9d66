// Storing a finished star: the star in progress becomes a star of size 8 with the next star id,
// its empty layers filled with the blank spark, and goes into the star stock, which is written
// to the mode's star file. In game mode the star is paid for, the user record is written and the
// star shop gets a copy too.
#pragma once

#include <string>

#include "model/stars/KayakuWork.hpp"

namespace screens {

class TStarInProcess;

// Stores `making` under `name`; the star stock must exist (model::Asset). False when there is
// no asset, the star's kind has no place in the stock, or the stock file cannot be written (the
// stock is then as before).
bool StoreNewStar(TStarInProcess& making, const std::string& name,
                  const model::TKayakuWork& blankSpark);

}  // namespace screens
