#pragma once
// "Tributação da Nota Fiscal": the taxes of one item of an outgoing document
// reviewed and changed. The taxation model (regras/faturamento) holds every
// value and rule; the window shows its edits, groups and combos under their
// names and hands what the user does to it. The item's values come from the
// caller's fields and go back into them.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/faturamento/TributacaoNFSaidaRegras.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "regras/faturamento/TributacaoDialogo.h"

class TDisposicao;
class TMudancaCampo;

// The fields of those names in the items dataset; without ValorAFRMM when asked.
TCamposTributacaoNFSaida CamposTributacaoNFSaida(TClientDataSet& Itens, bool ComValorAFRMM = true);

struct TArgumentosTributacaoNFSaida {
  // What the model reads; the dialog gives it the AFRMM's presence and the
  // origin's code itself.
  TArgumentosTributacao Operacao;
  // Carried for the callers, not read: whether the operation calculates II,
  // the document's goods total and its direction ("E"/"S").
  bool CalculaII = false;
  long double TotalMercadoriasDocumento = 0;
  std::string EntradaSaida = "S";
  TCamposTributacaoNFSaida Campos;
};

// The store settings the taxation reads.
TConfiguracaoTributacao ConfiguracaoTributacaoLoja();
// The operation's and the customer's rows the item taxes read, each key a bound parameter.
TOperacaoTributacao OperacaoTributacaoNFSaida(int Operacao);
TClienteTributacao ClienteTributacaoNFSaida(int Entidade);
// Every row of an outgoing invoice's items with its taxes recalculated in the
// rules' order, the columns found once; only a row whose values change is
// put in edit, and only those values are written.
void RecalculaImpostosItensNFSaida(TClientDataSet& Itens, TContextoTributacao& Contexto);

class TTributacaoNFSaida : public TForm {
  KV_CLASSE
public:
  TTributacaoNFSaida(TComponent* AOwner, TTributacaoDialogo& Modelo);
  ~TTributacaoNFSaida() override;

  TWinControl& Controle(TControleTributacao C) const { return *FControles[static_cast<int>(C)]; }
  TGroupBox& Grupo(TGrupoTributacao G) const { return *FGrupos[static_cast<int>(G)]; }
  TGroupBox* GBPisCofins;
  // The item's IBS, CBS and IS as its document's save computed them, read only.
  TGroupBox* GBReforma;
  TButton *BtnForcaRecalculo, *BtnConfirma, *BtnCancela;
  // The combos' keys (0 shows as empty).
  TKvClientDataSet cdsTributacao;
  TDataSource dsTributacao;

  // The model opened, the window made as it says (services mode, view-only).
  void Abre();
  // The reform's columns of the item's row shown; the group is hidden when
  // the caller's items have none.
  void MostraTributosReforma(const TClientDataSet& Itens);

private:
  void CriaGrupos();
  void CriaControle(TControleTributacao C, TDisposicao& D);
  void CriaBotoes();
  void CriaGrupoReforma();
  void Dispoe();
  void Confirma();
  void ForcaRecalculo();
  void ConfereEnquadramento(bool& Valido);
  void Mostra();
  void EntrouNoEdit(TControleTributacao C);
  void SaiuDoEdit(TControleTributacao C);
  void MudouCombo(TControleTributacao C);

  TTributacaoDialogo& FModelo;
  TControlesTributacao FControles{};
  std::array<TGroupBox*, QuantidadeGruposTributacao> FGrupos{};
  std::vector<std::unique_ptr<TMudancaCampo>> FMudancas;
  struct TCampoReforma {
    const char* Coluna;
    int Decimais;
    TEdit* Edit;
  };
  std::vector<TCampoReforma> FReforma;
  bool FMostrando = false;
};

// Reads the item, recalculates what the operation allows, shows the dialog
// when asked or view-only, and writes the item back when confirmed or silent.
void AbreTributacaoNFSaida(TComponent* Dono, bool ModoServico, bool SomenteConsulta,
                           const TArgumentosTributacaoNFSaida& Argumentos);
