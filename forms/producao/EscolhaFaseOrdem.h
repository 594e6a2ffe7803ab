#pragma once
// The order and its phase chosen above a screen over one phase's rows: the
// order (its emission and quantity shown) and the phase (code 1 by itself
// when the company does not schedule by phase) in a panel under the toolbar,
// with room in its second row for the screen's own controls.
#include <functional>
#include <memory>

#include "Lib/controls/CLibCustomDbLookupComboBox1.h"
#include "platform/ui/Disposicao.h"
#include "platform/ui/Forms.h"

class TEscolhaFaseOrdem {
public:
  // FaseMudou: the phase chosen is another one (0: none).
  TEscolhaFaseOrdem(TForm& Form, int Decimais, std::function<void()> FaseMudou);
  // The second row, after the order's quantity.
  TDisposicao& Disposicao() { return *FDisposicao; }
  // The panel as tall as its rows, the form taller by it.
  void Termina();

  // As chosen by the user.
  void AtribuiOrdem(int Ordem);
  void AtribuiFase(int Fase);
  int Ordem() const { return FOrdem; }
  int Fase() const { return FFase; }
  // The order's variant and whether its product controls lots and serial numbers.
  int Variante() const { return FVariante; }
  bool ControlaLote() const { return FControlaLote; }
  bool ControlaSerie() const { return FControlaSerie; }
  // The choice is closed while the screen edits a row.
  void Habilita(bool Editando);
  TKvDbLookupComboBox& CaixaOrdem() { return *FCaixaOrdem; }

private:
  void OrdemEscolhida();
  void FaseEscolhida();

  TForm& FForm;
  int FDecimais;
  std::function<void()> FFaseMudou;
  TPanel* FPainel = nullptr;
  std::unique_ptr<TDisposicao> FDisposicao;
  TKvDbLookupComboBox *FCaixaOrdem = nullptr, *FCaixaFase = nullptr;
  TEdit *FEmissao = nullptr, *FQuantidade = nullptr;
  int FOrdem = 0, FFase = 0, FVariante = 0;
  bool FControlaLote = false, FControlaSerie = false;
};
