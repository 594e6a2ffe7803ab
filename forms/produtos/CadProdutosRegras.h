#pragma once
// The behaviour of TCadProdutos (CadProdutos.cpp).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Valor.h"

class TClientDataSet;
class TField;
class TKvCustomButtonDetalhe;
class TTelaGenerica;
class TCadProdutos;

namespace RegrasCadProdutos {
// What the parts of the product screen's rules share: the screen as the
// product screen, its data set (or another) in edit or insert, a field of
// its data set and a detail's button.
TCadProdutos& Produtos(TTelaGenerica& Tela);
bool Editando(TTelaGenerica& Tela);
bool Editando(const TClientDataSet& D);
TField& Campo(TTelaGenerica& Tela, const char* Nome);
TKvCustomButtonDetalhe& BotaoDetalhe(TTelaGenerica& Tela, const char* Nome);

// The product query's parameters: the company and its group, and the price
// table whose price the list shows.
void AtribuiParametros(TTelaGenerica& Tela);
// A new product's values, from the current company's kind and tax regime
// and the store's settings, each field with its value.
std::vector<std::pair<std::string, TValor>> PadroesDaEmpresa();
// A new product's values, from the company and its settings.
void AplicaPadroes(TTelaGenerica& Tela);
// The settings read on showing: the required reference and the code's hint.
void AplicaConfiguracoes(TTelaGenerica& Tela);
// The fields a product, a family code or a service may edit.
void HabilitaPaginasProduto(TTelaGenerica& Tela);
// The code's checks, the next code of a family fetched on the way; false,
// the focus kept on the code, on a refusal.
bool ConfereCodigo(TTelaGenerica& Tela);
// Leaving the code while editing: its checks, and the layout it calls for.
void SaiDoCodigo(TTelaGenerica& Tela);
// The next free code of the family typed, when the code is incomplete.
void BuscaProximoCodigo(TTelaGenerica& Tela);
// F3: the automatic code of a one-level variable mask; Ctrl/Alt+Down: the level list.
void TeclaNoCodigo(TTelaGenerica& Tela, uint16_t& Key, uint8_t Shift);
// The level list: a family chosen replaces the code.
void ListaNiveis(TTelaGenerica& Tela);
// The reduced description follows the description (line breaks as blanks, 60 characters).
void SaiDaDescricao(TTelaGenerica& Tela);
// Without grids, an altered product's single item follows its active flag.
void AplicaAtivo(TTelaGenerica& Tela);
// A changed reduced description reaches the grid items.
void SaiDaDescricaoReduzida(TTelaGenerica& Tela);
// The field's change since the items last received it, carried to every
// item whose value starts with the former value: the new value followed by
// the rest of the item's own.
void AtualizaGradesDoProduto(TTelaGenerica& Tela, const char* Nome);
// Leaving the purchase unit: the empty stock and invoicing units take it.
void SaiDaUnidadeCompra(TTelaGenerica& Tela);
// Leaving the package unit of a saved product: without a package unit
// other than the stock unit, the quantity per package and the package
// barcode become 0.
void SaiDaUnidadeEmbalagem(TTelaGenerica& Tela);
// Another product's reference passes only when the user accepts it.
void ConfereReferencia(TTelaGenerica& Tela);
// The checks of the status bar: the weights, the stock limits, the share of
// the processing inputs; a refused value keeps the focus.
void ConferePesos(TTelaGenerica& Tela);
void ConfereEstoqueMinimo(TTelaGenerica& Tela);
void ConferePercentualDesmembro(TTelaGenerica& Tela);
// On "Grava": the totalizer group and the supplier the company requires,
// and the product's single grid item.
void AntesDeGravar(TTelaGenerica& Tela);
// The single grid item of a product code: created when it has none, kept
// equal to the product when the company does not use grids.
void GravaGradeUnica(TTelaGenerica& Tela);
// "Eti&quetas": the label selection for a product code; "Movimento
// Estoque": the product's stock movement query.
void Etiquetas(TTelaGenerica& Tela);
void MovimentoEstoque(TTelaGenerica& Tela);
// "Custo de Produção" and "Formação de Preço" of the current product.
void CustoProducao(TTelaGenerica& Tela);
void FormacaoPreco(TTelaGenerica& Tela);
// "Duplica Produto": the copy of the current product, made by the duplicate
// dialog with the code's picture, shown and altered; "Pelo XML": the
// products imported from an NF-e file.
void DuplicaProduto(TTelaGenerica& Tela);
void CriaPeloXML(TTelaGenerica& Tela);
// Before the product row is posted: a price whose value changed gets "M"
// and today; the others keep their update kind and date.
void RevisitaPrecos(TTelaGenerica& Tela);

// The grid page. "Inclue" of the grid types refused when their sizes reach
// the grid part of the code.
void ConfereInclusaoTipoGrade(TTelaGenerica& Tela);
// "Altera" of a grid type: the other types' sizes kept for its checks.
void AlteraTipoGrade(TTelaGenerica& Tela);
// The grid type as editing of its row starts.
void EntraNaEdicaoTipoGrade(TTelaGenerica& Tela);
// A grid type chosen: its size checked, a type whose attributes make items
// kept, else its attributes dropped; the type's values copied to the row.
void MudaTipoGrade(TTelaGenerica& Tela);
// Deleting a grid type: refused while its attributes make items, else its
// attributes go first.
void ConfereExclusaoTipoGrade(TTelaGenerica& Tela);
// A saved grid type that fills the code's grid part ends the continued insert.
void GravouTipoGrade(TTelaGenerica& Tela);
// Changing or deleting (by that button) an attribute that makes items: refused.
void ConfereAtributoEmComposicao(TTelaGenerica& Tela, const char* Botao);
// An attribute chosen: its code and descriptions copied to the row.
void MudaAtributo(TTelaGenerica& Tela);
// The attribute lookup lists the current grid type's attributes.
void AtualizaLookupAtributos(TTelaGenerica& Tela);
// "Seleção Atributos" and "Gerar Grade" usable while the product is edited
// and the grid boxes browse.
void HabilitaBotoesGrade(TTelaGenerica& Tela);
void SelecaoAtributos(TTelaGenerica& Tela);
// "Gerar Grade": an item for every combination of attributes no item has.
void GeraGradeProduto(TTelaGenerica& Tela);

// Barcodes. Leaving the product barcode: its digit and uniqueness (the
// focus stays on a refusal); when changed, 13 digits make it EAN-13 and the
// items follow it.
void SaiDoCodigoBarras(TTelaGenerica& Tela);
// Leaving the barcode type: the barcode's digit checked for it.
void SaiDoTipoCodigoBarras(TTelaGenerica& Tela);
// The package barcode likewise; when changed, 13 digits make it EAN-13 and 14 DUN-14.
void SaiDoCodigoBarrasEmbalagem(TTelaGenerica& Tela);
void SaiDoTipoCodigoBarrasEmbalagem(TTelaGenerica& Tela);
// A product without barcode gets one from the levels of its code that
// compose barcodes, with the type's check digit.
void MontaCodigoBarrasDoCodigo(TTelaGenerica& Tela);
// The check-digit buttons: the product's while editing a product whose
// barcode has a check digit, the package's while editing.
void HabilitaBotoesBarras(TTelaGenerica& Tela);
// The check-digit dialog over the barcode field, for the type field's type.
void CalculaDigito(TTelaGenerica& Tela, const char* Barras, const char* Tipo);
// Leaving an item's barcode: no other item of the product (the items box's
// own rows) nor of the company or group may have it (the focus stays on a refusal).
void SaiDoCodigoBarrasItem(TTelaGenerica& Tela);
// The check-digit dialog over the item's barcode, for the product's type.
void CalculaDigitoItem(TTelaGenerica& Tela);

// The prices page. A new row: today and "M".
void NovoPreco(TTelaGenerica& Tela);
// A table chosen: its code and description copied; a following table's
// row has no margin.
void MudaTabelaPreco(TTelaGenerica& Tela);
// The margin usable only on a main table's row.
void HabilitaMargem(TTelaGenerica& Tela);
// Leaving the table with another table or no value: the following table's
// price from its main table's row, or a main table's from cost and margin.
void SaiDaTabelaPreco(TTelaGenerica& Tela);
// Leaving a changed margin: the price from cost and margin.
void SaiDaMargem(TTelaGenerica& Tela);
// Leaving a changed value: today's date.
void SaiDoValorPreco(TTelaGenerica& Tela);
// Whether the row the price box saves next is altered or new.
void MarcaPreco(TTelaGenerica& Tela, bool Alterando, bool Incluindo);
// A saved price row: an altered one refreshes its following tables, a new
// one offers rows for them.
void GravouPreco(TTelaGenerica& Tela);
// Leaving a changed cost, when the cost reprices the product: the main
// tables' prices from the cost and the current row's margin, then their followers.
void RecalculaPrecosPeloCusto(TTelaGenerica& Tela);
// The promotion dates only with a promotional price.
void SaiDoPrecoPromocional(TTelaGenerica& Tela);
// The word of an update kind.
const char* TipoAtualizacao(const std::string& Tipo);

// "Controla Estoque" unchecked while editing: no batch or serial control and
// no stock limits; the four usable only while it is checked.
void ClicaControlaEstoque(TTelaGenerica& Tela);
void HabilitaControleEstoque(TTelaGenerica& Tela);

// The tax page. Leaving a changed NCM: its tax defaults (asked when
// altering), then the automatic CEST search.
void EntraNaClassificacaoFiscal(TTelaGenerica& Tela);
void SaiDaClassificacaoFiscal(TTelaGenerica& Tela);
// The CEST choice for the NCM shown; a code other than the one shown is taken.
void BuscaCEST(TTelaGenerica& Tela, bool Automatico);
// The rate fields each situation, the origin and the calculation kind leave
// usable while editing; those not usable are cleared.
void MudaSituacaoIcms(TTelaGenerica& Tela);
// The ICMS and IPI rules for a situation's key, on the product's fields
// (also run by a supplier row's situations).
void AplicaSituacaoIcms(TTelaGenerica& Tela, int Situacao);
void AplicaSituacaoIpi(TTelaGenerica& Tela, int Situacao);
void MudaSituacaoIpi(TTelaGenerica& Tela);
void MudaSituacaoPisCofins(TTelaGenerica& Tela);
void MudaOrigem(TTelaGenerica& Tela);
void MudaTipoCalculoPisCofins(TTelaGenerica& Tela);
// All of them, on entering edit mode.
void HabilitaTributos(TTelaGenerica& Tela);
// The IPI framework refused (the focus kept) when its group does not fit the IPI situation.
void ConfereEnquadramentoIpi(TTelaGenerica& Tela);

// The items page. The available balances of the current product's items.
void LeSaldosItens(TTelaGenerica& Tela);
// The pending attribute links of those composition rows dropped.
void RemoveLigacoesPendentes(TTelaGenerica& Tela, const std::vector<int>& Composicoes);
// The detail pages. Their calculated columns, the current company's import
// content only, the pages' buttons and the natures' operation type.
void PreparaDetalhes(TCadProdutos& T);
// "Seleção Grupos" while the product is edited and the groups browse;
// "Ajusta Saldo Estoque" while browsing; the document's file choice while
// it is edited, its e-mail while browsing.
void HabilitaBotoesDetalhes(TTelaGenerica& Tela);
// Groups: the group's columns copied; saving refuses a second totalizer or
// a second group of a type; "Seleção Grupos" replaces the rows.
void MudaGrupo(TTelaGenerica& Tela);
void ConfereGrupo(TTelaGenerica& Tela);
void SelecaoGrupos(TTelaGenerica& Tela);
// Conversions: new ones multiply; the package unit's is changed only on the main page.
void NovaConversao(TTelaGenerica& Tela);
void MudaUnidadeConversao(TTelaGenerica& Tela);
// The stock unit's code shown in the conversions box.
void MostraUnidadeEstoque(TTelaGenerica& Tela);
void ConfereConversaoEmbalagem(TTelaGenerica& Tela, const char* Botao);
// The inventory posting of the current grid item, by batch, serial number
// or quantity; the record read again after a posting.
void AjustaSaldoEstoque(TTelaGenerica& Tela);
// Import content: the company and today for a new record; one record
// without code at a time; a transmitted one kept as it is; the content
// from the imported share and the average price.
void NovaFCI(TTelaGenerica& Tela);
// The earlier ST row, created by the first value typed, is the current company's.
void NovosDadosEmpresa(TTelaGenerica& Tela);
void ConfereInclusaoFCI(TTelaGenerica& Tela);
void ConfereFCITransmitida(TTelaGenerica& Tela, const char* Botao);
void CalculaConteudoImportacao(TTelaGenerica& Tela);
void MudaCliente(TTelaGenerica& Tela);
// Suppliers: one default supplier; the row's situations run the product's tax rules.
void NovoFornecedor(TTelaGenerica& Tela);
void MudaFornecedor(TTelaGenerica& Tela);
void GravouFornecedor(TTelaGenerica& Tela);
void MudaSituacaoIcmsFornecedor(TTelaGenerica& Tela);
void MudaSituacaoIpiFornecedor(TTelaGenerica& Tela);
// Production: the component's cost, unit and the product's total; phases,
// tools and measures with their defaults; the ideal measure.
void MudaComponente(TTelaGenerica& Tela);
void MudaUnidadeComponente(TTelaGenerica& Tela);
void TotalizaComposicao(TTelaGenerica& Tela);
void NovaFase(TTelaGenerica& Tela);
void MudaFase(TTelaGenerica& Tela);
void MudaFerramenta(TTelaGenerica& Tela);
void NovaMedida(TTelaGenerica& Tela);
void MudaMedida(TTelaGenerica& Tela);
void CalculaMedidaIdeal(TTelaGenerica& Tela);
// Operations: the natures listed by the operation's type, the final
// consumer's only for an exit.
void MudaOperacao(TTelaGenerica& Tela);
void EntraNaOperacao(TTelaGenerica& Tela);
void LigaNaturezasOperacao(TTelaGenerica& Tela);
// Documents: the picture number of images, renumbered after a save; the
// file opened by the system or sent by e-mail.
void HabilitaNumeroImagem(TTelaGenerica& Tela);
void MudaArquivo(TTelaGenerica& Tela);
// The icon of the current document's file beside its fields.
void MostraIconeDocumento(TTelaGenerica& Tela);
void GravouDocumento(TTelaGenerica& Tela);
void EscolheArquivoDocumento(TTelaGenerica& Tela);
void AbreDocumento(TTelaGenerica& Tela);
void EnviaDocumentoPorEmail(TTelaGenerica& Tela);
void MudaInsumoBeneficiamento(TTelaGenerica& Tela);

// A new product from the values kept in ItemPreenchido: its code or
// reference by DestinoCodProdImportaXML, descriptions, barcode with its type,
// cost, NCM (created when unknown) and CEST (else the automatic search),
// units, origin, ICMS situation and the supplier's row.
void PreencheProdutoPeloItem(TTelaGenerica& Tela);
// "Pela Código de Barras": the barcode looked up; a product found is shown,
// a reference table's starts a new product.
void PelaCodigoBarras(TTelaGenerica& Tela);
// The chosen NCM's key typed in while editing, its tax defaults applied as on leaving the field.
void AtribuiClassificacaoFiscal(TTelaGenerica& Tela, int Classificacao);
}  // namespace RegrasCadProdutos
