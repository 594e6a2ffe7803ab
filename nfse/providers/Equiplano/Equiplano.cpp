#include "nfse/providers/Equiplano/Equiplano.h"

#include <cstdint>
#include <exception>
#include <vector>

#include "nfse/core/AjusteRetorno.h"
#include "nfse/core/AuxiliarProprio.h"
#include "nfse/core/AuxiliarProvedor.h"
#include "nfse/core/LeituraMensagens.h"
#include "nfse/core/MensagemXml.h"
#include "nfse/core/NotasFiscais.h"
#include "nfse/core/VEZuNFSeX.h"
#include "platform/base/Documentos.h"
#include "platform/base/Texto.h"
#include "platform/base/TextoLivre.h"

namespace NFSe {

namespace {

using O = TOperacaoNFSe;

TPerfilProvedor MontaPerfil() {
  TPerfilProvedor P;
  TPerfilGeral& G = P.Geral;
  G.ModoEnvio = TModoEnvioNFSe::envLoteAssincrono;
  G.DetalharServico = true;
  TVEZuNFSeXServicosDispobilizados S;
  S.EnviarLoteAssincrono = S.ConsultarSituacao = S.ConsultarLote = S.ConsultarRps =
      S.ConsultarNfse = S.CancelarNfse = true;
  G.ServicosDisponibilizados = S;

  // The provider's namespace and the service's: the municipality's published
  // values.
  P.Uris = {{"EquiplanoEsquema", TFonteUri::fuSecao}, {"EquiplanoServico", TFonteUri::fuSecao}};
  P.Mensagens.PapelNameSpace = "EquiplanoEsquema";
  P.Mensagens.Prefixo = "es";
  P.Mensagens.FormaCabecalho = TFormaCabecalho::fcTexto;
  P.Mensagens.TextoCabecalho = "1";
  P.Mensagens.Elementos = {
      {&TConfigMsgDados::XmlRps, std::nullopt, "", "rps"},
      {&TConfigMsgDados::LoteRps, std::nullopt, "lote", "enviarLoteRpsEnvio"},
      {&TConfigMsgDados::ConsultarSituacao, std::nullopt, "prestador",
       "esConsultarSituacaoLoteRpsEnvio"},
      {&TConfigMsgDados::ConsultarLote, std::nullopt, "prestador", "esConsultarLoteRpsEnvio"},
      {&TConfigMsgDados::ConsultarNFSeRps, std::nullopt, "rps", "esConsultarNfsePorRpsEnvio"},
      {&TConfigMsgDados::ConsultarNFSe, std::nullopt, "prestador", "esConsultarNfseEnvio"},
      {&TConfigMsgDados::CancelarNFSe, std::nullopt, "prestador", "esCancelarNfseEnvio"}};
  using A = TConfigAssinar;
  P.Assinatura.Assina = {&A::LoteRps,          &A::ConsultarSituacao, &A::ConsultarLote,
                         &A::ConsultarNFSeRps, &A::ConsultarNFSe,     &A::CancelarNFSe};
  using E = TConfigSchemas;
  P.Schemas.Todos = "***";
  P.Schemas.PorServico = {{&E::Recepcionar, "esRecepcionarLoteRpsEnvio_v01.xsd"},
                          {&E::ConsultarSituacao, "esConsultarSituacaoLoteRpsEnvio_v01.xsd"},
                          {&E::ConsultarLote, "esConsultarLoteRpsEnvio_v01.xsd"},
                          {&E::ConsultarNFSeRps, "esConsultarNfsePorRpsEnvio_v01.xsd"},
                          {&E::ConsultarNFSe, "esConsultarNfseEnvio_v01.xsd"},
                          {&E::CancelarNFSe, "esCancelarNfseEnvio_v01.xsd"}};
  P.Schemas.Validar = true;
  P.Schemas.DaInstalacao = true;
  // By ordinal: not processed, with error, with warning, with success; an
  // unknown code reads as the first.
  P.Conversoes = {{TTabelaConversao::tcSituacaoLoteRps, {{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}}};

  // The request escaped in ser:xml beside the layout version.
  TOperacoesPerfil& Op = P.Operacoes;
  Op.Transporte = TTransporteWS::twSoap11;
  Op.Forma.Envoltorios = {{"{Op}", "ser", "EquiplanoServico", TLocalNamespace::lnNoEnvelope, {}}};
  Op.Forma.Cabecalho = {"ser:nrVersaoXml", TConteudoParte::cpFilhoXml, ""};
  Op.Forma.Dados = {"ser:xml", TConteudoParte::cpEscapado, ""};
  Op.Acao = {TOrigemAcao::oaLiteral, "urn:", "", true, "", ""};
  Op.Caminho = {"return", "{Resposta}"};
  Op.Linhas = {
      {O::opRecepcionar, "esRecepcionarLoteRps", "esEnviarLoteRpsResposta"},
      {O::opConsultarSituacao, "esConsultarSituacaoLoteRps", "esConsultarSituacaoLoteRpsResposta"},
      {O::opConsultarLote, "esConsultarLoteRps", "esConsultarLoteRpsResposta"},
      {O::opConsultarNFSeRps, "esConsultarNfsePorRps", "esConsultarNfsePorRpsResposta"},
      {O::opConsultarNFSe, "esConsultarNfse", "esConsultarNfseResposta"},
      {O::opCancelarNFSe, "esCancelarNfse", "esCancelarNfseResposta"}};
  P.AjusteRetorno = {PassoLimpaQuebrasDeLinha(), PassoDecodificaEntidadesHtml(),
                     PassoRemoveDeclaracaoXml(), PassoRemoveEspacosEntreTags(),
                     PassoRemovePrefixosPadrao()};

  TRegraMensagens M;
  M.Listas = {"listaErros"};
  M.Item = {"erro", ""};
  M.Codigo = {"cdMensagem", ""};
  M.Descricao = {"dsMensagem", ""};
  M.Correcao = {"", ""};
  P.LeituraMensagens = M;
  return P;
}

TDateTime DataHoraDoFilho(TElementoXml Pai, const char* Nome) {
  return TNFSeR_Equiplano::DataHora(LeConteudoTipado(Nome, TextoDoFilho(Pai, Nome), tcxDataHora));
}

// The date without its time.
TDateTime DataDoDia(TDateTime Momento) {
  return static_cast<double>(static_cast<int64_t>(Momento));
}

// The first element's content, its name compared without case or prefix.
std::string Conteudo(const std::string& Xml, const char* Tag) {
  return ExtraiConteudoTagNFSe(Xml, Tag, false, true);
}

}  // namespace

const TPerfilProvedor& PerfilEquiplano() {
  static const TPerfilProvedor Perfil = MontaPerfil();
  return Perfil;
}

void TVEZuNFSeProviderEquiplano::ConfiguraProvedor() {
  TVEZuNFSeProviderProprio::ConfiguraProvedor();
  FIdEntidade = PegaConfigGeral().Params.LeValor("CodigoCidade");
}

std::unique_ptr<TNFSeWClass> TVEZuNFSeProviderEquiplano::CriaEscritor(TNFSe& NFSe) {
  return std::make_unique<TNFSeW_Equiplano>(NFSe, this);
}

std::unique_ptr<TNFSeRClass> TVEZuNFSeProviderEquiplano::CriaLeitor(TNFSe& NFSe) {
  return std::make_unique<TNFSeR_Equiplano>(NFSe, this);
}

std::unique_ptr<TVEZuNFSeXWebservice> TVEZuNFSeProviderEquiplano::CriaServicoWeb(
    TOperacaoNFSe Servico) {
  return CriaServicoWebDoPerfil(Servico);
}

std::string TVEZuNFSeProviderEquiplano::TrocaRaizRps(const std::string& Xml) {
  return TMensagemXml().Abre("", "rps").Pronto(Conteudo(Xml, "rps")).Fecha("", "rps").Xml();
}

std::string TVEZuNFSeProviderEquiplano::DescreveSituacaoLoteRps(TSituacaoLoteRps Valor) {
  using M = TMensagemNFSe;
  return DescricaoSituacao(static_cast<int>(Valor), {{1, M::sitLoteNaoProcessado},
                                                     {2, M::sitLoteProcessadoErro},
                                                     {3, M::sitLoteProcessadoAviso},
                                                     {4, M::sitLoteProcessadoSucesso}});
}

std::string TVEZuNFSeProviderEquiplano::MontaXmlNFSe(const std::string& XmlRps,
                                                     const std::string& Retorno) const {
  std::string N = Conteudo(Retorno, "nfse");
  if (const size_t P = N.find("<nrEmissorRps"); P != std::string::npos) N.erase(P);
  if (const size_t P = N.find("<nrRps"); P != std::string::npos) N.erase(P);
  return TMensagemXml()
      .Abre("", "compNfse", DeclaracaoNamespacePadrao(NameSpaceProvedor()))
      .Abre("", "nfse")
      .Pronto(N)
      .Pronto(Conteudo(XmlRps, "rps"))
      .Fecha("", "nfse")
      .Fecha("", "compNfse")
      .Xml();
}

// Requests.

std::string TVEZuNFSeProviderEquiplano::Mensagem(const std::string& Raiz,
                                                 const std::string& Conteudo) const {
  return TMensagemXml()
      .Abre("es:", Raiz, DeclaracaoNamespace("es", NameSpaceProvedor()))
      .Pronto(Conteudo)
      .Fecha("es:", Raiz)
      .Xml();
}

std::string TVEZuNFSeProviderEquiplano::Prestador() const {
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  return TMensagemXml()
      .Abre("", "prestador")
      .Campo("", "nrInscricaoMunicipal", SomenteDigitos(E.InscMun))
      .Campo("", "cnpj", CaracteresCpfCnpj(E.CNPJ))
      .Campo("", "idEntidade", FIdEntidade)
      .Fecha("", "prestador")
      .Xml();
}

bool TVEZuNFSeProviderEquiplano::ProtocoloOuLote(TNFSeWebserviceResponse& Resposta,
                                                 std::string& Conteudo) {
  if (Resposta.Protocolo.empty() && Resposta.NumeroLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemProtocolo);
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return false;
  }
  Conteudo = TMensagemXml()
                 .Pronto(Prestador())
                 .Campo("", Resposta.Protocolo.empty() ? "nrLoteRps" : "nrProtocolo",
                        Resposta.Protocolo.empty() ? Resposta.NumeroLote : Resposta.Protocolo)
                 .Xml();
  return true;
}

void TVEZuNFSeProviderEquiplano::GeraMsgDadosEmite(TNFSeEmiteResponse& Resposta,
                                                   TNFSeParamsResponse& Params) {
  if (Resposta.NumeroLote.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroLote);
    return;
  }
  const TEmitenteConfNFSe& E = Componente().Configuracoes().Geral().Emitente;
  TNotasFiscais& Notas = Componente().NotasFiscais();
  const std::string Simples =
      Notas.Count() > 0 ? CodificaSimNao(Notas.PegaItem(0).NFSe.OptanteSimplesNacional) : "";
  Resposta.XmlEnvio = TMensagemXml()
                          .Abre("es:", "enviarLoteRpsEnvio", Params.NameSpace)
                          .Abre("", "lote")
                          .Campo("", "nrLote", Resposta.NumeroLote)
                          .Campo("", "qtRps", std::to_string(Notas.Count()))
                          .Campo("", "nrVersaoXml", "1")
                          .Abre("", "prestador")
                          .Campo("", "nrCnpj", CaracteresCpfCnpj(E.CNPJ))
                          .Campo("", "nrInscricaoMunicipal", SomenteDigitos(E.InscMun))
                          .Campo("", "isOptanteSimplesNacional", Simples)
                          .Campo("", "idEntidade", FIdEntidade)
                          .Fecha("", "prestador")
                          .Abre("", "listaRps")
                          .Pronto(Params.Xml)
                          .Fecha("", "listaRps")
                          .Fecha("", "lote")
                          .Fecha("es:", "enviarLoteRpsEnvio")
                          .Xml();
}

void TVEZuNFSeProviderEquiplano::PreparaConsultaSituacao(TNFSeConsultaSituacaoResponse& Resposta) {
  std::string Corpo;
  if (ProtocoloOuLote(Resposta, Corpo))
    Resposta.XmlEnvio = Mensagem("esConsultarSituacaoLoteRpsEnvio", Corpo);
}

void TVEZuNFSeProviderEquiplano::PreparaConsultaLoteRps(TNFSeConsultaLoteRpsResponse& Resposta) {
  std::string Corpo;
  if (ProtocoloOuLote(Resposta, Corpo))
    Resposta.XmlEnvio = Mensagem("esConsultarLoteRpsEnvio", Corpo);
}

void TVEZuNFSeProviderEquiplano::PreparaConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  if (Resposta.NumeroRps.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroRps);
    return;
  }
  Resposta.XmlEnvio = Mensagem("esConsultarNfsePorRpsEnvio",
                               TMensagemXml()
                                   .Abre("", "rps")
                                   .Campo("", "nrRps", Resposta.NumeroRps)
                                   .Campo("", "nrEmissorRps", "1")
                                   .Fecha("", "rps")
                                   .Pronto(Prestador())
                                   .Xml());
}

void TVEZuNFSeProviderEquiplano::PreparaConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& Resposta) {
  Resposta.Metodo = TOperacaoNFSe::opConsultarNFSe;
  const TInfConsultaNFSe& Info = Resposta.InfConsultaNFSe();
  if (Info.NumeroIniNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  Resposta.XmlEnvio =
      Mensagem("esConsultarNfseEnvio",
               TMensagemXml().Pronto(Prestador()).Campo("", "nrNfse", Info.NumeroIniNFSe).Xml());
}

void TVEZuNFSeProviderEquiplano::AssinaConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  AssinaRequisicao(Resposta, PegaConfigAssinar().ConsultarNFSe, PegaConfigMsgDados().ConsultarNFSe);
}

void TVEZuNFSeProviderEquiplano::PreparaCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  const TInfCancelamento& Info = Resposta.InfCancelamento();
  if (Info.NumeroNFSe.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemNumeroNFSe);
    return;
  }
  if (Info.MotivoCancelamento.empty()) {
    AdicionaErro(Resposta, TMensagemNFSe::msgSemMotivoCancelamento);
    return;
  }
  Resposta.XmlEnvio = Mensagem("esCancelarNfseEnvio",
                               TMensagemXml()
                                   .Pronto(Prestador())
                                   .Campo("", "nrNfse", Info.NumeroNFSe)
                                   .Campo("", "dsMotivoCancelamento", Info.MotivoCancelamento)
                                   .Xml());
}

// Replies.

std::optional<TArvoreXml> TVEZuNFSeProviderEquiplano::LeRetorno(TNFSeWebserviceResponse& Resposta) {
  Resposta.Sucesso = false;
  std::optional<TArvoreXml> Doc = NFSe::LeRetorno(Resposta);
  if (!Doc) return Doc;
  if (const TElementoXml Mensagens = Doc->Raiz().FilhoLocal("mensagemRetorno"))
    LeMensagensPorRegra(*PerfilEquiplano().LeituraMensagens, Mensagens, Resposta);
  Resposta.Sucesso = Resposta.Erros.Count() == 0;
  return Doc;
}

TNotaFiscal* TVEZuNFSeProviderEquiplano::UltimaNotaDoRps(const std::string& Numero) {
  TNotasFiscais& Notas = Componente().NotasFiscais();
  if (Notas.Count() == 0) return nullptr;
  TNotaFiscal& Ultima = Notas.PegaItem(Notas.Count() - 1);
  return Ultima.NFSe.IdentificacaoRps.Numero == Numero ? &Ultima : nullptr;
}

void TVEZuNFSeProviderEquiplano::AnexaNFSe(TNotaFiscal& Nota, const std::string& Retorno) {
  const std::string Rps = Nota.XmlRps.empty() ? Nota.XmlNFSeComDeclaracao() : Nota.XmlRps;
  SalvaArquivoNFSe(CarregaNotaXml(&Nota, MontaXmlNFSe(Rps, Retorno)));
}

void TVEZuNFSeProviderEquiplano::TrataRetornoEmite(TNFSeEmiteResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    if (const TElementoXml Protocolo = Doc->Raiz().FilhoLocal("protocolo")) {
      Resposta.Data = DataHoraDoFilho(Protocolo, "dtRecebimento");
      Resposta.Protocolo = TextoDoFilho(Protocolo, "nrProtocolo");
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderEquiplano::TrataRetornoConsultaSituacao(
    TNFSeConsultaSituacaoResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.NumeroLote = TextoDoFilho(Raiz, "nrLoteRps");
    Resposta.Situacao = TextoDoFilho(Raiz, "stLote");
    bool Ok = false;
    Resposta.DescSituacao =
        DescreveSituacaoLoteRps(DecodificaSituacaoLoteRps(Ok, Resposta.Situacao));
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderEquiplano::TrataRetornoConsultaLoteRps(
    TNFSeConsultaLoteRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    if (const TElementoXml Nfse = Raiz.FilhoLocal("nfse")) {
      Resposta.NumeroNota = TextoDoFilho(Nfse, "nrNfse");
      Resposta.CodigoVerificacao = TextoDoFilho(Nfse, "cdAutenticacao");
      Resposta.Data = DataDoDia(DataHoraDoFilho(Nfse, "dtEmissaoNfs"));
      Resposta.NumeroRps = TextoDoFilho(Nfse, "nrRps");
      if (TNotaFiscal* Nota = UltimaNotaDoRps(Resposta.NumeroRps))
        AnexaNFSe(*Nota, Resposta.XmlRetorno);
      return;
    }
    const TElementoXml Lista = Raiz.FilhoLocal("listaNfse");
    if (!Lista) return;
    const std::vector<TElementoXml> Entradas = Lista.Filhos("nfse");
    if (Entradas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    TNotasFiscais& Notas = Componente().NotasFiscais();
    if (Notas.Count() == 0) return;
    for (const TElementoXml& Entrada : Entradas) {
      TNFSeResumoCollectionItem& Resumo = Resposta.Resumos.AdicionaItem();
      Resumo.NumeroRps = TextoDoFilho(Entrada, "nrRps");
      Resumo.CodigoVerificacao = TextoDoFilho(Entrada, "cdAutenticacao");
      Resumo.NumeroNota = TextoDoFilho(Entrada, "nrNfse");
      Resumo.Data = DataDoDia(DataHoraDoFilho(Entrada, "dtEmissaoNfs"));
      for (size_t I = 0; I < Notas.Count(); ++I) {
        TNotaFiscal& Nota = Notas.PegaItem(I);
        if (Nota.NFSe.IdentificacaoRps.Numero != Resumo.NumeroRps) continue;
        AnexaNFSe(Nota, Entrada.XmlExterno());
        return;
      }
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderEquiplano::TrataRetornoConsultaNFSeporRps(
    TNFSeConsultaNFSeporRpsResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Nfse = Doc->Raiz().FilhoLocal("nfse");
    if (!Nfse) return;
    Resposta.NumeroNota = TextoDoFilho(Nfse, "nrNfse");
    Resposta.CodigoVerificacao = TextoDoFilho(Nfse, "cdAutenticacao");
    Resposta.Data = DataHoraDoFilho(Nfse, "dtEmissaoNfs");
    Resposta.NumeroRps = TextoDoFilho(Nfse, "nrRps");
    if (const TElementoXml Cancelamento = Nfse.FilhoLocal("cancelamento")) {
      Resposta.Cancelamento().DataHora = DataHoraDoFilho(Cancelamento, "dtCancelamento");
      Resposta.Cancelamento().Motivo = TextoDoFilho(Cancelamento, "dsCancelamento");
    }
    if (TNotaFiscal* Nota = UltimaNotaDoRps(Resposta.NumeroRps))
      AnexaNFSe(*Nota, Resposta.XmlRetorno);
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderEquiplano::TrataRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    if (!Raiz.FilhoLocal("listaNfse")) return;
    const std::vector<TElementoXml> Entradas = Raiz.Filhos("nfse");
    if (Entradas.empty()) {
      AdicionaErro(Resposta, TMensagemNFSe::msgNenhumaNFSe);
      return;
    }
    for (const TElementoXml& Entrada : Entradas) {
      // An entry without its inner nfse or without the RPS number is skipped.
      const std::string Rps = TextoDoFilho(Entrada.FilhoLocal("nfse"), "nrRps");
      if (Rps.empty()) continue;
      SalvaArquivoNFSe(
          CarregaNotaXml(Componente().NotasFiscais().BuscaPorNumeroRps(Rps), Entrada.XmlExterno()));
    }
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

void TVEZuNFSeProviderEquiplano::TrataRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& Resposta) {
  try {
    const std::optional<TArvoreXml> Doc = LeRetorno(Resposta);
    if (!Doc) return;
    const TElementoXml Raiz = Doc->Raiz();
    Resposta.RetCancelamento().Sucesso = TextoDoFilho(Raiz, "sucesso");
    Resposta.RetCancelamento().DataHora = DataHoraDoFilho(Raiz, "dtCancelamento");
  } catch (const std::exception& E) {
    ErroLeitura(Resposta, E);
  }
}

}  // namespace NFSe
