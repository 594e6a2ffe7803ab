#pragma once
// A supplier's authorised NF-e read into an incoming invoice without its
// form: the header, the supplier to register, the items with their situation
// codes as the lookups take them, the product and purchase order an item is
// matched to, the payable title with its installments, and the texts the
// save hands to the database. Amounts stay as the note carries them (four
// decimals); the situation rules shared with the outgoing invoice are those
// of regras/faturamento/NotaPeloXML.h.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Currency.h"
#include "platform/base/DataHora.h"
#include "platform/base/Decimal.h"

class TNFe;

namespace NFeEntrada {

// The first volume group of the note, texts cut to their columns' 60 characters.
struct TVolumeEntrada {
  int TotalVolumes = 0;
  std::string EspecieVolume, MarcaVolume, NumeroVolume;
  Currency TotalPesoLiquido, TotalPesoBruto;
};

struct TCabecalhoEntrada {
  int CodigoNota = 0;
  std::string SerieNota;
  TDateTime DataEmissao = 0;
  std::string ChaveNFe;  // the protocol's key in eleven groups of four digits joined by "."
  int FormaEmissaoNFe = 1;
  int FK_TipoFrete = 9;
  std::string NomeEmitente, DocumentoEmitente;  // the issuer's document formatted as a CNPJ
  Currency BaseIcms, TotalIcms, BaseIcmsSubTribut, ValorIcmsSubTribut, BaseFCPST, ValorFCPST, TotalIpi,
      ValorPisMercadorias, ValorCofinsMercadorias, ValorDesconto, ValorFrete, ValorSeguro, ValorDespAcessoria,
      ValorMercadorias, ValorServico, ValorIss, ValorIr, ValorInss, ValorOutrosImpServ, ValorTotal;
  std::optional<TVolumeEntrada> Volume;
};
// The header; BaseFCPST is the sum of the items' FCP-ST bases (the totals
// group has none).
TCabecalhoEntrada CabecalhoEntrada(const TNFe& NFe);

// The issuer's documents as the supplier search takes them: formatted as a
// CNPJ and as a CPF, each empty unless the issuer's has 14, or 11, digits.
struct TDocumentosEmitente {
  std::string Cnpj, Cpf;
};
TDocumentosEmitente DocumentosEmitente(const TNFe& NFe);

// The note's recipient differs from the company's numbers (joined, without
// ".", "-" and "/").
bool DestinatarioDiferente(const TNFe& NFe, const std::string& CnpjEmpresa, const std::string& CpfEmpresa);

// The supplier registered from the issuer, each text cut to its column
// (name 60, short name 30, state and municipal registrations 20 and 15,
// street 40, number 6, complement, district and city 20).
struct TFornecedorEntrada {
  std::string Nome, NomeReduzido, Cnpj, Cpf, PessoaJuridica, InscricaoEstadual, InscricaoCCM, SimplesNacional;
  bool Cliente = false, Fornecedor = false;  // by the operation's SolicitaClienteFornecedor ("F": supplier)
  int CodigoPaisBacen = 0;
  std::string Endereco, Numero, Complemento, Bairro, Cidade, Cep, SiglaEstado;
  int CodigoMunicipio = 0;
  std::string Telefone;  // empty: no telephone
};
TFornecedorEntrada FornecedorEntrada(const TNFe& NFe, const std::string& SolicitaClienteFornecedor);

// An item as the note gives it, its codes as the lookups take them.
// A lot of an item (its rastro group): number, quantity, fabrication and validity.
struct TLoteEntrada {
  std::string Numero;
  Currency Quantidade;
  TDateTime Fabricacao = 0, Validade = 0;
};
struct TItemEntrada {
  int CodItem = 0;
  std::string DescricaoProduto;
  std::string CodigoBarra;       // empty for "SEM GTIN", blank or all zeros
  std::string CodigoProdutoXML;  // the supplier's code in capitals
  std::optional<int> CodigoPedido, CodigoItemPedido;  // xPed and nItemPed, when they can name an order item
  std::string ClassificacaoIpi, Cest, UnidadeComercial, UnidadeTributavel;  // UnidadeTributavel: only when differing
  bool IncorporaNoTotal = false;
  Currency QuantidadeItem, ValorTotal, FreteProporcional, DespAcessoriaProporcional, SeguroProporcional,
      DescontoProporcional, QuantidadeTributavel;
  TDecimal ValorUnitario, ValorUnitarioTributavel;
  std::string CodigoFCI, OrigemMercadoria, SituacaoIcms, SituacaoIpi, SituacaoPis, SituacaoCofins;
  int EnquadramentoIpi = 999;
  Currency ReducaoIcms, BaseIcms, AliquotaIcms, ValorIcms, IvaSubstTrib, ReducaoIcmsSubstTrib, BaseIcmsSubstTrib,
      AliquotaIcmsSubstTrib, ValorIcmsSubstTrib, BaseFCPST, PercFCPST, ValorFCPST, BaseIcmsSTAnterior,
      PercIcmsSTAnterior, ValorIcmsSTAnterior, BaseFCPSTAnterior, PercFCPSTAnterior, ValorFCPSTAnterior,
      ValorIcmsSubstituto, BaseIpi, AliquotaIpi, ValorIpi, BasePis, AliquotaPis, ValorPis, BaseCofins,
      AliquotaCofins, ValorCofins;
  std::vector<TLoteEntrada> Lotes;
};
std::vector<TItemEntrada> ItensEntrada(const TNFe& NFe);

// The situation codes of an issuer's regime (CRT "1": Simples Nacional).
std::string SituacaoIcmsEntrada(const std::string& Crt, const std::string& Cst, const std::string& Csosn);
// "" when the note's CST reads no code: the form then takes RegrasNotaPeloXML::SituacaoIpiPadrao.
std::string SituacaoIpiEntrada(const std::string& Crt, const std::string& CstIpi);
std::string SituacaoPisCofinsEntrada(const std::string& Crt, const std::string& Cst);
// cEnq as a number; 999 when blank.
int EnquadramentoIpiEntrada(const std::string& CEnq);
// The order number of xPed: its digits when, left-padded with zeros to 20,
// they are not above 2147483647; none otherwise.
std::optional<int> NumeroPedidoXML(const std::string& XPed);

// A product found for an item.
struct TProdutoAchado {
  int Grade = 0;
  std::string CodigoProduto, Descricao;
};
// The searches an item's product goes through, each a company lookup.
struct TBuscasProduto {
  std::function<std::optional<TProdutoAchado>(const std::string&)> PeloCodigoBarra;
  std::function<std::optional<TProdutoAchado>(const std::string&)> PeloCodigoProduto;
  // The first variant of the product the supplier's reference names in FornecedorProduto.
  std::function<std::optional<TProdutoAchado>(const std::string&)> PelaReferenciaFornecedor;
};
// By bar code, then by the supplier's code taken as the product's own unless
// the store sends it to another column (DestinoCodProdImportaXML "C"), then
// through the supplier's references.
std::optional<TProdutoAchado> ProdutoDoItem(const TItemEntrada& Item, const std::string& DestinoCodProdImportaXML,
                                            const TBuscasProduto& Buscas);

// The purchase order item an XML item names, with its order's situation.
struct TItemPedidoAchado {
  int PkPedido = 0, PkItem = 0, Grade = 0, Situacao = 0;
};
using TBuscaItemPedido = std::function<std::optional<TItemPedidoAchado>(int CodigoPedido, int CodigoItem)>;
// The delivery an item makes: its order item and qCom; none without one, or
// when the order is cancelled (situation 5).
struct TEntregaEntrada {
  int PkPedido = 0, PkItemPedido = 0, Grade = 0;
  Currency QuantidadeEntregue;
};
std::optional<TEntregaEntrada> EntregaDoItem(const TItemEntrada& Item, const TBuscaItemPedido& Busca);

// The orders' keys, each once in first order, each followed by ";".
std::string ChavesPedidos(const std::vector<int>& Pedidos);
// "product|code;" for each item with an FCI code.
struct TFCIItem {
  int Produto = 0;
  std::string CodigoFCI;
};
std::string ListaFCI(const std::vector<TFCIItem>& Itens);

// The payable title made of the note's duplicates.
struct TParcelaEntrada {
  int NumeroDaParcela = 0;
  std::string DocumentoParcela;
  Currency ValorParcela;
  TDateTime DataVencimento = 0, DataPrevisao = 0;
};
struct TTituloEntrada {
  std::string Documento, DescricaoHistorico;
  TDateTime DataEmissao = 0;
  int QuantidadeParcelas = 0;
  Currency ValorTotal;
  std::vector<TParcelaEntrada> Parcelas;
};
// The invoice number zero-padded to TamanhoNumeroTitulo, whole when longer.
std::string DocumentoTitulo(int CodigoNota, int TamanhoNumeroTitulo);
// None without duplicates; each installment's forecast the next business day
// of its due date (ProximoDiaUtil: the company's).
std::optional<TTituloEntrada> TituloEntrada(const TNFe& NFe, int TamanhoNumeroTitulo,
                                            const std::function<TDateTime(TDateTime)>& ProximoDiaUtil);

// The product registered from an item: the ICMS situation key the item's
// key becomes, and its origin key (2 as 3, 7 as 8).
int ChaveSituacaoIcmsProdutoEntrada(bool EmitenteSimples, int ChaveItem);
int ChaveOrigemProdutoEntrada(int ChaveOrigemItem);
// Its unit cost: goods, IPI, ST, freight, insurance and expenses less the
// discount, per unit of the item; 0 for a quantity of 0.
TDecimal CustoUnitarioProdutoEntrada(const TItemEntrada& Item);

// The file chosen: none when accepted. A path that names no file is
// "Arquivo não localizado."; a name ending in ".XML" (in capitals) is read
// and must hold "<nfeProc" (and be at most TamanhoMaximoArquivoNFe), else
// "Arquivo XML não é válido."; other names are accepted unread.
std::optional<std::string> RecusaArquivoXML(const std::string& Caminho);
// What the preview shows of a file: the first elements xNome (the issuer's,
// emit coming before dest) and natOp, their names matched without regard to
// case; empty when the file cannot be read or is not XML read safely (no
// network, DTD nor entities, at most TamanhoMaximoArquivoNFe).
struct TPreviaXML {
  std::string Fornecedor, Operacao;
};
TPreviaXML PreviaArquivoXML(const std::string& Caminho);

// The note's signatures checked against the certificate each carries (the
// chain is not judged): none when they hold; a text without a signature, or
// one whose signed content or key fails, is refused with the reason.
std::optional<std::string> RecusaAssinaturaNFe(const std::string& Xml);

// The archive of the received file: <PastaEntrada>/<yyyy-mm of the issue>/
// <44 digits>-nfe.xml, the key taken from the infNFe Id; none unless the Id
// is "NFe" followed by 44 digits and the folder is set.
std::optional<std::filesystem::path> DestinoXMLRecebido(const std::string& PastaEntrada, TDateTime Emissao,
                                                        const std::string& IdInfNFe);
inline constexpr const char* MensagemIdNFeInvalido =
    "Identificação da NF-e inválida: o arquivo XML não foi arquivado.";
// What archiving did: the message to show (empty when there is none).
struct TArquivamentoXML {
  bool Arquivado = false;
  std::string Mensagem;
};
// Moves the file there (the copy asking before replacing another file,
// the source removed once copied); nothing without the folder; a refused
// Id writes nothing; a folder that cannot be created is reported with the
// file and the folder to move it to by hand, the copy still attempted.
TArquivamentoXML ArquivaXMLRecebido(const std::string& Origem, const std::string& PastaEntrada, TDateTime Emissao,
                                    const std::string& IdInfNFe);

}  // namespace NFeEntrada
