/*
 * Marks and unmarks dataset rows by writing "X" or a blank in CalcMarcado, for one row or all of
 * them, each write passing through GravaMarcaLinha.
 */
#include "forms/compras/MarcacaoLinhas.h"

#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/ui/Controles.h"

namespace {

// The callback runs between Edit and Post, so fields it sets in the row are posted along with the
// mark.
void GravaMarcaLinha(TClientDataSet& D, bool Marca, const AoMarcarLinha& AoMarcar) {
  D.Edit();
  D.FieldByName("CalcMarcado").SetAsString(Marca ? "X" : " ");
  if (AoMarcar) AoMarcar(D, Marca);
  D.Post();
}

}  // namespace

bool LinhaMarcada(const TClientDataSet& D) {
  return D.Active() && !D.IsEmpty() && D.FieldByName("CalcMarcado").AsString() == "X";
}

void InverteMarcaLinha(TClientDataSet& D, const AoMarcarLinha& AoMarcar) {
  if (D.Active() && !D.IsEmpty()) GravaMarcaLinha(D, !LinhaMarcada(D), AoMarcar);
}

void MarcaTodasLinhas(TClientDataSet& D, bool Marca, const AoMarcarLinha& AoMarcar) {
  if (!D.Active() || D.IsEmpty()) return;
  const int Linha = D.RecNo();
  for (D.First(); !D.Eof(); D.Next()) GravaMarcaLinha(D, Marca, AoMarcar);
  D.SetRecNo(Linha);
}

// A marking key returns true even when the dataset is closed or empty and nothing was marked.
bool TeclaMarcacaoLinhas(TClientDataSet& D, uint16_t Key, const AoMarcarLinha& AoMarcar) {
  if (Key == Teclas::VK_SPACE)
    InverteMarcaLinha(D, AoMarcar);
  else if (Key == Teclas::VK_ADD || Key == Teclas::VK_SUBTRACT)
    MarcaTodasLinhas(D, Key == Teclas::VK_ADD, AoMarcar);
  else
    return false;
  return true;
}
