#pragma once
// "Tributação Nota Fiscal de Entrada": the taxes of one incoming invoice item
// reviewed and changed. The rules object of regras/compras holds every value
// and lock; the window shows its edits and combos and hands it what the user
// does. It owns no dataset: the caller's values come in and, confirmed, go back.
#include <array>
#include <memory>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/Rotinas.h"
#include "platform/data/DataSource.h"
#include "platform/ui/Controles.h"
#include "platform/ui/Forms.h"
#include "regras/compras/TributacaoEntrada.h"

class TDisposicao;
class TMudancaCampo;

class TTributacaoNFEntrada : public TForm {
  KV_CLASSE
public:
  TTributacaoNFEntrada(TComponent* AOwner, RegrasTributacaoEntrada::TTributacaoEntrada& Modelo);
  ~TTributacaoNFEntrada() override;

  TWinControl& Controle(RegrasTributacaoEntrada::TCampoEntrada C) const { return *FControles[static_cast<int>(C)]; }
  TButton *BtnForcaRecalculo, *BtnConfirma, *BtnCancela;
  // The combos' keys (0 shows as empty).
  TKvClientDataSet cdsTributacao;
  TDataSource dsTributacao;

  // The model opened and the window made as it says.
  void Abre();

private:
  using TCampo = RegrasTributacaoEntrada::TCampoEntrada;
  TGroupBox* CriaGrupo(TWinControl& Pai, const char* Nome, const char* Caption,
                       std::initializer_list<std::initializer_list<TCampo>> Linhas);
  void CriaControle(TCampo C, TDisposicao& D);
  void CriaBotoes();
  void Dispoe();
  void Confirma();
  void ForcaRecalculo();
  void ConfereEnquadramento(bool& Valido);
  void Mostra();
  void SaiuDoEdit(TCampo C);
  void MudouCombo(TCampo C);

  RegrasTributacaoEntrada::TTributacaoEntrada& FModelo;
  std::array<TWinControl*, RegrasTributacaoEntrada::QuantidadeCamposEntrada> FControles{};
  std::vector<std::unique_ptr<TMudancaCampo>> FMudancas;
  TGroupBox *GBValores = nullptr, *GBOrigem = nullptr, *GBIcms = nullptr, *GBIpi = nullptr, *GBPis = nullptr,
            *GBCofins = nullptr;
  bool FMostrando = false, FAberto = false;
};

// The item's values in the caller's order (the owner left out): read-only,
// show, the supplier's SimplesNacional, ICMS, IPI, PIS and COFINS computed
// (1/0), the item's total and its freight, insurance, expense and discount
// shares, the goods total (decimals as text), the ICMS calculation,
// FreteSeguroDespAcessBaseIpi, RecalculoAutomaticoImpostos, the item's 34 tax
// columns (keys as integers, 0 none; decimals as text) and
// AbateIcmsBasePisCofins (1/0). Confirmed, the columns and the four shares
// come back in their places at four decimals and it answers 1; else 0.
int AbreTributacaoNFEntrada(TComponent* Dono, std::vector<TValorRotina>& Valores);
