/*
 * Translates between the enumerated values of service invoices and the short codes or descriptions
 * that stand for them in text. Constant tables pair enumerators with texts, and most public
 * functions only choose a table and hand it to EnumeradoParaTexto for writing or
 * TextoParaEnumerado for reading. Where both directions exist for a code they share one table, so
 * a changed row changes reading and writing together. Two functions do more: one searches a
 * service list on disk, the other assembles an invoice identifier from padded parts. There is no
 * mutable shared state, so the functions can be called in any order.
 */
#include "nfse/tables/VEZuNFSeXConversao.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "nfse/tables/Enumerados.h"
#include "platform/base/Codificacao.h"
#include "platform/base/Texto.h"
#include "platform/os/Programa.h"

namespace {

using enum TStatusRPS;
using enum TStatusNFSe;
using enum TVersaoNFSe;
using enum TOperacaoNFSe;
using enum TModoEnvioNFSe;
using enum TGrupoParametroMunicipal;
using enum TTipoEmissao;
using enum TEmpreitadaGlobal;
using enum TnfseCanhoto;
using enum TTipoFreteInfisc;
using enum TRegRec;
using enum TFrmRec;
using enum TOperacaoIssDsf;
using enum TUnidadeIpm;
using enum TModalidadeConsultaNFSe;
using enum TTipoLancamentoGeisWeb;
using enum TtpEmit;
using enum TOptanteSN;
using enum TRegimeApuracaoSN;
using enum TMotivoSubstituicao;
using enum TMotivoNaoNif;
using enum TModoPrestacaoExterior;
using enum TVinculoPartes;
using enum TMecanismoApoioPrestador;
using enum TMecanismoApoioTomador;
using enum TMovimentacaoBens;
using enum TLocacaoCategoria;
using enum TLocacaoObjeto;
using enum TExplRodCategoriaVeiculo;
using enum TExplRodRodagem;
using enum TDocDeducaoTipo;
using enum TTributacaoIssqn;
using enum TTipoImunidade;
using enum TRetencaoIssqn;
using enum TTipoBeneficio;
using enum TTipoSuspensao;
using enum TCstPisCofinsNFSe;
using enum TRetencaoPisCofins;
using enum TIndicadorTributos;
using enum TAmbienteGerador;
using enum TTipoEmissaoNFSe;
using enum TProcessoEmissao;
using enum TTipoEventoNFSe;

// Serves both directions, so the two codes must stay distinct for a written status to read back as
// the same value.
constexpr TLinhaCodigo<TStatusRPS> StatusRps[] = {{srNormal, "1"}, {srCancelado, "2"}};
// Codes "1" and "2" name the same states as in StatusRps, but "3" exists only here. The
// enumerations are separate types, so one table cannot be passed where the other's type is
// expected.
constexpr TLinhaCodigo<TStatusNFSe> StatusNFSe[] = {
    {snNormal, "1"}, {snCancelado, "2"}, {snSubstituido, "3"}};

// Rows come from the .def list: each entry is pasted after "no" to form the enumerator and also
// quoted as its code, so an entry 1 would become {no1, "1"}. An entry needs an enumerator of that
// exact name in TnfseNaturezaOperacao, otherwise this does not compile.
constexpr TLinhaCodigo<TnfseNaturezaOperacao> NaturezasOperacao[] = {
#define NATUREZA_OPERACAO(Codigo) {TnfseNaturezaOperacao::no##Codigo, #Codigo},
#include "nfse/tables/NaturezasOperacao.def"
#undef NATUREZA_OPERACAO
};

// By value name: the provider conversion looks names up at run time.
constexpr TLinhaCodigo<TnfseProvedor> Provedores[] = {
#define PROVEDOR(Nome) {TnfseProvedor::pro##Nome, "pro" #Nome},
#include "nfse/tables/Provedores.def"
#undef PROVEDOR
};

// Version texts carry two decimals, "2.00" and not "2" or "2.0". A new version needs a row here
// for both ConverteTextoParaVersaoNFSe and ConverteVersaoNFSeParaTexto.
constexpr TLinhaCodigo<TVersaoNFSe> Versoes[] = {{ve100, "1.00"}, {ve101, "1.01"}, {ve102, "1.02"},
                                                 {ve103, "1.03"}, {ve200, "2.00"}, {ve201, "2.01"},
                                                 {ve202, "2.02"}, {ve203, "2.03"}, {ve204, "2.04"}};

// Descriptions for people, used in one direction only by DescreveServicoNFSe. They are not codes,
// and some are written without accents, so other code should compare the enumerator rather than
// this text.
constexpr TLinhaCodigo<TOperacaoNFSe> Operacoes[] = {
    {opRecepcionar, "Recepcionar Lote Assíncrono"},
    {opConsultarSituacao, "Consultar a Situacao"},
    {opConsultarLote, "Consultar o Lote de Rps"},
    {opConsultarNFSeRps, "Consultar NFSe Por Rps"},
    {opConsultarNFSe, "Consultar NFSe"},
    {opConsultarNFSePorFaixa, "Consultar NFSe Por Faixa"},
    {opConsultarNFSeServicoPrestado, "Consultar NFSe Serviço Prestado"},
    {opConsultarNFSeServicoTomado, "Consultar NFSe Serviço Tomado"},
    {opCancelarNFSe, "Cancelar NFSe"},
    {opGerarNFSe, "Gerar NFSe"},
    {opGerarLote, "Gerar Lote de RPS"},
    {opRecepcionarSincrono, "Recepcionar Lote Síncrono"},
    {opSubstituirNFSe, "Substituir NFSe"},
    {opAbrirSessao, "Abrir Sessão"},
    {opFecharSessao, "Fechar Sessão"},
    {opTesteEnvio, "Teste"},
    {opTodos, "Todos"},
    {opGerarToken, "Gerar Token"},
    {opEnviarEvento, "Enviar Evento"},
    {opConsultarEvento, "Consultar Evento"},
    {opConsultarDFe, "Consultar DFe"},
    {opConsultarParam, "Consultar Parâmetros"},
    {opConsultarSeqRps, "Consultar Sequencia de Rps"},
    {opConsultarLinkNFSe, "Consultar Link da NFSe"},
    {opConsultarNFSePorChave, "Consultar NFSe Por Chave"}};

// Sending modes are a separate enumeration from the operations, even where the texts coincide:
// envGerarNFSe and opGerarNFSe both read "Gerar NFSe". The text alone therefore does not tell
// which enumeration it came from.
constexpr TLinhaCodigo<TModoEnvioNFSe> ModosEnvio[] = {
    {envAutomatico, "Automatico"},
    {envLoteAssincrono, "Enviar Lote Assíncrono"},
    {envLoteSincrono, "Enviar Lote Síncrono"},
    {envGerarNFSe, "Gerar NFSe"},
    {envTesteEnvio, "Teste de Envio de Lote"}};

// Unlike the descriptions above, these are single words without blanks or accents, such as
// "HistoricoAliquota".
constexpr TLinhaCodigo<TGrupoParametroMunicipal> GruposParametro[] = {
    {gpmAliquota, "Aliquota"},   {gpmHistoricoAliquota, "HistoricoAliquota"},
    {gpmConvenio, "Convenio"},   {gpmRegimesEspeciais, "RegimesEspeciais"},
    {gpmRetencoes, "Retencoes"}, {gpmBeneficios, "Beneficios"}};

// Letter codes for TTipoEmissao, which is not the same type as TTipoEmissaoNFSe, whose codes in
// TiposEmissaoNFSe are digits.
constexpr TLinhaCodigo<TTipoEmissao> TiposEmissaoInfisc[] = {{teNormalNFSe, "N"},
                                                             {teContigenciaNFSe, "C"}};
constexpr TLinhaCodigo<TEmpreitadaGlobal> EmpreitadasGlobais[] = {{EgConstrucaoCivil, "1"},
                                                                  {EgOutros, "2"}};
// Codes start at "0" here but at "1" in EmpreitadasGlobais, which is why each code is spelled out
// in its row instead of being computed from a position.
constexpr TLinhaCodigo<TnfseCanhoto> Canhotos[] = {
    {tcNenhum, "0"}, {tcCabecalho, "1"}, {tcRodape, "2"}};
constexpr TLinhaCodigo<TTipoFreteInfisc> TiposFrete[] = {{tfi0, "0"}, {tfi1, "1"}};
// The codes have gaps: "02" follows "00", "07" follows "04" and "11" follows "09". A code can
// therefore not be worked out by counting rows, and a new regime needs its own explicit text.
constexpr TLinhaCodigo<TRegRec> RegimesRecolhimento[] = {
    {regNenhum, ""},       {regMovimento, "00"},  {regCancelado, "02"},
    {regIsento, "03"},     {regImune, "04"},      {regNaoIncidencia, "07"},
    {regEstimativa, "08"}, {regSocLiberal, "09"}, {regSimplesNacional, "11"},
    {regMEI, "12"}};
// Shares two-digit codes with RegimesRecolhimento but with other meanings: "03" is
// frmSimplesNacional here and regIsento there, and "00" is frmNormal here and regMovimento there.
// Passing a code to the wrong reader would give a plausible but different value. "02" is not used
// in this table.
constexpr TLinhaCodigo<TFrmRec> FormasRecolhimento[] = {{frmNenhum, ""},
                                                        {frmNormal, "00"},
                                                        {frmRetidoNaFonte, "01"},
                                                        {frmSimplesNacional, "03"},
                                                        {frmFixoAnual, "04"},
                                                        {frmSemRecolhimento, "05"},
                                                        {frmDevidoOutroMunicipio, "06"},
                                                        {frmFixoMensal, "07"}};
// The letters jump from "D" to "J", so the set is not a continuous range.
constexpr TLinhaCodigo<TOperacaoIssDsf> OperacoesIssDsf[] = {
    {oidA, "A"}, {oidB, "B"}, {oidC, "C"}, {oidD, "D"}, {oidJ, "J"}};
constexpr TLinhaCodigo<TUnidadeIpm> UnidadesIpm[] = {
    {uip1, "1"}, {uip2, "2"}, {uip3, "3"}, {uip4, "4"}, {uip5, "5"}, {uip6, "6"}, {uip7, "7"}};
constexpr TLinhaCodigo<TModalidadeConsultaNFSe> ModalidadesConsulta[] = {
    {mcn1, "1"}, {mcn2, "2"}, {mcn3, "3"}, {mcn4, "4"}, {mcn5, "5"}, {mcn6, "6"}, {mcn7, "7"}};
// The letters belong to this table alone: "C" is tlgC here, oidC in OperacoesIssDsf and
// teContigenciaNFSe in TiposEmissaoInfisc.
constexpr TLinhaCodigo<TTipoLancamentoGeisWeb> TiposLancamento[] = {
    {tlgN, "N"}, {tlgT, "T"}, {tlgP, "P"}, {tlgR, "R"}, {tlgC, "C"}};

constexpr TLinhaCodigo<TtpEmit> TiposEmitente[] = {
    {tePrestador, "1"}, {teTomador, "2"}, {teIntermediario, "3"}};
// Codes for documents; DescricoesOpcaoSimples holds the readable texts of the same three values. A
// new enumerator needs a row in both tables.
constexpr TLinhaCodigo<TOptanteSN> OpcoesSimples[] = {
    {osnNaoOptante, "1"}, {osnOptanteMEI, "2"}, {osnOptanteMEEPP, "3"}};
// Used for output only by DescreveOpcaoSimples. These texts are not accepted by
// ConverteCodigoParaOpcaoSimples, which searches OpcoesSimples.
constexpr TLinhaCodigo<TOptanteSN> DescricoesOpcaoSimples[] = {
    {osnNaoOptante, "Não"}, {osnOptanteMEI, "MEI"}, {osnOptanteMEEPP, "ME/EPP"}};
constexpr TLinhaCodigo<TRegimeApuracaoSN> RegimesApuracao[] = {
    {raFederaisMunicipalpeloSN, "1"}, {raFederaisSN, "2"}, {raFederaisMunicipalforaSN, "3"}};
// Runs from "01" to "05" and then jumps to "99" for msOutros. The leading zero is part of the code
// text.
constexpr TLinhaCodigo<TMotivoSubstituicao> MotivosSubstituicao[] = {
    {msDesenquadramentoSN, "01"},       {msEnquadramentoSN, "02"},
    {msInclusaoImunidadeIsencao, "03"}, {msExclusaoImunidadeIsencao, "04"},
    {msRejeicaoTomador, "05"},          {msOutros, "99"}};
// Zero-based: "0" is a real reason, mnnNaoInformadoNaOrigem, and must not be taken as a missing
// code.
constexpr TLinhaCodigo<TMotivoNaoNif> MotivosNaoNif[] = {
    {mnnNaoInformadoNaOrigem, "0"}, {mnnDispensado, "1"}, {mnnNaoExigido, "2"}};

constexpr TLinhaCodigo<TModoPrestacaoExterior> ModosPrestacao[] = {
    {mpe0, "0"}, {mpe1, "1"}, {mpe2, "2"}, {mpe3, "3"}, {mpe4, "4"}};
constexpr TLinhaCodigo<TVinculoPartes> VinculosPartes[] = {
    {vpa0, "0"}, {vpa1, "1"}, {vpa2, "2"}, {vpa3, "3"}, {vpa4, "4"}, {vpa5, "5"}, {vpa6, "6"}};
// Two-digit codes, zero included, so map01 is "01" while mpe1 in ModosPrestacao is "1".
constexpr TLinhaCodigo<TMecanismoApoioPrestador> MecanismosPrestador[] = {
    {map00, "00"}, {map01, "01"}, {map02, "02"}, {map03, "03"}, {map04, "04"},
    {map05, "05"}, {map06, "06"}, {map07, "07"}, {map08, "08"}};
// Covers "00" to "26" without a gap. Codes up to "08" also occur in MecanismosPrestador, so
// provider and customer codes are told apart only by which conversion function is called.
constexpr TLinhaCodigo<TMecanismoApoioTomador> MecanismosTomador[] = {
    {mat00, "00"}, {mat01, "01"}, {mat02, "02"}, {mat03, "03"}, {mat04, "04"}, {mat05, "05"},
    {mat06, "06"}, {mat07, "07"}, {mat08, "08"}, {mat09, "09"}, {mat10, "10"}, {mat11, "11"},
    {mat12, "12"}, {mat13, "13"}, {mat14, "14"}, {mat15, "15"}, {mat16, "16"}, {mat17, "17"},
    {mat18, "18"}, {mat19, "19"}, {mat20, "20"}, {mat21, "21"}, {mat22, "22"}, {mat23, "23"},
    {mat24, "24"}, {mat25, "25"}, {mat26, "26"}};
constexpr TLinhaCodigo<TMovimentacaoBens> MovimentacoesBens[] = {
    {mbt0, "0"}, {mbt1, "1"}, {mbt2, "2"}, {mbt3, "3"}};

constexpr TLinhaCodigo<TLocacaoCategoria> CategoriasLocacao[] = {
    {lca1, "1"}, {lca2, "2"}, {lca3, "3"}, {lca4, "4"}, {lca5, "5"}};
constexpr TLinhaCodigo<TLocacaoObjeto> ObjetosLocacao[] = {{lob1, "1"}, {lob2, "2"}, {lob3, "3"},
                                                           {lob4, "4"}, {lob5, "5"}, {lob6, "6"}};
// All eleven codes have two digits so that "00" to "09" match the width of "10".
constexpr TLinhaCodigo<TExplRodCategoriaVeiculo> CategoriasVeiculo[] = {
    {ecv00, "00"}, {ecv01, "01"}, {ecv02, "02"}, {ecv03, "03"}, {ecv04, "04"}, {ecv05, "05"},
    {ecv06, "06"}, {ecv07, "07"}, {ecv08, "08"}, {ecv09, "09"}, {ecv10, "10"}};
constexpr TLinhaCodigo<TExplRodRodagem> Rodagens[] = {{erd1, "1"}, {erd2, "2"}};
// "1" to "8" are consecutive and ddr99 stands apart as "99"; the number in the enumerator's name
// follows the code, not its position in the list.
constexpr TLinhaCodigo<TDocDeducaoTipo> TiposDeducao[] = {{ddr1, "1"}, {ddr2, "2"}, {ddr3, "3"},
                                                          {ddr4, "4"}, {ddr5, "5"}, {ddr6, "6"},
                                                          {ddr7, "7"}, {ddr8, "8"}, {ddr99, "99"}};

constexpr TLinhaCodigo<TTributacaoIssqn> TributacoesIssqn[] = {
    {tiq1, "1"}, {tiq2, "2"}, {tiq3, "3"}, {tiq4, "4"}};
// imu0 with code "0" and imuVazio are two different values, so "0" must not be handled as if
// nothing had been given.
constexpr TLinhaCodigo<TTipoImunidade> TiposImunidade[] = {
    {imuVazio, ""}, {imu0, "0"}, {imu1, "1"}, {imu2, "2"}, {imu3, "3"}, {imu4, "4"}, {imu5, "5"}};
constexpr TLinhaCodigo<TRetencaoIssqn> RetencoesIssqn[] = {{riq1, "1"}, {riq2, "2"}, {riq3, "3"}};
constexpr TLinhaCodigo<TTipoBeneficio> TiposBeneficio[] = {{ben1, "1"}, {ben2, "2"}, {ben3, "3"}};
constexpr TLinhaCodigo<TTipoSuspensao> TiposSuspensao[] = {
    {susVazio, ""}, {sus1, "1"}, {sus2, "2"}};
// Two-digit codes "00" to "09"; the leading zero belongs to the text on writing and on reading.
constexpr TLinhaCodigo<TCstPisCofinsNFSe> CstsPisCofins[] = {
    {cst00, "00"}, {cst01, "01"}, {cst02, "02"}, {cst03, "03"}, {cst04, "04"},
    {cst05, "05"}, {cst06, "06"}, {cst07, "07"}, {cst08, "08"}, {cst09, "09"}};
// rpcVazio stands last here, while imuVazio and susVazio stand first in their tables, so no rule
// can be built on the position of such a row.
constexpr TLinhaCodigo<TRetencaoPisCofins> RetencoesPisCofins[] = {
    {rpc1, "1"}, {rpc2, "2"}, {rpcVazio, ""}};
constexpr TLinhaCodigo<TIndicadorTributos> IndicadoresTributos[] = {{itt0, "0"}, {itt1, "1"}};
constexpr TLinhaCodigo<TAmbienteGerador> AmbientesGeradores[] = {{amb1, "1"}, {amb2, "2"}};
constexpr TLinhaCodigo<TTipoEmissaoNFSe> TiposEmissaoNFSe[] = {{emi1, "1"}, {emi2, "2"}};
constexpr TLinhaCodigo<TProcessoEmissao> ProcessosEmissao[] = {
    {pem1, "1"}, {pem2, "2"}, {pem3, "3"}};

// Codes are a lower-case "e" and six digits, and all sixteen differ. The last three digits are not
// enough to identify an event: e101101 is tevCancelamento and e305101 is tevCancelamentoOficio.
// The rows are not in numeric order, so a search that expects sorted codes would fail on this
// table.
constexpr TLinhaCodigo<TTipoEventoNFSe> CodigosEvento[] = {{tevCancelamento, "e101101"},
                                                           {tevCancelamentoSubstituicao, "e105102"},
                                                           {tevSolicitacaoAnaliseFiscal, "e101103"},
                                                           {tevCancelamentoDeferido, "e105104"},
                                                           {tevCancelamentoIndeferido, "e105105"},
                                                           {tevConfirmacaoPrestador, "e202201"},
                                                           {tevConfirmacaoTomador, "e203202"},
                                                           {tevConfirmacaoIntermediario, "e204203"},
                                                           {tevConfirmacaoTacita, "e205204"},
                                                           {tevRejeicaoPrestador, "e202205"},
                                                           {tevRejeicaoTomador, "e203206"},
                                                           {tevRejeicaoIntermediario, "e204207"},
                                                           {tevAnulacaoRejeicao, "e205208"},
                                                           {tevCancelamentoOficio, "e305101"},
                                                           {tevBloqueioOficio, "e305102"},
                                                           {tevDesbloqueioOficio, "e305103"}};
// Lists the same sixteen events as CodigosEvento, in the same order. The two tables are not tied
// together by the compiler, so a new event has to be added to both.
constexpr TLinhaCodigo<TTipoEventoNFSe> DescricoesEvento[] = {
    {tevCancelamento, "Cancelamento de NFS-e"},
    {tevCancelamentoSubstituicao, "Cancelamento de NFS-e por Substituicao"},
    {tevSolicitacaoAnaliseFiscal, "Solicitacao de Analise Fiscal para Cancelamento de NFS-e"},
    {tevCancelamentoDeferido, "Cancelamento de NFS-e Deferido por Análise Fiscal"},
    {tevCancelamentoIndeferido, "Cancelamento de NFS-e Indeferido por Análise Fiscal"},
    {tevConfirmacaoPrestador, "Confirmação do Prestador"},
    {tevConfirmacaoTomador, "Confirmação do Tomador"},
    {tevConfirmacaoIntermediario, "Confirmação do Intermediário"},
    {tevConfirmacaoTacita, "Confirmação Tácita"},
    {tevRejeicaoPrestador, "Rejeição do Prestador"},
    {tevRejeicaoTomador, "Rejeição do Tomador"},
    {tevRejeicaoIntermediario, "Rejeição do Intermediário"},
    {tevAnulacaoRejeicao, "Anulação da Rejeição"},
    {tevCancelamentoOficio, "Cancelamento de NFS-e por Ofício"},
    {tevBloqueioOficio, "Bloqueio de NFS-e por Ofício"},
    {tevDesbloqueioOficio, "Desbloqueio de NFS-e por Ofício"}};

// An integer's decimal text ("-" included) zero-filled on the left to Largura, or cut to its first
// Largura characters.
std::string AjustaNumero(int64_t Numero, size_t Largura) {
  // The minus sign counts as a character of the width, so -5 with Largura 4 becomes "00-5".
  std::string Texto = std::to_string(Numero);
  // With Numero 7 and Largura 2 one zero is put in front, giving "07". The size test also keeps
  // the unsigned subtraction from wrapping to a huge count when the text is longer than Largura.
  if (Texto.size() < Largura) return std::string(Largura - Texto.size(), '0') + Texto;
  // A text of exactly Largura characters comes back whole. A longer one keeps its leading digits,
  // so 123 with Largura 2 gives "12" and the result is never wider than asked.
  return Texto.substr(0, Largura);
}

}  // namespace

std::string ConverteSituacaoRpsParaCodigo(TStatusRPS Valor) {
  return EnumeradoParaTexto(Valor, StatusRps);
}
// Ok is passed by reference straight to the lookup, and nothing here sets or tests it. The caller
// should look at Ok before relying on the returned value; the same holds for the other readers
// with an Ok parameter.
TStatusRPS ConverteCodigoParaSituacaoRps(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, StatusRps);
}
// The status of an issued invoice is only read: this unit has no function that writes it as a
// code.
TStatusNFSe ConverteCodigoParaSituacaoNFSe(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, StatusNFSe);
}
// The table comes from NaturezasOperacao.def, so the set of natures is extended there and in the
// enumeration, not in this function.
std::string ConverteNaturezaOperacaoParaCodigo(TnfseNaturezaOperacao Valor) {
  return EnumeradoParaTexto(Valor, NaturezasOperacao);
}
TnfseNaturezaOperacao ConverteCodigoParaNaturezaOperacao(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, NaturezasOperacao);
}
// Finds a provider by its name without the "pro" prefix that the table's texts carry.
TnfseProvedor ConverteNomeParaProvedorNFSe(std::string_view Nome) {
  // Receives the lookup's outcome, which this function drops because it has no Ok parameter. A
  // caller cannot learn from here whether the name was found.
  bool Achou;
  // For a Nome "Xyz" the text searched is "proXyz". A caller that already passes the prefix would
  // make it "proproXyz", so the bare name is required.
  return TextoParaEnumerado(Achou, "pro" + std::string(Nome), Provedores);
}

// Reads the same table that ConverteVersaoNFSeParaTexto writes from, so a version text produced
// there can be read back here.
TVersaoNFSe ConverteTextoParaVersaoNFSe(bool& Ok, std::string_view Texto) {
  return TextoParaEnumerado(Ok, Texto, Versoes);
}
std::string ConverteVersaoNFSeParaTexto(TVersaoNFSe Valor) {
  return EnumeradoParaTexto(Valor, Versoes);
}
// The result is meant for display; there is no function here that turns it back into an operation.
std::string DescreveServicoNFSe(TOperacaoNFSe Valor) {
  return EnumeradoParaTexto(Valor, Operacoes);
}
std::string DescreveModoEnvioNFSe(TModoEnvioNFSe Valor) {
  return EnumeradoParaTexto(Valor, ModosEnvio);
}
std::string ConverteGrupoServicoParaTexto(TGrupoParametroMunicipal Valor) {
  return EnumeradoParaTexto(Valor, GruposParametro);
}

// Returns the text of the first line that contains Codigo and has something besides it, with that
// code taken out. The file is opened and read in full on every call, with no cache, so edits show
// at the next call and frequent callers pay for the reading each time.
std::string BuscaDescricaoServicoTabela(std::string_view Codigo) {
  // The list is looked for beside the program and not in the current directory, so the result does
  // not depend on where the program was started.
  const auto Arquivo = std::filesystem::path(PastaDoPrograma()) / "TabServicos.txt";
  // An empty code must stop here, because find with an empty text matches at position 0 of every
  // line and the first non-blank line would be returned as the description. A missing file is a
  // normal case that gives empty text, not an error.
  if (Codigo.empty() || !std::filesystem::exists(Arquivo)) return {};
  // Binary mode keeps the bytes as stored for the encoding test below. In a file with CR LF line
  // ends, the carriage return therefore stays at the end of each line after getline.
  std::ifstream Entrada(Arquivo, std::ios::binary);
  std::ostringstream Conteudo;
  // If the file could not be opened or is empty, nothing is copied, the text stays empty, the loop
  // below has no line to visit and the result is empty.
  Conteudo << Entrada.rdbuf();
  std::string Texto = Conteudo.str();
  // The encoding is decided once for the whole file: a single invalid sequence makes all of it be
  // converted from Windows-1252. For example, "ç" stored as the lone byte E7 before a plain letter
  // is not valid UTF-8 and triggers the conversion, while a pure ASCII file is left as it is. This
  // must come before the search so that the returned description is UTF-8 in both cases.
  if (!Utf8::Valido(Texto)) Texto = Windows1252ParaUtf8(Texto);
  std::istringstream Linhas(Texto);
  for (std::string Linha; std::getline(Linhas, Linha);) {
    // The code may stand anywhere in the line, not only at its start, so when several lines
    // contain it the order of the lines in the file decides.
    const size_t Pos = Linha.find(Codigo);
    if (Pos == std::string::npos) continue;
    // Only the first occurrence is cut out, and what stood before and after it is joined. With
    // code "0107", the line "0107 Suporte" leaves " Suporte", which is then trimmed to "Suporte".
    std::string Descricao = Utf8::Apara(Linha.erase(Pos, Codigo.size()));
    // A line that holds nothing but the code does not end the search; a later line with the same
    // code may still supply the description.
    if (!Descricao.empty()) return Descricao;
  }
  // Reached when no line gave a description. The caller gets the same empty text as for an empty
  // code or a missing file and cannot tell these cases apart.
  return {};
}

// Joins state code, year and month, document, model and number without separators. A reader can
// split the result only by position, so the order and the widths are part of the format.
std::string MontaIdentificadorNFSe(int32_t CodigoUF, TDateTime DataEmissao,
                                   std::string_view Documento, int32_t Modelo, int64_t Numero) {
  // Documento is inserted as given, neither padded nor stripped of punctuation, so the total
  // length is 23 characters plus its own. For state 35, March 2024, a 14-character document, model
  // 1 and number 123 the parts are "35", "2403", the document, "01" and "000000000000123", 37
  // characters in all. Numbers of more than 15 digits would keep only their first 15.
  return AjustaNumero(CodigoUF, 2) + FormatDateTime("yymm", DataEmissao) + std::string(Documento) +
         AjustaNumero(Modelo, 2) + AjustaNumero(Numero, 15);
}

// Takes TTipoEmissao and gives letters; the digit codes of TTipoEmissaoNFSe are read by
// ConverteCodigoParaTipoEmissaoNFSe.
std::string ConverteTipoEmissaoInfiscParaCodigo(TTipoEmissao Valor) {
  return EnumeradoParaTexto(Valor, TiposEmissaoInfisc);
}
std::string ConverteEmpreitadaGlobalParaCodigo(TEmpreitadaGlobal Valor) {
  return EnumeradoParaTexto(Valor, EmpreitadasGlobais);
}
std::string ConverteCanhotoParaCodigo(TnfseCanhoto Valor) {
  return EnumeradoParaTexto(Valor, Canhotos);
}
std::string ConverteTipoFreteParaCodigo(TTipoFreteInfisc Valor) {
  return EnumeradoParaTexto(Valor, TiposFrete);
}
TTipoFreteInfisc ConverteCodigoParaTipoFrete(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, TiposFrete);
}
std::string ConverteRegimeRecolhimentoGoverna(TRegRec Valor) {
  return EnumeradoParaTexto(Valor, RegimesRecolhimento);
}
std::string ConverteFormaRecolhimentoGoverna(TFrmRec Valor) {
  return EnumeradoParaTexto(Valor, FormasRecolhimento);
}
// Regime and form of collection overlap in their codes, so "04" gives regImune here but
// frmFixoAnual in ConverteCodigoParaFormaRecolhimentoGoverna. The caller must know which field the
// code came from.
TRegRec ConverteCodigoParaRegimeRecolhimentoGoverna(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, RegimesRecolhimento);
}
TFrmRec ConverteCodigoParaFormaRecolhimentoGoverna(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, FormasRecolhimento);
}
std::string ConverteOperacaoIssDsfParaCodigo(TOperacaoIssDsf Valor) {
  return EnumeradoParaTexto(Valor, OperacoesIssDsf);
}
TOperacaoIssDsf ConverteCodigoParaOperacaoIssDsf(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, OperacoesIssDsf);
}
std::string ConverteUnidadeIpmParaCodigo(TUnidadeIpm Valor) {
  return EnumeradoParaTexto(Valor, UnidadesIpm);
}
TUnidadeIpm ConverteCodigoParaUnidadeIpm(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, UnidadesIpm);
}
// The query mode is only written, never read back, in this unit.
std::string ConverteModalidadeConsultaParaCodigo(TModalidadeConsultaNFSe Valor) {
  return EnumeradoParaTexto(Valor, ModalidadesConsulta);
}
std::string ConverteTipoLancamentoParaCodigo(TTipoLancamentoGeisWeb Valor) {
  return EnumeradoParaTexto(Valor, TiposLancamento);
}
TTipoLancamentoGeisWeb ConverteCodigoParaTipoLancamento(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, TiposLancamento);
}

std::string ConverteTipoEmitenteParaCodigo(TtpEmit Valor) {
  return EnumeradoParaTexto(Valor, TiposEmitente);
}
TtpEmit ConverteCodigoParaTipoEmitente(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, TiposEmitente);
}
std::string ConverteOpcaoSimplesParaCodigo(TOptanteSN Valor) {
  return EnumeradoParaTexto(Valor, OpcoesSimples);
}
TOptanteSN ConverteCodigoParaOpcaoSimples(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, OpcoesSimples);
}
// Gives the display text, such as "ME/EPP", where ConverteOpcaoSimplesParaCodigo gives "3" for the
// same value.
std::string DescreveOpcaoSimples(TOptanteSN Valor) {
  return EnumeradoParaTexto(Valor, DescricoesOpcaoSimples);
}
std::string ConverteRegimeApuracaoSnParaCodigo(TRegimeApuracaoSN Valor) {
  return EnumeradoParaTexto(Valor, RegimesApuracao);
}
TRegimeApuracaoSN ConverteCodigoParaRegimeApuracaoSn(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, RegimesApuracao);
}
std::string ConverteMotivoSubstituicaoParaCodigo(TMotivoSubstituicao Valor) {
  return EnumeradoParaTexto(Valor, MotivosSubstituicao);
}
TMotivoSubstituicao ConverteCodigoParaMotivoSubstituicao(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, MotivosSubstituicao);
}
std::string ConverteMotivoNaoNifParaCodigo(TMotivoNaoNif Valor) {
  return EnumeradoParaTexto(Valor, MotivosNaoNif);
}
TMotivoNaoNif ConverteCodigoParaMotivoNaoNif(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, MotivosNaoNif);
}

std::string ConverteModoPrestacaoParaCodigo(TModoPrestacaoExterior Valor) {
  return EnumeradoParaTexto(Valor, ModosPrestacao);
}
TModoPrestacaoExterior ConverteCodigoParaModoPrestacao(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, ModosPrestacao);
}
std::string ConverteVinculoPrestacaoParaCodigo(TVinculoPartes Valor) {
  return EnumeradoParaTexto(Valor, VinculosPartes);
}
TVinculoPartes ConverteCodigoParaVinculoPrestacao(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, VinculosPartes);
}
std::string ConverteMecanismoPrestadorParaCodigo(TMecanismoApoioPrestador Valor) {
  return EnumeradoParaTexto(Valor, MecanismosPrestador);
}
// Must be used for the provider's mechanism only: "05" is map05 here and mat05 in
// ConverteCodigoParaMecanismoTomador, and the two results have different types.
TMecanismoApoioPrestador ConverteCodigoParaMecanismoPrestador(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, MecanismosPrestador);
}
std::string ConverteMecanismoTomadorParaCodigo(TMecanismoApoioTomador Valor) {
  return EnumeradoParaTexto(Valor, MecanismosTomador);
}
TMecanismoApoioTomador ConverteCodigoParaMecanismoTomador(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, MecanismosTomador);
}
std::string ConverteMovimentacaoBensParaCodigo(TMovimentacaoBens Valor) {
  return EnumeradoParaTexto(Valor, MovimentacoesBens);
}
TMovimentacaoBens ConverteCodigoParaMovimentacaoBens(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, MovimentacoesBens);
}

std::string ConverteCategoriaServicoParaCodigo(TLocacaoCategoria Valor) {
  return EnumeradoParaTexto(Valor, CategoriasLocacao);
}
TLocacaoCategoria ConverteCodigoParaCategoriaServico(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, CategoriasLocacao);
}
std::string ConverteObjetoLocacaoParaCodigo(TLocacaoObjeto Valor) {
  return EnumeradoParaTexto(Valor, ObjetosLocacao);
}
TLocacaoObjeto ConverteCodigoParaObjetoLocacao(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, ObjetosLocacao);
}
std::string ConverteCategoriaVeiculoParaCodigo(TExplRodCategoriaVeiculo Valor) {
  return EnumeradoParaTexto(Valor, CategoriasVeiculo);
}
TExplRodCategoriaVeiculo ConverteCodigoParaCategoriaVeiculo(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, CategoriasVeiculo);
}
// Written only; there is no matching reader here, unlike for the vehicle category above.
std::string ConverteRodagemParaCodigo(TExplRodRodagem Valor) {
  return EnumeradoParaTexto(Valor, Rodagens);
}
std::string ConverteTipoDeducaoParaCodigo(TDocDeducaoTipo Valor) {
  return EnumeradoParaTexto(Valor, TiposDeducao);
}
TDocDeducaoTipo ConverteCodigoParaTipoDeducao(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, TiposDeducao);
}

std::string ConverteTributacaoIssqnParaCodigo(TTributacaoIssqn Valor) {
  return EnumeradoParaTexto(Valor, TributacoesIssqn);
}
TTributacaoIssqn ConverteCodigoParaTributacaoIssqn(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, TributacoesIssqn);
}
std::string ConverteTipoImunidadeParaCodigo(TTipoImunidade Valor) {
  return EnumeradoParaTexto(Valor, TiposImunidade);
}
TTipoImunidade ConverteCodigoParaTipoImunidade(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, TiposImunidade);
}
std::string ConverteRetencaoIssqnParaCodigo(TRetencaoIssqn Valor) {
  return EnumeradoParaTexto(Valor, RetencoesIssqn);
}
TRetencaoIssqn ConverteCodigoParaRetencaoIssqn(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, RetencoesIssqn);
}
std::string ConverteTipoBeneficioParaCodigo(TTipoBeneficio Valor) {
  return EnumeradoParaTexto(Valor, TiposBeneficio);
}
TTipoBeneficio ConverteCodigoParaTipoBeneficio(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, TiposBeneficio);
}
std::string ConverteTipoSuspensaoParaCodigo(TTipoSuspensao Valor) {
  return EnumeradoParaTexto(Valor, TiposSuspensao);
}
TTipoSuspensao ConverteCodigoParaTipoSuspensao(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, TiposSuspensao);
}
std::string ConverteCstPisCofinsNFSeParaCodigo(TCstPisCofinsNFSe Valor) {
  return EnumeradoParaTexto(Valor, CstsPisCofins);
}
TCstPisCofinsNFSe ConverteCodigoParaCstPisCofinsNFSe(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, CstsPisCofins);
}
std::string ConverteRetencaoPisCofinsParaCodigo(TRetencaoPisCofins Valor) {
  return EnumeradoParaTexto(Valor, RetencoesPisCofins);
}
TRetencaoPisCofins ConverteCodigoParaRetencaoPisCofins(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, RetencoesPisCofins);
}
std::string ConverteIndicadorTributosParaCodigo(TIndicadorTributos Valor) {
  return EnumeradoParaTexto(Valor, IndicadoresTributos);
}
TIndicadorTributos ConverteCodigoParaIndicadorTributos(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, IndicadoresTributos);
}
// This and the next two functions only read: the generating environment, the kind of issue and the
// issuing process have no function here that writes their codes.
TAmbienteGerador ConverteCodigoParaAmbienteGerador(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, AmbientesGeradores);
}
TTipoEmissaoNFSe ConverteCodigoParaTipoEmissaoNFSe(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, TiposEmissaoNFSe);
}
TProcessoEmissao ConverteCodigoParaProcessoEmissao(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, ProcessosEmissao);
}

std::string ConverteEventoNFSeParaCodigo(TTipoEventoNFSe Valor) {
  return EnumeradoParaTexto(Valor, CodigosEvento);
}
// Expects the full code with its leading "e", as in "e101101"; the table holds no form made of
// digits alone.
TTipoEventoNFSe ConverteCodigoParaEventoNFSe(bool& Ok, std::string_view Codigo) {
  return TextoParaEnumerado(Ok, Codigo, CodigosEvento);
}
// Uses DescricoesEvento and not the code table, so the result is for display and cannot be given
// to ConverteCodigoParaEventoNFSe.
std::string ConverteEventoNFSeParaDescricao(TTipoEventoNFSe Valor) {
  return EnumeradoParaTexto(Valor, DescricoesEvento);
}
