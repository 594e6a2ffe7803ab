/*
 * Sets up the guide report as A4 with equal margins.
 */
#include "fiscal/gnre/GuiaRL.h"

TfrlGuiaRL::TfrlGuiaRL() {
  RLGNRe.Papel = Rel::PapelA4;
  RLGNRe.Margens = {6, 6, 6, 6};
}
