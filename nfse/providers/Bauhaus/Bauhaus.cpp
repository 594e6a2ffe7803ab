#include "nfse/providers/Bauhaus/Bauhaus.h"

#include <exception>
#include <vector>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/BlocoCredenciais.h"
#include "nfse/core/JsonNFSe.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"
#include "platform/net/ClienteHttp.h"

namespace NFSe {

namespace {

using json = nlohmann::json;

bool Vazio(const std::string& Texto) {
  return Texto.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Without the trailing blanks and line breaks.
std::string SemFinal(std::string Texto) {
  const size_t Fim = Texto.find_last_not_of(" \t\r\n");
  Texto.erase(Fim == std::string::npos ? 0 : Fim + 1);
  return Texto;
}

std::string TextoDe(const json& Valor) {
  if (Valor.is_null()) return {};
  return Valor.is_string() ? Valor.get<std::string>() : Valor.dump();
}

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.UseCertificateHTTP = false;
  G.ModoEnvio = TModoEnvioNFSe::envGerarNFSe;
  G.ConsultaNFSe = false;
  G.FormatoArqEnvio = G.FormatoArqRetorno = G.FormatoArqEnvioSoap = G.FormatoArqRetornoSoap =
      G.FormatoArqRps = G.FormatoArqNFSe = TFormatoArq::tfaJson;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerChaveAutorizacao = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarUnitario = S.ConsultarRps = S.ConsultarNfse = S.CancelarNfse = S.SubstituirNfse = true;
  G.ServicosDisponibilizados = S;
  P.Schemas.Validar = false;
  return P;
}

}  // namespace

const TPerfilProvedor& PerfilBauhaus() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

// Web service.

std::string TVEZuNFSeXWebserviceBauhaus::Envia(const std::string& Mensagem) {
  MensagemOriginal = Mensagem;
  return Executa("", Mensagem, {});
}

std::string TVEZuNFSeXWebserviceBauhaus::GerarNFSe(const std::string&,
                                                   const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceBauhaus::ConsultarNFSePorRps(const std::string&,
                                                             const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceBauhaus::ConsultarNFSe(const std::string&,
                                                       const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceBauhaus::Cancelar(const std::string&,
                                                  const std::string& Mensagem) {
  return Envia(Mensagem);
}

std::string TVEZuNFSeXWebserviceBauhaus::SubstituirNFSe(const std::string&,
                                                        const std::string& Mensagem) {
  return Envia(Mensagem);
}

void TVEZuNFSeXWebserviceBauhaus::IncluiAutorizacao(std::vector<std::string>& Cabecalhos) {
  static const std::vector<TCabecalhoCredencial> Credenciais = {
      {"Authorization", {{"", TFonteCredencial::fcWSChaveAutoriz}}}};
  CabecalhosCredenciais(Credenciais, Cabecalhos);
}

std::string TVEZuNFSeXWebserviceBauhaus::AjustaXmlRetorno(const std::string& Retorno) {
  static const TAjusteRetorno Passos = {PassoRemoveDeclaracaoXml(), PassoReparaFechoJson()};
  return AplicaAjusteRetorno(Passos, Retorno, [](const std::string& Texto) { return Texto; });
}

// Provider: factories.

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderBauhaus::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Bauhaus>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderBauhaus::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Bauhaus>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderBauhaus::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  const int Ambiente = Componente().Configuracoes().WebServices().AmbienteCodigo();
  return std::make_unique<TVEZuNFSeXWebserviceBauhaus>(
      Componente(), "application/json", Requisicao.MetodoRequisicao,
      Requisicao.Url(PegaUrlServico(Servico), Ambiente), Servico);
}

// Replies.

void TVEZuNFSeProviderBauhaus::LeMensagemErro(const json& Json,
                                              TNFSeWebserviceResponse& Resposta) {
  const json* Mensagem = ObjetoJson(Json, "Message");
  if (!Mensagem) return;
  std::string Detalhes;
  if (const auto Lista = Mensagem->find("DetailError");
      Lista != Mensagem->end() && Lista->is_array())
    for (const json& Item : *Lista) Detalhes = TextoDe(Item) + "\r" + Detalhes;
  TNFSeEventoCollectionItem& Erro = Resposta.Erros.AdicionaItem();
  Erro.Codigo = Utf8::Apara(Utf8::Copia(TextoJson(*Mensagem, "Code"), 5, 3));
  Erro.Descricao =
      SemFinal(TextoJson(*Mensagem, "Message") + "\r" + TextoJson(*Mensagem, "MessageDev"));
  Erro.Correcao = SemFinal(TextoJson(*Mensagem, "Detail") + "\r" +
                           TextoJson(*Mensagem, "DetailDev") + "\r" + Detalhes);
}

std::optional<json> TVEZuNFSeProviderBauhaus::LeRetorno(TNFSeWebserviceResponse& Resposta) {
  Resposta.Sucesso = false;
  if (Vazio(Resposta.XmlRetorno)) {
    AdicionaErro(Resposta, TMensagemNFSe::msgXmlVazio);
    return std::nullopt;
  }
  try {
    json Json = json::parse(Resposta.XmlRetorno);
    LeMensagemErro(Json, Resposta);
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    return Json;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
    return std::nullopt;
  }
}

// Emission.

void TVEZuNFSeProviderBauhaus::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                 TNFSeParamsResponse& Params) {
  Resposta.XmlEnvio = Params.Xml;
  Requisicao.Define("", "POST");
}

void TVEZuNFSeProviderBauhaus::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  const std::optional<json> Json = LeRetorno(Resposta);
  if (!Json || !Resposta.Sucesso) return;
  const json* Dados = ObjetoJson(*Json, "DadosNfse");
  if (!Dados) return;
  Resposta.NumeroNota = TextoJson(*Dados, "Numero");
  const std::string Mensagem = TextoJson(*Dados, "Mensagem");
  if (Mensagem.find("AMBIENTE DE TESTE") == std::string::npos) return;
  Resposta.Sucesso = false;
  Resposta.NumeroNota.clear();
  Resposta.DescSituacao = "ATENÇÃO! AMBIENTE DE TESTE PARA VALIDAÇÃO DE INTEGRAÇÃO.";
  AdicionaErro(Resposta, TMensagemNFSe::msgErroProvedor, Mensagem).Correcao =
      "ENTRAR EM CONTATO COM A PREFEITURA PARA PEDIR A MUDANÇA PARA AMBIENTE EM PRODUÇÃO DO CNPJ "
      "DO EMISSOR";
}

// Queries.

void TVEZuNFSeProviderBauhaus::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  Resposta.XmlEnvio = "?NumeroRps=" + CodificaParteUrl(Resposta.NumeroRps);
  Requisicao.Define(Resposta.XmlEnvio, "GET");
}

void TVEZuNFSeProviderBauhaus::PreparaConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  const std::string& Numero = Resposta.InfConsultaNFSe().NumeroIniNFSe;
  if (Numero.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.XmlEnvio = "?NumeroNfse=" + CodificaParteUrl(Numero);
  Requisicao.Define(Resposta.XmlEnvio, "GET");
}

void TVEZuNFSeProviderBauhaus::TrataRetornoConsulta(TNFSeWebserviceResponse& Resposta) {
  const std::optional<json> Json = LeRetorno(Resposta);
  if (!Json || !Resposta.Sucesso) return;
  const json* Dados = ObjetoJson(*Json, "DadosNfse");
  if (!Dados) return;
  try {
    Resposta.NumeroNota = TextoJson(*Dados, "NumeroNfse");
    Resposta.Data = LeDataHoraPorPosicao(TextoJson(*Dados, "DataEmissao"));
    Resposta.Link = SemEntidadeEComercial(TextoJson(*Dados, "LinkNfse"));
    Resposta.Protocolo = TextoJson(*Dados, "CodigoValidacao");
    Resposta.Situacao = TextoJson(*Dados, "SituacaoNfse");
    const json* Rps = ObjetoJson(*Dados, "Rps");
    Resposta.NumeroLote = Rps ? TextoJson(*Rps, "Numero") : std::string();
    Resposta.SerieNota = Rps ? TextoJson(*Rps, "Serie") : std::string();
    if (Resposta.Situacao == "2") {
      Resposta.DescSituacao = "Cancelada";
      const json* Cancelamento = ObjetoJson(*Dados, "Cancelamento");
      Resposta.DataCanc = Cancelamento ? LeDataPorPosicao(TextoJson(*Cancelamento, "Data")) : 0;
    } else {
      Resposta.DescSituacao = "Normal";
      Resposta.DataCanc = 0;
    }
    TNotasFiscais& Notas = Componente().NotasFiscais();
    TNotaFiscal* Nota = !Resposta.NumeroLote.empty() ? Notas.BuscaPorNumeroRps(Resposta.NumeroLote)
                                                     : Notas.BuscaPorNumeroNFSe(Resposta.NumeroNota);
    SalvaArquivoNFSe(CarregaNotaXml(Nota, Resposta.XmlRetorno));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderBauhaus::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  TrataRetornoConsulta(Resposta);
}

void TVEZuNFSeProviderBauhaus::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  // A PDF is not read.
  if (Resposta.InfConsultaNFSe().TipoRetorno != 0) return;
  TrataRetornoConsulta(Resposta);
}

// Cancellation.

void TVEZuNFSeProviderBauhaus::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
  else if (Info.MotivoCancelamento.empty())
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
  if (Resposta.Erros.Count() > 0) return;
  nlohmann::ordered_json Dados;
  Dados["Numero"] = InteiroDoTexto(Info.NumeroNFSe);
  Dados["Cancelamento"]["Motivo"] = Info.MotivoCancelamento;
  Dados["Prestador"]["InscricaoMunicipal"] =
      InteiroDoTexto(SomenteDigitos(Componente().Configuracoes().Geral().Emitente.InscMun));
  nlohmann::ordered_json Raiz;
  Raiz["DadosNota"] = std::move(Dados);
  Resposta.XmlEnvio = Raiz.dump();
  Requisicao.Define("", "POST");
}

void TVEZuNFSeProviderBauhaus::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const std::optional<json> Json = LeRetorno(Resposta);
  if (!Json || !Resposta.Sucesso) return;
  if (const json* Dados = ObjetoJson(*Json, "DadosNfse")) {
    Resposta.NumeroNota = TextoJson(*Dados, "Numero");
    Resposta.DataCanc = LeDataPorPosicao(TextoJson(*Dados, "DataCancelamento"));
  }
}

}  // namespace NFSe
