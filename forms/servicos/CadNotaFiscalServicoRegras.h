#pragma once
// The service invoice form's rules (CadNotaFiscalServicoRegras.cpp): the
// list's parameters, the new invoice's defaults, the items' start and save,
// the change, delete and save checks.
#include <string>

class TTelaGenerica;

namespace RegrasCadNotaFiscalServico {

// The store's settings on showing: the dates and the RPS time, and the item's quantity and unit, typed only
// when the store edits them; the item's quantity and unit price at the store's decimals, typed and in the grid.
void AplicaConfiguracoes(TTelaGenerica& Tela);
void AtribuiParametros(TTelaGenerica& Tela);
void NovaNota(TTelaGenerica& Tela);
// Another series in edit mode: the number typed only where the series asks for it.
void SerieEscolhida(TTelaGenerica& Tela);
// Leaving the series: an RPS series needs its print form, and the number typed is not another invoice's of it.
void SaiSerie(TTelaGenerica& Tela);
void IniciaItem(TTelaGenerica& Tela);
void NovoItem(TTelaGenerica& Tela);
// The product of the item shown, whose tax data the item holds.
void ItemMostrado(TTelaGenerica& Tela);
// A service chosen in place of the item's: its code, description and, forced, its tax data into the item.
void ServicoEscolhido(TTelaGenerica& Tela);
// The totals again after a change of the client, a date or the ISS rate.
void Recalcula(TTelaGenerica& Tela);
// Another client: its data confirmed, its addresses and fiscal message copied to the invoice, the totals again.
void ClienteEscolhido(TTelaGenerica& Tela);
// The operation's ISS rate and situation copied, every item taxed again from its product, the totals again.
void OperacaoEscolhida(TTelaGenerica& Tela);
// "Serviço executado no município do:" open only while the operation retains the ISS.
void AjustaServicoNoMunicipio(TTelaGenerica& Tela);
// The item's total and taxes again; after the price also its taxation, shown only when the store asks.
void QuantidadeDigitada(TTelaGenerica& Tela);
void PrecoDigitado(TTelaGenerica& Tela);
// "Tributação": the current item's taxes shown.
void TributacaoDoItem(TTelaGenerica& Tela);
// "Serviço executado no município do:": the ISS rate typed only on "Tomador"; the totals again.
void MunicipioEscolhido(TTelaGenerica& Tela);
// Another ISS situation: of code 1 the operation's ISS rate, typed; of any other, 0 and closed; the totals again.
void EntraSituacaoIss(TTelaGenerica& Tela);
void SaiSituacaoIss(TTelaGenerica& Tela);
// The item's CFOP chosen: its receivables and billing flags into the item.
void NaturezaEscolhida(TTelaGenerica& Tela);
// The item's unit chosen: its code into the item.
void UnidadeEscolhida(TTelaGenerica& Tela);
// An address typed on "Endereços": the invoice's, of its kind (2 billing, 6 place of service).
void NovoEndereco(TTelaGenerica& Tela, const char* Linha, int Tipo);
void ItemGravado(TTelaGenerica& Tela);
void ItemExcluido(TTelaGenerica& Tela);
void ConfereAlteracao(TTelaGenerica& Tela);
void ConfereExclusao(TTelaGenerica& Tela);
void ConfereGravacao(TTelaGenerica& Tela);
// The refusal of a client above his credit, when the store blocks it, for the invoice's total; empty otherwise.
std::string RecusaCredito(TTelaGenerica& Tela);
// A new invoice: no orders, no standard messages applied, not made from orders.
void IniciaNota(TTelaGenerica& Tela);
// In the save's transaction: the orders' status, then the sellers linked to the title.
void AntesDoCommit(TTelaGenerica& Tela);
// The status of the invoice's orders worked out again (also in a deletion's transaction).
void MudaStatusPedidos(TTelaGenerica& Tela);
// Saved: the split over the series' print forms, then the invoice's digital authentication in a transaction of its own.
void NotaGravada(TTelaGenerica& Tela);

}  // namespace RegrasCadNotaFiscalServico
