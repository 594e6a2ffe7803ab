#pragma once
// What the maintenance invoicing screens share: the server readings the
// invoice builder asks for, the invoices written into the outgoing invoice's
// datasets, and the returned product's serial number recorded with them.
#include <string>
#include <vector>

#include "Lib/core/KvClientDataSet.h"
#include "forms/comum/DefinicaoTela.h"
#include "regras/servicos/NotasManutencao.h"

class TTelaGenerica;

// A goods invoice's box of transport and message fields, each field and
// control named with the box's suffix ("FK_TipoFreteRemessa", "DBLCBTipoFreteRemessa").
std::vector<DefinicaoCampo> CamposAbaNotaManutencao(const std::string& Sufixo);
// The message lookup and its memo alone (the service invoice's box).
std::vector<DefinicaoCampo> CamposMensagemNotaManutencao(const std::string& Sufixo);

// The behaviour of one box on its screen.
class TAbaNotaManutencao {
public:
  TAbaNotaManutencao(TTelaGenerica& Tela, std::string Sufixo) : FTela(Tela), FSufixo(std::move(Sufixo)) {}
  // The freight type "2", the values 0, the texts, date, time and message empty.
  void Limpa();
  // Freight and insurance typed only for freight type "1", else 0.
  void TipoFreteEscolhido();
  // The chosen standard message appended to the memo on a new line, the lookup cleared.
  void MensagemEscolhida();
  // The exit date typed: false (and the message) when before the billing date.
  bool ConfereDataSaida();
  // The box's controls enabled or not.
  void Habilita(bool Ativa);
  NotasManutencao::TAbaNotaProduto Le() const;
  // The box's events wired to its controls.
  void Liga();

private:
  std::string Campo(const char* Nome) const { return Nome + FSufixo; }
  TTelaGenerica& FTela;
  std::string FSufixo;
};

// The outgoing invoice's datasets of a maintenance invoicing screen.
struct TDataSetsNotasManutencao {
  TKvClientDataSet &Notas, &Itens, &EnderecoFaturamento, &EnderecoEntrega;
};

// The product's fiscal data (dspInformacoesProdutoNF) and the customer's
// addresses (dspLeEnderecosEntidade) through the screen's datasets; the
// operations' classification and taxation through their named readings.
NotasManutencao::TLeiturasNotas LeiturasNotasManutencao(TKvClientDataSet& InformacoesProduto,
                                                        TKvClientDataSet& EnderecosEntidade);

// What the invoice's totals read of its operation and customer, and the
// company's settings; Anteriores reads the customer's earlier invoices.
NotasManutencao::TTotaisNotaManutencao TotaisNotasManutencao(
    const NotasManutencao::TNotaManutencao& Nota, NotasManutencao::TAliquotaSimplesManutencao& AliquotaSimples,
    std::function<RegrasTotaisNota::TRetencoesAnteriores()> Anteriores);

// The invoices appended, each with its items and addresses.
void EscreveNotasManutencao(TDataSetsNotasManutencao& D, const std::vector<NotasManutencao::TNotaManutencao>& Notas);

// The serial numbers of the invoices' items written by the server
// (dspNumeroSerieItemManut) inside the save's transaction; raises on a refusal.
void GravaNumerosSerieManutencao(TKvClientDataSet& NumeroSerie,
                                 const std::vector<NotasManutencao::TNotaManutencao>& Notas);
