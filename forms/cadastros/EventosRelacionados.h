#pragma once
// The family of a CRM event as a tree and as a table in tree order; the
// standard tasks of an event type as a tree.
#include "Lib/controls/CLibDbGrid.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/cadastros/CadEventosCRMRegras.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Forms.h"
#include "platform/ui/TreeView.h"

class TEventosRelacionados : public TForm {
  KV_CLASSE
public:
  // LinhasPorStatus: the table's rows coloured whole by status (the
  // structure), else its status and return columns (the family).
  TEventosRelacionados(TComponent* AOwner, const std::string& Caption, bool LinhasPorStatus);

  // The rows of the family, positioned on Pk.
  void Mostra(const std::vector<RegrasCRM::TLinhaFamilia>& Familia, int Pk);
  int Escolhido() const { return FEscolhido; }

  TKvClientDataSet cdsArvore;
  TDataSource dsArvore{&cdsArvore};
  TPageControl* PCEventos;
  TTabSheet* TabArvore;
  TTabSheet* TabTabela;
  TTreeView* TVEventos;
  TKvDbGrid* GrdEventos;
  TButton* BtnFechaArmazena;
  TButton* BtnFechaReposiciona;

private:
  void Fecha();
  int FEscolhido = 0;
};
