/*
 * Declares the vocabulary of service invoices as scoped, byte-sized enumerations, with the free
 * functions that carry their values to code texts and back. Reading takes a code text and a bool
 * reference and answers a value; writing takes a value and answers a string. Two enumerations grow
 * from .def row lists, while the others are spelled out here. The groups run from general status
 * and operations, through the note model and the providers' own layouts, to the national standard.
 * The numeric value of an enumerator is only its position, so codes are to be obtained through the
 * conversions and not by casting.
 */
#pragma once
// The service-invoice enumerations and their code texts. A code-to-value
// conversion matches the whole code, letter case aside and nothing trimmed;
// when no code matches, Ok is false and the enumeration's first value is
// answered. A value-to-code conversion answers empty text for a value
// without a code.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/base/DataHora.h"

// The first enumerator of an enumeration with a code reader doubles as its answer for an unknown
// code. Putting another value before srNormal would therefore change what a failed conversion
// yields, as well as what a zero-initialised field means.
enum class TStatusRPS : uint8_t { srNormal, srCancelado };
enum class TStatusNFSe : uint8_t { snNormal, snCancelado, snSubstituido };

// Each row of the .def file becomes one enumerator by token pasting, so a row with the code 1
// would give no1. The pasted text has to form a valid identifier, which rules out codes with dots
// or hyphens. The order of the rows sets the numeric values, and the first row is what an unknown
// code answers.
enum class TnfseNaturezaOperacao : uint8_t {
// The macro must exist before the include and be removed after it, so that another inclusion of
// the same rows can give them a different expansion. The comma belongs to the macro; the one left
// after the last row is legal in an enumeration.
#define NATUREZA_OPERACAO(Codigo) no##Codigo,
#include "nfse/tables/NaturezasOperacao.def"
#undef NATUREZA_OPERACAO
};

// The enumerators come only from the rows, so the list must hold a row Nenhum for proNenhum to
// exist as the answer to an unknown name. With one byte beneath it, the enumeration has room for
// 256 rows.
enum class TnfseProvedor : uint8_t {
#define PROVEDOR(Nome) pro##Nome,
#include "nfse/tables/Provedores.def"
#undef PROVEDOR
};

std::string ConverteSituacaoRpsParaCodigo(TStatusRPS Valor);
// An unknown code answers srNormal, the same value a real normal status gives. Only Ok tells the
// two apart, so test it before using the result, and before the same variable goes to another
// conversion.
TStatusRPS ConverteCodigoParaSituacaoRps(bool& Ok, std::string_view Codigo);
TStatusNFSe ConverteCodigoParaSituacaoNFSe(bool& Ok, std::string_view Codigo);
std::string ConverteNaturezaOperacaoParaCodigo(TnfseNaturezaOperacao Valor);
TnfseNaturezaOperacao ConverteCodigoParaNaturezaOperacao(bool& Ok, std::string_view Codigo);
// The provider whose value name is "pro" + Nome, letter case aside; proNenhum when none.
TnfseProvedor ConverteNomeParaProvedorNFSe(std::string_view Nome);

// Layout versions, operations, sending modes and parameter groups.

enum class TVersaoNFSe : uint8_t { ve100, ve101, ve102, ve103, ve200, ve201, ve202, ve203, ve204 };

// opTodos stands at position 16 and not at the end: eight operations, from opGerarToken to
// opConsultarNFSePorChave, come after it. A loop that stops at opTodos would skip them, and it
// cannot serve as a count of the operations.
enum class TOperacaoNFSe : uint8_t {
  opRecepcionar,
  opConsultarSituacao,
  opConsultarLote,
  opConsultarNFSeRps,
  opConsultarNFSe,
  opConsultarNFSePorFaixa,
  opConsultarNFSeServicoPrestado,
  opConsultarNFSeServicoTomado,
  opCancelarNFSe,
  opGerarNFSe,
  opGerarLote,
  opRecepcionarSincrono,
  opSubstituirNFSe,
  opAbrirSessao,
  opFecharSessao,
  opTesteEnvio,
  opTodos,
  opGerarToken,
  opEnviarEvento,
  opConsultarEvento,
  opConsultarDFe,
  opConsultarParam,
  opConsultarSeqRps,
  opConsultarLinkNFSe,
  opConsultarNFSePorChave
};

// A zero-initialised mode is envAutomatico, because it comes first.
enum class TModoEnvioNFSe : uint8_t {
  envAutomatico,
  envLoteAssincrono,
  envLoteSincrono,
  envGerarNFSe,
  envTesteEnvio
};

enum class TGrupoParametroMunicipal : uint8_t {
  gpmAliquota,
  gpmHistoricoAliquota,
  gpmConvenio,
  gpmRegimesEspeciais,
  gpmRetencoes,
  gpmBeneficios
};

// An unknown text answers ve100, which is also a real version. A caller that ignores Ok would go
// on with that layout as if it had been asked for.
TVersaoNFSe ConverteTextoParaVersaoNFSe(bool& Ok, std::string_view Texto);
std::string ConverteVersaoNFSeParaTexto(TVersaoNFSe Valor);
// This answers a text for a reader, and no function here turns it back into an operation. Keep the
// enumeration value itself where the operation is needed later.
std::string DescreveServicoNFSe(TOperacaoNFSe Valor);
std::string DescreveModoEnvioNFSe(TModoEnvioNFSe Valor);
std::string ConverteGrupoServicoParaTexto(TGrupoParametroMunicipal Valor);

// The description of a service code from "TabServicos.txt" in the program's
// folder: the first line holding the code, less the code's first occurrence,
// trimmed, that is not empty. Empty without the file, for an empty code or
// when no line holds it. The file is UTF-8 or Windows-1252.
std::string BuscaDescricaoServicoTabela(std::string_view Codigo);

// State code (2), emission year and month ("YYMM"), document number as given,
// model (2) and note number (15), joined; each number is zero-filled on the
// left to its width, or cut to its first characters when longer.
std::string MontaIdentificadorNFSe(int32_t CodigoUF, TDateTime DataEmissao,
                                   std::string_view Documento, int32_t Modelo, int64_t Numero);

// The note model's enumerations; their codes belong to the provider layouts.

enum class TnfseSimNao : uint8_t { snSim, snNao };
// Zero is retNenhum, so a zero-initialised field states no special regime. Some names overlap but
// are separate values: retMicroempresario, retEmpresaPP and retMicroempresarioEmpresaPP each need
// their own case in a provider's mapping.
enum class TnfseRegimeEspecialTributacao : uint8_t {
  retNenhum,
  retMicroempresaMunicipal,
  retEstimativa,
  retSociedadeProfissionais,
  retCooperativa,
  retMicroempresarioIndividual,
  retMicroempresarioEmpresaPP,
  retLucroReal,
  retLucroPresumido,
  retSimplesNacional,
  retImune,
  retEmpresaIndividualRELI,
  retEmpresaPP,
  retMicroempresario,
  retOutros,
  retMovimentoMensal,
  retISSQNAutonomos,
  retISSQNSociedade,
  retNotarioRegistrador,
  retTribFaturamentoVariavel,
  retFixo,
  retIsencao,
  retExigibSuspensaJudicial,
  retExigibSuspensaAdm
};
enum class TLogradouroLocalPrestacaoServico : uint8_t { llpTomador, llpPrestador };
// The first eight values come in pairs, noMun then foraMun: plain (0, 1), Isento (2, 3), Imune (4,
// 5) and Suspensa (6, 7). The last three have no such partner, so the even and odd pattern stops
// at ttExpServicos.
enum class TTipoTributacaoRPS : uint8_t {
  ttTribnoMun,
  ttTribforaMun,
  ttTribnoMunIsento,
  ttTribforaMunIsento,
  ttTribnoMunImune,
  ttTribforaMunImune,
  ttTribnoMunSuspensa,
  ttTribforaMunSuspensa,
  ttExpServicos,
  ttSimplesNacional,
  ttRetidonoMun
};
enum class TSituacaoTrib : uint8_t {
  tsTributadaNoPrestador,
  tsTibutadaNoTomador,
  tsIsenta,
  tsImune,
  tsNaoTributada,
  tsFixo,
  tsOutroMunicipio
};
enum class TLayoutNFSe : uint8_t { lnfsProvedor, lnfsPadraoNacionalv1 };
enum class TLayout : uint8_t { loABRASF, loProprio };
enum class TAssinaturas : uint8_t { taConfigProvedor, taAssinar, taNaoAssinar };
// The values run from 0 to 4 in the order written. Comparing them by size is misleading:
// sLoteProcessadoAviso is above sLoteProcessadoSucesso, though both are outcomes of a processed
// batch.
enum class TSituacaoLoteRps : uint8_t {
  sLoteNaoRecebido,
  sLoteNaoProcessado,
  sLoteProcessadoErro,
  sLoteProcessadoSucesso,
  sLoteProcessadoAviso  // processed with warnings; only some providers answer it
};
// Whether the ISS of the service is retained.
enum class TnfseSituacaoTributaria : uint8_t { stRetencao, stNormal, stSubstituicao, stNenhum };
// Who withholds the ISS.
enum class TnfseResponsavelRetencao : uint8_t {
  // rtNenhum is last, so zero-initialising gives rtTomador and not "nobody". A field that may have
  // no withholder must be set to rtNenhum explicitly.
  rtTomador,
  rtPrestador,
  rtIntermediario,
  rtNenhum
};
enum class TnfseExigibilidadeISS : uint8_t {
  exiExigivel,
  exiNaoIncidencia,
  exiIsencao,
  exiExportacao,
  exiImunidade,
  exiSuspensaDecisaoJudicial,
  exiSuspensaProcessoAdministrativo,
  exiISSFixo
};
// The empty choice trNenhum is at the end, hence a zero-initialised type is trRPS.
enum class TTipoRps : uint8_t { trRPS, trNFConjugada, trCupom, trNenhum };
// The service's taxation letter.
enum class TTributacao : uint8_t {
  tbIsentaISS,
  tbNaoIncidencianoMunic,
  tbImune,
  tbExigibilidadeSusp,
  tbNaoTributavel,
  tbTributavel,
  tbTributavelFixo,
  tbTributavelSN,
  tbMEI
};
enum class TTipoDeducao : uint8_t {
  tdMateriais,
  tdSubEmpreitada,
  tdMercadorias,
  tdProducaoExterna,
  tdReembolsoDespesas,
  tdServicos,
  tdAlimentacaoBebidas,
  tdRepasseConsorciado
};
// The deduction is a percentage (1) or a value (2).
enum class TDeducaoPor : uint8_t { dpNenhum, dpPercentual, dpValor };
enum class TnfseCondicaoPagamento : uint8_t {
  cpAVista,
  cpNaApresentacao,
  cpAPrazo,
  cpCartaoCredito,
  cpCartaoDebito
};
// Zero is tpPFNaoIdentificada, an unidentified person, so a field never filled in reads the same
// as one set to that value.
enum class TTipoPessoa : uint8_t {
  tpPFNaoIdentificada,
  tpPF,
  tpPJdoMunicipio,
  tpPJforaMunicipio,
  tpPJforaPais
};
enum class TUnidade : uint8_t { tuHora, tuQtde };

// Codes of the providers' own layouts.

enum class TTipoEmissao : uint8_t { teNormalNFSe, teContigenciaNFSe };
enum class TEmpreitadaGlobal : uint8_t { EgConstrucaoCivil, EgOutros };
enum class TnfseCanhoto : uint8_t { tcNenhum, tcCabecalho, tcRodape };
enum class TTipoFreteInfisc : uint8_t { tfi0, tfi1 };
// regNenhum is both the zero value and the answer to an unknown code, so regNenhum alone does not
// show whether the reading succeeded; Ok does.
enum class TRegRec : uint8_t {
  regNenhum,
  regMovimento,
  regCancelado,
  regIsento,
  regImune,
  regNaoIncidencia,
  regEstimativa,
  regSocLiberal,
  regSimplesNacional,
  regMEI
};
enum class TFrmRec : uint8_t {
  frmNenhum,
  frmNormal,
  frmRetidoNaFonte,
  frmSimplesNacional,
  frmFixoAnual,
  frmSemRecolhimento,
  frmDevidoOutroMunicipio,
  frmFixoMensal
};
// The letters are not contiguous: oidJ follows oidD and has the value 4. Adding the value to 'A'
// would give 'E' for it.
enum class TOperacaoIssDsf : uint8_t { oidA, oidB, oidC, oidD, oidJ };
// Names count from 1 but values from 0, so uip1 is 0 and uip7 is 6. A cast to a number is one
// short of the name.
enum class TUnidadeIpm : uint8_t { uip1, uip2, uip3, uip4, uip5, uip6, uip7 };
enum class TModalidadeConsultaNFSe : uint8_t { mcn1, mcn2, mcn3, mcn4, mcn5, mcn6, mcn7 };
enum class TTipoLancamentoGeisWeb : uint8_t { tlgN, tlgT, tlgP, tlgR, tlgC };

std::string ConverteTipoEmissaoInfiscParaCodigo(TTipoEmissao Valor);
std::string ConverteEmpreitadaGlobalParaCodigo(TEmpreitadaGlobal Valor);
std::string ConverteCanhotoParaCodigo(TnfseCanhoto Valor);
std::string ConverteTipoFreteParaCodigo(TTipoFreteInfisc Valor);
TTipoFreteInfisc ConverteCodigoParaTipoFrete(bool& Ok, std::string_view Codigo);
std::string ConverteRegimeRecolhimentoGoverna(TRegRec Valor);
std::string ConverteFormaRecolhimentoGoverna(TFrmRec Valor);
TRegRec ConverteCodigoParaRegimeRecolhimentoGoverna(bool& Ok, std::string_view Codigo);
// An unknown code answers frmNenhum, with Ok false.
TFrmRec ConverteCodigoParaFormaRecolhimentoGoverna(bool& Ok, std::string_view Codigo);
std::string ConverteOperacaoIssDsfParaCodigo(TOperacaoIssDsf Valor);
TOperacaoIssDsf ConverteCodigoParaOperacaoIssDsf(bool& Ok, std::string_view Codigo);
std::string ConverteUnidadeIpmParaCodigo(TUnidadeIpm Valor);
TUnidadeIpm ConverteCodigoParaUnidadeIpm(bool& Ok, std::string_view Codigo);
std::string ConverteModalidadeConsultaParaCodigo(TModalidadeConsultaNFSe Valor);
std::string ConverteTipoLancamentoParaCodigo(TTipoLancamentoGeisWeb Valor);
TTipoLancamentoGeisWeb ConverteCodigoParaTipoLancamento(bool& Ok, std::string_view Codigo);

// National standard: issuer, Simples Nacional and replacement.

enum class TtpEmit : uint8_t { tePrestador, teTomador, teIntermediario };
enum class TOptanteSN : uint8_t { osnNaoOptante, osnOptanteMEI, osnOptanteMEEPP };
enum class TRegimeApuracaoSN : uint8_t {
  raFederaisMunicipalpeloSN,
  raFederaisSN,
  raFederaisMunicipalforaSN
};
enum class TMotivoSubstituicao : uint8_t {
  msDesenquadramentoSN,
  msEnquadramentoSN,
  msInclusaoImunidadeIsencao,
  msExclusaoImunidadeIsencao,
  msRejeicaoTomador,
  msOutros
};
enum class TMotivoNaoNif : uint8_t { mnnNaoInformadoNaOrigem, mnnDispensado, mnnNaoExigido };

std::string ConverteTipoEmitenteParaCodigo(TtpEmit Valor);
// On an unknown code the answer is tePrestador, a real issuer, so a document with a bad code would
// pass for one issued by the provider of the service unless Ok is tested.
TtpEmit ConverteCodigoParaTipoEmitente(bool& Ok, std::string_view Codigo);
std::string ConverteOpcaoSimplesParaCodigo(TOptanteSN Valor);
TOptanteSN ConverteCodigoParaOpcaoSimples(bool& Ok, std::string_view Codigo);
// Gives the wording for display, while ConverteOpcaoSimplesParaCodigo gives the code. The wording
// is not meant to be read back by ConverteCodigoParaOpcaoSimples, which compares codes.
std::string DescreveOpcaoSimples(TOptanteSN Valor);
std::string ConverteRegimeApuracaoSnParaCodigo(TRegimeApuracaoSN Valor);
TRegimeApuracaoSN ConverteCodigoParaRegimeApuracaoSn(bool& Ok, std::string_view Codigo);
std::string ConverteMotivoSubstituicaoParaCodigo(TMotivoSubstituicao Valor);
TMotivoSubstituicao ConverteCodigoParaMotivoSubstituicao(bool& Ok, std::string_view Codigo);
std::string ConverteMotivoNaoNifParaCodigo(TMotivoNaoNif Valor);
TMotivoNaoNif ConverteCodigoParaMotivoNaoNif(bool& Ok, std::string_view Codigo);

// National standard: foreign trade. Each value's name ends in its code.

enum class TModoPrestacaoExterior : uint8_t { mpe0, mpe1, mpe2, mpe3, mpe4 };
enum class TVinculoPartes : uint8_t { vpa0, vpa1, vpa2, vpa3, vpa4, vpa5, vpa6 };
// The codes keep their leading zero: map05 ends in "05". Since a reader compares the whole text,
// "5" does not match it.
enum class TMecanismoApoioPrestador : uint8_t {
  map00,
  map01,
  map02,
  map03,
  map04,
  map05,
  map06,
  map07,
  map08
};
enum class TMecanismoApoioTomador : uint8_t {
  mat00,
  mat01,
  mat02,
  mat03,
  mat04,
  mat05,
  mat06,
  mat07,
  mat08,
  mat09,
  mat10,
  mat11,
  mat12,
  mat13,
  mat14,
  mat15,
  mat16,
  mat17,
  mat18,
  mat19,
  mat20,
  mat21,
  mat22,
  mat23,
  mat24,
  mat25,
  mat26
};
enum class TMovimentacaoBens : uint8_t { mbt0, mbt1, mbt2, mbt3 };

std::string ConverteModoPrestacaoParaCodigo(TModoPrestacaoExterior Valor);
// The failure value mpe0 also stands for the genuine code "0". Reading "9" answers mpe0 with Ok
// false, while reading "0" answers mpe0 with Ok true.
TModoPrestacaoExterior ConverteCodigoParaModoPrestacao(bool& Ok, std::string_view Codigo);
std::string ConverteVinculoPrestacaoParaCodigo(TVinculoPartes Valor);
TVinculoPartes ConverteCodigoParaVinculoPrestacao(bool& Ok, std::string_view Codigo);
std::string ConverteMecanismoPrestadorParaCodigo(TMecanismoApoioPrestador Valor);
TMecanismoApoioPrestador ConverteCodigoParaMecanismoPrestador(bool& Ok, std::string_view Codigo);
std::string ConverteMecanismoTomadorParaCodigo(TMecanismoApoioTomador Valor);
TMecanismoApoioTomador ConverteCodigoParaMecanismoTomador(bool& Ok, std::string_view Codigo);
std::string ConverteMovimentacaoBensParaCodigo(TMovimentacaoBens Valor);
TMovimentacaoBens ConverteCodigoParaMovimentacaoBens(bool& Ok, std::string_view Codigo);

// National standard: lease, toll road and deduction documents.

enum class TLocacaoCategoria : uint8_t { lca1, lca2, lca3, lca4, lca5 };
enum class TLocacaoObjeto : uint8_t { lob1, lob2, lob3, lob4, lob5, lob6 };
enum class TExplRodCategoriaVeiculo : uint8_t {
  ecv00,
  ecv01,
  ecv02,
  ecv03,
  ecv04,
  ecv05,
  ecv06,
  ecv07,
  ecv08,
  ecv09,
  ecv10
};
enum class TExplRodRodagem : uint8_t { erd1, erd2 };
// ddr99 breaks the sequence: it is the ninth enumerator, so its value is 8, not 99, and ddr1 is 0.
// Casting a number from a document to this type would pick the wrong entry.
enum class TDocDeducaoTipo : uint8_t { ddr1, ddr2, ddr3, ddr4, ddr5, ddr6, ddr7, ddr8, ddr99 };

std::string ConverteCategoriaServicoParaCodigo(TLocacaoCategoria Valor);
TLocacaoCategoria ConverteCodigoParaCategoriaServico(bool& Ok, std::string_view Codigo);
std::string ConverteObjetoLocacaoParaCodigo(TLocacaoObjeto Valor);
TLocacaoObjeto ConverteCodigoParaObjetoLocacao(bool& Ok, std::string_view Codigo);
std::string ConverteCategoriaVeiculoParaCodigo(TExplRodCategoriaVeiculo Valor);
TExplRodCategoriaVeiculo ConverteCodigoParaCategoriaVeiculo(bool& Ok, std::string_view Codigo);
std::string ConverteRodagemParaCodigo(TExplRodRodagem Valor);
std::string ConverteTipoDeducaoParaCodigo(TDocDeducaoTipo Valor);
TDocDeducaoTipo ConverteCodigoParaTipoDeducao(bool& Ok, std::string_view Codigo);

// National standard: ISSQN, benefit, PIS/COFINS and the flags of an issued note.

enum class TTributacaoIssqn : uint8_t { tiq1, tiq2, tiq3, tiq4 };
// imuVazio comes first and shifts the rest by one: imu0 has the value 1 and imu5 the value 6. It
// keeps "not given" apart from imu0, and it is also what an unknown code answers.
enum class TTipoImunidade : uint8_t { imuVazio, imu0, imu1, imu2, imu3, imu4, imu5 };
enum class TRetencaoIssqn : uint8_t { riq1, riq2, riq3 };
enum class TTipoBeneficio : uint8_t { ben1, ben2, ben3 };
enum class TTipoSuspensao : uint8_t { susVazio, sus1, sus2 };
enum class TCstPisCofinsNFSe : uint8_t {
  cst00,
  cst01,
  cst02,
  cst03,
  cst04,
  cst05,
  cst06,
  cst07,
  cst08,
  cst09
};
// Unlike TTipoImunidade and TTipoSuspensao, the empty value is last here. A zero-initialised
// field, or an unknown code, therefore gives rpc1 and not rpcVazio, so absence has to be set
// explicitly.
enum class TRetencaoPisCofins : uint8_t { rpc1, rpc2, rpcVazio };
enum class TIndicadorTributos : uint8_t { itt0, itt1 };
enum class TAmbienteGerador : uint8_t { amb1, amb2 };
enum class TTipoEmissaoNFSe : uint8_t { emi1, emi2 };
enum class TProcessoEmissao : uint8_t { pem1, pem2, pem3 };

std::string ConverteTributacaoIssqnParaCodigo(TTributacaoIssqn Valor);
TTributacaoIssqn ConverteCodigoParaTributacaoIssqn(bool& Ok, std::string_view Codigo);
std::string ConverteTipoImunidadeParaCodigo(TTipoImunidade Valor);
TTipoImunidade ConverteCodigoParaTipoImunidade(bool& Ok, std::string_view Codigo);
std::string ConverteRetencaoIssqnParaCodigo(TRetencaoIssqn Valor);
TRetencaoIssqn ConverteCodigoParaRetencaoIssqn(bool& Ok, std::string_view Codigo);
std::string ConverteTipoBeneficioParaCodigo(TTipoBeneficio Valor);
TTipoBeneficio ConverteCodigoParaTipoBeneficio(bool& Ok, std::string_view Codigo);
std::string ConverteTipoSuspensaoParaCodigo(TTipoSuspensao Valor);
TTipoSuspensao ConverteCodigoParaTipoSuspensao(bool& Ok, std::string_view Codigo);
std::string ConverteCstPisCofinsNFSeParaCodigo(TCstPisCofinsNFSe Valor);
TCstPisCofinsNFSe ConverteCodigoParaCstPisCofinsNFSe(bool& Ok, std::string_view Codigo);
std::string ConverteRetencaoPisCofinsParaCodigo(TRetencaoPisCofins Valor);
TRetencaoPisCofins ConverteCodigoParaRetencaoPisCofins(bool& Ok, std::string_view Codigo);
std::string ConverteIndicadorTributosParaCodigo(TIndicadorTributos Valor);
TIndicadorTributos ConverteCodigoParaIndicadorTributos(bool& Ok, std::string_view Codigo);
// The three readers from here on have no writer beside them, as these fields are read from an
// issued note.
TAmbienteGerador ConverteCodigoParaAmbienteGerador(bool& Ok, std::string_view Codigo);
TTipoEmissaoNFSe ConverteCodigoParaTipoEmissaoNFSe(bool& Ok, std::string_view Codigo);
TProcessoEmissao ConverteCodigoParaProcessoEmissao(bool& Ok, std::string_view Codigo);

// National standard events; tevNenhum has neither code nor description.

enum class TTipoEventoNFSe : uint8_t {
  // Being first, this is the answer to an unknown event code and the value of a zero-initialised
  // field. Ignoring Ok would turn an unrecognised event into a cancellation; tevNenhum has to be
  // assigned explicitly.
  tevCancelamento,
  tevCancelamentoSubstituicao,
  tevSolicitacaoAnaliseFiscal,
  tevCancelamentoDeferido,
  tevCancelamentoIndeferido,
  tevConfirmacaoPrestador,
  tevConfirmacaoTomador,
  tevConfirmacaoIntermediario,
  tevConfirmacaoTacita,
  tevRejeicaoPrestador,
  tevRejeicaoTomador,
  tevRejeicaoIntermediario,
  tevAnulacaoRejeicao,
  tevCancelamentoOficio,
  tevBloqueioOficio,
  tevDesbloqueioOficio,
  tevNenhum
};

// For tevNenhum the answer is empty text, so check for it before placing the code in a request.
std::string ConverteEventoNFSeParaCodigo(TTipoEventoNFSe Valor);
TTipoEventoNFSe ConverteCodigoParaEventoNFSe(bool& Ok, std::string_view Codigo);
std::string ConverteEventoNFSeParaDescricao(TTipoEventoNFSe Valor);
