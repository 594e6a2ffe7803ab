#include "nfse/providers/PadraoNacional/PadraoNacional.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "fiscal/core/Auxiliar.h"
#include "fiscal/core/Compactacao.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NFSeException.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Codificacao.h"
#include "platform/base/DataHora.h"
#include "platform/base/Documentos.h"
#include "platform/base/InteiroEstrito.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/crypto/Base64.h"
#include "platform/net/ClienteHttp.h"

namespace NFSe {

namespace {

using nlohmann::json;

const char* const NameSpaceNacional = "http://www.sped.fazenda.gov.br/nfse";

// A document unpacked from a reply is at most this large.
constexpr size_t TamanhoMaximoDocumento = 10 * 1024 * 1024;

// A member as text: strings as they are, numbers and booleans as their JSON
// text, null and absent as empty.
std::string Texto(const json& Objeto, const char* Nome) {
  if (!Objeto.is_object()) return {};
  const auto It = Objeto.find(Nome);
  if (It == Objeto.end() || It->is_null()) return {};
  if (It->is_string()) return It->get<std::string>();
  return It->dump();
}

int32_t Inteiro(const json& Objeto, const char* Nome) {
  const auto It = Objeto.find(Nome);
  if (It == Objeto.end() || It->is_null()) return 0;
  if (It->is_number_integer()) return It->get<int32_t>();
  return static_cast<int32_t>(std::stol(Texto(Objeto, Nome)));
}

// The elements of an array member; none when the member is no array.
const json& Lista(const json& Objeto, const char* Nome) {
  static const json Vazia = json::array();
  if (!Objeto.is_object()) return Vazia;
  const auto It = Objeto.find(Nome);
  return It != Objeto.end() && It->is_array() ? *It : Vazia;
}

TDateTime LeData(const std::string& Texto, TipoCampoXml Tipo) {
  if (Texto.empty()) return 0;
  const TValorCampoXml Lido = LeConteudoTipado("", Texto, Tipo);
  if (const auto* D = std::get_if<TDataHoraCampoXml>(&Lido)) return D->Valor;
  return 0;
}

// ISO 8601, read as the local date and time written.
TDateTime DataIso(const json& Objeto, const char* Nome) {
  return LeData(Texto(Objeto, Nome), tcxDataHora);
}

std::string DataCurta(const json& Objeto, const char* Nome) {
  return FormatDateTime("dd/mm/yyyy", LeData(Texto(Objeto, Nome), tcxData));
}

// A period's lines: its start and, with ComFim, its end.
void LinhasDaVigencia(std::vector<std::string>& Linhas, const json& Vigencia, bool ComFim = true) {
  Linhas.push_back("Data Inicial: " + DataCurta(Vigencia, "dtIni"));
  if (ComFim) Linhas.push_back("Data Final: " + DataCurta(Vigencia, "dtFim"));
}

std::string ComZeros(int64_t Valor, int Largura) {
  char B[32];
  std::snprintf(B, sizeof B, "%0*lld", Largura, static_cast<long long>(Valor));
  return B;
}

// Base64 text decoded (twice when asked) and unpacked as UTF-8 text, or
// Windows-1252 when it is not UTF-8; empty when nothing results.
std::string DecodificaDocumento(const std::string& Base64, bool DuasVezes = false) {
  std::optional<std::string> Bytes = DecodificaBase64(Base64);
  if (Bytes && DuasVezes) Bytes = DecodificaBase64(*Bytes);
  if (!Bytes || Bytes->empty()) return {};
  std::string Xml = Descompacta(*Bytes, TamanhoMaximoDocumento);
  return Utf8::Valido(Xml) ? Xml : Windows1252ParaUtf8(Xml);
}

TElementoXml FilhoExigido(TElementoXml No, const char* Nome) {
  const TElementoXml Filho = No ? No.Filho(Nome) : TElementoXml();
  if (!Filho) throw EVEZuNFSeException(std::string("Elemento ") + Nome + " não encontrado");
  return Filho;
}

std::string CodigoEvento(TTipoEventoNFSe Tipo) {
  return SomenteDigitos(ConverteEventoNFSeParaCodigo(Tipo));
}

constexpr const char* NomeRecusado = "nome de arquivo recusado: ";

// A file name from outside data, refused unless safe.
void ExigeNomeSeguro(const std::string& Nome) {
  if (!NomeArquivoSeguro(Nome)) throw EVEZuNFSeException(NomeRecusado + Nome);
}

// The service code of the parameter paths and replies: its digits cut in
// groups of 2, 2, 2 and 3 joined by dots, the dots always there.
std::string CodigoServicoParametro(const std::string& Codigo) {
  const std::string D = SomenteDigitos(Codigo);
  const auto Parte = [&D](size_t Inicio, size_t Tamanho) {
    return Inicio < D.size() ? D.substr(Inicio, Tamanho) : std::string();
  };
  return Parte(0, 2) + "." + Parte(2, 2) + "." + Parte(4, 2) + "." + Parte(6, 3);
}

struct TRegime {
  TnfseRegimeEspecialTributacao Valor;
  const char* Codigo;
  const char* Descricao;
};

constexpr TRegime Regimes[] = {
    {TnfseRegimeEspecialTributacao::retNenhum, "0", "0 - Nenhum"},
    {TnfseRegimeEspecialTributacao::retCooperativa, "1", "1 - Cooperativa"},
    {TnfseRegimeEspecialTributacao::retEstimativa, "2", "2 - Estimativa"},
    {TnfseRegimeEspecialTributacao::retMicroempresaMunicipal, "3", "3 - Microempresa Municipal"},
    {TnfseRegimeEspecialTributacao::retNotarioRegistrador, "4", "4 - Notário ou Registrador"},
    {TnfseRegimeEspecialTributacao::retISSQNAutonomos, "5", "5 - Profissional Autônomo"},
    {TnfseRegimeEspecialTributacao::retSociedadeProfissionais, "6",
     "6 - Sociedade de Profissionais"},
};

const TRegime* Regime(TnfseRegimeEspecialTributacao Valor) {
  for (const TRegime& R : Regimes)
    if (R.Valor == Valor) return &R;
  return nullptr;
}

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  G.ConsultaSitLote = false;
  G.ConsultaLote = false;
  G.FormatoArqEnvio = G.FormatoArqRetorno = G.FormatoArqEnvioSoap = G.FormatoArqRetornoSoap =
      TFormatoArq::tfaJson;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarRps = S.ConsultarNfseChave = S.EnviarEvento =
      S.ConsultarEvento = S.ConsultarDFe = S.ConsultarParam = true;
  G.ServicosDisponibilizados = S;
  P.Versoes = {"1.00", "1.00", "versao"};
  TPerfilMensagens& M = P.Mensagens;
  M.NameSpace = NameSpaceNacional;
  M.Elementos = {{&TConfigMsgDados::XmlRps, std::nullopt, "infDPS", "DPS"},
                 {&TConfigMsgDados::EnviarEvento, std::nullopt, "infPedReg", "pedRegEvento"}};
  M.FormaCabecalho = TFormaCabecalho::fcAbrasf;
  P.Assinatura.Assina = {&TConfigAssinar::RpsGerarNFSe, &TConfigAssinar::EnviarEvento};
  TPerfilSchemas& E = P.Schemas;
  E.Todos = "***";
  E.PorServico = {{&TConfigSchemas::GerarNFSe, "DPS_v1.00.xsd"},
                  {&TConfigSchemas::ConsultarNFSe, "DPS_v1.00.xsd"},
                  {&TConfigSchemas::ConsultarNFSeRps, "DPS_v1.00.xsd"},
                  {&TConfigSchemas::EnviarEvento, "pedRegEvento_v1.00.xsd"},
                  {&TConfigSchemas::ConsultarEvento, "DPS_v1.00.xsd"}};
  E.Validar = true;
  E.Validados = std::vector<TOperacaoNFSe>{TOperacaoNFSe::opGerarNFSe,
                                           TOperacaoNFSe::opEnviarEvento};
  return P;
}

}  // namespace

const TPerfilProvedor PerfilPadraoNacional = MontaPerfil();

void RegistraPadraoNacional(TRegistroProvedores& Registro) {
  Registro.Registra(TnfseProvedor::proPadraoNacional,
                    FabricaDe<TVEZuNFSeProviderPadraoNacional>(&PerfilPadraoNacional));
}

// Web service.

TVEZuNFSeXWebservicePadraoNacional::TVEZuNFSeXWebservicePadraoNacional(
    TVEZuNFSeX& Componente, std::string ContentType, std::string MetodoHttp, std::string URL,
    TOperacaoNFSe Operacao)
    : TVEZuNFSeXWebserviceRest(Componente, std::move(ContentType), std::move(MetodoHttp),
                               std::move(URL), Operacao) {
  FRetornoBruto = true;
}

std::string TVEZuNFSeXWebservicePadraoNacional::Envia(const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {});
}

#define OPERACAO_NACIONAL(Nome)                                                       \
  std::string TVEZuNFSeXWebservicePadraoNacional::Nome(const std::string&,            \
                                                       const std::string& Mensagem) { \
    return Envia(Mensagem);                                                           \
  }
OPERACAO_NACIONAL(GerarNFSe)
OPERACAO_NACIONAL(ConsultarNFSePorRps)
OPERACAO_NACIONAL(ConsultarNFSePorChave)
OPERACAO_NACIONAL(EnviarEvento)
OPERACAO_NACIONAL(ConsultarEvento)
OPERACAO_NACIONAL(ConsultarDFe)
OPERACAO_NACIONAL(ConsultarParam)
#undef OPERACAO_NACIONAL

std::string TVEZuNFSeXWebservicePadraoNacional::AjustaXmlRetorno(const std::string& Retorno) {
  if (Retorno.find("%PDF-") != std::string::npos || Utf8::Valido(Retorno)) return Retorno;
  return Windows1252ParaUtf8(Retorno);
}

// Provider: set-up and factories.

void TVEZuNFSeProviderPadraoNacional::ConfiguraProvedor() {
  TVEZuNFSeProviderProprio::ConfiguraProvedor();
  Requisicao = TRequisicaoRest();
  ChaveEvento.clear();
  TipoConsultaEvento = 1;
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderPadraoNacional::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_PadraoNacional>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderPadraoNacional::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_PadraoNacional>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderPadraoNacional::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const int Ambiente = Componente().Configuracoes().WebServices().AmbienteCodigo();
  return std::make_unique<TVEZuNFSeXWebservicePadraoNacional>(
      Componente(), Requisicao.MimeType, Requisicao.MetodoRequisicao,
      Requisicao.Url(PegaUrlServico(Servico), Ambiente), Servico);
}

// Regime conversions.

std::string TVEZuNFSeProviderPadraoNacional::CodificaRegimeEspecialTributacao(
    TnfseRegimeEspecialTributacao Valor) {
  const TRegime* R = Regime(Valor);
  return R ? R->Codigo : "";
}

TnfseRegimeEspecialTributacao TVEZuNFSeProviderPadraoNacional::DecodificaRegimeEspecialTributacao(
    bool& Ok, const std::string& Codigo) {
  for (const TRegime& R : Regimes)
    if (Codigo == R.Codigo) {
      Ok = true;
      return R.Valor;
    }
  Ok = false;
  return TnfseRegimeEspecialTributacao::retNenhum;
}

std::string TVEZuNFSeProviderPadraoNacional::DescreveRegimeEspecialTributacao(
    TnfseRegimeEspecialTributacao Valor) {
  const TRegime* R = Regime(Valor);
  return R ? R->Descricao : "";
}

// Messages and replies.

void TVEZuNFSeProviderPadraoNacional::LeMensagensJson(const json& Json,
                                                      TNFSeWebserviceResponse& Resposta,
                                                      const std::string& Chave) {
  const auto Le = [&](const std::string& Nome, TNFSeEventoCollection& Destino) {
    const auto It = Json.find(Nome);
    if (It == Json.end()) return;
    const auto Uma = [&](const json& Mensagem) {
      if (!Mensagem.is_object()) return;
      const bool Maiuscula = !Texto(Mensagem, "Codigo").empty();
      if (!Maiuscula && Texto(Mensagem, "codigo").empty()) return;
      TNFSeEventoCollectionItem& Item = Destino.AdicionaItem();
      Item.Codigo = Texto(Mensagem, Maiuscula ? "Codigo" : "codigo");
      Item.Descricao = Texto(Mensagem, Maiuscula ? "Descricao" : "descricao");
      Item.Correcao = Texto(Mensagem, Maiuscula ? "Complemento" : "complemento");
    };
    if (It->is_array())
      for (const json& Mensagem : *It) Uma(Mensagem);
    else
      Uma(*It);
  };
  for (const std::string& Nome : {Chave, std::string("erros"), std::string("erro")})
    Le(Nome, Resposta.Erros);
  for (const char* Nome : {"Alertas", "alertas"}) Le(Nome, Resposta.Alertas);
}

bool TVEZuNFSeProviderPadraoNacional::LeRespostaJson(TNFSeWebserviceResponse& Resposta,
                                                     json& Json) {
  if (Resposta.XmlRetorno.find_first_not_of(" \t\r\n") == std::string::npos) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    Resposta.Sucesso = false;
    return false;
  }
  try {
    Json = json::parse(Resposta.XmlRetorno);
    if (!Json.is_object()) throw EVEZuNFSeException("a resposta não é um objeto JSON");
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    Resposta.Sucesso = false;
    return false;
  }
  LeMensagensJson(Json, Resposta, "Erros");
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return true;
}

void TVEZuNFSeProviderPadraoNacional::CarregaNFSeDoDps(const std::string& Xml) {
  const TArvoreXml Doc = TArvoreXml::Le(Xml);
  const TElementoXml Inf = FilhoExigido(Doc.Raiz(), "infNFSe");
  const TElementoXml Dps = FilhoExigido(FilhoExigido(Inf, "DPS"), "infDPS");
  const std::string Numero = FilhoExigido(Dps, "nDPS").Texto();
  TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorNumeroRps(Numero);
  SalvaArquivoNFSe(CarregaNotaXml(Nota, Xml));
}

void TVEZuNFSeProviderPadraoNacional::LeEventoRetornado(const std::string& Xml,
                                                        TNFSeWebserviceResponse& Resposta) {
  const TArvoreXml Doc = TArvoreXml::Le(Xml);
  const TElementoXml Inf = FilhoExigido(Doc.Raiz(), "infEvento");
  Resposta.idEvento = SomenteDigitos(Inf.Atributo("Id"));
  const TElementoXml Sequencia = Inf.Filho("nSeqEvento");
  Resposta.nSeqEvento =
      static_cast<int32_t>(TentaLeInteiroEstrito(Sequencia ? Sequencia.Texto() : "").value_or(0));
  Resposta.Data = LeData(Inf.Filho("dhProc") ? Inf.Filho("dhProc").Texto() : "", tcxDataHora);
  bool Ok = false;
  const std::string Codigo =
      Resposta.idEvento.size() > 50 ? Resposta.idEvento.substr(50, 6) : std::string();
  Resposta.tpEvento = ConverteCodigoParaEventoNFSe(Ok, "e" + Codigo);
  const TElementoXml Pedido = Inf.Filho("pedRegEvento");
  const TElementoXml InfPedido = Pedido ? Pedido.Filho("infPedReg") : TElementoXml();
  const TElementoXml Chave = InfPedido ? InfPedido.Filho("chNFSe") : TElementoXml();
  Resposta.IdNota = Chave ? Chave.Texto() : std::string();
  const std::string Nome = Resposta.idEvento + "-procEveNFSe";
  ExigeNomeSeguro(Nome);
  SalvaArquivoEvento(Nome, Xml);
}

// Emission.

void TVEZuNFSeProviderPadraoNacional::PreparaEmite(TNFSeEmiteResponse& Resposta) {
  TNotasFiscais& Notas = Componente().NotasFiscais();
  const size_t N = Notas.Count();
  ConfereMaximoNotas(Resposta, N, Resposta.MaxRps, TMensagemNFSe::msgMaximoDps);
  if (Resposta.Erros.Count() > 0) return;

  const TConfigAssinar& A = PegaConfigAssinar();
  const TModoEnvioNFSe Modo = Resposta.ModoEnvio;
  const bool Assinar = (A.Rps && (Modo == TModoEnvioNFSe::envLoteAssincrono ||
                                  Modo == TModoEnvioNFSe::envLoteSincrono)) ||
                       (A.RpsGerarNFSe && Modo == TModoEnvioNFSe::envGerarNFSe);
  std::string Requisicao;
  for (size_t I = 0; I < N; ++I) {
    TNotaFiscal& Nota = Notas.PegaItem(I);
    Nota.GeraXml();
    Resposta.XmlEnvio = TrocaQuebraDeLinha(ConverteXmlParaUtf8(Nota.XmlRps), "");
    AssinaRequisicao(Resposta, Assinar, PegaConfigMsgDados().XmlRps);
    if (Resposta.Erros.Count() > 0) return;
    Nota.XmlRps = Resposta.XmlEnvio;
    SalvaArquivoRps(Nota);
    Requisicao += Nota.XmlRps;
  }
  Resposta.XmlEnvio = Requisicao;
}

void TVEZuNFSeProviderPadraoNacional::ValidaSchema(TNFSeWebserviceResponse& Resposta,
                                                   TOperacaoNFSe Servico) {
  const bool Dps = Servico == TOperacaoNFSe::opGerarNFSe;
  if (!Dps && Servico != TOperacaoNFSe::opEnviarEvento) return;
  TVEZuNFSeProviderProprio::ValidaSchema(Resposta, Servico);
  if (Resposta.Erros.Count() > 0) return;
  const std::string Xml = TrocaQuebraDeLinha(Resposta.XmlEnvio, "");
  const std::string Base64 = CodificaBase64(Compacta(Xml));
  const char* Membro = Dps ? "dpsXmlGZipB64" : "pedidoRegistroEventoXmlGZipB64";
  Resposta.XmlEnvio = json{{Membro, Base64}}.dump();
  Requisicao.Define(Dps ? "/nfse" : "/nfse/" + CodificaParteUrl(ChaveEvento) + "/eventos",
                    "POST");
}

void TVEZuNFSeProviderPadraoNacional::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  json Json;
  if (!LeRespostaJson(Resposta, Json)) return;
  try {
    Resposta.Data = DataIso(Json, "dataHoraProcessamento");
    Resposta.IdNota = Texto(Json, "idDPS");
    if (Resposta.IdNota.empty()) Resposta.IdNota = Texto(Json, "idDps");
    Resposta.Link = Texto(Json, "chaveAcesso");
    const std::string Xml = DecodificaDocumento(Texto(Json, "nfseXmlGZipB64"));
    if (Xml.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    {
      const TArvoreXml Doc = TArvoreXml::Le(Xml);
      const TElementoXml Inf = FilhoExigido(Doc.Raiz(), "infNFSe");
      Resposta.NumeroNota = FilhoExigido(Inf, "nNFSe").Texto();
      Resposta.Data = LeData(FilhoExigido(Inf, "dhProc").Texto(), tcxDataHora);
    }
    CarregaNFSeDoDps(Xml);
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    Resposta.Sucesso = false;
  }
}

// Events.

void TVEZuNFSeProviderPadraoNacional::PreparaEnviaEvento(TNFSeEnviarEventoResponse& Resposta) {
  TpedRegEvento& P = Resposta.InfEvento.pedRegEvento;
  if (P.chNFSe.find_first_not_of(" \t\r\n") == std::string::npos) {
    AdicionaErro(Resposta, TMensagemNFSe::msgNenhumEvento);
    return;
  }
  TConfiguracoesNFSe& Conf = Componente().Configuracoes();
  // A CNPJ with letters keeps them: the schema, which takes digits only,
  // refuses it by name instead of the digits going as another document.
  const std::string Documento = CaracteresCpfCnpj(Conf.Geral().Emitente.CNPJ);
  const std::string Codigo = ConverteEventoNFSeParaCodigo(P.tpEvento);
  P.Id = P.chNFSe + SomenteDigitos(Codigo) + ComZeros(P.nPedRegEvento, 3);

  ObtemConfFusoHorario().Copia(Conf.WebServices().TimeZoneConf);
  TMensagemXml Xml;
  Xml.Abre("", "pedRegEvento",
           DeclaracaoNamespacePadrao(PegaConfigMsgDados().EnviarEvento.xmlns) + " versao=\"" +
               EscapaTextoXml(PegaConfigWebServices().VersaoAtrib) + "\"")
      .Abre("", "infPedReg", " Id=\"PRE" + EscapaTextoXml(P.Id) + "\"")
      .Campo("", "tpAmb", std::to_string(P.tpAmb))
      .Campo("", "verAplic", P.verAplic)
      .Campo("", "dhEvento", FormataDataHoraUtcPorUf(Conf.WebServices().UF(), P.dhEvento))
      .Campo("", Documento.size() > 11 ? "CNPJAutor" : "CPFAutor", Documento)
      .Campo("", "chNFSe", P.chNFSe)
      .Campo("", "nPedRegEvento", ComZeros(P.nPedRegEvento, 3))
      .Abre("", Codigo)
      .Campo("", "xDesc", ConverteEventoNFSeParaDescricao(P.tpEvento));
  // The substitution's motive codes are two digits ("01" ... "05", "99").
  const auto Motivo = [&Xml, &P] {
    Xml.Campo("", "cMotivo",
              P.tpEvento == TTipoEventoNFSe::tevCancelamentoSubstituicao
                  ? ComZeros(P.cMotivo, 2)
                  : std::to_string(P.cMotivo))
        .Campo("", "xMotivo", P.xMotivo);
  };
  switch (P.tpEvento) {
    case TTipoEventoNFSe::tevCancelamento:
    case TTipoEventoNFSe::tevSolicitacaoAnaliseFiscal:
      Motivo();
      break;
    case TTipoEventoNFSe::tevCancelamentoSubstituicao:
      Motivo();
      Xml.Campo("", "chSubstituta", P.chSubstituta);
      break;
    case TTipoEventoNFSe::tevRejeicaoPrestador:
    case TTipoEventoNFSe::tevRejeicaoTomador:
    case TTipoEventoNFSe::tevRejeicaoIntermediario:
      Xml.Abre("", "infRej");
      Motivo();
      Xml.Fecha("", "infRej");
      break;
    default:
      break;
  }
  Xml.Fecha("", Codigo).Fecha("", "infPedReg").Fecha("", "pedRegEvento");
  Resposta.XmlEnvio = TrocaQuebraDeLinha(ConverteXmlParaUtf8(Xml.Xml()), "");
  ChaveEvento = P.chNFSe;
  if (NomeArquivoSeguro(P.Id)) SalvaArquivoEvento(P.Id + "-pedRegEvento", Resposta.XmlEnvio);
}

void TVEZuNFSeProviderPadraoNacional::TrataRetornoEnviaEvento(TNFSeEnviarEventoResponse& Resposta) {
  json Json;
  if (!LeRespostaJson(Resposta, Json)) return;
  try {
    Resposta.Data = DataIso(Json, "dataHoraProcessamento");
    const std::string Evento = Texto(Json, "eventoXmlGZipB64");
    if (Evento.empty()) return;
    const std::string Xml = DecodificaDocumento(Evento);
    if (Xml.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumEventoRetornado);
      return;
    }
    LeEventoRetornado(Xml, Resposta);
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    Resposta.Sucesso = false;
  }
}

void TVEZuNFSeProviderPadraoNacional::PreparaConsultaEvento(
    TNFSeConsultarEventoResponse& Resposta) {
  if (Resposta.ChaveNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemChaveNFSe);
    return;
  }
  std::string Caminho = "/nfse/" + CodificaParteUrl(Resposta.ChaveNFSe) + "/eventos";
  if (Resposta.nSeqEvento != 0) {
    TipoConsultaEvento = 3;
    Caminho += "/" + CodigoEvento(Resposta.tpEvento) + "/" + ComZeros(Resposta.nSeqEvento, 3);
  } else if (Resposta.tpEvento != TTipoEventoNFSe::tevNenhum) {
    TipoConsultaEvento = 2;
    Caminho += "/" + CodigoEvento(Resposta.tpEvento);
  } else {
    TipoConsultaEvento = 1;
  }
  Resposta.XmlEnvio = Caminho;
  Requisicao.Define(Caminho, "GET");
}

void TVEZuNFSeProviderPadraoNacional::TrataRetornoConsultaEvento(
    TNFSeConsultarEventoResponse& Resposta) {
  json Json;
  if (!LeRespostaJson(Resposta, Json)) return;
  try {
    Resposta.Data = DataIso(Json, "dataHoraProcessamento");
    for (const json& Evento : Lista(Json, "eventos")) {
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.ChaveAcesso = Texto(Evento, "chaveAcesso");
      bool Ok = false;
      Resumo.TipoDocumento =
          "Evento de " + ConverteEventoNFSeParaDescricao(
                             ConverteCodigoParaEventoNFSe(Ok, "e" + Texto(Evento, "tipoEvento")));
      try {
        const std::string Xml =
            DecodificaDocumento(Texto(Evento, "arquivoXml"), TipoConsultaEvento == 3);
        if (Xml.empty()) {
          AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
          break;
        }
        LeEventoRetornado(Xml, Resposta);
      } catch (const std::exception& E) {
        AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
      }
    }
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    Resposta.Sucesso = false;
  }
}

// Queries.

void TVEZuNFSeProviderPadraoNacional::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemChaveDps);
    return;
  }
  Resposta.XmlEnvio = "/dps/" + CodificaParteUrl(Resposta.NumeroRps);
  Requisicao.Define(Resposta.XmlEnvio, "GET");
}

void TVEZuNFSeProviderPadraoNacional::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  json Json;
  if (!LeRespostaJson(Resposta, Json)) return;
  try {
    Resposta.Data = DataIso(Json, "dataHoraProcessamento");
    Resposta.IdNota = Texto(Json, "chaveAcesso");
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    Resposta.Sucesso = false;
  }
}

void TVEZuNFSeProviderPadraoNacional::PreparaConsultaNFSeporChave(
    TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Inf = Resposta.InfConsultaNFSe();
  if (Inf.ChaveNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemChaveNFSe);
    return;
  }
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSePorChave;
  Resposta.XmlEnvio =
      (Inf.TipoRetorno == 1 ? "/danfse/" : "/nfse/") + CodificaParteUrl(Inf.ChaveNFSe);
  Requisicao.Define(Resposta.XmlEnvio, "GET");
}

void TVEZuNFSeProviderPadraoNacional::TrataRetornoConsultaNFSeporChave(
    TNFSeConsultaNFSeResponse& Resposta) {
  const TInfConsultaNFSe& Inf = Resposta.InfConsultaNFSe();
  if (Inf.TipoRetorno == 1) {
    if (Resposta.XmlRetorno.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
      Resposta.Sucesso = false;
      return;
    }
    if (!NomeArquivoSeguro(Inf.ChaveNFSe)) {
      AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, NomeRecusado + Inf.ChaveNFSe + "-nfse.pdf");
      Resposta.Sucesso = false;
      return;
    }
    SalvaPdfNFSe(Inf.ChaveNFSe, Resposta.XmlRetorno);
    return;
  }
  json Json;
  if (!LeRespostaJson(Resposta, Json)) return;
  try {
    Resposta.Data = DataIso(Json, "dataHoraProcessamento");
    const std::string Xml = DecodificaDocumento(Texto(Json, "nfseXmlGZipB64"));
    if (Xml.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    CarregaNFSeDoDps(Xml);
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    Resposta.Sucesso = false;
  }
}

void TVEZuNFSeProviderPadraoNacional::PreparaConsultaDFe(TNFSeConsultarDFeResponse& Resposta) {
  Resposta.XmlEnvio = Resposta.ChaveNFSe.empty()
                          ? "/DFe/" + std::to_string(Resposta.NSU)
                          : "/NFSe/" + CodificaParteUrl(Resposta.ChaveNFSe) + "/Eventos";
  Requisicao.Define(Resposta.XmlEnvio, "GET");
}

void TVEZuNFSeProviderPadraoNacional::TrataRetornoConsultaDFe(TNFSeConsultarDFeResponse& Resposta) {
  json Json;
  if (!LeRespostaJson(Resposta, Json)) return;
  try {
    Resposta.Data = DataIso(Json, "DataHoraProcessamento");
    Resposta.Situacao = Texto(Json, "StatusProcessamento");
    if (Resposta.Situacao != "DOCUMENTOS_LOCALIZADOS") return;
    for (const json& Documento : Lista(Json, "LoteDFe")) {
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.NSU = Inteiro(Documento, "NSU");
      Resumo.ChaveAcesso = Texto(Documento, "ChaveAcesso");
      Resumo.TipoDocumento = Texto(Documento, "TipoDocumento");
      const std::string Xml = DecodificaDocumento(Texto(Documento, "ArquivoXml"));
      if (Xml.empty()) {
        AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
        break;
      }
      try {
        if (Resumo.TipoDocumento != "NFSE") {
          LeEventoRetornado(Xml, Resposta);
          continue;
        }
        const TArvoreXml Doc = TArvoreXml::Le(Xml);
        const TElementoXml Dps =
            FilhoExigido(FilhoExigido(FilhoExigido(Doc.Raiz(), "infNFSe"), "DPS"), "infDPS");
        const TElementoXml Prest = FilhoExigido(Dps, "prest");
        std::string Prestador = Prest.Filho("CNPJ") ? Prest.Filho("CNPJ").Texto() : "";
        if (Prestador.empty() && Prest.Filho("CPF")) Prestador = Prest.Filho("CPF").Texto();
        TNotaFiscal* Nota = Componente().NotasFiscais().BuscaPorRps(
            Prestador, FilhoExigido(Dps, "serie").Texto(), FilhoExigido(Dps, "nDPS").Texto());
        SalvaArquivoNFSe(CarregaNotaXml(Nota, Xml));
      } catch (const std::exception& E) {
        AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
      }
    }
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    Resposta.Sucesso = false;
  }
}

void TVEZuNFSeProviderPadraoNacional::PreparaConsultaParametros(
    TNFSeConsultarParamResponse& Resposta) {
  const std::string P = "/parametros_municipais/" + std::to_string(Resposta.CodigoMunicipio);
  const std::string C = CodificaParteUrl(CodigoServicoParametro(Resposta.CodigoServico));
  const std::string D = CodificaParteUrl(FormatDateTime("mm-dd-yyyy", Resposta.Competencia));
  const std::string B = CodificaParteUrl(Resposta.NumeroBeneficio);
  std::string Caminho;
  switch (Resposta.TipoParametro) {
    case TGrupoParametroMunicipal::gpmAliquota:
      Caminho = P + "/" + C + "/" + D + "/aliquota";
      break;
    case TGrupoParametroMunicipal::gpmHistoricoAliquota:
      Caminho = P + "/" + C + "/historicoaliquotas";
      break;
    case TGrupoParametroMunicipal::gpmConvenio:
      Caminho = P + "/convenio";
      break;
    case TGrupoParametroMunicipal::gpmRegimesEspeciais:
      Caminho = P + "/" + C + "/" + D + "/regimes_especiais";
      break;
    case TGrupoParametroMunicipal::gpmRetencoes:
      Caminho = P + "/" + D + "/retencoes";
      break;
    case TGrupoParametroMunicipal::gpmBeneficios:
      Caminho = P + "/" + B + "/" + D + "/beneficio";
      break;
  }
  Resposta.XmlEnvio = Caminho;
  Requisicao.Define(Caminho, "GET");
}

void TVEZuNFSeProviderPadraoNacional::LeHistoricoParametro(const json& Objeto,
                                                           TNFSeConsultarParamResponse& Resposta) {
  for (const json& Vigencia : Lista(Objeto, "hist")) LinhasDaVigencia(Resposta.Parametros, Vigencia);
}

void TVEZuNFSeProviderPadraoNacional::TrataRetornoConsultaParametros(
    TNFSeConsultarParamResponse& Resposta) {
  json Json;
  if (!LeRespostaJson(Resposta, Json)) return;
  std::vector<std::string>& Linhas = Resposta.Parametros;
  try {
    Resposta.Data = LeData(Texto(Json, "dataHoraProcessamento"), tcxDataBR);
    Linhas.clear();
    Linhas.push_back("Mensagem: " + Texto(Json, "mensagem"));
    if (const auto A = Json.find("aliquotas"); A != Json.end() && A->is_object()) {
      const std::string C = CodigoServicoParametro(Resposta.CodigoServico);
      for (const json& Aliquota : Lista(*A, C.c_str())) {
        Linhas.push_back("Alíquota: " + Texto(Aliquota, "aliq"));
        LinhasDaVigencia(Linhas, Aliquota, false);
      }
    }
    if (const auto C = Json.find("parametrosConvenio"); C != Json.end() && C->is_object()) {
      Linhas.push_back("Aderente ao Ambiente Nacional: " + Texto(*C, "aderenteAmbienteNacional"));
      Linhas.push_back("Aderente ao Emissor Nacional: " + Texto(*C, "aderenteEmissorNacional"));
      Linhas.push_back("Aderente ao MAN: " + Texto(*C, "aderenteMAN"));
      Linhas.push_back("orig Cad: " + Texto(*C, "origCad"));
      Linhas.push_back("Permite Aproveitameto de Créditos: " +
                       Texto(*C, "permiteAproveitametoDeCreditos"));
    }
    if (const auto R = Json.find("retencoes"); R != Json.end() && R->is_object()) {
      const auto Art6 = R->find("art6");
      if (Art6 == R->end() || !Art6->is_object())
        throw EVEZuNFSeException("retencoes sem o objeto art6");
      Linhas.push_back("Habilitado: " + Texto(*Art6, "habilitado"));
      LeHistoricoParametro(*Art6, Resposta);
      for (const json& Municipal : Lista(*R, "retMun")) {
        Linhas.push_back("Descrição: " + Texto(Municipal, "desc"));
        LinhasDaVigencia(Linhas, Municipal);
        for (const json& Servico : Lista(Municipal, "serv")) {
          Linhas.push_back("Código: " + Texto(Servico, "codigo"));
          LeHistoricoParametro(Servico, Resposta);
        }
      }
      for (const json& Responsavel : Lista(*R, "respTrib")) {
        Linhas.push_back("Tipo Inscrição: " + Texto(Responsavel, "tpInsc"));
        Linhas.push_back("Inscrição: " + Texto(Responsavel, "insc"));
        LeHistoricoParametro(Responsavel, Resposta);
      }
    }
  } catch (const std::exception& E) {
    AdicionaErro(Resposta, TMensagemNFSe::msgErroConexao, E.what());
    Resposta.Sucesso = false;
  }
}

}  // namespace NFSe
