#pragma once
// The history of one rented item (CadHistoricoItemLocacao.cpp): its links to
// the shipment, own return and customer return invoice items, what was sent
// and brought back, and the balances still to send and to return.
#include <string>

#include "Lib/controls/CLibCustomEditNum.h"
#include "forms/comum/TelaGenerica.h"
#include "platform/base/DataHora.h"

class TKvDbLookupComboBox;

// What the rental form shows of the rental and of the item.
struct TCabecalhoHistoricoLocacao {
  int ItemLocacao = 0;   // the rented item's key
  int GradeProduto = 0;  // its variant
  int QtdeLocada = 0;    // the quantity rented, whole
  int CodigoLocacao = 0;
  std::string CodigoCliente, NomeCliente, Descricao;
  TDateTime Inicio = 0, Termino = 0;
  std::string StatusRenovacao;
  int CodigoOrigem = 0, CodigoRenovada = 0;
  std::string PeriodoOrigem, PeriodoRenovada;  // "dd/mm/yyyy a dd/mm/yyyy"
};

class TCadHistoricoItemLocacao : public TTelaGenerica {
public:
  TCadHistoricoItemLocacao(TComponent* Dono, const TCabecalhoHistoricoLocacao& Cabecalho);

  // The kinds of link, in the order of their lookups.
  enum TTipoVinculo { tvRemessa, tvRetornoPropria, tvRetornoCliente };
  TKvDbLookupComboBox& Combo(TTipoVinculo Tipo);
  TRadioButton& Opcao(TTipoVinculo Tipo);

  // The sums over every link, the balances coloured: light red unless 0.
  void CalculaTotaisHistorico();
  // The kind of the current link checked; while a link is edited the
  // other kinds' items are cleared.
  void EscolheTipo(TTipoVinculo Tipo);
  void VinculoMudado();
  void NovoVinculo();
  // The item the lookup shows copied into the link's fields of its kind.
  void CopiaItemNota(TTipoVinculo Tipo);
  // The current link's invoice opened (outgoing or incoming by its kind).
  void AbreNota();
  void AjustaBotoes();

  TKvEditNum *EnQtdeTotalRemessa = nullptr, *EnQtdeTotalRetorno = nullptr;
  TKvEditNum *EnSaldoRemeter = nullptr, *EnSaldoRetornar = nullptr;

private:
  void CriaCabecalho();
  void CriaOpcoes();
  void AbreNotaDoTipo(TTipoVinculo Tipo, int Nota);

  TCabecalhoHistoricoLocacao FCabecalho;
  TRadioButton* FOpcoes[3] = {};
  bool FEscolhendo = false;
};

void AbreCadHistoricoItemLocacao(TComponent* Dono, const TCabecalhoHistoricoLocacao& Cabecalho);
