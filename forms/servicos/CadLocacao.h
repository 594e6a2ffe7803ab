#pragma once
// The rental form "Locação" (CadLocacao.cpp): the customer, the rented
// objects, the term cut into billing periods, the renewal of a rental, and
// the shipment and return invoices opened from it.
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/net/SocketConnection.h"
#include "regras/servicos/PeriodosLocacao.h"

class TCadLocacao : public TTelaGenerica {
public:
  explicit TCadLocacao(TComponent* Dono);

  TKvClientDataSet& Itens();
  TKvClientDataSet& Periodos();
  // An item's invoice links (dspItensNotaItensLocacao) and the renewal mark.
  TKvClientDataSet cdsItensNotaItensLocacao, cdsUpdateLocacaoRenovada;

  // A period billed by an invoice: the rental's customer and items are frozen.
  bool TemNotaLocacao();
  // An item linked to a shipment or return invoice item.
  bool TemNotaRemessaRetorno();
  bool TemRenovacao();
  // The customer's payment condition, else the store's; 0 none.
  int CondicaoPadrao();
  std::vector<TPeriodoLocacao> PeriodosAtuais();
  bool ExistemPeriodosFaltantes();
  void PreenchePeriodosFaltantes();
  void CriaPeriodo(bool Isento, TDateTime Inicial, TDateTime Final);
  // The payment condition and the dates a new period needs: false, with the message shown.
  bool ConferePeriodosNovos();
  void CriaPeriodosMensais();
  void CriaPeriodoAoFinal();

  // The days edit (not stored) and the periods' situation text.
  TKvEditNum* EnDias = nullptr;
  TEdit* EdSituacaoPeriodos = nullptr;
  void CriaDiasESituacao();
  // The days from start to end inclusive, and the situation.
  void MostraDias();
  // The end as the start plus the days typed, less one.
  void DiasDeixados();
  // "Faltante" or "Completo", " com período(s) ISENTOS" when one is exempt.
  void AtualizaSituacaoPeriodos();

  // An exempt period takes a reason and neither payment condition nor type,
  // a charged one the reverse; while edited, what the other kind had is kept
  // and put back until another period becomes current.
  void MarcaNaoCobrado();
  void PeriodoMudado();

  // The current item's quantities shipped and returned and its balances to ship and to bring back.
  TKvEditNum *EnQtdRemessa = nullptr, *EnQtdRetorno = nullptr, *EnSaldoRemessa = nullptr, *EnSaldoRetorno = nullptr;
  void CriaSaldosItem();
  void MostraSaldosItem();

  void NovaLocacao();
  void NovoItem();
  void NovoPeriodo();
  void ProdutoDeixado();
  bool ConfereCliente();
  bool ConfereStatus();
  // The date typed, checked as its edit is left: false refuses it, with the message shown.
  bool ConfereInicio(TDateTime Inicio);
  bool ConfereTermino(TDateTime Termino);
  // The date the rental's linked invoices give through the provider (0 none).
  TDateTime DataDasNotas(const char* Provedor, const char* Campo);
  bool ConfereInicialPeriodo(TDateTime Data);
  bool ConfereFinalPeriodo(TDateTime Data);
  // A date inside another period (as they were before this edit): its message, else empty.
  std::string PeriodoSobreposto(TDateTime Data);
  // A toolbar action's check: false stops it.
  bool ConfereInclusaoItem();
  bool ConfereItemComNota();
  bool ConferePeriodoComNota(bool Exclui);
  bool ConfereExclusao();
  bool ConfereGravacao();
  void CriaLocacaoRenovada();
  void LocacaoGravada();
  void AbreNotaRemessaRetorno(bool Remessa);
  void AbreNotaLocacao();
  // The current item's history of invoice links, then the rental read again.
  void AbreHistoricoItem();
  void AjustaBotoes();

  // The rental whose renewal is being made, marked "Renovada" when it is saved.
  int OrigemPendente = 0;

private:
  TKvSharedConnection ShcProcedures;
  TKvClientDataSet cdsPrecoVendaProduto;
  std::vector<TPeriodoLocacao> FPeriodosAntes;
  std::string FMotivoLembrado;
  int FCondicaoLembrada = 0, FTipoLembrado = 0;
};

void AbreCadLocacao(TComponent* Dono, int Chave);
