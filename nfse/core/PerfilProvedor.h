#pragma once
// What one provider sets apart from its family's defaults, as data: one
// constant profile per provider (per version where versions differ), in the
// provider's own source file. Every section is optional; what a profile
// leaves unset keeps the family's value. The family applies it at the end of
// its set-up, once the municipality table has been read.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/ConfigProvedor.h"
#include "nfse/core/FormaRequisicao.h"
#include "nfse/core/GerarNfseV1.h"
#include "nfse/core/IdentificadoresProvedor.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/NFSeEscritorLeitor.h"
#include "nfse/core/ReescritaRequisicao.h"
#include "nfse/core/RegrasEscritor.h"

namespace NFSe {

// The code of each value of an enumeration, by the value's ordinal, in the
// order the conversions search it.
using TTabelaCodigos = std::vector<std::pair<int, std::string>>;

// The conversions whose codes a provider may replace.
enum class TTabelaConversao : uint8_t {
  tcSituacaoLoteRps,
  tcSimNao,
  tcRegimeEspecialTributacao,
  tcSituacaoTributaria,
  tcResponsavelRetencao,
  tcTipoPessoa,
  tcExigibilidadeISS,
  tcTipoRps,
  tcSituacaoTrib,
  tcTributacao,
  tcTipoDeducao,
  tcTipoTributacaoRPS,
  tcCondicaoPagamento
};
inline constexpr size_t QuantidadeTabelasConversao = 13;
using TTabelasConversao = std::array<TTabelaCodigos, QuantidadeTabelasConversao>;

// The base codes of every conversion.
const TTabelasConversao& TabelasConversaoPadrao();

struct TPerfilGeral {
  std::optional<std::string> Identificador, QuebradeLinha;
  std::optional<bool> UseCertificateHTTP, UseAuthorizationHeader;
  std::optional<int32_t> NumMaxRpsGerar, NumMaxRpsEnviar, NumMinRpsEnviar;
  std::optional<TModoEnvioNFSe> ModoEnvio;
  std::optional<bool> ConsultaSitLote, ConsultaLote, ConsultaNFSe;
  std::optional<bool> CancPreencherMotivo, CancPreencherSerieNfse, CancPreencherCodVerificacao;
  std::optional<bool> ConsultaPorFaixaPreencherNumNfseFinal;
  std::optional<bool> DetalharServico;
  std::optional<TFormatoArq> FormatoArqEnvio, FormatoArqRetorno, FormatoArqEnvioSoap,
      FormatoArqRetornoSoap, FormatoArqRps, FormatoArqNFSe, FormatoArqEvento;
  std::optional<TVEZuNFSeXAutenticacao> Autenticacao;
  std::optional<TVEZuNFSeXServicosDispobilizados> ServicosDisponibilizados;
};

struct TPerfilVersoes {
  std::optional<std::string> VersaoDados, VersaoAtrib, AtribVerLote;
};

// One message element's fields that differ.
struct TPerfilElemento {
  TDocElement TConfigMsgDados::*Elemento;
  std::optional<std::string> xmlns, InfElemento, DocElemento;
  // A URI role the xmlns is appended to as a path, when the table has it.
  std::string PapelXmlns;
};

// How DadosCabecalho is formed: left empty, the ABRASF header of the
// namespace given to DefineNamespaces, or a fixed text.
enum class TFormaCabecalho : uint8_t { fcVazio, fcAbrasf, fcTexto };

struct TPerfilMensagens {
  std::optional<std::string> NameSpace;  // given to DefineNamespaces
  // A URI role given to DefineNamespaces instead, when the table has it.
  std::string PapelNameSpace;
  std::optional<std::string> Prefixo, PrefixoTS;
  std::vector<TPerfilElemento> Elementos;
  std::optional<bool> GerarNSLoteRps, GerarPrestadorLoteRps, UsarNumLoteConsLote;
  std::optional<TFormaCabecalho> FormaCabecalho;
  std::string TextoCabecalho;  // for fcTexto; "{Uri:role}" is the role's value
  // The fixed start of every SOAP action, for a family whose operations
  // append their own tails to it.
  std::string BaseAcaoSoap;
  // The RPS of a batch keeps its root as written.
  bool MantemRaizRps = false;
  // "InfPedidoCancelamento" carries its Id alone, without the second
  // namespace declaration.
  bool CancelamentoSemNamespace2 = false;
};

struct TPerfilAssinatura {
  std::vector<bool TConfigAssinar::*> Assina;  // the requests signed
  std::optional<bool> UsarIdentificador;
};

struct TPerfilSchemas {
  std::optional<std::string> Todos;  // one name for every service
  std::vector<std::pair<std::string TConfigSchemas::*, std::string>> PorServico;
  std::optional<bool> Validar;
  // The services whose requests the provider validates; none: every one.
  std::optional<std::vector<TOperacaoNFSe>> Validados;
  // The files named are the provider's own, which the installation
  // supplies: a missing one lets the request go unvalidated, with an alert.
  bool DaInstalacao = false;
  // The folder of the schemas gains the municipality code's folder, then the
  // environment's ("Homologacao" or "Producao").
  bool PastaPorMunicipio = false, PastaPorAmbiente = false;
};

// A date's value code: Tipo, or, when the municipality parameter named
// Parametro holds texts of Escolhas (letter case aside), the code of the last
// of them.
struct TFormatoData {
  TipoCampoXml Tipo = tcxDataHora;
  std::string Parametro;
  std::vector<std::pair<std::string, TipoCampoXml>> Escolhas;

  TFormatoData(TipoCampoXml Tipo = tcxDataHora, std::string Parametro = "",
               std::vector<std::pair<std::string, TipoCampoXml>> Escolhas = {})
      : Tipo(Tipo), Parametro(std::move(Parametro)), Escolhas(std::move(Escolhas)) {}
  TipoCampoXml Resolve(const TVEZuNFSeXConfigParams& Params) const;
};

// The dates the ABRASF 2 reader reads with a code of its own.
enum class TDataLeitor : uint8_t {
  dlDataHoraCancelamento,  // "DataHora" of "Confirmacao"
  dlDataHoraConfirmacao,   // "DataHora" of "InfConfirmacaoCancelamento"
  dlDataEmissao,           // "DataEmissao" of "InfNfse"
  dlDataEmissaoRps,        // "DataEmissao" of "Rps"
  dlCompetencia
};
inline constexpr size_t QuantidadeDatasLeitor = 5;

// How the provider reads dates: those of its answers and those of its notes.
struct TPerfilDatas {
  std::optional<TFormatoData> FormatoDataRecebimento, FormatoDataEmissao, FormatoDataHora;
  std::array<std::optional<TFormatoData>, QuantidadeDatasLeitor> Leitor;  // by TDataLeitor

  std::optional<TFormatoData>& Data(TDataLeitor Qual) { return Leitor[static_cast<size_t>(Qual)]; }
};

// How one operation's request travels, for the providers whose profile
// gives a row per operation: the transport, how the message is wrapped
// inside the transport's body and where the answer is.
// The message alone, or an operation element holding the header and the
// message as child XML, as CDATA or as escaped text.
enum class TFormaMensagemWS : uint8_t { fmSomente, fmFilhoXml, fmCData, fmTextoEscapado };

struct TPerfilServicoWeb {
  TOperacaoNFSe Operacao = TOperacaoNFSe::opRecepcionar;
  TTransporteWS Transporte = TTransporteWS::twSoap11;
  std::string ContentType = "text/xml";
  std::string MetodoHttp = "POST";
  std::string SoapAction;
  bool AcaoSobreBase = false;  // SoapAction follows the environment's SoapAction base
  TFormaMensagemWS Forma = TFormaMensagemWS::fmSomente;
  std::string ElementoOperacao, NamespaceOperacao;  // the element may carry a prefix
  std::string ParametroCabecalho, ParametroMensagem;  // no header parameter: no header
  std::vector<std::string> Namespaces;  // declarations added to the envelope
  std::vector<std::string> TagsRetorno;
  TAjusteRetornoWS Ajuste = TAjusteRetornoWS::arNenhum;
};

struct TPerfilProvedor {
  TPerfilGeral Geral;
  TPerfilVersoes Versoes;
  TPerfilMensagens Mensagens;
  TPerfilAssinatura Assinatura;
  TPerfilSchemas Schemas;
  std::vector<std::pair<TTabelaConversao, TTabelaCodigos>> Conversoes;
  // The descriptions of the special tax regimes, by ordinal, replacing the
  // family's: a value without one is described empty.
  std::optional<TTabelaCodigos> DescricoesRegime;
  std::vector<TPerfilServicoWeb> ServicosWeb;  // one row per operation
  // Applied in order to each writer after its ConfiguraParametros.
  std::vector<TAjusteEscritor> Escritor;
  TPerfilDatas Datas;
  // The URI roles the requests name, and the provider's requests: one
  // shape and a row per operation.
  std::vector<TPapelUri> Uris;
  TOperacoesPerfil Operacoes;
  TRegrasEscritor RegrasEscritor;
  TIdentificadores Identificadores;

  // The row of the operation; none when the profile has none.
  const TPerfilServicoWeb* ServicoWeb(TOperacaoNFSe Operacao) const {
    for (const TPerfilServicoWeb& Linha : ServicosWeb)
      if (Linha.Operacao == Operacao) return &Linha;
    return nullptr;
  }

  // Applied in order to every answer after the base adjustment.
  TAjusteRetorno AjusteRetorno;
  // The answers' messages read by this rule in place of the family's.
  std::optional<TRegraMensagens> LeituraMensagens;
  // Applied in order to the requests around their validation.
  TReescritas Reescritas;
  // The requests carry secrets: they go only to "https://" addresses.
  bool SoHttps = false;
  // The query parameter that every service address carries the trimmed
  // WSChaveAutoriz in, percent-encoded; none: the address as it stands.
  std::string ParametroChaveNaUrl;
  // The emission modes an ABRASF 1 provider serves through GerarNfse.
  std::optional<TGerarNfseV1> GerarNfseV1;
};

}  // namespace NFSe
