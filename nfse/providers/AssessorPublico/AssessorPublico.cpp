#include "nfse/providers/AssessorPublico/AssessorPublico.h"

#include <exception>
#include <vector>

#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/NotasRetornadas.h"
#include "nfse/core/Relogio.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/DataHora.h"
#include "platform/base/Texto.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;
using F = TFonteCredencial;

// The children of the batch's IDENTIFICACAO, in the order the layout gives them.
const std::vector<std::string> OrdemIdentificacaoLote = {"MESCOMP", "ANOCOMP", "INSCRICAO",
                                                         "VERSAO"};

// The operation's number, first in the operation element.
TBlocoCredenciais Operacao(const char* Numero) {
  return {"", {{.Nome = "nfse:Operacao", .Fonte = F::fcLiteral, .Texto = Numero}}};
}

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.Identificador = "";
  G.UseCertificateHTTP = false;
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.DetalharServico = true;
  TVEZuNFSeXAutenticacao A;
  A.RequerCertificado = false;
  A.RequerLogin = true;
  G.Autenticacao = A;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.ConsultarLote = S.ConsultarNfse = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;
  P.Mensagens.NameSpace = "";
  P.Mensagens.Elementos = {{&TConfigMsgDados::XmlRps, std::nullopt, "", "NOTA"}};
  P.Schemas.Validar = false;

  // "nfse:Nfse.Execute" holding the operation's number, the user, the MD5 of
  // the password and the message escaped.
  P.SoHttps = true;
  P.Uris = {{"Nfse", TFonteUri::fuConstante, "nfse"}};
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap11;
  Op.Forma.Envoltorios = {{"Nfse.Execute", "nfse", "Nfse", TLocalNamespace::lnNenhum}};
  Op.Forma.Dados = {"nfse:Webxml", TConteudoParte::cpEscapado};
  Op.Forma.Credenciais = {{"",
                           {{.Nome = "nfse:Usuario", .Fonte = F::fcWSUser},
                            {.Nome = "nfse:Senha",
                             .Fonte = F::fcWSSenha,
                             .Transformacao = TTransformacaoCredencial::tcMd5}}}};
  Op.Forma.CredenciaisAntesDosDados = true;
  Op.Namespaces = {{"nfse", "Nfse"}};
  Op.Acao = {TOrigemAcao::oaLiteral, "nfseaction/ANFSE.Execute", "", false};
  Op.Linhas = {{.Servico = O::opRecepcionar, .Op = "Nfse.Execute", .Blocos = {Operacao("1")}},
               {.Servico = O::opCancelarNFSe, .Op = "Nfse.Execute", .Blocos = {Operacao("2")}},
               {.Servico = O::opConsultarLote, .Op = "Nfse.Execute", .Blocos = {Operacao("3")}},
               {.Servico = O::opConsultarNFSe, .Op = "Nfse.Execute", .Blocos = {Operacao("4")}}};
  P.AjusteRetorno = {PassoDecodificaEntidadesHtml(), PassoRemoveDeclaracaoXml(),
                     PassoLimpaQuebrasDeLinha()};

  TRegraMensagens M;
  M.Item = {"INCONSISTENCIA", ""};
  M.Codigo = {"", ""};
  M.Descricao = {"ERRO", ""};
  M.Correcao = {"", ""};
  M.MensagemVazia = true;
  P.LeituraMensagens = M;
  return P;
}

// The answer's Mensagem, or its root without one.
TElementoXml Mensagem(const TArvoreXml& Doc) {
  const TElementoXml M = Doc.Raiz().FilhoLocal("Mensagem");
  return M ? M : Doc.Raiz();
}

}  // namespace

const TPerfilProvedor& PerfilAssessorPublico() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderAssessorPublico::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_AssessorPublico>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderAssessorPublico::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_AssessorPublico>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderAssessorPublico::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

std::string TVEZuNFSeProviderAssessorPublico::TrocaRaizRps(const std::string& Xml) {
  return ElementoSemAtributos(Xml, "NOTA");
}

void TVEZuNFSeProviderAssessorPublico::LeMensagensRetorno(TElementoXml No,
                                                          TNFSeWebserviceResponse& Resposta,
                                                          const std::string& Grupo) {
  TRegraMensagens Regra = *PerfilAssessorPublico().LeituraMensagens;
  if (!Grupo.empty()) Regra.Listas = {Grupo};
  const size_t Antes = Resposta.Erros.Count();
  LeMensagensPorRegra(Regra, No, Resposta);
  for (size_t I = Antes; I < Resposta.Erros.Count(); ++I) {
    TNFSeEventoCollectionItem& Erro = Resposta.Erros.PegaItem(I);
    Erro.Descricao = Utf8::Apara(Erro.Descricao);
  }
}

std::string TVEZuNFSeProviderAssessorPublico::Pedido(
    std::initializer_list<std::pair<const char*, std::string>> Campos) const {
  TMensagemXml Xml;
  Xml.Abre("", "NFSE")
      .Abre("", "IDENTIFICACAO")
      .Campo("", "INSCRICAO", Componente().Configuracoes().Geral().Emitente.InscMun);
  for (const auto& [Nome, Valor] : Campos) Xml.Campo("", Nome, Valor);
  return Xml.Fecha("", "IDENTIFICACAO").Fecha("", "NFSE").Xml();
}

// Emission.

void TVEZuNFSeProviderAssessorPublico::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                         TNFSeParamsResponse& Params) {
  const TDateTime Hoje = Agora();
  TMensagemXml Xml;
  Xml.Abre("", "NFSE").Abre("", "IDENTIFICACAO");
  for (const std::string& Nome : OrdemIdentificacaoLote) {
    if (Nome == "MESCOMP") Xml.Campo("", Nome, FormatDateTime("mm", Hoje));
    if (Nome == "ANOCOMP") Xml.Campo("", Nome, FormatDateTime("yyyy", Hoje));
    if (Nome == "INSCRICAO")
      Xml.Campo("", Nome, Componente().Configuracoes().Geral().Emitente.InscMun);
    if (Nome == "VERSAO") Xml.Campo("", Nome, "1.00");
  }
  Resposta.XmlEnvio = Xml.Fecha("", "IDENTIFICACAO")
                          .Abre("", "NOTAS")
                          .Pronto(Params.Xml)
                          .Fecha("", "NOTAS")
                          .Fecha("", "NFSE")
                          .Xml();
}

void TVEZuNFSeProviderAssessorPublico::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml M = Doc->Raiz().FilhoLocal("Mensagem");
    if (Resposta.XmlRetorno.find("<INCONSISTENCIA>") != std::string::npos)
      LeMensagensRetorno(Mensagem(*Doc), Resposta, "NFSE");
    else
      Resposta.Protocolo = Utf8::Apara(M.Texto());
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

// Queries.

void TVEZuNFSeProviderAssessorPublico::PreparaConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  if (Resposta.NumeroLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  Resposta.XmlEnvio = Pedido({{"LOTE", Resposta.NumeroLote}});
}

void TVEZuNFSeProviderAssessorPublico::PreparaConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  if (Resposta.NumeroLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  const std::string& Numero = Resposta.InfConsultaNFSe().NumeroIniNFSe;
  if (Numero.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  Resposta.XmlEnvio = Pedido({{"LOTE", Resposta.NumeroLote}, {"SEQUENCIA", Numero}});
}

void TVEZuNFSeProviderAssessorPublico::TrataRetornoConsulta(TNFSeWebserviceResponse& Resposta) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Base = Mensagem(*Doc);
    LeMensagensRetorno(Base, Resposta, "NFSE");
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
    const TElementoXml Nfse = Base.FilhoLocal("NFSE");
    if (!Nfse) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    TListaNotasRetornadas Lista;
    Lista.Item = "NOTA";
    Lista.NumeroNFSe = {"COD"};
    Lista.ErroSemNotas = true;
    CarregaNotasRetornadas(*this, Componente().NotasFiscais(), Lista, Nfse, Resposta);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderAssessorPublico::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  TrataRetornoConsulta(Resposta);
}

void TVEZuNFSeProviderAssessorPublico::TrataRetornoConsultaNFSeporPeriodo(
    TNFSeConsultaNFSeResponse& Resposta) {
  TrataRetornoConsulta(Resposta);
}

// Cancellation.

void TVEZuNFSeProviderAssessorPublico::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroRps == 0) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  if (Info.NumeroLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  if (Info.MotivoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  Resposta.XmlEnvio = Pedido({{"LOTE", Info.NumeroLote},
                              {"SEQUENCIA", std::to_string(Info.NumeroRps)},
                              {"OBSERVACAO", Info.MotivoCancelamento}});
}

void TVEZuNFSeProviderAssessorPublico::TrataRetornoCancelaNFSe(
    TNFSeCancelaNFSeResponse& Resposta) {
  Resposta.Sucesso = false;
  try {
    const std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Resultado = Mensagem(*Doc).FilhoLocal("NFSE");
    if (!Resultado) {
      CancelamentoNaoConfirmado(Resposta, TMensagemNFSe::msgSemRetornoCancelamento);
      return;
    }
    LeMensagensRetorno(Resultado, Resposta, "");
    Resposta.Sucesso = Resposta.Erros.Count() == 0;
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
