#pragma once
// Pages shown by a condition on the current row of a dataset (the master's
// record, or an item): each tab follows its condition as the rows move and
// their values change, and a hidden page's controls stay disabled; a shown
// one's are enabled while the row is edited, but for those the user's
// component rights disable.
#include <functional>
#include <utility>
#include <vector>

#include "platform/data/DataLink.h"
#include "platform/ui/Controles.h"

class TClientDataSet;
class TKvSeguranca;
class TPageControl;
class TTabSheet;
class TTelaGenerica;

class TPaginasCondicionais : public TDataLink {
public:
  using TCondicaoPagina = std::function<bool(TTelaGenerica& Tela)>;
  using TPaginas = std::vector<std::pair<TTabSheet*, TCondicaoPagina>>;  // none: always shown
  // Editando: whether the row is edited. The toolbar's events after its
  // editing starts and ends, when there is a toolbar, read the tabs again:
  // the toolbar enables or locks every control as it changes mode.
  TPaginasCondicionais(TTelaGenerica& Tela, TClientDataSet& DataSet, TPageControl& Controle, TPaginas Paginas,
                       std::function<bool()> Editando, std::vector<TNotifyEvent*> EventosDaBarra);
  ~TPaginasCondicionais() override;
  TPaginasCondicionais(const TPaginasCondicionais&) = delete;
  TPaginasCondicionais& operator=(const TPaginasCondicionais&) = delete;

  // Each tab by its condition (none while the dataset is closed); an active
  // page hidden gives way to the first shown.
  void Atualiza();
  void DataEvent(TDataEvent Evento, TField* Campo) override;

private:
  TTelaGenerica& FTela;
  TClientDataSet& FDataSet;
  TPageControl& FControle;
  TPaginas FPaginas;
  std::function<bool()> FEditando;
  // The form's component rights, when it has them.
  TKvSeguranca* FSeguranca = nullptr;
};
