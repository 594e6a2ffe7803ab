/*
 * Holds the data of a note as nested plain structs, with TNFSe at the root and TColecaoNFSe
 * wherever something repeats. Code fills the fields directly; no setter checks, totals or keeps
 * related fields in step, so whoever changes an amount also updates those that depend on it. Only
 * Limpa and MontaLink act on the whole: the first restores defaults, the second reads the
 * identification, date and net value to build a link. Because lists hold unique pointers, a note
 * can be moved but not copied.
 */
#pragma once
// One service invoice in memory: the RPS the taxpayer issues and the NFS-e
// that the municipality returns for it. Texts are empty, dates 0 and
// amounts 0 until set; every sub-object is owned and lives as long as its
// owner; every list owns its items.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nfse/tables/VEZuNFSeXConversao.h"
#include "platform/base/DataHora.h"

namespace NFSe {

// A list that owns its items; an item keeps its place while others are
// appended, and Clear frees them from the last to the first.
template <class TItem>
class TColecaoNFSe {
public:
  // Growth of the vector moves only the pointers, so the returned reference stays valid until
  // Clear or the end of the list.
  TItem& AdicionaItem() { return *FItens.emplace_back(std::make_unique<TItem>()); }
  // Raises std::out_of_range outside the list.
  TItem& PegaItem(size_t Indice) const { return *FItens.at(Indice); }
  // Valid indexes for PegaItem run from 0 to Count() - 1. The item it returns can be changed even
  // through a const list.
  size_t Count() const { return FItens.size(); }
  // Popping from the back fixes the order of destruction, which the vector's own clear does not
  // promise. References to items are invalid afterwards.
  void Clear() {
    while (!FItens.empty()) FItens.pop_back();
  }

private:
  // Unique ownership makes the list move-only, and with it the structs that hold one by value.
  std::vector<std::unique_ptr<TItem>> FItens;
};

struct TInfID {
  std::string ID;
};

// Serves both the note's own RPS and the one it replaces. Limpa renews the replaced one whole, but
// of the note's own it resets only Tipo.
struct TIdentificacaoRps {
  std::string Numero, Serie;
  TTipoRps Tipo = TTipoRps::trRPS;
};

struct TIdentificacaoNfse {
  // Numbers are kept as text, so leading zeros such as those of "000123" survive.
  std::string Numero, Cnpj, InscricaoMunicipal, CodigoMunicipio;
};

// The identification of a party.
struct TIdentificacao {
  // CpfCnpj holds either document in one field; filling it does not change Tipo, which has to be
  // set as well.
  std::string CpfCnpj, InscricaoMunicipal, InscricaoEstadual, DocEstrangeiro;
  TTipoPessoa Tipo = TTipoPessoa::tpPFNaoIdentificada;
  std::string Nif, CAEPF;
  // Has a value even while Nif is filled, so it cannot show by itself that the foreign number is
  // missing.
  TMotivoNaoNif cNaoNIF = TMotivoNaoNif::mnnNaoInformadoNaOrigem;
};

// Shared by the parties, the construction work and the event. The city code, city name and state
// are separate fields: setting one does not fill the others.
struct TEndereco {
  std::string EnderecoInformado;  // "S" when informed
  std::string TipoLogradouro, Endereco, Numero, Complemento, TipoBairro, Bairro;
  std::string CodigoMunicipio;  // IBGE code
  std::string UF, CEP, xMunicipio;
  int32_t CodigoPais = 0;  // 1058 is Brazil
  std::string xPais;
};

struct TContato {
  std::string Telefone, Email, DDD, TipoTelefone, xSite;
};

struct TDadosPrestador {
  TIdentificacao IdentificacaoPrestador;
  std::string RazaoSocial, NomeFantasia;
  TEndereco Endereco;
  TContato Contato;
  int32_t cUF = 0;  // IBGE state code
  std::string crc, crc_estado;
  // Independent of the Simples Nacional trio below (ReceitaBrutaSimples, AnexoSimples,
  // InicioSimples): filling one set leaves the other at its defaults.
  double ValorReceitaBruta = 0;
  std::string Anexo;
  TDateTime DataInicioAtividade = 0;
  // Simples Nacional: gross revenue, annex and start date.
  double ReceitaBrutaSimples = 0;
  std::string AnexoSimples;
  TDateTime InicioSimples = 0;
};

struct TDadosTomador {
  TIdentificacao IdentificacaoTomador;
  std::string RazaoSocial, NomeFantasia;
  TEndereco Endereco;
  TContato Contato;
  TnfseSimNao AtualizaTomador = TnfseSimNao::snSim;
  // Starts at snSim, so code that builds a customer in Brazil has to set snNao itself.
  TnfseSimNao TomadorExterior = TnfseSimNao::snSim;
};

// Held by value in the note, so it exists even when there is no intermediary; the default of
// IssRetido is therefore no sign that one was given.
struct TDadosIntermediario {
  TIdentificacao Identificacao;
  std::string RazaoSocial;
  TnfseSimNao IssRetido = TnfseSimNao::snSim;  // the intermediary retains the ISS
  TEndereco Endereco;
  TContato Contato;
  std::string CodigoMunicipio;
};

struct TDadosConstrucaoCivil {
  std::string CodigoObra, Art;
  TEndereco Endereco;  // of the work
  std::string CodigoCEI, NumeroProjeto, MatriculaObra, NumeroEncapsulamento, inscImobFisc;
};

struct TIdentificacaoOrgaoGerador {
  std::string CodigoMunicipio, Uf;
};

// The deduction of one service line, while TDeducaoCollectionItem belongs to the service as a
// whole. TipoDeducao starts at a real kind, so it does not tell whether a deduction exists; the
// amounts do.
struct TDadosDeducao {
  TTipoDeducao TipoDeducao = TTipoDeducao::tdMateriais;
  std::string CpfCnpj, NumeroNotaFiscalReferencia;
  double ValorTotalNotaFiscal = 0, PercentualADeduzir = 0, ValorADeduzir = 0;
};

struct TDadosProfissionalParceiro {
  TIdentificacao Identificacao;
  std::string RazaoSocial;
  double PercentualProfissionalParceiro = 0;
};

// One service line.
struct TItemServicoCollectionItem {
  // The service's own code, its code in the national list and the list item.
  std::string CodServ, CodLCServ, ItemListaServico;
  std::string CodigoItem;  // the line's own tax code
  std::string xItemListaServico, Descricao;
  std::string JustificativaDeducao;
  std::string Unidade = "UN";
  // Independent of Unidade: the defaults are "UN" and tuHora, and changing one leaves the other.
  TUnidade TipoUnidade = TUnidade::tuHora;
  // Nothing is multiplied here: Quantidade 2 and ValorUnitario 50 leave ValorTotal at 0 until it
  // is assigned 100.
  double Quantidade = 0, ValorUnitario = 0, ValorTotal = 0, BaseCalculo = 0, ValorDeducoes = 0,
         ValorDesconto = 0, Desconto = 0, ValorReducao = 0, Aliquota = 0, ValorISS = 0,
         ValorISSRetido = 0, AliquotaISSST = 0, ValorISSST = 0;
  // From here to IRRF, each tax has its own base, rate and amount, stored as given; changing a
  // base does not change the amount.
  double BaseCalculoCsll = 0, AliquotaCsll = 0, ValorCsll = 0;
  double BaseCalculoPis = 0, AliquotaPis = 0, ValorPis = 0;
  double BaseCalculoCofins = 0, AliquotaCofins = 0, ValorCofins = 0;
  double BaseCalculoInss = 0, AliquotaInss = 0, ValorInss = 0;
  double BaseCalculoIrrf = 0, AliquotaIrrf = 0, ValorIrrf = 0;
  TnfseSimNao Tributavel = TnfseSimNao::snSim;
  std::string CodCnae;
  TDadosDeducao DadosDeducao;
  // snSim (0) when taxed in the provider's municipality.
  TnfseSimNao TributaMunicipioPrestador = TnfseSimNao::snSim;
  std::string CodMunPrestacao;
  // A plain number, not the TnfseSituacaoTributaria used by TValores.
  int32_t SituacaoTributaria = 0;
  std::string cno;
  TDadosProfissionalParceiro DadosProfissionalParceiro;
};
using TItemServicoCollection = TColecaoNFSe<TItemServicoCollectionItem>;

struct TDeducaoCollectionItem {
  // An added item starts with no way of deducting chosen, even though TipoDeducao already names a
  // kind.
  TDeducaoPor DeducaoPor = TDeducaoPor::dpNenhum;
  TTipoDeducao TipoDeducao = TTipoDeducao::tdMateriais;
  std::string CpfCnpjReferencia, NumeroNFReferencia;
  double ValorTotalReferencia = 0, PercentualDeduzir = 0, ValorDeduzir = 0;
};
using TDeducaoCollection = TColecaoNFSe<TDeducaoCollectionItem>;

struct TNFSeMun {
  std::string cMunNFSeMun, nNFSeMun, cVerifNFSeMun;
};

struct TNFNFS {
  std::string nNFS, modNFS, serieNFS;
};

struct TInfoPessoa {
  TIdentificacao Identificacao;
  std::string Nome;
  TEndereco Endereco;
  TContato Contato;
};

// A deduction document of the national standard.
struct TDocDeducaoCollectionItem {
  // The document is cited in one of several ways: an access key, NFSeMun, NFNFS, nDocFisc or nDoc.
  // No field records which, so the filled one has to be looked for.
  std::string chNFSe, chNFe;
  TNFSeMun NFSeMun;
  TNFNFS NFNFS;
  std::string nDocFisc, nDoc;
  TDocDeducaoTipo tpDedRed = TDocDeducaoTipo::ddr1;
  std::string xDescOutDed;
  TDateTime dtEmiDoc = 0;
  // The first is what the document allows to be deducted, the second what this note takes: of
  // 500.00 allowed, a note may use 200.00.
  double vDedutivelRedutivel = 0, vDeducaoReducao = 0;
  TInfoPessoa fornec;
};
using TDocDeducaoCollection = TColecaoNFSe<TDocDeducaoCollectionItem>;

struct TtribMun {
  TTributacaoIssqn tribISSQN = TTributacaoIssqn::tiq1;
  int32_t cPaisResult = 0;
  TTipoBeneficio tpBM = TTipoBeneficio::ben1;
  std::string nBM;
  double vRedBCBM = 0, pRedBCBM = 0;
  // Suspension and immunity start at an explicit empty value, whereas tribISSQN, tpBM and
  // tpRetISSQN start at a real option and cannot show that nothing was set.
  TTipoSuspensao tpSusp = TTipoSuspensao::susVazio;
  std::string nProcesso;
  TTipoImunidade tpImunidade = TTipoImunidade::imuVazio;
  double pAliq = 0;
  TRetencaoIssqn tpRetISSQN = TRetencaoIssqn::riq1;
};

struct TtribFed {
  TCstPisCofinsNFSe CST = TCstPisCofinsNFSe::cst00;
  // One base serves both contributions. With a base of 1000.00 and pAliqPis at 0.65 percent, the
  // caller stores 6.50 in vPis; it is not derived.
  double vBCPisCofins = 0, pAliqPis = 0, pAliqCofins = 0, vPis = 0, vCofins = 0;
  TRetencaoPisCofins tpRetPisCofins = TRetencaoPisCofins::rpc1;
  double vRetCP = 0, vRetIRRF = 0, vRetCSLL = 0;
};

// The tax burden can be stated as amounts (v), as percentages (p) or by pTotTribSN. No field tells
// which form was chosen.
struct TtotTrib {
  double vTotTribFed = 0, vTotTribEst = 0, vTotTribMun = 0;
  double pTotTribFed = 0, pTotTribEst = 0, pTotTribMun = 0;
  int32_t indTotTrib = 0;
  double pTotTribSN = 0;
};

// The service values.
struct TValores {
  double ValorServicos = 0, ValorDeducoes = 0, ValorPis = 0, ValorCofins = 0, ValorInss = 0,
         ValorIr = 0, ValorCsll = 0, ValorCpp = 0;
  // Not a yes/no flag, unlike the IssRetido of TDadosIntermediario; the two enums are not
  // interchangeable.
  TnfseSituacaoTributaria IssRetido = TnfseSituacaoTributaria::stNormal;
  // ValorLiquidoNfse is the amount MontaLink falls back on. It is not computed: ValorServicos 1000
  // with ValorIssRetido 50 leaves it at 0 until someone stores 950.
  double ValorIss = 0, OutrasRetencoes = 0, BaseCalculo = 0, Aliquota = 0, AliquotaSN = 0,
         AliquotaPis = 0, AliquotaCofins = 0, AliquotaInss = 0, AliquotaIr = 0, AliquotaCsll = 0,
         AliquotaCpp = 0, OutrosDescontos = 0, ValorLiquidoNfse = 0, ValorIssRetido = 0,
         DescontoCondicionado = 0, DescontoIncondicionado = 0;
  std::string JustificativaDeducao;
  // A field apart from OutrasRetencoes above; writing one does not update the other.
  double ValorOutrasRetencoes = 0;
  std::string DescricaoOutrasRetencoes;
  double ValorRepasse = 0, ValorDespesas = 0, ValorTotalRecebido = 0, ValorTotalTributos = 0,
         IrrfIndenizacao = 0;
  // The six flags start at snSim while the amounts start at 0, so a flag at its default is no
  // evidence of a retention.
  TnfseSimNao RetidoPis = TnfseSimNao::snSim, RetidoCofins = TnfseSimNao::snSim,
              RetidoInss = TnfseSimNao::snSim, RetidoIr = TnfseSimNao::snSim,
              RetidoCsll = TnfseSimNao::snSim, RetidoCpp = TnfseSimNao::snSim;
  double QuantDiarias = 0, ValorTaxaTurismo = 0, ValorRecebido = 0, PercentualDeducao = 0;
  // Owning this list makes TValores, and TDadosServico around it, movable but not copyable.
  TDocDeducaoCollection DocDeducao;
  TtribMun tribMun;
  TtribFed tribFed;
  TtotTrib totTrib;
  TTipoDeducao TipoDeducao = TTipoDeducao::tdMateriais;
  // With PIS 6.50, COFINS 30.00, IR 15.00, CSLL 10.00 and the rest 0, it is 61.50. Changing one of
  // them later does not refresh it.
  double RetencoesFederais = 0;  // PIS + COFINS + INSS + IR + CSLL + CPP, set by the readers
  double ValorTotalNotaFiscal = 0;
};

// The values as the municipality computed them.
struct TValoresNfse {
  double BaseCalculo = 0, Aliquota = 0, ValorIss = 0, ValorLiquidoNfse = 0, vCalcDR = 0;
  // Text here, though TtribMun keeps its tpBM as an enum.
  std::string tpBM;
  double vCalcBM = 0, vTotalRet = 0;
};

struct TImpostoCollectionItem {
  int32_t Codigo = 0;
  std::string Descricao;
  double Aliquota = 0, Valor = 0;
};
using TImpostoCollection = TColecaoNFSe<TImpostoCollectionItem>;

// Foreign trade (national standard).
struct TComExterior {
  TModoPrestacaoExterior mdPrestacao = TModoPrestacaoExterior::mpe0;
  TVinculoPartes vincPrest = TVinculoPartes::vpa0;
  int32_t tpMoeda = 0;
  // Expressed in the currency of tpMoeda, so it must not be added to the note's other amounts.
  double vServMoeda = 0;
  TMecanismoApoioPrestador mecAFComexP = TMecanismoApoioPrestador::map00;
  TMecanismoApoioTomador mecAFComexT = TMecanismoApoioTomador::mat00;
  TMovimentacaoBens movTempBens = TMovimentacaoBens::mbt0;
  std::string nDI, nRE;
  int32_t mdic = 0;
};

// Rental of public ways (national standard).
struct TLocacao {
  TLocacaoCategoria categ = TLocacaoCategoria::lca1;
  TLocacaoObjeto objeto = TLocacaoObjeto::lob1;
  std::string extensao;
  int32_t nPostes = 0;
};

struct TEvento {
  std::string xNome;
  // 0 means not informed, for the start and the end alike.
  TDateTime dtIni = 0, dtFim = 0;
  std::string idAtvEvt;
  TEndereco Endereco;
};

// Road exploitation (national standard).
struct TExplRod {
  TExplRodCategoriaVeiculo categVeic = TExplRodCategoriaVeiculo::ecv00;
  int32_t nEixos = 0;
  TExplRodRodagem rodagem = TExplRodRodagem::erd1;
  std::string sentido, placa, codAcessoPed, codContrato;
};

struct TinfoCompl {
  std::string idDocTec, docRef, xInfComp;
};

// Joins the totals in Valores with the lines in ItemServico. Neither is derived from the other, so
// adding a line leaves the totals as they are.
struct TDadosServico {
  TValores Valores;
  // In the national standard ItemListaServico holds the national taxation code.
  std::string ItemListaServico, CodigoCnae, CodigoTributacaoMunicipio,
      xCodigoTributacaoMunicipio, Discriminacao;
  std::string CodigoMunicipio;            // IBGE code of the place of service
  std::string MunicipioPrestacaoServico;  // "name/UF" of the place of service
  int32_t CodigoPais = 0;
  TnfseExigibilidadeISS ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  // A number, while CodigoMunicipio is text: one must be converted before the two are compared,
  // and 0 stands for none.
  int32_t MunicipioIncidencia = 0;  // IBGE code
  std::string CFPS;                  // fiscal code of the provision, 4 digits
  std::string NumeroProcesso, xItemListaServico;
  TItemServicoCollection ItemServico;
  TnfseResponsavelRetencao ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;
  std::string Descricao;
  TDeducaoCollection Deducao;
  TOperacaoIssDsf Operacao = TOperacaoIssDsf::oidA;
  TTributacao Tributacao = TTributacao::tbIsentaISS;
  std::string UFPrestacao;
  double ValorCargaTributaria = 0, PercentualCargaTributaria = 0;
  std::string FonteCargaTributaria;
  // TValores has a field of the same name; the two are stored separately.
  double ValorTotalRecebido = 0;
  TTipoLancamentoGeisWeb TipoLancamento = TTipoLancamentoGeisWeb::tlgN;
  std::string CodigoNbs, CodigoInterContrib;
  TComExterior comExt;
  TLocacao Locacao;
  TEvento Evento;
  TExplRod explRod;
  TinfoCompl infoCompl;
  // Not among the lists that Limpa empties, so a reused note keeps these items until they are
  // cleared explicitly.
  TImpostoCollection Imposto;
  std::string IdentifNaoExigibilidade, xMunicipioIncidencia;
  bool PrestadoEmViasPublicas = false;
};

struct TParcelasCollectionItem {
  TnfseCondicaoPagamento Condicao = TnfseCondicaoPagamento::cpAVista;
  std::string Parcela;
  TDateTime DataVencimento = 0;
  double Valor = 0;
};
using TParcelasCollection = TColecaoNFSe<TParcelasCollectionItem>;

struct TCondicaoPagamento {
  TnfseCondicaoPagamento Condicao = TnfseCondicaoPagamento::cpAVista;
  // Stored apart from the list: adding three items to Parcelas leaves it at 0, so both have to be
  // set together.
  int32_t QtdParcela = 0;
  TParcelasCollection Parcelas;
};

struct TemailCollectionItem {
  std::string emailCC;
};
using TemailCollection = TColecaoNFSe<TemailCollectionItem>;

struct TDespesaCollectionItem {
  std::string nItemDesp, xDesp;
  TDateTime dDesp = 0;
  double vDesp = 0;
};
using TDespesaCollection = TColecaoNFSe<TDespesaCollectionItem>;

struct TQuartoCollectionItem {
  int32_t CodigoInternoQuarto = 0, QtdHospedes = 0;
  TDateTime CheckIn = 0;
  // The length of the stay, since there is no check-out date. The total is not stored: 3 days at a
  // ValorDiaria of 200 make 600.
  int32_t QtdDiaria = 0;
  double ValorDiaria = 0;
};
using TQuartoCollection = TColecaoNFSe<TQuartoCollectionItem>;

struct TGenericosCollectionItem {
  std::string Titulo, Descricao;
};
using TGenericosCollection = TColecaoNFSe<TGenericosCollectionItem>;

struct TDadosTransportadora {
  std::string xNomeTrans, xCpfCnpjTrans, xInscEstTrans, xPlacaTrans, xEndTrans;
  // City and country codes are numbers here, unlike the text CodigoMunicipio of TEndereco.
  int32_t cMunTrans = 0;
  std::string xMunTrans, xUfTrans;
  int32_t cPaisTrans = 0;
  std::string xPaisTrans;
  TTipoFreteInfisc vTipoFreteTrans = TTipoFreteInfisc::tfi0;
};

struct TPedidoCancelamento {
  TInfID InfID;
  TIdentificacaoNfse IdentificacaoNfse;
  std::string CodigoCancelamento;
};

// Wraps the request it answers, which in turn identifies the note. Limpa sets only DataHora back
// to 0; Pedido and Sucesso keep what they held.
struct TConfirmacaoCancelamento {
  TInfID InfID;
  TPedidoCancelamento Pedido;
  bool Sucesso = false;
  TDateTime DataHora = 0;
};

// Replacement data (national standard).
struct TSubstituicao {
  std::string chSubstda;  // access key of the replaced NFS-e
  // Starts at a real reason even when nothing is replaced; an empty chSubstda is what shows that
  // there is no replacement.
  TMotivoSubstituicao cMotivo = TMotivoSubstituicao::msDesenquadramentoSN;
  std::string xMotivo;
};

struct TDadosPessoa {
  TIdentificacao Identificacao;
  std::string RazaoSocial, NomeFantasia;
  TEndereco Endereco;
  TContato Contato;
};

// The NFS-e data the national standard returns.
struct TinfNFSe {
  // nNFSe is separate from TNFSe::Numero, and MontaLink reads only the latter.
  std::string ID, xLocEmi, xLocPrestacao, nNFSe;
  int32_t cLocIncid = 0;
  std::string xLocIncid, xTribNac, xTribMun, xNBS, verAplic;
  TAmbienteGerador ambGer = TAmbienteGerador::amb1;
  TTipoEmissaoNFSe tpEmis = TTipoEmissaoNFSe::emi1;
  TProcessoEmissao procEmi = TProcessoEmissao::pem1;
  int32_t cStat = 0;
  TDateTime dhProc = 0;
  std::string nDFSe;
  TDadosPessoa emit;
  TValoresNfse valores;
};

// What one public link is built from; empty texts are taken from the note.
struct TLinkNFSeParam {
  int32_t Ambiente = 0;  // 0 production, 1 homologation
  // The two templates and xMunicipio are not completed from the note: an empty chosen template
  // gives an empty link, and an empty xMunicipio leaves its place blank.
  std::string ProLinkURL, HomLinkURL, NumNFSe, CodVerif, ChaveAcesso, ValorServico, Cnpj, InscMun,
      xMunicipio;
};

class TNFSe {
public:
  // The member initialisers have already run here, so the lists Limpa clears exist.
  TNFSe() { Limpa(); }

  int32_t Situacao = 0;
  TStatusNFSe SituacaoNfse = TStatusNFSe::snNormal;
  std::string NomeArq;
  TInfID InfID;
  TIdentificacaoRps IdentificacaoRps;
  // The whole part is the day and the fraction the time; MontaLink uses the day alone.
  TDateTime DataEmissao = 0;
  TnfseNaturezaOperacao NaturezaOperacao{};
  TnfseRegimeEspecialTributacao RegimeEspecialTributacao{};
  // Empty braces give 0, which is snSim; the constructor's Limpa then turns it into snNao.
  TnfseSimNao OptanteSimplesNacional{};
  TnfseSimNao OptanteMEISimei{};
  TDateTime DataOptanteSimplesNacional = 0;
  TLogradouroLocalPrestacaoServico LogradouLocalPrestacaoServico{};
  TnfseSimNao IncentivadorCultural{};
  // Limpa does not touch it, so it starts at 0, that is snSim, and keeps its value when the note
  // is reused.
  TnfseSimNao Producao{};
  TStatusRPS StatusRps{};
  TIdentificacaoRps RpsSubstituido;
  TDateTime DataEmissaoRps = 0;
  std::string SeriePrestacao;
  TDadosServico Servico;
  // Returns a changeable list even from a const note, as do Despesa, email and Genericos.
  TQuartoCollection& Quartos() const { return *FQuartos; }
  // Frees the former list, so references into it become invalid. Lista must not be null: Quartos
  // and Limpa dereference it without a test. The same holds for the other three Atribui methods.
  void AtribuiQuartos(std::unique_ptr<TQuartoCollection> Lista) { FQuartos = std::move(Lista); }
  TDadosPrestador Prestador;
  TDadosTomador Tomador;
  TDadosIntermediario Intermediario;
  TDadosConstrucaoCivil ConstrucaoCivil;
  TnfseSimNao DeducaoMateriais{};
  TCondicaoPagamento CondicaoPagamento;
  TDateTime DataPagamento = 0;
  std::string Numero;
  std::string CodigoVerificacao;
  TDateTime Competencia = 0;
  std::string NfseSubstituida;
  std::string OutrasInformacoes;
  std::string InformacoesComplementares;
  double ValorCredito = 0;
  TIdentificacaoOrgaoGerador OrgaoGerador;
  TValoresNfse ValoresNfse;
  std::string ChaveAcesso;
  // Plain storage: MontaLink returns its result and does not write it here.
  std::string Link;
  std::string NumeroLote;
  std::string DescricaoCodigoTributacaoMunicipio;
  TDateTime dhRecebimento = 0;
  TConfirmacaoCancelamento NfseCancelamento;
  std::string NfseSubstituidora;
  std::string MotivoCancelamento;
  std::string CodigoCancelamento;
  std::string IdentificacaoRemessa;
  int32_t cNFSe = 0;
  std::string refNF;
  TTipoEmissao TipoEmissao{};
  TEmpreitadaGlobal EmpreitadaGlobal{};
  std::string ModeloNFSe;
  TnfseCanhoto Canhoto{};
  TDadosTransportadora Transportadora;
  TDespesaCollection& Despesa() const { return *FDespesa; }
  void AtribuiDespesa(std::unique_ptr<TDespesaCollection> Lista) { FDespesa = std::move(Lista); }
  std::string TipoRecolhimento;
  TemailCollection& email() const { return *Femail; }
  void Atribuiemail(std::unique_ptr<TemailCollection> Lista) { Femail = std::move(Lista); }
  TTipoTributacaoRPS TipoTributacaoRPS{};
  std::string Assinatura;
  // Like FrmRec, TipoTributacaoRPS, SituacaoTrib and tpEmit, it starts at the enum's 0 value and
  // is left alone by Limpa.
  TRegRec RegRec{};
  TFrmRec FrmRec{};
  double PercentualCargaTributaria = 0, ValorCargaTributaria = 0;
  double PercentualCargaTributariaMunicipal = 0, ValorCargaTributariaMunicipal = 0;
  double PercentualCargaTributariaEstadual = 0, ValorCargaTributariaEstadual = 0;
  int32_t TipoNota = 0, EspecieDocumento = 0, SerieTalonario = 0, FormaPagamento = 0,
          NumeroParcelas = 0;
  std::string SiglaUF;
  int32_t id_sis_legado = 0;
  TSituacaoTrib SituacaoTrib{};
  TGenericosCollection& Genericos() const { return *FGenericos; }
  void AtribuiGenericos(std::unique_ptr<TGenericosCollection> Lista) {
    FGenericos = std::move(Lista);
  }
  std::string verAplic;
  TtpEmit tpEmit{};
  // Separate from OptanteSimplesNacional above; Limpa resets both, but setting one does not change
  // the other.
  TOptanteSN OptanteSN{};
  TRegimeApuracaoSN RegimeApuracaoSN{};
  TSubstituicao subst;
  TinfNFSe infNFSe;
  std::string EqptoRecibo;
  TDateTime Vencimento = 0;

  // Back to the defaults of a new note, keeping what a reused note carries
  // over: the RPS number and series, the parties, Producao, the access key,
  // the link and the other fields no clearing touches.
  void Limpa();
  // The public link template of Param's environment with this note's values.
  std::string MontaLink(const TLinkNFSeParam* Param) const;

private:
  // The four lists are created with the note, so the accessors work at once; a moved-from note has
  // none and must be given new ones before use.
  std::unique_ptr<TQuartoCollection> FQuartos = std::make_unique<TQuartoCollection>();
  std::unique_ptr<TDespesaCollection> FDespesa = std::make_unique<TDespesaCollection>();
  std::unique_ptr<TemailCollection> Femail = std::make_unique<TemailCollection>();
  std::unique_ptr<TGenericosCollection> FGenericos = std::make_unique<TGenericosCollection>();
};

}  // namespace NFSe
