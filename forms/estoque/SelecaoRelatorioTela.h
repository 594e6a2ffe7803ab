#pragma once
// A report selection as a screen of its area's list: its inputs in rows of
// the data panel, the required "Configuração" box over the layouts the user
// may print, "&Imprime" (the required inputs checked, then the layout, the
// title and the parameter lines handed to the report generator, the screen
// left open) and "C&ancela" (also Esc).
#include <string>
#include <vector>

#include "Lib/core/LibFuncoes.h"
#include "forms/comum/TelaGenerica.h"
#include "forms/faturamento/SelRelatoriosNotas.h"
#include "platform/ui/Disposicao.h"

class TKvCheckBox;
class TKvDbLookupComboBox;
class TKvSeguranca;

class TSelecaoRelatorioTela : public TTelaGenerica {
public:
  TSelecaoRelatorioTela(TComponent* Dono, const DefinicaoTela& Definicao);

  TKvDbLookupComboBox* DBLCConfiguracao = nullptr;
  TKvCheckBox* CKConsolidado = nullptr;
  TButton* BtnImprime;
  TButton* BtnCancela;
  TKvSeguranca* Seguranca;
  // The report generator's run; tests record the call instead.
  TImprimeLayout Imprime;

  // The user's component rights, "Consolidado" kept hidden outside a group.
  void AplicaDireitos();
  void ImprimeSelecao();
  virtual std::vector<std::string> Linhas() = 0;
  virtual std::string Titulo() = 0;

protected:
  TDisposicao& Disposicao() { return FDisposicao; }
  // "Consolidado" in the current row, shown only for a company of a group.
  TKvCheckBox* CaixaConsolidado();
  // A click that would leave every box unchecked checks the box again and
  // shows the message.
  void AoMenosUmaMarcada(const std::vector<TKvCheckBox*>& Caixas, const std::string& Mensagem);
  // The screen fitted to its rows, once they are placed.
  void Termina();

private:
  TDisposicao FDisposicao;
};

// The period of a title: the two edits' texts joined by " a ", empty when
// both are empty.
std::string PeriodoDoTitulo(const std::string& Inicial, const std::string& Final);
// A new selection of the definition, shown modally once the component rights
// are applied when asked.
template <class T>
int AbreSelecaoRelatorio(TComponent* Dono, bool ComDireitos) {
  T Tela(Dono);
  if (!Tela.Abre(0)) return 0;
  if (ComDireitos) Tela.AplicaDireitos();
  ExibeModal(Tela);
  return 0;
}
